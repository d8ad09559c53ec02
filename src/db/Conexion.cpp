#include "db/Conexion.h"

#include "db/ConexionPerdida.h"
#include "db/Fechas.h"
#include "db/LecturaDesplazable.h"
#include "db/Libpq.h"
#include "db/MapaSqlite.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

QAtomicInt contadorConexiones;

// How long a save waits, in all, for other workstations' locks (a locked SQLite file, the PostgreSQL rows or
// tables it meets one after another) before it gives up, nothing written.
constexpr int TiempoEsperaPorBloqueoMs = 30000;
// A save's statements wait on a lock for what remains of the save's limit; the limit is set again before the next
// statement only once it is this much behind, so that a quick save costs no round trip more.
constexpr int HolguraDeLaEsperaMs = 500;
// A save's statement still unanswered this long after the server should have answered it (the save's limit
// passed) has lost its server: the network or the server is gone, and the connection is dropped. Within a minute
// of the save's start.
constexpr int MargenSinRespuestaMs = 15000;
constexpr int PasoDeEsperaMs = 50; // how often a wait for a locked file is reported
// The limit of a statement that is no save's (a long read, a report, the schema's upgrade).
constexpr int TiempoLimiteSentenciaMs = 220000;
// How long opening a connection may take before the server is taken for unreachable (libpq's own minimum is 2 s).
constexpr int EsperaDeConexionS = 10;
constexpr int EsperaDeConexionMinimaS = 2;
// A session that the server ended (restarted, or the session terminated) answers the next statement at once with
// its end; a network gone silent takes the system's limit to show. Only the first is a read to send again.
constexpr int SesionYaTerminadaMs = 2000;
// A PostgreSQL statement of a transaction still unanswered after this long is shown as a wait: it waits, most
// likely, on another workstation's lock.
constexpr int MomentoAntesDeAvisarMs = 700;
// A clerk's save runs its statements one after another: a transaction idle this long belongs to a workstation
// that froze or died, and the server ends its session, freeing its locks (shorter than the others' wait for
// them, so that they get through).
constexpr int LimiteInactivoEnTransaccionMs = 20000;
// The server asks a silent workstation after 20 s, then every 10 s, and drops it after 3 unanswered probes (a
// dead workstation is noticed within a minute); the workstation does the same with a silent server.
constexpr int SondeoInactivoS = 20;
constexpr int SondeoIntervaloS = 10;
constexpr int SondeosSinRespuesta = 3;
// Data sent and left unacknowledged this long ends the connection (the system's own limit is many minutes): the
// same minute, for a network cut while a statement is on its way.
constexpr int LimiteSinAcuseMs = (SondeoInactivoS + SondeoIntervaloS * SondeosSinRespuesta) * 1000;

