/*
 * Reads matters for reports: a folio check, one matter's data for a template, the folios captured
 * in a period, the pending lists and the rows of the agreement template. The four pending
 * procedures differ just in two enum arguments; asuntosPendientes runs the statement that
 * sentenciaPendientes builds from them. Statements put together in pieces travel as SQL text plus
 * a value list, and both must grow in the same order because placeholders are bound by position.
 * The agreement template instead passes its keys through a work table, inside one transaction.
 */
#include "db/procedures/Reportes.h"

#include "db/Campos.h"
#include "db/Conexion.h"
#include "db/Fechas.h"

#include <QSqlField>
#include <QSqlRecord>

using Campos::texto;

// Compares the area with CveAreaEnt, so a matter routed to the area but captured by another one is
// not found.
bool ExisteAsuntoDelArea(Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea)
{
    return conexion.existe(
        QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
        {folio, anio, cveArea}, QStringLiteral("buscar el folio"));
}

std::optional<AsuntoParaPlantilla> LeeAsuntoParaPlantilla(
    Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea)
{
    // The LEFT JOIN keeps a matter whose document type is unset or missing from the catalog; its
    // TipoDocto is then null. An empty result therefore means that the matter itself does not
    // exist.
    const auto r = conexion.primerRegistro(
        QStringLiteral("SELECT d.FechaEmision, d.NombreSuscriptor, d.CargoSuscriptor, t.Descripcion AS TipoDocto,"
                       " d.ResumenAsunto FROM DetalleDelAsunto d"
                       " LEFT JOIN TipoDocto t ON t.CveTipoDocto = d.CveTipoDocto"
                       " WHERE d.Folio = ? AND d.Anio = ? AND d.CveAreaEnt = ?"),
        {folio, anio, cveArea}, QStringLiteral("leer el asunto"));
    if (!r)
        return std::nullopt;
    return AsuntoParaPlantilla{Fechas::desdeBD(r->value(QStringLiteral("FechaEmision"))), texto(*r, "NombreSuscriptor"),
        texto(*r, "CargoSuscriptor"), texto(*r, "TipoDocto"), texto(*r, "ResumenAsunto")};
}

// Returns a tail for an existing WHERE: each condition starts with " AND", and with no filter the
// text and the values are both empty. The alias is pasted directly before the column names, so it
// has to bring its own dot, as in "d.".
SentenciaConValores CondicionesDeCaptura(
    const QString &usuario, const QDate &desde, const QDate &hasta, const QString &alias)
{
    SentenciaConValores c;
    // The range is half open so that the last day counts whole whatever the time stored: from 3 to
    // 5 March it becomes >= 3 March 00:00 and < 6 March 00:00. hasta is read only when desde is
    // set, so the two go together.
    if (!desde.isNull()) {
        c.sql += QStringLiteral(" AND %1FechaEnvioALaUAS >= ? AND %1FechaEnvioALaUAS < ?").arg(alias);
        c.valores << Fechas::inicioDelDia(desde) << Fechas::inicioDelDia(hasta.addDays(1));
    }
    if (!usuario.isEmpty()) {
        c.sql += QStringLiteral(" AND %1UsuarioCaptura = ?").arg(alias);
        c.valores << usuario;
    }
    return c;
}

QStringList FoliosCapturados(
    Conexion &conexion, const QString &cveArea, const QString &usuario, const QDate &desde, const QDate &hasta)
{
    const SentenciaConValores condiciones = CondicionesDeCaptura(usuario, desde, hasta);
    const QString sql = QStringLiteral("SELECT Folio, Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ?")
        + condiciones.sql + QStringLiteral(" ORDER BY Anio, Folio");
    // The area goes ahead of the condition values because its placeholder comes first in the text.
    QSqlQuery q
        = conexion.consulta(sql, QVariantList{cveArea} + condiciones.valores, QStringLiteral("listar los folios"));
    QStringList folios;
    // Each entry joins the two columns with a slash: folio 00012 of 2024 gives "00012/2024".
    while (q.next())
        folios << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    return folios;
}

