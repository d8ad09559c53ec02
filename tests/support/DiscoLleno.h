#pragma once

#include <QtGlobal>
#include <csignal>
#include <sys/resource.h>

// A nearly full disk for what this process writes while it lives: no file may grow beyond `bytes`, so a write
// past that fails (EFBIG) as one on a full disk does, instead of ending the process with SIGXFSZ. Files
// already longer stay readable.
class DiscoLleno {
public:
    explicit DiscoLleno(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_anterior);
        m_senial = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = m_anterior;
        limite.rlim_cur = rlim_t(bytes);
        m_activo = setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~DiscoLleno()
    {
        setrlimit(RLIMIT_FSIZE, &m_anterior);
        std::signal(SIGXFSZ, m_senial);
    }
    DiscoLleno(const DiscoLleno &) = delete;
    DiscoLleno &operator=(const DiscoLleno &) = delete;
    bool activo() const { return m_activo; }

private:
    rlimit m_anterior{};
    void (*m_senial)(int) = SIG_DFL;
    bool m_activo = false;
};
