#include "db/Libpq.h"

#include "db/ErrorBD.h"

#include <dlfcn.h>

namespace {

// The name the library's version 5, the one Qt's driver uses, is installed under.
constexpr const char *Biblioteca = "libpq.so.5";

Libpq carga()
{
    const QString operacion = QStringLiteral("cargar %1").arg(QLatin1String(Biblioteca));
    // The driver's copy when it is loaded, since the name is the same: the connections it made are its own.
    void *biblioteca = dlopen(Biblioteca, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca)
        throw ErrorBD(QString::number(NumeroError::Configuracion),
            QStringLiteral("No se pudo cargar la biblioteca de PostgreSQL: %1").arg(QString::fromLocal8Bit(dlerror())),
            operacion);
    Libpq f;
#define VELTA_BUSCA_LIBPQ(funcion)                                                                                     \
    f.funcion = reinterpret_cast<decltype(f.funcion)>(dlsym(biblioteca, #funcion));                                    \
    if (!f.funcion)                                                                                                    \
        throw ErrorBD(QString::number(NumeroError::Configuracion),                                                     \
            QStringLiteral("La biblioteca de PostgreSQL %1 no tiene la función %2.")                                   \
                .arg(QLatin1String(Biblioteca), QLatin1String(#funcion)),                                              \
            operacion);
    VELTA_FUNCIONES_LIBPQ(VELTA_BUSCA_LIBPQ)
#undef VELTA_BUSCA_LIBPQ
    return f;
}

} // namespace

const Libpq &libpq()
{
    // Made once; a failed load throws and the next call tries again.
    static const Libpq funciones = carga();
    return funciones;
}
