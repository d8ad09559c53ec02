// Every screen on the office's smallest desktops: a 1366x768 laptop whose task bar leaves 1366x738, at 100 % and at
// 125 % (QT_SCALE_FACTOR=1.25, what a 1920x1080 laptop uses), and a 1280x720 one. The platform's screen and scale
// are set when the program starts, so CTest runs this suite once per desktop (tests/CMakeLists.txt). Each screen
// opens with its frame inside the screen's available geometry and every command button of the window in view
// (what does not fit scrolls down, never sideways, and the wheel over its list boxes and tab bars scrolls it), and
// keeps its size and place when a tab is first shown, a matter is shown or a report is printed, also as a user of an
// area that works with internal areas. With VELTA_CAPTURAS naming a folder, the menu's screens are also saved as
// pictures to look at (before and after the matter is shown), e.g. under xvfb-run -s "-screen 0 1366x768x24" with
// QT_QPA_PLATFORM=xcb.

#include "admin/FrmCatRol_Opcion.h"
#include "app/Botones.h"
#include "app/FrmVerReporte.h"
#include "app/Generales.h"
#include "app/Sesion.h"
#include "capture/FrmAdjuntar.h"
#include "capture/FrmDatosInteresado.h"
#include "capture/FrmVerArchivosAdjuntos.h"
#include "catalogs/FrmCatLocalidades.h"
#include "catalogs/FrmCatTipoAsuntos.h"
#include "controls/FrmBuscarReg.h"
#include "db/MenuPrincipal.h"
#include "followup/DialogoCorreccionDeSegui.h"
#include "followup/FrmFoliosATrabajar.h"
#include "legacy/FrmAntecedentesRechazo.h"
#include "legacy/FrmSeguimiento.h"
#include "legacy/FrmSeguimientoConsulta.h"
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"
#include "reports/FrmAsuntosEnTramite.h"
#include "routing/FrmAreasQueTienenDelElAsunto.h"
#include "routing/FrmCambiarSeguimiento.h"
#include "routing/FrmModificarDatosAcuerdo.h"
#include "routing/FrmTurnarCopia.h"
#include "shell/FrmInicial.h"
#include "support/ALaVista.h"
#include "support/DemoDePrueba.h"
#include "support/DialogoModal.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// How the user shows a matter on the screen: types its folio and presses the key the screen uses.
// Which matter: one waiting to be routed, one routed and not yet accepted, one in follow-up (the newest, whose
// interested party is of another state), one in follow-up whose interested party is of the state, with its
// municipality, locality and work centre shown. Or, on a screen that lists matters, presses its "Consultar" with the
// criteria it opens with.
enum class Carga { Ninguna, Capturado, Turnado, EnSeguimiento, EnSeguimientoConLugar, Consulta };

const char *condicion(Carga c)
{
    switch (c) {
    case Carga::Capturado:
        return "CveEstatusSegui = 'PARATURNAR' AND NombreSuscriptor <> ''";
    case Carga::Turnado:
        return "CveEstatusSegui = 'TURNADOA'";
    case Carga::EnSeguimiento:
        return "CveEstatusSegui = 'ACEPTADO'";
    case Carga::EnSeguimientoConLugar:
        return "CveEstatusSegui = 'ACEPTADO' AND CveMuniInteresado <> '000' AND CT <> ''";
    case Carga::Ninguna:
    case Carga::Consulta:
        break;
    }
    return "";
}

// Whether the screen's print button is pressed (the report shown on the screen) once it is open.
enum class Imprime { No, Si };

struct PorMenu {
    const char *menu;
    const char *pantalla;
    Carga carga = Carga::Ninguna;
    Imprime imprime = Imprime::No;
};

