#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Conexion;

// On PostgreSQL the workstations connect as a role of their own that reads and writes the program's rows and
// nothing more: no owner, no CREATE, ALTER or DROP. The owner of the database creates and upgrades the schema
// ("velta-admin init") and grants that role what the program needs here.
namespace Privilegios {

// Grants the workstations' role `rolEstaciones` (when not empty) and every role this owner granted so before
// SELECT on every table of the schema, INSERT, UPDATE and DELETE on every table a screen writes (not on
// VersionEsquema nor Usuario_Opcion), USAGE and SELECT on its sequences (the numbered columns), and makes them the
// owner's default privileges there, so that the tables a later upgrade adds are granted as they are created. Takes
// temporary tables in the database from every role but the owner (the program makes none). Returns the roles
// granted, in order. Nothing on SQLite.
// Throws ErrorBD (DatoInvalido) when a role is refused by revisaRolDeEstaciones; nothing is granted then.
QStringList otorgaAEstaciones(Conexion &conexion, const QString &rolEstaciones);

// The workstations' roles that "init --desk-role" granted, as the owner's default privileges record them, in
// order; empty on SQLite or when none was ever granted.
QStringList rolesDeEstaciones(Conexion &conexion);

// The command that creates or upgrades the connected database's schema: on PostgreSQL with the owner's
// configuration (the connection's own file when it is the owner's), naming `--desk-role` with `rol` or, when empty,
// the workstations' role the grants record; when they record none, the connected role unless it is the owner, else
// RolPorNombrar, for whoever runs it to replace. On SQLite with the connection's file.
QString ordenDeInit(Conexion &conexion, const QString &rol = {});
// What stands in ordenDeInit's command for a workstations' role it cannot name.
inline constexpr const char *RolPorNombrar = "ROL";
// What to say after ordenDeInit's command when it holds RolPorNombrar (which role that is); else empty.
QString explicaOrdenDeInit(const QString &orden);

// Settings the server keeps and gives each session as it starts, below those a session's start sets itself (ALTER
// DATABASE ... SET, ALTER ROLE ... SET, ALTER ROLE ... IN DATABASE ... SET).
struct AjustesGuardados {
    QString rol; // empty: those of the database, for every role
    bool soloEnLaBase = true; // the role's in the connected database only; else in every database of the server
    QStringList ajustes; // "name=value", as stored, in order
    QString orden; // the server's command that clears them, as root on the database server
};
// The settings stored for the connected database and for the roles of its office (its owner, the workstations'
// roles the grants record, the connected role): the database's first, then each role's. Empty on SQLite.
QList<AjustesGuardados> ajustesGuardados(Conexion &conexion);

// Refuses (ErrorBD, DatoInvalido, naming each fault and the server's command that removes it) a workstations' role
// that does not exist, is the database's owner or a superuser, has CREATEROLE, CREATEDB, REPLICATION or BYPASSRLS,
// may create schemas in the database, or is a member of a role with more rights than its own (the owner, a
// superuser, a role with one of those attributes, a role of the server's own such as pg_execute_server_program):
// through any of them a clerk who reads velta.ini could change the schema or reach the server.
void revisaRolDeEstaciones(Conexion &conexion, const QString &rolEstaciones);

// Before the owner creates or upgrades the schema: takes from every role but the owners the right to create
// objects in the schemas on the owner's path (PostgreSQL 13 and 14 give it to every role in schema public), so
// that nothing another role creates there can stand in for a function or operator that the owner's statements or
// the program's triggers call. Throws ErrorBD (DatoInvalido), with nothing changed, when another role can still
// create there (the schema is not the owner's to change: the text gives the server's command that closes it), or
// when a schema there already holds a function, operator, table or type of a role that is neither the owner nor a
// superuser (named, with the command that removes it). Nothing on SQLite.
void cierraEsquema(Conexion &conexion);

// The role that owns the connected database; empty on SQLite, which has no roles.
QString duenioDeLaBase(Conexion &conexion);
// Whether the connected role is the database's owner (always on SQLite).
bool conectadoComoDuenio(Conexion &conexion);
// True when the connection's role may change the schema: it owns the database (or is a member of the owner's
// role) or is a superuser. A workstation connected so holds, in its velta.ini, a password that can drop every
// table. Always false on SQLite.
bool puedeCambiarElEsquema(Conexion &conexion);

} // namespace Privilegios
