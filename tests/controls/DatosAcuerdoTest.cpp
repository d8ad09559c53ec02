/*
 * Checks a panel that loads one matter's agreement from the database and shows it through labels,
 * a list and read-back values. Each test first inserts its own matters, then calls
 * ConsultaDatosAcuerdo with a matter key and an internal area key, and compares getters, child
 * widgets, signals and messages with what the rows should give. Several loads run on the same
 * panel in a row, so a value left over from the previous matter shows up as a failure. The fixture
 * prepares the area rows and the session's area before it hosts the panel.
 */
#include "controls/DatosAcuerdo.h"
#include "controls/PruebaDeControles.h"
#include "db/Fechas.h"
#include "support/AsuntosDePrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>

namespace {

class DatosAcuerdoTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        // Nulls the address and telephone of area 001, so the official inserted later without
        // either has none there to show. Internal area 003 gives the list its third row.
        ejecuta({QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                "('001', '003', 'CONTROL', '')"),
            QStringLiteral("UPDATE Areas SET Domicilio = NULL, Telefono = NULL WHERE CveArea = '001'")});
        // Set before the panel is hosted, so anything the panel reads from the session while it is
        // built or shown already sees 001.
        sesion().CveArea = QStringLiteral("001");
        panel = aloja<DatosAcuerdo>(QStringLiteral("DatosAcuerdo"));
        // isVisible() is true only when a widget's ancestors are shown too, so the visibility
        // checks depend on this call.
        muestra();
    }

    // Year and area are fixed to the values used by the matters inserted below, so a folio alone
    // picks the matter.
    static ClaveAsunto clave(const char *folio)
    {
        return {QString::fromLatin1(folio), QStringLiteral("2026"), QStringLiteral("001")};
    }
    QColor colorVencimiento() { return hijo<QLabel>("LblFechaVencimiento")->palette().color(QPalette::Window); }

    DatosAcuerdo *panel = nullptr;
};

