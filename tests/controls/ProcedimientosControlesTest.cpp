/*
 * Runs the read functions behind the shared controls against a seeded database and compares the
 * returned fields with known rows. SetUp adds rows with nulls and missing links to the data of the
 * base fixture, and the expected values come from both sets. Single-record reads return an
 * optional: no value means no matching row, while a row with null columns gives empty texts. The
 * agreement case also inserts its own matters, since its result depends on how they were routed.
 * The cases are parameterised and run through the macro at the end.
 */
#include "db/procedures/Controles.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

namespace {

class ProcedimientosControlesTest : public PorMotorConDatos {
protected:
    // Seeds pairs of complete and sparse rows, so that each read can be checked with its joined or
    // nullable parts both present and absent.
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        // The base set-up can end without a usable database; no statement may be run on c() then.
        if (!listo())
            return;
        c().ejecuta(
            QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, ZonaEScolar) "
                           "VALUES ('12ABC1234X', '087', '0001', 'ESCUELA', 'CALLE', 'S1', 'Z1')"));
        // Only the key is set, which tells a row found with nulls from a row not found.
        c().ejecuta(QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion, Sector, "
                                   "ZonaEScolar) VALUES ('56GHI9012Z', NULL, NULL, NULL, NULL, NULL, NULL)"));
        // Area 003 goes in before the official who belongs to it. It has no address, telephone or
        // dependency.
        c().ejecuta(QStringLiteral(
            "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
            "FolioInicial) VALUES ('003', 'ARCHIVO', NULL, NULL, 'SP', 'AR', 10, '00200')"));
        // BETO is given no position, so the lookup of its description has nothing to match.
        c().ejecuta(QStringLiteral("INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea) VALUES ('002', 'BETO',"
                                   " '003')"));
    }
};

// Guards the exact key comparison (no case folding, no padding, values bound) and nulls read as empty texts.
TEST_P(ProcedimientosControlesTest, QRVSDatosCCT)
{
    const auto encontrado = QRVSDatosCCT(c(), {QStringLiteral("12ABC1234X")});
    ASSERT_TRUE(encontrado);
    EXPECT_EQ(encontrado->Nombre, QStringLiteral("ESCUELA"));
    EXPECT_EQ(encontrado->Sector, QStringLiteral("S1"));
    EXPECT_EQ(encontrado->ZonaEScolar, QStringLiteral("Z1"));
    EXPECT_EQ(encontrado->CveMunicipio, QStringLiteral("087"));
    EXPECT_EQ(encontrado->CveLocalidad, QStringLiteral("0001"));

    const auto nulos = QRVSDatosCCT(c(), {QStringLiteral("56GHI9012Z")});
    ASSERT_TRUE(nulos);
    EXPECT_TRUE(nulos->Nombre.isEmpty() && nulos->Sector.isEmpty() && nulos->CveMunicipio.isEmpty());

    // Each key is close to a stored one but not equal: other case, a trailing space, a prefix,
    // empty. The last would turn the condition true for each row if it were pasted between quotes;
    // bound as a value, it is just a text that no CT equals.
    for (const char *clave : {"12abc1234x", "12ABC1234X ", "12ABC", "", "' OR '1' = '1"}) {
        SCOPED_TRACE(clave);
        EXPECT_FALSE(QRVSDatosCCT(c(), {QString::fromLatin1(clave)}));
    }
}

// Guards the official's row: descriptions joined, the area's address and telephone, and missing parts empty.
TEST_P(ProcedimientosControlesTest, TKMSDatosFuncionario)
{
    // Official 001 comes from the base fixture, so a change to its data there must be repeated
    // here.
    const auto ana = TKMSDatosFuncionario(c(), {QStringLiteral("001")});
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->NombreFuncionario, QStringLiteral("ANA PÉREZ"));
    EXPECT_EQ(ana->CveCargo, QStringLiteral("001"));
    EXPECT_EQ(ana->DescripCargo, QStringLiteral("DIRECTOR"));
    EXPECT_EQ(ana->CveArea, QStringLiteral("002"));
    EXPECT_EQ(ana->NombreArea, QStringLiteral("RECURSOS HUMANOS"));
    EXPECT_EQ(ana->CveDependencia, QStringLiteral("001"));
    EXPECT_EQ(ana->NombreDependencia, QStringLiteral("SECRETARÍA DE EDUCACIÓN"));
    EXPECT_EQ(ana->Domicilio, QStringLiteral("CALLE 2"));
    EXPECT_EQ(ana->Telefono, QStringLiteral("556"));
    EXPECT_EQ(ana->TipoArea, QStringLiteral("NORMAL"));

    // A missing position or dependency must leave its fields empty and still return the official.
    const auto beto = TKMSDatosFuncionario(c(), {QStringLiteral("002")});
    ASSERT_TRUE(beto);
    EXPECT_EQ(beto->NombreArea, QStringLiteral("ARCHIVO"));
    EXPECT_TRUE(beto->CveCargo.isEmpty() && beto->DescripCargo.isEmpty() && beto->NombreDependencia.isEmpty());
    EXPECT_TRUE(beto->Domicilio.isEmpty() && beto->Telefono.isEmpty());

    EXPECT_FALSE(TKMSDatosFuncionario(c(), {QStringLiteral("999")}));
    // Key 1 is not padded to 001.
    EXPECT_FALSE(TKMSDatosFuncionario(c(), {QStringLiteral("1")}));
}

