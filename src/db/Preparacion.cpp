#include "db/Preparacion.h"

#include "db/Conexion.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/FilasIniciales.h"
#include "db/FilasRequeridas.h"

#include <QDate>

namespace {

// The invocation of velta-admin on the database the configuration names. On PostgreSQL that is the owner's file,
// never the workstations' one: velta-admin writes only as the database's owner.
QString veltaAdmin(const ConfiguracionBD &config)
{
    if (config.motor == Motor::Postgres)
        return QStringLiteral("velta-admin --config %1").arg(QLatin1String(ConfiguracionBD::ArchivoDelDuenio));
    return config.archivo.isEmpty() ? QStringLiteral("velta-admin --sqlite %1").arg(config.ruta)
                                    : QStringLiteral("velta-admin --config %1").arg(config.archivo);
}

} // namespace

ResultadoPreparacion preparaBase(Conexion &conexion, const Esquema::Avance &avance)
{
    return enTransaccion(conexion, [&] {
        ResultadoPreparacion r;
        const bool conEstadisticas = conexion.tieneEstadisticas();
        r.migraciones = Esquema::actualiza(conexion, avance);
        aseguraConfiguracionAcceso(conexion);
        agregaAnio(conexion, QString::number(QDate::currentDate().year()));
        r.filas = FilasRequeridas::asegura(conexion);
        // A new or upgraded schema, or a file never analysed (of an earlier program, or loaded apart), gets the
        // planner's statistics now; from here on each session's close keeps them current.
        if (r.migraciones > 0 || !conEstadisticas)
            conexion.actualizaEstadisticas();
        return r;
    });
}

std::unique_ptr<Conexion> abreBaseDeDatos(const ConfiguracionBD &config, const Esquema::Avance &avance)
{
    auto conexion = Conexion::abre(config);
    try {
        if (config.motor == Motor::Sqlite) {
            // Schema and demo data land together or not at all, so a failed first start is retried whole. The
            // embedded database gets the demo whenever nobody could log in to it, also when its schema was made
            // apart (by "velta-admin init" on the default file, say).
            enTransaccion(*conexion, [&] {
                preparaBase(*conexion, avance);
                if (config.incrustada && DatosDemo::baseVacia(*conexion)) {
                    DatosDemo::carga(*conexion);
                    conexion->actualizaEstadisticas();
                }
            });
        } else {
            Esquema::verificaVersion(*conexion);
        }
    } catch (const ErrorBD &e) {
        throw e.conTexto(QStringLiteral("%1 (%2)").arg(e.texto(), config.descripcion()));
    }
    // Prepared, but with nobody who could log in: the first area and administrator come from velta-admin.
    if (!conexion->existe(QStringLiteral("SELECT 1 FROM Usuarios"), {}, QStringLiteral("buscar usuarios"))) {
        const QString orden = veltaAdmin(config);
        throw ErrorBD(NumeroError::SinUsuarios,
            QStringLiteral("VELTA ya puede usar %1, pero aún no tiene usuarios.\r\rPara empezar, el"
                           " administrador del sistema agrega la primera área y su primer usuario con estas dos"
                           " órdenes, en este orden:\r\r1. %2 add-area CLAVE_DE_AREA NOMBRE\r2. %2 add-user USUARIO"
                           " CLAVE_DE_AREA rol01 NOMBRE\r\rCLAVE_DE_AREA es la clave del área, de uno a tres dígitos"
                           " (001); la contraseña del usuario se pide aparte.%3 Después, ese usuario entra a VELTA con"
                           " la contraseña que le dio.")
                .arg(config.descripcion(), orden,
                    config.motor == Motor::Postgres
                        ? QStringLiteral(" %1 es el archivo de configuración del dueño de la base de datos, que"
                                         " solo tiene el administrador; el de las estaciones no sirve para esto.")
                              .arg(QLatin1String(ConfiguracionBD::ArchivoDelDuenio))
                        : QString()),
            QStringLiteral("abrir %1").arg(config.descripcion()));
    }
    return conexion;
}
