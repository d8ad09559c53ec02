/*
 * Runs the pg-start and pg-stop scripts to start, stop and remove a PostgreSQL server kept in a
 * temporary folder. The constructor reads the connection settings from the address pg-start
 * prints, and keeps a failed start or a database error in m_falla, to be checked before the server
 * is used. detiene() and arranca() work on that same folder; the destructor calls pg-stop without
 * --keep.
 */
#include "support/ServidorPropio.h"

#include "db/Conexion.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

ServidorPropio::ServidorPropio()
{
    QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/velta-pg-propio.XXXXXX"));
    carpeta.setAutoRemove(false); // pg-stop removes it
    m_carpeta = carpeta.path();
    QString direccion;
    if (!carpeta.isValid() || !script(QStringLiteral("pg-start"), {m_carpeta}, &direccion)) {
        m_falla = QStringLiteral("no se pudo iniciar el servidor en %1").arg(m_carpeta);
        return;
    }
    const QUrl url(direccion.trimmed());
    m_config.motor = Motor::Postgres;
    m_config.servidor = url.host();
    m_config.puerto = url.port();
    m_config.usuario = url.userName();
    m_config.nombre = QStringLiteral("postgres");
    // The test scripts' servers let a commit return before its record is written; a server stopped as a crash
    // would stop must keep every commit its clients saw confirmed.
    try {
        // The setting reaches only sessions opened later, so it is made here, before the tests
        // connect.
        Conexion::abre(m_config)->ejecuta(QStringLiteral("ALTER DATABASE postgres SET synchronous_commit = on"));
    } catch (const ErrorBD &e) {
        m_falla = e.texto();
    }
}

ServidorPropio::~ServidorPropio()
{
    if (!m_carpeta.isEmpty())
        script(QStringLiteral("pg-stop"), {m_carpeta});
}

bool ServidorPropio::disponible()
{
    return !qEnvironmentVariableIsEmpty("VELTA_TEST_PG");
}

bool ServidorPropio::detiene()
{
    return script(QStringLiteral("pg-stop"), {m_carpeta, QStringLiteral("--keep")});
}

bool ServidorPropio::arranca()
{
    return script(QStringLiteral("pg-start"), {m_carpeta});
}

bool ServidorPropio::script(const QString &nombre, const QStringList &argumentos, QString *salida)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VELTA_SCRIPTS) + QLatin1Char('/') + nombre, argumentos);
    // Also false when the script could not be started. After kill(), the second wait lets the
    // process end before QProcess is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (salida)
        *salida = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}
