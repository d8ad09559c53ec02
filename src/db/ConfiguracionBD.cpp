#include "db/ConfiguracionBD.h"

#include "db/ErrorBD.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>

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
    return ErrorBD(NumeroError::Configuracion,
        QStringLiteral("El archivo de configuración %1, clave %2: %3").arg(archivo, clave, problema));
}

// Everything after "=" on the key's line, blanks at either end left out, as written in the file; empty when the key
// is absent.
QString lineaDeLaClave(const QString &archivo, const QString &clave)
{
    const QString seccion = clave.section(QLatin1Char('/'), 0, 0);
    const QString nombre = clave.section(QLatin1Char('/'), 1);
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream entrada(&f);
    QString actual;
    while (!entrada.atEnd()) {
        const QString l = entrada.readLine().trimmed();
        if (l.startsWith(QLatin1Char('['))) {
            actual = l.mid(1, l.indexOf(QLatin1Char(']')) - 1).trimmed();
            continue;
        }
        const qsizetype igual = l.indexOf(QLatin1Char('='));
        if (igual >= 0 && actual.compare(seccion, Qt::CaseInsensitive) == 0 && l.left(igual).trimmed() == nombre)
            return l.mid(igual + 1).trimmed();
    }
    return {};
}

// QSettings reads an unquoted value with commas as a list, and a list reads as an empty text: a password or
// a path with a comma would silently become empty. Such a value is read again, as written in the file.
QString textoExacto(const QString &archivo, const QString &clave)
{
    const QString valor = lineaDeLaClave(archivo, clave);
    const qsizetype comentario = valor.indexOf(QLatin1Char(';'));
    return (comentario < 0 ? valor : valor.left(comentario)).trimmed();
}

// The value of the key exactly as written (a semicolon, a quote or a backslash is part of the value, not a comment
// or an escape). A value written in double quotes is the text between them, with \" for a quote and \\ for a
// backslash.
QString textoLiteral(const QString &archivo, const QString &clave)
{
    const QString valor = lineaDeLaClave(archivo, clave);
    if (valor.size() < 2 || !valor.startsWith(QLatin1Char('"')) || !valor.endsWith(QLatin1Char('"')))
        return valor;
    QString sinComillas;
    for (qsizetype i = 1; i < valor.size() - 1; ++i) {
        if (valor.at(i) == QLatin1Char('\\') && i + 1 < valor.size() - 1)
            ++i;
        sinComillas.append(valor.at(i));
    }
    return sinComillas;
}

QString texto(const QSettings &ini, const QString &archivo, const QString &clave)
{
    const QVariant valor = ini.value(clave);
    if (valor.metaType().id() == QMetaType::QStringList)
        return textoExacto(archivo, clave);
    return valor.toString();
}

QString requerida(const QSettings &ini, const QString &archivo, const QString &clave)
{
    const QString valor = texto(ini, archivo, clave).trimmed();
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
    if (const QFileInfo info(archivo); info.exists() && !info.isFile())
        throw ErrorBD(NumeroError::Configuracion,
            QStringLiteral("%1 no es un archivo de configuración: es %2. Indique el archivo velta.ini.")
                .arg(archivo,
                    info.isDir() ? QStringLiteral("una carpeta")
                                 : QStringLiteral("una tubería, un dispositivo u otro archivo especial")));
    if (!QFileInfo(archivo).isReadable())
        throw ErrorBD(NumeroError::Configuracion,
            QStringLiteral("No se puede leer el archivo de configuración %1.").arg(archivo));
    QSettings ini(archivo, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        throw ErrorBD(NumeroError::Configuracion,
            QStringLiteral("El archivo de configuración %1 no tiene un formato válido (se espera la sección [database]"
                           " con la clave database/driver).")
                .arg(archivo));

    ConfiguracionBD c;
    c.archivo = archivo;
    // Only the absence of every configuration file means the embedded database: a file that names no driver (empty,
    // unreadable as settings, or with its keys in another section) would send a clerk's matters to a private file.
    const QString driver = texto(ini, archivo, QStringLiteral("database/driver")).trimmed().toLower();
    if (driver.isEmpty())
        throw errorDeClave(archivo, QStringLiteral("database/driver"),
            QStringLiteral("falta el valor (use sqlite o postgresql en la sección [database])."));
    if (driver == QLatin1String("sqlite")) {
        c.motor = Motor::Sqlite;
        c.ruta = texto(ini, archivo, QStringLiteral("database/path")).trimmed();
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
    c.contrasenia = textoLiteral(archivo, QStringLiteral("database/password"));
    const QString puerto = texto(ini, archivo, QStringLiteral("database/port")).trimmed();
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

bool ConfiguracionBD::contraseniaLegibleParaTodos() const
{
    if (archivo.isEmpty() || contrasenia.isEmpty())
        return false;
    const QFileInfo info(archivo);
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !info.permission(QFileDevice::ReadOther))
        return false;
    // A folder that others cannot pass keeps the file to its owner and group, whatever the file's own bits.
    for (QDir carpeta = QFileInfo(real).dir();;) {
        if (!QFileInfo(carpeta.path()).permission(QFileDevice::ExeOther))
            return false;
        if (carpeta.isRoot() || !carpeta.cdUp())
            return true;
    }
}

QString ConfiguracionBD::descripcion() const
{
    // Name where the values came from, so that whoever reads a connection failure knows what to correct.
    if (motor == Motor::Sqlite) {
        const QString base = QStringLiteral("la base de datos %1").arg(ruta);
        if (archivo.isEmpty())
            return base;
        return base + QStringLiteral(" (archivo de configuración %1, clave database/path)").arg(archivo);
    }
    const QString base = QStringLiteral("el servidor PostgreSQL %1:%2, base de datos %3")
                             .arg(servidor, QString::number(puerto), nombre);
    if (archivo.isEmpty())
        return base;
    return base
        + QStringLiteral(" (archivo de configuración %1, claves database/host, database/port, database/name,"
                         " database/user y database/password)")
              .arg(archivo);
}

ConfiguracionGeneral ConfiguracionGeneral::localiza()
{
    return desdeArchivo(ConfiguracionBD::archivoDeConfiguracion());
}

ConfiguracionGeneral ConfiguracionGeneral::desdeArchivo(const QString &archivo)
{
    ConfiguracionGeneral g;
    if (!archivo.isEmpty() && QFileInfo(archivo).isReadable()) {
        QSettings ini(archivo, QSettings::IniFormat);
        g.carpetaAdjuntos = texto(ini, archivo, QStringLiteral("attachments/folder")).trimmed();
        g.carpetaReportes = texto(ini, archivo, QStringLiteral("reports/folder")).trimmed();
    }
    if (g.carpetaAdjuntos.isEmpty())
        g.carpetaAdjuntos = carpetaDeDatos() + QStringLiteral("/adjuntos");
    return g;
}
