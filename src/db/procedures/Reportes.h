#pragma once

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class Conexion;

// Database reads of the query and report screens. Each is one statement with its values bound; every failure
// throws ErrorBD.

// True when the area captured a matter of that folio and year, both compared exactly as given.
bool ExisteAsuntoDelArea(Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea);

// What the Secretary's letter shows of one matter of the area.
struct AsuntoParaPlantilla {
    QDateTime FechaEmision;
    QString NombreSuscriptor;
    QString CargoSuscriptor;
    QString TipoDocto; // the description of its document type; empty when the type is missing
    QString ResumenAsunto;
};
std::optional<AsuntoParaPlantilla> LeeAsuntoParaPlantilla(
    Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea);

// The folios ("folio/year") the area captured from the first day to the last one, both whole (any day when the
// first is null), by one user (or by anyone when the user is empty), by year and folio.
QStringList FoliosCapturados(
    Conexion &conexion, const QString &cveArea, const QString &usuario, const QDate &desde, const QDate &hasta);

// The criteria of the matters in process. Dates are whole days: from FechaIni to the day before FechaFin.
struct ParametrosAsuntosPendientes {
    QString OptAlcance; // "0" all, "1" captured here and delegated to internal areas of the area, "2" captured
                        // here and routed to another area, "3" captured elsewhere and routed here
    QString OptSolo50; // "1": only the newest 50 by reception date
    QString CveAreaUsuario;
    QString CveAreaExt; // with "2" the area routed to, with "3" the capturing area; empty: any
    QString OptFechas; // "1": by reception date
    QDate FechaIni;
    QDate FechaFin; // the day after the last one
    QString CveAreaInt; // the user's internal area: only for the internal-area twins
};

// TKMSObtenerAsuntosPendientes: the pending matters (routed and not concluded) that concern the user's area,
// newest reception first, with the columns Anio, Folio, CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,
// NombreInteresado, FechaRecepcion, ResumenAsunto, Nombre (the capturing area's name), ObsAdicionalDelAsunto.
// TKMSObtenerAsuntosPendientesxAreaInt: the same, only those the user's internal area holds and has not
// attended. The _Excel twins return the same rows under the grid's captions. Each throws ErrorBD.
QSqlQuery TKMSObtenerAsuntosPendientes(Conexion &conexion, const ParametrosAsuntosPendientes &p);
// The statement TKMSObtenerAsuntosPendientes runs, with its values (to measure it on the bare database).
struct SentenciaConValores {
    QString sql;
    QVariantList valores;
};
SentenciaConValores SentenciaAsuntosPendientes(const ParametrosAsuntosPendientes &p);
QSqlQuery TKMSObtenerAsuntosPendientesxAreaInt(Conexion &conexion, const ParametrosAsuntosPendientes &p);
QSqlQuery TKMSObtenerAsuntosPendientes_Excel(Conexion &conexion, const ParametrosAsuntosPendientes &p);
QSqlQuery TKMSObtenerAsuntosPendientesXAreaInt_Excel(Conexion &conexion, const ParametrosAsuntosPendientes &p);
