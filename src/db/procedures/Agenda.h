#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>

class Conexion;

// The matters of every area whose reminder date is the day (stored at midnight), ordered by year, folio and
// capturing area, with Folio, Anio and ResumenAsunto. Throws ErrorBD. (The login's notice asks only for the user's
// area: ExistenRecordatoriosDelDia; the agenda's folios are read with FoliosCapturados, Reportes.h.)
QSqlQuery FoliosARecordar(Conexion &conexion, const QDate &dia);
// Its statement (value: the day's start), for the benchmarks.
QString sqlFoliosARecordar();
