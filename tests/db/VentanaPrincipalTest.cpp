#include "db/procedures/VentanaPrincipal.h"
#include "db/Contrasenias.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "support/BaseDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Leaves the process a few megabytes of address space beyond what it uses now, so that a large allocation (the
// password hashing's) fails as it would on a workstation short of memory; the old limit comes back at the end.
class PocaMemoria {
public:
    PocaMemoria()
    {
        getrlimit(RLIMIT_AS, &m_anterior);
        QFile estado(QStringLiteral("/proc/self/status"));
        if (!estado.open(QIODevice::ReadOnly))
            return;
        for (const QByteArray &linea : estado.readAll().split('\n'))
            if (linea.startsWith("VmSize:")) {
                const rlim_t usado = linea.mid(7).trimmed().split(' ').front().toULongLong() * 1024;
                rlimit limite = m_anterior;
                limite.rlim_cur = usado + 16 * 1024 * 1024;
                m_activo = setrlimit(RLIMIT_AS, &limite) == 0;
            }
    }
    ~PocaMemoria() { setrlimit(RLIMIT_AS, &m_anterior); }
    bool activo() const { return m_activo; }

private:
    rlimit m_anterior{};
    bool m_activo = false;
};

class VentanaPrincipalBD : public PorMotorConDatos {
protected:
    QString claveDe(const QString &usuario)
    {
        return c().valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = ?"), {usuario}).toString();
    }

    void fijaClave(const QString &usuario, const QString &clave)
    {
        c().ejecuta(QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = ?"), {clave, usuario});
    }

    // Makes every UPDATE of Usuarios change no row, as when another workstation removed it meanwhile.
    void saltaActualizaciones()
    {
        if (c().dialecto().esPostgres()) {
            duenio().ejecuta(QStringLiteral(
                "CREATE FUNCTION salta_fila() RETURNS trigger AS $$ BEGIN RETURN NULL; END $$ LANGUAGE plpgsql"));
            duenio().ejecuta(
                QStringLiteral("CREATE TRIGGER salta BEFORE UPDATE ON Usuarios FOR EACH ROW EXECUTE FUNCTION "
                               "salta_fila()"));
        } else {
            c().ejecuta(
                QStringLiteral("CREATE TRIGGER salta BEFORE UPDATE ON Usuarios BEGIN SELECT RAISE(IGNORE); END"));
        }
    }
};

// Guards against the role gate granting by a role in the wrong letter case, or reading grants of another role.
TEST_P(VentanaPrincipalBD, MenusOtorgadosPorRol)
{
    c().ejecuta(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('ROL01', 'OTRO')"));
    c().ejecuta(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol03', 'CAPTURA')"));
    for (const char *m : {"MnuProcesos", "MnuCapturaAsunto", "MnuReportes"})
        c().ejecuta(
            QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES (?, 'x')"), {QString::fromLatin1(m)});
    c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuProcesos')"));
    c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuCapturaAsunto')"));
    c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('ROL01', 'MnuReportes')"));
    c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, "
                               "Activo) VALUES ('capt', '001', '000', '', 'C', 'rol03', 'C', 'SI')"));
    c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, "
                               "Activo) VALUES ('mayus', '001', '000', '', 'M', 'ROL01', 'M', 'SI')"));
    c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, "
                               "Activo) VALUES ('o''brien', '001', '000', '', 'O', 'rol03', 'O', 'SI')"));

    struct Caso {
        const char *usuario;
        bool todos;
        QSet<QString> menus;
    };
    const std::vector<Caso> casos = {
        {"prueba", true, {}},
        {"capt", false, {QStringLiteral("MnuProcesos"), QStringLiteral("MnuCapturaAsunto")}},
        {"mayus", false, {QStringLiteral("MnuReportes")}},
        {"o'brien", false, {QStringLiteral("MnuProcesos"), QStringLiteral("MnuCapturaAsunto")}},
        {"nadie", false, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        const MenusOtorgados r = MenusOtorgadosAlUsuario(c(), {QString::fromLatin1(caso.usuario)});
        EXPECT_EQ(r.Todos, caso.todos);
        EXPECT_EQ(r.Menus, caso.menus);
    }
}

struct CasoContrasenia {
    const char *nombre;
    QString almacenada; // before the change; "hash:x" stores the hash of x
    QString nueva;
    QString parecida; // a password close to the new one that must not be accepted
};

