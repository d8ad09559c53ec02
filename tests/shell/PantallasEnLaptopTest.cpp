// Every screen on the office's smallest desktop, a 1366x768 laptop (the test platform's screen, see
// support/main.cpp), where a title bar and a panel leave about 700 px of height: each screen opens whole
// inside the screen's available geometry and stays there, at the same size, once a matter is shown.
// With VELTA_CAPTURAS naming a folder, the menu's screens are also saved as pictures to look at (before and
// after the matter is shown), e.g. under xvfb-run -s "-screen 0 1366x768x24" with QT_QPA_PLATFORM=xcb.

#include "app/Generales.h"
#include "app/Sesion.h"
#include "capture/FrmAdjuntar.h"
#include "capture/FrmDatosInteresado.h"
#include "capture/FrmVerArchivosAdjuntos.h"
#include "controls/FrmBuscarReg.h"
#include "followup/DialogoCorreccionDeSegui.h"
#include "followup/FrmFoliosATrabajar.h"
#include "legacy/FrmAntecedentesRechazo.h"
#include "legacy/FrmSeguimiento.h"
#include "legacy/FrmSeguimientoConsulta.h"
#include "reports/FrmAsuntosEnTramite.h"
#include "routing/FrmAreasQueTienenDelElAsunto.h"
#include "routing/FrmModificarDatosAcuerdo.h"
#include "routing/FrmTurnarCopia.h"
#include "shell/FrmInicial.h"
#include "support/DemoDePrueba.h"
#include "support/DialogoModal.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The height a title bar and a panel leave on a 768 px screen.
constexpr int AltoUtil = 700;
constexpr int AnchoUtil = 1366;

// How the user shows a matter on the screen: types its folio and presses the key the screen uses.
// Which matter: one waiting to be routed, one routed and not yet accepted, one in follow-up.
enum class Carga { Ninguna, Capturado, Turnado, EnSeguimiento };

const char *condicion(Carga c)
{
    switch (c) {
    case Carga::Capturado:
        return "CveEstatusSegui = 'PARATURNAR' AND NombreSuscriptor <> ''";
    case Carga::Turnado:
        return "CveEstatusSegui = 'TURNADOA'";
    case Carga::EnSeguimiento:
        return "CveEstatusSegui = 'ACEPTADO'";
    case Carga::Ninguna:
        break;
    }
    return "";
}

struct PorMenu {
    const char *menu;
    const char *pantalla;
    Carga carga = Carga::Ninguna;
};

// clang-format off
// Every screen the main window opens; those with a folio box also after showing a matter.
const PorMenu PantallasDelMenu[] = {
    {"MnuLugarDeRecepcion", "FrmCatLugarDeRecepcion"},
    {"MnuSuscriptorFrecuente", "FrmCatSuscriptorFrecuente"},
    {"MnuSelecFuncionariosFrec", "FrmSuscriptoresFrecuentes"},
    {"MnuAreasInternas", "FrmCatAreasInternas"},
    {"MnuAreas", "FrmCatAreas"},
    {"MnuDependencias", "FrmCatDependencias"},
    {"MnuCargosFun", "frmCatCargos"},
    {"MnuFuncionarios", "FrmCatFuncionarios"},
    {"MnuTipoDoctos", "FrmCatTipoDocto"},
    {"MnuOrigenDoctos", "FrmCatOrigenDocto"},
    {"MnuEstadosRep", "FrmCatEstadosRepublica"},
    {"MnuInstrucciones", "FrmCatInstruccionAsunto"},
    {"MnuPrioridades", "FrmCatPrioridadAsunto"},
    {"MnuCCTs", "FrmCatCtba"},
    {"MnuPreferencias", "FrmCatPreferencias"},
    {"MnuCapturaAsunto", "FrmRegistro"},
    {"MnuTurnarAsunto", "FrmTurnarAsunto", Carga::Capturado},
    {"MnuRegistrarAsunto", "FrmRegistroAsunto"},
    {"MnuModificarDatosDeAsunto", "FrmModificaDatosAsunto", Carga::Capturado},
    {"MnuModificaDatosAsunto", "FrmModificoDatosAsunto", Carga::Capturado},
    {"MnuAdjuntarArchivo", "FrmAdjuntarArchivos", Carga::Capturado},
    {"MnuSeguimientoAsunto", "FrmSeguimientoAsunto", Carga::EnSeguimiento},
    {"MnuCambiarSegui", "FrmCambiarSeguimiento", Carga::EnSeguimiento},
    {"MnuDelegarSeguimiento", "FrmDelegarSeguimiento", Carga::Turnado},
    {"MnuFechaEntregaFisica", "FrmEntregaFisica"},
    {"MnuClonarSeguimiento", "FrmClonarSeguimiento"},
    {"MnuReestablecerAsunto", "FrmReestablecerAsunto", Carga::EnSeguimiento},
    {"MnuRecordarFolios", "FrmRecordarFolios"},
    {"MnuSeguimientoConsulta", "FrmSeguimientoAsunto", Carga::EnSeguimiento},
    {"MnuReportesFrecuentes", "FrmReportesFrecuentes"},
    {"MnuRepPorFolios", "FrmReportePorFolios"},
    {"MnuRepSec", "FrmRepSec"},
    {"MnuPlantillaAcuerdo", "FrmRepPlantillaAcuerdo"},
    {"MnuAsuntosPendyConc", "FrmAsuntosPendyConc"},
    {"MnuConcluidaYSinConcluir", "FrmRepConcluidaYSinConcluir"},
    {"MnuModulos", "FrmCatOpciones"},
    {"MnuRolOpcion", "FrmCatRoles"},
    {"MnuUsuarioRol", "FrmCatUsuarios"},
    {"MnuPanelDeConfig", "FrmPanelDeConfig"},
    {"MnuCambiarContrasenia", "FrmCambiarContrasenia"},
    {"MnuGenerarInterYSuscrip", "FrmRegsInterSuscrip"},
    {"MnuTips", "FrmTips"},
    {"MnuAcercaDe", "FrmCreditos"},
    {"MnuComentario", "FrmComentario"},
};
// clang-format on