namespace {

// Both choices select the same ten columns in the same order; Libro adds the headings a reader
// sees.
enum class Columnas { Rejilla, Libro };
// AreaInterna narrows the list to matters assigned to CveAreaInt that it has not yet attended.
enum class Alcance { Area, AreaInterna };

// One statement serves the four procedures. The matters' keys come from one branch per area column the scope
// reads (both for "0": captured here, routed here), each walking its index on (area, FechaRecepcion) newest
// first and stopping at 50 when limited, so that the default list reads a few hundred rows instead of sorting
// every matter of the area; the branches are joined without repeats and the rows read by key.
SentenciaConValores sentenciaPendientes(const ParametrosAsuntosPendientes &p, Columnas columnas, Alcance alcance)
{
    const QString area = p.CveAreaUsuario;
    const QString externa = p.CveAreaExt.trimmed();
    const bool solo50 = p.OptSolo50 == QLatin1String("1");

    // The conditions every branch shares, on the branch's alias x.
    QString comunes = QStringLiteral(" AND COALESCE(x.CveEstatusSegui, 'PARATURNAR') <> 'PARATURNAR'"
                                     " AND COALESCE(x.CveEstatusAsunto, '') <> 'CONCLUIDO'");
    // Each "?" added to comunes needs its value added here at the same moment. In the conditions
    // above, a null follow-up status counts as PARATURNAR and leaves the matter out, while a null
    // matter status counts as not concluded and keeps it.
    QVariantList valoresComunes;
    if (p.OptAlcance == QLatin1String("1")) {
        comunes += QStringLiteral(" AND EXISTS (SELECT 1 FROM Turno_AreaInterna t WHERE t.Folio = x.Folio"
                                  " AND t.Anio = x.Anio AND t.CveAreaEnt = x.CveAreaEnt AND t.CveArea = ?)");
        valoresComunes << area;
    } else if (p.OptAlcance == QLatin1String("2")) {
        // A null CveArea fails "<>" in SQL, so matters with no area routed do not appear in this
        // scope. An external area, when given, narrows the list further to that one.
        comunes += QStringLiteral(" AND x.CveArea <> ?");
        valoresComunes << area;
        if (!externa.isEmpty()) {
            comunes += QStringLiteral(" AND x.CveArea = ?");
            valoresComunes << externa;
        }
    } else if (p.OptAlcance == QLatin1String("3")) {
        comunes += QStringLiteral(" AND x.CveAreaEnt <> ?");
        valoresComunes << area;
        if (!externa.isEmpty()) {
            comunes += QStringLiteral(" AND x.CveAreaEnt = ?");
            valoresComunes << externa;
        }
    }
    // Pending is judged by the internal area's own follow-up: a matter assigned to it stays listed
    // while no ATENDIDO row exists, even if it has recorded nothing yet. The area and internal
    // area pair is bound twice, once for each subquery.
    if (alcance == Alcance::AreaInterna) {
        comunes += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Turno_AreaInterna t WHERE t.Folio = x.Folio AND t.Anio = x.Anio"
            " AND t.CveAreaEnt = x.CveAreaEnt AND t.CveArea = ? AND t.CveAreaInt = ?)"
            " AND NOT EXISTS (SELECT 1 FROM SeguimientoAreaInterna s WHERE s.Folio = x.Folio AND s.Anio = x.Anio"
            " AND s.CveAreaEnt = x.CveAreaEnt AND s.CveArea = ? AND s.CveAreaInt = ? AND s.CveEstatus = 'ATENDIDO')");
        valoresComunes << area << p.CveAreaInt << area << p.CveAreaInt;
    }
    // Here the end is taken as given, with no day added as CondicionesDeCaptura does: FechaIni 1
    // March and FechaFin 4 March cover 1 to 3 March.
    if (p.OptFechas == QLatin1String("1")) {
        comunes += QStringLiteral(" AND x.FechaRecepcion >= ? AND x.FechaRecepcion < ?");
        valoresComunes << Fechas::inicioDelDia(p.FechaIni) << Fechas::inicioDelDia(p.FechaFin);
    }
    // Year and folio settle ties between equal reception dates. %1 stays open because the branches
    // sort on alias x and the outer query on alias d.
    const QString orden = QStringLiteral(" ORDER BY %1.FechaRecepcion DESC, %1.Anio DESC, %1.Folio DESC");
    const QString limite = solo50 ? QStringLiteral(" LIMIT 50") : QString();

