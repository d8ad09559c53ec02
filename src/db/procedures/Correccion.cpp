/*
 * Reads one matter's captured data for the correction screens, checks a corrected version and
 * writes it back over the same row of DetalleDelAsunto. The two writes differ only in two extra
 * columns and in how they treat empty place keys, so both end in one shared UPDATE that runs in a
 * transaction and fails unless exactly one row changed. The two checks stop at the first refusal
 * and return it as a message to show. Neither write calls a check, so the caller has to run one
 * before it stores.
 */
#include "db/procedures/Correccion.h"

#include "db/Campos.h"
#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "db/IndiceDeTexto.h"

#include <QSqlRecord>

namespace {

using Campos::fecha;
using Campos::texto;

// A null QString counts as empty too. The result is then a null that still carries the string
// type, not an invalid QVariant; any other text, blanks included, is bound as it is.
QVariant textoONulo(const QString &texto)
{
    return texto.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(texto);
}

} // namespace

std::optional<AsuntoACorregir> consultaAsuntoACorregir(Conexion &c, const ClaveAsunto &clave)
{
    // Only the capturing area is joined (for its initials): the screen picks its list items by key, so the
    // catalogs' descriptions are not read, and a matter whose catalog row is gone is still found.
    const auto r = c.primerRegistro(
        QStringLiteral(
            "SELECT a.Folio, a.Anio, a.CveAreaEnt, a.CveTipoDocto, a.CveCatAsunto, a.CveTipoAsunto, a.CveOrigenDocto,"
            " a.FechaEmision, a.FechaRecepcion, a.FechaEnvioALaUAS, a.ReferenciaAsunto, a.ResumenAsunto,"
            " a.ResumenRespuesta, a.ReferDoctoRespuesta, a.ComenActEdoAsunto, a.NombreInteresado,"
            " a.CalleYNumInteresado, a.ColoniaInteresado, a.CPInteresado, a.TelInteresado, a.OtraLocalidad, a.CT, "
            "a.NombreSuscriptor,"
            " a.CargoSuscriptor, a.DependenciaSuscriptor, a.GeneroSuscriptor, a.CveMuniSuscriptor,"
            " a.CveLocaSuscriptor, a.CveMuniInteresado, a.CveLocaInteresado, a.CveEstadoRepublica,"
            " a.CveEstatusSegui, a.CveEstatusAsunto, a.CveInstruccionAsunto, a.CvePrioridadAsunto, a.Indicacion,"
            " a.TipoDeRespuesta, a.ObsAdicionalDelAsunto, i.Iniciales, i.Nombre AS NombreArea"
            " FROM DetalleDelAsunto a LEFT JOIN Areas i ON i.CveArea = a.CveAreaEnt"
            " WHERE a.Folio = ? AND a.Anio = ? AND a.CveAreaEnt = ?"),
        {clave.Folio, clave.Anio, clave.CveAreaEnt}, QStringLiteral("consultar el asunto"));
    if (!r)
        return std::nullopt;
    AsuntoACorregir a;
    // The key comes from the row and not from the argument, so if the database compares text
    // ignoring case or trailing blanks, the caller still gets the stored spelling.
    a.Clave = {texto(*r, "Folio"), texto(*r, "Anio"), texto(*r, "CveAreaEnt")};
    a.CveTipoDocto = texto(*r, "CveTipoDocto");
    a.CveCatAsunto = texto(*r, "CveCatAsunto");
    a.CveTipoAsunto = texto(*r, "CveTipoAsunto");
    a.CveOrigenDocto = texto(*r, "CveOrigenDocto");
    a.FechaEmision = fecha(*r, "FechaEmision");
    a.FechaRecepcion = fecha(*r, "FechaRecepcion");
    a.FechaEnvioALaUAS = fecha(*r, "FechaEnvioALaUAS");
    a.ReferenciaAsunto = texto(*r, "ReferenciaAsunto");
    a.ResumenAsunto = texto(*r, "ResumenAsunto");
    a.ResumenRespuesta = texto(*r, "ResumenRespuesta");
    a.ReferDoctoRespuesta = texto(*r, "ReferDoctoRespuesta");
    a.ComenActEdoAsunto = texto(*r, "ComenActEdoAsunto");
    a.NombreInteresado = texto(*r, "NombreInteresado");
    a.CalleYNumInteresado = texto(*r, "CalleYNumInteresado");
    a.ColoniaInteresado = texto(*r, "ColoniaInteresado");
    a.CPInteresado = texto(*r, "CPInteresado");
    a.TelInteresado = texto(*r, "TelInteresado");
    a.OtraLocalidad = texto(*r, "OtraLocalidad");
    // A matter saved without a work centre may hold blanks or an empty text instead of none.
    a.CT = texto(*r, "CT").trimmed();
    a.NombreSuscriptor = texto(*r, "NombreSuscriptor");
    a.CargoSuscriptor = texto(*r, "CargoSuscriptor");
    a.DependenciaSuscriptor = texto(*r, "DependenciaSuscriptor");
    a.GeneroSuscriptor = texto(*r, "GeneroSuscriptor");
    a.CveMuniSuscriptor = texto(*r, "CveMuniSuscriptor");
    a.CveLocaSuscriptor = texto(*r, "CveLocaSuscriptor");
    a.CveMuniInteresado = texto(*r, "CveMuniInteresado");
    a.CveLocaInteresado = texto(*r, "CveLocaInteresado");
    a.CveEstadoRepublica = texto(*r, "CveEstadoRepublica");
    a.CveEstatusSegui = texto(*r, "CveEstatusSegui");
    a.CveEstatusAsunto = texto(*r, "CveEstatusAsunto");
    a.CveInstruccionAsunto = texto(*r, "CveInstruccionAsunto");
    a.CvePrioridadAsunto = texto(*r, "CvePrioridadAsunto");
    a.Indicacion = texto(*r, "Indicacion");
    a.TipoDeRespuesta = texto(*r, "TipoDeRespuesta");
    a.ObsAdicionalDelAsunto = texto(*r, "ObsAdicionalDelAsunto");
    // These two come from the joined area: when its row is gone the LEFT JOIN yields nulls, and
    // the matter is returned with both texts empty.
    a.Iniciales = texto(*r, "Iniciales");
    a.NombreArea = texto(*r, "NombreArea");
    return a;
}

