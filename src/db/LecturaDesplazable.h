#pragma once

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

// A query a grid's model may read back and forth, over rows read forward: each row is kept as it is read, and
// rows are read only as far as the grid asks for them, so that the first screenful of a long list shows without
// reading the rest. The kept statements (Sentencias) read forward only; this is how a grid reads them.
//
// The rows may come in parts, each a statement of its own: after a part of `parte` rows, `siguiente` runs the
// part that follows the given last row. A shorter part is the last one; with no `siguiente` the first part is
// the only one. A later part that finds the connection lost is run once more (the connection reopens first); one
// that fails ends the rows there, its error the query's lastError().
namespace LecturaDesplazable {

using Siguiente = std::function<QSqlQuery(const QSqlRecord &ultima)>;

// `primera` is an active query positioned before its first row.
QSqlQuery crea(QSqlQuery primera, int parte = 0, Siguiente siguiente = {});

} // namespace LecturaDesplazable