// The data a statement waited for, in the user's words, from the relation PostgreSQL's error names.
QString datosEsperados(const QString &textoDelServidor)
{
    static const QRegularExpression relacion(QStringLiteral("relation \"([^\"]+)\""));
    const QRegularExpressionMatch m = relacion.match(textoDelServidor);
    if (!m.hasMatch())
        return QStringLiteral("los datos que esta operación modifica");
    const QString tabla = m.captured(1);
    static const struct {
        const char *tabla;
        const char *datos;
    } nombres[] = {
        {"detalledelasunto", "el asunto"},
        {"foliosarea", "el contador de folios del área"},
        {"archivosadjuntos", "los archivos adjuntos del asunto"},
        {"turno_areainterna", "el turno del asunto a las áreas internas"},
        {"seguimientoareainterna", "el seguimiento de las áreas internas del asunto"},
        {"copiasasunto", "las copias del asunto"},
        {"copiafuncionario", "las copias del asunto"},
        {"textoasunto", "los textos del asunto"},
        {"usuarios", "los datos del usuario"},
        {"usuario_opcion", "los permisos del usuario"},
        {"roles", "los roles"},
        {"rol_opcion", "los permisos de los roles"},
        {"opciones", "las opciones del menú"},
        {"opcionesarea", "las opciones del área"},
        {"configuracionacceso", "la configuración del acceso al sistema"},
        {"datosentidad", "los datos de la entidad"},
        {"areas", "el catálogo de áreas"},
        {"areasinternas", "el catálogo de áreas internas"},
        {"cargos", "el catálogo de cargos"},
        {"categoriaasuntos", "el catálogo de categorías de asuntos"},
        {"ctba", "el catálogo de centros de trabajo"},
        {"dependencias", "el catálogo de dependencias"},
        {"estadosrepublica", "el catálogo de estados de la república"},
        {"funcionarios", "el catálogo de funcionarios"},
        {"funcionariosfrecuentes", "los funcionarios frecuentes"},
        {"genero", "el catálogo de géneros"},
        {"instruccionasunto", "el catálogo de instrucciones"},
        {"localidades", "el catálogo de localidades"},
        {"municipios", "el catálogo de municipios"},
        {"lugaresrecepcion", "el catálogo de lugares de recepción"},
        {"origendocto", "el catálogo de orígenes del documento"},
        {"prioridadasunto", "el catálogo de prioridades"},
        {"suscriptorfrecuente", "el catálogo de suscriptores frecuentes"},
        {"tipoasuntos", "el catálogo de tipos de asunto"},
        {"tipodocto", "el catálogo de tipos de documento"},
        {"estatusasunto", "el catálogo de estatus del asunto"},
        {"anio", "el catálogo de años"},
    };
    for (const auto &n : nombres) {
        if (tabla.compare(QLatin1String(n.tabla), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(n.datos);
    }
    // A table's own name means nothing to the office.
    return QStringLiteral("los datos que esta operación modifica");
}
// Rows of each index that SQLite reads to gather its statistics: the estimates stay close enough for the planner,
// and gathering them costs about as much on a file of a million matters as on a small one.
constexpr int FilasPorAnalisis = 1000;
// KiB of SQLite's page cache of a connection: an area's copy of the texts and the matters of a search's parts, with
// room for the other areas a clerk searches and for the pages the session's stores write, which share the cache with
// them (see Sesion::conexionDeBusquedas). SQLite drops the least recently read page first: the pages 20,000 stores
// went through at a million matters took about 200 MB, and in a cache of 192 MB they had pushed every page of the
// area's texts out by the next search, which then read them all again from the file (33 ms against 7).
constexpr int CacheDeSqliteKiB = 256 * 1024;
// Bytes of a SQLite file that SQLite itself reads through a mapping of it: none through the program's own layer,
// which maps the whole file and copies SQLite's reads from it (see MapaSqlite); else as much as the system's SQLite
// maps (2 GB less 64 KB), the rest of a larger file read with ordinary reads.
qint64 mapaDelArchivo()
{
    return MapaSqlite::instalado() ? 0 : 0x7fff0000;
}

// libpq's options of a PostgreSQL connection: how long opening it may take, the keepalive probes and the limit on
// unacknowledged data (LimiteSinAcuseMs) of the workstation's side, and the session's settings that the program's
// statements rely on. Those go in the connection's start, where they weigh more than a setting of the role or of
// the database (ALTER ROLE ... SET, which the workstations' role may run on itself, and ALTER DATABASE ... SET) and
// cost no round trip: the session acting as the role it logged in with (a role's setting of `role` would make it
// another role it belongs to); the schema's tables found by their bare names; a transaction that may write (or
// none, for a connection opened to read); the isolation the numbering and the locks expect; each commit on disk
// before the save is said done (synchronous_commit off would lose, in a crash of the server, saves every clerk was
// told were stored); `= NULL` meaning what SQL says it means; an error that ends the statement, never the session
// (exit_on_error would drop the session of a save whose refusal the program expects, a key taken, say); every
// matter a search's trigram index finds (gin_fuzzy_search_limit would hand back some of them, at random);
// backslashes in texts taken as they stand; dates written year first (the stamps' clock depends on no setting of
// the session: Dialecto::ahora). The limits on waits, the server's probes and the messages sent back are set by
// the session's first statement (Conexion::conectaPostgres), which weighs more still. The server takes a space
// after a backslash as part of the value, and libpq's quoted value takes a backslash written twice.
QString opcionesDeConexion(int esperaS, bool soloLectura)
{
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;"
                          "keepalives_count=%4;tcp_user_timeout=%5;options='-c role=none -c search_path=public"
                          " -c default_transaction_read_only=%6 -c default_transaction_isolation=read\\\\ committed"
                          " -c synchronous_commit=on -c transform_null_equals=off -c exit_on_error=off"
                          " -c gin_fuzzy_search_limit=0 -c standard_conforming_strings=on -c DateStyle=ISO,YMD'")
        .arg(QString::number(esperaS), QString::number(SondeoInactivoS), QString::number(SondeoIntervaloS),
            QString::number(SondeosSinRespuesta), QString::number(LimiteSinAcuseMs),
            soloLectura ? QStringLiteral("on") : QStringLiteral("off"));
}

// A statement that only reads, by its text: sent again on a reopened connection, it changes nothing.
bool soloLee(const QString &sql)
{
    static const QRegularExpression lectura(
        QStringLiteral("^\\s*(SELECT|WITH|VALUES|SHOW)\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression escritura(
        QStringLiteral("\\b(INSERT|UPDATE|DELETE|MERGE|TRUNCATE|COPY|NEXTVAL|SETVAL|PG_ADVISORY_\\w+)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return lectura.match(sql).hasMatch() && !escritura.match(sql).hasMatch();
}

QVariant paraEnlazar(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return Fechas::paraBD(v.toDateTime());
    case QMetaType::QDate:
        return Fechas::paraBD(v.toDate());
    case QMetaType::Bool:
        return v.isNull() ? QVariant(QMetaType::fromType<int>()) : QVariant(v.toBool() ? 1 : 0);
    default:
        return v;
    }
}

// The two texts' bytes given to `compara`, as SQLite's result: NULL when either is NULL. Both compare bytes, as
// instr() compares two texts (in UTF-8 a character's bytes never start inside another's).
template <typename Compara>
void comparaTextos(sqlite3_context *contexto, int argc, sqlite3_value **argv, Compara compara)
{
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    const unsigned char *texto = sqlite3_value_text(argv[0]);
    const auto bytesTexto = size_t(sqlite3_value_bytes(argv[0]));
    const unsigned char *otro = sqlite3_value_text(argv[1]);
    const auto bytesOtro = size_t(sqlite3_value_bytes(argv[1]));
    if (!texto || !otro) {
        sqlite3_result_error_nomem(contexto);
        return;
    }
    sqlite3_result_int(contexto, compara(texto, bytesTexto, otro, bytesOtro));
}

// Whether the text holds the one sought (of at least one byte). The C library's search steps a byte at a time for
// two bytes (a two-letter "Contenga" took twice as long as a three-letter one) and hashes pairs of bytes for
// longer ones: here 16 places are tried at once by the sought text's first and last bytes, and only where both
// agree are the bytes between compared (five to three times faster over an area's summaries).
bool contieneTexto(const unsigned char *texto, size_t n, const unsigned char *buscado, size_t m)
{
    if (m > n)
        return false;
    if (m == 1)
        return std::memchr(texto, buscado[0], n) != nullptr;
    const auto enMedio = [&](size_t i) { return m < 3 || std::memcmp(texto + i + 1, buscado + 1, m - 2) == 0; };
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i primero = _mm_set1_epi8(char(buscado[0]));
    const __m128i ultimo = _mm_set1_epi8(char(buscado[m - 1]));
    // Places i..i+15, whose last bytes end at i + 15 + m - 1, within the text.
    for (; i + 15 + m <= n; i += 16) {
        const __m128i alInicio = _mm_loadu_si128(reinterpret_cast<const __m128i *>(texto + i));
        const __m128i alFinal = _mm_loadu_si128(reinterpret_cast<const __m128i *>(texto + i + m - 1));
        auto coinciden = unsigned(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(alInicio, primero), _mm_cmpeq_epi8(alFinal, ultimo))));
        while (coinciden) {
            if (enMedio(i + size_t(__builtin_ctz(coinciden))))
                return true;
            coinciden &= coinciden - 1;
        }
    }
#endif
    for (; i + m <= n; ++i) {
        if (texto[i] == buscado[0] && texto[i + m - 1] == buscado[m - 1] && enMedio(i))
            return true;
    }
    return false;
}

// contiene(texto, buscado): 1 when the text holds the one sought (instr() steps a character at a time, which was half
// of a walk over an area's summaries).
void sqliteContiene(sqlite3_context *contexto, int argc, sqlite3_value **argv)
{
    comparaTextos(
        contexto, argc, argv, [](const unsigned char *texto, size_t n, const unsigned char *buscado, size_t m) {
            return m == 0 || contieneTexto(texto, n, buscado, m);
        });
}

// comienza(texto, inicio): 1 when the text begins with the other, where LIKE 'inicio%' matched its pattern at
// every row.
void sqliteComienza(sqlite3_context *contexto, int argc, sqlite3_value **argv)
{
    comparaTextos(
        contexto, argc, argv, [](const unsigned char *texto, size_t n, const unsigned char *inicio, size_t m) {
            return m <= n && std::memcmp(texto, inicio, m) == 0;
        });
}

void sqliteSinAcentos(sqlite3_context *contexto, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    const auto *texto = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    // An ASCII text folds to itself in lower case, with no conversion on the way (a tenth of the time).
    const size_t n = std::strlen(texto);
    size_t i = 0;
    while (i < n && static_cast<unsigned char>(texto[i]) < 0x80)
        ++i;
    if (i == n) {
        char *salida = static_cast<char *>(sqlite3_malloc64(n + 1));
        if (!salida) {
            sqlite3_result_error_nomem(contexto);
            return;
        }
        for (i = 0; i < n; ++i)
            salida[i] = (texto[i] >= 'A' && texto[i] <= 'Z') ? char(texto[i] - 'A' + 'a') : texto[i];
        sqlite3_result_text64(contexto, salida, n, sqlite3_free, SQLITE_UTF8);
        return;
    }
    const QByteArray salida = Dialecto::plegado(QString::fromUtf8(texto)).toUtf8();
    sqlite3_result_text(contexto, salida.constData(), int(salida.size()), SQLITE_TRANSIENT);
}

} // namespace

