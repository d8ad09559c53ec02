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

// How far past its limit a wait may end: what a machine busy with other builds and suites may add to the end of a
// wait (its last step, the failure's message, the rollback), well short of a wait that goes on for ever or counts
// its limit again. Half of the watch's VigiaDeEspera::SinFinMs, so that the test says so before the watch stops it.
constexpr int HolguraDeEsperaMs = 5000;

// Passes when a wait that took `esperadoMs` ended within `limiteMs` and its margin; otherwise says by how much
// it went past.
::testing::AssertionResult dentroDelLimite(qint64 esperadoMs, int limiteMs);

// A limit for a wait that the test frees part way through: one that no machine, however busy, reaches before the
// wait is freed, so that the wait ends by being freed and not by the machine's pace.
constexpr int LimiteHolgadoMs = 20000;

// Passes when a wait freed part way through ended in the first half of its limit `limiteMs`: it went on once
// freed, and did not sit out its limit.
::testing::AssertionResult terminoAlLiberarse(qint64 esperadoMs, int limiteMs);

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
