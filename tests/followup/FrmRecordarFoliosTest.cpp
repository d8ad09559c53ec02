#include "followup/FrmRecordarFolios.h"
#include "app/Botones.h"
#include "db/Fechas.h"
#include "db/procedures/Acceso.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FrmRecordarFoliosTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
    }

    void asunto(const char *folio, const char *anio, const char *area, const QDateTime &recordatorio)
    {
        insertaAsunto(m_s->c(), QString::fromLatin1(folio), QString::fromLatin1(anio), QString::fromLatin1(area),
            {{QStringLiteral("FechaRecordatorio"), recordatorio},
                {QStringLiteral("ResumenAsunto"),
                    QStringLiteral("RESUMEN %1 %2").arg(QLatin1String(folio), QLatin1String(area))}});
    }

    void abre()
    {
        m_forma = std::make_unique<FrmRecordarFolios>(m_s->sesion());
        m_forma->show();
        rejilla = m_forma->findChild<QTableView *>(QStringLiteral("DGFoliosARecordar"));
        resumen = m_forma->findChild<QPlainTextEdit *>(QStringLiteral("TxtAsunto"));
        ASSERT_TRUE(rejilla && resumen);
    }
    QStringList filas() const
    {
        QStringList f;
        for (int i = 0; i < rejilla->model()->rowCount(); ++i)
            f << rejilla->model()->index(i, 0).data().toString() + QLatin1Char('/')
                    + rejilla->model()->index(i, 1).data().toString() + QLatin1Char(' ')
                    + rejilla->model()->index(i, 2).data().toString();
        return f;
    }
    void cierra()
    {
        QTest::mouseClick(
            m_forma->findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
        EXPECT_FALSE(m_forma->isVisible());
    }

    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmRecordarFolios> m_forma;
    QTableView *rejilla = nullptr;
    QPlainTextEdit *resumen = nullptr;
};

// Guards against reminders of another day or time of day, the no-date value, a list narrowed to the user's area, a
// list out of year, folio and area order, folio and year columns wider than they need, a summary that does not
// follow the cursor, a list kept from an earlier opening, and a login notice that counts other areas' matters or
// announces one the list does not show.
TEST_P(FrmRecordarFoliosTest, LosDeHoyDeTodasLasAreas)
{
    const QDate hoy = QDate::currentDate();
    const QDateTime medianoche(hoy, QTime(0, 0));
    asunto("00005", "2026", "001", medianoche);
    asunto("00003", "2025", "002", medianoche);
    asunto("00002", "2026", "002", medianoche);
    asunto("00002", "2026", "001", medianoche);
    asunto("00006", "2026", "001", QDateTime(hoy, QTime(10, 30)));
    asunto("00007", "2026", "001", QDateTime(hoy, QTime(0, 0, 1)));
    asunto("00008", "2026", "001", medianoche.addDays(-1));
    asunto("00009", "2026", "002", Fechas::FechaNula());
    asunto("00010", "2026", "002", medianoche.addDays(1));
    abre();
    EXPECT_EQ(m_forma->windowTitle(), QStringLiteral("Folios a recordar el día de hoy"));
    EXPECT_EQ(filas(),
        QStringList({"00003/2025 RESUMEN 00003 002", "00002/2026 RESUMEN 00002 001", "00002/2026 RESUMEN 00002 002",
            "00005/2026 RESUMEN 00005 001"}));
    const QStringList titulos = {"Folio", "Año", "Asunto"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rejilla->model()->headerData(i, Qt::Horizontal).toString(), titulos.at(i));
    // Folio and year as wide as they need, the summary taking the rest of the grid.
    for (const int c : {0, 1})
        EXPECT_LT(rejilla->columnWidth(c) * 3, rejilla->columnWidth(2)) << c;
    EXPECT_EQ(rejilla->horizontalHeader()->length(), rejilla->viewport()->width());
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00003 002"));
    EXPECT_TRUE(resumen->isReadOnly());

    // The summary follows the cursor, moved by the keyboard or the mouse, to another row or another cell.
    rejilla->setFocus();
    QTest::keyClick(rejilla, Qt::Key_Down);
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00002 001"));
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(3, 1)).center());
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00005 001"));
    QTest::keyClick(rejilla, Qt::Key_Up);
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00002 002"));
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(0, 2)).center());
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00003 002"));
    EXPECT_TRUE(m_s->prompts().vacio());
    cierra();

    // The login's notice counts only the matters its area captured.
    EXPECT_TRUE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("001"), hoy));
    EXPECT_FALSE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("001"), hoy.addDays(1)));
    EXPECT_FALSE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("003"), hoy));
    m_s->c().ejecuta(
        QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio IN ('00002', '00005') AND CveAreaEnt = '001'"));
    // Only reminders at another time of day are left to the user's area: no notice for it, while the list, read
    // afresh as the screen opens, still holds the other area's.
    EXPECT_FALSE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("001"), hoy));
    EXPECT_TRUE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("002"), hoy));
    asunto("00011", "2025", "001", medianoche);
    abre();
    EXPECT_EQ(filas(),
        QStringList({"00003/2025 RESUMEN 00003 002", "00011/2025 RESUMEN 00011 001", "00002/2026 RESUMEN 00002 002"}));
    cierra();

    // No matter has today as reminder date: an empty list and summary, and the screen closes.
    m_s->c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio IN ('00002', '00003', '00011')"));
    abre();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(resumen->toPlainText().isEmpty());
    EXPECT_TRUE(m_s->prompts().vacio());
    cierra();
}

// Guards against a failed read that shows nothing or leaves the screen without a way out.
TEST_P(FrmRecordarFoliosTest, LecturaFallidaAvisaYCierra)
{
    m_s->duenio().ejecuta(
        QStringLiteral("ALTER TABLE DetalleDelAsunto RENAME COLUMN FechaRecordatorio TO Recordatorio"));
    abre();
    ASSERT_EQ(m_s->prompts().mostrados().size(), 1u);
    EXPECT_TRUE(
        m_s->prompts().ultimo().texto.startsWith(QStringLiteral("No fue posible leer los folios a recordar.\r\r")));
    EXPECT_TRUE(filas().isEmpty());
    cierra();
}

VELTA_EN_AMBOS_MOTORES(FrmRecordarFoliosTest);

} // namespace
