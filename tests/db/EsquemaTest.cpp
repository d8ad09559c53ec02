#include "db/Esquema.h"
#include "db/Conexion.h"
#include "db/Preparacion.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Captura.h"
#include "support/BaseDePrueba.h"

#include <QSqlQuery>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

class EsquemaTest : public PorMotor { };

// Guards against two migrations given one number (or a gap, or one out of order): a database records each version
// once and is upgraded from the version it holds, so the numbers must run 1, 2, 3, ... in the list's order. Needs no
// database.
TEST(Migraciones, NumeradasSinRepetirNiSaltarEnOrden)
{
    const std::vector<int> versiones = Esquema::versiones();
    ASSERT_FALSE(versiones.empty());
    for (size_t i = 0; i < versiones.size(); ++i)
        EXPECT_EQ(versiones[i], int(i) + 1) << "migration at position " << i + 1;
    EXPECT_EQ(Esquema::versionDelPrograma(), int(versiones.size()));
}

// Guards against a schema that cannot be built or upgraded twice on either backend.
TEST_P(EsquemaTest, SeConstruyeYSeActualizaSinRepetir)
{
    EXPECT_EQ(Esquema::versionDeLaBase(c()), Esquema::versionDelPrograma());
    EXPECT_EQ(Esquema::actualiza(c()), 0);
    EXPECT_NO_THROW(Esquema::verificaVersion(c()));

    BaseDePrueba vacia(GetParam());
    auto otra = vacia.conectaComoDuenio();
    EXPECT_EQ(Esquema::versionDeLaBase(*otra), 0);
    try {
        Esquema::verificaVersion(*otra);
        ADD_FAILURE() << "an empty database passed the version check";
    } catch (const ErrorBD &e) {
        // The command that prepares that database, as its administrator runs it; on PostgreSQL naming the
        // workstations' role, which no grant records yet.
        const QString orden = GetParam() == Motor::Sqlite
            ? QStringLiteral("velta-admin --sqlite %1 init\".").arg(vacia.configuracionDelDuenio().ruta)
            : QStringLiteral("velta-admin --config /root/velta-owner.ini init --desk-role ROL\", donde ROL es el rol de"
                             " PostgreSQL con que se conectan las estaciones de trabajo (velta_desk si se creó como"
                             " indica la sección \"Preparar el servidor de PostgreSQL\" de la guía de la oficina"
                             " (/usr/share/doc/velta/guia-de-la-oficina.md.gz)), que solo lee y escribe filas.");
        EXPECT_TRUE(e.texto().endsWith(QStringLiteral("Actualícela con \"%1").arg(orden))) << e.texto().toStdString();
    }
    const int aplicadas = Esquema::actualiza(*otra);
    EXPECT_EQ(aplicadas, otra->valor(QStringLiteral("SELECT count(*) FROM VersionEsquema")).toInt());
    EXPECT_EQ(Esquema::versionDeLaBase(*otra), Esquema::versionDelPrograma());
}

