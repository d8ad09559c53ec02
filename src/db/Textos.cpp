/*
 * Looks for control characters (Unicode category Cc); empty text has none.
 */
#include "db/Textos.h"

#include <algorithm>

bool tieneCaracteresDeControl(const QString &texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}
