#include "db/MapaSqlite.h"
#include "db/Conexion.h"
#include "support/BaseDePrueba.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <optional>
#include <sqlite3.h>

namespace {

// The read calls the process has made to the system so far (read, pread and the like), or -1 where the system does
// not count them.
qint64 lecturasDelSistema()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : io.readAll().split('\n')) {
        if (linea.startsWith("syscr:"))
            return linea.mid(6).trimmed().toLongLong();
    }
    return -1;
}

const QString SqlSuma = QStringLiteral("SELECT sum(length(Datos)) FROM Bloques");

qint64 suma(Conexion &c)
{
    return c.valor(SqlSuma).toLongLong();
}

// The same through a connection of the system layer's own ("unix"), which reads every page with a call to the system.
qint64 sumaSinLaCapa(const QString &ruta)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *q = nullptr;
    qint64 total = -1;
    if (sqlite3_open_v2(qPrintable(ruta), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK
        && sqlite3_prepare_v2(db, qPrintable(SqlSuma), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        total = sqlite3_column_int64(q, 0);
    sqlite3_finalize(q);
    sqlite3_close(db);
    return total;
}

class MapaSqliteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_escritor = m_base.conecta();
        ASSERT_TRUE(MapaSqlite::instalado());
        m_escritor->ejecuta(QStringLiteral("CREATE TABLE Bloques (Id integer PRIMARY KEY, Datos blob)"));
        agrega(0, 400);
    }

    // Rows [desde, desde + cuantas) of 2,000 bytes each, then every page written into the file itself.
    void agrega(int desde, int cuantas)
    {
        m_escritor->ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT ? UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                                           " INSERT INTO Bloques (Id, Datos) SELECT i, randomblob(2000) FROM n"),
            {desde, desde + cuantas - 1});
        m_escritor->consulta(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    BaseDePrueba m_base{Motor::Sqlite};
    std::unique_ptr<Conexion> m_escritor;
};

