#include "db/Sentencias.h"

#include "db/ClaseNumerica.h"
#include "db/Fechas.h"
#include "db/Libpq.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QScopedValueRollback>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <cerrno>
#include <cstring>
#include <list>
#include <poll.h>
#include <sqlite3.h>
#include <string>
#include <sys/socket.h>
#include <vector>

namespace {

// Names of PostgreSQL statements are never reused in the process, so that a name can never stand for another
// statement than the one it was prepared for.
QAtomicInteger<quint64> ultimoNombre;

// The statements of one connection by SQL text, the most recently used first.
template <typename T> class Recientes {
public:
    using Lista = std::list<std::pair<QString, std::shared_ptr<T>>>;

    explicit Recientes(int limite)
        : m_limite(limite)
    {
    }

    std::shared_ptr<T> busca(const QString &sql)
    {
        const auto it = m_indice.constFind(sql);
        if (it == m_indice.cend())
            return {};
        m_lista.splice(m_lista.begin(), m_lista, it.value());
        return m_lista.front().second;
    }

    // Adds a statement; returns those dropped to keep within the limit.
    std::vector<std::shared_ptr<T>> agrega(const QString &sql, std::shared_ptr<T> s)
    {
        m_lista.emplace_front(sql, std::move(s));
        m_indice.insert(sql, m_lista.begin());
        std::vector<std::shared_ptr<T>> fuera;
        while (int(m_lista.size()) > m_limite) {
            m_indice.remove(m_lista.back().first);
            fuera.push_back(std::move(m_lista.back().second));
            m_lista.pop_back();
        }
        return fuera;
    }

    void quita(const QString &sql)
    {
        const auto it = m_indice.find(sql);
        if (it == m_indice.end())
            return;
        m_lista.erase(it.value());
        m_indice.erase(it);
    }

    Lista vacia()
    {
        m_indice.clear();
        return std::exchange(m_lista, {});
    }

    int cantidad() const { return int(m_lista.size()); }

private:
    int m_limite;
    Lista m_lista;
    QHash<QString, typename Lista::iterator> m_indice;
};

// A result that only carries an error (or nothing): the base of both backends' results.
class Resultado : public QSqlResult {
public:
    explicit Resultado(const QSqlDriver *driver)
        : QSqlResult(driver)
    {
    }
    void falla(const QSqlError &error)
    {
        setLastError(error);
        setActive(false);
    }

protected:
    QVariant data(int) override { return {}; }
    bool isNull(int) override { return true; }
    bool reset(const QString &) override { return false; }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return 0; }
};

// ---- SQLite

// The text a column gave last, kept with its bytes: the same bytes in the column's next value (an area's name on
// every row of a list, a status, a catalog's description) give the same string again, shared, instead of a new one
// converted from UTF-8. Only short texts are kept: a longer one (a summary, an address) seldom comes again, and
// comparing and keeping its bytes would cost more than it saves.
constexpr size_t MayorTextoCompartido = 64;
struct UltimoTexto {
    std::string bytes;
    QString texto;
};

struct SentenciaSqlite {
    sqlite3_stmt *stmt = nullptr;
    sqlite3 *db = nullptr;
    QSqlRecord registro;
    std::vector<UltimoTexto> ultimos; // one per column
    bool enUso = false;
    ~SentenciaSqlite() { finaliza(); }
    void finaliza()
    {
        if (stmt)
            sqlite3_finalize(std::exchange(stmt, nullptr));
    }
};

QMetaType tipoDeclarado(const char *declarado)
{
    const QByteArray t = QByteArray(declarado).toLower();
    if (t == "integer" || t == "int" || t == "smallint" || t == "bigint")
        return QMetaType::fromType<int>();
    if (t == "double" || t == "float" || t == "real" || t.startsWith("numeric"))
        return QMetaType::fromType<double>();
    if (t == "blob")
        return QMetaType::fromType<QByteArray>();
    return QMetaType::fromType<QString>();
}

QSqlError errorSqlite(sqlite3 *db, const QString &que, int codigo)
{
    return QSqlError(que, QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError, QString::number(codigo));
}

