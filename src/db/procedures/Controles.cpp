/*
 * Reads one matter, or the catalog rows around it, through the Conexion it is given and hands the
 * result back as plain structs and lists. Single-row reads go through primerRegistro and answer
 * nullopt when no row matches; list reads go through LeeColumnas, which turns rows into text that
 * the callers repack. Statements about a matter alias its table as "a" and end their WHERE with
 * one shared key condition, whose values come from ClaveAsunto::valores(). No state is kept
 * between calls, and only TKMSDatosAcuerdo builds on another read, for its list of internal areas.
 */
#include "db/procedures/Controles.h"

#include "db/Campos.h"
#include "db/Conexion.h"
#include "db/Fechas.h"

#include <QSqlRecord>

namespace {

using Campos::fecha;
using Campos::texto;

// It begins with a blank because the statements stop right at "WHERE", and it ends without one, so
// whatever is appended must begin with " AND". The table that holds the matter's key must have the
// alias "a". The order of the three '?' must stay that of ClaveAsunto::valores(): the values are
// bound by position, so swapping two conditions here would compare the wrong columns in every
// statement that uses it.
const QString CondicionClave = QStringLiteral(" a.Folio = ? AND a.Anio = ? AND a.CveAreaEnt = ?");

// Shared by the subscriber and interested party reads, which differ only in the two columns of
// DetalleDelAsunto they pass. Those names become part of the statement's text, since a column
// cannot be bound, so they must be literals of the code. The joins are inner ones: a null or
// unmatched municipality or locality key leaves no row, and the caller gets nullopt rather than
// half a result.
std::optional<NombresMuniLoca> muniLoca(
    Conexion &conexion, const ClaveAsunto &clave, const char *municipio, const char *localidad, const QString &op)
{
    // A locality is matched by municipality and locality key together, hence %1 twice: arg()
    // replaces both occurrences, so "CveMuniSuscriptor" lands in both joins. The key condition is
    // added after arg() has run and takes no part in the replacement.
    const auto r = conexion.primerRegistro(QStringLiteral("SELECT m.Nombre, l.Nombre FROM DetalleDelAsunto a"
                                                          " JOIN Municipios m ON m.CveMunicipio = a.%1"
                                                          " JOIN Localidades l ON l.CveMunicipio = a.%1"
                                                          " AND l.CveLocalidad = a.%2 WHERE")
                                               .arg(QLatin1String(municipio), QLatin1String(localidad))
            + CondicionClave,
        clave.valores(), op);
    if (!r)
        return std::nullopt;
    // Read by position because both columns are called Nombre; a look-up by name could not tell
    // the municipality (0) from the locality (1).
    return NombresMuniLoca{
        r->isNull(0) ? QString() : r->value(0).toString(), r->isNull(1) ? QString() : r->value(1).toString()};
}

} // namespace

// Callers may index a row from 0 to columnas - 1 without checking its size, as the column count is
// verified once and each row is filled to exactly that length. No rows gives an empty list, not an
// error.
QList<QStringList> LeeColumnas(Conexion &conexion, const QString &sql, const QVariantList &valores, int columnas)
{
    QSqlQuery q = conexion.consulta(sql, valores);
    // Checked before the first row is fetched, so a statement with too few columns fails even when
    // it finds no rows. Extra columns are accepted and ignored: with columnas = 2, a SELECT of
    // three yields its first two and a SELECT of one throws.
    if (q.record().count() < columnas)
        throw ErrorBD(NumeroError::DatoInvalido,
            QStringLiteral("La consulta devuelve %1 columnas; la lista necesita %2.")
                .arg(q.record().count())
                .arg(columnas),
            sql);
    QList<QStringList> renglones;
    while (q.next()) {
        QStringList renglon;
        for (int i = 0; i < columnas; ++i)
            renglon.append(q.isNull(i) ? QString() : q.value(i).toString());
        renglones.append(renglon);
    }
    return renglones;
}

std::optional<DatosCCT> QRVSDatosCCT(Conexion &conexion, const ParametrosQRVSDatosCCT &p)
{
    const auto r = conexion.primerRegistro(
        QStringLiteral("SELECT Nombre, Sector, ZonaEScolar, CveMunicipio, CveLocalidad FROM Ctba WHERE CT = ?"),
        {p.CveCCT}, QStringLiteral("QRVSDatosCCT"));
    if (!r)
        return std::nullopt;
    // Filled by position, so this order must follow the members of DatosCCT; they are all QString,
    // and a swapped pair would still compile.
    return DatosCCT{texto(*r, "Nombre"), texto(*r, "Sector"), texto(*r, "ZonaEScolar"), texto(*r, "CveMunicipio"),
        texto(*r, "CveLocalidad")};
}