    // Scope "1" and "2" are matters captured here, "3" routed here, "0" either.
    QStringList columnasDeArea;
    if (p.OptAlcance != QLatin1String("3"))
        columnasDeArea << QStringLiteral("CveAreaEnt");
    // An empty scope reads both columns like "0", and no scope condition was added for it above.
    if (p.OptAlcance == QLatin1String("0") || p.OptAlcance == QLatin1String("3") || p.OptAlcance.isEmpty())
        columnasDeArea << QStringLiteral("CveArea");
    QStringList ramas;
    QVariantList valores;
    for (int i = 0; i < columnasDeArea.size(); ++i) {
        // The inner SELECT is wrapped so that its ORDER BY and LIMIT apply to this branch alone
        // and not to the whole UNION; each wrapper gets its own alias, r0 or r1. The first arg
        // call fills %1 to %4 in one pass, which leaves %5 for the index.
        ramas << QStringLiteral("SELECT * FROM (SELECT x.Folio, x.Anio, x.CveAreaEnt FROM DetalleDelAsunto x"
                                " WHERE x.%1 = ?%2%3%4) r%5")
                     .arg(columnasDeArea[i], comunes, orden.arg(QLatin1Char('x')), limite)
                     .arg(i);
        // The shared conditions are repeated in every branch, and so are their values. Scope "0"
        // with dates binds six: area, start, end, area, start, end.
        valores << area << valoresComunes;
    }

    const QString lista = columnas == Columnas::Rejilla
        ? QStringLiteral("d.Anio, d.Folio, d.CveAreaEnt, d.ReferenciaAsunto, d.NombreSuscriptor, d.NombreInteresado,"
                         " d.FechaRecepcion, d.ResumenAsunto, a.Nombre, d.ObsAdicionalDelAsunto")
        : QStringLiteral("d.Anio AS \"Año\", d.Folio AS \"Folio\", d.CveAreaEnt AS \"Clave Area\","
                         " d.ReferenciaAsunto AS \"Referencia\", d.NombreSuscriptor AS \"Suscriptor\","
                         " d.NombreInteresado AS \"Interesado\", d.FechaRecepcion AS \"Fecha Recep.\","
                         " d.ResumenAsunto AS \"Asunto\", a.Nombre AS \"Area\","
                         " d.ObsAdicionalDelAsunto AS \"Observación\"");
    // UNION drops the repeated key of a matter both captured and routed here. Two limited branches
    // can still deliver up to 100 keys, so the order and the limit are applied again outside.
    // CveAreaEnt closes the outer order because folio and year can repeat between capturing areas.
    // Areas is joined on that same column, so the name shown is that of the capturing area, and a
    // matter whose area is not in the catalog is left out.
    const QString sql = QStringLiteral("SELECT ") + lista + QStringLiteral(" FROM (")
        + ramas.join(QStringLiteral(" UNION "))
        + QStringLiteral(") k JOIN DetalleDelAsunto d ON d.Folio = k.Folio AND d.Anio = k.Anio"
                         " AND d.CveAreaEnt = k.CveAreaEnt JOIN Areas a ON a.CveArea = d.CveAreaEnt")
        + orden.arg(QLatin1Char('d')) + QStringLiteral(", d.CveAreaEnt") + limite;
    return {sql, valores};
}

// nombre goes to the connection as the operation's name, so each public procedure runs the shared
// statement under its own.
QSqlQuery asuntosPendientes(
    Conexion &conexion, const ParametrosAsuntosPendientes &p, Columnas columnas, Alcance alcance, const char *nombre)
{
    const SentenciaConValores s = sentenciaPendientes(p, columnas, alcance);
    return conexion.consulta(s.sql, s.valores, QString::fromLatin1(nombre));
}

} // namespace

QSqlQuery TKMSObtenerAsuntosPendientes(Conexion &conexion, const ParametrosAsuntosPendientes &p)
{
    return asuntosPendientes(conexion, p, Columnas::Rejilla, Alcance::Area, "TKMSObtenerAsuntosPendientes");
}

// Hands over the statement without running it, built with the same arguments as
// TKMSObtenerAsuntosPendientes, so the two cannot drift apart.
SentenciaConValores SentenciaAsuntosPendientes(const ParametrosAsuntosPendientes &p)
{
    return sentenciaPendientes(p, Columnas::Rejilla, Alcance::Area);
}

