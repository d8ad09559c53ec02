#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "db/procedures/Captura.h"
#include "db/procedures/Turnos.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QElapsedTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// One workstation (the test's connection) stores a matter while another holds what the store needs: on SQLite
// the database file, on PostgreSQL the row of the area's folio counter.
class EsperaPorBloqueoTest : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        TKMIDetalleDelAsunto(c(), asuntoDePrueba()); // the area's counter row exists from now on
        c().anunciaEsperas([this](Conexion::Espera espera) {
            anuncios.push_back({espera, reloj.elapsed()});
            if (espera != Conexion::Espera::Sigue || ++sigue != liberaEnSigue)
                return;
            if (otroProceso > 0) {
                ::kill(otroProceso, SIGKILL);
                ::waitpid(std::exchange(otroProceso, 0), nullptr, 0);
            } else if (otra) {
                otra->deshaceTransaccion();
            }
        });
    }
    void TearDown() override
    {
        otra.reset();
        if (otroProceso > 0) {
            ::kill(otroProceso, SIGKILL);
            ::waitpid(otroProceso, nullptr, 0);
        }
        PorMotorConDatos::TearDown();
    }

    // The other workstation takes the lock and keeps it, its transaction open.
    static void bloquea(Conexion &otra, Motor motor)
    {
        otra.iniciaTransaccion();
        if (motor == Motor::Postgres)
            otra.consulta(QStringLiteral("SELECT UltimoFolio FROM FoliosArea WHERE CveArea = '001' FOR UPDATE"));
        else
            otra.ejecuta(QStringLiteral("UPDATE FoliosArea SET UltimoFolio = UltimoFolio WHERE CveArea = '001'"));
    }
    void otraEstacionBloquea(int limiteInactivoMs = 0)
    {
        otra = base().conecta();
        if (limiteInactivoMs)
            otra->limiteInactivoEnTransaccion(limiteInactivoMs);
        bloquea(*otra, GetParam());
    }
    // The same from a program of its own, which the test may kill.
    void otroProgramaBloquea()
    {
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        otroProceso = ::fork();
        ASSERT_GE(otroProceso, 0);
        if (otroProceso == 0) {
            try {
                auto propia = base().conecta();
                bloquea(*propia, GetParam());
                [[maybe_unused]] const auto n = ::write(tubo[1], "x", 1);
                for (;;)
                    ::pause();
            } catch (...) {
            }
            ::_exit(1);
        }
        ::close(tubo[1]);
        char listo = 0;
        ASSERT_EQ(::read(tubo[0], &listo, 1), 1);
        ::close(tubo[0]);
    }

    struct Anuncio {
        Conexion::Espera espera;
        qint64 ms;
    };
    std::vector<Anuncio> anuncios;
    int sigue = 0;
    int liberaEnSigue = 0; // 0: never
    QElapsedTimer reloj;
    std::unique_ptr<Conexion> otra;
    pid_t otroProceso = 0;
};