// Reads the rows of a kept statement as they are stepped (each value converted once, when it is asked for).
// The statement goes back to the cache as soon as its last row is read or its query is dropped.
class ResultadoSqlite : public Resultado {
public:
    ResultadoSqlite(const QSqlDriver *driver, std::shared_ptr<SentenciaSqlite> s)
        : Resultado(driver)
        , m_s(std::move(s))
        , m_registro(m_s->registro)
    {
        setForwardOnly(true);
        m_s->enUso = true;
    }
    ~ResultadoSqlite() override { libera(); }

    bool ejecuta(const QVariantList &valores)
    {
        sqlite3_stmt *q = m_s->stmt;
        m_textos.reserve(size_t(valores.size()));
        for (int i = 0; i < valores.size(); ++i) {
            const QVariant &v = valores.at(i);
            int rc;
            if (v.isNull()) {
                rc = sqlite3_bind_null(q, i + 1);
            } else {
                const ClaseNumerica clase = claseNumerica(v);
                if (clase == ClaseNumerica::Entero || v.typeId() == QMetaType::Bool) {
                    rc = sqlite3_bind_int64(q, i + 1, v.toLongLong());
                } else if (clase == ClaseNumerica::Real) {
                    rc = sqlite3_bind_double(q, i + 1, v.toDouble());
                } else if (v.typeId() == QMetaType::QByteArray) {
                    m_textos.push_back(v.toByteArray());
                    const QByteArray &b = m_textos.back();
                    rc = sqlite3_bind_blob(q, i + 1, b.constData(), int(b.size()), SQLITE_STATIC);
                } else {
                    m_textos.push_back(v.toString().toUtf8());
                    const QByteArray &b = m_textos.back();
                    rc = sqlite3_bind_text(q, i + 1, b.constData(), int(b.size()), SQLITE_STATIC);
                }
            }
            if (rc != SQLITE_OK) {
                falla(errorSqlite(m_s->db, QStringLiteral("Unable to bind parameters"), rc));
                libera();
                return false;
            }
        }
        const int rc = sqlite3_step(q);
        if (rc == SQLITE_ROW) {
            m_pendiente = true;
            setSelect(true);
        } else if (rc == SQLITE_DONE) {
            setSelect(sqlite3_column_count(q) > 0);
            if (!isSelect()) {
                m_cambios = sqlite3_changes(m_s->db);
                m_ultimoId = sqlite3_last_insert_rowid(m_s->db);
            }
            libera();
        } else {
            falla(errorSqlite(m_s->db, QStringLiteral("Unable to fetch row"), sqlite3_reset(q)));
            libera();
            return false;
        }
        setActive(true);
        setAt(QSql::BeforeFirstRow);
        return true;
    }

protected:
    QVariant data(int i) override
    {
        if (!m_s || !m_s->stmt || at() < 0)
            return {};
        // The column's value taken once, and read without a call to the connection for each of its type, bytes and
        // length (the statement is read by this thread alone).
        sqlite3_value *v = sqlite3_column_value(m_s->stmt, i);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return QVariant(qlonglong(sqlite3_value_int64(v)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_value_double(v));
        case SQLITE_NULL:
            return QVariant(QMetaType::fromType<QString>());
        case SQLITE_BLOB: {
            const void *b = sqlite3_value_blob(v);
            return QByteArray(static_cast<const char *>(b), sqlite3_value_bytes(v));
        }
        default:
            break;
        }
        const char *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const auto n = size_t(sqlite3_value_bytes(v));
        if (n > MayorTextoCompartido || i < 0 || size_t(i) >= m_s->ultimos.size())
            return QString::fromUtf8(t, qsizetype(n));
        UltimoTexto &ultimo = m_s->ultimos[size_t(i)];
        if (ultimo.bytes.size() != n || std::memcmp(ultimo.bytes.data(), t, n) != 0) {
            ultimo.bytes.assign(t, n);
            ultimo.texto = QString::fromUtf8(t, qsizetype(n));
        }
        return ultimo.texto;
    }
    bool isNull(int i) override
    {
        return !m_s || !m_s->stmt || at() < 0 || sqlite3_column_type(m_s->stmt, i) == SQLITE_NULL;
    }
    bool fetchNext() override
    {
        if (!m_s || !m_s->stmt)
            return false;
        if (m_pendiente) {
            m_pendiente = false;
        } else {
            const int rc = sqlite3_step(m_s->stmt);
            if (rc != SQLITE_ROW) {
                if (rc != SQLITE_DONE)
                    setLastError(errorSqlite(m_s->db, QStringLiteral("Unable to fetch row"), sqlite3_reset(m_s->stmt)));
                libera();
                return false;
            }
        }
        setAt(at() < 0 ? 0 : at() + 1);
        return true;
    }
    bool fetch(int i) override { return i == (at() < 0 ? 0 : at() + 1) ? fetchNext() : i == at(); }
    bool fetchFirst() override { return at() == QSql::BeforeFirstRow && fetchNext(); }
    int numRowsAffected() override { return m_cambios; }
    QSqlRecord record() const override { return m_registro; }
    QVariant lastInsertId() const override { return m_ultimoId ? QVariant(m_ultimoId) : QVariant(); }

private:
    void libera()
    {
        if (!m_s)
            return;
        if (m_s->stmt) {
            sqlite3_reset(m_s->stmt);
            sqlite3_clear_bindings(m_s->stmt);
        }
        m_s->enUso = false;
        m_s.reset();
        m_textos.clear();
    }

