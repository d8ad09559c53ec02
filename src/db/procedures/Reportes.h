#pragma once

#include "db/ClaveAsunto.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>
#include <vector>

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

// A piece of SQL text and the values its placeholders take, in order.
struct SentenciaConValores {
    QString sql;
    QVariantList valores;
};

// The conditions FoliosCapturados puts on DetalleDelAsunto (its columns prefixed with alias, "d." say), each
// beginning with " AND"; none for an empty user or a null first day.
SentenciaConValores CondicionesDeCaptura(
    const QString &usuario, const QDate &desde, const QDate &hasta, const QString &alias = {});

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
SentenciaConValores SentenciaAsuntosPendientes(const ParametrosAsuntosPendientes &p);
QSqlQuery TKMSObtenerAsuntosPendientesxAreaInt(Conexion &conexion, const ParametrosAsuntosPendientes &p);
QSqlQuery TKMSObtenerAsuntosPendientes_Excel(Conexion &conexion, const ParametrosAsuntosPendientes &p);
QSqlQuery TKMSObtenerAsuntosPendientesXAreaInt_Excel(Conexion &conexion, const ParametrosAsuntosPendientes &p);

// TKMSPlantillaAcuerdo: the rows of the agreement report (the routing sheet) for exactly these matters. In one
// transaction it replaces this connection's rows of the scratch table TKMSTablaTmp by the keys given (the rows
// of other workstations and sessions are left alone), then reads the matters listed there for this connection,
// by folio, year and capturing area (a matter listed twice gives two rows; one that no longer exists, none).
// Each row has the matter, its agreement and its follow-up (Folio, Anio, CveAreaEnt, AreaCaptura,
// FechaRecepcion, FechaEnvioALaUAS, FechaEmision, TipoDocto, OrigenDocto, ReferenciaAsunto, NombreSuscriptor,
// CargoSuscriptor, DependenciaSuscriptor, NombreInteresado, DomicilioInteresado, MunicipioInteresado,
// TelInteresado, ResumenAsunto, ObsAdicionalDelAsunto, NombreFuncionario, CargoFuncionario, AreaTurnada,
// Instruccion, Prioridad, Indicacion, FechaDeAcuerdo, FechaVencimiento, FechaRecordatorio, FechaRespuesta,
// ReferDoctoRespuesta, ResumenRespuesta, TipoDeRespuesta, FechaActEdoAsunto, ComenActEdoAsunto,
// CveEstatusSegui) and two lists, one item a line: Copias (the officials with a copy) and AreasInternas (the
// internal areas responsible, each with its status when it has one). Once read, this connection's rows are
// removed in the same transaction, so that the table is left as it was found. Throws ErrorBD; a failure leaves
// the table as it was.
std::vector<QSqlRecord> TKMSPlantillaAcuerdo(Conexion &conexion, const QList<ClaveAsunto> &claves);
