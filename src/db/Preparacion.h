#pragma once

#include "db/ConfiguracionBD.h"
#include "db/Esquema.h"

#include <memory>

class Conexion;

// Opens the configured database ready for use. The embedded database (and any SQLite file) is prepared here as
// preparaBase does; an embedded database without areas and users also gets the demo data, and the statistics of
// it. A PostgreSQL database must already be at the program's schema version ("velta-admin init" makes it so).
// Throws ErrorBD with a clear text that names the database; a database without users, NumeroError::SinUsuarios
// with the two velta-admin commands that add the first area and user.
// An upgrade of the schema says how it goes to `avance`.
std::unique_ptr<Conexion> abreBaseDeDatos(const ConfiguracionBD &config, const Esquema::Avance &avance = {});

// What "velta-admin init" does, in one transaction: the schema created or upgraded to the program's version, the
// default gate row, the current year in the year catalog and every required row (FilasRequeridas) that is missing;
// rows already there are left as they are. It writes no entity row ("velta-admin set-entity" does) and leaves the one a
// database holds, or its absence, as it is. A SQLite file whose schema was made or upgraded, or that was never
// analysed, also gets the query planner's statistics (Conexion::actualizaEstadisticas). The upgrade says how it goes
// to `avance`.
struct ResultadoPreparacion {
    int migraciones = 0; // migrations applied
    int filas = 0; // required rows added
};
ResultadoPreparacion preparaBase(Conexion &conexion, const Esquema::Avance &avance = {});
