#include "app/Escritorio.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Off screen, the screens open on the office's smallest desktop, a 1366x768 laptop, not on Qt's 800x600.
    const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
    if (plataforma.isEmpty() || plataforma == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELTA_FIXTURES "/escritorio-1366x768.json");
    QApplication app(argc, argv);
    // The screens under test look as the program shows them.
    Escritorio::prepara();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
