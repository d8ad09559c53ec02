#include "catalogs/FrmCatFuncionarios.h"
#include "controls/ModeloDeConsulta.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Captura.h"
#include "db/procedures/Catalogos.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"
#include "support/ServidorPropio.h"

#include <QSqlQueryModel>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Each test stops and starts a server of its own, so that the tests running meanwhile keep theirs.
class ReconexionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!ServidorPropio::disponible())
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        m_servidor = std::make_unique<ServidorPropio>();
        ASSERT_TRUE(m_servidor->falla().isEmpty()) << m_servidor->falla().toStdString();
        auto c = Conexion::abre(config());
        Esquema::actualiza(*c);
        cargaDatosMinimos(*c);
    }
    const ConfiguracionBD &config() const { return m_servidor->configuracion(); }
    int asuntos()
    {
        return Conexion::abre(config())->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt();
    }
    QString servidorYPuerto() const { return QStringLiteral("%1:%2").arg(config().servidor).arg(config().puerto); }

    std::unique_ptr<ServidorPropio> m_servidor;
};

// Guards against a server restart leaving the workstation unable to store until the program is restarted, and
// against an empty error while the server is down.
TEST_F(ReconexionTest, TrasReiniciarElServidorSeGuardaDeNuevo)
{
    auto c = Conexion::abre(config());
    EXPECT_EQ(TKMIDetalleDelAsunto(*c, asuntoDePrueba()), QStringLiteral("00001"));

    // Restarted while the workstation was idle: its next store opens a new connection and is stored.
    ASSERT_TRUE(m_servidor->detiene());
    ASSERT_TRUE(m_servidor->arranca());
    EXPECT_EQ(TKMIDetalleDelAsunto(*c, asuntoDePrueba()), QStringLiteral("00002"));

    // Down: every operation says the connection was lost and names the server, and nothing is stored.
    ASSERT_TRUE(m_servidor->detiene());
    for (int intento = 0; intento < 2; ++intento) {
        try {
            TKMIDetalleDelAsunto(*c, asuntoDePrueba());
            ADD_FAILURE() << "stored on a stopped server";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::ConexionPerdida);
            EXPECT_TRUE(e.texto().startsWith(
                QStringLiteral("Se perdió la conexión con el servidor de la base de datos ") + servidorYPuerto()))
                << e.texto().toStdString();
        }
        EXPECT_THROW(c->valor(QStringLiteral("SELECT 1")), ErrorBD);
    }

    // Back: the clerk's retry works, on reads and stores alike.
    ASSERT_TRUE(m_servidor->arranca());
    EXPECT_EQ(c->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt(), 2);
    EXPECT_EQ(TKMIDetalleDelAsunto(*c, asuntoDePrueba()), QStringLiteral("00003"));
}

// Guards against kept statements outliving the connection they were prepared on: once the server restarts and
// the connection is reopened, the statements are prepared anew on it, and each answers with its own rows.
TEST_F(ReconexionTest, SentenciasGuardadasTrasLaReconexion)
{
    auto c = Conexion::abre(config());
    const QString porClave = QStringLiteral("SELECT Descripcion FROM Cargos WHERE CveCargo = ?");
    const QString desde = QStringLiteral("SELECT count(*) FROM Cargos WHERE CveCargo >= ?");
    c->ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('101', 'UNO'), ('102', 'DOS')"));
    EXPECT_EQ(c->valor(porClave, {QStringLiteral("101")}).toString(), QStringLiteral("UNO"));
    EXPECT_EQ(c->valor(desde, {QStringLiteral("101")}).toInt(), 2);
    EXPECT_GE(c->sentencias().cantidad(), 2);

    ASSERT_TRUE(m_servidor->detiene());
    ASSERT_TRUE(m_servidor->arranca());
    // The read that finds the connection lost is answered on a new connection, which holds only what was
    // prepared on it.
    EXPECT_EQ(c->valor(desde, {QStringLiteral("102")}).toInt(), 1);
    EXPECT_EQ(c->sentencias().cantidad(), 1);
    EXPECT_EQ(c->valor(porClave, {QStringLiteral("102")}).toString(), QStringLiteral("DOS"));
    EXPECT_EQ(c->valor(desde, {QStringLiteral("101")}).toInt(), 2);
    EXPECT_EQ(c->valor(porClave, {QStringLiteral("101")}).toString(), QStringLiteral("UNO"));
}

