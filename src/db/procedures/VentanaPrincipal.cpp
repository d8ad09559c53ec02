/*
 * Answers which menus a user may open, changes the user's own password and stores comments. The
 * password change takes two calls: ContraseniaGuardada reads the stored hash, and
 * CambiarContrasenia later writes only if the row still holds that value. The menu query reads
 * without a transaction, while the two writes run in one and insist on exactly one affected row.
 */
#include "db/procedures/VentanaPrincipal.h"

#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Catalogos.h"

#include <QSqlQuery>
#include <QSqlRecord>

MenusOtorgados MenusOtorgadosAlUsuario(Conexion &conexion, const ParamMenusOtorgados &p)
{
    const QString operacion = QStringLiteral("MenusOtorgadosAlUsuario");
    // Plain reads: no transaction, which on SQLite would take the write lock of every workstation.
    MenusOtorgados r;
    const QVariant rol = conexion.valor(
        QStringLiteral("SELECT ClaveRol FROM Usuarios WHERE CveUsuario = ?"), {p.CveUsuario}, operacion);
    if (rol.isNull())
        return r;
    const QString claveRol = rol.toString();
    if (claveRol == Roles::Administrador) {
        r.Todos = true;
        return r;
    }
    QSqlQuery q
        = conexion.consulta(QStringLiteral("SELECT Menu FROM Rol_Opcion WHERE ClaveRol = ?"), {claveRol}, operacion);
    while (q.next())
        r.Menus.insert(q.value(0).toString());
    return r;
}

namespace {

const QString ErrorSinUsuario = QStringLiteral("No se encontró el usuario %1.");

} // namespace

QVariant ContraseniaGuardada(Conexion &conexion, const QString &CveUsuario)
{
    const QString operacion = QStringLiteral("CambiarContrasenia");
    const std::optional<QSqlRecord> fila = conexion.primerRegistro(
        QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = ?"), {CveUsuario}, operacion);
    // The whole row is fetched, not just the value, to tell a missing user, which is an error,
    // from a user whose stored password is null, which is a valid result.
    if (!fila)
        throw ErrorBD(NumeroError::SinResultado, ErrorSinUsuario.arg(CveUsuario), operacion);
    return fila->value(0);
}

std::optional<QString> CambiarContrasenia(Conexion &conexion, const ParamCambiarContrasenia &p)
{
    const QString operacion = QStringLiteral("CambiarContrasenia");
    // The slow hashing runs before the write lock is taken.
    const QString nueva = Contrasenias::hash(p.ContraseniaNueva);
    // Names the table, its key column and the one column to compare, for BloqueaYCompara below.
    const TablaCatalogo usuarios{QStringLiteral("Usuarios"), {QStringLiteral("CveUsuario")}, {QStringLiteral("Clave")}};
    return enTransaccion(conexion, [&]() -> std::optional<QString> {
        // Compared with the row locked, as the users screen does: an administrator's reset since the read is
        // never overwritten.
        switch (
            BloqueaYCompara(conexion, usuarios, {p.CveUsuario}, {{QStringLiteral("Clave"), p.ClaveLeida}}, operacion)) {
        case FilaComparada::Inexistente:
            throw ErrorBD(NumeroError::SinResultado, ErrorSinUsuario.arg(p.CveUsuario), operacion);
        case FilaComparada::Modificada:
            // A normal return, not an error: the transaction ends without having written anything,
            // and the caller learns of the conflict from the empty result.
            return std::nullopt;
        case FilaComparada::Igual:
            break;
        }
        const int filas = conexion.ejecuta(
            QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = ?"), {nueva, p.CveUsuario}, operacion);
        // Throwing inside the transaction undoes the update if it touched more than one row.
        if (filas != 1)
            throw ErrorBD(NumeroError::SinResultado, ErrorSinUsuario.arg(p.CveUsuario), operacion);
        return nueva;
    });
}

void GuardarComentario(Conexion &conexion, const ParamGuardarComentario &p)
{
    const QString operacion = QStringLiteral("GuardarComentario");
    enTransaccion(conexion, [&] {
        const int filas = conexion.ejecuta(
            QStringLiteral("INSERT INTO Comentario (Comentario, NombreUsuario, FechaEnvio) VALUES (?, ?, ?)"),
            {p.Comentario, p.NombreUsuario, p.FechaEnvio}, operacion);
        // An insert that raises no error but adds no row is still reported as a failure, so
        // returning means the comment was stored.
        if (filas != 1)
            throw ErrorBD(NumeroError::SinResultado, QStringLiteral("El comentario no se guardó."), operacion);
    });
}
