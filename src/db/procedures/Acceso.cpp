/*
 * Answers the login's questions from the database: whether access is open, who the user is and
 * whether the password fits, what the area may use, and which reminders fall on a day. Reads turn
 * a row into a plain result, with an empty optional where there is no usable row. Writes run
 * inside enTransaccion. The access configuration is saved only if it still equals what the caller
 * last saw, so the result of sp_SQWConfiguracion has to be kept and handed back to
 * sp_UQWConfiguracion.
 */
#include "db/procedures/Acceso.h"

#include "db/Campos.h"
#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/Fechas.h"
#include "db/FilasIniciales.h"
#include "db/Version.h"

#include <QSqlRecord>

namespace {

using Campos::texto;

const QString Inactivo = QStringLiteral("NO");

// Keeps three states apart: NULL gives nullopt, 0 gives false, and another number such as 1 gives
// true.
std::optional<bool> booleano(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toInt() != 0;
}

} // namespace

namespace {

// Takes the row with the lowest Id, or nullopt when the table is empty. Both the panel's read and
// the check before a write come through here, so the two sides of that comparison are converted
// alike.
std::optional<SQWConfiguracionResultado> leeConfiguracion(Conexion &conexion, const QString &operacion)
{
    const auto r = conexion.primerRegistro(
        QStringLiteral("SELECT Acceso, Mensaje1, FechaUltimaVersion, Criticidad FROM ConfiguracionAcceso"
                       " ORDER BY Id"),
        {}, operacion);
    if (!r)
        return std::nullopt;
    SQWConfiguracionResultado g;
    g.Acceso = booleano(r->value(QStringLiteral("Acceso")));
    g.Mensaje1 = texto(*r, "Mensaje1");
    g.FechaUltimaVersion = Fechas::desdeBD(r->value(QStringLiteral("FechaUltimaVersion")));
    const QVariant criticidad = r->value(QStringLiteral("Criticidad"));
    // A NULL leaves the field as the result type initialises it, where toInt() would turn it into
    // 0.
    if (!criticidad.isNull())
        g.Criticidad = criticidad.toInt();
    return g;
}

// The three values the panel shows and writes.
bool mismosValores(const std::optional<SQWConfiguracionResultado> &a, const std::optional<SQWConfiguracionResultado> &b)
{
    // Two missing rows count as equal, so a first save on an empty table goes through; a row
    // present on one side only counts as a change. Mensaje1 is left out, so a new message alone
    // does not stop a save.
    if (!a || !b)
        return !a && !b;
    return a->Acceso == b->Acceso && a->Criticidad == b->Criticidad && a->FechaUltimaVersion == b->FechaUltimaVersion;
}

} // namespace

std::optional<SQWConfiguracionResultado> sp_SQWConfiguracion(Conexion &conexion)
{
    return leeConfiguracion(conexion, QStringLiteral("sp_SQWConfiguracion"));
}

