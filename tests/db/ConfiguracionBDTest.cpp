#include "db/ConfiguracionBD.h"
#include "db/Conexion.h"
#include "db/ErrorBD.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Points VELTA_CONFIG and the user's folders at a temporary folder for one test, and restores them after.
class ConfiguracionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_carpeta.isValid());
        for (const char *v : {"VELTA_CONFIG", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            if (qEnvironmentVariableIsSet(v))
                m_anteriores.emplace_back(v, qgetenv(v));
            else
                m_anteriores.emplace_back(v, std::nullopt);
        }
        qputenv("XDG_CONFIG_HOME", m_carpeta.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", m_carpeta.filePath(QStringLiteral("datos")).toUtf8());
        qunsetenv("VELTA_CONFIG");
    }

    void TearDown() override
    {
        for (const auto &[v, valor] : m_anteriores) {
            if (valor)
                qputenv(v, *valor);
            else
                qunsetenv(v);
        }
    }

    // Writes the file with the text and names it in VELTA_CONFIG. Each case writes a file of its own name:
    // the settings reader caches files by name and would not notice a rewrite of the same size.
    QString escribeIni(const QString &texto, const QString &nombre = QStringLiteral("velta.ini"))
    {
        return escribeBytes(texto.toUtf8(), nombre);
    }
    QString escribeBytes(const QByteArray &bytes, const QString &nombre)
    {
        const QString ruta = m_carpeta.filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        qputenv("VELTA_CONFIG", ruta.toUtf8());
        return ruta;
    }

    QTemporaryDir m_carpeta;
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_anteriores;
};

// A port on which nothing listens: taken from the system, then released.
int puertoCerrado()
{
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof(dir);
    bind(s, reinterpret_cast<sockaddr *>(&dir), sizeof(dir));
    getsockname(s, reinterpret_cast<sockaddr *>(&dir), &largo);
    close(s);
    return ntohs(dir.sin_port);
}

// Guards against a configuration fault that surfaces as a vague failure far from its cause: each bad file
// must be refused with the file and the key at fault named.
TEST_F(ConfiguracionTest, ArchivoConErrorNombraArchivoYClave)
{
    struct Caso {
        const char *caso;
        const char *ini;
        const char *clave;
        const char *problema;
    };
    const Caso casos[] = {
        {"controlador desconocido", "[database]\ndriver=oracle\n", "database/driver", "oracle"},
        // Without a driver the file would silently open a private demo database instead of the office's.
        {"archivo vacío", "", "database/driver", ""},
        {"bytes sin sentido", "\xff\xfe\x01\x02[\x80\x81=\x7f\n\xc3(\x1b\n", "database/driver", ""},
        {"claves fuera de [database]", "driver=sqlite\n[general]\ndriver=postgresql\nhost=db\n", "database/driver",
            "falta el valor"},
        {"sección sin controlador", "[database]\npath=/srv/velta.sqlite\n", "database/driver", "falta el valor"},
        {"falta el servidor", "[database]\ndriver=postgresql\nname=velta\nuser=velta\n", "database/host",
            "falta el valor"},
        {"falta la base de datos", "[database]\ndriver=postgresql\nhost=db\nuser=velta\n", "database/name",
            "falta el valor"},
        {"falta el usuario", "[database]\ndriver=postgresql\nhost=db\nname=velta\n", "database/user", "falta el valor"},
        {"puerto no numérico", "[database]\ndriver=postgresql\nhost=db\nname=velta\nuser=velta\nport=cinco\n",
            "database/port", "cinco"},
        {"puerto fuera de rango", "[database]\ndriver=postgresql\nhost=db\nname=velta\nuser=velta\nport=70000\n",
            "database/port", "70000"},
    };
    int n = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString ruta = escribeBytes(QByteArray(caso.ini), QStringLiteral("caso%1.ini").arg(++n));
        try {
            ConfiguracionBD::localiza();
            ADD_FAILURE() << "accepted";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::Configuracion);
            EXPECT_TRUE(e.texto().contains(ruta)) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QLatin1String(caso.clave))) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QString::fromUtf8(caso.problema))) << e.texto().toStdString();
        }
    }
}

