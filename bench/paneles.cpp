// Times what the shared matter panels read on a database of generated matters: a whole lookup of the header
// panel (its reads, as a user of an internal area makes them), the search panel's two recent lists (the area's,
// an internal area's), a catalog's grid (the officials') and three "Contenga" searches in one area (a rare part of
// a reference, a frequent word of the summaries, a word found nowhere) up to the grid's first rows. On SQLite the
// same statements, with the values the program bound, also run through the raw sqlite3 API on a connection of the
// program, prepared on every run and kept prepared as the program keeps them, and the ratio to the kept ones is
// shown; and kept, each value made the Qt string a grid shows, the least a Qt grid's rows cost. The raw runs bind
// the values the program bound (read back from SQLite's trace) to the program's statement text; a kept statement is
// prepared once per text and bound anew on each run, as the program's own are.
// The file is the one every benchmark uses, opened first as the program opens it (GeneradorAsuntos::asegura): its
// statistics are those the program keeps, no more.
//   VELTA_BENCH_PANELES_DB  the SQLite file (default /tmp/velta-bench-paneles.sqlite); generated when it does not
//                           hold VELTA_BENCH_N matters
//   VELTA_BENCH_N           matters (default 1000000)
//   VELTA_BENCH_PG          postgresql://user@host:port; its database velta_bench_paneles is loaded with the same
//                           matters; the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES       lookups and lists per measurement (default 2000; a twentieth of it for the search)
//   VELTA_BENCH_SOLO        only the operations whose name contains this text (to profile one)

#include "GeneradorAsuntos.h"

#include "catalogs/FrmCatFuncionarios.h"
#include "controls/ModeloDeConsulta.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/LecturaDesplazable.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Catalogos.h"
#include "db/procedures/Controles.h"
#include "platform/Asignador.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlQueryModel>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Reloj = std::chrono::steady_clock;
const QString AreaInterna = QStringLiteral("001");
constexpr int RegsARecuperar = 100;

// A value the program bound to a statement.
struct Valor {
    enum Tipo { Nulo, Entero, Real, Texto } tipo;
    std::string texto;
};

// The statements one operation ran, with the values the program bound, to run them again through sqlite3.
struct Sentencia {
    std::string sql; // as the program prepared it, with its '?'
    std::vector<Valor> valores;
    int filas; // rows read; 0: all
};

// The values of a statement, read from the text SQLite expands them into (each '?' of the statement's text
// written as a literal); throws when the two texts do not match.
std::vector<Valor> valoresEnlazados(const std::string &sql, const std::string &expandida)
{
    const auto noCoincide = [] { return std::runtime_error("a traced statement does not match its text"); };
    // A quoted literal or name, from its opening quote to its closing one ('' inside it is one quote).
    const auto finDeCita = [&](const std::string &s, size_t i) {
        const char comilla = s[i];
        for (++i; i < s.size(); ++i) {
            if (s[i] == comilla) {
                if (i + 1 < s.size() && s[i + 1] == comilla)
                    ++i;
                else
                    return i + 1;
            }
        }
        throw noCoincide();
    };
    std::vector<Valor> valores;
    size_t j = 0;
    for (size_t i = 0; i < sql.size();) {
        if (sql[i] == '\'' || sql[i] == '"') {
            const size_t fin = finDeCita(sql, i);
            if (expandida.compare(j, fin - i, sql, i, fin - i) != 0)
                throw noCoincide();
            j += fin - i;
            i = fin;
        } else if (sql[i] == '?') {
            if (i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))
                throw std::runtime_error("a numbered parameter");
            ++i;
            if (expandida.compare(j, 4, "NULL") == 0) {
                valores.push_back({Valor::Nulo, {}});
                j += 4;
            } else if (j < expandida.size() && expandida[j] == '\'') {
                const size_t fin = finDeCita(expandida, j);
                std::string texto;
                for (size_t k = j + 1; k + 1 < fin; ++k) {
                    texto += expandida[k];
                    if (expandida[k] == '\'')
                        ++k;
                }
                valores.push_back({Valor::Texto, std::move(texto)});
                j = fin;
            } else {
                const size_t fin = expandida.find_first_not_of("+-0123456789.eE", j);
                const std::string numero = expandida.substr(j, fin - j);
                if (numero.empty())
                    throw noCoincide();
                const bool real = numero.find_first_of(".eE") != std::string::npos;
                valores.push_back({real ? Valor::Real : Valor::Entero, numero});
                j += numero.size();
            }
        } else {
            if (j >= expandida.size() || expandida[j] != sql[i])
                throw noCoincide();
            ++i;
            ++j;
        }
    }
    if (j != expandida.size())
        throw noCoincide();
    return valores;
}

