#include "db/Preparacion.h"

#include "db/Conexion.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"

std::unique_ptr<Conexion> abreBaseDeDatos(const ConfiguracionBD &config)
{
    auto conexion = Conexion::abre(config);
    if (config.motor == Motor::Sqlite) {
        // Schema and demo data land together or not at all, so a failed first start is retried whole. The
        // embedded database gets the demo whenever nobody could log in to it, also when its schema was made
        // apart (by "velta-admin init" on the default file, say).
        enTransaccion(*conexion, [&] {
            Esquema::actualiza(*conexion);
            if (config.incrustada && DatosDemo::baseVacia(*conexion))
                DatosDemo::carga(*conexion);
        });
    } else {
        Esquema::verificaVersion(*conexion);
    }
    return conexion;
}
