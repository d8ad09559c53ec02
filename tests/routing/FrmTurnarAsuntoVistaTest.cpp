// Pictures of the routing screen on the demo office, for a person to look at: run under a display with
// VELTA_CAPTURAS naming a folder, e.g.
//   VELTA_CAPTURAS=/tmp/capturas xvfb-run -a -s "-screen 0 1366x768x24"
//       build/tests/test_routing --gtest_filter='TurnarAsuntoVista.*'
// Without VELTA_CAPTURAS the case is skipped.

#include "app/Botones.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "routing/FrmTurnarAsunto.h"
#include "routing/FrmTurnarCopia.h"
#include "support/DemoDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives one routing form with simulated clicks through a whole working session and saves a
// picture at each of six stages. Three matters are shown on the same form: a waiting one, which is
// filled in, copied and saved, one already routed, and another waiting one, set up by area. The
// order matters, because each picture shows the state left by the steps before it. The assertions
// cover only the rows, the window's activation and the absence of prompts, so the look of the
// pictures is left to the viewer.
TEST(TurnarAsuntoVista, TurnoEnElDemo)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "VELTA_CAPTURAS not set";
    QDir().mkpath(carpeta);

    DemoDePrueba demo;
    Sesion &sesion = demo.sesion();
    sesion.CveUsuario = QStringLiteral("turnos");
    sesion.Saludo = QStringLiteral("Lic. Molina\r\r");
    // Newest year first, then highest folio. Folio and Anio must stay in this order, since muestra
    // reads them by position.
    const auto espera = sesion.conexion().primerRegistro(
        QStringLiteral("SELECT Folio, Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND CveEstatusSegui ="
                       " 'PARATURNAR' ORDER BY Anio DESC, Folio DESC"),
        {sesion.CveArea});
    // The date condition leaves out matters due on or after 9999-01-01, and also those with a NULL
    // due date, because the comparison is then not true.
    const auto turnado = sesion.conexion().primerRegistro(
        QStringLiteral("SELECT Folio, Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND CveEstatusSegui ="
                       " 'TURNADOA' AND FechaVencimiento < '9999-01-01' ORDER BY Anio DESC, Folio DESC"),
        {sesion.CveArea});
    // Both rows are dereferenced further down, so a demo office lacking either one must stop the
    // case here.
    ASSERT_TRUE(espera && turnado);

    FrmTurnarAsunto forma(sesion);
    forma.show();
    forma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma, EsperaHolgadaMs));
    const auto foto = [&](QWidget *w, const char *nombre) {
        // Runs the event loop for 50 ms so that pending layout and painting are done before the
        // capture.
        QTest::qWait(50);
        guardaCaptura(w, carpeta, QString::fromLatin1(nombre));
    };
    const auto muestra = [&](const QSqlRecord &r) {
        DatosCapturaInicial *panel = forma.DatosCapturaInicial();
        consultaEnPanel(panel, panel->CveAreaQTurnaAsunto(), r.value(0).toString(), r.value(1).toString());
        eligePestania(forma.findChild<QTabWidget *>(QStringLiteral("SSTTurnarAsunto")), 1);
    };
    foto(&forma, "turnar-1-vacia.png");

    muestra(*espera);
    auto *funcionarios = forma.findChild<CmbClaveDescrip *>(QStringLiteral("CmbFuncionario"))->findChild<QComboBox *>();
    // The match is on the end of the text, so the entry is found by its closing 003 whatever comes
    // before it; findText gives -1 when there is none.
    eligeDeLaLista(funcionarios, funcionarios->findText(QStringLiteral("003"), Qt::MatchEndsWith));
    QTest::mouseClick(forma.findChild<QLineEdit *>(QStringLiteral("TxtEstablecerFechaVen")), Qt::LeftButton);
    // Counted from today, so the date in the picture changes from one run to the next.
    eligeFecha(forma.findChild<QDateEdit *>(QStringLiteral("DTPFechaVencimiento")), QDate::currentDate().addDays(10));
    eligeDeLaLista(forma.findChild<QComboBox *>(QStringLiteral("CmbFechaRecordatorio")), 2);
    auto *internas = forma.findChild<QListWidget *>(QStringLiteral("LstAreasInternas"));
    marcaEnLaLista(internas, 1);
    marcaEnLaLista(internas, 2);
    foto(&forma, "turnar-2-nuevo.png");

    // Queued before the click that opens the copies dialog: the timer fires inside the dialog's
    // own event loop, while the click has not yet returned. Accepting the dialog there lets the
    // case go on.
    QTimer::singleShot(0, &forma, [&] {
        auto *copia = forma.findChild<FrmTurnarCopia *>();
        auto *lista = copia->findChild<QListWidget *>(QStringLiteral("LstFuncionarios"));
        marcaEnLaLista(lista, 2);
        foto(copia, "turnar-3-copias.png");
        QTest::mouseClick(
            copia->findChild<Botones::BotonControl *>(QStringLiteral("CmdAceptar"))->boton(), Qt::LeftButton);
    });
    QTest::mouseClick(forma.findChild<QPushButton *>(QStringLiteral("CmdTurnarCopia")), Qt::LeftButton);
    const auto clic = [&](const char *boton) {
        QTest::mouseClick(forma.findChild<Botones::BotonControl *>(QLatin1String(boton))->boton(), Qt::LeftButton);
    };
    clic("CmdGuardar");
    // An unexpected prompt is reported with its text, but the remaining pictures are still taken.
    EXPECT_TRUE(demo.prompts().vacio()) << demo.prompts().textos().join('|').toStdString();
    foto(&forma, "turnar-4-turnado.png");

    clic("CmdCambiarRegistro");
    muestra(*turnado);
    foto(&forma, "turnar-5-ya-turnado.png");

    clic("CmdCambiarRegistro");
    // Queried again after the save, so the choice follows the matters' current status instead of
    // reusing the first row.
    const auto otra = sesion.conexion().primerRegistro(
        QStringLiteral("SELECT Folio, Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND CveEstatusSegui ="
                       " 'PARATURNAR' ORDER BY Anio DESC, Folio DESC"),
        {sesion.CveArea});
    ASSERT_TRUE(otra);
    muestra(*otra);
    QTest::mouseClick(forma.findChild<QRadioButton *>(QStringLiteral("OptPorArea")), Qt::LeftButton);
    auto *areas = forma.findChild<QComboBox *>(QStringLiteral("CmbAreas"));
    // findText compares the whole text by default, accents and case included.
    eligeDeLaLista(areas, areas->findText(QStringLiteral("DIRECCIÓN DE EDUCACIÓN BÁSICA")));
    foto(&forma, "turnar-6-por-area.png");
    EXPECT_TRUE(demo.prompts().vacio()) << demo.prompts().textos().join('|').toStdString();
}

} // namespace
