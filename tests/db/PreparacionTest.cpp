#include "db/Preparacion.h"
#include "db/Conexion.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/Privilegios.h"
#include "support/BaseDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The embedded database of a first start, in a temporary folder.
class PreparacionTest : public ::testing::Test {
protected:
    ConfiguracionBD incrustada() const
    {
        ConfiguracionBD c = ConfiguracionBD::sqlite(m_carpeta.filePath(QStringLiteral("velta/velta.sqlite")));
        c.incrustada = true;
        return c;
    }
    static int cuenta(Conexion &c, const QString &sql) { return c.valor(sql).toInt(); }
    // The rows the query planner's statistics give the table; -1 when it has none.
    static qint64 filasSegunEstadisticas(Conexion &c, const QString &tabla)
    {
        if (!c.existe(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'sqlite_stat1'")))
            return -1;
        const QVariant filas
            = c.valor(QStringLiteral("SELECT max(CAST(stat AS integer)) FROM sqlite_stat1 WHERE tbl = ?"), {tabla});
        return filas.isNull() ? -1 : filas.toLongLong();
    }
    static qint64 filasDe(Conexion &c, const QString &tabla)
    {
        return c.valor(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toLongLong();
    }
    // A large change: the matters stored again thirty times over, under other folios.
    static void multiplicaAsuntos(Conexion &c)
    {
        c.ejecuta(QStringLiteral("CREATE TEMP TABLE Copia AS SELECT * FROM DetalleDelAsunto"));
        for (int vez = 1; vez <= 30; ++vez) {
            c.ejecuta(QStringLiteral("UPDATE temp.Copia SET Folio = printf('%05d', 60000 + ? * 1000 + rowid)"), {vez});
            c.ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto SELECT * FROM temp.Copia"));
        }
        c.ejecuta(QStringLiteral("DROP TABLE temp.Copia"));
    }
    // What a session's search asks of the matters, which the planner answers from the statistics.
    static void buscaAsuntos(Conexion &c)
    {
        c.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND Anio = ?"),
            {QStringLiteral("001"), QString::number(QDate::currentDate().year())});
    }
    static bool listaParaUsarse(Conexion &c)
    {
        return Esquema::versionDeLaBase(c) == Esquema::versionDelPrograma() && !DatosDemo::baseVacia(c)
            && c.existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = 'admin'"))
            && c.existe(QStringLiteral("SELECT 1 FROM DetalleDelAsunto"));
    }

    QTemporaryDir m_carpeta;
};

// Guards against a first start that leaves a database nobody can log in to, and against loading the demo
// twice or into a database that is not the embedded one.
TEST_F(PreparacionTest, PrimerArranqueCreaEsquemaYDatosUnaSolaVez)
{
    {
        auto c = abreBaseDeDatos(incrustada());
        EXPECT_TRUE(listaParaUsarse(*c));
    }
    auto c = abreBaseDeDatos(incrustada());
    EXPECT_EQ(cuenta(*c, QStringLiteral("SELECT count(*) FROM Usuarios")), int(DatosDemo::usuarios().size()));
}

// Guards against a SQLite file named in the configuration that is new ending the program with a bare connection
// error: it is prepared as "velta-admin init" prepares one (schema, gate row, current year, the rows every office
// has) and, while nobody can log in to it, the refusal names the file and the two commands that add
// the first area and user, in that order.
TEST_F(PreparacionTest, ArchivoNuevoSePreparaYPideElPrimerUsuario)
{
    ConfiguracionBD config = ConfiguracionBD::sqlite(m_carpeta.filePath(QStringLiteral("oficina/velta.sqlite")));
    config.archivo = m_carpeta.filePath(QStringLiteral("velta.ini"));
    for (int vez = 0; vez < 2; ++vez) {
        try {
            abreBaseDeDatos(config);
            ADD_FAILURE() << "a database without users was opened";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::SinUsuarios);
            EXPECT_TRUE(e.texto().contains(config.ruta)) << e.texto().toStdString();
            const qsizetype area
                = e.texto().indexOf(QStringLiteral("velta-admin --config %1 add-area").arg(config.archivo));
            EXPECT_GE(area, 0) << e.texto().toStdString();
            EXPECT_GT(e.texto().indexOf(QStringLiteral("velta-admin --config %1 add-user").arg(config.archivo)), area)
                << e.texto().toStdString();
        }
    }
    auto c = Conexion::abre(config);
    EXPECT_EQ(Esquema::versionDeLaBase(*c), Esquema::versionDelPrograma());
    EXPECT_TRUE(DatosDemo::baseVacia(*c));
    EXPECT_EQ(cuenta(*c, QStringLiteral("SELECT count(*) FROM ConfiguracionAcceso")), 1);
    // No entity row: the login warns until "velta-admin set-entity" writes one.
    EXPECT_EQ(cuenta(*c, QStringLiteral("SELECT count(*) FROM DatosEntidad")), 0);
    EXPECT_TRUE(c->existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {QDate::currentDate().year()}));
    EXPECT_TRUE(c->existe(QStringLiteral("SELECT 1 FROM EstatusAsunto WHERE CveEstatusAsunto = 'CAPTURADO'")));

