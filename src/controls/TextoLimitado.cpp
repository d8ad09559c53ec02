/*
 * Cuts a text to a length in UTF-16 units; "ab" plus an emoji cut at 3 gives "ab".
 */
#include "controls/TextoLimitado.h"

QString LoQueCabe(const QString &texto, qsizetype libres)
{
    if (libres <= 0)
        return {};
    if (texto.size() <= libres)
        return texto;
    qsizetype corte = libres;
    if (texto.at(corte - 1).isHighSurrogate())
        --corte;
    return texto.left(corte);
}
