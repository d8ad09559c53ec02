#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "db/procedures/CambioAcuerdo.h"
#include "db/procedures/CambioSeguimiento.h"
#include "db/procedures/Reestablecimiento.h"
#include "db/procedures/SeguimientoAreasInternas.h"
#include "db/procedures/Turnos.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <atomic>
#include <cstdio>
#include <latch>
#include <mutex>
#include <random>
#include <thread>
#include <utility>

namespace {

// PostgreSQL's count of the deadlocks it broke in the test's database. Each connection flushes its own counts
// before it answers pg_stat_force_next_flush(), so callers ask for that on every connection that wrote.
int bloqueosMutuos(Conexion &c)
{
    return c.valor(QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()")).toInt();
}

void vuelcaEstadisticas(Conexion &c)
{
    c.valor(QStringLiteral("SELECT pg_stat_force_next_flush()"));
}

// A PostgreSQL database with a function that fails as the server does when it breaks a deadlock.
class Reintento : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        duenio().ejecuta(QStringLiteral("CREATE FUNCTION cruza() RETURNS integer LANGUAGE plpgsql AS $$ BEGIN"
                                   " RAISE EXCEPTION 'deadlock detected' USING ERRCODE = 'deadlock_detected'; END $$"));
    }
    void escribe(const QString &clave)
    {
        c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, 'X')"), {clave});
    }
    int guardados(const QString &clave)
    {
        return c().valor(QStringLiteral("SELECT count(*) FROM Cargos WHERE CveCargo = ?"), {clave}).toInt();
    }
};

// Guards the retry of crossed writes: only the outermost transaction runs its work again, once; a crossing
// inside a nested one goes up to it; a second crossing, or one under a bare guard, is the failure, told in
// the user's words without the server's text, and nothing of it is stored.
TEST_P(Reintento, SoloLaTransaccionExteriorReintentaUnaVez)
{
    if (!listo())
        return;
    enum class Donde { Exterior, Anidada, BajoGuardia };
    const struct {
        const char *caso;
        Donde donde;
        int cruces;
        int corridasExteriores, corridasInteriores;
        bool guardado;
    } casos[] = {
        {"outermost, crossed once", Donde::Exterior, 1, 2, 2, true},
        {"outermost, crossed twice", Donde::Exterior, 2, 2, 2, false},
        {"nested, crossed once", Donde::Anidada, 1, 2, 2, true},
        {"nested, crossed twice", Donde::Anidada, 2, 2, 2, false},
        {"under a bare guard", Donde::BajoGuardia, 1, 0, 1, false},
    };
    int n = 100;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString clave = QString::number(++n);
        int cruces = caso.cruces, exteriores = 0, interiores = 0;
        const auto interior = [&] {
            ++interiores;
            escribe(clave);
            if (cruces > 0) {
                --cruces;
                c().valor(QStringLiteral("SELECT cruza()"));
            }
        };
        try {
            if (caso.donde == Donde::BajoGuardia) {
                Transaccion t(c());
                enTransaccion(c(), interior);
                t.confirma();
            } else {
                enTransaccion(c(), [&] {
                    ++exteriores;
                    if (caso.donde == Donde::Anidada)
                        enTransaccion(c(), interior);
                    else
                        interior();
                });
            }
            EXPECT_TRUE(caso.guardado);
        } catch (const ErrorBD &e) {
            EXPECT_FALSE(caso.guardado) << e.what();
            EXPECT_EQ(e.numero(), NumeroError::EscriturasCruzadas);
            EXPECT_EQ(e.texto(),
                QStringLiteral("Otra estación de trabajo guardaba los mismos datos al mismo tiempo; no se guardó"
                               " nada. Inténtelo nuevamente."));
        }
        EXPECT_EQ(exteriores, caso.corridasExteriores);
        EXPECT_EQ(interiores, caso.corridasInteriores);
        EXPECT_EQ(guardados(clave), caso.guardado ? 1 : 0);
        EXPECT_FALSE(c().enTransaccion());
    }
}

