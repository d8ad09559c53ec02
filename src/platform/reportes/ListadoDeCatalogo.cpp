/*
 * Builds a catalog listing's Diseno from its four basics; callers add parameters, grouping or
 * orientation afterwards.
 */
#include "platform/reportes/Catalogo.h"

namespace Reportes {

Diseno listadoDeCatalogo(const QString &nombre, const QString &titulo, const QString &consulta, QList<Columna> columnas)
{
    Diseno d;
    d.nombre = nombre;
    d.titulo = titulo;
    d.consulta = consulta;
    d.columnas = std::move(columnas);
    return d;
}

} // namespace Reportes
