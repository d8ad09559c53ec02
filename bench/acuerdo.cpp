// Times the routing sheet on a database of generated matters: from the click to the destination question (the
// layout opened and its rows read through TKMSPlantillaAcuerdo: the session's scratch rows replaced and the
// matter read with its descriptions, copies and internal areas, in one transaction) for one matter, against a
// bare keyed SELECT of the same matter row on the same connection; median, 90th percentile and their ratio.
// Target: under 300 ms on both backends.
//   VELTA_BENCH_DB     the SQLite file (default /tmp/velta-bench.sqlite; generated when missing or of another size)
//   VELTA_BENCH_N      its number of matters (default 1000000)
//   VELTA_BENCH_VECES  sheets per backend (default 200)
//   VELTA_BENCH_PG     postgresql://user@host:port of a server for the same on PostgreSQL (loaded from the file)

#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr double Meta = 0.3;

struct Medida {
    double mediana = 0;
    double p90 = 0;
};

Medida mide(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 9 / 10)]};
}

bool corre(const char *motor, const ConfiguracionBD &config, int veces)
{
    auto c = Conexion::abre(config);
    // Matters spread over the table, drawn once so that both measurements read the same ones.
    std::vector<ClaveAsunto> claves;
    QSqlQuery q = c->consulta(QStringLiteral("SELECT Folio, Anio, CveAreaEnt FROM DetalleDelAsunto"
                                             " WHERE CveFuncionario IS NOT NULL ORDER BY Anio, Folio, CveAreaEnt"));
    std::vector<ClaveAsunto> todas;
    while (q.next())
        todas.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    if (todas.empty()) {
        std::printf("%s: no routed matters\n", motor);
        return false;
    }
    std::mt19937 azar(17);
    for (int i = 0; i < veces; ++i)
        claves.push_back(todas[azar() % todas.size()]);

    std::vector<double> hoja;
    std::vector<double> directa;
    for (const ClaveAsunto &clave : claves) {
        QElapsedTimer reloj;
        reloj.start();
        Reportes::Reporte r(Reportes::TKMRAcuerdoDe({clave}), QStringLiteral("ENTIDAD"),
            {QStringLiteral("ÁREA"), QStringLiteral("false"), true, true});
        r.carga(*c);
        hoja.push_back(double(reloj.nsecsElapsed()) / 1e9);
        if (r.filas().size() != 1) {
            std::printf(
                "%s: %s/%s read %zu rows\n", motor, qPrintable(clave.Folio), qPrintable(clave.Anio), r.filas().size());
            return false;
        }
        reloj.restart();
        const auto fila = c->primerRegistro(
            QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
            {clave.Folio, clave.Anio, clave.CveAreaEnt});
        directa.push_back(double(reloj.nsecsElapsed()) / 1e9);
        if (!fila)
            return false;
    }
    const Medida h = mide(hoja);
    const Medida d = mide(directa);
    std::printf("%-9s sheet to question: median %.2f ms, p90 %.2f ms (target %.0f ms) %s\n", motor, h.mediana * 1e3,
        h.p90 * 1e3, Meta * 1e3, h.p90 <= Meta ? "ok" : "OVER");
    std::printf("%-9s keyed SELECT:      median %.3f ms, p90 %.3f ms; TKMSPlantillaAcuerdo / SELECT = %.1f\n", motor,
        d.mediana * 1e3, d.p90 * 1e3, d.mediana > 0 ? h.mediana / d.mediana : 0.0);
    return h.p90 <= Meta;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString ruta = qEnvironmentVariable("VELTA_BENCH_DB", QStringLiteral("/tmp/velta-bench.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIntValue("VELTA_BENCH_N") > 0 ? qEnvironmentVariableIntValue("VELTA_BENCH_N") : 1000000;
    const int veces = qEnvironmentVariableIntValue("VELTA_BENCH_VECES") > 0
        ? qEnvironmentVariableIntValue("VELTA_BENCH_VECES")
        : 200;
    try {
        GeneradorAsuntos::asegura(ruta, cantidad);
        ConfiguracionBD sqlite;
        sqlite.motor = Motor::Sqlite;
        sqlite.ruta = ruta;
        bool bien = corre("SQLite", sqlite, veces);
        const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        else
            bien = corre("PostgreSQL", GeneradorAsuntos::aseguraEnPostgres(urlPg, ruta, cantidad), veces) && bien;
        return bien ? 0 : 1;
    } catch (const std::exception &e) {
        std::printf("failed: %s\n", e.what());
        return 2;
    }
}
