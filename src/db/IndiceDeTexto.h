#pragma once

#include "db/ClaveAsunto.h"

#include <QString>
#include <functional>

class Conexion;

// SQLite's copy of the searched texts of the matters (their reference, names and summary, folded as the searches
// compare them), in the table TextoPlegado, ordered by area, year and folio as a search lists them. PostgreSQL
// keeps a table of the same name and texts, which triggers keep in step with every write of the matters.
//
// A matter is in the copy once it carries a number above 0 in NumeroTexto, never given twice. The program's own
// writes keep the copy up to date in their transaction: storing a matter copies it (copiaElAsuntoNuevo), and a
// change of its searched texts copies it again (copiaElAsunto). A change of its key moves its row of the copy, and its
// delete takes that row out (triggers). What other programs write is left for alDia: a matter stored by a plain INSERT
// has no number, and its row number is above the last row the copy took; one whose searched texts changed holds 0 and
// has no row in the copy. alDia copies those matters, in a transaction of its own, before a search reads the copy, and
// the search also reads them (filasPendientes), so that none is ever missing from a result. The keys in TextoRetirado
// are rows of the copy that an earlier version left for alDia to take out; nothing adds to it any more.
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

// SQLite: the number a matter takes in the copy as it is stored (an expression of its INSERT's values), so that its
// row is written once; copiaElAsuntoNuevo then copies it, in the same transaction.
QString numeroDelAsuntoNuevo();

// Copies the matter of the key, stored just now with numeroDelAsuntoNuevo(), in the caller's transaction, so that no
// later search pays for it: its row of the copy written, the number counted, the last row the copy took moved up to
// it when every row before it is copied. Nothing on PostgreSQL, whose triggers keep its copy. Throws ErrorBD.
void copiaElAsuntoNuevo(Conexion &conexion, const ClaveAsunto &clave);

// The same for a matter the copy does not hold (its searched texts just changed, or another program stored it), which
// it numbers; nothing when the copy holds it. Throws ErrorBD.
void copiaElAsunto(Conexion &conexion, const ClaveAsunto &clave);

// Fills the empty copy with the texts of the matters numbered already: the upgrade that made the copy, which
// leaves the others to a later upgrade's alDia. Throws ErrorBD.
void llena(Conexion &conexion, const Avance &avance = {});

} // namespace IndiceDeTexto