struct Grabadora {
    bool activa = false;
    std::vector<std::pair<std::string, std::string>> textos; // from sqlite3's trace, in order: as prepared, expanded
};
Grabadora grabadora;

int trazaSqlite(unsigned, void *, void *p, void *x)
{
    // Not the statements SQLite runs for the program's own (the text index's, a trigger's): their text starts with
    // "--", and they run again with the statement that runs them.
    if (grabadora.activa && std::string_view(static_cast<const char *>(x)).substr(0, 2) != "--") {
        auto *q = static_cast<sqlite3_stmt *>(p);
        char *expandida = sqlite3_expanded_sql(q);
        grabadora.textos.emplace_back(sqlite3_sql(q), expandida ? expandida : "");
        sqlite3_free(expandida);
    }
    return 0;
}

sqlite3 *manejador(Conexion &c)
{
    const QVariant h = c.db().driver()->handle();
    return *static_cast<sqlite3 *const *>(h.data());
}

// One operation, the value set picked by the counter.
struct Operacion {
    const char *nombre;
    std::function<void(Conexion &, quint64)> corre;
    double objetivoMs;
    int filas = 0; // rows the screen reads at first; 0: all
};

ClaveAsunto claveDe(quint64 r, qint64 cantidad)
{
    const int area = int(r % GeneradorAsuntos::Areas);
    const int anio = int((r / 31) % GeneradorAsuntos::Anios);
    const qint64 folios = std::max<qint64>(1, GeneradorAsuntos::folios(cantidad, area, anio));
    const qint64 folio = 1 + qint64((r / 977) % quint64(folios));
    return {QStringLiteral("%1").arg(folio, 5, 10, QLatin1Char('0')),
        QString::number(GeneradorAsuntos::primerAnio(QDate::currentDate()) + anio),
        GeneradorAsuntos::claves().at(area)};
}

quint64 azar(quint64 i)
{
    quint64 x = i * 6364136223846793005ull + 1442695040888963407ull;
    return x >> 17;
}

// What the search panel's grid reads of a list when it is given.
void muestra(QSqlQuery q)
{
    ModeloDeConsulta modelo;
    if (!modelo.setQuery(std::move(q)))
        throw std::runtime_error("the list failed");
}

// The header panel's reads for a user of internal area "001": the matter, the internal-area check of a routed
// matter, the two places, the work centre and the attachment count.
void consultaDelEncabezado(Conexion &c, const ClaveAsunto &clave)
{
    const QVariantList k{clave.Folio, clave.Anio, clave.CveAreaEnt};
    const auto a = TKMSDatosCapturaInicial(c, clave);
    if (!a)
        throw std::runtime_error("a generated matter is missing");
    if (a->CveEstatusSegui != QLatin1String("PARATURNAR")) {
        TKMSVerificaSiElAreaIntPuedeVerAsunto(c, {clave, clave.CveAreaEnt, AreaInterna});
    }
    TKMSMuniLocaSuscriptor(c, clave);
    if (a->CveEstadoRepublica == QLatin1String("KX")) {
        TKMSMuniLocaInteresado(c, clave);
    }
    if (!a->CT.isEmpty()) {
        QRVSDatosCCT(c, {a->CT});
    }
    TKMSTotalArchivosAdjuntos(c, clave);
}

// A "Contenga" search on one area's texts, up to the grid's first rows: the query, then what the grid reads.
void busca(Conexion &c, quint64 i, const char *termino, Busqueda::CriterioTexto criterio)
{
    Busqueda::Criterios k;
    k.CveAreaUsuario = GeneradorAsuntos::claves().at(int(azar(i) % GeneradorAsuntos::Areas));
    k.CveAreaIntUsuario = QStringLiteral("000");
    k.operadores[criterio] = Busqueda::Operador::Contenga;
    k.textos[criterio] = QString::fromUtf8(termino);
    muestra(Busqueda::PorCriterios(c, k));
}

