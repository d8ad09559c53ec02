/*
 * Keeps the officials an area uses often and reads the details of officials and of the area's
 * external subscribers. The list queries all select name and key in that order and go through
 * lista, while the single lookups select five columns in the order of DatosDeSuscriptor and go
 * through datos. Candidates for the frequent list share one base query, which leaves out officials
 * already in FuncionariosFrecuentes. Additions and removals can run alone or together inside the
 * transaction of guardaSuscriptoresFrecuentes.
 */
#include "db/procedures/Suscriptores.h"

#include "db/Conexion.h"

#include <QStringList>

namespace {

// Reads by position, so the SQL must select the name first and the key second; swapped columns
// would compile and show keys as names.
QList<SuscriptorEnLista> lista(Conexion &c, const QString &sql, const QVariantList &valores, const QString &operacion)
{
    QList<SuscriptorEnLista> r;
    QSqlQuery q = c.consulta(sql, valores, operacion);
    while (q.next())
        r.append({q.value(0).toString(), q.value(1).toString()});
    return r;
}

// Each query must select post, body, gender, municipality and locality in this order, because the
// columns are read by position. Null columns become empty texts, so only a missing row gives
// nullopt.
std::optional<DatosDeSuscriptor> datos(
    Conexion &c, const QString &sql, const QVariantList &valores, const QString &operacion)
{
    const auto fila = c.primerRegistro(sql, valores, operacion);
    if (!fila)
        return std::nullopt;
    return DatosDeSuscriptor{fila->value(0).toString(), fila->value(1).toString(), fila->value(2).toString(),
        fila->value(3).toString(), fila->value(4).toString()};
}

// Ends inside the WHERE clause, so callers can add AND conditions or an ORDER BY. Its one
// placeholder, the area, comes before any they add.
const QString CandidatosDelArea = QStringLiteral(
    "SELECT f.Nombre, f.CveFuncionario FROM Funcionarios f WHERE f.Activo = 'SI' AND NOT EXISTS"
    " (SELECT 1 FROM FuncionariosFrecuentes ff WHERE ff.CveArea = ? AND ff.CveFuncionario = f.CveFuncionario)");

} // namespace

// Activo is not checked here: an official deactivated after being added stays in this list, though
// it would not be offered as a candidate.
QList<SuscriptorEnLista> TKMSObtenerSuscriptoresFrecDelArea(Conexion &c, const QString &cveArea)
{
    return lista(c,
        QStringLiteral("SELECT f.Nombre, f.CveFuncionario FROM FuncionariosFrecuentes ff"
                       " JOIN Funcionarios f ON f.CveFuncionario = ff.CveFuncionario"
                       " WHERE ff.CveArea = ? ORDER BY f.Nombre, f.CveFuncionario"),
        {cveArea}, QStringLiteral("TKMSObtenerSuscriptoresFrecDelArea"));
}

QList<SuscriptorEnLista> TKMSObtenerSuscriptoresNOFrecDelArea(Conexion &c, const QString &cveArea)
{
    return lista(c, CandidatosDelArea + QStringLiteral(" ORDER BY f.Nombre, f.CveFuncionario"), {cveArea},
        QStringLiteral("TKMSObtenerSuscriptoresNOFrecDelArea"));
}

QList<SuscriptorEnLista> TKMSObtenerSuscriptoresXNombre(Conexion &c, const QString &fragmento, const QString &cveArea)
{
    // arg applies only to the second literal, since it binds before the plus. Column and
    // placeholder get the same accent treatment, otherwise a search for "jose" could miss "José".
    // The doubled backslash is one backslash in the SQL.
    const QString sql = CandidatosDelArea
        + QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\' ORDER BY f.Nombre, f.CveFuncionario")
              .arg(c.dialecto().sinAcentos(QStringLiteral("f.Nombre")), c.dialecto().sinAcentos(QStringLiteral("?")));
    // The area is bound before the pattern because its placeholder is in the base query.
    return lista(c, sql, {cveArea, Dialecto::patronQueContiene(fragmento.trimmed())},
        QStringLiteral("TKMSObtenerSuscriptoresXNombre"));
}

