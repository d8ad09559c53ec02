#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class QSqlQuery;

// The spreadsheet file of an export: one worksheet with the title in A1 (bold), the field names in row 3
// (bold), the rows from row 4, thin borders and the "#,##0" number format on the cells that the walk over
// the list reaches (see escribe), and the widths of columns A to Z fitted to their content.
namespace LibroExcel {

struct Tabla {
    QStringList campos;
    std::vector<QVariantList> filas;
};

// The rows of an open query, from its current record (or the first, when it stands before it) to the end.
Tabla leeRegistros(QSqlQuery &registros);

// Writes the workbook (.xlsx) to the path, replacing whatever is there. Texts stay texts ("00012" keeps its
// zeros), numbers are numbers, dates (and the database's ISO date texts) are dates. Throws ErrorReporte when
// the library refuses the workbook or the file.
void escribe(const QString &ruta, const QString &titulo, const Tabla &tabla);

} // namespace LibroExcel