// Guards against a database of the first version that is not brought up to date, loses its data on the way, keeps
// the agreement report's scratch rows of before, or keeps the planner's statistics of before.
TEST_P(EsquemaTest, BaseDeLaPrimeraVersionSeActualiza)
{
    // The first version as its program made it; an upgrade is the owner's to run (velta-admin init).
    BaseDePrueba primera(GetParam());
    const std::unique_ptr<Conexion> propia = primera.conectaComoDuenioEnLaVersion(1);
    Conexion &vieja = *propia;
    cargaDatosMinimos(vieja);
    vieja.actualizaEstadisticas(); // gathered while there were no matters
    for (const char *folio : {"00007", "00003", "2025:00012", "2026:A-1"}) {
        const QStringList partes = QString::fromLatin1(folio).split(u':');
        vieja.ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, ResumenAsunto)"
                                     " VALUES (?, ?, '001', ?)"),
            {partes.last(), partes.size() > 1 ? partes.first() : QStringLiteral("2026"),
                QStringLiteral("Petición del folio %1").arg(QString::fromLatin1(folio))});
    }
    // An internal area's follow-up row of before its own follow-up columns.
    vieja.ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                                 " CveEstatus) VALUES ('00007', '2026', '001', '001', '001', 'PENDIENTE')"));
    // The agreement report's rows two sessions left behind.
    for (const char *sesion : {"uno", "dos"})
        vieja.ejecuta(QStringLiteral("INSERT INTO TKMSTablaTmp (IdSesion, Folio, Anio, CveAreaEnt)"
                                     " VALUES (?, '00007', '2026', '001')"),
            {QString::fromLatin1(sesion)});
    ASSERT_EQ(Esquema::versionDeLaBase(vieja), 1);
    EXPECT_THROW(Esquema::verificaVersion(vieja), ErrorBD);

    // Every later version is applied and recorded (their numbers need not follow one another), as the program's
    // start and "velta-admin init" apply them.
    const int aplicadas = preparaBase(vieja).migraciones;
    EXPECT_EQ(aplicadas, vieja.valor(QStringLiteral("SELECT count(*) FROM VersionEsquema WHERE Version > 1")).toInt());
    EXPECT_EQ(Esquema::versionDeLaBase(vieja), Esquema::versionDelPrograma());
    EXPECT_THROW(
        vieja.ejecuta(QStringLiteral("CREATE INDEX IX_Asunto_Area_Anio ON DetalleDelAsunto (CveArea)")), ErrorBD)
        << "the index of the second version is missing";
    EXPECT_THROW(vieja.ejecuta(QStringLiteral("CREATE INDEX IX_Asunto_Cargo ON DetalleDelAsunto (CveArea)")), ErrorBD)
        << "the indexes of the third version are missing";
    EXPECT_THROW(
        vieja.ejecuta(QStringLiteral("CREATE INDEX IX_TurnoAreaInt_Recientes ON Turno_AreaInterna (CveArea)")), ErrorBD)
        << "the index of the search panel's version is missing";
    EXPECT_THROW(vieja.ejecuta(QStringLiteral("CREATE INDEX IX_Asunto_Anio ON DetalleDelAsunto (CveArea)")), ErrorBD)
        << "the year's index is missing";
    EXPECT_THROW(
        vieja.ejecuta(QStringLiteral("CREATE INDEX IX_Asunto_NombreInteresado ON DetalleDelAsunto (CveArea)")), ErrorBD)
        << "the names' indexes are missing";
    EXPECT_THROW(
        vieja.ejecuta(QStringLiteral("CREATE INDEX IX_Asunto_IntentoCaptura ON DetalleDelAsunto (CveArea)")), ErrorBD)
        << "the attempt key's index is missing";
    EXPECT_EQ(
        vieja.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto WHERE IntentoCaptura IS NULL")).toInt(), 4)
        << "the matters stored before have no attempt key";
    // The matters stored before the search's text index are found through it.
    Busqueda::Criterios criterios;
    criterios.CveAreaUsuario = QStringLiteral("001");
    criterios.CveAreaIntUsuario = QStringLiteral("000");
    criterios.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
    criterios.textos[Busqueda::Asunto] = QStringLiteral("PETICION DEL FOLIO 2025");
    QSqlQuery hallados = Busqueda::PorCriterios(vieja, criterios);
    ASSERT_TRUE(hallados.next());
    EXPECT_EQ(hallados.value(Busqueda::Folio).toString(), QStringLiteral("00012"));
    EXPECT_FALSE(hallados.next());
    // And those their texts begin with, through the index of the texts' beginnings on SQLite.
    criterios.operadores[Busqueda::Asunto] = Busqueda::Operador::ComienceCon;
    criterios.textos[Busqueda::Asunto] = QStringLiteral("petición del folio 2026:");
    hallados = Busqueda::PorCriterios(vieja, criterios);
    ASSERT_TRUE(hallados.next());
    EXPECT_EQ(hallados.value(Busqueda::Folio).toString(), QStringLiteral("A-1"));
    EXPECT_FALSE(hallados.next());
    EXPECT_TRUE(vieja.existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = 'prueba'")));
    EXPECT_EQ(vieja.valor(QStringLiteral("SELECT count(*) FROM TKMSTablaTmp")).toInt(), 0);
    // The internal area's row of before reads as nothing recorded in its new columns.
    EXPECT_TRUE(vieja.existe(QStringLiteral("SELECT 1 FROM SeguimientoAreaInterna WHERE Folio = '00007'"
                                            " AND ComenAceptaRechazaTurno = '' AND ReferDoctoRespuesta = ''"
                                            " AND TipoDeRespuesta = '' AND ComenActEdoAsunto = ''")));
    // The folio counters start at the highest folio stored in each area and year (a folio that is no number
    // counts as none).
    QStringList contadores;
    for (QSqlQuery q
         = vieja.consulta(QStringLiteral("SELECT CveArea, Anio, UltimoFolio FROM FoliosArea ORDER BY CveArea, Anio"));
         q.next();)
        contadores
            << QStringLiteral("%1/%2/%3").arg(q.value(0).toString(), q.value(1).toString()).arg(q.value(2).toInt());
    EXPECT_EQ(contadores, QStringList({"001/2025/12", "001/2026/7"}));
    // The statistics count the matters stored before the upgrade (PostgreSQL keeps its own).
    if (!vieja.dialecto().esPostgres()) {
        EXPECT_EQ(vieja
                      .valor(QStringLiteral("SELECT max(CAST(stat AS integer)) FROM sqlite_stat1"
                                            " WHERE tbl = 'DetalleDelAsunto'"))
                      .toInt(),
            vieja.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt());
    }
}

// Guards against an older program writing into a database a newer one has upgraded: it is refused with a
// clear text, and nothing is changed.
TEST_P(EsquemaTest, VersionMasNuevaQueElProgramaSeRechaza)
{
    const int futura = Esquema::versionDelPrograma() + 1;
    duenio().ejecuta(
        QStringLiteral("INSERT INTO VersionEsquema (Version, Descripcion, FechaAplicacion) VALUES (?, ?, ?)"),
        {futura, QStringLiteral("de un programa más nuevo"), QStringLiteral("2030-01-01 00:00:00")});
    const QVariant filasAntes = c().valor(QStringLiteral("SELECT count(*) FROM VersionEsquema"));

    for (const auto &paso : {std::function<void()>([&] { Esquema::actualiza(c()); }),
             std::function<void()>([&] { Esquema::verificaVersion(c()); })}) {
        try {
            paso();
            ADD_FAILURE() << "a newer database was accepted";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), NumeroError::Esquema);
            EXPECT_TRUE(e.texto().contains(QString::number(futura))) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QString::number(Esquema::versionDelPrograma()))) << e.texto().toStdString();
            EXPECT_TRUE(e.texto().contains(QStringLiteral("más nueva"))) << e.texto().toStdString();
        }
    }
    EXPECT_FALSE(c().enTransaccion());
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM VersionEsquema")).toInt(), filasAntes.toInt());
    EXPECT_EQ(Esquema::versionDeLaBase(c()), futura);
}

