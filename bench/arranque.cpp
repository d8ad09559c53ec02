// Times what a user waits for with the shipped program (the velta executable built beside this benchmark) on
// a real X server, on the embedded SQLite database with the demo data:
//   start-up: from starting the program to the login window painted, the splash's fixed wait left out
//             (target: under 150 ms);
//   login:    from the click on "Aceptar" to the main window painted, the password check included (target:
//             within 1.15 times one Argon2id verification of a stored password with the program's parameters,
//             timed in this process between the runs: the least a verified login can take).
// Every run is a fresh process, so the application, the fonts and the database connection start cold each time,
// as they do for a user. A small Qt plugin loaded into the program (sonda/) prints when each window has been
// painted on the steady clock that all processes of the machine share, types the user and password and clicks.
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
};

// Starts one run and reads its stamps; false when it failed.
bool corre(
    const QString &programa, QProcessEnvironment entorno, const QString &usuario, const QString &clave, Medida &medida)
{
    entorno.insert(QStringLiteral("VELTA_SONDA_USUARIO"), usuario);
    entorno.insert(QStringLiteral("VELTA_SONDA_CLAVE"), clave);
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 inicio = ahoraNs();
    p.start(programa, {});
    if (!p.waitForFinished(EsperaMaximaMs)) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "the run as %s did not finish\n", qPrintable(usuario));
        return false;
    }
    QMap<QByteArray, qint64> marcas;
    for (const QByteArray &linea : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> partes = linea.split(' ');
        if (partes.size() == 2)
            marcas[partes[0]] = partes[1].toLongLong();
    }
    for (const char *m : {"splash", "fin_splash", "acceso", "clic", "ventana"}) {
        if (!marcas.value(m)) {
            std::fprintf(
                stderr, "the run as %s failed (exit code %d, no \"%s\")\n", qPrintable(usuario), p.exitCode(), m);
            return false;
        }
    }
    const qint64 splash = marcas["fin_splash"] - marcas["splash"];
    medida.arranque = double(marcas["acceso"] - inicio - splash) / 1e6;
    medida.acceso = double(marcas["ventana"] - marcas["clic"]) / 1e6;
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

// One verification of the password against its stored hash, as the login makes it.
double verificacion(const QString &hash)
{
    const qint64 inicio = ahoraNs();
    if (!Contrasenias::verifica(QStringLiteral("admin01"), hash))
        std::fprintf(stderr, "the verification failed\n");
    return double(ahoraNs() - inicio) / 1e6;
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

    const QList<QPair<QString, QString>> usuarios = {{QStringLiteral("admin"), QStringLiteral("admin01")},
        {QStringLiteral("jefe"), QStringLiteral("jefe02")}, {QStringLiteral("captura"), QStringLiteral("captura03")},
        {QStringLiteral("turnos"), QStringLiteral("turnos04")},
        {QStringLiteral("consulta"), QStringLiteral("consulta05")},
        {QStringLiteral("enlace"), QStringLiteral("enlace06")}};

    const QString programa = qEnvironmentVariable(
        "VELTA_BENCH_PROGRAMA", QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/velta")));
    Medida m;
    // The first run creates the database with the demo data; it is not counted.
    if (!corre(programa, entorno, usuarios[0].first, usuarios[0].second, m))
        return 1;
    const QString hash = Contrasenias::hash(QStringLiteral("admin01"));
    std::vector<double> arranques, accesos, verificaciones;
    for (int i = 0; i < corridas; ++i) {
        const auto &[usuario, clave] = usuarios[i % usuarios.size()];
        if (!corre(programa, entorno, usuario, clave, m))
            return 1;
        arranques.push_back(m.arranque);
        accesos.push_back(m.acceso);
        verificaciones.push_back(verificacion(hash));
    }
    std::printf("%d runs of %s, each a fresh process, on X display %s\n", corridas,
        qPrintable(QFileInfo(programa).canonicalFilePath()), qPrintable(entorno.value(QStringLiteral("DISPLAY"))));
    const double arranque = informa("start-up", arranques);
    std::printf("  (target < %.0f ms: %s)\n", MetaArranque, arranque < MetaArranque ? "met" : "MISSED");
    const double acceso = informa("login", accesos);
    std::printf("\n");
    const double unaVerificacion = informa("verification", verificaciones);
    const double razon = acceso / unaVerificacion;
    std::printf("\nlogin / verification: ratio %.2f  (target <= %.2f: %s)\n", razon, MetaRazonAcceso,
        razon <= MetaRazonAcceso ? "met" : "MISSED");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return mide(argc, argv);
}
