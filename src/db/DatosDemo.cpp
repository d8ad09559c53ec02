#include "db/DatosDemo.h"

#include "db/Conexion.h"

namespace DatosDemo {

void carga(Conexion &conexion)
{
    Q_UNUSED(conexion);
}

QStringList usuarios()
{
    return {};
}

} // namespace DatosDemo
