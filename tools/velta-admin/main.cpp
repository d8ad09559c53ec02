// Command-line administration of a VELTA database: create or upgrade the schema with the rows every office has,
// load the demo data, add an area or a user. Works on the database that velta.ini names (or the embedded
// default), or on --sqlite FILE.

#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "db/Contrasenias.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/Preparacion.h"
#include "db/procedures/Acceso.h"
#include "db/procedures/Organizacion.h"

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
    errores << "usage: velta-admin [--config FILE | --sqlite FILE] COMMAND\n"
               "commands:\n"
               "  init                       create the schema or upgrade it to this program's version, and add\n"
               "                             the rows every office needs that are missing (statuses, required\n"
               "                             catalog rows, roles rol01-rol06, menu options, this year)\n"
               "  demo                       load the demo data into a database that holds no areas or users\n"
               "  version                    print the schema version of the database and of the program\n"
               "  open-access                let the program start again after the gate panel closed access\n"
               "  add-area KEY NAME [--initials TEXT] [--first-folio N] [--rows N] [--type NORMAL|SP]\n"
               "                             add an area with its head office 000 \"Jefatura\"; the initials\n"
               "                             default to the first letters of the name's longer words, the first\n"
               "                             folio to 00001, the rows its lists recover to 50, the type to NORMAL\n"
               "  add-user KEY AREA ROLE NAME [--alias ALIAS]\n"
               "                             add an active user of the area's head office; the password is asked\n"
               "                             for on the terminal (without echo), or read from the first line of\n"
               "                             standard input when that is not a terminal\n";
    return 2;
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
    errores << "password: ";
    errores.flush();
    const QString primera = leeLinea(true);
    errores << "password again: ";
    errores.flush();
    if (leeLinea(true) != primera) {
        errores << "velta-admin: the passwords differ\n";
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

int agregaArea(Conexion &c, const ConfiguracionBD &config, QStringList a)
{
    AreaNueva area;
    QString folio, renglones, tipo;
    if (!tomaOpcion(a, "--initials", area.Iniciales) || !tomaOpcion(a, "--first-folio", folio)
        || !tomaOpcion(a, "--rows", renglones) || !tomaOpcion(a, "--type", tipo) || a.size() != 2)
        return uso();
    area.CveArea = a.at(0);
    area.Nombre = a.at(1);
    if (!folio.isEmpty())
        area.FolioInicial = folio;
    if (!renglones.isEmpty()) {
        bool ok = false;
        area.RegsARecuperar = renglones.toInt(&ok);
        if (!ok) {
            errores << "velta-admin: --rows takes a number from 1 to 999\n";
            return 1;
        }
    }
    if (!tipo.isEmpty()) {
        if (tipo != QLatin1String("NORMAL") && tipo != QLatin1String("SP")) {
            errores << "velta-admin: --type is NORMAL or SP\n";
            return 1;
        }
        area.TipoArea = tipo;
    }
    const QString cve = AgregaArea(c, area);
    const auto fila
        = c.primerRegistro(QStringLiteral("SELECT Iniciales, FolioInicial FROM Areas WHERE CveArea = ?"), {cve});
    salida << "area " << cve << " \"" << area.Nombre.trimmed() << "\" added with its head office 000 (initials "
           << fila->value(0).toString() << ", first folio " << fila->value(1).toString()
           << "); add its first user with: " << base(config) << " add-user KEY " << cve << " rol01 NAME\n";
    return 0;
}

// Why the user cannot be added, naming what is missing and the command that adds it; empty when nothing is.
QString faltaParaUsuario(
    Conexion &c, const ConfiguracionBD &config, const QString &clave, const QString &area, const QString &rol)
{
    if (c.existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = ?"), {clave}))
        return QStringLiteral("user %1 exists already").arg(clave);
    if (!c.existe(QStringLiteral("SELECT 1 FROM Areas WHERE CveArea = ?"), {area}))
        return QStringLiteral("area %1 does not exist; add it first with: %2 add-area %1 NAME").arg(area, base(config));
    if (!c.existe(QStringLiteral("SELECT 1 FROM AreasInternas WHERE CveArea = ? AND CveAreaInt = '000'"), {area}))
        return QStringLiteral("area %1 has no head office 000; create it with the button \"Crear Area 000\" of the"
                              " areas screen")
            .arg(area);
    if (!c.existe(QStringLiteral("SELECT 1 FROM Roles WHERE ClaveRol = ?"), {rol}))
        return QStringLiteral("role %1 does not exist; %2 init adds the roles rol01 to rol06, and the roles screen"
                              " (\"&Administrar\") adds others")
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
            errores << "velta-admin: add-user takes no password on the command line; it asks for it\n";
        return uso();
    }
    if (alias.isEmpty())
        alias = a.at(3).section(QLatin1Char(' '), 0, 0);
    // The area's key as the catalogs store it: "1" is area "001".
    bool numero = false;
    a.at(1).toInt(&numero);
    if (numero && a.at(1).size() < 3)
        a[1] = a.at(1).rightJustified(3, QLatin1Char('0'));
    // Checked before the password is asked for, so that nobody types one for nothing.
    if (const QString falta = faltaParaUsuario(c, config, a.at(0), a.at(1), a.at(2)); !falta.isEmpty()) {
        errores << "velta-admin: " << falta << "\n";
        return 1;
    }
    const std::optional<QString> contrasenia = leeContrasenia();
    if (!contrasenia)
        return 1;
    if (contrasenia->isEmpty()) {
        errores << "velta-admin: the password is empty\n";
        return 1;
    }
    // The login's password box takes ten characters: a longer password could never be typed there.
    if (contrasenia->size() > LargoContrasenia) {
        errores << "velta-admin: the password is longer than the " << LargoContrasenia
                << " characters the login takes\n";
        return 1;
    }
    enTransaccion(c, [&] {
        c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                 " Alias, Activo) VALUES (?, ?, '000', ?, ?, ?, ?, 'SI')"),
            {a.at(0), a.at(1), Contrasenias::hash(*contrasenia), a.at(3), a.at(2), alias.left(15)},
            QStringLiteral("agregar el usuario"));
    });
    salida << "user " << a.at(0) << " added to area " << a.at(1) << " with role " << a.at(2) << "; log in to VELTA as "
           << a.at(0) << "\n";
    return 0;
}

