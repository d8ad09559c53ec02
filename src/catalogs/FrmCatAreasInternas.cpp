#include "catalogs/FrmCatAreasInternas.h"

#include "app/Sesion.h"

#include <QLineEdit>

namespace {

const QString Columnas = QStringLiteral("SELECT a.CveAreaInt, a.Nombre, a.CveArea, a.NomResponsable"
                                        " FROM AreasInternas a JOIN Areas b ON a.CveArea = b.CveArea");

CampoCatalogo texto(const QString &columna, const QString &control, const QString &etiqueta, const QString &encabezado)
{
    return campoDeTexto(columna, control, etiqueta, 100, encabezado); // the columns' width
}

} // namespace

FrmCatAreasInternas::FrmCatAreasInternas(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatAreasInternas::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatAreasInternas");
    d.caption = QStringLiteral("Actualización al catálogo de areas internas");
    d.marco = QStringLiteral("Áreas Internas");
    d.titulo = Titulo::SinTitulo;
    d.tabla = QStringLiteral("AreasInternas");
    d.tablaPadre = QStringLiteral("Areas");
    d.origenPadre = OrigenPadre::AreaDelUsuario;
    d.columnasClave = {QStringLiteral("CveArea"), QStringLiteral("CveAreaInt")};
    d.clave.control = QStringLiteral("txtCveAreaInterna");
    d.clave.cajaDeTexto = true;
    d.clave.largo = d.clave.ancho = 3;
    d.clave.origen = OrigenClave::Propuesta;
    d.clave.encabezado = QStringLiteral("Clave Area Interna");
    d.etiquetaClave = QStringLiteral("Clave Área interna:");

    // The area of the record: a list of that one area, never typed into.
    CampoCatalogo area;
    area.columna = QStringLiteral("CveArea");
    area.control = QStringLiteral("cboArea");
    area.etiqueta = QStringLiteral("Área");
    area.tipo = TipoCampo::Lista;
    area.largo = 3;
    area.soloElValor = true;
    area.sqlLista = QStringLiteral("SELECT Nombre, CveArea FROM Areas WHERE CveArea = ?");
    area.encabezado = QStringLiteral("Clave Area");
    d.campos = {area,
        texto(QStringLiteral("Nombre"), QStringLiteral("TxtNombre"), QStringLiteral("Nombre"),
            QStringLiteral("Area Interna")),
        texto(QStringLiteral("NomResponsable"), QStringLiteral("TxtNomResponsable"), QStringLiteral("Responsable:"),
            QStringLiteral("Responsable"))};

    d.sqlLectura = Columnas + QStringLiteral(" WHERE a.CveArea = ? ORDER BY a.CveAreaInt");
    // Every area's internal areas of that key, the first by the area's name.
    d.sqlBusqueda = Columnas + QStringLiteral(" WHERE ") + ClaveSinBlancosFinales(QStringLiteral("a.CveAreaInt"))
        + QStringLiteral(" ORDER BY b.Nombre, a.CveArea");
    d.promptBusqueda = QStringLiteral("Introduzca la clave del Área Interna:");
    d.tituloRejilla = QStringLiteral("Catálogo de Centros de Trabajo");
    d.sqlRejilla = QStringLiteral(
        "SELECT a.CveArea AS \"Clave Area\", b.Nombre AS \"Area\", a.CveAreaInt AS \"Clave Area Interna\","
        " a.Nombre AS \"Area Interna\", a.NomResponsable AS \"Responsable\" FROM AreasInternas a"
        " JOIN Areas b ON a.CveArea = b.CveArea WHERE a.CveArea = ? ORDER BY a.CveAreaInt");
    d.anchosTwips = {{QStringLiteral("Clave Area"), 1000}, {QStringLiteral("Area"), 3000},
        {QStringLiteral("Clave Area Interna"), 1500}, {QStringLiteral("Area Interna"), 2300},
        {QStringLiteral("Responsable"), 2300}};
    const QString rechazo
        = QStringLiteral("Imposible eliminar el CT por existir reisttros almacenados con esta clave en otras tablas");
    // Matters routed to it, its users, and the matters delegated to it.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveArea = ? AND CveAreaInt = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM Usuarios WHERE CveArea = ? AND CveAreaInt = ?"), rechazo},
        {QStringLiteral("SELECT 1 FROM Turno_AreaInterna WHERE CveArea = ? AND CveAreaInt = ?"), rechazo}};
    // Routing to an area goes to its head office.
    d.protegidas = {QStringLiteral("*/000")};
    // A key found stored (another workstation took the proposal meanwhile) empties the name and the responsible;
    // the listing is read again (alRechazarClaveExistente).
    d.claveExistente = Vaciado::Textos;
    d.claveVaciaSeRevisa = true;
    d.corregirSinMoverElFoco = true;
    d.reporte = QStringLiteral("CatAreasInternas");
    return d;
}

