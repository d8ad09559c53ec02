#include "app/Escritorio.h"

#include "platform/Reporte.h"

#include <QFont>

namespace Escritorio {

void sustituyeFuentes()
{
    // A real font of that name, where a machine has one, still wins: these only stand in for missing ones.
    const struct {
        const char *windows;
        QString sustituto;
    } sustitutos[] = {
        {"Comic Sans MS", QStringLiteral("Comic Neue")},
        {"Arial", Reportes::Familia},
        // Without a narrow stand-in among the installed fonts, the regular one keeps every machine alike.
        {"Arial Narrow", Reportes::Familia},
        {"Times New Roman", QStringLiteral("Liberation Serif")},
    };
    for (const auto &s : sustitutos)
        QFont::insertSubstitution(QString::fromLatin1(s.windows), s.sustituto);
}

void prepara()
{
    sustituyeFuentes();
}

} // namespace Escritorio