QSqlQuery TKMSObtenerAsuntosPendientesxAreaInt(Conexion &conexion, const ParametrosAsuntosPendientes &p)
{
    return asuntosPendientes(
        conexion, p, Columnas::Rejilla, Alcance::AreaInterna, "TKMSObtenerAsuntosPendientesxAreaInt");
}

QSqlQuery TKMSObtenerAsuntosPendientes_Excel(Conexion &conexion, const ParametrosAsuntosPendientes &p)
{
    return asuntosPendientes(conexion, p, Columnas::Libro, Alcance::Area, "TKMSObtenerAsuntosPendientes_Excel");
}

QSqlQuery TKMSObtenerAsuntosPendientesXAreaInt_Excel(Conexion &conexion, const ParametrosAsuntosPendientes &p)
{
    return asuntosPendientes(
        conexion, p, Columnas::Libro, Alcance::AreaInterna, "TKMSObtenerAsuntosPendientesXAreaInt_Excel");
}

namespace {

// The items of a one-column list, one a line.
QString lista(Conexion &c, const QString &sql, const ClaveAsunto &clave, const QString &operacion)
{
    // sql must hold exactly three placeholders, in the order Folio, Anio, CveAreaEnt. With no rows
    // the result is an empty text.
    QSqlQuery q = c.consulta(sql, {clave.Folio, clave.Anio, clave.CveAreaEnt}, operacion);
    QStringList items;
    while (q.next())
        items << q.value(0).toString();
    return items.join(QLatin1Char('\n'));
}

// Adds the field at the end of the record, so the positions of the columns already read do not
// change.
void agregaCampo(QSqlRecord &r, const QString &nombre, const QString &valor)
{
    QSqlField campo(nombre, QMetaType(QMetaType::QString));
    campo.setValue(valor);
    r.append(campo);
}

} // namespace

