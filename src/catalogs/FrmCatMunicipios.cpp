/*
 * Describes the municipality catalog and opens the localities of the record shown.
 * PantallaCatalogo runs the editing; its extra button comes back through botonExtra with the key
 * of the current record, which becomes the parent key of the child screen.
 */
#include "catalogs/FrmCatMunicipios.h"

#include "catalogs/FrmCatLocalidades.h"
#include "db/Dominios.h"

FrmCatMunicipios::FrmCatMunicipios(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatMunicipios::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("Municipios"), QStringLiteral("CveMunicipio"),
        QStringLiteral("Nombre"), QStringLiteral("Nombre"), 40);
    d.pantalla = QStringLiteral("FrmCatMunicipios");
    d.caption = QStringLiteral("Actualización al catálogo de municipios");
    d.marco = QStringLiteral("Municipio");
    d.captionAgregar = QStringLiteral("&Agregar Mpio.");
    d.campos.first().mayusculas = true;
    d.campos.first().encabezado = QStringLiteral("Nombre");
    // The aliases must match the headings in the description, since CierraGrid copies a picked row
    // back into the fields by heading.
    d.sqlRejilla = QStringLiteral(
        "SELECT CveMunicipio AS \"Clave\", Nombre AS \"Nombre\" FROM Municipios ORDER BY CveMunicipio");
    d.clave.mascara = QStringLiteral("000");
    d.clave.largo = d.clave.ancho = 3;
    // Zeros fill the key to three places for saving and searching alike: "7" becomes "007".
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del municipio:");
    d.tituloRejilla = QStringLiteral("Catálogo de Municipios");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Nombre"), 5500}};
    const QString enAsuntos
        = QStringLiteral("Imposible eliminar Municipio por existir asuntos registrados con esta clave");
    // Only matters keep a municipality: its localities stay in Localidades under its key when it goes.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveMuniInteresado = ?"), enAsuntos},
        {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveMuniSuscriptor = ?"), enAsuntos}};
    d.reporte = QStringLiteral("CatMunicipios");
    d.sinModal = true;
    // A municipality saved into an empty table opens its localities only after the grid has been shown and closed.
    d.extras = {{QStringLiteral("CmdLocalidad"), QStringLiteral("Actualizar datos de localidades de éste Mpio."),
        QString(), false, true}};
    return d;
}

// With a single extra button the control's name needs no check. The child gets this window as its
// parent and is built only when muestraHija calls the function, which also deletes it afterwards.
void FrmCatMunicipios::botonExtra(const QString &, const QVariantList &clave)
{
    muestraHija(clave, [this](const QString &clavePadre) { return new FrmCatLocalidades(sesion(), clavePadre, this); });
}
