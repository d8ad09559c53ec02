#pragma once

#include <QString>
#include <QStringList>

class Conexion;

// On PostgreSQL the workstations connect as a role of their own that reads and writes the program's rows and
// nothing more: no owner, no CREATE, ALTER or DROP. The owner of the database creates and upgrades the schema
// ("velta-admin init") and grants that role what the program needs here.
namespace Privilegios {

// Grants the workstations' role `rolEstaciones` (when not empty) and every role this owner granted so before
// SELECT, INSERT, UPDATE and DELETE on every table of the schema, USAGE, SELECT and UPDATE on its sequences (the
// numbered columns), and makes them the owner's default privileges there, so that the tables a later upgrade
// adds are granted as they are created. Returns the roles granted, in order. Nothing on SQLite.
// Throws ErrorBD (DatoInvalido) when the role does not exist, is the owner running it, or is a superuser (whom no
// grant limits); nothing is granted then.
QStringList otorgaAEstaciones(Conexion &conexion, const QString &rolEstaciones);

// True when the connection's role may change the schema: it owns the database (or is a member of the owner's
// role) or is a superuser. A workstation connected so holds, in its velta.ini, a password that can drop every
// table. Always false on SQLite.
bool puedeCambiarElEsquema(Conexion &conexion);

} // namespace Privilegios
