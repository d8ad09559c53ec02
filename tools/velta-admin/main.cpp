// Command-line administration of a VELTA database: create or upgrade the schema, load the demo data,
// add a user. Works on the database that velta.ini names (or the embedded default), or on --sqlite FILE.

#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "db/Contrasenias.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/Preparacion.h"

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

int uso()
{
    errores << "usage: velta-admin [--config FILE | --sqlite FILE] COMMAND\n"
               "commands:\n"
               "  init                       create the schema or upgrade it to this program's version\n"
               "  demo                       load the demo data into a database that holds no areas or users\n"
               "  version                    print the schema version of the database and of the program\n"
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

int agregaUsuario(Conexion &c, QStringList a)
{
    QString alias;
    const qsizetype opcion = a.indexOf(QStringLiteral("--alias"));
    if (opcion >= 0) {
        if (opcion + 1 >= a.size())
            return uso();
        alias = a.at(opcion + 1);
        a.remove(opcion, 2);
    }
    if (a.size() != 4) {
        if (a.size() > 4)
            errores << "velta-admin: add-user takes no password on the command line; it asks for it\n";
        return uso();
    }
    if (alias.isEmpty())
        alias = a.at(3).section(QLatin1Char(' '), 0, 0);
    const std::optional<QString> contrasenia = leeContrasenia();
    if (!contrasenia)
        return 1;
    if (contrasenia->isEmpty()) {
        errores << "velta-admin: the password is empty\n";
        return 1;
    }
    enTransaccion(c, [&] {
        c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                 " Alias, Activo) VALUES (?, ?, '000', ?, ?, ?, ?, 'SI')"),
            {a.at(0), a.at(1), Contrasenias::hash(*contrasenia), a.at(3), a.at(2), alias.left(15)},
            QStringLiteral("agregar el usuario"));
    });
    salida << "user " << a.at(0) << " added\n";
    return 0;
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
        const QString orden = args.takeFirst();
        auto conexion = Conexion::abre(config);
        if (orden == QLatin1String("init")) {
            const int aplicadas = preparaBase(*conexion);
            salida << "schema at version " << Esquema::versionDelPrograma() << " (" << aplicadas
                   << " migrations applied)\n";
        } else if (orden == QLatin1String("demo")) {
            Esquema::verificaVersion(*conexion);
            DatosDemo::carga(*conexion);
            salida << "demo data loaded\n";
        } else if (orden == QLatin1String("version")) {
            salida << "database " << Esquema::versionDeLaBase(*conexion) << ", program "
                   << Esquema::versionDelPrograma() << "\n";
        } else if (orden == QLatin1String("add-user")) {
            Esquema::verificaVersion(*conexion);
            return agregaUsuario(*conexion, args);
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
