#include "db/Esquema.h"

#include "db/Conexion.h"
#include "db/IndiceDeTexto.h"
#include "db/Privilegios.h"

#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <vector>

namespace {

struct Migracion {
    int version;
    const char *descripcion;
    QStringList sentencias;
    QStringList soloPostgres;
    QStringList soloSqlite;
    // Runs on SQLite after soloSqlite, saying how far it went.
    std::function<void(Conexion &, const IndiceDeTexto::Avance &)> despuesSqlite = {};
    // Runs on PostgreSQL after soloPostgres, saying how far it went; then finalPostgres runs.
    std::function<void(Conexion &, const IndiceDeTexto::Avance &)> despuesPostgres = {};
    QStringList finalPostgres = {};
};

// Fixed-width keys are varchar, padded by the program, so that both backends compare them alike.
// Dates are {FECHA}: ISO text on SQLite, timestamp(0) on PostgreSQL, always bound as ISO text.
const QStringList TablasIniciales = {
    // Classification and geography catalogs.
    QStringLiteral("CREATE TABLE Anio (Anio varchar(4) NOT NULL PRIMARY KEY, Descripcion varchar(50))"),
    QStringLiteral("CREATE TABLE Cargos (CveCargo varchar(3) NOT NULL PRIMARY KEY, Descripcion varchar(80))"),
    QStringLiteral("CREATE TABLE CategoriaAsuntos (CveCatAsunto varchar(2) NOT NULL PRIMARY KEY,"
                   " Descripcion varchar(80))"),
    QStringLiteral("CREATE TABLE TipoAsuntos (CveTipoAsunto varchar(2) NOT NULL, CveCatAsunto varchar(2) NOT NULL,"
                   " Descripcion varchar(100), PRIMARY KEY (CveCatAsunto, CveTipoAsunto))"),
    QStringLiteral("CREATE TABLE TipoDocto (CveTipoDocto varchar(2) NOT NULL PRIMARY KEY, Descripcion varchar(25),"
                   " GeneroDocto varchar(2))"),
    QStringLiteral("CREATE TABLE OrigenDocto (CveOrigenDocto varchar(2) NOT NULL PRIMARY KEY,"
                   " Descripcion varchar(50))"),
    QStringLiteral("CREATE TABLE InstruccionAsunto (CveInstruccionAsunto varchar(1) NOT NULL PRIMARY KEY,"
                   " Descripcion varchar(60))"),
    QStringLiteral("CREATE TABLE PrioridadAsunto (CvePrioridadAsunto varchar(1) NOT NULL PRIMARY KEY,"
                   " Descripcion varchar(20))"),
    QStringLiteral("CREATE TABLE Dependencias (CveDependencia varchar(10) NOT NULL PRIMARY KEY, Nombre varchar(50))"),
    QStringLiteral("CREATE TABLE EstadosRepublica (CveEstadoRepublica varchar(2) NOT NULL PRIMARY KEY,"
                   " Nombre varchar(20))"),
    QStringLiteral("CREATE TABLE Municipios (CveMunicipio varchar(3) NOT NULL PRIMARY KEY, Nombre varchar(40))"),
    QStringLiteral("CREATE TABLE Localidades (CveLocalidad varchar(4) NOT NULL, CveMunicipio varchar(3) NOT NULL,"
                   " Nombre varchar(80), PRIMARY KEY (CveMunicipio, CveLocalidad))"),
    QStringLiteral("CREATE TABLE EstatusAsunto (CveEstatusAsunto varchar(10) NOT NULL PRIMARY KEY,"
                   " Descripcion varchar(80))"),
    QStringLiteral("CREATE TABLE Genero (CveGenero varchar(1) NOT NULL PRIMARY KEY, Descripcion varchar(10))"),
    QStringLiteral("CREATE TABLE LugaresRecepcion (IdLugarDeRecepcion varchar(3) NOT NULL PRIMARY KEY,"
                   " Descripcion varchar(50))"),

    // Organisation.
    QStringLiteral("CREATE TABLE Areas (CveArea varchar(3) NOT NULL PRIMARY KEY, Nombre varchar(100),"
                   " Domicilio varchar(60), Telefono varchar(50), TipoArea varchar(10), Iniciales varchar(20),"
                   " RegsARecuperar smallint, FolioInicial varchar(5))"),
    QStringLiteral("CREATE TABLE AreasInternas (CveArea varchar(3) NOT NULL REFERENCES Areas (CveArea)"
                   " ON DELETE CASCADE, CveAreaInt varchar(3) NOT NULL, Nombre varchar(100),"
                   " NomResponsable varchar(100), PRIMARY KEY (CveArea, CveAreaInt))"),
    QStringLiteral("CREATE TABLE Funcionarios (CveFuncionario varchar(3) NOT NULL PRIMARY KEY, Nombre varchar(60),"
                   " CveArea varchar(3) REFERENCES Areas (CveArea),"
                   " CveDependencia varchar(10) REFERENCES Dependencias (CveDependencia),"
                   " CveCargo varchar(3) REFERENCES Cargos (CveCargo),"
                   " CveGenero varchar(1) REFERENCES Genero (CveGenero), Correo varchar(40), Activo varchar(2),"
                   " CveMunicipio varchar(3), CveLocalidad varchar(4))"),
    QStringLiteral("CREATE TABLE SuscriptorFrecuente (CveSuscriptorF varchar(3) NOT NULL,"
                   " CveArea varchar(3) NOT NULL, Nombre varchar(60), Cargo varchar(100), Dependencia varchar(80),"
                   " EsFrecuente varchar(2), Genero varchar(1), CveMunicipio varchar(3), CveLocalidad varchar(4),"
                   " PRIMARY KEY (CveArea, CveSuscriptorF))"),
    QStringLiteral("CREATE TABLE Ctba (CT varchar(10) NOT NULL PRIMARY KEY, CveMunicipio varchar(3),"
                   " CveLocalidad varchar(4), Nombre varchar(100), Direccion varchar(100), Sector varchar(10),"
                   " ZonaEScolar varchar(10))"),
    QStringLiteral("CREATE TABLE FuncionariosFrecuentes (CveArea varchar(3) NOT NULL REFERENCES Areas (CveArea)"
                   " ON DELETE CASCADE, CveFuncionario varchar(3) NOT NULL REFERENCES Funcionarios (CveFuncionario)"
                   " ON DELETE CASCADE, PRIMARY KEY (CveArea, CveFuncionario))"),

    // Access and settings.
    QStringLiteral("CREATE TABLE Roles (ClaveRol varchar(5) NOT NULL PRIMARY KEY, Descripcion varchar(50))"),
    QStringLiteral("CREATE TABLE Opciones (Menu varchar(30) NOT NULL PRIMARY KEY, Descripcion varchar(50))"),
    QStringLiteral("CREATE TABLE Usuarios (CveUsuario varchar(10) NOT NULL PRIMARY KEY,"
                   " CveArea varchar(3) NOT NULL REFERENCES Areas (CveArea), CveAreaInt varchar(3) NOT NULL,"
                   " Clave varchar(255), Nombre varchar(50), ClaveRol varchar(5) REFERENCES Roles (ClaveRol),"
                   " Alias varchar(15), Activo varchar(2),"
                   " FOREIGN KEY (CveArea, CveAreaInt) REFERENCES AreasInternas (CveArea, CveAreaInt))"),
    QStringLiteral("CREATE TABLE Rol_Opcion (ClaveRol varchar(5) NOT NULL REFERENCES Roles (ClaveRol),"
                   " Menu varchar(30) NOT NULL REFERENCES Opciones (Menu), PRIMARY KEY (ClaveRol, Menu))"),
    QStringLiteral("CREATE TABLE Usuario_Opcion (CveUsuario varchar(10) NOT NULL REFERENCES Usuarios (CveUsuario)"
                   " ON DELETE CASCADE, Menu varchar(30) NOT NULL REFERENCES Opciones (Menu),"
                   " PRIMARY KEY (CveUsuario, Menu))"),
    QStringLiteral("CREATE TABLE DatosEntidad (Id integer NOT NULL DEFAULT 1 PRIMARY KEY CHECK (Id = 1),"
                   " NombreEntidad varchar(60), NombreTitularEnt varchar(50), NombreSecretarioTit varchar(50))"),
    QStringLiteral("CREATE TABLE Comentario (Comentario varchar(1000), NombreUsuario varchar(50), FechaEnvio {FECHA})"),
    QStringLiteral("CREATE TABLE ConfiguracionAcceso (Id integer NOT NULL DEFAULT 1 PRIMARY KEY CHECK (Id = 1),"
                   " Acceso integer, Mensaje1 varchar(500), FechaUltimaVersion {FECHA}, Criticidad integer)"),
    QStringLiteral("CREATE TABLE OpcionesArea (CveArea varchar(3) NOT NULL PRIMARY KEY REFERENCES Areas (CveArea)"
                   " ON DELETE CASCADE, Habilitado integer NOT NULL DEFAULT 0)"),

    // The matter and what hangs off it.
    QStringLiteral(
        "CREATE TABLE DetalleDelAsunto ("
        " Folio varchar(5) NOT NULL, Anio varchar(4) NOT NULL REFERENCES Anio (Anio),"
        " CveAreaEnt varchar(3) NOT NULL REFERENCES Areas (CveArea),"
        " CveCatAsunto varchar(2) REFERENCES CategoriaAsuntos (CveCatAsunto), CveTipoAsunto varchar(2),"
        " CveTipoDocto varchar(2) REFERENCES TipoDocto (CveTipoDocto),"
        " CveOrigenDocto varchar(2) REFERENCES OrigenDocto (CveOrigenDocto),"
        " ReferenciaAsunto varchar(50), FechaEmision {FECHA}, FechaRecepcion {FECHA}, FechaEnvioALaUAS {FECHA},"
        " NombreSuscriptor varchar(60), CargoSuscriptor varchar(100), DependenciaSuscriptor varchar(80),"
        " GeneroSuscriptor varchar(1), CveMuniSuscriptor varchar(3) REFERENCES Municipios (CveMunicipio),"
        " CveLocaSuscriptor varchar(4),"
        " NombreInteresado varchar(60), CalleYNumInteresado varchar(80), ColoniaInteresado varchar(30),"
        " CPInteresado varchar(5), CveEstadoRepublica varchar(2) REFERENCES EstadosRepublica (CveEstadoRepublica),"
        " CveMuniInteresado varchar(3) REFERENCES Municipios (CveMunicipio), CveLocaInteresado varchar(4),"
        " OtraLocalidad varchar(30), TelInteresado varchar(50), CT varchar(10) REFERENCES Ctba (CT),"
        " ResumenAsunto varchar(1500), ObsAdicionalDelAsunto varchar(500),"
        " UsuarioCaptura varchar(10) REFERENCES Usuarios (CveUsuario),"
        " IdLugarDeRecepcion varchar(3) REFERENCES LugaresRecepcion (IdLugarDeRecepcion),"
        " CveFuncionario varchar(3) REFERENCES Funcionarios (CveFuncionario),"
        " CveCargo varchar(3) REFERENCES Cargos (CveCargo), CveArea varchar(3) REFERENCES Areas (CveArea),"
        " CveDependencia varchar(10) REFERENCES Dependencias (CveDependencia),"
        " CveInstruccionAsunto varchar(1) REFERENCES InstruccionAsunto (CveInstruccionAsunto),"
        " CvePrioridadAsunto varchar(1) REFERENCES PrioridadAsunto (CvePrioridadAsunto),"
        " Indicacion varchar(300), FechaDeAcuerdo {FECHA}, FechaVencimiento {FECHA}, FechaRecordatorio {FECHA},"
        " TurnadoAlSec varchar(2), CveAreaInt varchar(3),"
        " AsuntoAceptado varchar(2), FechaAceptaRechazaTurno {FECHA}, ComenAceptaRechazaTurno varchar(500),"
        " FechaRespuesta {FECHA}, ReferDoctoRespuesta varchar(200), ResumenRespuesta varchar(1500),"
        " TipoDeRespuesta varchar(15), FechaActEdoAsunto {FECHA}, ComenActEdoAsunto varchar(500),"
        " ReferDoctoSecretaria varchar(50), InstrucComenSec varchar(300), FechaActEdoAsuntoSec {FECHA},"
        " FechaReturno {FECHA}, FechaEntregaFisica {FECHA}, Antecedentes varchar(1500),"
        " TieneArchivoAdjunto varchar(2), CveEstatusSegui varchar(15),"
        " CveEstatusAsunto varchar(10) REFERENCES EstatusAsunto (CveEstatusAsunto), MensajeSegui varchar(100),"
        " CveUsuario varchar(10) REFERENCES Usuarios (CveUsuario), TipoOperacion varchar(2),"
        " FechaOperacion {FECHA},"
        " PRIMARY KEY (Folio, Anio, CveAreaEnt),"
        " FOREIGN KEY (CveCatAsunto, CveTipoAsunto) REFERENCES TipoAsuntos (CveCatAsunto, CveTipoAsunto),"
        " FOREIGN KEY (CveMuniSuscriptor, CveLocaSuscriptor) REFERENCES Localidades (CveMunicipio, CveLocalidad),"
        " FOREIGN KEY (CveMuniInteresado, CveLocaInteresado) REFERENCES Localidades (CveMunicipio, CveLocalidad),"
        " FOREIGN KEY (CveArea, CveAreaInt) REFERENCES AreasInternas (CveArea, CveAreaInt))"),
    QStringLiteral("CREATE INDEX IX_Asunto_AreaEnt_Anio ON DetalleDelAsunto (CveAreaEnt, Anio, Folio)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Area ON DetalleDelAsunto (CveArea, CveAreaInt)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Recordatorio ON DetalleDelAsunto (CveAreaEnt, FechaRecordatorio)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Recordatorio_Area ON DetalleDelAsunto (CveArea, FechaRecordatorio)"),
    QStringLiteral("CREATE INDEX IX_Asunto_EstatusSegui ON DetalleDelAsunto (CveEstatusSegui)"),
    QStringLiteral("CREATE INDEX IX_Asunto_EstatusAsunto ON DetalleDelAsunto (CveEstatusAsunto)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Funcionario ON DetalleDelAsunto (CveFuncionario)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Usuario ON DetalleDelAsunto (CveUsuario)"),
    QStringLiteral("CREATE INDEX IX_Asunto_UsuarioCaptura ON DetalleDelAsunto (UsuarioCaptura)"),
    QStringLiteral("CREATE INDEX IX_Asunto_CT ON DetalleDelAsunto (CT)"),
    QStringLiteral("CREATE INDEX IX_Asunto_FechaEnvio ON DetalleDelAsunto (CveAreaEnt, FechaEnvioALaUAS)"),

    QStringLiteral("CREATE TABLE Turno_AreaInterna (Folio varchar(5) NOT NULL, Anio varchar(4) NOT NULL,"
                   " CveAreaEnt varchar(3) NOT NULL, CveArea varchar(3) NOT NULL, CveAreaInt varchar(3) NOT NULL,"
                   " PRIMARY KEY (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt),"
                   " FOREIGN KEY (Folio, Anio, CveAreaEnt) REFERENCES DetalleDelAsunto (Folio, Anio, CveAreaEnt),"
                   " FOREIGN KEY (CveArea, CveAreaInt) REFERENCES AreasInternas (CveArea, CveAreaInt))"),
    QStringLiteral("CREATE INDEX IX_TurnoAreaInt_Area ON Turno_AreaInterna (CveArea, CveAreaInt)"),
    QStringLiteral("CREATE TABLE SeguimientoAreaInterna (Folio varchar(5) NOT NULL, Anio varchar(4) NOT NULL,"
                   " CveAreaEnt varchar(3) NOT NULL, CveArea varchar(3) NOT NULL, CveAreaInt varchar(3) NOT NULL,"
                   " CveEstatus varchar(10), Respuesta varchar(1500), Declinacion varchar(1500),"
                   " FechaOperacion {FECHA}, CveUsuario varchar(10),"
                   " PRIMARY KEY (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt),"
                   " FOREIGN KEY (Folio, Anio, CveAreaEnt) REFERENCES DetalleDelAsunto (Folio, Anio, CveAreaEnt))"),
    QStringLiteral("CREATE TABLE CopiaFuncionario (cveFuncionario varchar(3) NOT NULL"
                   " REFERENCES Funcionarios (CveFuncionario), Folio varchar(5) NOT NULL, Anio varchar(4) NOT NULL,"
                   " CveAreaEnt varchar(3) NOT NULL, PRIMARY KEY (Folio, Anio, CveAreaEnt, cveFuncionario),"
                   " FOREIGN KEY (Folio, Anio, CveAreaEnt) REFERENCES DetalleDelAsunto (Folio, Anio, CveAreaEnt))"),
    QStringLiteral("CREATE INDEX IX_Copia_Funcionario ON CopiaFuncionario (cveFuncionario)"),
    QStringLiteral("CREATE TABLE ArchivosAdjuntos (Folio varchar(5) NOT NULL, Anio varchar(4) NOT NULL,"
                   " CveAreaEnt varchar(3) NOT NULL, NombreArchivo varchar(255) NOT NULL,"
                   " RutaArchivo varchar(500), CveUsuario varchar(10), FechaAdjunto {FECHA},"
                   " PRIMARY KEY (Folio, Anio, CveAreaEnt, NombreArchivo),"
                   " FOREIGN KEY (Folio, Anio, CveAreaEnt) REFERENCES DetalleDelAsunto (Folio, Anio, CveAreaEnt))"),
    QStringLiteral("CREATE TABLE TKMSTablaTmp (IdSesion varchar(40) NOT NULL, Folio varchar(5) NOT NULL,"
                   " Anio varchar(4) NOT NULL, CveAreaEnt varchar(3) NOT NULL)"),
    QStringLiteral("CREATE INDEX IX_TablaTmp_Sesion ON TKMSTablaTmp (IdSesion)"),
};

// Accent folding for searches; SQLite registers the same function on each connection. Its body names the schema
// of what it calls, so that whoever's search path it is inlined into finds the server's own functions (and it
// stays inlinable, which a SET clause would prevent).
const QString SinAcentosPostgres
    = QStringLiteral("CREATE OR REPLACE FUNCTION public.sin_acentos(t text) RETURNS text LANGUAGE sql IMMUTABLE AS"
                     " $$ SELECT pg_catalog.translate(pg_catalog.lower(t),"
                     " 'áéíóúàèìòùäëïöüâêîôûñçÁÉÍÓÚÀÈÌÒÙÄËÏÖÜÂÊÎÔÛÑÇ',"
                     " 'aeiouaeiouaeiouaeiouncaeiouaeiouaeiouaeiounc') $$");
const QStringList FuncionesPostgres = {SinAcentosPostgres};

// The search panel's recent list also holds the matters routed to the user's area, newest first. Written as
// the union of the keys of the area's newest captured and newest routed matters, each half reads a covering
// index in order instead of sorting every matter of the area (under a millisecond instead of about 0.4 s at
// a million matters).
const QStringList IndiceTurnadosPorAnio = {
    QStringLiteral("CREATE INDEX IX_Asunto_Area_Anio ON DetalleDelAsunto (CveArea, Anio, Folio, CveAreaEnt)"),
};

// The catalog screens ask whether any matter cites a key before they delete it, and the foreign keys ask again
// when it is deleted: without an index on the citing column each question reads every matter (about a second
// for an unused key at a million matters). The status and official columns have theirs already; the year has
// its own since version 9.
const QStringList IndicesDeReferencias = {
    QStringLiteral("CREATE INDEX IX_Asunto_Cargo ON DetalleDelAsunto (CveCargo)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Dependencia ON DetalleDelAsunto (CveDependencia)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Instruccion ON DetalleDelAsunto (CveInstruccionAsunto)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Prioridad ON DetalleDelAsunto (CvePrioridadAsunto)"),
    QStringLiteral("CREATE INDEX IX_Asunto_OrigenDocto ON DetalleDelAsunto (CveOrigenDocto)"),
    QStringLiteral("CREATE INDEX IX_Asunto_TipoDocto ON DetalleDelAsunto (CveTipoDocto)"),
    QStringLiteral("CREATE INDEX IX_Asunto_EstadoRepublica ON DetalleDelAsunto (CveEstadoRepublica)"),
};

// The matters in process are listed newest reception first, by the capturing area and by the area routed to;
// each half walks its index from the newest matter instead of sorting every matter of the area.
const QStringList IndicesPorRecepcion = {
    QStringLiteral("CREATE INDEX IX_Asunto_AreaEnt_Recepcion ON DetalleDelAsunto (CveAreaEnt, FechaRecepcion)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Area_Recepcion ON DetalleDelAsunto (CveArea, FechaRecepcion)"),
};

// The last folio given to each area in each year, so that a new matter takes its folio in one statement that
// also locks the pair until the store commits. Filled from the folios already stored.
const QStringList ContadorDeFolios = {
    QStringLiteral("CREATE TABLE FoliosArea (CveArea varchar(3) NOT NULL REFERENCES Areas (CveArea) ON DELETE CASCADE,"
                   " Anio varchar(4) NOT NULL, UltimoFolio integer NOT NULL, PRIMARY KEY (CveArea, Anio))"),
    QStringLiteral("INSERT INTO FoliosArea (CveArea, Anio, UltimoFolio) SELECT D.CveAreaEnt, D.Anio, max(%1)"
                   " FROM DetalleDelAsunto D JOIN Areas A ON A.CveArea = D.CveAreaEnt GROUP BY D.CveAreaEnt, D.Anio")
        .arg(Dialecto::entero(QStringLiteral("D.Folio"))),
};

// The search panel's lists. An internal area's newest matters are read from its routing rows in key order; the
// searches by part of a name or text on PostgreSQL find the rows through trigram indexes of the folded texts
// instead of reading every matter of the area scattered over the table (about 0.1 s instead of 2 s for a
// common word at a million matters). SQLite reads an area's matters fast enough without them.
const QStringList IndicesDeBusqueda = {
    QStringLiteral("CREATE INDEX IX_TurnoAreaInt_Recientes ON Turno_AreaInterna (CveArea, CveAreaInt, CveAreaEnt,"
                   " Anio, Folio)"),
};
const QStringList IndicesDeBusquedaPostgres = {
    QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Resumen ON DetalleDelAsunto USING gin (sin_acentos(ResumenAsunto)"
                   " gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Suscriptor ON DetalleDelAsunto USING gin"
                   " (sin_acentos(NombreSuscriptor) gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Interesado ON DetalleDelAsunto USING gin"
                   " (sin_acentos(NombreInteresado) gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Referencia ON DetalleDelAsunto USING gin"
                   " (sin_acentos(ReferenciaAsunto) gin_trgm_ops)"),
};

// Deleting a year from its catalog makes the foreign key ask whether any matter cites it; no index of the
// matters started with the year, so each delete read every matter (about 0.1 s at a million matters).
const QStringList IndiceDeAnio = {
    QStringLiteral("CREATE INDEX IX_Asunto_Anio ON DetalleDelAsunto (Anio)"),
};

// What each internal area records of its own follow-up of a matter, beside its status: the comment before the
// response, the outgoing documents' reference, the kind of response, the closing comment and the last
// operation's code (the response's detail is Respuesta). Rows written before these columns read as nothing
// recorded.
const QStringList SeguimientoPropioDeAreasInternas = {
    QStringLiteral("ALTER TABLE SeguimientoAreaInterna ADD COLUMN ComenAceptaRechazaTurno varchar(500) DEFAULT ''"),
    QStringLiteral("ALTER TABLE SeguimientoAreaInterna ADD COLUMN ReferDoctoRespuesta varchar(200) DEFAULT ''"),
    QStringLiteral("ALTER TABLE SeguimientoAreaInterna ADD COLUMN TipoDeRespuesta varchar(15) DEFAULT ''"),
    QStringLiteral("ALTER TABLE SeguimientoAreaInterna ADD COLUMN ComenActEdoAsunto varchar(500) DEFAULT ''"),
    QStringLiteral("ALTER TABLE SeguimientoAreaInterna ADD COLUMN TipoOperacion varchar(2)"),
};

// The agreement report now removes its scratch rows in the transaction that reads them; the rows earlier runs
// left behind go once.
const QStringList SinFilasDeReportesAnteriores = {
    QStringLiteral("DELETE FROM TKMSTablaTmp"),
};

// The lists of one person's matters look the name up as stored: without an index on the name each list read
// every matter (about a second at a million matters).
const QStringList IndicesDeNombres = {
    QStringLiteral("CREATE INDEX IX_Asunto_NombreSuscriptor ON DetalleDelAsunto (NombreSuscriptor)"),
    QStringLiteral("CREATE INDEX IX_Asunto_NombreInteresado ON DetalleDelAsunto (NombreInteresado)"),
};

// The searches by part of a name or text on SQLite. SQLite has no trigram index of an expression; its FTS5
// trigram tokenizer finds the rows that contain a text of three characters or more. TextoAsunto holds each
// matter's searched texts folded as the searches compare them (lower case, without accents), under a number of
// its own that never changes (the matters' table has no such number: its row numbers may change on a VACUUM);
// BusquedaAsunto indexes those texts, with the capturing area so that a search stays in the user's area inside
// the index. The triggers keep both in step with every write of the matters, in the writer's transaction; the
// folded texts are stored so that removing a row's old trigrams never depends on folding them again alike.
const QStringList TextosDeBusquedaSqlite = {
    QStringLiteral("CREATE TABLE TextoAsunto (Id integer PRIMARY KEY, Folio varchar(5) NOT NULL,"
                   " Anio varchar(4) NOT NULL, CveAreaEnt varchar(3) NOT NULL, ReferenciaAsunto text,"
                   " NombreSuscriptor text, NombreInteresado text, ResumenAsunto text,"
                   " UNIQUE (Folio, Anio, CveAreaEnt))"),
    QStringLiteral("CREATE VIRTUAL TABLE BusquedaAsunto USING fts5(CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                   " NombreInteresado, ResumenAsunto, content='TextoAsunto', content_rowid='Id',"
                   " tokenize='trigram case_sensitive 1')"),
    // The matters already stored, in the order the search lists them within an area.
    QStringLiteral("INSERT INTO TextoAsunto (Folio, Anio, CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                   " NombreInteresado, ResumenAsunto) SELECT Folio, Anio, CveAreaEnt, sin_acentos(ReferenciaAsunto),"
                   " sin_acentos(NombreSuscriptor), sin_acentos(NombreInteresado), sin_acentos(ResumenAsunto)"
                   " FROM DetalleDelAsunto ORDER BY Anio, Folio, CveAreaEnt"),
    QStringLiteral("INSERT INTO BusquedaAsunto (BusquedaAsunto) VALUES ('rebuild')"),
    QStringLiteral("CREATE TRIGGER TR_TextoAsunto_Alta AFTER INSERT ON TextoAsunto BEGIN"
                   " INSERT INTO BusquedaAsunto (rowid, CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                   " NombreInteresado, ResumenAsunto) VALUES (new.Id, new.CveAreaEnt, new.ReferenciaAsunto,"
                   " new.NombreSuscriptor, new.NombreInteresado, new.ResumenAsunto); END"),
    QStringLiteral("CREATE TRIGGER TR_TextoAsunto_Baja AFTER DELETE ON TextoAsunto BEGIN"
                   " INSERT INTO BusquedaAsunto (BusquedaAsunto, rowid, CveAreaEnt, ReferenciaAsunto,"
                   " NombreSuscriptor, NombreInteresado, ResumenAsunto) VALUES ('delete', old.Id, old.CveAreaEnt,"
                   " old.ReferenciaAsunto, old.NombreSuscriptor, old.NombreInteresado, old.ResumenAsunto); END"),
    QStringLiteral("CREATE TRIGGER TR_TextoAsunto_Cambio AFTER UPDATE ON TextoAsunto BEGIN"
                   " INSERT INTO BusquedaAsunto (BusquedaAsunto, rowid, CveAreaEnt, ReferenciaAsunto,"
                   " NombreSuscriptor, NombreInteresado, ResumenAsunto) VALUES ('delete', old.Id, old.CveAreaEnt,"
                   " old.ReferenciaAsunto, old.NombreSuscriptor, old.NombreInteresado, old.ResumenAsunto);"
                   " INSERT INTO BusquedaAsunto (rowid, CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                   " NombreInteresado, ResumenAsunto) VALUES (new.Id, new.CveAreaEnt, new.ReferenciaAsunto,"
                   " new.NombreSuscriptor, new.NombreInteresado, new.ResumenAsunto); END"),
    // A row an INSERT OR REPLACE removed without firing delete triggers leaves its texts: they go first.
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoAlta AFTER INSERT ON DetalleDelAsunto BEGIN"
                   " DELETE FROM TextoAsunto WHERE Folio = new.Folio AND Anio = new.Anio"
                   " AND CveAreaEnt = new.CveAreaEnt;"
                   " INSERT INTO TextoAsunto (Folio, Anio, CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                   " NombreInteresado, ResumenAsunto) VALUES (new.Folio, new.Anio, new.CveAreaEnt,"
                   " sin_acentos(new.ReferenciaAsunto), sin_acentos(new.NombreSuscriptor),"
                   " sin_acentos(new.NombreInteresado), sin_acentos(new.ResumenAsunto)); END"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoCambio AFTER UPDATE OF Folio, Anio, CveAreaEnt, ReferenciaAsunto,"
                   " NombreSuscriptor, NombreInteresado, ResumenAsunto ON DetalleDelAsunto"
                   " WHEN old.Folio IS NOT new.Folio OR old.Anio IS NOT new.Anio"
                   " OR old.CveAreaEnt IS NOT new.CveAreaEnt OR old.ReferenciaAsunto IS NOT new.ReferenciaAsunto"
                   " OR old.NombreSuscriptor IS NOT new.NombreSuscriptor"
                   " OR old.NombreInteresado IS NOT new.NombreInteresado"
                   " OR old.ResumenAsunto IS NOT new.ResumenAsunto BEGIN"
                   " UPDATE TextoAsunto SET Folio = new.Folio, Anio = new.Anio, CveAreaEnt = new.CveAreaEnt,"
                   " ReferenciaAsunto = sin_acentos(new.ReferenciaAsunto),"
                   " NombreSuscriptor = sin_acentos(new.NombreSuscriptor),"
                   " NombreInteresado = sin_acentos(new.NombreInteresado),"
                   " ResumenAsunto = sin_acentos(new.ResumenAsunto)"
                   " WHERE Folio = old.Folio AND Anio = old.Anio AND CveAreaEnt = old.CveAreaEnt; END"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoBaja AFTER DELETE ON DetalleDelAsunto BEGIN"
                   " DELETE FROM TextoAsunto WHERE Folio = old.Folio AND Anio = old.Anio"
                   " AND CveAreaEnt = old.CveAreaEnt; END"),
};

