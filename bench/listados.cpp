// Times the lists of matters on a database of generated matters:
//   - the matters in process with the screen's default criteria (every scope, the newest 50, reception from
//     1 January 2011 to today) for each area, through the program's procedure and through the bare client
//     library (sqlite3, libpq) with the same statement (on libpq prepared once and run again, as the program
//     keeps its statements): median, 90th percentile, rows and ratio;
//   - each printed list of matters (SQLite) with an office's criteria: query time, rows and render time to PDF.
//   VELTA_BENCH_DB  the SQLite file (default /tmp/velta-bench-pendientes.sqlite); generated when missing or
//                   of another size
//   VELTA_BENCH_N   the number of matters (default 1000000)
//   VELTA_BENCH_PG  postgresql://user@host:port of a server for the same on PostgreSQL (its database
//                   velta_bench_pendientes is made and loaded from the SQLite file when it does not hold them)

#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/Fechas.h"
#include "db/procedures/Reportes.h"
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

// Both figures are in milliseconds, the unit of the samples that corre collects.
struct Medida {
    double mediana = 0;
    double p90 = 0;
};

// Takes its own copy, since sorting would disturb the caller's order, and needs at least one
// sample. Both figures are real samples, not interpolated: of 20 values the median is the one at
// index 10, the upper of the two middle ones, and the 90th percentile the one at index 18.
Medida mide(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 9 / 10)]};
}

// Counts the matters a database holds. A database error gives -1, which equals no valid number of
// matters, so main treats an unreadable file like one of the wrong size and generates it.
qint64 cuenta(const ConfiguracionBD &config)
{
    try {
        auto c = Conexion::abre(config);
        return c->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong();
    } catch (const ErrorBD &) {
        return -1;
    }
}

// The values as the bare libraries take them: dates as the stored ISO text.
std::vector<QByteArray> textos(const QVariantList &valores)
{
    std::vector<QByteArray> r;
    // Only a QDateTime goes through Fechas; any other value takes its plain QVariant text. The
    // order is kept, because the callers bind by position.
    for (const QVariant &v : valores)
        r.push_back((v.typeId() == QMetaType::QDateTime ? Fechas::paraBD(v.toDateTime()) : v).toString().toUtf8());
    return r;
}

using Directo = std::function<qint64(const SentenciaConValores &)>;

// Runs the same criteria through the program and through directo, which must run the statement it
// is given to its last row and return how many rows it read. Both are timed area by area within
// the same round, so a slow spell of the machine weighs on both sides.
void corre(const char *motor, Conexion &conexion, const Directo &directo, qint64 cantidad)
{
    constexpr int Vueltas = 5;
    std::vector<double> programa, crudo;
    qint64 filas = 0;
    // The bound is inclusive, so there are six rounds: round 0, which is not recorded, and five
    // timed ones.
    for (int vuelta = 0; vuelta <= Vueltas; ++vuelta) {
        for (const QString &area : GeneradorAsuntos::claves()) {
            ParametrosAsuntosPendientes p;
            p.OptAlcance = QStringLiteral("0");
            p.OptSolo50 = QStringLiteral("1");
            p.CveAreaUsuario = area;
            p.OptFechas = QStringLiteral("1");
            p.FechaIni = QDate(2011, 1, 1);
            // The range ends tomorrow, so that what was received during today still falls inside
            // it.
            p.FechaFin = QDate::currentDate().addDays(1);

            QElapsedTimer reloj;
            reloj.start();
            QSqlQuery q = TKMSObtenerAsuntosPendientes(conexion, p);
            qint64 n = 0;
            // The rows have to be walked inside the timed span: a driver may fetch them only as
            // they are asked for, and the query alone would then look too cheap.
            while (q.next())
                ++n;
            // Ends the statement before the clock is read, so releasing it counts as part of the
            // program's time.
            q.finish();
            const double msPrograma = double(reloj.nsecsElapsed()) / 1e6;
            reloj.restart();
            // The statement's text and values are built inside the timed span too, so that cost is
            // part of the bare figure.
            const qint64 m = directo(SentenciaAsuntosPendientes(p));
            const double msCrudo = double(reloj.nsecsElapsed()) / 1e6;
            // A difference is printed but does not stop the run. It means the two timings did not
            // cover the same work; a failed libpq run also shows up here, as -1.
            if (n != m)
                std::printf("%s, area %s: %lld rows through the program, %lld bare\n", motor, qPrintable(area), n, m);
            // The first round warms the caches.
            if (vuelta > 0) {
                programa.push_back(msPrograma);
                crudo.push_back(msCrudo);
                filas += n;
            }
        }
    }
    const Medida a = mide(programa), b = mide(crudo);
    // The number of calls is five times the number of areas, and the average counts the rows read
    // through the program in those same timed rounds.
    std::printf("\n%s: TKMSObtenerAsuntosPendientes, default criteria, %lld matters, %zu calls (%.1f rows each)\n",
        motor, cantidad, programa.size(), double(filas) / double(programa.size()));
    std::printf("  %-24s median %7.2f ms   p90 %7.2f ms\n", "procedure (Conexion)", a.mediana, a.p90);
    std::printf("  %-24s median %7.2f ms   p90 %7.2f ms\n", "same SQL, bare library", b.mediana, b.p90);
    // The ratio is the program's median over the bare one, so 1.10 means the program takes a tenth
    // longer. The target looks at the program's median alone and must be strictly below 200.
    std::printf("  ratio %.2f; target 200 ms median: %s\n", a.mediana / b.mediana, a.mediana < 200 ? "met" : "NOT met");
}