// Finds an active user without checking the password; the stored Clave is returned for the caller
// to verify. The inner join drops a user whose area does not exist, while the left join keeps one
// without an internal area.
std::optional<QRVSDatosUsuarioYAreaResultado> UsuarioSinVerificar(Conexion &conexion, const QString &usuario)
{
    // "=" on varchar is case-sensitive on both backends: the key must match exactly.
    const auto r = conexion.primerRegistro(
        QStringLiteral("SELECT U.CveUsuario, U.Nombre, U.Alias, U.CveArea, U.CveAreaInt, U.ClaveRol, U.Clave,"
                       " U.Activo, A.Nombre AS NombreArea, A.FolioInicial, A.Iniciales, A.RegsARecuperar,"
                       " AI.Nombre AS NombreAreaInt"
                       " FROM Usuarios U"
                       " JOIN Areas A ON A.CveArea = U.CveArea"
                       " LEFT JOIN AreasInternas AI ON AI.CveArea = U.CveArea AND AI.CveAreaInt = U.CveAreaInt"
                       " WHERE U.CveUsuario = ?"),
        {usuario}, QStringLiteral("QRVSDatosUsuarioYArea"));
    // The value is trimmed and compared without case, so " no " is inactive too. An inactive user
    // gives the same answer as an unknown one.
    if (!r || texto(*r, "Activo").trimmed().compare(Inactivo, Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // A user without any stored password cannot log in at all.
    const QVariant claveAlmacenada = r->value(QStringLiteral("Clave"));
    if (claveAlmacenada.isNull())
        return std::nullopt;

    QRVSDatosUsuarioYAreaResultado u;
    u.CveUsuario = texto(*r, "CveUsuario");
    u.Nombre = texto(*r, "Nombre");
    u.Alias = texto(*r, "Alias");
    u.CveArea = texto(*r, "CveArea");
    u.CveAreaInt = texto(*r, "CveAreaInt");
    u.ClaveRol = texto(*r, "ClaveRol");
    u.NombreArea = texto(*r, "NombreArea");
    u.FolioInicial = texto(*r, "FolioInicial");
    u.Iniciales = texto(*r, "Iniciales");
    u.NombreAreaInt = texto(*r, "NombreAreaInt");
    u.Clave = claveAlmacenada.toString();
    // NULL reads as 0; the number must fit in 16 bits, at most 32767.
    u.RegsARecuperar = qint16(r->value(QStringLiteral("RegsARecuperar")).toInt());
    return u;
}

// The password must already have been verified against usuario.Clave, since its hash replaces the
// stored value. usuario.Clave must still be exactly as read, because the UPDATE looks for it.
void GuardaComoHash(Conexion &conexion, QRVSDatosUsuarioYAreaResultado &usuario, const QString &contrasenia)
{
    if (Contrasenias::esHash(usuario.Clave))
        return;
    // Accepted once in the legacy form, then stored only as its hash. The old value in the condition leaves a
    // password changed meanwhile by another workstation as it is.
    const QString nueva = Contrasenias::hash(contrasenia);
    enTransaccion(conexion, [&] {
        conexion.ejecuta(QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = ? AND Clave = ?"),
            {nueva, usuario.CveUsuario, usuario.Clave}, QStringLiteral("QRVSDatosUsuarioYArea"));
    });
    // Assigned only after the transaction: the UPDATE's condition needs the old value.
    usuario.Clave = nueva;
}

// An unknown user, an inactive one, one without a password and a wrong password all give nullopt,
// so the caller cannot tell them apart. The stored form is touched only after verification
// succeeds.
std::optional<QRVSDatosUsuarioYAreaResultado> QRVSDatosUsuarioYArea(
    Conexion &conexion, const QRVSDatosUsuarioYAreaParametros &p)
{
    auto u = UsuarioSinVerificar(conexion, p.Usuario);
    if (!u || !Contrasenias::verifica(p.Contrasenia, u->Clave))
        return std::nullopt;
    GuardaComoHash(conexion, *u, p.Contrasenia);
    return u;
}

std::optional<QRVSDatosEntidadResultado> QRVSDatosEntidad(Conexion &conexion)
{
    const auto r = conexion.primerRegistro(
        QStringLiteral("SELECT NombreTitularEnt, NombreSecretarioTit, NombreEntidad FROM DatosEntidad ORDER BY Id"), {},
        QStringLiteral("QRVSDatosEntidad"));
    if (!r)
        return std::nullopt;
    return QRVSDatosEntidadResultado{
        texto(*r, "NombreTitularEnt"), texto(*r, "NombreSecretarioTit"), texto(*r, "NombreEntidad")};
}

TKMSOpcionesGralesPorAreaResultado TKMSOpcionesGralesPorArea(
    Conexion &conexion, const TKMSOpcionesGralesPorAreaParametros &p)
{
    const QVariant v = conexion.valor(QStringLiteral("SELECT Habilitado FROM OpcionesArea WHERE CveArea = ?"),
        {p.CveArea}, QStringLiteral("TKMSOpcionesGralesPorArea"));
    // A null value means disabled, just like 0.
    return {!v.isNull() && v.toInt() != 0};
}

bool ExistenRecordatoriosDelDia(Conexion &conexion, const QString &cveArea, const QDate &dia)
{
    // The reminders list's day (which lists every area's matters), narrowed to the area: the notice never announces
    // a matter the list does not show.
    return conexion.existe(
        QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE FechaRecordatorio = ? AND CveAreaEnt = ?"),
        {Fechas::inicioDelDia(dia), cveArea}, QStringLiteral("folios a recordar"));
}

// Returns false, with nothing written and `mostrada` unchanged, when the stored values are no
// longer those in `mostrada`. For example, if the panel showed Criticidad 1 and another
// workstation has since stored 2, the save is refused. On success `mostrada` receives the new row,
// ready for the next save.
bool sp_UQWConfiguracion(Conexion &conexion, const QDate &fechaUltimaVersion, int criticidad, bool acceso,
    std::optional<SQWConfiguracionResultado> &mostrada)
{
    const QString operacion = QStringLiteral("sp_UQWConfiguracion");
    // The order matches the placeholders of both the UPDATE and the INSERT below; change all three
    // together.
    const QVariantList valores{Fechas::paraBD(fechaUltimaVersion), criticidad, acceso ? 1 : 0};
    std::optional<SQWConfiguracionResultado> escrita;
    const bool escrito = enTransaccion(conexion, [&] {
        // The table locked first (a missing row cannot be locked), so that the row cannot change between the
        // comparison and the write. SQLite's transaction holds the whole file already.
        if (const QString bloqueo = conexion.dialecto().bloqueoDeTabla(QStringLiteral("ConfiguracionAcceso"));
            !bloqueo.isEmpty())
            conexion.ejecuta(bloqueo, {}, operacion);
        if (!mismosValores(leeConfiguracion(conexion, operacion), mostrada))
            return false;
        // Without a WHERE it writes to whatever row exists, whatever its Id, and keeps its
        // Mensaje1. A count of 0 means the table is empty, and only then is row 1 inserted.
        if (conexion.ejecuta(QStringLiteral("UPDATE ConfiguracionAcceso SET FechaUltimaVersion = ?, Criticidad = ?,"
                                            " Acceso = ?"),
                valores, operacion)
            == 0)
            conexion.ejecuta(QStringLiteral("INSERT INTO ConfiguracionAcceso (Id, FechaUltimaVersion, Criticidad,"
                                            " Acceso, Mensaje1) VALUES (1, ?, ?, ?, '')"),
                valores, operacion);
        // Read back within the transaction, so that `mostrada` later holds the values as the
        // database returns them, Mensaje1 included.
        escrita = leeConfiguracion(conexion, operacion);
        return true;
    });
    // Only once committed: a failed commit leaves the panel comparing with what it showed.
    if (escrito)
        mostrada = escrita;
    return escrito;
}

// Opens access without comparing against what a panel showed, and leaves the date and Criticidad
// of an existing row to the step before. An UPDATE changes only rows that exist, hence
// aseguraConfiguracionAcceso goes first, in the same transaction.
void abreAcceso(Conexion &conexion)
{
    enTransaccion(conexion, [&] {
        aseguraConfiguracionAcceso(conexion);
        conexion.ejecuta(
            QStringLiteral("UPDATE ConfiguracionAcceso SET Acceso = 1"), {}, QStringLiteral("abrir el acceso"));
    });
}
