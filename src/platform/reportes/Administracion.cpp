/*
 * Builds the printable layouts for users, roles, role menus, options and the entity's settings.
 * The functions hand a query and its columns to listadoDeCatalogo, and two of them then adjust the
 * layout they get back. A column's first string names a field of the query's result, so a renamed
 * field or alias has to change in both places.
 */
#include "platform/reportes/Catalogo.h"

namespace Reportes {

// The listings of the access and settings screens, titled as their grids. No stored password is ever read.

Diseno CatUsuarios()
{
    // The left joins keep a user whose area, internal area or role has no matching row; those
    // cells are just null. An internal area is matched by area and internal key together, as its
    // key alone may repeat under another area. The aliases tell apart the three fields that would
    // otherwise all be called Nombre.
    return listadoDeCatalogo(QStringLiteral("CatUsuarios"), QStringLiteral("Catálogo de Usuarios"),
        QStringLiteral("SELECT u.CveUsuario, u.Nombre, u.Alias, a.Nombre AS NombreArea, ai.Nombre AS NombreAreaInt,"
                       " r.Descripcion AS Rol, u.Activo FROM Usuarios u"
                       " LEFT JOIN Areas a ON a.CveArea = u.CveArea"
                       " LEFT JOIN AreasInternas ai ON ai.CveArea = u.CveArea AND ai.CveAreaInt = u.CveAreaInt"
                       " LEFT JOIN Roles r ON r.ClaveRol = u.ClaveRol ORDER BY u.CveUsuario"),
        {{QStringLiteral("CveUsuario"), QStringLiteral("Clave"), 1.2},
            {QStringLiteral("Nombre"), QStringLiteral("Nombre"), 3},
            {QStringLiteral("Alias"), QStringLiteral("Alias"), 1.5},
            {QStringLiteral("NombreArea"), QStringLiteral("Área"), 2.5},
            {QStringLiteral("NombreAreaInt"), QStringLiteral("Área interna"), 2.5},
            {QStringLiteral("Rol"), QStringLiteral("Rol"), 1.8},
            {QStringLiteral("Activo"), QStringLiteral("Activo"), 0.8}});
}

Diseno CatRoles()
{
    return listadoDeCatalogo(QStringLiteral("CatRoles"), QStringLiteral("Catálogo de Roles"),
        QStringLiteral("SELECT ClaveRol, Descripcion FROM Roles ORDER BY ClaveRol"),
        {{QStringLiteral("ClaveRol"), QStringLiteral("Clave"), 1},
            {QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 5.5}});
}

Diseno CatRolOpcion()
{
    // Starts from the menus granted to the role, so a menu without a row in Opciones is still
    // listed, with no description.
    Diseno d = listadoDeCatalogo(QStringLiteral("CatRolOpcion"), QStringLiteral("Catálogo de Menues"),
        QStringLiteral("SELECT ro.Menu, o.Descripcion FROM Rol_Opcion ro LEFT JOIN Opciones o ON o.Menu = ro.Menu"
                       " WHERE ro.ClaveRol = ? ORDER BY ro.Menu"),
        {{QStringLiteral("Menu"), QStringLiteral("Menu"), 3},
            {QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 5}});
    d.parametros = {{QStringLiteral("ClaveRol"), QStringLiteral("Rol:")}};
    // Binds the query's single placeholder to parameter 1, the role key declared just above;
    // parameters are counted from 1.
    d.valoresConsulta = {1};
    return d;
}

Diseno CatOpciones()
{
    return listadoDeCatalogo(QStringLiteral("CatOpciones"), QStringLiteral("Catálogo de Opciones"),
        QStringLiteral("SELECT Menu, Descripcion FROM Opciones ORDER BY Menu"),
        {{QStringLiteral("Menu"), QStringLiteral("Clave"), 2},
            {QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 5}});
}

Diseno CatPreferencias()
{
    Diseno d = listadoDeCatalogo(QStringLiteral("CatPreferencias"), QStringLiteral("Catálogo de Preferencias"),
        QStringLiteral("SELECT NombreEntidad, NombreTitularEnt, NombreSecretarioTit FROM DatosEntidad ORDER BY Id"),
        {{QStringLiteral("NombreEntidad"), QStringLiteral("Entidad"), 3},
            {QStringLiteral("NombreTitularEnt"), QStringLiteral("Titular de la entidad"), 2.5},
            {QStringLiteral("NombreSecretarioTit"), QStringLiteral("Secretario del titular"), 2.5}});
    // These are settings rather than a list to be counted, so the total that a catalog listing
    // ends with is switched off.
    d.cuentaTotal = false;
    return d;
}

} // namespace Reportes
