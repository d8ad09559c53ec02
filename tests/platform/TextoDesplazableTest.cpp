#include "platform/TextoDesplazable.h"
#include "support/Esperas.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Guards against the banner pausing, losing characters or scrolling the wrong way.
TEST(TextoDesplazable, RotaUnCaracterALaIzquierdaYVuelveAlInicio)
{
    TextoDesplazable banner;
    banner.setCaption(QStringLiteral("Hola  "));
    EXPECT_EQ(banner.textoVisible(), QStringLiteral("Hola  "));
    const QStringList esperado = {QStringLiteral("ola  H"), QStringLiteral("la  Ho"), QStringLiteral("a  Hol"),
        QStringLiteral("  Hola"), QStringLiteral(" Hola "), QStringLiteral("Hola  ")};
    for (const QString &texto : esperado) {
        banner.desplaza();
        EXPECT_EQ(banner.textoVisible(), texto);
    }
    // Its own timer drives it.
    banner.setInterval(20);
    banner.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return banner.textoVisible() != QLatin1String("Hola  "); }, EsperaHolgadaMs));
    EXPECT_EQ(banner.Caption(), QStringLiteral("Hola  "));
}

} // namespace
