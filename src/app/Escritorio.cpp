#include "app/Escritorio.h"

#include "platform/Reporte.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Escritorio {

namespace {
// The family of every screen's text where the screen names none (the "MS Sans Serif" of the original's forms):
// installed with the program, and what a desktop without other fonts shows anyway.
const QString FuenteDePantallas = QStringLiteral("DejaVu Sans");
} // namespace

void fijaFuentes()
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
        {"MS Sans Serif", FuenteDePantallas},
    };
    for (const auto &s : sustitutos)
        QFont::insertSubstitution(QString::fromLatin1(s.windows), s.sustituto);
    // The desktop's default family follows whatever fonts a machine has (Noto Sans once an office suite is
    // installed), and with it every screen's sizes; its point size, the user's scaling, is kept.
    QFont pantallas = QGuiApplication::font();
    pantallas.setFamilies({FuenteDePantallas});
    QGuiApplication::setFont(pantallas);
}

void traduceQt()
{
    auto *traductor = new QTranslator(QCoreApplication::instance());
    if (traductor->load(QLocale(QLocale::Spanish, QLocale::Mexico), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traductor);
    else
        delete traductor;
}

void prepara()
{
    fijaFuentes();
    traduceQt();
}

} // namespace Escritorio