// clang-format off
// Every screen the main window opens; those with a folio box also after showing a matter.
const PorMenu PantallasDelMenu[] = {
    {"MnuLugarDeRecepcion", "FrmCatLugarDeRecepcion"},
    {"MnuSuscriptorFrecuente", "FrmCatSuscriptorFrecuente"},
    {"MnuSelecFuncionariosFrec", "FrmSuscriptoresFrecuentes"},
    {"MnuAreasInternas", "FrmCatAreasInternas"},
    {"MnuAreas", "FrmCatAreas", Carga::Ninguna, Imprime::Si},
    {"MnuDependencias", "FrmCatDependencias"},
    {"MnuCargosFun", "frmCatCargos"},
    {"MnuFuncionarios", "FrmCatFuncionarios"},
    {"MnuCatTipoAsuntos", "FrmCatCategoriaAsuntos"},
    {"MnuTipoDoctos", "FrmCatTipoDocto"},
    {"MnuOrigenDoctos", "FrmCatOrigenDocto"},
    {"MnuMuniLoca", "FrmCatMunicipios"},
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
    {"MnuReestablecerAsunto", "FrmReestablecerAsunto", Carga::EnSeguimientoConLugar},
    {"MnuRecordarFolios", "FrmRecordarFolios"},
    {"MnuSeguimientoConsulta", "FrmSeguimientoAsunto", Carga::EnSeguimientoConLugar},
    {"MnuReportesFrecuentes", "FrmReportesFrecuentes", Carga::Ninguna, Imprime::Si},
    {"MnuRepPorFolios", "FrmReportePorFolios"},
    {"MnuRepSec", "FrmRepSec"},
    {"MnuPlantillaAcuerdo", "FrmRepPlantillaAcuerdo"},
    {"MnuAsuntosPendyConc", "FrmAsuntosPendyConc"},
    {"MnuConcluidaYSinConcluir", "FrmRepConcluidaYSinConcluir", Carga::Ninguna, Imprime::Si},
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

// The window's command buttons: its "Cmd" buttons that belong to no tab and no group box of its content. Of a
// picture button, the button the user clicks.
QList<QAbstractButton *> botonesDeMando(QWidget *forma)
{
    QList<QAbstractButton *> botones;
    for (QWidget *w : forma->findChildren<QWidget *>()) {
        if (w->window() != forma || !w->objectName().startsWith(QLatin1String("Cmd"), Qt::CaseInsensitive))
            continue;
        auto *boton = qobject_cast<QAbstractButton *>(w);
        if (auto *control = qobject_cast<Botones::BotonControl *>(w))
            boton = control->boton();
        bool deContenido = false;
        for (QWidget *p = w->parentWidget(); p && p != forma; p = p->parentWidget())
            deContenido = deContenido || qobject_cast<QTabWidget *>(p) || qobject_cast<QStackedWidget *>(p)
                || qobject_cast<QGroupBox *>(p);
        if (boton && !deContenido && !botones.contains(boton))
            botones.append(boton);
    }
    return botones;
}

std::string comoTexto(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class PantallasEnLaptop : public ::testing::Test {
protected:
    explicit PantallasEnLaptop(const QString &usuario = QStringLiteral("admin"))
        : demo(usuario)
    {
    }

    void SetUp() override
    {
        // A report printed to the screen is counted, not shown.
        demo.sesion().vistaPreviaDeReportes = [this](Reportes::Reporte &, QWidget *) { ++reportesMostrados; };
        ventana = std::make_unique<FrmInicial>(demo.sesion());
        ventana->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get(), EsperaHolgadaMs));
    }

    // The window's frame lies inside the screen's available geometry, and each of its enabled command buttons is
    // in view, where the user can click it.
    static void revisa(QWidget *w, const char *momento)
    {
        const QRect marco = w->frameGeometry();
        QRect util = w->screen()->availableGeometry();
        // At a fractional scale a window that fills the screen (the maximised preview) may round one logical pixel
        // past it.
        if (w->devicePixelRatioF() != std::floor(w->devicePixelRatioF()))
            util.adjust(0, 0, 1, 1);
        EXPECT_TRUE(util.contains(marco)) << momento << ": " << comoTexto(marco) << " on " << comoTexto(util);
        // What the window's content needs at least fits in the window: a row wider than the window would push it
        // wider, or be squeezed where the window cannot grow.
        const QSize minimo = w->minimumSizeHint();
        EXPECT_TRUE(minimo.width() <= w->width() && minimo.height() <= w->height())
            << momento << ": the window needs " << minimo.width() << "x" << minimo.height() << " and is " << w->width()
            << "x" << w->height();
        for (QAbstractButton *boton : botonesDeMando(w))
            if (boton->isVisible() && boton->isEnabled()) {
                EXPECT_TRUE(aLaVista(boton)) << momento << ": " << boton->objectName().toStdString() << " "
                                             << boton->text().toStdString() << " out of view";
            }
        // The headers of its tabs are whole in view, so the user sees which tab is shown.
        for (QTabBar *pestanias : w->findChildren<QTabBar *>())
            if (pestanias->window() == w && pestanias->isVisible()) {
                EXPECT_TRUE(aLaVista(pestanias)) << momento << ": the tab headers are cut";
            }
        // What does not fit scrolls down, never sideways: neither the window's content nor a box or list of it. A
        // grid of rows may scroll sideways when its columns are wider than the window, unless it is laid out to
        // fit, one column taking the width the others leave.
        for (QAbstractScrollArea *area : w->findChildren<QAbstractScrollArea *>()) {
            const auto *rejilla = qobject_cast<QAbstractItemView *>(area);
            const bool ajustada = rejilla
                && rejilla->findChild<QObject *>(QStringLiteral("ColumnaElastica"), Qt::FindDirectChildrenOnly);
            if (area->window() != w || !area->isVisible() || (rejilla && !ajustada))
                continue;
            EXPECT_FALSE(area->horizontalScrollBar()->isVisible())
                << momento << ": " << area->objectName().toStdString() << " scrolls sideways by "
                << area->horizontalScrollBar()->maximum() << " px";
        }
    }

    // One notch of the wheel over each list box and tab bar of the scrolled content that the clerk has not chosen
    // with the keyboard: it keeps its value or tab, and the content scrolls.
    static void ruedaSobreListas(QWidget *w)
    {
        for (QScrollArea *area : w->findChildren<QScrollArea *>(QStringLiteral("AreaDesplazable"))) {
            if (area->window() != w || area->verticalScrollBar()->maximum() == 0)
                continue;
            QList<QWidget *> controles;
            for (QComboBox *lista : area->widget()->findChildren<QComboBox *>())
                controles << lista;
            for (QTabBar *pestanias : area->widget()->findChildren<QTabBar *>())
                controles << pestanias;
            for (QWidget *control : std::as_const(controles)) {
                if (!control->isVisible() || !control->isEnabled() || control->hasFocus())
                    continue;
                auto *lista = qobject_cast<QComboBox *>(control);
                auto *pestanias = qobject_cast<QTabBar *>(control);
                const auto valor
                    = [&] { return lista ? lista->currentText() : pestanias->tabText(pestanias->currentIndex()); };
                QScrollBar *barra = area->verticalScrollBar();
                const bool haciaAbajo = barra->value() < barra->maximum();
                const QString visto = valor();
                const QPointF centro = QRectF(control->rect()).center();
                // One notch where the content has room to scroll, then one back: whichever entry or tab is shown,
                // one of them would change it.
                for (const int grados : {haciaAbajo ? -120 : 120, haciaAbajo ? 120 : -120}) {
                    const int desde = barra->value();
                    QWheelEvent rueda(centro, control->mapToGlobal(centro), QPoint(), QPoint(0, grados), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(control, &rueda);
                    EXPECT_EQ(valor(), visto) << control->objectName().toStdString()
                                              << ": the wheel changed a list box or tab without the focus";
                    EXPECT_NE(barra->value(), desde) << control->objectName().toStdString()
                                                     << ": the wheel over a list box or tab bar did not scroll";
                }
            }
        }
    }

    // A value wider than its box or label, as it shows: the mouse resting on it gives it whole.
    static void valoresCompletos(QWidget *w, const char *momento)
    {
        for (QWidget *control : w->findChildren<QWidget *>()) {
            if (control->window() != w || !control->isVisible())
                continue;
            QString texto;
            if (auto *etiqueta = qobject_cast<QLabel *>(control); etiqueta && etiqueta->frameWidth() > 0)
                texto = etiqueta->text();
            else if (auto *caja = qobject_cast<QLineEdit *>(control); caja && caja->echoMode() == QLineEdit::Normal)
                texto = caja->text();
            else if (auto *lista = qobject_cast<QComboBox *>(control))
                texto = lista->currentText();
            // Only what is surely cut: wider than the whole inside of its frame.
            if (texto.isEmpty() || control->fontMetrics().horizontalAdvance(texto) <= control->contentsRect().width())
                continue;
            QToolTip::hideText();
            const QPoint centro = control->rect().center();
            QHelpEvent ayuda(QEvent::ToolTip, centro, control->mapToGlobal(centro));
            QApplication::sendEvent(control, &ayuda);
            EXPECT_EQ(QToolTip::text(), control->toolTip().isEmpty() ? texto : control->toolTip())
                << momento << ": " << control->objectName().toStdString() << " shows \"" << texto.toStdString()
                << "\" cut, and not whole in its tooltip";
        }
        QToolTip::hideText();
    }

    // Each tab of the window's visible tab strips clicked in turn, then the one shown before: the window keeps its
    // size and place. With VELTA_CAPTURAS set, each tab's picture is saved too.
    static void recorrePestanias(QWidget *w, const char *momento, const QString &captura)
    {
        const QRect antes = w->frameGeometry();
        for (QTabWidget *pestanias : w->findChildren<QTabWidget *>()) {
            if (pestanias->window() != w || !pestanias->isVisible())
                continue;
            const int mostrada = pestanias->currentIndex();
            for (int i = 0; i < pestanias->count(); ++i) {
                if (!pestanias->isTabVisible(i) || !pestanias->isTabEnabled(i) || i == mostrada)
                    continue;
                eligePestania(pestanias, i);
                QTest::qWait(10);
                EXPECT_EQ(comoTexto(w->frameGeometry()), comoTexto(antes))
                    << momento << ": the window changed its size as the tab \"" << pestanias->tabText(i).toStdString()
                    << "\" was shown";
                revisa(w, momento);
                guarda(w, QStringLiteral("%1-%2-%3").arg(captura, pestanias->objectName()).arg(i));
            }
            if (mostrada >= 0 && pestanias->currentIndex() != mostrada)
                eligePestania(pestanias, mostrada);
        }
    }

    // Prints the screen's report to the screen, as the user does, and again while the print button lets: the window
    // keeps its size and place.
    void imprime(QWidget *w)
    {
        QAbstractButton *boton = nullptr;
        if (auto *control = w->findChild<Botones::BotonControl *>(QStringLiteral("CmdImprimir")))
            boton = control->boton();
        else
            boton = w->findChild<QAbstractButton *>(QStringLiteral("CmdImprimir"));
        ASSERT_NE(boton, nullptr);
        const QRect antes = w->frameGeometry();
        for (int vez = 1; vez <= 2 && boton->isEnabled(); ++vez) {
            const int previos = reportesMostrados;
            demo.prompts().responde(Prompts::Respuesta::No); // "Pantalla"
            pulsa(boton);
            QTest::qWait(20);
            EXPECT_EQ(reportesMostrados, previos + 1)
                << "no report was shown: " << demo.prompts().textos().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(comoTexto(w->frameGeometry()), comoTexto(antes))
                << "the window changed its size as the report printed, time " << vez;
            revisa(w, "impreso");
        }
        EXPECT_TRUE(demo.prompts().sinRespuestasPendientes());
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

    // Presses the screen's "Consultar" as it opened: the matters it lists are shown.
    void consulta(QDialog *d)
    {
        auto *boton = d->findChild<Botones::BotonControl *>(QStringLiteral("CmdConsultar"));
        ASSERT_NE(boton, nullptr);
        pulsa(boton->boton());
        QTest::qWait(50);
        EXPECT_TRUE(demo.prompts().vacio()) << "nothing was listed: " << demo.prompts().ultimo().texto.toStdString();
    }

    // With VELTA_CAPTURAS set, a picture of the window and, under a window manager, of the whole screen as the user
    // sees it (the window's frame, the task bar's room).
    static void guarda(QWidget *d, const QString &nombre)
    {
        const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
        if (carpeta.isEmpty())
            return;
        guardaCaptura(d, carpeta, nombre + QStringLiteral(".png"));
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            EXPECT_TRUE(
                d->screen()->grabWindow(0).save(QDir(carpeta).filePath(nombre + QStringLiteral("-pantalla.png"))));
        }
    }

    // What every screen goes through once open: fitted and in view, its tabs shown, a matter shown where it
    // shows one, its report printed where asked; the window keeping its size and place all along.
    void prueba(QDialog *d, Carga carga, Imprime imprimir, const QString &captura)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d, EsperaHolgadaMs));
        // Under a window manager, the window is kept within the screen again once it has been framed.
        QTest::qWait(QGuiApplication::platformName() == QLatin1String("offscreen") ? 20 : 250);
        revisa(d, "abierta");
        guarda(d, captura + QStringLiteral("-0"));
        ruedaSobreListas(d);
        recorrePestanias(d, "abierta", captura + QStringLiteral("-0"));
        if (imprimir == Imprime::Si)
            imprime(d);
        if (carga == Carga::Ninguna)
            return;
        const QRect antes = d->frameGeometry();
        if (carga == Carga::Consulta)
            consulta(d);
        else
            muestraAsunto(d, carga);
        EXPECT_EQ(comoTexto(d->frameGeometry()), comoTexto(antes))
            << "the screen moved or grew as the matter was shown";
        revisa(d, "cargada");
        valoresCompletos(d, "cargada");
        guarda(d, captura);
        recorrePestanias(d, "cargada", captura);
    }

    DemoDePrueba demo;
    std::unique_ptr<FrmInicial> ventana;
    int reportesMostrados = 0;
};

