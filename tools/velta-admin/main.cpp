// Command-line administration of a VELTA database: create or upgrade the schema with the rows every office has,
// load the demo data, add an area, set an area's head, switch an area's internal areas on or off, write the entity's
// names, add a user, grant or take away a role's menu options.
// Works on the database that velta.ini names (or the embedded default), or on --sqlite FILE. It speaks to the
// office's technician in the program's own language.

#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "db/ConsejoDePermisos.h"
#include "db/Contrasenias.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/Preparacion.h"
#include "db/Privilegios.h"
#include "db/Version.h"
#include "db/procedures/Acceso.h"
#include "db/procedures/Organizacion.h"
#include "db/procedures/Usuarios.h"

#include <QFileInfo>

#include <QCoreApplication>
#include <QTextStream>
#include <iostream>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

QTextStream salida(stdout);
QTextStream errores(stderr);

// The usage, on standard output when asked for ("help"), else on standard error after a wrong command line.
int uso(bool pedido = false)
{
    QTextStream &destino = pedido ? salida : errores;
    destino << "uso: velta-admin [--config ARCHIVO | --sqlite ARCHIVO] ORDEN\n"
               "órdenes:\n"
               "  init [--desk-role ROL]     crea el esquema o lo actualiza a la versión de este programa, y agrega\n"
               "                             las filas que toda oficina necesita y le faltan (estatus, filas\n"
               "                             requeridas de los catálogos, roles rol01 a rol06, opciones del menú,\n"
               "                             el año en curso); en PostgreSQL se ejecuta con el dueño de la base de\n"
               "                             datos, y da al rol de PostgreSQL de las estaciones (--desk-role, y\n"
               "                             los que ya lo tenían) leer y escribir las filas de cada tabla, sin\n"
               "                             poder cambiar ni borrar las tablas\n"
               "  demo                       carga los datos de demostración en una base de datos sin áreas ni\n"
               "                             usuarios\n"
               "  version                    muestra la versión del programa y la del esquema de base de datos\n"
               "                             que escribe y, cuando puede leer la configuración, la versión del\n"
               "                             esquema de la base de datos, sin crear ni cambiar nada en ella\n"
               "  help                       muestra esta ayuda\n"
               "  open-access                deja entrar de nuevo al programa cuando el panel de configuración\n"
               "                             cerró el acceso\n"
               "  add-area CLAVE_DE_AREA NOMBRE [--initials TEXTO] [--first-folio N] [--rows N]\n"
               "           [--type NORMAL|SP] [--head \"NOMBRE DEL TITULAR\"]\n"
               "                             agrega un área con su jefatura 000 \"Jefatura\"; la clave del área\n"
               "                             tiene de uno a tres dígitos; por omisión las iniciales son la primera\n"
               "                             letra de las palabras largas del nombre, el folio inicial 00001, los\n"
               "                             registros que recuperan sus listas 50 y el tipo NORMAL; --head anota\n"
               "                             al titular del área, como en set-head\n"
               "  set-head CLAVE_DE_AREA \"NOMBRE DEL TITULAR\"\n"
               "                             anota o cambia al titular de un área: el turno \"Por Area\" entrega\n"
               "                             el asunto al funcionario del área que tiene exactamente ese nombre\n"
               "  set-internal-areas CLAVE_DE_AREA on|off\n"
               "                             on: el área trabaja con sus áreas internas; en la pantalla de\n"
               "                             seguimiento cada área interna responsable del asunto anota su propio\n"
               "                             seguimiento, lo da por atendido o lo declina, en lugar de que el área\n"
               "                             lo acepte, responda y concluya; off, como lo deja add-area, devuelve\n"
               "                             el seguimiento al área; sus usuarios ven el cambio desde su siguiente\n"
               "                             entrada a VELTA\n"
               "  set-entity \"NOMBRE DE LA ENTIDAD\" \"NOMBRE DEL TITULAR\" \"NOMBRE DEL SECRETARIO\"\n"
               "                             anota los datos de la entidad (su nombre, el de su titular y el del\n"
               "                             secretario del titular) o los corrige si ya están; VELTA avisa al\n"
               "                             entrar mientras falten, y cada usuario los tiene desde su siguiente\n"
               "                             entrada; el nombre de la entidad se guarda en mayúsculas, como en la\n"
               "                             pantalla de preferencias; a lo más 60, 50 y 50 caracteres\n"
               "  add-user USUARIO CLAVE_DE_AREA ROL NOMBRE [--alias ALIAS]\n"
               "                             agrega un usuario activo a la jefatura del área; la contraseña se\n"
               "                             pide en la terminal (sin mostrarla), o se lee de la primera línea de\n"
               "                             la entrada estándar cuando no es una terminal (su fin, \\n o \\r\\n,\n"
               "                             no es parte de ella); se rechaza una contraseña con caracteres de\n"
               "                             control, el nulo incluido\n"
               "  grant ROL OPCION...        otorga al rol las opciones del menú (MnuCapturaAsunto, ...); una\n"
               "                             opción de un menú otorga también el título de ese menú (MnuProcesos),\n"
               "                             sin el cual no se llega a ella\n"
               "  revoke ROL OPCION...       retira al rol las opciones del menú\n";
    return pedido ? 0 : 2;
}

