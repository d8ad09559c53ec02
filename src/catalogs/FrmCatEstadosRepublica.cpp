/*
 * Sets up the states as a plain catalog with a key of at most two letters and a name of up to 20
 * characters. Everything particular to it is in descripcion(), which the constructor passes to the
 * base before inicia() runs.
 */
#include "catalogs/FrmCatEstadosRepublica.h"

#include "db/Dominios.h"

FrmCatEstadosRepublica::FrmCatEstadosRepublica(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatEstadosRepublica::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("EstadosRepublica"), QStringLiteral("CveEstadoRepublica"),
        QStringLiteral("Nombre"), QStringLiteral("Nombre"), 20);
    d.pantalla = QStringLiteral("FrmCatEstadosRepublica");
    d.caption = QStringLiteral("Actualización al catálogo Estados de la República");
    d.marco = QStringLiteral("Estado de la República");
    // The ">" turns the letters after it into capitals, so "ab" is entered as "AB".
    d.clave.mascara = QStringLiteral(">aa");
    d.clave.largo = d.clave.ancho = 2;
    // Saving and searching share one form, so that a one-letter key is looked up just as it was
    // stored.
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::BlancosIzquierda;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del estado:");
    d.tituloRejilla = QStringLiteral("Catálogo de Estados de la República");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 5000}};
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveEstadoRepublica = ?"),
        QStringLiteral("Imposible eliminar Estado por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("TKMSRepCatEdosRep");
    return d;
}
