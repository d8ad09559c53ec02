#pragma once

#include <QString>
#include <optional>

// PostgreSQL's client library tells why a connection ended in English, whatever the workstation's language
// ("could not receive data from server: Connection timed out", "FATAL: terminating connection due to administrator
// command"). The office is told it in its own words; the library's text follows only as the technical detail, for
// whoever looks further.
namespace ConexionPerdida {

// Why the connection ended, in the office's words, from the server's SQLSTATE (empty when the library gave none)
// and the text of the server or of the library.
QString causa(const QString &estado, const QString &textoDelServidor);
// The same, only when the state or the text is one of those known to end a connection (a server that is down or
// out of reach, a network cut); nothing for any other refusal (a wrong password, say).
std::optional<QString> causaConocida(const QString &estado, const QString &textoDelServidor);

// The library's text, after a message in the program's words: " Detalle técnico: ..." (nothing when empty).
QString detalle(const QString &textoDelServidor);

} // namespace ConexionPerdida
