#pragma once

#include "db/ConfiguracionBD.h"
#include "db/Dialecto.h"
#include "db/ErrorBD.h"
#include "db/Sentencias.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

// How a search reads a part of its list by the folded texts (see Busqueda::PorCriterios): on PostgreSQL, how many of
// the area's newest matters it looks at first, and how many matters the trigram index may offer before the area's
// texts are walked instead; on SQLite, how many matters the index of the texts' beginnings may offer before the
// area's texts are walked instead. Tests change them to reach each way with few matters.
struct LecturaDeTextos {
    int recientes = 8000;
    int candidatos = 1000;
    int inicios = 1000;
};

// One open database connection. Every statement binds its values: SQL text carries no typed value.
// Date values in the bound list (QDateTime, QDate) are bound through Fechas::paraBD.
// Every failure throws ErrorBD naming the operation. A text value holding U+0000 is refused (DatoInvalido) before
// its statement runs, on both backends.
// A PostgreSQL connection found broken (the server restarted, the network dropped) is reopened from the same
// configuration before the next operation outside a transaction; the operation that found it broken fails, and
// nothing is ever run again by itself, except what writes nothing: the start of a transaction, and a statement
// outside one that only reads (SELECT, WITH or VALUES without a write) and found its session already ended (the
// server restarted while the workstation sat idle), each sent once more on the connection opened again.
class Conexion {
public:
    // Opens the database the configuration names; throws ErrorBD when it cannot.
    static std::unique_ptr<Conexion> abre(const ConfiguracionBD &config);
    ~Conexion();
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    const ConfiguracionBD &configuracion() const { return m_config; }
    const Dialecto &dialecto() const { return m_dialecto; }
    QSqlDatabase db() const;
    // A name that identifies this connection among the workstations' (for session-owned scratch rows).
    const QString &idSesion() const { return m_idSesion; }

    // Runs a statement with its values bound by position ('?') and returns the positioned-before-first query.
    // Other statements may run on the connection while its rows are read (see Sentencias). Read rows by column
    // index where one serves: a QSqlRecord per row copies every value again.
    QSqlQuery consulta(const QString &sql, const QVariantList &valores = {}, const QString &operacion = {});
    // The same for Qt's grid model, which reads the rows back and forth: a statement kept prepared like every
    // other, its rows read whole at once and the statement let go (see LecturaDesplazable). A PostgreSQL
    // result, which comes whole, is given as it comes.
    QSqlQuery consultaDesplazable(const QString &sql, const QVariantList &valores = {}, const QString &operacion = {});
    // Runs a write and returns the number of rows it changed.
    int ejecuta(const QString &sql, const QVariantList &valores = {}, const QString &operacion = {});
    // The first row, or nothing.
    std::optional<QSqlRecord> primerRegistro(
        const QString &sql, const QVariantList &valores = {}, const QString &operacion = {});
    // The first column of the first row, or a null QVariant.
    QVariant valor(const QString &sql, const QVariantList &valores = {}, const QString &operacion = {});
    // True when the query returns at least one row.
    bool existe(const QString &sql, const QVariantList &valores = {}, const QString &operacion = {});

    // How this connection's searches read the folded texts.
    LecturaDeTextos &lecturaDeTextos() { return m_lecturaDeTextos; }

    // SQLite: this connection goes on over `otra`'s handle of the file, and `otra` over this one's, each keeping its
    // own settings, announcements and session name. A connection keeps in its cache what it read for as long as no
    // other connection writes the file (SQLite empties it then): the session takes over the handle its searches were
    // prepared on, and what it stores keeps the searches' pages cached. False, nothing traded, while either is in a
    // transaction or running a statement.
    bool intercambiaEnlace(Conexion &otra);
    // SQLite: gives back the memory of the pages this connection holds cached and reads no more (PRAGMA shrink_memory).
    void liberaCache();

    // The statements kept prepared on this connection.
    const Sentencias &sentencias() const { return m_sentencias; }
    // Drops the kept statements: for a connection closed or opened again, whose statements are gone.
    void olvidaSentencias() { m_sentencias.vacia(); }

    // The query planner's statistics. SQLite keeps none by itself: a connection gathers them, each index read within
    // a bounded number of rows, here (after the schema was made or upgraded, or a large change: the indexed tables)
    // and, as it closes, for the tables its statements would have profited from that have none or have grown much
    // since (PRAGMA optimize). PostgreSQL's autovacuum keeps its own: both do nothing there.
    void actualizaEstadisticas();
    // False for a SQLite file never analysed (nothing in sqlite_stat1); always true on PostgreSQL.
    bool tieneEstadisticas();

    // The database server's clock (the local clock on SQLite), to the second. Read inside a transaction, so that
    // a connection the server dropped is reopened first.
    QDateTime FechaServidor();