std::optional<DatosDelFuncionario> TKMSDatosFuncionario(Conexion &conexion, const ParametrosTKMSDatosFuncionario &p)
{
    // The left joins keep the official when a job title, area or body is missing from its catalog.
    // The three keys are taken from Funcionarios itself, so a key without a catalog row is still
    // returned, with an empty description beside it.
    const auto r = conexion.primerRegistro(
        QStringLiteral("SELECT f.Nombre AS NombreFuncionario, f.CveCargo, c.Descripcion AS DescripCargo, f.CveArea,"
                       " a.Nombre AS NombreArea, f.CveDependencia, d.Nombre AS NombreDependencia, a.Domicilio,"
                       " a.Telefono, a.TipoArea"
                       " FROM Funcionarios f"
                       " LEFT JOIN Cargos c ON c.CveCargo = f.CveCargo"
                       " LEFT JOIN Areas a ON a.CveArea = f.CveArea"
                       " LEFT JOIN Dependencias d ON d.CveDependencia = f.CveDependencia"
                       " WHERE f.CveFuncionario = ?"),
        {p.CveFuncionario_1}, QStringLiteral("TKMSDatosFuncionario"));
    if (!r)
        return std::nullopt;
    // Also by position: ten QString members in the order DatosDelFuncionario declares them, which
    // the compiler cannot check.
    return DatosDelFuncionario{texto(*r, "NombreFuncionario"), texto(*r, "CveCargo"), texto(*r, "DescripCargo"),
        texto(*r, "CveArea"), texto(*r, "NombreArea"), texto(*r, "CveDependencia"), texto(*r, "NombreDependencia"),
        texto(*r, "Domicilio"), texto(*r, "Telefono"), texto(*r, "TipoArea")};
}

QString sqlDatosCapturaInicial()
{
    // The column names and aliases here are the ones TKMSDatosCapturaInicial looks up, so a rename
    // must be made in both places. TipoAsuntos is joined by category and type together; by type
    // alone, a type key present in two categories would match both. The left joins keep the matter
    // when a catalog key is null or unknown.
    return QStringLiteral(
               "SELECT ar.Iniciales, ar.Nombre AS NombreArea, ca.Descripcion AS descripcatasunto,"
               " ta.Descripcion AS descriptipoasunto, od.Descripcion AS descriporigendocto,"
               " td.Descripcion AS descriptipodocto, td.GeneroDocto, a.ReferenciaAsunto, a.FechaEmision,"
               " a.FechaRecepcion, a.NombreSuscriptor, a.CargoSuscriptor, a.DependenciaSuscriptor, a.GeneroSuscriptor,"
               " g.Descripcion AS DescripGenero, a.NombreInteresado, a.CalleYNumInteresado,"
               " a.ColoniaInteresado AS coloniainteresado, a.CPInteresado AS cpinteresado,"
               " er.Nombre AS NombreEstadoRep, a.ResumenAsunto, a.ObsAdicionalDelAsunto, a.FechaEnvioALaUAS, a.Folio,"
               " a.Anio, a.CveEstatusSegui, a.CveEstatusAsunto, a.MensajeSegui, a.AsuntoAceptado, a.CT, a.CveAreaEnt,"
               " a.CveEstadoRepublica, a.OtraLocalidad, a.FechaVencimiento"
               " FROM DetalleDelAsunto a"
               " LEFT JOIN Areas ar ON ar.CveArea = a.CveAreaEnt"
               " LEFT JOIN CategoriaAsuntos ca ON ca.CveCatAsunto = a.CveCatAsunto"
               " LEFT JOIN TipoAsuntos ta ON ta.CveCatAsunto = a.CveCatAsunto AND ta.CveTipoAsunto = a.CveTipoAsunto"
               " LEFT JOIN OrigenDocto od ON od.CveOrigenDocto = a.CveOrigenDocto"
               " LEFT JOIN TipoDocto td ON td.CveTipoDocto = a.CveTipoDocto"
               " LEFT JOIN Genero g ON g.CveGenero = a.GeneroSuscriptor"
               " LEFT JOIN EstadosRepublica er ON er.CveEstadoRepublica = a.CveEstadoRepublica WHERE")
        + CondicionClave;
}