// Guards against a stored plain or shifted password, a write that touches other users' rows, and an empty
// or legacy password that cannot be replaced.
TEST_P(VentanaPrincipalBD, CambiarContraseniaGuardaElHashDeLaNueva)
{
    c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, "
                               "Activo) VALUES ('otro', '001', '000', ?, 'O', 'rol01', 'O', 'SI')"),
        {Contrasenias::hash(QStringLiteral("DelOtro1"))});
    const QString delOtro = claveDe(QStringLiteral("otro"));
    const std::vector<CasoContrasenia> casos = {
        {"sin clave", QString(), QStringLiteral("Nueva2"), QStringLiteral("nueva2")},
        {"desde un hash", QStringLiteral("hash:Vieja1"), QStringLiteral("abcDEF1234"), QStringLiteral("abcDEF123")},
        {"desde la forma desplazada", Contrasenias::desplaza(QStringLiteral("Vieja9")), QStringLiteral("Z9y8X7"),
            QStringLiteral("Vieja9")},
        {"vacia", QStringLiteral("hash:Vieja1"), QString(), QStringLiteral("Vieja1")},
    };
    for (const CasoContrasenia &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fijaClave(QStringLiteral("prueba"),
            caso.almacenada.startsWith(QLatin1String("hash:")) ? Contrasenias::hash(caso.almacenada.mid(5))
                                                               : caso.almacenada);
        const std::optional<QString> guardada = CambiarContrasenia(
            c(), {QStringLiteral("prueba"), caso.nueva, ContraseniaGuardada(c(), QStringLiteral("prueba"))});
        const QString despues = claveDe(QStringLiteral("prueba"));
        ASSERT_TRUE(guardada);
        EXPECT_EQ(*guardada, despues);
        EXPECT_TRUE(Contrasenias::esHash(despues));
        // What the next login checks.
        EXPECT_TRUE(Contrasenias::verifica(caso.nueva, despues));
        EXPECT_FALSE(Contrasenias::verifica(caso.parecida, despues));
        // A short password could turn up inside the hash's random text by chance; every one here is long.
        if (!caso.nueva.isEmpty()) {
            EXPECT_FALSE(despues.contains(caso.nueva));
            EXPECT_FALSE(despues.contains(Contrasenias::desplaza(caso.nueva)));
        }
        EXPECT_EQ(claveDe(QStringLiteral("otro")), delOtro);
    }
}

// Guards against reporting success when no row was changed.
TEST_P(VentanaPrincipalBD, CambiarContraseniaSinFilaCambiadaFalla)
{
    try {
        CambiarContrasenia(c(), {QStringLiteral("nadie"), QStringLiteral("Nueva2"), QVariant()});
        ADD_FAILURE() << "a missing user was reported as changed";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::SinResultado);
    }

    EXPECT_THROW(ContraseniaGuardada(c(), QStringLiteral("nadie")), ErrorBD);

    saltaActualizaciones();
    try {
        CambiarContrasenia(c(),
            {QStringLiteral("prueba"), QStringLiteral("Nueva2"), ContraseniaGuardada(c(), QStringLiteral("prueba"))});
        ADD_FAILURE() << "an update that changed no row was reported as success";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::SinResultado);
    }
    EXPECT_EQ(claveDe(QStringLiteral("prueba")), QString());
}

