#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

// Rows for a grid's model, held in memory, so that no statement is left part read while the grid is open: on
// SQLite that would hold the connection's snapshot, hiding what other workstations store and failing the next
// write as locked. A long list comes in parts, each a statement of its own read whole, so that its first screenful
// shows without reading the rest.
namespace LecturaDesplazable {

// Rows a grid reads when its list is given: more than the tallest grid shows at once.
constexpr int PrimeraLectura = 40;
// Rows it reads each time it is scrolled to the last row read.
constexpr int LecturaSiguiente = 256;

using Siguiente = std::function<QSqlQuery(const QSqlRecord &ultima)>;

// A query that Qt's QSqlQueryModel may read back and forth: `primera`, an active query positioned before its first
// row, read whole at once, its size known.
QSqlQuery crea(QSqlQuery primera);

// A forward-only query whose rows come in parts, each a statement of its own read whole as soon as it runs: the
// first part, `primera`, of up to `primeraParte` rows; after a part, `siguiente` runs the part that follows the
// given last row, of up to `parte` rows, when the reader gets that far. A shorter part is the last one. Only the
// current part is held. A later part that fails ends the rows there, its error the query's lastError().
QSqlQuery porPartes(QSqlQuery primera, int primeraParte, int parte, Siguiente siguiente);

} // namespace LecturaDesplazable
