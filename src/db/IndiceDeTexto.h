#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Conexion;

// SQLite's index of the searched texts of the matters (their reference, names and summary, folded as the
// searches compare them, with the capturing area). PostgreSQL indexes the same texts itself.
//
// Each indexed matter carries a number of its own in NumeroTexto, never given twice; the trigram index
// BusquedaTexto holds, under that number, which sequences of three characters its texts contain, and nothing
// else: no copy of the texts, no positions. A matter stored, or whose area or searched texts changed, has no
// number: the index does not hold it yet. alDia numbers and indexes those matters, in a transaction of its own,
// before a search reads the index, and the search also reads the matters without a number, so that none is ever
// missing from a result. The index finds the rows that may contain a text; the search compares each of them.
namespace IndiceDeTexto {

// Called with the rows indexed so far and the total, as the indexing goes.
using Avance = std::function<void(qint64 hechas, qint64 total)>;

// Indexes the matters not indexed yet and removes what the index held of the texts changed since; nothing
// when there is nothing to do, or on PostgreSQL. Joins the caller's transaction if there is one. Throws ErrorBD.
void alDia(Conexion &conexion, const Avance &avance = {});

// The index looks up texts of this many characters or more.
inline constexpr int MinimoDeCaracteres = 3;

// The index query for the area's matters whose texts hold every one of `textos` (folded, each of
// MinimoDeCaracteres or more): some of each text's three-character sequences, enough to cover all its
// characters.
QString consulta(const QString &area, const QStringList &textos);

// A condition on the matter aliased `alias`: it is among the matters the index finds for the query bound in its
// place, or not indexed yet.
QString condicion(const QString &alias);

} // namespace IndiceDeTexto
