#pragma once

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class Conexion;

// Writes one matter row for a test: its key and the columns the case needs (names written by the test,
// values bound).
void insertaAsunto(Conexion &c, const QString &folio, const QString &anio, const QString &area,
    const std::vector<std::pair<QString, QVariant>> &columnas = {});
