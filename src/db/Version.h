#pragma once

#include <QDate>

// The version date of this client, compared at start-up with the last published version in the gate settings.
inline QDate FechaVersionDelPrograma()
{
    return QDate(2011, 9, 21);
}
