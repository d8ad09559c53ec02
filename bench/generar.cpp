// Fills a SQLite file with generated matters: velta-generar-asuntos FILE [COUNT]
#include "GeneradorAsuntos.h"

#include "db/ErrorBD.h"

#include <QCoreApplication>
#include <QTextStream>
#include <stdexcept>

// Exits with 2 when FILE is missing, 1 when the generation throws and 0 once it is done. The
// result goes to standard output and errors to standard error, so the two can be redirected apart.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream salida(stdout), errores(stderr);
    if (args.size() < 2) {
        errores << "usage: velta-generar-asuntos FILE [COUNT]\n";
        return 2;
    }
    // A COUNT that does not parse as a whole number becomes 0, not the default.
    const qint64 cantidad = args.size() > 2 ? args.at(2).toLongLong() : 1000000;
    try {
        const auto r = GeneradorAsuntos::genera(args.at(1), cantidad);
        salida << r.asuntos << " matters in " << QString::number(r.segundos, 'f', 1) << " s\n";
    } catch (const ErrorBD &e) {
        errores << "velta-generar-asuntos: " << e.what() << "\n";
        return 1;
    } catch (const std::exception &e) {
        errores << "velta-generar-asuntos: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
