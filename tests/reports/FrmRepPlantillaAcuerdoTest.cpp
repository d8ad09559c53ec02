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
        escribeEn(anio, QString::fromLatin1(a));
        escribeEn(folio, QString::fromLatin1(f));
        QTest::keyClick(anio, Qt::Key_Return);
    }
    EXPECT_EQ(forma.findChild<SelectorDeFolios *>()->elementos(),
        QStringList({QStringLiteral("00003/2025"), QStringLiteral("00012/2026")}));
}

// Guards against the report printed from other matters or parameters than picked: the picked matters of the
// area in the list's order, field 2 the signature flag as text, field 3 false, field 4 the area option; no
// scratch row left behind, also after "Cancelar".
TEST_P(FrmRepPlantillaAcuerdoTest, ImprimeLosFoliosElegidos)
{
    for (const char *folio : {"00012", "00003"})
        insertaAsunto(c(), QString::fromLatin1(folio), QStringLiteral("2026"), QStringLiteral("001"));
    insertaAsunto(c(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("002"));
    s().NombreArea = QStringLiteral("DIRECCIÓN GENERAL");
    s().AreaHabilitada = true;
    FrmRepPlantillaAcuerdo forma(s());
    forma.show();
    auto *folio = forma.findChild<QLineEdit *>(QStringLiteral("txtFolio"));
    auto *anio = forma.findChild<QComboBox *>(QStringLiteral("CboAnio"));
    escribeEn(anio, QStringLiteral("2026"));
    for (const char *f : {"00012", "00003"}) {
        escribeEn(folio, QString::fromLatin1(f));
        QTest::keyClick(folio, Qt::Key_Return);
    }
    const auto filasDeSesion = [&] {
        return c()
            .valor(QStringLiteral("SELECT COUNT(*) FROM TKMSTablaTmp WHERE IdSesion = ?"), {c().idSesion()})
            .toInt();
    };

    imprime(&forma);
    EXPECT_EQ(ultima().reporte, QStringLiteral("TKMRAcuerdo"));
    EXPECT_EQ(ultima().folios, QStringList({QStringLiteral("00003/2026"), QStringLiteral("00012/2026")}));
    EXPECT_EQ(
        ultima().parametros, QVariantList({QStringLiteral("DIRECCIÓN GENERAL"), QStringLiteral("false"), false, true}));
    pulsa(forma.findChild<QCheckBox *>(QStringLiteral("ChkFirma")));
    imprime(&forma, Prompts::Respuesta::Cancelar);
    EXPECT_EQ(m_corridas.size(), 1u);
    EXPECT_EQ(filasDeSesion(), 0);
    imprime(&forma);
    EXPECT_EQ(ultima().parametros.at(1), QStringLiteral("true"));
    EXPECT_EQ(filasDeSesion(), 0);
}

// Guards against a failed read reported as a report or followed by the destination question: the failure box
// with the error, nothing asked, nothing previewed.
TEST_P(FrmRepPlantillaAcuerdoTest, UnaLecturaFallidaMuestraLaFalla)
{
    insertaAsunto(c(), QStringLiteral("00012"), QStringLiteral("2026"), QStringLiteral("001"));
    FrmRepPlantillaAcuerdo forma(s());
    forma.show();
    escribeEn(forma.findChild<QComboBox *>(QStringLiteral("CboAnio")), QStringLiteral("2026"));
    auto *folio = forma.findChild<QLineEdit *>(QStringLiteral("txtFolio"));
    escribeEn(folio, QStringLiteral("00012"));
    QTest::keyClick(folio, Qt::Key_Return);
    m_s->duenio().ejecuta(QStringLiteral("DROP TABLE TKMSTablaTmp"));
    imprime(&forma, std::nullopt);
    EXPECT_TRUE(m_corridas.empty());
    ASSERT_EQ(p().textos().size(), 1);
    EXPECT_TRUE(p().textos()[0].startsWith(QStringLiteral("No es posible imprimir el reporte.")));
    EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Critico);
}

VELTA_EN_AMBOS_MOTORES(FrmRepPlantillaAcuerdoTest);

} // namespace
