// A Qt generic plugin that the start-up benchmark loads into the shipped program (QT_QPA_GENERIC_PLUGINS):
// it prints, on the steady clock that all processes of the machine share, when the splash shows and hides, when
// the login window and the main window have first been painted, and when it clicks "Aceptar"; it logs in as
// VELTA_SONDA_USUARIO with VELTA_SONDA_CLAVE once the login window is up, closes the splash at once (its fixed
// wait is left out of the figures), and once the main window has been painted times one verification of the
// password against VELTA_SONDA_HASH (a hash the program's code made) and ends the process. On the way from the
// click to the main window it also prints when the login window hides (the check and the login's reads done) and
// when the main window is shown, so that the login's steps can be told apart.

#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <cstdio>
#include <sodium.h>
#include <unistd.h>

namespace {

long long ahoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void marca(const char *que)
{
    std::printf("%s %lld\n", que, ahoraNs());
    std::fflush(stdout);
}

// The verification the login makes of a stored hash (the parameters are in the hash), timed in this process.
void verificaUnaVez()
{
    const QByteArray hash = qgetenv("VELTA_SONDA_HASH");
    const QByteArray clave = qEnvironmentVariable("VELTA_SONDA_CLAVE").toUtf8();
    if (sodium_init() < 0)
        return;
    const long long inicio = ahoraNs();
    const bool verificada = crypto_pwhash_str_verify(hash.constData(), clave.constData(), quint64(clave.size())) == 0;
    const long long duracion = ahoraNs() - inicio;
    if (verificada) {
        std::printf("verificacion_ns %lld\n", duracion);
        std::fflush(stdout);
    }
}

bool es(QObject *objeto, const char *clase)
{
    return objeto->isWidgetType() && static_cast<QWidget *>(objeto)->isWindow()
        && qstrcmp(objeto->metaObject()->className(), clase) == 0;
}

// A window painted for the screen, not into a picture of it (QWidget::grab paints a hidden window too).
bool visible(QObject *ventana)
{
    return static_cast<QWidget *>(ventana)->isVisible();
}

class Sonda : public QObject {
public:
    Sonda() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show && es(objeto, "FrmSplash")) {
            marca("splash");
            QTimer::singleShot(0, objeto, [objeto] { QMetaObject::invokeMethod(objeto, "accept"); });
        } else if (evento->type() == QEvent::Hide && es(objeto, "FrmSplash")) {
            marca("fin_splash");
        } else if (evento->type() == QEvent::Paint && !m_acceso && es(objeto, "FrmAcceso") && visible(objeto)) {
            m_acceso = true;
            // Stamped once the painted window has been handed to the display, after this event.
            QTimer::singleShot(0, objeto, [objeto] {
                marca("acceso");
                QTest::keyClicks(objeto->findChild<QLineEdit *>(QStringLiteral("TxtUsuario")),
                    qEnvironmentVariable("VELTA_SONDA_USUARIO"));
                QTest::keyClicks(objeto->findChild<QLineEdit *>(QStringLiteral("TxtClave")),
                    qEnvironmentVariable("VELTA_SONDA_CLAVE"));
                auto *boton = objeto->findChild<QWidget *>(QStringLiteral("CmdAceptar"))->findChild<QToolButton *>();
                marca("clic");
                QTest::mouseClick(boton, Qt::LeftButton);
            });
        } else if (evento->type() == QEvent::Hide && !m_oculto && es(objeto, "FrmAcceso") && m_acceso) {
            // The password checked and the login's reads done: the login window goes.
            m_oculto = true;
            marca("acceso_oculto");
        } else if (evento->type() == QEvent::Show && !m_mostrada && es(objeto, "FrmInicial")) {
            m_mostrada = true;
            marca("ventana_mostrada");
        } else if (evento->type() == QEvent::Paint && !m_principal && es(objeto, "FrmInicial") && visible(objeto)) {
            m_principal = true;
            QTimer::singleShot(0, [] {
                marca("ventana");
                verificaUnaVez();
                _exit(0); // the figures are taken; nothing of the session is left to save
            });
        }
        return false;
    }

private:
    bool m_acceso = false;
    bool m_oculto = false;
    bool m_mostrada = false;
    bool m_principal = false;
};

} // namespace

class PluginSonda : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "sonda.json")
public:
    QObject *create(const QString &, const QString &) override { return new Sonda; }
};

#include "SondaArranque.moc"