    std::shared_ptr<SentenciaSqlite> m_s;
    QSqlRecord m_registro;
    std::vector<QByteArray> m_textos; // the bound texts, alive until the statement is reset
    bool m_pendiente = false; // the first row was stepped by ejecuta
    int m_cambios = 0;
    qint64 m_ultimoId = 0;
};

bool esBlanco(const char *texto)
{
    for (; *texto; ++texto) {
        if (!isspace(static_cast<unsigned char>(*texto)) && *texto != ';')
            return false;
    }
    return true;
}

// ---- PostgreSQL

struct SentenciaPg {
    QByteArray nombre;
};

QSqlError errorPg(PGconn *conexion, const PGresult *r)
{
    if (!r)
        return QSqlError(QStringLiteral("Unable to execute"), QString::fromUtf8(libpq().PQerrorMessage(conexion)),
            QSqlError::ConnectionError);
    const char *estado = libpq().PQresultErrorField(r, PG_DIAG_SQLSTATE);
    return QSqlError(QStringLiteral("Unable to execute"), QString::fromUtf8(libpq().PQresultErrorMessage(r)),
        QSqlError::StatementError, estado ? QString::fromLatin1(estado) : QString());
}

QMetaType tipoPg(Oid tipo)
{
    switch (tipo) {
    case 16:
        return QMetaType::fromType<bool>();
    case 20:
        return QMetaType::fromType<qlonglong>();
    case 21:
    case 23:
        return QMetaType::fromType<int>();
    case 26:
        return QMetaType::fromType<uint>();
    case 700:
    case 701:
    case 1700:
        return QMetaType::fromType<double>();
    case 1082:
        return QMetaType::fromType<QDate>();
    case 1083:
    case 1266:
        return QMetaType::fromType<QTime>();
    case 1114:
    case 1184:
        return QMetaType::fromType<QDateTime>();
    case 17:
        return QMetaType::fromType<QByteArray>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// The whole result of one statement, as libpq received it; each value is converted when it is asked for.
class ResultadoPg : public Resultado {
public:
    ResultadoPg(const QSqlDriver *driver, PGresult *r)
        : Resultado(driver)
        , m_r(r)
        , m_filas(libpq().PQntuples(r))
    {
        setSelect(libpq().PQresultStatus(r) == PGRES_TUPLES_OK);
        setActive(true);
        setAt(QSql::BeforeFirstRow);
    }
    ~ResultadoPg() override { libpq().PQclear(m_r); }

protected:
    QVariant data(int i) override
    {
        if (at() < 0 || at() >= m_filas || i < 0 || i >= libpq().PQnfields(m_r))
            return {};
        const Oid tipo = libpq().PQftype(m_r, i);
        if (libpq().PQgetisnull(m_r, at(), i))
            return QVariant(tipoPg(tipo));
        const char *v = libpq().PQgetvalue(m_r, at(), i);
        const int largo = libpq().PQgetlength(m_r, at(), i);
        switch (tipo) {
        case 16:
            return QVariant(v[0] == 't');
        case 20:
            return QVariant(qlonglong(QByteArray::fromRawData(v, largo).toLongLong()));
        case 21:
        case 23:
            return QVariant(QByteArray::fromRawData(v, largo).toInt());
        case 26:
            return QVariant(QByteArray::fromRawData(v, largo).toUInt());
        case 700:
        case 701:
        case 1700:
            return QVariant(QByteArray::fromRawData(v, largo).toDouble());
        case 1082:
            return QVariant(QDate::fromString(QString::fromLatin1(v, largo), Qt::ISODate));
        case 1083:
        case 1266:
            return QVariant(QTime::fromString(QString::fromLatin1(v, largo).left(8), Qt::ISODate));
        case 1114:
        case 1184: {
            // The stored wall-clock day and time, read without the local time zone: a local date-time looks up
            // the zone's rules on every value (tens of microseconds for a matter's fifteen dates) and moves an
            // hour that the zone skips. Whoever needs a local one makes it (Fechas::desdeBD).
            QDate dia;
            QTime hora;
            const QString texto = QString::fromLatin1(v, qMin(largo, 19));
            if (!Fechas::partesDeTexto(texto, dia, hora))
                return QVariant(QDateTime::fromString(texto, Qt::ISODate));
            return QVariant(QDateTime(dia, hora, Qt::UTC));
        }
        case 17: {
            size_t n = 0;
            unsigned char *b = libpq().PQunescapeBytea(reinterpret_cast<const unsigned char *>(v), &n);
            const QByteArray bytes(reinterpret_cast<const char *>(b), qsizetype(n));
            libpq().PQfreemem(b);
            return bytes;
        }
        default:
            return QString::fromUtf8(v, largo);
        }
    }
    bool isNull(int i) override { return at() < 0 || at() >= m_filas || libpq().PQgetisnull(m_r, at(), i); }
    bool fetch(int i) override
    {
        if (i < 0 || i >= m_filas)
            return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(m_filas - 1); }
    int size() override { return isSelect() ? m_filas : -1; }
    int numRowsAffected() override { return QByteArray(libpq().PQcmdTuples(m_r)).toInt(); }
    QSqlRecord record() const override
    {
        QSqlRecord r;
        for (int i = 0; i < libpq().PQnfields(m_r); ++i)
            r.append(QSqlField(QString::fromUtf8(libpq().PQfname(m_r, i)), tipoPg(libpq().PQftype(m_r, i))));
        return r;
    }

private:
    PGresult *m_r;
    int m_filas;
};

// '?' placeholders to PostgreSQL's $1, $2 ... outside quoted text and identifiers.
QByteArray conNumeros(const QString &sql)
{
    QString salida;
    salida.reserve(sql.size() + 16);
    QChar comilla;
    int n = 0;
    for (const QChar c : sql) {
        if (!comilla.isNull()) {
            if (c == comilla)
                comilla = QChar();
        } else if (c == u'\'' || c == u'"') {
            comilla = c;
        } else if (c == u'?') {
            salida += u'$' + QString::number(++n);
            continue;
        }
        salida += c;
    }
    return salida.toUtf8();
}

// Statements the server can keep prepared; others (SET, DDL, several statements in one text) run as they come.
bool preparable(const QString &sql)
{
    const QString inicio = sql.trimmed().left(7).toUpper();
    for (const char *palabra : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "VALUES"}) {
        if (inicio.startsWith(QLatin1String(palabra)))
            return true;
    }
    return false;
}

} // namespace