// A refusal or a failure: the program's message, after the command's name.
void falla(const QString &texto)
{
    errores << "velta-admin: " << texto << "\n";
}

// Something the technician should know, though the command did its work.
void avisa(const QString &texto)
{
    // After what the command already said it did.
    salida.flush();
    errores << "velta-admin: aviso: " << texto << "\n";
    errores.flush();
}

// One line of standard input; on a terminal the typed text is not shown. Empty at the end of the input.
QString leeLinea(bool sinEco)
{
    termios anterior{};
    const bool terminal = sinEco && tcgetattr(STDIN_FILENO, &anterior) == 0;
    if (terminal) {
        termios callado = anterior;
        callado.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &callado);
    }
    std::string linea;
    std::getline(std::cin, linea);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &anterior);
        errores << "\n";
        errores.flush();
    }
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    return QString::fromStdString(linea);
}

// The new user's password, never taken from the command line (other local users can read it there, and the
// shell keeps it in its history): asked twice on a terminal, else the first line of standard input.
std::optional<QString> leeContrasenia()
{
    if (!isatty(STDIN_FILENO))
        return leeLinea(false);
    errores << "contraseña: ";
    errores.flush();
    const QString primera = leeLinea(true);
    errores << "repita la contraseña: ";
    errores.flush();
    if (leeLinea(true) != primera) {
        falla(QStringLiteral("las contraseñas no coinciden"));
        return std::nullopt;
    }
    return primera;
}

// Takes "--name VALUE" out of the arguments; false when the option has no value.
bool tomaOpcion(QStringList &a, const char *nombre, QString &valor)
{
    const qsizetype i = a.indexOf(QLatin1String(nombre));
    if (i < 0)
        return true;
    if (i + 1 >= a.size())
        return false;
    valor = a.at(i + 1);
    a.remove(i, 2);
    return true;
}

// The invocation that reaches the same database, for the commands a refusal suggests.
QString base(const ConfiguracionBD &config)
{
    if (!config.archivo.isEmpty())
        return QStringLiteral("velta-admin --config %1").arg(config.archivo);
    if (config.motor == Motor::Sqlite)
        return QStringLiteral("velta-admin --sqlite %1").arg(config.ruta);
    return QStringLiteral("velta-admin");
}

// The area's key as the catalogs store it: "1" is area "001".
QString claveDeArea(const QString &clave)
{
    bool numero = false;
    clave.toInt(&numero);
    return numero && clave.size() < 3 ? clave.rightJustified(3, QLatin1Char('0')) : clave;
}

