/*
 * Relays TCP connections between clients and a PostgreSQL server from one background thread, and
 * cuts a connection at the COMMIT that passes through it. The constructor opens the listening
 * socket and starts the thread; atiende() then accepts clients, pairs each with a server
 * connection of its own and copies whatever poll() reports as readable. The test steers the loop
 * through atomic flags alone, so the socket pairs need no lock. A held COMMIT goes to an extra
 * thread that owns the server's socket, and atiende() joins those threads before it returns.
 */
#include "support/RelevoPostgres.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// The COMMIT of a transaction as libpq sends it: a simple query message.
const QByteArray MensajeCommit("Q\0\0\0\x0b"
                               "COMMIT\0",
    12);

// Tries the addresses the name resolves to, IPv4 or IPv6, and stops at the first that connects.
// Returns a socket the caller must close, or -1 when the name does not resolve or no address
// answers.
int conectaA(const QString &servidor, int puerto)
{
    addrinfo pista{};
    pista.ai_family = AF_UNSPEC;
    pista.ai_socktype = SOCK_STREAM;
    addrinfo *lista = nullptr;
    if (getaddrinfo(servidor.toUtf8().constData(), QByteArray::number(puerto).constData(), &pista, &lista) != 0)
        return -1;
    int s = -1;
    for (addrinfo *a = lista; a && s < 0; a = a->ai_next) {
        s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s >= 0 && connect(s, a->ai_addr, a->ai_addrlen) != 0) {
            close(s);
            s = -1;
        }
    }
    freeaddrinfo(lista);
    return s;
}

// The two sockets of one relayed connection. Both are -1 once closed or handed over, and atiende()
// drops such pairs at the end of the round.
struct Par {
    int cliente;
    int servidor;
};

} // namespace

RelevoPostgres::RelevoPostgres(const QString &servidor, int puerto)
    : m_servidor(servidor)
    , m_puertoServidor(puerto)
{
    m_escucha = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof(dir);
    // The port was left at 0, so the system picks a free one and getsockname() reads it back. On a
    // failure the thread is not started and m_puerto stays 0.
    if (m_escucha < 0 || bind(m_escucha, reinterpret_cast<sockaddr *>(&dir), sizeof(dir)) != 0
        || listen(m_escucha, 16) != 0 || getsockname(m_escucha, reinterpret_cast<sockaddr *>(&dir), &largo) != 0)
        return;
    m_puerto = ntohs(dir.sin_port);
    m_hilo = std::thread([this] { atiende(); });
}

RelevoPostgres::~RelevoPostgres()
{
    // The thread is joined before the listening socket is closed, since atiende() polls it and
    // accepts on it.
    m_fin = true;
    if (m_hilo.joinable())
        m_hilo.join();
    if (m_escucha >= 0)
        close(m_escucha);
}

void RelevoPostgres::entregaTarde(int servidor, QByteArray bloque)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(int(m_retencionMs)));
    // Whatever the server sent meanwhile is read first, and its answer after: a socket closed with unread data
    // resets the connection, and the server would drop the COMMIT unread.
    char resto[4096];
    while (recv(servidor, resto, sizeof(resto), MSG_DONTWAIT) > 0) { }
    if (write(servidor, bloque.constData(), size_t(bloque.size())) == bloque.size()) {
        pollfd respuesta{servidor, POLLIN, 0};
        if (poll(&respuesta, 1, 5000) > 0 && read(servidor, resto, sizeof(resto)) < 0)
            perror("relevo");
    }
    close(servidor);
}

void RelevoPostgres::atiende()
{
    std::vector<Par> pares;
    const auto cierra = [](Par &p) {
        close(p.cliente);
        close(p.servidor);
        p.cliente = p.servidor = -1;
    };
    char bloque[65536];
    while (!m_fin) {
        if (m_detenido) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        // Only the pairs the poll list was built from are read below: a connection accepted meanwhile waits for
        // the next round.
        const size_t enLista = pares.size();
        std::vector<pollfd> fds{{m_escucha, POLLIN, 0}};
        // Entry 0 is the listening socket; pair i has its client at 1 + 2 * i and its server right
        // after, so pair 1 uses entries 3 and 4.
        for (const Par &p : pares) {
            fds.push_back({p.cliente, POLLIN, 0});
            fds.push_back({p.servidor, POLLIN, 0});
        }
        if (poll(fds.data(), fds.size(), 50) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int cliente = accept(m_escucha, nullptr, nullptr);
            if (cliente >= 0) {
                const int servidor = m_rechaza ? -1 : conectaA(m_servidor, m_puertoServidor);
                if (servidor < 0)
                    close(cliente);
                else
                    pares.push_back({cliente, servidor});
            }
        }
        for (size_t i = 0; i < enLista; ++i) {
            Par &p = pares[i];
            for (int lado = 0; lado < 2 && p.cliente >= 0; ++lado) {
                // A hang-up or an error counts as readable too: the read() below then reports it
                // and the pair is closed.
                if (!(fds[1 + 2 * i + size_t(lado)].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const int desde = lado == 0 ? p.cliente : p.servidor;
                const int hacia = lado == 0 ? p.servidor : p.cliente;
                const ssize_t n = read(desde, bloque, sizeof(bloque));
                if (n <= 0) {
                    cierra(p);
                    break;
                }
                const int corte = m_corte;
                const bool esCommit
                    = lado == 0 && corte && QByteArray::fromRawData(bloque, int(n)).contains(MensajeCommit);
                if (esCommit && corte == 2) {
                    // Disarmed at once, so that later COMMITs pass until the test arms another
                    // cut.
                    m_corte = 0;
                    m_cortado = true;
                    cierra(p);
                    break;
                }
                if (esCommit && corte == 3) {
                    m_corte = 0;
                    m_cortado = true;
                    close(p.cliente);
                    // The server's socket now belongs to the delivery thread; with -1 in the pair,
                    // neither cierra() nor a later round touches it. The block is copied because
                    // the buffer is reused.
                    const int servidor = p.servidor;
                    p.cliente = p.servidor = -1;
                    m_entregasTardias.emplace_back(
                        [this, servidor, b = QByteArray(bloque, int(n))] { entregaTarde(servidor, b); });
                    break;
                }
                if (write(hacia, bloque, size_t(n)) != n) {
                    cierra(p);
                    break;
                }
                if (esCommit) {
                    // The server's answer says the commit was made; the client never gets it.
                    pollfd respuesta{p.servidor, POLLIN, 0};
                    poll(&respuesta, 1, 5000);
                    m_corte = 0;
                    m_cortado = true;
                    cierra(p);
                    break;
                }
            }
        }
        // Erased only after the loop, since removing a pair inside it would shift the indices that
        // match the poll list.
        std::erase_if(pares, [](const Par &p) { return p.cliente < 0; });
    }
    for (Par &p : pares)
        cierra(p);
    // Deliveries may still be sleeping or waiting for an answer, and they use this object, so they
    // must end before it is destroyed.
    for (std::thread &t : m_entregasTardias)
        t.join();
}
