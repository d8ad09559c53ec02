// Times storing a new matter (TKMIDetalleDelAsunto: the folio taken from the area's counter, the row written, one
// transaction) on a table that already holds a million matters, against a bare INSERT of the same row into the same
// schema without the text index of the searches (a copy of the database without it), and against the same
// procedure on that copy, on SQLite (with the program's synchronous=NORMAL and with synchronous=FULL) and on
// PostgreSQL; then eight PostgreSQL connections storing at once, all into one area (against a bare loop that takes
// the folio with the program's own INSERT ... ON CONFLICT on the same counter row and inserts the same row through
// libpq) and each into its own area. The stored matters vary as the generator's do, each with the key of its
// attempt as the capture screen sends it. A fourth side times the bare INSERT's statement and its COMMIT apart, in a
// transaction of its own, so the steps of a store print beside the ratio: the flush, the statement, the folio and
// transaction, the text index; beside the times, each side's cost to this process per store, which the machine's
// load changes little: its thread's CPU time and its write calls and bytes (all of a SQLite store's work; a
// PostgreSQL server's is its own), and on SQLite the pages it wrote to the log. For the instructions of each side,
// run it under callgrind with --collect-atstart=no and --toggle-collect='TKMIDetalleDelAsunto*' or
// '*insertaDirecto*'. The sides alternate sample by sample, the concurrent cases run by run; every case
// runs three times and prints the median of the runs and their spread. On PostgreSQL a fifth side sends by hand,
// through libpq, the very statements a store sends, into the same database (its odd areas): BEGIN and the save's
// limit in one message with the store's one statement (prepared once, as the program keeps it), its answer read,
// then COMMIT (the '*AManoLibpq*' functions under callgrind). The targets printed are the goals: a store within 1.1
// times the bare INSERT without the text index on SQLite, within 1.1 times the same statements by hand on PostgreSQL
// (where the bare INSERT stays beside it as a reference), and eight workstations in one area storing at 90 % of the
// bare loop's rate. The allocator is set as the program sets it at start-up. Last, on SQLite, a search right after
// many stores is timed against the same search before them (the searches' copy of the texts takes each matter as it
// is stored, so that no search pays for a day's captures): a search of an area's summaries for a text found nowhere,
// which walks the area's whole copy; target within 1.2 times the same search on a copy of the file as it was before
// the stores, timed beside the searches after them (see mideBusquedaTrasGuardar), the median of three runs, each
// with its own stores (deleted after it) and copy. As in the program, the session's
// connection stores and searches through the handle the searches were prepared on; the search right after the first
// store shows what a store costs the next search. The same search again later shows what the area's own growth by
// the stored matters adds (a twentieth of the stores go to the searched area).
//   VELTA_BENCH_CAPTURA_DB  the SQLite file (default /tmp/velta-bench-captura.sqlite); generated when it holds
//                           another number of matters than VELTA_BENCH_N. Its copies without the text index are
//                           the same name with "-sin-indice", "-sin-indice-directa" and "-sin-indice-pasos" added,
//                           made anew on each run; its copy as it was before the search's stores, "-antes" added,
//                           is removed after them
//   VELTA_BENCH_N           matters already stored (default 1000000)
//   VELTA_BENCH_PG          postgresql://user@host:port of a server to use (its database velta_bench_captura is
//                           created and loaded with the same matters, and copied to velta_bench_captura_sin without
//                           the searches' folded texts and their indexes); the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES       stores per side and run on one connection (default 1000)
//   VELTA_BENCH_SEGUNDOS    length of each concurrent run (default 5)
//   VELTA_BENCH_SIN_AJUSTE  set: leaves the allocator as the C library sets it
//   VELTA_BENCH_TRAS_GUARDAR stores before the search timed right after them (default 20000; 0 skips it)
// Every matter the run stores carries the generator's bench reference and is deleted after each case, so the
// tables keep their size.

#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "db/Dialecto.h"
#include "db/Fechas.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Captura.h"
#include "platform/Asignador.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QUuid>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <libpq-fe.h>
#include <memory>
#include <sched.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

const QString &Marca = GeneradorAsuntos::MarcaDeBanco;
constexpr int Estaciones = 8;
constexpr int Corridas = 3;
// The goals.
// A store against the bare INSERT without the text index (SQLite), against the same statements by hand
// (PostgreSQL).
constexpr double RazonObjetivo = 1.1;
constexpr double ParteDelLazoObjetivo = 0.9; // eight workstations in one area against the bare loop

using Reloj = std::chrono::steady_clock;