std::vector<Operacion> todasLasOperaciones(qint64 cantidad)
{
    return {
        {"consulta del encabezado",
            [cantidad](Conexion &c, quint64 i) { consultaDelEncabezado(c, claveDe(azar(i), cantidad)); }, 2.0},
        {"recientes del área",
            [](Conexion &c, quint64 i) {
                const QString area = GeneradorAsuntos::claves().at(int(azar(i) % GeneradorAsuntos::Areas));
                muestra(Busqueda::Recientes(c, area, QStringLiteral("000"), RegsARecuperar));
            },
            10.0},
        {"recientes del área interna",
            [](Conexion &c, quint64 i) {
                const QString area = GeneradorAsuntos::claves().at(int(azar(i) % GeneradorAsuntos::Areas));
                muestra(Busqueda::Recientes(c, area, AreaInterna, RegsARecuperar));
            },
            10.0},
        {"rejilla de funcionarios",
            [](Conexion &c, quint64) {
                // What the catalog's grid does: the query, then its rows.
                QSqlQueryModel modelo;
                modelo.setQuery(ConsultaDeRejilla(c, FrmCatFuncionarios::descripcion().sqlRejilla, {}));
                for (int i = 0; i < modelo.rowCount(); ++i) {
                    for (int j = 0; j < modelo.columnCount(); ++j)
                        (void)modelo.index(i, j).data();
                }
                if (modelo.rowCount() == 0)
                    throw std::runtime_error("the grid is empty");
            },
            10.0, 256},
        {"\"Contenga\" raro", [](Conexion &c, quint64 i) { busca(c, i, "/0042/", Busqueda::Referencia); }, 30.0,
            LecturaDesplazable::PrimeraLectura},
        {"\"Contenga\" frecuente", [](Conexion &c, quint64 i) { busca(c, i, "becas", Busqueda::Asunto); }, 30.0,
            LecturaDesplazable::PrimeraLectura},
        {"\"Contenga\" sin resultados", [](Conexion &c, quint64 i) { busca(c, i, "inexistente", Busqueda::Asunto); },
            30.0, LecturaDesplazable::PrimeraLectura},
    };
}

std::vector<Operacion> operaciones(qint64 cantidad)
{
    std::vector<Operacion> r = todasLasOperaciones(cantidad);
    const QString solo = qEnvironmentVariable("VELTA_BENCH_SOLO");
    std::erase_if(r, [&](const Operacion &o) { return !QString::fromUtf8(o.nombre).contains(solo); });
    return r;
}

double mediana(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t.empty() ? 0 : t[t.size() / 2];
}

double mide(int veces, const std::function<void(quint64)> &accion)
{
    std::vector<double> t;
    for (int i = 0; i < veces; ++i) {
        const auto inicio = Reloj::now();
        accion(quint64(i));
        t.push_back(std::chrono::duration<double, std::milli>(Reloj::now() - inicio).count());
    }
    return mediana(t);
}

// Statements kept prepared by their text, as the program keeps its own.
struct Guardadas {
    std::map<std::string, sqlite3_stmt *> porTexto;
    ~Guardadas()
    {
        for (auto &[sql, q] : porTexto)
            sqlite3_finalize(q);
    }
};

void enlaza(sqlite3 *db, sqlite3_stmt *q, const std::vector<Valor> &valores)
{
    for (size_t k = 0; k < valores.size(); ++k) {
        const Valor &v = valores[k];
        const int n = int(k) + 1;
        const int r = v.tipo == Valor::Nulo ? sqlite3_bind_null(q, n)
            : v.tipo == Valor::Entero       ? sqlite3_bind_int64(q, n, std::stoll(v.texto))
            : v.tipo == Valor::Real         ? sqlite3_bind_double(q, n, std::stod(v.texto))
                                    : sqlite3_bind_text(q, n, v.texto.data(), int(v.texto.size()), SQLITE_STATIC);
        if (r != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
}

// Runs the recorded statements through the raw API with their values bound, every row read; prepared on each run,
// or once when kept; each value read as text, or made the Qt value a grid shows (enQt), the least any Qt grid pays
// for its rows.
void correCrudo(
    sqlite3 *db, const std::vector<Sentencia> &sentencias, Guardadas *guardadas = nullptr, bool enQt = false)
{
    std::vector<QVariant> valores;
    for (const Sentencia &s : sentencias) {
        sqlite3_stmt *q = nullptr;
        if (guardadas) {
            const auto it = guardadas->porTexto.find(s.sql);
            if (it != guardadas->porTexto.end())
                q = it->second;
        }
        if (!q && sqlite3_prepare_v2(db, s.sql.c_str(), -1, &q, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        if (guardadas)
            guardadas->porTexto[s.sql] = q;
        enlaza(db, q, s.valores);
        int filas = 0;
        while ((s.filas == 0 || filas++ < s.filas) && sqlite3_step(q) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(q); ++i) {
                if (!enQt)
                    (void)sqlite3_column_text(q, i);
                else if (sqlite3_column_type(q, i) == SQLITE_NULL)
                    valores.emplace_back(QMetaType::fromType<QString>());
                else
                    valores.emplace_back(QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(q, i)), sqlite3_column_bytes(q, i)));
            }
        }
        if (guardadas)
            sqlite3_reset(q);
        else
            sqlite3_finalize(q);
    }
}

// Each area's internal area "001" follows every seventh routed matter of its area; false when it already did.
bool preparaAreasInternas(Conexion &c)
{
    if (c.existe(QStringLiteral("SELECT 1 FROM Turno_AreaInterna WHERE CveAreaInt = ?"), {AreaInterna}))
        return false;
    enTransaccion(c, [&] {
        for (const QString &area : GeneradorAsuntos::claves())
            c.ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre) SELECT ?, ?, 'OFICINA'"
                                     " WHERE NOT EXISTS (SELECT 1 FROM AreasInternas WHERE CveArea = ? AND"
                                     " CveAreaInt = ?)"),
                {area, AreaInterna, area, AreaInterna});
        c.ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt)"
                                 " SELECT Folio, Anio, CveAreaEnt, CveAreaEnt, ? FROM DetalleDelAsunto"
                                 " WHERE CveArea IS NOT NULL AND CAST(Folio AS integer) % 7 = 0"),
            {AreaInterna});
    });
    return true;
}

