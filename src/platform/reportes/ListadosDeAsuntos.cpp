#include "platform/reportes/Catalogo.h"

#include "db/Conexion.h"
#include "db/procedures/Reportes.h"

// The lists of matters of the query and report screens. Day ranges arrive as the day's start and the next
// day's start and are read half-open; every value is bound.
namespace Reportes {

namespace {

QString T(const char *texto)
{
    return QString::fromUtf8(texto);
}

Columna col(const char *campo, const char *titulo, double ancho, Tipo tipo = Tipo::Texto)
{
    return {QString::fromLatin1(campo), QString::fromUtf8(titulo), ancho, tipo};
}

// The columns that every list of matters begins with.
QList<Columna> folioYAnio()
{
    return {col("Folio", "Folio", 0.9), col("Anio", "Año", 0.7)};
}

// A matter of an internal area is pending while that internal area has not attended it and the matter is
// not concluded.
const QString PendienteDeAreaInterna
    = QStringLiteral("(COALESCE(s.CveEstatus, '') <> 'ATENDIDO' AND COALESCE(d.CveEstatusAsunto, '') <> 'CONCLUIDO')");

// The matters delegated to the internal areas of one area, one row per internal area responsible for it, with
// the type ("Pendientes", "Concluidos", or empty for both) and the internal area (empty for all) bound.
QString asuntosDeAreasInternas(const QString &rango)
{
    return QStringLiteral(
        "SELECT ai.Nombre AS AreaInterna, d.Folio, d.Anio, d.FechaEnvioALaUAS, d.NombreSuscriptor,"
        " d.ResumenAsunto, d.Antecedentes, COALESCE(s.CveEstatus, '') AS EstatusAreaInt"
        " FROM Turno_AreaInterna t"
        " JOIN DetalleDelAsunto d ON d.Folio = t.Folio AND d.Anio = t.Anio AND d.CveAreaEnt = t.CveAreaEnt"
        " JOIN AreasInternas ai ON ai.CveArea = t.CveArea AND ai.CveAreaInt = t.CveAreaInt"
        " LEFT JOIN SeguimientoAreaInterna s ON s.Folio = t.Folio AND s.Anio = t.Anio"
        " AND s.CveAreaEnt = t.CveAreaEnt AND s.CveArea = t.CveArea AND s.CveAreaInt = t.CveAreaInt"
        " WHERE t.CveArea = ?"
        " AND (COALESCE(CAST(? AS varchar(20)), '') = '' OR (CAST(? AS varchar(20)) = 'Pendientes' AND %1)"
        " OR (CAST(? AS varchar(20)) = 'Concluidos' AND NOT %1))"
        " AND (COALESCE(CAST(? AS varchar(3)), '') = '' OR t.CveAreaInt = ?)"
        " AND %2"
        " ORDER BY ai.Nombre, t.CveAreaInt, d.Anio, d.Folio")
        .arg(PendienteDeAreaInterna, rango);
}

Diseno pendientesYConcluidos(const char *nombre)
{
    Diseno d;
    d.nombre = QString::fromLatin1(nombre);
    d.titulo = QStringLiteral("Asuntos Pendientes y Concluidos de las Áreas Internas");
    d.columnas = folioYAnio()
        + QList<Columna>{col("FechaEnvioALaUAS", "Capturado", 1.4, Tipo::Fecha),
            col("NombreSuscriptor", "Suscriptor", 2.2), col("ResumenAsunto", "Asunto", 4.5),
            col("EstatusAreaInt", "Estatus", 1.2), col("Antecedentes", "Antecedentes", 3)};
    d.columnas.last().siParametro = 1;
    d.grupo = Grupo{QStringLiteral("AreaInterna"), QStringLiteral("Área interna: "), true};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

} // namespace

Diseno TKMRFoliosPorDia()
{
    Diseno d;
    d.nombre = T("TKMRFoliosPorDia");
    d.titulo = T("Folios Capturados del Día");
    d.parametros = {{T("NombreArea"), T("Área: ")}, {T("Desde"), T("Día: ")}, {T("Hasta"), {}},
        {T("Usuario"), T("Usuario: ")}, {T("CveArea"), {}}};
    d.consulta = T("SELECT Folio, Anio, FechaEnvioALaUAS, NombreSuscriptor, NombreInteresado, ResumenAsunto"
                   " FROM DetalleDelAsunto WHERE CveAreaEnt = ?"
                   " AND (coalesce(CAST(? AS varchar(10)), '') = '' OR UsuarioCaptura = ?)"
                   " AND FechaEnvioALaUAS >= ? AND FechaEnvioALaUAS < ? ORDER BY Anio, Folio");
    d.valoresConsulta = {5, 4, 4, 2, 3};
    d.columnas = folioYAnio()
        + QList<Columna>{col("FechaEnvioALaUAS", "Capturado", 1.7, Tipo::FechaHora),
            col("NombreSuscriptor", "Suscriptor", 2.2), col("NombreInteresado", "Interesado", 2.2),
            col("ResumenAsunto", "Asunto", 4.5)};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

// The matters one area captured and routed to another one.
Diseno TKMRAsuntosPorArea()
{
    Diseno d;
    d.nombre = T("TKMRAsuntosPorArea");
    d.titulo = T("Asuntos Turnados al Área");
    d.parametros = {{T("NombreArea"), T("Área: ")}, {T("CveAreaTurnada"), T("Turnados al área: ")}, {T("CveArea"), {}}};
    d.consulta = T("SELECT d.Folio, d.Anio, d.FechaEnvioALaUAS, d.NombreSuscriptor, d.ResumenAsunto, d.CveEstatusSegui"
                   " FROM DetalleDelAsunto d WHERE d.CveAreaEnt = ? AND d.CveArea = ? ORDER BY d.Anio, d.Folio");
    d.valoresConsulta = {3, 2};
    d.columnas = folioYAnio()
        + QList<Columna>{col("FechaEnvioALaUAS", "Capturado", 1.1, Tipo::Fecha),
            col("NombreSuscriptor", "Suscriptor", 2.4), col("ResumenAsunto", "Asunto", 5),
            col("CveEstatusSegui", "Estatus", 1.3)};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

// The matters routed to an area whose interested party lives in the municipality, whoever captured them.
Diseno TKMRAsuntosPorAreaYMpio()
{
    Diseno d;
    d.nombre = T("TKMRAsuntosPorAreaYMpio");
    d.titulo = T("Asuntos Turnados al Área por Municipio");
    d.parametros = {{T("CveAreaTurnada"), T("Turnados al área: ")}, {T("CveMunicipio"), T("Del municipio: ")}};
    d.consulta = T("SELECT d.Folio, d.Anio, a.Iniciales, d.FechaEnvioALaUAS, d.NombreInteresado, d.ResumenAsunto"
                   " FROM DetalleDelAsunto d JOIN Areas a ON a.CveArea = d.CveAreaEnt"
                   " WHERE d.CveArea = ? AND d.CveMuniInteresado = ? ORDER BY d.Anio, d.Folio, d.CveAreaEnt");
    d.valoresConsulta = {1, 2};
    d.columnas = folioYAnio()
        + QList<Columna>{col("Iniciales", "Área", 0.9), col("FechaEnvioALaUAS", "Capturado", 1.1, Tipo::Fecha),
            col("NombreInteresado", "Interesado", 2.4), col("ResumenAsunto", "Asunto", 5)};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

namespace {

// The matters of one person, the parameter being the name as its list shows it (followed by two blanks). The
// name without its two blanks finds the rows through the column's index; the comparison of the name with its
// blanks keeps exactly the rows it has always matched (a name stored with blanks of its own included; a parameter
// shorter than the two blanks, whose length abs() keeps valid for PostgreSQL, matches nothing either way).
Diseno asuntosDeUnNombre(const char *nombre, const char *titulo, const char *etiqueta, const char *campo,
    const char *otroCampo, const char *otroTitulo)
{
    Diseno d;
    d.nombre = QString::fromLatin1(nombre);
    d.titulo = QString::fromUtf8(titulo);
    d.parametros = {{T("Nombre"), QString::fromUtf8(etiqueta)}};
    d.consulta = QStringLiteral("SELECT d.Folio, d.Anio, a.Iniciales, d.FechaEnvioALaUAS, d.%2, d.ResumenAsunto"
                                " FROM DetalleDelAsunto d JOIN Areas a ON a.CveArea = d.CveAreaEnt"
                                " WHERE d.%1 = substr(CAST(? AS text), 1, abs(length(CAST(? AS text)) - 2))"
                                " AND d.%1 || '  ' = ? ORDER BY d.Anio, d.Folio, d.CveAreaEnt")
                     .arg(QLatin1String(campo), QLatin1String(otroCampo));
    d.valoresConsulta = {1, 1, 1};
    d.columnas = folioYAnio()
        + QList<Columna>{col("Iniciales", "Área", 0.9), col("FechaEnvioALaUAS", "Capturado", 1.1, Tipo::Fecha),
            col(otroCampo, otroTitulo, 2.4), col("ResumenAsunto", "Asunto", 5)};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

} // namespace

Diseno TKMRAsuntosPorInteresado()
{
    return asuntosDeUnNombre("TKMRAsuntosPorInteresado", "Asuntos del Interesado", "Interesado: ", "NombreInteresado",
        "NombreSuscriptor", "Suscriptor");
}

Diseno TKMRAsuntosPorSuscriptor()
{
    return asuntosDeUnNombre("TKMRAsuntosPorSuscriptor", "Asuntos del Suscriptor", "Suscriptor: ", "NombreSuscriptor",
        "NombreInteresado", "Interesado");
}

Diseno TKMRRepPorFoliosDe(
    const QString &cveArea, const QString &usuario, const QDate &desde, const QDate &hasta, const QStringList &folios)
{
    Diseno d;
    d.nombre = T("TKMRRepPorFolios");
    d.titulo = T("Reporte Por Folios");
    d.parametros = {{T("NombreArea"), T("Área: ")}};
    d.columnas = folioYAnio()
        + QList<Columna>{col("Iniciales", "Área", 0.9), col("NombreSuscriptor", "Suscriptor", 2.2),
            col("NombreInteresado", "Interesado", 2.2), col("ResumenAsunto", "Asunto", 5)};
    d.orientacion = QPageLayout::Landscape;
    // One lookup by the full key per picked matter (a long OR of pairs makes the backends read the whole area),
    // in the list's order, each with its own year. A matter no longer there, or one that the user or the days
    // chosen when printing no longer take in, is left out.
    const SentenciaConValores condiciones = CondicionesDeCaptura(usuario, desde, hasta, QStringLiteral("d."));
    d.fuente = [cveArea, folios, condiciones](Conexion &c, const QVariantList &) {
        const QString sql
            = QStringLiteral("SELECT d.Folio, d.Anio, a.Iniciales, d.NombreSuscriptor, d.NombreInteresado,"
                             " d.ResumenAsunto FROM DetalleDelAsunto d JOIN Areas a ON a.CveArea = d.CveAreaEnt"
                             " WHERE d.Folio = ? AND d.Anio = ? AND d.CveAreaEnt = ?")
            + condiciones.sql;
        Filas filas;
        for (const QString &item : folios) {
            const auto r
                = c.primerRegistro(sql, QVariantList{item.left(5), item.mid(6, 4), cveArea} + condiciones.valores,
                    QStringLiteral("TKMRRepPorFolios"));
            if (r)
                filas.push_back(*r);
        }
        return filas;
    };
    return d;
}

Diseno TKMRRepPorFolios()
{
    return TKMRRepPorFoliosDe({}, {}, {}, {}, {});
}

Diseno QRVAsuntosPendYConcDateAreasInt()
{
    Diseno d = pendientesYConcluidos("QRVAsuntosPendYConcDateAreasInt");
    d.parametros = {{T("MostrarAntecedentes"), {}}, {T("FechaInicial"), T("Del: ")}, {T("FechaFinal"), T("Al: ")},
        {T("CveArea"), {}}, {T("Tipo"), T("Correspondencia: ")}, {T("CveAreaInt"), {}}, {T("Desde"), {}},
        {T("Hasta"), {}}};
    d.consulta = asuntosDeAreasInternas(QStringLiteral("d.FechaEnvioALaUAS >= ? AND d.FechaEnvioALaUAS < ?"));
    d.valoresConsulta = {4, 5, 5, 5, 6, 6, 7, 8};
    return d;
}

Diseno QRVAsuntosPendYConcFolioAreasInt()
{
    Diseno d = pendientesYConcluidos("QRVAsuntosPendYConcFolioAreasInt");
    d.parametros = {{T("MostrarAntecedentes"), {}}, {T("CveArea"), {}}, {T("Tipo"), T("Correspondencia: ")},
        {T("CveAreaInt"), {}}, {T("FolioInicial"), T("Del folio: ")}, {T("FolioFinal"), T("Al folio: ")},
        {T("AnioInicial"), T("Del año: ")}, {T("AnioFinal"), T("Al año: ")}};
    d.consulta = asuntosDeAreasInternas(QStringLiteral("(d.Anio > ? OR (d.Anio = ? AND d.Folio >= ?))"
                                                       " AND (d.Anio < ? OR (d.Anio = ? AND d.Folio <= ?))"));
    d.valoresConsulta = {2, 3, 3, 3, 4, 4, 7, 7, 5, 8, 8, 6};
    return d;
}

Diseno TKMRAsuntosConcluidosYSinConcluir()
{
    Diseno d;
    d.nombre = T("TKMRAsuntosConcluidosYSinConcluir");
    d.titulo = T("Correspondencia Concluida y Sin Concluir");
    d.parametros = {{T("NombreArea"), T("Área: ")}, {T("Desde"), T("Capturada del: ")}, {T("Hasta"), T("al: ")},
        {T("Tipo"), T("Correspondencia: ")}, {T("DesdeSeleccion"), {}}, {T("HastaSeleccion"), {}}, {T("CveArea"), {}}};
    d.consulta = T("SELECT d.Folio, d.Anio, d.FechaEnvioALaUAS, d.NombreSuscriptor, d.ResumenAsunto,"
                   " t.Iniciales AS Turnado, d.CveEstatusSegui"
                   " FROM DetalleDelAsunto d LEFT JOIN Areas t ON t.CveArea = d.CveArea"
                   " WHERE d.CveAreaEnt = ? AND d.FechaEnvioALaUAS >= ? AND d.FechaEnvioALaUAS < ?"
                   " AND ((CAST(? AS varchar(20)) = 'Concluida' AND COALESCE(d.CveEstatusAsunto, '') = 'CONCLUIDO')"
                   " OR (CAST(? AS varchar(20)) <> 'Concluida' AND COALESCE(d.CveEstatusAsunto, '') <> 'CONCLUIDO'))"
                   " ORDER BY d.Anio, d.Folio");
    d.valoresConsulta = {7, 5, 6, 4, 4};
    d.columnas = folioYAnio()
        + QList<Columna>{col("FechaEnvioALaUAS", "Capturado", 1.1, Tipo::Fecha),
            col("NombreSuscriptor", "Suscriptor", 2.4), col("ResumenAsunto", "Asunto", 5),
            col("Turnado", "Turnado a", 1.1), col("CveEstatusSegui", "Estatus", 1.3)};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

} // namespace Reportes
