#pragma once

#include "db/ConfiguracionBD.h"

#include <QString>
#include <QStringList>

class ErrorBD;

// Which integrity rule a failed write broke.
enum class Violacion { Ninguna, ClaveDuplicada, ClaveForanea };

// Everything that differs between SQLite and PostgreSQL, in one place.
class Dialecto {
public:
    explicit Dialecto(Motor motor)
        : m_motor(motor)
    {
    }
    Motor motor() const { return m_motor; }
    bool esPostgres() const { return m_motor == Motor::Postgres; }

    // Replaces the type placeholders of the portable DDL: {FECHA}, {AUTOID}, {TEXTO}.
    QString ddl(QString sentencia) const;
    // An expression folded to lower case without accents, for case- and accent-insensitive search.
    QString sinAcentos(const QString &expresion) const;
    // The first characters of a folded text as PostgreSQL indexes them for the texts begun with; empty on SQLite,
    // which reads its folded copy in the list's order instead.
    QString inicioIndizado(const QString &plegado) const;
    static constexpr int CaracteresDelInicioIndizado = 200;
    // What SQLite's sin_acentos makes of a text: lower case, without diacritics, so that "José" and "JOSE"
    // compare equal.
    static QString plegado(const QString &texto);
    // The value to bind to "LIKE ? ESCAPE '\\'" so that it matches every text that contains `fragmento` as
    // typed: its % and _ are matched literally, not as wildcards.
    static QString patronQueContiene(const QString &fragmento);
    // Appended to a SELECT that must lock the rows it reads until the transaction ends.
    QString paraActualizar() const;
    // Statement that keeps other writers out of a table until the transaction ends; empty where the write
    // transaction already does (SQLite's immediate transaction holds the whole database).
    QString bloqueoDeTabla(const QString &tabla) const;
    // Statement that starts a write transaction that serialises writers from the start.
    QString inicioTransaccion() const;
    // The current time of the server, to the second.
    QString ahora() const;
    // The same as an expression to store in a date column of a statement.
    QString ahoraEnSentencia() const;
    // The largest of the expressions (none of them null).
    QString mayor(const QStringList &expresiones) const;
    // The number a text of digits holds; 0 for a null, empty or other text (a folio typed by hand, say).
    // The same on both backends.
    static QString entero(const QString &texto);
    // Which rule, if any, the failed write broke: PostgreSQL's SQLSTATE 23505 and 23503, SQLite's constraint
    // codes (primary or extended) and texts.
    Violacion violacion(const ErrorBD &error) const;

private:
    Motor m_motor;
};
