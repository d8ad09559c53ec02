/*
 * Handles a modal dialog from a timer, because the action may not return until that dialog has
 * closed.
 */
#include "support/DialogoModal.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

QString abreYCierraModal(
    const std::function<void()> &accion, const std::function<void(QDialog *)> &alAbrir, int esperaMs)
{
    // Polled from the event loop, which the dialog's own loop runs while it is open.
    QString abierta;
    QTimer sondeo;
    sondeo.setInterval(10);
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialogo)
            return;
        // Stopped before alAbrir, which may run an event loop itself: another tick there would
        // handle the same dialog twice.
        sondeo.stop();
        abierta = dialogo->objectName();
        alAbrir(dialogo);
        dialogo->reject();
    });
    sondeo.start();
    accion();
    if (abierta.isEmpty() && esperaMs > 0)
        (void)QTest::qWaitFor([&] { return !abierta.isEmpty(); }, esperaMs);
    return abierta;
}
