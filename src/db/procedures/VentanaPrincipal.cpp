#include "db/procedures/VentanaPrincipal.h"

#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/Dominios.h"

#include <QSqlQuery>

MenusOtorgados MenusOtorgadosAlUsuario(Conexion &conexion, const ParamMenusOtorgados &p)
{
    const QString operacion = QStringLiteral("MenusOtorgadosAlUsuario");
    return enTransaccion(conexion, [&] {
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
        QSqlQuery q = conexion.consulta(
            QStringLiteral("SELECT Menu FROM Rol_Opcion WHERE ClaveRol = ?"), {claveRol}, operacion);
        while (q.next())
            r.Menus.insert(q.value(0).toString());
        return r;
    });
}

ResultadoCambioContrasenia CambiarContrasenia(Conexion &conexion, const ParamCambiarContrasenia &p)
{
    const QString operacion = QStringLiteral("CambiarContrasenia");
    const auto sinUsuario = [&] {
        return ErrorBD(QString::number(NumeroError::SinResultado),
            QStringLiteral("El usuario %1 no existe o fue modificado desde otra estación de trabajo.")
                .arg(p.CveUsuario),
            operacion);
    };
    // The slow hashing runs before the write lock is taken; the UPDATE then writes only over the password
    // just checked, so a change made meanwhile by another workstation is never overwritten.
    const auto fila = conexion.primerRegistro(
        QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = ?"), {p.CveUsuario}, operacion);
    if (!fila)
        throw sinUsuario();
    // A missing password reads as the empty one (a null text would bind as NULL and match nothing).
    const QString almacenada = fila->value(0).isNull() ? QStringLiteral("") : fila->value(0).toString();
    if (!Contrasenias::verifica(p.ContraseniaActual, almacenada))
        return ResultadoCambioContrasenia::ActualIncorrecta;
    const QString nueva = Contrasenias::hash(p.ContraseniaNueva);
    return enTransaccion(conexion, [&] {
        const int filas = conexion.ejecuta(
            QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = ? AND COALESCE(Clave, '') = ?"),
            {nueva, p.CveUsuario, almacenada}, operacion);
        if (filas != 1)
            throw sinUsuario();
        return ResultadoCambioContrasenia::Modificada;
    });
}

void GuardarComentario(Conexion &conexion, const ParamGuardarComentario &p)
{
    const QString operacion = QStringLiteral("GuardarComentario");
    enTransaccion(conexion, [&] {
        const int filas = conexion.ejecuta(
            QStringLiteral("INSERT INTO Comentario (Comentario, NombreUsuario, FechaEnvio) VALUES (?, ?, ?)"),
            {p.Comentario, p.NombreUsuario, p.FechaEnvio}, operacion);
        if (filas != 1)
            throw ErrorBD(
                QString::number(NumeroError::SinResultado), QStringLiteral("El comentario no se guardó."), operacion);
    });
}
