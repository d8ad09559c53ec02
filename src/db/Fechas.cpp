#include "db/Fechas.h"

namespace {
const QString FormatoBD = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

namespace Fechas {

QDateTime FechaNula()
{
    return QDateTime(QDate(9999, 1, 1), QTime(0, 0));
}

bool esNula(const QDateTime &fecha)
{
    return fecha.date() == QDate(9999, 1, 1);
}

QVariant paraBD(const QDateTime &fecha)
{
    if (!fecha.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return alSegundo(fecha).toString(FormatoBD);
}

QVariant paraBD(const QDate &fecha)
{
    if (!fecha.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return inicioDelDia(fecha).toString(FormatoBD);
}

QDateTime desdeBD(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::QDateTime: {
        // Keep the wall-clock value as stored, whatever time spec the driver attached.
        const QDateTime dt = valor.toDateTime();
        return QDateTime(dt.date(), dt.time());
    }
    case QMetaType::QDate:
        return inicioDelDia(valor.toDate());
    default:
        break;
    }
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return {};
    QDateTime dt = QDateTime::fromString(texto.left(19), FormatoBD);
    if (!dt.isValid())
        dt = QDateTime::fromString(texto.left(19), Qt::ISODate);
    if (!dt.isValid())
        dt = inicioDelDia(QDate::fromString(texto.left(10), Qt::ISODate));
    return dt.isValid() ? QDateTime(dt.date(), dt.time()) : QDateTime();
}

QDateTime inicioDelDia(const QDate &fecha)
{
    return QDateTime(fecha, QTime(0, 0));
}

QDateTime alSegundo(const QDateTime &fecha)
{
    const QTime t = fecha.time();
    return QDateTime(fecha.date(), QTime(t.hour(), t.minute(), t.second()));
}

} // namespace Fechas
