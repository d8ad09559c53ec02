#include "reports/FrmRepPlantillaAcuerdo.h"
#include "controls/SelectorDeFolios.h"
#include "reports/PantallaDeReporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

class FrmRepPlantillaAcuerdoTest : public PantallaDeReporte { };

// Guards against the list kept in the order of adding on this screen (it is sorted here), the signature box
// ticked at load, and an empty list printed or writing the scratch table.
TEST_P(FrmRepPlantillaAcuerdoTest, ListaOrdenadaYRechazoDeListaVacia)
{
    insertaAsunto(c(), QStringLiteral("00012"), QStringLiteral("2026"), QStringLiteral("001"));
    insertaAsunto(c(), QStringLiteral("00003"), QStringLiteral("2025"), QStringLiteral("001"));
    FrmRepPlantillaAcuerdo forma(s());
    forma.show();
    EXPECT_EQ(forma.windowTitle(), QStringLiteral("Reporte de Acuerdo"));
    EXPECT_FALSE(forma.findChild<QCheckBox *>(QStringLiteral("ChkFirma"))->isChecked());
    imprime(&forma, std::nullopt);
    EXPECT_EQ(p().textos(), QStringList({QStringLiteral("Es necesario capturar al menos un folio. ;(")}));
    EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_EQ(c().valor(QStringLiteral("SELECT COUNT(*) FROM TKMSTablaTmp")).toInt(), 0);

    auto *folio = forma.findChild<QLineEdit *>(QStringLiteral("txtFolio"));
    auto *anio = forma.findChild<QComboBox *>(QStringLiteral("CboAnio"));
    for (const auto &[f, a] : {std::pair{"00012", "2026"}, {"00003", "2025"}}) {
        anio->setEditText(QString::fromLatin1(a));
        QTest::keyClicks(folio, QString::fromLatin1(f));
        QTest::keyClick(anio, Qt::Key_Return);
    }
    EXPECT_EQ(forma.findChild<SelectorDeFolios *>()->elementos(),
        QStringList({QStringLiteral("00003/2025"), QStringLiteral("00012/2026")}));
}

VELTA_EN_AMBOS_MOTORES(FrmRepPlantillaAcuerdoTest);

} // namespace
