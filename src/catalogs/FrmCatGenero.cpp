/*
 * Describes the gender catalog as data and leaves the work to PantallaCatalogo: the constructor
 * passes descripcion() to the base, then calls inicia, which loads the first row.
 */
#include "catalogs/FrmCatGenero.h"

FrmCatGenero::FrmCatGenero(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    // The base constructor leaves this call to the derived one, because inicia reads through
    // virtual methods.
    inicia();
}

DescripcionCatalogo FrmCatGenero::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("Genero"), QStringLiteral("CveGenero"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 10);
    d.pantalla = QStringLiteral("FrmCatGenero");
    d.caption = QStringLiteral("Actualización al catálogo de Género");
    d.marco = QStringLiteral("Género");
    d.titulo = Titulo::Tekamo;
    d.clave.mascara = QStringLiteral(">a");
    d.clave.largo = d.clave.ancho = 1;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del género:");
    d.tituloRejilla = QStringLiteral("Catálogo de Género");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 5500}};
    d.guardias = {{QStringLiteral("SELECT 1 FROM Funcionarios WHERE CveGenero = ?"),
        QStringLiteral("Imposible eliminar Género por existir funcionarios registrados con esta clave")}};
    d.reporte = QStringLiteral("CatGenero");
    // Unlike a centred catalog, this one is neither resized nor placed by showEvent.
    d.centrada = false;
    // With a close box, closeEvent and Escape also end the screen.
    d.cajaDeControl = true;
    return d;
}
