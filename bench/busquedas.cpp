// Times, at several archive sizes, the lists of one person's matters (the interested party's and the subscriber's
// report queries, every row read) and the search panel's "Contenga" up to the grid's first rows, with a rare
// term, a term that matches nothing and a frequent one. Each is also run in the form the program used before (the
// name compared with two blanks appended, the texts folded and compared row by row), and the ratio of the two
// medians is shown: how many times faster the current form is; each "Contenga" against the goal of 30 ms.
//   VELTA_BENCH_TAMANOS  matters per database, comma-separated (default 10000,100000,1000000)
//   VELTA_BENCH_DIR      folder of the SQLite files velta-bench-busquedas-N.sqlite (default /tmp); each is
//                        generated when it does not hold N matters, and brought to the current schema
//   VELTA_BENCH_PG       postgresql://user@host:port; its databases velta_bench_busquedas_N are loaded with the
//                        same matters; the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES    runs per measurement (default 30)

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

// The goal for every "Contenga", at any size.
constexpr double ContengaObjetivoMs = 30;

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

// The grid's first rows of a query, as the search panel's model reads them.
void primeraPantalla(QSqlQuery q)
{
    ModeloDeConsulta modelo;
    if (!modelo.setQuery(std::move(q)))
        throw std::runtime_error("the search failed");
}

// The search as it was written before the text indexes, one statement read as the grid scrolls: every "contains"
// criterion compared row by row on SQLite; PostgreSQL may answer it through its trigram indexes.
QSqlQuery contengaComoAntes(Conexion &c, const QString &cveArea, const char *columna, const QString &termino)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(false);
    q.prepare(QStringLiteral(
        "SELECT a.Folio, a.Anio, a.CveAreaEnt, a.NombreSuscriptor, a.FechaEntregaFisica, a.NombreInteresado, a.CT,"
        " a.ReferenciaAsunto, a.ResumenAsunto, b.Nombre AS NombreArea FROM DetalleDelAsunto a LEFT JOIN Areas b"
        " ON b.CveArea = a.CveAreaEnt WHERE a.CveAreaEnt = ? AND sin_acentos(a.%1) LIKE sin_acentos(?) ESCAPE '\\'"
        " ORDER BY a.Anio DESC, a.Folio DESC, a.CveAreaEnt")
                  .arg(QLatin1String(columna)));
    q.addBindValue(cveArea);
    q.addBindValue(Dialecto::patronQueContiene(termino));
    if (!q.exec())
        throw std::runtime_error("the former search failed");
    return q;
}

struct Contenga {
    const char *nombre;
    Busqueda::CriterioTexto criterio;
    const char *columna;
    const char *termino;
};
const Contenga Busquedas[] = {
    {"Contenga raro (referencia)", Busqueda::Referencia, "ReferenciaAsunto", "/0042/"},
    {"Contenga sin coincidencias", Busqueda::Asunto, "ResumenAsunto", "pizarrón"},
    {"Contenga frecuente", Busqueda::Asunto, "ResumenAsunto", "becas"},
};

void mideBase(Conexion &c, int veces)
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
    for (const Contenga &b : Busquedas) {
        const QString termino = QString::fromUtf8(b.termino);
        const double ahora = mediana(veces, [&](int i) {
            Busqueda::Criterios k;
            k.CveAreaUsuario = area(i);
            k.CveAreaIntUsuario = QStringLiteral("000");
            k.operadores[b.criterio] = Busqueda::Operador::Contenga;
            k.textos[b.criterio] = termino;
            primeraPantalla(Busqueda::PorCriterios(c, k));
        });
        const double previo
            = mediana(veces, [&](int i) { primeraPantalla(contengaComoAntes(c, area(i), b.columna, termino)); });
        linea(b.nombre, ahora, previo);
        std::printf("  %-30s %12s target < %.0f ms: %s\n", "", "", ContengaObjetivoMs,
            ahora < ContengaObjetivoMs ? "ok" : "NO");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QList<qint64> tamanos;
    for (const QString &t : qEnvironmentVariable("VELTA_BENCH_TAMANOS", QStringLiteral("10000,100000,1000000"))
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        tamanos << t.toLongLong();
    const QString carpeta = qEnvironmentVariable("VELTA_BENCH_DIR", QStringLiteral("/tmp"));
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 30;
    try {
        for (const qint64 n : tamanos) {
            const QString ruta = QStringLiteral("%1/velta-bench-busquedas-%2.sqlite").arg(carpeta).arg(n);
            GeneradorAsuntos::asegura(ruta, n);
            {
                auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
                Esquema::actualiza(*c);
                std::printf("\nSQLite, %lld matters\n", n);
                mideBase(*c, veces);
            }
            if (!urlPg.isEmpty()) {
                auto c = Conexion::abre(GeneradorAsuntos::cargadaEnPostgres(
                    urlPg, QStringLiteral("velta_bench_busquedas_%1").arg(n), ruta, n));
                Esquema::actualiza(*c);
                std::printf("\nPostgreSQL, %lld matters\n", n);
                mideBase(*c, veces);
            }
        }
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-busquedas: %s\n", e.what());
        return 1;
    }
    return 0;
}
