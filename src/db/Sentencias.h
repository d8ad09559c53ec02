#pragma once

#include "db/ConfiguracionBD.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class QSqlDriver;

// The prepared statements of one connection, kept for the life of the connection and found by their SQL text,
// so that a statement run again is neither parsed nor planned again. The statements run straight on the
// driver's sqlite3 or libpq handle; their rows are read through the QSqlQuery the caller gets.
//
// Rows are never lost to a statement run while they are read: on SQLite a statement whose rows a caller still
// reads is not run again (the same SQL then runs on a statement of its own, dropped when its query is); on
// PostgreSQL every result is fetched whole, so that the next statement on the connection cannot discard it.
class Sentencias {
public:
    // Keeps at most `limite` statements; the least recently used one beyond that is dropped.
    explicit Sentencias(Motor motor, int limite = 100);
    ~Sentencias();
    Sentencias(const Sentencias &) = delete;
    Sentencias &operator=(const Sentencias &) = delete;

    // Runs sql with its values (already in the form to bind: no dates, no bools) by position ('?'). Returns
    // the query positioned before its first row; a failure is the query's lastError().
    QSqlQuery ejecuta(const QSqlDriver *driver, const QString &sql, const QVariantList &valores);
    // The same after `antes`, statements without values (a transaction's start), each run on its own. On
    // PostgreSQL a statement kept prepared goes with them in one message and all are answered together: one round
    // trip where there would be one for each. When one of `antes` fails, sql does not run, and the failure is put in
    // `errorAntes` (besides the query's lastError()).
    QSqlQuery ejecuta(const QSqlDriver *driver, const QStringList &antes, const QString &sql,
        const QVariantList &valores, QSqlError *errorAntes);
    // Called every few tens of milliseconds while a PostgreSQL statement's answer is awaited, with the time
    // waited so far (ms). It may paint; it must run nothing on the connection, whose statement is under way. It
    // returns false to give up on the answer: the connection is then shut, and the statement fails as on a
    // connection lost.
    void alEsperar(std::function<bool(qint64 esperadoMs)> espera);
    // Forgets every statement. For a connection that is closed or opened again: what was prepared on the old
    // one is never run on the new one. Queries still being read return no more rows.
    void vacia();
    // How many statements are kept now.
    int cantidad() const;
    // Trades the statements kept, and the handle they were prepared on, with `otra`'s, each keeping its own wait
    // (alEsperar): for two connections that trade their handles (Conexion::intercambiaEnlace). Neither may be running
    // a statement.
    void intercambia(Sentencias &otra);
    // Whether a statement is being run (its wait announced, say).
    bool enCurso() const;

private:
    struct Datos;
    std::unique_ptr<Datos> d;
};
