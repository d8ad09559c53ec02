#include "db/Preparacion.h"

#include "db/Conexion.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/procedures/Acceso.h"
#include "db/procedures/Captura.h"

#include <QDate>

namespace {

// The command that adds a user to the database the configuration names.
QString ordenParaAgregarUsuario(const ConfiguracionBD &config)
{
    const QString base = config.archivo.isEmpty() ? QStringLiteral("--sqlite %1").arg(config.ruta)
                                                  : QStringLiteral("--config %1").arg(config.archivo);
    return QStringLiteral("velta-admin %1 add-user CLAVE AREA ROL NOMBRE").arg(base);
}

} // namespace

int preparaBase(Conexion &conexion)
{
    return enTransaccion(conexion, [&] {
        const int aplicadas = Esquema::actualiza(conexion);
        aseguraConfiguracionAcceso(conexion);
        agregaAnio(conexion, QString::number(QDate::currentDate().year()));
        return aplicadas;
    });
}

std::unique_ptr<Conexion> abreBaseDeDatos(const ConfiguracionBD &config)
{
    auto conexion = Conexion::abre(config);
    try {
        if (config.motor == Motor::Sqlite) {
            // Schema and demo data land together or not at all, so a failed first start is retried whole. The
            // embedded database gets the demo whenever nobody could log in to it, also when its schema was made
            // apart (by "velta-admin init" on the default file, say).
            enTransaccion(*conexion, [&] {
                preparaBase(*conexion);
                if (config.incrustada && DatosDemo::baseVacia(*conexion))
                    DatosDemo::carga(*conexion);
            });
        } else {
            Esquema::verificaVersion(*conexion);
        }
    } catch (const ErrorBD &e) {
        throw ErrorBD(e.numero(), QStringLiteral("%1 (%2)").arg(e.texto(), config.descripcion()), e.operacion());
    }
    // A file of its own, prepared but with nobody who could log in.
    if (config.motor == Motor::Sqlite && !config.incrustada
        && !conexion->existe(QStringLiteral("SELECT 1 FROM Usuarios"), {}, QStringLiteral("buscar usuarios")))
        throw ErrorBD(QString::number(NumeroError::Configuracion),
            QStringLiteral("La base de datos %1 aún no tiene usuarios. Agregue el primero con \"%2\".")
                .arg(config.ruta, ordenParaAgregarUsuario(config)),
            QStringLiteral("abrir %1").arg(config.descripcion()));
    return conexion;
}
