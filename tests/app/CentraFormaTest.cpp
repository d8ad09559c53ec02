#include "app/Generales.h"
#include "support/SesionDePrueba.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Guards against a dialog centred over the main window ending up partly off the screen (a negative left or top,
// its bottom cut) where it is wider or taller than the main window or the screen.
TEST(CentraForma, DejaLaVentanaDentroDeLaPantalla)
{
    const QRect util = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *caso;
        QRect principal;
        QSize forma;
        QSize minimo;
        QSize esperado;
    } casos[] = {
        {"fits: centred over the main window", {200, 150, 800, 500}, {400, 300}, {}, {400, 300}},
        {"wider than the main window at the left edge", {0, 100, 300, 500}, {700, 300}, {}, {700, 300}},
        {"main window low on the screen", {300, 400, 700, 360}, {600, 650}, {}, {600, 650}},
        {"taller than the screen: made smaller", {0, 0, 1000, 700}, {900, 900}, {}, {900, util.height()}},
        {"taller than the screen, and cannot shrink", {0, 0, 1000, 700}, {900, 900}, {900, 900}, {900, 900}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        SesionDePrueba t;
        QWidget principal;
        principal.setGeometry(c.principal);
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
        t.sesion().FrmInicial = &principal;
        QDialog forma(&principal);
        forma.setMinimumSize(c.minimo);
        forma.resize(c.forma);

        CentraForma(t.sesion(), &forma);
        forma.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma));

        const QRect marco = forma.frameGeometry();
        EXPECT_LE(forma.height(), c.esperado.height());
        EXPECT_EQ(forma.width(), c.esperado.width());
        EXPECT_GE(marco.left(), util.left());
        EXPECT_GE(marco.top(), util.top());
        if (c.minimo.isEmpty()) {
            EXPECT_TRUE(util.contains(marco))
                << marco.x() << "," << marco.y() << " " << marco.width() << "x" << marco.height();
            // Still over the main window's middle where the screen leaves room for it.
            QRect centrada(QPoint(), c.forma);
            centrada.moveCenter(c.principal.center());
            if (util.contains(centrada)) {
                EXPECT_LE((marco.center() - principal.frameGeometry().center()).manhattanLength(), 8);
            }
        }
    }
}

} // namespace