    // Transactions nest: only the outermost guard begins and ends the transaction.
    void iniciaTransaccion();
    void confirmaTransaccion();
    void deshaceTransaccion();
    bool enTransaccion() const { return m_profundidad > 0; }
    // A short pause of random length before a transaction whose writes crossed another's runs again, so that
    // the other one, which the server let go on, takes its locks first instead of crossing the retry.
    static void pausaAntesDeReintentar();

    // A SQLite file that another program or workstation holds locked: a transaction's start waits for it (30 s
    // unless set here), then fails naming the file. The wait blocks the caller's thread, so it is announced
    // before it starts (Empieza, with no statement under way: the caller may paint and run events) and
    // reported at each short step of it (Sigue, from inside SQLite: repaint only, touch no database), and
    // Termina when it ends, whichever way. The announcer must not throw.
    enum class Espera { Empieza, Sigue, Termina };
    void anunciaEsperas(std::function<void(Espera)> anuncio) { m_anuncio = std::move(anuncio); }
    // On PostgreSQL a transaction's statement that waits on another workstation's row or table is announced once
    // it has waited a moment (Empieza and Sigue from inside the statement: paint, touch no database). The limit
    // holds for the whole transaction (a save), however many rows it meets one after another, also within one
    // statement: each statement runs and waits only for what remains of it (statement_timeout and lock_timeout),
    // and the save fails when it passes with a message saying how long it waited and for what, in the office's
    // words; the connection stays open.
    void tiempoDeEspera(int milisegundos);
    // On PostgreSQL, how long after its limit passed a save may stay unanswered before the server or the network
    // is taken for gone (15 s unless set here): the connection is dropped and the save fails (nothing written, or
    // its outcome unknown for a commit), and the next operation opens it again. The time counts from the save's
    // start, the connection opened again and the transaction's start included. A cut that the system notices
    // (data left unacknowledged, silent keepalive probes) ends the connection within a minute too.
    void margenSinRespuesta(int milisegundos);
    // An operation that is no clerk's save (the schema's upgrade, the demo's load): its statements may run long,
    // and neither the save's limit nor the limit on the wait for an answer applies while one is under way, nor in
    // the rest of the transaction it ran in. Nested.
    void iniciaOperacionLarga();
    void terminaOperacionLarga();
    // On PostgreSQL, how long the server lets a session of this program sit idle inside a transaction before it
    // ends the session and frees its locks (a workstation that froze or died in the middle of a save).
    void limiteInactivoEnTransaccion(int milisegundos);

private:
    explicit Conexion(const ConfiguracionBD &config);
    void abreSqlite();
    void abrePostgres();
    void conectaPostgres(const QString &operacion);
    void registraFuncionesSqlite();
    // What SQLite advises before a connection closes: the statistics this session would have profited from,
    // gathered where they are missing or out of date. Never waits for a file another connection holds locked,
    // and a failure changes nothing.
    void optimizaAlCerrar();

    // Connection loss: see the class comment.
    bool conexionRota(const QSqlError &error) const;
    // A deadlock or serialization failure, which the server answers by rolling the transaction back.
    bool escriturasCruzadas(const QSqlError &error) const;
    // The error to throw for a failed statement; marks the connection for reopening when it is broken.
    ErrorBD falla(const QSqlError &error, const QString &operacion);
    // "host:port", for the messages of a lost connection.
    QString servidorYPuerto() const;
    // Reopens a connection marked broken, outside a transaction; throws ErrorBD naming host and port when it cannot.
    void restablece();
    // Forgets everything that belonged to the connection that is gone (its transaction, its statements), before a
    // new one is opened: the new connection starts fresh.
    void olvidaEstadoDeLaConexion();

    // SQLite's busy handler: waits in short steps up to m_esperaMaxima, or not at all while m_sinEspera.
    static int esperaPorBloqueo(void *conexion, int veces);
    bool esBloqueo(const QSqlError &error) const;
    // SQLite's refusals of the disk and the file system (full, read-only file or folder, cannot open), in the
    // user's words and naming the file; nothing for any other error.
    std::optional<QString> rechazoDelDisco(const QSqlError &error) const;
    void anuncia(Espera espera);
    // The start of a transaction; on SQLite a locked file is announced before it is waited for.
    QSqlQuery inicio();
    // A PostgreSQL statement still awaiting its answer (see tiempoDeEspera); false to give up on it.
    bool esperaAlServidor(qint64 esperado);
    // True once the save has waited its limit and the margin (margenSinRespuesta): nobody is answering.
    bool sinTiempo() const;
    // BEGIN, and the bound of the save's statements (none for a long operation's), each on its own.
    QStringList inicioPostgres() const;
    // Lowers the lock wait and the run of the transaction's next statement to what remains of the save's limit.
    void limitaLaEsperaAlResto(const QString &operacion);
    // The server that left an operation unanswered for `esperado` ms, in the program's words.
    ErrorBD noRespondio(qint64 esperado, const QString &operacion) const;

