#include "db/BibliotecaDiferida.h"

#include <QLibrary>

namespace BibliotecaDiferida {

QString carga(const char *soname, const std::vector<Funcion> &funciones)
{
    // Never unloaded: the pointers stay good for as long as the process runs.
    QLibrary biblioteca(QString::fromLatin1(soname));
    if (!biblioteca.load())
        return QStringLiteral("No se pudo cargar la biblioteca %1: %2")
            .arg(QLatin1String(soname), biblioteca.errorString());
    for (const Funcion &f : funciones) {
        *f.puntero = reinterpret_cast<void *>(biblioteca.resolve(f.nombre));
        if (!*f.puntero)
            return QStringLiteral("La biblioteca %1 no tiene la función %2.")
                .arg(QLatin1String(soname), QLatin1String(f.nombre));
    }
    return {};
}

} // namespace BibliotecaDiferida
