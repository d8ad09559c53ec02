#pragma once

#include <QString>

// True when the text holds a character nobody types into a screen's box (a line break, a tab, an escape): a key
// or a name with one could never be typed at the login or found again by a search.
bool tieneCaracteresDeControl(const QString &texto);
