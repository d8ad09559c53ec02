// Times, at several archive sizes, the lists of one person's matters (the interested party's and the subscriber's
// report queries, every row read, against the form the program used before: the name compared with two blanks
// appended) and the search panel's text criteria as clerks type them: every kind of text that once missed the goal,
// in each of the four searched columns, "Contenga" and "Comience con", its first page and its next page read through
// the grid's model as the grid reads them, each against the goal of 30 ms, in wall time and in CPU time (the
// benchmark's thread and, on PostgreSQL, the server process of its connection: the figure the machine's load changes
// least). Each case is also timed in fresh processes, one per area, as a clerk meets it: the program's login window
// signed in with "Aceptar" (timed to the main window shown, against 1.15 times one Argon2id check, and to the
// searches' connection prepared on its own thread), then the case's first page and next page on that connection
// (medians, and the slowest area's first page); on PostgreSQL, after every case was searched once in every area, as an
// office's searches leave the server's cache. Every case's rows (the keys of its first and next page, and how many
// in the first area that finds any) are compared on every area timed with those of SQLite's grown file, in the
// rewritten file and on PostgreSQL. Exits with status 1 when any case misses the goal (warm, or in the fresh
// processes' medians), the logins miss theirs, or rows differ.
//   VELTA_BENCH_TAMANOS  matters per database, comma-separated (default 100000,1000000)
//   VELTA_BENCH_DIR      folder of the SQLite files velta-bench-busquedas-N.sqlite (default /tmp); each is
//                        generated when it does not hold N matters, and brought to the current schema. It is
//                        timed as the captures grew it (its searches' copy of the texts filled as the day's
//                        captures fill it, every area's rows in turn) and beside it the same file written anew
//                        (VACUUM INTO velta-bench-busquedas-N-reescrita.sqlite, made again when it holds another
//                        number of matters), the rewritten one's rows compared with the grown one's
//   VELTA_BENCH_PG       postgresql://user@host:port; its databases velta_bench_busquedas_N are loaded with the
//                        same matters; the PostgreSQL part is skipped without it
//   VELTA_BENCH_VECES    runs per measurement (default 7)
//   VELTA_BENCH_SOLO     only the cases whose text contains this text (to profile one)
//   VELTA_BENCH_FRESCAS  areas timed in fresh processes per case (default all 20; 0 times none)
// On PostgreSQL it also times a new connection's first search over fresh processes, without and with what the login
// prepares for it.

#include "GeneradorAsuntos.h"

#include "app/Botones.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/ModeloDeConsulta.h"
#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/ErrorBD.h"
#include "db/Esquema.h"
#include "db/LecturaDesplazable.h"
#include "db/procedures/Busqueda.h"
#include "platform/Asignador.h"
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"
#include "shell/Arranque.h"
#include "shell/FrmAcceso.h"
#include "shell/FrmInicial.h"
#include "shell/PantallasDelPrograma.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSqlError>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <sys/resource.h>
#include <vector>

