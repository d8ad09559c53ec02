#pragma once

#include "db/ClaveAsunto.h"

#include <QString>
#include <exception>
#include <string>

class QSqlError;

// A failed database operation: the backend's error number and text, and which operation failed.
// Screens show it as "numero texto" in the failure messages of the operation they started.
class ErrorBD : public std::exception {
public:
    ErrorBD(QString numero, QString texto, QString operacion = {});
    static ErrorBD desde(const QSqlError &error, const QString &operacion);
    // A write guarded by the status the screen showed found another one: nothing was written.
    static ErrorBD asuntoModificado(const QString &operacion);
    // Two workstations' writes crossed on the server (a deadlock or a serialization failure): the server rolled
    // the transaction back, so nothing of it was stored.
    static ErrorBD escriturasCruzadas(const QString &operacion);
    bool sonEscriturasCruzadas() const;
    // A procedure's read found no matter under the key.
    static ErrorBD asuntoInexistente(const ClaveAsunto &clave, const QString &operacion);
    // A text longer than its column, refused before anything is written (one backend would cut it, the other
    // refuse it).
    static ErrorBD textoMuyLargo(const char *campo, qsizetype largo, int columna, const QString &operacion);

    const QString &numero() const { return m_numero; }
    const QString &texto() const { return m_texto; }
    const QString &operacion() const { return m_operacion; }
    // "numero texto", the tail of every failure message.
    QString numeroYTexto() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_numero;
    QString m_texto;
    QString m_operacion;
    std::string m_what;
};

// Error numbers raised by the program's own procedures (not by the backend).
namespace NumeroError {
inline constexpr int SinResultado = 50001; // a procedure found no row it needed
inline constexpr int DatoInvalido = 50002; // a value a procedure refuses
inline constexpr int Configuracion = 50003; // the configuration cannot be used
inline constexpr int Esquema = 50004; // the schema cannot be used or upgraded
inline constexpr int Concurrencia = 50005; // another workstation changed the row meanwhile
inline constexpr int Cifrado = 50006; // a password could not be hashed (not enough memory)
inline constexpr int ConexionPerdida = 50007; // the connection to the database server was lost; nothing was stored
inline constexpr int ResultadoIncierto = 50008; // the connection was lost while a commit was awaited
// a matter's follow-up or status is no longer the one the screen showed: another workstation changed it
inline constexpr int AsuntoModificado = 50009;
// a file is already attached to the matter under that name (the error's text is the name)
inline constexpr int ArchivoYaAdjuntado = 50010;
inline constexpr int Archivo = 50011; // a file could not be read, copied or put in its place
// a write would leave the office without an active user of the administrator role (nothing was written)
inline constexpr int UltimoAdministrador = 50012;
// the database is ready but has no user yet: the text says how to add the first one
inline constexpr int SinUsuarios = 50013;
inline constexpr int EscriturasCruzadas = 50014; // another workstation's write crossed this one; nothing was stored
} // namespace NumeroError
