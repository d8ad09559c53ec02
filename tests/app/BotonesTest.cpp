/*
 * Exercises the shared command buttons and the wait banner as real widgets, sending them simulated
 * clicks and keys and reading back signals, focus, text and geometry. In the button tests, boton()
 * gives the inner button that receives the input and carries the name, caption and tool tip, while
 * presses are counted on the outer control's Click signal. A table of factories covers the button
 * classes; the other two button tests use CmdGuardar alone. Each test builds its own widgets, so
 * no state passes between them.
 */
#include "app/Botones.h"
#include "app/MensajeTemporal.h"
#include "support/Esperas.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the table. crea returns a new control without a parent, so the caller must own it.
// clase only labels failures and can differ from interno: CmdConsultaVarios expects the inner name
// "CmdConsulta".
struct CasoBoton {
    const char *clase;
    std::function<Botones::BotonControl *()> crea;
    const char *interno;
    const char *caption;
    const char *tooltip;
};

// Guards against a screen showing the wrong caption, tool tip or inner name on a shared button.
TEST(Botones, CaptionTooltipYNombreInterno)
{
    // Captions keep their ampersand because text() returns it along with the access key it marks.
    const std::vector<CasoBoton> casos = {
        {"CmdAceptar", [] { return new Botones::CmdAceptar; }, "CmdAceptar", "&Aceptar", "Confirmar acción"},
        {"CmdCambiaRegistro", [] { return new Botones::CmdCambiaRegistro; }, "CmdCambiaRegistro", "&Otro Reg",
            "Consultar otro registro"},
        {"CmdCancelar", [] { return new Botones::CmdCancelar; }, "CmdCancelar", "&Limpiar", "Limpiar Controles"},
        {"CmdCerrar", [] { return new Botones::CmdCerrar; }, "CmdCerrar", "&Cerrar", "Cerrar el formulario"},
        {"CmdConsultaVarios", [] { return new Botones::CmdConsultaVarios; }, "CmdConsulta", "&Consultar",
            "Realizar Consulta"},
        {"CmdEliminar", [] { return new Botones::CmdEliminar; }, "CmdEliminar", "&Eliminar", "Eliminar registro"},
        {"CmdGuardar", [] { return new Botones::CmdGuardar; }, "CmdGuardar", "&Guardar", "Almacenar los datos"},
        {"CmdImprimir", [] { return new Botones::CmdImprimir; }, "CmdImprimir", "&Imprimir",
            "Enviar reporte a pantalla o impresora"},
        {"CmdLimpiar", [] { return new Botones::CmdLimpiar; }, "CmdLimpiar", "&Limpiar", "Reestablecer campos"},
        {"CmdSeleccionar", [] { return new Botones::CmdSeleccionar; }, "CmdSeleccionar", "&Sel. Reg.",
            "Seleccionar y Cerrar"},
    };
    for (const auto &caso : casos) {
        std::unique_ptr<Botones::BotonControl> b(caso.crea());
        SCOPED_TRACE(caso.clase);
        EXPECT_EQ(b->boton()->objectName(), QString::fromLatin1(caso.interno));
        EXPECT_EQ(b->boton()->text(), QString::fromUtf8(caso.caption));
        EXPECT_EQ(b->boton()->toolTip(), QString::fromUtf8(caso.tooltip));
        // An exact count of one catches a press that is not passed on as well as one passed on
        // twice.
        QSignalSpy clic(b.get(), &Botones::BotonControl::Click);
        b->show();
        QTest::mouseClick(b->boton(), Qt::LeftButton);
        EXPECT_EQ(clic.count(), 1);
        // The host may stretch the control; the inner button keeps its size at the corner.
        b->setMinimumSize(0, 0);
        // resize() is held within the minimum and maximum sizes, so both limits are lifted first;
        // otherwise a control of fixed size would never reach 200 by 200.
        b->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        b->resize(200, 200);
        EXPECT_EQ(b->boton()->geometry().topLeft(), QPoint(0, 0));
    }
}

