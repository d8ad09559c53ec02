/*
 * Sets up the officials' screen, whose records point to areas, dependencies, posts, genders and a
 * municipality with its locality. The constructor passes descripcion() to PantallaCatalogo, and
 * inicia() then starts the screen. Reading and searching share one column list and one set of
 * joins, while the grid adds the names behind the keys. Before a save, validaGuardado checks that
 * no required value is missing.
 */
#include "catalogs/FrmCatFuncionarios.h"

namespace {

// Builds a list field whose pick stays when a new official is begun, so several officials of one
// area and dependency can be entered without choosing them again.
CampoCatalogo lista(const QString &columna, const QString &control, const QString &etiqueta, int largo,
    const QString &sql, const QString &encabezado)
{
    CampoCatalogo c = campoDeLista(columna, control, etiqueta, largo, sql, encabezado);
    c.conservaEnAlta = true;
    return c;
}

// Only officials whose area, dependency, post and gender are in their catalogs are listed and found.
const QString Origen = QStringLiteral(
    " FROM Funcionarios a JOIN Areas b ON a.CveArea = b.CveArea JOIN Dependencias c ON a.CveDependencia ="
    " c.CveDependencia JOIN Cargos d ON a.CveCargo = d.CveCargo JOIN Genero e ON a.CveGenero = e.CveGenero");
// Shared by sqlLectura and sqlBusqueda, so a record found by key fills the same fields as one that
// is browsed to. It holds the column of each entry in d.campos, the locality included; a field
// added there needs its column here too. The alias "a" comes from Origen.
const QString Columnas = QStringLiteral("SELECT a.CveFuncionario, a.Nombre, a.CveArea, a.CveDependencia, a.CveCargo,"
                                        " a.CveGenero, a.Correo, a.Activo, a.CveMunicipio, a.CveLocalidad");

} // namespace

FrmCatFuncionarios::FrmCatFuncionarios(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    // Called once the base is built and this class's overrides are in force, so a virtual call
    // made from it can reach validaGuardado.
    inicia();
}