class PantallasEnLaptop : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
        ventana = std::make_unique<FrmInicial>(demo.sesion());
        ventana->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
    }

    // The window's frame lies inside the screen's available geometry, the window within the laptop's usable size.
    static void revisa(QWidget *w, const char *momento)
    {
        const QRect marco = w->frameGeometry();
        const QSize tamanio = w->size();
        const QRect util = w->screen()->availableGeometry();
        EXPECT_TRUE(util.contains(marco))
            << momento << ": " << marco.x() << "," << marco.y() << " " << marco.width() << "x" << marco.height();
        EXPECT_LE(tamanio.height(), AltoUtil) << momento;
        EXPECT_LE(tamanio.width(), AnchoUtil) << momento;
    }

    // Types the folio into the screen's folio box and presses Enter, as the user does.
    void muestraAsunto(QDialog *d, Carga carga)
    {
        // The newest of this year, the year the screens start with.
        const auto fila = demo.sesion().conexion().primerRegistro(
            QStringLiteral("SELECT Folio FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND Anio = ? AND %1"
                           " ORDER BY Folio DESC LIMIT 1")
                .arg(QLatin1String(condicion(carga))),
            {demo.sesion().CveArea, QString::number(QDate::currentDate().year())});
        ASSERT_TRUE(fila.has_value()) << "the demo has no such matter of this year";
        const QString folio = fila->value(0).toString();
        QLineEdit *caja = d->findChild<QLineEdit *>(QStringLiteral("TxtFolio"));
        if (!caja)
            caja = d->findChild<QLineEdit *>(QStringLiteral("MskFolio"));
        ASSERT_NE(caja, nullptr);
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, folio);
        QTest::keyClick(caja, Qt::Key_Return);
        QTest::qWait(50);
        EXPECT_TRUE(demo.prompts().vacio())
            << "the matter was not shown: " << demo.prompts().ultimo().texto.toStdString();
    }

    DemoDePrueba demo;
    std::unique_ptr<FrmInicial> ventana;
};

TEST_F(PantallasEnLaptop, CadaPantallaDelMenuCabeYNoSaltaAlMostrarUnAsunto)
{
    for (const PorMenu &caso : PantallasDelMenu) {
        SCOPED_TRACE(caso.menu);
        demo.prompts().limpia();
        const QString abierta = abreYCierraModal([&] { ventana->menu(QString::fromLatin1(caso.menu))->trigger(); },
            [&](QDialog *d) {
                QTest::qWait(20);
                revisa(d, "abierta");
                if (!qEnvironmentVariableIsEmpty("VELTA_CAPTURAS"))
                    guardaCaptura(d, qEnvironmentVariable("VELTA_CAPTURAS"),
                        QString::fromLatin1(caso.menu) + QStringLiteral("-0.png"));
                if (caso.carga == Carga::Ninguna)
                    return;
                const QRect antes = d->frameGeometry();
                muestraAsunto(d, caso.carga);
                revisa(d, "cargada");
                if (!qEnvironmentVariableIsEmpty("VELTA_CAPTURAS"))
                    guardaCaptura(d, qEnvironmentVariable("VELTA_CAPTURAS"),
                        QString::fromLatin1(caso.menu) + QStringLiteral(".png"));
                EXPECT_EQ(d->frameGeometry(), antes) << "the screen moved or grew as the matter was shown";
            });
        EXPECT_EQ(abierta, QString::fromLatin1(caso.pantalla));
        ventana->activateWindow();
    }
}