// Each printed list of matters of area 001 with criteria of an office's day: the rows read, then the PDF.
void listados(Conexion &c)
{
    const QDate hoy = QDate::currentDate();
    const QString anio = QString::number(hoy.year());
    const QDateTime inicioAnio(QDate(hoy.year(), 1, 1), QTime(0, 0));
    const QDateTime manana(hoy.addDays(1), QTime(0, 0));
    const QDate dia = hoy.addDays(-10);
    // Taking the name from the lowest folio of the year gives a criterion that occurs in the data,
    // and the same one on each run over the same file.
    const QString interesado = c.valor(QStringLiteral("SELECT NombreInteresado FROM DetalleDelAsunto WHERE"
                                                      " CveAreaEnt = '001' AND Anio = ? ORDER BY Folio LIMIT 1"),
                                    {anio})
                                   .toString()
        + QStringLiteral("  ");
    const QString suscriptor = c.valor(QStringLiteral("SELECT NombreSuscriptor FROM DetalleDelAsunto WHERE"
                                                      " CveAreaEnt = '001' AND Anio = ? ORDER BY Folio LIMIT 1"),
                                    {anio})
                                   .toString()
        + QStringLiteral("  ");
    QStringList folios;
    // Folios are padded to five digits, as in "00007/2024" for i = 7 in 2024, the form in which
    // the generated matters store them.
    for (int i = 1; i <= 300; ++i)
        folios << QStringLiteral("%1/%2").arg(i, 5, 10, QLatin1Char('0')).arg(anio);
    const QString area = QStringLiteral("DIRECCIÓN GENERAL");
    // Each layout is paired with its parameters by position, so their order and types must follow
    // what that layout expects. The list by folios differs: its area, dates and folios go into the
    // layout as it is built, which leaves a single parameter.
    const std::vector<std::pair<Reportes::Diseno, QVariantList>> casos = {
        {Reportes::diseno(QStringLiteral("TKMRFoliosPorDia")),
            {area, QDateTime(dia, QTime(0, 0)), QDateTime(dia.addDays(1), QTime(0, 0)), QStringLiteral("captura"),
                QStringLiteral("001")}},
        {Reportes::diseno(QStringLiteral("TKMRAsuntosPorArea")), {area, QStringLiteral("002"), QStringLiteral("001")}},
        {Reportes::diseno(QStringLiteral("TKMRAsuntosPorAreaYMpio")), {QStringLiteral("002"), QStringLiteral("087")}},
        {Reportes::diseno(QStringLiteral("TKMRAsuntosPorInteresado")), {interesado}},
        {Reportes::diseno(QStringLiteral("TKMRAsuntosPorSuscriptor")), {suscriptor}},
        {Reportes::TKMRRepPorFoliosDe(QStringLiteral("001"), {}, inicioAnio.date(), hoy, folios), {area}},
        {Reportes::diseno(QStringLiteral("QRVAsuntosPendYConcDateAreasInt")),
            {false, inicioAnio.date(), hoy, QStringLiteral("001"), QString(), QString(), inicioAnio, manana}},
        {Reportes::diseno(QStringLiteral("QRVAsuntosPendYConcFolioAreasInt")),
            {true, QStringLiteral("001"), QStringLiteral("Pendientes"), QString(), QStringLiteral("00001"),
                QStringLiteral("99999"), QString::number(hoy.year() - 1), anio}},
        {Reportes::diseno(QStringLiteral("TKMRAsuntosConcluidosYSinConcluir")),
            {area, inicioAnio.date().toString(), hoy.toString(), QStringLiteral("Concluida"), inicioAnio, manana,
                QStringLiteral("001")}},
    };
    // The PDFs are wanted only for their timing; the folder and its contents are removed when this
    // function returns.
    QTemporaryDir carpeta;
    std::printf("\n%-36s %10s %8s %8s %12s\n", "list (SQLite, area 001)", "query", "rows", "pages", "render PDF");
    for (const auto &[diseno, parametros] : casos) {
        Reportes::Reporte r(diseno, QStringLiteral("SECRETARÍA DE EDUCACIÓN"), parametros);
        QElapsedTimer reloj;
        reloj.start();
        // Loading comes before painting and is timed apart from it, so the query column holds no
        // rendering.
        r.carga(c);
        const double msConsulta = double(reloj.nsecsElapsed()) / 1e6;
        // The clock restarts before the writer is made, so creating the PDF file counts as
        // rendering.
        reloj.restart();
        QPdfWriter pdf(carpeta.filePath(diseno.nombre + QStringLiteral(".pdf")));
        const int paginas = r.pinta(pdf);
        const double msPdf = double(reloj.nsecsElapsed()) / 1e6;
        std::printf("%-36s %7.1f ms %8zu %8d %9.1f ms\n", qPrintable(diseno.nombre), msConsulta, r.filas().size(),
            paginas, msPdf);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform plugin is chosen when QGuiApplication is constructed, so this has to come
    // first. It lets the benchmark run without a display, and a platform already set in the
    // environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ruta = qEnvironmentVariable("VELTA_BENCH_DB", QStringLiteral("/tmp/velta-bench-pendientes.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    try {
        // The existence test comes first, so a missing file is not opened just to be counted.
        if (!QFileInfo::exists(ruta) || cuenta(ConfiguracionBD::sqlite(ruta)) != cantidad) {
            std::printf("generating %lld matters into %s ...\n", cantidad, qPrintable(ruta));
            // Standard output may be buffered; without the flush the notice could appear only
            // after the long wait it announces.
            std::fflush(stdout);
            const auto r = GeneradorAsuntos::genera(ruta, cantidad);
            std::printf("generated in %.1f s\n", r.segundos);
        }
        {
            // The enclosing block closes both SQLite connections before the PostgreSQL part reads
            // the same file.
            auto conexion = Conexion::abre(ConfiguracionBD::sqlite(ruta));
            // A file kept from an earlier run may have an older schema, so it is brought up to
            // date before anything is timed.
            Esquema::actualiza(*conexion);
            sqlite3 *db = nullptr;
            // The bare runs use a connection of their own, opened read-only, so they share no
            // prepared statements with the program's.
            if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, "unix") != SQLITE_OK)
                return 1;
            // Closes the handle also when corre or listados throws.
            std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guarda(db, &sqlite3_close);
            corre(
                "SQLite", *conexion,
                [db](const SentenciaConValores &s) {
                    // Here the statement is prepared and finalized on each call, so the bare
                    // SQLite time includes compiling it, unlike the libpq runs below.
                    sqlite3_stmt *st = nullptr;
                    sqlite3_prepare_v2(db, s.sql.toUtf8().constData(), -1, &st, nullptr);
                    // SQLITE_STATIC makes SQLite use these bytes without copying them, so the
                    // vector must stay alive and unchanged until the last step.
                    const auto valores = textos(s.valores);
                    // SQLite numbers its parameters from 1, hence i + 1.
                    for (size_t i = 0; i < valores.size(); ++i)
                        sqlite3_bind_text(
                            st, int(i + 1), valores[i].constData(), int(valores[i].size()), SQLITE_STATIC);
                    qint64 n = 0;
                    while (sqlite3_step(st) == SQLITE_ROW)
                        ++n;
                    sqlite3_finalize(st);
                    return n;
                },
                cantidad);
            listados(*conexion);
        }

        const QString url = qEnvironmentVariable("VELTA_BENCH_PG");
        if (url.isEmpty()) {
            std::printf("\nVELTA_BENCH_PG not set: PostgreSQL skipped\n");
            return 0;
        }
        const QString base = QStringLiteral("velta_bench_pendientes");
        const ConfiguracionBD config = GeneradorAsuntos::cargadaEnPostgres(url, base, ruta, cantidad);
        auto conexion = Conexion::abre(config);
        Esquema::actualiza(*conexion);
        // The last three values are filled in by one call, so a "%1" inside a password is not
        // taken for a place marker. The password stays at the end because libpq skips blanks after
        // "=": an empty one placed earlier would swallow the next keyword.
        const QString cadena = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4 password=%5")
                                   .arg(config.servidor)
                                   .arg(config.puerto)
                                   .arg(config.usuario, config.nombre, config.contrasenia);
        PGconn *pg = PQconnectdb(cadena.toUtf8().constData());
        // PQconnectdb returns an object even when the connection fails, and it must be released
        // too, so the guard is set up before the status is checked.
        std::unique_ptr<PGconn, decltype(&PQfinish)> guarda(pg, &PQfinish);
        if (PQstatus(pg) != CONNECTION_OK) {
            std::printf("libpq: %s\n", PQerrorMessage(pg));
            return 1;
        }
        // Each statement prepared once and run again by its name, as the program keeps its own.
        std::map<QString, std::string> preparadas;
        corre(
            "PostgreSQL", *conexion,
            [pg, &preparadas](const SentenciaConValores &s) {
                const auto valores = textos(s.valores);
                // The key is the program's text, still with its "?". The round that corre leaves
                // out already runs each area once, so the preparing falls there and not in the
                // timed rounds.
                auto it = preparadas.find(s.sql);
                if (it == preparadas.end()) {
                    // libpq numbers its placeholders.
                    QString sql;
                    int n = 0;
                    // "a = ? AND b = ?" becomes "a = $1 AND b = $2", and n ends at 2, the
                    // parameter count given to PQprepare. Each "?" is replaced wherever it stands,
                    // so the statement may use it only as a placeholder.
                    for (const QChar ch : s.sql)
                        sql += ch == QLatin1Char('?') ? QStringLiteral("$%1").arg(++n) : QString(ch);
                    // Entries are never removed, so the map's size gives a new name each time:
                    // crudo_0, then crudo_1.
                    const std::string nombre = "crudo_" + std::to_string(preparadas.size());
                    PGresult *p = PQprepare(pg, nombre.c_str(), sql.toUtf8().constData(), n, nullptr);
                    if (PQresultStatus(p) != PGRES_COMMAND_OK)
                        std::printf("libpq: %s\n", PQresultErrorMessage(p));
                    PQclear(p);
                    it = preparadas.emplace(s.sql, nombre).first;
                }
                // The pointers borrow the bytes held by valores, which must outlive the call
                // below.
                std::vector<const char *> punteros;
                for (const QByteArray &v : valores)
                    punteros.push_back(v.constData());
                // Null lengths and formats mean that each parameter is text ending in a zero byte,
                // which QByteArray provides; the final 0 asks for the results as text.
                PGresult *r = PQexecPrepared(
                    pg, it->second.c_str(), int(punteros.size()), punteros.data(), nullptr, nullptr, 0);
                // -1 keeps a failed run apart from one that found no rows. The whole result is
                // already in the client's memory here, so counting it costs no further reads.
                const qint64 filas = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : -1;
                if (filas < 0)
                    std::printf("libpq: %s\n", PQresultErrorMessage(r));
                PQclear(r);
                return filas;
            },
            cantidad);
    } catch (const ErrorBD &e) {
        std::printf("velta-bench-listados: %s\n", e.what());
        return 1;
    } catch (const std::exception &e) {
        std::printf("velta-bench-listados: %s\n", e.what());
        return 1;
    }
    return 0;
}
