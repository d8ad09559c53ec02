#include "app/FrmCambiarContrasenia.h"
#include "db/Contrasenias.h"
#include "support/SesionDePrueba.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class CambioDeContrasenia : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.c().ejecuta(QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = 'prueba'"),
            {Contrasenias::hash(QStringLiteral("Actual1"))});
        pantalla.show();
    }

    QLineEdit *caja(const char *nombre) { return pantalla.findChild<QLineEdit *>(QString::fromLatin1(nombre)); }

    void escribe(const QString &actual, const QString &nueva, const QString &confirma)
    {
        QTest::keyClicks(caja("TxtContraseniaActual"), actual);
        QTest::keyClicks(caja("TxtContrasenia"), nueva);
        QTest::keyClicks(caja("TxtConfirmaContrasenia"), confirma);
    }

    void acepta()
    {
        QTest::mouseClick(pantalla.findChild<QPushButton *>(QStringLiteral("CmdAceptar")), Qt::LeftButton);
    }

    QString clave()
    {
        return t.c().valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = 'prueba'")).toString();
    }

    SesionDePrueba t;
    FrmCambiarContrasenia pantalla{t.sesion()};
};

struct CasoCambio {
    const char *nombre;
    QString actual, nueva, confirma;
    QString mensaje, titulo;
    Prompts::Icono icono;
    QString vigente; // the password the stored value accepts afterwards
};

// Guards against storing a password typed differently twice, changing it without the current one, or not
// storing it when everything is right.
TEST_F(CambioDeContrasenia, CasosDelBotonAceptar)
{
    const std::vector<CasoCambio> casos = {
        {"no coinciden", QStringLiteral("Actual1"), QStringLiteral("abc1"), QStringLiteral("abc2"),
            QStringLiteral("La contraseñas no coinciden"), QStringLiteral("VELTA"), Prompts::Icono::Ninguno,
            QStringLiteral("Actual1")},
        {"solo difiere en mayúsculas", QStringLiteral("Actual1"), QStringLiteral("Abc1"), QStringLiteral("abc1"),
            QStringLiteral("La contraseñas no coinciden"), QStringLiteral("VELTA"), Prompts::Icono::Ninguno,
            QStringLiteral("Actual1")},
        {"actual incorrecta", QStringLiteral("actual1"), QStringLiteral("Nueva9"), QStringLiteral("Nueva9"),
            QStringLiteral("La contraseña actual es incorrecta"), QStringLiteral("VELTA"), Prompts::Icono::Ninguno,
            QStringLiteral("Actual1")},
        {"cambiada", QStringLiteral("Actual1"), QStringLiteral("Nueva9"), QStringLiteral("Nueva9"),
            QStringLiteral("Contraseña Modificada"), QStringLiteral("Tekamo"), Prompts::Icono::Informativo,
            QStringLiteral("Nueva9")},
        {"y otra vez con la nueva", QStringLiteral("Nueva9"), QStringLiteral("Otra77"), QStringLiteral("Otra77"),
            QStringLiteral("Contraseña Modificada"), QStringLiteral("Tekamo"), Prompts::Icono::Informativo,
            QStringLiteral("Otra77")},
    };
    for (const CasoCambio &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        t.prompts().limpia();
        escribe(caso.actual, caso.nueva, caso.confirma);
        acepta();
        ASSERT_EQ(t.prompts().mostrados().size(), 1u);
        EXPECT_EQ(t.prompts().ultimo().texto, caso.mensaje);
        EXPECT_EQ(t.prompts().ultimo().titulo, caso.titulo);
        EXPECT_EQ(t.prompts().ultimo().icono, caso.icono);
        for (const char *nombre : {"TxtContraseniaActual", "TxtContrasenia", "TxtConfirmaContrasenia"})
            EXPECT_TRUE(caja(nombre)->text().isEmpty()) << nombre;
        EXPECT_TRUE(Contrasenias::esHash(clave()));
        EXPECT_TRUE(Contrasenias::verifica(caso.vigente, clave()));
        EXPECT_TRUE(pantalla.isVisible());
    }
}