// Routing "Por Area" hands a matter to the official of the area named as its head: until one is entered in the
// officials catalog with that exact name, it refuses the area.
void avisaSiFaltaElFuncionario(const QString &cveArea, const QString &titular, bool conFuncionario)
{
    if (conFuncionario)
        return;
    avisa(QStringLiteral("ningún funcionario del área %1 se llama \"%2\" todavía. El turno \"Por Area\" a esta área"
                         " lo necesita: agréguelo con ese nombre exacto en Catálogos > Funcionarios, con el área %1.")
              .arg(cveArea, titular.trimmed()));
}

int agregaArea(Conexion &c, const ConfiguracionBD &config, QStringList a)
{
    AreaNueva area;
    QString folio, renglones, tipo;
    if (!tomaOpcion(a, "--initials", area.Iniciales) || !tomaOpcion(a, "--first-folio", folio)
        || !tomaOpcion(a, "--rows", renglones) || !tomaOpcion(a, "--type", tipo)
        || !tomaOpcion(a, "--head", area.Titular) || a.size() != 2)
        return uso();
    area.CveArea = a.at(0);
    area.Nombre = a.at(1);
    if (!folio.isEmpty())
        area.FolioInicial = folio;
    if (!renglones.isEmpty()) {
        bool ok = false;
        area.RegsARecuperar = renglones.toInt(&ok);
        if (!ok) {
            falla(QStringLiteral("--rows lleva un número de 1 a 999"));
            return 1;
        }
    }
    if (!tipo.isEmpty()) {
        if (tipo != QLatin1String("NORMAL") && tipo != QLatin1String("SP")) {
            falla(QStringLiteral("--type es NORMAL o SP"));
            return 1;
        }
        area.TipoArea = tipo;
    }
    const QString cve = AgregaArea(c, area);
    const auto fila
        = c.primerRegistro(QStringLiteral("SELECT Iniciales, FolioInicial FROM Areas WHERE CveArea = ?"), {cve});
    const QString titular = area.Titular.trimmed();
    salida << "área " << cve << " \"" << area.Nombre.trimmed() << "\" agregada con su jefatura 000 (iniciales "
           << fila->value(0).toString() << ", folio inicial " << fila->value(1).toString()
           << (titular.isEmpty() ? QString() : QStringLiteral(", titular \"%1\"").arg(titular))
           << "); agregue su primer usuario con: " << base(config) << " add-user USUARIO " << cve << " rol01 NOMBRE\n";
    if (!titular.isEmpty())
        avisaSiFaltaElFuncionario(cve, titular, false);
    return 0;
}

int asignaTitular(Conexion &c, QStringList a)
{
    if (a.size() != 2)
        return uso();
    const QString cve = claveDeArea(a.at(0));
    const QString anterior = c.valor(QStringLiteral("SELECT NomResponsable FROM AreasInternas WHERE CveArea = ? AND"
                                                    " CveAreaInt = '000'"),
                                  {cve})
                                 .toString()
                                 .trimmed();
    const ResultadoTitular r = AsignaTitular(c, cve, a.at(1));
    salida << "el titular del área " << cve << " es \"" << a.at(1).trimmed() << "\""
           << (anterior.isEmpty() ? QString() : QStringLiteral(" (antes \"%1\")").arg(anterior))
           << (r.jefaturaCreada ? QStringLiteral("; se creó su jefatura 000") : QString()) << "\n";
    avisaSiFaltaElFuncionario(cve, a.at(1), r.conFuncionario);
    return 0;
}

