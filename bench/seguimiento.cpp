// Times the follow-up screen on a database of generated matters: loading a routed matter on the real screen, from
// the header panel's lookup to the end of the follow-up display, and each of the four follow-up writes (the
// server's stamp included where the screen takes one). Each load is compared with the same reads run bare: on
// SQLite every statement the load ran, recorded with its values and run again through the sqlite3 API; on
// PostgreSQL the three reads by key a load rests on (the matter, its agreement, its follow-up) through libpq.
// Each write is compared with a bare UPDATE of one matter by key. The matters written are put back afterwards.
//   VELTA_BENCH_SEGUIMIENTO_DB  the SQLite file (default /tmp/velta-bench-seguimiento.sqlite); generated when it
//                               does not hold VELTA_BENCH_N matters
//   VELTA_BENCH_N               matters (default 1000000)
//   VELTA_BENCH_PG              postgresql://user@host:port; the matters are loaded into velta_bench_captura; the
//                               PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES           loads and writes per measurement (default 300)

#include "GeneradorAsuntos.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/procedures/Seguimiento.h"
#include "followup/FrmSeguimientoAsunto.h"

#include <QApplication>
#include <QSqlDriver>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
// Goes into the session as its user and into each of the four writes as the user who makes them,
// so both agree.
const QString Usuario = QStringLiteral("turnos");

// Answers every question Yes; a message during a load or a write is a failure of the benchmark.
class PromptsDeBanco : public Prompts {
public:
    // Keeps the text instead of showing a window, which would stop the run until somebody closed
    // it.
    void mensaje(const QString &texto, const QString &, Icono) override { mostrados << texto; }
    Respuesta pregunta(const QString &, const QString &, Icono, Botones, Respuesta) override { return Respuesta::Si; }
    // No value is given here, and the file and folder questions below get an empty answer, so no
    // dialog waits for a person.
    std::optional<QString> entrada(const QString &, const QString &, const QString &) override { return {}; }
    QString abrirArchivo(const QString &, const QString &, const QString &) override { return {}; }
    QString guardarArchivo(const QString &, const QString &, const QString &) override { return {}; }
    QString elegirCarpeta(const QString &, const QString &) override { return {}; }
    // Filled by mensaje. Both database parts look at it once their loads are timed, and throw if
    // it holds anything.
    QStringList mostrados;
};

// Takes the samples by value because it sorts them. With an even count it gives the upper of the
// two middle values: for 300 samples, index 150, the 151st smallest. No samples give 0.
double mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
}