// Guards against a store that waits on another workstation's lock without a word, for as long as that one
// likes: the wait is announced (on SQLite before it starts, on PostgreSQL after a moment, so that a short wait
// shows nothing) and goes on being reported, the store goes through once the lock is freed, whether its holder
// lets it go or the server ends the session of a holder that sat idle in its transaction, and otherwise ends at
// the limit with a message naming what it waited for.
TEST_P(EsperaPorBloqueoTest, LaEsperaSeVeYTermina)
{
    const bool pg = GetParam() == Motor::Postgres;
    const struct {
        const char *caso;
        int liberaEnSigue; // the report of the wait at which the holder lets go, or is killed; 0: never
        int limiteInactivoMs; // the holder's idle limit inside a transaction; 0: the program's
        bool otroPrograma; // the holder is a program of its own, killed when it lets go
        bool soloPostgres;
    } casos[] = {
        {"freed while waiting", 5, 0, false, false},
        {"holder killed while waiting", 5, 0, true, false},
        {"never freed", 0, 0, false, false},
        // Idle long enough that the store has waited its moment and been announced before the holder's end.
        {"holder idle too long", 0, 3000, false, true},
    };
    for (const auto &caso : casos) {
        if (caso.soloPostgres && !pg)
            continue;
        SCOPED_TRACE(caso.caso);
        const bool liberada = caso.liberaEnSigue || caso.limiteInactivoMs;
        const int limite = liberada ? LimiteHolgadoMs : 3000;
        c().tiempoDeEspera(limite);
        anuncios.clear();
        sigue = 0;
        liberaEnSigue = caso.liberaEnSigue;
        if (caso.otroPrograma)
            otroProgramaBloquea();
        else
            otraEstacionBloquea(caso.limiteInactivoMs);
        ASSERT_FALSE(HasFatalFailure());
        const int antes = c().valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt();
        reloj.start();
        const std::optional<ErrorBD> error = vigilada(
            limite, QStringLiteral("the store of a matter"), [&] { TKMIDetalleDelAsunto(c(), asuntoDePrueba()); });
        const qint64 esperado = reloj.elapsed();
        otra.reset();
        EXPECT_TRUE(dentroDelLimite(esperado, limite));
        // Announced, reported again and again while it lasted, and ended.
        ASSERT_GE(anuncios.size(), 4u);
        EXPECT_EQ(anuncios.front().espera, Conexion::Espera::Empieza);
        if (pg) {
            EXPECT_GE(anuncios.front().ms, 500) << "a short wait shows nothing";
        }
        EXPECT_EQ(anuncios.at(1).espera, Conexion::Espera::Sigue);
        EXPECT_EQ(anuncios.at(2).espera, Conexion::Espera::Sigue);
        EXPECT_EQ(anuncios.back().espera, Conexion::Espera::Termina);
        const int despues = c().valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt();
        if (liberada) {
            EXPECT_FALSE(error.has_value()) << error->what();
            EXPECT_EQ(despues, antes + 1);
            EXPECT_TRUE(terminoAlLiberarse(esperado, limite));
            continue;
        }
        if (!pg) {
            // Announced before the wait began: from the announcement to its end the whole limit passed.
            EXPECT_GE(anuncios.back().ms - anuncios.front().ms, limite) << "the wait must show as it starts";
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_GE(esperado, limite - 200);
        EXPECT_EQ(despues, antes);
        const QString esperadoTexto = pg
            ? QStringLiteral("Otra estación de trabajo está modificando el contador de folios del área; se esperó 3"
                             " segundos a que terminara y la operación no se realizó. Inténtelo nuevamente en unos"
                             " momentos.")
            : QStringLiteral("Otro programa o estación de trabajo tiene bloqueada la base de datos %1; se esperó 3"
                             " segundos a que la liberara.")
                  .arg(base().configuracion().ruta);
        EXPECT_EQ(error->texto(), esperadoTexto);
    }
}

// Guards against a save that waits on one held row after another for longer than its limit: the limit holds for
// the whole save, and the message says how long the save waited in all, and for what, in the office's words.
TEST_P(EsperaPorBloqueoTest, UnLimitePorGuardado)
{
    if (GetParam() != Motor::Postgres)
        GTEST_SKIP() << "SQLite waits once, for the whole file, as a save starts";
    const int limite = 3000;
    c().tiempoDeEspera(limite);
    // One workstation holds the area's counter for 2 s, another the area's catalog row for good.
    otraEstacionBloquea();
    auto tercera = base().conecta();
    tercera->iniciaTransaccion();
    tercera->consulta(QStringLiteral("SELECT Nombre FROM Areas WHERE CveArea = '001' FOR UPDATE"));
    qint64 liberado = 0; // when the counter was let go
    c().anunciaEsperas([this, &liberado](Conexion::Espera espera) {
        if (espera == Conexion::Espera::Sigue && otra && otra->enTransaccion() && reloj.elapsed() >= 2000) {
            liberado = reloj.elapsed();
            otra->deshaceTransaccion();
        }
    });
    reloj.start();
    const std::optional<ErrorBD> error = vigilada(limite, QStringLiteral("a save of two held rows"), [&] {
        enTransaccion(c(), [&] {
            c().consulta(QStringLiteral("SELECT UltimoFolio FROM FoliosArea WHERE CveArea = '001' FOR UPDATE"));
            c().consulta(QStringLiteral("SELECT Nombre FROM Areas WHERE CveArea = '001' FOR UPDATE"));
        });
    });
    const qint64 esperado = reloj.elapsed();
    ASSERT_TRUE(error.has_value());
    ASSERT_GT(liberado, 0) << error->texto().toStdString();
    EXPECT_GE(esperado, limite - 200);
    // A limit for each row would wait a whole limit more for the catalog row, which it met after the counter
    // was let go.
    EXPECT_LT(esperado, liberado + limite) << "not a limit for each row";
    EXPECT_EQ(error->texto(),
        QStringLiteral("Otra estación de trabajo está modificando el catálogo de áreas; se esperó 3 segundos a que"
                       " terminara y la operación no se realizó. Inténtelo nuevamente en unos momentos."));
    // The next save has its whole limit again.
    tercera.reset();
    enTransaccion(c(), [&] { c().consulta(QStringLiteral("SELECT 1 FROM Areas WHERE CveArea = '001' FOR UPDATE")); });
}

// Guards against a save whose one statement meets one held row after another (the capture's counter, then a
// catalog row its new matter names; routing's matter, then the official it names) and waits a limit for each, until
// the workstation takes the server for gone: at the program's own limits it gives up at 30 s in all, says how long
// it waited and for what, and its connection stays open for the next save.
TEST_P(EsperaPorBloqueoTest, UnLimiteDentroDeUnaSentencia)
{
    if (GetParam() != Motor::Postgres)
        GTEST_SKIP() << "SQLite waits once, for the whole file, as a save starts";
    const ClaveAsunto asunto{QStringLiteral("00500"), QStringLiteral("2026"), QStringLiteral("001")};
    insertaAsuntoCapturado(c(), asunto.Folio, asunto.Anio, asunto.CveAreaEnt);
    ParametrosTKMUDatosAcuerdo acuerdo;
    acuerdo.Clave = asunto;
    acuerdo.FechaVencimiento = Fechas::FechaNula();
    acuerdo.CveFuncionario = QStringLiteral("001");
    acuerdo.CveInstruccionAsunto = QStringLiteral("C");
    acuerdo.CvePrioridadAsunto = QStringLiteral("1");
    acuerdo.CveUsuario = QStringLiteral("prueba");
    acuerdo.FechaRecordatorio = Fechas::FechaNula();
    const struct {
        const char *caso;
        const char *primera; // held for 25 s
        const char *segunda; // held for good
        std::function<void()> guarda;
        const char *datos;
    } casos[] = {
        {"capture", "SELECT 1 FROM FoliosArea WHERE CveArea = '001' FOR UPDATE",
            "SELECT 1 FROM TipoDocto WHERE CveTipoDocto = '02' FOR UPDATE",
            [&] { TKMIDetalleDelAsunto(c(), asuntoDePrueba()); }, "el catálogo de tipos de documento"},
        {"routing", "SELECT 1 FROM DetalleDelAsunto WHERE Folio = '00500' FOR UPDATE",
            "SELECT 1 FROM Funcionarios WHERE CveFuncionario = '001' FOR UPDATE",
            [&] { TKMUDatosAcuerdo(c(), acuerdo); }, "el catálogo de funcionarios"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Both hold their rows past the program's idle limit, as a workstation in a long save might.
        otra = base().conecta();
        otra->limiteInactivoEnTransaccion(60000);
        otra->iniciaTransaccion();
        otra->consulta(QString::fromUtf8(caso.primera));
        auto tercera = base().conecta();
        tercera->limiteInactivoEnTransaccion(60000);
        tercera->iniciaTransaccion();
        tercera->consulta(QString::fromUtf8(caso.segunda));
        c().anunciaEsperas([this](Conexion::Espera espera) {
            if (espera == Conexion::Espera::Sigue && otra && otra->enTransaccion() && reloj.elapsed() >= 25000)
                otra->deshaceTransaccion();
        });
        reloj.start();
        const std::optional<ErrorBD> error
            = vigilada(30000, QStringLiteral("a save at the program's own limit"), caso.guarda);
        const qint64 esperado = reloj.elapsed();
        std::printf("%s: gave up after %lld ms\n", caso.caso, static_cast<long long>(esperado));
        ASSERT_TRUE(error.has_value());
        EXPECT_FALSE(otra->enTransaccion()) << "the first row was let go while the save waited";
        EXPECT_GE(esperado, 29800);
        // A limit for each row would wait until the server is taken for gone, 15 s past the limit.
        EXPECT_TRUE(dentroDelLimite(esperado, 30000));
        EXPECT_EQ(error->texto(),
            QStringLiteral("Otra estación de trabajo está modificando %1; se esperó 30 segundos a que terminara y la"
                           " operación no se realizó. Inténtelo nuevamente en unos momentos.")
                .arg(QString::fromUtf8(caso.datos)));
        // The same connection saves once the row is let go.
        tercera.reset();
        EXPECT_FALSE(c().enTransaccion());
        caso.guarda();
    }
    EXPECT_EQ(c().valor(QStringLiteral("SELECT CveFuncionario FROM DetalleDelAsunto WHERE Folio = '00500'")).toString(),
        QStringLiteral("001"));
}

// Guards against a session that waits on locks for ever, or keeps a dead workstation's locks for hours: a session
// of the program has its limits.
TEST_P(EsperaPorBloqueoTest, CadaSesionTieneSusLimites)
{
    if (GetParam() != Motor::Postgres)
        GTEST_SKIP() << "SQLite has no server session";
    auto nueva = base().conecta();
    const struct {
        const char *parametro;
        const char *valor;
    } limites[] = {
        {"lock_timeout", "30s"},
        {"idle_in_transaction_session_timeout", "20s"},
        {"tcp_keepalives_idle", "20"},
        {"tcp_keepalives_interval", "10"},
        {"tcp_keepalives_count", "3"},
        {"tcp_user_timeout", "50000"},
    };
    for (const auto &l : limites) {
        EXPECT_EQ(
            nueva->valor(QStringLiteral("SHOW %1").arg(QLatin1String(l.parametro))).toString(), QLatin1String(l.valor))
            << l.parametro;
    }
}

VELTA_EN_AMBOS_MOTORES(EsperaPorBloqueoTest);

} // namespace