// The key of the attempt that stored each captured matter: a capture retried after an unknown outcome finds the
// matter its first attempt stored instead of storing it again. Matters stored before have none.
const QStringList IntentoDeCaptura = {
    QStringLiteral("ALTER TABLE DetalleDelAsunto ADD COLUMN IntentoCaptura varchar(36)"),
    QStringLiteral("CREATE UNIQUE INDEX IX_Asunto_IntentoCaptura ON DetalleDelAsunto (IntentoCaptura)"),
};

// The text index of version 11 doubled the cost of storing a matter and grew the file by three quarters: it kept
// a second, folded copy of the texts and the position of every sequence of three characters, and was written in
// the clerk's transaction. It gives way to the index IndiceDeTexto describes: numbers, and which sequences each
// number's texts hold. The triggers give a matter a new number on every write of its key or searched texts; the
// old number's texts, if it was indexed, are kept for alDia to take out of the index. INSERT OR REPLACE also
// takes the number of a row an INSERT OR REPLACE removed without firing delete triggers.
const QString ClaveTextoDelIndice
    = QStringLiteral("FROM ClaveTexto WHERE Folio = old.Folio AND Anio = old.Anio AND CveAreaEnt = old.CveAreaEnt");
const QString RetiraTextos = QStringLiteral("INSERT OR REPLACE INTO TextoRetirado (Id, CveAreaEnt, ReferenciaAsunto,"
                                            " NombreSuscriptor, NombreInteresado, ResumenAsunto) SELECT Id,"
                                            " old.CveAreaEnt, sin_acentos(old.ReferenciaAsunto),"
                                            " sin_acentos(old.NombreSuscriptor), sin_acentos(old.NombreInteresado),"
                                            " sin_acentos(old.ResumenAsunto) ")
    + ClaveTextoDelIndice + QStringLiteral(" AND Id <= (SELECT UltimoId FROM BusquedaTextoAlDia);");
