#pragma once

#include <QString>

// The one advice both programs give for a velta.ini that every local user can read: the clerks' group (velta, as
// the set-up makes it) and mode 640, so that root and the clerks read it and nobody else. A mode alone would lock
// out every clerk of a file owned by root.
inline QString ordenParaProteger(const QString &archivo)
{
    return QStringLiteral("chgrp velta %1 && chmod 640 %1").arg(archivo);
}
