#include "db/procedures/Usuarios.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"

namespace {

// Active as the login reads it: only "NO" (in any case, blanks around) shuts a user out.
const QString Administradores = QStringLiteral("SELECT CveUsuario FROM Usuarios WHERE ClaveRol = ? AND"
                                               " upper(trim(coalesce(Activo, ''))) <> 'NO'");

} // namespace

bool EsUltimoAdministrador(Conexion &conexion, const QString &cveUsuario)
{
    const QString operacion = QStringLiteral("buscar administradores");
    return conexion.existe(
               Administradores + QStringLiteral(" AND CveUsuario = ?"), {Roles::Administrador, cveUsuario}, operacion)
        && !conexion.existe(
            Administradores + QStringLiteral(" AND CveUsuario <> ?"), {Roles::Administrador, cveUsuario}, operacion);
}

void ConservaUnAdministrador(Conexion &conexion, const QString &texto, const std::function<void()> &escritura)
{
    const QString operacion = QStringLiteral("conservar un administrador");
    enTransaccion(conexion, [&] {
        conexion.ejecuta(Administradores + conexion.dialecto().paraActualizar(), {Roles::Administrador}, operacion);
        escritura();
        if (!conexion.existe(Administradores, {Roles::Administrador}, operacion))
            throw ErrorBD(QString::number(NumeroError::UltimoAdministrador), texto, operacion);
    });
}