// Gives the median in milliseconds of running the action veces times. The action gets the run's
// index, so that each run can work on a different matter; the clock covers the action alone.
double mide(size_t veces, const std::function<void(size_t)> &accion)
{
    std::vector<double> t;
    for (size_t i = 0; i < veces; ++i) {
        const auto inicio = Reloj::now();
        accion(i);
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    return mediana(t);
}

// Picks up to veces keys of matters in the given follow-up status, evenly spaced among those that
// match. It may return fewer, so callers take their run count from the size of the result and not
// from veces.
std::vector<ClaveAsunto> asuntosEn(Conexion &c, const QString &estatus, size_t veces)
{
    const QString condicion
        = QStringLiteral(" FROM DetalleDelAsunto WHERE CveEstatusSegui = ? AND CveArea IS NOT NULL");
    // The count sets the step between the rows taken. With 1000 matches and veces 300 the step is
    // 3: rows 0, 3, 6 and so on are kept, and reading stops at the 300th key, row 897. With 250
    // matches 250 / 300 gives 0, which is raised to 1, so all 250 are kept.
    const qint64 total = c.valor(QStringLiteral("SELECT count(*)") + condicion, {estatus}).toLongLong();
    // Spread over the table rather than the first rows of one area.
    const qint64 paso = std::max<qint64>(1, total / qint64(veces));
    std::vector<ClaveAsunto> claves;
    // Shares its condition with the count above, so the step fits the rows walked here. If one
    // condition changed alone, the keys would bunch at the start or run short.
    QSqlQuery q = c.consulta(QStringLiteral("SELECT Folio, Anio, CveAreaEnt") + condicion, {estatus});
    for (qint64 n = 0; q.next() && claves.size() < veces; ++n) {
        if (n % paso == 0)
            claves.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    }
    // Without keys there would be no samples and the median would come out as 0, which reads as a
    // very fast result; the run ends instead.
    if (claves.empty())
        throw std::runtime_error("no generated matter is in " + estatus.toStdString());
    return claves;
}

// The columns the follow-up writes change, kept before a measurement and put back after it.
const QStringList ColumnasDeSeguimiento = {QStringLiteral("CveEstatusSegui"), QStringLiteral("CveEstatusAsunto"),
    QStringLiteral("MensajeSegui"), QStringLiteral("AsuntoAceptado"), QStringLiteral("FechaAceptaRechazaTurno"),
    QStringLiteral("ComenAceptaRechazaTurno"), QStringLiteral("FechaRespuesta"), QStringLiteral("ReferDoctoRespuesta"),
    QStringLiteral("ResumenRespuesta"), QStringLiteral("TipoDeRespuesta"), QStringLiteral("FechaActEdoAsunto"),
    QStringLiteral("ComenActEdoAsunto"), QStringLiteral("CveUsuario"), QStringLiteral("TipoOperacion"),
    QStringLiteral("FechaOperacion")};

// Returns one list per key, in the order of claves, each with its values in the order of
// ColumnasDeSeguimiento. restaura pairs them by position, so it must get the same keys and the
// list of columns must not change in between.
std::vector<QVariantList> guarda(Conexion &c, const std::vector<ClaveAsunto> &claves)
{
    std::vector<QVariantList> filas;
    for (const ClaveAsunto &k : claves) {
        const auto r = c.primerRegistro(QStringLiteral("SELECT %1 FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ?"
                                                       " AND CveAreaEnt = ?")
                                            .arg(ColumnasDeSeguimiento.join(QStringLiteral(", "))),
            {k.Folio, k.Anio, k.CveAreaEnt});
        QVariantList v;
        for (int i = 0; i < ColumnasDeSeguimiento.size(); ++i)
            v << r->value(i);
        filas.push_back(v);
    }
    return filas;
}

// Writes the values kept by guarda back with direct updates. A column that a follow-up write
// changes but ColumnasDeSeguimiento lacks would keep its new value after the run.
void restaura(Conexion &c, const std::vector<ClaveAsunto> &claves, const std::vector<QVariantList> &filas)
{
    QStringList asignaciones;
    for (const QString &columna : ColumnasDeSeguimiento)
        asignaciones << columna + QStringLiteral(" = ?");
    // One transaction holds the updates of all the matters, instead of one for each.
    enTransaccion(c, [&] {
        // The values are bound by position: the 15 columns first, in the order of the SET list,
        // then the three parts of the key, 18 in all.
        for (size_t i = 0; i < claves.size(); ++i)
            c.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET %1 WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?")
                          .arg(asignaciones.join(QStringLiteral(", "))),
                filas[i] + QVariantList{claves[i].Folio, claves[i].Anio, claves[i].CveAreaEnt});
    });
}

