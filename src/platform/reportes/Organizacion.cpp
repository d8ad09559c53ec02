/*
 * Builds the printable listings of areas, internal areas, officials, work centres and frequent
 * subscribers. Each function hands a name, a title, a query and its columns to listadoDeCatalogo,
 * then sets on the returned Diseno what that listing needs besides. Nothing is read from the
 * database here: the Diseno carries the SQL text, and its columns name the fields or aliases of
 * the SELECT, so the two have to change together.
 */
#include "platform/reportes/Catalogo.h"

namespace Reportes {

// The listings of the organisation catalogs. Every row of the table is printed, also one whose related keys
// name no catalog row (printed without the description).

Diseno CatAreas()
{
    // RegsARecuperar is the one column here given a type and an alignment; the others keep the
    // defaults of Columna. The query has no placeholder, so parametros and valoresConsulta stay
    // unfilled.
    Diseno d = listadoDeCatalogo(QStringLiteral("CatAreas"), QStringLiteral("Catálogo de Areas"),
        QStringLiteral("SELECT CveArea, Nombre, Domicilio, Telefono, TipoArea, RegsARecuperar, FolioInicial FROM Areas"
                       " ORDER BY CveArea"),
        {{QStringLiteral("CveArea"), QStringLiteral("Clave"), 0.7},
            {QStringLiteral("Nombre"), QStringLiteral("Nombre"), 3.5},
            {QStringLiteral("Domicilio"), QStringLiteral("Domicilio"), 3},
            {QStringLiteral("Telefono"), QStringLiteral("Teléfono"), 1.8},
            {QStringLiteral("TipoArea"), QStringLiteral("Tipo"), 1},
            {QStringLiteral("RegsARecuperar"), QStringLiteral("Regs. a Rec."), 1.5, Tipo::Numero, Qt::AlignRight},
            {QStringLiteral("FolioInicial"), QStringLiteral("Folio Ini."), 1.3}});
    d.orientacion = QPageLayout::Landscape;
    return d;
}

// The heading joins the area's key and name in SQL. The name goes through COALESCE because || with
// a NULL gives NULL, and the key would be lost with it: an area 014 with no row in Areas still
// gets "014 ".
Diseno CatAreasInternas()
{
    Diseno d = listadoDeCatalogo(QStringLiteral("CatAreasInternas"), QStringLiteral("Catálogo de Áreas Internas"),
        QStringLiteral("SELECT a.CveArea || ' ' || COALESCE(b.Nombre, '') AS Area, a.CveAreaInt, a.Nombre,"
                       " a.NomResponsable FROM AreasInternas a LEFT JOIN Areas b ON b.CveArea = a.CveArea"
                       " WHERE a.CveArea = ? ORDER BY a.CveAreaInt"),
        {{QStringLiteral("CveAreaInt"), QStringLiteral("Clave"), 1},
            {QStringLiteral("Nombre"), QStringLiteral("Área interna"), 4},
            {QStringLiteral("NomResponsable"), QStringLiteral("Responsable"), 4}});
    d.parametros = {{QStringLiteral("CveArea"), QString()}};
    // Positions in parametros count from 1, one entry for each ? in the order of the SQL. Another
    // placeholder needs its own entry here.
    d.valoresConsulta = {1};
    // Area is selected for the heading and is not among the columns. With one area per listing,
    // ordering by CveAreaInt is enough; a listing of several would have to order by area first to
    // keep its groups together.
    d.grupo = Grupo{QStringLiteral("Area"), QStringLiteral("Área: "), false};
    return d;
}

Diseno TKMSRepCatFuncionarios()
{
    // Three of the joined tables supply a column called Nombre, like the official's own, so the
    // aliases are what tells them apart. Officials with the same name are ordered by key, which
    // keeps their order stable between printings.
    Diseno d = listadoDeCatalogo(QStringLiteral("TKMSRepCatFuncionarios"), QStringLiteral("Catálogo de Funcionarios"),
        QStringLiteral("SELECT a.CveFuncionario, a.Nombre, b.Nombre AS Area, c.Nombre AS Dependencia,"
                       " d.Descripcion AS Cargo, a.CveGenero, a.Correo, a.Activo, f.Nombre AS Municipio"
                       " FROM Funcionarios a LEFT JOIN Areas b ON b.CveArea = a.CveArea"
                       " LEFT JOIN Dependencias c ON c.CveDependencia = a.CveDependencia"
                       " LEFT JOIN Cargos d ON d.CveCargo = a.CveCargo"
                       " LEFT JOIN Municipios f ON f.CveMunicipio = a.CveMunicipio"
                       " ORDER BY a.Nombre, a.CveFuncionario"),
        {{QStringLiteral("CveFuncionario"), QStringLiteral("Clave"), 0.8},
            {QStringLiteral("Nombre"), QStringLiteral("Nombre"), 2.4},
            {QStringLiteral("Area"), QStringLiteral("Área"), 2.2},
            {QStringLiteral("Dependencia"), QStringLiteral("Dependencia"), 2.2},
            {QStringLiteral("Cargo"), QStringLiteral("Cargo"), 1.8},
            {QStringLiteral("CveGenero"), QStringLiteral("Género"), 1},
            {QStringLiteral("Correo"), QStringLiteral("Correo"), 2},
            {QStringLiteral("Activo"), QStringLiteral("Activo"), 0.9},
            {QStringLiteral("Municipio"), QStringLiteral("Municipio"), 1.5}});
    d.orientacion = QPageLayout::Landscape;
    return d;
}

Diseno CatCCTs()
{
    // Localidades is joined on municipality and locality together: should two municipalities both
    // use locality 5, a join on the locality alone would print the work centre twice.
    Diseno d = listadoDeCatalogo(QStringLiteral("CatCCTs"), QStringLiteral("Catàlogo de Centros de Trabajo"),
        QStringLiteral("SELECT c.CT, c.Nombre, c.Direccion, a.Nombre AS Municipio, b.Nombre AS Localidad FROM Ctba c"
                       " LEFT JOIN Municipios a ON a.CveMunicipio = c.CveMunicipio"
                       " LEFT JOIN Localidades b ON b.CveMunicipio = c.CveMunicipio AND b.CveLocalidad = c.CveLocalidad"
                       " ORDER BY c.CT"),
        {{QStringLiteral("CT"), QStringLiteral("Clave CT"), 1.2},
            {QStringLiteral("Nombre"), QStringLiteral("Nombre"), 3},
            {QStringLiteral("Direccion"), QStringLiteral("Dirección"), 3},
            {QStringLiteral("Municipio"), QStringLiteral("Municipio"), 1.7},
            {QStringLiteral("Localidad"), QStringLiteral("Localidad"), 1.7}});
    d.orientacion = QPageLayout::Landscape;
    return d;
}

Diseno CatSuscriptorFrecuente()
{
    Diseno d = listadoDeCatalogo(QStringLiteral("CatSuscriptorFrecuente"),
        QStringLiteral("Catálogo de Suscriptores Frecuentes"),
        QStringLiteral("SELECT s.CveArea || ' ' || COALESCE(a.Nombre, '') AS Area, s.CveSuscriptorF, s.Nombre,"
                       " s.Cargo, s.Dependencia, s.EsFrecuente, s.Genero, b.Nombre AS Municipio,"
                       " c.Nombre AS Localidad FROM SuscriptorFrecuente s LEFT JOIN Areas a ON a.CveArea = s.CveArea"
                       " LEFT JOIN Municipios b ON b.CveMunicipio = s.CveMunicipio"
                       " LEFT JOIN Localidades c ON c.CveMunicipio = s.CveMunicipio AND c.CveLocalidad = s.CveLocalidad"
                       " WHERE s.CveArea = ? ORDER BY s.Nombre, s.CveSuscriptorF"),
        {{QStringLiteral("CveSuscriptorF"), QStringLiteral("Clave"), 0.8},
            {QStringLiteral("Nombre"), QStringLiteral("Nombre"), 2.5},
            {QStringLiteral("Cargo"), QStringLiteral("Cargo"), 2.2},
            {QStringLiteral("Dependencia"), QStringLiteral("Dependencia"), 2.2},
            {QStringLiteral("EsFrecuente"), QStringLiteral("Frecuente"), 1.3},
            {QStringLiteral("Genero"), QStringLiteral("Género"), 1},
            {QStringLiteral("Municipio"), QStringLiteral("Municipio"), 1.6},
            {QStringLiteral("Localidad"), QStringLiteral("Localidad"), 1.6}});
    d.parametros = {{QStringLiteral("CveArea"), QString()}};
    // The only ? is the area in the WHERE, so a single area's subscribers are listed and they form
    // one group.
    d.valoresConsulta = {1};
    d.grupo = Grupo{QStringLiteral("Area"), QStringLiteral("Área: "), false};
    d.orientacion = QPageLayout::Landscape;
    return d;
}

} // namespace Reportes
