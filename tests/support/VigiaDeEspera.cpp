/*
 * Judges measured lock waits against their limits and ends the program when one hangs. The
 * constructor starts the clock, then a thread that sleeps until the destructor sets the shared
 * flag or the limit plus SinFinMs runs out.
 */
#include "support/VigiaDeEspera.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

static_assert(HolguraDeEsperaMs < VigiaDeEspera::SinFinMs);

::testing::AssertionResult dentroDelLimite(qint64 esperadoMs, int limiteMs)
{
    // With a limit of 30000, 34999 ms passes and 35000 fails.
    if (esperadoMs < limiteMs + HolguraDeEsperaMs)
        return ::testing::AssertionSuccess() << "waited " << esperadoMs << " ms, limit " << limiteMs << " ms";
    return ::testing::AssertionFailure() << "the wait for the lock took " << esperadoMs << " ms, "
                                         << esperadoMs - limiteMs << " ms past its limit of " << limiteMs << " ms";
}

::testing::AssertionResult terminoAlLiberarse(qint64 esperadoMs, int limiteMs)
{
    if (esperadoMs < limiteMs / 2)
        return ::testing::AssertionSuccess() << "waited " << esperadoMs << " ms, limit " << limiteMs << " ms";
    return ::testing::AssertionFailure() << "the wait took " << esperadoMs << " ms of its limit of " << limiteMs
                                         << " ms: it did not go on when it was freed";
}

VigiaDeEspera::VigiaDeEspera(int limiteMs, QString que)
{
    m_reloj.start();
    const ::testing::TestInfo *prueba = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string nombre = prueba ? std::string(prueba->test_suite_name()) + '.' + prueba->name() : std::string("?");
    m_hilo = std::thread([this, limiteMs, nombre = std::move(nombre), que = que.toStdString()] {
        std::unique_lock<std::mutex> cerrojo(m_mutex);
        // The predicate also catches an end flagged before this wait began, and ignores spurious
        // wake-ups.
        if (m_fin.wait_for(cerrojo, std::chrono::milliseconds(limiteMs + SinFinMs), [this] { return m_terminada; }))
            return;
        std::fprintf(stderr,
            "\n%s: the wait for %s has gone on for %lld ms, past its limit of %d ms, and will not end: the test"
            " program stops here.\n",
            nombre.c_str(), que.c_str(), static_cast<long long>(m_reloj.elapsed()), limiteMs);
        std::fflush(stderr);
        std::fflush(stdout);
        // Runs no destructors, which could block on the stuck wait, and may not flush streams,
        // hence the flushes above.
        std::_Exit(EXIT_FAILURE);
    });
}

VigiaDeEspera::~VigiaDeEspera()
{
    {
        const std::lock_guard<std::mutex> cerrojo(m_mutex);
        m_terminada = true;
    }
    m_fin.notify_one();
    // Joined with the mutex released: the thread needs it to wake, and uses members about to be
    // destroyed.
    m_hilo.join();
}
