/*
 * Describes a catalog of subscribers kept apart by area, with the user's own area as the parent
 * part of the key. PantallaCatalogo proposes a key on adding, binds the area in front of it in
 * reads and writes, and calls alAgregar to preset the two lists. The columns read, the grid's
 * headings and the fields must agree by name, because values travel between them by column name or
 * heading.
 */
#include "catalogs/FrmCatSuscriptorFrecuente.h"

namespace {

// Builds a field picked from fixed items. A stored value that is not among them shows as no pick,
// since the lookup is by exact text.
CampoCatalogo lista(const QString &columna, const QString &control, const QString &etiqueta,
    const QStringList &elementos, const QString &encabezado)
{
    CampoCatalogo c;
    c.columna = columna;
    c.control = control;
    c.etiqueta = etiqueta;
    c.tipo = TipoCampo::ListaFija;
    c.elementos = elementos;
    c.encabezado = encabezado;
    return c;
}

// Shared by the first read and the search, so that both return each column that muestra looks up
// by name.
const QString Columnas = QStringLiteral("SELECT CveArea, CveSuscriptorF, Nombre, Cargo, Dependencia, EsFrecuente,"
                                        " Genero, CveMunicipio, CveLocalidad FROM SuscriptorFrecuente");

} // namespace

FrmCatSuscriptorFrecuente::FrmCatSuscriptorFrecuente(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatSuscriptorFrecuente::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatSuscriptorFrecuente");
    d.caption = QStringLiteral("Actualización al Catálogo de Suscriptores Frecuentes");
    d.marco = QStringLiteral("Suscriptor Frecuente");
    d.tabla = QStringLiteral("SuscriptorFrecuente");
    d.tablaPadre = QStringLiteral("Areas");
    // The area comes from the session, so this constructor has no parent key to pass on.
    d.origenPadre = OrigenPadre::AreaDelUsuario;
    d.columnasClave = {QStringLiteral("CveArea"), QStringLiteral("CveSuscriptorF")};
    d.clave.mascara = QStringLiteral("000");
    d.clave.largo = d.clave.ancho = 3;
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
    d.clave.origen = OrigenClave::Propuesta;
    // After a refused proposal the key box opens for typing; without this flag it would stay
    // closed.
    d.clave.tecleadaTrasRechazo = true;

    // One control stands for two columns: the municipality is the field's own column and the
    // locality travels beside it in reads, comparisons and writes.
    CampoCatalogo lugar;
    lugar.columna = QStringLiteral("CveMunicipio");
    lugar.columnaLocalidad = QStringLiteral("CveLocalidad");
    lugar.control = QStringLiteral("CmbMuniLocaSuscriptorF");
    lugar.tipo = TipoCampo::MuniLoca;
    lugar.encabezado = QStringLiteral("Clave_Mpio");
    lugar.encabezadoLocalidad = QStringLiteral("Clave_Loc");
    d.campos = {campoDeTexto(QStringLiteral("Nombre"), QStringLiteral("txtFields1"), QStringLiteral("Nombre"), 60,
                    QStringLiteral("Nombre")),
        campoDeTexto(QStringLiteral("Cargo"), QStringLiteral("txtFields2"), QStringLiteral("Cargo"), 100,
            QStringLiteral("Cargo")),
        campoDeTexto(QStringLiteral("Dependencia"), QStringLiteral("txtFields3"), QStringLiteral("Dependencia"), 80,
            QStringLiteral("Dependencia")),
        lista(QStringLiteral("EsFrecuente"), QStringLiteral("CmbSiNo"), QStringLiteral("Es frecuente?"),
            {QStringLiteral("SI"), QStringLiteral("NO")}, QStringLiteral("Frecuente")),
        lista(QStringLiteral("Genero"), QStringLiteral("CmbHM"), QStringLiteral("Género"),
            {QStringLiteral("H"), QStringLiteral("M")}, QStringLiteral("Género")),
        lugar};

    // Ordered like the grid, so the record shown first is the first by name, not the one with the
    // lowest key.
    d.sqlLectura = Columnas + QStringLiteral(" WHERE CveArea = ? ORDER BY Nombre, CveSuscriptorF");
    // Placeholders in the order of the bound values: the area first, then the key looked for.
    d.sqlBusqueda = Columnas + QStringLiteral(" WHERE CveArea = ? AND ")
        + ClaveSinBlancosFinales(QStringLiteral("CveSuscriptorF"));
    d.promptBusqueda = QStringLiteral("Introduzca la clave del suscriptor frecuente:");
    d.tituloRejilla = QStringLiteral("Catálogo de Suscriptores Frecuentes");
    // Inner joins bring the names of the municipality and locality, so a row is listed when both
    // exist in their catalogs. Only the two keys go back into the fields on closing the grid; the
    // names are for reading.
    d.sqlRejilla = QStringLiteral(
        "SELECT a.CveSuscriptorF AS \"Clave\", a.Nombre AS \"Nombre\", a.Cargo AS \"Cargo\", a.Dependencia AS"
        " \"Dependencia\", a.EsFrecuente AS \"Frecuente\", a.Genero AS \"Género\", a.CveMunicipio AS \"Clave_Mpio\","
        " b.Nombre AS \"Municipio\", a.CveLocalidad AS \"Clave_Loc\", c.Nombre AS \"Localidad\""
        " FROM SuscriptorFrecuente a JOIN Municipios b ON a.CveMunicipio = b.CveMunicipio"
        " JOIN Localidades c ON a.CveMunicipio = c.CveMunicipio AND a.CveLocalidad = c.CveLocalidad"
        " WHERE a.CveArea = ? ORDER BY a.Nombre, a.CveSuscriptorF");
    d.anchosTwips = {{QStringLiteral("Clave"), 500}, {QStringLiteral("Nombre"), 2000}, {QStringLiteral("Cargo"), 2000},
        {QStringLiteral("Dependencia"), 2000}, {QStringLiteral("Frecuente"), 500}, {QStringLiteral("Género"), 500},
        {QStringLiteral("Clave_Mpio"), 550}, {QStringLiteral("Municipio"), 2000}, {QStringLiteral("Clave_Loc"), 550},
        {QStringLiteral("Localidad"), 2000}};
    // Nothing refers to a subscriber: the capture copies its data into the matter.
    // No key typed (after a refused proposal): nothing happens. A key found stored empties the key, the three
    // text boxes and the municipality and locality; the two lists keep their picks.
    d.claveVacia = Vaciado::Nada;
    d.claveExistente = Vaciado::TextosYLugar;
    d.reporte = QStringLiteral("CatSuscriptorFrecuente");
    return d;
}

// Agregar calls this last, after emptying the lists, so the picks made here remain as the starting
// values of a new subscriber.
void FrmCatSuscriptorFrecuente::alAgregar()
{
    ponValor(QStringLiteral("EsFrecuente"), QStringLiteral("SI"));
    ponValor(QStringLiteral("Genero"), QStringLiteral("H"));
}

QVariantList FrmCatSuscriptorFrecuente::parametrosReporte() const
{
    // Only the user's area is printed.
    return {clavePadre()};
}
