#pragma once

#include <QVariant>

// Which numbers a value holds, for the code that stores or writes values by their kind (the SQLite binding,
// the workbook's cells): whole numbers, numbers with a fraction, or none. A bool is not a number here.
enum class ClaseNumerica { Entero, Real, Ninguna };

inline ClaseNumerica claseNumerica(const QVariant &valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return ClaseNumerica::Entero;
    case QMetaType::Double:
    case QMetaType::Float:
        return ClaseNumerica::Real;
    default:
        return ClaseNumerica::Ninguna;
    }
}
