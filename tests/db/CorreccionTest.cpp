/*
 * Checks the correction of an already captured matter against a real database: one test writes a
 * correction and reads it back, the other runs only the checks made on the entered data. The
 * fixture captures two matters that differ in area but share folio and year, so a write that
 * ignored part of the key would show up in the neighbouring row. The write test reads the row
 * first, because the corrected values are derived from what is stored.
 */
#include "db/procedures/Correccion.h"
#include "db/Conexion.h"
#include "db/Fechas.h"
#include "support/BaseDePrueba.h"

#include <QSqlRecord>

namespace {

class CorreccionTest : public PorMotorConDatos {
protected:
    // The same folio and year captured by areas "001" and "002".
    void SetUp() override
    {
        // A fatal failure or skip in the base SetUp returns only from that function, so listo()
        // has to be asked before the connection is used here.
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        folio = TKMIDetalleDelAsunto(c(), asuntoDePrueba());
        DetalleDelAsuntoNuevo otra = asuntoDePrueba(QStringLiteral("002"));
        // Handing over the folio of the first capture makes the second share it; the assertion
        // stops the test if another folio comes back, since the rows would then no longer collide.
        otra.FolioInicial = folio;
        ASSERT_EQ(TKMIDetalleDelAsunto(c(), otra), folio);
    }

    // Builds a correction for the row just read: its key is kept and sample data is overlaid with
    // changed values. The sending date moves one day ahead but keeps its time, so a lost time of
    // day is noticed.
    ParamTKMUDatosAsuntoSinTelIntYLoc correccion(const AsuntoACorregir &a)
    {
        ParamTKMUDatosAsuntoSinTelIntYLoc p;
        p.Clave = a.Clave;
        DetalleDelAsuntoNuevo &d = p.Datos;
        d = asuntoDePrueba();
        d.ReferenciaAsunto = QStringLiteral("OF. 1/2026");
        d.NombreInteresado = QStringLiteral("Pedro Páramo");
        d.CT = QString();
        d.CveUsuario = QStringLiteral("prueba");
        d.FechaRecepcion = QDate(2026, 3, 5);
        p.FechaEnvioALaUAS = QDateTime(a.FechaEnvioALaUAS.date().addDays(1), a.FechaEnvioALaUAS.time());
        return p;
    }

    QString folio;
};

// Guards against the correction writing another area's matter, dropping the capture's time of day, storing an
// empty work centre as a text, touching the status, or reporting a write to a matter that is gone.
TEST_P(CorreccionTest, CorrigeSoloElAsuntoDeLaClave)
{
    const auto antes = consultaAsuntoACorregir(c(), {folio, QStringLiteral("2026"), QStringLiteral("001")});
    ASSERT_TRUE(antes.has_value());
    EXPECT_EQ(antes->Iniciales, QStringLiteral("DG"));
    EXPECT_EQ(antes->CveEstatusSegui, QStringLiteral("PARATURNAR"));
    const ParamTKMUDatosAsuntoSinTelIntYLoc p = correccion(*antes);
    TKMUDatosAsuntoSinTelIntYLoc(c(), p);

    const auto despues = consultaAsuntoACorregir(c(), p.Clave);
    ASSERT_TRUE(despues.has_value());
    EXPECT_EQ(despues->ReferenciaAsunto, QStringLiteral("OF. 1/2026"));
    EXPECT_EQ(despues->NombreInteresado, QStringLiteral("Pedro Páramo"));
    EXPECT_EQ(despues->FechaRecepcion, QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(despues->FechaEnvioALaUAS, Fechas::alSegundo(p.FechaEnvioALaUAS));
    EXPECT_EQ(despues->CveEstatusSegui, QStringLiteral("PARATURNAR"));
    EXPECT_EQ(despues->CT, QString());
    // Read straight from the table because a null QString equals an empty one, so the comparison
    // above cannot tell NULL from an empty text.
    const auto fila = c().primerRegistro(
        QStringLiteral("SELECT TipoOperacion, CT FROM DetalleDelAsunto WHERE Folio = ? AND CveAreaEnt = '001'"),
        {folio});
    EXPECT_EQ(fila->value(0).toString(), QStringLiteral("MA"));
    EXPECT_TRUE(fila->isNull(1));

    const auto otra = consultaAsuntoACorregir(c(), {folio, QStringLiteral("2026"), QStringLiteral("002")});
    ASSERT_TRUE(otra.has_value());
    EXPECT_EQ(otra->NombreInteresado, QStringLiteral("María Núñez"));
    EXPECT_EQ(otra->Iniciales, QStringLiteral("RH"));

    // Folio and area still exist and only the year differs, so the update must match the whole
    // key. The final lookup confirms that no row was created for 2025 either.
    ParamTKMUDatosAsuntoSinTelIntYLoc ausente = p;
    ausente.Clave.Anio = QStringLiteral("2025");
    try {
        TKMUDatosAsuntoSinTelIntYLoc(c(), ausente);
        ADD_FAILURE() << "a matter that is not there was reported as corrected";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::SinResultado);
    }
    EXPECT_FALSE(consultaAsuntoACorregir(c(), ausente.Clave).has_value());
}

// Guards against the correction's checks asking what the capture asks and the correction does not (gender,
// summary), or letting the interested party's place go unasked outside the home state.
TEST_P(CorreccionTest, RevisionDeLaCorreccion)
{
    RevisionCorreccion r;
    // A reference, so what is set through d lands in r. Gender and summary stay unset, and the
    // first check must still pass.
    RevisionCaptura &d = r.Captura;
    d.ClaveCatAsunto = QStringLiteral("06");
    d.ClaveTipoAsunto = QStringLiteral("07");
    d.TextoTipoDocto = QStringLiteral("02 Oficio");
    d.TextoOrigenDocto = QStringLiteral("26 OTRO");
    d.FechaEmision = d.FechaRecepcion = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    d.NombreSuscriptor = QStringLiteral("ALGUIEN");
    d.CveMuniSuscriptor = d.CveMuniInteresado = QStringLiteral("087");
    d.CveLocaSuscriptor = d.CveLocaInteresado = QStringLiteral("0001");
    d.NombreInteresado = QStringLiteral("OTRO");
    d.CveEstadoRep = QStringLiteral("KY");
    r.FechaRecepcion = r.FechaCaptura = QDate(2026, 3, 4);
    EXPECT_EQ(revisaCorreccion(c(), r), std::nullopt);
    d.CveMuniInteresado.clear();
    EXPECT_EQ(revisaCorreccion(c(), r),
        QStringLiteral("No es posible guardar el registro.\r\rEs necesario seleccionar el municipio y localidad del"
                       " interesado. :("));
    // The municipality is restored so that only the dates can fail: capture on 3 March precedes
    // reception on 4 March, whereas equal dates passed above.
    d.CveMuniInteresado = QStringLiteral("087");
    r.FechaCaptura = QDate(2026, 3, 3);
    EXPECT_EQ(revisaCorreccion(c(), r),
        QStringLiteral("No es posible almacenar el registro porque la fecha de captura no puede ser menor a la de"
                       " recepción, verifique."));
}

} // namespace

VELTA_EN_AMBOS_MOTORES(CorreccionTest);