void midePostgres(const ConfiguracionBD &config, qint64 cantidad, int veces)
{
    auto c = Conexion::abre(config);
    Esquema::actualiza(*c); // the search indexes of a database loaded before them
    // What the server's autovacuum does within a minute of a change this large.
    if (preparaAreasInternas(*c))
        c->ejecuta(QStringLiteral("ANALYZE"));
    std::printf("\n%-28s %12s %10s  %s\n", "PostgreSQL", "median (ms)", "target", "met");
    for (const Operacion &o : operaciones(cantidad)) {
        const int n = o.filas > 0 ? std::max(veces / 20, 5) : veces;
        const double m = mide(n, [&](quint64 i) { o.corre(*c, i); });
        std::printf("%-28s %12.3f %7.0f ms  %s\n", o.nombre, m, o.objetivoMs, m < o.objetivoMs ? "yes" : "NO");
    }
}

void mideSqlite(const QString &ruta, qint64 cantidad, int veces)
{
    auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    preparaAreasInternas(*c);
    // A second connection of the program: its handle has the program's SQL functions for the raw runs.
    auto crudo = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    sqlite3_trace_v2(manejador(*c), SQLITE_TRACE_STMT, &trazaSqlite, nullptr);
    std::printf("\n%-28s %12s %12s %12s %8s %12s %8s %10s  %s\n", "SQLite", "median (ms)", "sqlite3 (ms)", "kept (ms)",
        "ratio", "kept+Qt (ms)", "ratio", "target", "met");
    for (const Operacion &o : operaciones(cantidad)) {
        const int n = o.filas > 0 ? std::max(veces / 20, 5) : veces;
        // Each run's statements, recorded on a first pass, then timed both ways.
        std::vector<std::vector<Sentencia>> corridas;
        for (int i = 0; i < n; ++i) {
            grabadora = {true, {}};
            o.corre(*c, quint64(i));
            grabadora.activa = false;
            std::vector<Sentencia> s;
            for (const auto &[sql, expandida] : grabadora.textos)
                s.push_back({sql, valoresEnlazados(sql, expandida), o.filas});
            corridas.push_back(std::move(s));
        }
        const double m = mide(n, [&](quint64 i) { o.corre(*c, i); });
        const double r = mide(n, [&](quint64 i) { correCrudo(manejador(*crudo), corridas[i]); });
        Guardadas guardadas;
        const double g = mide(n, [&](quint64 i) { correCrudo(manejador(*crudo), corridas[i], &guardadas); });
        const double q = mide(n, [&](quint64 i) { correCrudo(manejador(*crudo), corridas[i], &guardadas, true); });
        std::printf("%-28s %12.3f %12.3f %12.3f %8.2f %12.3f %8.2f %7.0f ms  %s\n", o.nombre, m, r, g, m / g, q, m / q,
            o.objetivoMs, m < o.objetivoMs ? "yes" : "NO");
    }
    sqlite3_trace_v2(manejador(*c), 0, nullptr, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    ajustaAsignador(); // as the program does at start-up
    QCoreApplication app(argc, argv);
    const QString ruta
        = qEnvironmentVariable("VELTA_BENCH_PANELES_DB", QStringLiteral("/tmp/velta-bench-paneles.sqlite"));
    const qint64 cantidad
        = qEnvironmentVariableIsSet("VELTA_BENCH_N") ? qEnvironmentVariable("VELTA_BENCH_N").toLongLong() : 1000000;
    const int veces
        = qEnvironmentVariableIsSet("VELTA_BENCH_VECES") ? qEnvironmentVariable("VELTA_BENCH_VECES").toInt() : 2000;
    const QString urlPg = qEnvironmentVariable("VELTA_BENCH_PG");
    try {
        GeneradorAsuntos::asegura(ruta, cantidad);
        mideSqlite(ruta, cantidad, veces);
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        else
            midePostgres(
                GeneradorAsuntos::cargadaEnPostgres(urlPg, QStringLiteral("velta_bench_paneles"), ruta, cantidad),
                cantidad, veces);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-paneles: %s\n", e.what());
        return 1;
    }
    return 0;
}
