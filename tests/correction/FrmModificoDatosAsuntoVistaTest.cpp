// Pictures of the correction screen on the demo office, as its capturer "captura" sees it, for a person to look
// at: run under a display with VELTA_CAPTURAS naming a folder, e.g.
//   VELTA_CAPTURAS=/tmp/capturas xvfb-run -a -s "-screen 0 1366x768x24"
//       build/tests/test_correction --gtest_filter='FrmModificoDatosAsuntoVista.*'
// Without VELTA_CAPTURAS the case is skipped.

#include "app/CorrectorOrtografico.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "correction/FrmModificoDatosAsunto.h"
#include "platform/DialogoOrtografia.h"
#include "support/DemoDePrueba.h"
#include "support/Esperas.h"
#include "support/ScriptedPrompts.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// "folio/year" of the user's area's newest matter that meets the condition.
QString folioDe(Sesion &s, const QString &condicion)
{
    // The condition is spliced in as SQL text, so pass fixed literals only; the area is bound as a
    // parameter. The year decides first and ties go to the lowest folio: 00003/2026 comes before
    // 00007/2026, and both before 00001/2025. With no match the result is an empty string, which
    // the callers assert against.
    return s.conexion()
        .valor(QStringLiteral("SELECT Folio || '/' || Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND %1"
                              " ORDER BY Anio DESC, Folio LIMIT 1")
                   .arg(condicion),
            {s.CveArea})
        .toString();
}

// Looks a matter up as a user would, by typing and pressing the button. "00012/2026" splits at the
// slash into folio "00012" and year "2026".
void carga(FrmModificoDatosAsunto &forma, const QString &folioYAnio)
{
    const QString anio = folioYAnio.section(QLatin1Char('/'), 1);
    auto *anios = forma.findChild<CmbClaveDescrip *>(QStringLiteral("CboAnio"));
    // The year is typed only when the combo shows another one. The typing goes to the inner
    // QComboBox, not to the composite control around it.
    if (anios->Text() != anio)
        escribeEn(anios->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip")), anio);
    escribeEn(forma.findChild<QLineEdit *>(QStringLiteral("TxtFolio")), folioYAnio.section(QLatin1Char('/'), 0, 0));
    QTest::mouseClick(forma.findChild<QPushButton *>(QStringLiteral("CmdValidaFolio")), Qt::LeftButton);
    // Lets pending events and repaints run before the caller grabs the screen.
    QTest::qWait(50);
}

TEST(FrmModificoDatosAsuntoVista, CorreccionDelDemo)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "VELTA_CAPTURAS not set";
    QDir().mkpath(carpeta);

    DemoDePrueba demo;
    Sesion &sesion = demo.sesion();
    // The user, role and greeting are set before the form is built on this session.
    sesion.CveUsuario = QStringLiteral("captura");
    sesion.ClaveRol = QStringLiteral("rol03");
    sesion.Saludo = QStringLiteral("Rocío\r\r");
    ScriptedPrompts &prompts = demo.prompts();

    FrmModificoDatosAsunto forma(sesion);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma, EsperaHolgadaMs));
    forma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma, EsperaHolgadaMs));

    const QString capturado = folioDe(sesion, QStringLiteral("CveEstatusSegui = 'PARATURNAR' AND CT IS NOT NULL"));
    ASSERT_FALSE(capturado.isEmpty());
    carga(forma, capturado);
    guardaCaptura(&forma, carpeta, QStringLiteral("1-cargado.png"));

    // The warning of a matter in follow-up, shown as the program shows it, over the screen.
    const QString enSeguimiento = folioDe(sesion,
        QStringLiteral("CveEstatusSegui NOT IN ('PARATURNAR', 'TURNADOA')"
                       " AND CveEstatusAsunto <> 'CONCLUIDO'"));
    ASSERT_FALSE(enSeguimiento.isEmpty());
    // Drops what the first lookup recorded, so that ultimo() below can only be the warning of this
    // one.
    prompts.limpia();
    carga(forma, enSeguimiento);
    ASSERT_FALSE(prompts.vacio());
    {
        // ScriptedPrompts records the message, so a real box is rebuilt from the recorded title
        // and text, with each carriage return turned into a line feed. It is opened with show(),
        // not exec(), so that the test goes on running.
        QMessageBox caja(QMessageBox::Information, prompts.ultimo().titulo,
            QString(prompts.ultimo().texto).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::Ok, &forma);
        caja.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja, EsperaHolgadaMs));
        QTest::qWait(50);
        // grab() renders the form alone, and the box is a window of its own, so it is painted on
        // at its screen position converted to form coordinates.
        QPixmap pantalla = forma.grab();
        QPainter pintor(&pantalla);
        pintor.drawPixmap(forma.mapFromGlobal(caja.frameGeometry().topLeft()), caja.grab());
        pintor.end();
        pantalla.save(QDir(carpeta).filePath(QStringLiteral("2-advertencia.png")));
    }

    // The spell-check dialog over the summary, grabbed while it runs, then cancelled.
    auto *resumen = forma.findChild<QTextEdit *>(QStringLiteral("RtbAsunto"));
    // Focus first, then Ctrl+End, so that the misspelt "ofisio" is appended after the existing
    // summary.
    QTest::mouseClick(resumen->viewport(), Qt::LeftButton);
    QTest::keyClick(resumen, Qt::Key_End, Qt::ControlModifier);
    teclea(resumen, QStringLiteral(" Se anexa ofisio."));
    auto *corrector = resumen->findChild<CorrectorOrtografico *>();
    ASSERT_TRUE(corrector);
    // Replaces the way the dialog is run, so it has to be set before F7. The captured references
    // stay valid because the key is pressed within this same scope.
    corrector->opciones().ejecutaDialogo = [&](DialogoOrtografia &dialogo) {
        dialogo.show();
        // EXPECT rather than ASSERT, which would need a plain return and cannot compile in a
        // lambda that returns int.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialogo, EsperaHolgadaMs));
        QTest::qWait(100);
        QPixmap pantalla = forma.grab();
        QPainter pintor(&pantalla);
        pintor.drawPixmap(forma.mapFromGlobal(dialogo.frameGeometry().topLeft()), dialogo.grab());
        pintor.end();
        pantalla.save(QDir(carpeta).filePath(QStringLiteral("3-ortografia.png")));
        dialogo.hide();
        return int(QDialog::Rejected);
    };
    // Queued before the key press, because keyClick delivers the key synchronously.
    prompts.responde(Prompts::Respuesta::Aceptar);
    QTest::keyClick(resumen, Qt::Key_F7);
}

} // namespace
