#include "app/DialogoSinCierre.h"
#include "support/Esperas.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Guards against a dialog without a close box that Esc or Enter (through a default button) can still close;
// its own buttons close it.
TEST(DialogoSinCierre, SoloSusBotonesLoCierran)
{
    DialogoSinCierre dialogo;
    auto *boton = new QPushButton(QStringLiteral("Aceptar"), &dialogo);
    boton->setDefault(true);
    QSignalSpy pulsado(boton, &QPushButton::clicked);
    QObject::connect(boton, &QPushButton::clicked, &dialogo, &QDialog::accept);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo, EsperaHolgadaMs));
    EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);

    for (const Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(&dialogo, tecla);
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(pulsado.count(), 0);

    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

} // namespace