Conexion::Conexion(const ConfiguracionBD &config)
    : m_config(config)
    , m_dialecto(config.motor)
    , m_nombre(QStringLiteral("velta-%1").arg(contadorConexiones.fetchAndAddRelaxed(1)))
    , m_idSesion(QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_sentencias(config.motor)
    , m_esperaMaxima(TiempoEsperaPorBloqueoMs)
    , m_limiteInactivo(LimiteInactivoEnTransaccionMs)
    , m_esperaVigente(TiempoEsperaPorBloqueoMs)
    , m_margenSinRespuesta(MargenSinRespuestaMs)
{
    m_sentencias.alEsperar([this](qint64 esperado) { return esperaAlServidor(esperado); });
}

Conexion::~Conexion()
{
    m_sentencias.vacia(); // SQLite does not close a connection with statements left
    {
        QSqlDatabase db = QSqlDatabase::database(m_nombre, false);
        if (db.isOpen()) {
            if (m_profundidad > 0)
                db.rollback();
            if (!m_dialecto.esPostgres() && !m_config.soloLectura)
                optimizaAlCerrar();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_nombre);
}

std::unique_ptr<Conexion> Conexion::abre(const ConfiguracionBD &config)
{
    std::unique_ptr<Conexion> c(new Conexion(config));
    try {
        if (config.motor == Motor::Sqlite)
            c->abreSqlite();
        else
            c->abrePostgres();
    } catch (const ErrorBD &e) {
        // Whoever reads it must know which database could not be opened (a file that is no database fails only
        // at its first statement).
        throw e.conTexto(QStringLiteral("No se pudo abrir %1: %2").arg(config.descripcion(), e.texto()));
    }
    return c;
}

QSqlDatabase Conexion::db() const
{
    return QSqlDatabase::database(m_nombre, false);
}

void Conexion::abreSqlite()
{
    const QString operacion = QStringLiteral("abrir %1").arg(m_config.descripcion());
    if (m_config.soloLectura && !QFileInfo(m_config.ruta).isFile())
        throw ErrorBD(
            NumeroError::Configuracion, QStringLiteral("no existe el archivo %1").arg(m_config.ruta), operacion);
    if (!m_config.soloLectura)
        QDir().mkpath(QFileInfo(m_config.ruta).absolutePath());
    MapaSqlite::instala();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nombre);
    db.setDatabaseName(m_config.ruta);
    if (!db.open())
        throw falla(db.lastError(), operacion);
    registraFuncionesSqlite();
    ejecuta(QStringLiteral("PRAGMA foreign_keys = ON"), {}, operacion);
    // The file is read through a mapping of it rather than a call to the system for each page: a search walks
    // an area's thousands of pages, and those calls were half of its time.
    consulta(QStringLiteral("PRAGMA mmap_size = %1").arg(mapaDelArchivo()), {}, operacion);
    // A search walks an area's copy of the texts (about 12 MB at a million matters) and reads the matters it lists
    // from pages spread over the file: in SQLite's default cache of 2 MB every search copied them all again. The
    // cache takes memory only as pages are read, up to this bound.
    ejecuta(QStringLiteral("PRAGMA cache_size = %1").arg(-CacheDeSqliteKiB), {}, operacion);
    // The journal's mode is the file's own, and the statistics are written into it: neither is a reader's. A
    // connection opened read-only would leave its log files behind; this one refuses every change instead, and
    // removes them as it closes.
    if (m_config.soloLectura) {
        ejecuta(QStringLiteral("PRAGMA query_only = ON"), {}, operacion);
        return;
    }
    consulta(QStringLiteral("PRAGMA journal_mode = WAL"), {}, operacion);
    ejecuta(QStringLiteral("PRAGMA synchronous = NORMAL"), {}, operacion);
    consulta(QStringLiteral("PRAGMA analysis_limit = %1").arg(FilasPorAnalisis), {}, operacion);
    // From 3.46 on, SQLite can also look at every table's size as the connection opens and analyse those that
    // changed much since; older versions look only at the tables a session used, when it closes.
    if (sqlite3_libversion_number() >= 3046000)
        consulta(QStringLiteral("PRAGMA optimize = 0x10002"), {}, operacion);
}

void Conexion::optimizaAlCerrar()
{
    const QScopedValueRollback<bool> sinEspera(m_sinEspera, true);
    QSqlQuery q(db());
    q.exec(QStringLiteral("PRAGMA optimize"));
}

void Conexion::actualizaEstadisticas()
{
    if (m_dialecto.esPostgres())
        return;
    // Only the tables with an index: the planner has nothing to choose on the others, and counting their rows
    // reads them whole (the text index's blocks, most of a large file).
    const QString operacion = QStringLiteral("actualizar las estadísticas de la base de datos");
    QStringList tablas;
    for (QSqlQuery q
         = consulta(QStringLiteral("SELECT DISTINCT tbl_name FROM sqlite_master WHERE type = 'index'"), {}, operacion);
         q.next();)
        tablas << q.value(0).toString();
    for (QString tabla : std::as_const(tablas)) // a name, which no statement can take bound: quoted
        ejecuta(QStringLiteral("ANALYZE \"%1\"").arg(tabla.replace(u'"', QStringLiteral("\"\""))), {}, operacion);
}

bool Conexion::tieneEstadisticas()
{
    if (m_dialecto.esPostgres())
        return true;
    // The table is there only once ANALYZE has run, and stays empty while every table it saw was empty.
    const QString operacion = QStringLiteral("leer las estadísticas de la base de datos");
    return existe(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_stat1'"), {},
               operacion)
        && existe(QStringLiteral("SELECT 1 FROM sqlite_stat1"), {}, operacion);
}

void Conexion::abrePostgres()
{
    // Qt's driver loads PostgreSQL's client library as it starts: a workstation without it is told which one.
    libpq();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nombre);
    if (!db.isValid())
        throw ErrorBD(NumeroError::Configuracion,
            QStringLiteral("No está instalado el controlador de PostgreSQL de Qt (paquete libqt6sql6-psql)."),
            QStringLiteral("abrir %1").arg(m_config.descripcion()));
    db.setHostName(m_config.servidor);
    db.setPort(m_config.puerto);
    db.setDatabaseName(m_config.nombre);
    db.setUserName(m_config.usuario);
    db.setPassword(m_config.contrasenia);
    db.setConnectOptions(opcionesDeConexion(EsperaDeConexionS, m_config.soloLectura));
    conectaPostgres(QStringLiteral("abrir %1").arg(m_config.descripcion()));
}

