/*
 * Describes the user catalogue as data and hands it to PantallaCatalogo, which runs the screen;
 * the code here adds the rules for saving and deleting users. permiteBaja turns down a deletion
 * early, while cambia and elimina run the base class's operation inside ConservaUnAdministrador on
 * the session's connection. A refusal comes back as an ErrorBD numbered UltimoAdministrador:
 * elimina turns it into a rejected result, whereas cambia lets it out and fallaEscritura shows it
 * as a notice.
 */
#include "admin/FrmCatUsuarios.h"

#include "app/Sesion.h"
#include "db/procedures/Usuarios.h"

namespace {

// The three lists filled by a query are built here so that they share the recargaAlEnfocar flag; a
// list made directly with campoDeLista would need it set by hand.
CampoCatalogo lista(const QString &columna, const QString &control, const QString &etiqueta, int largo,
    const QString &sql, const QString &encabezado)
{
    CampoCatalogo c = campoDeLista(columna, control, etiqueta, largo, sql, encabezado);
    c.recargaAlEnfocar = true;
    return c;
}

// Only users whose area, internal area and role exist are listed.
const QString Origen
    = QStringLiteral(" FROM Usuarios a JOIN Areas b ON a.CveArea = b.CveArea JOIN Roles c ON a.ClaveRol = c.ClaveRol"
                     " JOIN AreasInternas d ON a.CveArea = d.CveArea AND a.CveAreaInt = d.CveAreaInt");
// The stored password is never read.
const QString Columnas
    = QStringLiteral("SELECT a.CveUsuario, a.CveArea, a.CveAreaInt, a.Nombre, a.ClaveRol, a.Alias, a.Activo");

} // namespace

FrmCatUsuarios::FrmCatUsuarios(Sesion &sesion, QWidget *padre)
    : PantallaCatalogo(sesion, descripcion(), padre)
{
    // The base part is complete by now, so virtual calls made from inicia() reach the overrides of
    // this class; made from the base constructor they would not.
    inicia();
}

DescripcionCatalogo FrmCatUsuarios::descripcion()
{
    DescripcionCatalogo d;
    d.pantalla = QStringLiteral("FrmCatUsuarios");
    d.caption = QStringLiteral("Actualización al catálogo de usuarios");
    d.marco = QStringLiteral("Usuarios");
    d.titulo = Titulo::Tekamo;
    d.tabla = QStringLiteral("Usuarios");
    d.columnasClave = {QStringLiteral("CveUsuario")};
    // Ten letters or digits, masked only while a user is added; stored without the untyped blanks.
    d.clave.mascaraDeAlta = QStringLiteral("nnnnnnnnnn");
    d.clave.largo = 10;
    d.clave.recortada = true;

    CampoCatalogo contrasenia = campoDeTexto(
        QStringLiteral("Clave"), QStringLiteral("txtFields1"), QStringLiteral("Contraseña"), 10, QString());
    contrasenia.contrasenia = true;
    CampoCatalogo areaInterna
        = lista(QStringLiteral("CveAreaInt"), QStringLiteral("CboAreaInterna"), QStringLiteral("Área interna:"), 3,
            QStringLiteral("SELECT Nombre, CveAreaInt FROM AreasInternas WHERE CveArea = ? ORDER BY Nombre"),
            QStringLiteral("Cve.Area Int."));
    // The list's query has one placeholder, CveArea = ?, and this names the field that supplies
    // it. Origen joins AreasInternas on both columns, so an internal area means something only
    // together with its area.
    areaInterna.dependeDe = QStringLiteral("CveArea");
    CampoCatalogo activo;
    activo.columna = QStringLiteral("Activo");
    activo.control = QStringLiteral("CboActivo");
    activo.etiqueta = QStringLiteral("Está activo:");
    activo.tipo = TipoCampo::ListaFija;
    activo.elementos = {QStringLiteral("SI"), QStringLiteral("NO")};
    activo.obligatorio = true;
    activo.encabezado = QStringLiteral("Activo");
    // No single offset pairs these fields with the columns of Columnas, because the password is a
    // field but not a column read: CveArea is field 0 and column 1, while Nombre is field 3 and
    // column 3.
    d.campos = {lista(QStringLiteral("CveArea"), QStringLiteral("cboArea"), QStringLiteral("Área"), 3,
                    QStringLiteral("SELECT Nombre, CveArea FROM Areas ORDER BY Nombre"), QStringLiteral("Área")),
        areaInterna, contrasenia,
        campoDeTexto(QStringLiteral("Nombre"), QStringLiteral("txtFields2"), QStringLiteral("Nombre"), 50,
            QStringLiteral("Nombre")),
        lista(QStringLiteral("ClaveRol"), QStringLiteral("cboRol"), QStringLiteral("Rol"), 5,
            QStringLiteral("SELECT Descripcion, ClaveRol FROM Roles ORDER BY Descripcion"), QStringLiteral("Rol")),
        campoDeTexto(QStringLiteral("Alias"), QStringLiteral("txtFields3"), QStringLiteral("Alias"), 15,
            QStringLiteral("Alias")),
        activo};

    // Reading and search share Columnas and Origen, so a user found has the same columns in the
    // same order as a user listed. Change the two constants rather than one of the queries.
    d.sqlLectura = Columnas + Origen + QStringLiteral(" ORDER BY a.CveUsuario");
    d.sqlBusqueda
        = Columnas + Origen + QStringLiteral(" WHERE ") + ClaveSinBlancosFinales(QStringLiteral("a.CveUsuario"));
    d.promptBusqueda = QStringLiteral("Introduzca la clave del usuario:");
    d.tituloRejilla = QStringLiteral("Catálogo de Usuarios");
    d.sqlRejilla = QStringLiteral("SELECT a.CveUsuario AS \"Clave\", a.CveArea AS \"Área\", a.Nombre AS \"Nombre\","
                                  " a.ClaveRol AS \"Rol\", a.Alias AS \"Alias\", a.CveAreaInt AS \"Cve.Area Int.\","
                                  " d.Nombre AS \"Nombre Area Int.\", a.Activo AS \"Activo\"")
        + Origen + QStringLiteral(" ORDER BY a.CveUsuario");
    // The names are the aliases given in sqlRejilla, so an alias renamed there must be renamed
    // here too. The last three columns of the grid have no width set.
    d.anchosTwips = {{QStringLiteral("Clave"), 1000}, {QStringLiteral("Área"), 800}, {QStringLiteral("Nombre"), 2500},
        {QStringLiteral("Rol"), 800}, {QStringLiteral("Alias"), 1000}};
    const QString rechazo = QStringLiteral("Imposible eliminar Usuario por existir asuntos registrados con esta clave");
    // Only the matters whose last operator the user is keep the user; a capturer's key stays with the matters as
    // text.
    d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveUsuario = ?"), rechazo}};
    // No key typed, or a key found stored: every field empties, the lists' picks too; so does deleting the last
    // user listed.
    d.claveVacia = d.claveExistente = Vaciado::Todo;
    d.trasLaUltimaBaja = TrasLaUltimaBaja::VaciaTodo;
    d.reporte = QStringLiteral("CatUsuarios");
    d.centrada = false;
    d.cajaDeControl = true;
    d.cancelarRelee = true;
    return d;
}

