#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

class QSqlQuery;

// The spreadsheet file of an export: one worksheet with the title in A1 (bold), the field names in row 3
// (bold), the rows from row 4, thin borders and the "#,##0" number format on the cells that the walk over
// the list reaches (see escribe), and the widths of columns A to Z fitted to their content.
namespace LibroExcel {

// Rows at hand, for a list that is not read from the database.
struct Tabla {
    QStringList campos;
    std::vector<QVariantList> filas;
};

// Gives the next row (one value per field) into fila; false when there is none left.
using Siguiente = std::function<bool(QVariantList &fila)>;

// Writes the workbook (.xlsx) to the path, replacing whatever is there, row by row as siguiente gives them (a
// long list is never held in memory whole). The one worksheet is named nombreHoja (without the characters a
// sheet name cannot hold, cut to 31) and prints in landscape with the field names repeated on every page, every
// column on the width of one page when that shrinks it to no less than 60 %, otherwise at its full size on several
// pages across. Texts stay texts ("00012" keeps its zeros), numbers are numbers, dates (and the database's ISO
// date texts) are dates.
// Throws ErrorReporte when the library refuses the workbook or the file, and whatever siguiente throws.
void escribe(const QString &ruta, const QString &titulo, const QString &nombreHoja, const QStringList &campos,
    const Siguiente &siguiente);
// The same with the rows of an open query, from its current record (or the first, when it stands before it) to
// the end, read as they are written.
void escribe(const QString &ruta, const QString &titulo, const QString &nombreHoja, QSqlQuery &registros);
void escribe(const QString &ruta, const QString &titulo, const QString &nombreHoja, const Tabla &tabla);

} // namespace LibroExcel
