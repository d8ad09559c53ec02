#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>

class Conexion;

// The matters of the area whose reminder date is the day (stored at midnight), ordered by year and folio, with
// Folio, Anio and ResumenAsunto. The login's notice asks it too (ExistenRecordatoriosDelDia). Throws ErrorBD.
// (The agenda's folios are read with FoliosCapturados, Reportes.h.)
QSqlQuery FoliosARecordar(Conexion &conexion, const QString &cveArea, const QDate &dia);
// Its statement (values: the area and the day's start), for the benchmark.
QString sqlFoliosARecordar();
