/*
 * Gives each test a database of its own and the rows to start from. The constructor prepares two
 * configurations, the program's and the owner's, which differ only on PostgreSQL, and the conecta
 * functions open connections from them. The schema is not there until conectaConEsquema or
 * conectaComoDuenioEnLaVersion applies it. The fixtures tie this to a test's life: SetUp creates
 * the base, the schema and the connection, and TearDown lets them go in reverse.
 */
#include "support/BaseDePrueba.h"

#include "db/Esquema.h"
#include "db/Privilegios.h"
#include "db/procedures/Captura.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QUrl>

namespace {

// Numbers the databases made by this process; atomic, so two constructors never draw the same
// number.
QAtomicInt contador;

// The administrative connection, to the database "postgres". Parts missing from the URL get
// defaults: a URL with just a user and a host gets port 5432 and an empty password. A database
// named in the URL is ignored.
ConfiguracionBD servidorDePrueba()
{
    const QUrl url(qEnvironmentVariable("VELTA_TEST_PG"));
    ConfiguracionBD c;
    c.motor = Motor::Postgres;
    c.servidor = url.host().isEmpty() ? QStringLiteral("127.0.0.1") : url.host();
    c.puerto = url.port(5432);
    c.usuario = url.userName().isEmpty() ? QStringLiteral("postgres") : url.userName();
    c.contrasenia = url.password();
    c.nombre = QStringLiteral("postgres");
    return c;
}

const QString RolDuenio = QStringLiteral("velta_prueba_duenio");
const QString RolEstaciones = QStringLiteral("velta_prueba_estacion");

// The two roles of an office, made once in the cluster; tests running at the same time may make them too.
void creaRoles(Conexion &admin)
{
    // CREATE ROLE has no IF NOT EXISTS, so the block swallows the error for a role already there.
    // unique_violation covers two test processes creating it at the same moment, when both pass
    // the existence check and one loses on the catalog's index.
    for (const QString &rol : {RolDuenio, RolEstaciones})
        admin.ejecuta(QStringLiteral("DO $$ BEGIN CREATE ROLE %1 LOGIN; EXCEPTION WHEN duplicate_object OR"
                                     " unique_violation THEN NULL; END $$")
                          .arg(rol));
}

} // namespace

QString BaseDePrueba::rolDeEstaciones()
{
    return RolEstaciones;
}

bool BaseDePrueba::disponible(Motor motor)
{
    return motor == Motor::Sqlite || !qEnvironmentVariableIsEmpty("VELTA_TEST_PG");
}

// On PostgreSQL this needs a server user that may create roles and databases. An ErrorBD from any
// step goes out to the caller.
BaseDePrueba::BaseDePrueba(Motor motor)
    : m_motor(motor)
{
    if (motor == Motor::Sqlite) {
        m_config = ConfiguracionBD::sqlite(m_carpeta.filePath(QStringLiteral("prueba.sqlite")));
        m_configDuenio = m_config;
        return;
    }
    m_config = servidorDePrueba();
    // Process id and counter keep parallel test programs apart: process 4321 makes
    // velta_prueba_4321_0, then velta_prueba_4321_1.
    const QString nombre = QStringLiteral("velta_prueba_%1_%2")
                               .arg(QCoreApplication::applicationPid())
                               .arg(contador.fetchAndAddRelaxed(1));
    {
        auto admin = Conexion::abre(m_config); // throws, failing the test, when the server is unreachable
        creaRoles(*admin);
        // Process ids come round again, so a database left by an earlier run may hold this name;
        // CREATE DATABASE would fail on it.
        admin->ejecuta(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(nombre));
        // template0 because PostgreSQL accepts an encoding other than the template's only when
        // copying that one.
        admin->ejecuta(
            QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0").arg(nombre, RolDuenio));
    }
    // The order matters: the name is set before the copy so both configurations point to the new
    // database, and the users are set after it so each keeps its own.
    m_config.nombre = nombre;
    m_configDuenio = m_config;
    m_configDuenio.usuario = RolDuenio;
    m_config.usuario = RolEstaciones;
}

BaseDePrueba::~BaseDePrueba()
{
    // On SQLite the file goes with m_carpeta, which deletes its folder when destroyed.
    if (m_motor != Motor::Postgres)
        return;
    try {
        ConfiguracionBD admin = servidorDePrueba();
        auto c = Conexion::abre(admin);
        // Runs from the administrative database, since PostgreSQL refuses to drop the one a
        // session is connected to. FORCE ends sessions a test left open, which would otherwise
        // make the drop fail.
        c->ejecuta(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_config.nombre));
    } catch (const ErrorBD &) {
        // The cluster is thrown away after the run; a database left behind harms nothing.
    }
}

