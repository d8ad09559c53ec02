#pragma once

#include "db/procedures/Catalogos.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <optional>

class Conexion;

// The places of reception (table LugaresRecepcion): a key of three digits that the insert numbers, and a
// description of up to 30 characters (the column holds 50: a row stored before keeps its
// description whole). The reads name their columns Id and Descripcion, ordered by key.

// Every place. Throws ErrorBD.
QSqlQuery TKMSObtenerTodoDeLugarDeRecepcion(Conexion &conexion);

// The place of that key, or nothing. Throws ErrorBD.
std::optional<QSqlRecord> TKMSObtenerUnRegDeLugarDeRecepcion(Conexion &conexion, const QString &IdLugar);

// Stores a place under the number after the highest in use, in three digits ("005"), and returns that key.
// The numbering is serialised between workstations and backed by the primary key. Throws ErrorBD, writing
// nothing: DatoInvalido for a description over 30 characters or when "999" is taken.
QString TKMIInsertarUnRegEnLugarDeRecepcion(Conexion &conexion, const QString &Descripcion);

// Writes the description of the place, while it still holds what `mostrados` says the screen showed.
// Inexistente when no place has the key, Modificado when another workstation changed it: nothing is written
// then. Throws ErrorBD (DatoInvalido for a description over 30 characters).
ResultadoCambio TKMUActualizarUnRegEnLugarDeRecepcion(
    Conexion &conexion, const QString &IdLugar, const QString &Descripcion, const ValoresMostrados &mostrados = {});

// Deletes the place, in one transaction with the guards asked again (a matter citing it refuses, as does the
// foreign key; a place changed meanwhile, as `mostrados` tells, too). Throws ErrorBD.
Baja TKMDEliminarUnRegDeLugarDeRecepcion(
    Conexion &conexion, const QString &IdLugar, const QList<Guardia> &guardias, const ValoresMostrados &mostrados = {});

// The key a search answer names: one to three digits, zero-padded ("1" -> "001"); nothing for any other answer.
std::optional<QString> ClaveDeLugarDeRecepcion(const QString &respuesta);
