/*
 * Sets up the catalog screen for the Cargos table: the constructor hands the base a filled-in
 * description and then calls inicia(), and what is particular to this catalog stands in that
 * description.
 */
#include "catalogs/frmCatCargos.h"

frmCatCargos::frmCatCargos(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo frmCatCargos::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("Cargos"), QStringLiteral("CveCargo"),
        QStringLiteral("Descripcion"), QStringLiteral("Nombre"), 80);
    d.pantalla = QStringLiteral("frmCatCargos");
    d.caption = QStringLiteral("Actualización al catálogo de Cargos");
    d.marco = QStringLiteral("Cargo");
    d.clave.mascara = QStringLiteral("000");
    d.clave.largo = d.clave.ancho = 3;
    // Saving and searching share one key form; if they differed, a key could be stored one way and
    // looked up another.
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del cargo:");
    d.tituloRejilla = QStringLiteral("Catálogo de Cargos");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 6000}};
    const QString rechazo
        = QStringLiteral("Imposible eliminar Cargo por existir registros almacenados con esta clave en otras tablas");
    // One query per table; both give the same refusal, so the message does not tell which table
    // holds the key.
    d.guardias = {{QStringLiteral("SELECT 1 FROM Funcionarios WHERE CveCargo = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveCargo = ?"), rechazo}};
    d.reporte = QStringLiteral("CatCargos");
    return d;
}
