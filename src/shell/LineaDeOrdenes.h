#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What "velta" answers before any window: its version, its usage, or why it cannot show its windows. Read
// before the application object exists, since without a display Qt would end the program while making it.
namespace LineaDeOrdenes {

struct Respuesta {
    QString texto;
    int codigo = 0; // the program's exit status
    bool error = false; // written to standard error
};

// The answer to the arguments and the environment given (argv without the program, and the variables that
// name a display); nothing when the program goes on to its windows.
std::optional<Respuesta> responde(
    const QStringList &argumentos, const QString &plataforma, const QString &display, const QString &wayland);

} // namespace LineaDeOrdenes
