#include "app/Botones.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The test program starts as the program does (Escritorio::prepara, in support/main.cpp).

// Guards against a screen's Windows font falling back to whatever the machine has (a calligraphic italic for
// "Comic Sans MS"): each is drawn in the stand-in installed with the program.
TEST(Escritorio, FuentesDeWindowsConSusSustitutos)
{
    const struct {
        const char *nombre;
        const char *sustituto;
    } casos[] = {
        {"Comic Sans MS", "Comic Neue"},
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"MS Sans Serif", "DejaVu Sans"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(caso.nombre))).family().toStdString(), caso.sustituto);
    }
    // As a screen shows them: its button, and a box that names no font, whatever the machine's default is.
    Botones::CmdGuardar guardar;
    EXPECT_EQ(QFontInfo(guardar.boton()->font()).family().toStdString(), "Comic Neue");
    QLineEdit caja;
    EXPECT_EQ(QFontInfo(caja.font()).family().toStdString(), "DejaVu Sans");
}

} // namespace
