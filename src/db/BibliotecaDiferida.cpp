#include "db/BibliotecaDiferida.h"

#include <dlfcn.h>

namespace BibliotecaDiferida {

QString carga(const char *soname, const std::vector<Funcion> &funciones)
{
    void *biblioteca = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca)
        return QStringLiteral("No se pudo cargar la biblioteca %1: %2")
            .arg(QLatin1String(soname), QString::fromLocal8Bit(dlerror()));
    for (const Funcion &f : funciones) {
        *f.puntero = dlsym(biblioteca, f.nombre);
        if (!*f.puntero)
            return QStringLiteral("La biblioteca %1 no tiene la función %2.")
                .arg(QLatin1String(soname), QLatin1String(f.nombre));
    }
    // Never closed: the pointers stay good for as long as the process runs.
    return {};
}

} // namespace BibliotecaDiferida
