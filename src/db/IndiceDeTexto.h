#pragma once

#include <QString>
#include <functional>

class Conexion;

// SQLite's copy of the searched texts of the matters (their reference, names and summary, folded as the searches
// compare them), in the table TextoPlegado, ordered by area, year and folio as a search lists them. PostgreSQL
// keeps a table of the same name and texts, which triggers keep in step with every write of the matters.
//
// A matter is in the copy once it carries a number above 0 in NumeroTexto, never given twice. A matter stored
// since the copy was last brought up to date has no number, and its row number is above the last row the copy
// took (storing a matter writes nothing else); one whose key or searched texts changed since holds 0. alDia
// copies those matters, in a transaction of its own, before a search reads the copy, and the search also reads
// them (filasPendientes), so that none is ever missing from a result.
namespace IndiceDeTexto {

// The row numbers of the matters the copy does not hold yet, as a SELECT of one column, Fila: the rows stored since
// it was brought up to date, through the table's own order, and the changed ones, through their index.
QString filasPendientes();

// The name of SQLite's index of a searched column of the copy within the area, where the texts that begin with a
// text, or equal it, lie together.
QString indiceDelInicio(const QString &columna);

// Characters of a text that SQLite's index of its column's beginnings holds, and the expression it holds of the
// column `columna` (as the statement names it): a text begun with or equal to is looked up there by as much of it
// as the index holds, and the rest compared in the copy.
constexpr int CaracteresDelInicio = 20;
QString inicioIndizado(const QString &columna);

// Called with the rows copied so far and the total, as the copying goes.
using Avance = std::function<void(qint64 hechas, qint64 total)>;

// Copies the matters not copied yet and removes the rows of matters changed or deleted since; nothing when there
// is nothing to do, or on PostgreSQL. Joins the caller's transaction if there is one. Throws ErrorBD.
void alDia(Conexion &conexion, const Avance &avance = {});

// Fills the empty copy with the texts of the matters numbered already: the upgrade that made the copy, which
// leaves the others to a later upgrade's alDia. Throws ErrorBD.
void llena(Conexion &conexion, const Avance &avance = {});

} // namespace IndiceDeTexto
