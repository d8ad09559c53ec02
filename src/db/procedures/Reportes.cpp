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
