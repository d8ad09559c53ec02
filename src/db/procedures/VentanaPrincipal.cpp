#include "db/procedures/VentanaPrincipal.h"

#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/Dominios.h"

#include <QSqlQuery>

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

void CambiarContrasenia(Conexion &conexion, const ParamCambiarContrasenia &p)
{
    const QString operacion = QStringLiteral("CambiarContrasenia");
    // The slow hashing runs before the write lock is taken.
    const QString nueva = Contrasenias::hash(p.ContraseniaNueva);
    enTransaccion(conexion, [&] {
        const int filas = conexion.ejecuta(
            QStringLiteral("UPDATE Usuarios SET Clave = ? WHERE CveUsuario = ?"), {nueva, p.CveUsuario}, operacion);
        if (filas != 1)
            throw ErrorBD(NumeroError::SinResultado, QStringLiteral("No se encontró el usuario %1.").arg(p.CveUsuario),
                operacion);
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
            throw ErrorBD(NumeroError::SinResultado, QStringLiteral("El comentario no se guardó."), operacion);
    });
}
