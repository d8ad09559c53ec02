/*
 * Sets up the statuses as a plain catalog keyed by a word of up to ten characters instead of a
 * short masked code. The constructor passes descripcion() to PantallaCatalogo, and inicia() then
 * starts the screen.
 */
#include "catalogs/FrmCatEstatusAsunto.h"

#include "db/Dominios.h"

FrmCatEstatusAsunto::FrmCatEstatusAsunto(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatEstatusAsunto::descripcion()
{
    // The plain description comes first because the lines below change parts of it, the key's
    // control among them.
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("EstatusAsunto"), QStringLiteral("CveEstatusAsunto"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 80);
    d.pantalla = QStringLiteral("FrmCatEstatusAsunto");
    d.caption = QStringLiteral("Actualización al catálogo Estatus del Asunto");
    d.marco = QStringLiteral("Estatus del Asunto");
    d.titulo = Titulo::Tekamo;
    d.clave.control = QStringLiteral("txtFields0");
    d.clave.cajaDeTexto = true;
    // Length and width are set together; a longer key needs both raised, and a column that can
    // hold it.
    d.clave.largo = d.clave.ancho = 10;
    d.clave.mayusculas = true;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del estatus:");
    d.tituloRejilla = QStringLiteral("Catálogo de Estatus del Asunto");
    d.anchosTwips = {{QStringLiteral("Clave"), 2000}, {QStringLiteral("Descripción"), 5000}};
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveEstatusAsunto = ?"),
        QStringLiteral("Imposible eliminar Estatus por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatEstatusAsunto");
    d.centrada = false;
    d.cajaDeControl = true;
    return d;
}