// Guards against a database that cannot be reached being reported without saying which setting to correct.
TEST_F(ConfiguracionTest, ServidorInalcanzableNombraArchivoYClaves)
{
    const int puerto = puertoCerrado();
    const QString ruta = escribeIni(QStringLiteral("[database]\ndriver=postgresql\nhost=127.0.0.1\nport=%1\n"
                                                   "name=velta\nuser=velta\npassword=secreta\n")
                                        .arg(puerto));
    const ConfiguracionBD config = ConfiguracionBD::localiza();
    try {
        Conexion::abre(config);
        FAIL() << "opened a server that is not there";
    } catch (const ErrorBD &e) {
        const QString todo = QString::fromUtf8(e.what());
        EXPECT_TRUE(todo.contains(ruta)) << e.what();
        EXPECT_TRUE(todo.contains(QStringLiteral("127.0.0.1:%1").arg(puerto))) << e.what();
        EXPECT_TRUE(todo.contains(QLatin1String("database/host"))) << e.what();
        EXPECT_FALSE(todo.contains(QLatin1String("secreta"))) << "the password must not be shown";
    }

    // A SQLite file that cannot be created is reported with its key too.
    const QString ini = escribeIni(
        QStringLiteral("[database]\ndriver=sqlite\npath=/proc/velta/velta.sqlite\n"), QStringLiteral("sqlite.ini"));
    try {
        Conexion::abre(ConfiguracionBD::localiza());
        FAIL() << "opened a file that cannot exist";
    } catch (const ErrorBD &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(ini)) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("database/path"))) << e.what();
    }
}

// Guards against a host, a database or a file whose name holds "%1", "%2" or "%n" passing through a second
// substitution: each stands in the messages as written.
TEST_F(ConfiguracionTest, NombresConMarcasDeSustitucionTalCual)
{
    const QString ruta = escribeIni(QStringLiteral("[database]\ndriver=postgresql\nhost=%1%2\nport=5432\nname=%n\n"
                                                   "user=velta\npassword=secreta\n"),
        QStringLiteral("velta %1.ini"));
    const ConfiguracionBD config = ConfiguracionBD::localiza();
    const QString esperada
        = QStringLiteral("el servidor PostgreSQL %1%2:5432, base de datos %n (archivo de configuración ") + ruta;
    EXPECT_TRUE(config.descripcion().startsWith(esperada)) << config.descripcion().toStdString();
    try {
        Conexion::abre(config);
        FAIL() << "opened a server that is not there";
    } catch (const ErrorBD &e) {
        EXPECT_TRUE(e.texto().contains(esperada)) << e.what();
    }
}

