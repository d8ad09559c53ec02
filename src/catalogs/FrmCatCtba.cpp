#include "catalogs/FrmCatCtba.h"

#include "app/Sesion.h"

#include <QLineEdit>

namespace {

constexpr int LargoCT = 10;

CampoCatalogo texto(const QString &columna, const QString &control, const QString &etiqueta, const QString &encabezado)
{
    CampoCatalogo c = campoDeTexto(columna, control, etiqueta, 100, encabezado); // the columns' width
    c.mayusculas = true;
    return c;
}

CampoCatalogo lista(
    const QString &columna, const QString &control, const QString &etiqueta, int largo, const QString &sql)
{
    CampoCatalogo c = campoDeLista(columna, control, etiqueta, largo, sql);
    // A new work centre starts where the one shown lies.
    c.conservaEnAlta = true;
    return c;
}

// Only work centres in a locality of their municipality are listed and found.
const QString Origen = QStringLiteral(" FROM Ctba c JOIN Localidades b ON b.CveLocalidad = c.CveLocalidad AND"
                                      " b.CveMunicipio = c.CveMunicipio JOIN Municipios a ON"
                                      " a.CveMunicipio = b.CveMunicipio");
const QString Columnas = QStringLiteral("SELECT c.CT, c.CveMunicipio, c.CveLocalidad, c.Nombre, c.Direccion");

} // namespace

FrmCatCtba::FrmCatCtba(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo FrmCatCtba::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatCtba");
    d.caption = QStringLiteral("Actualización al catálogo de Centros de Trabajo");
    d.marco = QStringLiteral("Centro  de Trabajo");
    d.titulo = Titulo::SinTitulo;
    d.tabla = QStringLiteral("Ctba");
    d.columnasClave = {QStringLiteral("CT")};
    d.clave.control = QStringLiteral("txtCtba");
    d.clave.cajaDeTexto = true;
    d.clave.letrasVisibles = LargoCT + 4;
    d.clave.mayusculas = true;
    // Stored as typed, blanks included; a key that differs from a stored one only by the blanks around it is
    // that key.
    d.clave.comparadaSinBlancos = true;
    d.clave.encabezado = QStringLiteral("Clave CT");
    d.etiquetaClave = QStringLiteral("CT");
    d.claveVaciaSeRevisa = true;

    CampoCatalogo municipio = lista(QStringLiteral("CveMunicipio"), QStringLiteral("cmbMunicipio"),
        QStringLiteral("Municipio"), 3, QStringLiteral("SELECT Nombre, CveMunicipio FROM Municipios ORDER BY Nombre"));
    municipio.encabezado = QStringLiteral("Clave Municipio");
    CampoCatalogo localidad
        = lista(QStringLiteral("CveLocalidad"), QStringLiteral("cmbLocalidad"), QStringLiteral("Localidad"), 4,
            QStringLiteral("SELECT Nombre, CveLocalidad FROM Localidades WHERE CveMunicipio = ? ORDER BY Nombre"));
    localidad.dependeDe = QStringLiteral("CveMunicipio");
    localidad.esperaAlMaestro = true;
    localidad.encabezado = QStringLiteral("Clave Localidad");
    d.campos = {municipio, localidad,
        texto(
            QStringLiteral("Nombre"), QStringLiteral("txtNombre"), QStringLiteral("Nombre"), QStringLiteral("Nombre")),
        texto(QStringLiteral("Direccion"), QStringLiteral("txtDireccion"), QStringLiteral("Dirección"),
            QStringLiteral("Direccion"))};

    d.sqlLectura = Columnas + Origen + QStringLiteral(" ORDER BY c.CT");
    d.sqlBusqueda = Columnas + Origen + QStringLiteral(" WHERE ") + ClaveSinBlancosFinales(QStringLiteral("c.CT"));
    d.promptBusqueda = QStringLiteral("Introduzca la clave del CT:");
    d.tituloRejilla = QStringLiteral("Catàlogo de Centros de Trabajo");
    d.sqlRejilla = QStringLiteral("SELECT c.CveMunicipio AS \"Clave Municipio\", a.Nombre AS \"Municipio\","
                                  " c.CveLocalidad AS \"Clave Localidad\", b.Nombre AS \"Localidad\", c.CT AS"
                                  " \"Clave CT\", c.Nombre AS \"Nombre\", c.Direccion AS \"Direccion\"")
        + Origen + QStringLiteral(" ORDER BY c.CT");
    d.anchosTwips = {{QStringLiteral("Clave Municipio"), 1500}, {QStringLiteral("Municipio"), 2000},
        {QStringLiteral("Clave Localidad"), 1500}, {QStringLiteral("Localidad"), 3000},
        {QStringLiteral("Clave CT"), 1500}, {QStringLiteral("Nombre"), 4000}, {QStringLiteral("Direccion"), 3500}};
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CT = ?"),
        QStringLiteral("Imposible eliminar el CT por existir reisttros almacenados con esta clave en otras tablas")}};
    // A key found stored empties the key, the name and the address (see alRechazarClaveExistente).
    d.claveExistente = Vaciado::Textos;
    d.reporte = QStringLiteral("CatCCTs");
    return d;
}

bool FrmCatCtba::validaGuardado()
{
    // Only a new key is measured, as typed: a correction keeps the stored key as it is.
    if (ModoEdicion() == QLatin1String("1") && textoClave().size() != LargoCT) {
        sesion().prompts().mensaje(
            QStringLiteral("El campo Ct debe contener 10 caracteres. Porfavor, vuelva a intentarlo"), QString(),
            Prompts::Icono::Ninguno);
        // The typed key goes and the first work centre is shown, the screen still adding.
        limpiaClave(std::nullopt);
        muestraPrimeroSinSalirDelModo();
        cajaClave()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return !faltaValorObligatorio();
}

void FrmCatCtba::alRechazarClaveExistente()
{
    // The first work centre is shown, the screen still adding.
    limpiaClave(std::nullopt);
    muestraPrimeroSinSalirDelModo();
}

void FrmCatCtba::alGuardar(bool)
{
    // Every save ends showing the first work centre.
    recarga(true);
}

QString FrmCatCtba::textoDeAviso(Aviso aviso) const
{
    switch (aviso) {
    case Aviso::ClaveExistente:
        return QStringLiteral("Clave Existente en el catàlogo, modifique los datos y vuelva a intentar.");
    case Aviso::ClaveInexistente:
        return QStringLiteral("Clave inexistente en el Catàlogo");
    case Aviso::RegistroAnadido:
        return QStringLiteral("Registro añsdido");
    case Aviso::RegistroActualizado:
    case Aviso::RegistroEliminado:
        break;
    }
    return PantallaCatalogo::textoDeAviso(aviso);
}

QString FrmCatCtba::tituloDeAviso(Aviso aviso) const
{
    return aviso == Aviso::RegistroActualizado ? sesion().TituloSistema : titulo();
}

QString FrmCatCtba::preguntaDeBaja(const QVariantList &clave) const
{
    return QStringLiteral("Confirma la eliminación de la clave") + clave.last().toString() + QStringLiteral("  ? ");
}