// Guards against a key filter that blocks editing keys or lets through what a password may not hold.
TEST_F(CambioDeContrasenia, FiltroDeTeclas)
{
    for (const char *nombre : {"TxtContrasenia", "TxtConfirmaContrasenia"}) {
        SCOPED_TRACE(nombre);
        QLineEdit *c = caja(nombre);
        EXPECT_EQ(c->echoMode(), QLineEdit::Password);
        teclea(c, QStringLiteral("a b-ñ1é,Z"));
        EXPECT_EQ(c->text(), QStringLiteral("ab1Z"));
        QTest::keyClick(c, Qt::Key_Backspace);
        EXPECT_EQ(c->text(), QStringLiteral("ab1"));
        QTest::keyClick(c, Qt::Key_Home);
        QTest::keyClick(c, Qt::Key_Delete);
        EXPECT_EQ(c->text(), QStringLiteral("b1"));
        QTest::keyClick(c, Qt::Key_Right);
        QTest::keyClicks(c, QStringLiteral("X"));
        EXPECT_EQ(c->text(), QStringLiteral("bX1"));
        QTest::keyClick(c, Qt::Key_End);
        QTest::keyClicks(c, QStringLiteral("234567890"));
        EXPECT_EQ(c->text(), QStringLiteral("bX12345678"));
        // Pasted text is held to the same rule.
        c->clear();
        c->insert(QStringLiteral("con espacio"));
        EXPECT_TRUE(c->text().isEmpty());
    }
}

// Guards against reporting success when the store changed nothing, and against losing what was typed.
TEST_F(CambioDeContrasenia, FalloAlAlmacenarMuestraElErrorYConservaLoEscrito)
{
    const QString antes = clave();
    t.c().ejecuta(QStringLiteral("CREATE TRIGGER salta BEFORE UPDATE ON Usuarios BEGIN SELECT RAISE(IGNORE); END"));
    escribe(QStringLiteral("Actual1"), QStringLiteral("Nueva9"), QStringLiteral("Nueva9"));
    acepta();
    ASSERT_EQ(t.prompts().mostrados().size(), 1u);
    const auto &m = t.prompts().ultimo();
    EXPECT_EQ(m.icono, Prompts::Icono::Critico);
    EXPECT_EQ(m.titulo, QStringLiteral("VELTA"));
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral(
        "Prueba\r\rLa operación de almacenar no se realizó. Inténtelo nuevamente y si el error persiste, reportelo "
        "para asesorarle.\r\r50001 ")))
        << m.texto.toStdString();
    EXPECT_EQ(caja("TxtContrasenia")->text(), QStringLiteral("Nueva9"));
    EXPECT_EQ(caja("TxtConfirmaContrasenia")->text(), QStringLiteral("Nueva9"));
    EXPECT_EQ(clave(), antes);

    // A statement the database refuses shows its own number and text.
    t.c().ejecuta(QStringLiteral("DROP TRIGGER salta"));
    t.c().ejecuta(QStringLiteral(
        "CREATE TRIGGER rechaza BEFORE UPDATE ON Usuarios BEGIN SELECT RAISE(ABORT, 'cambio rechazado'); END"));
    t.prompts().limpia();
    acepta();
    ASSERT_EQ(t.prompts().mostrados().size(), 1u);
    EXPECT_TRUE(t.prompts().ultimo().texto.endsWith(QStringLiteral("cambio rechazado")))
        << t.prompts().ultimo().texto.toStdString();
    EXPECT_EQ(clave(), antes);
}

TEST_F(CambioDeContrasenia, CaptionYCerrar)
{
    EXPECT_EQ(pantalla.windowTitle(), QStringLiteral("Cambio de Contraseña"));
    EXPECT_FALSE(pantalla.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(caja("TxtContrasenia")->maxLength(), 10);
    QTest::mouseClick(pantalla.findChild<QPushButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);
    EXPECT_FALSE(pantalla.isVisible());
    EXPECT_TRUE(t.prompts().vacio());
}

} // namespace