std::optional<RegistroCapturaInicial> TKMSDatosCapturaInicial(Conexion &conexion, const ClaveAsunto &clave)
{
    const auto r
        = conexion.primerRegistro(sqlDatosCapturaInicial(), clave.valores(), QStringLiteral("TKMSDatosCapturaInicial"));
    if (!r)
        return std::nullopt;
    // Assigned member by member and looked up by column name, so the order of the SELECT and of
    // the struct can change independently.
    RegistroCapturaInicial d;
    d.Iniciales = texto(*r, "Iniciales");
    d.NombreArea = texto(*r, "NombreArea");
    d.descripcatasunto = texto(*r, "descripcatasunto");
    d.descriptipoasunto = texto(*r, "descriptipoasunto");
    d.descriporigendocto = texto(*r, "descriporigendocto");
    d.descriptipodocto = texto(*r, "descriptipodocto");
    d.GeneroDocto = texto(*r, "GeneroDocto");
    d.ReferenciaAsunto = texto(*r, "ReferenciaAsunto");
    d.FechaEmision = fecha(*r, "FechaEmision");
    d.FechaRecepcion = fecha(*r, "FechaRecepcion");
    d.NombreSuscriptor = texto(*r, "NombreSuscriptor");
    d.CargoSuscriptor = texto(*r, "CargoSuscriptor");
    d.DependenciaSuscriptor = texto(*r, "DependenciaSuscriptor");
    d.GeneroSuscriptor = texto(*r, "GeneroSuscriptor");
    d.DescripGenero = texto(*r, "DescripGenero");
    d.NombreInteresado = texto(*r, "NombreInteresado");
    d.CalleYNumInteresado = texto(*r, "CalleYNumInteresado");
    d.coloniainteresado = texto(*r, "coloniainteresado");
    d.cpinteresado = texto(*r, "cpinteresado");
    d.NombreEstadoRep = texto(*r, "NombreEstadoRep");
    d.ResumenAsunto = texto(*r, "ResumenAsunto");
    d.ObsAdicionalDelAsunto = texto(*r, "ObsAdicionalDelAsunto");
    d.FechaEnvioALaUAS = fecha(*r, "FechaEnvioALaUAS");
    d.Folio = texto(*r, "Folio");
    d.Anio = texto(*r, "Anio");
    d.CveEstatusSegui = texto(*r, "CveEstatusSegui");
    d.CveEstatusAsunto = texto(*r, "CveEstatusAsunto");
    d.MensajeSegui = texto(*r, "MensajeSegui");
    d.AsuntoAceptado = texto(*r, "AsuntoAceptado");
    d.CT = texto(*r, "CT");
    d.CveAreaEnt = texto(*r, "CveAreaEnt");
    d.CveEstadoRepublica = texto(*r, "CveEstadoRepublica");
    d.OtraLocalidad = texto(*r, "OtraLocalidad");
    d.FechaVencimiento = fecha(*r, "FechaVencimiento");
    return d;
}

bool TKMSVerificaSiElAreaIntPuedeVerAsunto(Conexion &conexion, const ParametrosTKMSVerificaSiElAreaIntPuedeVerAsunto &p)
{
    // The two area keys are appended after the matter's three values, in the order in which their
    // '?' follow the key condition.
    return conexion.existe(QStringLiteral("SELECT 1 FROM Turno_AreaInterna a WHERE") + CondicionClave
            + QStringLiteral(" AND a.CveArea = ? AND a.CveAreaInt = ?"),
        p.Clave.valores() << p.CveArea << p.CveAreaInt, QStringLiteral("TKMSVerificaSiElAreaIntPuedeVerAsunto"));
}

std::optional<NombresMuniLoca> TKMSMuniLocaSuscriptor(Conexion &conexion, const ClaveAsunto &clave)
{
    return muniLoca(
        conexion, clave, "CveMuniSuscriptor", "CveLocaSuscriptor", QStringLiteral("TKMSMuniLocaSuscriptor"));
}

std::optional<NombresMuniLoca> TKMSMuniLocaInteresado(Conexion &conexion, const ClaveAsunto &clave)
{
    return muniLoca(
        conexion, clave, "CveMuniInteresado", "CveLocaInteresado", QStringLiteral("TKMSMuniLocaInteresado"));
}

int TKMSTotalArchivosAdjuntos(Conexion &conexion, const ClaveAsunto &clave)
{
    // A count without grouping returns one row even when nothing matches, so a matter without
    // attachments, or a key no matter has, gives 0.
    return conexion
        .valor(QStringLiteral("SELECT count(*) FROM ArchivosAdjuntos a WHERE") + CondicionClave, clave.valores(),
            QStringLiteral("TKMSTotalArchivosAdjuntos"))
        .toInt();
}

QList<AreaInterna> TKMSObtenerTodoDeAreasInternas(Conexion &conexion, const QString &CveArea)
{
    QList<AreaInterna> areas;
    // The name is selected first and the key second, matching the members of AreaInterna, which
    // are both text.
    for (const QStringList &r : LeeColumnas(conexion,
             QStringLiteral("SELECT Nombre, CveAreaInt FROM AreasInternas WHERE CveArea = ? ORDER BY CveAreaInt"),
             {CveArea}, 2))
        areas.append({r.at(0), r.at(1)});
    return areas;
}