void Conexion::conectaPostgres(const QString &operacion)
{
    QSqlDatabase db = this->db();
    if (!db.open()) {
        // A server down or out of reach is said in the program's words; any other refusal as the server says it.
        const ErrorBD e = ErrorBD::desde(db.lastError(), operacion);
        if (const auto causa = ConexionPerdida::causaConocida(e.codigo(), e.texto()))
            throw e.conTexto(*causa + QLatin1Char('.') + ConexionPerdida::detalle(e.texto()));
        throw e;
    }
    // One round trip for every setting of the session.
    ejecuta(
        QStringLiteral("SET statement_timeout = %1; SET lock_timeout = %2;"
                       " SET idle_in_transaction_session_timeout = %3; SET tcp_keepalives_idle = %4;"
                       " SET tcp_keepalives_interval = %5; SET tcp_keepalives_count = %6;"
                       " SET tcp_user_timeout = %7; SET client_min_messages = warning")
            .arg(QString::number(TiempoLimiteSentenciaMs), QString::number(m_esperaMaxima),
                QString::number(m_limiteInactivo), QString::number(SondeoInactivoS), QString::number(SondeoIntervaloS),
                QString::number(SondeosSinRespuesta), QString::number(LimiteSinAcuseMs)),
        {}, operacion);
}

void Conexion::tiempoDeEspera(int milisegundos)
{
    m_esperaMaxima = milisegundos;
    m_esperaVigente = milisegundos;
    if (m_dialecto.esPostgres() && db().isOpen() && !m_rota)
        ejecuta(QStringLiteral("SET lock_timeout = %1").arg(milisegundos), {}, QStringLiteral("tiempo de espera"));
}

void Conexion::limiteInactivoEnTransaccion(int milisegundos)
{
    m_limiteInactivo = milisegundos;
    if (m_dialecto.esPostgres() && db().isOpen() && !m_rota)
        ejecuta(QStringLiteral("SET idle_in_transaction_session_timeout = %1").arg(milisegundos), {},
            QStringLiteral("límite de inactividad"));
}

bool Conexion::esperaAlServidor(qint64 esperado)
{
    // Only a save waits on another workstation's lock, from the start of its transaction on (the connection
    // reopened, BEGIN); a long read is no such wait.
    if (m_profundidad == 0 && !m_iniciando)
        return true;
    if (m_esperaDelServidor) {
        anuncia(Espera::Sigue);
    } else if (esperado >= MomentoAntesDeAvisarMs) {
        m_esperaDelServidor = true;
        anuncia(Espera::Empieza);
    }
    // The server ends a save's statement at the save's limit: past it and the margin, nobody is answering.
    if (m_transaccionLarga || !sinTiempo())
        return true;
    m_sinRespuesta = true;
    return false;
}

bool Conexion::sinTiempo() const
{
    return m_relojGuardado.elapsed() >= m_esperaMaxima + m_margenSinRespuesta;
}

QStringList Conexion::inicioPostgres() const
{
    // A save's statements are bounded from the first one on, in the same round trip as BEGIN: each waits for the
    // server (a lock, or several one after another) only what remains of the save's limit.
    if (m_transaccionLarga)
        return {m_dialecto.inicioTransaccion()};
    return {m_dialecto.inicioTransaccion(), QStringLiteral("SET LOCAL statement_timeout = %1").arg(m_esperaMaxima)};
}

void Conexion::limitaLaEsperaAlResto(const QString &operacion)
{
    if (!m_dialecto.esPostgres() || m_profundidad == 0)
        return;
    if (m_transaccionLarga) {
        // A long operation begun inside a save: its statements may run long.
        if (!std::exchange(m_sentenciasAcotadas, false))
            return;
        const QSqlQuery q = sentencia(QStringLiteral("SET LOCAL statement_timeout = %1").arg(TiempoLimiteSentenciaMs));
        if (!q.isActive())
            throw falla(q.lastError(), operacion);
        return;
    }
    const qint64 resto = qMax<qint64>(1, m_esperaMaxima - m_relojGuardado.elapsed());
    if (resto > m_esperaVigente - HolguraDeLaEsperaMs)
        return;
    // For the rest of this transaction only: the next one starts with the whole limit again. The lock's limit
    // names the row waited for; the statement's bounds the statement that meets one held row after another.
    const QSqlQuery q
        = sentencia(QStringLiteral("SET LOCAL lock_timeout = %1; SET LOCAL statement_timeout = %1").arg(resto));
    if (!q.isActive())
        throw falla(q.lastError(), operacion);
    m_esperaVigente = int(resto);
}