// One rule of the catalogs: a key may not be deleted while one row of the named table refers to it. Each
// case creates the key and exactly that one reference, so that no other reference can stop the delete.
struct Regla {
    const char *regla;
    QStringList prepara; // the key and the one row that refers to it
    QStringList referencia; // removes that row (and what it needed)
    QString borra; // the delete under test: refused, then allowed once the reference is gone
};

QString asunto(const QString &columnas, const QString &valores)
{
    return QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, %1) VALUES ('90001', '2026', '001',"
                          " %2)")
        .arg(columnas, valores);
}

QString funcionario(const QString &columna, const QString &valor)
{
    return QStringLiteral("INSERT INTO Funcionarios (CveFuncionario, Nombre, %1) VALUES ('009', 'PRUEBA', %2)")
        .arg(columna, valor);
}

const QString SinAsunto = QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '90001'");
const QString SinFuncionario = QStringLiteral("DELETE FROM Funcionarios WHERE CveFuncionario = '009'");
const QString SinUsuario = QStringLiteral("DELETE FROM Usuarios WHERE CveUsuario = 'otro'");

std::vector<Regla> reglas()
{
    return {
        {"Anio <- DetalleDelAsunto.Anio",
            {QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('90001', '2025', '001')")},
            {SinAsunto}, QStringLiteral("DELETE FROM Anio WHERE Anio = '2025'")},
        {"Cargos <- DetalleDelAsunto.CveCargo",
            {QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('009', 'PRUEBA')"),
                asunto("CveCargo", "'009'")},
            {SinAsunto}, QStringLiteral("DELETE FROM Cargos WHERE CveCargo = '009'")},
        {"Cargos <- Funcionarios.CveCargo",
            {QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('009', 'PRUEBA')"),
                funcionario("CveCargo", "'009'")},
            {SinFuncionario}, QStringLiteral("DELETE FROM Cargos WHERE CveCargo = '009'")},
        {"CategoriaAsuntos <- DetalleDelAsunto.CveCatAsunto",
            {QStringLiteral("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('09', 'PRUEBA')"),
                asunto("CveCatAsunto", "'09'")},
            {SinAsunto}, QStringLiteral("DELETE FROM CategoriaAsuntos WHERE CveCatAsunto = '09'")},
        {"TipoAsuntos <- DetalleDelAsunto (CveCatAsunto, CveTipoAsunto)",
            {QStringLiteral("INSERT INTO TipoAsuntos (CveCatAsunto, CveTipoAsunto, Descripcion) VALUES ('06', '09',"
                            " 'PRUEBA')"),
                asunto("CveCatAsunto, CveTipoAsunto", "'06', '09'")},
            {SinAsunto}, QStringLiteral("DELETE FROM TipoAsuntos WHERE CveCatAsunto = '06' AND CveTipoAsunto = '09'")},
        {"TipoDocto <- DetalleDelAsunto.CveTipoDocto",
            {QStringLiteral(
                 "INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('09', 'PRUEBA', 'la')"),
                asunto("CveTipoDocto", "'09'")},
            {SinAsunto}, QStringLiteral("DELETE FROM TipoDocto WHERE CveTipoDocto = '09'")},
        {"OrigenDocto <- DetalleDelAsunto.CveOrigenDocto",
            {QStringLiteral("INSERT INTO OrigenDocto (CveOrigenDocto, Descripcion) VALUES ('09', 'PRUEBA')"),
                asunto("CveOrigenDocto", "'09'")},
            {SinAsunto}, QStringLiteral("DELETE FROM OrigenDocto WHERE CveOrigenDocto = '09'")},
        {"InstruccionAsunto <- DetalleDelAsunto.CveInstruccionAsunto",
            {QStringLiteral("INSERT INTO InstruccionAsunto (CveInstruccionAsunto, Descripcion) VALUES ('Z', 'PRUEBA')"),
                asunto("CveInstruccionAsunto", "'Z'")},
            {SinAsunto}, QStringLiteral("DELETE FROM InstruccionAsunto WHERE CveInstruccionAsunto = 'Z'")},
        {"PrioridadAsunto <- DetalleDelAsunto.CvePrioridadAsunto",
            {QStringLiteral("INSERT INTO PrioridadAsunto (CvePrioridadAsunto, Descripcion) VALUES ('9', 'PRUEBA')"),
                asunto("CvePrioridadAsunto", "'9'")},
            {SinAsunto}, QStringLiteral("DELETE FROM PrioridadAsunto WHERE CvePrioridadAsunto = '9'")},
        {"Dependencias <- DetalleDelAsunto.CveDependencia",
            {QStringLiteral("INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('009', 'PRUEBA')"),
                asunto("CveDependencia", "'009'")},
            {SinAsunto}, QStringLiteral("DELETE FROM Dependencias WHERE CveDependencia = '009'")},
        {"Dependencias <- Funcionarios.CveDependencia",
            {QStringLiteral("INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('009', 'PRUEBA')"),
                funcionario("CveDependencia", "'009'")},
            {SinFuncionario}, QStringLiteral("DELETE FROM Dependencias WHERE CveDependencia = '009'")},
        {"EstadosRepublica <- DetalleDelAsunto.CveEstadoRepublica",
            {QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('ZZ', 'PRUEBA')"),
                asunto("CveEstadoRepublica", "'ZZ'")},
            {SinAsunto}, QStringLiteral("DELETE FROM EstadosRepublica WHERE CveEstadoRepublica = 'ZZ'")},
        {"Municipios <- DetalleDelAsunto.CveMuniSuscriptor",
            {QStringLiteral("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('099', 'PRUEBA')"),
                asunto("CveMuniSuscriptor", "'099'")},
            {SinAsunto}, QStringLiteral("DELETE FROM Municipios WHERE CveMunicipio = '099'")},
        {"Municipios <- DetalleDelAsunto.CveMuniInteresado",
            {QStringLiteral("INSERT INTO Municipios (CveMunicipio, Nombre) VALUES ('099', 'PRUEBA')"),
                asunto("CveMuniInteresado", "'099'")},
            {SinAsunto}, QStringLiteral("DELETE FROM Municipios WHERE CveMunicipio = '099'")},
        {"Localidades <- DetalleDelAsunto (CveMuniSuscriptor, CveLocaSuscriptor)",
            {QStringLiteral("INSERT INTO Localidades (CveMunicipio, CveLocalidad, Nombre) VALUES ('087', '0099',"
                            " 'PRUEBA')"),
                asunto("CveMuniSuscriptor, CveLocaSuscriptor", "'087', '0099'")},
            {SinAsunto},
            QStringLiteral("DELETE FROM Localidades WHERE CveMunicipio = '087' AND CveLocalidad = '0099'")},
        {"Localidades <- DetalleDelAsunto (CveMuniInteresado, CveLocaInteresado)",
            {QStringLiteral("INSERT INTO Localidades (CveMunicipio, CveLocalidad, Nombre) VALUES ('087', '0099',"
                            " 'PRUEBA')"),
                asunto("CveMuniInteresado, CveLocaInteresado", "'087', '0099'")},
            {SinAsunto},
            QStringLiteral("DELETE FROM Localidades WHERE CveMunicipio = '087' AND CveLocalidad = '0099'")},
        {"EstatusAsunto <- DetalleDelAsunto.CveEstatusAsunto",
            {QStringLiteral(
                 "INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('TRAMITAREA', 'PRUEBA')"),
                asunto("CveEstatusAsunto", "'TRAMITAREA'")},
            {SinAsunto}, QStringLiteral("DELETE FROM EstatusAsunto WHERE CveEstatusAsunto = 'TRAMITAREA'")},
        {"Genero <- Funcionarios.CveGenero",
            {QStringLiteral("INSERT INTO Genero (CveGenero, Descripcion) VALUES ('X', 'PRUEBA')"),
                funcionario("CveGenero", "'X'")},
            {SinFuncionario}, QStringLiteral("DELETE FROM Genero WHERE CveGenero = 'X'")},
        {"LugaresRecepcion <- DetalleDelAsunto.IdLugarDeRecepcion",
            {QStringLiteral("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('009', 'PRUEBA')"),
                asunto("IdLugarDeRecepcion", "'009'")},
            {SinAsunto}, QStringLiteral("DELETE FROM LugaresRecepcion WHERE IdLugarDeRecepcion = '009'")},
        {"Areas <- DetalleDelAsunto.CveArea",
            {QStringLiteral("INSERT INTO Areas (CveArea, Nombre) VALUES ('009', 'PRUEBA')"),
                asunto("CveArea", "'009'")},
            {SinAsunto}, QStringLiteral("DELETE FROM Areas WHERE CveArea = '009'")},
        {"Areas <- DetalleDelAsunto.CveAreaEnt (the capturing area)",
            {QStringLiteral("INSERT INTO Areas (CveArea, Nombre) VALUES ('009', 'PRUEBA')"),
                QStringLiteral(
                    "INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('90001', '2026', '009')")},
            {SinAsunto}, QStringLiteral("DELETE FROM Areas WHERE CveArea = '009'")},
        {"Areas <- Funcionarios.CveArea",
            {QStringLiteral("INSERT INTO Areas (CveArea, Nombre) VALUES ('009', 'PRUEBA')"),
                funcionario("CveArea", "'009'")},
            {SinFuncionario}, QStringLiteral("DELETE FROM Areas WHERE CveArea = '009'")},
        {"Areas <- Usuarios.CveArea",
            {QStringLiteral("INSERT INTO Areas (CveArea, Nombre) VALUES ('009', 'PRUEBA')"),
                QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('009', "
                               "'000', 'Jefatura', '')"),
                QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt) VALUES ('otro', '009', '000')")},
            {SinUsuario}, QStringLiteral("DELETE FROM Areas WHERE CveArea = '009'")},
        {"AreasInternas <- DetalleDelAsunto (CveArea, CveAreaInt)",
            {QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('002', "
                            "'009', 'PRUEBA', '')"),
                asunto("CveArea, CveAreaInt", "'002', '009'")},
            {SinAsunto}, QStringLiteral("DELETE FROM AreasInternas WHERE CveArea = '002' AND CveAreaInt = '009'")},
        {"AreasInternas <- Usuarios (CveArea, CveAreaInt)",
            {QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('002', "
                            "'009', 'PRUEBA', '')"),
                QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt) VALUES ('otro', '002', '009')")},
            {SinUsuario}, QStringLiteral("DELETE FROM AreasInternas WHERE CveArea = '002' AND CveAreaInt = '009'")},
        {"Funcionarios <- DetalleDelAsunto.CveFuncionario",
            {funcionario("CveArea", "'002'"), asunto("CveFuncionario", "'009'")}, {SinAsunto}, SinFuncionario},
        {"Funcionarios <- CopiaFuncionario.cveFuncionario",
            {funcionario("CveArea", "'002'"),
                QStringLiteral(
                    "INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('90001', '2026', '001')"),
                QStringLiteral("INSERT INTO CopiaFuncionario (cveFuncionario, Folio, Anio, CveAreaEnt) VALUES ('009',"
                               " '90001', '2026', '001')")},
            {QStringLiteral("DELETE FROM CopiaFuncionario WHERE cveFuncionario = '009'"), SinAsunto}, SinFuncionario},
        {"Ctba <- DetalleDelAsunto.CT",
            {QStringLiteral("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre) VALUES ('25DPR9999Z', '087',"
                            " '0001', 'PRUEBA')"),
                asunto("CT", "'25DPR9999Z'")},
            {SinAsunto}, QStringLiteral("DELETE FROM Ctba WHERE CT = '25DPR9999Z'")},
        {"Usuarios <- DetalleDelAsunto.CveUsuario",
            {QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt) VALUES ('otro', '001', '000')"),
                asunto("CveUsuario", "'otro'")},
            {SinAsunto}, SinUsuario},
        {"Roles <- Usuarios.ClaveRol",
            {QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol09', 'PRUEBA')"),
                QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, ClaveRol) VALUES ('otro', '001',"
                               " '000', 'rol09')")},
            {SinUsuario}, QStringLiteral("DELETE FROM Roles WHERE ClaveRol = 'rol09'")},
        {"Roles <- Rol_Opcion.ClaveRol",
            {QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol09', 'PRUEBA')"),
                QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')"),
                QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol09', 'MnuPrueba')")},
            {QStringLiteral("DELETE FROM Rol_Opcion WHERE ClaveRol = 'rol09'"),
                QStringLiteral("DELETE FROM Opciones WHERE Menu = 'MnuPrueba'")},
            QStringLiteral("DELETE FROM Roles WHERE ClaveRol = 'rol09'")},
        {"Opciones <- Rol_Opcion.Menu",
            {QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')"),
                QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol01', 'MnuPrueba')")},
            {QStringLiteral("DELETE FROM Rol_Opcion WHERE Menu = 'MnuPrueba'")},
            QStringLiteral("DELETE FROM Opciones WHERE Menu = 'MnuPrueba'")},
        {"Opciones <- Usuario_Opcion.Menu",
            {QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')"),
                QStringLiteral("INSERT INTO Usuario_Opcion (CveUsuario, Menu) VALUES ('prueba', 'MnuPrueba')")},
            {QStringLiteral("DELETE FROM Usuario_Opcion WHERE Menu = 'MnuPrueba'")},
            QStringLiteral("DELETE FROM Opciones WHERE Menu = 'MnuPrueba'")},
    };
}

// Guards against a catalog delete that leaves matters, officials or users pointing at nothing: the database
// itself refuses each delete while its one reference exists, and allows it once the reference is gone.
TEST_P(EsquemaTest, BorradoRechazadoMientrasHayReferencias)
{
    cargaDatosMinimos(c());
    for (const Regla &r : reglas()) {
        SCOPED_TRACE(r.regla);
        // The rows as the owner writes them (the workstations write no user's own options); the delete as the
        // program makes it.
        for (const QString &s : r.prepara)
            duenio().ejecuta(s);
        EXPECT_THROW(c().ejecuta(r.borra), ErrorBD) << "the database allowed the delete";
        for (const QString &s : r.referencia)
            duenio().ejecuta(s);
        EXPECT_EQ(c().ejecuta(r.borra), 1) << "the key was not there any more, or is still referred to";
    }
}

// Guards against a database made before the search functions named the schema of what they use keeping the ones
// that look names up on the writer's path (where another role may have put a function of the same name): the
// upgrade makes them anew.
TEST_P(EsquemaTest, LasFuncionesDeAntesSeHacenDeNuevo)
{
    if (GetParam() == Motor::Sqlite)
        GTEST_SKIP() << "SQLite registers its function on each connection";
    // A database of the version before the one that names the schema, with the functions its program made.
    BaseDePrueba anterior(GetParam());
    const std::unique_ptr<Conexion> propia = anterior.conectaComoDuenioEnLaVersion(17);
    Conexion &vieja = *propia;
    vieja.ejecuta(QStringLiteral("CREATE OR REPLACE FUNCTION sin_acentos(t text) RETURNS text LANGUAGE sql"
                                 " IMMUTABLE AS $$ SELECT translate(lower(t), 'á', 'a') $$"));
    for (const char *funcion : {"texto_plegado_alta", "texto_plegado_cambio", "texto_plegado_baja"})
        vieja.ejecuta(QStringLiteral("ALTER FUNCTION %1() RESET search_path").arg(QLatin1String(funcion)));
    const auto fijas = [&vieja] {
        return vieja
            .valor(QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname LIKE 'texto_plegado_%' AND proconfig ="
                                  " '{\"search_path=pg_catalog, pg_temp\"}' OR proname = 'sin_acentos' AND prosrc"
                                  " LIKE '%pg_catalog.translate(pg_catalog.lower(t)%'"))
            .toInt();
    };
    EXPECT_EQ(fijas(), 0);
    EXPECT_EQ(Esquema::actualiza(vieja), Esquema::versionDelPrograma() - 17);
    EXPECT_EQ(fijas(), 4);
}