// Checks only that the required values are present. The administrator rule is applied later, in
// cambia, so a save that passes here can still be refused.
bool FrmCatUsuarios::validaGuardado()
{
    return !faltaValorObligatorio();
}

// Each refusal tells the user why before returning false. The key has a single column, so its last
// element is the user's key; the list must not be empty.
bool FrmCatUsuarios::permiteBaja(const QVariantList &clave)
{
    // The running program goes on writing under the logged-in user's key.
    if (clave.last().toString() == sesion().CveUsuario) {
        informa(QStringLiteral("No es posible eliminar su propia cuenta de usuario."));
        return false;
    }
    // Asked before the question; the delete asks again with the administrators locked.
    try {
        if (EsUltimoAdministrador(sesion().conexion(), clave.last().toString())) {
            informa(MensajeAdministrador::NoEliminar);
            return false;
        }
    } catch (const ErrorBD &e) {
        // When the check itself fails the deletion is refused, since nothing shows that another
        // administrator remains.
        fallaLectura(e);
        return false;
    }
    return true;
}

ResultadoCambio FrmCatUsuarios::cambia(const QVariantList &clave, const QVariantList &valores)
{
    // Stands only if the lambda does not run; otherwise the base class's result replaces it. The
    // qualified call inside the lambda is needed, as an unqualified one would come back to this
    // override.
    ResultadoCambio r = ResultadoCambio::Inexistente;
    ConservaUnAdministrador(
        sesion().conexion(), MensajeAdministrador::NoCambiar, [&] { r = PantallaCatalogo::cambia(clave, valores); });
    return r;
}

// Covers what permiteBaja cannot see. With two administrators, A and B, each deleting the other
// from their own workstation, both can pass permiteBaja; the second deletion then finds a single
// administrator left and ends here as Rechazado, with the error's text as the reason.
Baja FrmCatUsuarios::elimina(const QVariantList &clave)
{
    Baja b;
    try {
        ConservaUnAdministrador(
            sesion().conexion(), MensajeAdministrador::NoEliminar, [&] { b = PantallaCatalogo::elimina(clave); });
    } catch (const ErrorBD &e) {
        // Other database errors are not refusals and go on to the caller unchanged.
        if (e.numero() != NumeroError::UltimoAdministrador)
            throw;
        return Baja{ResultadoBaja::Rechazado, e.texto()};
    }
    return b;
}

void FrmCatUsuarios::fallaEscritura(const ErrorBD &e)
{
    // A refusal, not a failure: the screen keeps its mode and what was typed.
    if (e.numero() == NumeroError::UltimoAdministrador)
        informa(e.texto());
    else
        PantallaCatalogo::fallaEscritura(e);
}
