#include "db/MapaSqlite.h"
#include "db/Conexion.h"
#include "support/BaseDePrueba.h"

#include <QFile>
#include <QSqlQuery>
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
// making a call to the system per page: two tables filled in turns, one row each, so that each one's pages alternate
// with the other's; a reader opened afterwards, once the layer has mapped what the system holds of the file, walks
// one of them without a call to the system per page.
TEST_F(MapaSqliteTest, UnRecorridoFueraDeOrdenNoLlamaAlSistemaPorPagina)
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

    auto lector = m_base.conecta();
    // The reader's first read (the schema) maps the file; none of the tables' pages is read before the walk.
    EXPECT_EQ(lector->valor(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Otros'")).toInt(), 1);
    ASSERT_TRUE(MapaSqlite::esperaElMapa(60000));
    const qint64 antes = lecturasDelSistema();
    EXPECT_EQ(suma(*lector), 400 * 2000 + 400 * 3000);
    EXPECT_LE(lecturasDelSistema() - antes, 20);
}

} // namespace
