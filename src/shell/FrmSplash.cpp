#include "shell/FrmSplash.h"

#include "platform/Controles.h"
#include "shell/ImagenesAcceso.h"

#include <QEventLoop>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {
const QSize Tamanio(751, 420); // 11265 x 6300 twips
}

FrmSplash::FrmSplash(int intervaloMs, QWidget *padre)
    : QDialog(padre, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmSplash"));
    setFixedSize(Tamanio);
    VELTA_CREA(Imagen, this);
    Imagen->setGeometry(rect());
    Imagen->setPixmap(ImagenesAcceso::Splash(Tamanio));

    VELTA_CREA(Timer, this);
    Timer->setSingleShot(true);
    Timer->setInterval(intervaloMs);
    connect(Timer, &QTimer::timeout, this, &FrmSplash::Timer_Timer);
}

void FrmSplash::muestraModal(const std::function<void()> &mientrasTanto)
{
    // Not QDialog::exec(): showing a splash window runs pending events, so a short timer may close it before
    // exec() starts waiting, and exec() would then wait forever.
    QEventLoop espera;
    connect(this, &QDialog::finished, &espera, &QEventLoop::quit);
    setWindowModality(Qt::ApplicationModal);
    show();
    if (mientrasTanto)
        mientrasTanto();
    if (isVisible())
        espera.exec(QEventLoop::DialogExec);
}

void FrmSplash::showEvent(QShowEvent *evento)
{
    if (const QScreen *pantalla = screen()) {
        const QRect area = pantalla->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    QDialog::showEvent(evento);
    // Counted from the moment it shows, so that the picture is seen for the whole interval.
    Timer->start();
}

void FrmSplash::Timer_Timer()
{
    Timer->stop();
    accept();
}
