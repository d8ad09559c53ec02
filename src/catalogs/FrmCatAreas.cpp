#include "catalogs/FrmCatAreas.h"

#include "app/Sesion.h"
#include "db/ErrorBD.h"
#include "db/procedures/Organizacion.h"

namespace {

// Rows to recover and first folio: digits in a masked box, which may be left empty like every field but the key
// (no rows to recover; the first folio 00001).
CampoCatalogo cifras(
    const QString &columna, const QString &control, const QString &etiqueta, int largo, const QString &encabezado)
{
    CampoCatalogo c = campoDeTexto(columna, control, etiqueta, largo, encabezado);
    c.mascara = QString(largo, QLatin1Char('0'));
    // A key found stored empties the rest, not these.
    c.quedaAlRechazar = true;
    return c;
}

const QString Columnas
    = QStringLiteral("SELECT CveArea, Nombre, Domicilio, Telefono, TipoArea, RegsARecuperar, FolioInicial FROM Areas");

} // namespace

FrmCatAreas::FrmCatAreas(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatAreas::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatAreas");
    d.caption = QStringLiteral("Actualización al Catálogo de Áreas");
    d.marco = QStringLiteral("Área");
    d.tabla = QStringLiteral("Areas");
    d.columnasClave = {QStringLiteral("CveArea")};
    d.clave.mascara = QStringLiteral("000");
    d.clave.largo = d.clave.ancho = 3;
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;

    CampoCatalogo tipo;
    tipo.columna = QStringLiteral("TipoArea");
    tipo.control = QStringLiteral("Combo1");
    tipo.etiqueta = QStringLiteral("Tipo de Área");
    tipo.tipo = TipoCampo::ListaFija;
    tipo.elementos = {QStringLiteral("SP"), QStringLiteral("NORMAL")};
    tipo.editable = true;
    tipo.largo = 10; // the column's width
    tipo.encabezado = QStringLiteral("Tipo");
    CampoCatalogo regs = cifras(QStringLiteral("RegsARecuperar"), QStringLiteral("MskRegARecuperar"),
        QStringLiteral("Regs. a recuperar:"), 3, QStringLiteral("Regs. a Rec."));
    regs.numerico = true;
    d.campos = {campoDeTexto(QStringLiteral("Nombre"), QStringLiteral("txtFields1"), QStringLiteral("Nombre"), 100,
                    QStringLiteral("Nombre")),
        campoDeTexto(QStringLiteral("Domicilio"), QStringLiteral("txtFields2"), QStringLiteral("Domicilio"), 60,
            QStringLiteral("Domicilio")),
        campoDeTexto(QStringLiteral("Telefono"), QStringLiteral("txtFields3"), QStringLiteral("Teléfono"), 50,
            QStringLiteral("Teléfono")),
        tipo, regs,
        cifras(QStringLiteral("FolioInicial"), QStringLiteral("MskFolioInicial"), QStringLiteral("Folio inicial:"), 5,
            QStringLiteral("Folio Ini."))};

    // No key typed: all seven fields empty (a key found stored keeps the rows to recover and the first folio).
    d.claveVacia = Vaciado::Todo;
    d.sqlLectura = Columnas + QStringLiteral(" ORDER BY CveArea");
    d.sqlBusqueda = Columnas + QStringLiteral(" WHERE ") + ClaveSinBlancosFinales(QStringLiteral("CveArea"));
    d.promptBusqueda = QStringLiteral("Introduzca la clave del área:");
    d.tituloRejilla = QStringLiteral("Catálogo de Areas");
    d.sqlRejilla = QStringLiteral(
        "SELECT CveArea AS \"Clave\", Nombre AS \"Nombre\", Domicilio AS \"Domicilio\", Telefono AS \"Teléfono\","
        " TipoArea AS \"Tipo\", RegsARecuperar AS \"Regs. a Rec.\", FolioInicial AS \"Folio Ini.\" FROM Areas"
        " ORDER BY CveArea");
    d.anchosTwips = {{QStringLiteral("Clave"), 500}, {QStringLiteral("Nombre"), 2000},
        {QStringLiteral("Domicilio"), 2000}, {QStringLiteral("Teléfono"), 2000}, {QStringLiteral("Tipo"), 1000},
        {QStringLiteral("Regs. a Rec."), 1000}, {QStringLiteral("Folio Ini."), 1000}};
    const QString rechazo
        = QStringLiteral("Imposible eliminar Area por existir registros almacenados con esta clave en otras tablas");
    // Besides the officials, matters routed to it and users: the matters it captured, and the internal areas
    // that matters were delegated to, which would otherwise go with it.
    d.guardias = {{QStringLiteral("SELECT 1 FROM Funcionarios WHERE CveArea = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveArea = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM Usuarios WHERE CveArea = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveAreaEnt = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM Turno_AreaInterna WHERE CveArea = ?"), rechazo}};
    // What belongs to the area alone goes with it: nothing of it is left for a later area of the same key.
    d.dependientes = {QStringLiteral("AreasInternas"), QStringLiteral("SuscriptorFrecuente"),
        QStringLiteral("FuncionariosFrecuentes"), QStringLiteral("OpcionesArea"), QStringLiteral("FoliosArea")};
    d.reporte = QStringLiteral("CatAreas");
    d.extras = {{QStringLiteral("CmdCrearArea000"), QStringLiteral("Crear Area 000"), QString(), true}};
    return d;
}

void FrmCatAreas::botonExtra(const QString &, const QVariantList &clave)
{
    // Enabled only while a stored area is shown (Browse or the grid over it).
    try {
        switch (CreaAreaInterna000(sesion().conexion(), clave.last().toString())) {
        case ResultadoArea000::Creada:
            MensajeInformativo(sesion().prompts(), QStringLiteral("EL area 000 se creo correctamente."));
            return;
        case ResultadoArea000::YaCreada:
            MensajeInformativo(sesion().prompts(), QStringLiteral("EL area ya ha sido creada con anterioridad"));
            return;
        case ResultadoArea000::AreaInexistente:
            informa(textoDeAviso(Aviso::ClaveInexistente));
            recarga(true);
            return;
        }
    } catch (const ErrorBD &e) {
        fallaEscritura(e);
    }
}
