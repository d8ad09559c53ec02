#include "app/QtPrompts.h"
#include "app/Sesion.h"
#include "app/shell/Arranque.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta"));

    // The session outlives the main window that uses it.
    Arranque::Resultado arranque;
    std::unique_ptr<QMainWindow> ventana;

    Arranque::Opciones opciones;
    opciones.abreVentanaPrincipal = [&ventana](Sesion &sesion, bool) {
        ventana = std::make_unique<QMainWindow>();
        ventana->setWindowTitle(sesion.TituloSistema);
        ventana->resize(1024, 700);
        ventana->show();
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
