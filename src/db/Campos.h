#pragma once

#include <QDateTime>
#include <QString>

class QSqlRecord;

// Reading one field of a row that a procedure fetched, by its column name.
namespace Campos {

// The field's text; a null field reads as an empty text.
QString texto(const QSqlRecord &r, const char *campo);
// The field's date, whatever form the backend returned it in; a null field stays null.
QDateTime fecha(const QSqlRecord &r, const char *campo);

} // namespace Campos