const QString NumeroNuevo = QStringLiteral("INSERT OR REPLACE INTO ClaveTexto (Folio, Anio, CveAreaEnt) VALUES"
                                           " (new.Folio, new.Anio, new.CveAreaEnt);");
const QStringList IndiceDeTextoLigero = {
    QStringLiteral("DROP TRIGGER TR_Asunto_TextoAlta"),
    QStringLiteral("DROP TRIGGER TR_Asunto_TextoCambio"),
    QStringLiteral("DROP TRIGGER TR_Asunto_TextoBaja"),
    QStringLiteral("DROP TABLE BusquedaAsunto"),
    QStringLiteral("DROP TABLE TextoAsunto"),
    QStringLiteral("CREATE TABLE ClaveTexto (Id integer PRIMARY KEY AUTOINCREMENT, Folio varchar(5) NOT NULL,"
                   " Anio varchar(4) NOT NULL, CveAreaEnt varchar(3) NOT NULL, UNIQUE (Folio, Anio, CveAreaEnt))"),
    QStringLiteral("CREATE VIRTUAL TABLE BusquedaTexto USING fts5(CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                   " NombreInteresado, ResumenAsunto, content='', detail=none,"
                   " tokenize='trigram case_sensitive 1')"),
    QStringLiteral("CREATE TABLE BusquedaTextoAlDia (Id integer NOT NULL DEFAULT 1 PRIMARY KEY CHECK (Id = 1),"
                   " UltimoId integer NOT NULL)"),
    QStringLiteral("INSERT INTO BusquedaTextoAlDia (UltimoId) VALUES (0)"),
    QStringLiteral("CREATE TABLE TextoRetirado (Id integer PRIMARY KEY, CveAreaEnt text, ReferenciaAsunto text,"
                   " NombreSuscriptor text, NombreInteresado text, ResumenAsunto text)"),
    // The matters already stored, numbered in the order the search lists them within an area, indexed below.
    QStringLiteral("INSERT INTO ClaveTexto (Folio, Anio, CveAreaEnt) SELECT Folio, Anio, CveAreaEnt"
                   " FROM DetalleDelAsunto ORDER BY Anio, Folio, CveAreaEnt"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_ClaveTextoAlta AFTER INSERT ON DetalleDelAsunto BEGIN ") + NumeroNuevo
        + QStringLiteral(" END"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_ClaveTextoCambio AFTER UPDATE OF Folio, Anio, CveAreaEnt,"
                   " ReferenciaAsunto, NombreSuscriptor, NombreInteresado, ResumenAsunto ON DetalleDelAsunto"
                   " WHEN old.Folio IS NOT new.Folio OR old.Anio IS NOT new.Anio"
                   " OR old.CveAreaEnt IS NOT new.CveAreaEnt OR old.ReferenciaAsunto IS NOT new.ReferenciaAsunto"
                   " OR old.NombreSuscriptor IS NOT new.NombreSuscriptor"
                   " OR old.NombreInteresado IS NOT new.NombreInteresado"
                   " OR old.ResumenAsunto IS NOT new.ResumenAsunto BEGIN ")
        + RetiraTextos + QStringLiteral(" DELETE ") + ClaveTextoDelIndice + QStringLiteral("; ") + NumeroNuevo
        + QStringLiteral(" END"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_ClaveTextoBaja AFTER DELETE ON DetalleDelAsunto BEGIN ") + RetiraTextos
        + QStringLiteral(" DELETE ") + ClaveTextoDelIndice + QStringLiteral("; END"),
};

// Numbering each stored matter in ClaveTexto through a trigger cost more than writing the matter's row: the
// trigger made SQLite keep a journal of the statement, and the number wrote two more tables. The number moves
// into the matter's row, where a matter stored without one (NULL) is one the index does not hold yet: storing a
// matter writes nothing else, and alDia finds those matters through the number's index. The numbers the index
// holds stay with their matters; those given and not indexed yet are given anew. A change of a matter's area or
// searched texts keeps what the index held of it for alDia to take out, and takes its number away. Its folio
// and year are no part of what the index holds.
const QString CambioDeTextosIndizados
    = QStringLiteral("old.CveAreaEnt IS NOT new.CveAreaEnt OR old.ReferenciaAsunto IS NOT new.ReferenciaAsunto"
                     " OR old.NombreSuscriptor IS NOT new.NombreSuscriptor"
                     " OR old.NombreInteresado IS NOT new.NombreInteresado"
                     " OR old.ResumenAsunto IS NOT new.ResumenAsunto");
const QString RetiraTextosDelNumero
    = QStringLiteral("INSERT OR REPLACE INTO TextoRetirado (Id, CveAreaEnt, ReferenciaAsunto, NombreSuscriptor,"
                     " NombreInteresado, ResumenAsunto) VALUES (old.NumeroTexto, old.CveAreaEnt,"
                     " sin_acentos(old.ReferenciaAsunto), sin_acentos(old.NombreSuscriptor),"
                     " sin_acentos(old.NombreInteresado), sin_acentos(old.ResumenAsunto));");
const QStringList NumeroDeTextoEnElAsunto = {
    QStringLiteral("DROP TRIGGER TR_Asunto_ClaveTextoAlta"),
    QStringLiteral("DROP TRIGGER TR_Asunto_ClaveTextoCambio"),
    QStringLiteral("DROP TRIGGER TR_Asunto_ClaveTextoBaja"),
    QStringLiteral("ALTER TABLE DetalleDelAsunto ADD COLUMN NumeroTexto integer"),
    QStringLiteral("UPDATE DetalleDelAsunto SET NumeroTexto = t.Id FROM ClaveTexto t"
                   " WHERE t.Folio = DetalleDelAsunto.Folio AND t.Anio = DetalleDelAsunto.Anio"
                   " AND t.CveAreaEnt = DetalleDelAsunto.CveAreaEnt"
                   " AND t.Id <= (SELECT UltimoId FROM BusquedaTextoAlDia)"),
    QStringLiteral("DROP TABLE ClaveTexto"),
    QStringLiteral("CREATE INDEX IX_Asunto_NumeroTexto ON DetalleDelAsunto (NumeroTexto)"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_NumeroTextoCambio AFTER UPDATE OF CveAreaEnt, ReferenciaAsunto,"
                   " NombreSuscriptor, NombreInteresado, ResumenAsunto ON DetalleDelAsunto"
                   " WHEN old.NumeroTexto IS NOT NULL AND (")
        + CambioDeTextosIndizados + QStringLiteral(") BEGIN ") + RetiraTextosDelNumero
        + QStringLiteral(" UPDATE DetalleDelAsunto SET NumeroTexto = NULL WHERE rowid = new.rowid; END"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_NumeroTextoBaja AFTER DELETE ON DetalleDelAsunto"
                   " WHEN old.NumeroTexto IS NOT NULL BEGIN ")
        + RetiraTextosDelNumero + QStringLiteral(" END"),
};

// A search by part of a text compared each matter's texts folded on the fly, about 2.5 us a row on SQLite and 24
// on PostgreSQL, and each index that found the rows to compare missed where clerks search most: texts of common
// words found in thousands of matters each, texts that begin no text, texts of one or two characters. The folded
// texts are now kept, so that comparing one costs no fold.
// On SQLite they live in a narrow table ordered as the search lists an area's matters (year and folio, newest
// first): a search reads the area's texts there, from the newest, and stops when the grid's part is full (about
// 14 ms for a whole area of 50,000 matters, against 210 folding them). It replaces the trigram index, whose
// lookups of common sequences cost as much as that walk. A matter is kept there once alDia has numbered it; a
// change of its key or searched texts, or its delete, leaves its key for alDia to take out.
const QString CambioDeClaveOTextos
    = QStringLiteral("old.Folio IS NOT new.Folio OR old.Anio IS NOT new.Anio OR ") + CambioDeTextosIndizados;
const QString RetiraClave = QStringLiteral("INSERT OR IGNORE INTO TextoRetirado (CveAreaEnt, Anio, Folio) VALUES"
                                           " (old.CveAreaEnt, old.Anio, old.Folio);");
// The triggers of a matter in the copy (`enLaCopia`, a condition on old): a change of its key or searched texts, or
// its delete, leaves its key for alDia to take out, and a change gives it `pendiente` as its NumeroTexto.
QStringList disparadoresDelTextoPlegado(const QString &enLaCopia, const QString &pendiente)
{
    return {QStringLiteral("CREATE TRIGGER TR_Asunto_TextoPlegadoCambio AFTER UPDATE OF Folio, Anio, CveAreaEnt,"
                           " ReferenciaAsunto, NombreSuscriptor, NombreInteresado, ResumenAsunto ON DetalleDelAsunto"
                           " WHEN %1 AND (")
                .arg(enLaCopia)
            + CambioDeClaveOTextos + QStringLiteral(") BEGIN ") + RetiraClave
            + QStringLiteral(" UPDATE DetalleDelAsunto SET NumeroTexto = %1 WHERE rowid = new.rowid; END")
                  .arg(pendiente),
        QStringLiteral("CREATE TRIGGER TR_Asunto_TextoPlegadoBaja AFTER DELETE ON DetalleDelAsunto WHEN %1 BEGIN ")
                .arg(enLaCopia)
            + RetiraClave + QStringLiteral(" END")};
}
const QStringList TextosPlegadosSqlite = QStringList{
    QStringLiteral("DROP TRIGGER TR_Asunto_NumeroTextoCambio"),
    QStringLiteral("DROP TRIGGER TR_Asunto_NumeroTextoBaja"),
    QStringLiteral("DROP TABLE BusquedaTexto"),
    QStringLiteral("DROP TABLE TextoRetirado"),
    QStringLiteral("CREATE TABLE TextoPlegado (CveAreaEnt varchar(3) NOT NULL, Anio varchar(4) NOT NULL,"
                   " Folio varchar(5) NOT NULL, ReferenciaAsunto text, NombreSuscriptor text, NombreInteresado text,"
                   " ResumenAsunto text, PRIMARY KEY (CveAreaEnt, Anio, Folio)) WITHOUT ROWID"),
    QStringLiteral("CREATE TABLE TextoRetirado (CveAreaEnt varchar(3) NOT NULL, Anio varchar(4) NOT NULL,"
                   " Folio varchar(5) NOT NULL, PRIMARY KEY (CveAreaEnt, Anio, Folio)) WITHOUT ROWID"),
} + disparadoresDelTextoPlegado(QStringLiteral("old.NumeroTexto IS NOT NULL"), QStringLiteral("NULL"));
// On PostgreSQL the folded texts are stored columns of the matter, computed by the server with every write. Each
// has a trigram index for the texts contained (the area's newest matters are read first, see Busqueda) and an
// index of its first characters within the area for the texts begun with: a text that begins no summary is
// answered by that index at once, where the trigram index offered nearly every matter to compare. The first 200
// characters keep every entry within the index's limit whatever the text.
const QStringList TextosPlegadosPostgres = {
    QStringLiteral("DROP INDEX IX_Asunto_Trgm_Resumen"),
    QStringLiteral("DROP INDEX IX_Asunto_Trgm_Suscriptor"),
    QStringLiteral("DROP INDEX IX_Asunto_Trgm_Interesado"),
    QStringLiteral("DROP INDEX IX_Asunto_Trgm_Referencia"),
    QStringLiteral("ALTER TABLE DetalleDelAsunto"
                   " ADD COLUMN ReferenciaPlegada text GENERATED ALWAYS AS (sin_acentos(ReferenciaAsunto)) STORED,"
                   " ADD COLUMN SuscriptorPlegado text GENERATED ALWAYS AS (sin_acentos(NombreSuscriptor)) STORED,"
                   " ADD COLUMN InteresadoPlegado text GENERATED ALWAYS AS (sin_acentos(NombreInteresado)) STORED,"
                   " ADD COLUMN ResumenPlegado text GENERATED ALWAYS AS (sin_acentos(ResumenAsunto)) STORED"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Referencia ON DetalleDelAsunto USING gin (ReferenciaPlegada"
                   " gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Suscriptor ON DetalleDelAsunto USING gin (SuscriptorPlegado"
                   " gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Interesado ON DetalleDelAsunto USING gin (InteresadoPlegado"
                   " gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Trgm_Resumen ON DetalleDelAsunto USING gin (ResumenPlegado gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Inicio_Referencia ON DetalleDelAsunto (CveAreaEnt,"
                   " left(ReferenciaPlegada, 200) text_pattern_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Inicio_Suscriptor ON DetalleDelAsunto (CveAreaEnt,"
                   " left(SuscriptorPlegado, 200) text_pattern_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Inicio_Interesado ON DetalleDelAsunto (CveAreaEnt,"
                   " left(InteresadoPlegado, 200) text_pattern_ops)"),
    QStringLiteral("CREATE INDEX IX_Asunto_Inicio_Resumen ON DetalleDelAsunto (CveAreaEnt,"
                   " left(ResumenPlegado, 200) text_pattern_ops)"),
    QStringLiteral("ANALYZE DetalleDelAsunto"),
};

// On PostgreSQL the folded texts move from stored columns of the matter (1 GB of wide rows, whose pages a search
// for a rare or short text read scattered over the table) to a narrow table of their own, ordered as the search
// lists an area's matters: walking an area's whole summaries there, newest first, takes about 25 ms at a million
// matters. A text of common words is looked for there among the area's newest matters; a rarer one through a
// trigram index of the area and the text (btree_gin lets the area be part of it), so that only the area's
// candidates are read. The first characters' indexes of the texts begun with move there too, and the stored columns
// go with their indexes, so that storing a matter does not pay for both. Triggers keep the table in step with every
// write of the matters, from any workstation, in the writer's transaction; they are made before the table is filled
// and their lock keeps writers out until the upgrade commits.
// The trigger functions run as whoever writes a matter, the owner's upgrades included: they name the schema of the
// table and function they use and search the server's own schema alone, so that nothing on the writer's path
// (a function of the same name another role made, say) runs in their place.
// The searched texts of the matter `fila` ("new." in a trigger, empty in a SELECT of the matters), folded.
QString pliegaTextos(const QString &fila)
{
    return QStringLiteral("public.sin_acentos(CAST(%1ReferenciaAsunto AS text)),"
                          " public.sin_acentos(CAST(%1NombreSuscriptor AS text)),"
                          " public.sin_acentos(CAST(%1NombreInteresado AS text)),"
                          " public.sin_acentos(CAST(%1ResumenAsunto AS text))")
        .arg(fila);
}
const QString PliegaTextos = pliegaTextos(QStringLiteral("new."));
QString funcionDeDisparador(const char *nombre, const QString &cuerpo)
{
    return QStringLiteral("CREATE OR REPLACE FUNCTION public.%1() RETURNS trigger LANGUAGE plpgsql"
                          " SET search_path = pg_catalog, pg_temp AS $$ BEGIN %2 RETURN NULL; END $$")
        .arg(QLatin1String(nombre), cuerpo);
}
const QStringList FuncionesDelTextoPlegado = {
    funcionDeDisparador("texto_plegado_alta",
        QStringLiteral("INSERT INTO public.TextoPlegado (CveAreaEnt, Anio, Folio, ReferenciaAsunto, NombreSuscriptor,"
                       " NombreInteresado, ResumenAsunto) VALUES (new.CveAreaEnt, new.Anio, new.Folio, ")
            + PliegaTextos + QStringLiteral(");")),
    funcionDeDisparador("texto_plegado_cambio",
        QStringLiteral("UPDATE public.TextoPlegado SET CveAreaEnt = new.CveAreaEnt, Anio = new.Anio, Folio = new.Folio,"
                       " (ReferenciaAsunto, NombreSuscriptor, NombreInteresado, ResumenAsunto) = (")
            + PliegaTextos
            + QStringLiteral(") WHERE CveAreaEnt = old.CveAreaEnt AND Anio = old.Anio AND Folio = old.Folio;")),
    funcionDeDisparador("texto_plegado_baja",
        QStringLiteral("DELETE FROM public.TextoPlegado WHERE CveAreaEnt = old.CveAreaEnt AND Anio = old.Anio"
                       " AND Folio = old.Folio;")),
};
const QStringList TextoPlegadoPostgres = QStringList{
    QStringLiteral("CREATE EXTENSION IF NOT EXISTS btree_gin"),
    QStringLiteral("CREATE TABLE TextoPlegado (CveAreaEnt varchar(3) NOT NULL, Anio varchar(4) NOT NULL,"
                   " Folio varchar(5) NOT NULL, ReferenciaAsunto text, NombreSuscriptor text, NombreInteresado text,"
                   " ResumenAsunto text, PRIMARY KEY (CveAreaEnt, Anio, Folio))"),
} + FuncionesDelTextoPlegado + QStringList{
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoPlegadoAlta AFTER INSERT ON DetalleDelAsunto FOR EACH ROW"
                   " EXECUTE FUNCTION texto_plegado_alta()"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoPlegadoCambio AFTER UPDATE OF Folio, Anio, CveAreaEnt,"
                   " ReferenciaAsunto, NombreSuscriptor, NombreInteresado, ResumenAsunto ON DetalleDelAsunto"
                   " FOR EACH ROW WHEN (")
        + QString(CambioDeClaveOTextos).replace(QLatin1String(" IS NOT "), QLatin1String(" IS DISTINCT FROM "))
        + QStringLiteral(") EXECUTE FUNCTION texto_plegado_cambio()"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoPlegadoBaja AFTER DELETE ON DetalleDelAsunto FOR EACH ROW"
                   " EXECUTE FUNCTION texto_plegado_baja()"),
};
// Databases made before the functions named the schema of what they use get them anew.
const QStringList FuncionesConEsquemaPostgres = QStringList{SinAcentosPostgres} + FuncionesDelTextoPlegado;
const QStringList IndicesDelTextoPlegadoPostgres = {
    // The trigram indexes are built far faster with room to sort their entries.
    QStringLiteral("SET LOCAL maintenance_work_mem = '256MB'"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Trgm_Referencia ON TextoPlegado USING gin (CveAreaEnt,"
                   " ReferenciaAsunto gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Trgm_Suscriptor ON TextoPlegado USING gin (CveAreaEnt,"
                   " NombreSuscriptor gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Trgm_Interesado ON TextoPlegado USING gin (CveAreaEnt,"
                   " NombreInteresado gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Trgm_Resumen ON TextoPlegado USING gin (CveAreaEnt,"
                   " ResumenAsunto gin_trgm_ops)"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Inicio_Referencia ON TextoPlegado (CveAreaEnt,"
                   " left(ReferenciaAsunto, 200) text_pattern_ops)"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Inicio_Suscriptor ON TextoPlegado (CveAreaEnt,"
                   " left(NombreSuscriptor, 200) text_pattern_ops)"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Inicio_Interesado ON TextoPlegado (CveAreaEnt,"
                   " left(NombreInteresado, 200) text_pattern_ops)"),
    QStringLiteral("CREATE INDEX IX_TextoPlegado_Inicio_Resumen ON TextoPlegado (CveAreaEnt,"
                   " left(ResumenAsunto, 200) text_pattern_ops)"),
    QStringLiteral("RESET maintenance_work_mem"),
    // Their indexes go with them.
    QStringLiteral("ALTER TABLE DetalleDelAsunto DROP COLUMN ReferenciaPlegada, DROP COLUMN SuscriptorPlegado,"
                   " DROP COLUMN InteresadoPlegado, DROP COLUMN ResumenPlegado"),
    QStringLiteral("ANALYZE TextoPlegado"),
};

// On SQLite the index of NumeroTexto, which found the matters the copy of the folded texts does not hold yet, took
// one more page into the log with every store (a tenth of a store's time). Those matters are now of two kinds,
// found without it: the ones stored since the copy was last brought up to date, whose row numbers are above the
// last row it took (a new row is numbered above the highest); and the ones whose key or searched texts changed
// since, which keep 0 in NumeroTexto, in a small index of those alone. NULL is still "not in the copy", a number
// above 0 "in the copy". A VACUUM may number the rows anew: the last row is kept with its key, and alDia, finding
// another row under its number, looks for the matters without a number over the whole table once. A delete of
// the last row takes the one before it; a change of its key is kept with it.
const QString UltimaFilaAnterior
    = QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimaFila = coalesce((SELECT max(rowid) FROM DetalleDelAsunto"
                     " WHERE rowid < old.rowid), 0); UPDATE BusquedaTextoAlDia SET (CveAreaEntFila, AnioFila,"
                     " FolioFila) = (SELECT CveAreaEnt, Anio, Folio FROM DetalleDelAsunto WHERE rowid = UltimaFila);");
const QStringList PendientesSinIndiceSqlite = QStringList{
    // The matters the copy does not hold yet, found through the index that goes below.
    QStringLiteral("UPDATE DetalleDelAsunto SET NumeroTexto = 0 WHERE NumeroTexto IS NULL"),
    QStringLiteral("DROP TRIGGER TR_Asunto_TextoPlegadoCambio"),
    QStringLiteral("DROP TRIGGER TR_Asunto_TextoPlegadoBaja"),
    QStringLiteral("DROP INDEX IX_Asunto_NumeroTexto"),
    QStringLiteral("ALTER TABLE BusquedaTextoAlDia ADD COLUMN UltimaFila integer NOT NULL DEFAULT 0"),
    QStringLiteral("ALTER TABLE BusquedaTextoAlDia ADD COLUMN CveAreaEntFila varchar(3)"),
    QStringLiteral("ALTER TABLE BusquedaTextoAlDia ADD COLUMN AnioFila varchar(4)"),
    QStringLiteral("ALTER TABLE BusquedaTextoAlDia ADD COLUMN FolioFila varchar(5)"),
    QStringLiteral("UPDATE BusquedaTextoAlDia SET (UltimaFila, CveAreaEntFila, AnioFila, FolioFila) = (SELECT rowid,"
                   " CveAreaEnt, Anio, Folio FROM DetalleDelAsunto ORDER BY rowid DESC LIMIT 1)"
                   " WHERE EXISTS (SELECT 1 FROM DetalleDelAsunto)"),
    QStringLiteral("CREATE INDEX IX_Asunto_TextoPendiente ON DetalleDelAsunto (NumeroTexto) WHERE NumeroTexto = 0"),
} + disparadoresDelTextoPlegado(QStringLiteral("old.NumeroTexto > 0"), QStringLiteral("0")) + QStringList{
    QStringLiteral("CREATE TRIGGER TR_Asunto_UltimaFilaBaja AFTER DELETE ON DetalleDelAsunto"
                   " WHEN old.rowid = (SELECT UltimaFila FROM BusquedaTextoAlDia) BEGIN ")
        + UltimaFilaAnterior + QStringLiteral(" END"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_UltimaFilaCambio AFTER UPDATE OF Folio, Anio, CveAreaEnt ON"
                   " DetalleDelAsunto WHEN new.rowid = (SELECT UltimaFila FROM BusquedaTextoAlDia) BEGIN"
                   " UPDATE BusquedaTextoAlDia SET CveAreaEntFila = new.CveAreaEnt, AnioFila = new.Anio,"
                   " FolioFila = new.Folio; END"),
};

// SQLite's copy of the folded texts was brought up to date before each search, about 0.2 ms of CPU per matter
// stored or changed since: the first search after a day's captures or an import paid for all of them. The program's
// writes now keep it up to date as they write (IndiceDeTexto::copiaElAsuntoNuevo, copiaElAsunto). The triggers move a
// matter's row of the copy when its key changes and its texts stay, and take the row out when it is deleted, with
// nothing left for a later search; when its searched texts change, they take the row out and leave the matter to be
// copied (by the program's write that changed them, or by alDia when another program did). They call no function of the
// program's own, so that other programs may still write the matters. The rows of the copy the former triggers left for
// alDia go with the upgrade.
const QString ClaveAnteriorEnLaCopia
    = QStringLiteral("CveAreaEnt = old.CveAreaEnt AND Anio = old.Anio AND Folio = old.Folio");
const QString MismosTextosBuscados
    = QStringLiteral("(old.ReferenciaAsunto IS new.ReferenciaAsunto AND old.NombreSuscriptor IS new.NombreSuscriptor"
                     " AND old.NombreInteresado IS new.NombreInteresado AND old.ResumenAsunto IS new.ResumenAsunto)");
const QStringList TextoPlegadoAlDiaSqlite = {
    QStringLiteral("DROP TRIGGER TR_Asunto_TextoPlegadoCambio"),
    QStringLiteral("DROP TRIGGER TR_Asunto_TextoPlegadoBaja"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoPlegadoCambio AFTER UPDATE OF Folio, Anio, CveAreaEnt,"
                   " ReferenciaAsunto, NombreSuscriptor, NombreInteresado, ResumenAsunto ON DetalleDelAsunto"
                   " WHEN old.NumeroTexto > 0 AND (")
        + CambioDeClaveOTextos
        + QStringLiteral(") BEGIN UPDATE OR REPLACE TextoPlegado SET CveAreaEnt = new.CveAreaEnt, Anio = new.Anio,"
                         " Folio = new.Folio WHERE ")
        + ClaveAnteriorEnLaCopia + QStringLiteral(" AND ") + MismosTextosBuscados
        + QStringLiteral("; DELETE FROM TextoPlegado WHERE ") + ClaveAnteriorEnLaCopia + QStringLiteral(" AND NOT ")
        + MismosTextosBuscados
        + QStringLiteral("; UPDATE DetalleDelAsunto SET NumeroTexto = 0 WHERE rowid = new.rowid AND NOT ")
        + MismosTextosBuscados + QStringLiteral("; END"),
    QStringLiteral("CREATE TRIGGER TR_Asunto_TextoPlegadoBaja AFTER DELETE ON DetalleDelAsunto WHEN old.NumeroTexto > 0"
                   " BEGIN DELETE FROM TextoPlegado WHERE ")
        + ClaveAnteriorEnLaCopia + QStringLiteral("; END"),
};

// Today's reminders list every area's matters: the reminder index starts with the date, so that the day's rows are
// found without the area (the login's notice, which asks for one area, reads the same index). The former index,
// area first, made that list read every matter.
const QStringList RecordatoriosDeTodasLasAreas = {
    QStringLiteral("DROP INDEX IX_Asunto_Recordatorio"),
    QStringLiteral("CREATE INDEX IX_Asunto_Recordatorio ON DetalleDelAsunto (FechaRecordatorio, CveAreaEnt)"),
};

// SQLite's copy of the folded texts had only its key: a text begun with was looked for by walking the area's every
// matter, whose cost grew with the area (15-27 ms for an area of 50,000 matters when it began none). Each searched
// column gets an index of its texts within the area, where the texts begun with a text (or equal to it) lie
// together; it holds the whole text, so that counting them reads the index alone.
QStringList inicioDeTextosSqlite()
{
    QStringList r;
    for (const char *columna : {"ReferenciaAsunto", "NombreSuscriptor", "NombreInteresado", "ResumenAsunto"}) {
        const QString c = QString::fromLatin1(columna);
        r << QStringLiteral("CREATE INDEX %1 ON TextoPlegado (CveAreaEnt, %2)")
                 .arg(IndiceDeTexto::indiceDelInicio(c), c);
    }
    return r;
}

// SQLite's indexes of the texts' beginnings held the whole texts (a summary's 149 characters on average: 175 MB of a
// file of a million matters, and the searches' structures a quarter of the file), where a text begun with needs
// only as much of them as is typed. Each holds its column's first characters (IndiceDeTexto::inicioIndizado): a
// longer text is looked up by those, and the rest compared in the copy.
QStringList inicioAcotadoSqlite()
{
    QStringList r;
    for (const char *columna : {"ReferenciaAsunto", "NombreSuscriptor", "NombreInteresado", "ResumenAsunto"}) {
        const QString c = QString::fromLatin1(columna);
        const QString indice = IndiceDeTexto::indiceDelInicio(c);
        r << QStringLiteral("DROP INDEX %1").arg(indice)
          << QStringLiteral("CREATE INDEX %1 ON TextoPlegado (CveAreaEnt, %2)")
                 .arg(indice, IndiceDeTexto::inicioIndizado(c));
    }
    return r;
}

// SQLite's copy of the folded texts was filled as the matters came, every area's together, so that one area's pages
// lay spread over the file among every other's: the first search of a process touched each of them apart (about
// 3,000 page faults for a search that finds nothing in an area of a million matters, against about 570 with the
// area's pages in order). The copy is written anew in the order a search walks it, in pages that follow each other:
// the file's free pages, which SQLite would hand out first, are held by a placeholder meanwhile, so that the new copy
// takes pages at the file's end (past 2 GB in a file that large, which the program maps all the same, see
// MapaSqlite). The former copy's pages and the placeholder's are left free for what the file stores next (the indexes
// of the texts' beginnings, made again over the new copy, take some at once).
void copiaDeTextosEnOrdenSqlite(Conexion &c, const IndiceDeTexto::Avance &avance)
{
    const QString operacion = QStringLiteral("ordenar la copia de los textos de las búsquedas");
    const auto ejecuta
        = [&](const QString &sql, const QVariantList &valores = {}) { c.ejecuta(sql, valores, operacion); };
    const auto pragma = [&](const char *nombre) {
        return c.valor(QStringLiteral("PRAGMA %1").arg(QLatin1String(nombre)), {}, operacion).toLongLong();
    };
    // The matters stored or changed since the copy was last brought up to date go in first, in order with the rest.
    IndiceDeTexto::alDia(c);
    const qint64 total = c.valor(QStringLiteral("SELECT count(*) FROM TextoPlegado"), {}, operacion).toLongLong();
    if (avance)
        avance(0, total);
    ejecuta(QStringLiteral("CREATE TABLE TextoPlegadoReservado (Relleno blob)"));
    // Blobs as large as the free pages, each in pages of its own beyond the first part kept in its row, and
    // within SQLite's limit of a value's size.
    constexpr qint64 PaginasPorFila = 100000;
    const qint64 pagina = pragma("page_size");
    for (qint64 libres = pragma("freelist_count"); libres > 0; libres = pragma("freelist_count"))
        ejecuta(QStringLiteral("INSERT INTO TextoPlegadoReservado (Relleno) VALUES (zeroblob(?))"),
            {qMin(libres, PaginasPorFila) * (pagina - 4)});
    ejecuta(QStringLiteral("CREATE TABLE TextoPlegadoEnOrden (CveAreaEnt varchar(3) NOT NULL, Anio varchar(4) NOT"
                           " NULL, Folio varchar(5) NOT NULL, ReferenciaAsunto text, NombreSuscriptor text,"
                           " NombreInteresado text, ResumenAsunto text, PRIMARY KEY (CveAreaEnt, Anio, Folio))"
                           " WITHOUT ROWID"));
    ejecuta(QStringLiteral("INSERT INTO TextoPlegadoEnOrden (CveAreaEnt, Anio, Folio, ReferenciaAsunto,"
                           " NombreSuscriptor, NombreInteresado, ResumenAsunto) SELECT CveAreaEnt, Anio, Folio,"
                           " ReferenciaAsunto, NombreSuscriptor, NombreInteresado, ResumenAsunto FROM TextoPlegado"
                           " ORDER BY CveAreaEnt, Anio, Folio"));
    ejecuta(QStringLiteral("DROP TABLE TextoPlegadoReservado"));
    ejecuta(QStringLiteral("DROP TABLE TextoPlegado"));
    ejecuta(QStringLiteral("ALTER TABLE TextoPlegadoEnOrden RENAME TO TextoPlegado"));
    for (const QString &s : inicioDeTextosSqlite())
        ejecuta(s);
    if (avance)
        avance(total, total);
}

// On PostgreSQL, two letters or digits are too short for the trigram index, and a search for two found nowhere read
// every text of the area (about 100 ms at a million matters). A text holds them only inside a word, at its start or
// after another letter or digit, so the trigram index finds every text holding them by the few sequences that end
// with them: a letter or digit of the basic alphabet (letters a-z, digits and the ASCII signs), or a word's start,
// then the two. Only what stands outside that alphabet before them (a folded text keeps a few letters, "ß" or "ø",
// and signs such as "°") escapes those: the matters whose texts hold anything outside it are in an index of their
// own, which the search reads with them (see Busqueda).
const QString FueraDelAlfabetoBasico
    = QStringLiteral("octet_length(%1ReferenciaAsunto) <> length(%1ReferenciaAsunto)"
                     " OR octet_length(%1NombreSuscriptor) <> length(%1NombreSuscriptor)"
                     " OR octet_length(%1NombreInteresado) <> length(%1NombreInteresado)"
                     " OR octet_length(%1ResumenAsunto) <> length(%1ResumenAsunto)");
const QStringList TextosFueraDelAlfabetoPostgres = {
    QStringLiteral("CREATE INDEX IF NOT EXISTS IX_TextoPlegado_FueraDelAlfabeto ON TextoPlegado (CveAreaEnt) WHERE ")
        + FueraDelAlfabetoBasico.arg(QString()),
    QStringLiteral("ANALYZE TextoPlegado"),
};

// A matter keeps its capturer's key as text: a user who is no matter's last operator may be deleted although
// matters name the user as their capturer. Only the reference from UsuarioCaptura to Usuarios goes; the reference
// of the last operator (CveUsuario) stays.
const QString CapturistaReferido = QStringLiteral("UsuarioCaptura varchar(10) REFERENCES Usuarios (CveUsuario)");
const QStringList CapturistaSinReferenciaPostgres = {
    QStringLiteral("DO $$ DECLARE n name; BEGIN FOR n IN SELECT c.conname FROM pg_constraint c JOIN pg_attribute a"
                   " ON a.attrelid = c.conrelid AND a.attnum = ANY (c.conkey) WHERE c.contype = 'f'"
                   " AND c.conrelid = 'detalledelasunto'::regclass AND c.confrelid = 'usuarios'::regclass"
                   " AND a.attname = 'usuariocaptura' LOOP"
                   " EXECUTE format('ALTER TABLE DetalleDelAsunto DROP CONSTRAINT %I', n); END LOOP; END $$"),
};
// SQLite drops no constraint. A reference is no part of what the file stores of the rows, so the table's
// definition is written without it, as SQLite's own documentation of ALTER TABLE allows for removing a foreign
// key: the rows, their row numbers, the indexes, the triggers and the copy of the searched texts stay as they are,
// whatever the table's size. The new schema version makes every connection read the definition again.
void capturistaSinReferenciaSqlite(Conexion &c)
{
    const QString operacion = QStringLiteral("quitar la referencia del capturista de los asuntos");
    const int version = c.valor(QStringLiteral("PRAGMA schema_version"), {}, operacion).toInt();
    c.ejecuta(QStringLiteral("PRAGMA writable_schema = ON"), {}, operacion);
    c.ejecuta(QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, ?, 'UsuarioCaptura varchar(10)')"
                             " WHERE type = 'table' AND name = 'DetalleDelAsunto'"),
        {CapturistaReferido}, operacion);
    c.ejecuta(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1), {}, operacion);
    c.ejecuta(QStringLiteral("PRAGMA writable_schema = OFF"), {}, operacion);
    if (c.existe(QStringLiteral("SELECT 1 FROM pragma_foreign_key_list('DetalleDelAsunto')"
                                " WHERE \"from\" = 'UsuarioCaptura'"),
            {}, operacion))
        throw ErrorBD(NumeroError::Esquema,
            QStringLiteral("La definición de DetalleDelAsunto no es la que este programa hizo: no se pudo quitar la"
                           " referencia de UsuarioCaptura a Usuarios."),
            QStringLiteral("esquema"));
}

// Copies the folded texts `textos` (a select list of the matters' reference, names and summary) into the copy of
// the searched texts, one area at a time, in the order of the table's key.
void llenaTextoPlegadoPostgres(Conexion &c, const IndiceDeTexto::Avance &avance, const QString &textos)
{
    const QString operacion = QStringLiteral("copiar los textos de las búsquedas");
    const qint64 total = c.valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto"), {}, operacion).toLongLong();
    QStringList areas;
    for (QSqlQuery q
         = c.consulta(QStringLiteral("SELECT DISTINCT CveAreaEnt FROM DetalleDelAsunto ORDER BY 1"), {}, operacion);
         q.next();)
        areas << q.value(0).toString();
    qint64 hechas = 0;
    if (avance)
        avance(hechas, total);
    for (const QString &area : areas) {
        hechas += c.ejecuta(QStringLiteral("INSERT INTO TextoPlegado (CveAreaEnt, Anio, Folio, ReferenciaAsunto,"
                                           " NombreSuscriptor, NombreInteresado, ResumenAsunto)"
                                           " SELECT CveAreaEnt, Anio, Folio, %1 FROM DetalleDelAsunto"
                                           " WHERE CveAreaEnt = ? ORDER BY Anio, Folio")
                                .arg(textos),
            {area}, operacion);
        if (avance)
            avance(hechas, total);
    }
}

// The special area concludes a matter with a summary of up to 500 characters, kept where its instruction of a
// re-routing (300) is: the column takes the longer one. SQLite does not hold texts to their declared width.
const QStringList ResumenDelAreaEspecialPostgres = {
    QStringLiteral("ALTER TABLE DetalleDelAsunto ALTER COLUMN InstrucComenSec TYPE varchar(500)"),
};

const std::vector<Migracion> &migraciones()
{
    static const std::vector<Migracion> lista = {
        {1, "tablas iniciales", TablasIniciales, FuncionesPostgres, {}},
        {2, "índice de los asuntos turnados a un área por año y folio", IndiceTurnadosPorAnio, {}, {}},
        {3, "índices de las claves de catálogo que citan los asuntos", IndicesDeReferencias, {}, {}},
        {4, "índices de los asuntos por área y fecha de recepción", IndicesPorRecepcion, {}, {}},
        {5, "contador de folios por área y año", ContadorDeFolios, {}, {}},
        {6, "índices de las listas y búsquedas del panel de búsqueda", IndicesDeBusqueda, IndicesDeBusquedaPostgres,
            {}},
        {7, "seguimiento propio de cada área interna", SeguimientoPropioDeAreasInternas, {}, {}},
        {8, "sin filas de los reportes de acuerdo anteriores", SinFilasDeReportesAnteriores, {}, {}},
        {9, "índice de los asuntos por año", IndiceDeAnio, {}, {}},
        {10, "índices de los asuntos por nombre del suscriptor y del interesado", IndicesDeNombres, {}, {}},
        {11, "índice de texto de las búsquedas en SQLite", {}, {}, TextosDeBusquedaSqlite},
        {12, "clave del intento de captura de cada asunto", IntentoDeCaptura, {}, {}},
        {13, "índice de texto más ligero de las búsquedas en SQLite", {}, {}, IndiceDeTextoLigero},
        // Its indexing now happens in version 15, which replaces that index.
        {14, "número de cada asunto en el índice de texto de las búsquedas en SQLite", {}, {}, NumeroDeTextoEnElAsunto},
        {15, "textos de las búsquedas guardados sin acentos", {}, TextosPlegadosPostgres, TextosPlegadosSqlite,
            [](Conexion &c, const IndiceDeTexto::Avance &avance) { IndiceDeTexto::llena(c, avance); }},
        {16, "textos de las búsquedas en una tabla propia en PostgreSQL", {}, TextoPlegadoPostgres, {}, {},
            [](Conexion &c, const IndiceDeTexto::Avance &avance) {
                llenaTextoPlegadoPostgres(c, avance,
                    QStringLiteral("ReferenciaPlegada, SuscriptorPlegado, InteresadoPlegado, ResumenPlegado"));
            },
            IndicesDelTextoPlegadoPostgres},
        {17, "asuntos por copiar a los textos de las búsquedas hallados sin índice propio en SQLite", {}, {},
            PendientesSinIndiceSqlite,
            [](Conexion &c, const IndiceDeTexto::Avance &avance) { IndiceDeTexto::alDia(c, avance); }},
        {18, "funciones de las búsquedas que nombran el esquema de lo que usan", {}, FuncionesConEsquemaPostgres, {}},
        {19, "índice de los recordatorios del día de todas las áreas", RecordatoriosDeTodasLasAreas, {}, {}},
        {20, "índices del comienzo de los textos de las búsquedas en SQLite", {}, {}, inicioDeTextosSqlite()},
        {21, "índice de los textos de las búsquedas con letras fuera del alfabeto básico en PostgreSQL", {},
            TextosFueraDelAlfabetoPostgres, {}},
        {22, "el capturista de cada asunto guardado como texto, sin referencia a Usuarios", {},
            CapturistaSinReferenciaPostgres, {},
            [](Conexion &c, const IndiceDeTexto::Avance &) { capturistaSinReferenciaSqlite(c); }},
        {23, "copia de los textos de las búsquedas en el orden en que se recorren en SQLite", {}, {}, {},
            copiaDeTextosEnOrdenSqlite},
        {24, "resumen de la conclusión del área especial de hasta 500 caracteres", {}, ResumenDelAreaEspecialPostgres,
            {}},
        {25, "índices del comienzo de los textos de las búsquedas acotados a sus primeros caracteres en SQLite", {}, {},
            inicioAcotadoSqlite()},
        {26, "textos de las búsquedas al día con cada escritura del programa en SQLite", {}, {},
            TextoPlegadoAlDiaSqlite,
            [](Conexion &c, const IndiceDeTexto::Avance &avance) { IndiceDeTexto::alDia(c, avance); }},
    };
    return lista;
}

ErrorBD errorEsquema(const QString &texto)
{
    return ErrorBD(NumeroError::Esquema, texto, QStringLiteral("esquema"));
}

// Whether the schema has its version table. On PostgreSQL the server's catalog shows a table to every role, where
// information_schema hides those the role may not read: a role that may not read it is told so, never that the
// database has no schema yet.
bool existeTablaVersion(Conexion &c)
{
    const QString operacion = QStringLiteral("leer la versión del esquema");
    if (!c.dialecto().esPostgres())
        return c.existe(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = 'versionesquema'"), {},
            operacion);
    const auto fila = c.primerRegistro(
        QStringLiteral("SELECT pg_catalog.has_schema_privilege(n.oid, 'USAGE') AND"
                       " pg_catalog.has_table_privilege(t.oid, 'SELECT'), current_user,"
                       " pg_catalog.current_database() FROM pg_catalog.pg_class t JOIN pg_catalog.pg_namespace n ON"
                       " n.oid = t.relnamespace WHERE n.nspname = 'public' AND t.relname = 'versionesquema'"),
        {}, operacion);
    if (!fila)
        return false;
    if (fila->value(0).toBool())
        return true;
    const QString rol = fila->value(1).toString();
    throw errorEsquema(QStringLiteral("El rol %1 no tiene acceso a las tablas de la base de datos %2: no puede leer ni"
                                      " la versión de su esquema. Pida a la persona responsable del sistema que le dé"
                                      " acceso con \"%3\".")
                           .arg(rol, fila->value(2).toString(), Privilegios::ordenDeInit(c, rol)));
}

// On PostgreSQL, one preparation of the schema at a time: workstations or velta-admin runs started together wait
// for each other here, and each one after the first finds the schema made. The key is the program's own.
void esperaAOtraActualizacion(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return; // SQLite's write transaction already holds the whole file
    constexpr qint64 LlaveDeActualizacion = 0x56454c5441; // "VELTA"
    try {
        c.consulta(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {LlaveDeActualizacion},
            QStringLiteral("esperar a otra preparación de la base de datos"));
    } catch (const ErrorBD &e) {
        if (e.codigo() != QLatin1String("55P03"))
            throw;
        throw errorEsquema(QStringLiteral("Otro programa (velta-admin init o el inicio de VELTA en otra estación de"
                                          " trabajo) está preparando la base de datos y no terminó a tiempo. Espere a"
                                          " que termine e inténtelo nuevamente."));
    }
}

} // namespace

namespace Esquema {

int versionDelPrograma()
{
    return migraciones().back().version;
}

std::vector<int> versiones()
{
    std::vector<int> r;
    for (const Migracion &m : migraciones())
        r.push_back(m.version);
    return r;
}

int versionDeLaBase(Conexion &conexion)
{
    if (!existeTablaVersion(conexion))
        return 0;
    return conexion
        .valor(QStringLiteral("SELECT max(Version) FROM VersionEsquema"), {},
            QStringLiteral("leer la versión del esquema"))
        .toInt();
}

int actualiza(Conexion &conexion, const Avance &avance)
{
    return actualizaHasta(conexion, versionDelPrograma(), avance);
}

int actualizaHasta(Conexion &conexion, int version, const Avance &avance)
{
    const OperacionLarga larga(conexion);
    return enTransaccion(conexion, [&] {
        esperaAOtraActualizacion(conexion);
        const int actual = versionDeLaBase(conexion);
        if (actual > versionDelPrograma())
            throw errorEsquema(QStringLiteral("La base de datos tiene la versión %1 del esquema, más nueva que la"
                                              " versión %2 de este programa. Instale la versión actual del"
                                              " programa.")
                                   .arg(actual)
                                   .arg(versionDelPrograma()));
        if (actual == 0)
            conexion.ejecuta(QStringLiteral("CREATE TABLE VersionEsquema (Version integer NOT NULL PRIMARY KEY,"
                                            " Descripcion varchar(100), FechaAplicacion varchar(19))"));
        int aplicadas = 0;
        for (const Migracion &m : migraciones()) {
            if (m.version <= actual || m.version > version)
                continue;
            const QString operacion
                = QStringLiteral("migración %1 (%2)").arg(m.version).arg(QString::fromUtf8(m.descripcion));
            const QString paso = QString::fromUtf8(m.descripcion);
            // Said before each statement: one may take a while on a large file.
            const auto ejecuta = [&](const QString &sentencia) {
                if (avance)
                    avance(paso, 0, 0);
                conexion.ejecuta(sentencia, {}, operacion);
            };
            for (const QString &s : m.sentencias)
                ejecuta(conexion.dialecto().ddl(s));
            for (const QString &s : conexion.dialecto().esPostgres() ? m.soloPostgres : m.soloSqlite)
                ejecuta(s);
            const auto &despues = conexion.dialecto().esPostgres() ? m.despuesPostgres : m.despuesSqlite;
            if (despues)
                despues(conexion, [&](qint64 hechas, qint64 total) {
                    if (avance)
                        avance(paso, hechas, total);
                });
            if (conexion.dialecto().esPostgres())
                for (const QString &s : m.finalPostgres)
                    ejecuta(s);
            conexion.ejecuta(QStringLiteral("INSERT INTO VersionEsquema (Version, Descripcion, FechaAplicacion)"
                                            " VALUES (?, ?, ?)"),
                {m.version, QString::fromUtf8(m.descripcion),
                    conexion.FechaServidor().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))},
                operacion);
            ++aplicadas;
        }
        return aplicadas;
    });
}

void llenaTextosDeBusqueda(Conexion &conexion)
{
    if (!conexion.dialecto().esPostgres())
        return;
    const OperacionLarga larga(conexion);
    enTransaccion(conexion, [&] {
        const QString operacion = QStringLiteral("copiar los textos de las búsquedas");
        const auto cuenta = [&](const char *tabla) {
            return conexion.valor(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla)), {}, operacion)
                .toLongLong();
        };
        if (cuenta("TextoPlegado") == cuenta("DetalleDelAsunto"))
            return;
        conexion.ejecuta(QStringLiteral("DELETE FROM TextoPlegado"), {}, operacion);
        llenaTextoPlegadoPostgres(conexion, {}, pliegaTextos(QString()));
        conexion.ejecuta(QStringLiteral("ANALYZE TextoPlegado"), {}, operacion);
    });
}

QString textosFueraDelAlfabetoBasico(const QString &tabla)
{
    return FueraDelAlfabetoBasico.arg(tabla + QLatin1Char('.'));
}

void verificaVersion(Conexion &conexion)
{
    const int actual = versionDeLaBase(conexion);
    if (actual == versionDelPrograma())
        return;
    if (actual > versionDelPrograma())
        throw errorEsquema(QStringLiteral("La base de datos tiene la versión %1 del esquema, más nueva que la"
                                          " versión %2 de este programa. Instale la versión actual del programa.")
                               .arg(actual)
                               .arg(versionDelPrograma()));
    const QString orden = Privilegios::ordenDeInit(conexion);
    throw errorEsquema(QStringLiteral("La base de datos tiene la versión %1 del esquema y este programa necesita"
                                      " la versión %2. Actualícela con \"%3\"%4.")
                           .arg(actual)
                           .arg(versionDelPrograma())
                           .arg(orden, Privilegios::explicaOrdenDeInit(orden)));
}

} // namespace Esquema
