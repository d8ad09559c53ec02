/*
 * Sets up the dependencies as a plain catalog of a three-place key and a name of up to 50
 * characters. The class adds only its description: the constructor passes it to PantallaCatalogo,
 * and inicia() then starts the screen.
 */
#include "catalogs/FrmCatDependencias.h"

FrmCatDependencias::FrmCatDependencias(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatDependencias::descripcion()
{
    // catalogoPlano fills in the table, the key column and the name field; the assignments below
    // complete or replace what it returns, so they have to follow it.
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("Dependencias"), QStringLiteral("CveDependencia"),
        QStringLiteral("Nombre"), QStringLiteral("Nombre"), 50);
    d.pantalla = QStringLiteral("FrmCatDependencias");
    d.caption = QStringLiteral("Actualización al catálogo de Dependencias");
    d.marco = QStringLiteral("Dependencia");
    d.clave.mascara = QStringLiteral("000");
    d.clave.largo = d.clave.ancho = 3;
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.promptBusqueda = QStringLiteral("Introduzca la clave de la dependencia:");
    d.tituloRejilla = QStringLiteral("Catálogo de Dependencias");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 5000}};
    const QString rechazo = QStringLiteral(
        "Imposible eliminar Dependencia por existir registros almacenados con esta clave en otras tablas");
    // Each query takes the key as its one parameter.
    d.guardias = {{QStringLiteral("SELECT 1 FROM Funcionarios WHERE CveDependencia = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveDependencia = ?"), rechazo}};
    d.reporte = QStringLiteral("CatDependencias");
    return d;
}