namespace {

// The goal for every search, first page and next, at any size.
constexpr double ObjetivoMs = 30;
// The goal for the login: from "Aceptar" to the main window, at most this many times one password check.
constexpr double ObjetivoLogin = 1.15;

// A search's time: wall, and CPU (see the header).
struct Tiempo {
    double pared = 0;
    double cpu = 0;
};

class Reloj {
public:
    explicit Reloj(Conexion &c)
        : m_servidor(c)
    {
    }
    // The time `accion` takes.
    template <typename F> Tiempo mide(F &&accion) const
    {
        const double cpu = cpu_();
        const auto inicio = Pared::now();
        accion();
        return {std::chrono::duration<double, std::milli>(Pared::now() - inicio).count(), cpu_() - cpu};
    }

private:
    using Pared = std::chrono::steady_clock;
    double cpu_() const { return GeneradorAsuntos::cpuDelHilo() + m_servidor.ms(); }
    GeneradorAsuntos::CpuDelServidor m_servidor;
};

// The median wall time and the median CPU time.
Tiempo mediana(std::vector<Tiempo> t)
{
    if (t.empty())
        return {};
    Tiempo m;
    std::sort(t.begin(), t.end(), [](const Tiempo &a, const Tiempo &b) { return a.pared < b.pared; });
    m.pared = t[t.size() / 2].pared;
    std::sort(t.begin(), t.end(), [](const Tiempo &a, const Tiempo &b) { return a.cpu < b.cpu; });
    m.cpu = t[t.size() / 2].cpu;
    return m;
}

Tiempo mediana(const Reloj &reloj, int veces, const std::function<void(int)> &accion)
{
    std::vector<Tiempo> t;
    accion(0); // warms the caches and the kept statements
    for (int i = 0; i < veces; ++i)
        t.push_back(reloj.mide([&] { accion(i); }));
    return mediana(std::move(t));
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
    // Texts that begin many texts, so that "Comience con" finds rows as often as it finds none.
    {"begins many", Busqueda::Asunto, "solicita la"},
    {"begins many, long", Busqueda::Asunto, "Pide apoyo para la dotación de mobiliario escolar"},
    {"begins many", Busqueda::Suscriptor, "lic. rosa"},
    {"begins many", Busqueda::Interesado, "guadalupe cruz"},
    {"begins many", Busqueda::Referencia, "S/R"},
    {"1-2 characters", Busqueda::Interesado, "ez"},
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

// What a case finds in one area: the keys of the rows of its first page and its next page, the rows the benchmark
// times; and, where asked, how many rows it finds in all (read to their end as the grid reads them when scrolled).
struct Filas {
    int cuantas = -1; // not counted
    QStringList claves;
    bool operator==(const Filas &o) const { return cuantas == o.cuantas && claves == o.claves; }
};

Filas filasDe(Conexion &c, const Busqueda::Criterios &criterios, bool cuenta)
{
    constexpr int Paginas = LecturaDesplazable::PrimeraLectura + LecturaDesplazable::LecturaSiguiente;
    Filas f;
    QSqlQuery q = Busqueda::PorCriterios(c, criterios);
    int n = 0;
    for (; (cuenta || n < Paginas) && q.next(); ++n)
        if (n < Paginas)
            f.claves << q.value(Busqueda::Folio).toString() + QLatin1Char('/') + q.value(Busqueda::Anio).toString()
                    + QLatin1Char('/') + q.value(Busqueda::CveAreaEnt).toString();
    if (q.lastError().isValid())
        throw std::runtime_error("a search's later part failed: " + q.lastError().text().toStdString());
    if (cuenta)
        f.cuantas = n;
    return f;
}

bool cumple(const Tiempo &t)
{
    return t.pared < ObjetivoMs && t.cpu < ObjetivoMs;
}

// A case's search in area `i`.
Busqueda::Criterios criteriosDe(const Caso &k, Busqueda::Operador operador, int i)
{
    Busqueda::Criterios b;
    b.CveAreaUsuario = area(i);
    b.CveAreaIntUsuario = QStringLiteral("000");
    b.operadores[k.criterio] = operador;
    b.textos[k.criterio] = QString::fromUtf8(k.texto);
    return b;
}

// A case's rows on every area the benchmark times it in (the first `areas`), and how many it finds in the first
// of them that has any (-1: none in those areas). SQLite's grown file is the reference: the rewritten one and
// PostgreSQL must find the same.
struct Comparada {
    std::vector<Filas> porArea;
    int contada = -1;
};

Comparada filasDelCaso(Conexion &c, const Caso &k, Busqueda::Operador operador, int areas)
{
    Comparada r;
    for (int i = 0; i < areas; ++i) {
        r.porArea.push_back(filasDe(c, criteriosDe(k, operador, i), false));
        if (r.contada < 0 && !r.porArea.back().claves.isEmpty()) {
            r.contada = i;
            r.porArea.back() = filasDe(c, criteriosDe(k, operador, i), true);
        }
    }
    return r;
}

// Where `otra` differs from the reference, in words; empty when it does not.
QString diferencia(const Comparada &referencia, const Comparada &otra)
{
    for (size_t i = 0; i < referencia.porArea.size() && i < otra.porArea.size(); ++i) {
        const Filas &a = referencia.porArea[i];
        const Filas &b = otra.porArea[i];
        if (a.cuantas >= 0 && b.cuantas >= 0 && a.cuantas != b.cuantas)
            return QStringLiteral("NO: area %1, %2 rows where SQLite finds %3")
                .arg(area(int(i)))
                .arg(b.cuantas)
                .arg(a.cuantas);
        if (a.claves != b.claves)
            return QStringLiteral("NO: area %1, first pages other than SQLite's").arg(area(int(i)));
    }
    return {};
}

// Where the database of a fresh process is: the backend's name, and the SQLite file or the PostgreSQL server and
// database.
struct Origen {
    QString backend;
    QString ruta;
    QString base;
};

ConfiguracionBD configuracionDe(const Origen &o)
{
    return o.backend.startsWith(QLatin1String("SQLite")) ? ConfiguracionBD::sqlite(o.ruta)
                                                         : GeneradorAsuntos::servidorPostgres(o.ruta, o.base);
}

// The process's page faults so far (minor and major: a page of a mapped file first touched).
long fallosDePagina()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_minflt + r.ru_majflt;
}

// The login user a fresh process signs in as, one per area, and its password.
const QString ClaveDelBanco = QStringLiteral("busquedas");
QString usuarioDelBanco(int i)
{
    return QStringLiteral("bb") + area(i);
}

// Adds the login users of the fresh processes (role rol01, each at its area's head office) where missing.
void agregaUsuarios(Conexion &c)
{
    const QString hash = Contrasenias::hash(ClaveDelBanco);
    enTransaccion(c, [&] {
        for (int i = 0; i < GeneradorAsuntos::Areas; ++i)
            c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                     " Alias, Activo) SELECT ?, ?, '000', ?, 'BANCO DE BÚSQUEDAS', 'rol01', 'Banco',"
                                     " 'SI' WHERE NOT EXISTS (SELECT 1 FROM Usuarios WHERE CveUsuario = ?)"),
                {usuarioDelBanco(i), area(i), hash, usuarioDelBanco(i)});
    });
}