// Guards against a database of before keeping the reference that stops deleting a user who captured matters,
// against the upgrade losing the matters, their row numbers, their indexes or the triggers that keep the searched
// texts' copy, and against it taking away the reference of the matters' last operator.
TEST_P(EsquemaTest, CapturistaSinReferenciaEnLaBaseDeAntes)
{
    BaseDePrueba anterior(GetParam());
    const std::unique_ptr<Conexion> propia = anterior.conectaComoDuenioEnLaVersion(21);
    Conexion &vieja = *propia;
    cargaDatosMinimos(vieja);
    vieja.ejecuta(
        QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                       " Alias, Activo) VALUES ('capturo', '001', '000', '', 'OTRO', 'rol01', 'Otro', 'SI')"));
    DetalleDelAsuntoNuevo d = asuntoDePrueba();
    d.CveUsuario = QStringLiteral("capturo");
    const QString folio = TKMIDetalleDelAsunto(vieja, d);
    vieja.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveUsuario = 'prueba'"));
    const QString borra = QStringLiteral("DELETE FROM Usuarios WHERE CveUsuario = 'capturo'");
    EXPECT_THROW(vieja.ejecuta(borra), ErrorBD) << "the version of before has no such reference";

    const bool postgres = vieja.dialecto().esPostgres();
    const QString estructura = postgres
        ? QStringLiteral("SELECT (SELECT count(*) FROM pg_indexes WHERE tablename = 'detalledelasunto')"
                         " + (SELECT count(*) FROM pg_trigger WHERE tgrelid = 'detalledelasunto'::regclass"
                         " AND NOT tgisinternal)")
        : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE tbl_name = 'DetalleDelAsunto'"
                         " AND type IN ('index', 'trigger')");
    const int antes = vieja.valor(estructura).toInt();
    const QString fila = postgres ? QStringLiteral("SELECT ctid::text FROM DetalleDelAsunto")
                                  : QStringLiteral("SELECT rowid FROM DetalleDelAsunto");
    const QString numero = vieja.valor(fila).toString();

    EXPECT_EQ(Esquema::actualiza(vieja), Esquema::versionDelPrograma() - 21);
    EXPECT_EQ(vieja.valor(estructura).toInt(), antes);
    EXPECT_EQ(vieja.valor(fila).toString(), numero);
    if (!postgres) {
        EXPECT_EQ(vieja.valor(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
    EXPECT_EQ(vieja.ejecuta(borra), 1);
    EXPECT_EQ(
        vieja.valor(QStringLiteral("SELECT UsuarioCaptura FROM DetalleDelAsunto WHERE Folio = ?"), {folio}).toString(),
        QStringLiteral("capturo"));
    // The last operator's reference stays.
    EXPECT_THROW(vieja.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveUsuario = 'nadie'")), ErrorBD);
    // A matter still stored, changed and deleted through the triggers, on a fresh connection too.
    std::unique_ptr<Conexion> otra = anterior.conectaComoDuenio();
    d.CveUsuario = QStringLiteral("prueba");
    const QString segundo = TKMIDetalleDelAsunto(*otra, d);
    EXPECT_EQ(
        otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenAsunto = 'OTRO' WHERE Folio = ?"), {segundo}),
        1);
    EXPECT_EQ(otra->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = ?"), {segundo}), 1);
    EXPECT_EQ(otra->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt(), 1);
}

VELTA_EN_AMBOS_MOTORES(EsquemaTest);

} // namespace
