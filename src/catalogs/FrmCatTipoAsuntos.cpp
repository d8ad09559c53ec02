/*
 * Describes a child catalog of matter types within one category. The constructor hands the
 * category's key to PantallaCatalogo, which places it before the type's own key in reads and
 * writes, so a type key needs to be unique only within its category.
 */
#include "catalogs/FrmCatTipoAsuntos.h"

#include "db/Dominios.h"

FrmCatTipoAsuntos::FrmCatTipoAsuntos(Sesion &sesion, const QString &clavePadre, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), clavePadre, padre)
{
    inicia();
}

DescripcionCatalogo FrmCatTipoAsuntos::descripcion()
{
    DescripcionCatalogo d = catalogoHijo(QStringLiteral("TipoAsuntos"), QStringLiteral("CategoriaAsuntos"),
        QStringLiteral("CveCatAsunto"), QStringLiteral("Categoría"), 2, QStringLiteral("CveTipoAsunto"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 100);
    d.pantalla = QStringLiteral("FrmCatTipoAsuntos");
    d.caption = QStringLiteral("Actualización al catálogo de Tipo de Asunto");
    d.marco = QStringLiteral("Tipo de Asunto");
    d.captionAgregar = QStringLiteral("&Agregar Asunto");
    // A stored key shows as it is; typing takes two digits from Agregar on.
    d.clave.mascaraDeAlta = QStringLiteral(">00");
    d.clave.largo = d.clave.ancho = 2;
    // Saving and searching bring the key to the same form, two places wide; with two different
    // forms a search could miss a key just saved.
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::BlancosDerecha;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del tipo:");
    d.tituloRejilla = QStringLiteral("Catálogo de Tipo de Asunto");
    d.anchosTwips
        = {{QStringLiteral("Categoría"), 1000}, {QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 5500}};
    // The values are bound in key order, category and then type, so the two conditions must keep
    // that order.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveCatAsunto = ? AND CveTipoAsunto = ?"),
        QStringLiteral("Imposible eliminar Tipo por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatCategoriaTipoAsuntos");
    return d;
}
