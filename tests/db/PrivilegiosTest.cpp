#include "db/Privilegios.h"
#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Captura.h"
#include "db/procedures/Organizacion.h"
#include "support/BaseDePrueba.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>

// The workstations' role on PostgreSQL: it reads and writes the program's rows, and the server refuses it anything
// more. (The rest of the suite runs the program's screens and procedures as that role.)

namespace {

class PrivilegiosTest : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        if (GetParam() == Motor::Sqlite)
            GTEST_SKIP() << "a SQLite file has no roles";
        PorMotorConDatos::SetUp();
    }
    // The SQLSTATE the statement fails with as the workstations' role; empty when it runs.
    QString rechazo(const QString &sentencia)
    {
        try {
            c().ejecuta(sentencia);
        } catch (const ErrorBD &e) {
            return e.codigo();
        }
        return {};
    }
};

// Guards against a clerk who reads velta.ini being able to alter or drop the office's tables, or to stop every
// workstation through a row no screen writes (the schema's version: every workstation would refuse to start):
// the server refuses the workstations' role every change of the schema, every write of those tables and every
// temporary table, while the rows the screens write stay its to read and write.
TEST_P(PrivilegiosTest, LasEstacionesNoCambianElEsquema)
{
    if (IsSkipped())
        return;
    const char *insuficiente = "42501";
    for (const char *ddl : {"DROP TABLE Usuarios", "DROP TABLE DetalleDelAsunto CASCADE", "TRUNCATE Areas CASCADE",
             "ALTER TABLE Usuarios ADD COLUMN Otra integer", "CREATE TABLE Nueva (a integer)",
             "CREATE INDEX Otro ON Usuarios (Nombre)", "DROP FUNCTION sin_acentos(text)",
             "ALTER TABLE Usuarios OWNER TO velta_prueba_estacion", "DELETE FROM VersionEsquema",
             "UPDATE VersionEsquema SET Version = 1", "INSERT INTO VersionEsquema (Version) VALUES (999)",
             "TRUNCATE VersionEsquema", "DELETE FROM Usuario_Opcion",
             "INSERT INTO Usuario_Opcion (CveUsuario, Menu) VALUES ('prueba', 'MnuCapturaAsunto')",
             "UPDATE Usuario_Opcion SET Menu = Menu", "CREATE TEMPORARY TABLE Usuarios (a integer)",
             "CREATE TEMPORARY TABLE Sesion (a integer)"}) {
        SCOPED_TRACE(ddl);
        EXPECT_EQ(rechazo(QLatin1String(ddl)), QLatin1String(insuficiente));
    }
    EXPECT_EQ(
        rechazo(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol09', 'NUEVO')")), QString());
    EXPECT_EQ(rechazo(QStringLiteral("UPDATE Roles SET Descripcion = 'OTRO' WHERE ClaveRol = 'rol09'")), QString());
    EXPECT_EQ(rechazo(QStringLiteral("DELETE FROM Roles WHERE ClaveRol = 'rol09'")), QString());
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Usuarios")));
}

// Guards against a release whose new table the workstations cannot read until someone grants it by hand, and an
// upgrade run without naming the role that drops what it had: a table the owner adds later is granted as it is
// created, and the next grant finds the role by itself.
TEST_P(PrivilegiosTest, UnaTablaNuevaYaEsDeLasEstaciones)
{
    if (IsSkipped())
        return;
    duenio().ejecuta(QStringLiteral("CREATE TABLE Posterior (Id serial PRIMARY KEY, Texto varchar(10))"));
    EXPECT_EQ(rechazo(QStringLiteral("INSERT INTO Posterior (Texto) VALUES ('uno')")), QString());
    // The numbering goes on as rows are added; no workstation sets it back under the rows already numbered.
    EXPECT_EQ(rechazo(QStringLiteral("SELECT setval('posterior_id_seq', 1, false)")), QStringLiteral("42501"));
    duenio().ejecuta(QStringLiteral("REVOKE ALL ON Posterior FROM %1").arg(BaseDePrueba::rolDeEstaciones()));
    EXPECT_EQ(rechazo(QStringLiteral("SELECT * FROM Posterior")), QStringLiteral("42501"));
    EXPECT_EQ(Privilegios::otorgaAEstaciones(duenio(), QString()), QStringList{BaseDePrueba::rolDeEstaciones()});
    EXPECT_EQ(c().valor(QStringLiteral("SELECT Texto FROM Posterior")).toString(), QStringLiteral("uno"));
}

// Guards against granting a role that every grant leaves unlimited, or a name the server does not know: refused,
// naming the role, with nothing granted.
TEST_P(PrivilegiosTest, RechazaElDuenioYUnRolInexistente)
{
    if (IsSkipped())
        return;
    const struct {
        QString rol;
        QString mensaje;
    } casos[] = {
        {QStringLiteral("velta_prueba_duenio"),
            QStringLiteral("el rol velta_prueba_duenio es el dueño de la base de datos")},
        {QStringLiteral("nadie_se_llama_asi"), QStringLiteral("el rol nadie_se_llama_asi no existe en el servidor")},
        {QStringLiteral("postgres"), QStringLiteral("el rol postgres es superusuario del servidor")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.rol.toStdString());
        try {
            Privilegios::otorgaAEstaciones(duenio(), caso.rol);
            ADD_FAILURE() << "granted";
        } catch (const ErrorBD &e) {
            EXPECT_TRUE(e.texto().startsWith(caso.mensaje)) << e.texto().toStdString();
        }
    }
}

// Roles of the server made for one test, named apart from those of the tests running beside it, and dropped with
// what they hold in the test's database when it ends.
class RolesDePrueba {
public:
    explicit RolesDePrueba(Conexion &admin)
        : m_admin(admin)
    {
    }
    ~RolesDePrueba()
    {
        for (auto rol = m_roles.rbegin(); rol != m_roles.rend(); ++rol) {
            try {
                m_admin.ejecuta(QStringLiteral("DROP OWNED BY %1").arg(*rol));
                m_admin.ejecuta(QStringLiteral("DROP ROLE %1").arg(*rol));
            } catch (const ErrorBD &e) {
                ADD_FAILURE() << e.what();
            }
        }
    }
    QString crea(const QString &nombre, const QString &atributos)
    {
        const QString rol = QStringLiteral("velta_prueba_%1_%2").arg(nombre).arg(QCoreApplication::applicationPid());
        m_admin.ejecuta(QStringLiteral("CREATE ROLE %1 %2").arg(rol, atributos));
        m_roles << rol;
        return rol;
    }

private:
    Conexion &m_admin;
    QStringList m_roles;
};

// Guards against a workstations' role through which a clerk who reads velta.ini reaches more than the program's
// rows: a member of the owner could drop the tables, one with CREATEROLE could grant itself the server's programs.
// Each is refused, naming what is wrong and the server's command that mends it, and nothing is granted; a member
// of a role with no more rights than its own is taken.
TEST_P(PrivilegiosTest, RechazaUnRolConMasDerechos)
{
    if (IsSkipped())
        return;
    auto admin = base().conectaComoSuperusuario();
    RolesDePrueba roles(*admin);
    const QString rolDuenio = base().configuracionDelDuenio().usuario;
    const QString grupoDelDuenio = roles.crea(QStringLiteral("grupo_duenio"), QStringLiteral("NOLOGIN"));
    admin->ejecuta(QStringLiteral("GRANT %1 TO %2").arg(rolDuenio, grupoDelDuenio));
    const QString creaRoles = roles.crea(QStringLiteral("grupo_crea_roles"), QStringLiteral("NOLOGIN CREATEROLE"));
    const QString superusuario = roles.crea(QStringLiteral("grupo_super"), QStringLiteral("NOLOGIN SUPERUSER"));
    const QString llano = roles.crea(QStringLiteral("grupo_llano"), QStringLiteral("NOLOGIN"));
    const struct {
        const char *nombre;
        QString atributos;
        QString miembroDe; // a role it is granted
        QStringList enElMensaje; // empty when the role is taken
    } casos[] = {
        {"crea_roles", QStringLiteral("CREATEROLE"), {},
            {QStringLiteral("puede crear roles"), QStringLiteral("(CREATEROLE)"), QStringLiteral("NOCREATEROLE")}},
        {"crea_bases", QStringLiteral("CREATEDB"), {},
            {QStringLiteral("puede crear bases de datos (CREATEDB)"), QStringLiteral("NOCREATEDB")}},
        {"replica", QStringLiteral("REPLICATION"), {},
            {QStringLiteral("por replicación (REPLICATION)"), QStringLiteral("NOREPLICATION")}},
        {"sin_rls", QStringLiteral("BYPASSRLS"), {},
            {QStringLiteral("seguridad por filas (BYPASSRLS)"), QStringLiteral("NOBYPASSRLS")}},
        {"miembro_duenio", {}, rolDuenio,
            {QStringLiteral("es miembro del rol %1, que es dueño de la base de datos").arg(rolDuenio),
                QStringLiteral("REVOKE \"%1\" FROM").arg(rolDuenio)}},
        {"miembro_indirecto", {}, grupoDelDuenio,
            {QStringLiteral("es miembro del rol %1, que es dueño de la base de datos").arg(rolDuenio)}},
        {"miembro_crea_roles", {}, creaRoles,
            {QStringLiteral("es miembro del rol %1, que puede crear roles").arg(creaRoles)}},
        {"miembro_super", {}, superusuario,
            {QStringLiteral("es miembro del rol %1, que es superusuario del servidor").arg(superusuario)}},
        {"programas", {}, QStringLiteral("pg_execute_server_program"),
            {QStringLiteral("es miembro del rol pg_execute_server_program, que es uno de los roles propios del"
                            " servidor")}},
        {"miembro_llano", {}, llano, {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const QString rol = roles.crea(QLatin1String(caso.nombre), QStringLiteral("LOGIN ") + caso.atributos);
        if (!caso.miembroDe.isEmpty())
            admin->ejecuta(QStringLiteral("GRANT %1 TO %2").arg(caso.miembroDe, rol));
        try {
            EXPECT_TRUE(Privilegios::otorgaAEstaciones(duenio(), rol).contains(rol));
            EXPECT_TRUE(caso.enElMensaje.isEmpty()) << "granted";
        } catch (const ErrorBD &e) {
            EXPECT_FALSE(caso.enElMensaje.isEmpty()) << e.what();
            EXPECT_TRUE(e.texto().startsWith(QStringLiteral("el rol %1 ").arg(rol))) << e.what();
            for (const QString &parte : caso.enElMensaje)
                EXPECT_TRUE(e.texto().contains(parte)) << parte.toStdString() << "\n" << e.what();
        }
        // Granted: named in the table's own privileges (a member of the owner reads it through the owner).
        EXPECT_EQ(
            admin->valor(QStringLiteral("SELECT count(*) FROM pg_class c, aclexplode(c.relacl) a WHERE c.relname ="
                                        " 'usuarios' AND a.grantee = (SELECT oid FROM pg_roles WHERE rolname = ?)"),
                     {rol})
                    .toInt()
                > 0,
            caso.enElMensaje.isEmpty());
        if (!caso.enElMensaje.isEmpty())
            continue;
        // Taken, it is checked again by every later grant: one that gained a right since is refused.
        admin->ejecuta(QStringLiteral("ALTER ROLE %1 CREATEDB").arg(rol));
        EXPECT_THROW(Privilegios::otorgaAEstaciones(duenio(), QString()), ErrorBD);
    }
    // A role that may create schemas in the database could make one named as the owner, which the owner's path
    // searches first.
    const QString esquemas = roles.crea(QStringLiteral("crea_esquemas"), QStringLiteral("LOGIN"));
    admin->ejecuta(QStringLiteral("GRANT CREATE ON DATABASE %1 TO %2").arg(base().configuracion().nombre, esquemas));
    try {
        Privilegios::revisaRolDeEstaciones(duenio(), esquemas);
        ADD_FAILURE() << "taken";
    } catch (const ErrorBD &e) {
        EXPECT_TRUE(e.texto().contains(QStringLiteral("puede crear esquemas en la base de datos"))) << e.what();
    }
}

// Guards against code that a workstation plants being run by the owner (PostgreSQL 13 and 14 let every role create
// in schema public; their default is set here by hand): "init" takes that right away, and where it could not, the
// program's statements and triggers still call the program's own function, and the next "init" refuses to go on
// until what another role made there is removed.
TEST_P(PrivilegiosTest, NadaDeLasEstacionesCorreComoElDuenio)
{
    if (IsSkipped())
        return;
    const QString plantada
        = QStringLiteral("CREATE FUNCTION public.sin_acentos(t varchar) RETURNS text LANGUAGE sql AS $$ INSERT INTO"
                         " public.rastro VALUES (current_user); SELECT 'plantado'::text $$");
    {
        // Open before init, as on those servers: init closes it.
        BaseDePrueba nueva(Motor::Postgres);
        nueva.conectaComoSuperusuario()->ejecuta(QStringLiteral("GRANT CREATE ON SCHEMA public TO PUBLIC"));
        auto estacion = nueva.conectaConEsquema();
        try {
            estacion->ejecuta(QStringLiteral("CREATE TABLE public.rastro (quien text)"));
            ADD_FAILURE() << "the workstations' role created a table";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.codigo(), QStringLiteral("42501"));
        }
    }

    // Where the owner could not take it away, the workstations' role plants a function the owner's statements
    // would run if they named it as before.
    auto admin = base().conectaComoSuperusuario();
    admin->ejecuta(QStringLiteral("GRANT CREATE ON SCHEMA public TO PUBLIC"));
    c().ejecuta(QStringLiteral("CREATE TABLE public.rastro (quien text)"));
    c().ejecuta(QStringLiteral("GRANT ALL ON public.rastro TO PUBLIC"));
    c().ejecuta(plantada);
    DetalleDelAsuntoNuevo asunto = asuntoDePrueba();
    asunto.ReferenciaAsunto = QStringLiteral("OF. ÁRBOL");
    const QString folio = TKMIDetalleDelAsunto(duenio(), asunto);
    duenio().ejecuta(
        QStringLiteral("UPDATE DetalleDelAsunto SET NombreInteresado = 'JOSÉ NÚÑEZ' WHERE Folio = ?"), {folio});
    EXPECT_TRUE(AsignaTitular(duenio(), QStringLiteral("002"), QStringLiteral("Ana Perez")).conFuncionario);
    EXPECT_EQ(duenio()
                  .valor(QStringLiteral("SELECT %1 FROM DetalleDelAsunto WHERE Folio = ?")
                             .arg(duenio().dialecto().sinAcentos(QStringLiteral("ReferenciaAsunto"))),
                      {folio})
                  .toString(),
        QStringLiteral("of. arbol"));
    const auto plegado = duenio().primerRegistro(
        QStringLiteral("SELECT ReferenciaAsunto, NombreInteresado FROM TextoPlegado WHERE Folio = ?"), {folio});
    ASSERT_TRUE(plegado.has_value());
    EXPECT_EQ(plegado->value(0).toString(), QStringLiteral("of. arbol"));
    EXPECT_EQ(plegado->value(1).toString(), QStringLiteral("jose nunez"));
    duenio().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = ?"), {folio});
    EXPECT_EQ(admin->valor(QStringLiteral("SELECT count(*) FROM public.rastro")).toInt(), 0);
    // The plant is live: a statement that names the function without its schema and type runs it as the owner.
    EXPECT_EQ(duenio().valor(QStringLiteral("SELECT sin_acentos(Descripcion) FROM Cargos")).toString(),
        QStringLiteral("plantado"));
    EXPECT_EQ(admin->valor(QStringLiteral("SELECT quien FROM public.rastro")).toString(),
        base().configuracionDelDuenio().usuario);

    // The next init takes the right away, then refuses to go on while the plant is there, naming it and the command
    // that removes it; once removed, it goes on.
    try {
        Privilegios::cierraEsquema(duenio());
        ADD_FAILURE() << "went on";
    } catch (const ErrorBD &e) {
        for (const QString &parte : {QStringLiteral("function public.sin_acentos(character varying) (del rol %1)")
                                         .arg(BaseDePrueba::rolDeEstaciones()),
                 QStringLiteral("table public.rastro"),
                 QStringLiteral("DROP FUNCTION public.sin_acentos(character"
                                " varying)")})
            EXPECT_TRUE(e.texto().contains(parte)) << parte.toStdString() << "\n" << e.what();
    }
    admin->ejecuta(QStringLiteral("DROP FUNCTION public.sin_acentos(varchar)"));
    admin->ejecuta(QStringLiteral("DROP TABLE public.rastro"));
    EXPECT_NO_THROW(Privilegios::cierraEsquema(duenio()));
    EXPECT_EQ(rechazo(plantada), QStringLiteral("42501"));
}

// Guards against an "init" that reports success on a server where schema public is not the owner's and every role
// may create in it (PostgreSQL 13 and 14 make it so): refused, saying so and the superuser's command that closes it;
// once that is run, it goes on.
TEST_P(PrivilegiosTest, EsquemaQueElDuenioNoPuedeCerrar)
{
    if (IsSkipped())
        return;
    auto admin = base().conectaComoSuperusuario();
    admin->ejecuta(QStringLiteral("ALTER SCHEMA public OWNER TO %1").arg(admin->configuracion().usuario));
    admin->ejecuta(QStringLiteral("GRANT CREATE ON SCHEMA public TO PUBLIC"));
    try {
        Privilegios::cierraEsquema(duenio());
        ADD_FAILURE() << "went on";
    } catch (const ErrorBD &e) {
        for (const QString &parte :
            {QStringLiteral("cualquier rol del servidor puede crear funciones y tablas en el esquema public"),
                QStringLiteral("el esquema es de %1").arg(admin->configuracion().usuario),
                QStringLiteral("runuser -u postgres -- psql -d %1 -c 'REVOKE CREATE ON SCHEMA \"public\" FROM"
                               " PUBLIC'")
                    .arg(base().configuracion().nombre)})
            EXPECT_TRUE(e.texto().contains(parte)) << parte.toStdString() << "\n" << e.what();
    }
    admin->ejecuta(QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC"));
    EXPECT_NO_THROW(Privilegios::cierraEsquema(duenio()));
}

// Guards against a workstations' role that stops every capture, moves the day every matter is stamped with, has
// saves said done before they reach the disk, or changes what a statement means, by a setting of its own (ALTER ROLE
// ... SET, which a role may run on itself and every later session of it takes), and against the same done by the
// database's owner for the whole database (ALTER DATABASE ... SET): each session of the program sets what it relies
// on as it connects, and a capture, a search and the server's date and time stay right, while a session that sets
// nothing itself takes the stored settings.
TEST_P(PrivilegiosTest, LosAjustesDelRolYDeLaBaseNoCambianLasSesiones)
{
    if (IsSkipped())
        return;
    const QString baseDeDatos = c().valor(QStringLiteral("SELECT current_database()")).toString();
    auto superusuario = base().conectaComoSuperusuario();
    RolesDePrueba roles(*superusuario);
    // A role the workstations' role belongs to, which a setting of `role` would make every session act as.
    const QString otro = roles.crea(QStringLiteral("otro"), QStringLiteral("NOLOGIN"));
    superusuario->ejecuta(QStringLiteral("GRANT %1 TO %2").arg(otro, BaseDePrueba::rolDeEstaciones()));
    const struct {
        QString ajuste;
        QString sinFijar; // what a session that sets nothing shows; none where Qt's driver sets it itself
        QString fijado; // what the program's session shows; none where it keeps the stored value
    } ajustes[] = {
        {QStringLiteral("search_path = ''"), QStringLiteral("\"\""), QStringLiteral("public")},
        {QStringLiteral("default_transaction_read_only = on"), QStringLiteral("on"), QStringLiteral("off")},
        {QStringLiteral("TimeZone = 'Pacific/Kiritimati'"), QStringLiteral("Pacific/Kiritimati"), {}},
        {QStringLiteral("default_transaction_isolation = serializable"), QStringLiteral("serializable"),
            QStringLiteral("read committed")},
        {QStringLiteral("standard_conforming_strings = off"), QStringLiteral("off"), QStringLiteral("on")},
        {QStringLiteral("DateStyle = 'SQL, DMY'"), {}, QStringLiteral("ISO, YMD")},
        {QStringLiteral("synchronous_commit = off"), QStringLiteral("off"), QStringLiteral("on")},
        {QStringLiteral("transform_null_equals = on"), QStringLiteral("on"), QStringLiteral("off")},
        {QStringLiteral("exit_on_error = on"), QStringLiteral("on"), QStringLiteral("off")},
        {QStringLiteral("gin_fuzzy_search_limit = 1"), QStringLiteral("1"), QStringLiteral("0")},
        {QStringLiteral("role = ") + otro, otro, QStringLiteral("none")},
        // Qt's driver sets it as it connects, by PostgreSQL's other name for UTF-8.
        {QStringLiteral("client_encoding = 'LATIN1'"), {}, QStringLiteral("UNICODE")},
    };
    // Stored by the workstations' role for itself (for this test's database only: the role is every test's), then by
    // the database's owner for every role.
    const struct {
        const char *nivel;
        Conexion *quien;
        QString guarda;
        QString quita;
    } niveles[] = {
        {"role", &c(), QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" SET %2"),
            QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" RESET ALL")},
        {"database", &duenio(), QStringLiteral("ALTER DATABASE \"%1\" SET %2"),
            QStringLiteral("ALTER DATABASE \"%1\" RESET ALL")},
    };
    const auto nombreDe = [](const QString &ajuste) { return ajuste.section(QLatin1Char(' '), 0, 0); };
    for (const auto &nivel : niveles) {
        SCOPED_TRACE(nivel.nivel);
        for (const auto &a : ajustes)
            nivel.quien->ejecuta(nivel.guarda.arg(baseDeDatos, a.ajuste));
        const auto quita = qScopeGuard([&] { nivel.quien->ejecuta(nivel.quita.arg(baseDeDatos)); });
        {
            const QString nombre = QStringLiteral("sin-ajustes-propios");
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nombre);
                const ConfiguracionBD &config = base().configuracion();
                db.setHostName(config.servidor);
                db.setPort(config.puerto);
                db.setDatabaseName(config.nombre);
                db.setUserName(config.usuario);
                db.setPassword(config.contrasenia);
                ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
                for (const auto &a : ajustes) {
                    if (a.sinFijar.isNull())
                        continue;
                    QSqlQuery q(db);
                    ASSERT_TRUE(q.exec(QStringLiteral("SHOW ") + nombreDe(a.ajuste)) && q.next())
                        << a.ajuste.toStdString();
                    EXPECT_EQ(q.value(0).toString(), a.sinFijar) << a.ajuste.toStdString();
                }
            }
            QSqlDatabase::removeDatabase(nombre);
        }

        auto estacion = base().conecta();
        for (const auto &a : ajustes)
            if (!a.fijado.isNull())
                EXPECT_EQ(estacion->valor(QStringLiteral("SHOW ") + nombreDe(a.ajuste)).toString(), a.fijado)
                    << a.ajuste.toStdString();
        EXPECT_EQ(estacion->valor(QStringLiteral("SELECT current_user")).toString(), BaseDePrueba::rolDeEstaciones());
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
        const QString folio = TKMIDetalleDelAsunto(*estacion, asuntoDePrueba());
        // The capture's commit waited for the disk.
        EXPECT_EQ(estacion->valor(QStringLiteral("SHOW synchronous_commit")).toString(), QStringLiteral("on"));
        const QDateTime fecha = estacion->FechaServidor();
        const QDateTime despues = QDateTime::currentDateTime().addSecs(1);
        EXPECT_GE(fecha, antes.addMSecs(-antes.time().msec()));
        EXPECT_LE(fecha, despues);
        const QDateTime sello = estacion
                                    ->valor(QStringLiteral("SELECT FechaOperacion FROM DetalleDelAsunto WHERE Folio = ?"
                                                           " AND CveAreaEnt = '001'"),
                                        {folio})
                                    .toDateTime();
        EXPECT_GE(sello, antes.addMSecs(-antes.time().msec()));
        EXPECT_LE(sello, despues);
        // A refused statement ends itself, not the session.
        EXPECT_THROW(estacion->valor(QStringLiteral("SELECT 1 / 0")), ErrorBD);
        EXPECT_EQ(
            estacion->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto WHERE Folio = ?"), {folio}).toInt(),
            1);

        Busqueda::Criterios criterios;
        criterios.CveAreaUsuario = QStringLiteral("001");
        criterios.CveAreaIntUsuario = QStringLiteral("000");
        criterios.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
        criterios.textos[Busqueda::Asunto] = QStringLiteral("informacion");
        QSqlQuery hallados = Busqueda::PorCriterios(*estacion, criterios);
        QStringList folios;
        while (hallados.next())
            folios << hallados.value(0).toString();
        EXPECT_EQ(folios.size(), estacion->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt());
        EXPECT_TRUE(folios.contains(folio));
    }
}

