// Times what a user waits for on the embedded SQLite database with the demo data:
//   start-up: from starting the program to the login window painted, the splash's fixed wait left out;
//   login:    from the click on "Aceptar" to the main window painted, the password check included.
// Every run is a fresh process (this program started again with --una-vez), so the application, the fonts and
// the database connection start cold each time, as they do for a user. The process builds what the program's
// main() builds, with a splash of 0 ms, and prints when each window first paints (steady clock, shared by all
// processes of the machine). The database lives in a temporary home, created by a first run that is not counted.
//   VELTA_BENCH_VECES  runs (default 30); the demo users log in in turn
// Run it with QT_QPA_PLATFORM=offscreen (the default here) or on a display.

#include "app/shell/Arranque.h"
#include "app/QtPrompts.h"
#include "app/Sesion.h"
#include "app/shell/FrmAcceso.h"
#include "app/shell/FrmInicial.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {

const char *const UnaVez = "--una-vez";
constexpr double MetaArranque = 300; // ms
constexpr double MetaAcceso = 200; // ms
constexpr int EsperaMaximaMs = 60000;

qint64 ahoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Calls alPintar once, the first time a window of type T paints.
template <typename T> class PrimerPintado : public QObject {
public:
    explicit PrimerPintado(std::function<void(T &)> alPintar)
        : m_alPintar(std::move(alPintar))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && m_alPintar) {
            if (auto *ventana = qobject_cast<T *>(objeto)) {
                auto llamada = std::move(m_alPintar);
                m_alPintar = nullptr;
                llamada(*ventana);
            }
        }
        return false;
    }

private:
    std::function<void(T &)> m_alPintar;
};

// One start of the program: prints "acceso <ns>", "clic <ns>" and "ventana <ns>".
int unaVez(int argc, char *argv[], const QString &usuario, const QString &clave)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velta"));
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));

    Arranque::Resultado arranque;
    std::unique_ptr<FrmInicial> ventana;
    Arranque::Opciones opciones = Arranque::opcionesDelPrograma(ventana);
    opciones.esperaSplashMs = 0;

    PrimerPintado<FrmAcceso> acceso([&](FrmAcceso &f) {
        std::printf("acceso %lld\n", static_cast<long long>(ahoraNs()));
        // Typed and clicked once the window has been painted, as a user would.
        QTimer::singleShot(0, &f, [&f, usuario, clave] {
            QTest::keyClicks(f.findChild<QLineEdit *>(QStringLiteral("TxtUsuario")), usuario);
            QTest::keyClicks(f.findChild<QLineEdit *>(QStringLiteral("TxtClave")), clave);
            auto *boton = f.findChild<QWidget *>(QStringLiteral("CmdAceptar"))->findChild<QToolButton *>();
            std::printf("clic %lld\n", static_cast<long long>(ahoraNs()));
            QTest::mouseClick(boton, Qt::LeftButton);
        });
    });
    bool terminado = false;
    PrimerPintado<FrmInicial> principal([&terminado](FrmInicial &) {
        std::printf("ventana %lld\n", static_cast<long long>(ahoraNs()));
        terminado = true;
        QCoreApplication::exit(0);
    });
    app.installEventFilter(&acceso);
    app.installEventFilter(&principal);

    arranque = Arranque::Main(std::make_unique<QtPrompts>(), opciones);
    if (arranque.desenlace != Arranque::Desenlace::SesionIniciada)
        return 2;
    // The main window may have painted already, in the login's own event loop.
    return terminado ? 0 : QApplication::exec();
}

struct Medida {
    double arranque = 0; // ms
    double acceso = 0; // ms
};

// Starts one run and reads its stamps; false when it failed.
bool corre(const QString &programa, const QProcessEnvironment &entorno, const QString &usuario, const QString &clave,
    Medida &medida)
{
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 inicio = ahoraNs();
    p.start(programa, {QString::fromLatin1(UnaVez), usuario, clave});
    if (!p.waitForFinished(EsperaMaximaMs)) {
        p.kill();
        p.waitForFinished();
        std::fprintf(stderr, "the run as %s did not finish\n", qPrintable(usuario));
        return false;
    }
    qint64 acceso = 0, clic = 0, ventana = 0;
    for (const QByteArray &linea : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> partes = linea.split(' ');
        if (partes.size() != 2)
            continue;
        qint64 &destino = partes[0] == "acceso" ? acceso : partes[0] == "clic" ? clic : ventana;
        destino = partes[1].toLongLong();
    }
    if (p.exitCode() != 0 || !acceso || !clic || !ventana) {
        std::fprintf(stderr, "the run as %s failed (exit code %d)\n", qPrintable(usuario), p.exitCode());
        return false;
    }
    medida.arranque = double(acceso - inicio) / 1e6;
    medida.acceso = double(ventana - clic) / 1e6;
    return true;
}

void informa(const char *nombre, std::vector<double> t, double meta)
{
    std::sort(t.begin(), t.end());
    const double mediana = t[t.size() / 2];
    std::printf("%-9s median %7.1f ms  min %7.1f  p90 %7.1f  max %7.1f  (target < %.0f ms: %s)\n", nombre, mediana,
        t.front(), t[std::min(t.size() - 1, t.size() * 9 / 10)], t.back(), meta, mediana < meta ? "met" : "MISSED");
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
    if (!entorno.contains(QStringLiteral("QT_QPA_PLATFORM")))
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    const QList<QPair<QString, QString>> usuarios = {{QStringLiteral("admin"), QStringLiteral("admin01")},
        {QStringLiteral("jefe"), QStringLiteral("jefe02")}, {QStringLiteral("captura"), QStringLiteral("captura03")},
        {QStringLiteral("turnos"), QStringLiteral("turnos04")},
        {QStringLiteral("consulta"), QStringLiteral("consulta05")},
        {QStringLiteral("enlace"), QStringLiteral("enlace06")}};

    const QString programa = QCoreApplication::applicationFilePath();
    Medida m;
    // The first run creates the database with the demo data; it is not counted.
    if (!corre(programa, entorno, usuarios[0].first, usuarios[0].second, m))
        return 1;
    std::vector<double> arranques, accesos;
    for (int i = 0; i < corridas; ++i) {
        const auto &[usuario, clave] = usuarios[i % usuarios.size()];
        if (!corre(programa, entorno, usuario, clave, m))
            return 1;
        arranques.push_back(m.arranque);
        accesos.push_back(m.acceso);
    }
    std::printf("%d runs, each a fresh process, QT_QPA_PLATFORM=%s\n", corridas,
        qPrintable(entorno.value(QStringLiteral("QT_QPA_PLATFORM"))));
    informa("start-up", arranques, MetaArranque);
    informa("login", accesos, MetaAcceso);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && std::string_view(argv[1]) == UnaVez) {
        const QString usuario = QString::fromLocal8Bit(argv[2]);
        const QString clave = QString::fromLocal8Bit(argv[3]);
        return unaVez(argc, argv, usuario, clave);
    }
    return mide(argc, argv);
}
