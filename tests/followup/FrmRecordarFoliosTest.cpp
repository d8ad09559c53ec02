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
                {QStringLiteral("ResumenAsunto"), QStringLiteral("RESUMEN ") + QLatin1String(folio)}});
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
                    + rejilla->model()->index(i, 1).data().toString();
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

// Guards against reminders of another day or time of day, the no-date value, another area's matters listed,
// a list out of year and folio order, folio and year columns wider than they need, a summary that does not follow
// the cursor, and a login notice that disagrees with the list.
TEST_P(FrmRecordarFoliosTest, SoloLosDeHoyDelArea)
{
    const QDate hoy = QDate::currentDate();
    asunto("00005", "2026", "001", QDateTime(hoy, QTime(0, 0)));
    asunto("00003", "2025", "001", QDateTime(hoy, QTime(0, 0)));
    asunto("00002", "2026", "001", QDateTime(hoy, QTime(0, 0)));
    asunto("00006", "2026", "001", QDateTime(hoy, QTime(10, 30)));
    asunto("00007", "2026", "001", QDateTime(hoy.addDays(-1), QTime(0, 0)));
    asunto("00008", "2026", "001", Fechas::FechaNula());
    asunto("00009", "2026", "002", QDateTime(hoy, QTime(0, 0)));
    abre();
    EXPECT_EQ(m_forma->windowTitle(), QStringLiteral("Folios a recordar el día de hoy"));
    EXPECT_EQ(filas(), QStringList({"00003/2025", "00002/2026", "00005/2026"}));
    const QStringList titulos = {"Folio", "Año", "Asunto"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rejilla->model()->headerData(i, Qt::Horizontal).toString(), titulos.at(i));
    // Folio and year as wide as they need, the summary taking the rest of the grid.
    for (const int c : {0, 1})
        EXPECT_LT(rejilla->columnWidth(c) * 3, rejilla->columnWidth(2)) << c;
    EXPECT_EQ(rejilla->horizontalHeader()->length(), rejilla->viewport()->width());
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00003"));
    EXPECT_TRUE(resumen->isReadOnly());
    rejilla->setFocus();
    QTest::keyClick(rejilla, Qt::Key_Down);
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00002"));
    const QRect celda = rejilla->visualRect(rejilla->model()->index(2, 1));
    QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(resumen->toPlainText(), QStringLiteral("RESUMEN 00005"));
    EXPECT_TRUE(m_s->prompts().vacio());
    cierra();

    EXPECT_TRUE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("001"), hoy));
    EXPECT_FALSE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("001"), hoy.addDays(1)));
    m_s->c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio IN ('00002', '00003', '00005')"));
    // Only a reminder at another time of day is left: neither the notice nor the list.
    EXPECT_FALSE(ExistenRecordatoriosDelDia(m_s->c(), QStringLiteral("001"), hoy));
    abre();
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_TRUE(resumen->toPlainText().isEmpty());
    cierra();
}

// Guards against a failed read that shows nothing or leaves the screen without a way out.
TEST_P(FrmRecordarFoliosTest, LecturaFallidaAvisaYCierra)
{
    m_s->duenio().ejecuta(QStringLiteral("ALTER TABLE DetalleDelAsunto RENAME COLUMN FechaRecordatorio TO Recordatorio"));
    abre();
    ASSERT_EQ(m_s->prompts().mostrados().size(), 1u);
    EXPECT_TRUE(
        m_s->prompts().ultimo().texto.startsWith(QStringLiteral("No fue posible leer los folios a recordar.\r\r")));
    EXPECT_TRUE(filas().isEmpty());
    cierra();
}

VELTA_EN_AMBOS_MOTORES(FrmRecordarFoliosTest);

} // namespace
