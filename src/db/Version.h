#pragma once

#include <QDate>
#include <QString>

// The version date of this client, compared at start-up with the last published version in the gate settings.
inline QDate FechaVersionDelPrograma()
{
    return QDate(2011, 9, 21);
}

// The version of the package this program came in ("1.0.412"): the release and the number of commits behind it.
QString VersionDelPaquete();