QList<SuscriptorEnLista> suscriptoresExternosDelArea(Conexion &c, const QString &cveArea)
{
    return lista(c,
        QStringLiteral("SELECT Nombre, CveSuscriptorF FROM SuscriptorFrecuente WHERE CveArea = ?"
                       " ORDER BY Nombre"),
        {cveArea}, QStringLiteral("leer los suscriptores frecuentes del área"));
}

std::optional<DatosDeSuscriptor> TKMSObtenerDatosDeUnSuscriptor(Conexion &c, const QString &cveFuncionario)
{
    // The left joins keep an official without a post or body, whose texts then come back empty
    // instead of the official seeming not to exist.
    return datos(c,
        QStringLiteral("SELECT c.Descripcion, d.Nombre, f.CveGenero, f.CveMunicipio, f.CveLocalidad"
                       " FROM Funcionarios f LEFT JOIN Cargos c ON c.CveCargo = f.CveCargo"
                       " LEFT JOIN Dependencias d ON d.CveDependencia = f.CveDependencia"
                       " WHERE f.CveFuncionario = ?"),
        {cveFuncionario}, QStringLiteral("TKMSObtenerDatosDeUnSuscriptor"));
}

std::optional<DatosDeSuscriptor> TKMSObtenerDatosDeUnSuscriptorExterno(
    Conexion &c, const QString &cveSuscriptorF, const QString &cveArea)
{
    // The area is part of the condition, so a key belonging to another area's subscriber finds
    // nothing.
    return datos(c,
        QStringLiteral("SELECT Cargo, Dependencia, Genero, CveMunicipio, CveLocalidad FROM SuscriptorFrecuente"
                       " WHERE CveSuscriptorF = ? AND CveArea = ?"),
        {cveSuscriptorF, cveArea}, QStringLiteral("TKMSObtenerDatosDeUnSuscriptorExterno"));
}

void TKMIGuardarSuscriptoresFrecuentes(Conexion &c, const QString &cveArea, const QString &cveFuncionario)
{
    const QString operacion = QStringLiteral("TKMIGuardarSuscriptoresFrecuentes");
    enTransaccion(c, [&] {
        // The return leaves only the lambda: the transaction ends normally with nothing written,
        // so adding the same official twice is no error.
        if (c.existe(QStringLiteral("SELECT 1 FROM FuncionariosFrecuentes WHERE CveArea = ? AND CveFuncionario = ?"),
                {cveArea, cveFuncionario}, operacion))
            return;
        c.ejecuta(QStringLiteral("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES (?, ?)"),
            {cveArea, cveFuncionario}, operacion);
    });
}

void TKMDEliminarSuscriptoresFrecDelArea(Conexion &c, const QString &cveArea, const QString &cveFuncionario)
{
    // The number of deleted rows is not checked, so removing an official who is not in the list
    // passes quietly.
    enTransaccion(c, [&] {
        c.ejecuta(QStringLiteral("DELETE FROM FuncionariosFrecuentes WHERE CveArea = ? AND CveFuncionario = ?"),
            {cveArea, cveFuncionario}, QStringLiteral("TKMDEliminarSuscriptoresFrecDelArea"));
    });
}

void guardaSuscriptoresFrecuentes(
    Conexion &c, const QString &cveArea, const QStringList &agregar, const QStringList &quitar)
{
    enTransaccion(c, [&] {
        // Additions run before removals, so a key in both lists ends up removed. Each call's own
        // transaction is nested in this one, which is what keeps the whole save together.
        for (const QString &clave : agregar)
            TKMIGuardarSuscriptoresFrecuentes(c, cveArea, clave);
        for (const QString &clave : quitar)
            TKMDEliminarSuscriptoresFrecDelArea(c, cveArea, clave);
    });
}
