#include "app/Escritorio.h"

#include "app/ContenidoDesplazable.h"

#include "platform/Reporte.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <fontconfig/fontconfig.h>

namespace Escritorio {

namespace {
// The family of every screen's text where the screen names none (the screens' layouts were drawn for
// "MS Sans Serif"): installed with the program, and what a desktop without other fonts shows anyway.
const QString FuenteDePantallas = QStringLiteral("DejaVu Sans");

const QLocale Espaniol(QLocale::Spanish, QLocale::Mexico);

// The texts of Qt's dialogs that Qt's Spanish catalog leaves in English. Consulted before that catalog; a text
// not here is left to it.
class TextosQueQtNoTraduce : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char *contexto, const char *texto, const char *aclaracion, int) const override
    {
        struct Traduccion {
            const char *contexto;
            const char *texto;
            const char *aclaracion; // nullptr: any
            const char *espaniol;
        };
        static const Traduccion traducciones[] = {
            {"QAbstractFileIconProvider", "Folder", nullptr, "Carpeta"},
            {"QAbstractFileIconProvider", "Drive", nullptr, "Unidad"},
            {"QPrintSettingsOutput", "Pages", nullptr, "Páginas"},
            {"QPrintSettingsOutput", "Double Sided Printing", nullptr, "Impresión a doble cara"},
            {"QPrintSettingsOutput", "Off", nullptr, "Desactivada"},
            {"QPrintSettingsOutput", "Long side binding", nullptr, "Encuadernación por el lado largo"},
            {"QPrintSettingsOutput", "Short side binding", nullptr, "Encuadernación por el lado corto"},
            {"QPrintSettingsOutput",
                "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
                "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
                nullptr,
                "Indique páginas o intervalos separados por comas. Un intervalo son dos números separados por un "
                "guion. Por ejemplo: 3,5-7,9 imprime las páginas 3, 5, 6, 7 y 9."},
        };
        for (const Traduccion &t : traducciones)
            if (qstrcmp(contexto, t.contexto) == 0 && qstrcmp(texto, t.texto) == 0
                && (!t.aclaracion || qstrcmp(aclaracion, t.aclaracion) == 0))
                return QString::fromUtf8(t.espaniol);
        return {};
    }
    bool isEmpty() const override { return false; }
};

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

void fijaIdioma()
{
    QLocale::setDefault(Espaniol);
}

void traduceQt()
{
    auto *traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(Espaniol, QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return;
    }
    QCoreApplication::installTranslator(traductor);
    // Installed last, so asked first.
    QCoreApplication::installTranslator(new TextosQueQtNoTraduce(QCoreApplication::instance()));
}

void prepara()
{
    fijaIdioma();
    fijaFuentes();
    traduceQt();
    InstalaReglasDeDesplazamiento();
}

Adelanto::Adelanto(std::function<void()> trabajo)
    : m_hilo(std::move(trabajo))
{
}

Adelanto::~Adelanto()
{
    m_hilo.join();
}

void leeConfiguracionDeFuentes()
{
    // The library keeps one configuration for the process, made once, whichever thread asks first.
    FcInit();
}

void cargaLectoresDeImagenes()
{
    QImageReader::supportedImageFormats();
}

} // namespace Escritorio