namespace {

// The correction's write, with or without the telephone and the free-text locality.
void actualizaDatosAsunto(Conexion &c, const ParamTKMUDatosAsunto &p, bool conTelYLocalidad, const QString &operacion)
{
    const DetalleDelAsuntoNuevo &d = p.Datos;
    // The placeholders are positional, so a column added or moved here needs the same change in
    // valores below. The %1 is no bound value: it is replaced by the dialect's expression for the
    // current time, which the server evaluates.
    QString columnas = QStringLiteral(
        "UPDATE DetalleDelAsunto SET CveTipoDocto = ?, ReferenciaAsunto = ?, CveCatAsunto = ?,"
        " CveTipoAsunto = ?, CveOrigenDocto = ?, FechaEmision = ?, FechaRecepcion = ?, FechaEnvioALaUAS = ?,"
        " NombreSuscriptor = ?, CargoSuscriptor = ?, DependenciaSuscriptor = ?, GeneroSuscriptor = ?,"
        " CveMuniSuscriptor = ?, CveLocaSuscriptor = ?, NombreInteresado = ?, CalleYNumInteresado = ?,"
        " ColoniaInteresado = ?, CveMuniInteresado = ?, CveLocaInteresado = ?, CveEstadoRepublica = ?,"
        " CPInteresado = ?, CT = ?, ResumenAsunto = ?, ObsAdicionalDelAsunto = ?, TipoOperacion = ?,"
        " CveUsuario = ?, FechaOperacion = %1");
    // Twenty-six values for the twenty-six question marks above. The capture date is taken from p
    // itself, beside Datos, and keeps its time of day, while the emission and reception dates are
    // cut to the start of theirs.
    QVariantList valores = {d.CveTipoDocto, d.ReferenciaAsunto, d.CveCatAsunto, d.CveTipoAsunto, d.CveOrigenDocto,
        Fechas::inicioDelDia(d.FechaEmision), Fechas::inicioDelDia(d.FechaRecepcion),
        Fechas::alSegundo(p.FechaEnvioALaUAS), d.NombreSuscriptor, d.CargoSuscriptor, d.DependenciaSuscriptor,
        d.GeneroSuscriptor, d.CveMuniSuscriptor, d.CveLocaSuscriptor, d.NombreInteresado, d.CalleYNumInteresado,
        d.ColoniaInteresado, d.CveMuniInteresado, d.CveLocaInteresado, d.CveEstadoRepublica, d.CPInteresado,
        textoONulo(d.CT), d.ResumenAsunto, d.ObsAdicionalDelAsunto, TipoOperacion::CambioDatosAsunto, d.CveUsuario};
    // The two columns go after FechaOperacion and their values after the user's, so the text and
    // the list grow in the same order. Without the flag the stored telephone and locality stay as
    // they are instead of being overwritten with fields the caller does not fill.
    if (conTelYLocalidad) {
        columnas += QStringLiteral(", TelInteresado = ?, OtraLocalidad = ?");
        valores << d.TelInteresado << d.OtraLocalidad;
    }
    // The key goes last because the WHERE clause is appended last: 29 values in all, or 31 with
    // the telephone and the locality.
    valores << p.Clave.Folio << p.Clave.Anio << p.Clave.CveAreaEnt;
    // An error from the statement, from the row check or from the text index leaves the block
    // before it ends, so the matter and its searched copy change together or not at all.
    enTransaccion(c, [&] {
        // The WHERE clause is added before arg() runs; the text holds a single %1 whether or not
        // the optional columns follow it, so the time expression lands in the right place either
        // way.
        const int cambiados = c.ejecuta((columnas + QStringLiteral(" WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"))
                                            .arg(c.dialecto().ahoraEnSentencia()),
            valores, operacion);
        // The key is the whole primary key: one row or none. A matter removed meanwhile is not reported as saved.
        if (cambiados != 1)
            throw ErrorBD(NumeroError::SinResultado,
                QStringLiteral("No existe el asunto con el folio %1 del año %2 del área %3.")
                    .arg(p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt),
                operacion);
        // New searched texts take the matter out of SQLite's copy (a trigger): it takes them now.
        IndiceDeTexto::copiaElAsunto(c, p.Clave);
    });
}

// Only an exactly empty key is replaced, and a key of blanks passes through. With "000" as the
// substitute, "" gives "000" and "014" stays "014".
QString oSin(const QString &clave, const QString &sin)
{
    return clave.isEmpty() ? sin : clave;
}

} // namespace

