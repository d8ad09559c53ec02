#include "app/FrmCambiarContrasenia.h"
#include "db/Contrasenias.h"
#include "support/SesionDePrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class CambioDeContrasenia : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.c().ejecuta(QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = 'prueba'"),
            {Contrasenias::hash(QStringLiteral("Actual1"))});
        pantalla.emplace(t.sesion());
        pantalla->show();
    }

    QLineEdit *caja(const char *nombre) { return pantalla->findChild<QLineEdit *>(QString::fromLatin1(nombre)); }

    void escribe(const QString &nueva, const QString &confirma)
    {
        QTest::keyClicks(caja("TxtContrasenia"), nueva);
        QTest::keyClicks(caja("TxtConfirmaContrasenia"), confirma);
    }

    void acepta()
    {
        QTest::mouseClick(pantalla->findChild<QPushButton *>(QStringLiteral("CmdAceptar")), Qt::LeftButton);
    }

    QString clave()
    {
        return t.c().valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = 'prueba'")).toString();
    }

    SesionDePrueba t;
    // Opened once the stored password is set: the screen reads it when it opens.
    std::optional<FrmCambiarContrasenia> pantalla;
};

struct CasoCambio {
    const char *nombre;
    QString nueva, confirma;
    QString mensaje, titulo;
    Prompts::Icono icono;
    QString vigente; // the password the stored value accepts afterwards
};

// Guards against storing a password typed differently twice, not storing it when both entries agree, and
// leaving what was typed in the boxes.
TEST_F(CambioDeContrasenia, CasosDelBotonAceptar)
{
    const QString noCoinciden = QStringLiteral("La contraseñas no coinciden");
    const QString modificada = QStringLiteral("Contraseña Modificada");
    const std::vector<CasoCambio> casos = {
        {"no coinciden", QStringLiteral("abc1"), QStringLiteral("abc2"), noCoinciden, QStringLiteral("VELTA"),
            Prompts::Icono::Ninguno, QStringLiteral("Actual1")},
        {"solo difiere en mayúsculas", QStringLiteral("Abc1"), QStringLiteral("abc1"), noCoinciden,
            QStringLiteral("VELTA"), Prompts::Icono::Ninguno, QStringLiteral("Actual1")},
        {"una vacía", QStringLiteral("Abc1"), QString(), noCoinciden, QStringLiteral("VELTA"), Prompts::Icono::Ninguno,
            QStringLiteral("Actual1")},
        {"cambiada", QStringLiteral("Nueva9"), QStringLiteral("Nueva9"), modificada, QStringLiteral("Tekamo"),
            Prompts::Icono::Informativo, QStringLiteral("Nueva9")},
        {"ambas vacías", QString(), QString(), modificada, QStringLiteral("Tekamo"), Prompts::Icono::Informativo,
            QString()},
        {"de diez caracteres", QStringLiteral("Otra77abcd"), QStringLiteral("Otra77abcd"), modificada,
            QStringLiteral("Tekamo"), Prompts::Icono::Informativo, QStringLiteral("Otra77abcd")},
    };
    for (const CasoCambio &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        t.prompts().limpia();
        const QString antes = clave();
        escribe(caso.nueva, caso.confirma);
        acepta();
        ASSERT_EQ(t.prompts().mostrados().size(), 1u);
        EXPECT_EQ(t.prompts().ultimo().texto, caso.mensaje);
        EXPECT_EQ(t.prompts().ultimo().titulo, caso.titulo);
        EXPECT_EQ(t.prompts().ultimo().icono, caso.icono);
        for (const char *nombre : {"TxtContrasenia", "TxtConfirmaContrasenia"})
            EXPECT_TRUE(caja(nombre)->text().isEmpty()) << nombre;
        EXPECT_EQ(pantalla->focusWidget(), caja("TxtContrasenia"));
        if (caso.mensaje == noCoinciden) {
            EXPECT_EQ(clave(), antes);
        }
        EXPECT_TRUE(Contrasenias::esHash(clave()));
        // What the next login checks.
        EXPECT_TRUE(Contrasenias::verifica(caso.vigente, clave()));
        EXPECT_TRUE(pantalla->isVisible());
    }
    EXPECT_FALSE(Contrasenias::verifica(QStringLiteral("Otra77abc"), clave()));
}

