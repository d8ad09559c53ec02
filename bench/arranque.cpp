// Times what a user waits for with the shipped program (the velta executable built beside this benchmark) on
// a real X server, on the embedded SQLite database with the demo data:
//   start-up: from starting the program to the login window painted (target: under 150 ms). The splash's fixed
//             wait is left out, since the probe closes the splash as soon as it shows; all the work counts,
//             the login window's construction (made while the splash is up) included;
//   login:    from the click on "Aceptar" to the main window painted, the password check included (target:
//             within 1.15 times one Argon2id verification of the same password against a hash made with the
//             program's parameters, timed by the probe in the same process once the main window is painted: the
//             least a verified login can take). The ratio is taken run by run, and its median compared.
// Every run is a fresh process, so the application, the fonts and the database connection start cold each time,
// as they do for a user. A small Qt plugin loaded into the program (sonda/) prints when each window has been
// painted on the steady clock that all processes of the machine share, types the user and password, clicks, and
// times the verification.
// The database lives in a temporary home, created by a first run that is not counted.
//   VELTA_BENCH_VECES     runs (default 30); the demo users log in in turn
//   VELTA_BENCH_PROGRAMA  the program to time (default: velta beside this benchmark's build), to compare builds
// Run it under Xvfb: xvfb-run -a build-bench/bench/velta-bench-arranque (QT_QPA_PLATFORM is set to xcb).

#include "db/Contrasenias.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr double MetaArranque = 150; // ms
constexpr double MetaRazonAcceso = 1.15; // times one verification
constexpr int EsperaMaximaMs = 60000;

qint64 ahoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Medida {
    double arranque = 0; // ms
    double acceso = 0; // ms
    double verificacion = 0; // ms
    // The login's steps, ms: from the click to the login window hidden (the check, the reads, the main window
    // built unseen meanwhile), then to the main window shown (the user's menus), then to it painted.
    double hastaOculto = 0, hastaMostrada = 0, hastaPintada = 0;
};

struct Usuario {
    QString nombre;
    QString clave;
    QString hash; // of the password, made by the program's own code
};

// Starts one run and reads its stamps; false when it failed.
bool corre(const QString &programa, QProcessEnvironment entorno, const Usuario &usuario, Medida &medida)
{
    entorno.insert(QStringLiteral("VELTA_SONDA_USUARIO"), usuario.nombre);
    entorno.insert(QStringLiteral("VELTA_SONDA_CLAVE"), usuario.clave);
    entorno.insert(QStringLiteral("VELTA_SONDA_HASH"), usuario.hash);
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 inicio = ahoraNs();
    p.start(programa, {});
    if (!p.waitForFinished(EsperaMaximaMs)) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "the run as %s did not finish\n", qPrintable(usuario.nombre));
        return false;
    }
    QMap<QByteArray, qint64> marcas;
    for (const QByteArray &linea : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> partes = linea.split(' ');
        if (partes.size() == 2)
            marcas[partes[0]] = partes[1].toLongLong();
    }
    for (const char *m :
        {"splash", "fin_splash", "acceso", "clic", "acceso_oculto", "ventana_mostrada", "ventana", "verificacion_ns"}) {
        if (!marcas.value(m)) {
            std::fprintf(stderr, "the run as %s failed (exit code %d, no \"%s\")\n", qPrintable(usuario.nombre),
                p.exitCode(), m);
            return false;
        }
    }
    medida.arranque = double(marcas["acceso"] - inicio) / 1e6;
    medida.acceso = double(marcas["ventana"] - marcas["clic"]) / 1e6;
    medida.verificacion = double(marcas["verificacion_ns"]) / 1e6;
    medida.hastaOculto = double(marcas["acceso_oculto"] - marcas["clic"]) / 1e6;
    medida.hastaMostrada = double(marcas["ventana_mostrada"] - marcas["acceso_oculto"]) / 1e6;
    medida.hastaPintada = double(marcas["ventana"] - marcas["ventana_mostrada"]) / 1e6;
    return true;
}