// Guards against a disabled save button still saving.
TEST(Botones, DeshabilitadoNoDisparaYAvisaDelCambio)
{
    Botones::CmdGuardar guardar;
    guardar.show();
    QSignalSpy clic(&guardar, &Botones::BotonControl::Click);
    QSignalSpy cambio(&guardar, &Botones::CmdGuardar::EnabledChanged);
    guardar.Enabled(false);
    EXPECT_FALSE(guardar.Enabled());
    EXPECT_EQ(cambio.count(), 1);
    QTest::mouseClick(guardar.boton(), Qt::LeftButton);
    EXPECT_EQ(clic.count(), 0);
    guardar.Enabled(true);
    // The same click now counts, which shows that the zero above came from the disabled state and
    // not from a click that missed.
    QTest::mouseClick(guardar.boton(), Qt::LeftButton);
    EXPECT_EQ(clic.count(), 1);
}

// Guards against the access key pressing a button without taking the focus (the field being left would then
// be skipped), or not pressing it at all, or pressing a disabled one.
TEST(Botones, TeclaDeAccesoLlevaElFocoYPresiona)
{
    QWidget ventana;
    auto *caja = new QLineEdit(&ventana);
    auto *guardar = new Botones::CmdGuardar(&ventana);
    guardar->move(0, 40);
    QSignalSpy clic(guardar, &Botones::BotonControl::Click);
    ventana.show();
    ventana.activateWindow();
    // Focus and access keys need an active window, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana, EsperaHolgadaMs));
    caja->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return caja->hasFocus(); }, EsperaHolgadaMs));
    // Alt+G matches the "&G" of "&Guardar"; the key goes to the text box, as when the clerk is
    // typing there.
    QTest::keyClick(caja, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(guardar->boton()->hasFocus());
    // The focus must have moved by the time the key returns, but the press may finish later, so it
    // is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return clic.count() == 1; }, EsperaHolgadaMs));

    guardar->Enabled(false);
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_G, Qt::AltModifier);
    QTest::qWait(150); // longer than a pressed button's animation
    // The spy is not cleared, so the total stays at the one click from the enabled press.
    EXPECT_EQ(clic.count(), 1);
}

// Guards against the banner losing its default captions, starting out visible, changing height
// when resized or cutting a long caption.
TEST(MensajeTemporal, LeyendaPorOmisionYAltoFijo)
{
    MensajeTemporal banner;
    auto *proceso = banner.findChild<QLabel *>(QStringLiteral("LblProceso"));
    auto *fija = banner.findChild<QLabel *>(QStringLiteral("LblLeyenda2"));
    // Both labels are found by object name, and a null here ends the test before they are used.
    ASSERT_TRUE(proceso && fija);
    EXPECT_EQ(proceso->text(), QStringLiteral("Leyenda en tiempo de diseño"));
    EXPECT_EQ(fija->text(), QStringLiteral("Espere un momento por favor ...."));
    EXPECT_FALSE(banner.isVisible());
    banner.LeyendaProceso(QStringLiteral("Generando reporte...."));
    EXPECT_EQ(proceso->text(), QStringLiteral("Generando reporte...."));
    const int alto = banner.height();
    // Asks for triple the height: only the width may follow, to 400.
    banner.resize(400, alto * 3);
    EXPECT_EQ(banner.height(), alto);
    EXPECT_EQ(banner.width(), 400);
    // A caption wider than the panel (a wide fallback font) widens it instead of being cut.
    banner.LeyendaProceso(QStringLiteral("Cargando y ejecutando el corrector ortográfico. Espere, por favor."));
    // Measured with the label's own font, so the check holds whichever font is in use.
    EXPECT_GE(proceso->width(), proceso->fontMetrics().horizontalAdvance(proceso->text()));
    EXPECT_LE(proceso->geometry().right(), banner.width());
    EXPECT_EQ(banner.height(), alto);
}

} // namespace