// Guards against a key filter that lets Backspace or Enter through, blocks the other editing keys, or lets
// through what a password may not hold.
TEST_F(CambioDeContrasenia, FiltroDeTeclas)
{
    for (const char *nombre : {"TxtContrasenia", "TxtConfirmaContrasenia"}) {
        SCOPED_TRACE(nombre);
        QLineEdit *c = caja(nombre);
        EXPECT_EQ(c->echoMode(), QLineEdit::Password);
        teclea(c, QStringLiteral("a b-ñ1é,Z"));
        EXPECT_EQ(c->text(), QStringLiteral("ab1Z"));
        // Backspace deletes nothing, with or without a selection; Enter neither stores nor clears.
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClick(c, Qt::Key_Backspace, Qt::ControlModifier);
        QTest::keyClick(c, Qt::Key_Return);
        QTest::keyClick(c, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(c->text(), QStringLiteral("ab1Z"));
        QTest::keyClick(c, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(c, Qt::Key_Backspace);
        EXPECT_EQ(c->text(), QStringLiteral("ab1Z"));
        // The Delete key deletes, and typing over a selection replaces it.
        QTest::keyClick(c, Qt::Key_Delete);
        EXPECT_EQ(c->text(), QStringLiteral("ab1"));
        QTest::keyClick(c, Qt::Key_Home);
        QTest::keyClick(c, Qt::Key_Delete);
        EXPECT_EQ(c->text(), QStringLiteral("b1"));
        QTest::keyClick(c, Qt::Key_Right);
        QTest::keyClicks(c, QStringLiteral("X"));
        EXPECT_EQ(c->text(), QStringLiteral("bX1"));
        QTest::keyClick(c, Qt::Key_Home);
        QTest::keyClick(c, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(c, QStringLiteral("Q"));
        EXPECT_EQ(c->text(), QStringLiteral("QX1"));
        QTest::keyClick(c, Qt::Key_End);
        QTest::keyClicks(c, QStringLiteral("234567890"));
        EXPECT_EQ(c->text(), QStringLiteral("QX12345678"));
        // Pasted text is held to the same rule.
        c->clear();
        c->insert(QStringLiteral("con espacio"));
        EXPECT_TRUE(c->text().isEmpty());
    }
    EXPECT_TRUE(t.prompts().vacio()) << t.prompts().textos().join(QLatin1Char('|')).toStdString();
}

// Guards against reporting success when the store changed nothing, and against losing what was typed.
TEST_F(CambioDeContrasenia, FalloAlAlmacenarMuestraElErrorYConservaLoEscrito)
{
    const QString antes = clave();
    t.c().ejecuta(QStringLiteral("CREATE TRIGGER salta BEFORE UPDATE ON Usuarios BEGIN SELECT RAISE(IGNORE); END"));
    escribe(QStringLiteral("Nueva9"), QStringLiteral("Nueva9"));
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

// Guards against boxes the user is not meant to fill, and against a screen that starts anywhere but the new
// password.
TEST_F(CambioDeContrasenia, ControlesCaptionYCerrar)
{
    EXPECT_EQ(pantalla->windowTitle(), QStringLiteral("Cambio de Contraseña"));
    EXPECT_FALSE(pantalla->windowFlags() & Qt::WindowCloseButtonHint);
    QStringList cajas;
    for (const QLineEdit *c : pantalla->findChildren<QLineEdit *>())
        cajas << c->objectName();
    EXPECT_EQ(cajas, QStringList({QStringLiteral("TxtContrasenia"), QStringLiteral("TxtConfirmaContrasenia")}));
    QStringList etiquetas;
    for (const QLabel *l : pantalla->findChildren<QLabel *>())
        etiquetas << l->text();
    EXPECT_EQ(etiquetas, QStringList({QStringLiteral("Contraseña nueva:"), QStringLiteral("Confirma contraseña:")}));
    EXPECT_EQ(pantalla->focusWidget(), caja("TxtContrasenia"));
    EXPECT_EQ(caja("TxtContrasenia")->maxLength(), 10);
    EXPECT_EQ(pantalla->findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->text(), QStringLiteral("&Aceptar"));
    QPushButton *cerrar = pantalla->findChild<QPushButton *>(QStringLiteral("CmdCerrar"));
    EXPECT_EQ(cerrar->text(), QStringLiteral("&Cerrar"));
    QTest::mouseClick(cerrar, Qt::LeftButton);
    EXPECT_FALSE(pantalla->isVisible());
    EXPECT_TRUE(t.prompts().vacio());
}

// Guards against a change written without the stored password read when the screen opened (nothing to compare
// with, so an administrator's reset could be undone): the screen says it could not read it and offers no Aceptar.
TEST(CambioDeContraseniaSinLectura, SinLaContraseniaLeidaNoSeCambia)
{
    SesionDePrueba t;
    t.c().ejecuta(QStringLiteral("ALTER TABLE Usuarios RENAME TO UsuariosAparte"));
    FrmCambiarContrasenia pantalla(t.sesion());
    pantalla.show();
    ASSERT_EQ(t.prompts().mostrados().size(), 1u);
    EXPECT_TRUE(t.prompts().ultimo().texto.startsWith(QStringLiteral("No fue posible consultar el usuario.")))
        << t.prompts().ultimo().texto.toStdString();
    EXPECT_FALSE(pantalla.findChild<QPushButton *>(QStringLiteral("CmdAceptar"))->isEnabled());
}

// Guards against the user's change undoing an administrator's reset made while the screen was open (both
// backends): the change is refused with the message the users screen shows for a row changed meanwhile, the
// administrator's password stays, and a change made after the notice goes through.
class CambioDeContraseniaEnAmbos : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        t = std::make_unique<SesionDePrueba>(GetParam());
    }
    QString clave()
    {
        return t->c().valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = 'prueba'")).toString();
    }
    std::unique_ptr<SesionDePrueba> t;
};

TEST_P(CambioDeContraseniaEnAmbos, ReinicioDelAdministradorMientrasEstaAbierta)
{
    t->c().ejecuta(QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = 'prueba'"),
        {Contrasenias::hash(QStringLiteral("Actual1"))});
    FrmCambiarContrasenia pantalla(t->sesion());
    pantalla.show();
    auto *nueva = pantalla.findChild<QLineEdit *>(QStringLiteral("TxtContrasenia"));
    auto *confirma = pantalla.findChild<QLineEdit *>(QStringLiteral("TxtConfirmaContrasenia"));
    auto *aceptar = pantalla.findChild<QPushButton *>(QStringLiteral("CmdAceptar"));

    // The administrator resets the password from another workstation.
    t->otraEstacion()->c().ejecuta(QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = 'prueba'"),
        {Contrasenias::hash(QStringLiteral("Reinicio1"))});
    QTest::keyClicks(nueva, QStringLiteral("Nueva9"));
    QTest::keyClicks(confirma, QStringLiteral("Nueva9"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(t->prompts().mostrados().size(), 1u);
    EXPECT_EQ(t->prompts().ultimo().texto, Mensajes::RegistroModificado);
    EXPECT_EQ(t->prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("Reinicio1"), clave()));
    EXPECT_FALSE(Contrasenias::verifica(QStringLiteral("Nueva9"), clave()));
    EXPECT_TRUE(nueva->text().isEmpty());
    EXPECT_TRUE(pantalla.isVisible());

    // Told of the reset, the user may still change the password.
    t->prompts().limpia();
    QTest::keyClicks(nueva, QStringLiteral("Nueva9"));
    QTest::keyClicks(confirma, QStringLiteral("Nueva9"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(t->prompts().textos(), QStringList{QStringLiteral("Contraseña Modificada")});
    EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("Nueva9"), clave()));
}

VELTA_EN_AMBOS_MOTORES(CambioDeContraseniaEnAmbos);

} // namespace