    cargaDatosMinimos(*c);
    EXPECT_NO_THROW(abreBaseDeDatos(config));
}

// Guards against a failure to open a database that does not say which one.
TEST_F(PreparacionTest, ErrorAlAbrirNombraLaBase)
{
    const QString ruta = m_carpeta.filePath(QStringLiteral("no-es-base.sqlite"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    try {
        abreBaseDeDatos(ConfiguracionBD::sqlite(ruta));
        ADD_FAILURE() << "a file that is no database was opened";
    } catch (const ErrorBD &e) {
        EXPECT_TRUE(e.texto().contains(ruta)) << e.texto().toStdString();
    }
}

// Guards against a first start that fails half-way and leaves tables behind, so that every later start fails
// too or finds a database without users: nothing may remain, and the retry gets everything.
TEST_F(PreparacionTest, ReintentoTrasUnPrimerArranqueFallidoObtieneTodo)
{
    {
        // A stray table that one of the last statements of the schema would create makes the first start fail.
        auto c = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
        c->ejecuta(QStringLiteral("CREATE TABLE TKMSTablaTmp (x integer)"));
    }
    EXPECT_THROW(abreBaseDeDatos(incrustada()), ErrorBD);
    {
        auto c = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
        EXPECT_EQ(cuenta(*c, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")), 1)
            << "the failed start left tables behind";
        c->ejecuta(QStringLiteral("DROP TABLE TKMSTablaTmp"));
    }
    auto c = abreBaseDeDatos(incrustada());
    EXPECT_TRUE(listaParaUsarse(*c));
}

// Guards against an embedded database whose schema was made apart ("velta-admin init" on the default file)
// staying without users forever.
TEST_F(PreparacionTest, EsquemaHechoAparteRecibeLosDatosAlArrancar)
{
    {
        auto c = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
        Esquema::actualiza(*c);
    }
    auto c = abreBaseDeDatos(incrustada());
    EXPECT_TRUE(listaParaUsarse(*c));
}

// Guards against an older program opening (and writing into) a database that a newer one has upgraded.
TEST_F(PreparacionTest, BaseMasNuevaSeRechazaSinCambios)
{
    int asuntos = 0;
    {
        auto c = abreBaseDeDatos(incrustada());
        c->ejecuta(QStringLiteral("INSERT INTO VersionEsquema (Version, Descripcion) VALUES (?, 'futura')"),
            {Esquema::versionDelPrograma() + 1});
        asuntos = cuenta(*c, QStringLiteral("SELECT count(*) FROM DetalleDelAsunto"));
    }
    try {
        abreBaseDeDatos(incrustada());
        ADD_FAILURE() << "a newer database was opened";
    } catch (const ErrorBD &e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("más nueva"))) << e.texto().toStdString();
    }
    auto c = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
    EXPECT_EQ(Esquema::versionDeLaBase(*c), Esquema::versionDelPrograma() + 1);
    EXPECT_EQ(cuenta(*c, QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")), asuntos);
}

// Guards against searches planned without statistics (twice as slow on a large file): the first start's demo data,
// and a file that an earlier program never analysed, have them for the tables the searches read once started.
TEST_F(PreparacionTest, ArranqueDejaEstadisticasDeLasTablasDeBusqueda)
{
    const QStringList tablas{QStringLiteral("DetalleDelAsunto"), QStringLiteral("Turno_AreaInterna")};
    const struct {
        const char *caso;
        bool sinAnalizar;
    } casos[] = {{"primer arranque", false}, {"archivo nunca analizado", true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        if (caso.sinAnalizar) {
            auto c = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
            c->ejecuta(QStringLiteral("DROP TABLE sqlite_stat1"));
            ASSERT_EQ(filasSegunEstadisticas(*c, tablas.first()), -1);
        }
        auto c = abreBaseDeDatos(incrustada());
        for (const QString &tabla : tablas) {
            ASSERT_GT(filasDe(*c, tabla), 0) << tabla.toStdString();
            EXPECT_EQ(filasSegunEstadisticas(*c, tabla), filasDe(*c, tabla)) << tabla.toStdString();
        }
    }
}

// Guards against statistics that stay those of a small file while it grows: a session that searched the matters
// after a large change leaves them current when it closes, not before.
TEST_F(PreparacionTest, CerrarLaSesionActualizaLasEstadisticasTrasUnCambioGrande)
{
    qint64 antes = 0;
    {
        auto c = abreBaseDeDatos(incrustada());
        antes = filasSegunEstadisticas(*c, QStringLiteral("DetalleDelAsunto"));
        ASSERT_GT(antes, 0);
    }
    auto sesion = abreBaseDeDatos(incrustada());
    multiplicaAsuntos(*sesion);
    buscaAsuntos(*sesion);
    const qint64 despues = filasDe(*sesion, QStringLiteral("DetalleDelAsunto"));
    auto otra = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
    EXPECT_EQ(filasSegunEstadisticas(*otra, QStringLiteral("DetalleDelAsunto")), antes);
    sesion.reset();
    EXPECT_EQ(filasSegunEstadisticas(*otra, QStringLiteral("DetalleDelAsunto")), despues);
}

// Guards against a program that hangs for half a minute as it ends while another program writes to the file: the
// statistics its session would have gathered are left for a later close.
TEST_F(PreparacionTest, CerrarLaSesionNoEsperaAUnArchivoBloqueado)
{
    abreBaseDeDatos(incrustada());
    {
        // The matters were stored after the file's last analysis, which found none. (Through a connection that
        // read no matter, whose close leaves the statistics alone.)
        auto c = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
        c->ejecuta(QStringLiteral("DELETE FROM sqlite_stat1 WHERE tbl = 'DetalleDelAsunto'"));
    }
    auto sesion = abreBaseDeDatos(incrustada());
    buscaAsuntos(*sesion);
    auto otra = Conexion::abre(ConfiguracionBD::sqlite(incrustada().ruta));
    otra->iniciaTransaccion();
    QElapsedTimer reloj;
    reloj.start();
    {
        VigiaDeEspera vigia(15000, QStringLiteral("the close of a session"));
        sesion.reset();
    }
    // Well short of the half minute a wait for the file takes, and long enough for a busy machine.
    EXPECT_LT(reloj.elapsed(), 15000);
    otra->deshaceTransaccion();
    EXPECT_EQ(filasSegunEstadisticas(*otra, QStringLiteral("DetalleDelAsunto")), -1);

    sesion = abreBaseDeDatos(incrustada());
    buscaAsuntos(*sesion);
    sesion.reset();
    EXPECT_EQ(filasSegunEstadisticas(*otra, QStringLiteral("DetalleDelAsunto")),
        filasDe(*otra, QStringLiteral("DetalleDelAsunto")));
}

// Guards against the program creating or changing a shared database at start: PostgreSQL must already be at
// the program's version, and the refusal says how to get there.
TEST_F(PreparacionTest, PostgresSinEsquemaSeRechazaConInstrucciones)
{
    if (!BaseDePrueba::disponible(Motor::Postgres))
        GTEST_SKIP() << "VELTA_TEST_PG is not set";
    BaseDePrueba base(Motor::Postgres);
    try {
        abreBaseDeDatos(base.configuracion());
        ADD_FAILURE() << "a database without schema was opened";
    } catch (const ErrorBD &e) {
        // The owner's command, never one with the workstation's own file, granting the workstation's role: "init"
        // alone would leave it without the tables.
        EXPECT_TRUE(
            e.texto().contains(QStringLiteral("\"velta-admin --config /root/velta-owner.ini init --desk-role %1\".")
                                   .arg(BaseDePrueba::rolDeEstaciones())))
            << e.texto().toStdString();
        const ConfiguracionBD &config = base.configuracion();
        EXPECT_TRUE(e.texto().contains(
            QStringLiteral("%1:%2, base de datos %3").arg(config.servidor).arg(config.puerto).arg(config.nombre)))
            << e.texto().toStdString();
    }
    EXPECT_EQ(Esquema::versionDeLaBase(*base.conecta()), 0);
    // As "velta-admin init" prepares it: by the owner, granting the workstations' role.
    auto c = base.conectaComoDuenio();
    preparaBase(*c);
    Privilegios::otorgaAEstaciones(*c, BaseDePrueba::rolDeEstaciones());
    try {
        abreBaseDeDatos(base.configuracion());
        ADD_FAILURE() << "a database without users was opened";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::SinUsuarios) << e.texto().toStdString();
    }
    cargaDatosMinimos(*c);
    EXPECT_NO_THROW(abreBaseDeDatos(base.configuracion()));
}

} // namespace