// Empty municipality and locality keys are written as they come; only TKMUDatosAsunto replaces
// them.
void TKMUDatosAsuntoSinTelIntYLoc(Conexion &c, const ParamTKMUDatosAsuntoSinTelIntYLoc &p)
{
    actualizaDatosAsunto(c, p, false, QStringLiteral("TKMUDatosAsuntoSinTelIntYLoc"));
}

void TKMUDatosAsunto(Conexion &c, const ParamTKMUDatosAsunto &p)
{
    // An empty pair would make the matter unshowable: the correction shows another state's free-text locality
    // only beside "000"/"0000".
    ParamTKMUDatosAsunto q = p;
    // The replacement is made on a copy, since p is the caller's. Each of the four keys is treated
    // on its own, so a municipality "014" with an empty locality is stored as "014" and "0000".
    q.Datos.CveMuniSuscriptor = oSin(p.Datos.CveMuniSuscriptor, Valores::SinMunicipio);
    q.Datos.CveLocaSuscriptor = oSin(p.Datos.CveLocaSuscriptor, Valores::SinLocalidad);
    q.Datos.CveMuniInteresado = oSin(p.Datos.CveMuniInteresado, Valores::SinMunicipio);
    q.Datos.CveLocaInteresado = oSin(p.Datos.CveLocaInteresado, Valores::SinLocalidad);
    actualizaDatosAsunto(c, q, true, QStringLiteral("TKMUDatosAsunto"));
}

