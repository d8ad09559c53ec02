#include "db/procedures/Adjuntos.h"
#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two clerks' accounts of one group, made for a test and removed after it; only root can make them.
class EmpleadosDePrueba {
public:
    EmpleadosDePrueba()
    {
        if (::geteuid() != 0)
            return;
        const QString sufijo = QString::number(::getpid());
        m_grupo = QStringLiteral("vtg") + sufijo;
        if (!corre(QStringLiteral("groupadd"), {m_grupo}))
            return;
        m_creado = true;
        for (const char *letra : {"a", "b"}) {
            const QString nombre = QStringLiteral("vt%1%2").arg(QString::fromLatin1(letra), sufijo);
            if (!corre(QStringLiteral("useradd"),
                    {QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-g"), m_grupo, QStringLiteral("-s"),
                        QStringLiteral("/usr/sbin/nologin"), nombre}))
                return;
            m_nombres << nombre;
            m_uids.push_back(::getpwnam(QFile::encodeName(nombre).constData())->pw_uid);
        }
        m_gid = ::getgrnam(QFile::encodeName(m_grupo).constData())->gr_gid;
    }
    ~EmpleadosDePrueba()
    {
        for (const QString &nombre : std::as_const(m_nombres))
            corre(QStringLiteral("userdel"), {nombre});
        if (m_creado)
            corre(QStringLiteral("groupdel"), {m_grupo});
    }
    bool listos() const { return m_uids.size() == 2; }
    uid_t uid(int quien) const { return m_uids.at(quien); }
    gid_t gid() const { return m_gid; }

private:
    // Runs the account tool, again while another process holds the accounts' files.
    static bool corre(const QString &programa, const QStringList &argumentos)
    {
        for (int intento = 0; intento < 50; ++intento) {
            if (QProcess::execute(programa, argumentos) == 0)
                return true;
            ::usleep(100000);
        }
        return false;
    }
    QString m_grupo;
    bool m_creado = false;
    QStringList m_nombres;
    std::vector<uid_t> m_uids;
    gid_t m_gid = 0;
};

