#pragma once

#include <QString>

class Conexion;

// The rows a database holds from its first start on, so that the login and the capture of this year's matters find
// them: each written only when missing. The entity row is no such row: "velta-admin set-entity" writes it, and
// until then the login warns that it is missing.

// Writes the default gate row (access open, this program's version date, no notice) when there is none,
// so that a new database can be started.
void aseguraConfiguracionAcceso(Conexion &conexion);
// Adds the year ("2027") to the year catalog unless it is there already. Every matter's year must be in it.
// Throws ErrorBD for a year that is not four digits.
void agregaAnio(Conexion &conexion, const QString &anio);
// True for a year agregaAnio adds: four digits.
bool esAnioValido(const QString &anio);