DescripcionCatalogo FrmCatFuncionarios::descripcion()
{
    // Starts from an empty description, not from catalogoPlano: nine columns besides the key do
    // not fit a key and a description, so the table, key column, fields and queries are all
    // spelled out.
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatFuncionarios");
    d.caption = QStringLiteral("Actualización al catálogo de Funcionarios");
    d.marco = QStringLiteral("Funcionario");
    d.tabla = QStringLiteral("Funcionarios");
    d.columnasClave = {QStringLiteral("CveFuncionario")};
    d.clave.mascara = QStringLiteral("000");
    d.clave.largo = d.clave.ancho = 3;
    // The same form is used on both sides: whatever text "7" becomes when it is saved, it becomes
    // again when it is searched for.
    d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;

    // The choices are fixed here and not read from a catalog table, so no query or key length is
    // given.
    CampoCatalogo activo;
    activo.columna = QStringLiteral("Activo");
    activo.control = QStringLiteral("Combo14");
    activo.etiqueta = QStringLiteral("Activo");
    activo.tipo = TipoCampo::ListaFija;
    activo.elementos = {QStringLiteral("SI"), QStringLiteral("NO")};
    activo.conservaEnAlta = true;
    activo.encabezado = QStringLiteral("Activo");
    // One control fills two columns. The municipality and the locality belong together, as a
    // locality is identified by both keys: the grid's join to Localidades compares the two.
    CampoCatalogo lugar;
    lugar.columna = QStringLiteral("CveMunicipio");
    lugar.columnaLocalidad = QStringLiteral("CveLocalidad");
    lugar.control = QStringLiteral("CmbMuniLocaFuncionario");
    lugar.tipo = TipoCampo::MuniLoca;
    lugar.encabezado = QStringLiteral("Clave_Mpio");
    lugar.encabezadoLocalidad = QStringLiteral("Clave_Loc");
    // The headings given to these fields repeat the aliases in sqlRejilla, such as "Clave_Dep" for
    // CveDependencia; rename one and the other has to follow.
    d.campos = {campoDeTexto(QStringLiteral("Nombre"), QStringLiteral("txtFields1"), QStringLiteral("Nombre"), 60,
                    QStringLiteral("Nombre")),
        lista(QStringLiteral("CveArea"), QStringLiteral("Combo10"), QStringLiteral("Área"), 3,
            QStringLiteral("SELECT Nombre, CveArea FROM Areas ORDER BY Nombre"), QStringLiteral("Clave_Área")),
        lista(QStringLiteral("CveDependencia"), QStringLiteral("Combo11"), QStringLiteral("Dependencia"), 3,
            QStringLiteral("SELECT Nombre, CveDependencia FROM Dependencias ORDER BY Nombre"),
            QStringLiteral("Clave_Dep")),
        lista(QStringLiteral("CveCargo"), QStringLiteral("Combo12"), QStringLiteral("Cargo"), 3,
            QStringLiteral("SELECT Descripcion, CveCargo FROM Cargos ORDER BY Descripcion"),
            QStringLiteral("Clave_Cargo")),
        lista(QStringLiteral("CveGenero"), QStringLiteral("Combo13"), QStringLiteral("Género"), 1,
            QStringLiteral("SELECT Descripcion, CveGenero FROM Genero ORDER BY Descripcion"),
            QStringLiteral("Clave_Género")),
        campoDeTexto(QStringLiteral("Correo"), QStringLiteral("txtFields2"), QStringLiteral("Correo"), 40,
            QStringLiteral("Correo")),
        activo, lugar};

    // The key settles the order of officials who share a name, so browsing keeps the same sequence
    // from one reading to the next.
    d.sqlLectura = Columnas + Origen + QStringLiteral(" ORDER BY a.Nombre, a.CveFuncionario");
    d.sqlBusqueda
        = Columnas + Origen + QStringLiteral(" WHERE ") + ClaveSinBlancosFinales(QStringLiteral("a.CveFuncionario"));
    d.promptBusqueda = QStringLiteral("Introduzca la clave del funcionario:");
    d.tituloRejilla = QStringLiteral("Catálogo de Funcionarios");
    // Origen already joins the area, dependency, post and gender, aliased b to e; f and g are
    // added here for the place names. As these are inner joins too, the grid lists only officials
    // whose municipality and locality are in their catalogs, a condition sqlLectura does not set.
    d.sqlRejilla
        = QStringLiteral(
              "SELECT a.CveFuncionario AS \"Clave\", a.Nombre AS \"Nombre\", a.CveArea AS \"Clave_Área\", b.Nombre AS"
              " \"Área\", a.CveDependencia AS \"Clave_Dep\", c.Nombre AS \"Dependencia\", a.CveCargo AS "
              "\"Clave_Cargo\","
              " d.Descripcion AS \"Cargo\", a.CveGenero AS \"Clave_Género\", e.Descripcion AS \"Género\","
              " a.Correo AS \"Correo\", a.Activo AS \"Activo\", a.CveMunicipio AS \"Clave_Mpio\", f.Nombre AS"
              " \"Municipio\", a.CveLocalidad AS \"Clave_Loc\", g.Nombre AS \"Localidad\"")
        + Origen
        + QStringLiteral(" JOIN Municipios f ON a.CveMunicipio = f.CveMunicipio JOIN Localidades g ON"
                         " a.CveLocalidad = g.CveLocalidad AND a.CveMunicipio = g.CveMunicipio"
                         " ORDER BY a.Nombre, a.CveFuncionario");
    // Widths are matched to columns by heading, so each name must equal an alias in sqlRejilla.
    // They are in twips, 1440 to the inch: the sixteen add up to 17350, about 12 inches.
    d.anchosTwips = {{QStringLiteral("Clave"), 500}, {QStringLiteral("Nombre"), 2100},
        {QStringLiteral("Clave_Área"), 500}, {QStringLiteral("Área"), 1500}, {QStringLiteral("Clave_Dep"), 500},
        {QStringLiteral("Dependencia"), 1500}, {QStringLiteral("Clave_Cargo"), 500}, {QStringLiteral("Cargo"), 1500},
        {QStringLiteral("Clave_Género"), 500}, {QStringLiteral("Género"), 1500}, {QStringLiteral("Correo"), 2100},
        {QStringLiteral("Activo"), 550}, {QStringLiteral("Clave_Mpio"), 550}, {QStringLiteral("Municipio"), 1500},
        {QStringLiteral("Clave_Loc"), 550}, {QStringLiteral("Localidad"), 1500}};
    const QString rechazo = QStringLiteral(
        "Imposible eliminar Funcionario por existir registros almacenados con esta clave en otras tablas");
    // Either query finding a row is enough to refuse the deletion: the official received a copy,
    // or a matter names him or her. Both take the key as their one parameter.
    d.guardias = {{QStringLiteral("SELECT 1 FROM CopiaFuncionario WHERE cveFuncionario = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveFuncionario = ?"), rechazo}};
    // No key typed: nothing happens. A key found stored empties the key, the name and the e-mail; the lists and
    // the municipality and locality keep their picks.
    d.claveVacia = Vaciado::Nada;
    d.reporte = QStringLiteral("TKMSRepCatFuncionarios");
    return d;
}

// Returning false stops the save. The check is the same for a new official and a corrected one, as
// the editing mode is not consulted.
bool FrmCatFuncionarios::validaGuardado()
{
    // A list of a catalog left without a pick would store an empty key, which the catalogs refuse (an official
    // without them is never listed or found). "Activo" is no key: left without a pick, it is stored empty.
    return !faltaValorObligatorio();
}
