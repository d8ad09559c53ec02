// Times what the shared matter panels read on a database of generated matters: a whole lookup of the header
// panel (its reads, as a user of an internal area makes them), the search panel's two recent lists (the area's,
// an internal area's), a catalog's grid (the officials') and three "Contenga" searches in one area (a rare part of
// a reference, a frequent word of the summaries, a word found nowhere) up to the grid's first rows. On SQLite the
// same statements, with the values the program bound, also run through the raw sqlite3 API on a connection of the
// program, prepared on every run and kept prepared as the program keeps them, and the ratio to the kept ones is
// shown; and kept, each value made the Qt string a grid shows, the least a Qt grid's rows cost. The raw runs have
// the values written into the statements' text, so a statement is kept for reuse only where the same text runs
// again (the lists, the searches); the lookup's keys differ from run to run, so its kept columns prepare anew.
//   VELTA_BENCH_PANELES_DB  the SQLite file (default /tmp/velta-bench-paneles.sqlite); generated when it does not
//                           hold VELTA_BENCH_N matters
//   VELTA_BENCH_N           matters (default 1000000)
//   VELTA_BENCH_PG          postgresql://user@host:port; its database velta_bench_paneles is loaded with the same
//                           matters; the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES       lookups and lists per measurement (default 2000; a twentieth of it for the search)
//   VELTA_BENCH_SOLO        only the operations whose name contains this text (to profile one)

#include "GeneradorAsuntos.h"

#include "catalogs/FrmCatFuncionarios.h"
#include "controls/ModeloDeConsulta.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/LecturaDesplazable.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Catalogos.h"
#include "db/procedures/Controles.h"
#include "platform/Asignador.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQueryModel>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
const QString AreaInterna = QStringLiteral("001");
constexpr int RegsARecuperar = 100;

// The statements one operation ran, with the values the program bound written in, to run them again through
// sqlite3.
struct Sentencia {
    std::string sql;
    int filas; // rows read; 0: all
};
struct Grabadora {
    bool activa = false;
    std::vector<std::string> textos; // from sqlite3's trace, in order
};
Grabadora grabadora;

int trazaSqlite(unsigned, void *, void *p, void *)
{
    if (grabadora.activa) {
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(p));
        grabadora.textos.emplace_back(sql ? sql : "");
        sqlite3_free(sql);
    }
    return 0;
}

sqlite3 *manejador(Conexion &c)
{
    const QVariant h = c.db().driver()->handle();
    return *static_cast<sqlite3 *const *>(h.data());
}

// One operation, the value set picked by the counter.
struct Operacion {
    const char *nombre;
    std::function<void(Conexion &, quint64)> corre;
    double objetivoMs;
    int filas = 0; // rows the screen reads at first; 0: all
};

ClaveAsunto claveDe(quint64 r, qint64 cantidad)
{
    const int area = int(r % GeneradorAsuntos::Areas);
    const int anio = int((r / 31) % GeneradorAsuntos::Anios);
    const qint64 folios = std::max<qint64>(1, GeneradorAsuntos::folios(cantidad, area, anio));
    const qint64 folio = 1 + qint64((r / 977) % quint64(folios));
    return {QStringLiteral("%1").arg(folio, 5, 10, QLatin1Char('0')),
        QString::number(GeneradorAsuntos::primerAnio(QDate::currentDate()) + anio),
        GeneradorAsuntos::claves().at(area)};
}

quint64 azar(quint64 i)
{
    quint64 x = i * 6364136223846793005ull + 1442695040888963407ull;
    return x >> 17;
}

// What the search panel's grid reads of a list when it is given.
void muestra(QSqlQuery q)
{
    ModeloDeConsulta modelo;
    if (!modelo.setQuery(std::move(q)))
        throw std::runtime_error("the list failed");
}

// The header panel's reads for a user of internal area "001": the matter, the internal-area check of a routed
// matter, the two places, the work centre and the attachment count.
void consultaDelEncabezado(Conexion &c, const ClaveAsunto &clave)
{
    const QVariantList k{clave.Folio, clave.Anio, clave.CveAreaEnt};
    const auto a = TKMSDatosCapturaInicial(c, clave);
    if (!a)
        throw std::runtime_error("a generated matter is missing");
    if (a->CveEstatusSegui != QLatin1String("PARATURNAR")) {
        TKMSVerificaSiElAreaIntPuedeVerAsunto(c, {clave, clave.CveAreaEnt, AreaInterna});
    }
    TKMSMuniLocaSuscriptor(c, clave);
    if (a->CveEstadoRepublica == QLatin1String("KX")) {
        TKMSMuniLocaInteresado(c, clave);
    }
    if (!a->CT.isEmpty()) {
        QRVSDatosCCT(c, {a->CT});
    }
    TKMSTotalArchivosAdjuntos(c, clave);
}

