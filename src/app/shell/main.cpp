/*
 * Starts the program: sets up Qt and the Mexican Spanish locale, hands the start-up to
 * Arranque::Main with a callback that opens the main window, then enters the event loop or ends.
 * The exit code is 1 for a failed connection and 0 for the other outcomes that start no session.
 */
#include "app/QtPrompts.h"
#include "app/Sesion.h"
#include "app/shell/Arranque.h"
#include "app/shell/FrmInicial.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLocale>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta"));
    // Dates, numbers and the calendar read as the office writes them, day first.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));

    // The session outlives the main window that uses it.
    Arranque::Resultado arranque;
    std::unique_ptr<FrmInicial> ventana;

    Arranque::Opciones opciones;
    // Filling the outer pointer keeps the window alive after the callback returns.
    opciones.abreVentanaPrincipal = [&ventana](Sesion &sesion, bool mostrarRecordatorio) {
        ventana = std::make_unique<FrmInicial>(sesion);
        if (mostrarRecordatorio)
            ventana->FraRecordatorio->setVisible(true);
        else
            ventana->MnuRecordarFolios->setEnabled(false);
        ventana->showMaximized();
    };
    arranque = Arranque::Main(std::make_unique<QtPrompts>(), opciones);
    switch (arranque.desenlace) {
    case Arranque::Desenlace::SesionIniciada:
        return app.exec();
    case Arranque::Desenlace::ErrorDeConexion:
        return 1;
    default:
        return 0;
    }
}
