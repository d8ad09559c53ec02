#include "app/Escritorio.h"
#include "app/QtPrompts.h"
#include "app/Sesion.h"
#include "platform/Asignador.h"
#include "shell/Arranque.h"
#include "shell/FrmInicial.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ajustaAsignador();
    // Read meanwhile: the splash's text needs the fonts' configuration, the login's buttons the image plugins.
    const Escritorio::Adelanto fuentes(Escritorio::leeConfiguracionDeFuentes);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta"));
    const Escritorio::Adelanto imagenes(Escritorio::cargaLectoresDeImagenes);
    Escritorio::prepara();

    // The session outlives the main window that uses it.
    Arranque::Resultado arranque;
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
