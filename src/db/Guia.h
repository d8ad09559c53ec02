#pragma once

#include <QString>

// The office's guide as the package installs it (docs/guia-de-la-oficina.md, compressed as Debian's policy asks),
// for the messages that send the technician to one of its sections: on a workstation there is no repository to open.
namespace Guia {

inline constexpr const char *Archivo = "/usr/share/doc/velta/guia-de-la-oficina.md.gz";

// "la sección "<titulo>" de la guía de la oficina (<Archivo>)"; the title is the guide's heading, word for word.
inline QString seccion(const QString &titulo)
{
    return QStringLiteral("la sección \"%1\" de la guía de la oficina (%2)").arg(titulo, QLatin1String(Archivo));
}

} // namespace Guia
