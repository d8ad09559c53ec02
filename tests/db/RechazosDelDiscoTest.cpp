/*
 * Checks what the database layer reports when SQLite cannot write, and that no rows are left
 * behind. One temporary database goes through three failures in turn: a transaction that outgrows
 * the space left, then an insert with the file read-only, then one with its folder read-only. The
 * permission cases run in a forked child, which sends its outcome back through a pipe as text for
 * the parent to compare. After the failures a new connection confirms that the rows are absent.
 */
#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/Esquema.h"
#include "support/BaseDePrueba.h"
#include "support/DiscoLleno.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What writing one row on the SQLite database says, tried by another local user (nobody) when the test runs as
// root, whose writes no file's rights refuse: "escrito", or the error's text.
QString escribeComoOtroUsuario(const ConfiguracionBD &config)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return QStringLiteral("sin tubo");
    // The user change happens in the child because it cannot be undone there; the parent keeps the
    // rights it needs to restore the permissions afterwards.
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        QByteArray salida = "escrito";
        // The group goes first: once setuid has given up root, setgid would be refused. Without
        // root both calls are skipped and the current user's own rights apply.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            salida = "sin usuario";
        else {
            try {
                // Opened after the user change and inside the try, so the file is opened with the
                // reduced rights and a failure to open is reported like a failed insert.
                auto c = Conexion::abre(config);
                c->ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('900', 'PRUEBA')"));
            } catch (const ErrorBD &e) {
                salida = e.texto().toUtf8();
            }
        }
        [[maybe_unused]] const auto escrito = ::write(tubo[1], salida.constData(), size_t(salida.size()));
        ::_exit(0);
    }
    ::close(tubo[1]);
    // The parent has closed its own write end by now; otherwise read would never see end of file
    // and the loop would hang.
    QByteArray leido;
    char bloque[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloque, sizeof(bloque))) > 0;)
        leido.append(bloque, n);
    ::close(tubo[0]);
    ::waitpid(hijo, nullptr, 0);
    return QString::fromUtf8(leido);
}

// Guards against SQLite's own English ("13 database or disk is full", "14 unable to open database file") reaching
// the clerk: a full disk, a read-only file and a read-only folder are each told in Spanish, naming the file (and
// the folder), and nothing is written.
TEST(RechazosDelDiscoTest, DiscoLlenoYSoloLecturaEnEspaniol)
{
    BaseDePrueba base(Motor::Sqlite);
    const QString ruta = base.configuracion().ruta;
    const QString carpeta = QFileInfo(ruta).absolutePath();
    {
        auto c = base.conectaConEsquema();
        c->ejecuta(QStringLiteral("CREATE TABLE Relleno (Texto TEXT)"));
        const QString largo(1 << 20, QLatin1Char('x'));
        // Room for 4096 bytes beyond the current log, against eight rows of 1 MiB each, so the
        // transaction cannot fit.
        DiscoLleno lleno(QFileInfo(ruta + QStringLiteral("-wal")).size() + 4096);
        ASSERT_TRUE(lleno.activo());
        try {
            enTransaccion(*c, [&] {
                for (int i = 0; i < 8; ++i)
                    c->ejecuta(QStringLiteral("INSERT INTO Relleno VALUES (?)"), {largo});
            });
            ADD_FAILURE() << "written on a full disk";
        } catch (const ErrorBD &e) {
            EXPECT_TRUE(e.texto().startsWith(QStringLiteral("No hay espacio en el disco para la base de datos ") + ruta
                + QStringLiteral("; la operación no se realizó.")))
                << e.texto().toStdString();
        }
    }
    EXPECT_EQ(base.conecta()->valor(QStringLiteral("SELECT count(*) FROM Relleno")).toInt(), 0);

    using P = QFileDevice;
    const P::Permissions lectura = P::ReadOwner | P::ReadUser | P::ReadGroup | P::ReadOther;
    const P::Permissions escritura = P::WriteOwner | P::WriteUser | P::WriteGroup | P::WriteOther;
    const P::Permissions paso = P::ExeOwner | P::ExeUser | P::ExeGroup | P::ExeOther;
    const struct {
        const char *caso;
        P::Permissions archivo;
        // The folder keeps its execute bits in both cases; without them the file could not be
        // reached at all, which is a different failure.
        P::Permissions carpeta;
        QString texto;
    } casos[] = {
        {"read-only file", lectura, lectura | escritura | paso,
            QStringLiteral("La base de datos %1 es de solo lectura: el archivo no permite escribir en él; la"
                           " operación no se realizó.")
                .arg(ruta)},
        {"read-only folder", lectura | escritura, lectura | paso,
            QStringLiteral("La base de datos %1 no se puede modificar: su carpeta %2 no permite escribir en ella; la"
                           " operación no se realizó.")
                .arg(ruta, carpeta)},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_TRUE(QFile::setPermissions(ruta, caso.archivo));
        ASSERT_TRUE(QFile::setPermissions(carpeta, caso.carpeta));
        const QString dicho = escribeComoOtroUsuario(base.configuracion());
        // An expectation rather than an assertion, so a mismatch still reaches the lines restoring
        // the permissions. "escrito", "sin tubo" and "sin usuario" all fail it.
        EXPECT_TRUE(dicho.contains(caso.texto)) << dicho.toStdString();
        QFile::setPermissions(carpeta, lectura | escritura | paso);
        QFile::setPermissions(ruta, lectura | escritura);
    }
    EXPECT_FALSE(base.conecta()->existe(QStringLiteral("SELECT 1 FROM Cargos WHERE CveCargo = '900'")));
}

} // namespace
