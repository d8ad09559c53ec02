/*
 * Turns the end of a database connection into a Spanish sentence for the office. The SQLSTATE is
 * looked up first, then the message text, so a known state decides whatever the text says. Callers
 * that must tell a lost connection from another refusal use causaConocida(); causa() builds on it
 * and always has a sentence to give. detalle() is independent of both and only prepares the
 * original text to follow such a sentence. The tables are constant, so no call depends on an
 * earlier one.
 */
#include "db/ConexionPerdida.h"

namespace ConexionPerdida {

namespace {

// What the office is told, one sentence for each way a connection ends.
const char *const TerminadaPorElServidor = "el servidor terminó la sesión de esta estación de trabajo (la terminó su"
                                           " administrador, o el servidor se está deteniendo)";
const char *const TrasUnaFalla = "el servidor terminó todas sus sesiones tras una falla en una de ellas";
const char *const Inactiva = "el servidor terminó la sesión de esta estación de trabajo por llevar demasiado tiempo"
                             " inactiva";
const char *const DetenidaAMedias = "el servidor terminó la sesión de esta estación de trabajo, que se detuvo a la"
                                    " mitad de una operación";
const char *const SinAceptar = "el servidor se está iniciando o deteniendo y todavía no acepta conexiones";
const char *const CerradaSinAviso = "el servidor cerró la conexión sin aviso (se detuvo, se reinició o terminó la"
                                    " sesión de esta estación de trabajo)";
const char *const Cortada = "la red o el servidor cortaron la conexión";
const char *const SinRuta = "la red no llega al servidor";
const char *const SinNombre = "no se encontró el servidor por su nombre";

// The server's own reasons for ending a session, by SQLSTATE.
const struct {
    const char *estado;
    // UTF-8 text with accents, hence fromUtf8() when it is returned.
    const char *causa;
} PorEstado[] = {
    {"57P01", TerminadaPorElServidor},
    {"57P02", TrasUnaFalla},
    {"57P03", SinAceptar},
    {"57P05", Inactiva},
    {"25P03", DetenidaAMedias},
};

// The texts of the server and the library, by a part of them that no other of their texts holds; the first that
// matches tells (a session that ended before its state was read comes with its text alone).
const struct {
    // Plain ASCII, since it is compared as Latin-1; letter case does not matter.
    const char *texto;
    const char *causa;
} PorTexto[] = {
    {"terminating connection due to administrator command", TerminadaPorElServidor},
    {"terminating connection because of crash", TrasUnaFalla},
    {"terminating connection due to idle-in-transaction", DetenidaAMedias},
    {"terminating connection due to idle", Inactiva},
    {"terminating connection", TerminadaPorElServidor},
    {"the database system is", SinAceptar},
    {"server closed the connection unexpectedly", CerradaSinAviso},
    {"connection has been closed unexpectedly", CerradaSinAviso},
    {"eof detected", CerradaSinAviso},
    {"timed out",
        "la red dejó de responder: el servidor no contestó en el tiempo que la estación de trabajo espera a"
        " la red (la red se cortó, o el servidor se apagó)"},
    {"timeout expired",
        "el servidor no respondió a tiempo al abrir la conexión (la red no llega a él, o está"
        " apagado)"},
    {"connection reset", Cortada},
    {"broken pipe", Cortada},
    {"no route to host", SinRuta},
    {"network is unreachable", SinRuta},
    {"connection refused", "el servidor no acepta conexiones (está detenido, o no escucha en ese puerto)"},
    {"could not translate host name", SinNombre},
    {"name or service not known", SinNombre},
    {"no connection to the server", "la conexión con el servidor ya estaba cerrada"},
    {"could not receive data from server", "no llegó la respuesta del servidor por la red"},
    {"could not send data to server", "no se pudo enviar la operación al servidor por la red"},
};

} // namespace

std::optional<QString> causaConocida(const QString &estado, const QString &textoDelServidor)
{
    // The match is exact, so an empty state equals no entry and the search goes on to the texts.
    for (const auto &e : PorEstado)
        if (estado == QLatin1String(e.estado))
            return QString::fromUtf8(e.causa);
    // Table order matters. "terminating connection due to idle-in-transaction timeout" also
    // contains the entries for "idle" and for "terminating connection", so the longer ones must
    // come first. Likewise "could not receive data from server: Connection timed out" gives the
    // "timed out" sentence, because the general "could not receive" and "could not send" entries
    // stand last.
    for (const auto &t : PorTexto)
        if (textoDelServidor.contains(QLatin1String(t.texto), Qt::CaseInsensitive))
            return QString::fromUtf8(t.causa);
    return std::nullopt;
}

QString causa(const QString &estado, const QString &textoDelServidor)
{
    // Reached with a wrong password too, so this general sentence suits only callers that already
    // know the connection was lost.
    return causaConocida(estado, textoDelServidor)
        .value_or(QStringLiteral("la conexión con el servidor se interrumpió"));
}

QString detalle(const QString &textoDelServidor)
{
    // Line breaks and runs of blanks become single spaces, so a message of several lines fits on
    // one; a text of blanks alone counts as empty.
    const QString texto = textoDelServidor.simplified();
    // The leading space lets the caller append the result directly to a finished sentence.
    return texto.isEmpty() ? QString() : QStringLiteral(" Detalle técnico: ") + texto;
}

} // namespace ConexionPerdida
