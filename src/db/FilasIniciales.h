#pragma once

#include <QString>

class Conexion;

// The rows a database holds from its first start on, so that the login, the entity screen and the capture of
// this year's matters find them: each written only when missing.

// Writes the default gate row (access open, this program's version date, no notice) when there is none,
// so that a new database can be started.
void aseguraConfiguracionAcceso(Conexion &conexion);
// Writes an entity row with empty names when there is none, so that the entity screen has a row to correct.
void aseguraDatosEntidad(Conexion &conexion);
// Adds the year ("2027") to the year catalog unless it is there already. Every matter's year must be in it.
// Throws ErrorBD for a year that is not four digits.
void agregaAnio(Conexion &conexion, const QString &anio);
// True for a year agregaAnio adds: four digits.
bool esAnioValido(const QString &anio);
