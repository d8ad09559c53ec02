#include "catalogs/frmCatAnio.h"

#include "app/Sesion.h"

#include <QLineEdit>

namespace {

const QString CuatroBlancos = QStringLiteral("    ");

} // namespace

frmCatAnio::frmCatAnio(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    inicia();
}

DescripcionCatalogo frmCatAnio::descripcion()
{
    DescripcionCatalogo d = catalogoPlano(QStringLiteral("Anio"), QStringLiteral("Anio"), QStringLiteral("Descripcion"),
        QStringLiteral("Descripción"), 50);
    d.pantalla = QStringLiteral("frmCatAnio");
    d.caption = QStringLiteral("Actualización al catálogo de Año");
    d.marco = QStringLiteral("Año");
    d.titulo = Titulo::Tekamo;
    // No mask until Agregar sets one.
    d.clave.mascaraDeAlta = QStringLiteral("0000");
    d.clave.largo = d.clave.ancho = 4;
    d.promptBusqueda = QStringLiteral("Introduzca la clave del año:");
    d.tituloRejilla = QStringLiteral("Catálogo de Año");
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Descripción"), 4000}};
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Anio = ?"),
        QStringLiteral("Imposible eliminar Año por existir asuntos registrados con esta clave")}};
    d.reporte = QStringLiteral("CatAnio");
    d.centrada = false;
    d.cajaDeControl = true;
    return d;
}

bool frmCatAnio::anioAceptado(const QString &texto)
{
    if (texto == CuatroBlancos)
        return true;
    // The number at the start of the text, blanks ignored; a text that starts with no digit counts as 0.
    QString cifras;
    for (const QChar c : texto) {
        if (c == QLatin1Char(' '))
            continue;
        if (!c.isDigit() || c.unicode() > 0x7f || cifras.size() >= 9)
            break;
        cifras += c;
    }
    const int anio = cifras.isEmpty() ? 0 : cifras.toInt();
    return anio >= 2005 && anio <= 2015;
}

void frmCatAnio::alCargar(bool hayRegistros)
{
    // At the opening the key box stays as designed, enabled, also on an empty table; later reloads disable it.
    if (!m_cargado && !hayRegistros)
        cajaClave()->setEnabled(true);
    m_cargado = true;
}

bool frmCatAnio::alSalirDeClave()
{
    if (anioAceptado(textoClave()))
        return true;
    informa(QStringLiteral("Año inválido, modifique los datos y vuelva a intentar..."));
    cajaClave()->setText(CuatroBlancos);
    cajaClave()->setFocus(Qt::OtherFocusReason);
    return false;
}

void frmCatAnio::alRechazarClaveExistente()
{
    // The mask stays off until the next Agregar.
    limpiaClave(std::nullopt);
}

QString frmCatAnio::tituloDeClaveInexistente() const
{
    return QStringLiteral("VELTA");
}