// Matter 2026/00001 of area "001"; a folder of scanned pictures and an empty attachments folder.
class AdjuntosTest : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        insertaAsuntoCapturado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"));
        for (const char *nombre : {"oficio.jpg", "anexo.jpg", "FOTO.JPG", "foto.jpg"})
            escribe(origen.filePath(QString::fromLatin1(nombre)), QByteArray("imagen ") + nombre);
    }

    static void escribe(const QString &ruta, const QByteArray &contenido)
    {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    static QByteArray lee(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void adjunta(const QStringList &nombres)
    {
        AdjuntaArchivos(c(), adjuntos.path(), clave, origen.path(), nombres, QStringLiteral("prueba"));
    }

    // Every file under the attachments folder, hidden ones too, relative to it.
    QStringList enDisco() const
    {
        QStringList r;
        QDirIterator it(adjuntos.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(adjuntos.path()).relativeFilePath(it.next());
        r.sort();
        return r;
    }

    // "NombreArchivo=RutaArchivo" of the matter's rows, by name.
    QStringList filas()
    {
        QStringList r;
        for (const ArchivoAdjunto &a : TKMSArchivosAdjuntos(c(), clave))
            r << a.NombreArchivo + QLatin1Char('=') + a.RutaArchivo;
        r.sort();
        return r;
    }

    // Where a workstation killed amid an attach stops.
    enum class Paso {
        Copiado, // its copies made, waiting for the matter, which another workstation holds
        Marcado, // its copy marked with the name chosen, inside the INSERT of its row
        Confirmado, // its commit done, before its copy takes its name
    };

    // Attaches the files of the source folder to the matter from a child process (another workstation) and kills it
    // (SIGKILL) at the step. On SQLite the child stops itself there (the database's own hooks, in the INSERT and
    // after the commit); on PostgreSQL the server holds it there a few seconds (triggers) while this watches the
    // folder.
    void adjuntaYMata(Paso paso, const QStringList &nombres)
    {
        const QDir carpeta(QFileInfo(RutaDeAdjunto(adjuntos.path(), clave, QStringLiteral("x"))).path());
        const auto copias = [&] {
            return QDir(carpeta).entryList({QStringLiteral(".adjunto-????????")}, QDir::Files | QDir::Hidden).size();
        };
        const auto marcada = [&] {
            return !QDir(carpeta)
                        .entryList({QStringLiteral(".adjunto-????????") + QLatin1Char('-') + nombres.last()},
                            QDir::Files | QDir::Hidden)
                        .isEmpty();
        };
        const qsizetype antes = copias();
        const bool postgres = GetParam() == Motor::Postgres;
        std::unique_ptr<Conexion> otra;
        if (paso == Paso::Copiado) {
            otra = base().conecta();
            otra->iniciaTransaccion();
            if (postgres)
                otra->consulta(QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = '00001' FOR UPDATE"));
            else
                otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET Folio = Folio WHERE Folio = '00001'"));
        } else if (postgres) {
            duenio().ejecuta(QStringLiteral("CREATE FUNCTION un_momento() RETURNS trigger AS $$ BEGIN"
                                            " PERFORM pg_sleep(3); RETURN NEW; END $$ LANGUAGE plpgsql"));
            duenio().ejecuta(paso == Paso::Marcado
                    ? QStringLiteral("CREATE TRIGGER un_momento BEFORE INSERT ON ArchivosAdjuntos"
                                     " FOR EACH ROW EXECUTE FUNCTION un_momento()")
                    : QStringLiteral("CREATE CONSTRAINT TRIGGER un_momento AFTER INSERT ON ArchivosAdjuntos"
                                     " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION un_momento()"));
        }
        int aviso[2];
        ASSERT_EQ(::pipe(aviso), 0);
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            ::close(aviso[0]);
            static int avisoDelHijo = -1;
            avisoDelHijo = aviso[1];
            // Tells the parent and waits to be killed.
            static const auto detente = [] {
                (void)!::write(avisoDelHijo, "x", 1);
                for (;;)
                    ::pause();
            };
            try {
                auto propia = base().conecta();
                if (!postgres && paso != Paso::Copiado) {
                    sqlite3 *h = *static_cast<sqlite3 *const *>(propia->db().driver()->handle().data());
                    if (paso == Paso::Marcado)
                        sqlite3_update_hook(
                            h,
                            [](void *, int, const char *, const char *tabla, sqlite3_int64) {
                                if (qstricmp(tabla, "ArchivosAdjuntos") == 0)
                                    detente();
                            },
                            nullptr);
                    else
                        sqlite3_wal_hook(
                            h,
                            [](void *, sqlite3 *, const char *, int) -> int {
                                detente();
                                return SQLITE_OK;
                            },
                            nullptr);
                }
                AdjuntaArchivos(*propia, adjuntos.path(), clave, origen.path(), nombres, QStringLiteral("prueba"));
            } catch (...) {
            }
            ::_exit(0);
        }
        ::close(aviso[1]);
        const auto espera = [](const std::function<bool()> &listo) {
            for (int i = 0; i < 400 && !listo(); ++i)
                ::usleep(25000);
            return listo();
        };
        if (paso == Paso::Copiado) {
            EXPECT_TRUE(espera([&] { return copias() >= antes + nombres.size(); })) << "no copies made";
            ::usleep(100000);
        } else if (!postgres) {
            char x = 0;
            EXPECT_EQ(::read(aviso[0], &x, 1), 1) << "the attach did not reach the step";
        } else {
            EXPECT_TRUE(espera(marcada)) << "no copy marked";
            // The INSERT that follows the mark is quick; the commit is held for three seconds.
            if (paso == Paso::Confirmado)
                ::usleep(500000);
        }
        ::close(aviso[0]);
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
        otra.reset();
        if (postgres && paso != Paso::Copiado) {
            // The server ends what the killed workstation began: it commits a commit under way, and rolls back
            // the rest; the trigger goes once the killed session has.
            if (paso == Paso::Confirmado) {
                EXPECT_TRUE(espera([&] {
                    return c().existe(
                        QStringLiteral("SELECT 1 FROM ArchivosAdjuntos WHERE NombreArchivo = ?"), {nombres.last()});
                })) << "the commit was not made";
            }
            duenio().ejecuta(QStringLiteral("DROP TRIGGER un_momento ON ArchivosAdjuntos"));
            duenio().ejecuta(QStringLiteral("DROP FUNCTION un_momento()"));
        }
    }

    // The notes of attaches under way, at the attachments folder's root.
    QStringList notas() const
    {
        return QDir(adjuntos.filePath(QStringLiteral(".adjuntos-en-curso"))).entryList(QDir::Files | QDir::Hidden);
    }

    // Sets the last write of every file in the folder a day and an hour back.
    static void envejece(const QString &carpeta)
    {
        const time_t antes = ::time(nullptr) - 25 * 3600;
        const struct timeval veces[2] = {{antes, 0}, {antes, 0}};
        for (const QString &nombre : QDir(carpeta).entryList(QDir::Files | QDir::Hidden))
            ASSERT_EQ(::utimes(QFile::encodeName(QDir(carpeta).filePath(nombre)).constData(), veces), 0);
    }

    // What a clerk's workstation got from an action run as the clerk: its text, or the refusal's.
    struct Resultado {
        bool bien;
        QString texto;
    };

    // Runs the action in a child process as the clerk (`quien` of empleados, or this process's own user when
    // `quien` is -1), umask 022, on a connection of its own opened before it changes user (on SQLite the
    // database file stays the test's). An action that has not ended after a minute never will (it waits on
    // something another clerk put in its way): the child is killed, and the action fails saying so.
    Resultado comoEmpleado(int quien, const std::function<QString(Conexion &)> &accion)
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return {false, QStringLiteral("pipe")};
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::close(tubo[0]);
            QByteArray salida;
            try {
                auto propia = base().conecta();
                if (quien >= 0) {
                    const gid_t grupo = empleados.gid();
                    if (::setgroups(1, &grupo) != 0 || ::setgid(grupo) != 0 || ::setuid(empleados.uid(quien)) != 0)
                        ::_exit(3);
                }
                ::umask(022);
                salida = "+" + accion(*propia).toUtf8();
            } catch (const ErrorBD &e) {
                salida = "-" + e.texto().toUtf8();
            } catch (...) {
                salida = "-?";
            }
            (void)!::write(tubo[1], salida.constData(), salida.size());
            ::_exit(0);
        }
        ::close(tubo[1]);
        QByteArray leido;
        char bloque[4096];
        QElapsedTimer reloj;
        reloj.start();
        bool termino = false;
        for (;;) {
            const qint64 queda = SinRespuestaMs - reloj.elapsed();
            struct pollfd espera = {tubo[0], POLLIN, 0};
            if (queda <= 0 || ::poll(&espera, 1, int(queda)) == 0)
                break;
            const ssize_t n = ::read(tubo[0], bloque, sizeof bloque);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                termino = true;
                break;
            }
            leido.append(bloque, n);
        }
        ::close(tubo[0]);
        if (!termino)
            ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
        if (!termino)
            return {false, QStringLiteral("sin respuesta en %1 s").arg(SinRespuestaMs / 1000)};
        return {leido.startsWith('+'), QString::fromUtf8(leido.mid(1))};
    }
    Resultado adjuntaComo(int quien, const ClaveAsunto &asunto, const QString &nombre)
    {
        return comoEmpleado(quien, [&](Conexion &propia) {
            AdjuntaArchivos(propia, adjuntos.path(), asunto, origen.path(), {nombre}, QStringLiteral("prueba"));
            return QString();
        });
    }

    // Every name under the folder (not through links), with what it holds and when it was last written.
    static QStringList retrato(const QString &carpeta)
    {
        QStringList r;
        QDirIterator it(carpeta, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            r << QDir(carpeta).relativeFilePath(info.filePath()) + QLatin1Char(' ')
                    + QString::number(info.lastModified().toSecsSinceEpoch()) + QLatin1Char(' ')
                    + QString::fromUtf8(info.isFile() && !info.isSymLink() ? lee(info.filePath()) : QByteArray());
        }
        r.sort();
        return r;
    }

    // The attachments folder as an office's administrator sets it up: the clerks' group's, 2770 (when the test
    // runs as root; otherwise this process's user's own), and the pictures readable by any clerk.
    void carpetaCompartida()
    {
        if (empleados.listos()) {
            ASSERT_EQ(::chown(QFile::encodeName(adjuntos.path()).constData(), 0, empleados.gid()), 0);
        }
        ASSERT_EQ(::chmod(QFile::encodeName(adjuntos.path()).constData(), 02770), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(origen.path()).constData(), 0755), 0);
        for (const QString &nombre : QDir(origen.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::setPermissions(
                origen.filePath(nombre), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }

    // What a clerk puts in a file's place.
    enum class Intruso { Tuberia, Dispositivo, Carpeta };

    // Puts a named pipe (mkfifo -m 660), a device or a folder in place of whatever bears the path, as the clerk
    // `quien` does; the device as root (only root makes one: the numbers of /dev/null), given to the clerk. False
    // when it cannot be made here.
    bool planta(int quien, const QString &ruta, Intruso intruso)
    {
        const QByteArray r = QFile::encodeName(ruta);
        if (!QFile::remove(ruta))
            QDir().rmdir(ruta);
        if (intruso == Intruso::Dispositivo)
            return ::mknod(r.constData(), S_IFCHR | 0660, makedev(1, 3)) == 0
                && (!empleados.listos() || ::chown(r.constData(), empleados.uid(quien), empleados.gid()) == 0);
        return comoEmpleado(quien, [&](Conexion &) {
            if ((intruso == Intruso::Tuberia ? ::mkfifo(r.constData(), 0660) : ::mkdir(r.constData(), 0770)) != 0)
                throw std::runtime_error("no");
            return QString();
        }).bien;
    }

    // How long an action run as a clerk may take before it is taken for one that never ends.
    static constexpr int SinRespuestaMs = 60000;

    EmpleadosDePrueba empleados;
    const ClaveAsunto clave{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")};
    QTemporaryDir origen;
    QTemporaryDir adjuntos;
};

// Guards against files stored outside the matter's folder, rows without their file (or the reverse), a user
// or time not recorded, and names that differ only in letter case taken for one.
TEST_P(AdjuntosTest, AdjuntaEnLaCarpetaDelAsunto)
{
    adjunta({QStringLiteral("oficio.jpg"), QStringLiteral("anexo.jpg"), QStringLiteral("foto.jpg"),
        QStringLiteral("FOTO.JPG")});
    EXPECT_EQ(filas(),
        QStringList({"FOTO.JPG=FOTO.JPG", "anexo.jpg=anexo.jpg", "foto.jpg=foto.jpg", "oficio.jpg=oficio.jpg"}));
    EXPECT_EQ(enDisco(),
        QStringList({"2026/001/00001/FOTO.JPG", "2026/001/00001/anexo.jpg", "2026/001/00001/foto.jpg",
            "2026/001/00001/oficio.jpg"}));
    EXPECT_EQ(lee(adjuntos.filePath(QStringLiteral("2026/001/00001/FOTO.JPG"))), QByteArray("imagen FOTO.JPG"));
    const auto fila = c().primerRegistro(
        QStringLiteral("SELECT CveUsuario, FechaAdjunto FROM ArchivosAdjuntos WHERE NombreArchivo = 'anexo.jpg'"));
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->value(0).toString(), QStringLiteral("prueba"));
    EXPECT_FALSE(fila->value(1).isNull());
}

// Guards against a file on disk replaced by another of the same name (another matter's folder shares none, but
// a file left there must survive), and the row losing the name the user knows.
TEST_P(AdjuntosTest, NombreOcupadoEnDiscoTomaUnaVariante)
{
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001/"));
    escribe(carpeta + QStringLiteral("oficio.jpg"), "anterior");
    escribe(carpeta + QStringLiteral("oficio (2).jpg"), "anterior 2");
    adjunta({QStringLiteral("oficio.jpg")});
    EXPECT_EQ(filas(), QStringList({"oficio.jpg=oficio (3).jpg"}));
    EXPECT_EQ(lee(carpeta + QStringLiteral("oficio.jpg")), QByteArray("anterior"));
    EXPECT_EQ(lee(carpeta + QStringLiteral("oficio (2).jpg")), QByteArray("anterior 2"));
    EXPECT_EQ(lee(carpeta + QStringLiteral("oficio (3).jpg")), QByteArray("imagen oficio.jpg"));
    EXPECT_EQ(RutaDeAdjunto(adjuntos.path(), clave, QStringLiteral("oficio (3).jpg")), carpeta + "oficio (3).jpg");
}

// Guards against two files given one stored name (one of them lost, or two rows naming one file): a name the same
// attach has already given one of its files, and a name a row of the matter holds whose file is not in the folder,
// are passed over as a file of the folder is.
TEST_P(AdjuntosTest, NombreTomadoPorElLoteOPorUnaFilaTomaUnaVariante)
{
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001/"));
    escribe(origen.filePath(QStringLiteral("oficio (2).jpg")), "imagen oficio (2).jpg");
    const struct {
        const char *caso;
        QStringList enLaCarpeta; // files already in the matter's folder, of no row
        QStringList filas; // "NombreArchivo=RutaArchivo" of rows whose file is not in the folder
        QStringList lote; // the files attached at once
        QStringList guardados; // what the attach stores, "NombreArchivo=RutaArchivo"
    } casos[] = {
        {"the variant given to the first file is the second file's name", {"oficio.jpg"}, {},
            {"oficio.jpg", "oficio (2).jpg"}, {"oficio (2).jpg=oficio (2) (2).jpg", "oficio.jpg=oficio (2).jpg"}},
        {"the second file's name is the variant the first one takes", {"oficio.jpg"}, {},
            {"oficio (2).jpg", "oficio.jpg"}, {"oficio (2).jpg=oficio (2).jpg", "oficio.jpg=oficio (3).jpg"}},
        {"a row holds the name", {}, {"anexo.jpg=oficio.jpg"}, {"oficio.jpg"}, {"oficio.jpg=oficio (2).jpg"}},
        {"a row holds the variant", {"oficio.jpg"}, {"anexo.jpg=oficio (2).jpg"}, {"oficio.jpg"},
            {"oficio.jpg=oficio (3).jpg"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        c().ejecuta(QStringLiteral("DELETE FROM ArchivosAdjuntos"));
        ASSERT_TRUE(QDir(carpeta).removeRecursively());
        for (const QString &nombre : caso.enLaCarpeta)
            escribe(carpeta + nombre, "anterior");
        for (const QString &fila : caso.filas)
            TKMIAdjuntarArchivos(c(), clave, fila.section(u'=', 0, 0), fila.section(u'=', 1), QStringLiteral("prueba"));
        EXPECT_NO_THROW(adjunta(caso.lote));
        QStringList esperadas = caso.filas + caso.guardados;
        esperadas.sort();
        EXPECT_EQ(filas(), esperadas);
        for (const QString &guardado : caso.guardados)
            EXPECT_EQ(lee(carpeta + guardado.section(u'=', 1)), "imagen " + guardado.section(u'=', 0, 0).toUtf8())
                << guardado.toStdString();
        for (const QString &nombre : caso.enLaCarpeta)
            EXPECT_EQ(lee(carpeta + nombre), QByteArray("anterior")) << nombre.toStdString();
    }
}

// Guards against a half-done attach: any failure leaves neither rows nor files of the call, and says which
// file was already attached.
TEST_P(AdjuntosTest, UnaFallaNoDejaNada)
{
    adjunta({QStringLiteral("anexo.jpg")});
    const QStringList antes = enDisco();

    struct Caso {
        const char *que;
        QStringList nombres;
        int numero;
        QString texto; // empty: any
    };
    const std::vector<Caso> casos = {
        {"the second file already attached", {"oficio.jpg", "anexo.jpg", "foto.jpg"}, NumeroError::ArchivoYaAdjuntado,
            QStringLiteral("anexo.jpg")},
        {"a file that cannot be read", {"oficio.jpg", "no-existe.jpg"}, NumeroError::Archivo, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        try {
            adjunta(caso.nombres);
            ADD_FAILURE() << "attached";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), caso.numero);
            if (!caso.texto.isEmpty()) {
                EXPECT_EQ(e.texto(), caso.texto);
            }
        }
        EXPECT_EQ(filas(), QStringList({"anexo.jpg=anexo.jpg"}));
        EXPECT_EQ(enDisco(), antes);
    }

    // A matter that is not on file takes nothing either.
    const ClaveAsunto otra{QStringLiteral("00009"), QStringLiteral("2026"), QStringLiteral("001")};
    EXPECT_THROW(AdjuntaArchivos(c(), adjuntos.path(), otra, origen.path(), {QStringLiteral("oficio.jpg")},
                     QStringLiteral("prueba")),
        ErrorBD);
    EXPECT_TRUE(TKMSArchivosAdjuntos(c(), otra).isEmpty());
    EXPECT_EQ(enDisco(), antes);
    EXPECT_FALSE(QFileInfo::exists(adjuntos.filePath(QStringLiteral("2026/001/00009")))) << "a folder for no matter";
}

// Guards against attachments that only the clerk who stored them can use: every folder an attach makes takes the
// attachments folder's group and mode, and every file its group and the rights to read and write of each class
// that may read that folder, whatever the workstation's umask.
TEST_P(AdjuntosTest, CarpetasYArchivosTomanLosPermisosDeLaCarpetaDeAdjuntos)
{
    const struct {
        mode_t raiz; // the attachments folder's mode
        mode_t mascara;
        mode_t archivos; // what each stored file gets
    } casos[] = {
        {02770, 022, 0660},
        {02770, 077, 0660},
        {0755, 077, 0644},
        {0700, 002, 0600},
    };
    const mode_t anterior = ::umask(022);
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::to_string(caso.raiz) + " " + std::to_string(caso.mascara));
        c().ejecuta(QStringLiteral("DELETE FROM ArchivosAdjuntos"));
        ASSERT_TRUE(QDir(adjuntos.filePath(QStringLiteral("2026"))).removeRecursively());
        ASSERT_TRUE(QDir(adjuntos.filePath(QStringLiteral(".adjuntos-en-curso"))).removeRecursively());
        ASSERT_EQ(::chmod(QFile::encodeName(adjuntos.path()).constData(), caso.raiz), 0);
        ::umask(caso.mascara);
        adjunta({QStringLiteral("oficio.jpg")});
        for (const char *carpeta : {"2026", "2026/001", "2026/001/00001", ".adjuntos-en-curso"}) {
            struct stat datos { };
            ASSERT_EQ(
                ::stat(QFile::encodeName(adjuntos.filePath(QString::fromLatin1(carpeta))).constData(), &datos), 0);
            EXPECT_EQ(datos.st_mode & 07777, caso.raiz) << carpeta;
        }
        struct stat datos { };
        ASSERT_EQ(::stat(QFile::encodeName(adjuntos.filePath(QStringLiteral("2026/001/00001/oficio.jpg"))).constData(),
                      &datos),
            0);
        EXPECT_EQ(datos.st_mode & 07777, caso.archivos);
    }
    ::umask(anterior);
}

