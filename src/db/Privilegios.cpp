#include "db/Privilegios.h"

#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "db/Guia.h"

#include <QSqlQuery>

// The statements here run as the owner before anything else of "init": every function they call is named with its
// schema, so that nothing another role put on the owner's path can answer in its place.

namespace Privilegios {

namespace {

const QString Operacion = QStringLiteral("dar permisos al rol de las estaciones");
const QString OperacionEsquema = QStringLiteral("cerrar el esquema a los demás roles");

ErrorBD rechazo(const QString &texto, const QString &operacion = Operacion)
{
    return ErrorBD(NumeroError::DatoInvalido, texto, operacion);
}

// A role's name can be no bound value in GRANT: quoted as an identifier.
QString identificador(QString nombre)
{
    return QLatin1Char('"') + nombre.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// The server's command that mends a fault, as root on the database server.
QString enElServidor(const QString &sentencia, const QString &base = {})
{
    return QStringLiteral("runuser -u postgres -- psql%1 -c '%2'")
        .arg(base.isEmpty() ? QString() : QStringLiteral(" -d ") + base, sentencia);
}

QString baseActual(Conexion &c, const QString &operacion)
{
    return c.valor(QStringLiteral("SELECT pg_catalog.current_database()"), {}, operacion).toString();
}

// The attributes that let a role reach beyond the rows it is granted, as the refusal names them.
struct Atributo {
    const char *columna;
    const char *clausula;
    const char *quePuede;
};
const Atributo Atributos[] = {
    {"rolcreaterole", "CREATEROLE", "puede crear roles y darse a sí mismo cualquier rol del servidor"},
    {"rolcreatedb", "CREATEDB", "puede crear bases de datos"},
    {"rolreplication", "REPLICATION", "puede copiar todos los datos del servidor por replicación"},
    {"rolbypassrls", "BYPASSRLS", "pasa por alto la seguridad por filas"},
};

// The tables the workstations read and never write: the schema's version, which only the owner's upgrade writes,
// and the menu options given to a user by name, which no screen changes (the options' catalog only looks there
// before it removes one). Every other table is written by a screen, or by the triggers of the matters' writes
// (TextoPlegado).
const QStringList TablasSinEscritura = {QStringLiteral("VersionEsquema"), QStringLiteral("Usuario_Opcion")};

} // namespace

void revisaRolDeEstaciones(Conexion &c, const QString &rol)
{
    const auto existe = c.primerRegistro(
        QStringLiteral("SELECT rolsuper, rolname = current_user, oid = (SELECT datdba FROM pg_catalog.pg_database"
                       " WHERE datname = pg_catalog.current_database()) FROM pg_catalog.pg_roles WHERE rolname = ?"),
        {rol}, Operacion);
    if (!existe)
        throw rechazo(QStringLiteral("el rol %1 no existe en el servidor de PostgreSQL; créelo primero (como root en el"
                                     " servidor: runuser -u postgres -- createuser --pwprompt %1)")
                          .arg(rol));
    if (existe->value(1).toBool() || existe->value(2).toBool())
        throw rechazo(QStringLiteral("el rol %1 es el dueño de la base de datos, con el que se ejecuta esta orden;"
                                     " las estaciones se conectan con otro rol")
                          .arg(rol));
    if (existe->value(0).toBool())
        throw rechazo(QStringLiteral("el rol %1 es superusuario del servidor, y ningún permiso lo limita; las"
                                     " estaciones se conectan con un rol sin privilegios especiales")
                          .arg(rol));

    // The role itself and every role it belongs to, directly or through others: a member may SET ROLE to any of
    // them and act with its attributes and rights.
    const QString base = baseActual(c, Operacion);
    QStringList faltas, ordenes;
    QSqlQuery q = c.consulta(
        QStringLiteral("SELECT r.rolname, r.oid = e.oid, r.rolsuper, r.oid = d.datdba OR r.rolname = current_user,"
                       " r.rolname LIKE 'pg\\_%', r.rolcreaterole, r.rolcreatedb, r.rolreplication, r.rolbypassrls,"
                       " r.oid = e.oid AND pg_catalog.has_database_privilege(e.oid, d.oid, 'CREATE')"
                       " FROM pg_catalog.pg_roles e, pg_catalog.pg_roles r, pg_catalog.pg_database d"
                       " WHERE e.rolname = ? AND d.datname = pg_catalog.current_database()"
                       " AND pg_catalog.pg_has_role(e.oid, r.oid, 'MEMBER') ORDER BY r.oid <> e.oid, r.rolname"),
        {rol}, Operacion);
    while (q.next()) {
        const QString otro = q.value(0).toString();
        const bool propio = q.value(1).toBool();
        QStringList razones;
        if (!propio && q.value(2).toBool())
            razones << QStringLiteral("es superusuario del servidor");
        if (!propio && q.value(3).toBool())
            razones << QStringLiteral("es dueño de la base de datos %1").arg(base);
        if (!propio && q.value(4).toBool())
            razones << QStringLiteral("es uno de los roles propios del servidor, con derechos sobre todo el servidor");
        for (int i = 0; i < int(std::size(Atributos)); ++i) {
            if (!q.value(5 + i).toBool())
                continue;
            razones << QStringLiteral("%1 (%2)").arg(
                QString::fromUtf8(Atributos[i].quePuede), QLatin1String(Atributos[i].clausula));
            if (propio)
                ordenes << enElServidor(
                    QStringLiteral("ALTER ROLE %1 NO%2").arg(identificador(rol), QLatin1String(Atributos[i].clausula)));
        }
        if (q.value(9).toBool()) {
            razones << QStringLiteral("puede crear esquemas en la base de datos %1 (CREATE)").arg(base);
            ordenes << enElServidor(
                QStringLiteral("REVOKE CREATE ON DATABASE %1 FROM %2").arg(identificador(base), identificador(rol)));
        }
        if (razones.isEmpty())
            continue;
        if (propio) {
            faltas << QStringLiteral("el rol %1 %2").arg(rol, razones.join(QStringLiteral(", y ")));
        } else {
            faltas << QStringLiteral("el rol %1 es miembro del rol %2, que %3, y puede actuar como él")
                          .arg(rol, otro, razones.join(QStringLiteral(", y ")));
            ordenes << enElServidor(QStringLiteral("REVOKE %1 FROM %2").arg(identificador(otro), identificador(rol)));
        }
    }
    if (faltas.isEmpty())
        return;
    ordenes.removeDuplicates();
    throw rechazo(QStringLiteral("%1; las estaciones se conectan con un rol que solo lee y escribe las filas del"
                                 " programa. Quíteselo (como root en el servidor: %2) o use otro rol")
                      .arg(faltas.join(QStringLiteral("; ")), ordenes.join(QStringLiteral(" && "))));
}

void cierraEsquema(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return;
    enTransaccion(c, [&] {
        // Who besides the schema's owner and the database's owner may create in each schema of the owner's path.
        const QString quienesCrean
            = QStringLiteral("SELECT n.nspname, a.grantee = 0, pg_catalog.pg_get_userbyid(a.grantee),"
                             " pg_catalog.pg_get_userbyid(n.nspowner), pg_catalog.pg_has_role(n.nspowner, 'USAGE')"
                             " FROM pg_catalog.pg_namespace n,"
                             " pg_catalog.aclexplode(coalesce(n.nspacl, pg_catalog.acldefault('n', n.nspowner))) a"
                             " WHERE n.nspname = ANY (pg_catalog.current_schemas(false)) AND a.privilege_type ="
                             " 'CREATE' AND a.grantee <> n.nspowner AND a.grantee <> (SELECT datdba FROM"
                             " pg_catalog.pg_database WHERE datname = pg_catalog.current_database())"
                             " ORDER BY 1, 2 DESC, 3");
        const auto lee = [&] {
            std::vector<QStringList> filas;
            for (QSqlQuery q = c.consulta(quienesCrean, {}, OperacionEsquema); q.next();)
                filas.push_back({q.value(0).toString(),
                    q.value(1).toBool() ? QStringLiteral("PUBLIC") : identificador(q.value(2).toString()),
                    q.value(3).toString(), q.value(4).toBool() ? QStringLiteral("1") : QString()});
            return filas;
        };
        // Only the schema's owner (or a member of it: the database's owner is one of pg_database_owner since
        // PostgreSQL 15) can take it away; another role is told below what to run.
        for (const QStringList &f : lee())
            if (!f.at(3).isEmpty())
                c.ejecuta(QStringLiteral("REVOKE CREATE ON SCHEMA %1 FROM %2").arg(identificador(f.at(0)), f.at(1)), {},
                    OperacionEsquema);
        const std::vector<QStringList> quedan = lee();
        const QString base = baseActual(c, OperacionEsquema);
        if (!quedan.empty()) {
            QStringList quienes, ordenes;
            for (const QStringList &f : quedan) {
                quienes << (f.at(1) == QLatin1String("PUBLIC")
                        ? QStringLiteral("cualquier rol del servidor puede crear funciones y tablas en el esquema %1")
                              .arg(f.at(0))
                        : QStringLiteral("el rol %1 puede crear funciones y tablas en el esquema %2")
                              .arg(f.at(1), f.at(0)));
                ordenes << enElServidor(
                    QStringLiteral("REVOKE CREATE ON SCHEMA %1 FROM %2").arg(identificador(f.at(0)), f.at(1)), base);
            }
            ordenes.removeDuplicates();
            throw rechazo(QStringLiteral("en la base de datos %1, %2 (como lo deja PostgreSQL 14 o anterior), y el"
                                         " esquema es de %3, no del rol %4, que no puede quitar ese permiso: lo que"
                                         " ahí creara una estación lo ejecutarían las órdenes del dueño. Quítelo una"
                                         " vez, como root en el servidor: %5; luego ejecute esta orden de nuevo")
                              .arg(base, quienes.join(QStringLiteral(", y ")), quedan.front().at(2),
                                  c.configuracion().usuario, ordenes.join(QStringLiteral(" && "))),
                OperacionEsquema);
        }
        // What another role created there while it could: a function or operator of its own would be called in
        // place of the program's by the owner's statements, a table or type of its own read in place of one.
        QStringList ajenos, borrados;
        for (QSqlQuery q = c.consulta(
                 QStringLiteral(
                     "WITH duenios AS (SELECT datdba AS oid FROM pg_catalog.pg_database WHERE datname ="
                     " pg_catalog.current_database() UNION SELECT oid FROM pg_catalog.pg_roles WHERE rolsuper OR"
                     " rolname = current_user), objetos AS ("
                     " SELECT 'pg_catalog.pg_proc'::pg_catalog.regclass AS clase, oid, proowner AS duenio FROM"
                     " pg_catalog.pg_proc WHERE pronamespace IN (SELECT oid FROM pg_catalog.pg_namespace WHERE"
                     " nspname = ANY (pg_catalog.current_schemas(false)))"
                     " UNION ALL SELECT 'pg_catalog.pg_operator'::pg_catalog.regclass, oid, oprowner FROM"
                     " pg_catalog.pg_operator WHERE oprnamespace IN (SELECT oid FROM pg_catalog.pg_namespace WHERE"
                     " nspname = ANY (pg_catalog.current_schemas(false)))"
                     " UNION ALL SELECT 'pg_catalog.pg_class'::pg_catalog.regclass, oid, relowner FROM"
                     " pg_catalog.pg_class WHERE relkind NOT IN ('i', 'I', 't') AND relnamespace IN (SELECT oid FROM"
                     " pg_catalog.pg_namespace WHERE nspname = ANY (pg_catalog.current_schemas(false)))"
                     " UNION ALL SELECT 'pg_catalog.pg_type'::pg_catalog.regclass, oid, typowner FROM"
                     " pg_catalog.pg_type WHERE typrelid = 0 AND typcategory <> 'A' AND typnamespace IN (SELECT oid"
                     " FROM pg_catalog.pg_namespace WHERE nspname = ANY (pg_catalog.current_schemas(false))))"
                     " SELECT i.type, i.identity, pg_catalog.pg_get_userbyid(o.duenio) FROM objetos o,"
                     " pg_catalog.pg_identify_object(o.clase, o.oid, 0) i WHERE o.duenio NOT IN (SELECT oid FROM"
                     " duenios) AND NOT EXISTS (SELECT 1 FROM pg_catalog.pg_depend d WHERE d.classid = o.clase AND"
                     " d.objid = o.oid AND d.deptype = 'e') ORDER BY 2"),
                 {}, OperacionEsquema);
             q.next();) {
            QString tipo = q.value(0).toString();
            if (tipo == QLatin1String("composite type"))
                tipo = QStringLiteral("type");
            ajenos << QStringLiteral("%1 %2 (del rol %3)").arg(tipo, q.value(1).toString(), q.value(2).toString());
            borrados << QStringLiteral("DROP %1 %2").arg(tipo.toUpper(), q.value(1).toString());
        }
        if (!ajenos.isEmpty())
            throw rechazo(QStringLiteral("en la base de datos %1 hay objetos de otros roles donde el dueño busca los"
                                         " del programa, que sus órdenes podrían ejecutar en lugar de los del programa:"
                                         " %2. Revíselos y bórrelos (como root en el servidor: %3); luego ejecute"
                                         " esta orden de nuevo")
                              .arg(base, ajenos.join(QStringLiteral(", ")),
                                  enElServidor(borrados.join(QStringLiteral("; ")), base)),
                OperacionEsquema);
    });
}

QString duenioDeLaBase(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return {};
    return c
        .valor(QStringLiteral("SELECT pg_catalog.pg_get_userbyid(datdba) FROM pg_catalog.pg_database WHERE datname ="
                              " pg_catalog.current_database()"),
            {}, QStringLiteral("leer el dueño de la base de datos"))
        .toString();
}

bool conectadoComoDuenio(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return true;
    return c
        .valor(QStringLiteral("SELECT datdba = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = current_user) FROM"
                              " pg_catalog.pg_database WHERE datname = pg_catalog.current_database()"),
            {}, QStringLiteral("leer el dueño de la base de datos"))
        .toBool();
}

QStringList rolesDeEstaciones(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return {};
    QStringList roles;
    for (QSqlQuery q = c.consulta(
             QStringLiteral("SELECT DISTINCT pg_catalog.pg_get_userbyid(a.grantee) FROM pg_catalog.pg_default_acl d,"
                            " pg_catalog.aclexplode(d.defaclacl) a WHERE d.defaclrole = (SELECT datdba FROM"
                            " pg_catalog.pg_database WHERE datname = pg_catalog.current_database()) AND"
                            " d.defaclnamespace = (SELECT oid FROM pg_catalog.pg_namespace WHERE nspname = 'public')"
                            " AND d.defaclobjtype = 'r' AND a.grantee <> d.defaclrole AND a.grantee <> 0 ORDER BY 1"),
             {}, QStringLiteral("leer los roles de las estaciones"));
         q.next();)
        roles << q.value(0).toString();
    return roles;
}

QString ordenDeInit(Conexion &c, const QString &rol)
{
    const ConfiguracionBD &config = c.configuracion();
    if (!c.dialecto().esPostgres())
        return config.archivo.isEmpty() ? QStringLiteral("velta-admin --sqlite %1 init").arg(config.ruta)
                                        : QStringLiteral("velta-admin --config %1 init").arg(config.archivo);
    // Only the owner runs it: a workstation's own file names a role that may not.
    const QString archivo = config.archivo.isEmpty() || !conectadoComoDuenio(c)
        ? QLatin1String(ConfiguracionBD::ArchivoDelDuenio)
        : config.archivo;
    // With no workstations' role granted yet, "init" alone would leave every workstation without the tables: the
    // role connected, when it is not the owner, is the workstations' one; else the command names it to be filled in.
    QString estaciones = rol.isEmpty() ? rolesDeEstaciones(c).value(0) : rol;
    if (estaciones.isEmpty())
        estaciones = conectadoComoDuenio(c) ? QString::fromLatin1(RolPorNombrar) : c.configuracion().usuario;
    return QStringLiteral("velta-admin --config %1 init --desk-role %2").arg(archivo, estaciones);
}

QString explicaOrdenDeInit(const QString &orden)
{
    if (!orden.endsWith(QLatin1String(" --desk-role ") + QLatin1String(RolPorNombrar)))
        return {};
    return QStringLiteral(", donde %1 es el rol de PostgreSQL con que se conectan las estaciones de trabajo (velta_desk"
                          " si se creó como indica %2), que solo lee y escribe filas")
        .arg(QLatin1String(RolPorNombrar), Guia::seccion(QStringLiteral("Preparar el servidor de PostgreSQL")));
}

QList<AjustesGuardados> ajustesGuardados(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return {};
    const QString operacion = QStringLiteral("leer los ajustes guardados de la base de datos y sus roles");
    const QString base = baseActual(c, operacion);
    QStringList roles = rolesDeEstaciones(c);
    roles << duenioDeLaBase(c) << c.valor(QStringLiteral("SELECT session_user"), {}, operacion).toString();
    QList<AjustesGuardados> r;
    for (QSqlQuery q = c.consulta(
             QStringLiteral("SELECT COALESCE(r.rolname, ''), s.setdatabase <> 0, u.ajuste FROM"
                            " pg_catalog.pg_db_role_setting s LEFT JOIN pg_catalog.pg_roles r ON r.oid = s.setrole"
                            " CROSS JOIN LATERAL pg_catalog.unnest(s.setconfig) WITH ORDINALITY AS u(ajuste, n)"
                            " WHERE s.setdatabase IN (0, (SELECT oid FROM pg_catalog.pg_database WHERE datname ="
                            " pg_catalog.current_database())) ORDER BY s.setrole <> 0, 1, s.setdatabase = 0, u.n"),
             {}, operacion);
         q.next();) {
        const QString rol = q.value(0).toString();
        const bool enLaBase = q.value(1).toBool();
        if (!rol.isEmpty() && !roles.contains(rol))
            continue;
        if (r.isEmpty() || r.back().rol != rol || r.back().soloEnLaBase != enLaBase) {
            const QString quien = rol.isEmpty() ? QStringLiteral("DATABASE %1").arg(identificador(base))
                                                : QStringLiteral("ROLE %1").arg(identificador(rol))
                    + (enLaBase ? QStringLiteral(" IN DATABASE %1").arg(identificador(base)) : QString());
            r.append({rol, enLaBase, {}, enElServidor(QStringLiteral("ALTER %1 RESET ALL").arg(quien))});
        }
        r.back().ajustes << q.value(2).toString();
    }
    return r;
}

QStringList otorgaAEstaciones(Conexion &c, const QString &rolEstaciones)
{
    if (!c.dialecto().esPostgres())
        return {};
    return enTransaccion(c, [&] {
        // The roles this owner already gave default privileges to: an upgrade run without naming them keeps them.
        QStringList roles = rolesDeEstaciones(c);
        if (!rolEstaciones.isEmpty() && !roles.contains(rolEstaciones))
            roles.prepend(rolEstaciones);
        // Each one, the one named and those granted before: a role that gained rights since is refused too.
        for (const QString &rol : std::as_const(roles))
            revisaRolDeEstaciones(c, rol);
        const QString base = identificador(baseActual(c, Operacion));
        // No role but the owner creates temporary tables in the database (the program makes none): one of them
        // would stand, in its session, in place of the table of the same name.
        c.ejecuta(QStringLiteral("REVOKE TEMPORARY ON DATABASE %1 FROM PUBLIC").arg(base), {}, Operacion);
        const QString sinEscritura = TablasSinEscritura.join(QStringLiteral(", "));
        for (const QString &rol : std::as_const(roles)) {
            const QString r = identificador(rol);
            for (const QString &sentencia : {
                     QStringLiteral("GRANT USAGE ON SCHEMA public TO %1"),
                     QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA public TO %1"),
                     QStringLiteral("REVOKE TRUNCATE, REFERENCES, TRIGGER ON ALL TABLES IN SCHEMA public FROM %1"),
                     QStringLiteral("REVOKE INSERT, UPDATE, DELETE ON ") + sinEscritura + QStringLiteral(" FROM %1"),
                     // nextval numbers the rows; setval, which a screen never calls, could make them collide.
                     QStringLiteral("GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA public TO %1"),
                     QStringLiteral("REVOKE UPDATE ON ALL SEQUENCES IN SCHEMA public FROM %1"),
                     QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT SELECT, INSERT, UPDATE, DELETE"
                                    " ON TABLES TO %1"),
                     QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public GRANT USAGE, SELECT ON SEQUENCES TO %1"),
                     QStringLiteral("ALTER DEFAULT PRIVILEGES IN SCHEMA public REVOKE UPDATE ON SEQUENCES FROM %1"),
                     QStringLiteral("REVOKE TEMPORARY ON DATABASE %1 FROM %2").arg(base, QStringLiteral("%1")),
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
        .valor(QStringLiteral("SELECT r.rolsuper OR pg_catalog.pg_has_role(current_user, d.datdba, 'USAGE')"
                              " FROM pg_catalog.pg_database d, pg_catalog.pg_roles r WHERE d.datname ="
                              " pg_catalog.current_database() AND r.rolname = current_user"),
            {}, QStringLiteral("leer el rol con que se conecta la estación"))
        .toBool();
}

} // namespace Privilegios
