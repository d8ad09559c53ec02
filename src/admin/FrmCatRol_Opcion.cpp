/*
 * Shows, adds and removes the rows of Rol_Opcion for one role, received as clavePadre. The role is
 * half of the two-column key; the other half, the option, is picked from a list. The reading,
 * search and grid queries all filter by role, the report gets it through parametrosReporte, and
 * without one validaGuardado stops the save.
 */
#include "admin/FrmCatRol_Opcion.h"

FrmCatRol_Opcion::FrmCatRol_Opcion(Sesion &sesion, const QString &clavePadre, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), clavePadre, padre)
{
    // Started from here because virtual calls made while the base is being constructed would not
    // reach this class's overrides.
    inicia();
}

DescripcionCatalogo FrmCatRol_Opcion::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatRol_Opcion");
    d.caption = QStringLiteral("Actualización al catálogo de roles y opciones");
    d.marco = QStringLiteral("Menu");
    d.captionAgregar = QStringLiteral("&Agrega Opc. a rol.");
    d.titulo = Titulo::Tekamo;
    d.tabla = QStringLiteral("Rol_Opcion");
    // A grant is written only while its role stands.
    d.tablaPadre = QStringLiteral("Roles");
    d.columnasClave = {QStringLiteral("ClaveRol"), QStringLiteral("Menu")};
    d.clave.control = QStringLiteral("cboMenu");
    // The choices come from Opciones, so an option has to be in that catalogue before it can be
    // granted here.
    d.clave.sqlLista = QStringLiteral("SELECT Menu FROM Opciones ORDER BY Menu");
    d.clave.encabezado = QStringLiteral("Menu");
    d.etiquetaClave = QStringLiteral("Menu");
    CampoCatalogo rol;
    rol.columna = QStringLiteral("ClaveRol");
    rol.control = QStringLiteral("txtFields2");
    rol.etiqueta = QStringLiteral("Rol");
    rol.largo = 5;
    d.campos = {rol};
    d.sqlLectura = QStringLiteral("SELECT ClaveRol, Menu FROM Rol_Opcion WHERE ClaveRol = ? ORDER BY Menu");
    // The first placeholder is the role, so a search can't land on another role's grant of the
    // same option.
    d.sqlBusqueda = QStringLiteral("SELECT ClaveRol, Menu FROM Rol_Opcion WHERE ClaveRol = ? AND ")
        + ClaveSinBlancosFinales(QStringLiteral("Menu"));
    d.promptBusqueda = QStringLiteral("Introduzca la clave del menú:");
    d.tituloRejilla = QStringLiteral("Catálogo de Menues");
    d.sqlRejilla = QStringLiteral(
        "SELECT ClaveRol AS \"Rol\", Menu AS \"Menu\" FROM Rol_Opcion WHERE ClaveRol = ? ORDER BY Menu");
    d.anchosTwips = {{QStringLiteral("Rol"), 1000}, {QStringLiteral("Menu"), 5500}};
    // No option shown, or a grant the role has already: nothing changes; with its last grant deleted the list shows no
    // option.
    d.claveVacia = d.claveExistente = Vaciado::Nada;
    d.trasLaUltimaBaja = TrasLaUltimaBaja::VaciaTodo;
    d.reporte = QStringLiteral("CatRolOpcion");
    d.alcance = Alcance::SoloAlta;
    d.centrada = false;
    d.cajaDeControl = true;
    return d;
}

bool FrmCatRol_Opcion::validaGuardado()
{
    // No role handed over: nothing to grant, and nothing said.
    return !clavePadre().isEmpty();
}

QVariantList FrmCatRol_Opcion::parametrosReporte() const
{
    return {clavePadre()};
}
