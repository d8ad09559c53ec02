#include "shell/Arranque.h"

#include "app/Sesion.h"
#include "db/Conexion.h"
#include "db/ConsejoDePermisos.h"
#include "db/Guia.h"
#include "db/Preparacion.h"
#include "db/Privilegios.h"
#include "db/procedures/Acceso.h"
#include "platform/Asignador.h"
#include "shell/FrmAcceso.h"
#include "shell/FrmActualizacion.h"
#include "shell/FrmInicial.h"
#include "shell/FrmSplash.h"
#include "shell/PantallasDelPrograma.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFrame>
#include <optional>

namespace Arranque {

namespace {

// Heap made ready for a session's first searches with the main window (see opcionesDelPrograma).
constexpr std::size_t MemoriaDeLasBusquedas = 32 * 1024 * 1024;

const QString AccesoNoPosible = QStringLiteral("No es posible acceder a VELTA en estos momentos.");
const QString PongaseEnContacto = QStringLiteral("Pongase en contacto con la persona responsable del sistema para"
                                                 " saber el tiempo estimado para poder acceder.");
const QString VersionNueva = QStringLiteral("Existe una nueva versión actualizada de VELTA y debe instalarla para"
                                            " trabajar adecuadamente.");
const QString SigaProcedimiento = QStringLiteral("1. Siga el procedimiento que se le indicó para instalar la nueva"
                                                 " versión.");
const QString UnaVezInstalada = QStringLiteral("2. Una vez que haya instalado la últma versión, consulte y"
                                               " verifique el último asunto o modificación que realizó para"
                                               " continuar normalmente.");
const QString Advertencia = QStringLiteral("!Advertencia:! Existe una nueva versión de VELTA con cambios menores y"
                                           " aunque puede continuar sin problemas se sugiere instalarla lo antes"
                                           " posible.");
const QString ParaInstalarla = QStringLiteral("Para instalarla: ");
const QString SigaProcedimientoCorto = QStringLiteral("1. Siga el procedimiento que se le indicó.");
const QString UnaVesInstalada = QStringLiteral("2. Una ves que haya instalado la últma versión, consulte y"
                                               " verifique el último asunto o modificación que realizó para"
                                               " continuar normalmente.");
const QString DeseaContinuar = QStringLiteral("¿Desea continuar?");
const QString ErrorDeConexion = QStringLiteral("Error de conexión a la Base de datos, la aplicación se cerrará.");
const QString Reportelo = QStringLiteral("Por favor informe de este error a la persona responsable del sistema.");

constexpr int CriticidadObligatoria = 1;
constexpr int CriticidadSugerida = 2;

// A velta.ini that every local user can read gives the database password away: said once, and the program goes on.
void avisaSiLaContraseniaEstaALaVista(Sesion &s)
{
    const ConfiguracionBD &config = s.conexion().configuracion();
    if (!config.contraseniaLegibleParaTodos())
        return;
    s.prompts().mensaje(QStringLiteral("El archivo de configuración %1 guarda la contraseña de la base de datos y"
                                       " cualquier usuario de este equipo puede leerlo. Pida a la persona"
                                       " responsable del sistema que lo proteja con el comando:\r\r%2")
                            .arg(config.archivo, ordenParaProteger(config.archivo)),
        Mensajes::TituloSistema, Prompts::Icono::Advertencia);
}

// Release 1.0 gave the workstations the owner's settings: a role that can drop every table, whose password every
// clerk can read. Said once, and the program goes on; the guide's section says how to move the office.
void avisaSiSeConectaComoDuenio(Sesion &s)
{
    if (!Privilegios::puedeCambiarElEsquema(s.conexion()))
        return;
    const ConfiguracionBD &config = s.conexion().configuracion();
    s.prompts().mensaje(
        QStringLiteral("Esta estación se conecta a la base de datos con el rol %1, que puede cambiar y borrar sus"
                       " tablas%2. Las estaciones deben conectarse con el rol de las estaciones, que solo lee y escribe"
                       " filas. Pida a la persona responsable del sistema que siga %3.")
            .arg(config.usuario,
                config.archivo.isEmpty()
                    ? QString()
                    : QStringLiteral(", y su contraseña está en el archivo de configuración %1").arg(config.archivo),
                Guia::seccion(QStringLiteral("Pasar la oficina al rol de las estaciones"))),
        Mensajes::TituloSistema, Prompts::Icono::Advertencia);
}

// Nothing when the gate lets the program on; otherwise how it ended, its message already shown.
std::optional<Desenlace> revisaAcceso(Sesion &s)
{
    const auto g = sp_SQWConfiguracion(s.conexion());
    if (!g)
        throw ErrorBD(NumeroError::SinResultado,
            QStringLiteral("El procedimiento sp_SQWConfiguracion no devolvió ningún registro."),
            QStringLiteral("sp_SQWConfiguracion"));

    if (g->Acceso.has_value() && !*g->Acceso) {
        MensajeInformativo(
            s.prompts(), AccesoNoPosible + s.DobleSalto + g->Mensaje1 + s.DobleSalto + PongaseEnContacto);
        return Desenlace::AccesoCerrado;
    }

    // Only the day counts. A gate without a published version date matches no program's date: its criticality
    // decides, as for any other date.
    if (g->FechaUltimaVersion.isValid() && g->FechaUltimaVersion.date() == s.FechaVersion)
        return std::nullopt;
    switch (g->Criticidad.value_or(0)) {
    case CriticidadObligatoria:
        MensajeInformativo(s.prompts(), VersionNueva + s.DobleSalto + SigaProcedimiento + s.Salto + UnaVezInstalada);
        return Desenlace::VersionObligatoria;
    case CriticidadSugerida:
        if (Pregunta(s.prompts(),
                Advertencia + s.DobleSalto + ParaInstalarla + s.DobleSalto + SigaProcedimientoCorto + s.Salto
                    + UnaVesInstalada + s.DobleSalto + DeseaContinuar)
            == QLatin1String("NO"))
            return Desenlace::VersionRechazada;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// Opens the database with an upgrade that, once it has lasted longer than the options' wait, shows each of its
// steps in a window of its own, gone when the database is open.
using Apertura = std::function<std::unique_ptr<Conexion>(const Esquema::Avance &avance)>;

std::unique_ptr<Conexion> abreConAviso(const Apertura &abre, const Opciones &opciones)
{
    QElapsedTimer reloj;
    reloj.start();
    std::unique_ptr<FrmActualizacion> ventana;
    return abre([&](const QString &paso, qint64 hecho, qint64 total) {
        if (!ventana && reloj.elapsed() < opciones.avisoDeActualizacionMs)
            return;
        if (!ventana)
            ventana = std::make_unique<FrmActualizacion>();
        ventana->avanza(paso, hecho, total);
        if (opciones.alAvanzarActualizacion)
            opciones.alAvanzarActualizacion(*ventana);
    });
}

Resultado ejecuta(const Apertura &abre, std::unique_ptr<Prompts> prompts, const Opciones &opciones)
{
    Resultado r;
    r.prompts = std::move(prompts);
    try {
        auto conexion = abreConAviso(abre, opciones);
        r.sesion = std::make_unique<Sesion>(std::move(conexion), std::move(r.prompts));
        Sesion &s = *r.sesion;
        s.instalaPantallas(std::make_unique<PantallasDelPrograma>(s));
        // The settings of the file the database came from; a connection opened without one takes the usual file.
        const QString &archivo = s.conexion().configuracion().archivo;
        const ConfiguracionGeneral general
            = archivo.isEmpty() ? ConfiguracionGeneral::localiza() : ConfiguracionGeneral::desdeArchivo(archivo);
        s.CarpetaAdjuntos = general.carpetaAdjuntos;
        s.CarpetaReportes.ruta = general.carpetaReportes;
        avisaSiLaContraseniaEstaALaVista(s);
        avisaSiSeConectaComoDuenio(s);

        if (const auto rechazo = revisaAcceso(s)) {
            s.cierraConexion();
            r.desenlace = *rechazo;
            return r;
        }

        std::optional<bool> mostrarRecordatorio; // set once the login succeeded
        const auto creaAcceso = [&] {
            return std::make_unique<FrmAcceso>(
                s, [&](bool recordatorio) { mostrarRecordatorio = recordatorio; }, nullptr,
                [&] {
                    if (opciones.preparaVentanaPrincipal)
                        opciones.preparaVentanaPrincipal(s);
                });
        };
        // The login window is built while the splash is up, within its fixed wait: it shows as soon as the
        // splash goes. So is the main window, unseen and without a user, so that "Aceptar" has the least left to
        // do beside the password's check.
        std::unique_ptr<FrmAcceso> acceso;
        {
            FrmSplash splash(opciones.esperaSplashMs);
            r.splashMostrado = true;
            splash.muestraModal([&] {
                acceso = creaAcceso();
                if (opciones.preparaVentanaPrincipal)
                    opciones.preparaVentanaPrincipal(s);
            });
        }
        r.accesoMostrado = true;
        if (opciones.alMostrarAcceso)
            opciones.alMostrarAcceso(*acceso);
        r.desenlace = acceso->exec() == QDialog::Accepted ? Desenlace::SesionIniciada : Desenlace::AccesoAbandonado;
        // The login window is gone before the main window shows: gone after it, it handed the focus to a main
        // window already painted, which painted itself again, on the path from the click to the window (35 ms).
        acceso.reset();
        if (mostrarRecordatorio && opciones.abreVentanaPrincipal)
            opciones.abreVentanaPrincipal(s, *mostrarRecordatorio);
        return r;
    } catch (const ErrorBD &e) {
        Prompts &p = r.sesion ? r.sesion->prompts() : *r.prompts;
        // A new office's database: nothing failed, the administrator has one more step to take.
        if (e.numero() == NumeroError::SinUsuarios) {
            p.mensaje(e.texto(), Mensajes::TituloSistema, Prompts::Icono::Informativo);
            r.desenlace = Desenlace::SinUsuarios;
            return r;
        }
        p.mensaje(MensajeErrorDeConexion(e.codigo(), e.texto()), Mensajes::TituloSistema, Prompts::Icono::Ninguno);
        r.desenlace = Desenlace::ErrorDeConexion;
        return r;
    }
}

} // namespace

QString MensajeErrorDeConexion(const QString &numero, const QString &texto)
{
    return QStringLiteral("Error: ") + numero + QStringLiteral("\r") + texto + QStringLiteral("\r\r") + ErrorDeConexion
        + QStringLiteral("\r\r") + Reportelo;
}

Opciones opcionesDelPrograma(std::unique_ptr<FrmInicial> &ventana)
{
    Opciones opciones;
    // Nothing of the window depends on who logs in until aplicaUsuario: one built for a refused attempt serves
    // the next. The heap its first searches take is made ready with it: SQLite keeps the pages they read in
    // memory of its own, each new page of it a first touch otherwise (a next page of 256 matters took about 600).
    opciones.preparaVentanaPrincipal = [&ventana](Sesion &sesion) {
        if (!ventana) {
            ventana = std::make_unique<FrmInicial>(sesion, FrmInicial::SinUsuario{});
            ventana->preparaDibujo();
            preparaMemoria(MemoriaDeLasBusquedas);
        }
    };
    opciones.abreVentanaPrincipal
        = [&ventana, prepara = opciones.preparaVentanaPrincipal](Sesion &sesion, bool mostrarRecordatorio) {
              prepara(sesion);
              ventana->aplicaUsuario();
              if (mostrarRecordatorio)
                  ventana->FraRecordatorio->setVisible(true);
              else
                  ventana->MnuRecordarFolios->setEnabled(false);
              ventana->showMaximized();
          };
    return opciones;
}

Resultado Main(const ConfiguracionBD &configuracion, std::unique_ptr<Prompts> prompts, const Opciones &opciones)
{
    return ejecuta([&](const Esquema::Avance &avance) { return abreBaseDeDatos(configuracion, avance); },
        std::move(prompts), opciones);
}

Resultado Main(std::unique_ptr<Prompts> prompts, const Opciones &opciones)
{
    return ejecuta([](const Esquema::Avance &avance) { return abreBaseDeDatos(ConfiguracionBD::localiza(), avance); },
        std::move(prompts), opciones);
}

Resultado Main(std::unique_ptr<Conexion> conexion, std::unique_ptr<Prompts> prompts, const Opciones &opciones)
{
    return ejecuta([&](const Esquema::Avance &) { return std::move(conexion); }, std::move(prompts), opciones);
}

} // namespace Arranque