// Prints the median and spread; returns the median.
double informa(const char *nombre, std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    const double mediana = t[t.size() / 2];
    std::printf("%-13s median %7.1f ms  min %7.1f  p90 %7.1f  max %7.1f", nombre, mediana, t.front(),
        t[std::min(t.size() - 1, t.size() * 9 / 10)], t.back());
    return mediana;
}

int mide(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int corridas = qEnvironmentVariableIsSet("VELTA_BENCH_VECES")
        ? std::max(1, qEnvironmentVariableIntValue("VELTA_BENCH_VECES"))
        : 30;

    QTemporaryDir casa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("HOME"), casa.path());
    for (const char *v : {"VELTA_CONFIG", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        entorno.remove(QString::fromLatin1(v));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.insert(QStringLiteral("QT_PLUGIN_PATH"),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sonda")));
    entorno.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("veltasonda"));
    if (!entorno.contains(QStringLiteral("DISPLAY"))) {
        std::fprintf(stderr, "no DISPLAY: run it under xvfb-run -a\n");
        return 1;
    }

    QList<Usuario> usuarios = {{QStringLiteral("admin"), QStringLiteral("admin01"), {}},
        {QStringLiteral("jefe"), QStringLiteral("jefe02"), {}},
        {QStringLiteral("captura"), QStringLiteral("captura03"), {}},
        {QStringLiteral("turnos"), QStringLiteral("turnos04"), {}},
        {QStringLiteral("consulta"), QStringLiteral("consulta05"), {}},
        {QStringLiteral("enlace"), QStringLiteral("enlace06"), {}}};
    for (Usuario &u : usuarios)
        u.hash = Contrasenias::hash(u.clave);

    const QString programa = qEnvironmentVariable(
        "VELTA_BENCH_PROGRAMA", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/velta")));
    Medida m;
    // The first run creates the database with the demo data; it is not counted.
    if (!corre(programa, entorno, usuarios[0], m))
        return 1;
    std::vector<double> arranques, accesos, verificaciones, razones, ocultos, mostradas, pintadas;
    for (int i = 0; i < corridas; ++i) {
        if (!corre(programa, entorno, usuarios[i % usuarios.size()], m))
            return 1;
        arranques.push_back(m.arranque);
        accesos.push_back(m.acceso);
        verificaciones.push_back(m.verificacion);
        razones.push_back(m.acceso / m.verificacion);
        ocultos.push_back(m.hastaOculto);
        mostradas.push_back(m.hastaMostrada);
        pintadas.push_back(m.hastaPintada);
    }
    std::printf("%d runs of %s, each a fresh process, on X display %s\n", corridas,
        qPrintable(QFileInfo(programa).canonicalFilePath()), qPrintable(entorno.value(QStringLiteral("DISPLAY"))));
    const double arranque = informa("start-up", arranques);
    std::printf("  (target < %.0f ms: %s)\n", MetaArranque, arranque < MetaArranque ? "met" : "MISSED");
    informa("login", accesos);
    std::printf("\n  steps of the login:\n");
    informa("  check done", ocultos);
    std::printf("  (click to login window hidden: the verification, the reads, the main window built meanwhile)\n");
    informa("  window shown", mostradas);
    std::printf("  (the user's menus applied, the window shown)\n");
    informa("  painted", pintadas);
    std::printf("  (the main window's first paint)\n");
    informa("verification", verificaciones);
    std::printf("  (in the same process, after its login)\n");
    std::sort(razones.begin(), razones.end());
    const double razon = razones[razones.size() / 2];
    std::printf("login / verification, run by run: median %.2f  min %.2f  max %.2f  (target <= %.2f: %s)\n", razon,
        razones.front(), razones.back(), MetaRazonAcceso, razon <= MetaRazonAcceso ? "met" : "MISSED");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return mide(argc, argv);
}