TEST_F(PantallasEnLaptop, CadaPantallaDelMenuCabeYNoCambiaDeTamanio)
{
    for (const PorMenu &caso : PantallasDelMenu) {
        SCOPED_TRACE(caso.menu);
        demo.prompts().limpia();
        const QString menu = QString::fromLatin1(caso.menu);
        QString abierta = abreYCierraModal(
            [&] { ventana->menu(menu)->trigger(); }, [&](QDialog *d) { prueba(d, caso.carga, caso.imprime, menu); });
        if (abierta.isEmpty()) {
            // A screen that opens without a modal loop, beside the main window.
            if (auto *d = ventana->findChild<QDialog *>(QString::fromLatin1(caso.pantalla)); d && d->isVisible()) {
                abierta = d->objectName();
                prueba(d, caso.carga, caso.imprime, menu);
                d->reject();
            }
        }
        EXPECT_EQ(abierta, QString::fromLatin1(caso.pantalla));
        ventana->activateWindow();
    }
}

// The same as a user of an area that hands its matters to internal areas (a department of the demo's directorate
// of basic education): the follow-up screens show the matter's general status and the area's beside its folio, and
// the internal areas' tabs.
class PantallasEnLaptopConAreasInternas : public PantallasEnLaptop {
protected:
    PantallasEnLaptopConAreasInternas()
        : PantallasEnLaptop(QStringLiteral("enlace"))
    {
    }
};

