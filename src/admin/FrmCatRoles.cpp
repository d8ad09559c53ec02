/*
 * Describes the catalogue of roles and opens, from its extra button, the screen that grants menu
 * options to the role shown. The description starts from the plain catalogue's defaults and
 * replaces what differs. A press of the button reaches botonExtra with the role's key, which
 * becomes the child screen's clavePadre.
 */
#include "admin/FrmCatRoles.h"

#include "admin/FrmCatRol_Opcion.h"
#include "app/Sesion.h"

FrmCatRoles::FrmCatRoles(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatRoles::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("Roles"), QStringLiteral("ClaveRol"),
        QStringLiteral("Descripcion"), QStringLiteral("Descrpción"), 50);
    d.pantalla = QStringLiteral("FrmCatRoles");
    d.caption = QStringLiteral("Actualización al catálogo de roles");
    d.marco = QStringLiteral("Rol");
    d.captionAgregar = QStringLiteral("&Agregar Rol");
    d.titulo = Titulo::Tekamo;
    d.clave.control = QStringLiteral("txtFields0");
    d.clave.cajaDeTexto = true;
    d.clave.largo = d.clave.ancho = 5;
    // Saving and searching use the same key form, so a role is looked up in the form in which it
    // was stored.
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.campos.first().encabezado = QStringLiteral("Descripcion");
    d.sqlRejilla
        = QStringLiteral("SELECT ClaveRol AS \"Clave\", Descripcion AS \"Descripcion\" FROM Roles ORDER BY ClaveRol");
    d.promptBusqueda = QStringLiteral("Introduzca la clave del rol:");
    d.tituloRejilla = QStringLiteral("Catálogo de Roles");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripcion"), 5500}};
    const QString rechazo = QStringLiteral("Imposible eliminar Rol por existir asuntos registrados con esta clave");
    // A role can be deleted only once its grants have been revoked and no user has it.
    d.guardias = {{QStringLiteral("SELECT 1 FROM Rol_Opcion WHERE ClaveRol = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM Usuarios WHERE ClaveRol = ?"), rechazo}};
    d.extras = {{QStringLiteral("CmdMenu"), QStringLiteral("Actualizar las opciones de éste Rol"),
        QStringLiteral("Cancelar la operación")}};
    // Deleting the last role empties both boxes.
    d.trasLaUltimaBaja = TrasLaUltimaBaja::VaciaTodo;
    d.reporte = QStringLiteral("CatRoles");
    d.centrada = false;
    d.cajaDeControl = true;
    d.cancelarRelee = true;
    return d;
}

// The button's name is ignored because d.extras defines just one. The child gets this screen as
// its Qt parent, so it can't outlive it.
void FrmCatRoles::botonExtra(const QString &, const QVariantList &clave)
{
    // Enabled only while a stored role is shown: the grants always name a role that exists.
    muestraHija(clave, [this](const QString &clavePadre) { return new FrmCatRol_Opcion(sesion(), clavePadre, this); });
}