// Loads the keys into the work table, reads all the matters with one join, empties the table and
// then completes each record with two text fields, Copias and AreasInternas. An empty list of keys
// gives an empty result.
std::vector<QSqlRecord> TKMSPlantillaAcuerdo(Conexion &conexion, const QList<ClaveAsunto> &claves)
{
    const QString operacion = QStringLiteral("TKMSPlantillaAcuerdo");
    return enTransaccion(conexion, [&] {
        // The rows belong to this connection's session, so that two workstations printing at once never read
        // each other's matters; whatever this session left there goes first.
        const QString sesion = conexion.idSesion();
        conexion.ejecuta(QStringLiteral("DELETE FROM TKMSTablaTmp WHERE IdSesion = ?"), {sesion}, operacion);
        for (const ClaveAsunto &clave : claves)
            conexion.ejecuta(
                QStringLiteral("INSERT INTO TKMSTablaTmp (IdSesion, Folio, Anio, CveAreaEnt) VALUES (?, ?, ?, ?)"),
                {sesion, clave.Folio, clave.Anio, clave.CveAreaEnt}, operacion);

        // Rows come back ordered by folio, year and area, not in the order of claves, and a key
        // with no matter yields no row. The catalogs are LEFT JOINs, so an unrouted matter still
        // prints, with those fields null. CargoFuncionario follows the official's own record, not
        // the CveCargo kept in the matter. COALESCE is needed in the address because joining a
        // null with || would make the whole text null.
        QSqlQuery q = conexion.consulta(
            QStringLiteral(
                "SELECT d.Folio, d.Anio, d.CveAreaEnt, ae.Nombre AS AreaCaptura, d.FechaRecepcion, d.FechaEnvioALaUAS,"
                " d.FechaEmision, td.Descripcion AS TipoDocto, od.Descripcion AS OrigenDocto, d.ReferenciaAsunto,"
                " d.NombreSuscriptor, d.CargoSuscriptor, d.DependenciaSuscriptor, d.NombreInteresado,"
                " TRIM(COALESCE(d.CalleYNumInteresado, '') || ' ' || COALESCE(d.ColoniaInteresado, '')) AS"
                " DomicilioInteresado, mi.Nombre AS MunicipioInteresado, d.TelInteresado, d.ResumenAsunto,"
                " d.ObsAdicionalDelAsunto, f.Nombre AS NombreFuncionario, cf.Descripcion AS CargoFuncionario,"
                " ar.Nombre AS AreaTurnada, ia.Descripcion AS Instruccion, pa.Descripcion AS Prioridad, d.Indicacion,"
                " d.FechaDeAcuerdo, d.FechaVencimiento, d.FechaRecordatorio, d.FechaRespuesta, d.ReferDoctoRespuesta,"
                " d.ResumenRespuesta, d.TipoDeRespuesta, d.FechaActEdoAsunto, d.ComenActEdoAsunto, d.CveEstatusSegui"
                " FROM TKMSTablaTmp t"
                " JOIN DetalleDelAsunto d ON d.Folio = t.Folio AND d.Anio = t.Anio AND d.CveAreaEnt = t.CveAreaEnt"
                " LEFT JOIN Areas ae ON ae.CveArea = d.CveAreaEnt"
                " LEFT JOIN TipoDocto td ON td.CveTipoDocto = d.CveTipoDocto"
                " LEFT JOIN OrigenDocto od ON od.CveOrigenDocto = d.CveOrigenDocto"
                " LEFT JOIN Municipios mi ON mi.CveMunicipio = d.CveMuniInteresado"
                " LEFT JOIN Funcionarios f ON f.CveFuncionario = d.CveFuncionario"
                " LEFT JOIN Cargos cf ON cf.CveCargo = f.CveCargo"
                " LEFT JOIN Areas ar ON ar.CveArea = d.CveArea"
                " LEFT JOIN InstruccionAsunto ia ON ia.CveInstruccionAsunto = d.CveInstruccionAsunto"
                " LEFT JOIN PrioridadAsunto pa ON pa.CvePrioridadAsunto = d.CvePrioridadAsunto"
                " WHERE t.IdSesion = ? ORDER BY t.Folio, t.Anio, t.CveAreaEnt"),
            {sesion}, operacion);
        std::vector<QSqlRecord> filas;
        // The records are copied out in full, so the query can be closed before the same
        // connection deletes the rows and runs the lists below.
        while (q.next())
            filas.push_back(q.record());
        q.finish();
        // Read, they are gone: the table keeps no record of who printed which matters.
        conexion.ejecuta(QStringLiteral("DELETE FROM TKMSTablaTmp WHERE IdSesion = ?"), {sesion}, operacion);
        // Taken by reference: the fields are appended to the records that will be returned, not to
        // copies.
        for (QSqlRecord &r : filas) {
            const ClaveAsunto clave{r.value(QStringLiteral("Folio")).toString(),
                r.value(QStringLiteral("Anio")).toString(), r.value(QStringLiteral("CveAreaEnt")).toString()};
            agregaCampo(r, QStringLiteral("Copias"),
                lista(conexion,
                    QStringLiteral("SELECT f.Nombre FROM CopiaFuncionario c"
                                   " JOIN Funcionarios f ON f.CveFuncionario = c.cveFuncionario"
                                   " WHERE c.Folio = ? AND c.Anio = ? AND c.CveAreaEnt = ? ORDER BY f.Nombre"),
                    clave, operacion));
            // Each line is the internal area's name, followed by its status in parentheses once it
            // has one: "Jefatura (ATENDIDO)", or just "Jefatura" when there is no follow-up row or
            // its status is empty. The order is by internal area key, not by name.
            agregaCampo(r, QStringLiteral("AreasInternas"),
                lista(conexion,
                    QStringLiteral("SELECT ai.Nombre || CASE WHEN COALESCE(s.CveEstatus, '') = '' THEN ''"
                                   " ELSE ' (' || s.CveEstatus || ')' END"
                                   " FROM Turno_AreaInterna t"
                                   " JOIN AreasInternas ai ON ai.CveArea = t.CveArea AND ai.CveAreaInt = t.CveAreaInt"
                                   " LEFT JOIN SeguimientoAreaInterna s ON s.Folio = t.Folio AND s.Anio = t.Anio"
                                   " AND s.CveAreaEnt = t.CveAreaEnt AND s.CveArea = t.CveArea"
                                   " AND s.CveAreaInt = t.CveAreaInt"
                                   " WHERE t.Folio = ? AND t.Anio = ? AND t.CveAreaEnt = ? ORDER BY t.CveAreaInt"),
                    clave, operacion));
        }
        return filas;
    });
}
