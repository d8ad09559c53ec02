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
               "  add-user KEY AREA ROLE NAME PASSWORD [ALIAS]\n"
               "                             add an active user of the area's head office\n";
    return 2;
}

int agregaUsuario(Conexion &c, const QStringList &a)
{
    if (a.size() < 5)
        return uso();
    const QString alias = a.size() > 5 ? a.at(5) : a.at(3).section(QLatin1Char(' '), 0, 0);
    enTransaccion(c, [&] {
        c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                 " Alias, Activo) VALUES (?, ?, '000', ?, ?, ?, ?, 'SI')"),
            {a.at(0), a.at(1), Contrasenias::hash(a.at(4)), a.at(3), a.at(2), alias.left(15)},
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