// Guards against a name that shows another type than the file has: the marks that turn the direction of text
// (U+202E shows "fotogpj.exe" as "fotoexe.jpg") and control characters never reach the stored or listed name.
TEST_P(AdjuntosTest, NombreSinMarcasDeDireccion)
{
    const struct {
        QString enOrigen;
        QString guardado;
    } casos[] = {
        {QStringLiteral("foto\u202Egpj.exe"), QStringLiteral("fotogpj.exe")},
        {QStringLiteral("\u2067acta\u2069\u200F.pdf\u202A"), QStringLiteral("acta.pdf")},
        {QStringLiteral("oficio\tfirmado\u061C.jpg"), QStringLiteral("oficiofirmado.jpg")},
    };
    QStringList esperadas;
    for (const auto &caso : casos) {
        escribe(origen.filePath(caso.enOrigen), caso.guardado.toUtf8());
        adjunta({caso.enOrigen});
        EXPECT_EQ(lee(adjuntos.filePath(QStringLiteral("2026/001/00001/") + caso.guardado)), caso.guardado.toUtf8());
        esperadas << caso.guardado + QLatin1Char('=') + caso.guardado;
    }
    esperadas.sort();
    EXPECT_EQ(filas(), esperadas);

    // A name of nothing but such marks is refused, with nothing stored.
    escribe(origen.filePath(QStringLiteral("\u202E\u202C")), "x");
    EXPECT_THROW(adjunta({QStringLiteral("\u202E\u202C")}), ErrorBD);
    EXPECT_EQ(filas(), esperadas);
}

