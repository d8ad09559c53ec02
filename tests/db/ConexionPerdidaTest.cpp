/*
 * Checks how the text and SQLSTATE of a failed PostgreSQL call become the Spanish reason shown to
 * the user. One test runs a table of library messages through causaConocida, which may find no
 * cause, and causa, which answers with a general sentence when none is known. The other checks
 * detalle, which turns the library's own text into a suffix for that reason. The tests work on
 * plain strings, so they need no database or connection, and no test depends on another.
 */
#include "db/ConexionPerdida.h"

#include <gtest/gtest.h>

namespace {

// PostgreSQL sends the same message when an administrator ends one session and when the server
// shuts down, so the sentence names both possibilities.
const QString TerminadaPorElServidor = QStringLiteral("el servidor terminó la sesión de esta estación de trabajo (la"
                                                      " terminó su administrador, o el servidor se está deteniendo)");
// Shared by the plain and the SSL forms of a connection that ended with no message from the
// server, which is why it can only list possible reasons.
const QString CerradaSinAviso = QStringLiteral("el servidor cerró la conexión sin aviso (se detuvo, se reinició o"
                                               " terminó la sesión de esta estación de trabajo)");
// For a send or receive that times out on an open connection. A timeout while connecting ("timeout
// expired") has its own sentence in the table.
const QString RedMuda = QStringLiteral("la red dejó de responder: el servidor no contestó en el tiempo que la estación"
                                       " de trabajo espera a la red (la red se cortó, o el servidor se apagó)");
const QString Inactiva = QStringLiteral("el servidor terminó la sesión de esta estación de trabajo por llevar"
                                        " demasiado tiempo inactiva");
const QString Cortada = QStringLiteral("la red o el servidor cortaron la conexión");
// Expected when no packet can reach the host. "Connection refused" is kept apart because there the
// host did answer.
const QString SinRuta = QStringLiteral("la red no llega al servidor");

// Guards against the English of PostgreSQL's client library shown to a clerk as the reason a connection ended: each
// text the library gives for a server that ended the session, went away or stopped answering, with or without the
// server's SQLSTATE, is told in the program's words; a refusal that is no lost connection is left to its own
// message.
TEST(ConexionPerdidaTest, LosTextosDeLaBibliotecaSeDicenEnEspaniol)
{
    // Rows with an empty state must be recognised by their text alone. Some texts hold two
    // messages: the 57P01 row also contains "server closed the connection unexpectedly", yet the
    // administrator's cause must win over CerradaSinAviso because it says more.
    const struct {
        const char *estado;
        const char *texto;
        QString causa; // empty: not a lost connection
    } casos[] = {
        {"", "could not receive data from server: Connection timed out", RedMuda},
        {"", "could not send data to server: Connection timed out", RedMuda},
        {"57P01",
            "FATAL: terminating connection due to administrator command server closed the connection unexpectedly"
            " This probably means the server terminated abnormally before or while processing the request.",
            TerminadaPorElServidor},
        {"", "FATAL: terminating connection due to administrator command", TerminadaPorElServidor},
        {"",
            "server closed the connection unexpectedly This probably means the server terminated abnormally before"
            " or while processing the request.",
            CerradaSinAviso},
        {"", "SSL SYSCALL error: EOF detected", CerradaSinAviso},
        {"", "SSL connection has been closed unexpectedly", CerradaSinAviso},
        {"57P05", "FATAL: terminating connection due to idle-session timeout", Inactiva},
        {"", "terminating connection due to idle-session timeout", Inactiva},
        {"57P02", "FATAL: terminating connection because of crash of another server process",
            QStringLiteral("el servidor terminó todas sus sesiones tras una falla en una de ellas")},
        {"57P03", "FATAL: the database system is shutting down",
            QStringLiteral("el servidor se está iniciando o deteniendo y todavía no acepta conexiones")},
        {"", "FATAL: the database system is starting up",
            QStringLiteral("el servidor se está iniciando o deteniendo y todavía no acepta conexiones")},
        {"", "could not receive data from server: Connection reset by peer", Cortada},
        {"", "could not send data to server: Broken pipe", Cortada},
        {"",
            "connection to server at \"10.1.2.3\", port 5432 failed: No route to host Is the server running on that"
            " host and accepting TCP/IP connections?",
            SinRuta},
        {"", "connection to server at \"10.1.2.3\", port 5432 failed: Network is unreachable", SinRuta},
        {"",
            "connection to server at \"10.1.2.3\", port 5432 failed: Connection refused Is the server running on"
            " that host and accepting TCP/IP connections?",
            QStringLiteral("el servidor no acepta conexiones (está detenido, o no escucha en ese puerto)")},
        {"", "timeout expired",
            QStringLiteral("el servidor no respondió a tiempo al abrir la conexión (la red no llega a"
                           " él, o está apagado)")},
        {"", "could not translate host name \"servidor\" to address: Name or service not known",
            QStringLiteral("no se encontró el servidor por su nombre")},
        {"", "no connection to the server", QStringLiteral("la conexión con el servidor ya estaba cerrada")},
        {"", "password authentication failed for user \"velta_desk\"", QString()},
        {"42501", "permission denied for table versionesquema", QString()},
    };
    for (const auto &caso : casos) {
        // Several rows expect the same cause, so the trace carries the library text to tell which
        // one failed.
        SCOPED_TRACE(caso.texto);
        const auto causa = ConexionPerdida::causaConocida(QLatin1String(caso.estado), QLatin1String(caso.texto));
        // A missing cause becomes an empty string here, which matches the rows that expect none,
        // such as 42501 "permission denied".
        EXPECT_EQ(causa.value_or(QString()), caso.causa);
        // Unlike causaConocida, causa must give a sentence for unrecognised errors too: the 42501
        // row yields the general "se interrumpió" text.
        EXPECT_EQ(ConexionPerdida::causa(QLatin1String(caso.estado), QLatin1String(caso.texto)),
            caso.causa.isEmpty() ? QStringLiteral("la conexión con el servidor se interrumpió") : caso.causa);
    }
}

// The library's text stays, whole and on one line, only after the program's words.
TEST(ConexionPerdidaTest, ElTextoDeLaBibliotecaQuedaComoDetalle)
{
    // The newline and tab collapse into one space, and the result starts with a space so it can be
    // appended directly to a sentence.
    EXPECT_EQ(ConexionPerdida::detalle(QStringLiteral("server closed the connection unexpectedly\n\tThis probably")),
        QStringLiteral(" Detalle técnico: server closed the connection unexpectedly This probably"));
    // Text of nothing but whitespace yields an empty string, so no "Detalle técnico:" label is
    // left with nothing after it.
    EXPECT_EQ(ConexionPerdida::detalle(QStringLiteral(" \n")), QString());
}

} // namespace