// A login shows nothing when it works: what it shows is kept, and the fresh process fails with it.
class PromptsDelBanco : public Prompts {
public:
    void mensaje(const QString &texto, const QString &, Icono) override { mostrados << texto; }
    Respuesta pregunta(const QString &texto, const QString &, Icono, Botones, Respuesta porOmision) override
    {
        mostrados << texto;
        return porOmision;
    }
    std::optional<QString> entrada(const QString &texto, const QString &, const QString &) override
    {
        mostrados << texto;
        return std::nullopt;
    }
    QString abrirArchivo(const QString &, const QString &, const QString &) override { return {}; }
    QString guardarArchivo(const QString &, const QString &, const QString &) override { return {}; }
    QString elegirCarpeta(const QString &, const QString &) override { return {}; }
    QStringList mostrados;
};

// Runs the event loop until `listo` holds, looking every millisecond; false after `limiteMs`.
bool esperaA(const std::function<bool()> &listo, int limiteMs)
{
    QElapsedTimer reloj;
    reloj.start();
    // The events are waited for as the program's own loop waits, asleep until one comes (a timer wakes it now
    // and then for the limit): a loop that woke every fraction of a millisecond took the processor from the
    // password's check beside it.
    QTimer despierta;
    despierta.start(50);
    while (!listo()) {
        if (reloj.elapsed() > limiteMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// A fresh process as the program runs one (case `caso`, `operador`, area `i`): the session's connection opened as at
// start-up, the login window shown and the area's user signed in with its keys and "Aceptar"; timed from "Aceptar"
// to the main window shown, and to the searches' connection prepared (see BusquedasPreparadas); then the case's first
// search and its next page on the searches' connection, as a clerk's first search; then one Argon2id check alone,
// the login's yardstick. Prints the login's ms, the preparation's, the first page's wall and CPU ms, the next
// page's (-1 when there is none), the check's ms and the page faults the first search took.
int busquedaFresca(const Origen &o, int caso, Busqueda::Operador operador, int i)
{
    using Pared = std::chrono::steady_clock;
    const auto ms = [](Pared::time_point desde) {
        return std::chrono::duration<double, std::milli>(Pared::now() - desde).count();
    };
    auto *prompts = new PromptsDelBanco;
    Sesion sesion(Conexion::abre(configuracionDe(o)), std::unique_ptr<Prompts>(prompts));
    sesion.instalaPantallas(std::make_unique<PantallasDelPrograma>(sesion));
    std::unique_ptr<FrmInicial> ventana;
    const Arranque::Opciones opciones = Arranque::opcionesDelPrograma(ventana);
    bool abierta = false;
    FrmAcceso acceso(
        sesion,
        [&](bool recordatorio) {
            opciones.abreVentanaPrincipal(sesion, recordatorio);
            abierta = true;
        },
        nullptr, [&] { opciones.preparaVentanaPrincipal(sesion); });
    // As the program starts: the main window is built unseen during the splash's wait, with the login window.
    opciones.preparaVentanaPrincipal(sesion);
    acceso.show();
    if (!QTest::qWaitForWindowExposed(&acceso, 60000))
        throw std::runtime_error("the login window did not show");
    QTest::keyClicks(acceso.findChild<QLineEdit *>(QStringLiteral("TxtUsuario")), usuarioDelBanco(i));
    QTest::keyClicks(acceso.findChild<QLineEdit *>(QStringLiteral("TxtClave")), ClaveDelBanco);
    auto *aceptar = acceso.findChild<Botones::CmdAceptar *>(QStringLiteral("CmdAceptar"));

    const auto inicio = Pared::now();
    QTest::mouseClick(aceptar->boton(), Qt::LeftButton);
    if (!esperaA([&] { return abierta; }, 120000))
        throw std::runtime_error("the main window did not open");
    const double login = ms(inicio);
    if (!prompts->mostrados.isEmpty())
        throw std::runtime_error("the login said: " + prompts->mostrados.join(QLatin1Char('|')).toStdString());
    if (!esperaA([&] { return sesion.busquedasPreparadas(); }, 120000))
        throw std::runtime_error("the searches' connection was not prepared");
    const double preparacion = ms(inicio);

    Conexion &c = sesion.conexionDeBusquedas();
    const Reloj reloj(c);
    const long fallos = fallosDePagina();
    ModeloDeConsulta modelo;
    const Tiempo primera = reloj.mide([&] {
        if (!modelo.setQuery(Busqueda::PorCriterios(c, criteriosDe(Casos[caso], operador, i))))
            throw std::runtime_error("the search failed");
    });
    const long fallosPrimera = fallosDePagina() - fallos;
    Tiempo siguiente{-1, -1};
    if (modelo.canFetchMore())
        siguiente = reloj.mide([&] { modelo.fetchMore(); });

    const QString almacenada
        = sesion.conexion()
              .valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = ?"), {usuarioDelBanco(i)})
              .toString();
    const auto antesDelCheque = Pared::now();
    if (!Contrasenias::verifica(ClaveDelBanco, almacenada))
        throw std::runtime_error("the password check failed");
    const double cheque = ms(antesDelCheque);
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.3f %ld\n", login, preparacion, primera.pared, primera.cpu,
        siguiente.pared, siguiente.cpu, cheque, fallosPrimera);
    return 0;
}

// A case in fresh processes, one per area (up to `areas`): the medians of the first search's wall and CPU times,
// the slowest area's, the next page's medians, the median page faults; and each process's login, preparation and
// password check, for the backend's summary.
struct Fresca {
    Tiempo mediana;
    Tiempo peor;
    Tiempo siguiente{-1, -1};
    long fallos = 0;
};

struct Accesos {
    std::vector<double> login;
    std::vector<double> preparacion;
    std::vector<double> cociente; // login / password check, per process
};

double medianaDe(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Fresca midefresca(const Origen &o, int caso, Busqueda::Operador operador, int areas, Accesos &accesos)
{
    std::vector<Tiempo> t;
    std::vector<Tiempo> siguientes;
    std::vector<long> fallos;
    for (int i = 0; i < areas; ++i) {
        QProcess p;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(entorno);
        // Started again once when the busy machine could not start it.
        for (int intento = 0; intento < 2; ++intento) {
            p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--busqueda-fresca"), o.backend, o.ruta, o.base, QString::number(caso),
                    QString::number(static_cast<int>(operador)), QString::number(i)});
            if (p.waitForStarted(-1))
                break;
        }
        if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error(QStringLiteral("a fresh search's process failed (%1, status %2): %3")
                                         .arg(p.errorString())
                                         .arg(p.exitCode())
                                         .arg(QString::fromLocal8Bit(p.readAllStandardError()))
                                         .toStdString());
        const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
        if (v.size() != 8)
            throw std::runtime_error("a fresh search's process said nothing");
        accesos.login.push_back(v[0].toDouble());
        accesos.preparacion.push_back(v[1].toDouble());
        t.push_back({v[2].toDouble(), v[3].toDouble()});
        if (v[4].toDouble() >= 0)
            siguientes.push_back({v[4].toDouble(), v[5].toDouble()});
        accesos.cociente.push_back(v[0].toDouble() / std::max(v[6].toDouble(), 1e-3));
        fallos.push_back(v[7].toLong());
    }
    Fresca f;
    if (t.empty())
        return f;
    f.mediana = mediana(t);
    if (!siguientes.empty())
        f.siguiente = mediana(siguientes);
    for (const Tiempo &x : t)
        f.peor = {std::max(f.peor.pared, x.pared), std::max(f.peor.cpu, x.cpu)};
    std::sort(fallos.begin(), fallos.end());
    f.fallos = fallos[fallos.size() / 2];
    return f;
}

// Every case, "Contenga" and "Comience con", first page and next page (as the grid reads them), warm and as a fresh
// process's first search after its login, against the goal; then the fresh processes' logins and preparations. The
// rows of each case are kept in `deSqlite` when it is empty (SQLite's turn), else compared with it. Returns how many
// cases missed the goal or found other rows, and whether the logins did.
int mideCasos(Conexion &c, const Origen &origen, int veces, std::vector<Comparada> &deSqlite)
{
    const bool compara = !deSqlite.empty();
    const Reloj reloj(c);
    const QString solo = qEnvironmentVariable("VELTA_BENCH_SOLO");
    const int frescas = qEnvironmentVariableIsSet("VELTA_BENCH_FRESCAS")
        ? std::clamp(qEnvironmentVariable("VELTA_BENCH_FRESCAS").toInt(), 0, GeneradorAsuntos::Areas)
        : GeneradorAsuntos::Areas;
    // The areas the warm runs take turns over (the first one warms), and the fresh processes'.
    const int areasComparadas = std::min(GeneradorAsuntos::Areas, std::max(frescas, veces + 1));
    int fallidos = 0;
    agregaUsuarios(c);
    // On PostgreSQL the server's cache first holds what an office's searches leave in it (every case searched once
    // in every area), so that the fresh processes time a new session's first search, not the first reads of a
    // server just started.
    if (frescas > 0 && origen.backend == QLatin1String("PostgreSQL")) {
        for (int i = 0; i < GeneradorAsuntos::Areas; ++i) {
            for (const Caso &caso : Casos) {
                if (!QString::fromUtf8(caso.texto).contains(solo))
                    continue;
                for (const Busqueda::Operador operador :
                    {Busqueda::Operador::Contenga, Busqueda::Operador::ComienceCon}) {
                    ModeloDeConsulta modelo;
                    modelo.setQuery(Busqueda::PorCriterios(c, criteriosDe(caso, operador, i)));
                }
            }
        }
    }
    // The fresh processes first, before this one reads anything that their first search would find in the
    // machine's memory only because it did.
    Accesos accesos;
    std::vector<Fresca> frescos;
    for (int k = 0; k < int(std::size(Casos)); ++k)
        for (const Busqueda::Operador operador : {Busqueda::Operador::Contenga, Busqueda::Operador::ComienceCon})
            frescos.push_back(QString::fromUtf8(Casos[k].texto).contains(solo)
                    ? midefresca(origen, k, operador, frescas, accesos)
                    : Fresca{});
    // Each area's texts read once, as a clerk's own area's are after the first search: the runs take turns over
    // the areas. A sign found in no summary (no index holds it) is looked for in every one of the area's matters.
    for (int i = 0; i < GeneradorAsuntos::Areas; ++i) {
        Busqueda::Criterios b;
        b.CveAreaUsuario = area(i);
        b.CveAreaIntUsuario = QStringLiteral("000");
        b.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
        b.textos[Busqueda::Asunto] = QStringLiteral("~");
        ModeloDeConsulta modelo;
        modelo.setQuery(Busqueda::PorCriterios(c, b));
    }
    std::printf("\n  %-10s %-10s %-25s %-12s %-28s %9s %8s %9s %8s %10s %8s %9s %8s %9s %8s %7s %7s %5s  goal < %.0f ms"
                " (wall and CPU; fresh: %d processes, one per area, after the login, median)%s\n",
        "backend", "column", "kind", "criterion", "text", "first ms", "cpu", "next ms", "cpu", "fresh ms", "cpu",
        "worst ms", "cpu", "f. next", "cpu", "faults", "rows", "area", ObjetivoMs, frescas,
        compara ? QStringLiteral(", rows as SQLite's in %1 areas").arg(areasComparadas).toUtf8().constData()
                : QStringLiteral(", rows kept in %1 areas").arg(areasComparadas).toUtf8().constData());
    const auto texto = [](double v) {
        char t[16] = "-";
        if (v >= 0)
            std::snprintf(t, sizeof t, "%.2f", v);
        return std::string(t);
    };
    int caso = 0;
    for (const Caso &k : Casos) {
        for (const Busqueda::Operador operador : {Busqueda::Operador::Contenga, Busqueda::Operador::ComienceCon}) {
            const int este = caso++;
            if (!QString::fromUtf8(k.texto).contains(solo))
                continue;
            const auto criterios = [&](int i) { return criteriosDe(k, operador, i); };
            const Tiempo primera = mediana(reloj, veces, [&](int i) {
                ModeloDeConsulta modelo;
                if (!modelo.setQuery(Busqueda::PorCriterios(c, criterios(i))))
                    throw std::runtime_error("the search failed");
            });
            // The next page, where the first one filled the grid's first read.
            std::vector<Tiempo> t;
            for (int i = 0; i <= veces; ++i) {
                ModeloDeConsulta modelo;
                if (!modelo.setQuery(Busqueda::PorCriterios(c, criterios(i))))
                    throw std::runtime_error("the search failed");
                if (!modelo.canFetchMore())
                    continue;
                const Tiempo siguiente = reloj.mide([&] { modelo.fetchMore(); });
                if (i > 0) // the first warms the caches
                    t.push_back(siguiente);
            }
            const Tiempo siguiente = t.empty() ? Tiempo{-1, -1} : mediana(t);
            const Fresca &fresca = frescos.at(este);
            if (!compara)
                deSqlite.resize(std::size(Casos) * 2);
            QString falla;
            if (!cumple(primera) || (!t.empty() && !cumple(siguiente))
                || (frescas > 0
                    && (!cumple(fresca.mediana) || (fresca.siguiente.pared >= 0 && !cumple(fresca.siguiente)))))
                falla = QStringLiteral("NO");
            const Comparada filas = filasDelCaso(c, k, operador, areasComparadas);
            if (compara)
                falla += QLatin1Char(' ') + diferencia(deSqlite.at(este), filas);
            else
                deSqlite[este] = filas;
            const QString nota = filas.contada < 0 ? QStringLiteral(" (found in none of those areas)") : QString();
            fallidos += falla.trimmed().isEmpty() ? 0 : 1;
            const QString veredicto = (falla.trimmed().isEmpty() ? QStringLiteral("ok") : falla.trimmed()) + nota;
            std::printf("  %-10s %-10s %-25s %-12s %-28s %9.2f %8.2f %9s %8s %10.2f %8.2f %9.2f %8.2f %9s %8s %7ld %7d"
                        " %5s  %s\n",
                qPrintable(origen.backend), nombreColumna(k.criterio), k.clase,
                operador == Busqueda::Operador::Contenga ? "Contenga" : "Comience con",
                (QStringLiteral("\"") + QString::fromUtf8(k.texto).left(24) + QStringLiteral("\""))
                    .toUtf8()
                    .constData(),
                primera.pared, primera.cpu, texto(siguiente.pared).c_str(), texto(siguiente.cpu).c_str(),
                fresca.mediana.pared, fresca.mediana.cpu, fresca.peor.pared, fresca.peor.cpu,
                texto(fresca.siguiente.pared).c_str(), texto(fresca.siguiente.cpu).c_str(), fresca.fallos,
                filas.contada < 0 ? 0 : filas.porArea[filas.contada].cuantas,
                filas.contada < 0 ? "-" : qPrintable(area(filas.contada)), qPrintable(veredicto));
            std::fflush(stdout);
        }
    }
    if (!accesos.login.empty()) {
        const double cociente = medianaDe(accesos.cociente);
        const bool ok = cociente <= ObjetivoLogin;
        fallidos += ok ? 0 : 1;
        std::printf("\n  %-10s \"Aceptar\" to the main window, %zu fresh processes: median %.1f ms, max %.1f ms;"
                    " median of each login over one Argon2id check in the same process %.2f (goal <= %.2f)  %s\n",
            qPrintable(origen.backend), accesos.login.size(), medianaDe(accesos.login),
            *std::max_element(accesos.login.begin(), accesos.login.end()), cociente, ObjetivoLogin, ok ? "ok" : "NO");
        std::printf("  %-10s \"Aceptar\" to the searches' connection prepared (on its own thread): median %.1f ms,"
                    " max %.1f ms\n",
            qPrintable(origen.backend), medianaDe(accesos.preparacion),
            *std::max_element(accesos.preparacion.begin(), accesos.preparacion.end()));
    }
    return fallidos;
}

void mideListas(Conexion &c, int veces)
{
    const Reloj reloj(c);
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
        const double ahora = mediana(reloj, veces, [&](int i) {
            Reportes::Reporte r(l.diseno, QStringLiteral("ENTIDAD"), {n.at(i % n.size())});
            r.carga(c);
            if (r.filas().empty())
                throw std::runtime_error("a person's list is empty");
        }).pared;
        const QString antes = QStringLiteral("SELECT d.Folio, d.Anio, a.Iniciales, d.FechaEnvioALaUAS,"
                                             " d.ResumenAsunto FROM DetalleDelAsunto d JOIN Areas a"
                                             " ON a.CveArea = d.CveAreaEnt WHERE d.%1 || '  ' = ?"
                                             " ORDER BY d.Anio, d.Folio, d.CveAreaEnt")
                                  .arg(QLatin1String(l.columna));
        const double previo
            = mediana(reloj, veces, [&](int i) { leeTodo(c.consulta(antes, {n.at(i % n.size())})); }).pared;
        linea(l.nombre, ahora, previo);
    }
}