// Guards against a name substituted twice: a name holding "%1", "%2" or "%n" keeps them when it takes a variant.
TEST_P(AdjuntosTest, NombreConMarcasDeSustitucion)
{
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001/"));
    QStringList esperadas;
    for (const QString &nombre : {QStringLiteral("informe %1 %2.jpg"), QStringLiteral("%n %2%1")}) {
        escribe(origen.filePath(nombre), nombre.toUtf8());
        escribe(carpeta + nombre, "anterior");
        adjunta({nombre});
        const QString variante = nombre.endsWith(QLatin1String(".jpg")) ? nombre.chopped(4) + QStringLiteral(" (2).jpg")
                                                                        : nombre + QStringLiteral(" (2)");
        EXPECT_EQ(lee(carpeta + variante), nombre.toUtf8());
        esperadas << nombre + QLatin1Char('=') + variante;
    }
    esperadas.sort();
    EXPECT_EQ(filas(), esperadas);
}

// Guards against what attaches interrupted midway leave piling up in a matter's folder, or taking the names of
// the files they attached: the next attach to the folder gives a copy whose row was committed the row's name,
// removes at once a copy marked with a name no row gives (its attach held the matter and is over), and removes
// other copies once they are a day old; it never touches a temporary that a live attach holds nor a file that a
// row names, whatever its name.
TEST_P(AdjuntosTest, TemporalesDeUnAdjuntoInterrumpido)
{
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001/"));
    // A file the user attached under a temporary's name.
    escribe(origen.filePath(QStringLiteral(".adjunto-00c0ffee")), "adjuntado");
    adjunta({QStringLiteral(".adjunto-00c0ffee")});
    // An attach killed midway, its copies made.
    adjuntaYMata(Paso::Copiado, {QStringLiteral("anexo.jpg"), QStringLiteral("foto.jpg")});
    const auto temporales
        = [&] { return QDir(carpeta).entryList({QStringLiteral(".adjunto-????????")}, QDir::Files | QDir::Hidden); };
    ASSERT_EQ(temporales().size(), 3) << "the killed attach left its copies";
    // One another workstation is copying right now: it holds its lock.
    escribe(carpeta + QStringLiteral(".adjunto-0badcafe"), "copiando");
    const int viva = ::open(QFile::encodeName(carpeta + QStringLiteral(".adjunto-0badcafe")).constData(), O_RDWR);
    ASSERT_EQ(::flock(viva, LOCK_EX | LOCK_NB), 0);
    // Names of other forms are nobody's temporaries.
    escribe(carpeta + QStringLiteral(".adjunto-nota"), "otro");
    // An attach stopped after its row was committed, before its copy took the row's name; and one stopped after
    // it chose a name, its row never committed.
    escribe(carpeta + QStringLiteral(".adjunto-0000abcd-informe.pdf"), "informe");
    TKMIAdjuntarArchivos(
        c(), clave, QStringLiteral("informe.pdf"), QStringLiteral("informe.pdf"), QStringLiteral("prueba"));
    escribe(carpeta + QStringLiteral(".adjunto-0000dcba-perdido.pdf"), "perdido");

    adjunta({QStringLiteral("oficio.jpg")});
    // The copies left a moment ago stay: on a shared folder whose locks another workstation does not see, they
    // could be an attach under way. A day later they go; the copy that is locked, and the file a row names, stay.
    EXPECT_EQ(temporales().size(), 4);
    envejece(carpeta);
    adjunta({QStringLiteral("FOTO.JPG")});
    EXPECT_EQ(temporales(), QStringList({".adjunto-00c0ffee", ".adjunto-0badcafe"}));
    EXPECT_EQ(lee(carpeta + QStringLiteral(".adjunto-00c0ffee")), QByteArray("adjuntado"));
    EXPECT_TRUE(QFileInfo::exists(carpeta + QStringLiteral(".adjunto-nota")));
    EXPECT_EQ(lee(carpeta + QStringLiteral("informe.pdf")), QByteArray("informe"));
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("*perdido*")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(filas(),
        QStringList({".adjunto-00c0ffee=.adjunto-00c0ffee", "FOTO.JPG=FOTO.JPG", "informe.pdf=informe.pdf",
            "oficio.jpg=oficio.jpg"}));
    ::close(viva);
    // Nothing of the killed attach is left under a name of its files: they keep their plain names.
    EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("anexo.jpg")));
    EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("foto.jpg")));
    adjunta({QStringLiteral("anexo.jpg")});
    EXPECT_TRUE(filas().contains(QStringLiteral("anexo.jpg=anexo.jpg")));
    EXPECT_EQ(lee(carpeta + QStringLiteral("anexo.jpg")), QByteArray("imagen anexo.jpg"));
}