constexpr int PasoDeEsperaPgMs = 50; // how often a statement's wait for its answer is reported

struct Sentencias::Datos {
    Motor motor;
    std::function<bool(qint64)> espera;
    bool enCurso = false; // a statement is being run
    const void *manejador = nullptr; // the handle the kept statements were prepared on
    Recientes<SentenciaSqlite> sqlite;
    std::vector<std::weak_ptr<SentenciaSqlite>> sueltas; // SQLite statements out of the cache, still being read
    Recientes<SentenciaPg> pg;

    Datos(Motor m, int limite)
        : motor(m)
        , sqlite(limite)
        , pg(limite)
    {
    }

    void suelta(std::shared_ptr<SentenciaSqlite> s)
    {
        std::erase_if(sueltas, [](const std::weak_ptr<SentenciaSqlite> &w) { return w.expired(); });
        if (s->enUso)
            sueltas.push_back(s);
    }

    QSqlQuery ejecutaSqlite(const QSqlDriver *driver, sqlite3 *db, const QString &sql, const QVariantList &valores)
    {
        std::shared_ptr<SentenciaSqlite> s = sqlite.busca(sql);
        const bool ocupada = s && s->enUso;
        if (!s || ocupada) {
            s = std::make_shared<SentenciaSqlite>();
            s->db = db;
            const QByteArray texto = sql.toUtf8();
            const char *resto = nullptr;
            const int rc = sqlite3_prepare_v3(
                db, texto.constData(), int(texto.size()), ocupada ? 0 : SQLITE_PREPARE_PERSISTENT, &s->stmt, &resto);
            if (rc != SQLITE_OK || !s->stmt) {
                auto *r = new Resultado(driver);
                r->falla(rc != SQLITE_OK ? errorSqlite(db, QStringLiteral("Unable to execute statement"), rc)
                                         : QSqlError(QStringLiteral("Unable to execute statement"),
                                             QStringLiteral("The statement is empty."), QSqlError::StatementError));
                return QSqlQuery(r);
            }
            if (resto && !esBlanco(resto)) {
                auto *r = new Resultado(driver);
                r->falla(QSqlError(QStringLiteral("Unable to execute statement"),
                    QStringLiteral("Unable to execute multiple statements at a time"), QSqlError::StatementError));
                return QSqlQuery(r);
            }
            for (int i = 0; i < sqlite3_column_count(s->stmt); ++i) {
                // The name as the query gives it ("Fecha Recep." keeps its dot), as Qt's driver gives it.
                const QString nombre = QString::fromUtf8(sqlite3_column_name(s->stmt, i)).remove(u'"');
                s->registro.append(QSqlField(nombre, tipoDeclarado(sqlite3_column_decltype(s->stmt, i))));
            }
            s->ultimos.resize(size_t(sqlite3_column_count(s->stmt)));
            // When the kept one's rows are still being read (a loop that runs its own statement again), this
            // one lives as long as its query.
            if (!ocupada) {
                for (auto &fuera : sqlite.agrega(sql, s))
                    suelta(std::move(fuera));
            }
        }
        auto *r = new ResultadoSqlite(driver, s);
        if (ocupada)
            suelta(s);
        r->ejecuta(valores);
        return QSqlQuery(r);
    }