// The first search of a new connection, in a process of its own (`preparada`: after what the login prepares, timed
// apart): prints the preparation's ms, then the search's first page's wall and CPU ms.
int primeraBusqueda(const QString &url, const QString &base, bool preparada)
{
    const auto c = Conexion::abre(GeneradorAsuntos::servidorPostgres(url, base));
    const Reloj reloj(*c);
    const Tiempo preparacion = reloj.mide([&] {
        if (preparada)
            Busqueda::Prepara(*c, area(0));
    });
    Busqueda::Criterios b;
    b.CveAreaUsuario = area(0);
    b.CveAreaIntUsuario = QStringLiteral("000");
    b.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
    b.textos[Busqueda::Asunto] = QStringLiteral("escuela");
    const Tiempo t = reloj.mide([&] {
        ModeloDeConsulta modelo;
        if (!modelo.setQuery(Busqueda::PorCriterios(*c, b)))
            throw std::runtime_error("the search failed");
    });
    std::printf("%.3f %.3f %.3f\n", preparacion.pared, t.pared, t.cpu);
    return 0;
}

// The first search of a new connection ("Contenga escuela", first page) over fresh processes, without and with what
// the login prepares, against the goal. Returns 1 when the prepared one missed it (in the median).
int midePrimeraBusqueda(const QString &url, const QString &base)
{
    constexpr int Procesos = 10;
    int fallidos = 0;
    std::printf("\n  first search of a new connection, %d fresh processes: %10s %10s %10s %10s %6s  goal < %.0f ms\n",
        Procesos, "median ms", "min", "max", "median cpu", "> goal", ObjetivoMs);
    for (const bool preparada : {false, true}) {
        std::vector<Tiempo> t;
        std::vector<double> preparacion;
        for (int i = 0; i < Procesos; ++i) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--primera-busqueda"), url, base,
                    preparada ? QStringLiteral("si") : QStringLiteral("no")});
            if (!p.waitForFinished(-1) || p.exitCode() != 0)
                throw std::runtime_error(
                    "the first search's process failed: " + p.readAllStandardError().toStdString());
            const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split('\n').last().split(' ');
            if (v.size() != 3)
                throw std::runtime_error("the first search's process said nothing");
            preparacion.push_back(v[0].toDouble());
            t.push_back({v[1].toDouble(), v[2].toDouble()});
        }
        const auto [menor, mayor] = std::minmax_element(
            t.begin(), t.end(), [](const Tiempo &a, const Tiempo &b) { return a.pared < b.pared; });
        const long encima = std::count_if(t.begin(), t.end(), [](const Tiempo &x) { return !cumple(x); });
        const Tiempo m = mediana(t);
        std::sort(preparacion.begin(), preparacion.end());
        const bool ok = cumple(m);
        // The connection's first statement unprepared is the reference: the program prepares it at the login.
        fallidos += ok || !preparada ? 0 : 1;
        std::printf("  %-52s %10.2f %10.2f %10.2f %10.2f %6ld  %s\n",
            preparada ? qPrintable(QStringLiteral("after the login's preparation (median %1 ms)")
                                       .arg(preparacion[preparacion.size() / 2], 0, 'f', 1))
                      : "as the connection's first statement",
            m.pared, menor->pared, mayor->pared, m.cpu, encima,
            ok              ? "ok"
                : preparada ? "NO"
                            : "(reference)");
        std::fflush(stdout);
    }
    return fallidos;
}