int habilitaAreasInternas(Conexion &c, const QStringList &a)
{
    if (a.size() != 2)
        return uso();
    const QString cve = claveDeArea(a.at(0));
    const QString valor = a.at(1);
    if (valor != QLatin1String("on") && valor != QLatin1String("off")) {
        falla(QStringLiteral("\"%1\" no es on ni off: set-internal-areas CLAVE_DE_AREA on|off").arg(valor));
        return 1;
    }
    const bool habilitado = valor == QLatin1String("on");
    const bool antes = HabilitaAreasInternas(c, cve, habilitado);
    if (antes == habilitado)
        salida << "el área " << cve << (habilitado ? " ya trabajaba" : " ya no trabajaba")
               << " con áreas internas; nada cambió\n";
    else
        salida << "el área " << cve << (habilitado ? " trabaja ahora" : " ya no trabaja")
               << " con áreas internas; sus usuarios lo ven desde su siguiente entrada a VELTA\n";
    return 0;
}

int anotaEntidad(Conexion &c, const QStringList &a)
{
    if (a.size() != 3)
        return uso();
    QRVSDatosEntidadResultado nombres;
    nombres.NombreEntidad = a.at(0);
    nombres.NombreTitularEnt = a.at(1);
    nombres.NombreSecretarioTit = a.at(2);
    const DatosEntidadAnotados r = AnotaDatosEntidad(c, nombres);
    const auto entreComillas = [](const QRVSDatosEntidadResultado &n) {
        return QStringLiteral("\"%1\", \"%2\", \"%3\"").arg(n.NombreEntidad, n.NombreTitularEnt, n.NombreSecretarioTit);
    };
    salida << "datos de la entidad " << (r.Anteriores ? "corregidos" : "anotados") << ": entidad \""
           << r.Guardados.NombreEntidad << "\", titular \"" << r.Guardados.NombreTitularEnt << "\", secretario \""
           << r.Guardados.NombreSecretarioTit << "\""
           << (r.Anteriores ? QStringLiteral(" (antes %1)").arg(entreComillas(*r.Anteriores)) : QString())
           << "; cada usuario los tiene desde su siguiente entrada a VELTA\n";
    return 0;
}