    // The answer to what `enviado` sent (PQsend*'s result): the statement is sent, then its answer awaited in
    // short steps, each one reported, so that a statement that waits on another's lock is seen waiting. As
    // PQexec, the first failed result of several, else the last.
    PGresult *respuesta(PGconn *pgconn, int enviado) const
    {
        if (!enviado)
            return nullptr;
        QElapsedTimer reloj;
        reloj.start();
        while (libpq().PQisBusy(pgconn)) {
            pollfd lectura{libpq().PQsocket(pgconn), POLLIN, 0};
            const int listos = ::poll(&lectura, 1, PasoDeEsperaPgMs);
            if (listos < 0 && errno == EINTR)
                continue;
            if (listos == 0) {
                if (espera && !espera(reloj.elapsed()))
                    ::shutdown(lectura.fd, SHUT_RDWR); // libpq then reads the end of the connection
                continue;
            }
            if (listos < 0 || !libpq().PQconsumeInput(pgconn))
                break; // PQgetResult then reports the broken connection
        }
        PGresult *ultimo = nullptr;
        while (PGresult *r = libpq().PQgetResult(pgconn)) {
            if (ultimo && libpq().PQresultStatus(ultimo) == PGRES_FATAL_ERROR) {
                libpq().PQclear(r);
                continue;
            }
            libpq().PQclear(ultimo);
            ultimo = r;
        }
        return ultimo;
    }