double mediana(std::vector<double> t)
{
    if (t.empty())
        return 0;
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The median of the runs' figures and their spread.
struct Figura {
    double mediana = 0, minimo = 0, maximo = 0;
};

Figura figura(const std::vector<double> &corridas)
{
    return {mediana(corridas), *std::min_element(corridas.begin(), corridas.end()),
        *std::max_element(corridas.begin(), corridas.end())};
}

QString textoFolio(qint64 n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

// What a store costs this process, which the machine's load changes little: the CPU time of the calling thread
// (user and system, ms) and its write calls and bytes written (the database file and its log on SQLite; a
// PostgreSQL server's work is its own, and libpq's socket calls are not counted).
struct Gasto {
    double cpu = 0;
    double escrituras = 0;
    double bytes = 0;
    double paginas = 0; // pages the store wrote to SQLite's log; none counted on PostgreSQL
};

// The pages this SQLite connection has written to its log so far (0 on PostgreSQL): what a store writes, whatever
// the machine's load and disk.
double paginasEscritas(Conexion &c)
{
    const QVariant manejador = c.db().driver()->handle();
    if (!manejador.isValid() || qstrcmp(manejador.typeName(), "sqlite3*") != 0)
        return 0;
    int actual = 0, maximo = 0;
    sqlite3_db_status(
        *static_cast<sqlite3 *const *>(manejador.data()), SQLITE_DBSTATUS_CACHE_WRITE, &actual, &maximo, 0);
    return actual;
}

// This thread's write calls and bytes written so far (the CPU time is left to GeneradorAsuntos::cpuDelHilo).
Gasto escriturasHastaAhora()
{
    Gasto g;
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (io.open(QIODevice::ReadOnly)) {
        for (const QByteArray &linea : io.readAll().split('\n')) {
            const QList<QByteArray> partes = linea.split(':');
            if (partes.size() != 2)
                continue;
            if (partes[0] == "syscw")
                g.escrituras = partes[1].trimmed().toDouble();
            else if (partes[0] == "wchar")
                g.bytes = partes[1].trimmed().toDouble();
        }
    }
    return g;
}

// The row TKMIDetalleDelAsunto writes, column by column, with the folio given.
std::vector<std::pair<const char *, QVariant>> fila(const DetalleDelAsuntoNuevo &d, const QString &folio)
{
    const QDateTime ahora = Fechas::alSegundo(QDateTime::currentDateTime());
    const QDateTime nula = Fechas::FechaNula();
    const QVariant sinClave(QMetaType::fromType<QString>());
    const QVariant ct = d.CT.isEmpty() ? sinClave : QVariant(d.CT);
    return {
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
        {"CT", ct},
        {"Antecedentes", QString()},
        {"FechaRecordatorio", nula},
        {"InstrucComenSec", QString()},
        {"FechaActEdoAsuntoSec", nula},
        {"IntentoCaptura", d.IntentoCaptura.isEmpty() ? sinClave : QVariant(d.IntentoCaptura)},
    };
}

// A new matter as the capture screen stores it: with the key of its attempt.
DetalleDelAsuntoNuevo nuevo(quint64 semilla, const QString &area)
{
    DetalleDelAsuntoNuevo d = GeneradorAsuntos::asuntoNuevo(semilla, area);
    d.IntentoCaptura = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return d;
}

// The INSERT of that row, its values by position ('?', or libpq's $1, $2 ...).
QString insercion(bool numerados)
{
    QStringList nombres, marcas;
    for (const auto &c : fila(GeneradorAsuntos::asuntoNuevo(1, QStringLiteral("001")), QStringLiteral("00001"))) {
        nombres << QLatin1String(c.first);
        marcas << (numerados ? QStringLiteral("$%1").arg(marcas.size() + 1) : QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO DetalleDelAsunto (%1) VALUES (%2)")
        .arg(nombres.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

// The bare INSERT through Conexion, in autocommit: what storing costs without taking a folio and a transaction.
void insertaDirecto(Conexion &c, const DetalleDelAsuntoNuevo &d, const QString &folio)
{
    static const QString sql = insercion(false);
    QVariantList valores;
    for (const auto &columna : fila(d, folio))
        valores << columna.second;
    c.ejecuta(sql, valores, QStringLiteral("insertar el asunto"));
}

void borraLoDelBanco(Conexion &c)
{
    c.ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE ReferenciaAsunto = ?"), {Marca});
}

qint64 cuenta(Conexion &c)
{
    return c.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong();
}

QString anioActual()
{
    return QString::number(QDate::currentDate().year());
}

struct PorUnaConexion {
    QString caso;
    qint64 previos = 0;
    // Medians of single stores, ms: the procedure, the procedure without the text index, the bare INSERT without it.
    Figura procedimiento, sinIndice, directa;
    Figura razon, razonDelIndice; // procedure / bare INSERT; procedure / procedure without the index
    // The steps, medians of the runs' medians, ms: the bare INSERT in a transaction of its own, its statement and its
    // COMMIT (the flush to disk) timed apart.
    Figura sentencia, confirmacion;
    // Each side's cost to this process per store, averaged over every run: the procedure, the procedure without the
    // text index, the bare INSERT.
    Gasto gastoProcedimiento, gastoSinIndice, gastoDirecta;
    // PostgreSQL: the store's statements sent by hand into the same database, ms, and procedure / by hand.
    bool conAMano = false;
    Figura aMano, razonAMano;
    Gasto gastoAMano;
};

// On the database with the text index (c) the procedure stores into the even areas; on its copy without it (sin)
// the procedure stores into the even areas too, and on two more copies without it the bare INSERT
// stores into the odd ones (each area's next folios after its stored ones); the four alternate store by store;
// three runs. Each side has a connection of its own (on SQLite, a file of its own): a connection that served two
// sides found its caches warmer than one that served one, which alone made a store look 1.09 times slower than
// the same store on a copy of the same file.
PorUnaConexion midePorUnaConexion(Conexion &c, Conexion &sin, Conexion &paraDirecta, Conexion &paraPasos,
    const QString &caso, int veces, const std::function<void(const DetalleDelAsuntoNuevo &)> &aMano = {})
{
    for (Conexion *k : {&c, &sin, &paraDirecta, &paraPasos})
        borraLoDelBanco(*k);
    PorUnaConexion r{caso, cuenta(c), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, bool(aMano), {}, {}, {}};
    std::printf("%s: %lld matters stored before the run\n", qPrintable(caso), r.previos);
    std::fflush(stdout);
    const QStringList areas = GeneradorAsuntos::claves();
    std::vector<qint64> siguiente(size_t(GeneradorAsuntos::Areas));
    for (int a = 1; a < GeneradorAsuntos::Areas; a += 2)
        siguiente[size_t(a)] = paraDirecta
                                   .valor(QStringLiteral("SELECT max(Folio) FROM DetalleDelAsunto"
                                                         " WHERE CveAreaEnt = ? AND Anio = ?"),
                                       {areas.at(a), anioActual()})
                                   .toString()
                                   .toLongLong()
            + 1;
    quint64 semilla = 1;
    const auto guarda = [&](int i) { TKMIDetalleDelAsunto(c, nuevo(semilla++, areas.at(2 * (i % 10)))); };
    const auto guardaSin = [&](int i) { TKMIDetalleDelAsunto(sin, nuevo(semilla++, areas.at(2 * (i % 10)))); };
    const auto inserta = [&](int i) {
        const int a = 2 * (i % 10) + 1;
        insertaDirecto(paraDirecta, nuevo(semilla++, areas.at(a)), textoFolio(siguiente[size_t(a)]++));
    };
    // The store's statements by hand, into the odd areas of the same database.
    const auto guardaAMano = [&](int i) { aMano(nuevo(semilla++, areas.at(2 * (i % 10) + 1))); };
    // The bare INSERT again, in a transaction of its own, its statement and its COMMIT timed apart (into the odd
    // areas too, after the bare INSERT's folios).
    std::vector<double> *tiempoSentencia = nullptr, *tiempoConfirmacion = nullptr;
    const auto porPasos = [&](int i) {
        const int a = 2 * (i % 10) + 1;
        const DetalleDelAsuntoNuevo d = nuevo(semilla++, areas.at(a));
        const QString folio = textoFolio(siguiente[size_t(a)]++);
        paraPasos.iniciaTransaccion();
        const auto inicio = Reloj::now();
        insertaDirecto(paraPasos, d, folio);
        const auto escrito = Reloj::now();
        paraPasos.confirmaTransaccion();
        const auto confirmado = Reloj::now();
        if (tiempoSentencia) {
            tiempoSentencia->push_back(std::chrono::duration<double, std::milli>(escrito - inicio).count());
            tiempoConfirmacion->push_back(std::chrono::duration<double, std::milli>(confirmado - escrito).count());
        }
    };
    for (int i = 0; i < 50; ++i) { // warms the caches and the kept statements
        guarda(i);
        guardaSin(i);
        inserta(i);
        porPasos(i);
        if (aMano)
            guardaAMano(i);
    }
    std::vector<double> procedimiento, sinIndice, directa, razon, razonDelIndice, sentencia, confirmacion, aManos,
        razonAMano;
    Gasto gastos[4], ninguno; // the procedure, without the index, the bare INSERT, by hand; the steps' is not kept
    for (int corrida = 0; corrida < Corridas; ++corrida) {
        std::vector<double> tp, ts, td, tn, tc, tpasos, tm;
        tiempoSentencia = &tn;
        tiempoConfirmacion = &tc;
        for (int i = 0; i < veces; ++i) {
            const auto mide
                = [&](const std::function<void(int)> &f, Conexion &conexion, std::vector<double> &t, Gasto &gasto) {
                      // The reads of the counters stay outside what is counted.
                      const double paginas = paginasEscritas(conexion);
                      const Gasto antes = escriturasHastaAhora();
                      const double cpu = GeneradorAsuntos::cpuDelHilo();
                      const auto inicio = Reloj::now();
                      f(i);
                      t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
                      gasto.cpu += GeneradorAsuntos::cpuDelHilo() - cpu;
                      const Gasto despues = escriturasHastaAhora();
                      gasto.escrituras += despues.escrituras - antes.escrituras;
                      gasto.bytes += despues.bytes - antes.bytes;
                      gasto.paginas += paginasEscritas(conexion) - paginas;
                  };
            // Each side takes each place in turn.
            std::vector<std::tuple<std::function<void(int)>, Conexion *, std::vector<double> *, Gasto *>> lados
                = {{guarda, &c, &tp, &gastos[0]}, {guardaSin, &sin, &ts, &gastos[1]},
                    {inserta, &paraDirecta, &td, &gastos[2]}, {porPasos, &paraPasos, &tpasos, &ninguno}};
            if (aMano)
                lados.push_back({guardaAMano, &c, &tm, &gastos[3]});
            const int Lados = int(lados.size());
            for (int k = 0; k < Lados; ++k) {
                const auto &[f, conexion, t, gasto] = lados[(i + k) % Lados];
                mide(f, *conexion, *t, *gasto);
            }
        }
        procedimiento.push_back(mediana(tp));
        sinIndice.push_back(mediana(ts));
        directa.push_back(mediana(td));
        sentencia.push_back(mediana(tn));
        confirmacion.push_back(mediana(tc));
        razon.push_back(procedimiento.back() / directa.back());
        razonDelIndice.push_back(procedimiento.back() / sinIndice.back());
        if (aMano) {
            aManos.push_back(mediana(tm));
            razonAMano.push_back(procedimiento.back() / aManos.back());
        }
    }
    r.procedimiento = figura(procedimiento);
    r.sinIndice = figura(sinIndice);
    r.directa = figura(directa);
    r.razon = figura(razon);
    r.razonDelIndice = figura(razonDelIndice);
    r.sentencia = figura(sentencia);
    r.confirmacion = figura(confirmacion);
    if (aMano) {
        r.aMano = figura(aManos);
        r.razonAMano = figura(razonAMano);
    }
    for (Gasto *g : {&gastos[0], &gastos[1], &gastos[2], &gastos[3]}) {
        const double n = double(Corridas) * veces;
        *g = {g->cpu / n, g->escrituras / n, g->bytes / n, g->paginas / n};
    }
    r.gastoProcedimiento = gastos[0];
    r.gastoSinIndice = gastos[1];
    r.gastoDirecta = gastos[2];
    r.gastoAMano = gastos[3];
    for (Conexion *k : {&c, &sin, &paraDirecta, &paraPasos})
        borraLoDelBanco(*k);
    return r;
}

// Removes a SQLite file and its log files.
void borraArchivoSqlite(const QString &ruta)
{
    for (const QString &sufijo : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(ruta + sufijo);
}

// A copy of a SQLite file, its name the file's with the suffix added, made anew on each run.
QString otraCopia(const QString &ruta, const QString &sufijo)
{
    const QString copia = ruta + sufijo;
    borraArchivoSqlite(copia);
    {
        // The file whole, its log written into it, so that the copy holds what its connections read.
        auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
        if (c->valor(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt() != 0)
            throw std::runtime_error("the log of " + ruta.toStdString() + " could not be written into it for its copy");
    }
    if (!QFile::copy(ruta, copia))
        throw std::runtime_error("cannot copy " + ruta.toStdString());
    return copia;
}

// A copy of the SQLite file without the searches' text index: its triggers, tables and index dropped. A store
// writes the copy of its matter's texts as it stores it: those statements still run there, against a view that
// keeps nothing (see sinCopiaDeTextos), so that the store without the index differs from the store by the pages the
// copy and its indexes take.
QString copiaSinIndice(const QString &ruta)
{
    const QString copia = otraCopia(ruta, QStringLiteral("-sin-indice"));
    auto c = Conexion::abre(ConfiguracionBD::sqlite(copia));
    for (const char *t : {"TR_Asunto_TextoPlegadoCambio", "TR_Asunto_TextoPlegadoBaja", "TR_Asunto_UltimaFilaBaja",
             "TR_Asunto_UltimaFilaCambio"})
        c->ejecuta(QStringLiteral("DROP TRIGGER %1").arg(QLatin1String(t)));
    for (const char *t : {"TextoPlegado", "TextoRetirado"})
        c->ejecuta(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
    c->ejecuta(QStringLiteral("DROP INDEX IX_Asunto_TextoPendiente"));
    return copia;
}

// On a connection to that copy, the searches' copy of the texts as a view that keeps nothing written to it.
void sinCopiaDeTextos(Conexion &c)
{
    c.ejecuta(QStringLiteral("CREATE TEMP VIEW TextoPlegado AS SELECT '' AS CveAreaEnt, '' AS Anio, '' AS Folio,"
                             " '' AS ReferenciaAsunto, '' AS NombreSuscriptor, '' AS NombreInteresado,"
                             " '' AS ResumenAsunto WHERE 0"));
    c.ejecuta(QStringLiteral("CREATE TEMP TRIGGER TR_TextoPlegado_Nada INSTEAD OF INSERT ON TextoPlegado BEGIN"
                             " SELECT 1; END"));
}

// A copy of the PostgreSQL database without the searches' folded texts and their indexes.
ConfiguracionBD copiaSinIndicePostgres(const QString &url, const ConfiguracionBD &origen)
{
    const QString nombre = origen.nombre + QStringLiteral("_sin");
    {
        auto admin = Conexion::abre(GeneradorAsuntos::servidorPostgres(url, QStringLiteral("postgres")));
        admin->ejecuta(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = ?"),
            {origen.nombre});
        admin->ejecuta(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nombre));
        admin->ejecuta(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(nombre, origen.nombre));
    }
    const ConfiguracionBD config = GeneradorAsuntos::servidorPostgres(url, nombre);
    auto c = Conexion::abre(config);
    // The table takes its indexes with it, the functions their triggers.
    c->ejecuta(QStringLiteral("DROP TABLE TextoPlegado"));
    c->ejecuta(QStringLiteral("DROP FUNCTION texto_plegado_alta, texto_plegado_cambio, texto_plegado_baja CASCADE"));
    c->ejecuta(QStringLiteral("ANALYZE DetalleDelAsunto"));
    return config;
}

// Eight workstations storing for the given time; stores per second of the whole run, the clock started before
// the first store.
struct Concurrencia {
    std::string caso;
    Figura porSegundo;
    Figura latencia; // median latency of each run, ms
    int fallas = 0;
};

double corre(double segundos, const std::function<std::function<void(int)>(int)> &estacion,
    std::vector<double> &tiempos, std::atomic<int> &fallas)
{
    std::atomic<bool> salida{false}, arranca{false};
    std::atomic<int> listas{0};
    std::atomic<qint64> guardados{0};
    std::vector<std::vector<double>> t(Estaciones);
    std::vector<std::thread> hilos;
    for (int e = 0; e < Estaciones; ++e) {
        hilos.emplace_back([&, e] {
            try {
                const std::function<void(int)> guarda = estacion(e); // opens its connection
                ++listas;
                while (!arranca.load())
                    std::this_thread::yield();
                for (int i = 0; !salida.load(); ++i) {
                    const auto inicio = Reloj::now();
                    guarda(i);
                    t[size_t(e)].push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
                    ++guardados;
                }
            } catch (const std::exception &error) {
                ++listas;
                ++fallas;
                std::fprintf(stderr, "workstation %d: %s\n", e, error.what());
            }
        });
    }
    while (listas.load() < Estaciones)
        std::this_thread::yield();
    QElapsedTimer reloj;
    reloj.start();
    arranca = true;
    std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
    salida = true;
    for (auto &h : hilos)
        h.join();
    const double transcurrido = double(reloj.nsecsElapsed()) / 1e9;
    std::vector<double> todos;
    for (const auto &x : t)
        todos.insert(todos.end(), x.begin(), x.end());
    tiempos.push_back(mediana(todos));
    return double(guardados.load()) / transcurrido;
}

// A case of eight workstations: its name and what opens each workstation's store.
struct CasoConcurrente {
    std::string caso;
    std::function<std::function<void(int)>(int)> estacion;
};

// Every case runs three times, the cases taking turns run by run, so that all of them see the same machine.
std::vector<Concurrencia> concurrentes(const std::vector<CasoConcurrente> &casos, Conexion &limpia, double segundos)
{
    std::vector<std::vector<double>> porSegundo(casos.size()), latencias(casos.size());
    std::vector<std::atomic<int>> fallas(casos.size());
    for (int corrida = 0; corrida < Corridas; ++corrida) {
        for (size_t k = 0; k < casos.size(); ++k) {
            porSegundo[k].push_back(corre(segundos, casos[k].estacion, latencias[k], fallas[k]));
            borraLoDelBanco(limpia);
        }
    }
    std::vector<Concurrencia> r;
    for (size_t k = 0; k < casos.size(); ++k)
        r.push_back({casos[k].caso, figura(porSegundo[k]), figura(latencias[k]), fallas[k].load()});
    return r;
}

// '?' placeholders to libpq's $1, $2 ... (the statements given here hold no '?' inside quotes).
QByteArray numerada(const QString &sql)
{
    QString salida;
    int n = 0;
    for (const QChar c : sql)
        salida += c == u'?' ? u'$' + QString::number(++n) : QString(c);
    return salida.toUtf8();
}

// The bare loop of one workstation: BEGIN, the folio taken with the program's own statement on the area's
// counter row, the same row inserted, COMMIT, each a statement prepared once on libpq.
class BaseLibpq {
public:
    explicit BaseLibpq(const ConfiguracionBD &c)
        : m_pg(GeneradorAsuntos::conectaLibpq(c))
    {
        const DetalleDelAsuntoNuevo muestra = GeneradorAsuntos::asuntoNuevo(1, GeneradorAsuntos::claves().at(0));
        prepara("folio", numerada(sentenciaTomaFolio(Dialecto(Motor::Postgres), muestra).sql));
        prepara("inserta", insercion(true).toUtf8());
    }
    ~BaseLibpq() { PQfinish(m_pg); }

    void guarda(const DetalleDelAsuntoNuevo &d)
    {
        ejecuta("BEGIN");
        std::vector<QByteArray> textosFolio;
        std::vector<const char *> valoresFolio;
        for (const QVariant &v : sentenciaTomaFolio(Dialecto(Motor::Postgres), d).valores) {
            textosFolio.push_back(v.toString().toUtf8());
            valoresFolio.push_back(textosFolio.back().constData());
        }
        PGresult *r = PQexecPrepared(m_pg, "folio", int(valoresFolio.size()), valoresFolio.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1)
            falla(r, "folio");
        const QString folio = textoFolio(QByteArray(PQgetvalue(r, 0, 0)).toLongLong());
        PQclear(r);
        std::vector<QByteArray> textos;
        std::vector<const char *> valores;
        for (const auto &columna : fila(d, folio)) {
            const QVariant &v = columna.second;
            textos.push_back(v.typeId() == QMetaType::QDateTime ? Fechas::paraBD(v.toDateTime()).toString().toUtf8()
                                                                : v.toString().toUtf8());
            valores.push_back(v.isNull() ? nullptr : textos.back().constData());
        }
        r = PQexecPrepared(m_pg, "inserta", int(valores.size()), valores.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            falla(r, "inserta");
        PQclear(r);
        ejecuta("COMMIT");
    }

private:
    void prepara(const char *nombre, const QByteArray &sql)
    {
        PGresult *r = PQprepare(m_pg, nombre, sql.constData(), 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            falla(r, nombre);
        PQclear(r);
    }
    void ejecuta(const char *sql)
    {
        PGresult *r = PQexec(m_pg, sql);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            falla(r, sql);
        PQclear(r);
    }
    [[noreturn]] void falla(PGresult *r, const char *que)
    {
        const std::string texto = std::string(que) + ": " + PQresultErrorMessage(r);
        PQclear(r);
        PQexec(m_pg, "ROLLBACK");
        throw std::runtime_error(texto);
    }
    PGconn *m_pg = nullptr;
};

// The limit a store puts on its transaction's statements, in ms, as the store's own connection sets it.
QByteArray limiteDeUnGuardado(Conexion &c)
{
    c.iniciaTransaccion();
    const QString ms
        = c.valor(QStringLiteral("SELECT setting FROM pg_settings WHERE name = 'statement_timeout'")).toString();
    c.deshaceTransaccion();
    return ms.toUtf8();
}

// A store's statements sent by hand through libpq: BEGIN and the save's limit go in one message with the store's
// one statement (prepared once, as the program keeps it), its answer (the folio) is read, then COMMIT. Two round
// trips, as few as libpq allows when the folio is read before the commit.
class AManoLibpq {
public:
    AManoLibpq(const ConfiguracionBD &c, const QByteArray &limiteMs)
        : m_pg(GeneradorAsuntos::conectaLibpq(c))
        , m_inicio(Dialecto(Motor::Postgres).inicioTransaccion().toUtf8())
        , m_limite("SET LOCAL statement_timeout = " + limiteMs)
    {
        const DetalleDelAsuntoNuevo muestra = GeneradorAsuntos::asuntoNuevo(1, GeneradorAsuntos::claves().at(0));
        PGresult *r = PQprepare(m_pg, "alta", numerada(sentenciaAltaPostgres(muestra).sql).constData(), 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            falla(r, "alta");
        PQclear(r);
    }
    ~AManoLibpq() { PQfinish(m_pg); }

    void guarda(const DetalleDelAsuntoNuevo &d)
    {
        // The values in the form the program binds them: dates as the database's text, nulls as nulls.
        std::vector<QByteArray> textos;
        std::vector<const char *> valores;
        const QVariantList enlazados = sentenciaAltaPostgres(d).valores;
        textos.reserve(size_t(enlazados.size()));
        for (const QVariant &v : enlazados) {
            const QVariant w = v.typeId() == QMetaType::QDateTime ? Fechas::paraBD(v.toDateTime())
                : v.typeId() == QMetaType::QDate                  ? Fechas::paraBD(v.toDate())
                                                                  : v;
            textos.push_back(w.toString().toUtf8());
            valores.push_back(w.isNull() ? nullptr : textos.back().constData());
        }
        if (!PQenterPipelineMode(m_pg))
            throw std::runtime_error(PQerrorMessage(m_pg));
        const bool enviado = PQsendQueryParams(m_pg, m_inicio.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)
            && PQsendQueryParams(m_pg, m_limite.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)
            && PQsendQueryPrepared(m_pg, "alta", int(valores.size()), valores.data(), nullptr, nullptr, 0);
        if (!PQpipelineSync(m_pg) || !enviado)
            throw std::runtime_error(PQerrorMessage(m_pg));
        std::string error;
        bool conFolio = false;
        for (const ExecStatusType esperado : {PGRES_COMMAND_OK, PGRES_COMMAND_OK, PGRES_TUPLES_OK}) {
            PGresult *r = PQgetResult(m_pg);
            if (PQresultStatus(r) != esperado && error.empty())
                error = PQresultErrorMessage(r);
            if (esperado == PGRES_TUPLES_OK)
                conFolio = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1;
            PQclear(r);
            PQclear(PQgetResult(m_pg)); // the end of the statement's answer
        }
        while (!PQexitPipelineMode(m_pg) && PQstatus(m_pg) == CONNECTION_OK)
            PQclear(PQgetResult(m_pg)); // the sync point's answer
        if (!error.empty() || !conFolio) {
            PQclear(PQexec(m_pg, "ROLLBACK"));
            throw std::runtime_error("by hand: " + (error.empty() ? std::string("no folio") : error));
        }
        PGresult *r = PQexec(m_pg, "COMMIT");
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            falla(r, "COMMIT");
        PQclear(r);
    }

private:
    [[noreturn]] void falla(PGresult *r, const char *que)
    {
        const std::string texto = std::string(que) + ": " + PQresultErrorMessage(r);
        PQclear(r);
        PQclear(PQexec(m_pg, "ROLLBACK"));
        throw std::runtime_error(texto);
    }
    PGconn *m_pg = nullptr;
    QByteArray m_inicio, m_limite;
};

// A search right after many stores, against the same search before them.
constexpr double RazonTrasGuardarObjetivo = 1.2;

struct TrasGuardar {
    int guardados = 0;
    double antes = 0, cpuAntes = 0; // ms, the search before the stores (median of a few)
    double copia = 0, cpuCopia = 0; // ms, the same on the copy of the file as it was then, taken beside `luego`
    double trasUno = 0, cpuTrasUno = 0; // ms, the first search right after the first store
    double despues = 0, cpuDespues = 0; // ms, the first search right after them
    double luego = 0, cpuLuego = 0; // ms, the same search again afterwards (median of a few): the area's growth alone
    double guardado = 0; // ms per store, the stores' own
};

// Empties the processor's caches of what this thread read before: writes a block larger than the last-level cache
// of any processor an office's workstation has.
void enfriaCaches()
{
    static std::vector<char> bloque(std::size_t(128) << 20);
    for (std::size_t i = 0; i < bloque.size(); i += 64)
        ++bloque[i];
}

// Keeps the calling thread on the core it runs on while it lives, then lets it run on the cores it could before.
class EnUnNucleo {
public:
    EnUnNucleo()
    {
        CPU_ZERO(&m_antes);
        m_fijo = sched_getaffinity(0, sizeof m_antes, &m_antes) == 0;
        const int nucleo = sched_getcpu();
        cpu_set_t uno;
        CPU_ZERO(&uno);
        CPU_SET(nucleo < 0 ? 0 : nucleo, &uno);
        m_fijo = m_fijo && sched_setaffinity(0, sizeof uno, &uno) == 0;
    }
    ~EnUnNucleo()
    {
        if (m_fijo)
            sched_setaffinity(0, sizeof m_antes, &m_antes);
    }
    EnUnNucleo(const EnUnNucleo &) = delete;
    EnUnNucleo &operator=(const EnUnNucleo &) = delete;

private:
    cpu_set_t m_antes;
    bool m_fijo = false;
};

// As in the program: the searches' own connection is prepared by a first search, and the session's connection then
// goes on over its handle (see Sesion::conexionDeBusquedas), storing and searching through it. A store through another
// handle would make SQLite empty this one's cache of the file's pages at its next read, and the first search after any
// store would read the area's texts again from the file: the search right after the first store shows whether it does.
// The search before the stores is also timed on a copy of the file as it was then, prepared alike, beside the searches
// after them (one on the copy, one on the file, in turn): on a virtual machine a core can run at two thirds of
// another's speed for minutes, which a search timed before half a minute of stores and one timed after them would
// count as the stores' doing. The thread keeps to one core, and each search finds the processor's caches emptied of
// what the one before read, as a clerk's search finds them after whatever the workstation did meanwhile.
TrasGuardar mideBusquedaTrasGuardar(const QString &ruta, int guardados)
{
    auto sesion = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    borraLoDelBanco(*sesion);
    const QString rutaCopia = otraCopia(ruta, QStringLiteral("-antes"));
    auto preparada = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    auto copia = Conexion::abre(ConfiguracionBD::sqlite(rutaCopia));
    const QString area = GeneradorAsuntos::claves().at(0);
    Busqueda::Criterios k;
    k.CveAreaUsuario = area;
    k.CveAreaIntUsuario = QStringLiteral("000");
    k.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
    k.textos[Busqueda::Asunto] = QStringLiteral("qzxj");
    const auto busca = [&](Conexion &c, double &cpu) {
        enfriaCaches();
        const double cpu0 = GeneradorAsuntos::cpuDelHilo();
        const auto inicio = Reloj::now();
        for (QSqlQuery q = Busqueda::PorCriterios(c, k); q.next();) { }
        cpu = GeneradorAsuntos::cpuDelHilo() - cpu0;
        return std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count();
    };
    // A few searches on each connection in turn, and the median of each one's.
    const auto enTurno
        = [&](Conexion &una, double &tiempo, double &cpu, Conexion &otra, double &tiempoOtra, double &cpuOtra) {
              std::vector<double> tiempos[2], cpus[2];
              for (int i = 0; i < 7; ++i) {
                  for (const int cual : {0, 1}) {
                      cpus[cual].push_back(0);
                      tiempos[cual].push_back(busca(cual == 0 ? una : otra, cpus[cual].back()));
                  }
              }
              tiempo = mediana(tiempos[0]);
              cpu = mediana(cpus[0]);
              tiempoOtra = mediana(tiempos[1]);
              cpuOtra = mediana(cpus[1]);
          };
    TrasGuardar r;
    r.guardados = guardados;
    const EnUnNucleo fijo;
    // The searches' connection's first search, as the login's preparation makes it, is not timed; nor the copy's.
    double primeraCpu = 0;
    busca(*preparada, primeraCpu);
    busca(*copia, primeraCpu);
    if (!sesion->intercambiaEnlace(*preparada))
        throw std::runtime_error("the session could not take over the searches' connection");
    double copiaAntes = 0, cpuCopiaAntes = 0;
    enTurno(*sesion, r.antes, r.cpuAntes, *copia, copiaAntes, cpuCopiaAntes);
    std::printf("search after stores: %d stores (the copy before them: %.2f ms against the file's %.2f) ...\n",
        guardados, copiaAntes, r.antes);
    std::fflush(stdout);
    // The areas in turn, as an office stores them, the searched one among them.
    const QStringList areas = GeneradorAsuntos::claves();
    TKMIDetalleDelAsunto(*sesion, nuevo(1, areas.at(0)));
    r.trasUno = busca(*sesion, r.cpuTrasUno);
    const auto inicio = Reloj::now();
    for (int i = 1; i < guardados; ++i)
        TKMIDetalleDelAsunto(*sesion, nuevo(quint64(i) + 1, areas.at(i % areas.size())));
    r.guardado = std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count() / std::max(guardados - 1, 1);
    r.despues = busca(*sesion, r.cpuDespues);
    enTurno(*copia, r.copia, r.cpuCopia, *sesion, r.luego, r.cpuLuego);
    copia.reset();
    borraArchivoSqlite(rutaCopia);
    preparada.reset();
    borraLoDelBanco(*sesion);
    return r;
}

void imprime(const std::vector<PorUnaConexion> &unas, const std::vector<Concurrencia> &varias,
    const std::vector<TrasGuardar> &trasGuardar)
{
    std::printf("\n%-26s %10s %26s %26s %26s %20s %7s %20s\n", "one connection", "matters", "store med (runs' range)",
        "store w/o index med (rng)", "bare INSERT w/o index (rng)", "store/bare (range)", "target",
        "index's share (rng)");
    for (const PorUnaConexion &r : unas)
        std::printf("%-26s %10lld %8.3f ms (%.3f-%.3f) %8.3f ms (%.3f-%.3f) %8.3f ms (%.3f-%.3f) %6.2f (%.2f-%.2f)"
                    " <=%.1f %-2s %6.2f (%.2f-%.2f)\n",
            qPrintable(r.caso), r.previos, r.procedimiento.mediana, r.procedimiento.minimo, r.procedimiento.maximo,
            r.sinIndice.mediana, r.sinIndice.minimo, r.sinIndice.maximo, r.directa.mediana, r.directa.minimo,
            r.directa.maximo, r.razon.mediana, r.razon.minimo, r.razon.maximo, RazonObjetivo,
            r.conAMano                             ? "re"
                : r.razon.mediana <= RazonObjetivo ? "ok"
                                                   : "NO",
            r.razonDelIndice.mediana, r.razonDelIndice.minimo, r.razonDelIndice.maximo);
    // On PostgreSQL the goal is measured against the store's own statements sent by hand into the same database;
    // the bare INSERT above ("re": a reference, not the goal) is one statement in autocommit without the text index.
    bool hayAMano = false;
    for (const PorUnaConexion &r : unas)
        hayAMano = hayAMano || r.conAMano;
    if (hayAMano) {
        std::printf("re: on PostgreSQL the bare INSERT is a reference; the goal is the store against the same"
                    " statements sent by hand, below\n");
        std::printf("\n%-26s %26s %26s %20s %7s %24s\n", "same statements by hand", "store med (runs' range)",
            "by hand, libpq med (rng)", "store/by hand (rng)", "target", "CPU ms/store: store, hand");
        for (const PorUnaConexion &r : unas) {
            if (!r.conAMano)
                continue;
            std::printf("%-26s %8.3f ms (%.3f-%.3f) %8.3f ms (%.3f-%.3f) %6.2f (%.2f-%.2f) <=%.1f %-2s %11.3f %11.3f\n",
                qPrintable(r.caso), r.procedimiento.mediana, r.procedimiento.minimo, r.procedimiento.maximo,
                r.aMano.mediana, r.aMano.minimo, r.aMano.maximo, r.razonAMano.mediana, r.razonAMano.minimo,
                r.razonAMano.maximo, RazonObjetivo, r.razonAMano.mediana <= RazonObjetivo ? "ok" : "NO",
                r.gastoProcedimiento.cpu, r.gastoAMano.cpu);
        }
    }
    // Where a slow flush makes every side long, the ratio says little: the steps in ms show where a store goes.
    std::printf("\n%-26s %12s %12s %12s %12s %12s %22s\n", "steps, median ms", "bare INSERT", "its COMMIT", "statement",
        "folio+trans.", "text index", "store/bare w/o COMMIT");
    for (const PorUnaConexion &r : unas) {
        const double sinConfirmar = r.directa.mediana - r.confirmacion.mediana;
        std::printf("%-26s %12.3f %12.3f %12.3f %+12.3f %+12.3f %22.2f\n", qPrintable(r.caso), r.directa.mediana,
            r.confirmacion.mediana, r.sentencia.mediana, r.sinIndice.mediana - r.directa.mediana,
            r.procedimiento.mediana - r.sinIndice.mediana,
            sinConfirmar > 0 ? (r.procedimiento.mediana - r.confirmacion.mediana) / sinConfirmar : 0.0);
    }
    // What the load changes little: this process's CPU time and its writes per store, side by side.
    // SQLite's log pages are the pages each store changed: the row's, one per index, the counter's.
    std::printf("\n%-26s %40s %40s %40s %10s\n", "per store, this process", "store: CPU ms, writes, KB, log pages",
        "store w/o index: CPU, writes, KB, pages", "bare INSERT: CPU, writes, KB, pages", "CPU ratio");
    for (const PorUnaConexion &r : unas) {
        const auto gasto = [](const Gasto &g) {
            return QStringLiteral("%1 %2 %3 %4")
                .arg(g.cpu, 10, 'f', 3)
                .arg(g.escrituras, 8, 'f', 1)
                .arg(g.bytes / 1024, 9, 'f', 1)
                .arg(g.paginas, 10, 'f', 2);
        };
        std::printf("%-26s %40s %40s %40s %10.2f\n", qPrintable(r.caso), qPrintable(gasto(r.gastoProcedimiento)),
            qPrintable(gasto(r.gastoSinIndice)), qPrintable(gasto(r.gastoDirecta)),
            r.gastoDirecta.cpu > 0 ? r.gastoProcedimiento.cpu / r.gastoDirecta.cpu : 0.0);
    }
    if (!trasGuardar.empty()) {
        // The goal compares the search right after the stores with the one before them timed beside it: the median
        // of the runs' ratios.
        std::vector<double> razones;
        std::printf("\n%-28s %20s %20s %20s %20s %12s %20s %13s\n", "search, one area's summaries", "before: ms (CPU)",
            "after 1 store", "right after", "before, beside", "after/before", "again later", "ms per store");
        for (const TrasGuardar &t : trasGuardar) {
            razones.push_back(t.copia > 0 ? t.despues / t.copia : 0.0);
            std::printf("%-28s %9.2f (%8.2f) %9.2f (%8.2f) %9.2f (%8.2f) %9.2f (%8.2f) %12.2f %9.2f (%8.2f)"
                        " %13.3f\n",
                qPrintable(
                    QStringLiteral("SQLite, %1 stores, run %2").arg(t.guardados).arg(&t - trasGuardar.data() + 1)),
                t.antes, t.cpuAntes, t.trasUno, t.cpuTrasUno, t.despues, t.cpuDespues, t.copia, t.cpuCopia,
                razones.back(), t.luego, t.cpuLuego, t.guardado);
        }
        const Figura razon = figura(razones);
        std::printf("before, beside: the same search on a copy of the file as it was before the stores, each search"
                    " in turn with one again later\nsearch right after / before: %.2f (%.2f-%.2f), target <=%.1f %s\n",
            razon.mediana, razon.minimo, razon.maximo, RazonTrasGuardarObjetivo,
            razon.mediana <= RazonTrasGuardarObjetivo ? "ok" : "NO");
    }
    if (varias.empty())
        return;
    std::printf("\n%-44s %26s %26s %7s\n", "eight PostgreSQL workstations", "stores/s med (runs' range)",
        "latency med (range)", "errors");
    for (const Concurrencia &c : varias)
        std::printf("%-44s %10.0f (%6.0f-%6.0f) %8.3f ms (%.3f-%.3f) %7d\n", c.caso.c_str(), c.porSegundo.mediana,
            c.porSegundo.minimo, c.porSegundo.maximo, c.latencia.mediana, c.latencia.minimo, c.latencia.maximo,
            c.fallas);
    if (varias.size() >= 2) {
        const double razon = varias[0].porSegundo.mediana / varias[1].porSegundo.mediana;
        std::printf("one area: %.0f stores/s, %.0f%% of the bare loop (target >= %.0f%%: %s)\n",
            varias[0].porSegundo.mediana, 100 * razon, 100 * ParteDelLazoObjetivo,
            razon >= ParteDelLazoObjetivo ? "ok" : "NO");
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (!qEnvironmentVariableIsSet("VELTA_BENCH_SIN_AJUSTE"))
        ajustaAsignador(); // as the program does at start-up
    const QString rutaSqlite
        = qEnvironmentVariable("VELTA_BENCH_CAPTURA_DB", QStringLiteral("/tmp/velta-bench-captura.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 1000;
    const double segundos = qEnvironmentVariableIsSet("VELTA_BENCH_SEGUNDOS")
        ? qEnvironmentVariable("VELTA_BENCH_SEGUNDOS").toDouble()
        : 5.0;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    const int trasGuardar = qEnvironmentVariableIsSet("VELTA_BENCH_TRAS_GUARDAR")
        ? qEnvironmentVariable("VELTA_BENCH_TRAS_GUARDAR").toInt()
        : 20000;
    try {
        std::vector<PorUnaConexion> unas;
        std::vector<Concurrencia> varias;
        std::vector<TrasGuardar> busquedaTrasGuardar;
        GeneradorAsuntos::asegura(rutaSqlite, cantidad);
        const QString rutaSinIndice = copiaSinIndice(rutaSqlite);
        const QString rutaDirecta = otraCopia(rutaSinIndice, QStringLiteral("-directa"));
        const QString rutaPasos = otraCopia(rutaSinIndice, QStringLiteral("-pasos"));
        for (const char *sincronia : {"NORMAL", "FULL"}) {
            auto c = Conexion::abre(ConfiguracionBD::sqlite(rutaSqlite));
            auto sin = Conexion::abre(ConfiguracionBD::sqlite(rutaSinIndice));
            sinCopiaDeTextos(*sin);
            auto directa = Conexion::abre(ConfiguracionBD::sqlite(rutaDirecta));
            auto pasos = Conexion::abre(ConfiguracionBD::sqlite(rutaPasos));
            for (Conexion *k : {c.get(), sin.get(), directa.get(), pasos.get()})
                k->ejecuta(QStringLiteral("PRAGMA synchronous = %1").arg(QLatin1String(sincronia)));
            unas.push_back(midePorUnaConexion(*c, *sin, *directa, *pasos,
                QStringLiteral("SQLite synchronous=%1").arg(QLatin1String(sincronia)), veces));
        }
        if (urlPg.isEmpty()) {
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        } else {
            const ConfiguracionBD config = GeneradorAsuntos::aseguraEnPostgres(urlPg, rutaSqlite, cantidad);
            const ConfiguracionBD configSin = copiaSinIndicePostgres(urlPg, config);
            auto sin = Conexion::abre(configSin);
            auto directa = Conexion::abre(configSin);
            auto pasos = Conexion::abre(configSin);
            auto c = Conexion::abre(config);
            const QString durable = QStringLiteral("fsync=%1 synchronous_commit=%2")
                                        .arg(c->valor(QStringLiteral("SHOW fsync")).toString(),
                                            c->valor(QStringLiteral("SHOW synchronous_commit")).toString());
            AManoLibpq aMano(config, limiteDeUnGuardado(*c));
            unas.push_back(midePorUnaConexion(*c, *sin, *directa, *pasos, QStringLiteral("PostgreSQL"), veces,
                [&](const DetalleDelAsuntoNuevo &d) { aMano.guarda(d); }));
            std::printf("PostgreSQL server: %s\n", qPrintable(durable));
            const QString area = GeneradorAsuntos::claves().at(0);
            TKMIDetalleDelAsunto(*c, GeneradorAsuntos::asuntoNuevo(0, area)); // the area's counter row exists
            std::atomic<quint64> semilla{1};
            const std::vector<CasoConcurrente> casos = {
                {"one area, TKMIDetalleDelAsunto",
                    [&](int) {
                        auto conexion = std::shared_ptr<Conexion>(Conexion::abre(config));
                        return std::function<void(int)>(
                            [&, conexion](int) { TKMIDetalleDelAsunto(*conexion, nuevo(semilla++, area)); });
                    }},
                {"one area, bare loop on libpq",
                    [&](int) {
                        auto base = std::make_shared<BaseLibpq>(config);
                        return std::function<void(int)>([&, base](int) { base->guarda(nuevo(semilla++, area)); });
                    }},
                {"eight areas, one each, TKMIDetalleDelAsunto",
                    [&](int e) {
                        auto conexion = std::shared_ptr<Conexion>(Conexion::abre(config));
                        const QString propia = GeneradorAsuntos::claves().at(e);
                        return std::function<void(int)>(
                            [&, conexion, propia](int) { TKMIDetalleDelAsunto(*conexion, nuevo(semilla++, propia)); });
                    }},
            };
            varias = concurrentes(casos, *c, segundos);
            std::printf("PostgreSQL server: %s\n", qPrintable(durable));
        }
        for (int corrida = 0; trasGuardar > 0 && corrida < Corridas; ++corrida)
            busquedaTrasGuardar.push_back(mideBusquedaTrasGuardar(rutaSqlite, trasGuardar));
        imprime(unas, varias, busquedaTrasGuardar);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-captura: %s\n", e.what());
        return 1;
    }
    return 0;
}
