/*
 * Builds the layouts of the catalog listings, which differ mainly in their query and column names.
 * Flat catalogs pass a key and a description column to listadoDeCatalogo, while types of matter
 * and localities go through listadoPorPadre, which adds a group per parent. In both cases the
 * column names given here must match the fields the query returns, and the order of the printed
 * rows is the one the query sets.
 */
#include "platform/reportes/Catalogo.h"

namespace Reportes {

namespace {

// The two columns of a flat catalog: the key and its description.
QList<Columna> claveYDescripcion(const QString &clave, const QString &descripcion, double anchoDescripcion = 6)
{
    // The key column has width 1 and the description 6 unless the caller gives another; the names
    // are result fields, while the headings stay the same for all callers.
    return {{clave, QStringLiteral("Clave"), 1}, {descripcion, QStringLiteral("Descripción"), anchoDescripcion}};
}

// The listing of a child catalog: the whole table, whichever parent is open, in groups headed by the parent's
// key and name (a child whose parent is gone still prints, under its key alone), each group counted.
Diseno listadoPorPadre(const QString &nombre, const QString &titulo, const QString &consulta, const QString &padre,
    const QString &texto, const QString &tituloTexto)
{
    // The query must return the fields Padre and Clave under exactly those names, plus the one
    // named by texto. It must also sort by the parent's key first, so that the rows of one parent
    // come together and form a single group.
    Diseno d = listadoDeCatalogo(
        nombre, titulo, consulta, {{QStringLiteral("Clave"), QStringLiteral("Clave"), 1}, {texto, tituloTexto, 5}});
    // Padre is the field whose change of value starts a new group, and the text in padre is the
    // label printed before it, as in "Municipio: ".
    d.grupo = Grupo{QStringLiteral("Padre"), padre, true};
    return d;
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
    // The descriptive field of this table is called Nombre, yet it prints under the shared heading
    // for descriptions.
    return listadoDeCatalogo(QStringLiteral("CatDependencias"), QStringLiteral("Catálogo de Dependencias"),
        QStringLiteral("SELECT CveDependencia, Nombre FROM Dependencias ORDER BY CveDependencia"),
        claveYDescripcion(QStringLiteral("CveDependencia"), QStringLiteral("Nombre")));
}

Diseno CatEstatusAsunto()
{
    // Narrower than the default, 3 instead of 6.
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
    // Has a third column for the gender of the document, so it spells out its columns instead of
    // using claveYDescripcion.
    return listadoDeCatalogo(QStringLiteral("CatTipoDocto"), QStringLiteral("Catálogo de Tipo del Documento"),
        QStringLiteral("SELECT CveTipoDocto, Descripcion, GeneroDocto FROM TipoDocto ORDER BY CveTipoDocto"),
        {{QStringLiteral("CveTipoDocto"), QStringLiteral("Clave"), 1},
            {QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 4},
            {QStringLiteral("GeneroDocto"), QStringLiteral("Género"), 1.5}});
}

Diseno CatAnio()
{
    // Anio is both the table and its key field here.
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

Diseno CatCategoriaAsuntos()
{
    return listadoDeCatalogo(QStringLiteral("CatCategoriaAsuntos"), QStringLiteral("Catálogo de Categoría del Asunto"),
        QStringLiteral("SELECT CveCatAsunto, Descripcion FROM CategoriaAsuntos ORDER BY CveCatAsunto"),
        claveYDescripcion(QStringLiteral("CveCatAsunto"), QStringLiteral("Descripcion")));
}

Diseno CatCategoriaTipoAsuntos()
{
    // The parent's key and name are joined into one heading, so key 3 named "Obras" gives "3
    // Obras". COALESCE is needed because joining a null with || gives null: without it, a type
    // whose category is gone would lose its key from the heading too. Sorting uses the key itself
    // rather than the joined text, which would place a numeric 10 before 2.
    return listadoPorPadre(QStringLiteral("CatCategoriaTipoAsuntos"), QStringLiteral("Catálogo de Tipo de Asunto"),
        QStringLiteral("SELECT T.CveCatAsunto || ' ' || COALESCE(C.Descripcion, '') AS Padre,"
                       " T.CveTipoAsunto AS Clave, T.Descripcion AS Descripcion FROM TipoAsuntos T"
                       " LEFT JOIN CategoriaAsuntos C ON C.CveCatAsunto = T.CveCatAsunto"
                       " ORDER BY T.CveCatAsunto, T.CveTipoAsunto"),
        QStringLiteral("Categoría: "), QStringLiteral("Descripcion"), QStringLiteral("Descripción"));
}

Diseno CatMunicipios()
{
    return listadoDeCatalogo(QStringLiteral("CatMunicipios"), QStringLiteral("Catálogo de Municipios"),
        QStringLiteral("SELECT CveMunicipio, Nombre FROM Municipios ORDER BY CveMunicipio"),
        claveYDescripcion(QStringLiteral("CveMunicipio"), QStringLiteral("Nombre"), 5));
}

Diseno CatMunicipiosLocalidades()
{
    // Same shape as the types of matter, with the municipality as parent. The locality key comes
    // second in the order, so it sorts rows only within their municipality. Nombre is given twice
    // at the end: first as the result field, then as the heading. The inner aliases keep the
    // locality's name apart from the municipality's, which appears only inside Padre.
    return listadoPorPadre(QStringLiteral("CatMunicipiosLocalidades"), QStringLiteral("Catálogo de Localidades"),
        QStringLiteral(
            "SELECT L.CveMunicipio || ' ' || COALESCE(M.Nombre, '') AS Padre, L.CveLocalidad AS Clave,"
            " L.Nombre AS Nombre FROM Localidades L LEFT JOIN Municipios M ON M.CveMunicipio = L.CveMunicipio"
            " ORDER BY L.CveMunicipio, L.CveLocalidad"),
        QStringLiteral("Municipio: "), QStringLiteral("Nombre"), QStringLiteral("Nombre"));
}

Diseno CatLugarDeRecepcion()
{
    // The key of this table is IdLugarDeRecepcion, and it has to read the same in the query, its
    // order and the column.
    return listadoDeCatalogo(QStringLiteral("CatLugarDeRecepcion"), QStringLiteral("Catálogo de Lugar de Recepción"),
        QStringLiteral("SELECT IdLugarDeRecepcion, Descripcion FROM LugaresRecepcion ORDER BY IdLugarDeRecepcion"),
        claveYDescripcion(QStringLiteral("IdLugarDeRecepcion"), QStringLiteral("Descripcion")));
}

} // namespace Reportes
