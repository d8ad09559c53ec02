#include "app/Botones.h"

#include <QFontInfo>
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
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(caso.nombre))).family().toStdString(), caso.sustituto);
    }
    // As a screen's button shows it.
    Botones::CmdGuardar guardar;
    EXPECT_EQ(QFontInfo(guardar.boton()->font()).family().toStdString(), "Comic Neue");
}

} // namespace