QStringList TKMSObtenerAreasInternasResponsabDelSeguim(
    Conexion &conexion, const ClaveAsunto &clave, const QString &CveArea)
{
    QStringList claves;
    // CveArea is bound apart from the matter's own CveAreaEnt, so the list can be asked for any
    // area the matter was routed within, not just the capturing one.
    for (const QStringList &r : LeeColumnas(conexion,
             QStringLiteral("SELECT a.CveAreaInt FROM Turno_AreaInterna a WHERE") + CondicionClave
                 + QStringLiteral(" AND a.CveArea = ? ORDER BY a.CveAreaInt"),
             clave.valores() << CveArea, 1))
        claves.append(r.at(0));
    return claves;
}

std::optional<AcuerdoDelAsunto> TKMSDatosAcuerdo(Conexion &conexion, const ParametrosTKMSDatosAcuerdo &p)
{
    // Without an internal area the join binds NULL and never matches: the matter's own status stays.
    const QVariant areaInt = p.CveAreaInt ? QVariant(*p.CveAreaInt) : QVariant(QMetaType::fromType<QString>());
    // The '?' of the follow-up join come before those of the WHERE, so the user's area and the
    // internal area are bound ahead of the matter's key. The CASE tests s.Folio, which is null
    // only when no follow-up row joined: with a matter status of "1" and a follow-up status of "2"
    // the result is "2", without a follow-up row it is "1", and a follow-up row whose status is
    // null gives an empty text, not "1".
    const auto r = conexion.primerRegistro(
        QStringLiteral(
            "SELECT a.FechaEnvioALaUAS, a.FechaVencimiento, a.FechaEntregaFisica, a.Indicacion, a.CveFuncionario,"
            " i.Descripcion AS DescripInstruccion, pr.Descripcion AS DescripPrioridad, a.FechaDeAcuerdo,"
            " a.CveEstatusSegui,"
            " CASE WHEN s.Folio IS NULL THEN a.CveEstatusAsunto ELSE s.CveEstatus END AS CveEstatusAsunto,"
            " a.CveInstruccionAsunto, a.CvePrioridadAsunto, a.CveArea"
            " FROM DetalleDelAsunto a"
            " LEFT JOIN InstruccionAsunto i ON i.CveInstruccionAsunto = a.CveInstruccionAsunto"
            " LEFT JOIN PrioridadAsunto pr ON pr.CvePrioridadAsunto = a.CvePrioridadAsunto"
            " LEFT JOIN SeguimientoAreaInterna s ON s.Folio = a.Folio AND s.Anio = a.Anio"
            " AND s.CveAreaEnt = a.CveAreaEnt AND s.CveArea = ? AND s.CveAreaInt = ?"
            " WHERE")
            + CondicionClave + QStringLiteral(" AND (a.CveFuncionario IS NOT NULL OR a.CveArea IS NOT NULL)"),
        QVariantList{p.CveAreaUsuario, areaInt} + p.Clave.valores(), QStringLiteral("TKMSDatosAcuerdo"));
    if (!r)
        return std::nullopt;
    AcuerdoDelAsunto d;
    d.FechaEnvioALaUAS = fecha(*r, "FechaEnvioALaUAS");
    d.FechaVencimiento = fecha(*r, "FechaVencimiento");
    d.FechaEntregaFisica = fecha(*r, "FechaEntregaFisica");
    d.Indicacion = texto(*r, "Indicacion");
    d.CveFuncionario = texto(*r, "CveFuncionario");
    d.DescripInstruccion = texto(*r, "DescripInstruccion");
    d.DescripPrioridad = texto(*r, "DescripPrioridad");
    d.FechaDeAcuerdo = fecha(*r, "FechaDeAcuerdo");
    d.CveEstatusSegui = texto(*r, "CveEstatusSegui");
    d.CveEstatusAsunto = texto(*r, "CveEstatusAsunto");
    d.CveInstruccionAsunto = texto(*r, "CveInstruccionAsunto");
    d.CvePrioridadAsunto = texto(*r, "CvePrioridadAsunto");
    d.CveArea = texto(*r, "CveArea");
    // A second statement, run only once the matter is known to be routed. It asks for the internal
    // areas of the capturing area, not of CveAreaUsuario, which serves only to pick the follow-up
    // status above.
    d.AreasInternas = TKMSObtenerAreasInternasResponsabDelSeguim(conexion, p.Clave, p.Clave.CveAreaEnt);
    return d;
}