std::optional<QString> revisaCorreccion(
    Conexion &c, const RevisionCorreccion &d, const std::function<void()> &alPasarTipoYOrigen)
{
    // A copy, so that the caller's data stays untouched while three of the capture's settings are
    // switched for a correction.
    RevisionCaptura captura = d.Captura;
    captura.PideGenero = false;
    captura.PideResumen = false;
    // False is the stricter setting here: the place is then asked for in any state and not just
    // the home one, whereas the two lines above each drop a check.
    captura.LugarDelInteresadoSoloEnEstadoLocal = false;
    // The callback is handed on and not run here, so whatever it changed on the screen stays
    // changed even when a later check refuses the correction.
    if (auto rechazo = revisaCaptura(c, captura, alPasarTipoYOrigen))
        return rechazo;
    // Equal dates pass: with a reception on the 10th, a capture on the 10th is accepted and one on
    // the 9th refused. Both are QDate, so the time of day plays no part.
    if (d.FechaCaptura < d.FechaRecepcion)
        return QStringLiteral("No es posible almacenar el registro porque la fecha de captura no puede ser menor a la"
                              " de recepción, verifique.");
    return std::nullopt;
}

// Works on the fields alone, without a connection. Each check returns at once, so their order
// decides which message the user sees when several things are missing; moving one changes that and
// may change whether sinReferencia has run.
std::optional<RechazoDeCorreccion> revisaCorreccionDePrueba(
    const RevisionCorreccionDePrueba &d, const std::function<void()> &sinReferencia)
{
    const QString prefijo = QStringLiteral("No es posible guardar el registro.\r\r");
    // Puts the common prefix before the reason and leaves Limpia false. The erased folio's refusal
    // and the capture date's are built without it, so their messages carry no prefix.
    const auto rechazo = [&](const QString &razon) { return RechazoDeCorreccion{prefijo + razon}; };
    if (d.ClaveCatAsunto.isEmpty() || d.ClaveTipoAsunto.isEmpty())
        return rechazo(QStringLiteral(" Es necesario seleccionar el tipo y el contexto del asunto :("));
    if (d.TextoTipoDocto.isEmpty())
        return rechazo(QStringLiteral("Falta seleccionar el tipo de documento. :("));
    if (d.TextoOrigenDocto.isEmpty())
        return rechazo(QStringLiteral("Falta seleccionar el origen del documento. :("));
    // The default is an empty function, and calling one throws, hence the test. A save refused for
    // its origin has not reached this point, while one refused for its dates has already run the
    // callback.
    if (sinReferencia)
        sinReferencia();
    // These are date-times, so the hour counts: an emission at 10:00 against a reception at 09:00
    // of the same day is refused, and equal moments pass.
    if (d.FechaEmision > d.FechaRecepcion)
        return rechazo(QStringLiteral("La fecha de emisión no puede ser mayor a la fecha de recepcion. :("));
    if (d.NombreInteresado.isEmpty())
        return rechazo(QStringLiteral("Falta el nombre del interesado. :("));
    if (d.CveEstadoRepublica.isEmpty())
        return rechazo(QStringLiteral("Falta seleccionar el estado del interesado. :("));
    // In the home state both keys are needed, so a municipality without its locality is refused
    // too. For another state neither key is asked for.
    if (d.CveEstadoRepublica == Valores::EstadoLocal
        && (d.CveMuniInteresado.isEmpty() || d.CveLocaInteresado.isEmpty()))
        return rechazo(QStringLiteral("Falta seleccionar el municipio y/o localidad del interesado. :("));
    // The true sets Limpia, and no other refusal does. Since the earlier checks come first, an
    // erased folio together with a missing interested party's name reports the name and clears
    // nothing.
    if (d.Folio.isEmpty())
        return RechazoDeCorreccion{QStringLiteral("No es posible actualizar porque el folio ha sido borrado, debe"
                                                  " proporcionar nuevamente el folio y volver a corregir el"
                                                  " registro."),
            true};
    if (d.NombreSuscriptor.isEmpty())
        return rechazo(QStringLiteral("Falta el nombre del suscriptor. :("));
    // The hour counts here, unlike in revisaCorreccion: a capture at 08:00 of a matter received at
    // 09:00 the same day is refused.
    if (d.FechaCaptura < d.FechaRecepcion)
        return RechazoDeCorreccion{QStringLiteral("No es posible almacenar el registro porque la fecha de captura no"
                                                  " puede ser menor a la de recepción, verifique.")};
    return std::nullopt;
}