void Conexion::margenSinRespuesta(int milisegundos)
{
    m_margenSinRespuesta = milisegundos;
}

void Conexion::iniciaOperacionLarga()
{
    ++m_largas;
    // The transaction it runs in stays long to its end: its limit was spent on the long part.
    m_transaccionLarga = true;
}

void Conexion::terminaOperacionLarga()
{
    --m_largas;
}

bool Conexion::conexionRota(const QSqlError &error) const
{
    if (!m_dialecto.esPostgres())
        return false;
    // Connection exceptions, and the server ending the session (shut down, crashed, starting up, idle too long
    // inside a transaction or outside one).
    const QString estado = error.nativeErrorCode();
    static const QStringList finDeSesion = {QStringLiteral("57P01"), QStringLiteral("57P02"), QStringLiteral("57P03"),
        QStringLiteral("57P05"), QStringLiteral("25P03")};
    if (estado.startsWith(QLatin1String("08")) || finDeSesion.contains(estado))
        return true;
    // A server gone without a word leaves no state: libpq marks its connection bad.
    const QSqlDatabase db = this->db();
    if (!db.isOpen() || !db.driver())
        return true;
    const QVariant manejador = db.driver()->handle();
    // Qt names the handle's type after the struct behind libpq's typedef.
    if (!manejador.isValid()
        || (qstrcmp(manejador.typeName(), "PGconn*") != 0 && qstrcmp(manejador.typeName(), "pg_conn*") != 0))
        return false;
    PGconn *pg = *static_cast<PGconn *const *>(manejador.data());
    return pg == nullptr || libpq().PQstatus(pg) == CONNECTION_BAD;
}

bool Conexion::escriturasCruzadas(const QSqlError &error) const
{
    // deadlock_detected and serialization_failure: the server has rolled the whole transaction back. SQLite
    // takes its write lock at the transaction's start (Dialecto::inicioTransaccion) and never answers so.
    const QString estado = error.nativeErrorCode();
    return m_dialecto.esPostgres() && (estado == QLatin1String("40P01") || estado == QLatin1String("40001"));
}

ErrorBD Conexion::falla(const QSqlError &error, const QString &operacion)
{
    const bool sinRespuesta = std::exchange(m_sinRespuesta, false);
    if (escriturasCruzadas(error))
        return ErrorBD::escriturasCruzadas(operacion);
    // A lock waited for past the save's limit (lock_timeout), or a save's statement that met one held row after
    // another until the limit passed (statement_timeout: the program cancels no statement of its own).
    const QString estado = error.nativeErrorCode();
    const bool limiteDelGuardado = estado == QLatin1String("57014") && m_profundidad > 0 && !m_transaccionLarga;
    if (m_dialecto.esPostgres() && (estado == QLatin1String("55P03") || limiteDelGuardado)) {
        // What the whole save waited, however many rows it met; one code for the office, whichever limit ended it.
        const qint64 esperado = m_profundidad > 0 ? m_relojGuardado.elapsed() : m_relojSentencia.elapsed();
        return ErrorBD::delMotor(QStringLiteral("55P03"),
            QStringLiteral("Otra estación de trabajo está modificando %1; se esperó %2 segundos a que terminara y la"
                           " operación no se realizó. Inténtelo nuevamente en unos momentos.")
                .arg(datosEsperados(error.databaseText()), QString::number(qRound(esperado / 1000.0))),
            operacion);
    }
    if (esBloqueo(error))
        return ErrorBD::delMotor(error.nativeErrorCode(),
            QStringLiteral("Otro programa o estación de trabajo tiene bloqueada la base de datos %1; se esperó %2"
                           " segundos a que la liberara.")
                .arg(QDir::toNativeSeparators(m_config.ruta), QString::number(m_esperaMaxima / 1000.0, 'g', 3)),
            operacion);
    if (const auto disco = rechazoDelDisco(error))
        return ErrorBD::delMotor(error.nativeErrorCode(), *disco, operacion);
    const ErrorBD delServidor = ErrorBD::desde(error, operacion);
    if (!conexionRota(error))
        return delServidor;
    m_rota = true;
    if (sinRespuesta)
        return noRespondio(m_relojGuardado.elapsed(), operacion);
    if (error.nativeErrorCode() == QLatin1String("25P03"))
        return ErrorBD(NumeroError::ConexionPerdida,
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos %1: el servidor terminó la"
                           " sesión de esta estación de trabajo, que se detuvo a la mitad de la operación; la"
                           " operación no se realizó.")
                .arg(servidorYPuerto()),
            operacion);
    // Why, in the program's words; the server's or the library's text only as the detail.
    return ErrorBD(NumeroError::ConexionPerdida,
        QStringLiteral("Se perdió la conexión con el servidor de la base de datos ") + servidorYPuerto()
            + QStringLiteral(": ") + ConexionPerdida::causa(estado, delServidor.texto()) + QLatin1Char('.')
            + ConexionPerdida::detalle(delServidor.texto()),
        operacion);
}

ErrorBD Conexion::noRespondio(qint64 esperado, const QString &operacion) const
{
    return ErrorBD(NumeroError::ConexionPerdida,
        QStringLiteral("Se perdió la conexión con el servidor de la base de datos %1: no respondió en %2 segundos.")
            .arg(servidorYPuerto(), QString::number(qRound(esperado / 1000.0))),
        operacion);
}

QString Conexion::servidorYPuerto() const
{
    // Concatenated: a host's own "%1" is never taken for a place to fill.
    return m_config.servidor + QLatin1Char(':') + QString::number(m_config.puerto);
}

