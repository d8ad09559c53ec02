#include "db/procedures/Catalogos.h"

#include "db/Conexion.h"

namespace {

// How the last key column is compared.
enum class Comparacion {
    Exacta,
    SinBlancosFinales, // trailing blanks ignored on either side
    SinBlancos, // leading and trailing blanks ignored on either side
};

QString condicionDeClave(const QStringList &columnas, Comparacion ultima = Comparacion::Exacta)
{
    QStringList partes;
    for (const QString &c : columnas)
        partes << c + QStringLiteral(" = ?");
    if (ultima == Comparacion::SinBlancosFinales && !partes.isEmpty())
        partes.last() = ClaveSinBlancosFinales(columnas.last());
    else if (ultima == Comparacion::SinBlancos && !partes.isEmpty())
        partes.last() = QStringLiteral("trim(%1) = trim(?)").arg(columnas.last());
    return partes.join(QStringLiteral(" AND "));
}

// In a child catalog, locks the parent's row for the rest of the transaction: a delete of the parent waits for
// the child's write, and a child waiting for the parent's delete finds it gone. True when the parent stands.
bool bloqueaPadre(Conexion &conexion, const TablaCatalogo &tabla, const QVariant &clavePadre)
{
    if (tabla.tablaPadre.isEmpty())
        return true;
    const QString &columna = tabla.columnasClave.first();
    return conexion.existe(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabla.tablaPadre, columna)
            + conexion.dialecto().paraActualizar(),
        {clavePadre}, QStringLiteral("revisión de ") + tabla.tablaPadre);
}

// Two values read from the database, or one read and one written since: alike when both are null or both
// read as the same text.
bool mismoValor(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a.toString() == b.toString();
}

} // namespace

QString SinBlancosFinales(QString texto)
{
    while (texto.endsWith(QLatin1Char(' ')))
        texto.chop(1);
    return texto;
}

QString ClaveSinBlancosFinales(const QString &columna)
{
    // As texts: a numeric key (the entity's row) has no blanks to ignore, and PostgreSQL trims only texts.
    return QStringLiteral("rtrim(CAST(%1 AS text)) = rtrim(CAST(? AS text))").arg(columna);
}

FilaComparada BloqueaYCompara(Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave,
    const ValoresMostrados &mostrados, const QString &operacion)
{
    const QStringList columnas = mostrados.keys();
    const std::optional<QSqlRecord> fila = conexion.primerRegistro(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(columnas.isEmpty() ? QStringLiteral("1") : columnas.join(QStringLiteral(", ")), tabla.tabla,
                    condicionDeClave(tabla.columnasClave))
            + conexion.dialecto().paraActualizar(),
        clave, operacion);
    if (!fila)
        return FilaComparada::Inexistente;
    for (const QString &columna : columnas)
        if (!mismoValor(fila->value(columna), mostrados.value(columna)))
            return FilaComparada::Modificada;
    return FilaComparada::Igual;
}

QString FormaDeClave(FormaClave forma, int ancho, const QString &texto)
{
    switch (forma) {
    case FormaClave::SinCambio:
        return texto;
    case FormaClave::Ceros:
        return (QString(ancho, QLatin1Char('0')) + texto).right(ancho);
    case FormaClave::BlancosIzquierda:
        return (QString(ancho, QLatin1Char(' ')) + texto).right(ancho);
    case FormaClave::BlancosDerecha:
        return (texto + QString(ancho, QLatin1Char(' '))).left(ancho);
    }
    return texto;
}