// Guards against the user's own change undoing an administrator's reset made after the change was offered: a
// reset committed before the change, and one still under way when the change starts (the change waits for it
// and then finds it), both leave the administrator's password; a change offered after the reset goes through.
TEST_P(VentanaPrincipalBD, CambiarContraseniaNoSobrescribeUnCambioPosterior)
{
    const QString usuario = QStringLiteral("prueba");
    enum class Reinicio { Confirmado, EnCurso };
    for (const Reinicio reinicio : {Reinicio::Confirmado, Reinicio::EnCurso}) {
        SCOPED_TRACE(reinicio == Reinicio::Confirmado ? "committed before the change" : "under way");
        fijaClave(usuario, Contrasenias::hash(QStringLiteral("Actual1")));
        const QVariant leida = ContraseniaGuardada(c(), usuario);
        const QString delAdministrador = Contrasenias::hash(QStringLiteral("Reinicio1"));
        pid_t hijo = -1;
        if (reinicio == Reinicio::Confirmado) {
            base().conecta()->ejecuta(
                QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = ?"), {delAdministrador, usuario});
        } else {
            // Another workstation's reset holds the row (on SQLite the write lock) for half a second, then commits.
            int aviso[2];
            ASSERT_EQ(::pipe(aviso), 0);
            hijo = ::fork();
            ASSERT_GE(hijo, 0);
            if (hijo == 0) {
                try {
                    auto otra = base().conecta();
                    otra->iniciaTransaccion();
                    otra->ejecuta(QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = ?"),
                        {delAdministrador, usuario});
                    (void)!::write(aviso[1], "x", 1);
                    ::usleep(500000);
                    otra->confirmaTransaccion();
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            ::close(aviso[1]);
            char x = 0;
            ASSERT_EQ(::read(aviso[0], &x, 1), 1) << "the reset did not start";
            ::close(aviso[0]);
        }
        std::optional<QString> guardada;
        {
            constexpr int Limite = 3000;
            c().tiempoDeEspera(Limite);
            VigiaDeEspera vigia(Limite, QStringLiteral("a password change while a reset holds the user"));
            guardada = CambiarContrasenia(c(), {usuario, QStringLiteral("Nueva2"), leida});
            EXPECT_TRUE(dentroDelLimite(vigia.transcurrido(), Limite));
        }
        if (hijo > 0) {
            int estado = -1;
            ::waitpid(hijo, &estado, 0);
            EXPECT_EQ(estado, 0) << "the reset failed";
        }
        EXPECT_FALSE(guardada) << "the change went through";
        EXPECT_EQ(claveDe(usuario), delAdministrador);

        // Offered again after the reset, the change is made.
        const std::optional<QString> otraVez
            = CambiarContrasenia(c(), {usuario, QStringLiteral("Nueva2"), ContraseniaGuardada(c(), usuario)});
        ASSERT_TRUE(otraVez);
        EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("Nueva2"), claveDe(usuario)));
    }
}

// Guards against a password that cannot be hashed (a workstation short of memory) escaping as anything but the
// procedure's error, which the screen reports, and against it touching the stored password.
TEST_P(VentanaPrincipalBD, CambiarContraseniaSinMemoriaParaCifrarFallaSinEscribir)
{
    const QString antes = claveDe(QStringLiteral("prueba"));
    const QVariant leida = ContraseniaGuardada(c(), QStringLiteral("prueba"));
    std::optional<ErrorBD> error;
    {
        PocaMemoria limite;
        ASSERT_TRUE(limite.activo());
        try {
            CambiarContrasenia(c(), {QStringLiteral("prueba"), QStringLiteral("Nueva2"), leida});
        } catch (const ErrorBD &e) {
            error = e;
        }
    }
    ASSERT_TRUE(error) << "the change went through or failed with another kind of error";
    EXPECT_EQ(error->numero(), NumeroError::Cifrado);
    EXPECT_EQ(claveDe(QStringLiteral("prueba")), antes);
}

// Guards against comments with quotes breaking the statement or being altered.
TEST_P(VentanaPrincipalBD, GuardarComentarioComoSeEscribio)
{
    const QString texto = QStringLiteral("O'Brien dijo: \"'); DROP TABLE Comentario; --\"\nSegunda línea ñ");
    const QDateTime cuando(QDate(2026, 3, 4), QTime(13, 5, 9));
    GuardarComentario(c(), {texto, QStringLiteral("USUARIO D'PRUEBA"), cuando});
    GuardarComentario(c(), {texto, QStringLiteral("USUARIO D'PRUEBA"), cuando});
    const QString largo(1000, QLatin1Char('x'));
    GuardarComentario(c(), {largo, QStringLiteral("OTRO"), cuando});

    QSqlQuery q = c().consulta(QStringLiteral("SELECT Comentario, NombreUsuario, FechaEnvio FROM Comentario"));
    int filas = 0;
    while (q.next()) {
        ++filas;
        const bool esLargo = q.value(1).toString() == QLatin1String("OTRO");
        EXPECT_EQ(q.value(0).toString(), esLargo ? largo : texto);
        EXPECT_EQ(Fechas::desdeBD(q.value(2)), cuando);
    }
    EXPECT_EQ(filas, 3);
}

VELTA_EN_AMBOS_MOTORES(VentanaPrincipalBD);

} // namespace