// Guards a real deadlock between two workstations that take two rows in opposite orders: the server breaks it,
// the workstation it chose runs its transaction again, and both stores succeed.
TEST_P(Reintento, UnBloqueoMutuoRealSeReintenta)
{
    if (!listo())
        return;
    c().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('201', 'A'), ('202', 'B')"));
    vuelcaEstadisticas(c());
    const int antes = bloqueosMutuos(c());
    std::latch ambasTienenSuPrimera(2);
    std::atomic<int> terminadas{0};
    std::atomic<int> corridas{0}, guardadas{0};
    const auto estacion = [&](const char *primera, const char *segunda) {
        auto conexion = base().conecta();
        bool primeraCorrida = true;
        try {
            enTransaccion(*conexion, [&] {
                ++corridas;
                if (!primeraCorrida)
                    terminadas.wait(0); // runs again once the other workstation is done
                const QString sql
                    = QStringLiteral("UPDATE Cargos SET Descripcion = Descripcion || 'x' WHERE CveCargo = ?");
                conexion->ejecuta(sql, {QString::fromLatin1(primera)});
                if (std::exchange(primeraCorrida, false))
                    ambasTienenSuPrimera.arrive_and_wait();
                conexion->ejecuta(sql, {QString::fromLatin1(segunda)});
            });
            ++guardadas;
        } catch (const ErrorBD &e) {
            ADD_FAILURE() << e.what();
        }
        ++terminadas;
        terminadas.notify_all();
        vuelcaEstadisticas(*conexion);
    };
    std::thread una(estacion, "201", "202");
    std::thread otra(estacion, "202", "201");
    una.join();
    otra.join();
    EXPECT_EQ(guardadas.load(), 2);
    EXPECT_EQ(corridas.load(), 3);
    EXPECT_EQ(bloqueosMutuos(c()) - antes, 1);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT Descripcion FROM Cargos WHERE CveCargo = '201'")).toString(),
        QStringLiteral("Axx"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Reintento, ::testing::Values(Motor::Postgres), nombreMotor);

// Three matters of area "001" routed to the area itself, held by its internal areas "001" and "002".
class EstacionesMezcladas : public PorMotorConDatos {
protected:
    static constexpr int Asuntos = 3;

    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('001', '002', 'ARCHIVO', '')"));
        for (int i = 1; i <= Asuntos; ++i)
            insertaAsuntoTurnado(c(), folio(i), QStringLiteral("2026"), QStringLiteral("001"),
                {QStringLiteral("001"), QStringLiteral("002")}, {{QStringLiteral("Antecedentes"), QString()}});
    }
    static QString folio(int i) { return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')); }

    // One write of a workstation, drawn at random among the follow-up data change (by an internal area and by
    // the head office), the reset, the routing that follows it, and the internal areas' writes.
    static void escribeAlAzar(Conexion &c, std::mt19937 &azar)
    {
        const ClaveAsunto clave{folio(int(azar() % Asuntos) + 1), QStringLiteral("2026"), QStringLiteral("001")};
        const QString area = QStringLiteral("001");
        const QString interna = azar() % 2 ? QStringLiteral("001") : QStringLiteral("002");
        const QStringList internas
            = azar() % 3 ? QStringList{QStringLiteral("001"), QStringLiteral("002")} : QStringList{interna};
        const AreaInternaQueEscribe quien{clave, area, interna, QStringLiteral("prueba")};
        const TextosSeguimiento textos{QStringLiteral("COMENTARIO"), QStringLiteral("OF. 1"),
            QStringLiteral("RESPUESTA"), QStringLiteral("Favorable"), QStringLiteral("CIERRE")};
        switch (azar() % 9) {
        case 0:
            TKMUDatosSeguimiento(c, {clave, textos, QStringLiteral("prueba"), area, interna});
            break;
        case 1:
            TKMUDatosSeguimiento(c, {clave, textos, QStringLiteral("prueba"), area, Valores::AreaIntJefatura});
            break;
        case 2: {
            const QString mostrado
                = c.valor(QStringLiteral("SELECT CveEstatusSegui FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ?"
                                         " AND CveAreaEnt = ?"),
                       clave.valores())
                      .toString();
            ReestableceAsunto(c, clave, mostrado, QStringLiteral("prueba"));
            break;
        }
        case 3: {
            TurnoDelAsunto t;
            t.Acuerdo.Clave = clave;
            t.Acuerdo.FechaVencimiento = Fechas::FechaNula();
            t.Acuerdo.CveFuncionario = QStringLiteral("001");
            t.Acuerdo.CveArea = area;
            t.Acuerdo.CveInstruccionAsunto = QStringLiteral("C");
            t.Acuerdo.CvePrioridadAsunto = QStringLiteral("1");
            t.Acuerdo.Indicacion = QStringLiteral("ATENDER");
            t.Acuerdo.CveUsuario = QStringLiteral("prueba");
            t.Acuerdo.FechaRecordatorio = Fechas::FechaNula();
            t.AreasInternas = internas;
            t.CveAreaUsuario = area;
            turnaAsunto(c, t);
            break;
        }
        case 4:
            TKMUComplementarSeguimiento(c, quien, textos);
            break;
        case 5:
            TKMUActualizarSeguiEnAreaInterna(c, quien);
            break;
        case 6:
            delegaSeguimiento(c, {clave, area, internas});
            break;
        case 7:
            CambiaDatosAcuerdo(c,
                {clave, QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("ATENDER"), internas, area,
                    QStringLiteral("prueba")});
            break;
        default:
            TKMUDeclinarSeguimiento(c, quien, QStringLiteral("D"));
            break;
        }
    }
};

// Guards the lock order under load: eight workstations mixing the follow-up data change with resets, routings
// and the internal areas' writes on three matters. Every write is stored or refused as changed meanwhile
// (or as not the internal area's); none fails, and PostgreSQL breaks no deadlock. Afterwards no internal area
// keeps a follow-up without its assignment (a decline's record aside), and no matter concluded by its internal
// areas holds one that has not attended it.
TEST_P(EstacionesMezcladas, SinBloqueosMutuos)
{
    if (!listo())
        return;
    constexpr int Estaciones = 8;
    constexpr int EscriturasPorEstacion = 200;
    const bool postgres = GetParam() == Motor::Postgres;
    if (postgres)
        vuelcaEstadisticas(c());
    const int antes = postgres ? bloqueosMutuos(c()) : 0;
    std::atomic<int> guardadas{0}, rechazadas{0}, fallidas{0};
    std::mutex mutex;
    QStringList fallas;
    std::vector<std::thread> hilos;
    for (int e = 0; e < Estaciones; ++e) {
        hilos.emplace_back([&, e] {
            auto conexion = base().conecta();
            std::mt19937 azar(unsigned(e) + 1);
            for (int i = 0; i < EscriturasPorEstacion; ++i) {
                try {
                    escribeAlAzar(*conexion, azar);
                    ++guardadas;
                } catch (const ErrorBD &error) {
                    const int numero = error.numero();
                    if (numero == NumeroError::AsuntoModificado || numero == NumeroError::SinResultado) {
                        ++rechazadas;
                    } else {
                        ++fallidas;
                        const std::lock_guard<std::mutex> guardia(mutex);
                        fallas << QString::fromUtf8(error.what());
                    }
                }
            }
            if (postgres)
                vuelcaEstadisticas(*conexion);
        });
    }
    for (auto &h : hilos)
        h.join();
    const int bloqueos = postgres ? bloqueosMutuos(c()) - antes : 0;
    std::printf("%s: %d writes, %d stored, %d refused, %d failed, %d deadlocks\n", postgres ? "PostgreSQL" : "SQLite",
        Estaciones * EscriturasPorEstacion, guardadas.load(), rechazadas.load(), fallidas.load(), bloqueos);
    EXPECT_EQ(fallidas.load(), 0) << fallas.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bloqueos, 0);
    EXPECT_GT(guardadas.load(), Estaciones * EscriturasPorEstacion / 4);

    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM SeguimientoAreaInterna s WHERE COALESCE(s.TipoOperacion,"
                                       " '') <> 'DS' AND NOT EXISTS (SELECT 1 FROM Turno_AreaInterna t"
                                       " WHERE t.Folio = s.Folio AND t.Anio = s.Anio AND t.CveAreaEnt = s.CveAreaEnt"
                                       " AND t.CveArea = s.CveArea AND t.CveAreaInt = s.CveAreaInt)"))
                  .toInt(),
        0);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto d JOIN Turno_AreaInterna t"
                                       " ON t.Folio = d.Folio AND t.Anio = d.Anio AND t.CveAreaEnt = d.CveAreaEnt"
                                       " WHERE d.CveEstatusSegui = 'CONCLUIDOA' AND NOT EXISTS (SELECT 1"
                                       " FROM SeguimientoAreaInterna s WHERE s.Folio = t.Folio AND s.Anio = t.Anio"
                                       " AND s.CveAreaEnt = t.CveAreaEnt AND s.CveArea = t.CveArea"
                                       " AND s.CveAreaInt = t.CveAreaInt AND s.CveEstatus = 'ATENDIDO')"))
                  .toInt(),
        0);
}

VELTA_EN_AMBOS_MOTORES(EstacionesMezcladas);

} // namespace