// A "Contenga" search on one area's texts, up to the grid's first rows: the query, then what the grid reads.
void busca(Conexion &c, quint64 i, const char *termino, Busqueda::CriterioTexto criterio)
{
    Busqueda::Criterios k;
    k.CveAreaUsuario = GeneradorAsuntos::claves().at(int(azar(i) % GeneradorAsuntos::Areas));
    k.CveAreaIntUsuario = QStringLiteral("000");
    k.operadores[criterio] = Busqueda::Operador::Contenga;
    k.textos[criterio] = QString::fromUtf8(termino);
    muestra(Busqueda::PorCriterios(c, k));
}

std::vector<Operacion> todasLasOperaciones(qint64 cantidad)
{
    return {
        {"consulta del encabezado",
            [cantidad](Conexion &c, quint64 i) { consultaDelEncabezado(c, claveDe(azar(i), cantidad)); }, 2.0},
        {"recientes del área",
            [](Conexion &c, quint64 i) {
                const QString area = GeneradorAsuntos::claves().at(int(azar(i) % GeneradorAsuntos::Areas));
                muestra(Busqueda::Recientes(c, area, QStringLiteral("000"), RegsARecuperar));
            },
            10.0},
        {"recientes del área interna",
            [](Conexion &c, quint64 i) {
                const QString area = GeneradorAsuntos::claves().at(int(azar(i) % GeneradorAsuntos::Areas));
                muestra(Busqueda::Recientes(c, area, AreaInterna, RegsARecuperar));
            },
            10.0},
        {"rejilla de funcionarios",
            [](Conexion &c, quint64) {
                // What the catalog's grid does: the query, then its rows.
                QSqlQueryModel modelo;
                modelo.setQuery(ConsultaDeRejilla(c, FrmCatFuncionarios::descripcion().sqlRejilla, {}));
                for (int i = 0; i < modelo.rowCount(); ++i) {
                    for (int j = 0; j < modelo.columnCount(); ++j)
                        (void)modelo.index(i, j).data();
                }
                if (modelo.rowCount() == 0)
                    throw std::runtime_error("the grid is empty");
            },
            10.0, 256},
        {"\"Contenga\" raro", [](Conexion &c, quint64 i) { busca(c, i, "/0042/", Busqueda::Referencia); }, 30.0,
            LecturaDesplazable::PrimeraLectura},
        {"\"Contenga\" frecuente", [](Conexion &c, quint64 i) { busca(c, i, "becas", Busqueda::Asunto); }, 30.0,
            LecturaDesplazable::PrimeraLectura},
        {"\"Contenga\" sin resultados", [](Conexion &c, quint64 i) { busca(c, i, "inexistente", Busqueda::Asunto); },
            30.0, LecturaDesplazable::PrimeraLectura},
    };
}

std::vector<Operacion> operaciones(qint64 cantidad)
{
    std::vector<Operacion> r = todasLasOperaciones(cantidad);
    const QString solo = qEnvironmentVariable("VELTA_BENCH_SOLO");
    std::erase_if(r, [&](const Operacion &o) { return !QString::fromUtf8(o.nombre).contains(solo); });
    return r;
}

double mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
}

double mide(int veces, const std::function<void(quint64)> &accion)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        const auto inicio = Reloj::now();
        accion(quint64(i));
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    return mediana(t);
}

// Statements kept prepared by their text, as the program keeps its own.
struct Guardadas {
    std::map<std::string, sqlite3_stmt *> porTexto;
    ~Guardadas()
    {
        for (auto &[sql, q] : porTexto)
            sqlite3_finalize(q);
    }
};

// Runs the recorded statements through the raw API, every row read; prepared on each run, or once when kept;
// each value read as text, or made the Qt value a grid shows (enQt), the least any Qt grid pays for its rows.
void correCrudo(
    sqlite3 *db, const std::vector<Sentencia> &sentencias, Guardadas *guardadas = nullptr, bool enQt = false)
{
    std::vector<QVariant> valores;
    for (const Sentencia &s : sentencias) {
        sqlite3_stmt *q = nullptr;
        if (guardadas) {
            const auto it = guardadas->porTexto.find(s.sql);
            if (it != guardadas->porTexto.end())
                q = it->second;
        }
        if (!q && sqlite3_prepare_v2(db, s.sql.c_str(), -1, &q, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        if (guardadas)
            guardadas->porTexto[s.sql] = q;
        int filas = 0;
        while ((s.filas == 0 || filas++ < s.filas) && sqlite3_step(q) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(q); ++i) {
                if (!enQt)
                    (void)sqlite3_column_text(q, i);
                else if (sqlite3_column_type(q, i) == SQLITE_NULL)
                    valores.emplace_back(QMetaType::fromType<QString>());
                else
                    valores.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(q, i)), sqlite3_column_bytes(q, i)));
            }
        }
        if (guardadas)
            sqlite3_reset(q);
        else
            sqlite3_finalize(q);
    }
}

