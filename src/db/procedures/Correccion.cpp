#include "db/procedures/Correccion.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"

#include <QSqlRecord>

namespace {

QString texto(const QSqlRecord &r, const char *campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString();
}

QDateTime fecha(const QSqlRecord &r, const char *campo)
{
    return Fechas::desdeBD(r.value(QLatin1String(campo)));
}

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
            " a.CalleYNumInteresado, a.ColoniaInteresado, a.CPInteresado, a.CT, a.NombreSuscriptor,"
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
    a.Iniciales = texto(*r, "Iniciales");
    a.NombreArea = texto(*r, "NombreArea");
    return a;
}

void TKMUDatosAsuntoSinTelIntYLoc(Conexion &c, const ParamTKMUDatosAsuntoSinTelIntYLoc &p)
{
    const QString operacion = QStringLiteral("TKMUDatosAsuntoSinTelIntYLoc");
    const DetalleDelAsuntoNuevo &d = p.Datos;
    enTransaccion(c, [&] {
        const int cambiados = c.ejecuta(
            QStringLiteral(
                "UPDATE DetalleDelAsunto SET CveTipoDocto = ?, ReferenciaAsunto = ?, CveCatAsunto = ?,"
                " CveTipoAsunto = ?, CveOrigenDocto = ?, FechaEmision = ?, FechaRecepcion = ?, FechaEnvioALaUAS = ?,"
                " NombreSuscriptor = ?, CargoSuscriptor = ?, DependenciaSuscriptor = ?, GeneroSuscriptor = ?,"
                " CveMuniSuscriptor = ?, CveLocaSuscriptor = ?, NombreInteresado = ?, CalleYNumInteresado = ?,"
                " ColoniaInteresado = ?, CveMuniInteresado = ?, CveLocaInteresado = ?, CveEstadoRepublica = ?,"
                " CPInteresado = ?, CT = ?, ResumenAsunto = ?, ObsAdicionalDelAsunto = ?, TipoOperacion = ?,"
                " CveUsuario = ?, FechaOperacion = %1"
                " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?")
                .arg(c.dialecto().ahoraEnSentencia()),
            {d.CveTipoDocto, d.ReferenciaAsunto, d.CveCatAsunto, d.CveTipoAsunto, d.CveOrigenDocto,
                Fechas::inicioDelDia(d.FechaEmision), Fechas::inicioDelDia(d.FechaRecepcion),
                Fechas::alSegundo(p.FechaEnvioALaUAS), d.NombreSuscriptor, d.CargoSuscriptor, d.DependenciaSuscriptor,
                d.GeneroSuscriptor, d.CveMuniSuscriptor, d.CveLocaSuscriptor, d.NombreInteresado, d.CalleYNumInteresado,
                d.ColoniaInteresado, d.CveMuniInteresado, d.CveLocaInteresado, d.CveEstadoRepublica, d.CPInteresado,
                textoONulo(d.CT), d.ResumenAsunto, d.ObsAdicionalDelAsunto, TipoOperacion::CambioDatosAsunto,
                d.CveUsuario, p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt},
            operacion);
        // The key is the whole primary key: one row or none. A matter removed meanwhile is not reported as saved.
        if (cambiados != 1)
            throw ErrorBD(QString::number(NumeroError::SinResultado),
                QStringLiteral("No existe el asunto con el folio %1 del año %2 del área %3.")
                    .arg(p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt),
                operacion);
    });
}

std::optional<QString> revisaCorreccion(
    Conexion &c, const RevisionCorreccion &d, const std::function<void()> &alPasarTipoYOrigen)
{
    RevisionCaptura captura = d.Captura;
    captura.PideGenero = false;
    captura.PideResumen = false;
    captura.LugarDelInteresadoSoloEnEstadoLocal = false;
    if (auto rechazo = revisaCaptura(c, captura, alPasarTipoYOrigen))
        return rechazo;
    if (d.FechaCaptura < d.FechaRecepcion)
        return QStringLiteral("No es posible almacenar el registro porque la fecha de captura no puede ser menor a la"
                              " de recepción, verifique.");
    return std::nullopt;
}