// Guards against what a workstation killed at any step of an attach leaves behind: a file whose row was committed
// is always found (by the viewer at once, or given its name by an attach to any matter a day later, never
// removed); a copy whose row was not is removed by an attach to another matter once it is a day old, and not
// before; no note of it is left.
TEST_P(AdjuntosTest, MuerteEnCadaPaso)
{
    const ClaveAsunto otro{QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001")};
    insertaAsuntoCapturado(c(), otro.Folio, otro.Anio, otro.CveAreaEnt);
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001"));
    const auto sueltos
        = [&] { return QDir(carpeta).entryList({QStringLiteral(".adjunto-*")}, QDir::Files | QDir::Hidden); };
    struct Caso {
        const char *que;
        Paso paso;
        bool conFila;
        bool visor; // the viewer looks for the file before any other attach
    };
    const Caso casos[] = {
        {"killed with its copy made, waiting for the matter", Paso::Copiado, false, false},
        {"killed with its copy marked, before the commit", Paso::Marcado, false, false},
        {"killed after the commit, before the renaming; found by an attach", Paso::Confirmado, true, false},
        {"killed after the commit, before the renaming; found by the viewer", Paso::Confirmado, true, true},
    };
    int n = 0;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        const QString nombre = QStringLiteral("oficio%1.pdf").arg(++n);
        const QByteArray contenido = "contenido " + nombre.toUtf8();
        escribe(origen.filePath(nombre), contenido);
        adjuntaYMata(caso.paso, {nombre});
        const QStringList dejados = sueltos();
        ASSERT_EQ(dejados.size(), 1) << dejados.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(dejados.first().endsWith(QLatin1Char('-') + nombre), caso.paso != Paso::Copiado);
        EXPECT_EQ(notas().size(), 1);
        EXPECT_EQ(filas().contains(nombre + QLatin1Char('=') + nombre), caso.conFila);

        if (caso.visor) {
            const AdjuntoLocalizado hallado = LocalizaAdjunto(c(), adjuntos.path(), clave, nombre);
            EXPECT_EQ(hallado.ruta, QDir(carpeta).filePath(nombre));
            ASSERT_TRUE(hallado.archivo);
            EXPECT_EQ(hallado.archivo->readAll(), contenido);
            EXPECT_TRUE(sueltos().isEmpty());
        }

        // Attaches to another matter soon after leave it all: its owner could still be at work.
        const QStringList antes = sueltos();
        for (const char *cuando : {"pronto", "un dia despues"}) {
            const QString ajeno = QStringLiteral("%1-%2.jpg").arg(QString::fromLatin1(cuando)).arg(n);
            escribe(origen.filePath(ajeno), "ajeno");
            AdjuntaArchivos(c(), adjuntos.path(), otro, origen.path(), {ajeno}, QStringLiteral("prueba"));
            if (qstrcmp(cuando, "pronto") == 0) {
                EXPECT_EQ(sueltos(), antes);
                EXPECT_EQ(notas().size(), 1);
                envejece(carpeta);
                envejece(adjuntos.filePath(QStringLiteral(".adjuntos-en-curso")));
            }
        }
        EXPECT_TRUE(sueltos().isEmpty()) << sueltos().join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(notas().isEmpty()) << notas().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(lee(QDir(carpeta).filePath(nombre)), caso.conFila ? contenido : QByteArray());
    }
}

