/*
 * Returns the string literal VELTA_VERSION, fixed when the program is built.
 */
#include "db/Version.h"

QString VersionDelPaquete()
{
    return QStringLiteral(VELTA_VERSION);
}
