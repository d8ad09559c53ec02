// Times the agenda of folios to work on, today's reminders and the matter reset on a database of generated
// matters, on SQLite and PostgreSQL:
//   - "&Mostrar Folios" for today (every user of an area), for one user's month and for the whole area with no
//     limit of days, each up to the pick list filled; today's reminders of every area up to the grid's model filled.
//     The same statements also run through the bare client library (sqlite3, libpq) and the ratio is printed.
//   - the reset of a random matter (in the status it is in), the whole transaction.
//   VELTA_BENCH_AGENDA_DB  the SQLite file (default /tmp/velta-bench-agenda.sqlite); generated when it does not
//                          hold VELTA_BENCH_N matters
//   VELTA_BENCH_N          matters (default 1000000)
//   VELTA_BENCH_PG         postgresql://user@host:port; its database velta_bench_agenda is loaded with the same
//                          matters; the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES      runs of each operation (default 200; a tenth of it for the whole area)
// The reset changes the matters it picks: the databases are the benchmark's own.

#include "GeneradorAsuntos.h"

#include "app/ModeloDeRegistros.h"
#include "controls/ComboSimple.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/Fechas.h"
#include "db/procedures/Agenda.h"
#include "db/procedures/Reestablecimiento.h"
#include "db/procedures/Reportes.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;

// A statement with its values, as the screen's procedure runs it.
struct Sentencia {
    QString sql;
    QVariantList valores;
};
// Runs a statement through the bare library and returns the rows read.
using Directo = std::function<qint64(const Sentencia &)>;

quint64 azar(quint64 i)
{
    quint64 x = i * 6364136223846793005ull + 1442695040888963407ull;
    return x >> 17;
}

QString areaDe(quint64 i)
{
    return GeneradorAsuntos::claves().at(int(azar(i) % GeneradorAsuntos::Areas));
}

double mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
}

double ms(Reloj::time_point desde)
{
    return std::chrono::duration<double, std::milli>(Reloj::now() - desde).count();
}

// What FoliosCapturados runs.
Sentencia sentenciaFolios(const QString &area, const QString &usuario, const QDate &desde, const QDate &hasta)
{
    Sentencia s{QStringLiteral("SELECT Folio, Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ?"), {area}};
    if (!desde.isNull()) {
        s.sql += QStringLiteral(" AND FechaEnvioALaUAS >= ? AND FechaEnvioALaUAS < ?");
        s.valores << Fechas::inicioDelDia(desde) << Fechas::inicioDelDia(hasta.addDays(1));
    }
    if (!usuario.isEmpty()) {
        s.sql += QStringLiteral(" AND UsuarioCaptura = ?");
        s.valores << usuario;
    }
    s.sql += QStringLiteral(" ORDER BY Anio, Folio");
    return s;
}

// What FoliosARecordar runs: its own statement.
Sentencia sentenciaRecordatorios(const QDate &dia)
{
    return {sqlFoliosARecordar(), {Fechas::inicioDelDia(dia)}};
}

struct Lectura {
    const char *nombre;
    std::function<Sentencia(quint64)> sentencia;
    // The screen's work for the run: the procedure and the control it fills. Returns the rows shown.
    std::function<qint64(Conexion &, quint64)> pantalla;
    double objetivoMs;
    int veces;
};