// Guards against values read wrongly: inline comments, commas (which the settings reader splits into a list
// that reads as empty), relative paths, and a named file that is missing.
TEST_F(ConfiguracionTest, LeeLosValoresComoEstanEscritos)
{
    escribeIni(
        QStringLiteral("[database]\ndriver=postgresql        ; or sqlite\nhost=db.example.org\nport=5433\n"
                       "name=velta\nuser=velta\npassword=a, b ,c\n\n[attachments]\nfolder=/srv/velta/adjuntos\n"));
    const ConfiguracionBD pg = ConfiguracionBD::localiza();
    EXPECT_EQ(pg.motor, Motor::Postgres);
    EXPECT_EQ(pg.servidor, QStringLiteral("db.example.org"));
    EXPECT_EQ(pg.puerto, 5433);
    EXPECT_EQ(pg.nombre, QStringLiteral("velta"));
    EXPECT_EQ(pg.contrasenia, QStringLiteral("a, b ,c"));
    EXPECT_FALSE(pg.incrustada);
    EXPECT_EQ(ConfiguracionGeneral::localiza().carpetaAdjuntos, QStringLiteral("/srv/velta/adjuntos"));

    // A password is read as written: a semicolon, a quote or a backslash is part of it; in double quotes, \" and
    // \\ stand for a quote and a backslash, and the blanks at its ends are kept.
    const struct {
        const char *escrita;
        const char *leida;
    } contrasenias[] = {
        {"a;b\"c\\d # e", "a;b\"c\\d # e"},
        {"\"  x\\\"y\\\\z; \"", "  x\"y\\z; "},
        {";", ";"},
    };
    int n = 0;
    for (const auto &caso : contrasenias) {
        escribeIni(QStringLiteral("[database]\ndriver=postgresql\nhost=db\nname=velta\nuser=velta\npassword = %1\n")
                       .arg(QString::fromUtf8(caso.escrita)),
            QStringLiteral("contrasenia%1.ini").arg(++n));
        EXPECT_EQ(ConfiguracionBD::localiza().contrasenia, QString::fromUtf8(caso.leida)) << caso.escrita;
    }

    const QString ruta = escribeIni(
        QStringLiteral("[database]\ndriver=sqlite\npath=datos/velta.sqlite\n"), QStringLiteral("sqlite.ini"));
    const ConfiguracionBD sqlite = ConfiguracionBD::localiza();
    EXPECT_EQ(sqlite.motor, Motor::Sqlite);
    EXPECT_EQ(sqlite.ruta, QFileInfo(ruta).absolutePath() + QStringLiteral("/datos/velta.sqlite"));
    EXPECT_FALSE(sqlite.incrustada);

    // A file that wants the embedded database says so, without a path.
    escribeIni(QStringLiteral("[database]\ndriver=sqlite\n"), QStringLiteral("incrustada.ini"));
    const ConfiguracionBD incrustada = ConfiguracionBD::localiza();
    EXPECT_EQ(incrustada.motor, Motor::Sqlite);
    EXPECT_TRUE(incrustada.incrustada);
    EXPECT_EQ(incrustada.ruta, m_carpeta.filePath(QStringLiteral("datos/velta/velta.sqlite")));

    const QString falta = m_carpeta.filePath(QStringLiteral("no-existe.ini"));
    qputenv("VELTA_CONFIG", falta.toUtf8());
    try {
        ConfiguracionBD::localiza();
        ADD_FAILURE() << "a named file that is missing must not fall back to the embedded database";
    } catch (const ErrorBD &e) {
        EXPECT_TRUE(e.texto().contains(falta)) << e.texto().toStdString();
    }
}

// Guards against a workstation without any configuration failing to start: it gets the embedded database.
TEST_F(ConfiguracionTest, SinArchivoUsaLaBaseIncrustada)
{
    if (QFileInfo::exists(QStringLiteral("/etc/velta/velta.ini")))
        GTEST_SKIP() << "this machine has a system-wide configuration";
    EXPECT_TRUE(ConfiguracionBD::archivoDeConfiguracion().isEmpty());
    const ConfiguracionBD c = ConfiguracionBD::localiza();
    EXPECT_EQ(c.motor, Motor::Sqlite);
    EXPECT_TRUE(c.incrustada);
    EXPECT_EQ(c.ruta, m_carpeta.filePath(QStringLiteral("datos/velta/velta.sqlite")));

    // The user's own file is found without VELTA_CONFIG.
    QDir().mkpath(m_carpeta.filePath(QStringLiteral("config/velta")));
    escribeIni(QStringLiteral("[database]\ndriver=sqlite\npath=/srv/velta.sqlite\n"),
        QStringLiteral("config/velta/velta.ini"));
    qunsetenv("VELTA_CONFIG");
    EXPECT_EQ(ConfiguracionBD::localiza().ruta, QStringLiteral("/srv/velta.sqlite"));
}

} // namespace
