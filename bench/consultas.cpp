// Times the lookups the screens make most on a database of a million generated matters, each with the screens'
// own statement (taken from the program's procedures) through Conexion (reading every value by column index, as
// the screens do) and through the raw library running the same statement, kept prepared, on the same database: sqlite3
// on the SQLite file and, when VELTA_BENCH_PG is set, libpq on the same matters loaded into PostgreSQL (on Conexion's
// own connection, see CrudoPg). The two sides alternate sample by sample (in turns, so that neither always goes
// first), each with its own random keys, so that neither reads pages the other has just warmed; at least 20 samples
// each. Prints the median and spread of single lookups and their ratio (target: within 1.2 times).
//   VELTA_BENCH_DB       the SQLite file (default /tmp/velta-bench.sqlite); generated when missing or of another size
//   VELTA_BENCH_N        the number of matters (default 1000000)
//   VELTA_BENCH_PG       postgresql://user@host:port of a server for the PostgreSQL part (skipped without it)
//   VELTA_BENCH_MUESTRAS samples per side and lookup (default 1000; 20 for the slow OR form)

#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "db/Fechas.h"
#include "db/procedures/Agenda.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Controles.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// The lookups: a matter by its key (every screen's header panel), the area's most recent matters (the search
// panel's list of those it captured or received), and the login's reminder check.
struct Consulta {
    const char *nombre;
    QString sql;
    int muestras; // 0: the default
};

const std::vector<Consulta> &consultas()
{
    static const std::vector<Consulta> lista = {
        {"PorClave", sqlDatosCapturaInicial(), 0},
        {"RecientesDelArea", Busqueda::sqlRecientesDelArea(), 0},
        // The same list written with OR sorts every matter of the area (hundreds of milliseconds at a million
        // matters); it stays here, beside the screens' statements, to show why the search panel uses a union.
        {"RecientesConOR",
            QStringLiteral("SELECT Folio, Anio, CveAreaEnt, NombreSuscriptor, ResumenAsunto, FechaEntregaFisica,"
                           " NombreInteresado, ReferenciaAsunto, CT FROM DetalleDelAsunto"
                           " WHERE CveAreaEnt = ? OR CveArea = ? ORDER BY Anio DESC, Folio DESC LIMIT ?"),
            20},
        {"Recordatorio", sqlFoliosARecordar(), 0},
    };
    return lista;
}

constexpr int RegsARecuperar = 100;
constexpr double MetaRazon = 1.2; // a lookup through Conexion against the raw library's

qint64 cantidad = 0;
int muestrasPorOmision = 1000;

// The values of one lookup, picked among existing matters and areas.
QVariantList valores(const Consulta &c, quint64 &semilla)
{
    semilla = semilla * 6364136223846793005ull + 1442695040888963407ull;
    const quint64 r = semilla >> 16;
    const QStringList areas = GeneradorAsuntos::claves();
    const int area = int(r % GeneradorAsuntos::Areas);
    const QString cveArea = areas.at(area);
    const std::string nombre = c.nombre;
    if (nombre == "PorClave") {
        const int anio = int((r / 31) % GeneradorAsuntos::Anios);
        const qint64 folios = std::max<qint64>(1, GeneradorAsuntos::folios(cantidad, area, anio));
        const qint64 folio = 1 + qint64((r / 977) % quint64(folios));
        return {QStringLiteral("%1").arg(folio, 5, 10, QLatin1Char('0')),
            QString::number(GeneradorAsuntos::primerAnio(QDate::currentDate()) + anio), cveArea};
    }
    if (nombre == "RecientesDelArea")
        return {cveArea, RegsARecuperar, cveArea, RegsARecuperar, RegsARecuperar};
    if (nombre == "RecientesConOR")
        return {cveArea, cveArea, RegsARecuperar};
    return {QDate::currentDate()}; // Recordatorio: every area's
}

// The values as text, as both raw libraries get them (dates in the stored form).
std::vector<QByteArray> comoTexto(const QVariantList &v)
{
    std::vector<QByteArray> textos;
    for (const QVariant &x : v)
        textos.push_back((x.typeId() == QMetaType::QDate ? Fechas::paraBD(x.toDate()) : x).toString().toUtf8());
    return textos;
}

// One side of a comparison: runs a lookup and reads every value of every row; returns the rows read.
using Lado = std::function<int(const Consulta &, const QVariantList &)>;

