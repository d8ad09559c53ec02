// Pictures of the capture screen on the demo office, for a person to look at: run under a display with
// VELTA_CAPTURAS naming a folder, e.g.
//   VELTA_CAPTURAS=/tmp/capturas xvfb-run -a -s "-screen 0 1366x768x24"
//       build/tests/test_capture --gtest_filter='FrmRegistroVista.*'
// Without VELTA_CAPTURAS the case is skipped.

#include "app/CorrectorOrtografico.h"
#include "app/Sesion.h"
#include "capture/FrmRegistro.h"
#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "platform/DialogoOrtografia.h"
#include "support/DemoDePrueba.h"
#include "support/Esperas.h"
#include "support/ScriptedPrompts.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

void guarda(QWidget *w, const QString &carpeta, const QString &nombre)
{
    guardaCaptura(w, carpeta, nombre);
}

// The pictures build on one another: a single form goes from empty to filled to saved, so moving a
// step changes every picture after it. Controls are looked up by object name and the result is
// used directly, so renaming one in the form means renaming it here too.
TEST(FrmRegistroVista, CapturaDelDemo)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    // An unset variable and an empty one both give an empty string, so either skips the case
    // before the demo office is built.
    if (carpeta.isEmpty())
        GTEST_SKIP() << "VELTA_CAPTURAS not set";
    QDir().mkpath(carpeta);

    DemoDePrueba demo;
    Sesion &sesion = demo.sesion();
    ScriptedPrompts &prompts = demo.prompts();

    FrmRegistro forma(sesion);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma, EsperaHolgadaMs));
    forma.activateWindow();
    // Exposure makes the window paintable, but keyboard focus needs an active window, and the
    // steps below depend on setFocus and key clicks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma, EsperaHolgadaMs));
    guarda(&forma, carpeta, QStringLiteral("1-vacia.png"));

    teclea(forma.findChild<QLineEdit *>(QStringLiteral("TxtReferenciaAsunto")), QStringLiteral("OF. 123/2026"));
    auto *suscriptor = forma.findChild<QComboBox *>(QStringLiteral("CmbSuscriptoresFrec"));
    suscriptor->setFocus();
    QTest::qWait(50);
    teclea(suscriptor, QStringLiteral("DIP"));
    QTest::keyClick(suscriptor, Qt::Key_Tab);
    const auto lista = [&forma](const char *nombre) { return forma.findChild<QWidget *>(QLatin1String(nombre)); };
    eligeClave(lista("CmbCategoriaAsuntos"), QStringLiteral("06"));
    eligeClave(lista("CmbTipoAsuntos"), QStringLiteral("07"));
    eligeClave(lista("CmbTipoDocto"), QStringLiteral("02"));
    eligeClave(lista("CmbOrigenDocto"), QStringLiteral("26"));
    // Both places hold children with the same names, so the search starts at each container;
    // started at the form, it could not tell the two apart.
    for (const char *lugar : {"CmbMuniLocaSuscriptor", "CmbMuniLocaInteresado"}) {
        eligeClave(lista(lugar)->findChild<QWidget *>(QStringLiteral("CmbMunicipios")), QStringLiteral("087"));
        eligeClave(lista(lugar)->findChild<QWidget *>(QStringLiteral("CmbLocalidades")), QStringLiteral("0001"));
    }
    auto *interesado = forma.findChild<QLineEdit *>(QStringLiteral("TxtNombre"));
    interesado->setFocus();
    QTest::keyClick(interesado, Qt::Key_F3);
    auto *resumen = forma.findChild<QTextEdit *>(QStringLiteral("RTBAsunto"));
    resumen->setFocus();
    // "Solisita" is misspelled (for "Solicita"), which gives the F7 check below a word to stop at.
    teclea(resumen, QStringLiteral("Solisita el apoyo para la rehabilitación de la escuela primaria del municipio."));
    QTest::qWait(50);
    guarda(&forma, carpeta, QStringLiteral("2-llena.png"));

    // The spell-check dialog over the screen, grabbed while it runs, then cancelled.
    auto *corrector = resumen->findChild<CorrectorOrtografico *>();
    ASSERT_TRUE(corrector);
    // This must be set before F7 is sent, since the key click runs the check. The captured locals
    // are still alive then. EXPECT_TRUE is used because ASSERT_TRUE returns without a value, which
    // a lambda returning int cannot do.
    corrector->opciones().ejecutaDialogo = [&](DialogoOrtografia &dialogo) {
        dialogo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogo, EsperaHolgadaMs));
        QTest::qWait(100);
        guarda(&dialogo, carpeta, QStringLiteral("3-ortografia.png"));
        // The dialog where it stands over the screen.
        QPixmap pantalla = forma.grab();
        QPainter pintor(&pantalla);
        // The dialog's corner is in screen coordinates and the picture in the form's: with the
        // form's origin at (100, 80) and the dialog at (300, 200), it is drawn at (200, 120).
        pintor.drawPixmap(forma.mapFromGlobal(dialogo.frameGeometry().topLeft()), dialogo.grab());
        // The painter has to let go of the pixmap before it is saved.
        pintor.end();
        pantalla.save(QDir(carpeta).filePath(QStringLiteral("3-pantalla.png")));
        dialogo.hide();
        return int(QDialog::Rejected);
    };
    // The answer is given ahead of the key, because keyClick does not return until the key has
    // been handled.
    prompts.responde(Prompts::Respuesta::Aceptar);
    QTest::keyClick(resumen, Qt::Key_F7);

    prompts.responde(Prompts::Respuesta::Si);
    QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdGuardar")), Qt::LeftButton);
    // The body copied into the colony is longer than the colony's column: the store says so; shortened, it goes.
    auto *colonia = forma.findChild<QLineEdit *>(QStringLiteral("TxtColonia"));
    escribeEn(colonia, QStringLiteral("H. CONGRESO DEL ESTADO"));
    prompts.responde(Prompts::Respuesta::Si);
    QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdGuardar")), Qt::LeftButton);
    QTest::qWait(50);
    guarda(&forma, carpeta, QStringLiteral("4-guardada.png"));
    // Each carriage return prints as "|", so it cannot send the terminal back to the start of the
    // line; replace edits in place, hence the copy.
    for (const QString &texto : prompts.textos())
        std::printf("prompt: %s\n", qPrintable(QString(texto).replace(QLatin1Char('\r'), QLatin1Char('|'))));
}

} // namespace
