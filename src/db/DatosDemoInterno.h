#pragma once

#include "db/FilasRequeridas.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Conexion;

// Pieces of the demo data shared by its two source files.
namespace DatosDemo {

using Tabla = FilasDeTabla;

// Inserts every row of the table with one bound statement per row.
void inserta(Conexion &conexion, const Tabla &tabla);

// The matters of the demo, dated relative to ahora (the load time), with their internal-area and copy rows.
void cargaAsuntos(Conexion &conexion, const QDateTime &ahora);

} // namespace DatosDemo
