#pragma once

#include <QString>
#include <QVariantMap>

class Conexion;

// Stores one matter of the minimal rows' catalogs (captured, waiting to be routed, subscriber and interested
// party of the home state's capital, no due date, not delivered); `columnas` replaces or adds columns.
void insertaAsunto(
    Conexion &c, const QString &folio, const QString &anio, const QString &area, const QVariantMap &columnas = {});
// The same matter routed to area "001" and official "001" on the given day, with its internal areas
// (owner `area`, each a row of Turno_AreaInterna).
void insertaAsuntoTurnado(Conexion &c, const QString &folio, const QString &anio, const QString &area,
    const QStringList &areasInternas = {}, const QVariantMap &columnas = {});