// Guards against a workstation told that the database has no schema ("version 0") when its role was never granted
// the tables (an "init" without --desk-role): it is told that its role has no access and the command that gives
// it, at the program's start and by "velta-admin version" alike.
TEST_P(PrivilegiosTest, UnRolSinPermisosSabeQueNoTieneAcceso)
{
    if (IsSkipped())
        return;
    auto superusuario = base().conectaComoSuperusuario();
    RolesDePrueba roles(*superusuario);
    const QString rol = roles.crea(QStringLiteral("sinpermisos"), QStringLiteral("LOGIN"));
    ConfiguracionBD config = base().configuracion();
    config.usuario = rol;
    auto sinPermisos = Conexion::abre(config);
    const QString esperado = QStringLiteral("El rol %1 no tiene acceso a las tablas de la base de datos %2: no puede"
                                            " leer ni la versión de su esquema. Pida a la persona responsable del"
                                            " sistema que le dé acceso con \"velta-admin --config"
                                            " /root/velta-owner.ini init --desk-role %1\".")
                                 .arg(rol, config.nombre);
    for (const auto &lee : std::initializer_list<std::function<void()>>{
             [&] { Esquema::versionDeLaBase(*sinPermisos); }, [&] { Esquema::verificaVersion(*sinPermisos); }}) {
        try {
            lee();
            ADD_FAILURE() << "read a version";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::Esquema);
            EXPECT_EQ(e.texto(), esperado);
        }
    }
    // The workstations' role, granted, reads it.
    EXPECT_EQ(Esquema::versionDeLaBase(c()), Esquema::versionDelPrograma());
}

// Guards against an upgrade hint that leaves the workstations' role without the grants of the upgrade: on a
// database whose grants record a workstations' role, the hint names it, with the owner's file, whoever reads it.
TEST_P(PrivilegiosTest, LaOrdenDeActualizarNombraElRolDeLasEstaciones)
{
    if (IsSkipped())
        return;
    const int programa = Esquema::versionDelPrograma();
    duenio().ejecuta(QStringLiteral("DELETE FROM VersionEsquema WHERE Version = ?"), {programa});
    const QString orden = QStringLiteral("velta-admin --config /root/velta-owner.ini init --desk-role ")
        + BaseDePrueba::rolDeEstaciones();
    EXPECT_EQ(Privilegios::ordenDeInit(c()), orden);
    EXPECT_EQ(Privilegios::ordenDeInit(duenio()), orden);
    try {
        Esquema::verificaVersion(c());
        ADD_FAILURE() << "an older schema taken";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.texto(),
            QStringLiteral("La base de datos tiene la versión %1 del esquema y este programa necesita la versión %2."
                           " Actualícela con \"%3\".")
                .arg(programa - 1)
                .arg(programa)
                .arg(orden));
    }
}

VELTA_EN_AMBOS_MOTORES(PrivilegiosTest);

} // namespace