// The screen, loaded and changed to another matter as a user does.
class Pantalla {
public:
    // Looks the panel and the change button up by object name. findChild gives null when the type
    // or the name does not match, so renaming either widget stops the benchmark here. The session
    // is used by reference and has to outlive this object; both callers declare it first.
    Pantalla(Sesion &sesion)
        : forma(sesion, nullptr, ModoSeguimiento::Consulta)
    {
        forma.show();
        panel = forma.findChild<DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
        cambiar = forma.findChild<Botones::CmdCambiaRegistro *>(QStringLiteral("CmdCambiarRegistro"));
        if (!panel || !cambiar)
            throw std::runtime_error("the follow-up screen lacks its panel");
    }
    // Puts the key in the panel's controls without loading it. Callers run it before they start
    // the clock, so leaving the previous matter is not part of the load time.
    void prepara(const ClaveAsunto &k)
    {
        // The button is pressed just when it is enabled, that is, when the screen can leave the
        // matter it shows.
        if (cambiar->Enabled())
            cambiar->boton()->click();
        panel->EstableceArea(k.CveAreaEnt);
        panel->AsignaFolioAControl(k.Folio);
        panel->AsignaAnioACombo(k.Anio);
    }
    // The timed step. RecuperaDatos takes no key: it works from what prepara left in the controls,
    // so prepara has to run first with the same k. Here k serves to check the result.
    void carga(const ClaveAsunto &k)
    {
        panel->RecuperaDatos();
        // A load that ended on another matter, or on none, would still give a time; throwing keeps
        // it out of the median.
        if (!(panel->ClaveMostrada() == k))
            throw std::runtime_error("the matter was not loaded: " + k.Folio.toStdString());
    }

    // Owns the two widgets below, which are its children: the pointers last as long as the form
    // and are not to be deleted.
    FrmSeguimientoAsunto forma;
    DatosCapturaInicial *panel = nullptr;
    Botones::CmdCambiaRegistro *cambiar = nullptr;
};

// Builds a session with fixed user and area values in place of a login. The prompts belong to the
// session; the caller gets a plain pointer to them, valid while the session lives.
std::unique_ptr<Sesion> sesionDe(std::unique_ptr<Conexion> c, PromptsDeBanco *&prompts)
{
    auto p = std::make_unique<PromptsDeBanco>();
    // Taken before the move below, which leaves p null.
    prompts = p.get();
    auto s = std::make_unique<Sesion>(std::move(c), std::move(p));
    s->CveUsuario = Usuario;
    s->Saludo = QStringLiteral("Banco\r\r");
    s->CveArea = QStringLiteral("001");
    s->CveAreaInt = QStringLiteral("000");
    s->RegsARecuperar = 100;
    return s;
}

// One follow-up write to measure: the label to print, the status its matters are picked by, and
// the call itself.
struct Escritura {
    const char *nombre;
    const char *estatus; // where the write starts
    std::function<void(Conexion &, const ClaveAsunto &)> escribe;
};

// Each entry picks its own matters by status, so the writes do not feed one another: the response
// is not measured on the matters just accepted.
std::vector<Escritura> escrituras()
{
    // Called inside the timed actions, so reading the server's date counts in their time. The
    // actions capture it by copy because they are used after this function has returned.
    const auto estampa = [](Conexion &c) { return FechaServidor(c); };
    return {
        {"aceptación", "TURNADOA",
            [=](Conexion &c, const ClaveAsunto &k) {
                // Read once and passed in both date positions, so the two hold the same instant.
                const QDateTime f = estampa(c);
                TKMUAceptaRechaza(
                    c, {k, f, QStringLiteral("Se acepta asunto para darle seguimiento."), false, Usuario, f});
            }},
        {"respuesta", "ACEPTADO",
            [=](Conexion &c, const ClaveAsunto &k) {
                const QDateTime f = estampa(c);
                TKMUDatosRespuesta(c,
                    {k, QStringLiteral("OF. 1/2026"), f, QStringLiteral("Se atendió y se informó por escrito."),
                        Usuario, f, {}});
            }},
        {"conclusión", "CONRESPUESTA",
            [=](Conexion &c, const ClaveAsunto &k) {
                const QDateTime f = estampa(c);
                TKMUDatosConclusion(c,
                    {k, f, QStringLiteral("Sin comentarios de conclusión."), QStringLiteral("Favorable"), Usuario, f});
            }},
        {"reactivación", "CONCLUIDOC",
            [](Conexion &c, const ClaveAsunto &k) {
                // Takes no date from here, so this measurement has no separate read of the
                // server's stamp.
                TKMUReactivarAsuntoParaSeguimiento(c, {k, Usuario});
            }},
    };
}

