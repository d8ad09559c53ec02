/*
 * Program entry: a command-line answer or a missing display ends the program before Qt is set up,
 * with the exit status of that answer. Otherwise it prepares the desktop, runs the start-up and
 * enters the event loop only when a session was begun.
 */
#include "app/Escritorio.h"
#include "app/QtPrompts.h"
#include "app/Sesion.h"
#include "platform/Asignador.h"
#include "shell/Arranque.h"
#include "shell/FrmInicial.h"
#include "shell/LineaDeOrdenes.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Built by hand because no QApplication exists yet to supply the arguments; the loop starts at
    // 1 to leave out the program's name.
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    if (const auto respuesta = LineaDeOrdenes::responde(argumentos, qEnvironmentVariable("QT_QPA_PLATFORM"),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"))) {
        std::fputs(respuesta->texto.toLocal8Bit().constData(), respuesta->error ? stderr : stdout);
        return respuesta->codigo;
    }
    ajustaAsignador();
    // Read meanwhile: the splash's text needs the fonts' configuration, the login's buttons the image plugins.
    const Escritorio::Adelanto fuentes(Escritorio::leeConfiguracionDeFuentes);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta"));
    const Escritorio::Adelanto imagenes(Escritorio::cargaLectoresDeImagenes);
    Escritorio::prepara();

    // The session outlives the main window that uses it.
    Arranque::Resultado arranque;
    // Locals are destroyed in reverse order, so the window goes before arranque; swapping the two
    // declarations would undo that.
    std::unique_ptr<FrmInicial> ventana;

    arranque = Arranque::Main(std::make_unique<QtPrompts>(), Arranque::opcionesDelPrograma(ventana));
    switch (arranque.desenlace) {
    case Arranque::Desenlace::SesionIniciada:
        return app.exec();
    case Arranque::Desenlace::ErrorDeConexion:
        return 1;
    default:
        return 0;
    }
}
