#pragma once

#include <QString>

class Prompts;
class QSqlQuery;

// Exports the rows of an open query (from its current record to the end) to a spreadsheet file: the title
// in A1, the field names in row 3, the rows from row 4 (see LibroExcel). Asks where to save it, suggesting
// nombreArchivo (e.g. "AsuntosPendientesxAreaInt.xlsx"); asks before replacing an existing file (No
// preselected); the old file is replaced only once the new one is complete; then tells where the file went.
// Returns true when the file was written, false when the user cancelled the dialog or kept the old file.
// Throws ErrorBD or ErrorReporte on failure, without any message of its own: the caller shows its failure box
// (MensajeFallaReporte) and the old file is left as it was.
bool ExportaAExcel(Prompts &prompts, const QString &titulo, const QString &nombreArchivo, QSqlQuery &registros);