std::vector<Lectura> lecturas(int veces)
{
    const QDate hoy = QDate::currentDate();
    const QDate mes = hoy.addMonths(-1);
    const auto agenda
        = [](Conexion &c, const QString &area, const QString &usuario, const QDate &desde, const QDate &hasta) {
              ComboSimple lista;
              lista.setElementos(FoliosCapturados(c, area, usuario, desde, hasta));
              return qint64(lista.ListCount());
          };
    return {
        {"agenda: today, every user", [=](quint64 i) { return sentenciaFolios(areaDe(i), {}, hoy, hoy); },
            [=](Conexion &c, quint64 i) { return agenda(c, areaDe(i), {}, hoy, hoy); }, 50, veces},
        {"agenda: one user's month",
            [=](quint64 i) { return sentenciaFolios(areaDe(i), QStringLiteral("captura"), mes, hoy); },
            [=](Conexion &c, quint64 i) { return agenda(c, areaDe(i), QStringLiteral("captura"), mes, hoy); }, 50,
            veces},
        {"agenda: whole area since 2005", [=](quint64 i) { return sentenciaFolios(areaDe(i), {}, {}, {}); },
            [=](Conexion &c, quint64 i) { return agenda(c, areaDe(i), {}, {}, {}); }, 1000, std::max(veces / 10, 5)},
        {"today's reminders, every area", [=](quint64) { return sentenciaRecordatorios(hoy); },
            [=](Conexion &c, quint64) {
                ModeloDeRegistros modelo({{QStringLiteral("Folio"), QStringLiteral("Folio")},
                    {QStringLiteral("Anio"), QStringLiteral("Año")},
                    {QStringLiteral("ResumenAsunto"), QStringLiteral("Asunto")}});
                QSqlQuery q = FoliosARecordar(c, hoy);
                modelo.carga(q);
                return qint64(modelo.rowCount());
            },
            50, veces},
    };
}

void mideLecturas(const char *motor, Conexion &c, const Directo &directo, int veces)
{
    std::printf("\n%s\n%-32s %10s %10s %8s %10s %8s  %s\n", motor, "operation", "median ms", "bare ms", "ratio", "rows",
        "target", "met");
    for (const Lectura &l : lecturas(veces)) {
        std::vector<double> programa, crudo;
        qint64 filas = 0;
        // The first run warms the caches.
        for (int i = 0; i <= l.veces; ++i) {
            auto inicio = Reloj::now();
            const qint64 n = l.pantalla(c, quint64(i));
            const double a = ms(inicio);
            inicio = Reloj::now();
            const qint64 m = directo(l.sentencia(quint64(i)));
            const double b = ms(inicio);
            if (n != m)
                throw std::runtime_error("the screen and the bare library read different rows");
            if (i > 0) {
                programa.push_back(a);
                crudo.push_back(b);
                filas += n;
            }
        }
        const double a = mediana(programa), b = mediana(crudo);
        std::printf("%-32s %10.3f %10.3f %8.2f %10.1f %5.0f ms  %s\n", l.nombre, a, b, b > 0 ? a / b : 0,
            double(filas) / double(l.veces), l.objetivoMs, a < l.objetivoMs ? "yes" : "NO");
    }
}

// The reset of random matters, each in the status it is in (read first, not timed).
void mideReestablecimiento(Conexion &c, qint64 cantidad, int veces)
{
    const int anio0 = GeneradorAsuntos::primerAnio(QDate::currentDate());
    std::vector<double> t;
    for (int i = 0; i <= veces; ++i) {
        const quint64 r = azar(quint64(i) + 7919);
        const int area = int(r % GeneradorAsuntos::Areas);
        const int anio = int((r / 31) % GeneradorAsuntos::Anios);
        const qint64 folios = std::max<qint64>(1, GeneradorAsuntos::folios(cantidad, area, anio));
        const ClaveAsunto clave{
            QStringLiteral("%1").arg(1 + qint64((r / 977) % quint64(folios)), 5, 10, QLatin1Char('0')),
            QString::number(anio0 + anio), GeneradorAsuntos::claves().at(area)};
        const QString estatus = c.valor(QStringLiteral("SELECT CveEstatusSegui FROM DetalleDelAsunto WHERE Folio = ?"
                                                       " AND Anio = ? AND CveAreaEnt = ?"),
                                     {clave.Folio, clave.Anio, clave.CveAreaEnt})
                                    .toString();
        const auto inicio = Reloj::now();
        ReestableceAsunto(c, clave, estatus, QStringLiteral("captura"));
        if (i > 0)
            t.push_back(ms(inicio));
    }
    const double m = mediana(t);
    std::printf("%-32s %10.3f %10s %8s %10s %5.0f ms  %s\n", "matter reset (transaction)", m, "-", "-", "-", 20.0,
        m < 20 ? "yes" : "NO");
}

