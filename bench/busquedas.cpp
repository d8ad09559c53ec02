// Times, at several archive sizes, the lists of one person's matters (the interested party's and the subscriber's
// report queries, every row read, against the form the program used before: the name compared with two blanks
// appended) and the search panel's text criteria as clerks type them: every kind of text that once missed the goal,
// in each of the four searched columns, "Contenga" and "Empiece con", its first page and its next page read through
// the grid's model as the grid reads them, each against the goal of 30 ms. Exits with status 1 when any misses.
//   VELTA_BENCH_TAMANOS  matters per database, comma-separated (default 100000,1000000)
//   VELTA_BENCH_DIR      folder of the SQLite files velta-bench-busquedas-N.sqlite (default /tmp); each is
//                        generated when it does not hold N matters, and brought to the current schema
//   VELTA_BENCH_PG       postgresql://user@host:port; its databases velta_bench_busquedas_N are loaded with the
//                        same matters; the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES    runs per measurement (default 7)

#include "GeneradorAsuntos.h"

#include "controls/ModeloDeConsulta.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/procedures/Busqueda.h"
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// The goal for every search, first page and next, at any size.
constexpr double ObjetivoMs = 30;

double mediana(int veces, const std::function<void(int)> &accion)
{
    std::vector<double> t;
    accion(0); // warms the caches and the kept statements
    for (int i = 0; i < veces; ++i) {
        const auto inicio = Reloj::now();
        accion(i);
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

QString area(int i)
{
    return GeneradorAsuntos::claves().at(i % GeneradorAsuntos::Areas);
}

// Names that exist, read once: the list of a person is asked for by its name as the lists show it.
QStringList nombres(Conexion &c, const char *columna)
{
    QStringList r;
    for (QSqlQuery q = c.consulta(QStringLiteral("SELECT %1 FROM DetalleDelAsunto WHERE CveAreaEnt = '007'"
                                                 " ORDER BY Anio, Folio LIMIT 50")
                                      .arg(QLatin1String(columna)));
         q.next();)
        r << q.value(0).toString() + QStringLiteral("  ");
    return r;
}

int leeTodo(QSqlQuery q)
{
    int n = 0;
    while (q.next())
        ++n;
    return n;
}

// The search panel's text criteria as clerks type them, by kind (the kinds of texts that once took far longer than
// the goal), each column with texts of its own.
struct Caso {
    const char *clase;
    Busqueda::CriterioTexto criterio;
    const char *texto;
};
const Caso Casos[] = {
    {"common word, begins none", Busqueda::Asunto, "escuela"},
    {"common word, begins none", Busqueda::Asunto, "de la"},
    {"common word, begins none", Busqueda::Asunto, "técnica"},
    {"common word, begins none", Busqueda::Asunto, "Juárez"},
    {"phrase of common words", Busqueda::Asunto, "colar de la zona es"},
    {"phrase of common words", Busqueda::Asunto, "escolar 015, por tratarse"},
    {"phrase of common words", Busqueda::Asunto, "los sanitarios de la e"},
    {"long phrase", Busqueda::Asunto,
        "Solicita la rehabilitación de los sanitarios de la Escuela Primaria Benito Juárez, para el próximo ciclo"
        " escolar."},
    {"1-2 characters", Busqueda::Asunto, "zq"},
    {"1-2 characters", Busqueda::Asunto, "z"},
    {"found nowhere", Busqueda::Asunto, "pizarrón"},
    {"frequent", Busqueda::Asunto, "becas"},
    {"frequent, capitals", Busqueda::Asunto, "SOLICITA"},
    {"two common names", Busqueda::Suscriptor, "rosa cruz"},
    {"two common names", Busqueda::Suscriptor, "hernández lópez"},
    {"common word, begins none", Busqueda::Suscriptor, "lópez"},
    {"1-2 characters", Busqueda::Suscriptor, "zq"},
    {"frequent", Busqueda::Suscriptor, "PROFRA. MARIA"},
    {"found nowhere", Busqueda::Suscriptor, "pizarrón"},
    {"two common names", Busqueda::Interesado, "rosa cruz"},
    {"two common names", Busqueda::Interesado, "HERNANDEZ LOPEZ"},
    {"common word, begins none", Busqueda::Interesado, "garcía"},
    {"1-2 characters", Busqueda::Interesado, "zq"},
    {"frequent", Busqueda::Interesado, "o'farrill"},
    {"found nowhere", Busqueda::Interesado, "pizarrón"},
    {"rare", Busqueda::Referencia, "/0042/"},
    {"common word, begins none", Busqueda::Referencia, "2015"},
    {"1-2 characters", Busqueda::Referencia, "zq"},
    {"frequent", Busqueda::Referencia, "of/007"},
    {"found nowhere", Busqueda::Referencia, "pizarrón"},
};

const char *nombreColumna(Busqueda::CriterioTexto c)
{
    switch (c) {
    case Busqueda::Referencia:
        return "reference";
    case Busqueda::Suscriptor:
        return "subscriber";
    case Busqueda::Interesado:
        return "interested";
    default:
        return "summary";
    }
}

// Every case, "Contenga" and "Empiece con", first page and next page (as the grid reads them), against the goal.
// Returns how many missed it.
int mideCasos(Conexion &c, int veces)
{
    int fallidos = 0;
    // Each area's texts read once, as a clerk's own area's are after the first search: the runs take turns over
    // the areas. Two characters found in no summary are looked for in every one of the area's matters.
    for (int i = 0; i < GeneradorAsuntos::Areas; ++i) {
        Busqueda::Criterios b;
        b.CveAreaUsuario = area(i);
        b.CveAreaIntUsuario = QStringLiteral("000");
        b.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
        b.textos[Busqueda::Asunto] = QStringLiteral("qj");
        ModeloDeConsulta modelo;
        modelo.setQuery(Busqueda::PorCriterios(c, b));
    }
    std::printf("\n  %-10s %-25s %-12s %-28s %10s %10s  goal < %.0f ms\n", "column", "kind", "criterion", "text",
        "first ms", "next ms", ObjetivoMs);
    for (const Caso &k : Casos) {
        for (const Busqueda::Operador operador : {Busqueda::Operador::Contenga, Busqueda::Operador::ComienceCon}) {
            const auto criterios = [&](int i) {
                Busqueda::Criterios b;
                b.CveAreaUsuario = area(i);
                b.CveAreaIntUsuario = QStringLiteral("000");
                b.operadores[k.criterio] = operador;
                b.textos[k.criterio] = QString::fromUtf8(k.texto);
                return b;
            };
            int filas = 0;
            const double primera = mediana(veces, [&](int i) {
                ModeloDeConsulta modelo;
                if (!modelo.setQuery(Busqueda::PorCriterios(c, criterios(i))))
                    throw std::runtime_error("the search failed");
                filas = std::max(filas, modelo.rowCount());
            });
            // The next page, where the first one filled the grid's first read.
            bool hay = false;
            std::vector<double> t;
            for (int i = 0; i <= veces; ++i) {
                ModeloDeConsulta modelo;
                if (!modelo.setQuery(Busqueda::PorCriterios(c, criterios(i))))
                    throw std::runtime_error("the search failed");
                if (!modelo.canFetchMore())
                    continue;
                hay = true;
                const auto inicio = Reloj::now();
                modelo.fetchMore();
                if (i > 0) // the first warms the caches
                    t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
            }
            std::sort(t.begin(), t.end());
            const double siguiente = t.empty() ? 0 : t[t.size() / 2];
            const bool ok = primera < ObjetivoMs && siguiente < ObjetivoMs;
            fallidos += ok ? 0 : 1;
            char siguienteTexto[16] = "-";
            if (hay && !t.empty())
                std::snprintf(siguienteTexto, sizeof siguienteTexto, "%.2f", siguiente);
            std::printf("  %-10s %-25s %-12s %-28s %10.2f %10s  %s\n", nombreColumna(k.criterio), k.clase,
                operador == Busqueda::Operador::Contenga ? "Contenga" : "Empiece con",
                (QStringLiteral("\"") + QString::fromUtf8(k.texto).left(24) + QStringLiteral("\""))
                    .toUtf8()
                    .constData(),
                primera, siguienteTexto, ok ? "ok" : "NO");
            std::fflush(stdout);
            (void)filas;
        }
    }
    return fallidos;
}

void mideListas(Conexion &c, int veces)
{
    std::printf("  %-30s %12s %12s %8s\n", "", "now (ms)", "before (ms)", "ratio");
    auto linea = [](const char *nombre, double ahora, double antes) {
        std::printf("  %-30s %12.3f %12.3f %8.1f\n", nombre, ahora, antes, antes / ahora);
    };
    struct Lista {
        const char *nombre;
        Reportes::Diseno diseno;
        const char *columna;
    };
    const Lista listas[] = {{"asuntos del interesado", Reportes::TKMRAsuntosPorInteresado(), "NombreInteresado"},
        {"asuntos del suscriptor", Reportes::TKMRAsuntosPorSuscriptor(), "NombreSuscriptor"}};
    for (const Lista &l : listas) {
        const QStringList n = nombres(c, l.columna);
        const double ahora = mediana(veces, [&](int i) {
            Reportes::Reporte r(l.diseno, QStringLiteral("ENTIDAD"), {n.at(i % n.size())});
            r.carga(c);
            if (r.filas().empty())
                throw std::runtime_error("a person's list is empty");
        });
        const QString antes = QStringLiteral("SELECT d.Folio, d.Anio, a.Iniciales, d.FechaEnvioALaUAS,"
                                             " d.ResumenAsunto FROM DetalleDelAsunto d JOIN Areas a"
                                             " ON a.CveArea = d.CveAreaEnt WHERE d.%1 || '  ' = ?"
                                             " ORDER BY d.Anio, d.Folio, d.CveAreaEnt")
                                  .arg(QLatin1String(l.columna));
        const double previo = mediana(veces, [&](int i) { leeTodo(c.consulta(antes, {n.at(i % n.size())})); });
        linea(l.nombre, ahora, previo);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QList<qint64> tamanos;
    for (const QString &t : qEnvironmentVariable("VELTA_BENCH_TAMANOS", QStringLiteral("100000,1000000"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        tamanos << t.toLongLong();
    const QString carpeta = qEnvironmentVariable("VELTA_BENCH_DIR", QStringLiteral("/tmp"));
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 7;
    int fallidos = 0;
    try {
        for (const qint64 n : tamanos) {
            const QString ruta = QStringLiteral("%1/velta-bench-busquedas-%2.sqlite").arg(carpeta).arg(n);
            GeneradorAsuntos::asegura(ruta, n);
            {
                auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
                Esquema::actualiza(*c);
                std::printf("\nSQLite, %lld matters\n", n);
                mideListas(*c, veces);
                fallidos += mideCasos(*c, veces);
            }
            if (!urlPg.isEmpty()) {
                auto c = Conexion::abre(GeneradorAsuntos::cargadaEnPostgres(
                    urlPg, QStringLiteral("velta_bench_busquedas_%1").arg(n), ruta, n));
                Esquema::actualiza(*c);
                std::printf("\nPostgreSQL, %lld matters\n", n);
                mideListas(*c, veces);
                fallidos += mideCasos(*c, veces);
            }
        }
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        std::printf("\n%d case(s) missed the goal of %.0f ms\n", fallidos, ObjetivoMs);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-busquedas: %s\n", e.what());
        return 1;
    }
    return fallidos == 0 ? 0 : 1;
}
