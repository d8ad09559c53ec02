/*
 * Gets the libpq function table through BibliotecaDiferida, wrapping its description of what is
 * missing in a configuration ErrorBD.
 */
#include "db/Libpq.h"

#include "db/ErrorBD.h"

const Libpq &libpq()
{
    return BibliotecaDiferida::tabla<Libpq>(VELTA_SONAME_LIBPQ, [](const QString &falta) {
        return ErrorBD(
            NumeroError::Configuracion, falta, QStringLiteral("cargar %1").arg(QLatin1String(VELTA_SONAME_LIBPQ)));
    });
}
