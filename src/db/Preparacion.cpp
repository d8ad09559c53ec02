#include "db/Preparacion.h"

#include "db/Conexion.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"

std::unique_ptr<Conexion> abreBaseDeDatos(const ConfiguracionBD &config)
{
    auto conexion = Conexion::abre(config);
    if (config.motor == Motor::Sqlite) {
        // Schema and demo data land together or not at all, so a failed first start is retried whole.
        enTransaccion(*conexion, [&] {
            const bool nueva = Esquema::versionDeLaBase(*conexion) == 0;
            Esquema::actualiza(*conexion);
            if (nueva && config.incrustada)
                DatosDemo::carga(*conexion);
        });
    } else {
        Esquema::verificaVersion(*conexion);
    }
    return conexion;
}