ResultadoAlta InsertaEnCatalogo(
    Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave, const QVariantList &valores)
{
    const QString operacion = QStringLiteral("alta en ") + tabla.tabla;
    const QStringList columnas = tabla.columnasClave + tabla.columnas;
    const QString existe
        = QStringLiteral("SELECT 1 FROM %1 WHERE %2")
              .arg(tabla.tabla,
                  condicionDeClave(tabla.columnasClave,
                      tabla.claveSinBlancos ? Comparacion::SinBlancos : Comparacion::SinBlancosFinales));
    const QString inserta = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(tabla.tabla, columnas.join(QStringLiteral(", ")),
                                    QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    try {
        return enTransaccion(conexion, [&] {
            if (!bloqueaPadre(conexion, tabla, clave.value(0)))
                return ResultadoAlta::PadreInexistente;
            // The unique key tells "ARCH" from "ARCH ": two workstations adding them at once take turns, so that
            // the second finds the first.
            if (const QString bloqueo = conexion.dialecto().bloqueoDeTabla(tabla.tabla); !bloqueo.isEmpty())
                conexion.ejecuta(bloqueo, {}, operacion);
            if (conexion.existe(existe, clave, operacion))
                return ResultadoAlta::ClaveExistente;
            conexion.ejecuta(inserta, clave + valores, operacion);
            return ResultadoAlta::Insertado;
        });
    } catch (const ErrorBD &e) {
        // Two workstations that both found the key free: the unique key lets one insert through.
        if (conexion.dialecto().violacion(e) == Violacion::ClaveDuplicada)
            return ResultadoAlta::ClaveExistente;
        throw;
    }
}

QString ClaveSiguiente(Conexion &conexion, const TablaCatalogo &tabla, int ancho, const QVariant &clavePadre)
{
    const bool conPadre = tabla.columnasClave.size() > 1;
    const QString &columna = tabla.columnasClave.last();
    QString sql = QStringLiteral("SELECT max(%1) FROM %2").arg(Dialecto::entero(columna), tabla.tabla);
    if (conPadre)
        sql += QStringLiteral(" WHERE %1 = ?").arg(tabla.columnasClave.first());
    const QVariant mayor = conexion.valor(
        sql, conPadre ? QVariantList{clavePadre} : QVariantList{}, QStringLiteral("clave siguiente de ") + tabla.tabla);
    int limite = 1;
    for (int i = 0; i < ancho; ++i)
        limite *= 10;
    // Past the widest key the count starts again at zero, where a stored key refuses the insert.
    const qint64 siguiente = (mayor.isNull() ? 0 : mayor.toLongLong()) + 1;
    return QStringLiteral("%1").arg(siguiente % limite, ancho, 10, QLatin1Char('0'));
}

ResultadoCambio CambiaEnCatalogo(Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave,
    const QVariantList &valores, const ValoresMostrados &mostrados)
{
    const QString operacion = QStringLiteral("actualización de ") + tabla.tabla;
    QStringList asignaciones;
    for (const QString &c : tabla.columnas)
        asignaciones << c + QStringLiteral(" = ?");
    const QString sql
        = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
              .arg(tabla.tabla, asignaciones.join(QStringLiteral(", ")), condicionDeClave(tabla.columnasClave));
    // A refusal writes nothing, so its transaction commits: inside a caller's transaction it is no failure.
    return enTransaccion(conexion, [&] {
        if (!bloqueaPadre(conexion, tabla, clave.value(0)))
            return ResultadoCambio::PadreInexistente;
        // The row is locked before it is compared: no other workstation can change it between the two.
        switch (BloqueaYCompara(conexion, tabla, clave, mostrados, operacion)) {
        case FilaComparada::Inexistente:
            return ResultadoCambio::Inexistente;
        case FilaComparada::Modificada:
            return ResultadoCambio::Modificado;
        case FilaComparada::Igual:
            break;
        }
        if (tabla.columnas.isEmpty())
            return ResultadoCambio::Actualizado;
        // More than one row would mean a key the table does not enforce: write nothing rather than several rows.
        if (conexion.ejecuta(sql, valores + clave, operacion) != 1)
            throw ErrorBD(NumeroError::Concurrencia,
                QStringLiteral("La actualización no afectó exactamente un registro."), operacion);
        return ResultadoCambio::Actualizado;
    });
}

std::optional<QSqlRecord> LeeFilaDeCatalogo(Conexion &conexion, const TablaCatalogo &tabla, const QVariantList &clave)
{
    return conexion.primerRegistro(
        QStringLiteral("SELECT * FROM %1 WHERE %2").arg(tabla.tabla, condicionDeClave(tabla.columnasClave)), clave,
        QStringLiteral("consulta del catálogo"));
}

std::optional<QString> RevisaGuardias(Conexion &conexion, const QList<Guardia> &guardias, const QVariantList &clave)
{
    return enTransaccion(conexion, [&]() -> std::optional<QString> {
        // A kept statement soon runs on PostgreSQL with one plan for any key. On a column of few values (a
        // status, a job title) that plan expects a citing row at once and reads the whole table of matters for a
        // key nothing cites; planned for the key given, the guard takes the column's index. For this
        // transaction only.
        if (conexion.dialecto().esPostgres())
            conexion.ejecuta(QStringLiteral("SET LOCAL plan_cache_mode = force_custom_plan"), {},
                QStringLiteral("revisión de referencias"));
        // The first guard that finds a row gives the answer; the later ones could not change it. Each is asked
        // whether a row exists, so that the server stops at the first one instead of sending every citing row.
        for (const Guardia &g : guardias) {
            const qsizetype n = qMin(qsizetype(g.sql.count(QLatin1Char('?'))), clave.size());
            if (conexion.existe(QStringLiteral("SELECT 1 WHERE EXISTS (%1)").arg(g.sql), clave.mid(clave.size() - n),
                    QStringLiteral("revisión de referencias")))
                return g.rechazo;
        }
        return std::nullopt;
    });
}

Baja EliminaDeCatalogo(Conexion &conexion, const TablaCatalogo &tabla, const QList<Guardia> &guardias,
    const QVariantList &clave, const ValoresMostrados &mostrados)
{
    const QString operacion = QStringLiteral("baja en ") + tabla.tabla;
    const QString condicion = condicionDeClave(tabla.columnasClave);
    try {
        return enTransaccion(conexion, [&] {
            // The row is locked first: a matter written meanwhile by another workstation waits for this
            // transaction, or is already visible to the guards.
            switch (BloqueaYCompara(conexion, tabla, clave, mostrados, operacion)) {
            case FilaComparada::Inexistente:
                return Baja{ResultadoBaja::Inexistente, {}};
            case FilaComparada::Modificada:
                return Baja{ResultadoBaja::Modificado, {}};
            case FilaComparada::Igual:
                break;
            }
            if (std::optional<QString> rechazo = RevisaGuardias(conexion, guardias, clave))
                return Baja{ResultadoBaja::Rechazado, *rechazo};
            for (const QString &dependiente : tabla.dependientes)
                conexion.ejecuta(
                    QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(dependiente, tabla.columnasClave.first()),
                    {clave.value(0)}, operacion);
            if (conexion.ejecuta(
                    QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabla.tabla, condicion), clave, operacion)
                != 1)
                throw ErrorBD(
                    NumeroError::Concurrencia, QStringLiteral("La baja no afectó exactamente un registro."), operacion);
            return Baja{ResultadoBaja::Eliminado, {}};
        });
    } catch (const ErrorBD &e) {
        if (conexion.dialecto().violacion(e) == Violacion::ClaveForanea && !guardias.isEmpty())
            return Baja{ResultadoBaja::Rechazado, guardias.first().rechazo};
        throw;
    }
}

std::optional<QSqlRecord> LeeRegistroCatalogo(Conexion &conexion, const QString &sql, const QVariantList &valores)
{
    return conexion.primerRegistro(sql, valores, QStringLiteral("consulta del catálogo"));
}

QSqlQuery ConsultaDeRejilla(Conexion &conexion, const QString &sql, const QVariantList &valores)
{
    return conexion.consultaDesplazable(sql, valores, QStringLiteral("consulta del catálogo"));
}

QStringList ElementosDeLista(Conexion &conexion, const QString &sql, const QVariantList &valores)
{
    QStringList elementos;
    QSqlQuery q = conexion.consulta(sql, valores, QStringLiteral("lista del catálogo"));
    while (q.next())
        elementos << q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString();
    return elementos;
}

QStringList ClavesDeLista(Conexion &conexion, const QString &sql, const QVariantList &valores)
{
    QStringList claves;
    QSqlQuery q = conexion.consulta(sql, valores, QStringLiteral("lista del catálogo"));
    while (q.next())
        claves << q.value(0).toString();
    return claves;
}