// Each screen of the menu that shows a matter, those the user's role opens.
TEST_F(PantallasEnLaptopConAreasInternas, CadaPantallaQueMuestraUnAsuntoCabeYNoCambiaDeTamanio)
{
    ASSERT_TRUE(demo.sesion().AreaHabilitada)
        << "the demo's area " << demo.sesion().CveArea.toStdString() << " does not work with internal areas";
    QStringList probadas;
    for (const PorMenu &caso : PantallasDelMenu) {
        const QString menu = QString::fromLatin1(caso.menu);
        if (caso.carga == Carga::Ninguna || !ventana->menu(menu)->isEnabled())
            continue;
        SCOPED_TRACE(caso.menu);
        demo.prompts().limpia();
        // The area's matters in follow-up name no municipality of their interested party.
        const Carga carga = caso.carga == Carga::EnSeguimientoConLugar ? Carga::EnSeguimiento : caso.carga;
        const QString abierta = abreYCierraModal([&] { ventana->menu(menu)->trigger(); },
            [&](QDialog *d) { prueba(d, carga, caso.imprime, QStringLiteral("areas-internas-") + menu); });
        EXPECT_EQ(abierta, QString::fromLatin1(caso.pantalla));
        probadas << menu;
        ventana->activateWindow();
    }
    for (const char *menu : {"MnuSeguimientoAsunto", "MnuSeguimientoConsulta"})
        EXPECT_TRUE(probadas.contains(QLatin1String(menu))) << menu << " was not opened";

    // The change of a follow-up, which shows the internal area's own: the clerk's role does not open it, the head
    // of the area's does; here it is made as the menu makes it.
    demo.prompts().limpia();
    std::unique_ptr<QDialog> cambio;
    QString clase;
    abreYCierraModal(
        [&] {
            cambio = std::make_unique<FrmCambiarSeguimiento>(demo.sesion(), ventana.get());
            MuestraModal(demo.sesion(), cambio.get());
        },
        [&](QDialog *d) {
            clase = QString::fromLatin1(d->metaObject()->className());
            prueba(d, Carga::EnSeguimiento, Imprime::No, QStringLiteral("areas-internas-FrmCambiarSeguimiento"));
        });
    EXPECT_EQ(clase, QStringLiteral("FrmCambiarSeguimiento"));
}

