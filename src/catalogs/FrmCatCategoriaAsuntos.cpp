/*
 * Sets the categories up as a plain key-and-description catalog and opens the types of one
 * category from it. The constructor hands descripcion() to PantallaCatalogo and then calls
 * inicia(); the extra button declared there ends in botonExtra, which builds the child screen for
 * the category's key.
 */
#include "catalogs/FrmCatCategoriaAsuntos.h"

#include "catalogs/FrmCatTipoAsuntos.h"
#include "db/Dominios.h"

FrmCatCategoriaAsuntos::FrmCatCategoriaAsuntos(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    // Runs in this constructor's body, when virtual calls already reach this class's botonExtra;
    // from the base constructor they would not.
    inicia();
}

DescripcionCatalogo FrmCatCategoriaAsuntos::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("CategoriaAsuntos"), QStringLiteral("CveCatAsunto"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 80);
    d.pantalla = QStringLiteral("FrmCatCategoriaAsuntos");
    d.caption = QStringLiteral("Actualización al catálogo de Categoría de Asunto");
    d.marco = QStringLiteral("Categoría de Asunto");
    d.captionAgregar = QStringLiteral("&Agregar Catego.");
    d.clave.mascara = QStringLiteral("00");
    d.clave.largo = d.clave.ancho = 2;
    // One form serves saving and searching: if the two differed, a key typed the same way could be
    // stored as one text and looked up as another.
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.promptBusqueda = QStringLiteral("Introduzca la clave de la categoría:");
    d.tituloRejilla = QStringLiteral("Catálogo de Categoría del Asunto");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 6500}};
    // Only matters keep a category: its types stay in TipoAsuntos under its key when it goes.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveCatAsunto = ?"),
        QStringLiteral("Imposible eliminar Categoría por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatCategoriaAsuntos");
    d.sinModal = true;
    d.desplazamientoTwips = 500;
    // A category saved into an empty table opens its types only after the grid has been shown and closed.
    d.extras = {{QStringLiteral("CmdTipoAsuntos"), QStringLiteral("Actualizar los tipos de asuntos de ésta categoría"),
        QString(), false, true}};
    return d;
}

void FrmCatCategoriaAsuntos::botonExtra(const QString &, const QVariantList &clave)
{
    // The control's name goes unread because descripcion() declares a single extra button; a
    // second one would have to be told apart here.
    muestraHija(clave, [this](const QString &clavePadre) { return new FrmCatTipoAsuntos(sesion(), clavePadre, this); });
}
