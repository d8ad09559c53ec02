/*
 * Supplies the texts, one-digit key and delete guard for the priorities of matters, and lets
 * PantallaCatalogo run the screen after inicia.
 */
#include "catalogs/FrmCatPrioridadAsunto.h"

FrmCatPrioridadAsunto::FrmCatPrioridadAsunto(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatPrioridadAsunto::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("PrioridadAsunto"), QStringLiteral("CvePrioridadAsunto"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 20);
    d.pantalla = QStringLiteral("FrmCatPrioridadAsunto");
    d.caption = QStringLiteral("Actualización al catálogo de Prioridad del Asunto");
    d.marco = QStringLiteral("Prioridad del Asunto");
    // The mask takes one digit, which fills the whole key, so no zero padding is asked for as in
    // the catalogs with longer keys.
    d.clave.mascara = QStringLiteral("0");
    d.clave.largo = d.clave.ancho = 1;
    d.promptBusqueda = QStringLiteral("Introduzca la clave de la prioridad:");
    d.tituloRejilla = QStringLiteral("Catálogo de Prioridad del Asunto");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 5500}};
    // A matter that records the priority blocks its delete.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CvePrioridadAsunto = ?"),
        QStringLiteral("Imposible eliminar prioridad por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatPrioridadAsunto");
    return d;
}
