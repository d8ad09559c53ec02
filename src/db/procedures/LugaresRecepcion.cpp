/*
 * Keeps the catalog of reception places: it lists them, reads one, adds, changes and deletes them,
 * and turns a typed answer into a key. Reads, update and delete lean on the common catalog
 * routines, while the insert does its own numbering under a table lock. Both writes of a
 * description check its length before they touch the database.
 */
#include "db/procedures/LugaresRecepcion.h"

#include "db/Conexion.h"

#include <QRegularExpression>

namespace {

// The column holds 50 (rows stored before keep theirs whole); a place's description takes 30.
constexpr int LargoDescripcion = 30;
// The last number that fits the three digits of a key.
constexpr int UltimaClave = 999;

// The update's key and description lists follow the order of the column lists given here.
const TablaCatalogo Lugares{
    QStringLiteral("LugaresRecepcion"), {QStringLiteral("IdLugarDeRecepcion")}, {QStringLiteral("Descripcion")}, {}};

// Exactly 30 characters pass and 31 throw. Only new text is measured, so a longer stored
// description still reads whole.
void revisaDescripcion(const QString &descripcion, const QString &operacion)
{
    if (descripcion.size() > LargoDescripcion)
        throw ErrorBD::textoMuyLargo("Descripcion", descripcion.size(), LargoDescripcion, operacion);
}

} // namespace

QSqlQuery TKMSObtenerTodoDeLugarDeRecepcion(Conexion &conexion)
{
    return ConsultaDeRejilla(conexion,
        QStringLiteral("SELECT IdLugarDeRecepcion AS \"Id\", Descripcion AS \"Descripcion\" FROM LugaresRecepcion"
                       " ORDER BY IdLugarDeRecepcion"),
        {});
}

std::optional<QSqlRecord> TKMSObtenerUnRegDeLugarDeRecepcion(Conexion &conexion, const QString &IdLugar)
{
    return LeeRegistroCatalogo(conexion,
        QStringLiteral("SELECT IdLugarDeRecepcion AS \"Id\", Descripcion AS \"Descripcion\" FROM LugaresRecepcion"
                       " WHERE ")
            + ClaveSinBlancosFinales(QStringLiteral("IdLugarDeRecepcion")),
        {IdLugar});
}

QString TKMIInsertarUnRegEnLugarDeRecepcion(Conexion &conexion, const QString &Descripcion)
{
    const QString operacion = QStringLiteral("alta de lugar de recepción");
    // Checked before the transaction opens, so a text that is too long never takes the table lock.
    revisaDescripcion(Descripcion, operacion);
    return enTransaccion(conexion, [&] {
        // Taken before the highest key is read: two workstations never number the same place.
        if (const QString bloqueo = conexion.dialecto().bloqueoDeTabla(QStringLiteral("LugaresRecepcion"));
            !bloqueo.isEmpty())
            conexion.ejecuta(bloqueo, {}, operacion);
        // Keys that are not numbers (none is written here) take no part in the numbering.
        int mayor = 0;
        // The highest key is worked out here and not by the database because the keys are text,
        // where "99" sorts after "100".
        QSqlQuery q
            = conexion.consulta(QStringLiteral("SELECT IdLugarDeRecepcion FROM LugaresRecepcion"), {}, operacion);
        // Trimming lets a key padded with blanks count. With an empty table mayor stays 0 and the
        // first place gets "001".
        while (q.next()) {
            bool esNumero = false;
            const int n = q.value(0).toString().trimmed().toInt(&esNumero);
            if (esNumero)
                mayor = qMax(mayor, n);
        }
        // A stored "999" ends the numbering even when lower keys are free, since gaps left by
        // deleted places are not filled.
        if (mayor >= UltimaClave)
            throw ErrorBD(NumeroError::DatoInvalido,
                QStringLiteral("El catálogo de lugares de recepción ya usa la clave %1: no hay claves nuevas.")
                    .arg(UltimaClave),
                operacion);
        // Width 3, base 10, padded with zeros: a highest key of 4 gives "005" and one of 41 gives
        // "042".
        const QString clave = QStringLiteral("%1").arg(mayor + 1, 3, 10, QLatin1Char('0'));
        conexion.ejecuta(QStringLiteral("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES (?, ?)"),
            {clave, Descripcion}, operacion);
        return clave;
    });
}

ResultadoCambio TKMUActualizarUnRegEnLugarDeRecepcion(
    Conexion &conexion, const QString &IdLugar, const QString &Descripcion, const ValoresMostrados &mostrados)
{
    revisaDescripcion(Descripcion, QStringLiteral("actualización de lugar de recepción"));
    return CambiaEnCatalogo(conexion, Lugares, {IdLugar}, {Descripcion}, mostrados);
}

Baja TKMDEliminarUnRegDeLugarDeRecepcion(
    Conexion &conexion, const QString &IdLugar, const QList<Guardia> &guardias, const ValoresMostrados &mostrados)
{
    return EliminaDeCatalogo(conexion, Lugares, guardias, {IdLugar}, mostrados);
}

std::optional<QString> ClaveDeLugarDeRecepcion(const QString &respuesta)
{
    // Built once, on the first call. "42" goes on to be padded to "042", while an empty answer,
    // "7a" and "1234" name no key.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,3}$"));
    if (!digitos.match(respuesta).hasMatch())
        return std::nullopt;
    return FormaDeClave(FormaClave::Ceros, 3, respuesta);
}
