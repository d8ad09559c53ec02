// Times the lookups the screens make most on a database of generated matters, each through Conexion and
// through the raw sqlite3 API on the same file, and prints the median of single lookups and their ratio.
//   VELTA_BENCH_DB  the SQLite file (default /tmp/velta-bench.sqlite); generated when missing or of another size
//   VELTA_BENCH_N   the number of matters (default 1000000)

#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "db/Fechas.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// The lookups: a matter by its key (every screen's header panel), the area's most recent matters (the search
// panel's list: those the area captured, and those it captured or received), and the login's reminder check.
struct Consulta {
    const char *nombre;
    const char *sql;
};

const Consulta Consultas[] = {
    {"PorClave", "SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"},
    {"RecientesDelArea",
        "SELECT Folio, Anio, CveAreaEnt, NombreSuscriptor, ResumenAsunto, FechaEntregaFisica, NombreInteresado,"
        " ReferenciaAsunto, CT FROM DetalleDelAsunto WHERE CveAreaEnt = ? ORDER BY Anio DESC, Folio DESC LIMIT ?"},
    // The same list written with OR sorts every matter of the area (hundreds of milliseconds at a million
    // matters); it stays here to show why the screens must use the UNION form below.
    {"RecientesConOR",
        "SELECT Folio, Anio, CveAreaEnt, NombreSuscriptor, ResumenAsunto, FechaEntregaFisica, NombreInteresado,"
        " ReferenciaAsunto, CT FROM DetalleDelAsunto WHERE CveAreaEnt = ? OR CveArea = ?"
        " ORDER BY Anio DESC, Folio DESC LIMIT ?"},
    {"RecientesConUNION",
        "SELECT a.Folio, a.Anio, a.CveAreaEnt, a.NombreSuscriptor, a.ResumenAsunto, a.FechaEntregaFisica,"
        " a.NombreInteresado, a.ReferenciaAsunto, a.CT FROM DetalleDelAsunto a JOIN"
        " (SELECT Folio, Anio, CveAreaEnt FROM (SELECT Folio, Anio, CveAreaEnt FROM DetalleDelAsunto"
        " WHERE CveAreaEnt = ? ORDER BY Anio DESC, Folio DESC LIMIT ?) UNION"
        " SELECT Folio, Anio, CveAreaEnt FROM (SELECT Folio, Anio, CveAreaEnt FROM DetalleDelAsunto"
        " WHERE CveArea = ? ORDER BY Anio DESC, Folio DESC LIMIT ?) ORDER BY Anio DESC, Folio DESC LIMIT ?) k"
        " ON a.Folio = k.Folio AND a.Anio = k.Anio AND a.CveAreaEnt = k.CveAreaEnt"
        " ORDER BY a.Anio DESC, a.Folio DESC"},
    {"Recordatorio",
        "SELECT Folio, Anio, ResumenAsunto FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND FechaRecordatorio = ?"},
};

constexpr int RegsARecuperar = 100;

struct Entorno {
    QString ruta;
    qint64 cantidad = 0;
    std::unique_ptr<Conexion> conexion;
    sqlite3 *crudo = nullptr;
    quint64 semilla = 1;
};
Entorno entorno;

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
        const qint64 folios = std::max<qint64>(1, GeneradorAsuntos::folios(entorno.cantidad, area, anio));
        const qint64 folio = 1 + qint64((r / 977) % quint64(folios));
        return {QStringLiteral("%1").arg(folio, 5, 10, QLatin1Char('0')),
            QString::number(GeneradorAsuntos::primerAnio(QDate::currentDate()) + anio), cveArea};
    }
    if (nombre == "RecientesDelArea")
        return {cveArea, RegsARecuperar};
    if (nombre == "RecientesConOR")
        return {cveArea, cveArea, RegsARecuperar};
    if (nombre == "RecientesConUNION")
        return {cveArea, RegsARecuperar, cveArea, RegsARecuperar, RegsARecuperar};
    return {cveArea, QDate::currentDate()};
}

int porConexion(const Consulta &c, const QVariantList &v)
{
    QSqlQuery q = entorno.conexion->consulta(QString::fromLatin1(c.sql), v);
    int filas = 0;
    while (q.next()) {
        const int columnas = q.record().count();
        for (int i = 0; i < columnas; ++i)
            benchmark::DoNotOptimize(q.value(i));
        ++filas;
    }
    return filas;
}

