#pragma once

#include <QString>
#include <QStringList>

// Spelling suggestions ranked for people typing Spanish: the fewest edits first, where the slips Spanish
// writers make count as near ones. Hunspell's own order puts a word one unrelated letter away ("ofidio" for
// "ofisio") before the one the writer meant ("oficio"), and takes two such slips for a far word.
namespace SugerenciasEspaniol {

// How far the typed word is from a suggestion, letter case aside: a missing, extra or changed letter, or two
// letters swapped, cost 1; a missing or changed accent (á, ü, ñ) 0.1; c/s/z, b/v, g/j, y/ll for one another
// and a missing or extra h 0.3.
double distancia(const QString &escrita, const QString &sugerencia);

// The suggestions, nearest to the typed word first; equally near ones keep their order.
QStringList ordena(const QString &escrita, const QStringList &sugerencias);

// The spellings that up to two of those confusions of letters and at most one accent away from the typed word
// (the accent mark placed, moved or left out), in the typed word's capitalisation: the candidates worth asking
// the dictionary about. The typed word itself is not among them.
QStringList variantes(const QString &escrita);

} // namespace SugerenciasEspaniol
