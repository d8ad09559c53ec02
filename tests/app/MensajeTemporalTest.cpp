#include "app/MensajeTemporal.h"
#include "support/ALaVista.h"
#include "support/Esperas.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Guards against the wait banner placed at the foot of a control that the window's scrolled content holds out of
// view (the window as a scrolled form on a small screen): it showed below the window's edge, where nobody sees it.
// Where the foot is in view the banner still sits just above it.
TEST(MensajeTemporal, SeVeEnteroAunqueSuPieEsteFueraDeVista)
{
    const struct {
        const char *caso;
        bool alFinal; // the content scrolled down to the foot
    } casos[] = {{"pie fuera de vista", false}, {"pie a la vista", true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        QWidget ventana;
        auto *area = new QScrollArea(&ventana);
        auto *contenido = new QWidget;
        contenido->setFixedSize(380, 1000);
        auto *pie = new QLabel(QStringLiteral("Resumen"), contenido);
        pie->setGeometry(10, 900, 300, 60);
        area->setWidget(contenido);
        (new QVBoxLayout(&ventana))->addWidget(area);
        auto *banner = new MensajeTemporal(&ventana);
        banner->AlPieDe(pie);
        ventana.resize(420, 300);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana, EsperaHolgadaMs));
        if (caso.alFinal)
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        banner->LeyendaProceso(QStringLiteral("Verificando la ortografía"));
        banner->show();
        EXPECT_TRUE(aLaVista(banner));
        if (caso.alFinal) {
            // Its last row of pixels on the foot's.
            EXPECT_EQ(banner->geometry().bottom() + 1, pie->mapTo(&ventana, pie->rect().bottomLeft()).y());
        }
    }
}

} // namespace
