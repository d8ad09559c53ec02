// Times the storing of a new matter (TKMIDetalleDelAsunto: the folio numbered under the area's lock, the row
// written, one transaction) on a table that already holds a million matters, against a bare INSERT of the same
// row, on SQLite and on PostgreSQL; then eight PostgreSQL connections storing at once.
//   VELTA_BENCH_CAPTURA_DB  the SQLite file (default /tmp/velta-bench-captura.sqlite); generated when it holds
//                           fewer matters than VELTA_BENCH_N
//   VELTA_BENCH_N           matters already stored (default 1000000)
//   VELTA_BENCH_PG          postgresql://user@host:port of a server to use (its database velta_bench_captura is
//                           created and loaded with the same matters); the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES       stores per single-connection measurement (default 2000)
//   VELTA_BENCH_SEGUNDOS    length of each concurrent run (default 10)
// Every matter the run stores carries the reference below and is deleted at the end, so the table keeps its size.

#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/Fechas.h"
#include "db/procedures/Captura.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

const QString Marca = QStringLiteral("BENCH-CAPTURA");
constexpr int Estaciones = 8;

using Reloj = std::chrono::steady_clock;

struct Tiempos {
    double mediana = 0, p99 = 0, media = 0; // milliseconds
};

Tiempos resume(std::vector<double> t)
{
    if (t.empty())
        return {};
    std::sort(t.begin(), t.end());
    double suma = 0;
    for (double x : t)
        suma += x;
    return {t[t.size() / 2], t[std::min(t.size() - 1, t.size() * 99 / 100)], suma / double(t.size())};
}

