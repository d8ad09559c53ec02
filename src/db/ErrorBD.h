#pragma once

#include "db/ClaveAsunto.h"

#include <QString>
#include <exception>
#include <string>

class QSqlError;

// A failed database operation: the error's number (one of the program's own, NumeroError, or the backend's code)
// and text, and which operation failed. Screens show it as "codigo texto" in the failure messages of the
// operation they started.
class ErrorBD : public std::exception {
public:
    // One of the program's own errors (NumeroError).
    ErrorBD(int numero, QString texto, QString operacion = {});
    // An error the backend reported under its own code: SQLite's number, or PostgreSQL's SQLSTATE, which may hold
    // letters ("40P01").
    static ErrorBD delMotor(QString codigo, QString texto, QString operacion = {});
    static ErrorBD desde(const QSqlError &error, const QString &operacion);
    // The same error (number, code and operation) told in other words.
    ErrorBD conTexto(QString texto) const;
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
    // Throws textoMuyLargo when the text is longer than its column.
    static void revisaLargo(const QString &texto, int columna, const char *campo, const QString &operacion);

    // The number, compared with NumeroError's; a backend's code that is not a number reads 0.
    int numero() const { return m_numero; }
    // The code as the user is shown it: the number, or the backend's code as the backend gave it.
    const QString &codigo() const { return m_codigo; }
    const QString &texto() const { return m_texto; }
    const QString &operacion() const { return m_operacion; }
    // "numero texto", the tail of every failure message.
    QString numeroYTexto() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    ErrorBD(int numero, QString codigo, QString texto, QString operacion);

    int m_numero;
    QString m_codigo;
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