// Guards against an idle workstation whose first read after the server restarted fails, and against a write sent
// twice: a read that finds its session ended is answered on the connection opened again; a write that finds it so
// is reported lost, was not made, and is not sent again by itself.
TEST_F(ReconexionTest, LaPrimeraLecturaTrasPerderLaSesionResponde)
{
    auto c = Conexion::abre(config());
    auto otra = Conexion::abre(config());
    const struct {
        const char *caso;
        bool reinicia; // the server restarted, else only the workstation's session was ended
    } casos[] = {{"session terminated", false}, {"server restarted", true}};
    const auto terminaLaSesion = [&](bool reinicia) {
        if (reinicia) {
            ASSERT_TRUE(m_servidor->detiene());
            ASSERT_TRUE(m_servidor->arranca());
            otra = Conexion::abre(config());
            return;
        }
        const QVariant pid = c->valor(QStringLiteral("SELECT pg_backend_pid()"));
        otra->valor(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
        for (int i = 0; i < 200 && otra->existe(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = ?"), {pid});
             ++i)
            QThread::msleep(10);
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        terminaLaSesion(caso.reinicia);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(
            c->valor(QStringLiteral("SELECT Nombre FROM Areas WHERE CveArea = ?"), {QStringLiteral("001")}).toString(),
            otra->valor(QStringLiteral("SELECT Nombre FROM Areas WHERE CveArea = '001'")).toString());

        terminaLaSesion(caso.reinicia);
        ASSERT_FALSE(HasFatalFailure());
        const QString alta = QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('301', 'UNA VEZ')");
        try {
            c->ejecuta(alta);
            ADD_FAILURE() << "a write that found its session ended was sent again";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::ConexionPerdida);
            // Said in the program's words; the server's own text only after them, as the detail.
            const QString prefijo
                = QStringLiteral("Se perdió la conexión con el servidor de la base de datos %1: el servidor ")
                      .arg(servidorYPuerto());
            EXPECT_TRUE(e.texto().startsWith(prefijo)) << e.texto().toStdString();
            const QString palabras = e.texto().section(QStringLiteral(" Detalle técnico: "), 0, 0);
            const QString detalle = e.texto().section(QStringLiteral(" Detalle técnico: "), 1);
            for (const char *ingles : {"terminating", "connection", "server", "FATAL"})
                EXPECT_FALSE(palabras.contains(QLatin1String(ingles), Qt::CaseInsensitive)) << e.texto().toStdString();
            EXPECT_TRUE(detalle.contains(QLatin1String("terminating connection"))
                || detalle.contains(QLatin1String("server closed the connection")))
                << e.texto().toStdString();
        }
        EXPECT_FALSE(otra->existe(QStringLiteral("SELECT 1 FROM Cargos WHERE CveCargo = '301'")));
        EXPECT_EQ(c->ejecuta(alta), 1) << "the clerk's retry writes";
        c->ejecuta(QStringLiteral("DELETE FROM Cargos WHERE CveCargo = '301'"));
    }
}

// The first column of every row of a grid's model, read to its end.
QStringList claves(QAbstractItemModel &modelo)
{
    while (modelo.canFetchMore({}))
        modelo.fetchMore({});
    QStringList r;
    for (int i = 0; i < modelo.rowCount(); ++i)
        r << modelo.index(i, 0).data().toString() + QLatin1Char('/') + modelo.index(i, 1).data().toString();
    return r;
}

// A catalog's grid.
QStringList claves(QSqlQuery q)
{
    QSqlQueryModel modelo;
    modelo.setQuery(std::move(q));
    return claves(modelo);
}

// The search panel's grid.
QStringList clavesDeBusqueda(QSqlQuery q)
{
    ModeloDeConsulta modelo;
    modelo.setQuery(std::move(q));
    return claves(modelo);
}

// Guards against a list cut short, or a grid's kept read failing for good, when the server restarts under an
// open grid: the search list scrolled past its first rows reads the rest on the reopened connection, and the
// grids' reads, prepared again there, answer with the same rows as before.
TEST_F(ReconexionTest, RejillasTrasLaReconexion)
{
    auto c = Conexion::abre(config());
    enTransaccion(*c, [&] {
        for (int i = 1; i <= 600; ++i)
            insertaAsuntoCapturado(*c, QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("2026"),
                QStringLiteral("001"));
    });
    Busqueda::Criterios todos;
    todos.CveAreaUsuario = QStringLiteral("001");
    todos.CveAreaIntUsuario = QStringLiteral("000");
    const auto recientes
        = [&] { return clavesDeBusqueda(Busqueda::Recientes(*c, QStringLiteral("001"), QStringLiteral("000"), 100)); };
    const auto funcionarios
        = [&] { return claves(ConsultaDeRejilla(*c, FrmCatFuncionarios::descripcion().sqlRejilla, {})); };
    const QStringList recientesAntes = recientes();
    const QStringList funcionariosAntes = funcionarios();
    ASSERT_EQ(recientesAntes.size(), 100);
    ASSERT_FALSE(funcionariosAntes.isEmpty());
    ModeloDeConsulta busqueda;
    busqueda.setQuery(Busqueda::PorCriterios(*c, todos));
    ASSERT_TRUE(busqueda.canFetchMore());
    ASSERT_LT(busqueda.rowCount(), 600);

    ASSERT_TRUE(m_servidor->detiene());
    ASSERT_TRUE(m_servidor->arranca());
    QStringList esperadas;
    for (int i = 600; i >= 1; --i)
        esperadas << QStringLiteral("%1/2026").arg(i, 5, 10, QLatin1Char('0'));
    EXPECT_EQ(claves(busqueda), esperadas);
    EXPECT_EQ(recientes(), recientesAntes);
    EXPECT_EQ(funcionarios(), funcionariosAntes);

    // Each grid's list, the first read after a restart, is answered as before.
    const struct {
        const char *rejilla;
        std::function<QStringList()> lee;
        QStringList antes;
    } rejillas[] = {
        {"recent matters", recientes, recientesAntes},
        {"officials", funcionarios, funcionariosAntes},
        {"search", [&] { return clavesDeBusqueda(Busqueda::PorCriterios(*c, todos)); }, esperadas},
    };
    for (const auto &r : rejillas) {
        SCOPED_TRACE(r.rejilla);
        ASSERT_TRUE(m_servidor->detiene());
        ASSERT_TRUE(m_servidor->arranca());
        EXPECT_EQ(r.lee(), r.antes);
    }
}

// Guards against a store being reported as not stored when it was, or stored twice, when the server dies in the
// middle of stores: a store reported lost left nothing, one whose commit went unanswered is reported as unknown,
// and storing works again once the server is back.
TEST_F(ReconexionTest, ServidorDetenidoDuranteLosGuardados)
{
    std::atomic<int> guardados{0}, perdidos{0}, inciertos{0}, trasReinicio{0};
    std::atomic<bool> reiniciado{false};
    std::thread estacion([&] {
        auto c = Conexion::abre(config());
        const auto limite = std::chrono::steady_clock::now() + 60s;
        while (trasReinicio < 3 && std::chrono::steady_clock::now() < limite) {
            const bool despues = reiniciado;
            try {
                TKMIDetalleDelAsunto(*c, asuntoDePrueba());
                ++guardados;
                if (despues)
                    ++trasReinicio;
            } catch (const ErrorBD &e) {
                if (e.numero() == NumeroError::ResultadoIncierto)
                    ++inciertos;
                else if (e.numero() == NumeroError::ConexionPerdida)
                    ++perdidos;
                else
                    ADD_FAILURE() << e.what();
                if (despues)
                    ADD_FAILURE() << "a store after the restart failed: " << e.what();
                std::this_thread::sleep_for(20ms);
            }
        }
    });
    const auto espera = [](const std::atomic<int> &contador, int minimo) {
        const auto limite = std::chrono::steady_clock::now() + 30s;
        while (contador < minimo && std::chrono::steady_clock::now() < limite)
            std::this_thread::sleep_for(5ms);
    };
    espera(guardados, 20);
    ASSERT_TRUE(m_servidor->detiene());
    espera(perdidos, 2);
    ASSERT_TRUE(m_servidor->arranca());
    reiniciado = true;
    estacion.join();

    EXPECT_GE(perdidos.load(), 2);
    EXPECT_EQ(trasReinicio.load(), 3);
    const int almacenados = asuntos();
    EXPECT_GE(almacenados, guardados.load());
    EXPECT_LE(almacenados, guardados.load() + inciertos.load());
}

} // namespace
