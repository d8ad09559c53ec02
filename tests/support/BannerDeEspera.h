#pragma once

#include "app/MensajeTemporal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <functional>

// What the user sees of a save that waits for another workstation: every paint of a wait banner of its own
// window, when (ms from the watch's start) and with which caption. The paint numbered `libera` (from 1) runs
// alLiberar, as the other workstation may let go while the user watches.
class BannerDeEspera : public QObject {
public:
    BannerDeEspera(int libera, std::function<void()> alLiberar)
        : m_libera(libera)
        , m_alLiberar(std::move(alLiberar))
    {
        qApp->installEventFilter(this);
        m_reloj.start();
    }
    ~BannerDeEspera() override { qApp->removeEventFilter(this); }

    QList<qint64> pintados;
    QString leyenda;

    // The watch's time now, in ms: taken as a save returns, the end of its wait on the paints' clock.
    qint64 ahora() const { return m_reloj.elapsed(); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *banner = qobject_cast<MensajeTemporal *>(objeto);
        if (evento->type() == QEvent::Paint && banner && banner->isWindow()) {
            pintados << m_reloj.elapsed();
            leyenda = banner->leyenda();
            if (pintados.size() == m_libera && m_alLiberar)
                m_alLiberar();
        }
        return false;
    }

private:
    int m_libera;
    std::function<void()> m_alLiberar;
    QElapsedTimer m_reloj;
};
