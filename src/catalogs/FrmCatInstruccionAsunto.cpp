/*
 * Supplies the texts, key shape and delete guard for a one-letter instruction catalog;
 * PantallaCatalogo does the reading, editing and saving once the constructor calls inicia.
 */
#include "catalogs/FrmCatInstruccionAsunto.h"

FrmCatInstruccionAsunto::FrmCatInstruccionAsunto(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatInstruccionAsunto::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("InstruccionAsunto"), QStringLiteral("CveInstruccionAsunto"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 60);
    d.pantalla = QStringLiteral("FrmCatInstruccionAsunto");
    d.caption = QStringLiteral("Actualización al catálogo de Instrucción del Asunto");
    d.marco = QStringLiteral("Instrucción del Asunto");
    // In Qt's mask syntax ">" turns what follows into capitals and "a" takes one optional letter,
    // so an "r" typed becomes "R".
    d.clave.mascara = QStringLiteral(">a");
    d.clave.largo = d.clave.ancho = 1;
    d.promptBusqueda = QStringLiteral("Introduzca la clave de la instrucción:");
    d.tituloRejilla = QStringLiteral("Catálogo de Instruccion del Asunto");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 5500}};
    // Its one placeholder takes the key, which is a single column here.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveInstruccionAsunto = ?"),
        QStringLiteral("Imposible eliminar Instruccion por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatInstruccionAsunto");
    return d;
}
