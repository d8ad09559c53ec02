#pragma once

#include "db/ConfiguracionBD.h"

#include <memory>

class Conexion;

// Opens the configured database ready for use. The embedded database (and any SQLite file) is prepared here as
// preparaBase does; an embedded database without areas and users also gets the demo data, while another SQLite
// file without users is refused with the command that adds the first one. A PostgreSQL database must already be at
// the program's schema version ("velta-admin init" makes it so). Throws ErrorBD with a clear text that names the
// database.
std::unique_ptr<Conexion> abreBaseDeDatos(const ConfiguracionBD &config);

// What "velta-admin init" does: the schema created or upgraded to the program's version, the default gate row and
// the current year in the year catalog. Returns the number of migrations applied.
int preparaBase(Conexion &conexion);
