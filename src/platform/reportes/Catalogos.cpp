#include "platform/reportes/Catalogo.h"

namespace Reportes {

namespace {

// The two columns of a flat catalog: the key and its description.
QList<Columna> claveYDescripcion(const QString &clave, const QString &descripcion, double anchoDescripcion = 6)
{
    return {{clave, QStringLiteral("Clave"), 1}, {descripcion, QStringLiteral("Descripción"), anchoDescripcion}};
}

} // namespace

// The listings of the flat catalogs: the whole table by key, no parameters, titled as the screen's grid.

Diseno CatCargos()
{
    return listadoDeCatalogo(QStringLiteral("CatCargos"), QStringLiteral("Catálogo de Cargos"),
        QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos ORDER BY CveCargo"),
        claveYDescripcion(QStringLiteral("CveCargo"), QStringLiteral("Descripcion")));
}

Diseno CatDependencias()
{
    return listadoDeCatalogo(QStringLiteral("CatDependencias"), QStringLiteral("Catálogo de Dependencias"),
        QStringLiteral("SELECT CveDependencia, Nombre FROM Dependencias ORDER BY CveDependencia"),
        claveYDescripcion(QStringLiteral("CveDependencia"), QStringLiteral("Nombre")));
}

Diseno CatEstatusAsunto()
{
    return listadoDeCatalogo(QStringLiteral("CatEstatusAsunto"), QStringLiteral("Catálogo de Estatus del Asunto"),
        QStringLiteral("SELECT CveEstatusAsunto, Descripcion FROM EstatusAsunto ORDER BY CveEstatusAsunto"),
        claveYDescripcion(QStringLiteral("CveEstatusAsunto"), QStringLiteral("Descripcion"), 3));
}

Diseno CatInstruccionAsunto()
{
    return listadoDeCatalogo(QStringLiteral("CatInstruccionAsunto"),
        QStringLiteral("Catálogo de Instruccion del Asunto"),
        QStringLiteral("SELECT CveInstruccionAsunto, Descripcion FROM InstruccionAsunto ORDER BY CveInstruccionAsunto"),
        claveYDescripcion(QStringLiteral("CveInstruccionAsunto"), QStringLiteral("Descripcion")));
}

Diseno CatPrioridadAsunto()
{
    return listadoDeCatalogo(QStringLiteral("CatPrioridadAsunto"), QStringLiteral("Catálogo de Prioridad del Asunto"),
        QStringLiteral("SELECT CvePrioridadAsunto, Descripcion FROM PrioridadAsunto ORDER BY CvePrioridadAsunto"),
        claveYDescripcion(QStringLiteral("CvePrioridadAsunto"), QStringLiteral("Descripcion")));
}

Diseno CatGenero()
{
    return listadoDeCatalogo(QStringLiteral("CatGenero"), QStringLiteral("Catálogo de Género"),
        QStringLiteral("SELECT CveGenero, Descripcion FROM Genero ORDER BY CveGenero"),
        claveYDescripcion(QStringLiteral("CveGenero"), QStringLiteral("Descripcion")));
}

Diseno CatOrigenDocto()
{
    return listadoDeCatalogo(QStringLiteral("CatOrigenDocto"), QStringLiteral("Catálogo de Origen del Documento"),
        QStringLiteral("SELECT CveOrigenDocto, Descripcion FROM OrigenDocto ORDER BY CveOrigenDocto"),
        claveYDescripcion(QStringLiteral("CveOrigenDocto"), QStringLiteral("Descripcion")));
}

Diseno CatTipoDocto()
{
    return listadoDeCatalogo(QStringLiteral("CatTipoDocto"), QStringLiteral("Catálogo de Tipo del Documento"),
        QStringLiteral("SELECT CveTipoDocto, Descripcion, GeneroDocto FROM TipoDocto ORDER BY CveTipoDocto"),
        {{QStringLiteral("CveTipoDocto"), QStringLiteral("Clave"), 1},
            {QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 4},
            {QStringLiteral("GeneroDocto"), QStringLiteral("Género"), 1.5}});
}

Diseno CatAnio()
{
    return listadoDeCatalogo(QStringLiteral("CatAnio"), QStringLiteral("Catálogo de Año"),
        QStringLiteral("SELECT Anio, Descripcion FROM Anio ORDER BY Anio"),
        claveYDescripcion(QStringLiteral("Anio"), QStringLiteral("Descripcion"), 4));
}

Diseno TKMSRepCatEdosRep()
{
    return listadoDeCatalogo(QStringLiteral("TKMSRepCatEdosRep"), QStringLiteral("Catálogo de Estados de la República"),
        QStringLiteral("SELECT CveEstadoRepublica, Nombre FROM EstadosRepublica ORDER BY CveEstadoRepublica"),
        claveYDescripcion(QStringLiteral("CveEstadoRepublica"), QStringLiteral("Nombre"), 5));
}

} // namespace Reportes