    // Runs a statement, kept prepared, with its values already in bound form (BEGIN and COMMIT too: SQLite parses
    // them once); a failure is the query's lastError().
    QSqlQuery sentencia(const QString &sql, const QVariantList &enlazados = {});
    // The transaction's first statement on PostgreSQL, sent with the transaction's start (see iniciaTransaccion).
    // A start that fails throws; one that found the connection broken has run nothing, and is tried once more,
    // with its statement, on the connection opened again.
    QSqlQuery sentenciaConInicio(const QString &sql, const QVariantList &enlazados);

    ConfiguracionBD m_config;
    Dialecto m_dialecto;
    QString m_nombre;
    QString m_idSesion;
    int m_profundidad = 0;
    bool m_soloDeshacer = false;
    bool m_rota = false;
    const QSqlDriver *m_driver = nullptr;
    Sentencias m_sentencias;
    LecturaDeTextos m_lecturaDeTextos;
    std::function<void(Espera)> m_anuncio;
    int m_esperaMaxima;
    int m_limiteInactivo;
    bool m_esperaDelServidor = false; // a PostgreSQL statement's wait was announced
    bool m_sinEspera = false;
    bool m_esperaAnunciada = false;
    QElapsedTimer m_reloj;
    QElapsedTimer m_relojGuardado; // since the outermost transaction began
    QElapsedTimer m_relojSentencia; // since the last statement was sent
    int m_esperaVigente; // the lock wait the server applies to the next statement
    int m_margenSinRespuesta;
    int m_largas = 0; // long operations under way (iniciaOperacionLarga)
    bool m_transaccionLarga = false; // the transaction under way ran a long operation
    bool m_sinRespuesta = false; // the last statement was given up on, unanswered
    bool m_iniciando = false; // a transaction's start under way (the connection reopened, BEGIN)
    bool m_sentenciasAcotadas = false; // the transaction's statements run under the save's statement_timeout
    bool m_inicioPendiente = false; // the transaction's start goes with its first statement, not yet sent
};

// RAII guard: rolls back unless confirma() is called. Nested guards join the outer transaction;
// a failed inner guard makes the whole transaction roll back.
//
// Lock order: every write that touches a matter locks the matter's DetalleDelAsunto row first (an UPDATE of it,
// or a SELECT ... FOR UPDATE through Dialecto::paraActualizar), and only then its child rows (the internal
// areas' routing and follow-up, copies, attachments). Two workstations writing the same matter then wait for
// each other at the matter's row instead of each holding a row the other needs. A new child row alone needs
// no lock of its own first: its foreign key check already takes the matter's row in share mode.
class Transaccion {
public:
    explicit Transaccion(Conexion &conexion);
    ~Transaccion();
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;
    void confirma();

private:
    Conexion &m_conexion;
    bool m_terminada = false;
};

// Marks a long operation for its scope (Conexion::iniciaOperacionLarga).
class OperacionLarga {
public:
    explicit OperacionLarga(Conexion &conexion)
        : m_conexion(conexion)
    {
        m_conexion.iniciaOperacionLarga();
    }
    ~OperacionLarga() { m_conexion.terminaOperacionLarga(); }
    OperacionLarga(const OperacionLarga &) = delete;
    OperacionLarga &operator=(const OperacionLarga &) = delete;

private:
    Conexion &m_conexion;
};

// Runs f inside one transaction: commits when it returns, rolls back when it throws.
// When writes of two workstations still cross (ErrorBD::sonEscriturasCruzadas: the server rolled everything
// back) the outermost call runs f once more on a new transaction; a nested call never does, since it would
// repeat only part of the chain, and the error rises to the outermost. f may therefore run twice: it must
// change nothing outside the database but what it builds anew on each run. A second crossing, or one under a
// bare Transaccion guard, reaches the caller as ErrorBD, whose text says what happened in the user's words.
template <typename F> auto enTransaccion(Conexion &conexion, F &&f) -> decltype(f())
{
    const bool exterior = !conexion.enTransaccion();
    for (int intento = 1;; ++intento) {
        try {
            Transaccion t(conexion);
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                t.confirma();
                return;
            } else {
                auto resultado = f();
                t.confirma();
                return resultado;
            }
        } catch (const ErrorBD &e) {
            if (!exterior || intento > 1 || !e.sonEscriturasCruzadas())
                throw;
        }
        Conexion::pausaAntesDeReintentar();
    }
}