int porSqlite(const Consulta &c, const QVariantList &v)
{
    sqlite3_stmt *q = nullptr;
    sqlite3_prepare_v2(entorno.crudo, c.sql, -1, &q, nullptr);
    std::vector<QByteArray> textos;
    textos.reserve(size_t(v.size()));
    for (int i = 0; i < v.size(); ++i) {
        if (v.at(i).metaType().id() == QMetaType::Int) {
            sqlite3_bind_int(q, i + 1, v.at(i).toInt());
            continue;
        }
        const QVariant valor = v.at(i).metaType().id() == QMetaType::QDate ? Fechas::paraBD(v.at(i).toDate()) : v.at(i);
        textos.push_back(valor.toString().toUtf8());
        sqlite3_bind_text(q, i + 1, textos.back().constData(), int(textos.back().size()), SQLITE_STATIC);
    }
    int filas = 0;
    while (sqlite3_step(q) == SQLITE_ROW) {
        const int columnas = sqlite3_column_count(q);
        for (int i = 0; i < columnas; ++i)
            benchmark::DoNotOptimize(sqlite3_column_text(q, i));
        ++filas;
    }
    sqlite3_finalize(q);
    return filas;
}

// Times every single lookup, so that the median of single lookups is reported, not only the mean.
void mide(benchmark::State &estado, const Consulta &c, bool crudo)
{
    using Reloj = std::chrono::steady_clock;
    std::vector<double> tiempos;
    tiempos.reserve(1 << 16);
    quint64 semilla = entorno.semilla;
    qint64 filas = 0;
    for (auto _ : estado) {
        const QVariantList v = valores(c, semilla);
        const auto inicio = Reloj::now();
        filas += crudo ? porSqlite(c, v) : porConexion(c, v);
        tiempos.push_back(std::chrono::duration<double, std::micro>(Reloj::now() - inicio).count());
    }
    std::sort(tiempos.begin(), tiempos.end());
    estado.counters["mediana_us"] = tiempos[tiempos.size() / 2];
    estado.counters["p99_us"] = tiempos[tiempos.size() * 99 / 100];
    estado.counters["filas"] = double(filas) / double(tiempos.size());
}

// The console report, then one table of the medians and the ratio Conexion / sqlite3 of every lookup.
class ReporteConRazon : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &corridas) override
    {
        for (const Run &r : corridas) {
            const auto it = r.counters.find("mediana_us");
            if (it != r.counters.end())
                m_medianas[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(corridas);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-30s %14s %14s %8s  %s\n", "lookup", "Conexion (us)", "sqlite3 (us)", "ratio", "median < 1 ms");
        for (const Consulta &c : Consultas) {
            const std::string base = c.nombre;
            const auto a = m_medianas.find(base + "/Conexion");
            const auto b = m_medianas.find(base + "/sqlite3");
            if (a == m_medianas.end() || b == m_medianas.end())
                continue;
            std::printf("%-30s %14.1f %14.1f %8.2f  %s\n", c.nombre, a->second, b->second, a->second / b->second,
                a->second < 1000 && b->second < 1000 ? "yes" : "NO");
        }
    }

private:
    std::map<std::string, double> m_medianas;
};

void muestraPlanes()
{
    for (const Consulta &c : Consultas) {
        sqlite3_stmt *q = nullptr;
        const std::string sql = std::string("EXPLAIN QUERY PLAN ") + c.sql;
        sqlite3_prepare_v2(entorno.crudo, sql.c_str(), -1, &q, nullptr);
        std::printf("%s:", c.nombre);
        while (sqlite3_step(q) == SQLITE_ROW)
            std::printf(" [%s]", reinterpret_cast<const char *>(sqlite3_column_text(q, 3)));
        std::printf("\n");
        sqlite3_finalize(q);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    entorno.ruta = qEnvironmentVariable("VELTA_BENCH_DB", QStringLiteral("/tmp/velta-bench.sqlite"));
    entorno.cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    if (GeneradorAsuntos::asuntosEn(entorno.ruta) != entorno.cantidad) {
        std::printf("generating %lld matters into %s ...\n", entorno.cantidad, qPrintable(entorno.ruta));
        std::fflush(stdout);
        const auto r = GeneradorAsuntos::genera(entorno.ruta, entorno.cantidad);
        std::printf("generated %lld matters in %.1f s\n", r.asuntos, r.segundos);
    }
    entorno.conexion = Conexion::abre(ConfiguracionBD::sqlite(entorno.ruta));
    if (sqlite3_open_v2(qPrintable(entorno.ruta), &entorno.crudo, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 1;
    std::printf("%lld matters in %s\n", entorno.cantidad, qPrintable(entorno.ruta));
    muestraPlanes();

    for (const Consulta &c : Consultas) {
        for (const bool crudo : {false, true}) {
            const std::string nombre = std::string(c.nombre) + (crudo ? "/sqlite3" : "/Conexion");
            benchmark::RegisterBenchmark(nombre.c_str(), [&c, crudo](benchmark::State &s) {
                mide(s, c, crudo);
            })->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    ReporteConRazon reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    entorno.conexion.reset();
    sqlite3_close(entorno.crudo);
    return 0;
}