// Guards the due-date colour boundary (the due day is still green), the banner and "No Tiene", the delivery
// text, the agreement date's form (the zero date before any load), and the official's missing address and
// telephone shown empty.
TEST_P(DatosAcuerdoTest, FechasYColores)
{
    // Due dates are relative to today, so the test does not age. 00001 falls due today at 00:00, a
    // moment already past when the test runs, so green is right only if days are compared, not
    // instants.
    const QDate hoy = QDate::currentDate();
    insertaAsuntoTurnado(bd(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"), {},
        {{QStringLiteral("FechaVencimiento"), QDateTime(hoy, QTime(0, 0))},
            {QStringLiteral("FechaDeAcuerdo"), QDateTime(QDate(2026, 3, 5), QTime(9, 15, 30))}});
    insertaAsuntoTurnado(bd(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"), {},
        {{QStringLiteral("FechaVencimiento"), QDateTime(hoy.addDays(-1), QTime(0, 0))},
            {QStringLiteral("FechaEntregaFisica"), QDateTime(QDate(2026, 3, 6), QTime(0, 0))}});
    ejecuta({QStringLiteral("INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea) VALUES ('002', 'BETO',"
                            " '001')")});
    // No due date is given here, which is the case that must show "No Tiene" instead of the
    // banner.
    insertaAsuntoTurnado(bd(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"), {},
        {{QStringLiteral("CveFuncionario"), QStringLiteral("002")}});
    auto *noTiene = hijo<QLineEdit>("TxtEstablecerFechaVen");
    auto *leyenda = hijo<QLabel>("LblMensajeFechaVen");
    // Read before any load: the zero date, as text.
    EXPECT_EQ(panel->FechaDeAcuerdo(), QStringLiteral("30/12/1899"));
    EXPECT_EQ(leyenda->text(), QStringLiteral("Leyenda en tiempo de diseño."));

    panel->ConsultaDatosAcuerdo(clave("00001"), QStringLiteral("000"));
    EXPECT_EQ(colorVencimiento(), QColor(0, 255, 0));
    EXPECT_TRUE(leyenda->isVisible());
    EXPECT_EQ(leyenda->text(),
        QStringLiteral("El asunto ha sido marcado con una Fecha de Vencimiento para su atención y/o resolución."));
    EXPECT_FALSE(noTiene->isVisible());
    EXPECT_EQ(hijo<QLabel>("LblFechaEntregaFisica")->text(), QStringLiteral("Sin Entregar"));
    EXPECT_EQ(panel->FechaDeAcuerdo(), QStringLiteral("05/03/2026 09:15:30"));
    EXPECT_EQ(panel->NombreFuncionario(), QStringLiteral("ANA PÉREZ"));
    EXPECT_EQ(panel->Domicilio(), QStringLiteral("CALLE 2"));
    EXPECT_EQ(panel->CveInstruccionAsunto(), QStringLiteral("C"));
    EXPECT_EQ(panel->InstruccionAsunto(), QStringLiteral("PARA SU ATENCIÓN"));
    EXPECT_EQ(panel->PrioridadAsunto(), QStringLiteral("NORMAL"));
    EXPECT_EQ(panel->Indicacion(), QStringLiteral("ATENDER"));
    EXPECT_EQ(panel->CveArea(), QStringLiteral("001"));

    // The second load on the same panel must turn the colour from green to light red.
    panel->ConsultaDatosAcuerdo(clave("00002"), QStringLiteral("000"));
    EXPECT_EQ(colorVencimiento(), QColor(255, 128, 128));
    EXPECT_TRUE(leyenda->isVisible());
    EXPECT_EQ(hijo<QLabel>("LblFechaEntregaFisica")->text(), QStringLiteral("06/03/2026"));
    // The insert of 00002 names no agreement date, so this is the row's default. The day stands
    // alone, while 00001 also shows its 09:15:30.
    EXPECT_EQ(panel->FechaDeAcuerdo(), QStringLiteral("05/03/2026"));

    panel->ConsultaDatosAcuerdo(clave("00003"), QStringLiteral("000"));
    EXPECT_TRUE(noTiene->isVisible());
    EXPECT_EQ(noTiene->text(), QStringLiteral("No Tiene"));
    EXPECT_FALSE(leyenda->isVisible());
    EXPECT_EQ(panel->NombreFuncionario(), QStringLiteral("BETO"));
    // A leftover from 00001 would read "CALLE 2" here. Null and empty QStrings compare equal, so
    // either passes.
    EXPECT_EQ(panel->Domicilio(), QString());
    EXPECT_EQ(panel->Telefono(), QString());
    EXPECT_TRUE(prompts().vacio());
}

// Guards the ticks by key, DelegadoAJefatura, and the fourth input: sent for an internal area, and "000" only
// for a matter delegated to the area itself (seen through that internal area's own status).
TEST_P(DatosAcuerdoTest, AreasInternasYCuartoParametro)
{
    insertaAsuntoTurnado(bd(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"),
        {QStringLiteral("000"), QStringLiteral("003")});
    insertaAsuntoTurnado(
        bd(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"), {QStringLiteral("001")});
    // Each status is named after its internal area, so the one read back tells which key the query
    // used. ENTRAMITE is none of these, so for 00002 with "000" it shows that no internal area's
    // status was taken.
    for (const char *folio : {"00001", "00002"}) {
        for (const char *interna : {"000", "001", "003"})
            bd().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea,"
                                        " CveAreaInt, CveEstatus) VALUES (?, '2026', '001', '001', ?, ?)"),
                {QString::fromLatin1(folio), QString::fromLatin1(interna),
                    QStringLiteral("EST") + QString::fromLatin1(interna)});
    }
    const struct {
        const char *caso;
        const char *folio;
        const char *areaInt;
        bool delegado;
        const char *estatus;
        // In list order: 000, 001, 003. For 00001, turned to 000 and 003, the first and last are
        // ticked.
        Qt::CheckState marcas[3];
    } casos[] = {
        {"delegado, sin área interna", "00001", "000", true, "EST000", {Qt::Checked, Qt::Unchecked, Qt::Checked}},
        {"delegado, área interna", "00001", "003", true, "EST003", {Qt::Checked, Qt::Unchecked, Qt::Checked}},
        {"no delegado, sin área interna", "00002", "000", false, "ENTRAMITE",
            {Qt::Unchecked, Qt::Checked, Qt::Unchecked}},
        {"no delegado, área interna", "00002", "001", false, "EST001", {Qt::Unchecked, Qt::Checked, Qt::Unchecked}},
    };
    auto *lista = hijo<QListWidget>("LstAreasInternas");
    QSignalSpy desplegado(panel, &DatosAcuerdo::AlDesplegarDatosAcuerdo);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        desplegado.clear();
        // Overwritten before each load; otherwise the TURNADOA left by the previous case would
        // pass even if the load did not write it.
        panel->CveEstatusSegui(QStringLiteral("ACEPTADO"));
        panel->ConsultaDatosAcuerdo(clave(c.folio), QString::fromLatin1(c.areaInt));
        EXPECT_EQ(desplegado.count(), 1);
        EXPECT_EQ(panel->DelegadoAJefatura(), c.delegado);
        EXPECT_EQ(panel->CveEstatusAsunto(), QString::fromLatin1(c.estatus));
        EXPECT_EQ(panel->CveEstatusSegui(), QStringLiteral("TURNADOA"));
        // Stops the test on a wrong count, since item(i) returns null past the end and is
        // dereferenced below.
        ASSERT_EQ(lista->count(), 3);
        EXPECT_EQ(panel->ClavesAreasInternas(),
            (QStringList{QStringLiteral("000"), QStringLiteral("001"), QStringLiteral("003")}));
        EXPECT_EQ(lista->currentRow(), -1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(lista->item(i)->checkState(), c.marcas[i]) << i;
            // Without this flag a user's click cannot change a tick, while code still can.
            EXPECT_FALSE(lista->item(i)->flags() & Qt::ItemIsUserCheckable);
        }
    }
}

// Guards a load without an agreement against showing the previous matter's agreement, and a failed read
// against changing anything.
TEST_P(DatosAcuerdoTest, CargaFallidaTrasUnaBuena)
{
    insertaAsuntoTurnado(
        bd(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"), {QStringLiteral("001")});
    insertaAsuntoCapturado(bd(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"));
    QSignalSpy desplegado(panel, &DatosAcuerdo::AlDesplegarDatosAcuerdo);
    panel->ConsultaDatosAcuerdo(clave("00001"), QStringLiteral("000"));
    ASSERT_EQ(desplegado.count(), 1);

    panel->ConsultaDatosAcuerdo(clave("00002"), QStringLiteral("000"));
    // Still 1: a load that finds no agreement does not raise the signal.
    EXPECT_EQ(desplegado.count(), 1);
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("Es posible que se haya cometido un error al turnar el asunto, verifique el folio con el"
                       " personal responsable del sistema."));
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_EQ(panel->NombreFuncionario(), QString());
    // Empty, unlike the zero date 30/12/1899 read before any load.
    EXPECT_EQ(panel->FechaDeAcuerdo(), QString());
    EXPECT_EQ(panel->CveEstatusSegui(), QString());
    EXPECT_EQ(hijo<QListWidget>("LstAreasInternas")->item(1)->checkState(), Qt::Unchecked);

    // Fills the panel again, so the failed read below has values it could wrongly clear.
    panel->ConsultaDatosAcuerdo(clave("00001"), QStringLiteral("000"));
    prompts().limpia();
    bdDelDuenio().ejecuta(QStringLiteral("DROP TABLE SeguimientoAreaInterna"));
    // Asks for 00002 on purpose: reloading 00001 would give the same values whether or not the
    // panel had been touched, while 00002 would have blanked them.
    panel->ConsultaDatosAcuerdo(clave("00002"), QStringLiteral("000"));
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    // Only the fixed beginning is compared; what follows the two carriage returns is left open.
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(QStringLiteral("No fue posible consultar el asunto.\r\r")));
    EXPECT_EQ(panel->NombreFuncionario(), QStringLiteral("ANA PÉREZ"));
    EXPECT_EQ(panel->CveEstatusSegui(), QStringLiteral("TURNADOA"));
    EXPECT_EQ(hijo<QListWidget>("LstAreasInternas")->item(1)->checkState(), Qt::Checked);
}

// TEST_P bodies run only for the parameters of an instantiation, so the tests above depend on this
// line.
VELTA_EN_AMBOS_MOTORES(DatosAcuerdoTest);

} // namespace