// The screens other screens open, made as their opener makes them, each over a matter of the demo where it
// shows one; the older follow-up screens also after a matter is shown.
TEST_F(PantallasEnLaptop, CadaPantallaAbiertaPorOtraCabeYNoSalta)
{
    Sesion &s = demo.sesion();
    const QString anio = QString::number(QDate::currentDate().year());
    const auto folioDe = [&](Carga carga) {
        return s.conexion()
            .valor(QStringLiteral("SELECT Folio FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND Anio = ? AND %1"
                                  " ORDER BY Folio DESC LIMIT 1")
                       .arg(QLatin1String(condicion(carga))),
                {s.CveArea, anio})
            .toString();
    };
    const ClaveAsunto enSeguimiento{folioDe(Carga::EnSeguimiento), anio, s.CveArea};
    using Fabrica = std::function<QDialog *(QWidget *)>;
    const struct {
        const char *pantalla;
        Fabrica fabrica;
        Carga carga = Carga::Ninguna;
    } casos[] = {
        {"FrmBuscarReg", [&](QWidget *p) { return new FrmBuscarReg(s, nullptr, p); }},
        {"FrmAsuntosEnTramite", [&](QWidget *p) { return new FrmAsuntosEnTramite(s, {}, p); }},
        {"FrmVerArchivosAdjuntos", [&](QWidget *p) { return new FrmVerArchivosAdjuntos(s, enSeguimiento, p); }},
        {"FrmAdjuntar", [&](QWidget *p) { return new FrmAdjuntar(s, QDir::tempPath(), enSeguimiento, p); }},
        {"FrmDatosInteresado", [&](QWidget *p) { return new FrmDatosInteresado(s, p); }},
        {"FrmModificarDatosAcuerdo", [&](QWidget *p) { return new FrmModificarDatosAcuerdo(s, enSeguimiento, {}, p); }},
        {"FrmAreasQueTienenDelElAsunto",
            [&](QWidget *p) { return new FrmAreasQueTienenDelElAsunto(s, enSeguimiento, p); }},
        {"FrmTurnarCopia", [&](QWidget *p) { return new FrmTurnarCopia(s, p); }},
        {"FrmFoliosATrabajar", [&](QWidget *p) { return new FrmFoliosATrabajar(s, {}, p); }},
        {"FrmModificarDatosSegui",
            [&](QWidget *p) { return new FrmModificarDatosSegui(s, enSeguimiento, QStringLiteral("ENTRAMITE"), p); }},
        {"FrmModificarDatosSeguiSP", [&](QWidget *p) { return new FrmModificarDatosSeguiSP(s, enSeguimiento, p); }},
        {"FrmCambiarDatosSegui",
            [&](QWidget *p) { return new FrmCambiarDatosSegui(s, enSeguimiento.Folio, enSeguimiento.Anio, p); }},
        {"FrmAntecedentesRechazo", [&](QWidget *p) { return new FrmAntecedentesRechazo(s, QString(), p); }},
        {"FrmSeguimiento", [&](QWidget *p) { return new FrmSeguimiento(s, p); }, Carga::EnSeguimiento},
        {"FrmSeguimientoConsulta", [&](QWidget *p) { return new FrmSeguimientoConsulta(s, p); }, Carga::EnSeguimiento},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        demo.prompts().limpia();
        std::unique_ptr<QDialog> forma;
        QString clase;
        abreYCierraModal(
            [&] {
                forma.reset(caso.fabrica(ventana.get()));
                MuestraModal(s, forma.get());
            },
            [&](QDialog *d) {
                clase = QString::fromLatin1(d->metaObject()->className());
                QTest::qWait(20);
                revisa(d, "abierta");
                if (caso.carga == Carga::Ninguna)
                    return;
                const QRect antes = d->frameGeometry();
                muestraAsunto(d, caso.carga);
                revisa(d, "cargada");
                EXPECT_EQ(d->frameGeometry(), antes) << "the screen moved or grew as the matter was shown";
            });
        EXPECT_EQ(clase, QString::fromLatin1(caso.pantalla));
        ventana->activateWindow();
    }
}

} // namespace