    // The values as libpq takes them: text, or bytes for a QByteArray; none for a null.
    struct ParametrosPg {
        std::vector<QByteArray> textos;
        std::vector<const char *> punteros;
        std::vector<int> largos, formatos;

        explicit ParametrosPg(const QVariantList &valores)
            : textos(size_t(valores.size()))
            , punteros(size_t(valores.size()), nullptr)
            , largos(size_t(valores.size()), 0)
            , formatos(size_t(valores.size()), 0)
        {
            for (size_t i = 0; i < textos.size(); ++i) {
                const QVariant &v = valores.at(qsizetype(i));
                if (v.isNull())
                    continue;
                switch (v.typeId()) {
                case QMetaType::QByteArray:
                    textos[i] = v.toByteArray();
                    formatos[i] = 1;
                    break;
                case QMetaType::Double:
                    textos[i] = QByteArray::number(v.toDouble(), 'g', 17);
                    break;
                case QMetaType::Bool:
                    textos[i] = v.toBool() ? "1" : "0";
                    break;
                default:
                    textos[i] = v.toString().toUtf8();
                    break;
                }
                punteros[i] = textos[i].constData();
                largos[i] = int(textos[i].size());
            }
        }
        int cantidad() const { return int(textos.size()); }
    };

    // The kept statement of sql, prepared now when it is not; nothing, and the server's answer in `fallida`,
    // when it cannot be prepared.
    std::shared_ptr<SentenciaPg> preparada(PGconn *pgconn, const QString &sql, int n, PGresult *&fallida)
    {
        fallida = nullptr;
        if (std::shared_ptr<SentenciaPg> s = pg.busca(sql))
            return s;
        auto s = std::make_shared<SentenciaPg>();
        s->nombre = "velta_" + QByteArray::number(++ultimoNombre);
        PGresult *p = respuesta(
            pgconn, libpq().PQsendPrepare(pgconn, s->nombre.constData(), conNumeros(sql).constData(), n, nullptr));
        if (!p || libpq().PQresultStatus(p) != PGRES_COMMAND_OK) {
            fallida = p;
            return {};
        }
        libpq().PQclear(p);
        for (const auto &fuera : pg.agrega(sql, s))
            libpq().PQclear(libpq().PQexec(pgconn, ("DEALLOCATE " + fuera->nombre).constData()));
        return s;
    }

    QSqlQuery ejecutaPg(const QSqlDriver *driver, PGconn *pgconn, const QString &sql, const QVariantList &valores)
    {
        if (valores.isEmpty() && !preparable(sql))
            return resultadoPg(
                driver, pgconn, respuesta(pgconn, libpq().PQsendQuery(pgconn, sql.toUtf8().constData())));
        const ParametrosPg p(valores);
        for (int intento = 0;; ++intento) {
            PGresult *fallida = nullptr;
            const std::shared_ptr<SentenciaPg> s = preparada(pgconn, sql, p.cantidad(), fallida);
            if (!s)
                return resultadoPg(driver, pgconn, fallida);
            PGresult *r = respuesta(pgconn,
                libpq().PQsendQueryPrepared(pgconn, s->nombre.constData(), p.cantidad(), p.punteros.data(),
                    p.largos.data(), p.formatos.data(), 0));
            const char *estado = r ? libpq().PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
            // A statement the server no longer has, or whose columns changed under it (a table made again):
            // prepared anew once, when no transaction was spoiled by the failure.
            if (intento == 0 && estado && (qstrcmp(estado, "26000") == 0 || qstrcmp(estado, "0A000") == 0)
                && libpq().PQtransactionStatus(pgconn) == PQTRANS_IDLE) {
                libpq().PQclear(r);
                pg.quita(sql);
                libpq().PQclear(libpq().PQexec(pgconn, ("DEALLOCATE " + s->nombre).constData()));
                continue;
            }
            return resultadoPg(driver, pgconn, r);
        }
    }

