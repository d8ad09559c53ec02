#include "db/procedures/Reportes.h"

#include "db/Conexion.h"
#include "db/Fechas.h"

#include <QSqlRecord>

namespace {

QString texto(const QSqlRecord &r, const char *campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

bool ExisteAsuntoDelArea(Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea)
{
    return conexion.existe(
        QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
        {folio, anio, cveArea}, QStringLiteral("buscar el folio"));
}

std::optional<AsuntoParaPlantilla> LeeAsuntoParaPlantilla(
    Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea)
{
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

QStringList FoliosCapturados(
    Conexion &conexion, const QString &cveArea, const QString &usuario, const QDate &desde, const QDate &hasta)
{
    QString sql = QStringLiteral("SELECT Folio, Anio FROM DetalleDelAsunto WHERE CveAreaEnt = ?"
                                 " AND FechaEnvioALaUAS >= ? AND FechaEnvioALaUAS < ?");
    QVariantList valores = {cveArea, Fechas::inicioDelDia(desde), Fechas::inicioDelDia(hasta.addDays(1))};
    if (!usuario.isEmpty()) {
        sql += QStringLiteral(" AND UsuarioCaptura = ?");
        valores << usuario;
    }
    sql += QStringLiteral(" ORDER BY Anio, Folio");
    QSqlQuery q = conexion.consulta(sql, valores, QStringLiteral("listar los folios"));
    QStringList folios;
    while (q.next())
        folios << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
    return folios;
}

namespace {

enum class Columnas { Rejilla, Libro };
enum class Alcance { Area, AreaInterna };

// One statement serves the four procedures: the scope, the optional external area, the optional reception
// days, the internal area's own matters and the limit are all conditions on bound values.
QSqlQuery asuntosPendientes(
    Conexion &conexion, const ParametrosAsuntosPendientes &p, Columnas columnas, Alcance alcance, const char *nombre)
{
    const QString lista = columnas == Columnas::Rejilla
        ? QStringLiteral("d.Anio, d.Folio, d.CveAreaEnt, d.ReferenciaAsunto, d.NombreSuscriptor, d.NombreInteresado,"
                         " d.FechaRecepcion, d.ResumenAsunto, a.Nombre, d.ObsAdicionalDelAsunto")
        : QStringLiteral("d.Anio AS \"Año\", d.Folio AS \"Folio\", d.CveAreaEnt AS \"Clave Area\","
                         " d.ReferenciaAsunto AS \"Referencia\", d.NombreSuscriptor AS \"Suscriptor\","
                         " d.NombreInteresado AS \"Interesado\", d.FechaRecepcion AS \"Fecha Recep.\","
                         " d.ResumenAsunto AS \"Asunto\", a.Nombre AS \"Area\","
                         " d.ObsAdicionalDelAsunto AS \"Observación\"");
    QString sql = QStringLiteral("SELECT ") + lista
        + QStringLiteral(" FROM DetalleDelAsunto d JOIN Areas a ON a.CveArea = d.CveAreaEnt"
                         " WHERE COALESCE(d.CveEstatusSegui, 'PARATURNAR') <> 'PARATURNAR'"
                         " AND COALESCE(d.CveEstatusAsunto, '') <> 'CONCLUIDO'");
    QVariantList valores;
    const QString area = p.CveAreaUsuario;
    const QString externa = p.CveAreaExt.trimmed();
    if (p.OptAlcance == QLatin1String("1")) {
        sql += QStringLiteral(" AND d.CveAreaEnt = ? AND EXISTS (SELECT 1 FROM Turno_AreaInterna t"
                              " WHERE t.Folio = d.Folio AND t.Anio = d.Anio AND t.CveAreaEnt = d.CveAreaEnt"
                              " AND t.CveArea = ?)");
        valores << area << area;
    } else if (p.OptAlcance == QLatin1String("2")) {
        sql += QStringLiteral(" AND d.CveAreaEnt = ? AND d.CveArea <> ?");
        valores << area << area;
        if (!externa.isEmpty()) {
            sql += QStringLiteral(" AND d.CveArea = ?");
            valores << externa;
        }
    } else if (p.OptAlcance == QLatin1String("3")) {
        sql += QStringLiteral(" AND d.CveAreaEnt <> ? AND d.CveArea = ?");
        valores << area << area;
        if (!externa.isEmpty()) {
            sql += QStringLiteral(" AND d.CveAreaEnt = ?");
            valores << externa;
        }
    } else {
        sql += QStringLiteral(" AND (d.CveAreaEnt = ? OR d.CveArea = ?)");
        valores << area << area;
    }
    if (alcance == Alcance::AreaInterna) {
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM Turno_AreaInterna t WHERE t.Folio = d.Folio AND t.Anio = d.Anio"
            " AND t.CveAreaEnt = d.CveAreaEnt AND t.CveArea = ? AND t.CveAreaInt = ?)"
            " AND NOT EXISTS (SELECT 1 FROM SeguimientoAreaInterna s WHERE s.Folio = d.Folio AND s.Anio = d.Anio"
            " AND s.CveAreaEnt = d.CveAreaEnt AND s.CveArea = ? AND s.CveAreaInt = ? AND s.CveEstatus = 'ATENDIDO')");
        valores << area << p.CveAreaInt << area << p.CveAreaInt;
    }
    if (p.OptFechas == QLatin1String("1")) {
        sql += QStringLiteral(" AND d.FechaRecepcion >= ? AND d.FechaRecepcion < ?");
        valores << Fechas::inicioDelDia(p.FechaIni) << Fechas::inicioDelDia(p.FechaFin);
    }
    sql += QStringLiteral(" ORDER BY d.FechaRecepcion DESC, d.Anio DESC, d.Folio DESC, d.CveAreaEnt");
    if (p.OptSolo50 == QLatin1String("1"))
        sql += QStringLiteral(" LIMIT 50");
    return conexion.consulta(sql, valores, QString::fromLatin1(nombre));
}

} // namespace

QSqlQuery TKMSObtenerAsuntosPendientes(Conexion &conexion, const ParametrosAsuntosPendientes &p)
{
    return asuntosPendientes(conexion, p, Columnas::Rejilla, Alcance::Area, "TKMSObtenerAsuntosPendientes");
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
