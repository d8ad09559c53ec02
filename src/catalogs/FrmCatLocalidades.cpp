/*
 * Describes a child catalog whose rows belong to one municipality. The constructor passes the
 * parent's key to PantallaCatalogo, which puts it before the locality's own key in lookups and
 * writes, so the same locality number can stand under several municipalities.
 */
#include "catalogs/FrmCatLocalidades.h"

#include "db/Dominios.h"

FrmCatLocalidades::FrmCatLocalidades(Sesion &sesion, const QString &clavePadre, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), clavePadre, padre)
{
    inicia();
}

DescripcionCatalogo FrmCatLocalidades::descripcion()
{
    DescripcionCatalogo d = catalogoHijo(QStringLiteral("Localidades"), QStringLiteral("Municipios"),
        QStringLiteral("CveMunicipio"), QStringLiteral("Municipio"), 4, QStringLiteral("CveLocalidad"),
        QStringLiteral("Nombre"), QStringLiteral("Nombre"), 80);
    d.pantalla = QStringLiteral("FrmCatLocalidades");
    d.caption = QStringLiteral("Actualización al catálogo de localidades");
    d.marco = QStringLiteral("Localidad");
    d.captionAgregar = QStringLiteral("&Agregar Localidad");
    d.campos.last().mayusculas = true;
    d.clave.mascara = QStringLiteral("0000");
    d.clave.largo = d.clave.ancho = 4;
    // Saving and searching use the same form, so a "12" typed either way means "0012".
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.promptBusqueda = QStringLiteral("Introduzca la clave de la localidad:");
    d.tituloRejilla = QStringLiteral("Catálogo de Localidades");
    d.anchosTwips
        = {{QStringLiteral("Municipio"), 1000}, {QStringLiteral("Clave"), 1000}, {QStringLiteral("Nombre"), 5000}};
    const QString enAsuntos
        = QStringLiteral("Imposible eliminar Localidad por existir asuntos registrados con esta clave");
    // Each query takes the whole key, municipality first and locality second, in the order of the
    // key columns.
    d.guardias
        = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveMuniInteresado = ? AND CveLocaInteresado = ?"),
               enAsuntos},
            {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveMuniSuscriptor = ? AND CveLocaSuscriptor = ?"),
                enAsuntos}};
    d.reporte = QStringLiteral("CatMunicipiosLocalidades");
    // At 15 twips a pixel, 500 twips move the centred window about 33 pixels right and down.
    d.desplazamientoTwips = 500;
    d.cancelarBuscaClave = true;
    return d;
}
