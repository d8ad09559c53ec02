#pragma once

#include "app/Prompts.h"
#include "db/ConfiguracionBD.h"

#include <functional>
#include <memory>

class Conexion;
class FrmAcceso;
class FrmActualizacion;
class FrmInicial;
class Sesion;

namespace Arranque {

struct Opciones {
    // How long the splash stays up.
    int esperaSplashMs = 3000;
    // Opens the main window after a successful login (see FrmAcceso::AbreVentanaPrincipal).
    std::function<void(Sesion &sesion, bool mostrarRecordatorio)> abreVentanaPrincipal;
    // Builds it unseen, without anything of the user, during the splash's wait, and while the login checks the
    // password where it is not built yet (see FrmAcceso::PreparaVentanaPrincipal); optional.
    std::function<void(Sesion &sesion)> preparaVentanaPrincipal;
    // Called with the login window right before it is shown modal; tests drive it from here.
    std::function<void(FrmAcceso &acceso)> alMostrarAcceso;
    // An upgrade of the database that lasts longer than this shows what it is doing in FrmActualizacion.
    int avisoDeActualizacionMs = 500;
    // Called each time that window has shown a step of the upgrade; optional.
    std::function<void(const FrmActualizacion &ventana)> alAvanzarActualizacion;
};

enum class Desenlace {
    ErrorDeConexion, // the connection or the gate failed: the error message was shown
    SinUsuarios, // the database has no user yet: how to add the first one was shown
    AccesoCerrado, // the administrators closed the program: their message was shown
    VersionObligatoria, // another version must be installed: the notice was shown
    VersionRechazada, // another version is recommended and the user chose not to go on
    AccesoAbandonado, // the login was left with "Cerrar"
    SesionIniciada, // the login succeeded and the main window was opened
};

struct Resultado {
    Desenlace desenlace = Desenlace::ErrorDeConexion;
    bool splashMostrado = false;
    bool accesoMostrado = false;
    // The session, once made; the program keeps it for as long as the main window lives.
    std::unique_ptr<Sesion> sesion;
    // The prompts, while no session holds them (the connection never opened).
    std::unique_ptr<Prompts> prompts;
};

// The options the program runs with: the full splash wait, the main window built into ventana (which must
// outlive the event loop) while the password is checked, and a successful login opening it maximised, its
// reminder notice shown or its reminder item disabled.
Opciones opcionesDelPrograma(std::unique_ptr<FrmInicial> &ventana);

// The program's start-up: opens the database (upgrading it behind FrmActualizacion when that takes longer than a
// moment), passes the availability and version gate, shows the splash and
// then the login, modal. Every failure up to the login shows the connection-error message; whatever the
// outcome, no window of the start-up is left open when it returns.
Resultado Main(const ConfiguracionBD &configuracion, std::unique_ptr<Prompts> prompts, const Opciones &opciones);
// The same on the database that velta.ini names (read inside the start-up, so a faulty file is reported too).
Resultado Main(std::unique_ptr<Prompts> prompts, const Opciones &opciones);
// The same on a connection already open.
Resultado Main(std::unique_ptr<Conexion> conexion, std::unique_ptr<Prompts> prompts, const Opciones &opciones);

// "Error: <number>\r<text>\r\rError de conexión a la Base de datos, la aplicación se cerrará.\r\r<report it>".
QString MensajeErrorDeConexion(const QString &numero, const QString &texto);

} // namespace Arranque
