/*
 * Checks dialogs that so far only open and close, and the main window's menu items that lead to
 * capture screens. The first test presses the dialogs' buttons and expects no message, no new row
 * and no closing except by the close button. The second changes the session's user and the role's
 * options in the database, builds a main window after each change, and triggers items through
 * abreModal, which reports the screen that opened. Prompts are recorded by the session, so one
 * check at the end of each test covers everything done before it.
 */
#include "capture/FrmDatosInteresado.h"
#include "capture/FrmRegsInterSuscrip.h"
#include "shell/FrmInicial.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Guards against the unfinished dialogs doing something (their buttons show, read or write nothing), filling
// what they leave empty, or closing by anything but their close button.
TEST(DialogosSinTerminar, SoloCierran)
{
    SesionDePrueba s;
    const auto filas = [&s] { return s.c().valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt(); };

    FrmRegsInterSuscrip regs(s.sesion());
    regs.show();
    EXPECT_EQ(regs.windowTitle(), QStringLiteral("Generar Regs. Unicos de Interesado y/o Suscriptor"));
    auto *interesado = regs.findChild<QPushButton *>(QStringLiteral("CmdInterSuscrip0"));
    auto *suscriptor = regs.findChild<QPushButton *>(QStringLiteral("CmdInterSuscrip1"));
    // The texts and clicks below use both pointers, so a missing button has to stop the test here.
    ASSERT_TRUE(interesado && suscriptor);
    EXPECT_EQ(interesado->text(), QStringLiteral("Generar Regs. Del &Interesado"));
    EXPECT_EQ(suscriptor->text(), QStringLiteral("Generar Regs. Del &Suscriptor"));
    QTest::mouseClick(interesado, Qt::LeftButton);
    QTest::mouseClick(suscriptor, Qt::LeftButton);
    EXPECT_TRUE(regs.isVisible());
    // The close button is a QToolButton here and a QPushButton in the next dialog; findChild
    // returns null when the type does not match.
    QTest::mouseClick(regs.findChild<QToolButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);
    EXPECT_FALSE(regs.isVisible());

    FrmDatosInteresado datos(s.sesion());
    datos.show();
    EXPECT_EQ(datos.windowTitle(), QStringLiteral("Modificación a datos del interesado"));
    ASSERT_NE(datos.findChild<QWidget *>(QStringLiteral("DatosInteresado1")), nullptr);
    ASSERT_NE(datos.findChild<QWidget *>(QStringLiteral("CmbMuniLoca1")), nullptr);
    // Nothing is filled: the state, municipality and locality lists stay empty.
    for (const QComboBox *lista : datos.findChildren<QComboBox *>())
        EXPECT_EQ(lista->count(), 0) << lista->parentWidget()->objectName().toStdString();
    auto *aceptar = datos.findChild<QPushButton *>(QStringLiteral("CmdAceptar"));
    EXPECT_EQ(aceptar->text(), QStringLiteral("&Aceptar"));
    // Gives the accept button something it could store; the row count at the end shows that it did
    // not.
    escribeEn(datos.findChild<QLineEdit *>(QStringLiteral("TxtNombre")), QStringLiteral("ANA"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_TRUE(datos.isVisible());
    auto *cerrar = datos.findChild<QPushButton *>(QStringLiteral("CmdCerrar"));
    EXPECT_EQ(cerrar->text(), QStringLiteral("&Cerrar"));
    QTest::mouseClick(cerrar, Qt::LeftButton);
    EXPECT_FALSE(datos.isVisible());

    // Both dialogs share this session, so these two checks cover all the presses above.
    EXPECT_TRUE(s.prompts().vacio());
    EXPECT_EQ(filas(), 0);
}

// Runs the action; when a modal screen opens, hands back its name and closes it.
QString abreModal(QAction *accion)
{
    // Stays empty when no modal screen appears in time, so the caller's comparison with the
    // expected name fails.
    QString abierta;
    // Must be scheduled before trigger(), which does not return while the modal screen is open.
    // The timer fires inside that screen's event loop and is what closes it.
    QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs))
            return;
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        abierta = dialogo->objectName();
        // Ends the modal loop, letting trigger() return; the name has been copied by then.
        dialogo->reject();
    });
    accion->trigger();
    return abierta;
}

// Guards against the trial capture item not reaching its screen for a role granted it (and reaching it for one
// not granted), and the hidden attach and unique-rows items shown or opening the wrong screen when triggered.
TEST(MenusDeCaptura, CadaElementoAbreSuPantalla)
{
    SesionDePrueba t;
    // A role that starts with no options granted, and a user who has it.
    t.c().ejecuta(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol03', 'CAPTURISTA')"));
    t.c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                 "Alias, Activo) VALUES ('capt', '001', '000', '', 'OTRO', 'rol03', 'Otro', 'SI')"));
    // Adds just the options that are not there yet, so none is inserted twice.
    for (const char *menu : {"MnuProcesos", "MnuRegistrarAsunto"}) {
        if (!t.c().existe(QStringLiteral("SELECT 1 FROM Opciones WHERE Menu = ?"), {QString::fromLatin1(menu)}))
            t.c().ejecuta(QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES (?, ?)"),
                {QString::fromLatin1(menu), QString::fromLatin1(menu)});
    }
    {
        // The user is set before the window is built, and the grants below are followed by a new
        // window, so each window starts from the permissions it is tested with.
        t.sesion().CveUsuario = QStringLiteral("capt");
        FrmInicial ventana(t.sesion());
        EXPECT_FALSE(ventana.menu(QStringLiteral("MnuRegistrarAsunto"))->isEnabled());
    }
    // Grants the option MnuProcesos as well as the item itself.
    t.c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuProcesos')"));
    t.c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuRegistrarAsunto')"));
    {
        FrmInicial ventana(t.sesion());
        ventana.show();
        QAction *accion = ventana.menu(QStringLiteral("MnuRegistrarAsunto"));
        ASSERT_TRUE(accion->isEnabled());
        EXPECT_TRUE(accion->isVisible());
        EXPECT_EQ(accion->text(), QStringLiteral("Módulo mejorado para Capturar un Asunto (EN PRUEBA)"));
        EXPECT_EQ(abreModal(accion), QStringLiteral("FrmRegistroAsunto"));
    }

    // The hidden items are tried as another user, in a window of its own.
    t.sesion().CveUsuario = QStringLiteral("prueba");
    FrmInicial ventana(t.sesion());
    ventana.show();
    for (const auto &[menu, pantalla] : {std::pair{"MnuAdjuntarArchivo", "FrmAdjuntarArchivos"},
             std::pair{"MnuGenerarInterYSuscrip", "FrmRegsInterSuscrip"}}) {
        SCOPED_TRACE(menu);
        QAction *accion = ventana.menu(QString::fromLatin1(menu));
        // Hidden even though the window is shown; trigger() starts the action from code, with no
        // menu entry to click.
        EXPECT_FALSE(accion->isVisible());
        EXPECT_EQ(abreModal(accion), QString::fromLatin1(pantalla));
    }
    // None of the three screens opened above came with a message.
    EXPECT_TRUE(t.prompts().vacio());
}

} // namespace
