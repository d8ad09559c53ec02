/*
 * Checks the screen that reports concluded or unconcluded matters of the user's own area over a
 * period. One test inserts five matters placed around the limits of the period, opens the form,
 * sets the two dates and prints once per option. Each run must carry the right parameters and
 * exactly one folio.
 */
#include "reports/FrmRepConcluidaYSinConcluir.h"
#include "reports/PantallaDeReporte.h"

#include <QDateEdit>
#include <QLocale>
#include <QRadioButton>

namespace {

// Adds nothing to the base; it exists so that the tests have a suite name of their own to be
// instantiated under.
class FrmRepConcluidaYSinConcluirTest : public PantallaDeReporte { };

// Guards against concluded and unconcluded mixed up, the area left open to another than the user's, and
// a period that loses its last day or takes the next one.
TEST_P(FrmRepConcluidaYSinConcluirTest, ConcluidaYSinConcluir)
{
    const auto asunto = [&](const char *folio, const char *area, const QDateTime &captura, const char *estatus) {
        insertaAsunto(c(), QString::fromLatin1(folio), QStringLiteral("2026"), QString::fromLatin1(area),
            {{QStringLiteral("FechaEnvioALaUAS"), captura},
                {QStringLiteral("CveEstatusAsunto"), QString::fromLatin1(estatus)}});
    };
    // The period tested is 1 to 2 April. This matter lies on its first instant and 00031 on its
    // last second, one for each option.
    asunto("00030", "001", a(2026, 4, 1), "CONCLUIDO");
    asunto("00031", "001", a(2026, 4, 2, 23, 59, 59), "ENTRAMITE");
    // Midnight of 3 April is the excluded upper limit. Being concluded, it would show up beside
    // 00030 if that limit were taken in.
    asunto("00032", "001", a(2026, 4, 3), "CONCLUIDO");
    // One second before the period starts, and unconcluded, so a lower limit set too early would
    // list it beside 00031.
    asunto("00033", "001", a(2026, 3, 31, 23, 59, 59), "CAPTURADO");
    asunto("00034", "002", a(2026, 4, 1), "CONCLUIDO");

    FrmRepConcluidaYSinConcluir forma(s());
    forma.show();
    auto *area = forma.findChild<CmbClaveDescrip *>(QStringLiteral("CmbArea"));
    EXPECT_EQ(area->Text(), QStringLiteral("DIRECCIÓN GENERAL - 001"));
    EXPECT_TRUE(forma.findChild<QRadioButton *>(QStringLiteral("OptConcluida"))->isChecked());
    // The area is locked to the user's: the report is always of the user's own area.
    EXPECT_FALSE(area->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"))->isEnabled());
    eligeFecha(forma.findChild<QDateEdit *>(QStringLiteral("DTPDesde")), QDate(2026, 4, 1));
    eligeFecha(forma.findChild<QDateEdit *>(QStringLiteral("DTPHasta")), QDate(2026, 4, 2));
    // The default locale, so the expected short dates follow the settings of the machine running
    // the test instead of one fixed format.
    const QLocale local;
    struct Caso {
        const char *opcion;
        const char *tipo;
        QStringList folios;
    };
    for (const Caso &caso : {Caso{"OptConcluida", "Concluida", {QStringLiteral("00030/2026")}},
             Caso{"OptSinConcluir", "No Concluida", {QStringLiteral("00031/2026")}}}) {
        SCOPED_TRACE(caso.tipo);
        pulsa(forma.findChild<QRadioButton *>(QLatin1String(caso.opcion)));
        imprime(&forma);
        EXPECT_EQ(ultima().reporte, QStringLiteral("TKMRAsuntosConcluidosYSinConcluir"));
        // The period travels twice: as text with the days chosen, 1 and 2 April, and as limits
        // from 1 April up to 3 April, the day after the last one.
        EXPECT_EQ(ultima().parametros,
            QVariantList({QStringLiteral("DIRECCIÓN GENERAL"), local.toString(QDate(2026, 4, 1), QLocale::ShortFormat),
                local.toString(QDate(2026, 4, 2), QLocale::ShortFormat), QString::fromLatin1(caso.tipo), a(2026, 4, 1),
                a(2026, 4, 3), QStringLiteral("001")}));
        EXPECT_EQ(ultima().folios, caso.folios);
    }
}

VELTA_EN_AMBOS_MOTORES(FrmRepConcluidaYSinConcluirTest);

} // namespace
