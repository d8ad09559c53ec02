/*
 * Composes the what() text at construction; m_what must stay declared after the members
 * numeroYTexto() reads.
 */
#include "platform/ErrorReporte.h"

ErrorReporte::ErrorReporte(int numero, QString texto)
    : m_numero(numero)
    , m_texto(std::move(texto))
    , m_what(numeroYTexto().toStdString())
{
}

QString ErrorReporte::numeroYTexto() const
{
    return QString::number(m_numero) + QLatin1Char(' ') + m_texto;
}