Tiempos mide(int veces, const std::function<void(int)> &accion)
{
    std::vector<double> t;
    t.reserve(size_t(veces));
    for (int i = 0; i < veces; ++i) {
        const auto inicio = Reloj::now();
        accion(i);
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    return resume(t);
}

// A matter as the capture screen sends it, in one of the 20 areas.
DetalleDelAsuntoNuevo asunto(int i)
{
    const QDate hoy = QDate::currentDate();
    DetalleDelAsuntoNuevo d;
    d.Anio = QString::number(hoy.year());
    d.CveAreaEnt = GeneradorAsuntos::claves().at(i % GeneradorAsuntos::Areas);
    d.CveCatAsunto = QStringLiteral("01");
    d.CveTipoAsunto = QStringLiteral("01");
    d.CveTipoDocto = QStringLiteral("02");
    d.CveOrigenDocto = QStringLiteral("01");
    d.ReferenciaAsunto = Marca;
    d.FechaEmision = hoy.addDays(-3);
    d.FechaRecepcion = hoy;
    d.NombreSuscriptor = QStringLiteral("PROFRA. GUADALUPE HERNÁNDEZ O'FARRILL");
    d.CargoSuscriptor = QStringLiteral("DIRECTORA DE ESCUELA");
    d.DependenciaSuscriptor = QStringLiteral("SECRETARÍA DE EDUCACIÓN DEL ESTADO DE KOXTLÁN");
    d.GeneroSuscriptor = QStringLiteral("M");
    d.CveMuniSuscriptor = QStringLiteral("087");
    d.CveLocaSuscriptor = QStringLiteral("0001");
    d.NombreInteresado = QStringLiteral("JOSÉ LUIS RAMÍREZ CRUZ");
    d.CalleYNumInteresado = QStringLiteral("CALLE MORELOS NÚM. 214");
    d.ColoniaInteresado = QStringLiteral("CENTRO");
    d.CveEstadoRepublica = QStringLiteral("KX");
    d.CPInteresado = QStringLiteral("25087");
    d.CveMuniInteresado = QStringLiteral("087");
    d.CveLocaInteresado = QStringLiteral("0001");
    d.ResumenAsunto = QStringLiteral("Solicita la rehabilitación de los sanitarios de la Escuela Primaria Benito Juárez"
                                     " antes de la temporada de lluvias. Anexa fotografías de los daños.");
    d.ObsAdicionalDelAsunto = QStringLiteral("Se recibió con anexos.");
    d.CveUsuario = QStringLiteral("captura");
    d.CT = QStringLiteral("25DPR0001A");
    return d;
}

// The same row as one INSERT with a folio given, in autocommit: what storing costs without numbering the folio,
// locking the area and reading the server's clock.
class InsercionDirecta {
public:
    explicit InsercionDirecta(Conexion &c)
        : m_c(c)
    {
    }

    void inserta(const DetalleDelAsuntoNuevo &d, const QString &folio)
    {
        const QDateTime ahora = QDateTime::currentDateTime();
        const QDateTime nula = Fechas::FechaNula();
        const QVariant sinClave(QMetaType::fromType<QString>());
        const std::vector<std::pair<const char *, QVariant>> columnas = {
            {"Folio", folio},
            {"Anio", d.Anio},
            {"CveAreaEnt", d.CveAreaEnt},
            {"CveCatAsunto", d.CveCatAsunto},
            {"CveTipoDocto", d.CveTipoDocto},
            {"CveTipoAsunto", d.CveTipoAsunto},
            {"ReferenciaAsunto", d.ReferenciaAsunto},
            {"CveOrigenDocto", d.CveOrigenDocto},
            {"FechaEmision", Fechas::inicioDelDia(d.FechaEmision)},
            {"FechaRecepcion", Fechas::inicioDelDia(d.FechaRecepcion)},
            {"NombreSuscriptor", d.NombreSuscriptor},
            {"CargoSuscriptor", d.CargoSuscriptor},
            {"DependenciaSuscriptor", d.DependenciaSuscriptor},
            {"GeneroSuscriptor", d.GeneroSuscriptor},
            {"CveMuniSuscriptor", d.CveMuniSuscriptor},
            {"CveLocaSuscriptor", d.CveLocaSuscriptor},
            {"NombreInteresado", d.NombreInteresado},
            {"CalleYNumInteresado", d.CalleYNumInteresado},
            {"ColoniaInteresado", d.ColoniaInteresado},
            {"CveEstadoRepublica", d.CveEstadoRepublica},
            {"CPInteresado", d.CPInteresado},
            {"CveMuniInteresado", d.CveMuniInteresado},
            {"CveLocaInteresado", d.CveLocaInteresado},
            {"OtraLocalidad", d.OtraLocalidad},
            {"TelInteresado", d.TelInteresado},
            {"ResumenAsunto", d.ResumenAsunto},
            {"FechaEnvioALaUAS", ahora},
            {"FechaVencimiento", nula},
            {"CveFuncionario", sinClave},
            {"CveCargo", sinClave},
            {"CveArea", sinClave},
            {"CveDependencia", sinClave},
            {"CveInstruccionAsunto", sinClave},
            {"CvePrioridadAsunto", sinClave},
            {"Indicacion", QString()},
            {"FechaEntregaFisica", nula},
            {"FechaDeAcuerdo", nula},
            {"FechaAceptaRechazaTurno", nula},
            {"ComenAceptaRechazaTurno", QString()},
            {"FechaActEdoAsunto", nula},
            {"ComenActEdoAsunto", QString()},
            {"ReferDoctoSecretaria", QString()},
            {"FechaRespuesta", nula},
            {"ReferDoctoRespuesta", QString()},
            {"ResumenRespuesta", QString()},
            {"TurnadoAlSec", QString()},
            {"FechaReturno", nula},
            {"ObsAdicionalDelAsunto", d.ObsAdicionalDelAsunto},
            {"CveEstatusSegui", QStringLiteral("PARATURNAR")},
            {"CveEstatusAsunto", QStringLiteral("CAPTURADO")},
            {"TipoDeRespuesta", QString()},
            {"MensajeSegui", QStringLiteral("Asunto en espera de ser turnado para darle seguimiento.")},
            {"TieneArchivoAdjunto", QStringLiteral("NO")},
            {"CveUsuario", d.CveUsuario},
            {"TipoOperacion", QStringLiteral("AC")},
            {"FechaOperacion", ahora},
            {"AsuntoAceptado", QStringLiteral("  ")},
            {"UsuarioCaptura", d.CveUsuario},
            {"CveAreaInt", QStringLiteral("000")},
            {"CT", d.CT},
            {"Antecedentes", QString()},
            {"FechaRecordatorio", nula},
            {"InstrucComenSec", QString()},
            {"FechaActEdoAsuntoSec", nula},
        };
        if (m_sql.isEmpty()) {
            QStringList nombres, marcas;
            for (const auto &c : columnas) {
                nombres << QLatin1String(c.first);
                marcas << QStringLiteral("?");
            }
            m_sql = QStringLiteral("INSERT INTO DetalleDelAsunto (%1) VALUES (%2)")
                        .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
        }
        QVariantList valores;
        for (const auto &c : columnas)
            valores << c.second;
        m_c.ejecuta(m_sql, valores, QStringLiteral("insertar el asunto"));
    }

private:
    Conexion &m_c;
    QString m_sql;
};

qint64 cuenta(Conexion &c)
{
    return c.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong();
}

void borraLoDelBanco(Conexion &c)
{
    c.ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE ReferenciaAsunto = ?"), {Marca});
}

struct Resultado {
    QString motor;
    qint64 previos = 0;
    Tiempos procedimiento;
    Tiempos directa;
    double objetivo = 0;
};

Resultado midePorUnaConexion(Conexion &c, const QString &motor, int veces, double objetivo)
{
    borraLoDelBanco(c);
    Resultado r{motor, cuenta(c), {}, {}, objetivo};
    std::printf("%s: %lld matters stored before the run\n", qPrintable(motor), r.previos);
    std::fflush(stdout);
    // Warm the caches and the prepared statements first.
    for (int i = 0; i < 50; ++i)
        TKMIDetalleDelAsunto(c, asunto(i));
    r.procedimiento = mide(veces, [&](int i) { TKMIDetalleDelAsunto(c, asunto(i)); });

    // The bare INSERT goes on after the last folio of each area, so that it takes no folio the procedure would.
    std::vector<int> siguiente(GeneradorAsuntos::Areas);
    const QString anio = QString::number(QDate::currentDate().year());
    for (int a = 0; a < GeneradorAsuntos::Areas; ++a)
        siguiente[size_t(a)] = c.valor(QStringLiteral("SELECT max(Folio) FROM DetalleDelAsunto"
                                                      " WHERE CveAreaEnt = ? AND Anio = ?"),
                                    {GeneradorAsuntos::claves().at(a), anio})
                                   .toString()
                                   .toInt()
            + 1;
    InsercionDirecta directa(c);
    auto insertaUna = [&](int i) {
        const int a = i % GeneradorAsuntos::Areas;
        directa.inserta(asunto(i), QStringLiteral("%1").arg(siguiente[size_t(a)]++, 5, 10, QLatin1Char('0')));
    };
    for (int i = 0; i < 50; ++i)
        insertaUna(i);
    r.directa = mide(veces, insertaUna);
    borraLoDelBanco(c);
    return r;
}

// Eight workstations storing for the given time, all in one area or each in its own; stores per second.
struct Concurrencia {
    const char *caso = "";
    qint64 guardados = 0;
    int fallas = 0;
    double segundos = 0;
    Tiempos latencia;
};

Concurrencia concurrentes(const ConfiguracionBD &config, bool mismaArea, double segundos)
{
    Concurrencia r;
    r.caso = mismaArea ? "8 workstations, one area" : "8 workstations, 8 areas";
    std::atomic<qint64> guardados{0};
    std::atomic<int> fallas{0};
    std::atomic<bool> salida{false};
    std::vector<std::vector<double>> tiempos(Estaciones);
    std::vector<std::thread> hilos;
    std::atomic<int> listas{0};
    for (int e = 0; e < Estaciones; ++e) {
        hilos.emplace_back([&, e] {
            try {
                auto c = Conexion::abre(config);
                ++listas;
                while (!salida.load() && listas.load() < Estaciones)
                    std::this_thread::yield();
                int i = 0;
                while (!salida.load()) {
                    const auto inicio = Reloj::now();
                    TKMIDetalleDelAsunto(*c, asunto(mismaArea ? 0 : e + 1 + Estaciones * i++));
                    tiempos[size_t(e)].push_back(
                        std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
                    ++guardados;
                }
            } catch (const std::exception &error) {
                ++fallas;
                std::fprintf(stderr, "workstation %d: %s\n", e, error.what());
            }
        });
    }
    while (listas.load() < Estaciones && fallas.load() == 0)
        std::this_thread::yield();
    QElapsedTimer reloj;
    reloj.start();
    std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
    salida = true;
    for (auto &h : hilos)
        h.join();
    r.segundos = double(reloj.nsecsElapsed()) / 1e9;
    r.guardados = guardados.load();
    r.fallas = fallas.load();
    std::vector<double> todos;
    for (const auto &t : tiempos)
        todos.insert(todos.end(), t.begin(), t.end());
    r.latencia = resume(todos);
    return r;
}

// The SQLite file with at least `cantidad` matters (the generator's, made when missing or short).
void preparaSqlite(const QString &ruta, qint64 cantidad)
{
    qint64 hay = -1;
    if (QFileInfo::exists(ruta)) {
        try {
            auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
            borraLoDelBanco(*c);
            hay = cuenta(*c);
        } catch (const ErrorBD &) {
            hay = -1;
        }
    }
    if (hay == cantidad)
        return;
    std::printf("generating %lld matters into %s ...\n", cantidad, qPrintable(ruta));
    std::fflush(stdout);
    const auto r = GeneradorAsuntos::genera(ruta, cantidad);
    std::printf("generated %lld matters in %.1f s\n", r.asuntos, r.segundos);
}

// The PostgreSQL database with the same organisation and matters as the SQLite file, loaded when it does not
// hold them yet.
ConfiguracionBD preparaPostgres(const QString &url, const QString &rutaSqlite, qint64 cantidad)
{
    const QString nombre = QStringLiteral("velta_bench_captura");
    const ConfiguracionBD config = GeneradorAsuntos::servidorPostgres(url, nombre);
    {
        auto admin = Conexion::abre(GeneradorAsuntos::servidorPostgres(url, QStringLiteral("postgres")));
        if (admin->existe(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {nombre})) {
            try {
                auto c = Conexion::abre(config);
                borraLoDelBanco(*c);
                if (cuenta(*c) == cantidad)
                    return config;
            } catch (const ErrorBD &) {
                // Not a loaded database: made again below.
            }
        }
    }
    GeneradorAsuntos::cargaEnPostgres(url, nombre, rutaSqlite);
    return config;
}

void imprime(const std::vector<Resultado> &resultados, const std::vector<Concurrencia> &concurrencia)
{
    std::printf("\n%-11s %10s %12s %10s %10s %14s %8s %9s  %s\n", "backend", "matters", "store med", "p99", "mean",
        "bare INSERT", "ratio", "target", "met");
    for (const Resultado &r : resultados)
        std::printf("%-11s %10lld %9.3f ms %7.3f ms %7.3f ms %11.3f ms %8.2f %6.1f ms  %s\n", qPrintable(r.motor),
            r.previos, r.procedimiento.mediana, r.procedimiento.p99, r.procedimiento.media, r.directa.mediana,
            r.procedimiento.mediana / r.directa.mediana, r.objetivo,
            r.procedimiento.mediana < r.objetivo ? "yes" : "NO");
    if (concurrencia.empty())
        return;
    std::printf("\n%-26s %9s %8s %10s %12s %10s %7s  %s\n", "PostgreSQL", "stores", "seconds", "stores/s",
        "latency med", "p99", "errors", "at least 500/s");
    for (const Concurrencia &c : concurrencia) {
        const double porSegundo = double(c.guardados) / c.segundos;
        std::printf("%-26s %9lld %8.1f %10.0f %9.3f ms %7.3f ms %7d  %s\n", c.caso, c.guardados, c.segundos, porSegundo,
            c.latencia.mediana, c.latencia.p99, c.fallas, porSegundo >= 500 && !c.fallas ? "yes" : "NO");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString rutaSqlite
        = qEnvironmentVariable("VELTA_BENCH_CAPTURA_DB", QStringLiteral("/tmp/velta-bench-captura.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 2000;
    const double segundos = qEnvironmentVariableIsSet("VELTA_BENCH_SEGUNDOS")
        ? qEnvironmentVariable("VELTA_BENCH_SEGUNDOS").toDouble()
        : 10.0;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    try {
        std::vector<Resultado> resultados;
        std::vector<Concurrencia> concurrencia;
        preparaSqlite(rutaSqlite, cantidad);
        {
            auto c = Conexion::abre(ConfiguracionBD::sqlite(rutaSqlite));
            resultados.push_back(midePorUnaConexion(*c, QStringLiteral("SQLite"), veces, 5.0));
        }
        if (urlPg.isEmpty()) {
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        } else {
            const ConfiguracionBD config = preparaPostgres(urlPg, rutaSqlite, cantidad);
            auto c = Conexion::abre(config);
            resultados.push_back(midePorUnaConexion(*c, QStringLiteral("PostgreSQL"), veces, 10.0));
            for (const bool mismaArea : {true, false}) {
                concurrencia.push_back(concurrentes(config, mismaArea, segundos));
                borraLoDelBanco(*c);
            }
        }
        imprime(resultados, concurrencia);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-captura: %s\n", e.what());
        return 1;
    }
    return 0;
}
