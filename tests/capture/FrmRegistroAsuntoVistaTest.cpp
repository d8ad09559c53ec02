// Pictures of the trial capture screen and of attaching pictures on the demo office, for a person to look at:
// run under a display with VELTA_CAPTURAS naming a folder, e.g.
//   VELTA_CAPTURAS=/tmp/capturas xvfb-run -a -s "-screen 0 1366x768x24"
//       build/tests/test_capture --gtest_filter='FrmRegistroAsuntoVista.*'
// Without VELTA_CAPTURAS the case is skipped.

#include "app/Sesion.h"
#include "capture/FrmRegistroAsunto.h"
#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "shell/FrmInicial.h"
#include "support/DemoDePrueba.h"
#include "support/Esperas.h"
#include "support/ScriptedPrompts.h"
#include "support/SesionDePrueba.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The box is looked up by object name among all the form's descendants, so renaming a control
// breaks the lookup at run time, not at compile time.
void tecleaEn(QWidget *forma, const char *caja, const QString &texto)
{
    escribeEn(forma->findChild<QLineEdit *>(QLatin1String(caja)), texto);
}

// The Tab goes to whichever widget holds the focus once the key is picked, so the form's window
// must be active. On return the focus is wherever that Tab led, and a caller may go on typing
// there.
void eligeEstado(QWidget *forma, const QString &clave)
{
    eligeClave(forma->findChild<QWidget *>(QStringLiteral("CmbEstado")), clave);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// The Yes is queued before the click because the question is asked and answered while the click is
// being handled. The short wait lets pending repaints and events run before the caller takes its
// picture.
void guarda(QWidget *forma, ScriptedPrompts &prompts)
{
    prompts.responde(Prompts::Respuesta::Si);
    QTest::mouseClick(forma->findChild<QToolButton *>(QStringLiteral("CmdGuardar")), Qt::LeftButton);
    QTest::qWait(50);
}

TEST(FrmRegistroAsuntoVista, CapturaYAdjuntos)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "VELTA_CAPTURAS not set";
    QDir().mkpath(carpeta);
    // Both temporary folders are declared before the session and the windows, so they are
    // destroyed, and their files removed, only after those are gone.
    QTemporaryDir adjuntos;
    QTemporaryDir escaneados;

    DemoDePrueba demo;
    Sesion &sesion = demo.sesion();
    ScriptedPrompts &prompts = demo.prompts();
    sesion.CarpetaAdjuntos = adjuntos.path();

    FrmRegistroAsunto forma(sesion);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma, EsperaHolgadaMs));
    forma.activateWindow();
    // Later steps send keys to QApplication::focusWidget(), which is null while no window of the
    // program is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma, EsperaHolgadaMs));
    tecleaEn(&forma, "TxtReferenciaAsunto", QStringLiteral("OF. 456/2026"));
    const auto lista = [&forma](const char *nombre) { return forma.findChild<QWidget *>(QLatin1String(nombre)); };
    eligeClave(lista("CmbCategoriaAsuntos"), QStringLiteral("06"));
    eligeClave(lista("CmbTipoAsuntos"), QStringLiteral("07"));
    eligeClave(lista("CmbTipoDocto"), QStringLiteral("02"));
    eligeClave(lista("CmbOrigenDocto"), QStringLiteral("26"));
    // This box is filled by typing a few letters and leaving with Tab, unlike the lists above,
    // which are picked by key.
    auto *suscriptor = forma.findChild<QComboBox *>(QStringLiteral("CmbSuscriptoresFrec"));
    suscriptor->setFocus();
    QTest::qWait(20);
    teclea(suscriptor, QStringLiteral("DIP"));
    QTest::keyClick(suscriptor, Qt::Key_Tab);
    tecleaEn(&forma, "TxtNombre", QStringLiteral("MARÍA NÚÑEZ"));
    tecleaEn(&forma, "TxtTelInteresado", QStringLiteral("871 555 0101"));
    auto *resumen = forma.findChild<QTextEdit *>(QStringLiteral("RTBAsunto"));
    escribeEn(resumen, QStringLiteral("Solicita la rehabilitación de la escuela primaria."));
    guardaCaptura(&forma, carpeta, QStringLiteral("1-sin-estado.png"));

    tecleaEn(&forma, "MskCCT", QStringLiteral("25DPR0001A"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::qWait(50);
    guardaCaptura(&forma, carpeta, QStringLiteral("2-centro-de-trabajo.png"));
    guarda(&forma, prompts);
    guardaCaptura(&forma, carpeta, QStringLiteral("3-guardada-con-centro.png"));
    // Read between the two saves, so that the pictures below are attached to the first matter
    // whatever the second save leaves in the box.
    const QString folio = forma.findChild<QLineEdit *>(QStringLiteral("MskFolio"))->text();

    // The work centre is emptied and left with Tab before another state is picked, so the second
    // matter does not start from the first one's centre.
    auto *ct = forma.findChild<QLineEdit *>(QStringLiteral("MskCCT"));
    escribeEn(ct, QString());
    QTest::keyClick(ct, Qt::Key_Tab);
    eligeEstado(&forma, QStringLiteral("JC"));
    // Goes into the control that received the focus from the Tab in eligeEstado.
    teclea(QApplication::focusWidget(), QStringLiteral("GUADALAJARA"));
    QTest::qWait(50);
    guardaCaptura(&forma, carpeta, QStringLiteral("4-otro-estado.png"));
    guarda(&forma, prompts);
    guardaCaptura(&forma, carpeta, QStringLiteral("5-guardada-otro-estado.png"));
    eligeEstado(&forma, QStringLiteral("KX"));
    QTest::qWait(50);
    guardaCaptura(&forma, carpeta, QStringLiteral("6-estado-local.png"));
    QTest::mouseClick(forma.findChild<QToolButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);

    // Two scanned pictures, attached to the first matter through the hidden menu item.
    for (const auto &[nombre, color] : {std::pair{"oficio.jpg", Qt::darkBlue}, std::pair{"anexo.jpg", Qt::darkRed}}) {
        // Each picture is one flat colour, which makes the two easy to tell apart by eye.
        QImage imagen(400, 300, QImage::Format_RGB32);
        imagen.fill(color);
        ASSERT_TRUE(imagen.save(escaneados.filePath(QString::fromLatin1(nombre)), "JPG"));
    }
    // The answer queued is the folder holding both pictures, and it must be in place before the
    // attaching dialogs run.
    prompts.eligeArchivo(escaneados.path());
    FrmInicial ventana(sesion);
    ventana.show();
    // Triggering the menu item blocks until its modal dialog closes, so the steps are queued first
    // and run inside that dialog's event loop. The timer may fire before the dialog is up, hence
    // the wait. Capturing locals by reference works because the test is still inside trigger()
    // meanwhile.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, EsperaHolgadaMs));
        QWidget *adjuntar = QApplication::activeModalWidget();
        // In this dialog MskFolio is a container whose inner line edit takes the text; on the
        // capture form the same name is the line edit itself.
        escribeEn(adjuntar->findChild<QWidget *>(QStringLiteral("MskFolio"))->findChild<QLineEdit *>(), folio);
        auto *recupera = adjuntar->findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos"));
        QTest::mouseClick(recupera, Qt::LeftButton);
        QTest::qWait(50);
        guardaCaptura(adjuntar, carpeta, QStringLiteral("7-adjuntar-archivos.png"));
        // Same pattern one level deeper: the click on CmdAdjuntar below returns only when the
        // second dialog closes. Here a modal widget is already active, so the wait is for it to
        // become a different one.
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(
                QTest::qWaitFor([adjuntar] { return QApplication::activeModalWidget() != adjuntar; }, EsperaHolgadaMs));
            QWidget *lista = QApplication::activeModalWidget();
            auto *archivos = lista->findChild<QListWidget *>(QStringLiteral("Archivos"));
            for (int i = 0; i < archivos->count(); ++i) {
                // An item view takes its mouse events on the viewport, and visualItemRect() is in
                // viewport coordinates. Walking by index relies on CmdAgregar leaving the entries
                // in place: were the first of two removed, the count would drop to 1 and the loop
                // would end with the second never clicked.
                QTest::mouseClick(
                    archivos->viewport(), Qt::LeftButton, {}, archivos->visualItemRect(archivos->item(i)).center());
                QTest::mouseClick(lista->findChild<QPushButton *>(QStringLiteral("CmdAgregar")), Qt::LeftButton);
            }
            QTest::qWait(50);
            guardaCaptura(lista, carpeta, QStringLiteral("8-adjuntar.png"));
            QTest::mouseClick(lista->findChild<QToolButton *>(QStringLiteral("CmdGuardar")), Qt::LeftButton);
            QTest::qWait(50);
            guardaCaptura(lista, carpeta, QStringLiteral("9-adjuntados.png"));
            guardaCaptura(&ventana, carpeta, QStringLiteral("9-barra-de-estado.png"));
            // Closing this dialog lets the pending click on CmdAdjuntar return, and the outer
            // steps go on.
            QTest::mouseClick(lista->findChild<QToolButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);
        });
        QTest::mouseClick(adjuntar->findChild<QToolButton *>(QStringLiteral("CmdAdjuntar")), Qt::LeftButton);
        // The matter is fetched again so that the panel picture is taken after a reload that
        // follows the attaching.
        QTest::mouseClick(recupera, Qt::LeftButton);
        QTest::qWait(50);
        guardaCaptura(adjuntar, carpeta, QStringLiteral("10-panel-con-adjuntos.png"));
        // Ends the first dialog's loop; without it trigger() would not return and the test would
        // hang.
        qobject_cast<QDialog *>(adjuntar)->reject();
    });
    ventana.menu(QStringLiteral("MnuAdjuntarArchivo"))->trigger();
    // A raw carriage return would send the terminal back to the start of the line and overwrite
    // it, so "registro.\r\rFalta" prints as "registro.||Falta". The texts are printed for the
    // person running the case, not checked.
    for (const QString &texto : prompts.textos())
        std::printf("prompt: %s\n", qPrintable(QString(texto).replace(QLatin1Char('\r'), QLatin1Char('|'))));
}

} // namespace
