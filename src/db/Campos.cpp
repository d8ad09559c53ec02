/*
 * Finds a field by column name in a fetched record and converts its variant to text or date.
 */
#include "db/Campos.h"

#include "db/Fechas.h"

#include <QSqlRecord>

namespace Campos {

QString texto(const QSqlRecord &r, const char *campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    // A column the record lacks gives an invalid variant, which also counts as null.
    return v.isNull() ? QString() : v.toString();
}

QDateTime fecha(const QSqlRecord &r, const char *campo)
{
    return Fechas::desdeBD(r.value(QLatin1String(campo)));
}

} // namespace Campos
