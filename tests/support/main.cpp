#include "app/Escritorio.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The screens under test look as the program shows them.
    Escritorio::prepara();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
