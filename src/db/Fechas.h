#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariant>

// Dates cross the database as ISO text "yyyy-MM-dd hh:mm:ss" on both backends, so that SQLite and
// PostgreSQL store, compare and return them alike.
namespace Fechas {

// The no-date value of every date column of a matter: 1 January 9999, midnight.
QDateTime FechaNula();
bool esNula(const QDateTime &fecha);

// The value to bind for a date or date-time (a null date binds SQL NULL).
QVariant paraBD(const QDateTime &fecha);
QVariant paraBD(const QDate &fecha);
// Reads a date column whatever the backend returned (QDateTime, QDate or ISO text); null stays null.
QDateTime desdeBD(const QVariant &valor);

// The start of the day: dates without time of day are stored at midnight.
QDateTime inicioDelDia(const QDate &fecha);
// Truncates to the second.
QDateTime alSegundo(const QDateTime &fecha);

} // namespace Fechas