// Guards the reader whose file grew past the address space held after its mapping for the file to grow into (the
// file more than doubled, and by over 1 GiB, while the reader ran), and the pages added within that space: the
// reader reads every row each time. The file is made 1.5 GiB longer with a hole (no disk used), whose pages SQLite
// never asks for (the database's size is in its header): the layer is asked for one there, through SQLite's own
// handle of the reader's file, as a read past the database's size would.
TEST_F(MapaSqliteTest, ElArchivoCreceMasAllaDeLoQueElLectorReservo)
{
    sqlite3 *db = nullptr;
    const QString ruta = m_base.configuracion().ruta;
    ASSERT_EQ(sqlite3_open_v2(qPrintable(ruta), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    const auto sumaDelLector = [db] {
        sqlite3_stmt *q = nullptr;
        qint64 total = -1;
        if (sqlite3_prepare_v2(db, qPrintable(SqlSuma), -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
            total = sqlite3_column_int64(q, 0);
        sqlite3_finalize(q);
        return total;
    };
    EXPECT_EQ(sumaDelLector(), 400 * 2000);
    agrega(400, 100);
    EXPECT_EQ(sumaDelLector(), 500 * 2000);

    const qint64 largo = QFileInfo(ruta).size();
    ASSERT_TRUE(QFile::resize(ruta, largo + (qint64(3) << 29)));
    sqlite3_file *archivo = nullptr;
    ASSERT_EQ(sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &archivo), SQLITE_OK);
    QByteArray pagina(4096, 'x');
    EXPECT_EQ(
        archivo->pMethods->xRead(archivo, pagina.data(), int(pagina.size()), largo + (qint64(5) << 28)), SQLITE_OK);
    EXPECT_EQ(pagina, QByteArray(4096, '\0'));
    EXPECT_EQ(sumaDelLector(), 500 * 2000);

    agrega(500, 100);
    EXPECT_EQ(sumaDelLector(), 600 * 2000);
    sqlite3_close(db);
}

// Guards against a file's pages being read with a call to the system each (past 2 GB, the system library's mapping
// limit, or everywhere when no mapping is made): a walk over a table reads it from the mapping, and the same walk
// through the system layer's own connection, in the same process, shows that the reads are counted.
TEST_F(MapaSqliteTest, UnRecorridoLeeElArchivoSinLlamarAlSistema)
{
    if (lecturasDelSistema() < 0)
        GTEST_SKIP() << "the system does not count this process's reads";
    const qint64 esperada = 400 * 2000;
    auto lector = m_base.conecta();
    qint64 antes = lecturasDelSistema();
    EXPECT_EQ(suma(*lector), esperada);
    const qint64 porLaCapa = lecturasDelSistema() - antes;

    antes = lecturasDelSistema();
    EXPECT_EQ(sumaSinLaCapa(m_base.configuracion().ruta), esperada);
    const qint64 sinLaCapa = lecturasDelSistema() - antes;

    // 400 rows of 2,000 bytes lie in about 200 pages.
    EXPECT_GE(sinLaCapa, 200);
    EXPECT_LE(porLaCapa, 20);
    // SQLite maps nothing itself: what it reads stays in its cache.
    EXPECT_EQ(lector->valor(QStringLiteral("PRAGMA mmap_size")).toLongLong(), 0);
}

// Guards against a reader of the mapping seeing another connection's changes late, or reading past the file's end
// after it shrank: the file grows, shrinks and grows again under a mapped reader, which finds every row each time
// and may write itself.
TEST_F(MapaSqliteTest, ElArchivoCreceYSeAcortaBajoUnLectorMapeado)
{
    auto lector = m_base.conecta();
    EXPECT_EQ(suma(*lector), 400 * 2000);

    agrega(400, 1600);
    EXPECT_EQ(suma(*lector), 2000 * 2000);

    m_escritor->ejecuta(QStringLiteral("DELETE FROM Bloques WHERE Id >= 100"));
    m_escritor->consulta(QStringLiteral("VACUUM"));
    m_escritor->consulta(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // A row that stays in the log: the reader then takes the database's size from the log, without asking the file's.
    m_escritor->ejecuta(QStringLiteral("INSERT INTO Bloques (Id, Datos) VALUES (4000, zeroblob(20))"));
    EXPECT_EQ(suma(*lector), 100 * 2000 + 20);

    agrega(100, 900);
    EXPECT_EQ(suma(*lector), 1000 * 2000 + 20);

    lector->ejecuta(QStringLiteral("INSERT INTO Bloques (Id, Datos) VALUES (5000, zeroblob(10))"));
    EXPECT_EQ(suma(*m_escritor), 1000 * 2000 + 30);
    EXPECT_EQ(lector->valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(lector->valor(QStringLiteral("SELECT count(*) FROM Bloques")).toInt(), 1002);
}

// Guards against a walk over pages spread through the file (an area's texts stored in turn with every other area's)
// making a call to the system per page each time it is walked again, as a search is after every store by another
// connection (SQLite then empties the reader's cache): two tables filled in turns, one row each, so that each one's
// pages alternate with the other's. The first walk reads most pages with a call to the system (cheaper than a first
// touch of a page spread through the mapping); once another connection wrote, the walk again reads the file's pages
// from the mapping.
TEST_F(MapaSqliteTest, UnRecorridoFueraDeOrdenSeLeeDelMapaAlRepetirse)
{
    if (lecturasDelSistema() < 0)
        GTEST_SKIP() << "the system does not count this process's reads";
    m_escritor->ejecuta(QStringLiteral("CREATE TABLE Otros (Id integer PRIMARY KEY, Datos blob)"));
    for (int i = 1000; i < 1400; ++i) {
        m_escritor->ejecuta(QStringLiteral("INSERT INTO Bloques (Id, Datos) VALUES (?, randomblob(3000))"), {i});
        m_escritor->ejecuta(QStringLiteral("INSERT INTO Otros (Id, Datos) VALUES (?, randomblob(3000))"), {i});
    }
    m_escritor->consulta(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    // The rows added lie in pages of their own, none next to the one before it.
    int seguidas = 0;
    int saltos = 0;
    int anterior = -1;
    for (QSqlQuery q = m_escritor->consulta(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'Bloques' AND"
                                                           " pagetype = 'leaf' ORDER BY path"));
         q.next();) {
        (q.value(0).toInt() == anterior + 1 ? seguidas : saltos) += 1;
        anterior = q.value(0).toInt();
    }
    ASSERT_GE(saltos, 400) << seguidas << " pages followed the one before";
    const qint64 esperada = 400 * 2000 + 400 * 3000;
    const auto llamadasDelRecorrido = [&](Conexion &lector) {
        const qint64 antes = lecturasDelSistema();
        EXPECT_EQ(suma(lector), esperada);
        return lecturasDelSistema() - antes;
    };

    auto lector = m_base.conecta();
    EXPECT_GE(llamadasDelRecorrido(*lector), 100);
    m_escritor->ejecuta(QStringLiteral("INSERT INTO Otros (Id, Datos) VALUES (5000, zeroblob(10))"));
    m_escritor->consulta(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    EXPECT_LE(llamadasDelRecorrido(*lector), 20);
}

// What a walk over the rows answered: how many it read and their bytes, or SQLite's error code.
struct Respuesta {
    int filas = 0;
    qint64 bytes = 0;
    int error = 0;
    bool operator==(const Respuesta &) const = default;
};

void PrintTo(const Respuesta &r, std::ostream *os)
{
    *os << r.filas << " rows, " << r.bytes << " bytes, error " << r.error;
}

const QString SqlRecorrido = QStringLiteral("SELECT length(Datos) FROM Bloques ORDER BY Id");

// The same walk through the program's connection, its first row read already (as the grid reads a search's part).
Respuesta recorre(QSqlQuery &q, Respuesta r)
{
    while (q.next()) {
        ++r.filas;
        r.bytes += q.value(0).toLongLong();
    }
    r.error = q.lastError().isValid() ? q.lastError().nativeErrorCode().toInt() & 0xff : 0;
    return r;
}

// The walk through a connection of SQLite's own layer, step by step.
struct RecorridoSinLaCapa {
    explicit RecorridoSinLaCapa(sqlite3 *db) { sqlite3_prepare_v2(db, qPrintable(SqlRecorrido), -1, &q, nullptr); }
    ~RecorridoSinLaCapa() { sqlite3_finalize(q); }
    // Up to `cuantas` rows more.
    Respuesta sigue(Respuesta r, int cuantas = -1)
    {
        int rc = SQLITE_ROW;
        while (cuantas-- != 0 && (rc = sqlite3_step(q)) == SQLITE_ROW) {
            ++r.filas;
            r.bytes += sqlite3_column_int64(q, 0);
        }
        r.error = rc == SQLITE_ROW || rc == SQLITE_DONE ? 0 : rc & 0xff;
        return r;
    }
    sqlite3_stmt *q = nullptr;
};

// Guards the program against dying of SIGBUS when its file is made shorter under it (cut by another process, a
// backup copied over it while it runs): with a row still in the log, so that SQLite takes the database's size from
// the log and never asks the file's, the file is cut to each length, between two walks of a mapped reader or while
// one of them is under way (its first row read). The reader answers what a connection of SQLite's own layer, which
// read the same, answers (an error, or the rows a short read leaves); once the file is whole again and the next row
// stored (which renews what SQLite kept of the file), the same connection reads every row.
TEST_F(MapaSqliteTest, UnArchivoAcortadoEsUnErrorYNoUnaCaida)
{
    const QString ruta = m_base.configuracion().ruta;
    const qint64 tamano = QFileInfo(ruta).size();
    const qint64 pagina = m_escritor->valor(QStringLiteral("PRAGMA page_size")).toLongLong();
    // The file's last page is one of the rows' pages, which every walk reads; the rows stored go first in the table,
    // so that the log never holds that page.
    ASSERT_EQ(
        m_escritor->valor(QStringLiteral("SELECT name FROM dbstat WHERE pageno = ?"), {tamano / pagina}).toString(),
        QStringLiteral("Bloques"));
    const struct {
        const char *caso;
        qint64 largo;
        bool enCurso;
    } casos[] = {
        {"vacío", 0, false},
        {"a la mitad", tamano / 2, false},
        {"una página menos", tamano - pagina, false},
        {"a media página", tamano - pagina / 2, false},
        {"vacío, con la lectura en curso", 0, true},
        {"a la mitad, con la lectura en curso", tamano / 2, true},
        {"una página menos, con la lectura en curso", tamano - pagina, true},
    };
    auto lector = m_base.conecta();
    sqlite3 *propia = nullptr;
    ASSERT_EQ(sqlite3_open_v2(qPrintable(ruta), &propia, SQLITE_OPEN_READONLY, "unix"), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> cierra(propia, sqlite3_close);
    Respuesta completa{400, 400 * 2000, 0};
    int fila = 0;
    const auto guarda = [&] {
        m_escritor->ejecuta(QStringLiteral("INSERT INTO Bloques (Id, Datos) VALUES (?, zeroblob(10))"), {--fila});
        completa.filas += 1;
        completa.bytes += 10;
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        QSqlQuery todo = lector->consulta(SqlRecorrido);
        ASSERT_EQ(recorre(todo, {}), completa); // every page read from the mapping
        ASSERT_EQ(RecorridoSinLaCapa(propia).sigue({}), completa);
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::ReadWrite));
        const QByteArray completo = archivo.readAll();
        ASSERT_EQ(completo.size(), tamano);
        guarda();
        ASSERT_GT(QFileInfo(ruta + QStringLiteral("-wal")).size(), 0);
        // The program's walk reads its first row as it starts.
        const Respuesta primera{1, 10, 0};
        RecorridoSinLaCapa sinLaCapa(propia);
        std::optional<QSqlQuery> q;
        if (k.enCurso) {
            q = lector->consulta(SqlRecorrido);
            ASSERT_TRUE(q->next());
            ASSERT_EQ(sinLaCapa.sigue({}, 1), primera);
        }
        ASSERT_TRUE(archivo.resize(k.largo));
        const Respuesta esperada = sinLaCapa.sigue(k.enCurso ? primera : Respuesta{});
        EXPECT_NE(esperada, completa);
        if (k.enCurso) {
            EXPECT_EQ(recorre(*q, primera), esperada);
        } else {
            try {
                q = lector->consulta(SqlRecorrido);
                EXPECT_EQ(recorre(*q, {}), esperada);
            } catch (const ErrorBD &e) {
                EXPECT_EQ((Respuesta{0, 0, e.numero() & 0xff}), esperada);
            }
        }
        // The backup copied back over it, then the next capture.
        ASSERT_TRUE(archivo.seek(0));
        ASSERT_EQ(archivo.write(completo), tamano);
        archivo.close();
        guarda();
    }
    QSqlQuery todo = lector->consulta(SqlRecorrido);
    EXPECT_EQ(recorre(todo, {}), completa);
    EXPECT_EQ(lector->valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
}

} // namespace
