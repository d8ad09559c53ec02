/*
 * Decides from the four values passed in, and nothing else, whether the program ends with a text
 * or goes on to its windows. The checks run in order, version, help, then display, so the first
 * two are answered even where there is no display. An empty optional means go on.
 */
#include "shell/LineaDeOrdenes.h"

#include "db/Version.h"

namespace LineaDeOrdenes {

std::optional<Respuesta> responde(
    const QStringList &argumentos, const QString &plataforma, const QString &display, const QString &wayland)
{
    // Tested first, so "velta --help --version" prints the version and the usage is not shown.
    if (argumentos.contains(QLatin1String("--version")) || argumentos.contains(QLatin1String("-v")))
        return Respuesta{QStringLiteral("VELTA %1\n").arg(VersionDelPaquete())};
    if (argumentos.contains(QLatin1String("--help")) || argumentos.contains(QLatin1String("-h")))
        return Respuesta{QStringLiteral(
            "uso: velta [--version | --help]\n"
            "Control de la correspondencia oficial: abre la ventana de entrada a VELTA.\n"
            "La base de datos es la que nombra velta.ini: la de $VELTA_CONFIG, si no ~/.config/velta/velta.ini,"
            " si no /etc/velta/velta.ini;\nsin ninguno, la base de datos incrustada de"
            " ~/.local/share/velta/velta.sqlite. La administra velta-admin.\n"
            "  --version   muestra la versión del programa\n"
            "  --help      muestra esta ayuda\n")};
    // Qt picks the platform from QT_QPA_PLATFORM when it is set; otherwise it needs an X or Wayland display.
    if (plataforma.isEmpty() && display.isEmpty() && wayland.isEmpty())
        return Respuesta{QStringLiteral("velta: VELTA necesita una sesión gráfica (un escritorio) para mostrar sus"
                                        " ventanas, y aquí no hay ninguna. Inícielo desde el escritorio, o desde"
                                        " una terminal de una sesión gráfica.\n"),
            1, true};
    // Unknown arguments also end up here: they are not refused, and the program starts as if they
    // had not been given.
    return std::nullopt;
}

} // namespace LineaDeOrdenes