void FrmCatAreasInternas::alAgregar()
{
    // A new internal area belongs to the user's area, whatever record a search showed.
    ponValor(QStringLiteral("CveArea"), clavePadre());
}

bool FrmCatAreasInternas::validaGuardado()
{
    // No key to store or correct (its proposal could not be read, say): said, then the listing again.
    if (textoClave().trimmed().isEmpty()) {
        informa(QStringLiteral("El Campo de la Clave del Área Interna no debe estar vacio. Vuelva a intentarlo"));
        muestraPrimeroSinSalirDelModo();
        return false;
    }
    return true;
}

void FrmCatAreasInternas::alRechazarClaveExistente()
{
    // The area's first internal area shows, its browse buttons on, while the screen stays in Agregar: Cancelar
    // goes back, Agregar proposes again.
    limpiaClave(std::nullopt);
    muestraPrimeroSinSalirDelModo();
}

void FrmCatAreasInternas::alGuardar(bool)
{
    // Every save ends showing the area's first internal area.
    recarga(true);
}

bool FrmCatAreasInternas::revisaRespuestaDeBusqueda(const QString &respuesta)
{
    // Measured as the key is looked up, without trailing blanks: "001 " is the key "001".
    if (SinBlancosFinales(respuesta).size() == 3)
        return true;
    sesion().prompts().mensaje(
        QStringLiteral("La clave debe de ser de 3 caracteres"), titulo(), Prompts::Icono::Ninguno);
    return false;
}

QVariantList FrmCatAreasInternas::valoresDeBusqueda(const QString &clave) const
{
    return {clave};
}

QString FrmCatAreasInternas::textoDeAviso(Aviso aviso) const
{
    switch (aviso) {
    case Aviso::ClaveExistente:
        return QStringLiteral("Clave Existente en el catálogo, modifique los datos y vuelva a intentar.");
    case Aviso::ClaveInexistente:
        return QStringLiteral("Clave Inexistente en el Catálogo");
    case Aviso::RegistroAnadido:
        return QStringLiteral("Registro Añadido");
    case Aviso::RegistroActualizado:
        return QStringLiteral("Resgistro Actualizado");
    case Aviso::RegistroEliminado:
        break;
    }
    return PantallaCatalogo::textoDeAviso(aviso);
}

QString FrmCatAreasInternas::tituloDeAviso(Aviso aviso) const
{
    return aviso == Aviso::RegistroActualizado ? sesion().TituloSistema : titulo();
}

QString FrmCatAreasInternas::preguntaDeBaja(const QVariantList &) const
{
    const auto *nombre = findChild<QLineEdit *>(QStringLiteral("TxtNombre"));
    return QStringLiteral("Confirma la eliminación del área interna ") + nombre->text() + QStringLiteral("  ? ");
}

QVariantList FrmCatAreasInternas::parametrosReporte() const
{
    // The area of the record shown, which a search may have taken to another area.
    return {claveGuardada().isEmpty() ? clavePadre() : claveGuardada().first()};
}
