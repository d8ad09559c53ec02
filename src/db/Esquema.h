#pragma once

#include <QString>
#include <functional>
#include <vector>

class Conexion;

// The schema, defined once for both backends as ordered migrations recorded in VersionEsquema.
namespace Esquema {

// The schema version this program was built for.
int versionDelPrograma();
// The version of each of the program's migrations, in the order they run.
std::vector<int> versiones();
// The version the database holds: 0 for an empty database.
int versionDeLaBase(Conexion &conexion);
// Said as an upgrade goes: what it is doing (a migration's description, in Spanish) and, for a long step, how
// much of it is done out of the total (0 of 0 when it cannot tell).
using Avance = std::function<void(const QString &paso, qint64 hecho, qint64 total)>;
// Applies the missing migrations in one transaction and returns how many ran, saying each step to `avance`.
// Throws ErrorBD and changes nothing when the database is newer than the program or a migration fails.
int actualiza(Conexion &conexion, const Avance &avance = {});
// The same up to `version` only: a database as an earlier program left it.
int actualizaHasta(Conexion &conexion, int version, const Avance &avance = {});
// On PostgreSQL, fills the copy of the searched texts from the matters as the upgrade that made it filled it, and
// gathers its statistics: for a database whose matters were loaded in bulk with its triggers off. Nothing when the
// copy holds as many matters as there are, or on SQLite. Throws ErrorBD.
void llenaTextosDeBusqueda(Conexion &conexion);
// On PostgreSQL, the condition on the copy of the searched texts `tabla` that holds for the matters whose texts hold
// anything outside the basic alphabet (letters a-z, digits and the ASCII signs), which an index of theirs answers.
QString textosFueraDelAlfabetoBasico(const QString &tabla);
// Throws ErrorBD unless the database is at the program's version.
void verificaVersion(Conexion &conexion);

} // namespace Esquema