// Guards the generic read: one list of texts per row, null as an empty text, and ErrorBD for a
// failed read.
TEST_P(ProcedimientosControlesTest, LeeColumnas)
{
    const auto renglones = LeeColumnas(c(),
        QStringLiteral("SELECT CveFuncionario, CveCargo FROM Funcionarios WHERE CveFuncionario >= ? ORDER BY 1"),
        {QStringLiteral("001")}, 2);
    EXPECT_EQ(renglones, QList<QStringList>({{"001", "001"}, {"002", ""}}));
    // One column is selected but two are asked for, which must throw and not return short rows.
    EXPECT_THROW(LeeColumnas(c(), QStringLiteral("SELECT CveFuncionario FROM Funcionarios"), {}, 2), ErrorBD);
    EXPECT_THROW(LeeColumnas(c(), QStringLiteral("SELECT Nada FROM NoExiste"), {}, 1), ErrorBD);
}

// Guards the agreement read: nothing for a matter never routed, the priority key routing reads, the
// responsible internal areas of the capturing area only, and an internal area's own status replacing the
// matter's only when that internal area of the user's area has one.
TEST_P(ProcedimientosControlesTest, TKMSDatosAcuerdo)
{
    // Internal area 005 belongs to area 002, so it must show up neither in the agreement of area
    // 001 nor in its list of internal areas.
    c().ejecuta(QStringLiteral(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('002', '005', 'CAJA', '')"));
    insertaAsuntoCapturado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"));
    insertaAsuntoTurnado(c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"),
        {QStringLiteral("001"), QStringLiteral("000")});
    // Repeats folio and year under area 002. A read that matched on folio and year alone would
    // bring 005 into the areas expected below.
    insertaAsuntoTurnado(
        c(), QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("002"), {QStringLiteral("005")});
    // Only internal area 001 of area 001 gets a status of its own; 000 is left without one.
    c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                               " CveEstatus) VALUES ('00002', '2026', '001', '001', '001', 'ATENDIDO')"));
    const ClaveAsunto clave{QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001")};

    EXPECT_FALSE(TKMSDatosAcuerdo(c(),
        {{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")}, std::nullopt,
            QStringLiteral("001")}));
    // Without an internal area the matter's own status is returned, ENTRAMITE, even though 001
    // already has ATENDIDO.
    const auto tres = TKMSDatosAcuerdo(c(), {clave, std::nullopt, QStringLiteral("001")});
    ASSERT_TRUE(tres);
    EXPECT_EQ(tres->CvePrioridadAsunto, QStringLiteral("1"));
    EXPECT_EQ(tres->DescripInstruccion, QStringLiteral("PARA SU ATENCIÓN"));
    EXPECT_EQ(tres->CveEstatusAsunto, QStringLiteral("ENTRAMITE"));
    // The areas were passed as 001, 000 and are expected as 000, 001, so the result does not
    // follow the order of insertion.
    EXPECT_EQ(tres->AreasInternas, (QStringList{QStringLiteral("000"), QStringLiteral("001")}));

    const struct {
        const char *areaInt;
        const char *areaUsuario;
        const char *estatus;
    } casos[] = {{"001", "001", "ATENDIDO"}, {"000", "001", "ENTRAMITE"}, {"001", "002", "ENTRAMITE"}};
    // Area 001 with internal area 001 finds the stored row and gives ATENDIDO. Internal area 000
    // has no row, and for a user of area 002 the row of area 001 does not count, so both fall back
    // to ENTRAMITE.
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.areaInt);
        const auto r
            = TKMSDatosAcuerdo(c(), {clave, QString::fromLatin1(caso.areaInt), QString::fromLatin1(caso.areaUsuario)});
        ASSERT_TRUE(r);
        EXPECT_EQ(r->CveEstatusAsunto, QString::fromLatin1(caso.estatus));
        // The replacement touches CveEstatusAsunto alone; the routing status stays the same in the
        // three cases.
        EXPECT_EQ(r->CveEstatusSegui, QStringLiteral("TURNADOA"));
    }

    const auto internas = TKMSObtenerTodoDeAreasInternas(c(), QStringLiteral("001"));
    ASSERT_EQ(internas.size(), 2);
    EXPECT_EQ(internas.at(0).CveAreaInt, QStringLiteral("000"));
    EXPECT_EQ(internas.at(1).Nombre, QStringLiteral("OFICINA"));
}

VELTA_EN_AMBOS_MOTORES(ProcedimientosControlesTest);

} // namespace
