#include "routing/FrmAreasQueTienenDelElAsunto.h"
#include "app/Botones.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QGroupBox>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FrmAreasQueTienenDelElAsuntoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        Conexion &c = m_s->c();
        c.ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                 "('001', '002', 'ARCHIVO', '')"));
        // The same folio and year captured by two areas, both routed to ours: ours delegated to OFICINA and
        // ARCHIVO, the other area's to our head office; the other area keeps an internal area of its own too.
        insertaAsuntoTurnado(c, QStringLiteral("00012"), QStringLiteral("2026"), QStringLiteral("001"),
            {QStringLiteral("001"), QStringLiteral("002")});
        insertaAsuntoTurnado(
            c, QStringLiteral("00012"), QStringLiteral("2026"), QStringLiteral("002"), {QStringLiteral("000")});
        c.ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES "
                                 "('00012', '2026', '002', '001', '000')"));
    }

    // The ticked entries' names, in list order, of the dialog opened for the key.
    QStringList marcadas(const ClaveAsunto &clave)
    {
        m_forma = std::make_unique<FrmAreasQueTienenDelElAsunto>(m_s->sesion(), clave);
        m_forma->show();
        auto *lista = m_forma->findChild<QListWidget *>(QStringLiteral("LstAreasInternas"));
        EXPECT_TRUE(lista);
        QStringList nombres;
        for (int i = 0; lista && i < lista->count(); ++i) {
            m_todas << lista->item(i)->text();
            if (lista->item(i)->checkState() == Qt::Checked)
                nombres << lista->item(i)->text();
        }
        return nombres;
    }

    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmAreasQueTienenDelElAsunto> m_forma;
    QStringList m_todas;
};

// Guards against ticks taken from the other area's matter with the same folio and year, another area's internal
// areas listed, and ticks left over from an earlier matter.
TEST_P(FrmAreasQueTienenDelElAsuntoTest, MarcaLasDelAsuntoDeEsaAreaDeCaptura)
{
    struct Caso {
        const char *caso;
        ClaveAsunto clave;
        QStringList marcadas;
    };
    const std::vector<Caso> casos = {
        {"capturado aquí", {"00012", "2026", "001"}, {"OFICINA", "ARCHIVO"}},
        {"capturado por la otra área", {"00012", "2026", "002"}, {"Jefatura"}},
        {"asunto que no existe", {"00099", "2026", "001"}, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        m_todas.clear();
        EXPECT_EQ(marcadas(caso.clave), caso.marcadas);
        EXPECT_EQ(m_todas, QStringList({"Jefatura", "OFICINA", "ARCHIVO"}));
        EXPECT_TRUE(m_s->prompts().vacio());
    }
}

// Guards against ticks the user could change, and against a close that writes or fails to close.
TEST_P(FrmAreasQueTienenDelElAsuntoTest, SoloLecturaYCierra)
{
    marcadas({"00012", "2026", "001"});
    EXPECT_EQ(m_forma->windowTitle(), QStringLiteral("Areas que tienen delegado el asunto para seguimiento"));
    auto *marco = m_forma->findChild<QGroupBox *>(QStringLiteral("FraAreasInternas"));
    EXPECT_EQ(marco->title(), QStringLiteral("Areas internas responsables del seguimiento"));
    EXPECT_FALSE(marco->isEnabled());
    auto *lista = m_forma->findChild<QListWidget *>(QStringLiteral("LstAreasInternas"));
    EXPECT_EQ(lista->currentRow(), -1);
    // A click on the first entry's box changes nothing.
    const QRect fila = lista->visualItemRect(lista->item(0));
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, QPoint(fila.left() + 8, fila.center().y()));
    EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked);
    // No close box: only "&Cerrar" closes it.
    EXPECT_FALSE(m_forma->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QTest::mouseClick(m_forma->findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
    EXPECT_FALSE(m_forma->isVisible());
    EXPECT_EQ(m_s->c().valor(QStringLiteral("SELECT count(*) FROM Turno_AreaInterna")).toInt(), 4);
}

// Guards against a failed read that shows nothing or leaves the dialog without a way out.
TEST_P(FrmAreasQueTienenDelElAsuntoTest, LecturaFallidaAvisa)
{
    m_s->duenio().ejecuta(QStringLiteral("DROP TABLE Turno_AreaInterna"));
    EXPECT_TRUE(marcadas({"00012", "2026", "001"}).isEmpty());
    ASSERT_EQ(m_s->prompts().mostrados().size(), 1u);
    EXPECT_TRUE(m_s->prompts().ultimo().texto.startsWith(
        QStringLiteral("No fue posible leer las áreas internas del asunto.\r\r")));
    EXPECT_EQ(m_s->prompts().ultimo().icono, Prompts::Icono::Critico);
    QTest::mouseClick(m_forma->findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
    EXPECT_FALSE(m_forma->isVisible());
}

VELTA_EN_AMBOS_MOTORES(FrmAreasQueTienenDelElAsuntoTest);

} // namespace