// The schema brought up to date; each area's internal area "001" follows every seventh routed matter of its area.
void preparaAreasInternas(Conexion &c)
{
    Esquema::actualiza(c); // the search indexes of a database generated before them
    if (c.existe(QStringLiteral("SELECT 1 FROM Turno_AreaInterna WHERE CveAreaInt = ?"), {AreaInterna}))
        return;
    enTransaccion(c, [&] {
        for (const QString &area : GeneradorAsuntos::claves())
            c.ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre) SELECT ?, ?, 'OFICINA'"
                                     " WHERE NOT EXISTS (SELECT 1 FROM AreasInternas WHERE CveArea = ? AND"
                                     " CveAreaInt = ?)"),
                {area, AreaInterna, area, AreaInterna});
        c.ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt)"
                                 " SELECT Folio, Anio, CveAreaEnt, CveAreaEnt, ? FROM DetalleDelAsunto"
                                 " WHERE CveArea IS NOT NULL AND CAST(Folio AS integer) % 7 = 0"),
            {AreaInterna});
    });
    c.ejecuta(QStringLiteral("ANALYZE"));
}

void midePostgres(const ConfiguracionBD &config, qint64 cantidad, int veces)
{
    auto c = Conexion::abre(config);
    preparaAreasInternas(*c);
    std::printf("\n%-28s %12s %10s  %s\n", "PostgreSQL", "median (ms)", "target", "met");
    for (const Operacion &o : operaciones(cantidad)) {
        const int n = o.filas > 0 ? std::max(veces / 20, 5) : veces;
        const double m = mide(n, [&](quint64 i) { o.corre(*c, i); });
        std::printf("%-28s %12.3f %7.0f ms  %s\n", o.nombre, m, o.objetivoMs, m < o.objetivoMs ? "yes" : "NO");
    }
}

void mideSqlite(const QString &ruta, qint64 cantidad, int veces)
{
    auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    preparaAreasInternas(*c);
    // A second connection of the program: its handle has the program's SQL functions for the raw runs.
    auto crudo = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    sqlite3_trace_v2(manejador(*c), SQLITE_TRACE_STMT, &trazaSqlite, nullptr);
    std::printf("\n%-28s %12s %12s %12s %8s %12s %8s %10s  %s\n", "SQLite", "median (ms)", "sqlite3 (ms)", "kept (ms)",
        "ratio", "kept+Qt (ms)", "ratio", "target", "met");
    for (const Operacion &o : operaciones(cantidad)) {
        const int n = o.filas > 0 ? std::max(veces / 20, 5) : veces;
        // Each run's statements, recorded on a first pass, then timed both ways.
        std::vector<std::vector<Sentencia>> corridas;
        for (int i = 0; i < n; ++i) {
            grabadora = {true, {}};
            o.corre(*c, quint64(i));
            grabadora.activa = false;
            std::vector<Sentencia> s;
            for (const std::string &t : grabadora.textos)
                s.push_back({t, o.filas});
            corridas.push_back(std::move(s));
        }
        const double m = mide(n, [&](quint64 i) { o.corre(*c, i); });
        const double r = mide(n, [&](quint64 i) { correCrudo(manejador(*crudo), corridas[i]); });
        Guardadas guardadas;
        const double g = mide(n, [&](quint64 i) { correCrudo(manejador(*crudo), corridas[i], &guardadas); });
        const double q = mide(n, [&](quint64 i) { correCrudo(manejador(*crudo), corridas[i], &guardadas, true); });
        std::printf("%-28s %12.3f %12.3f %12.3f %8.2f %12.3f %8.2f %7.0f ms  %s\n", o.nombre, m, r, g, m / g, q, m / q,
            o.objetivoMs, m < o.objetivoMs ? "yes" : "NO");
    }
    sqlite3_trace_v2(manejador(*c), 0, nullptr, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    ajustaAsignador(); // as the program does at start-up
    QCoreApplication app(argc, argv);
    const QString ruta
        = qEnvironmentVariable("VELTA_BENCH_PANELES_DB", QStringLiteral("/tmp/velta-bench-paneles.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 2000;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    try {
        GeneradorAsuntos::asegura(ruta, cantidad);
        mideSqlite(ruta, cantidad, veces);
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        else
            midePostgres(
                GeneradorAsuntos::cargadaEnPostgres(urlPg, QStringLiteral("velta_bench_paneles"), ruta, cantidad),
                cantidad, veces);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-paneles: %s\n", e.what());
        return 1;
    }
    return 0;
}