void Conexion::restablece()
{
    if (!m_rota || m_profundidad > 0)
        return;
    olvidaEstadoDeLaConexion();
    QSqlDatabase db = this->db();
    db.close();
    m_rota = false;
    // Inside a save's start, opening the connection takes no more than what remains of the save's time.
    int esperaS = EsperaDeConexionS;
    if (m_iniciando && !m_transaccionLarga) {
        const qint64 resto = m_esperaMaxima + m_margenSinRespuesta - m_relojGuardado.elapsed();
        esperaS = int(qBound(qint64(EsperaDeConexionMinimaS), (resto + 999) / 1000, qint64(EsperaDeConexionS)));
    }
    db.setConnectOptions(opcionesDeConexion(esperaS, m_config.soloLectura));
    QElapsedTimer reloj;
    reloj.start();
    try {
        conectaPostgres(QStringLiteral("restablecer la conexión"));
    } catch (const ErrorBD &e) {
        this->db().close();
        m_rota = true;
        // A server that did not answer in time (libpq's limit on opening, or the save's on its statements) is
        // said so in the program's words, as for any statement left unanswered.
        const bool enElInicio = m_iniciando && !m_transaccionLarga;
        if (reloj.elapsed() >= esperaS * 1000 - HolguraDeLaEsperaMs || (enElInicio && sinTiempo()))
            throw noRespondio(enElInicio ? m_relojGuardado.elapsed() : reloj.elapsed(), e.operacion());
        throw ErrorBD(NumeroError::ConexionPerdida,
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos %1 y no fue posible"
                           " restablecerla: %2")
                .arg(servidorYPuerto(), e.texto()),
            e.operacion());
    }
}

void Conexion::olvidaEstadoDeLaConexion()
{
    // The transaction died with the connection, and the statements prepared on it.
    m_profundidad = 0;
    m_soloDeshacer = false;
    m_esperaVigente = m_esperaMaxima;
    m_sentenciasAcotadas = false;
    m_sentencias.vacia();
}

namespace {

// The SQLite handle behind a connection's driver; none when the driver gives none.
sqlite3 *manejadorSqlite(const QSqlDatabase &db)
{
    const QVariant manejador = db.driver() ? db.driver()->handle() : QVariant();
    return manejador.isValid() && qstrcmp(manejador.typeName(), "sqlite3*") == 0
        ? *static_cast<sqlite3 *const *>(manejador.data())
        : nullptr;
}

} // namespace