// velta.ini holds the database password: a file every local user can read gives it away.
void avisaSiTodosLeen(const ConfiguracionBD &config)
{
    if (config.archivo.isEmpty() || !QFileInfo(config.archivo).permission(QFileDevice::ReadOther))
        return;
    errores << "velta-admin: warning: " << config.archivo
            << " can be read by every local user and holds the database password; make it readable only by"
               " its owner and the program's users (chmod o-r "
            << config.archivo << ")\n";
    errores.flush();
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
            salida << "schema at version " << Esquema::versionDelPrograma() << " (" << r.migraciones
                   << " migrations applied, " << r.filas << " required rows added)\n";
        } else if (orden == QLatin1String("demo")) {
            Esquema::verificaVersion(*conexion);
            DatosDemo::carga(*conexion);
            salida << "demo data loaded\n";
        } else if (orden == QLatin1String("version")) {
            salida << "database " << Esquema::versionDeLaBase(*conexion) << ", program "
                   << Esquema::versionDelPrograma() << "\n";
        } else if (orden == QLatin1String("open-access")) {
            Esquema::verificaVersion(*conexion);
            abreAcceso(*conexion);
            salida << "access to the database open\n";
        } else if (orden == QLatin1String("add-user")) {
            Esquema::verificaVersion(*conexion);
            return agregaUsuario(*conexion, config, args);
        } else if (orden == QLatin1String("add-area")) {
            Esquema::verificaVersion(*conexion);
            return agregaArea(*conexion, config, args);
        } else {
            return uso();
        }
    } catch (const ErrorBD &e) {
        errores << "velta-admin: " << (e.operacion().isEmpty() ? QString() : e.operacion() + QStringLiteral(": "))
                << e.numeroYTexto() << "\n";
        return 1;
    }
    return 0;
}