std::unique_ptr<Conexion> BaseDePrueba::conecta() const
{
    return Conexion::abre(m_config);
}

std::unique_ptr<Conexion> BaseDePrueba::conectaComoDuenio() const
{
    return Conexion::abre(m_configDuenio);
}

// The user comes from VELTA_TEST_PG as in servidorDePrueba; just the database name is changed to
// this test's.
std::unique_ptr<Conexion> BaseDePrueba::conectaComoSuperusuario() const
{
    ConfiguracionBD admin = servidorDePrueba();
    admin.nombre = m_config.nombre;
    return Conexion::abre(admin);
}

std::unique_ptr<Conexion> BaseDePrueba::conectaConEsquema() const
{
    // The owner's connection is a temporary that closes at the end of this statement, before the
    // program's own opens. SQLite has no roles, hence the empty name.
    Privilegios::otorgaAEstaciones(*conectaComoDuenioEnLaVersion(Esquema::versionDelPrograma()),
        m_motor == Motor::Postgres ? RolEstaciones : QString());
    return conecta();
}

std::unique_ptr<Conexion> BaseDePrueba::conectaComoDuenioEnLaVersion(int version) const
{
    auto duenio = conectaComoDuenio();
    // Closed to other roles before the migrations create anything in it.
    Privilegios::cierraEsquema(*duenio);
    Esquema::actualizaHasta(*duenio, version);
    return duenio;
}

void PorMotor::SetUp()
{
    // The skip returns before anything is created, so m_base and m_conexion stay null and c() must
    // not be called.
    if (!BaseDePrueba::disponible(GetParam()))
        GTEST_SKIP() << "VELTA_TEST_PG is not set";
    try {
        m_base = std::make_unique<BaseDePrueba>(GetParam());
        m_conexion = m_base->conectaConEsquema();
    } catch (const ErrorBD &e) {
        // A fatal failure in SetUp keeps googletest from running the test body; TearDown still
        // runs and copes with null pointers.
        FAIL() << "test database: " << e.what();
    }
}

void PorMotor::TearDown()
{
    // Connections go before the base, whose destructor removes the database under them; on Windows
    // an open SQLite file could not be deleted.
    m_duenio.reset();
    m_conexion.reset();
    m_base.reset();
}

void PorMotorConDatos::SetUp()
{
    PorMotor::SetUp();
    // A skip or failure in PorMotor::SetUp returns from that function alone, so without this check
    // c() would dereference a null connection.
    if (listo())
        cargaDatosMinimos(c());
}

// Becomes the last part of the test's name, where googletest takes letters, digits and underscores
// but no spaces or dashes.
std::string nombreMotor(const ::testing::TestParamInfo<Motor> &info)
{
    return info.param == Motor::Sqlite ? "Sqlite" : "Postgres";
}

