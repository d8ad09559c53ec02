#pragma once

#include <QString>
#include <QStringList>

class Conexion;

// A small, plausible office to try the program with: the entity, the gate row, areas with their internal
// areas, officials, every catalog row the program needs, users of every role and matters in every status.
namespace DatosDemo {

// True when the database holds no areas and no users: nobody could log in, and the demo data may be loaded.
bool baseVacia(Conexion &conexion);

// Loads the demo data in one transaction. Throws ErrorBD when the database already holds areas or users.
void carga(Conexion &conexion);

// The demo users and their passwords, as the README lists them ("user password role").
QStringList usuarios();

} // namespace DatosDemo