void Conexion::registraFuncionesSqlite()
{
    sqlite3 *h = manejadorSqlite(db());
    if (!h)
        throw ErrorBD(
            NumeroError::Configuracion, QStringLiteral("El controlador de SQLite no da acceso a su conexión."));
    sqlite3_create_function_v2(
        h, "sin_acentos", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &sqliteSinAcentos, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        h, "contiene", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &sqliteContiene, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(
        h, "comienza", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &sqliteComienza, nullptr, nullptr, nullptr);
    sqlite3_busy_handler(h, &Conexion::esperaPorBloqueo, this);
}

bool Conexion::intercambiaEnlace(Conexion &otra)
{
    Q_ASSERT(!m_dialecto.esPostgres() && !otra.m_dialecto.esPostgres());
    if (enTransaccion() || otra.enTransaccion() || m_sentencias.enCurso() || otra.m_sentencias.enCurso())
        return false;
    std::swap(m_nombre, otra.m_nombre);
    std::swap(m_driver, otra.m_driver);
    m_sentencias.intercambia(otra.m_sentencias);
    // SQLite's busy handler of each handle answers for the connection that now holds it.
    for (Conexion *c : {this, &otra}) {
        if (sqlite3 *h = manejadorSqlite(c->db()))
            sqlite3_busy_handler(h, &Conexion::esperaPorBloqueo, c);
    }
    return true;
}

void Conexion::liberaCache()
{
    if (!m_dialecto.esPostgres())
        consulta(QStringLiteral("PRAGMA shrink_memory"), {}, QStringLiteral("liberar la memoria de la base de datos"));
}

int Conexion::esperaPorBloqueo(void *conexion, int veces)
{
    auto *c = static_cast<Conexion *>(conexion);
    if (c->m_sinEspera)
        return 0;
    if (veces == 0)
        c->m_reloj.start();
    const qint64 esperado = c->m_reloj.elapsed();
    if (esperado >= c->m_esperaMaxima)
        return 0;
    if (c->m_esperaAnunciada)
        c->anuncia(Espera::Sigue);
    QThread::msleep(ulong(qMin<qint64>(PasoDeEsperaMs, c->m_esperaMaxima - esperado)));
    return 1;
}

namespace {

// Whether the file system of a SQLite file, or the size files may grow to (ulimit -f), leaves no room to write its
// log: SQLite tells a write that failed at a commit only as an I/O error, and the system's error number is often gone
// by the time it is asked for.
bool sinLugarParaEscribir(const QString &ruta)
{
    constexpr qint64 Holgura = 1024 * 1024;
    struct statvfs fs { };
    const QByteArray carpeta = QFile::encodeName(QFileInfo(ruta).absolutePath());
    if (statvfs(carpeta.constData(), &fs) == 0 && qint64(fs.f_bavail) * qint64(fs.f_frsize) < Holgura)
        return true;
    rlimit limite{};
    if (getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
        return false;
    const qint64 mayor = std::max(QFileInfo(ruta).size(), QFileInfo(ruta + QStringLiteral("-wal")).size());
    return mayor + Holgura >= qint64(limite.rlim_cur);
}

} // namespace

std::optional<QString> Conexion::rechazoDelDisco(const QSqlError &error) const
{
    if (m_dialecto.esPostgres())
        return std::nullopt;
    const int codigo = error.nativeErrorCode().toInt() & 0xff;
    int sistema = 0;
    const QSqlDatabase db = this->db();
    if (sqlite3 *h = db.isOpen() ? manejadorSqlite(db) : nullptr)
        sistema = sqlite3_system_errno(h);
    const QString archivo = QDir::toNativeSeparators(m_config.ruta);
    const bool lleno = codigo == SQLITE_FULL
        || (codigo == SQLITE_IOERR && (sistema == ENOSPC || sistema == EFBIG || sinLugarParaEscribir(m_config.ruta)));
    if (lleno)
        return QStringLiteral("No hay espacio en el disco para la base de datos %1; la operación no se realizó."
                              " Libere espacio en el disco e inténtelo nuevamente.")
            .arg(archivo);
    const bool sinPermiso = codigo == SQLITE_READONLY || codigo == SQLITE_PERM || codigo == SQLITE_AUTH
        || (codigo == SQLITE_IOERR && (sistema == EACCES || sistema == EPERM || sistema == EROFS));
    if (!sinPermiso && codigo != SQLITE_CANTOPEN && codigo != SQLITE_IOERR)
        return std::nullopt;
    // Which of the file and its folder refuses (the folder holds the journal SQLite writes beside the file).
    const QFileInfo info(m_config.ruta);
    const QString carpeta = QDir::toNativeSeparators(info.absolutePath());
    if (info.exists() && !info.isWritable())
        return QStringLiteral("La base de datos %1 es de solo lectura: el archivo no permite escribir en él;"
                              " la operación no se realizó. Pida a la persona responsable del sistema que le dé"
                              " permiso de escritura.")
            .arg(archivo);
    if (QFileInfo(info.absolutePath()).exists() && !QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("La base de datos %1 no se puede modificar: su carpeta %2 no permite escribir en ella;"
                              " la operación no se realizó. Pida a la persona responsable del sistema que le dé"
                              " permiso de escritura.")
            .arg(archivo, carpeta);
    if (codigo == SQLITE_CANTOPEN)
        return QStringLiteral("No se puede abrir la base de datos %1: el archivo o su carpeta no existen o no"
                              " permiten leer y escribir.")
            .arg(archivo);
    if (sinPermiso)
        return QStringLiteral("La base de datos %1 es de solo lectura; la operación no se realizó.").arg(archivo);
    return QStringLiteral("Falló la lectura o la escritura del disco de la base de datos %1; la operación no se"
                          " realizó.")
        .arg(archivo);
}

bool Conexion::esBloqueo(const QSqlError &error) const
{
    // SQLITE_BUSY and SQLITE_LOCKED, with or without their extended codes.
    const int codigo = error.nativeErrorCode().toInt() & 0xff;
    return !m_dialecto.esPostgres() && (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED);
}

void Conexion::anuncia(Espera espera)
{
    if (!m_anuncio)
        return;
    try {
        m_anuncio(espera);
    } catch (...) {
        // The wait goes on, or ends, whatever its announcement did.
    }
}

QSqlQuery Conexion::inicio()
{
    if (m_dialecto.esPostgres())
        return sentencia(inicioPostgres().join(QStringLiteral("; ")));
    {
        // A first try that does not wait: a file that is free costs nothing more.
        const QScopedValueRollback<bool> sinEspera(m_sinEspera, true);
        QSqlQuery q = sentencia(m_dialecto.inicioTransaccion());
        if (q.isActive() || !esBloqueo(q.lastError()))
            return q;
    }
    // The wait blocks the screen's thread: whoever shows it does so now, before it starts.
    m_esperaAnunciada = true;
    anuncia(Espera::Empieza);
    QSqlQuery q = sentencia(m_dialecto.inicioTransaccion());
    m_esperaAnunciada = false;
    anuncia(Espera::Termina);
    return q;
}

QSqlQuery Conexion::consulta(const QString &sql, const QVariantList &valores, const QString &operacion)
{
    if (m_rota)
        restablece();
    QVariantList enlazados;
    enlazados.reserve(valores.size());
    for (const QVariant &v : valores) {
        // libpq ends a text at its first U+0000 and the statement would run on the shorter text; SQLite would
        // keep a text that other programs read shorter. Both refuse it alike, before anything runs.
        if (v.typeId() == QMetaType::QString && static_cast<const QString *>(v.constData())->contains(QChar(0)))
            throw ErrorBD(NumeroError::DatoInvalido,
                QStringLiteral("Un texto contiene el carácter nulo (U+0000), que la base de datos no admite."),
                operacion.isEmpty() ? sql : operacion);
        enlazados.append(paraEnlazar(v));
    }
    limitaLaEsperaAlResto(operacion.isEmpty() ? sql : operacion);
    const bool fueraDeTransaccion = m_profundidad == 0 && !m_iniciando;
    m_relojSentencia.start();
    QSqlQuery q = sentencia(sql, enlazados);
    if (q.isActive())
        return q;
    const ErrorBD error = falla(q.lastError(), operacion.isEmpty() ? sql : operacion);
    // A read outside a transaction that found its session already ended (the server restarted while the
    // workstation sat idle) is answered on the connection opened again; a write is never sent twice.
    if (!m_rota || !fueraDeTransaccion || m_relojSentencia.elapsed() >= SesionYaTerminadaMs || !soloLee(sql))
        throw error;
    restablece();
    m_relojSentencia.start();
    q = sentencia(sql, enlazados);
    if (!q.isActive())
        throw falla(q.lastError(), operacion.isEmpty() ? sql : operacion);
    return q;
}

QSqlQuery Conexion::consultaDesplazable(const QString &sql, const QVariantList &valores, const QString &operacion)
{
    QSqlQuery q = consulta(sql, valores, operacion);
    if (m_dialecto.esPostgres())
        return q;
    return LecturaDesplazable::crea(std::move(q));
}

int Conexion::ejecuta(const QString &sql, const QVariantList &valores, const QString &operacion)
{
    QSqlQuery q = consulta(sql, valores, operacion);
    return q.numRowsAffected();
}

std::optional<QSqlRecord> Conexion::primerRegistro(
    const QString &sql, const QVariantList &valores, const QString &operacion)
{
    QSqlQuery q = consulta(sql, valores, operacion);
    if (!q.next())
        return std::nullopt;
    return q.record();
}

QVariant Conexion::valor(const QString &sql, const QVariantList &valores, const QString &operacion)
{
    QSqlQuery q = consulta(sql, valores, operacion);
    return q.next() ? q.value(0) : QVariant();
}

bool Conexion::existe(const QString &sql, const QVariantList &valores, const QString &operacion)
{
    QSqlQuery q = consulta(sql, valores, operacion);
    return q.next();
}

QDateTime Conexion::FechaServidor()
{
    // Inside a transaction (the caller's, else one of its own), whose start reopens a connection the server
    // dropped: a screen reads its stamp just before it stores, and the first store after a restart must work.
    return ::enTransaccion(
        *this, [&] { return Fechas::desdeBD(valor(m_dialecto.ahora(), {}, QStringLiteral("FechaServidor"))); });
}

void Conexion::pausaAntesDeReintentar()
{
    QThread::msleep(20 + QRandomGenerator::global()->bounded(60));
}

void Conexion::iniciaTransaccion()
{
    if (m_profundidad == 0) {
        const QString operacion = QStringLiteral("iniciar la transacción");
        // The save's time runs from here: a connection opened again and the transaction's start are part of it,
        // bounded as its statements are (see margenSinRespuesta).
        m_relojGuardado.start();
        m_transaccionLarga = m_largas > 0;
        const QScopedValueRollback<bool> iniciando(m_iniciando, true);
        restablece();
        m_soloDeshacer = false;
        m_esperaVigente = m_esperaMaxima;
        const auto inicia = [&] {
            if (m_dialecto.esPostgres() && !m_transaccionLarga) {
                // A save's start goes with its first statement, in the same round trip (sentenciaConInicio): a
                // store of one statement takes two, that one and its COMMIT.
                m_inicioPendiente = true;
                m_sentenciasAcotadas = true;
                return;
            }
            const QSqlQuery q = inicio();
            if (!q.isActive())
                throw falla(q.lastError(), operacion);
            m_sentenciasAcotadas = m_dialecto.esPostgres() && !m_transaccionLarga;
        };
        try {
            inicia();
        } catch (const ErrorBD &) {
            if (!m_rota || (!m_transaccionLarga && sinTiempo()))
                throw;
            // A connection found broken by the transaction's start has written nothing: it is reopened and the
            // start tried once more, so that the first store after the server came back works. Not one that
            // left the save's time unanswered: the server is not there.
            restablece();
            inicia();
        }
    }
    ++m_profundidad;
}

void Conexion::confirmaTransaccion()
{
    if (m_profundidad == 0)
        return;
    if (m_profundidad > 1) {
        --m_profundidad;
        return;
    }
    const QString operacion = QStringLiteral("confirmar la transacción");
    if (m_soloDeshacer) {
        deshaceTransaccion();
        throw ErrorBD(NumeroError::DatoInvalido, QStringLiteral("Una parte de la operación falló; no se guardó nada."),
            operacion);
    }
    if (m_rota) {
        // Lost before the commit was sent: the server has rolled the transaction back.
        deshaceTransaccion();
        throw ErrorBD(NumeroError::ConexionPerdida,
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos %1; no se guardó nada.")
                .arg(servidorYPuerto()),
            operacion);
    }
    if (std::exchange(m_inicioPendiente, false)) {
        // Nothing was sent: there is nothing to commit.
        m_profundidad = 0;
        return;
    }
    const QSqlQuery q = sentencia(QStringLiteral("COMMIT"));
    if (!q.isActive()) {
        const ErrorBD error = falla(q.lastError(), operacion);
        deshaceTransaccion();
        // The server's own answer, ending the session (it froze past the idle limit, the server shut down):
        // it rolled the transaction back.
        const QString estado = q.lastError().nativeErrorCode();
        if (!m_rota || (!estado.isEmpty() && !estado.startsWith(QLatin1String("08"))))
            throw error;
        // The commit was sent and its answer never came: the server may have committed it or not.
        throw ErrorBD(NumeroError::ResultadoIncierto,
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos %1 mientras se confirmaba"
                           " la operación; no se sabe si se realizó.")
                .arg(servidorYPuerto()),
            operacion);
    }
    m_profundidad = 0;
}

void Conexion::deshaceTransaccion()
{
    if (m_profundidad == 0)
        return;
    if (m_profundidad > 1) {
        --m_profundidad;
        m_soloDeshacer = true;
        return;
    }
    m_profundidad = 0;
    m_soloDeshacer = false;
    if (std::exchange(m_inicioPendiente, false))
        return; // nothing was sent
    if (m_rota)
        return; // the server rolls back a transaction whose connection is gone
    sentencia(QStringLiteral("ROLLBACK")); // nothing more can be done when the rollback itself fails
}

QSqlQuery Conexion::sentencia(const QString &sql, const QVariantList &enlazados)
{
    if (m_inicioPendiente)
        return sentenciaConInicio(sql, enlazados);
    if (!m_driver)
        m_driver = db().driver();
    QSqlQuery q = m_sentencias.ejecuta(m_driver, sql, enlazados);
    if (m_esperaDelServidor) {
        m_esperaDelServidor = false;
        anuncia(Espera::Termina);
    }
    return q;
}

QSqlQuery Conexion::sentenciaConInicio(const QString &sql, const QVariantList &enlazados)
{
    m_inicioPendiente = false;
    const QString operacion = QStringLiteral("iniciar la transacción");
    for (int intento = 1;; ++intento) {
        if (!m_driver)
            m_driver = db().driver();
        QSqlError errorDelInicio;
        QSqlQuery q = m_sentencias.ejecuta(m_driver, inicioPostgres(), sql, enlazados, &errorDelInicio);
        if (m_esperaDelServidor) {
            m_esperaDelServidor = false;
            anuncia(Espera::Termina);
        }
        if (errorDelInicio.type() == QSqlError::NoError)
            return q;
        const ErrorBD error = falla(errorDelInicio, operacion);
        // A connection found broken by the transaction's start has written nothing: it is reopened and the start
        // sent once more with its statement, so that the first store after the server came back works. Not one
        // that left the save's time unanswered: the server is not there.
        if (intento > 1 || !m_rota || sinTiempo())
            throw error;
        const int profundidad = std::exchange(m_profundidad, 0);
        const bool soloDeshacer = m_soloDeshacer;
        {
            const QScopedValueRollback<bool> iniciando(m_iniciando, true);
            restablece();
        }
        m_profundidad = profundidad;
        m_soloDeshacer = soloDeshacer;
        m_esperaVigente = m_esperaMaxima;
        m_sentenciasAcotadas = true;
    }
}

Transaccion::Transaccion(Conexion &conexion)
    : m_conexion(conexion)
{
    m_conexion.iniciaTransaccion();
}

Transaccion::~Transaccion()
{
    if (!m_terminada)
        m_conexion.deshaceTransaccion();
}

void Transaccion::confirma()
{
    m_terminada = true;
    m_conexion.confirmaTransaccion();
}