// The file at `ruta` written anew (VACUUM INTO) as `copia`, unless `copia` already holds as many matters: the
// grown file beside the same matters in a file just rewritten, each table's and index's pages in order.
void reescrita(const QString &ruta, const QString &copia)
{
    auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    const qint64 asuntos = c->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong();
    if (QFile::exists(copia)) {
        try {
            auto otra = Conexion::abre(ConfiguracionBD::sqlite(copia));
            if (otra->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong() == asuntos)
                return;
        } catch (const ErrorBD &) {
        }
    }
    for (const QString &f : {copia, copia + QStringLiteral("-wal"), copia + QStringLiteral("-shm")})
        QFile::remove(f);
    std::printf("writing %s anew into %s ...\n", qPrintable(ruta), qPrintable(copia));
    std::fflush(stdout);
    c->consulta(QStringLiteral("VACUUM INTO ?"), {copia});
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown: the login's windows are drawn off any screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A fresh process's search starts no more of Qt than the search needs.
    if (argc == 8 && qstrcmp(argv[1], "--busqueda-fresca") == 0) {
        // As the program starts (see its main): the allocator's settings, then the application.
        ajustaAsignador();
        QApplication app(argc, argv);
        try {
            return busquedaFresca(
                {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])},
                std::atoi(argv[5]), static_cast<Busqueda::Operador>(std::atoi(argv[6])), std::atoi(argv[7]));
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    if (argc == 5 && qstrcmp(argv[1], "--primera-busqueda") == 0) {
        QCoreApplication app(argc, argv);
        try {
            return primeraBusqueda(
                QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), qstrcmp(argv[4], "si") == 0);
        } catch (const std::exception &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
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
            std::vector<Comparada> deSqlite;
            const QString ruta = QStringLiteral("%1/velta-bench-busquedas-%2.sqlite").arg(carpeta).arg(n);
            GeneradorAsuntos::asegura(ruta, n);
            // The file as the captures grew it, then the same matters written anew, side by side.
            const QString copia = QStringLiteral("%1/velta-bench-busquedas-%2-reescrita.sqlite").arg(carpeta).arg(n);
            {
                auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
                Esquema::actualiza(*c);
                std::printf("\nSQLite, %lld matters, the file as the captures grew it\n", n);
                mideListas(*c, veces);
                fallidos += mideCasos(*c, {QStringLiteral("SQLite"), ruta, {}}, veces, deSqlite);
            }
            reescrita(ruta, copia);
            {
                auto c = Conexion::abre(ConfiguracionBD::sqlite(copia));
                Esquema::actualiza(*c);
                std::printf("\nSQLite, %lld matters, the same file written anew (VACUUM INTO)\n", n);
                mideListas(*c, veces);
                fallidos += mideCasos(*c, {QStringLiteral("SQLite-new"), copia, {}}, veces, deSqlite);
            }
            if (!urlPg.isEmpty()) {
                auto c = Conexion::abre(GeneradorAsuntos::cargadaEnPostgres(
                    urlPg, QStringLiteral("velta_bench_busquedas_%1").arg(n), ruta, n));
                Esquema::actualiza(*c);
                std::printf("\nPostgreSQL, %lld matters\n", n);
                mideListas(*c, veces);
                fallidos += mideCasos(*c,
                    {QStringLiteral("PostgreSQL"), urlPg, QStringLiteral("velta_bench_busquedas_%1").arg(n)}, veces,
                    deSqlite);
                fallidos += midePrimeraBusqueda(urlPg, QStringLiteral("velta_bench_busquedas_%1").arg(n));
            }
        }
        if (urlPg.isEmpty())
            std::printf("VELTA_BENCH_PG not set: PostgreSQL skipped\n");
        std::printf("\n%d case(s) missed the goal of %.0f ms or found other rows than SQLite\n", fallidos, ObjetivoMs);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "velta-bench-busquedas: %s\n", e.what());
        return 1;
    }
    return fallidos == 0 ? 0 : 1;
}
