#include "db/ConfiguracionBD.h"

#include "db/ErrorBD.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString carpetaDeDatos()
{
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (carpeta.isEmpty())
        carpeta = QDir::homePath() + QStringLiteral("/.local/share");
    return carpeta + QStringLiteral("/velta");
}

ErrorBD errorDeClave(const QString &archivo, const QString &clave, const QString &problema)
{
    return ErrorBD(QString::number(NumeroError::Configuracion),
        QStringLiteral("El archivo de configuración %1, clave %2: %3").arg(archivo, clave, problema));
}

QString requerida(const QSettings &ini, const QString &archivo, const QString &clave)
{
    const QString valor = ini.value(clave).toString().trimmed();
    if (valor.isEmpty())
        throw errorDeClave(archivo, clave, QStringLiteral("falta el valor."));
    return valor;
}

} // namespace

ConfiguracionBD ConfiguracionBD::porOmision()
{
    ConfiguracionBD c = sqlite(carpetaDeDatos() + QStringLiteral("/velta.sqlite"));
    c.incrustada = true;
    return c;
}

ConfiguracionBD ConfiguracionBD::sqlite(const QString &ruta)
{
    ConfiguracionBD c;
    c.motor = Motor::Sqlite;
    c.ruta = ruta;
    return c;
}

ConfiguracionBD ConfiguracionBD::desdeArchivo(const QString &archivo)
{
    if (!QFileInfo(archivo).isReadable())
        throw ErrorBD(QString::number(NumeroError::Configuracion),
            QStringLiteral("No se puede leer el archivo de configuración %1.").arg(archivo));
    QSettings ini(archivo, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw ErrorBD(QString::number(NumeroError::Configuracion),
            QStringLiteral("El archivo de configuración %1 no tiene un formato válido.").arg(archivo));

    ConfiguracionBD c;
    c.archivo = archivo;
    const QString driver = ini.value(QStringLiteral("database/driver")).toString().trimmed().toLower();
    if (driver.isEmpty() || driver == QLatin1String("sqlite")) {
        c.motor = Motor::Sqlite;
        c.ruta = ini.value(QStringLiteral("database/path")).toString().trimmed();
        if (c.ruta.isEmpty()) {
            c.ruta = carpetaDeDatos() + QStringLiteral("/velta.sqlite");
            c.incrustada = true;
        } else if (QFileInfo(c.ruta).isRelative()) {
            c.ruta = QFileInfo(archivo).absoluteDir().absoluteFilePath(c.ruta);
        }
        return c;
    }
    if (driver != QLatin1String("postgresql") && driver != QLatin1String("postgres"))
        throw errorDeClave(archivo, QStringLiteral("database/driver"),
            QStringLiteral("controlador desconocido \"%1\" (use sqlite o postgresql).").arg(driver));

    c.motor = Motor::Postgres;
    c.servidor = requerida(ini, archivo, QStringLiteral("database/host"));
    c.nombre = requerida(ini, archivo, QStringLiteral("database/name"));
    c.usuario = requerida(ini, archivo, QStringLiteral("database/user"));
    c.contrasenia = ini.value(QStringLiteral("database/password")).toString();
    const QString puerto = ini.value(QStringLiteral("database/port")).toString().trimmed();
    if (!puerto.isEmpty()) {
        bool ok = false;
        c.puerto = puerto.toInt(&ok);
        if (!ok || c.puerto <= 0 || c.puerto > 65535)
            throw errorDeClave(
                archivo, QStringLiteral("database/port"), QStringLiteral("\"%1\" no es un puerto válido.").arg(puerto));
    }
    return c;
}

QString ConfiguracionBD::archivoDeConfiguracion()
{
    const QString deEntorno = qEnvironmentVariable("VELTA_CONFIG");
    if (!deEntorno.isEmpty())
        return deEntorno; // named on purpose: a missing file is an error, not a fallback
    const QString deUsuario
        = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/velta/velta.ini");
    if (QFileInfo::exists(deUsuario))
        return deUsuario;
    const QString delSistema = QStringLiteral("/etc/velta/velta.ini");
    if (QFileInfo::exists(delSistema))
        return delSistema;
    return {};
}

ConfiguracionBD ConfiguracionBD::localiza()
{
    const QString archivo = archivoDeConfiguracion();
    return archivo.isEmpty() ? porOmision() : desdeArchivo(archivo);
}

QString ConfiguracionBD::descripcion() const
{
    if (motor == Motor::Sqlite)
        return QStringLiteral("la base de datos %1").arg(ruta);
    return QStringLiteral("el servidor PostgreSQL %1:%2, base de datos %3").arg(servidor).arg(puerto).arg(nombre);
}

ConfiguracionGeneral ConfiguracionGeneral::localiza()
{
    ConfiguracionGeneral g;
    const QString archivo = ConfiguracionBD::archivoDeConfiguracion();
    if (!archivo.isEmpty() && QFileInfo(archivo).isReadable()) {
        QSettings ini(archivo, QSettings::IniFormat);
        g.carpetaAdjuntos = ini.value(QStringLiteral("attachments/folder")).toString().trimmed();
        g.carpetaReportes = ini.value(QStringLiteral("reports/folder")).toString().trimmed();
    }
    if (g.carpetaAdjuntos.isEmpty())
        g.carpetaAdjuntos = carpetaDeDatos() + QStringLiteral("/adjuntos");
    return g;
}