// Prints one row of the table. A median of 12 ms against a bare 3 ms shows a ratio of 4.00, and
// with a target of 10 ms it ends in NO. A missed target is just printed: it does not change the
// exit code.
void imprime(const char *nombre, size_t veces, double m, double crudo, const char *base, double objetivo)
{
    std::printf("%-28s %5zu %10.3f %10.3f %8.2f  (%s) %6.0f ms  %s\n", nombre, veces, m, crudo, m / crudo, base,
        objetivo, m < objetivo ? "yes" : "NO");
}

// --- SQLite ---

sqlite3 *manejador(Conexion &c)
{
    // Qt's SQLite driver returns a variant that holds a sqlite3 pointer, so data() points to that
    // pointer and has to be dereferenced once. The handle still belongs to the connection and must
    // not be closed here.
    const QVariant h = c.db().driver()->handle();
    return *static_cast<sqlite3 *const *>(h.data());
}

// Where traza stores statements: the list of the load in progress, or null while nothing is to be
// recorded.
std::vector<std::string> *grabacion = nullptr;

// SQLite calls this as a statement starts running; for SQLITE_TRACE_STMT the third argument is the
// prepared statement.
int traza(unsigned, void *, void *p, void *)
{
    if (grabacion) {
        // The text comes with the bound values written in, so corre can run it later with no
        // binding. It can be null, for instance when memory runs out.
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(p));
        if (sql) {
            // Transaction statements are not reads.
            const std::string s(sql);
            // Searching backwards from position 0 can match just at the start, so this tests a
            // prefix: "BEGIN IMMEDIATE" is dropped too.
            if (s.rfind("BEGIN", 0) != 0 && s.rfind("COMMIT", 0) != 0 && s.rfind("ROLLBACK", 0) != 0)
                grabacion->push_back(s);
        }
        // The text was allocated by SQLite and has to be released by it; a null pointer is
        // accepted.
        sqlite3_free(sql);
    }
    return 0;
}

// Prepares, runs and finalizes one statement, so the bare time includes parsing and planning it.
// An UPDATE gives no rows and ends at the first step.
void corre(sqlite3 *db, const std::string &sql)
{
    sqlite3_stmt *q = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(q) == SQLITE_ROW) {
        // Reading each column as text makes SQLite fetch and convert the value, a cost the bare
        // figure would otherwise leave out.
        for (int i = 0; i < sqlite3_column_count(q); ++i)
            (void)sqlite3_column_text(q, i);
    }
    sqlite3_finalize(q);
}

std::string claveEnSql(const ClaveAsunto &k)
{
    return "Folio = '" + k.Folio.toStdString() + "' AND Anio = '" + k.Anio.toStdString() + "' AND CveAreaEnt = '"
        + k.CveAreaEnt.toStdString() + "'";
}

