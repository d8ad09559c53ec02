#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringView>
#include <QVariant>

// Dates cross the database as ISO text "yyyy-MM-dd hh:mm:ss" on both backends, so that SQLite and
// PostgreSQL store, compare and return them alike.
namespace Fechas {

// The no-date value of every date column of a matter: 1 January 9999, midnight.
QDateTime FechaNula();
bool esNula(const QDateTime &fecha);
// The zero date, what a date holds until something sets it: 30 December 1899, midnight.
QDateTime FechaCero();

// The value to bind for a date or date-time (a null date binds SQL NULL).
QVariant paraBD(const QDateTime &fecha);
QVariant paraBD(const QDate &fecha);
// Reads a date column whatever the backend returned (QDateTime, QDate or ISO text); null stays null.
QDateTime desdeBD(const QVariant &valor);
// The day and the wall-clock time of a text in the exact form the database stores ("yyyy-MM-dd hh:mm:ss", or
// "yyyy-MM-dd"), read without any time zone, so that an hour the local zone skips stays as stored; false for
// any other text or an impossible day or time. Cheap enough for every cell of a long list.
bool partesDeTexto(QStringView texto, QDate &dia, QTime &hora);

// The start of the day: dates without time of day are stored at midnight.
QDateTime inicioDelDia(const QDate &fecha);
// Truncates to the second.
QDateTime alSegundo(const QDateTime &fecha);

} // namespace Fechas
