/*
 * Sets up the catalogue screen for the table Opciones: a static description is built from the
 * plain catalogue's defaults, adjusted, and handed to the shared base class, which the constructor
 * then starts. No behaviour is overridden here, so the screen is changed through its description.
 */
#include "admin/FrmCatOpciones.h"

FrmCatOpciones::FrmCatOpciones(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatOpciones::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("Opciones"), QStringLiteral("Menu"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 50);
    d.pantalla = QStringLiteral("FrmCatOpciones");
    d.caption = QStringLiteral("Actualización al catálogo de Opciones");
    d.marco = QStringLiteral("Opción");
    d.etiquetaClave = QStringLiteral("Menu");
    d.titulo = Titulo::Tekamo;
    // Stored exactly as typed: a menu control name.
    d.clave.control = QStringLiteral("txtFields0");
    d.clave.cajaDeTexto = true;
    d.clave.largo = 30;
    d.promptBusqueda = QStringLiteral("Introduzca la clave de la opción:");
    d.tituloRejilla = QStringLiteral("Catálogo de Opciones");
    d.anchosTwips = {{QStringLiteral("Clave"), 2000}, {QStringLiteral("Descripción"), 5000}};
    const QString rechazo
        = QStringLiteral("Imposible eliminar Opción por existir registros almacenados con esta clave en otras tablas");
    // An option still granted to a user or a role is kept: a row found by either query bars the
    // deletion, with the same message.
    d.guardias = {{QStringLiteral("SELECT 1 FROM Usuario_Opcion WHERE Menu = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM Rol_Opcion WHERE Menu = ?"), rechazo}};
    d.reporte = QStringLiteral("CatOpciones");
    d.centrada = false;
    d.cajaDeControl = true;
    return d;
}
