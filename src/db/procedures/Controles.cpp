#include "db/procedures/Controles.h"

#include "db/Conexion.h"

#include <QSqlRecord>

namespace {

QString texto(const QSqlRecord &r, const char *campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

QList<QStringList> LeeColumnas(Conexion &conexion, const QString &sql, const QVariantList &valores, int columnas)
{
    QSqlQuery q = conexion.consulta(sql, valores);
    if (q.record().count() < columnas)
        throw ErrorBD(QString::number(NumeroError::DatoInvalido),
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
    return DatosCCT{texto(*r, "Nombre"), texto(*r, "Sector"), texto(*r, "ZonaEScolar"), texto(*r, "CveMunicipio"),
        texto(*r, "CveLocalidad")};
}

std::optional<DatosDelFuncionario> TKMSDatosFuncionario(Conexion &conexion, const ParametrosTKMSDatosFuncionario &p)
{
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
    return DatosDelFuncionario{texto(*r, "NombreFuncionario"), texto(*r, "CveCargo"), texto(*r, "DescripCargo"),
        texto(*r, "CveArea"), texto(*r, "NombreArea"), texto(*r, "CveDependencia"), texto(*r, "NombreDependencia"),
        texto(*r, "Domicilio"), texto(*r, "Telefono"), texto(*r, "TipoArea")};
}
