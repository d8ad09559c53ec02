#pragma once

#include <QString>

class CarpetaDeReportes;
class Prompts;
class QSqlQuery;

// What became of an export.
enum class ResultadoExportacion {
    Creado, // the file was written and the user was told where
    Cancelado, // the user cancelled the save dialog: nothing was written (the caller says so)
    Conservado, // the file existed and the user kept it: nothing was written and nothing more is shown
};

// Exports the rows of an open query (from its current record to the end) to a spreadsheet file: the title
// in A1, the field names in row 3, the rows from row 4 (see LibroExcel), on a sheet named after nombreArchivo
// (e.g. "AsuntosPendientesxAreaInt.xlsx"). Asks where to save it, suggesting nombreArchivo, the workbook's own
// name, in the reports folder (see CarpetaDeReportes::rutaSugerida); asks before replacing an existing file (No
// preselected); the old file is replaced only once the new one is complete; then tells where the file went.
// Throws ErrorBD or ErrorReporte on failure, without any message of its own: the caller shows its failure box
// (MensajeFallaReporte) and the old file is left as it was.
ResultadoExportacion ExportaAExcel(Prompts &prompts, CarpetaDeReportes &carpetaReportes, const QString &titulo,
    const QString &nombreArchivo, QSqlQuery &registros);
