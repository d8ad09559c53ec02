#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/procedures/Adjuntos.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"
#include "support/RelevoPostgres.h"
#include "support/VigiaDeEspera.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <optional>

namespace {

// A workstation whose connection to the PostgreSQL server passes through a relay that the test breaks at will,
// with short limits: a save may wait 2 s on other workstations' locks, and an answer 1 s more.
class RedCaidaTest : public ::testing::Test {
protected:
    static constexpr int Limite = 2000;
    static constexpr int Margen = 1000;

    void SetUp() override
    {
        if (!BaseDePrueba::disponible(Motor::Postgres))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        base.emplace(Motor::Postgres);
        cargaDatosMinimos(*base->conectaConEsquema());
        relevo = std::make_unique<RelevoPostgres>(base->configuracion().servidor, base->configuracion().puerto);
        ASSERT_NE(relevo->puerto(), 0);
        ConfiguracionBD porRelevo = base->configuracion();
        porRelevo.servidor = QStringLiteral("127.0.0.1");
        porRelevo.puerto = relevo->puerto();
        c = Conexion::abre(porRelevo);
        c->tiempoDeEspera(Limite);
        c->margenSinRespuesta(Margen);
    }
    void TearDown() override
    {
        c.reset();
        relevo.reset();
        base.reset();
    }
    // Read on a connection of its own, past the relay.
    QVariant directo(const QString &sql) const { return base->conecta()->valor(sql); }

    std::optional<BaseDePrueba> base;
    std::unique_ptr<RelevoPostgres> relevo;
    std::unique_ptr<Conexion> c;
};

// Guards against a save that hangs for minutes when the network fails while it awaits the server's answer: it
// ends within its limit with the program's message (nothing written for a statement, an unknown outcome for a
// commit), and the next save opens the connection again.
TEST_F(RedCaidaTest, UnGuardadoSinRespuestaTerminaATiempo)
{
    const struct {
        const char *caso;
        bool enLaConfirmacion; // the answer lost is the commit's
        int numero;
        QString texto;
    } casos[] = {
        {"a statement", false, NumeroError::ConexionPerdida,
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos 127.0.0.1:%1: no respondió en 3"
                           " segundos.")},
        {"the commit", true, NumeroError::ResultadoIncierto,
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos 127.0.0.1:%1 mientras se"
                           " confirmaba la operación; no se sabe si se realizó.")},
    };
    const QString cambio = QStringLiteral("UPDATE Areas SET Domicilio = 'CALLE 1' WHERE CveArea = '001'");
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        c->iniciaTransaccion();
        c->ejecuta(QStringLiteral("UPDATE Areas SET Domicilio = 'CALLE 2' WHERE CveArea = '002'"));
        relevo->detieneElPaso(true);
        QElapsedTimer reloj;
        reloj.start();
        std::optional<ErrorBD> error;
        try {
            if (caso.enLaConfirmacion)
                c->confirmaTransaccion();
            else
                c->ejecuta(cambio);
        } catch (const ErrorBD &e) {
            error = e;
        }
        const qint64 esperado = reloj.elapsed();
        c->deshaceTransaccion();
        relevo->detieneElPaso(false);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->numero(), caso.numero);
        EXPECT_EQ(error->texto(), caso.texto.arg(relevo->puerto()));
        EXPECT_GE(esperado, Limite + Margen - 200);
        // Far short of the system's limits on a silent network, which take tens of seconds.
        EXPECT_TRUE(dentroDelLimite(esperado, Limite + Margen));
        // The next save reconnects and goes through.
        enTransaccion(*c, [&] { c->ejecuta(cambio); });
        EXPECT_EQ(directo(QStringLiteral("SELECT Domicilio FROM Areas WHERE CveArea = '001'")).toString(), "CALLE 1");
        base->conecta()->ejecuta(QStringLiteral("UPDATE Areas SET Domicilio = '' WHERE CveArea = '001'"));
    }
}

// Guards against a save begun after the network went silent that waits for the system's limits (the transaction's
// start unanswered, then the connection opened again) and ends with libpq's words: it ends within the save's limit
// and its margin with the program's message, whether the connection still looked alive or was already known lost,
// and the next save once the network is back goes through.
TEST_F(RedCaidaTest, UnGuardadoQueEmpiezaSinRedTerminaATiempo)
{
    const QString cambio = QStringLiteral("UPDATE Areas SET Domicilio = 'CALLE 5' WHERE CveArea = '001'");
    relevo->detieneElPaso(true);
    // First on a connection that looks alive (its transaction's start goes unanswered), then on one known lost
    // by then (it is opened again first, and the server does not answer that either).
    for (const char *caso : {"connection alive", "connection known lost"}) {
        SCOPED_TRACE(caso);
        QElapsedTimer reloj;
        reloj.start();
        std::optional<ErrorBD> error;
        try {
            enTransaccion(*c, [&] { c->ejecuta(cambio); });
        } catch (const ErrorBD &e) {
            error = e;
        }
        const qint64 esperado = reloj.elapsed();
        std::printf("%s: gave up after %lld ms\n", caso, static_cast<long long>(esperado));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->numero(), NumeroError::ConexionPerdida);
        EXPECT_EQ(error->texto(),
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos 127.0.0.1:%1: no respondió en 3"
                           " segundos.")
                .arg(relevo->puerto()));
        EXPECT_GE(esperado, Limite + Margen - 200);
        // Far short of the system's limits on a silent network, and of the 10 s an opening of the connection
        // may take outside a save.
        EXPECT_TRUE(dentroDelLimite(esperado, Limite + Margen));
        EXPECT_FALSE(c->enTransaccion());
    }
    relevo->detieneElPaso(false);
    enTransaccion(*c, [&] { c->ejecuta(cambio); });
    EXPECT_EQ(directo(QStringLiteral("SELECT Domicilio FROM Areas WHERE CveArea = '001'")).toString(), "CALLE 5");
}

