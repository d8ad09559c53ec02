/*
 * Fills an empty database with a small demo office and lists the logins that go with it. The entry
 * point, carga, refuses a database that already has areas or users, clears three tables, has the
 * required rows written and then passes the tables built by the helper functions to inserta, one
 * after another. The helpers only build Tabla values in memory and touch no database. The user
 * list serves two readers: tablaUsuarios stores its hashes, and usuarios returns its passwords as
 * text. The matters come last, because cargaAsuntos queries the areas and officials inserted
 * before it.
 */
#include "db/DatosDemo.h"

#include "db/Conexion.h"
#include "db/DatosDemoInterno.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"

#include <vector>

namespace {

// The demo users: key, password, role, area, internal area, name, alias. The hashes were made once with
// Contrasenias::hash, so that loading the demo does not spend a second on Argon2id.
struct UsuarioDemo {
    // Written to the CveUsuario column. The demo matters name admin, jefe, captura and turnos as
    // the users behind their writes, so a key renamed here has to be renamed there too.
    const char *clave;
    // Plain password, which goes into no table: tablaUsuarios leaves it out and usuarios alone
    // hands it on. It must be the password that the hash field was made from, because nothing here
    // compares the two.
    const char *contrasenia;
    // Role key, matched by its text with the ClaveRol values in concesiones, where "rol02" to
    // "rol06" have rows and "rol01" has none.
    const char *rol;
    // Key of a row in the Areas table built by organizacion, kept as text so that "001" does not
    // lose its zeros.
    const char *area;
    // Internal area, which identifies something only together with area: the pair has to be a row
    // of AreasInternas. The user enlace has 002 and 001, one department of that area, while "000"
    // is the row called Jefatura that each area has.
    const char *areaInt;
    const char *nombre;
    const char *alias;
    // Stored in the column Clave, which holds the password hash and not the user's key. The text
    // carries its own salt and cost settings (m=65536 is 64 MiB, t=2 passes, p=1 lane), so a
    // changed password needs a whole new text from Contrasenias::hash and not an edit of this one.
    const char *hash;
};

// Gives the same list on every call: the static local is built on the first call and lives until
// the program ends, so a caller may keep the reference. Since tablaUsuarios and usuarios both loop
// over it, a user added here is stored and listed without further changes.
const std::vector<UsuarioDemo> &usuariosDemo()
{
    // Values reach the fields of UsuarioDemo by position, so a field added to the struct needs its
    // value at the same place in each entry.
    static const std::vector<UsuarioDemo> lista = {
        {"admin", "admin01", "rol01", "001", "000", "JUAN CARLOS PÉREZ VILLA", "Juan Carlos",
            "$argon2id$v=19$m=65536,t=2,p=1$t/vBJlYJDTMaSh3Aw+/42A$bk2t7VWMPdfDlKFSQ6coMkgtith3ltJbJH/OZNFRxIo"},
        {"jefe", "jefe02", "rol02", "002", "000", "PROFRA. MARÍA GUADALUPE TORRES LEÓN", "Mtra. Torres",
            "$argon2id$v=19$m=65536,t=2,p=1$zhuKWP1rEfNsW1+JYkY7Lg$dDBnMII0u60dZ3F+wvxHF8fSsPUebkqPrhEWet2BM1I"},
        {"captura", "captura03", "rol03", "001", "000", "ROCÍO JIMÉNEZ SALGADO", "Rocío",
            "$argon2id$v=19$m=65536,t=2,p=1$F0jpGWu/z2MYNtwHGV3wYg$aE9noNmuBlp/xzbbkEkQFaHKcKEZEj+6oRUBLb+p25w"},
        {"turnos", "turnos04", "rol04", "001", "000", "LIC. ANDRÉS MOLINA ESCOBEDO", "Lic. Molina",
            "$argon2id$v=19$m=65536,t=2,p=1$aLdC2KmrnSqDbay4YYVGGQ$R0OPCpZOnFlSrlX972IJnCslbrY6FsuiytqDI0O7eXM"},
        {"consulta", "consulta05", "rol05", "003", "000", "C.P. RICARDO SALAZAR VEGA", "Ricardo",
            "$argon2id$v=19$m=65536,t=2,p=1$+peQT3iUlh1GDM+0PNAVzw$rJv0Ycd32+caNSTRcj/0N1bo1nT9iqztbhBsbxP6RdM"},
        {"enlace", "enlace06", "rol06", "002", "001", "MARTHA ELENA ROBLES PAZ", "Martha",
            "$argon2id$v=19$m=65536,t=2,p=1$KSmokoAZXJ5MAnewMASrRQ$lpsZvIvl3i7plK/KSZN2xXVhjEhxVjl9KtjrAHULE+w"},
    };
    return lista;
}

using DatosDemo::Tabla;

// Builds just the one DatosEntidad row, in spite of its name; the gate row comes from
// configuracionAcceso. The entity name is the same text as dependency 001 in catalogos, and the
// two people named in the row also appear as officials 001 and 002 in organizacion, so a change of
// name has to be made in each place.
Tabla entidadYAcceso()
{
    return {QStringLiteral("DatosEntidad"),
        {QStringLiteral("NombreEntidad"), QStringLiteral("NombreTitularEnt"), QStringLiteral("NombreSecretarioTit")},
        {{"SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "MTRA. ELENA RUIZ CASTAÑEDA",
            "LIC. ANDRÉS MOLINA ESCOBEDO"}}};
}

// One row for ConfiguracionAcceso. The two adjacent literals of the message are joined by the
// compiler into one string, which is why the second starts with a space. The date is a fixed QDate
// and does not move with the load day, unlike the dates of the demo matters.
Tabla configuracionAcceso()
{
    return {QStringLiteral("ConfiguracionAcceso"),
        {QStringLiteral("Acceso"), QStringLiteral("Mensaje1"), QStringLiteral("FechaUltimaVersion"),
            QStringLiteral("Criticidad")},
        {{1,
            "El sistema está en mantenimiento programado de 14:00 a 16:00 horas para respaldar la base de"
            " datos.",
            QDate(2011, 9, 21), 3}}};
}

// Classification and geography catalogs, with every row the program writes or offers without a list.
std::vector<Tabla> catalogos(int anioActual)
{
    // clang-format off
    Tabla anios{QStringLiteral("Anio"), {QStringLiteral("Anio"), QStringLiteral("Descripcion")}, {}};
    // Both ends count: a load in 2013 gives the rows 2011, 2012 and 2013, and a workstation clock
    // set before 2011 gives none. The year is stored as text, the form in which cargaAsuntos
    // writes the year of a matter.
    for (int a = 2011; a <= anioActual; ++a)
        anios.filas.append({QString::number(a), QStringLiteral("AÑO %1").arg(a)});

    // carga inserts the tables in the order of this list, so a table whose keys are used by
    // another stands first: CategoriaAsuntos before TipoAsuntos, Municipios before Localidades.
    // The lists are not complete by themselves. Category "06" has a type here but no row of its
    // own, and municipality "087" has localities but no row either. Codes are text with fixed
    // widths, so their leading zeros must stay. A locality code means nothing without its
    // municipality: "0001" stands under several of them. The same holds for a type and its
    // category.
    return {
        anios,
        {QStringLiteral("Cargos"),
         {QStringLiteral("CveCargo"), QStringLiteral("Descripcion")},
         {{"001", "SECRETARIO(A) DE EDUCACIÓN"},
          {"002", "SECRETARIO(A) PARTICULAR"},
          {"003", "DIRECTOR(A) DE ÁREA"},
          {"004", "JEFE(A) DE DEPARTAMENTO"},
          {"005", "SUPERVISOR(A) ESCOLAR"},
          {"006", "COORDINADOR(A)"},
          {"007", "ENLACE ADMINISTRATIVO"},
          {"008", "ASESOR(A)"}}},
        {QStringLiteral("CategoriaAsuntos"),
         {QStringLiteral("CveCatAsunto"), QStringLiteral("Descripcion")},
         {{"01", "SOLICITUDES"},
          {"02", "QUEJAS Y DENUNCIAS"},
          {"03", "INFORMES Y ESTADÍSTICAS"},
          {"04", "INVITACIONES Y EVENTOS"},
          {"05", "ASUNTOS LABORALES"},
          {"07", "ASUNTOS JURÍDICOS"},
          {"08", "CONTROL ESCOLAR"}}},
        {QStringLiteral("TipoAsuntos"),
         {QStringLiteral("CveCatAsunto"), QStringLiteral("CveTipoAsunto"), QStringLiteral("Descripcion")},
         {{"01", "01", "PLAZAS Y NOMBRAMIENTOS"},
          {"01", "02", "CAMBIOS DE ADSCRIPCIÓN"},
          {"01", "03", "APOYOS ECONÓMICOS Y BECAS"},
          {"01", "04", "INFRAESTRUCTURA Y MANTENIMIENTO ESCOLAR"},
          {"01", "05", "MOBILIARIO Y MATERIAL DIDÁCTICO"},
          {"02", "01", "CONTRA PERSONAL DOCENTE"},
          {"02", "02", "CONTRA PERSONAL ADMINISTRATIVO"},
          {"02", "03", "SERVICIOS ESCOLARES"},
          {"03", "01", "INFORMES DE ACTIVIDADES"},
          {"03", "02", "ESTADÍSTICA ESCOLAR"},
          {"04", "01", "CEREMONIAS CÍVICAS"},
          {"04", "02", "REUNIONES DE TRABAJO"},
          {"04", "03", "EVENTOS CULTURALES Y DEPORTIVOS"},
          {"05", "01", "LICENCIAS"},
          {"05", "02", "JUBILACIONES Y PENSIONES"},
          {"05", "03", "PAGOS Y DESCUENTOS"},
          {"06", "01", "PARA CONOCIMIENTO"},
          {"07", "01", "AMPAROS Y JUICIOS"},
          {"07", "02", "CONVENIOS Y CONTRATOS"}}},
        {QStringLiteral("TipoDocto"),
         {QStringLiteral("CveTipoDocto"), QStringLiteral("Descripcion"), QStringLiteral("GeneroDocto")},
         {{"01", "CIRCULAR", "la"},
          {"03", "ESCRITO LIBRE", "el"},
          {"04", "MEMORÁNDUM", "el"},
          {"05", "TARJETA INFORMATIVA", "la"},
          {"06", "SOLICITUD", "la"},
          {"07", "INVITACIÓN", "la"},
          {"08", "CORREO ELECTRÓNICO", "el"},
          {"09", "QUEJA", "la"}}},
        {QStringLiteral("OrigenDocto"),
         {QStringLiteral("CveOrigenDocto"), QStringLiteral("Descripcion")},
         {{"01", "GOBIERNO DEL ESTADO"},
          {"02", "SECRETARÍA DE EDUCACIÓN PÚBLICA (FEDERAL)"},
          {"03", "AYUNTAMIENTOS"},
          {"04", "ORGANIZACIONES SINDICALES"},
          {"05", "ESCUELAS Y SUPERVISIONES ESCOLARES"},
          {"06", "PADRES DE FAMILIA"},
          {"07", "H. CONGRESO DEL ESTADO"},
          {"08", "PARTICULARES"},
          {"09", "ÁREAS DE LA SECRETARÍA"}}},
        {QStringLiteral("InstruccionAsunto"),
         {QStringLiteral("CveInstruccionAsunto"), QStringLiteral("Descripcion")},
         {{"A", "PARA SU ATENCIÓN Y RESPUESTA"},
          {"B", "PARA SU ATENCIÓN PROCEDENTE"},
          {"E", "PARA SU OPINIÓN"},
          {"F", "PARA ELABORAR RESPUESTA A FIRMA DEL C. SECRETARIO"}}},
        {QStringLiteral("PrioridadAsunto"),
         {QStringLiteral("CvePrioridadAsunto"), QStringLiteral("Descripcion")},
         {{"2", "URGENTE"}, {"3", "MUY URGENTE"}}},
        {QStringLiteral("Dependencias"),
         {QStringLiteral("CveDependencia"), QStringLiteral("Nombre")},
         {{"001", "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA"},
          {"002", "GOBIERNO DEL ESTADO DE NORVALIA"},
          {"003", "SECRETARÍA DE EDUCACIÓN PÚBLICA"},
          {"004", "INSTITUTO DE CULTURA DE NORVALIA"},
          {"005", "UNIVERSIDAD PEDAGÓGICA DE NORVALIA"}}},
        {QStringLiteral("EstadosRepublica"),
         {QStringLiteral("CveEstadoRepublica"), QStringLiteral("Nombre")},
         {{"CM", "CIUDAD DE MÉXICO"},
          {"JC", "JALISCO"},
          {"MN", "MICHOACÁN"},
          {"NL", "NUEVO LEÓN"},
          {"OC", "OAXACA"},
          {"PL", "PUEBLA"},
          {"VZ", "VERACRUZ"}}},
        {QStringLiteral("Municipios"),
         {QStringLiteral("CveMunicipio"), QStringLiteral("Nombre")},
         {{"001", "ACATLÁN DEL RÍO"},
          {"012", "SAN PEDRO TEXCALCO"},
          {"025", "VILLA DEL VALLE"},
          {"043", "SANTA MARÍA OCOTEPEC"},
          {"056", "TLALIXCO"},
          {"104", "SAN JUAN BAUTISTA TEPEXCO"}}},
        {QStringLiteral("Localidades"),
         {QStringLiteral("CveMunicipio"), QStringLiteral("CveLocalidad"), QStringLiteral("Nombre")},
         {{"001", "0001", "ACATLÁN DEL RÍO"},
          {"001", "0007", "EL PORVENIR"},
          {"012", "0001", "SAN PEDRO TEXCALCO"},
          {"012", "0004", "TEXCALTITLA"},
          {"025", "0001", "VILLA DEL VALLE"},
          {"025", "0010", "LOS REYES"},
          {"043", "0001", "SANTA MARÍA OCOTEPEC"},
          {"056", "0001", "TLALIXCO"},
          {"056", "0003", "EL ROSARIO"},
          {"087", "0015", "SAN ISIDRO"},
          {"087", "0032", "LA ESPERANZA"},
          {"104", "0001", "SAN JUAN BAUTISTA TEPEXCO"},
          {"104", "0002", "LA CANTERA"}}},
        {QStringLiteral("LugaresRecepcion"),
         {QStringLiteral("IdLugarDeRecepcion"), QStringLiteral("Descripcion")},
         {{"001", "OFICIALÍA DE PARTES"},
          {"002", "VENTANILLA ÚNICA"},
          {"003", "OFICINA DEL C. SECRETARIO"},
          {"004", "CORREO ELECTRÓNICO"}}},
    };
    // clang-format on
}

// Areas, their internal areas and options, officials, work centres and frequent subscribers and officials.
std::vector<Tabla> organizacion()
{
    // clang-format off
    return {
        {QStringLiteral("Areas"),
         {QStringLiteral("CveArea"), QStringLiteral("Nombre"), QStringLiteral("Domicilio"), QStringLiteral("Telefono"),
          QStringLiteral("TipoArea"), QStringLiteral("Iniciales"), QStringLiteral("RegsARecuperar"),
          QStringLiteral("FolioInicial")},
         {{"001", "SECRETARÍA PARTICULAR", "PALACIO DE GOBIERNO, PLANTA ALTA", "(951) 501 2000 EXT. 101", "SP", "SP",
           100, "00001"},
          {"002", "DIRECCIÓN DE EDUCACIÓN BÁSICA", "AV. DE LA REFORMA NÚM. 310, CENTRO", "(951) 501 2040", "NORMAL",
           "DEB", 50, "00001"},
          {"003", "DIRECCIÓN DE RECURSOS HUMANOS", "AV. DE LA REFORMA NÚM. 310, CENTRO", "(951) 501 2060", "NORMAL",
           "DRH", 50, "00001"},
          {"004", "DIRECCIÓN DE PLANEACIÓN Y EVALUACIÓN", "CALLE ALDAMA NÚM. 27, CENTRO", "(951) 501 2080", "NORMAL",
           "DPE", 50, "00001"},
          {"005", "DIRECCIÓN JURÍDICA", "PALACIO DE GOBIERNO, PLANTA BAJA", "(951) 501 2015", "NORMAL", "DJ", 30,
           "00001"},
          {"006", "DIRECCIÓN DE ADMINISTRACIÓN Y FINANZAS", "CALLE ALDAMA NÚM. 27, CENTRO", "(951) 501 2090",
           "NORMAL", "DAF", 50, "00001"}}},
        {QStringLiteral("AreasInternas"),
         {QStringLiteral("CveArea"), QStringLiteral("CveAreaInt"), QStringLiteral("Nombre"),
          QStringLiteral("NomResponsable")},
         {{"001", "000", "Jefatura", "LIC. ANDRÉS MOLINA ESCOBEDO"},
          {"001", "001", "OFICIALÍA DE PARTES", "ROCÍO JIMÉNEZ SALGADO"},
          {"001", "002", "CONTROL DE GESTIÓN", "LIC. BEATRIZ OCHOA RANGEL"},
          {"002", "000", "Jefatura", "PROFRA. MARÍA GUADALUPE TORRES LEÓN"},
          {"002", "001", "DEPARTAMENTO DE EDUCACIÓN PREESCOLAR", "MTRA. ROSA ELVIRA CANO MÉNDEZ"},
          {"002", "002", "DEPARTAMENTO DE EDUCACIÓN PRIMARIA", "PROFR. JOSÉ LUIS HERNÁNDEZ ORTIZ"},
          {"002", "003", "DEPARTAMENTO DE EDUCACIÓN SECUNDARIA", "PROFR. ARTURO MEDINA SOLÍS"},
          {"003", "000", "Jefatura", "C.P. RICARDO SALAZAR VEGA"},
          {"003", "001", "DEPARTAMENTO DE NÓMINA", "LIC. PATRICIA NÚÑEZ ARELLANO"},
          {"003", "002", "DEPARTAMENTO DE MOVIMIENTOS DE PERSONAL", "LIC. GERARDO IBARRA SOTO"},
          {"004", "000", "Jefatura", "ING. FERNANDO ÁVILA ROBLES"},
          {"004", "001", "DEPARTAMENTO DE ESTADÍSTICA", "MTRA. LAURA PINEDA GUZMÁN"},
          {"005", "000", "Jefatura", "LIC. SANDRA O'FARRILL DÍAZ"},
          {"005", "001", "DEPARTAMENTO DE LO CONTENCIOSO", "LIC. VÍCTOR HUGO RAMÍREZ CID"},
          {"006", "000", "Jefatura", "C.P. JORGE ALBERTO RAMOS PEÑA"},
          {"006", "001", "DEPARTAMENTO DE RECURSOS MATERIALES", "ARQ. NORMA ALICIA GIL FLORES"},
          {"006", "002", "DEPARTAMENTO DE RECURSOS FINANCIEROS", "C.P. HUGO ESPARZA LEYVA"}}},
        {QStringLiteral("OpcionesArea"),
         {QStringLiteral("CveArea"), QStringLiteral("Habilitado")},
         {{"001", 0}, {"002", 1}, {"003", 0}, {"004", 0}, {"005", 0}, {"006", 0}}},
        {QStringLiteral("Funcionarios"),
         {QStringLiteral("CveFuncionario"), QStringLiteral("Nombre"), QStringLiteral("CveArea"),
          QStringLiteral("CveDependencia"), QStringLiteral("CveCargo"), QStringLiteral("CveGenero"),
          QStringLiteral("Correo"), QStringLiteral("Activo"), QStringLiteral("CveMunicipio"),
          QStringLiteral("CveLocalidad")},
         {{"001", "MTRA. ELENA RUIZ CASTAÑEDA", "001", "001", "001", "M", "secretaria@educacion.kx.gob", "SI", "087",
           "0001"},
          {"002", "LIC. ANDRÉS MOLINA ESCOBEDO", "001", "001", "002", "H", "particular@educacion.kx.gob", "SI", "087",
           "0001"},
          {"003", "PROFRA. MARÍA GUADALUPE TORRES LEÓN", "002", "001", "003", "M", "basica@educacion.kx.gob", "SI",
           "087", "0001"},
          {"004", "PROFR. JOSÉ LUIS HERNÁNDEZ ORTIZ", "002", "001", "004", "H", "primaria@educacion.kx.gob", "SI",
           "087", "0001"},
          {"005", "MTRA. ROSA ELVIRA CANO MÉNDEZ", "002", "001", "004", "M", "preescolar@educacion.kx.gob", "SI",
           "087", "0001"},
          {"006", "C.P. RICARDO SALAZAR VEGA", "003", "001", "003", "H", "rh@educacion.kx.gob", "SI", "087", "0001"},
          {"007", "LIC. PATRICIA NÚÑEZ ARELLANO", "003", "001", "004", "M", "nomina@educacion.kx.gob", "SI", "087",
           "0001"},
          {"008", "ING. FERNANDO ÁVILA ROBLES", "004", "001", "003", "H", "planeacion@educacion.kx.gob", "SI", "087",
           "0001"},
          {"009", "LIC. SANDRA O'FARRILL DÍAZ", "005", "001", "003", "M", "juridico@educacion.kx.gob", "SI", "087",
           "0001"},
          {"010", "C.P. JORGE ALBERTO RAMOS PEÑA", "006", "001", "003", "H", "administracion@educacion.kx.gob", "SI",
           "087", "0001"},
          {"011", "PROFR. ARTURO MEDINA SOLÍS", "002", "001", "005", "H", "secundaria@educacion.kx.gob", "NO", "025",
           "0001"},
          {"012", "LIC. BEATRIZ OCHOA RANGEL", "001", "001", "006", "M", "gestion@educacion.kx.gob", "SI", "087",
           "0001"}}},
        {QStringLiteral("FuncionariosFrecuentes"),
         {QStringLiteral("CveArea"), QStringLiteral("CveFuncionario")},
         {{"001", "003"}, {"001", "006"}, {"001", "008"}, {"001", "009"}, {"001", "010"}, {"002", "004"},
          {"002", "005"}, {"001", "012"}}},
        {QStringLiteral("Ctba"),
         {QStringLiteral("CT"), QStringLiteral("CveMunicipio"), QStringLiteral("CveLocalidad"), QStringLiteral("Nombre"),
          QStringLiteral("Direccion"), QStringLiteral("Sector"), QStringLiteral("ZonaEScolar")},
         {{"25DJN0012K", "087", "0001", "JARDÍN DE NIÑOS ROSAURA ZAPATA", "CALLE JUÁREZ NÚM. 14, CENTRO", "01", "003"},
          {"25DPR0001A", "087", "0001", "ESCUELA PRIMARIA BENITO JUÁREZ", "AV. INDEPENDENCIA NÚM. 200, CENTRO", "01",
           "015"},
          {"25DPR0147M", "012", "0001", "ESCUELA PRIMARIA EMILIANO ZAPATA", "CALLE HIDALGO S/N", "02", "015"},
          {"25DPR0233Z", "001", "0007", "ESCUELA PRIMARIA JOSEFA ORTIZ DE DOMÍNGUEZ", "CAMINO REAL KM 2", "02",
           "021"},
          {"25DES0008T", "025", "0001", "ESCUELA SECUNDARIA GENERAL NÚM. 8", "AV. DEL MAESTRO NÚM. 45", "03", "007"},
          {"25DST0021C", "056", "0001", "ESCUELA SECUNDARIA TÉCNICA NÚM. 21", "CARRETERA A TLALIXCO KM 1", "03",
           "009"},
          {"25EPR0310R", "104", "0002", "ESCUELA PRIMARIA LÁZARO CÁRDENAS", "CALLE PRINCIPAL S/N, LA CANTERA", "04",
           "030"},
          {"25DTV0045H", "104", "0001", "TELESECUNDARIA IGNACIO ZARAGOZA", "CALLE 16 DE SEPTIEMBRE NÚM. 3", "04",
           "031"}}},
        {QStringLiteral("SuscriptorFrecuente"),
         {QStringLiteral("CveArea"), QStringLiteral("CveSuscriptorF"), QStringLiteral("Nombre"), QStringLiteral("Cargo"),
          QStringLiteral("Dependencia"), QStringLiteral("EsFrecuente"), QStringLiteral("Genero"),
          QStringLiteral("CveMunicipio"), QStringLiteral("CveLocalidad")},
         {{"001", "001", "LIC. RAMÓN ESTRADA GÓMEZ", "PRESIDENTE MUNICIPAL", "H. AYUNTAMIENTO DE ACATLÁN DEL RÍO", "SI",
           "H", "001", "0001"},
          {"001", "002", "PROFRA. LUCÍA FUENTES MORA", "SECRETARIA GENERAL DE LA SECCIÓN 64",
           "SINDICATO DE TRABAJADORES DE LA EDUCACIÓN", "SI", "M", "087", "0001"},
          {"001", "003", "DIP. HÉCTOR LUNA CARRASCO", "PRESIDENTE DE LA COMISIÓN DE EDUCACIÓN",
           "H. CONGRESO DEL ESTADO DE NORVALIA", "SI", "H", "087", "0001"},
          {"001", "004", "ING. MÓNICA ESPINOSA LARA", "DELEGADA FEDERAL", "SECRETARÍA DE EDUCACIÓN PÚBLICA", "SI",
           "M", "104", "0001"},
          {"001", "005", "LIC. TOMÁS AGUIRRE BELTRÁN", "DIRECTOR GENERAL DE ASUNTOS JURÍDICOS",
           "GOBIERNO DEL ESTADO DE NORVALIA", "NO", "H", "087", "0001"},
          {"002", "001", "PROFR. ALFONSO GARCÍA RIVAS", "SUPERVISOR DE LA ZONA ESCOLAR 015",
           "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "SI", "H", "012", "0001"},
          {"002", "002", "MTRA. DIANA CRUZ MEJÍA", "DIRECTORA DE LA ESCUELA PRIMARIA BENITO JUÁREZ",
           "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "SI", "M", "087", "0001"},
          {"003", "001", "PROFRA. LUCÍA FUENTES MORA", "SECRETARIA GENERAL DE LA SECCIÓN 64",
           "SINDICATO DE TRABAJADORES DE LA EDUCACIÓN", "SI", "M", "104", "0002"}}},
    };
    // clang-format on
}

// What each role may open besides the always-enabled items; "rol01" gets every menu without rows.
// A granted item needs its menu title too, or it stays out of reach.
Tabla concesiones()
{
    // One role with its menu names, a shape that exists just in this function; the loops at the
    // end turn it into one table row per menu.
    struct Concesion {
        const char *rol;
        QStringList menus;
    };
    // The whole report menu with its title MnuReportes in front, appended for "rol02" and "rol04".
    // Roles 03, 05 and 06 get a part of the reports and so name the title and their items
    // themselves. Appending this list to one of those would write the same role and menu twice.
    const QStringList reportes = {QStringLiteral("MnuReportes"), QStringLiteral("MnuReportesFrecuentes"),
        QStringLiteral("MnuRepPorFolios"), QStringLiteral("MnuPlantillaAcuerdo"), QStringLiteral("MnuAsuntosPendyConc"),
        QStringLiteral("MnuConcluidaYSinConcluir")};
    // The query menu title and its item, which all five roles in the list below receive. A new
    // entry here therefore opens to each of them at once.
    const QStringList consulta = {QStringLiteral("MnuConsultas"), QStringLiteral("MnuSeguimientoConsulta")};
    const std::vector<Concesion> lista = {
        {"rol02",
            QStringList{QStringLiteral("MnuCatalogos"), QStringLiteral("MnuSuscriptorFrecuente"),
                QStringLiteral("MnuSelecFuncionariosFrec"), QStringLiteral("MnuAreasInternas"),
                QStringLiteral("MnuProcesos"), QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuTurnarAsunto"),
                QStringLiteral("MnuModificaDatosAsunto"), QStringLiteral("MnuSeguimiento"),
                QStringLiteral("MnuSeguimientoAsunto"), QStringLiteral("MnuCambiarSegui"),
                QStringLiteral("MnuFechaEntregaFisica"), QStringLiteral("MnuReestablecerAsunto"),
                QStringLiteral("MnuRecordarFolios")}
                + consulta + reportes},
        {"rol03",
            QStringList{QStringLiteral("MnuCatalogos"), QStringLiteral("MnuSuscriptorFrecuente"),
                QStringLiteral("MnuSelecFuncionariosFrec"), QStringLiteral("MnuProcesos"),
                QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuModificaDatosAsunto"),
                QStringLiteral("MnuSeguimiento"), QStringLiteral("MnuFechaEntregaFisica"),
                QStringLiteral("MnuReportes"), QStringLiteral("MnuReportesFrecuentes"),
                QStringLiteral("MnuRepPorFolios")}
                + consulta},
        {"rol04",
            QStringList{QStringLiteral("MnuCatalogos"), QStringLiteral("MnuSuscriptorFrecuente"),
                QStringLiteral("MnuSelecFuncionariosFrec"), QStringLiteral("MnuFuncionarios"),
                QStringLiteral("MnuCCTs"), QStringLiteral("MnuProcesos"), QStringLiteral("MnuCapturaAsunto"),
                QStringLiteral("MnuTurnarAsunto"), QStringLiteral("MnuModificaDatosAsunto"),
                QStringLiteral("MnuSeguimiento"), QStringLiteral("MnuCambiarSegui"),
                QStringLiteral("MnuFechaEntregaFisica"), QStringLiteral("MnuReestablecerAsunto")}
                + consulta + reportes},
        {"rol05",
            consulta
                + QStringList{QStringLiteral("MnuReportes"), QStringLiteral("MnuReportesFrecuentes"),
                    QStringLiteral("MnuRepPorFolios"), QStringLiteral("MnuConcluidaYSinConcluir")}},
        {"rol06",
            QStringList{QStringLiteral("MnuSeguimiento"), QStringLiteral("MnuSeguimientoAsunto"),
                QStringLiteral("MnuFechaEntregaFisica"), QStringLiteral("MnuRecordarFolios"),
                QStringLiteral("MnuReportes"), QStringLiteral("MnuReportesFrecuentes"),
                QStringLiteral("MnuAsuntosPendyConc")}
                + consulta},
    };
    // Flattens the list into pairs of role and menu. "rol02" has 14 names of its own plus 2 from
    // consulta and 6 from reportes, which makes 22 rows; "rol05" has 4 plus 2, which makes 6.
    // Nothing removes repeated names, so each menu may appear once per role.
    Tabla rolOpcion{QStringLiteral("Rol_Opcion"), {QStringLiteral("ClaveRol"), QStringLiteral("Menu")}, {}};
    for (const Concesion &c : lista)
        for (const QString &menu : c.menus)
            rolOpcion.filas.append({QString::fromUtf8(c.rol), menu});
    return rolOpcion;
}

// Turns the demo users into rows of the Usuarios table. The order of the column names and the
// order of the values appended below have to stay the same, since a row carries no names of its
// own.
Tabla tablaUsuarios()
{
    Tabla t{QStringLiteral("Usuarios"),
        {QStringLiteral("CveUsuario"), QStringLiteral("CveArea"), QStringLiteral("CveAreaInt"), QStringLiteral("Clave"),
            QStringLiteral("Nombre"), QStringLiteral("ClaveRol"), QStringLiteral("Alias"), QStringLiteral("Activo")},
        {}};
    // The column order is not the field order of UsuarioDemo: the hash goes to Clave in fourth
    // place, and the role comes after the name. The plain password is left out, and Activo is "SI"
    // for each user. The char pointers become QString values decoded as UTF-8, which keeps the
    // accents in the names.
    for (const UsuarioDemo &u : usuariosDemo())
        t.filas.append({u.clave, u.area, u.areaInt, u.hash, u.nombre, u.rol, u.alias, "SI"});
    return t;
}

} // namespace

namespace DatosDemo {

// Writes the rows of one table in their order. The statement text is made once from the table and
// used again for each row, so a row must have as many values as the table has columns, in the same
// order. A table without rows runs no statement, which cargaAsuntos counts on for matters without
// copies or internal areas. It starts no transaction itself; carga calls it inside its own.
void inserta(Conexion &conexion, const Tabla &tabla)
{
    const QString sql = insercion(tabla);
    // Names the table, so that the operation text passed along with each row tells which part of
    // the load was running.
    const QString operacion = QStringLiteral("cargar los datos de demostración en %1").arg(tabla.nombre);
    for (const QVariantList &fila : tabla.filas)
        conexion.ejecuta(sql, fila, operacion);
}

// Looks at two tables and no others, so rows in Anio or ConfiguracionAcceso do not make a database
// count as filled. When Areas has a row the result is already false and the second query is not
// run. One user without any area is enough to make the result false.
bool baseVacia(Conexion &conexion)
{
    const QString operacion = QStringLiteral("cargar los datos de demostración");
    return !conexion.existe(QStringLiteral("SELECT 1 FROM Areas"), {}, operacion)
        && !conexion.existe(QStringLiteral("SELECT 1 FROM Usuarios"), {}, operacion);
}

void carga(Conexion &conexion)
{
    // Lives until carga returns or throws, so it spans the whole transaction including its end. It
    // has to be a named variable: an unnamed temporary would be destroyed at the end of its own
    // statement, before the transaction starts.
    const OperacionLarga larga(conexion);
    // The check, the deletes and all inserts sit in one lambda, so they share one transaction. The
    // references captured by the lambda are valid because it runs before carga returns.
    enTransaccion(conexion, [&] {
        const QString operacion = QStringLiteral("cargar los datos de demostración");
        // Has to come before the deletes: they have no condition and would empty the settings of
        // an office that is already at work. The exception leaves the lambda before the first
        // write.
        if (!baseVacia(conexion))
            throw ErrorBD(NumeroError::DatoInvalido,
                QStringLiteral("La base de datos ya tiene áreas o usuarios; los datos de demostración solo"
                               " se cargan en una base de datos vacía."),
                operacion);

        // The workstation's clock, as the login's reminder check reads it.
        const QDateTime ahora = Fechas::alSegundo(QDateTime::currentDateTime());
        // "velta-admin init" may have written the default gate row and the current year already, and one of an earlier
        // version an entity row with empty names; the demo brings its own (a database without areas holds no
        // matter of any year).
        conexion.ejecuta(QStringLiteral("DELETE FROM ConfiguracionAcceso"), {}, operacion);
        conexion.ejecuta(QStringLiteral("DELETE FROM DatosEntidad"), {}, operacion);
        // catalogos brings every year from 2011 to the load year, so a row for the current year
        // that stayed here would be inserted a second time.
        conexion.ejecuta(QStringLiteral("DELETE FROM Anio"), {}, operacion);
        // The rows every office has ("velta-admin init" may have written them already); the demo adds the rest.
        FilasRequeridas::asegura(conexion);
        // These two tables had their rows deleted above, and each now gets the single row of the
        // demo.
        inserta(conexion, entidadYAcceso());
        inserta(conexion, configuracionAcceso());
        // The year list ends with the year of ahora, the same moment that cargaAsuntos counts back
        // from, so a load around New Year cannot use two different years.
        for (const Tabla &t : catalogos(ahora.date().year()))
            inserta(conexion, t);
        // Comes after the catalogs because officials, work centres and subscribers use their keys:
        // an official names a dependency, a post, a municipality and a locality.
        for (const Tabla &t : organizacion())
            inserta(conexion, t);
        inserta(conexion, concesiones());
        // Users name an area and an internal area, so organizacion has to be in the database by
        // now.
        inserta(conexion, tablaUsuarios());
        // Has to be last: it reads the first folio from Areas and the area, post and dependency of
        // each official from Funcionarios, and it writes the keys of the users just inserted.
        cargaAsuntos(conexion, ahora);
    });
}

// Needs no database, so the logins can be listed whether or not the demo has been loaded. The
// result has one line per user, in the order of usuariosDemo, with key, password and role
// separated by single spaces.
QStringList usuarios()
{
    QStringList r;
    // The three values go to one arg call, which fills the places in a single pass. With chained
    // calls a value that contained "%2" would itself be taken for a place to fill.
    for (const UsuarioDemo &u : usuariosDemo())
        r << QStringLiteral("%1 %2 %3")
                 .arg(QString::fromUtf8(u.clave), QString::fromUtf8(u.contrasenia), QString::fromUtf8(u.rol));
    return r;
}

} // namespace DatosDemo
