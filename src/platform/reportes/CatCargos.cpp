#include "platform/reportes/Catalogo.h"

namespace Reportes {

// The listing of the job-titles catalog: the whole table by key, no parameters.
Diseno CatCargos()
{
    Diseno d;
    d.nombre = QStringLiteral("CatCargos");
    d.titulo = QStringLiteral("Catálogo de Cargos");
    d.consulta = QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos ORDER BY CveCargo");
    d.columnas = {
        {QStringLiteral("CveCargo"), QStringLiteral("Clave"), 1},
        {QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 6},
    };
    return d;
}

} // namespace Reportes