// Why the user cannot be added, naming what is missing and the command that adds it; empty when nothing is.
QString faltaParaUsuario(
    Conexion &c, const ConfiguracionBD &config, const QString &clave, const QString &area, const QString &rol)
{
    if (c.existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = ?"), {clave}))
        return QStringLiteral("el usuario %1 ya existe").arg(clave);
    if (!c.existe(QStringLiteral("SELECT 1 FROM Areas WHERE CveArea = ?"), {area}))
        return QStringLiteral("el área %1 no existe; agréguela primero con: %2 add-area %1 NOMBRE")
            .arg(area, base(config));
    if (!c.existe(QStringLiteral("SELECT 1 FROM AreasInternas WHERE CveArea = ? AND CveAreaInt = '000'"), {area}))
        return QStringLiteral("el área %1 no tiene jefatura 000; créela con el botón \"Crear Area 000\" de la pantalla"
                              " Catálogos > Areas")
            .arg(area);
    if (!c.existe(QStringLiteral("SELECT 1 FROM Roles WHERE ClaveRol = ?"), {rol}))
        return QStringLiteral("el rol %1 no existe; %2 init agrega los roles rol01 a rol06, y la pantalla"
                              " Administrar > Roles y Opciones agrega otros")
            .arg(rol, base(config));
    return {};
}

int agregaUsuario(Conexion &c, const ConfiguracionBD &config, QStringList a)
{
    UsuarioNuevo u;
    if (!tomaOpcion(a, "--alias", u.Alias))
        return uso();
    if (a.size() != 4) {
        if (a.size() > 4)
            falla(QStringLiteral("add-user no recibe la contraseña en la línea de órdenes; la pide aparte"));
        return uso();
    }
    u.CveUsuario = a.at(0);
    u.CveArea = claveDeArea(a.at(1));
    u.ClaveRol = a.at(2);
    u.Nombre = a.at(3);
    // Checked before the password is asked for, so that nobody types one for nothing.
    RevisaUsuarioNuevo(u, false);
    if (const QString falta = faltaParaUsuario(c, config, u.CveUsuario, u.CveArea, u.ClaveRol); !falta.isEmpty()) {
        falla(falta);
        return 1;
    }
    const std::optional<QString> contrasenia = leeContrasenia();
    if (!contrasenia)
        return 1;
    u.Contrasenia = *contrasenia;
    // Checked again with the insert: another administrator may have added the key or taken the area meanwhile.
    enTransaccion(c, [&] {
        if (const QString falta = faltaParaUsuario(c, config, u.CveUsuario, u.CveArea, u.ClaveRol); !falta.isEmpty())
            throw ErrorBD(NumeroError::DatoInvalido, falta);
        AgregaUsuario(c, u, QStringLiteral("el usuario %1 ya existe").arg(u.CveUsuario));
    });
    salida << "usuario " << u.CveUsuario << " agregado al área " << u.CveArea << " con el rol " << u.ClaveRol
           << "; entre a VELTA como " << u.CveUsuario << "\n";
    return 0;
}

// "grant" and "revoke": one line saying what changed, the titles granted with their items named apart.
int cambiaOpciones(Conexion &c, const QStringList &a, bool otorga)
{
    if (a.size() < 2)
        return uso();
    const QString rol = a.at(0);
    const CambioDeOpciones r = otorga ? OtorgaOpciones(c, rol, a.mid(1)) : RetiraOpciones(c, rol, a.mid(1));
    const auto lista = [](const QStringList &opciones) { return opciones.join(QStringLiteral(", ")); };
    QString linea;
    if (!r.cambiadas.isEmpty())
        linea = (otorga ? QStringLiteral("se otorgó ") : QStringLiteral("se retiró ")) + lista(r.cambiadas);
    if (!r.titulos.isEmpty())
        linea += (linea.isEmpty() ? QStringLiteral("se otorgó") : QStringLiteral(" y"))
            + (r.titulos.size() == 1 ? QStringLiteral(" el título de su menú ")
                                     : QStringLiteral(" los títulos de sus"
                                                      " menús "))
            + lista(r.titulos);
    if (!r.sinCambio.isEmpty())
        linea += (linea.isEmpty() ? QString() : QStringLiteral("; "))
            + (otorga ? QStringLiteral("ya tenía ") : QStringLiteral("no tenía ")) + lista(r.sinCambio);
    salida << "rol " << rol << ": " << linea << "\n";
    return 0;
}

// velta.ini holds the database password: a file every local user can read gives it away.
void avisaSiTodosLeen(const ConfiguracionBD &config)
{
    if (!config.contraseniaLegibleParaTodos())
        return;
    avisa(QStringLiteral("cualquier usuario local puede leer %1, que guarda la contraseña de la base de datos; deje"
                         " que solo lo lean root y el grupo de los usuarios del programa: %2")
              .arg(config.archivo, ordenParaProteger(config.archivo)));
}

// Creates or upgrades the schema and, on PostgreSQL, grants the workstations' role what the program needs, in one
// transaction.
int preparaLaBase(Conexion &c, QStringList a)
{
    QString rolEstaciones;
    if (!tomaOpcion(a, "--desk-role", rolEstaciones) || !a.isEmpty())
        return uso();
    if (!rolEstaciones.isEmpty() && !c.dialecto().esPostgres()) {
        falla(QStringLiteral("--desk-role es solo para PostgreSQL: un archivo de SQLite no tiene roles"));
        return 1;
    }
    // A long upgrade says what it is doing, one line per step and per part done.
    QString pasoAnterior;
    QStringList roles;
    const ResultadoPreparacion r = enTransaccion(c, [&] {
        // Before anything is created: no other role's function may answer the owner's statements, and a role that
        // will be refused is refused before a long upgrade, not after it.
        Privilegios::cierraEsquema(c);
        if (!rolEstaciones.isEmpty())
            Privilegios::revisaRolDeEstaciones(c, rolEstaciones);
        const ResultadoPreparacion hecho = preparaBase(c, [&](const QString &paso, qint64 parte, qint64 total) {
            if (paso != pasoAnterior)
                salida << "Actualizando la base de datos: " << paso << "\n";
            else if (total > 0)
                salida << "  " << parte << " de " << total << "\n";
            pasoAnterior = paso;
            salida.flush();
        });
        roles = Privilegios::otorgaAEstaciones(c, rolEstaciones);
        return hecho;
    });
    salida << "esquema en la versión " << Esquema::versionDelPrograma() << " (" << r.migraciones
           << " migraciones aplicadas, " << r.filas << " filas requeridas agregadas)\n";
    if (!roles.isEmpty())
        salida << "las estaciones (" << roles.join(QStringLiteral(", "))
               << ") leen y escriben las filas de cada tabla, sin poder crear, cambiar ni borrar tablas\n";
    return 0;
}

// The commands that write: on PostgreSQL only the database's owner runs them. The workstations' role may write
// every row the screens write, users included, so the server would let a clerk who reads velta.ini add an
// administrator; this tool does not.
bool escribe(const QString &orden)
{
    static const QStringList ordenes = {QStringLiteral("init"), QStringLiteral("demo"), QStringLiteral("open-access"),
        QStringLiteral("add-area"), QStringLiteral("set-head"), QStringLiteral("set-internal-areas"),
        QStringLiteral("set-entity"), QStringLiteral("add-user"), QStringLiteral("grant"), QStringLiteral("revoke")};
    return ordenes.contains(orden);
}

void exigeAlDuenio(Conexion &c, const ConfiguracionBD &config, const QString &orden)
{
    if (Privilegios::conectadoComoDuenio(c))
        return;
    throw ErrorBD(NumeroError::DatoInvalido,
        QStringLiteral("el rol %1 no es el dueño de la base de datos %2 (lo es %3), y %4 solo se ejecuta con el dueño:"
                       " use el archivo de configuración del dueño, que solo tiene el administrador (velta-admin"
                       " --config %5 %4 ...), nunca el velta.ini de las estaciones")
            .arg(config.usuario, config.nombre, Privilegios::duenioDeLaBase(c), orden,
                QLatin1String(ConfiguracionBD::ArchivoDelDuenio)));
}

// A failure as the technician reads it: the program's own refusals as they are, a refusal of the server said in
// Spanish first, its number and text after it for whoever looks further.
QString enEspaniol(const ErrorBD &e, const ConfiguracionBD &config)
{
    if (e.numero() >= NumeroError::SinResultado) {
        if (e.numero() == NumeroError::DatoInvalido)
            return e.texto();
        return (e.operacion().isEmpty() ? QString() : e.operacion() + QStringLiteral(": ")) + e.numeroYTexto();
    }
    const QString &n = e.codigo();
    // Held by another program or workstation: said as the program says it, with what it waited for.
    if (config.motor == Motor::Sqlite ? (n.toInt() & 0xff) == 5 || (n.toInt() & 0xff) == 6
                                      : n == QLatin1String("55P03"))
        return QStringLiteral("La base de datos está ocupada. ") + e.texto()
            + (config.motor == Motor::Sqlite ? QStringLiteral(" La orden no se realizó; ejecútela de nuevo cuando la"
                                                              " base de datos quede libre.")
                                             : QString());
    QString causa;
    if (n == QLatin1String("42501"))
        causa = QStringLiteral("el rol %1 no tiene permiso para esto en la base de datos: las estaciones se conectan"
                               " con un rol que solo lee y escribe filas; ejecute esta orden con la configuración del"
                               " dueño de la base de datos (velta-admin --config %2)")
                    .arg(config.usuario, QLatin1String(ConfiguracionBD::ArchivoDelDuenio));
    else if (n == QLatin1String("22001"))
        causa = QStringLiteral("un texto es más largo de lo que cabe en su columna");
    else if (n == QLatin1String("23505") || n == QLatin1String("1555") || n == QLatin1String("2067"))
        causa = QStringLiteral("ya existe un registro con esa clave");
    else if (n == QLatin1String("23503") || n == QLatin1String("787"))
        causa = QStringLiteral("falta el registro al que se refiere, o otro registro se refiere a este");
    else if (n == QLatin1String("28P01") || n == QLatin1String("28000"))
        causa = QStringLiteral("el servidor rechazó el usuario %1 o su contraseña").arg(config.usuario);
    else if (n == QLatin1String("3D000"))
        causa = QStringLiteral("la base de datos %1 no existe en el servidor").arg(config.nombre);
    else if (n == QLatin1String("42P01") || n == QLatin1String("42703"))
        causa = QStringLiteral("a la base de datos le faltan tablas o columnas de este programa; prepárela con"
                               " velta-admin init");
    else if (n == QLatin1String("53300"))
        causa = QStringLiteral("el servidor no acepta más conexiones por ahora");
    else if (n.startsWith(QLatin1String("08")) || n == QLatin1String("57P01") || n == QLatin1String("-1"))
        causa = QStringLiteral("no se pudo hablar con la base de datos (%1)").arg(config.descripcion());
    else
        causa = QStringLiteral("la base de datos rechazó la operación");
    return causa + QStringLiteral(" [") + (e.operacion().isEmpty() ? QString() : e.operacion() + QStringLiteral(": "))
        + QStringLiteral("error %1 del servidor: %2]").arg(e.codigo(), e.texto());
}

// The settings the server gives the sessions of the office's database and roles, each set with the command that
// clears it: a role's or the database's setting weighs less than those each session of the program sets as it
// starts, but may still slow every workstation down (a planner's setting, say), and one only a superuser stores
// (session_replication_role, which switches the triggers off) no session can set back.
void diceAjustesGuardados(const QList<Privilegios::AjustesGuardados> &ajustes, const QString &base)
{
    if (ajustes.isEmpty())
        return;
    salida << "ajustes guardados en el servidor que reciben las sesiones de la base de datos " << base
           << " (cada sesión de VELTA fija al empezar los ajustes de los que dependen lo que guarda y lo que lee;"
              " revise los demás, que pueden hacerla más lenta, y quite los que nadie puso a propósito):\n";
    for (const Privilegios::AjustesGuardados &a : ajustes) {
        if (a.rol.isEmpty())
            salida << "  de la base de datos " << base;
        else
            salida << "  del rol " << a.rol
                   << (a.soloEnLaBase ? QStringLiteral(" en la base de datos ") + base
                                      : QStringLiteral(" en todas las bases de datos"));
        salida << ": " << a.ajustes.join(QStringLiteral(", ")) << "\n    se quitan con: " << a.orden
               << " (o uno a uno, con RESET y su nombre en lugar de RESET ALL)\n";
    }
}

// The schema version of the database beside the program's: whether "init" is still due. The database is opened to
// read only: no SQLite file is created, nothing is upgraded.
int diceVersionDeLaBase(ConfiguracionBD config)
{
    const int programa = Esquema::versionDelPrograma();
    if (config.motor == Motor::Sqlite && !QFileInfo::exists(config.ruta)) {
        salida << "base de datos sin crear (" << config.ruta << " no existe; la crea " << base(config)
               << " init), programa " << programa << "\n";
        return 0;
    }
    config.soloLectura = true;
    int version = 0;
    QString orden;
    QList<Privilegios::AjustesGuardados> ajustes;
    try {
        auto conexion = Conexion::abre(config);
        version = Esquema::versionDeLaBase(*conexion);
        if (version < programa)
            orden = Privilegios::ordenDeInit(*conexion);
        ajustes = Privilegios::ajustesGuardados(*conexion);
    } catch (const ErrorBD &e) {
        falla(enEspaniol(e, config));
        return 1;
    }
    salida << "base de datos " << version << ", programa " << programa;
    if (version < programa)
        salida << ": actualícela con " << orden << Privilegios::explicaOrdenDeInit(orden);
    else if (version > programa)
        salida << ": la base de datos es de una versión más nueva del programa; instálela";
    salida << "\n";
    diceAjustesGuardados(ajustes, config.nombre);
    return 0;
}

// "version": the program's version, which needs no configuration (a clerk outside the group that reads velta.ini
// gets it too), then the database's when the configuration can be read.
int diceVersiones(const std::optional<ConfiguracionBD> &elegida)
{
    salida << "VELTA " << VersionDelPaquete() << ", esquema de base de datos " << Esquema::versionDelPrograma() << "\n";
    salida.flush();
    ConfiguracionBD config;
    try {
        config = elegida ? *elegida : ConfiguracionBD::localiza();
    } catch (const ErrorBD &e) {
        avisa(QStringLiteral("no se muestra la versión de la base de datos: %1").arg(e.texto()));
        return 0;
    }
    avisaSiTodosLeen(config);
    return diceVersionDeLaBase(config);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    ConfiguracionBD config;
    try {
        bool elegida = false;
        while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
            const QString opcion = args.takeFirst();
            if (opcion == QLatin1String("--help"))
                return uso(true);
            if (args.isEmpty())
                return uso();
            if (opcion == QLatin1String("--config"))
                config = ConfiguracionBD::desdeArchivo(args.takeFirst());
            else if (opcion == QLatin1String("--sqlite"))
                config = ConfiguracionBD::sqlite(args.takeFirst());
            else
                return uso();
            elegida = true;
        }
        if (args.isEmpty())
            return uso();
        const QString orden = args.takeFirst();
        // The commands that only report open no database, and so create no file.
        if (orden == QLatin1String("help") || orden == QLatin1String("-h"))
            return uso(true);
        if (orden == QLatin1String("version"))
            return diceVersiones(elegida ? std::optional(config) : std::nullopt);
        if (!elegida)
            config = ConfiguracionBD::localiza();
        avisaSiTodosLeen(config);
        auto conexion = Conexion::abre(config);
        if (escribe(orden))
            exigeAlDuenio(*conexion, config, orden);
        if (orden == QLatin1String("init")) {
            return preparaLaBase(*conexion, args);
        } else if (orden == QLatin1String("demo")) {
            Esquema::verificaVersion(*conexion);
            DatosDemo::carga(*conexion);
            salida << "datos de demostración cargados\n";
        } else if (orden == QLatin1String("open-access")) {
            Esquema::verificaVersion(*conexion);
            abreAcceso(*conexion);
            salida << "acceso a la base de datos abierto\n";
        } else if (orden == QLatin1String("add-user")) {
            Esquema::verificaVersion(*conexion);
            return agregaUsuario(*conexion, config, args);
        } else if (orden == QLatin1String("add-area")) {
            Esquema::verificaVersion(*conexion);
            return agregaArea(*conexion, config, args);
        } else if (orden == QLatin1String("set-head")) {
            Esquema::verificaVersion(*conexion);
            return asignaTitular(*conexion, args);
        } else if (orden == QLatin1String("set-internal-areas")) {
            Esquema::verificaVersion(*conexion);
            return habilitaAreasInternas(*conexion, args);
        } else if (orden == QLatin1String("set-entity")) {
            Esquema::verificaVersion(*conexion);
            return anotaEntidad(*conexion, args);
        } else if (orden == QLatin1String("grant") || orden == QLatin1String("revoke")) {
            Esquema::verificaVersion(*conexion);
            return cambiaOpciones(*conexion, args, orden == QLatin1String("grant"));
        } else {
            return uso();
        }
    } catch (const ErrorBD &e) {
        falla(enEspaniol(e, config));
        return 1;
    }
    return 0;
}
