#include "catalogs/frmCatCargos.h"

frmCatCargos::frmCatCargos(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo frmCatCargos::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("frmCatCargos");
    d.caption = QStringLiteral("Actualización al catálogo de Cargos");
    d.marco = QStringLiteral("Cargo");
    d.tabla = QStringLiteral("Cargos");
    d.columnasClave = {QStringLiteral("CveCargo")};
    d.clave.mascara = QStringLiteral("000");
    d.clave.largo = 3;
    d.clave.ancho = 3;
    d.clave.paraGuardar = FormaClave::Ceros;
    d.clave.paraBuscar = FormaClave::Ceros;
    d.campos = {campoDeTexto(QStringLiteral("Descripcion"), QStringLiteral("Nombre"), 80)};
    d.sqlLectura = QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos ORDER BY CveCargo");
    d.sqlBusqueda = QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos WHERE CveCargo = ?");
    d.promptBusqueda = QStringLiteral("Introduzca la clave del cargo:");
    d.tituloRejilla = QStringLiteral("Catálogo de Cargos");
    d.sqlRejilla
        = QStringLiteral("SELECT CveCargo AS \"Clave\", Descripcion AS \"Descripción\" FROM Cargos ORDER BY CveCargo");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 6000}};
    const QString rechazo
        = QStringLiteral("Imposible eliminar Cargo por existir registros almacenados con esta clave en otras tablas");
    d.guardias = {{QStringLiteral("SELECT 1 FROM Funcionarios WHERE CveCargo = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveCargo = ?"), rechazo}};
    d.reporte = QStringLiteral("CatCargos");
    return d;
}
