#pragma once

class Conexion;

// The schema, defined once for both backends as ordered migrations recorded in VersionEsquema.
namespace Esquema {

// The schema version this program was built for.
int versionDelPrograma();
// The version the database holds: 0 for an empty database.
int versionDeLaBase(Conexion &conexion);
// Applies the missing migrations in one transaction and returns how many ran. Throws ErrorBD and changes
// nothing when the database is newer than the program or a migration fails.
int actualiza(Conexion &conexion);
// Throws ErrorBD unless the database is at the program's version.
void verificaVersion(Conexion &conexion);

} // namespace Esquema
