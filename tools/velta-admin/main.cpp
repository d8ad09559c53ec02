// Command-line administration of a VELTA database: create or upgrade the schema with the rows every office has,
// load the demo data, add an area, set an area's head, add a user, grant or take away a role's menu options.
// Works on the database that velta.ini names (or the embedded default), or on --sqlite FILE. It speaks to the
// office's technician in the program's own language.

#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "db/Contrasenias.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/Preparacion.h"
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
constexpr int LargoContrasenia = 10;
QTextStream errores(stderr);

int uso()
{
    errores << "uso: velta-admin [--config ARCHIVO | --sqlite ARCHIVO] ORDEN\n"
               "órdenes:\n"
               "  init                       crea el esquema o lo actualiza a la versión de este programa, y agrega\n"
               "                             las filas que toda oficina necesita y le faltan (estatus, filas\n"
               "                             requeridas de los catálogos, roles rol01 a rol06, opciones del menú,\n"
               "                             el año en curso)\n"
               "  demo                       carga los datos de demostración en una base de datos sin áreas ni\n"
               "                             usuarios\n"
               "  version                    muestra la versión del esquema de la base de datos y la del programa\n"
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
               "  add-user USUARIO CLAVE_DE_AREA ROL NOMBRE [--alias ALIAS]\n"
               "                             agrega un usuario activo a la jefatura del área; la contraseña se\n"
               "                             pide en la terminal (sin mostrarla), o se lee de la primera línea de\n"
               "                             la entrada estándar cuando no es una terminal\n"
               "  grant ROL OPCION...        otorga al rol las opciones del menú (MnuCapturaAsunto, ...); una\n"
               "                             opción de un menú otorga también el título de ese menú (MnuProcesos),\n"
               "                             sin el cual no se llega a ella\n"
               "  revoke ROL OPCION...       retira al rol las opciones del menú\n";
    return 2;
}

// A refusal or a failure: the program's message, after the command's name.
void falla(const QString &texto)
{
    errores << "velta-admin: " << texto << "\n";
}

// Something the technician should know, though the command did its work.
void avisa(const QString &texto)
{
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
    QString alias;
    if (!tomaOpcion(a, "--alias", alias))
        return uso();
    if (a.size() != 4) {
        if (a.size() > 4)
            falla(QStringLiteral("add-user no recibe la contraseña en la línea de órdenes; la pide aparte"));
        return uso();
    }
    if (alias.isEmpty())
        alias = a.at(3).section(QLatin1Char(' '), 0, 0);
    a[1] = claveDeArea(a.at(1));
    // Checked before the password is asked for, so that nobody types one for nothing.
    if (const QString falta = faltaParaUsuario(c, config, a.at(0), a.at(1), a.at(2)); !falta.isEmpty()) {
        falla(falta);
        return 1;
    }
    const std::optional<QString> contrasenia = leeContrasenia();
    if (!contrasenia)
        return 1;
    if (contrasenia->isEmpty()) {
        falla(QStringLiteral("la contraseña está vacía"));
        return 1;
    }
    // The login's password box takes ten characters: a longer password could never be typed there.
    if (contrasenia->size() > LargoContrasenia) {
        falla(QStringLiteral("la contraseña tiene más de los %1 caracteres que acepta la pantalla de entrada")
                  .arg(LargoContrasenia));
        return 1;
    }
    enTransaccion(c, [&] {
        c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                 " Alias, Activo) VALUES (?, ?, '000', ?, ?, ?, ?, 'SI')"),
            {a.at(0), a.at(1), Contrasenias::hash(*contrasenia), a.at(3), a.at(2), alias.left(15)},
            QStringLiteral("agregar el usuario"));
    });
    salida << "usuario " << a.at(0) << " agregado al área " << a.at(1) << " con el rol " << a.at(2)
           << "; entre a VELTA como " << a.at(0) << "\n";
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
                         " que solo lo lean su dueño y los usuarios del programa (chmod o-r %1)")
              .arg(config.archivo));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    try {
        ConfiguracionBD config;
        bool elegida = false;
        while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
            const QString opcion = args.takeFirst();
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
        if (!elegida)
            config = ConfiguracionBD::localiza();
        if (args.isEmpty())
            return uso();
        avisaSiTodosLeen(config);
        const QString orden = args.takeFirst();
        auto conexion = Conexion::abre(config);
        if (orden == QLatin1String("init")) {
            // A long upgrade says what it is doing, one line per step and per part done.
            QString pasoAnterior;
            const ResultadoPreparacion r = preparaBase(*conexion, [&](const QString &paso, qint64 hecho, qint64 total) {
                if (paso != pasoAnterior)
                    salida << "Actualizando la base de datos: " << paso << "\n";
                else if (total > 0)
                    salida << "  " << hecho << " de " << total << "\n";
                pasoAnterior = paso;
                salida.flush();
            });
            salida << "esquema en la versión " << Esquema::versionDelPrograma() << " (" << r.migraciones
                   << " migraciones aplicadas, " << r.filas << " filas requeridas agregadas)\n";
        } else if (orden == QLatin1String("demo")) {
            Esquema::verificaVersion(*conexion);
            DatosDemo::carga(*conexion);
            salida << "datos de demostración cargados\n";
        } else if (orden == QLatin1String("version")) {
            salida << "base de datos " << Esquema::versionDeLaBase(*conexion) << ", programa "
                   << Esquema::versionDelPrograma() << "\n";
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
        } else if (orden == QLatin1String("grant") || orden == QLatin1String("revoke")) {
            Esquema::verificaVersion(*conexion);
            return cambiaOpciones(*conexion, args, orden == QLatin1String("grant"));
        } else {
            return uso();
        }
    } catch (const ErrorBD &e) {
        // A refusal is the program's message alone; any other failure says what was being done and its number.
        if (e.numero() == NumeroError::DatoInvalido)
            falla(e.texto());
        else
            falla((e.operacion().isEmpty() ? QString() : e.operacion() + QStringLiteral(": ")) + e.numeroYTexto());
        return 1;
    }
    return 0;
}
