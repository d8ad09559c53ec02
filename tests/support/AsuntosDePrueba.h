#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <utility>
#include <vector>

class Conexion;

// Writes one matter row for a test: its key and the columns the case needs (names written by the test,
// values bound).
void insertaAsunto(Conexion &c, const QString &folio, const QString &anio, const QString &area,
    const std::vector<std::pair<QString, QVariant>> &columnas = {});

// Writes a whole captured matter of the minimal rows' catalogs (waiting to be routed, subscriber and interested
// party of the home state's capital, no due date, not delivered); `columnas` replaces or adds columns.
void insertaAsuntoCapturado(
    Conexion &c, const QString &folio, const QString &anio, const QString &area, const QVariantMap &columnas = {});
// The same matter routed to area "001" and official "001", with its internal areas (owner `area`, each a row of
// Turno_AreaInterna).
void insertaAsuntoTurnado(Conexion &c, const QString &folio, const QString &anio, const QString &area,
    const QStringList &areasInternas = {}, const QVariantMap &columnas = {});