// The screens other screens open, made as their opener makes them, each over a matter of the demo where it
// shows one; the older follow-up screens also after a matter is shown.
TEST_F(PantallasEnLaptop, CadaPantallaAbiertaPorOtraCabeYNoCambiaDeTamanio)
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
    Reportes::Reporte reporte(
        Reportes::diseno(QStringLiteral("CatCargos")), QStringLiteral("SECRETARÍA DE EDUCACIÓN"), QVariantList{});
    reporte.carga(s.conexion());
    using Fabrica = std::function<QDialog *(QWidget *)>;
    const struct {
        const char *pantalla;
        Fabrica fabrica;
        Carga carga = Carga::Ninguna;
    } casos[] = {
        {"FrmBuscarReg", [&](QWidget *p) { return new FrmBuscarReg(s, nullptr, p); }},
        {"FrmAsuntosEnTramite", [&](QWidget *p) { return new FrmAsuntosEnTramite(s, {}, p); }, Carga::Consulta},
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
        // The catalogs that other catalogs open on the key chosen in them.
        {"FrmCatTipoAsuntos",
            [&](QWidget *p) {
                return new FrmCatTipoAsuntos(s,
                    s.conexion().valor(QStringLiteral("SELECT MIN(CveCatAsunto) FROM CategoriaAsuntos")).toString(), p);
            }},
        {"FrmCatLocalidades",
            [&](QWidget *p) {
                return new FrmCatLocalidades(
                    s, s.conexion().valor(QStringLiteral("SELECT MIN(CveMunicipio) FROM Municipios")).toString(), p);
            }},
        {"FrmCatRol_Opcion",
            [&](QWidget *p) {
                return new FrmCatRol_Opcion(
                    s, s.conexion().valor(QStringLiteral("SELECT MIN(ClaveRol) FROM Roles")).toString(), p);
            }},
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
                prueba(d, caso.carga, Imprime::No, QString::fromLatin1(caso.pantalla));
            });
        EXPECT_EQ(clase, QString::fromLatin1(caso.pantalla));
        ventana->activateWindow();
    }

    // The report preview opens maximised, its close button in view.
    demo.prompts().limpia();
    const QString vista = abreYCierraModal([&] { FrmVerReporte::muestra(s, reporte, ventana.get()); },
        [&](QDialog *d) {
            QTest::qWait(20);
            revisa(d, "abierta");
        });
    EXPECT_EQ(vista, QStringLiteral("FrmVerReporte"));
}

// The table above pairs each item with the screen it must open, written apart from the menu's own description: an
// item missing from it would skip these checks, and an item pointed at another existing screen differs from its pair.
TEST(PantallasEnLaptopTabla, CadaItemDelMenuConSuPantalla)
{
    QStringList enElMenu;
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos()) {
        if (!e.pantalla)
            continue;
        enElMenu << QString::fromLatin1(e.nombre);
        const auto caso = std::find_if(std::begin(PantallasDelMenu), std::end(PantallasDelMenu),
            [&](const PorMenu &c) { return qstrcmp(c.menu, e.nombre) == 0; });
        if (caso == std::end(PantallasDelMenu)) {
            ADD_FAILURE() << e.nombre << " opens a screen and is missing from the table";
            continue;
        }
        EXPECT_EQ(MenuPrincipal::nombreDe(*e.pantalla), QString::fromLatin1(caso->pantalla)) << e.nombre;
    }
    for (const PorMenu &caso : PantallasDelMenu)
        EXPECT_TRUE(enElMenu.contains(QString::fromLatin1(caso.menu))) << caso.menu << " opens no screen";
}

} // namespace