// Guards against one clerk's attach stopping the others' (folders and files made under the clerk's umask), and
// against a file that only the clerk who attached it can open or resolve: two clerks of one group, umask 022,
// each attaches to a matter the other made, opens what the other attached, and resolves what the other's killed
// attach left.
TEST_P(AdjuntosTest, DosEmpleadosDeUnGrupo)
{
    if (!empleados.listos())
        GTEST_SKIP() << "only root can make the clerks' accounts";
    const ClaveAsunto otro{QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001")};
    insertaAsuntoCapturado(c(), otro.Folio, otro.Anio, otro.CveAreaEnt);
    carpetaCompartida();
    const struct {
        int quien;
        const ClaveAsunto &asunto;
        const char *nombre;
    } pasos[] = {{0, clave, "oficio.jpg"}, {1, clave, "anexo.jpg"}, {1, otro, "foto.jpg"}, {0, otro, "FOTO.JPG"}};
    for (const auto &a : pasos) {
        const Resultado r = adjuntaComo(a.quien, a.asunto, QString::fromLatin1(a.nombre));
        EXPECT_TRUE(r.bien) << a.quien << " " << a.nombre << ": " << r.texto.toStdString();
    }
    // Each opens what the other attached.
    const auto abre = [&](int quien, const ClaveAsunto &asunto, const char *nombre) {
        return comoEmpleado(quien, [&](Conexion &propia) {
            const AdjuntoLocalizado hallado
                = LocalizaAdjunto(propia, adjuntos.path(), asunto, QString::fromLatin1(nombre));
            return hallado.archivo ? QString::fromUtf8(hallado.archivo->readAll()) : QStringLiteral("no esta");
        });
    };
    EXPECT_EQ(abre(0, clave, "anexo.jpg").texto, QStringLiteral("imagen anexo.jpg"));
    EXPECT_EQ(abre(1, clave, "oficio.jpg").texto, QStringLiteral("imagen oficio.jpg"));
    QDirIterator it(
        adjuntos.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat datos { };
        ASSERT_EQ(::lstat(QFile::encodeName(it.next()).constData(), &datos), 0);
        EXPECT_EQ(datos.st_gid, empleados.gid()) << it.filePath().toStdString();
        EXPECT_EQ(datos.st_mode & 07777, S_ISDIR(datos.st_mode) ? 02770u : 0660u) << it.filePath().toStdString();
    }

    // A copy and its note that the first clerk's killed attach left (as any program of that clerk makes files),
    // a day old: the second clerk's next attach, to another matter, removes them.
    const QString copia = adjuntos.filePath(QStringLiteral("2026/001/00001/.adjunto-0000abcd"));
    const QString nota = adjuntos.filePath(QStringLiteral(".adjuntos-en-curso/2026%2F001%2F00001%2F.adjunto-0000abcd"));
    EXPECT_TRUE(comoEmpleado(0, [&](Conexion &) {
        for (const QString &ruta : {copia, nota}) {
            QFile f(ruta);
            if (!f.open(QIODevice::WriteOnly) || f.write("copia") != 5)
                return QStringLiteral("no");
        }
        return QString();
    }).bien);
    envejece(QFileInfo(copia).path());
    envejece(QFileInfo(nota).path());
    const Resultado r = adjuntaComo(1, otro, QStringLiteral("anexo.jpg"));
    EXPECT_TRUE(r.bien) << r.texto.toStdString();
    EXPECT_FALSE(QFileInfo::exists(copia));
    EXPECT_FALSE(QFileInfo::exists(nota));
}

// Guards against a clerk turning another's attach against the other's own files, or stopping every attach: the
// notes' folder, a matter's folder or a year's replaced by a link to a folder of the other clerk (whose files look
// like a day-old note and temporaries) or by a plain file. No attach goes through a link: the third folder stays
// whole; the notes' folder's place is set aside and the attach goes on; a matter's place that is not a folder is
// refused, naming it. Run as a clerk of the group when the test runs as root.
TEST_P(AdjuntosTest, NadaSeHaceAtravesDeUnEnlace)
{
    const ClaveAsunto otro{QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001")};
    insertaAsuntoCapturado(c(), otro.Folio, otro.Anio, otro.CveAreaEnt);
    carpetaCompartida();
    const int victima = empleados.listos() ? 1 : -1;
    QTemporaryDir tercera;
    for (const char *nombre : {"foto.jpg", ".adjunto-0000abcd", ".adjunto-0000abcd-foto.jpg", ".adjunto-0000abcd-x",
             "2026%2F001%2F00001%2F.adjunto-0000abcd", "2026%2F001%2F00002%2F.adjunto-0000abcd"})
        escribe(tercera.filePath(QString::fromLatin1(nombre)), QByteArray("de la victima ") + nombre);
    envejece(tercera.path());
    if (empleados.listos()) {
        for (const QString &ruta :
            QStringList{tercera.path()} + QDir(tercera.path()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_EQ(::chown(QFile::encodeName(QDir(tercera.path()).filePath(ruta)).constData(), empleados.uid(1),
                          empleados.gid()),
                0);
    }
    const QStringList antes = retrato(tercera.path());

    enum class Como { Enlace, Archivo };
    const struct {
        const char *que;
        const char *lugar; // replaced, under the attachments folder
        Como como;
        const ClaveAsunto &asunto; // attached to afterwards
        const char *rechazo; // what the refusal says after the place's path; nothing when it goes through
    } casos[] = {
        {"the notes' folder a link", ".adjuntos-en-curso", Como::Enlace, clave, nullptr},
        {"the notes' folder a file", ".adjuntos-en-curso", Como::Archivo, clave, nullptr},
        {"a matter's folder a link", "2026/001/00002", Como::Enlace, otro, " es un enlace simbólico, no una carpeta"},
        {"a matter's folder a file", "2026/001/00002", Como::Archivo, otro, " no es una carpeta"},
        {"a year's folder a link", "2026", Como::Enlace, clave, " es un enlace simbólico, no una carpeta"},
        {"a day-old note of a matter whose folder is a link", "2026/001/00002", Como::Enlace, clave, nullptr},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        c().ejecuta(QStringLiteral("DELETE FROM ArchivosAdjuntos"));
        for (const QFileInfo &dentro :
            QDir(adjuntos.path()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            ASSERT_TRUE(dentro.isDir() && !dentro.isSymLink() ? QDir(dentro.filePath()).removeRecursively()
                                                              : QFile::remove(dentro.filePath()));
        Resultado r = adjuntaComo(victima, clave, QStringLiteral("anexo.jpg"));
        ASSERT_TRUE(r.bien) << r.texto.toStdString();
        const QString lugar = adjuntos.filePath(QString::fromLatin1(caso.lugar));
        if (QFileInfo(lugar).isDir()) {
            ASSERT_TRUE(QDir(lugar).removeRecursively());
        }
        if (caso.como == Como::Enlace)
            ASSERT_TRUE(QFile::link(tercera.path(), lugar));
        else
            escribe(lugar, "puesto ahi");
        if (!caso.rechazo && qstrcmp(caso.lugar, ".adjuntos-en-curso") != 0) {
            escribe(adjuntos.filePath(QStringLiteral(".adjuntos-en-curso/2026%2F001%2F00002%2F.adjunto-0000abcd")), "");
            envejece(adjuntos.filePath(QStringLiteral(".adjuntos-en-curso")));
        }

        r = adjuntaComo(victima, caso.asunto, QStringLiteral("oficio.jpg"));
        EXPECT_EQ(retrato(tercera.path()), antes);
        if (caso.rechazo) {
            EXPECT_FALSE(r.bien);
            EXPECT_TRUE(r.texto.startsWith(lugar + QString::fromUtf8(caso.rechazo))) << r.texto.toStdString();
            EXPECT_TRUE(TKMSArchivosAdjuntos(c(), caso.asunto).size() == (caso.asunto.Folio == clave.Folio ? 1 : 0));
            continue;
        }
        EXPECT_TRUE(r.bien) << r.texto.toStdString();
        EXPECT_EQ(lee(adjuntos.filePath(QStringLiteral("2026/001/00001/oficio.jpg"))), QByteArray("imagen oficio.jpg"));
        EXPECT_TRUE(QFileInfo(adjuntos.filePath(QStringLiteral(".adjuntos-en-curso"))).isDir());
        EXPECT_FALSE(QFileInfo(adjuntos.filePath(QStringLiteral(".adjuntos-en-curso"))).isSymLink());
        const QStringList apartados
            = QDir(adjuntos.path())
                  .entryList({QStringLiteral(".adjuntos-en-curso.*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
        if (qstrcmp(caso.lugar, ".adjuntos-en-curso") == 0) {
            // Set aside as it was.
            ASSERT_EQ(apartados.size(), 1);
            const QFileInfo apartado(adjuntos.filePath(apartados.first()));
            if (caso.como == Como::Enlace)
                EXPECT_EQ(apartado.symLinkTarget(), tercera.path());
            else
                EXPECT_EQ(lee(apartado.filePath()), QByteArray("puesto ahi"));
        } else {
            EXPECT_TRUE(apartados.isEmpty());
            // The note of the folder reached only through a link stays, for whoever looks.
            EXPECT_EQ(notas(), QStringList{QStringLiteral("2026%2F001%2F00002%2F.adjunto-0000abcd")});
        }
    }
}

// Guards against one clerk stopping another's program through a folder both write in: a named pipe (which keeps
// open() waiting until somebody writes in it), a device or a folder put in place of a file the first clerk
// attached, and of a picture in the shared folder of scanned pictures. The other clerk's viewer is refused the
// stored file, and the attach the picture, each with a message that names it and what to remove, and returns (a
// child that does not is killed and the case fails). Two clerks of the group when the test runs as root (the
// device only then).
TEST_P(AdjuntosTest, NingunNombreDetieneAOtroEmpleado)
{
    carpetaCompartida();
    const int autor = empleados.listos() ? 0 : -1;
    const int victima = empleados.listos() ? 1 : -1;
    if (empleados.listos())
        ASSERT_EQ(::chown(QFile::encodeName(origen.path()).constData(), 0, empleados.gid()), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(origen.path()).constData(), 02770), 0);
    Resultado r = adjuntaComo(autor, clave, QStringLiteral("oficio.jpg"));
    ASSERT_TRUE(r.bien) << r.texto.toStdString();
    const QString guardado = adjuntos.filePath(QStringLiteral("2026/001/00001/oficio.jpg"));
    const QString foto = origen.filePath(QStringLiteral("anexo.jpg"));

    const struct {
        const char *que;
        Intruso intruso;
        const char *rechazo; // after the path
        const char *remedio; // before the path, in the message
    } casos[] = {
        {"a named pipe", Intruso::Tuberia, " es una tubería con nombre (FIFO), no un archivo", "(rm "},
        {"a device", Intruso::Dispositivo, " es un dispositivo, no un archivo", "(rm "},
        {"a folder", Intruso::Carpeta, " es una carpeta, no un archivo", "(mv "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.que);
        if (caso.intruso == Intruso::Dispositivo && ::geteuid() != 0)
            continue;
        if (!planta(autor, guardado, caso.intruso) || !planta(autor, foto, caso.intruso)) {
            ASSERT_NE(caso.intruso, Intruso::Tuberia);
            ASSERT_NE(caso.intruso, Intruso::Carpeta);
            std::printf("no device can be made here: that case is not run\n");
            continue;
        }
        r = comoEmpleado(victima, [&](Conexion &propia) {
            const AdjuntoLocalizado hallado
                = LocalizaAdjunto(propia, adjuntos.path(), clave, QStringLiteral("oficio.jpg"));
            return hallado.archivo ? QStringLiteral("abierto: ") + QString::fromUtf8(hallado.archivo->readAll())
                                   : QStringLiteral("no esta");
        });
        EXPECT_FALSE(r.bien);
        EXPECT_TRUE(r.texto.startsWith(guardado + QString::fromUtf8(caso.rechazo))) << r.texto.toStdString();
        EXPECT_TRUE(r.texto.contains(QString::fromLatin1(caso.remedio) + guardado)) << r.texto.toStdString();

        r = adjuntaComo(victima, clave, QStringLiteral("anexo.jpg"));
        EXPECT_FALSE(r.bien);
        EXPECT_TRUE(r.texto.startsWith(foto + QString::fromUtf8(caso.rechazo))) << r.texto.toStdString();
        EXPECT_TRUE(r.texto.contains(QString::fromLatin1(caso.remedio) + foto)) << r.texto.toStdString();
        EXPECT_EQ(filas(), QStringList{QStringLiteral("oficio.jpg=oficio.jpg")});
    }
}

// Guards against an attach stopped by what a clerk of the group put where it only looks at names: a named pipe
// bearing the name the file would take, the name of a marked copy, the name of a day-old note, and in place of the
// notes' folder. None is opened: the attach goes through, the file under a free name, and the pipe in the notes'
// folder's place is set aside.
TEST_P(AdjuntosTest, TuberiasDondeElAdjuntoSoloMiraNombres)
{
    carpetaCompartida();
    const int autor = empleados.listos() ? 0 : -1;
    const int victima = empleados.listos() ? 1 : -1;
    Resultado r = adjuntaComo(autor, clave, QStringLiteral("oficio.jpg"));
    ASSERT_TRUE(r.bien) << r.texto.toStdString();
    const time_t antes = ::time(nullptr) - 25 * 3600;
    const struct timeval veces[2] = {{antes, 0}, {antes, 0}};
    for (const char *nombre : {"2026/001/00001/anexo.jpg", "2026/001/00001/.adjunto-0000abcd-anexo.jpg",
             "2026/001/00001/.adjunto-0000abcd", ".adjuntos-en-curso/2026%2F001%2F00001%2F.adjunto-0000abcd"}) {
        const QString ruta = adjuntos.filePath(QString::fromLatin1(nombre));
        ASSERT_TRUE(planta(autor, ruta, Intruso::Tuberia)) << nombre;
        ASSERT_EQ(::utimes(QFile::encodeName(ruta).constData(), veces), 0);
    }
    r = adjuntaComo(victima, clave, QStringLiteral("anexo.jpg"));
    ASSERT_TRUE(r.bien) << r.texto.toStdString();
    EXPECT_EQ(
        filas(), QStringList({QStringLiteral("anexo.jpg=anexo (2).jpg"), QStringLiteral("oficio.jpg=oficio.jpg")}));
    EXPECT_EQ(lee(adjuntos.filePath(QStringLiteral("2026/001/00001/anexo (2).jpg"))), QByteArray("imagen anexo.jpg"));

    const QString notas = adjuntos.filePath(QStringLiteral(".adjuntos-en-curso"));
    ASSERT_TRUE(QDir(notas).removeRecursively());
    ASSERT_TRUE(planta(autor, notas, Intruso::Tuberia));
    r = adjuntaComo(victima, clave, QStringLiteral("foto.jpg"));
    ASSERT_TRUE(r.bien) << r.texto.toStdString();
    EXPECT_TRUE(QFileInfo(notas).isDir());
    const QStringList apartados = QDir(adjuntos.path())
                                      .entryList({QStringLiteral(".adjuntos-en-curso.apartado-*")},
                                          QDir::AllEntries | QDir::Hidden | QDir::System);
    ASSERT_EQ(apartados.size(), 1);
    struct stat datos { };
    ASSERT_EQ(::lstat(QFile::encodeName(adjuntos.filePath(apartados.first())).constData(), &datos), 0);
    EXPECT_TRUE(S_ISFIFO(datos.st_mode));
}

VELTA_EN_AMBOS_MOTORES(AdjuntosTest);

} // namespace
