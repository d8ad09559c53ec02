#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "support/BaseDePrueba.h"

#include <QDate>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Salida {
    int codigo = -1;
    QString errores;
};

Salida veltaAdmin(const QStringList &argumentos, const QByteArray &entrada = {})
{
    QProcess p;
    p.start(QStringLiteral(VELTA_ADMIN), argumentos);
    EXPECT_TRUE(p.waitForStarted());
    p.write(entrada);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// A SQLite file prepared by "velta-admin init", with the minimal rows (area "001", role "rol01").
class VeltaAdminTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(veltaAdmin({QStringLiteral("--sqlite"), ruta(), QStringLiteral("init")}).codigo, 0);
        auto c = conecta();
        // "init" holds the current year, so that the first matter of the year can be stored.
        EXPECT_TRUE(c->existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {QDate::currentDate().year()}));
        c->ejecuta(QStringLiteral("DELETE FROM Anio")); // the minimal rows bring their own years
        cargaDatosMinimos(*c);
    }
    QString ruta() const { return m_carpeta.filePath(QStringLiteral("velta.sqlite")); }
    std::unique_ptr<Conexion> conecta() const { return Conexion::abre(ConfiguracionBD::sqlite(ruta())); }
    QStringList agrega(const QStringList &resto) const
    {
        return QStringList{QStringLiteral("--sqlite"), ruta(), QStringLiteral("add-user")} + resto;
    }

    QTemporaryDir m_carpeta;
};

// Guards against a password given on the command line, where every local user can read it and the shell keeps
// it: add-user reads it from standard input, and the old form with the password as an argument is refused.
TEST_F(VeltaAdminTest, AgregarUsuarioLeeLaContraseniaDeLaEntrada)
{
    const Salida vieja = veltaAdmin(agrega({QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"),
                                        QStringLiteral("ANA LÓPEZ"), QStringLiteral("secreta")}),
        "secreta\n");
    EXPECT_NE(vieja.codigo, 0);
    EXPECT_TRUE(vieja.errores.contains(QStringLiteral("no password on the command line")))
        << vieja.errores.toStdString();
    EXPECT_FALSE(conecta()->existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = 'ana'")));

    const Salida vacia = veltaAdmin(
        agrega({QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"), QStringLiteral("ANA LÓPEZ")}));
    EXPECT_NE(vacia.codigo, 0);
    EXPECT_FALSE(conecta()->existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = 'ana'")));

    const QString contrasenia = QStringLiteral("s3c;r\"e\\t ñ");
    const Salida buena
        = veltaAdmin(agrega({QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"),
                         QStringLiteral("ANA LÓPEZ"), QStringLiteral("--alias"), QStringLiteral("Anita")}),
            contrasenia.toUtf8() + "\nresto\n");
    ASSERT_EQ(buena.codigo, 0) << buena.errores.toStdString();
    const auto fila = conecta()->primerRegistro(
        QStringLiteral("SELECT Clave, Alias, Nombre FROM Usuarios WHERE CveUsuario = 'ana'"));
    ASSERT_TRUE(fila.has_value());
    EXPECT_TRUE(Contrasenias::verifica(contrasenia, fila->value(0).toString()));
    EXPECT_EQ(fila->value(1).toString(), QStringLiteral("Anita"));
    EXPECT_EQ(fila->value(2).toString(), QStringLiteral("ANA LÓPEZ"));
}

} // namespace
