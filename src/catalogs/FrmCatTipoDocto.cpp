/*
 * Describes the catalog of document types, which extends the plain key-and-description catalog
 * with a second field for the grammatical article. Adding that field means giving the read, search
 * and grid statements in full as well, so that each of them returns the extra column to
 * PantallaCatalogo.
 */
#include "catalogs/FrmCatTipoDocto.h"

#include "db/Dominios.h"

FrmCatTipoDocto::FrmCatTipoDocto(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatTipoDocto::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("TipoDocto"), QStringLiteral("CveTipoDocto"),
        QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 25);
    d.pantalla = QStringLiteral("FrmCatTipoDocto");
    d.caption = QStringLiteral("Actualización al catálogo de Tipo de Documento");
    d.marco = QStringLiteral("Tipo de Documento");
    // A fixed list limits the article to two values. A stored value other than these shows as no
    // pick.
    CampoCatalogo articulo;
    articulo.columna = QStringLiteral("GeneroDocto");
    articulo.control = QStringLiteral("Combo10");
    articulo.etiqueta = QStringLiteral("Género");
    articulo.tipo = TipoCampo::ListaFija;
    articulo.elementos = {QStringLiteral("el"), QStringLiteral("la")};
    // Agregar keeps the article shown: a new type saved without a choice takes it.
    articulo.conservaEnAlta = true;
    articulo.encabezado = QStringLiteral("Género");
    d.campos << articulo;
    // muestra reads the article from the row by its column name; left out of this list, the field
    // would show empty.
    d.sqlLectura = QStringLiteral("SELECT CveTipoDocto, Descripcion, GeneroDocto FROM TipoDocto ORDER BY CveTipoDocto");
    d.sqlBusqueda = QStringLiteral("SELECT CveTipoDocto, Descripcion, GeneroDocto FROM TipoDocto WHERE ")
        + ClaveSinBlancosFinales(QStringLiteral("CveTipoDocto"));
    // The alias of the article equals its heading above, which lets CierraGrid bring it back from
    // the picked row.
    d.sqlRejilla = QStringLiteral("SELECT CveTipoDocto AS \"Clave\", Descripcion AS \"Descripción\", GeneroDocto AS "
                                  "\"Género\" FROM TipoDocto ORDER BY CveTipoDocto");
    d.clave.mascara = QStringLiteral("00");
    d.clave.largo = d.clave.ancho = 2;
    // "2" is saved and searched as "02".
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del tipo:");
    d.tituloRejilla = QStringLiteral("Catálogo de Tipo del Documento");
    d.anchosTwips
        = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 4000}, {QStringLiteral("Género"), 1500}};
    // The guard concerns the key alone; the article plays no part in whether a type may be
    // deleted.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveTipoDocto = ?"),
        QStringLiteral("Imposible eliminar tipo de documento por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatTipoDocto");
    return d;
}
