#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <thread>
#include <vector>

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
    // dropped (the commit was made and the client never learns it), dropped itself (the server rolls back), or
    // held: the client's side ends at once and the COMMIT reaches the server only `retencionMs` later (a commit
    // that lands after the client gave up on it).
    enum class Corte { TrasConfirmar, AntesDeConfirmar, Retenido };
    void cortaEnElProximoCommit(Corte corte, int retencionMs = 0)
    {
        m_retencionMs = retencionMs;
        m_corte = corte == Corte::TrasConfirmar ? 1 : corte == Corte::AntesDeConfirmar ? 2 : 3;
    }
    // True once the armed cut happened.
    bool cortado() const { return m_cortado; }
    // While set, new connections are closed at once, as a server that is unreachable would leave them.
    void rechazaConexiones(bool rechaza) { m_rechaza = rechaza; }
    // While set, nothing passes in either direction and no new connection is answered: a cable cut that neither
    // end is told of (each end's system still takes what is sent).
    void detieneElPaso(bool detiene) { m_detenido = detiene; }

private:
    void atiende();
    // Sends a held COMMIT on to the server after the delay, reads its answer and closes the server's side.
    void entregaTarde(int servidor, QByteArray bloque);

    QString m_servidor;
    int m_puertoServidor;
    int m_escucha = -1;
    int m_puerto = 0;
    std::atomic<int> m_corte{0};
    std::atomic<bool> m_cortado{false};
    std::atomic<bool> m_rechaza{false};
    std::atomic<bool> m_detenido{false};
    std::atomic<int> m_retencionMs{0};
    std::atomic<bool> m_fin{false};
    std::thread m_hilo;
    std::vector<std::thread> m_entregasTardias; // started and joined on the relay's own thread only
};
