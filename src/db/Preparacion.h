#pragma once

#include "db/ConfiguracionBD.h"

#include <memory>

class Conexion;

// Opens the configured database ready for use. The embedded database (and any SQLite file) is created and
// upgraded here; an embedded database without areas and users also gets the demo data. A PostgreSQL database must
// already be at the program's schema version ("velta-admin init" makes it so). Throws ErrorBD with a clear text.
std::unique_ptr<Conexion> abreBaseDeDatos(const ConfiguracionBD &config);
