#include "app/QtPrompts.h"
#include "app/Sesion.h"
#include "db/ConfiguracionBD.h"
#include "db/Preparacion.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta"));

    auto prompts = std::make_unique<QtPrompts>();
    std::unique_ptr<Conexion> conexion;
    try {
        conexion = abreBaseDeDatos(ConfiguracionBD::localiza());
    } catch (const ErrorBD &e) {
        prompts->mensaje(QStringLiteral("Error: %1\r%2\r\rError de conexión a la Base de datos, la aplicación se"
                                        " cerrará.\r\rPor favor informe de este error a la persona responsable"
                                        " del sistema.")
                             .arg(e.numero(), e.texto()),
            QStringLiteral("VELTA"), Prompts::Icono::Ninguno);
        return 1;
    }
    Sesion sesion(std::move(conexion), std::move(prompts));

    QMainWindow ventana;
    ventana.setWindowTitle(sesion.TituloSistema);
    ventana.resize(1024, 700);
    ventana.show();
    return app.exec();
}