Lado porConexion(Conexion &conexion)
{
    return [&conexion](const Consulta &c, const QVariantList &v) {
        QSqlQuery q = conexion.consulta(c.sql, v);
        const int columnas = q.record().count();
        int filas = 0;
        while (q.next()) {
            for (int i = 0; i < columnas; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++filas;
        }
        return filas;
    };
}

// sqlite3 with each statement prepared once, as a program written on the C API would keep it, through the system's own
// file layer ("unix").
class CrudoSqlite {
public:
    explicit CrudoSqlite(const QString &ruta)
    {
        if (sqlite3_open_v2(qPrintable(ruta), &m_db, SQLITE_OPEN_READONLY, "unix") != SQLITE_OK)
            throw std::runtime_error("cannot open " + ruta.toStdString());
    }
    ~CrudoSqlite()
    {
        for (auto &[sql, q] : m_sentencias)
            sqlite3_finalize(q);
        sqlite3_close(m_db);
    }
    int operator()(const Consulta &c, const QVariantList &v)
    {
        sqlite3_stmt *&q = m_sentencias[c.nombre];
        if (!q)
            sqlite3_prepare_v3(m_db, c.sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &q, nullptr);
        const std::vector<QByteArray> textos = comoTexto(v);
        for (size_t i = 0; i < textos.size(); ++i) {
            if (v.at(int(i)).typeId() == QMetaType::Int)
                sqlite3_bind_int(q, int(i) + 1, v.at(int(i)).toInt());
            else
                sqlite3_bind_text(q, int(i) + 1, textos[i].constData(), int(textos[i].size()), SQLITE_STATIC);
        }
        int filas = 0;
        while (sqlite3_step(q) == SQLITE_ROW) {
            const int columnas = sqlite3_column_count(q);
            for (int i = 0; i < columnas; ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(q, i));
            ++filas;
        }
        sqlite3_reset(q);
        return filas;
    }
    sqlite3 *db() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    std::map<const char *, sqlite3_stmt *> m_sentencias;
};

// libpq with each statement prepared once on the server, run on the connection Conexion opened (borrowed, not
// closed here), so that both sides are answered by the same server process. On a connection of its own, the raw side
// had a server process of its own, and the two were woken at different speeds from run to run: that swung the ratio
// both ways by far more than the layer's share.
class CrudoPg {
public:
    explicit CrudoPg(PGconn *prestada)
        : m_pg(prestada)
    {
    }
    int operator()(const Consulta &c, const QVariantList &v)
    {
        std::string &nombre = m_sentencias[c.nombre];
        if (nombre.empty()) {
            nombre = "crudo" + std::to_string(m_sentencias.size());
            std::string sql;
            int n = 0;
            const QByteArray texto = c.sql.toUtf8();
            for (const char *p = texto.constData(); *p; ++p) {
                if (*p == '?') {
                    sql += '$';
                    sql += std::to_string(++n);
                } else {
                    sql += *p;
                }
            }
            PQclear(PQprepare(m_pg, nombre.c_str(), sql.c_str(), n, nullptr));
        }
        const std::vector<QByteArray> textos = comoTexto(v);
        std::vector<const char *> punteros;
        for (const QByteArray &t : textos)
            punteros.push_back(t.constData());
        PGresult *r = PQexecPrepared(m_pg, nombre.c_str(), int(punteros.size()), punteros.data(), nullptr, nullptr, 0);
        const int filas = PQntuples(r);
        const int columnas = PQnfields(r);
        for (int f = 0; f < filas; ++f) {
            for (int i = 0; i < columnas; ++i)
                benchmark::DoNotOptimize(PQgetvalue(r, f, i));
        }
        PQclear(r);
        return filas;
    }

private:
    PGconn *m_pg = nullptr;
    std::map<const char *, std::string> m_sentencias;
};

struct Cifras {
    double mediana = 0, p10 = 0, p90 = 0;
};

Cifras cifras(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    const auto en = [&](double f) { return t[std::min(t.size() - 1, size_t(double(t.size()) * f))]; };
    return {en(0.5), en(0.1), en(0.9)};
}

struct Fila {
    std::string motor, consulta, crudo;
    Cifras capa, base;
    double filas = 0;
};
std::vector<Fila> tabla;

// One benchmark per lookup and backend: every iteration times one lookup on each side, in turns.
void compara(benchmark::State &estado, const std::string &motor, const std::string &crudo, const Consulta &c,
    const Lado &capa, const Lado &base)
{
    using Reloj = std::chrono::steady_clock;
    std::vector<double> tCapa, tBase;
    quint64 semillaCapa = 1, semillaBase = 2;
    qint64 filas = 0;
    int turno = 0;
    const auto una = [&](const Lado &lado, quint64 &semilla, std::vector<double> &t) {
        const QVariantList v = valores(c, semilla);
        const auto inicio = Reloj::now();
        filas += lado(c, v);
        t.push_back(std::chrono::duration<double, std::micro>(Reloj::now() - inicio).count());
    };
    for (auto _ : estado) {
        if (turno++ % 2 == 0) {
            una(capa, semillaCapa, tCapa);
            una(base, semillaBase, tBase);
        } else {
            una(base, semillaBase, tBase);
            una(capa, semillaCapa, tCapa);
        }
    }
    Fila f{motor, c.nombre, crudo, cifras(tCapa), cifras(tBase), double(filas) / double(tCapa.size() + tBase.size())};
    estado.counters["conexion_us"] = f.capa.mediana;
    estado.counters["crudo_us"] = f.base.mediana;
    estado.counters["filas"] = f.filas;
    tabla.push_back(f);
}

void imprimeTabla()
{
    std::printf("\n%-10s %-18s %22s %26s %7s %6s  within %.1fx\n", "backend", "lookup", "Conexion med (p10-p90)",
        "raw med (p10-p90)", "ratio", "rows", MetaRazon);
    for (const Fila &f : tabla) {
        const double razon = f.capa.mediana / f.base.mediana;
        std::printf("%-10s %-18s %8.1f (%5.0f-%5.0f) us %8.1f (%5.0f-%5.0f) us %-7s %5.2f %6.0f  %s\n", f.motor.c_str(),
            f.consulta.c_str(), f.capa.mediana, f.capa.p10, f.capa.p90, f.base.mediana, f.base.p10, f.base.p90,
            f.crudo.c_str(), razon, f.filas, razon <= MetaRazon ? "yes" : "NO");
    }
}

void muestraPlanes(sqlite3 *db)
{
    for (const Consulta &c : consultas()) {
        sqlite3_stmt *q = nullptr;
        const std::string sql = "EXPLAIN QUERY PLAN " + c.sql.toStdString();
        sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr);
        std::printf("%s:", c.nombre);
        while (sqlite3_step(q) == SQLITE_ROW)
            std::printf(" [%s]", reinterpret_cast<const char *>(sqlite3_column_text(q, 3)));
        std::printf("\n");
        sqlite3_finalize(q);
    }
}