    // `antes` (statements without values), then sql with its values. A statement already kept goes with them in
    // one message, answered together: one round trip for all. Any other runs after `antes`, which are sent before
    // it together as one text (a statement is prepared inside the transaction, as every other of it). When one of
    // `antes` fails, sql is not run and `errorAntes` holds the failure.
    QSqlQuery ejecutaPgTras(const QSqlDriver *driver, PGconn *pgconn, const QStringList &antes, const QString &sql,
        const QVariantList &valores, QSqlError &errorAntes)
    {
        const bool seEncadena = (!valores.isEmpty() || preparable(sql)) && pg.busca(sql);
        if (!seEncadena) {
            const QByteArray texto = antes.join(QStringLiteral("; ")).toUtf8();
            QSqlQuery q
                = resultadoPg(driver, pgconn, respuesta(pgconn, libpq().PQsendQuery(pgconn, texto.constData())));
            if (!q.isActive()) {
                errorAntes = q.lastError();
                return q;
            }
            return ejecutaPg(driver, pgconn, sql, valores);
        }
        const ParametrosPg p(valores);
        PGresult *fallida = nullptr;
        const std::shared_ptr<SentenciaPg> s = preparada(pgconn, sql, p.cantidad(), fallida);
        if (!s)
            return resultadoPg(driver, pgconn, fallida);
        std::vector<PGresult *> resultados = enTuberia(pgconn, int(antes.size()) + 1, [&] {
            for (const QString &a : antes) {
                if (!libpq().PQsendQueryParams(
                        pgconn, a.toUtf8().constData(), 0, nullptr, nullptr, nullptr, nullptr, 0))
                    return false;
            }
            return libpq().PQsendQueryPrepared(pgconn, s->nombre.constData(), p.cantidad(), p.punteros.data(),
                       p.largos.data(), p.formatos.data(), 0)
                != 0;
        });
        PGresult *r = resultados.back();
        resultados.pop_back();
        for (PGresult *a : resultados) {
            const ExecStatusType estado = a ? libpq().PQresultStatus(a) : PGRES_FATAL_ERROR;
            if (errorAntes.type() == QSqlError::NoError && estado != PGRES_COMMAND_OK)
                errorAntes = errorPg(pgconn, a);
            libpq().PQclear(a);
        }
        if (errorAntes.type() != QSqlError::NoError) {
            libpq().PQclear(r);
            auto *fallo = new Resultado(driver);
            fallo->falla(errorAntes);
            return QSqlQuery(fallo);
        }
        return resultadoPg(driver, pgconn, r);
    }

    // Sends what `envia` sends, in pipeline mode and closed by one sync point, and returns the answer to each of the
    // `cuantas` statements, in order (nothing for one that never answered). The connection leaves pipeline mode
    // before it returns, unless it is broken.
    std::vector<PGresult *> enTuberia(PGconn *pgconn, int cuantas, const std::function<bool()> &envia) const
    {
        std::vector<PGresult *> resultados(size_t(cuantas), nullptr);
        if (!libpq().PQenterPipelineMode(pgconn))
            return resultados;
        // The sync point is sent also after a failed send, so that the server answers what it got.
        const bool enviado = envia();
        if (libpq().PQpipelineSync(pgconn) && enviado) {
            for (PGresult *&r : resultados) {
                r = respuesta(pgconn, 1);
                if (libpq().PQstatus(pgconn) == CONNECTION_BAD)
                    break;
            }
        }
        // The answers left, up to the sync point (each statement's, then the sync point's own).
        for (int resto = cuantas + 1; resto >= 0 && !libpq().PQexitPipelineMode(pgconn); --resto) {
            if (libpq().PQstatus(pgconn) == CONNECTION_BAD)
                break;
            libpq().PQclear(respuesta(pgconn, 1));
        }
        return resultados;
    }

    static QSqlQuery resultadoPg(const QSqlDriver *driver, PGconn *pgconn, PGresult *r)
    {
        const ExecStatusType estado = r ? libpq().PQresultStatus(r) : PGRES_FATAL_ERROR;
        if (estado != PGRES_TUPLES_OK && estado != PGRES_COMMAND_OK && estado != PGRES_EMPTY_QUERY) {
            auto *fallida = new Resultado(driver);
            fallida->falla(errorPg(pgconn, r));
            libpq().PQclear(r);
            return QSqlQuery(fallida);
        }
        return QSqlQuery(new ResultadoPg(driver, r));
    }
};