// The values as the bare libraries take them: dates as the stored ISO text.
std::vector<QByteArray> textos(const QVariantList &valores)
{
    std::vector<QByteArray> r;
    for (const QVariant &v : valores)
        r.push_back((v.typeId() == QMetaType::QDateTime ? Fechas::paraBD(v.toDateTime()) : v).toString().toUtf8());
    return r;
}

void sqlite(const QString &ruta, qint64 cantidad, int veces)
{
    auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    Esquema::actualiza(*c);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(ruta.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, "unix") != SQLITE_OK)
        throw std::runtime_error("sqlite3 cannot open the file");
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guarda(db, &sqlite3_close);
    mideLecturas(
        "SQLite", *c,
        [db](const Sentencia &s) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(db, s.sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
            const auto valores = textos(s.valores);
            for (size_t i = 0; i < valores.size(); ++i)
                sqlite3_bind_text(st, int(i + 1), valores[i].constData(), int(valores[i].size()), SQLITE_STATIC);
            qint64 n = 0;
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int k = 0; k < sqlite3_column_count(st); ++k)
                    (void)sqlite3_column_text(st, k);
                ++n;
            }
            sqlite3_finalize(st);
            return n;
        },
        veces);
    mideReestablecimiento(*c, cantidad, veces);
}

void postgres(const QString &url, const QString &ruta, qint64 cantidad, int veces)
{
    const QString base = QStringLiteral("velta_bench_agenda");
    const ConfiguracionBD config = GeneradorAsuntos::cargadaEnPostgres(url, base, ruta, cantidad);
    auto c = Conexion::abre(config);
    Esquema::actualiza(*c);
    const QString cadena = QStringLiteral("host=%1 port=%2 user=%3 dbname=%4 password=%5")
                               .arg(config.servidor)
                               .arg(config.puerto)
                               .arg(config.usuario, config.nombre, config.contrasenia);
    PGconn *pg = PQconnectdb(cadena.toUtf8().constData());
    std::unique_ptr<PGconn, decltype(&PQfinish)> guarda(pg, &PQfinish);
    if (PQstatus(pg) != CONNECTION_OK)
        throw std::runtime_error(PQerrorMessage(pg));
    mideLecturas(
        "PostgreSQL", *c,
        [pg](const Sentencia &s) {
            // libpq numbers its placeholders.
            QString sql;
            int n = 0;
            for (const QChar ch : s.sql)
                sql += ch == QLatin1Char('?') ? QStringLiteral("$%1").arg(++n) : QString(ch);
            const auto valores = textos(s.valores);
            std::vector<const char *> punteros;
            for (const QByteArray &v : valores)
                punteros.push_back(v.constData());
            PGresult *r = PQexecParams(
                pg, sql.toUtf8().constData(), int(punteros.size()), nullptr, punteros.data(), nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                const std::string error = PQresultErrorMessage(r);
                PQclear(r);
                throw std::runtime_error(error);
            }
            const qint64 filas = PQntuples(r);
            for (int i = 0; i < filas; ++i)
                for (int k = 0; k < PQnfields(r); ++k)
                    (void)PQgetvalue(r, i, k);
            PQclear(r);
            return filas;
        },
        veces);
    mideReestablecimiento(*c, cantidad, veces);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ruta
        = qEnvironmentVariable("VELTA_BENCH_AGENDA_DB", QStringLiteral("/tmp/velta-bench-agenda.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 200;
    try {
        GeneradorAsuntos::asegura(ruta, cantidad);
        sqlite(ruta, cantidad, veces);
        const QString url = qEnvironmentVariable("VELTA_BENCH_PG");
        if (url.isEmpty())
            std::printf("\nVELTA_BENCH_PG not set: PostgreSQL skipped\n");
        else
            postgres(url, ruta, cantidad, veces);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-agenda: %s\n", e.what());
        return 1;
    }
    return 0;
}