// Goes over the same keys three times: the first pass records the statements of each load, the
// second times the loads, the third times those statements run bare. The writes follow, each with
// its own keys.
void mideSqlite(const QString &ruta, size_t veces)
{
    PromptsDeBanco *prompts = nullptr;
    auto sesion = sesionDe(Conexion::abre(ConfiguracionBD::sqlite(ruta)), prompts);
    Esquema::actualiza(sesion->conexion());
    // A second connection to the same file, so the bare statements go through neither the
    // session's connection nor the trace set on it.
    auto crudo = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    sqlite3 *db = manejador(*crudo);
    std::printf("\n%-28s %5s %10s %10s %8s\n", "SQLite", "runs", "median ms", "bare ms", "ratio");

    const std::vector<ClaveAsunto> claves = asuntosEn(sesion->conexion(), QStringLiteral("TURNADOA"), veces);
    Pantalla p(*sesion);
    // Sized in advance, one list per key, so the address given to grabacion stays valid.
    std::vector<std::vector<std::string>> lecturas(claves.size());
    sqlite3_trace_v2(manejador(sesion->conexion()), SQLITE_TRACE_STMT, &traza, nullptr);
    for (size_t i = 0; i < claves.size(); ++i) {
        p.prepara(claves[i]);
        // Set after prepara and cleared after carga, so statements run while changing matter are
        // not counted as part of the load.
        grabacion = &lecturas[i];
        p.carga(claves[i]);
        grabacion = nullptr;
    }
    // An empty mask and a null callback remove the trace; otherwise the timed pass would also pay
    // for expanding each statement.
    sqlite3_trace_v2(manejador(sesion->conexion()), 0, nullptr, nullptr);
    std::vector<double> t;
    for (const ClaveAsunto &k : claves) {
        p.prepara(k);
        const auto inicio = Reloj::now();
        p.carga(k);
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    // One sample is the sum of all the statements recorded for one key, which matches one load of
    // the screen.
    const double bare = mide(claves.size(), [&](size_t i) {
        for (const std::string &s : lecturas[i])
            corre(db, s);
    });
    imprime("carga de un asunto turnado", claves.size(), mediana(t), bare, "same reads", 50);
    if (!prompts->mostrados.isEmpty())
        throw std::runtime_error("the screen said: " + prompts->mostrados.join(QLatin1Char('|')).toStdString());

    for (const Escritura &e : escrituras()) {
        const std::vector<ClaveAsunto> k = asuntosEn(sesion->conexion(), QString::fromLatin1(e.estatus), veces);
        // Has to come before the writes, as it is what restaura puts back.
        const std::vector<QVariantList> antes = guarda(sesion->conexion(), k);
        // Each run takes a different matter, because a write moves its matter on from the status
        // it has to start in.
        const double m = mide(k.size(), [&](size_t i) { e.escribe(sesion->conexion(), k[i]); });
        const double b = mide(k.size(), [&](size_t i) {
            // Assigning the column to itself keeps the value but still makes SQLite update and
            // commit the row. It runs on the other connection, so the session's writes must be
            // committed by now: SQLite allows one writer at a time.
            corre(db, "UPDATE DetalleDelAsunto SET TipoOperacion = TipoOperacion WHERE " + claveEnSql(k[i]));
        });
        // Outside both measurements, and before the next entry searches by status, so that it
        // finds the matters as they were generated.
        restaura(sesion->conexion(), k, antes);
        imprime(e.nombre, k.size(), m, b, "bare UPDATE", 10);
    }
}

// --- PostgreSQL ---

void ejecutaPq(PGconn *pg, const char *sql, const ClaveAsunto &k)
{
    // These hold the UTF-8 bytes that valores points into, so they must live until the call
    // returns.
    const QByteArray f = k.Folio.toUtf8(), a = k.Anio.toUtf8(), ae = k.CveAreaEnt.toUtf8();
    const char *valores[] = {f.constData(), a.constData(), ae.constData()};
    // Null types let the server infer them, lengths are not needed for text parameters, and the
    // final 0 asks for results as text.
    PGresult *r = PQexecParams(pg, sql, 3, nullptr, valores, nullptr, nullptr, 0);
    const ExecStatusType estado = PQresultStatus(r);
    // A SELECT ends in the first state and an UPDATE without RETURNING in the second.
    if (estado != PGRES_TUPLES_OK && estado != PGRES_COMMAND_OK) {
        // Copied before PQclear, which frees the message along with the result.
        const std::string error = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error(error);
    }
    for (int fila = 0; fila < PQntuples(r); ++fila) {
        for (int col = 0; col < PQnfields(r); ++col)
            (void)PQgetvalue(r, fila, col);
    }
    PQclear(r);
}

// Follows the SQLite part, but the bare side is a fixed set of three reads and not the statements
// the load ran. The ratio here therefore also includes any further reads of the screen and is not
// comparable with the SQLite one.
void midePostgres(const ConfiguracionBD &config, size_t veces)
{
    PromptsDeBanco *prompts = nullptr;
    auto sesion = sesionDe(Conexion::abre(config), prompts);
    Esquema::actualiza(sesion->conexion());
    // A connection of its own for the bare statements, closed by PQfinish at the end.
    PGconn *pg = GeneradorAsuntos::conectaLibpq(config);
    std::printf("\n%-28s %5s %10s %10s %8s\n", "PostgreSQL", "runs", "median ms", "bare ms", "ratio");

    const std::vector<ClaveAsunto> claves = asuntosEn(sesion->conexion(), QStringLiteral("TURNADOA"), veces);
    Pantalla p(*sesion);
    std::vector<double> t;
    // There is no recording pass here, so each sample is the first load of that matter on this
    // screen; the SQLite part times the second.
    for (const ClaveAsunto &k : claves) {
        p.prepara(k);
        const auto inicio = Reloj::now();
        p.carga(k);
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    const double bare = mide(claves.size(), [&](size_t i) {
        ejecutaPq(pg, "SELECT * FROM DetalleDelAsunto WHERE Folio = $1 AND Anio = $2 AND CveAreaEnt = $3", claves[i]);
        // The LEFT JOIN still returns the matter when it has no instruction, with a null
        // description.
        ejecutaPq(pg,
            "SELECT a.CveFuncionario, a.Indicacion, a.FechaDeAcuerdo, i.Descripcion FROM DetalleDelAsunto a"
            " LEFT JOIN InstruccionAsunto i ON i.CveInstruccionAsunto = a.CveInstruccionAsunto"
            " WHERE a.Folio = $1 AND a.Anio = $2 AND a.CveAreaEnt = $3",
            claves[i]);
        ejecutaPq(pg,
            "SELECT Antecedentes, AsuntoAceptado, ComenAceptaRechazaTurno, ResumenRespuesta FROM DetalleDelAsunto"
            " WHERE Folio = $1 AND Anio = $2 AND CveAreaEnt = $3",
            claves[i]);
    });
    imprime("carga de un asunto turnado", claves.size(), mediana(t), bare, "3 key reads", 50);
    if (!prompts->mostrados.isEmpty())
        throw std::runtime_error("the screen said: " + prompts->mostrados.join(QLatin1Char('|')).toStdString());

    for (const Escritura &e : escrituras()) {
        const std::vector<ClaveAsunto> k = asuntosEn(sesion->conexion(), QString::fromLatin1(e.estatus), veces);
        const std::vector<QVariantList> antes = guarda(sesion->conexion(), k);
        const double m = mide(k.size(), [&](size_t i) { e.escribe(sesion->conexion(), k[i]); });
        // PostgreSQL writes a new version of the row even when the value stays the same, so this
        // is the cost of a real one-row write, committed on its own.
        const double b = mide(k.size(), [&](size_t i) {
            ejecutaPq(pg,
                "UPDATE DetalleDelAsunto SET TipoOperacion = TipoOperacion WHERE Folio = $1 AND Anio = $2"
                " AND CveAreaEnt = $3",
                k[i]);
        });
        restaura(sesion->conexion(), k, antes);
        imprime(e.nombre, k.size(), m, b, "bare UPDATE", 10);
    }
    PQfinish(pg);
}

} // namespace

// Returns 1 when an exception ends the run, such as a matter that did not load or a message on the
// screen, and 0 otherwise, even with targets missed.
int main(int argc, char *argv[])
{
    // Has to be set before QApplication is built, which is when Qt picks its platform plugin. A
    // value already in the environment is kept, so the screen can be watched on a real display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString ruta
        = qEnvironmentVariable("VELTA_BENCH_SEGUIMIENTO_DB", QStringLiteral("/tmp/velta-bench-seguimiento.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const size_t veces = qEnvironmentVariableIsSet("VELTA_BENCH_VECES")
        ? size_t(qEnvironmentVariable("VELTA_BENCH_VECES").toInt())
        : 300;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    try {
        GeneradorAsuntos::asegura(ruta, cantidad);
        mideSqlite(ruta, veces);
        // Comes after the SQLite part because the PostgreSQL database is filled from the same
        // file, whose matters have been put back by then.
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        else
            midePostgres(GeneradorAsuntos::aseguraEnPostgres(urlPg, ruta, cantidad), veces);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-seguimiento: %s\n", e.what());
        return 1;
    }
    return 0;
}