void registra(const std::string &motor, const std::string &crudo, const Lado &capa, const Lado &base)
{
    for (const Consulta &c : consultas()) {
        benchmark::RegisterBenchmark((motor + "/" + c.nombre).c_str(),
            [motor, crudo, &c, capa, base](benchmark::State &s) { compara(s, motor, crudo, c, capa, base); })
            ->Iterations(std::max(20, c.muestras ? c.muestras : muestrasPorOmision))
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString ruta = qEnvironmentVariable("VELTA_BENCH_DB", QStringLiteral("/tmp/velta-bench.sqlite"));
    cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    if (qEnvironmentVariableIsSet("VELTA_BENCH_MUESTRAS"))
        muestrasPorOmision = qEnvironmentVariableIntValue("VELTA_BENCH_MUESTRAS");
    try {
        GeneradorAsuntos::asegura(ruta, cantidad);
        auto conexion = Conexion::abre(ConfiguracionBD::sqlite(ruta));
        CrudoSqlite sqlite(ruta);
        std::printf("%lld matters in %s\n", cantidad, qPrintable(ruta));
        muestraPlanes(sqlite.db());
        registra("SQLite", "sqlite3", porConexion(*conexion), std::ref(sqlite));

        std::unique_ptr<Conexion> conexionPg;
        std::unique_ptr<CrudoPg> pg;
        const QString url = qEnvironmentVariable("VELTA_BENCH_PG");
        if (url.isEmpty()) {
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        } else {
            const ConfiguracionBD config = GeneradorAsuntos::aseguraEnPostgres(url, ruta, cantidad);
            conexionPg = Conexion::abre(config);
            const QVariant h = conexionPg->db().driver()->handle();
            if (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)
                throw std::runtime_error("the PostgreSQL connection has no libpq handle");
            pg = std::make_unique<CrudoPg>(*static_cast<PGconn *const *>(h.constData()));
            registra("PostgreSQL", "libpq", porConexion(*conexionPg), std::ref(*pg));
        }
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        imprimeTabla();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-consultas: %s\n", e.what());
        return 1;
    }
    return 0;
}
