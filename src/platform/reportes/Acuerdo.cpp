#include "platform/reportes/Catalogo.h"

#include "db/procedures/Reportes.h"

// The agreement report: the routing sheet of one matter, or the sheets of a picked list of matters, one page
// each. Its parameters: 1 the area's name, 2 "true" or "false" for the signature lines, 3 true on the routing
// sheet (which leaves out the follow-up), 4 the area option (the internal areas responsible are printed when
// the area follows its matters up through them).
namespace Reportes {

namespace {

Campo campo(const char *nombre, const char *etiqueta, Tipo tipo = Tipo::Texto, const char *sinValor = "")
{
    return {QString::fromLatin1(nombre), QString::fromUtf8(etiqueta), tipo, QString::fromUtf8(sinValor)};
}

// A field that shares its line with the next half field.
Campo mitad(const char *nombre, const char *etiqueta, Tipo tipo = Tipo::Texto, const char *sinValor = "")
{
    Campo c = campo(nombre, etiqueta, tipo, sinValor);
    c.mitad = true;
    return c;
}

} // namespace

Diseno TKMRAcuerdoDe(const QList<ClaveAsunto> &claves)
{
    Diseno d;
    d.nombre = QStringLiteral("TKMRAcuerdo");
    d.titulo = QStringLiteral("Acuerdo del Asunto");
    d.parametros = {{QStringLiteral("NombreArea"), QStringLiteral("Área: ")}, {QStringLiteral("ConFirma"), {}},
        {QStringLiteral("SinSeguimiento"), {}}, {QStringLiteral("AreaHabilitada"), {}}};
    d.ficha = {
        {QStringLiteral("Datos del Asunto"),
            {mitad("Folio", "Folio:"), mitad("Anio", "Año:"), campo("AreaCaptura", "Área que capturó:"),
                mitad("FechaRecepcion", "Recepción:", Tipo::Fecha),
                mitad("FechaEnvioALaUAS", "Captura:", Tipo::FechaHora), mitad("TipoDocto", "Documento:"),
                mitad("OrigenDocto", "Origen:"), mitad("ReferenciaAsunto", "Referencia:"),
                mitad("FechaEmision", "Emisión:", Tipo::Fecha), campo("NombreSuscriptor", "Suscriptor:"),
                mitad("CargoSuscriptor", "Cargo:"), mitad("DependenciaSuscriptor", "Dependencia:"),
                campo("NombreInteresado", "Interesado:"), campo("DomicilioInteresado", "Domicilio:"),
                mitad("MunicipioInteresado", "Municipio:"), mitad("TelInteresado", "Teléfono:"),
                campo("ResumenAsunto", "Asunto:"), campo("ObsAdicionalDelAsunto", "Observaciones:")},
            {}},
        {QStringLiteral("Datos del Acuerdo"),
            {campo("NombreFuncionario", "Turnado a:"), mitad("CargoFuncionario", "Cargo:"),
                mitad("AreaTurnada", "Área:"), mitad("Instruccion", "Instrucción:"), mitad("Prioridad", "Prioridad:"),
                campo("Indicacion", "Indicación:"), mitad("FechaDeAcuerdo", "Acuerdo:", Tipo::Fecha),
                mitad("FechaVencimiento", "Vencimiento:", Tipo::Fecha, "No Tiene"),
                campo("FechaRecordatorio", "Recordatorio:", Tipo::Fecha, "No Tiene"), campo("Copias", "Copias para:")},
            {}},
        {QStringLiteral("Áreas Internas Responsables"), {campo("AreasInternas", "Áreas internas:")}, {}, 4, true},
        {QStringLiteral("Seguimiento"),
            {mitad("FechaRespuesta", "Respuesta:", Tipo::Fecha), mitad("ReferDoctoRespuesta", "Documento:"),
                campo("ResumenRespuesta", "Detalle de la respuesta:"), mitad("TipoDeRespuesta", "Tipo de respuesta:"),
                mitad("CveEstatusSegui", "Estatus:"), campo("FechaActEdoAsunto", "Conclusión:", Tipo::Fecha),
                campo("ComenActEdoAsunto", "Comentario de conclusión:")},
            {}, 3, false},
        {{}, {}, {QStringLiteral("Entregó"), QStringLiteral("Recibió (nombre, firma y fecha)")}, 2, true},
    };
    d.cuentaTotal = false;
    d.fuente = [claves](Conexion &c, const QVariantList &) { return TKMSPlantillaAcuerdo(c, claves); };
    return d;
}

Diseno TKMRAcuerdo()
{
    return TKMRAcuerdoDe({});
}

} // namespace Reportes
