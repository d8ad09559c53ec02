#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/procedures/Captura.h"
#include "support/BaseDePrueba.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An office's backup as the office's guide takes it, restored and opened as the program opens its database.

namespace {

class RespaldoTest : public PorMotorConDatos {
protected:
    // Stores `cuantos` matters, as the capture screen does, and returns how many the database holds then.
    int captura(int cuantos)
    {
        for (int i = 0; i < cuantos; ++i)
            TKMIDetalleDelAsunto(c(), asuntoDePrueba());
        return cuenta(c());
    }
    static int cuenta(Conexion &c) { return c.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt(); }
    static QStringList folios(Conexion &c)
    {
        QStringList r;
        for (QSqlQuery q = c.consulta(QStringLiteral("SELECT Folio FROM DetalleDelAsunto ORDER BY Folio")); q.next();)
            r << q.value(0).toString();
        return r;
    }
    // Runs a program to its end; its output when it fails.
    static QString ejecuta(const QString &programa, const QStringList &argumentos, QProcess &p)
    {
        p.start(programa, argumentos);
        if (!p.waitForStarted() || !p.waitForFinished(120000))
            return QStringLiteral("did not run: ") + programa;
        return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
    }

    QTemporaryDir m_carpeta;
};

// Guards against a backup of a workstation's SQLite file that misses what VELTA committed (a copy of velta.sqlite
// alone leaves out what is still in velta.sqlite-wal): ".backup" of sqlite3 taken while the program stores
// matters, and VACUUM INTO, each restored by copying the file back, open as the program opens them and show
// every matter committed before the backup began, whole.
TEST_P(RespaldoTest, UnaEstacionSeRespaldaMientrasTrabaja)
{
    if (!listo() || GetParam() != Motor::Sqlite)
        GTEST_SKIP() << "the workstation's embedded database";
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(sqlite3.isEmpty()) << "scripts/install-deps installs sqlite3";
    const int antes = captura(20);
    const QStringList confirmados = folios(c());

    // The program goes on storing while the backup runs.
    const QString copia = m_carpeta.filePath(QStringLiteral("respaldo.sqlite"));
    QProcess respaldo;
    respaldo.start(sqlite3, {base().configuracion().ruta, QStringLiteral(".backup '%1'").arg(copia)});
    ASSERT_TRUE(respaldo.waitForStarted());
    const int despues = captura(20);
    ASSERT_TRUE(respaldo.waitForFinished(120000));
    ASSERT_EQ(respaldo.exitCode(), 0) << respaldo.readAllStandardError().toStdString();

    const QString vacio = m_carpeta.filePath(QStringLiteral("vacuum.sqlite"));
    c().ejecuta(QStringLiteral("VACUUM INTO ?"), {vacio});

    for (const QString &archivo : {copia, vacio}) {
        SCOPED_TRACE(archivo.toStdString());
        const QString restaurada = m_carpeta.filePath(QStringLiteral("restaurada.sqlite"));
        QFile::remove(restaurada);
        ASSERT_TRUE(QFile::copy(archivo, restaurada));
        auto r = Conexion::abre(ConfiguracionBD::sqlite(restaurada));
        Esquema::verificaVersion(*r);
        EXPECT_EQ(r->valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        const int restaurados = cuenta(*r);
        EXPECT_GE(restaurados, antes);
        EXPECT_LE(restaurados, despues);
        EXPECT_EQ(folios(*r).mid(0, antes), confirmados);
    }
    // VACUUM INTO runs on the program's own connection, after its last commit: it holds every matter.
    auto r = Conexion::abre(ConfiguracionBD::sqlite(vacio));
    EXPECT_EQ(cuenta(*r), despues);
}

// Guards against an office's PostgreSQL backup that cannot be restored or that the workstations cannot read once
// restored: pg_dump by the owner, pg_restore into a new database of the same owner, and the workstations' role
// reads every matter there, the program's schema version included.
TEST_P(RespaldoTest, LaOficinaSeRespaldaYSeRestauraConPgDump)
{
    if (!listo() || GetParam() != Motor::Postgres)
        GTEST_SKIP() << "the office's PostgreSQL database";
    const int asuntos = captura(15);
    const QStringList confirmados = folios(c());
    const QString pgDump = QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
    const QString pgRestore = QStandardPaths::findExecutable(QStringLiteral("pg_restore"));
    ASSERT_FALSE(pgDump.isEmpty() || pgRestore.isEmpty());
    const ConfiguracionBD &duenio = base().configuracionDelDuenio();
    const QStringList servidor = {QStringLiteral("--host=") + duenio.servidor,
        QStringLiteral("--port=") + QString::number(duenio.puerto), QStringLiteral("--username=") + duenio.usuario};
    const QString archivo = m_carpeta.filePath(QStringLiteral("velta.dump"));
    QProcess volcado;
    ASSERT_EQ(
        ejecuta(pgDump,
            servidor
                + QStringList{QStringLiteral("--format=custom"), QStringLiteral("--file=") + archivo, duenio.nombre},
            volcado),
        QString());

    // A new, empty database of the same owner, as the office's guide creates it.
    BaseDePrueba restaurada(Motor::Postgres);
    QProcess restauracion;
    ASSERT_EQ(ejecuta(pgRestore,
                  servidor
                      + QStringList{QStringLiteral("--dbname=") + restaurada.configuracion().nombre,
                          QStringLiteral("--exit-on-error"), archivo},
                  restauracion),
        QString());
    auto r = restaurada.conecta();
    EXPECT_EQ(r->configuracion().usuario, BaseDePrueba::rolDeEstaciones());
    Esquema::verificaVersion(*r);
    EXPECT_EQ(cuenta(*r), asuntos);
    EXPECT_EQ(folios(*r), confirmados);
}

VELTA_EN_AMBOS_MOTORES(RespaldoTest);

} // namespace
