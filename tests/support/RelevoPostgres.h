#pragma once

#include <QString>
#include <atomic>
#include <thread>

// A relay on the loopback between the program and a PostgreSQL server, for tests that lose the connection at a
// chosen moment: connections to puerto() reach the server, byte for byte, until the test arms a cut.
class RelevoPostgres {
public:
    // Relays to the server at host:port.
    RelevoPostgres(const QString &servidor, int puerto);
    ~RelevoPostgres();
    RelevoPostgres(const RelevoPostgres &) = delete;
    RelevoPostgres &operator=(const RelevoPostgres &) = delete;

    // The loopback port the program connects to; 0 when the relay could not listen.
    int puerto() const { return m_puerto; }

    // The next COMMIT a client sends ends its connection: sent on to the server first, whose answer is then
    // dropped (the commit was made and the client never learns it), or dropped itself (the server rolls back).
    enum class Corte { TrasConfirmar, AntesDeConfirmar };
    void cortaEnElProximoCommit(Corte corte) { m_corte = corte == Corte::TrasConfirmar ? 1 : 2; }
    // True once the armed cut happened.
    bool cortado() const { return m_cortado; }
    // While set, new connections are closed at once, as a server that is unreachable would leave them.
    void rechazaConexiones(bool rechaza) { m_rechaza = rechaza; }

private:
    void atiende();

    QString m_servidor;
    int m_puertoServidor;
    int m_escucha = -1;
    int m_puerto = 0;
    std::atomic<int> m_corte{0};
    std::atomic<bool> m_cortado{false};
    std::atomic<bool> m_rechaza{false};
    std::atomic<bool> m_fin{false};
    std::thread m_hilo;
};
