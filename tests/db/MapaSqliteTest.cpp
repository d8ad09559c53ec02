#include "db/MapaSqlite.h"
#include "db/Conexion.h"
#include "support/BaseDePrueba.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace {

sqlite3 *manejador(Conexion &c)
{
    return *static_cast<sqlite3 *const *>(c.db().driver()->handle().data());
}

// Pages SQLite read into its own cache (not from the mapping) since the last call.
int leidasSinMapa(Conexion &c)
{
    int actual = 0;
    int maximo = 0;
    sqlite3_db_status(manejador(c), SQLITE_DBSTATUS_CACHE_MISS, &actual, &maximo, 1);
    return actual;
}

qint64 suma(Conexion &c)
{
    return c.valor(QStringLiteral("SELECT sum(length(Datos)) FROM Bloques")).toLongLong();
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

// Guards against the pages of a file past the system library's mapping limit (2 GB) being read with a call to
// the system each: every page but the first comes from the mapping, up to the size asked for and no further.
TEST_F(MapaSqliteTest, LasPaginasSalenDelMapaHastaElTamanoPedido)
{
    const struct {
        const char *caso;
        qint64 tamano;
        int minimo;
        int maximo;
    } casos[] = {
        {"no mapping", 0, 200, 1000},
        {"the first 64 KB", 64 * 1024, 180, 1000},
        {"the whole file", MapaSqlite::TodoElArchivo, 0, 10},
    };
    const qint64 esperada = suma(*m_escritor);
    ASSERT_EQ(esperada, 400 * 2000);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        auto lector = m_base.conecta();
        lector->consulta(QStringLiteral("PRAGMA mmap_size = %1").arg(caso.tamano));
        EXPECT_EQ(lector->valor(QStringLiteral("PRAGMA mmap_size")).toLongLong(), caso.tamano);
        leidasSinMapa(*lector);
        EXPECT_EQ(suma(*lector), esperada);
        const int leidas = leidasSinMapa(*lector);
        EXPECT_GE(leidas, caso.minimo);
        EXPECT_LE(leidas, caso.maximo);
    }
    // The program's connections map the whole file.
    auto programa = m_base.conecta();
    EXPECT_EQ(programa->valor(QStringLiteral("PRAGMA mmap_size")).toLongLong(), MapaSqlite::TodoElArchivo);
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
    EXPECT_EQ(suma(*lector), 100 * 2000);

    agrega(100, 900);
    EXPECT_EQ(suma(*lector), 1000 * 2000);

    lector->ejecuta(QStringLiteral("INSERT INTO Bloques (Id, Datos) VALUES (5000, zeroblob(10))"));
    EXPECT_EQ(suma(*m_escritor), 1000 * 2000 + 10);
    EXPECT_EQ(lector->valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    EXPECT_EQ(lector->valor(QStringLiteral("SELECT count(*) FROM Bloques")).toInt(), 1001);
}

} // namespace
