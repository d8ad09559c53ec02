#include "db/Preparacion.h"
#include "db/Conexion.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "support/BaseDePrueba.h"

#include <QDate>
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
// error: it is prepared as "velta-admin init" prepares one (schema, gate and entity rows, current year, the rows
// every office has) and, while nobody can log in to it, the refusal names the file and the two commands that add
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
            EXPECT_EQ(e.numero(), QString::number(NumeroError::SinUsuarios));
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
    EXPECT_EQ(cuenta(*c, QStringLiteral("SELECT count(*) FROM DatosEntidad")), 1);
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
        EXPECT_TRUE(e.texto().contains(QLatin1String("velta-admin init"))) << e.texto().toStdString();
        const ConfiguracionBD &config = base.configuracion();
        EXPECT_TRUE(e.texto().contains(
            QStringLiteral("%1:%2, base de datos %3").arg(config.servidor).arg(config.puerto).arg(config.nombre)))
            << e.texto().toStdString();
    }
    EXPECT_EQ(Esquema::versionDeLaBase(*base.conecta()), 0);
    auto c = base.conecta();
    preparaBase(*c);
    try {
        abreBaseDeDatos(base.configuracion());
        ADD_FAILURE() << "a database without users was opened";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), QString::number(NumeroError::SinUsuarios)) << e.texto().toStdString();
    }
    cargaDatosMinimos(*c);
    EXPECT_NO_THROW(abreBaseDeDatos(base.configuracion()));
}

} // namespace