// Guards against a workstation that froze in the middle of a save and is told, once it resumes, that nobody knows
// whether the save happened: the server ended its session and rolled it back, and it is told so.
TEST_F(RedCaidaTest, SesionTerminadaPorElServidorNoGuardoNada)
{
    c->limiteInactivoEnTransaccion(300);
    c->iniciaTransaccion();
    c->ejecuta(QStringLiteral("UPDATE Areas SET Domicilio = 'CALLE 3' WHERE CveArea = '001'"));
    QThread::msleep(1200); // frozen past the server's idle limit
    std::optional<ErrorBD> error;
    try {
        c->confirmaTransaccion();
    } catch (const ErrorBD &e) {
        error = e;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->numero(), NumeroError::ConexionPerdida) << error->texto().toStdString();
    EXPECT_TRUE(error->texto().endsWith(QStringLiteral("la operación no se realizó."))) << error->texto().toStdString();
    EXPECT_NE(directo(QStringLiteral("SELECT Domicilio FROM Areas WHERE CveArea = '001'")).toString(), "CALLE 3");
    enTransaccion(
        *c, [&] { c->ejecuta(QStringLiteral("UPDATE Areas SET Domicilio = 'CALLE 4' WHERE CveArea = '001'")); });
    EXPECT_EQ(directo(QStringLiteral("SELECT Domicilio FROM Areas WHERE CveArea = '001'")).toString(), "CALLE 4");
}

// Guards against attached files left on disk without their row, under the name the next attach then cannot
// have, when the answer to the attach's commit is lost: the attach finds out whether its rows were stored before
// it says anything, keeps the files of stored rows under their names and removes the others.
TEST_F(RedCaidaTest, AdjuntoCuyaConfirmacionSePierde)
{
    QTemporaryDir origen;
    QTemporaryDir adjuntos;
    const ClaveAsunto clave{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")};
    insertaAsuntoCapturado(*base->conecta(), clave.Folio, clave.Anio, clave.CveAreaEnt);
    {
        QFile f(origen.filePath(QStringLiteral("acta.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("acta");
    }
    const auto enDisco = [&] {
        QStringList r;
        QDirIterator it(adjuntos.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QFileInfo(it.next()).fileName();
        r.sort();
        return r;
    };
    const auto filas = [&] {
        QStringList r;
        for (const ArchivoAdjunto &a : TKMSArchivosAdjuntos(*base->conecta(), clave))
            r << a.NombreArchivo + QLatin1Char('=') + a.RutaArchivo;
        return r;
    };
    const auto adjunta = [&] {
        AdjuntaArchivos(
            *c, adjuntos.path(), clave, origen.path(), {QStringLiteral("acta.pdf")}, QStringLiteral("prueba"));
    };
    const struct {
        const char *caso;
        RelevoPostgres::Corte corte;
        bool guardado;
    } casos[] = {
        {"not stored", RelevoPostgres::Corte::AntesDeConfirmar, false},
        {"stored", RelevoPostgres::Corte::TrasConfirmar, true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        base->conecta()->ejecuta(QStringLiteral("DELETE FROM ArchivosAdjuntos"));
        QDir(adjuntos.path()).removeRecursively();
        QDir().mkpath(adjuntos.path());
        relevo->cortaEnElProximoCommit(caso.corte);
        std::optional<ErrorBD> error;
        try {
            adjunta();
        } catch (const ErrorBD &e) {
            error = e;
        }
        ASSERT_TRUE(relevo->cortado());
        if (caso.guardado) {
            EXPECT_FALSE(error.has_value()) << error->texto().toStdString();
            EXPECT_EQ(enDisco(), QStringList{"acta.pdf"});
            EXPECT_EQ(filas(), QStringList{"acta.pdf=acta.pdf"});
            continue;
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->numero(), NumeroError::ConexionPerdida);
        EXPECT_EQ(error->texto(),
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos mientras se confirmaba la"
                           " operación; los archivos no se adjuntaron."));
        EXPECT_EQ(enDisco(), QStringList()) << "no file without its row";
        EXPECT_EQ(filas(), QStringList());
        adjunta();
        EXPECT_EQ(enDisco(), QStringList{"acta.pdf"}) << "the plain name is free";
        EXPECT_EQ(filas(), QStringList{"acta.pdf=acta.pdf"});
    }
}

} // namespace
