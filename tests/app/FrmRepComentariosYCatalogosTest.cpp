/*
 * Opens two screens over a test session and checks them from outside: the texts and state of their
 * public controls, then what real mouse clicks do. The session's prompts record the messages
 * shown, so an empty record after a click means that the button said nothing. Each test builds its
 * own session and form, so neither depends on the other having run.
 */
#include "app/FrmCatalogos.h"
#include "app/FrmRepComentarios.h"
#include "support/SesionDePrueba.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Keeps the order of the list it is given, so comparing the result checks the buttons' order as
// well as their texts, mnemonic ampersands included.
QStringList textos(const QList<QPushButton *> &botones)
{
    QStringList r;
    for (const QPushButton *b : botones)
        r << b->text();
    return r;
}

// Guards against the comments browser missing a control of its layout, showing what must stay hidden, doing
// anything but close, or starting on other dates than now.
TEST(FrmRepComentarios, ComoSeDisponeYSoloCierra)
{
    SesionDePrueba t;
    // Taken before the form exists, with a second of slack for a date kept without milliseconds:
    // opened at 10:00:05.700 and held as 10:00:05.000, it is still later than 10:00:04.700.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    FrmRepComentarios f(t.sesion());
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Reporte de comentarios y/o sugerencias"));
    EXPECT_EQ(f.FraPeriodo->title(), QStringLiteral("Período"));
    EXPECT_EQ(f.OptHoy->text(), QStringLiteral("Del día de hoy"));
    EXPECT_TRUE(f.OptHoy->isChecked());
    EXPECT_EQ(f.OptRango->text(), QStringLiteral("Un rango de fechas"));
    EXPECT_EQ(f.OptInicio->text(), QStringLiteral("Desde el 19 de Abril 2005 (Inicio)"));
    for (QDateTimeEdit *fecha : {f.DTPFechaIni, f.DTPFechaFin}) {
        EXPECT_FALSE(fecha->isVisible());
        EXPECT_GE(fecha->dateTime(), antes);
        EXPECT_LE(fecha->dateTime(), QDateTime::currentDateTime());
    }
    EXPECT_EQ(f.LblFechaIni->text(), QStringLiteral("Inicial:"));
    EXPECT_EQ(f.LblFechaFin->text(), QStringLiteral("Final:"));
    // Only visible labels are gathered, so the two date labels read above must be hidden for this
    // list to match.
    QStringList etiquetas;
    for (const QLabel *l : f.findChildren<QLabel *>())
        if (l->isVisible())
            etiquetas << l->text();
    EXPECT_EQ(etiquetas, QStringList({"Usuario:", "Fecha de envío:", "Comentario:"}));
    EXPECT_TRUE(f.TxtComentario->isReadOnly());
    EXPECT_EQ(textos(f.findChildren<QPushButton *>()),
        QStringList({"&Primero", "&Anterior", "&Siguiente", "&Ultimo", "&Imprimir", "&Cerrar"}));

    // The other buttons have no handlers.
    for (QPushButton *b : {f.CmdPrimero, f.CmdAnterior, f.CmdSiguiente, f.CmdUltimo, f.CmdImprimir})
        QTest::mouseClick(b, Qt::LeftButton);
    // Checked before the click on CmdCerrar, which hides the form and would mask an earlier button
    // closing it.
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(t.prompts().vacio());
    QTest::mouseClick(f.CmdCerrar, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
}

// Guards against the catalog mock-up doing more than naming what each picture button is to do.
TEST(FrmCatalogos, LosBotonesSoloNombranSuTarea)
{
    SesionDePrueba t;
    FrmCatalogos f(t.sesion());
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Form1"));
    EXPECT_FALSE(f.GrdCatalogo->isVisible());
    EXPECT_EQ(f.FraDatos->title(), QStringLiteral("Datos del catálogo"));
    EXPECT_EQ(f.FraDatos->findChildren<QLineEdit *>().size(), 2);
    const std::pair<QPushButton *, const char *> avisos[] = {
        {f.Command1, "mostrar grid con todos los regs. "},
        {f.Command2, "mostrar en vista preliminar el reporte"},
        {f.Command3, "pedir clave de registro a buscar"},
        {f.Command4, "cerrar el grid y desplegar en los controles os datos del reg. posicionado en el grid"},
    };
    for (const auto &[boton, aviso] : avisos) {
        EXPECT_FALSE(boton->icon().isNull());
        // Without this, the second button would find two messages and fail the count of one.
        t.prompts().limpia();
        QTest::mouseClick(boton, Qt::LeftButton);
        ASSERT_EQ(t.prompts().mostrados().size(), 1u);
        // The match is exact, down to the space that ends the first notice.
        EXPECT_EQ(t.prompts().ultimo().texto, QString::fromUtf8(aviso));
        EXPECT_EQ(t.prompts().ultimo().titulo, QStringLiteral("VELTA"));
        EXPECT_EQ(t.prompts().ultimo().botones, Prompts::Botones::Aceptar);
    }
    // Drops the notice left by Command4, so the final check for no messages covers just the six
    // buttons below.
    t.prompts().limpia();
    const QList<QPushButton *> sinCodigo
        = {f.CmdAgregar, f.CmdCorregir, f.CmdEliminar, f.CmdCerrar, f.CmdGuardar, f.CmdCancelar};
    EXPECT_EQ(
        textos(sinCodigo), QStringList({"&Agregar", "Corre&gir", "&Eliminar", "&Cerrar", "&Guargar", "Ca&ncelar"}));
    // CmdCerrar is among these, so the form still being visible afterwards shows that it does not
    // close the screen.
    for (QPushButton *b : sinCodigo)
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(t.prompts().vacio());
}

} // namespace
