/*
 * Supplies the texts, two-digit key and delete guard for the origins of documents, and lets
 * PantallaCatalogo run the screen after inicia.
 */
#include "catalogs/FrmCatOrigenDocto.h"

#include "db/Dominios.h"

FrmCatOrigenDocto::FrmCatOrigenDocto(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatOrigenDocto::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("OrigenDocto"), QStringLiteral("CveOrigenDocto"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 50);
    d.pantalla = QStringLiteral("FrmCatOrigenDocto");
    d.caption = QStringLiteral("Actualización al catálogo de Origen del Documento");
    d.marco = QStringLiteral("Origen del Documento");
    d.clave.mascara = QStringLiteral("00");
    d.clave.largo = d.clave.ancho = 2;
    // One form for both uses lets a search find what a save stored: "5" becomes "05" in either
    // case.
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del origen:");
    d.tituloRejilla = QStringLiteral("Catálogo de Origen del Documento");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 5500}};
    // A matter that uses the origin blocks the delete, and the second text tells the user why.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveOrigenDocto = ?"),
        QStringLiteral("Imposible eliminar Origen por existir Doctos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatOrigenDocto");
    return d;
}