void cargaDatosMinimos(Conexion &c)
{
    // Order matters when adding rows: a row comes after those whose keys it carries, as Areas
    // before AreasInternas, and Roles before Usuarios.
    const QStringList sentencias = {
        QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES ('2025', '2025')"),
        QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES ('2026', '2026')"),
        QStringLiteral("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('06', 'OTROS')"),
        QStringLiteral(
            "INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('07', '06', 'VARIOS')"),
        QStringLiteral("INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('02', 'OFICIO', 'el')"),
        QStringLiteral("INSERT INTO OrigenDocto (CveOrigenDocto, Descripcion) VALUES ('26', 'OTRO')"),
        QStringLiteral(
            "INSERT INTO InstruccionAsunto (CveInstruccionAsunto, Descripcion) VALUES ('C', 'PARA SU ATENCIÓN')"),
        QStringLiteral(
            "INSERT INTO InstruccionAsunto (CveInstruccionAsunto, Descripcion) VALUES ('D', 'PARA SU CONOCIMIENTO')"),
        QStringLiteral("INSERT INTO PrioridadAsunto (CvePrioridadAsunto, Descripcion) VALUES ('1', 'NORMAL')"),
        QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('KX', 'ESTADO LOCAL')"),
        QStringLiteral("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('000', 'SIN MUNICIPIO')"),
        QStringLiteral("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('087', 'CAPITAL')"),
        QStringLiteral(
            "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0000', '000', 'SIN LOCALIDAD')"),
        QStringLiteral(
            "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0001', '087', 'CAPITAL')"),
        QStringLiteral("INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('CAPTURADO', 'CAPTURADO')"),
        QStringLiteral("INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('ENTRAMITE', 'EN TRÁMITE')"),
        QStringLiteral("INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('CONCLUIDO', 'CONCLUIDO')"),
        QStringLiteral("INSERT INTO Genero (CveGenero, Descripcion) VALUES ('H', 'HOMBRE')"),
        QStringLiteral("INSERT INTO Genero (CveGenero, Descripcion) VALUES ('M', 'MUJER')"),
        QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'DIRECTOR')"),
        QStringLiteral("INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('001', 'SECRETARÍA DE EDUCACIÓN')"),
        QStringLiteral(
            "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
            "FolioInicial) VALUES ('001', 'DIRECCIÓN GENERAL', 'CALLE 1', '555', 'NORMAL', 'DG', 10, '00001')"),
        QStringLiteral(
            "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
            "FolioInicial) VALUES ('002', 'RECURSOS HUMANOS', 'CALLE 2', '556', 'NORMAL', 'RH', 10, '00100')"),
        QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '000', "
                       "'Jefatura', '')"),
        QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '001', "
                       "'OFICINA', '')"),
        QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('002', '000', "
                       "'Jefatura', '')"),
        QStringLiteral(
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('001', 'ANA PÉREZ', '002', '001', '001', 'M', "
            "'ana@example.org', 'SI', '087', '0001')"),
        QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol01', 'ADMINISTRADOR')"),
        QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, Activo) "
                       "VALUES ('prueba', '001', '000', '', 'USUARIO DE PRUEBA', 'rol01', 'Prueba', 'SI')"),
        QStringLiteral("INSERT INTO DatosEntidad (Id, NombreEntidad, NombreTitularEnt, NombreSecretarioTit) VALUES "
                       "(1, 'SECRETARÍA DE EDUCACIÓN', 'TITULAR', 'SECRETARIO')"),
    };
    // Only what is missing: a database prepared by "velta-admin init" already holds the rows every office has.
    enTransaccion(c, [&] {
        // A row already there keeps its own values, so a test must not count on these descriptions
        // in a database prepared beforehand.
        for (const QString &s : sentencias)
            c.ejecuta(s + QStringLiteral(" ON CONFLICT DO NOTHING"));
    });
}

// Fills the structure without touching the database. Of the years, the minimal rows hold 2025 and
// 2026; the user stays "prueba" of area "001" even when another area is given.
DetalleDelAsuntoNuevo asuntoDePrueba(const QString &area, const QString &anio)
{
    DetalleDelAsuntoNuevo d;
    d.Anio = anio;
    d.CveAreaEnt = area;
    d.CveCatAsunto = QStringLiteral("06");
    d.CveTipoDocto = QStringLiteral("02");
    d.CveTipoAsunto = QStringLiteral("07");
    d.ReferenciaAsunto = QStringLiteral("OF. 123/2026");
    d.CveOrigenDocto = QStringLiteral("26");
    d.FechaEmision = QDate(2026, 3, 2);
    d.FechaRecepcion = QDate(2026, 3, 4);
    // The accent and the apostrophe show up a text that is pasted into SQL instead of bound, or
    // that loses its encoding on the way.
    d.NombreSuscriptor = QStringLiteral("Lic. Óscar O'Brien");
    d.CargoSuscriptor = QStringLiteral("Director");
    d.DependenciaSuscriptor = QStringLiteral("Secretaría");
    d.GeneroSuscriptor = QStringLiteral("H");
    d.CveMuniSuscriptor = QStringLiteral("087");
    d.CveLocaSuscriptor = QStringLiteral("0001");
    d.NombreInteresado = QStringLiteral("María Núñez");
    d.CalleYNumInteresado = QStringLiteral("Reforma 12");
    d.ColoniaInteresado = QStringLiteral("Centro");
    d.CveEstadoRepublica = QStringLiteral("KX");
    d.CPInteresado = QStringLiteral("01000");
    d.CveMuniInteresado = QStringLiteral("087");
    d.CveLocaInteresado = QStringLiteral("0001");
    // Two lines, so the line break has to survive saving and reading back.
    d.ResumenAsunto = QStringLiteral("Solicita información.\nSegunda línea.");
    d.ObsAdicionalDelAsunto = QStringLiteral("Nota interna");
    d.CveUsuario = QStringLiteral("prueba");
    return d;
}
