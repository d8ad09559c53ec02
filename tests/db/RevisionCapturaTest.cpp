/*
 * Checks the review of a captured matter before it is stored, the recording of its physical
 * delivery date, and the subscriber lists the capture screen offers. The review tests start from
 * one complete record, spoil it, and compare the message that revisaCaptura returns, an empty
 * optional meaning the record may be stored. Messages are compared whole, so wording, spacing and
 * carriage returns all count. The delivery and subscriber tests write through the procedures and
 * then read back what the database holds, undone and refused changes included. The tests share a
 * fixture that adds its own catalogue rows to the loaded data.
 */
#include "db/Conexion.h"
#include "db/Fechas.h"
#include "db/procedures/Captura.h"
#include "db/procedures/Suscriptores.h"
#include "support/BaseDePrueba.h"

#include <functional>

namespace {

// Heading shared by most refusals. The messages for a municipality missing from the catalogue come
// without it, so the tables below add it case by case.
const QString P = QStringLiteral("No es posible guardar el registro.\r\r");

// A record that passes the review as it stands. Each test takes a fresh copy and spoils only what
// it is about, so the refusal it gets can come from nothing else. A new mandatory field has to be
// filled here too, or the cases would be refused for that field instead of their own.
RevisionCaptura completa()
{
    RevisionCaptura r;
    r.ClaveCatAsunto = QStringLiteral("06");
    r.ClaveTipoAsunto = QStringLiteral("07");
    r.TextoTipoDocto = QStringLiteral("OFICIO - 02");
    r.TextoOrigenDocto = QStringLiteral("OTRO - 26");
    r.FechaEmision = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
    // Equal to the emission on purpose: the same instant is accepted, and the "emisión posterior"
    // case, one second later, is refused.
    r.FechaRecepcion = QDateTime(QDate(2026, 1, 5), QTime(10, 0));
    r.NombreSuscriptor = QStringLiteral("Juan");
    r.GeneroElegido = true;
    r.CveMuniSuscriptor = QStringLiteral("087");
    r.CveLocaSuscriptor = QStringLiteral("0001");
    r.NombreInteresado = QStringLiteral("Ana");
    // With this state the interested party needs a municipality and a locality; with another state
    // both may stay empty, as the end of RechazosEnOrden shows.
    r.CveEstadoRep = QStringLiteral("KX");
    r.CveMuniInteresado = QStringLiteral("087");
    r.CveLocaInteresado = QStringLiteral("0001");
    r.Resumen = QStringLiteral("Resumen");
    return r;
}

class RevisionCapturaTest : public PorMotorConDatos {
protected:
    // The base set-up comes first because the inserts need its connection; when listo() is false
    // they are left out.
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        // Locality "0002" exists only under municipality "000": a subscriber of "087" with it must not pass.
        c().ejecuta(QStringLiteral(
            "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '000', 'OTRA')"));
        // A state other than KX, for the record whose interested party has no municipality or
        // locality.
        c().ejecuta(QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('JA', 'OTRO')"));
    }
};

// Guards against a matter stored with a missing or inconsistent field, and against the wrong message or
// order of the refusals.
TEST_P(RevisionCapturaTest, RechazosEnOrden)
{
    // The three hints that follow the refusal of a locality that does not belong to its
    // municipality. Subscriber and interested party share them on this screen; only the sentence
    // before them differs.
    const QString tres1 = QStringLiteral("\r\r1. Es posible que no haya seleccionado un elemento de la lista que se"
                                         " presenta en municipio y/o localidad. \r2. Posiblemente borró el codigo"
                                         " que se presenta a la derecha del municipio o de localidad.\r\r3. Antes de"
                                         " intentar grabar otra ves, seleccione nuevamente un municipio y una"
                                         " localidad de la lista, y por favor, no elimine ni altere el código del"
                                         " municipio y localidad.");
    // One refusal: que names the case in a failure's output, cambia spoils a complete record, and
    // mensaje is the whole text expected.
    struct Caso {
        const char *que;
        std::function<void(RevisionCaptura &)> cambia;
        QString mensaje;
    };
    // Most cases spoil a single field, which shows that each check exists; the cases with two
    // faults show which check speaks first. An unknown municipality "999" also leaves its locality
    // without a match, yet the municipality's message is expected, so that check has to run before
    // the locality's.
    const std::vector<Caso> casos = {
        {"sin categoría", [](auto &r) { r.ClaveCatAsunto.clear(); },
            P + " Es necesario seleccionar el tipo y el contexto del asunto :("},
        {"sin tipo y sin documento",
            [](auto &r) {
                // Both type and document type are missing, and the message about the matter's type
                // must win.
                r.ClaveTipoAsunto.clear();
                r.TextoTipoDocto.clear();
            },
            P + " Es necesario seleccionar el tipo y el contexto del asunto :("},
        {"sin tipo de documento",
            [](auto &r) {
                // The summary is missing as well, but its check comes later, so only the document
                // type is reported.
                r.TextoTipoDocto.clear();
                r.Resumen.clear();
            },
            P + "Falta seleccionar el tipo de documento. :("},
        {"sin origen", [](auto &r) { r.TextoOrigenDocto.clear(); },
            P + "Falta seleccionar el origen del documento. :("},
        {"emisión posterior", [](auto &r) { r.FechaEmision = r.FechaRecepcion.addSecs(1); },
            P + "La fecha de emisión no puede ser mayor a la fecha de recepcion. :("},
        {"sin suscriptor", [](auto &r) { r.NombreSuscriptor.clear(); }, P + "Falta el nombre del suscriptor. :("},
        {"sin género", [](auto &r) { r.GeneroElegido = false; }, P + "Falta seleccionar el género del suscriptor. :("},
        {"sin localidad del suscriptor", [](auto &r) { r.CveLocaSuscriptor.clear(); },
            P + "Es necesario seleccionar el municipio y localidad del suscriptor. :("},
        {"municipio del suscriptor inexistente", [](auto &r) { r.CveMuniSuscriptor = "999"; },
            "La calve del municipio no existe en el catálogo, por favor seleccione un municipio existente en la lista"
            " y no elimine ni altere el código del municipio."},
        {"localidad del suscriptor de otro municipio", [](auto &r) { r.CveLocaSuscriptor = "0002"; },
            P + "En al apartado de municipio y localidad del suscriptor: " + tres1},
        {"sin interesado", [](auto &r) { r.NombreInteresado.clear(); }, P + "Falta el nombre del interesado. :("},
        {"sin estado", [](auto &r) { r.CveEstadoRep.clear(); }, P + "Falta seleccionar el estado del interesado. :("},
        {"interesado KX sin localidad", [](auto &r) { r.CveLocaInteresado.clear(); },
            P + "Es necesario seleccionar el municipio y localidad del interesado. :("},
        {"municipio del interesado inexistente", [](auto &r) { r.CveMuniInteresado = "999"; },
            "La clave del municipio no existe en el catálogo, por favor seleccione un municipio existente en la lista"
            " y no elimine ni altere el código del municipio."},
        {"localidad del interesado inexistente", [](auto &r) { r.CveLocaInteresado = "0009"; },
            P + "En el apartado de municipio y localidad del interesado: " + tres1},
        {"sin resumen", [](auto &r) { r.Resumen.clear(); }, P + "Falta capturar el resumen del asunto. :("},
    };
    for (const Caso &caso : casos) {
        RevisionCaptura r = completa();
        caso.cambia(r);
        const auto mensaje = revisaCaptura(c(), r);
        // An assertion rather than an expectation, because the next line dereferences the
        // optional, which is undefined when it is empty.
        ASSERT_TRUE(mensaje.has_value()) << caso.que;
        EXPECT_EQ(*mensaje, caso.mensaje) << caso.que;
    }

    // The unspoiled record must pass; otherwise the refusals above could come from completa()
    // itself.
    EXPECT_FALSE(revisaCaptura(c(), completa()).has_value());
    RevisionCaptura otroEstado = completa();
    otroEstado.CveEstadoRep = QStringLiteral("JA");
    // Both codes are emptied under state "JA" and the record still passes, while under KX an empty
    // locality alone is refused.
    otroEstado.CveMuniInteresado.clear();
    otroEstado.CveLocaInteresado.clear();
    EXPECT_FALSE(revisaCaptura(c(), otroEstado).has_value());
}

// Guards against the trial capture screen showing the capture screen's wording where its own differs (the
// state, and the subscriber's locality ending "otra vez"), or the reverse for the interested party's locality.
TEST_P(RevisionCapturaTest, TextosDeLaCapturaEnPrueba)
{
    // The same hints with %1 in place of the word that varies. arg() returns a new string and
    // leaves this one as it is, so it can be filled once with "vez" for the subscriber and once
    // with "ves" for the interested party.
    const QString puntos = QStringLiteral("\r\r1. Es posible que no haya seleccionado un elemento de la lista que"
                                          " se presenta en municipio y/o localidad. \r2. Posiblemente borró el"
                                          " codigo que se presenta a la derecha del municipio o de localidad.\r\r3."
                                          " Antes de intentar grabar otra %1, seleccione nuevamente un municipio y"
                                          " una localidad de la lista, y por favor, no elimine ni altere el código"
                                          " del municipio y localidad.");
    struct Caso {
        const char *que;
        std::function<void(RevisionCaptura &)> cambia;
        QString mensaje;
    };
    // The first two cases have wording of their own on this screen. The other three expect the
    // same text as the capture screen, so a change meant for one screen cannot slip into the other
    // unnoticed.
    const std::vector<Caso> casos = {
        {"sin estado", [](auto &r) { r.CveEstadoRep.clear(); },
            P + "Es necesario seleccionar el Estado del interesado. :("},
        {"localidad del suscriptor de otro municipio", [](auto &r) { r.CveLocaSuscriptor = "0002"; },
            P + "En al partado de municipio y localidad del suscriptor: " + puntos.arg("vez")},
        {"localidad del interesado inexistente", [](auto &r) { r.CveLocaInteresado = "0009"; },
            P + "En el apartado de municipio y localidad del interesado: " + puntos.arg("ves")},
        {"municipio del suscriptor inexistente", [](auto &r) { r.CveMuniSuscriptor = "999"; },
            "La calve del municipio no existe en el catálogo, por favor seleccione un municipio existente en la lista"
            " y no elimine ni altere el código del municipio."},
        {"interesado KX sin municipio", [](auto &r) { r.CveMuniInteresado.clear(); },
            P + "Es necesario seleccionar el municipio y localidad del interesado. :("},
    };
    for (const Caso &caso : casos) {
        RevisionCaptura r = completa();
        caso.cambia(r);
        // The empty third argument stands where the next test passes its callback; the fourth
        // chooses the set of texts.
        const auto mensaje = revisaCaptura(c(), r, {}, TextosDeCapturaEnPrueba);
        ASSERT_TRUE(mensaje.has_value()) << caso.que;
        EXPECT_EQ(*mensaje, caso.mensaje) << caso.que;
    }
}

// Guards against the empty reference being replaced before type and origin have passed.
TEST_P(RevisionCapturaTest, ReferenciaSoloTrasTipoYOrigen)
{
    int llamadas = 0;
    RevisionCaptura r = completa();
    r.TextoOrigenDocto.clear();
    // The origin is missing, so the review ends before it reaches the callback and the count stays
    // at 0.
    revisaCaptura(c(), r, [&] { ++llamadas; });
    EXPECT_EQ(llamadas, 0);
    r = completa();
    r.Resumen.clear();
    revisaCaptura(c(), r, [&] { ++llamadas; });
    // Type and origin pass, so the callback runs once, even though the record is refused
    // afterwards for its missing summary.
    EXPECT_EQ(llamadas, 1);
}

// Guards against touching another area's matter or keeping the time of day.
TEST_P(RevisionCapturaTest, FechaDeEntregaFisica)
{
    DetalleDelAsuntoNuevo d;
    d.Anio = "2026";
    d.CveUsuario = "prueba";
    d.FechaEmision = d.FechaRecepcion = QDate(2026, 1, 1);
    d.CveAreaEnt = "001";
    const QString folio = TKMIDetalleDelAsunto(c(), asuntoVacio(d));
    d.CveAreaEnt = "002";
    d.FolioInicial = "00001";
    const QString folioOtraArea = TKMIDetalleDelAsunto(c(), asuntoVacio(d));
    // Both areas must hold the same folio in the same year. With different folios, an update that
    // ignored the area would still touch one row and the checks below would prove nothing.
    ASSERT_EQ(folio, folioOtraArea);

    EXPECT_EQ(actualizaFechaEntregaFisica(c(), folio, "2026", "001", QDate(2026, 2, 3)), 1);
    // Repeating the same date still returns 1: the result counts the rows matched, not the rows
    // whose value changed.
    EXPECT_EQ(actualizaFechaEntregaFisica(c(), folio, "2026", "001", QDate(2026, 2, 3)), 1);
    EXPECT_EQ(actualizaFechaEntregaFisica(c(), "00099", "2026", "001", QDate(2026, 2, 3)), 0);
    // A short folio padded with spaces matches no matter and gives 0, without an error.
    EXPECT_EQ(actualizaFechaEntregaFisica(c(), "12   ", "2026", "001", QDate(2026, 2, 3)), 0);
    EXPECT_EQ(Fechas::desdeBD(c().valor("SELECT FechaEntregaFisica FROM DetalleDelAsunto WHERE CveAreaEnt = '001'")),
        QDateTime(QDate(2026, 2, 3), QTime(0, 0)));
    // The matter of area "002" shares folio and year with the updated one, so its date stays null
    // only if the update also filters by area.
    EXPECT_TRUE(Fechas::esNula(
        Fechas::desdeBD(c().valor("SELECT FechaEntregaFisica FROM DetalleDelAsunto WHERE CveAreaEnt = '002'"))));
}

// Guards against a half-applied save of the frequent subscribers and against offering one twice.
TEST_P(RevisionCapturaTest, SuscriptoresFrecuentes)
{
    // Two officials join the "001" of the loaded data: "002" is active and "003" is not, so "003"
    // must stay out of every list below.
    c().ejecuta("INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, "
                "Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'JOSÉ ÁLVAREZ', '001', '001', '001', 'H', "
                "'', 'SI', '087', '0001')");
    c().ejecuta("INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, "
                "Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('003', 'LUIS BAJA', '001', '001', '001', 'H', '', "
                "'NO', '087', '0001')");
    // Keeps the keys in the order of the list, so the comparisons check the order as well as the
    // content.
    auto claves = [](const QList<SuscriptorEnLista> &l) {
        QStringList r;
        for (const auto &s : l)
            r << s.Clave;
        return r;
    };
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresFrecDelArea(c(), "001")), QStringList());
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresNOFrecDelArea(c(), "001")), QStringList({"001", "002"}));
    // The search drops the outer spaces and ignores case and accents; an empty text, on the next
    // line, brings back every active official.
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresXNombre(c(), " alvarez ", "001")), QStringList({"002"}));
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresXNombre(c(), "", "001")), QStringList({"001", "002"}));
    // The wildcards of a pattern are matched as typed.
    c().ejecuta("INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, "
                "Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('004', 'ANA 100% _X\\Y', '001', '001', '001', "
                "'M', '', 'SI', '087',"
                " '0001')");
    // Each text occurs only in the name of "004". Taken as a wildcard, "%" or "_" alone would
    // bring "001" and "002" too.
    for (const char *texto : {"100%", "_x", "%", "_", "\\y", "a 1"})
        EXPECT_EQ(claves(TKMSObtenerSuscriptoresXNombre(c(), texto, "001")), QStringList({"004"})) << texto;
    // As patterns, this text and the next would match names on file, "j_s" for one covering J, any
    // letter, S. Taken literally they are in no name, so both lists are empty.
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresXNombre(c(), "a%a", "001")), QStringList());
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresXNombre(c(), "j_s", "001")), QStringList());
    // Removed so that the lists below hold only "001" and "002" again.
    c().ejecuta("DELETE FROM Funcionarios WHERE CveFuncionario = '004'");

    // The third argument holds the keys to add and the fourth those to remove. Once both officials
    // are frequent, the list of those not frequent is empty.
    guardaSuscriptoresFrecuentes(c(), "001", {"001", "002"}, {});
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresFrecDelArea(c(), "001")), QStringList({"001", "002"}));
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresNOFrecDelArea(c(), "001")), QStringList());
    guardaSuscriptoresFrecuentes(c(), "001", {"001"}, {"002"}); // adding again does nothing
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresFrecDelArea(c(), "001")), QStringList({"001"}));
    EXPECT_TRUE(claves(TKMSObtenerSuscriptoresFrecDelArea(c(), "002")).isEmpty());

    // An unknown official fails the whole save: the removal made before it is undone too.
    EXPECT_THROW(guardaSuscriptoresFrecuentes(c(), "001", {"999"}, {"001"}), ErrorBD);
    EXPECT_EQ(claves(TKMSObtenerSuscriptoresFrecDelArea(c(), "001")), QStringList({"001"}));

    // The official's position and department come back as names, not as the codes the row was
    // inserted with; an unknown key gives an empty optional.
    const auto datos = TKMSObtenerDatosDeUnSuscriptor(c(), "001");
    ASSERT_TRUE(datos.has_value());
    EXPECT_EQ(datos->DescripcionCargo, QStringLiteral("DIRECTOR"));
    EXPECT_EQ(datos->NombreDep, QStringLiteral("SECRETARÍA DE EDUCACIÓN"));
    EXPECT_EQ(datos->CveGenero, QStringLiteral("M"));
    EXPECT_FALSE(TKMSObtenerDatosDeUnSuscriptor(c(), "999").has_value());

    // An external subscriber carries its position and department as text in its own row. Its key
    // "001" equals that of an official, but the external lookups must answer with this row, and
    // only for the area that owns it.
    c().ejecuta(
        "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, Dependencia, EsFrecuente, Genero, "
        "CveMunicipio, CveLocalidad) VALUES ('001', '001', 'EXTERNO', 'JEFE', 'AYUNTAMIENTO', 'SI', 'H', "
        "'087', '0001')");
    EXPECT_EQ(claves(suscriptoresExternosDelArea(c(), "001")), QStringList({"001"}));
    EXPECT_EQ(TKMSObtenerDatosDeUnSuscriptorExterno(c(), "001", "001")->NombreDep, QStringLiteral("AYUNTAMIENTO"));
    EXPECT_FALSE(TKMSObtenerDatosDeUnSuscriptorExterno(c(), "001", "002").has_value());
}

// GoogleTest runs a TEST_P only for the parameters its suite is instantiated with, so without this
// line none of the tests above would run.
VELTA_EN_AMBOS_MOTORES(RevisionCapturaTest);

} // namespace
