#pragma once

#include "db/ErrorBD.h"

#include <QElapsedTimer>
#include <QString>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// A test that waits for a lock bounds that wait itself, so that a wait past its limit fails in the seconds the
// limit gives, saying so, instead of holding the run until the runner's own timeout (which says only that the time
// ran out).

// How far past its limit a wait may end, for a loaded machine: a tenth of the limit, and at least a second.
int holguraDeEspera(int limiteMs);

// Passes when a wait that took `esperadoMs` ended within `limiteMs` and its margin; otherwise says by how much
// it went past.
::testing::AssertionResult dentroDelLimite(qint64 esperadoMs, int limiteMs);

// Watches one wait, from its construction to its destruction. A wait still going ten seconds past its limit will
// not end by itself (a step of the wait computed past its limit sleeps for ever): the watch then writes which test
// waited for what, and for how long, and ends the test program, failing the test.
class VigiaDeEspera {
public:
    VigiaDeEspera(int limiteMs, QString que);
    ~VigiaDeEspera();
    VigiaDeEspera(const VigiaDeEspera &) = delete;
    VigiaDeEspera &operator=(const VigiaDeEspera &) = delete;

    // How long the wait has taken so far, in ms.
    qint64 transcurrido() const { return m_reloj.elapsed(); }

    // Past its limit by this much, a wait is taken for one that never ends.
    static constexpr int SinFinMs = 10000;

private:
    QElapsedTimer m_reloj;
    std::mutex m_mutex;
    std::condition_variable m_fin;
    bool m_terminada = false;
    std::thread m_hilo;
};

// Runs `accion`, a save that may wait for a lock, under a watch of its limit; returns the ErrorBD it ended with, if
// any.
template <typename F> std::optional<ErrorBD> vigilada(int limiteMs, const QString &que, F &&accion)
{
    VigiaDeEspera vigia(limiteMs, que);
    try {
        accion();
    } catch (const ErrorBD &e) {
        return e;
    }
    return std::nullopt;
}
