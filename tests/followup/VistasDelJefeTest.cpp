// Pictures of the agreement change, the agenda, today's reminders and the reset on the demo office, as its head of area
// (role rol02) sees them, for a person to look at: run under a display with VELTA_CAPTURAS naming a folder, e.g.
//   VELTA_CAPTURAS=/tmp/capturas xvfb-run -a -s "-screen 0 1366x768x24"
//       build/tests/test_followup --gtest_filter='VistasDelJefe.*'
// Without VELTA_CAPTURAS the case is skipped.

#include "controls/ComboSimple.h"
#include "controls/DatosCapturaInicial.h"
#include "correction/FrmReestablecerAsunto.h"
#include "followup/FrmFoliosATrabajar.h"
#include "followup/FrmRecordarFolios.h"
#include "routing/FrmModificarDatosAcuerdo.h"
#include "support/DemoDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The demo's head of the directorate of basic education.
void comoJefe(Sesion &s)
{
    s.CveUsuario = QStringLiteral("jefe");
    s.NombreUsuario = QStringLiteral("PROFRA. MARÍA GUADALUPE TORRES LEÓN");
    s.Saludo = QStringLiteral("Mtra. Torres\r\r");
    s.ClaveRol = QStringLiteral("rol02");
    // Both queries below filter CveAreaEnt by this area, so the demo data must hold matters sent
    // to 002 or the test stops at their assertions.
    s.CveArea = QStringLiteral("002");
    s.CveAreaInt = QStringLiteral("000");
}

// Runs the event loop for 50 ms before the capture, so that painting and layout still pending
// after show() or a click are done; without it the picture could come out blank or half laid out.
void guarda(QWidget *w, const QString &carpeta, const QString &nombre)
{
    QTest::qWait(50);
    guardaCaptura(w, carpeta, nombre);
}

TEST(VistasDelJefe, AgendaRecordatoriosYReestablecer)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "VELTA_CAPTURAS not set";
    // Creates missing parent folders too and succeeds when the folder is already there. It comes
    // after the skip, so an ordinary test run leaves no folder behind.
    QDir().mkpath(carpeta);
    DemoDePrueba demo;
    Sesion &sesion = demo.sesion();
    comoJefe(sesion);

    {
        FrmFoliosATrabajar agenda(sesion, {});
        agenda.show();
        // Both choices have to be made before CmdMostrarFolios is pressed, since the folios are
        // read from the combo right after that click.
        pulsa(agenda.findChild<QRadioButton *>(QStringLiteral("OptalcanceUsuarios_1")));
        pulsa(agenda.findChild<QRadioButton *>(QStringLiteral("OptAlcanceDias_2")));
        QTest::mouseClick(agenda.findChild<QPushButton *>(QStringLiteral("CmdMostrarFolios")), Qt::LeftButton);
        const QStringList folios
            = agenda.findChild<ComboSimple *>(QStringLiteral("CmbFoliosASeleccionar"))->Elementos();
        // The loop below reads positions 0 and 1, which QStringList::at does not allow on a
        // shorter list.
        ASSERT_GE(folios.size(), 2);
        auto *caja = agenda.findChild<ComboSimple *>()->findChild<QLineEdit *>(QStringLiteral("Texto"));
        // The second folio goes in before the first, so the picture shows an agenda built in
        // another order than the combo's.
        for (const QString &f : {folios.at(1), folios.at(0)}) {
            escribeEn(caja, f);
            QTest::mouseClick(agenda.findChild<QPushButton *>(QStringLiteral("CmdAgregar")), Qt::LeftButton);
        }
        guarda(&agenda, carpeta, QStringLiteral("agenda.png"));
    }
    {
        FrmRecordarFolios recordatorios(sesion);
        recordatorios.show();
        guarda(&recordatorios, carpeta, QStringLiteral("recordatorios.png"));
    }
    {
        // Takes the latest matter of the area, by year and then folio, that is not in PARATURNAR;
        // an empty result fails the assertion before asunto is dereferenced.
        const auto asunto = sesion.conexion().primerRegistro(
            QStringLiteral("SELECT Folio, Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND CveEstatusSegui <> ?"
                           " ORDER BY Anio DESC, Folio DESC"),
            {sesion.CveArea, QStringLiteral("PARATURNAR")});
        ASSERT_TRUE(asunto);
        FrmReestablecerAsunto reestablecer(sesion, nullptr, ModoSeguimiento::Turnar);
        reestablecer.show();
        consultaEnPanel(reestablecer.findChild<DatosCapturaInicial *>(), sesion.CveArea, asunto->value(0).toString(),
            asunto->value(1).toString());
        guarda(&reestablecer, carpeta, QStringLiteral("reestablecer.png"));
    }
    {
        // Asks for a matter with a non-empty Indicacion so that the picture has text to show
        // there. The column order matters: 0 and 1 go into the key, 2 to 4 into the second list
        // given to the window.
        const auto turnado = sesion.conexion().primerRegistro(
            QStringLiteral(
                "SELECT Folio, Anio, CveInstruccionAsunto, CvePrioridadAsunto, Indicacion FROM"
                " DetalleDelAsunto WHERE CveAreaEnt = ? AND CveEstatusSegui = 'TURNADOA' AND Indicacion <> ''"
                " ORDER BY Anio DESC, Folio DESC"),
            {sesion.CveArea});
        ASSERT_TRUE(turnado);
        FrmModificarDatosAcuerdo acuerdo(sesion,
            {turnado->value(0).toString(), turnado->value(1).toString(), sesion.CveArea},
            {turnado->value(2).toString(), turnado->value(3).toString(), turnado->value(4).toString()});
        acuerdo.show();
        guarda(&acuerdo, carpeta, QStringLiteral("acuerdo.png"));
    }
    // Checked once for all four windows: a message raised by whichever of them fails the test
    // here, with the texts joined by a bar.
    EXPECT_TRUE(demo.prompts().vacio()) << demo.prompts().textos().join(QLatin1Char('|')).toStdString();
}

} // namespace