Sentencias::Sentencias(Motor motor, int limite)
    : d(std::make_unique<Datos>(motor, limite))
{
}

Sentencias::~Sentencias()
{
    vacia();
}

QSqlQuery Sentencias::ejecuta(const QSqlDriver *driver, const QString &sql, const QVariantList &valores)
{
    return ejecuta(driver, {}, sql, valores, nullptr);
}

QSqlQuery Sentencias::ejecuta(const QSqlDriver *driver, const QStringList &antes, const QString &sql,
    const QVariantList &valores, QSqlError *errorAntes)
{
    const QVariant h = driver ? driver->handle() : QVariant();
    // Qt names libpq's handle after the struct behind its typedef (pg_conn*); PGconn* is accepted as well.
    const bool esperado = h.isValid()
        && (d->motor == Motor::Sqlite
                ? qstrcmp(h.typeName(), "sqlite3*") == 0
                : qstrcmp(h.typeName(), "pg_conn*") == 0 || qstrcmp(h.typeName(), "PGconn*") == 0);
    const void *manejador = esperado ? *static_cast<void *const *>(h.constData()) : nullptr;
    const auto fallida = [&](const QSqlError &error) {
        if (errorAntes && !antes.isEmpty())
            *errorAntes = error;
        auto *r = new Resultado(driver);
        r->falla(error);
        return QSqlQuery(r);
    };
    if (!manejador)
        return fallida(QSqlError(QStringLiteral("Unable to execute"), QStringLiteral("La conexión no está abierta."),
            QSqlError::ConnectionError));
    // What runs while a statement waits (its wait's announcement) must not reach the connection meanwhile.
    if (d->enCurso)
        return fallida(QSqlError(QStringLiteral("Unable to execute"),
            QStringLiteral("La conexión está ocupada con otra operación."), QSqlError::StatementError));
    const QScopedValueRollback<bool> enCurso(d->enCurso, true);
    if (manejador != d->manejador) {
        vacia();
        d->manejador = manejador;
    }
    QSqlError sinError;
    QSqlError &error = errorAntes ? *errorAntes : sinError;
    if (d->motor == Motor::Sqlite) {
        auto *db = static_cast<sqlite3 *>(const_cast<void *>(manejador));
        for (const QString &a : antes) {
            QSqlQuery q = d->ejecutaSqlite(driver, db, a, {});
            if (!q.isActive()) {
                error = q.lastError();
                return q;
            }
        }
        return d->ejecutaSqlite(driver, db, sql, valores);
    }
    auto *pgconn = static_cast<PGconn *>(const_cast<void *>(manejador));
    if (antes.isEmpty())
        return d->ejecutaPg(driver, pgconn, sql, valores);
    return d->ejecutaPgTras(driver, pgconn, antes, sql, valores, error);
}

void Sentencias::alEsperar(std::function<bool(qint64)> espera)
{
    d->espera = std::move(espera);
}

void Sentencias::vacia()
{
    // SQLite refuses to close a connection with statements left: every one is finalised now, also those whose
    // rows a query still reads (it returns no more rows).
    for (auto &[sql, s] : d->sqlite.vacia())
        s->finaliza();
    for (const auto &w : d->sueltas) {
        if (const auto s = w.lock())
            s->finaliza();
    }
    d->sueltas.clear();
    // PostgreSQL's statements die with their session; a connection opened again has none.
    d->pg.vacia();
    d->manejador = nullptr;
}

void Sentencias::intercambia(Sentencias &otra)
{
    Q_ASSERT(!d->enCurso && !otra.d->enCurso);
    std::swap(d, otra.d);
    std::swap(d->espera, otra.d->espera);
}

bool Sentencias::enCurso() const
{
    return d->enCurso;
}

int Sentencias::cantidad() const
{
    return d->motor == Motor::Sqlite ? d->sqlite.cantidad() : d->pg.cantidad();
}
