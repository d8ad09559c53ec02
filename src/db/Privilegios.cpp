#include "db/Privilegios.h"

#include "db/Conexion.h"
#include "db/ErrorBD.h"

#include <QSqlQuery>

namespace Privilegios {

namespace {

const QString Operacion = QStringLiteral("dar permisos al rol de las estaciones");

ErrorBD rechazo(const QString &texto)
{
    return ErrorBD(NumeroError::DatoInvalido, texto, Operacion);
}

// A role's name can be no bound value in GRANT: quoted as an identifier.
QString identificador(QString nombre)
{
    return QLatin1Char('"') + nombre.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

void revisaRol(Conexion &c, const QString &rol)
{
    const auto fila = c.primerRegistro(
        QStringLiteral("SELECT rolsuper, rolname = current_user FROM pg_roles WHERE rolname = ?"), {rol}, Operacion);
    if (!fila)
        throw rechazo(QStringLiteral("el rol %1 no existe en el servidor de PostgreSQL; créelo primero (como root en el"
                                     " servidor: runuser -u postgres -- createuser --pwprompt %1)")
                          .arg(rol));
    if (fila->value(1).toBool())
        throw rechazo(QStringLiteral("el rol %1 es el dueño de la base de datos, con el que se ejecuta esta orden;"
                                     " las estaciones se conectan con otro rol")
                          .arg(rol));
    if (fila->value(0).toBool())
        throw rechazo(QStringLiteral("el rol %1 es superusuario del servidor, y ningún permiso lo limita; las"
                                     " estaciones se conectan con un rol sin privilegios especiales")
                          .arg(rol));
}

} // namespace

QStringList otorgaAEstaciones(Conexion &c, const QString &rolEstaciones)
{
    if (!c.dialecto().esPostgres())
        return {};
    return enTransaccion(c, [&] {
        if (!rolEstaciones.isEmpty())
            revisaRol(c, rolEstaciones);
        // The roles this owner already gave default privileges to: an upgrade run without naming them keeps them.
        QStringList roles;
        for (QSqlQuery q = c.consulta(
                 QStringLiteral("SELECT DISTINCT pg_get_userbyid(a.grantee) FROM pg_default_acl d,"
                                " aclexplode(d.defaclacl) a WHERE d.defaclrole = (SELECT oid FROM pg_roles WHERE"
                                " rolname = current_user) AND d.defaclnamespace = 'public'::regnamespace AND"
                                " d.defaclobjtype = 'r' AND a.grantee <> d.defaclrole AND a.grantee <> 0 ORDER BY 1"),
                 {}, Operacion);
             q.next();)
            roles << q.value(0).toString();
        if (!rolEstaciones.isEmpty() && !roles.contains(rolEstaciones))
            roles.prepend(rolEstaciones);
        for (const QString &rol : std::as_const(roles)) {
            const QString r = identificador(rol);
            for (const QString &sentencia : {
                     QStringLiteral("GRANT USAGE ON SCHEMA public TO %1"),
                     QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1"),
                     QStringLiteral("GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA public TO %1"),
                     QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, INSERT, UPDATE, DELETE"
                                    " ON TABLES TO %1"),
                     QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT USAGE, SELECT, UPDATE ON"
                                    " SEQUENCES TO %1"),
                 })
                c.ejecuta(sentencia.arg(r), {}, Operacion);
        }
        return roles;
    });
}

bool puedeCambiarElEsquema(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return false;
    return c
        .valor(QStringLiteral("SELECT r.rolsuper OR pg_has_role(current_user, d.datdba, 'USAGE') FROM pg_database d,"
                              " pg_roles r WHERE d.datname = current_database() AND r.rolname = current_user"),
            {}, QStringLiteral("leer el rol con que se conecta la estación"))
        .toBool();
}

} // namespace Privilegios
