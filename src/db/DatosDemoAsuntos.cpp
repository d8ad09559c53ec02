/*
 * Writes the demo matters with their internal areas and copies, so that each row looks as if its
 * capture, routing, acceptance, answer and conclusion had really been recorded. A fixed list
 * describes each matter by a stage and a number of days before the load. From these momentos works
 * out the times of the writes, cargaAsuntos numbers the folios by capture time, and the stage then
 * decides which columns are filled and which stay blank. The areas and officials must already be
 * in the database, because first folios and routing data are read from there. The position of a
 * matter in the list also counts, as several values are varied by its index.
 */
#include "db/Conexion.h"
#include "db/DatosDemoInterno.h"
#include "db/Dominios.h"
#include "db/Fechas.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

// The demo matters: a month of an education authority's correspondence office and a few older matters, in
// every follow-up status, each row filled as the writes that lead to its status leave it.

namespace {

// The last step a matter has reached, from which cargaAsuntos derives what to fill. Each stage but
// Capturado is routed. Rechazado, Aceptado, ConRespuesta and Concluido also have a decision of the
// receiving area, and the last two of these an answer. ParaConocimiento is routed and closed at
// once, with neither decision nor answer. The stages are compared for equality and not by order,
// so a new one has to be added to those conditions and to transicion.
enum class Etapa { Capturado, Rechazado, Turnado, Aceptado, ConRespuesta, Concluido, ParaConocimiento };

// The sender of a matter. These texts are copied into the matter's own row, so they have no link
// to SuscriptorFrecuente even where the same person appears there.
struct Suscriptor {
    const char *nombre;
    const char *cargo;
    const char *dependencia;
    // "M" goes with the women in the list and "H" with the men, so "M" must not be read as male.
    const char *genero;
    // Municipality and locality form one key together. The sender from outside the state has "000"
    // and "0000".
    const char *municipio;
    const char *localidad;
};

// The person or school a matter is about, who is often not its sender. As with the sender, the
// texts are copied into the matter's row.
struct Interesado {
    const char *nombre;
    const char *calle;
    const char *colonia;
    const char *cp;
    // Key of the state: "KX" for addresses at home, "PL" for the one entry from elsewhere, which
    // then has "000" and "0000" as municipality and locality.
    const char *estado;
    const char *municipio;
    const char *localidad;
    const char *telefono;
    // Name of the locality as free text. It is filled just for the address outside the home state,
    // which has no locality key to point to.
    const char *otraLocalidad;
};

// Marks a matter without a reminder. Zero and negative numbers cannot serve for this, because 0 is
// a reminder for today and -1 one for yesterday.
constexpr int SinRecordatorio = INT_MIN;
// Lies outside the array, whose first index 0 is a real entry. cargaAsuntos must test for it
// before it uses the number as an index.
constexpr int SinInteresado = -1;

// One matter as the list describes it. Fields with a default may be left out of an entry, so an
// entry that ends at its summary is a matter not yet routed. The list sets the fields by name, and
// C++ requires those names in the order of declaration, so moving a field here means moving it in
// each entry that sets it. Texts with the default "" are stored as empty text, while those with
// nullptr become SQL NULL.
struct AsuntoDemo {
    const char *areaEnt;
    int dias; // days before the load day on which it was received (moved back to a working day)
    // Decides which of the fields below take effect: routing fields such as the instruction and
    // the priority are ignored while the stage is Capturado.
    Etapa etapa;
    const char *categoria;
    // Means something only together with categoria: type "01" exists under several categories.
    const char *tipo;
    const char *tipoDocto;
    const char *origen;
    const char *referencia;
    // Index into Suscriptores, used without a range check. It has no default, so each entry has to
    // set it.
    int suscriptor;
    // Index into Interesados, or SinInteresado, in which case the blank party is written in its
    // place.
    int interesado = SinInteresado;
    // Key of a work centre in the Ctba table; left at nullptr, it is stored as NULL and not as an
    // empty key.
    const char *ct = nullptr;
    const char *resumen = "";
    const char *observacion = "";
    // Key of a row in LugaresRecepcion, or nullptr for NULL. The matters captured by area 002
    // mostly leave it out.
    const char *lugar = nullptr;
    // When true, the day after the capture is stored as the delivery date, but no day later than
    // the load day.
    bool entregaFisica = false;
    // Routing.
    const char *funcionario = nullptr;
    // Stored just for routed matters. The entries at stage ParaConocimiento all use "D".
    const char *instruccion = nullptr;
    // The default "1" applies to routed matters that name no priority; a matter that is merely
    // captured gets NULL in spite of it.
    const char *prioridad = "1";
    const char *indicacion = "";
    // Counted from the routing, about a day after the capture. A matter received 12 days ago with
    // 10 here was routed 11 days ago at the latest, so it was due yesterday or earlier and shows
    // up as overdue.
    int venceEnDias = 0; // due date, days after the routing; 0: none
    // Counted from the load day and not from the routing, so 0 is due today however old the matter
    // is.
    int recordatorio = SinRecordatorio; // reminder, days from the load day
    // Comma-separated keys such as "001", without spaces. They belong to the area of the official
    // in funcionario, so they make sense only on a routed matter.
    const char *internas = ""; // internal areas of the receiving area made responsible
    // Comma-separated keys from Funcionarios, for example "004,005" for two copies. They are
    // written whatever the stage, so a matter that is not routed should leave this empty.
    const char *copias = ""; // officials who get a copy
    // Follow-up.
    const char *comentarioAceptacion = "";
    // This and the other answer fields are written as they stand, without a look at the stage. An
    // entry may therefore fill them only when its stage has an answer.
    const char *referRespuesta = "";
    const char *resumenRespuesta = "";
    const char *tipoRespuesta = "";
    // Belongs to stage Concluido alone; it is stored as given, next to the date of the conclusion.
    const char *comentarioConclusion = "";
};

// Matters refer to these entries by position, so a new one goes at the end: one put in the middle
// would shift the senders of all matters that use a later index. The numbers in the comments are
// the indices. Entry 19 has empty names but a real municipality and locality, as a folio reserved
// in advance has no sender yet.
const Suscriptor Suscriptores[] = {
    /* 0 */ {
        "LIC. RAMÓN ESTRADA GÓMEZ", "PRESIDENTE MUNICIPAL", "H. AYUNTAMIENTO DE ACATLÁN DEL RÍO", "H", "001", "0001"},
    /* 1 */
    {"PROFRA. LUCÍA FUENTES MORA", "SECRETARIA GENERAL DE LA SECCIÓN 64", "SINDICATO DE TRABAJADORES DE LA EDUCACIÓN",
        "M", "087", "0001"},
    /* 2 */
    {"PROFR. ALFONSO GARCÍA RIVAS", "SUPERVISOR DE LA ZONA ESCOLAR 015",
        "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "H", "012", "0001"},
    /* 3 */
    {"MTRA. DIANA CRUZ MEJÍA", "DIRECTORA DE LA ESCUELA PRIMARIA BENITO JUÁREZ",
        "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "M", "087", "0001"},
    /* 4 */
    {"DIP. HÉCTOR LUNA CARRASCO", "PRESIDENTE DE LA COMISIÓN DE EDUCACIÓN", "H. CONGRESO DEL ESTADO DE NORVALIA", "H",
        "087", "0001"},
    /* 5 */ {"C. JUANA PÉREZ ROMERO", "MADRE DE FAMILIA", "PARTICULAR", "M", "025", "0010"},
    /* 6 */
    {"ING. MÓNICA ESPINOSA LARA", "DELEGADA FEDERAL", "SECRETARÍA DE EDUCACIÓN PÚBLICA", "M", "087", "0001"},
    /* 7 */
    {"LIC. TOMÁS AGUIRRE BELTRÁN", "DIRECTOR GENERAL DE ASUNTOS JURÍDICOS", "GOBIERNO DEL ESTADO DE NORVALIA", "H",
        "087", "0001"},
    /* 8 */
    {"PROFR. SERGIO DOMÍNGUEZ LARA", "DIRECTOR DE LA ESCUELA SECUNDARIA TÉCNICA NÚM. 21",
        "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "H", "056", "0001"},
    /* 9 */
    {"C. PEDRO MARTÍNEZ O'NEILL", "PRESIDENTE DE LA ASOCIACIÓN DE PADRES DE FAMILIA",
        "ESCUELA PRIMARIA EMILIANO ZAPATA", "H", "012", "0004"},
    /* 10 */
    {"PROFR. MIGUEL ÁNGEL SOTO RÍOS", "PROFESOR DE GRUPO", "ESCUELA PRIMARIA BENITO JUÁREZ", "H", "087", "0015"},
    /* 11 */
    {"ING. FERNANDO ÁVILA ROBLES", "DIRECTOR DE PLANEACIÓN Y EVALUACIÓN",
        "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "H", "087", "0001"},
    /* 12 */ {"MTRA. CLAUDIA REYES NAVA", "EDUCADORA", "JARDÍN DE NIÑOS ROSAURA ZAPATA", "M", "012", "0001"},
    /* 13 */
    {"C. ALEJANDRA MUÑOZ TREJO", "PRESIDENTA DEL COMITÉ DE PADRES DE FAMILIA", "JARDÍN DE NIÑOS ROSAURA ZAPATA", "M",
        "087", "0032"},
    /* 14 */ {"C. ROBERTO GALINDO FARÍAS", "EXTRABAJADOR DE LA EDUCACIÓN", "PARTICULAR", "H", "000", "0000"},
    /* 15 */
    {"PROFR. JOSÉ LUIS HERNÁNDEZ ORTIZ", "JEFE DEL DEPARTAMENTO DE EDUCACIÓN PRIMARIA",
        "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "H", "087", "0001"},
    /* 16 */
    {"PROFR. SAÚL MENDOZA IBARRA", "DIRECTOR DE LA ESCUELA SECUNDARIA GENERAL NÚM. 8",
        "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "H", "025", "0001"},
    /* 17 */
    {"C.P. JORGE ALBERTO RAMOS PEÑA", "DIRECTOR DE ADMINISTRACIÓN Y FINANZAS",
        "SECRETARÍA DE EDUCACIÓN DEL ESTADO DE NORVALIA", "H", "087", "0001"},
    /* 18 */
    {"C. ROGELIO ZAMORA CRUZ", "PRESIDENTE MUNICIPAL", "H. AYUNTAMIENTO DE SAN PEDRO TEXCALCO", "H", "012", "0001"},
    /* 19: the placeholders of a reserved empty folio */ {"", "", "", "H", "087", "0001"},
};

// A matter without an interested party: the home state, no municipality, no locality.
const Interesado SinDatosDeInteresado{"", "", "", "", "KX", "000", "0000", "", ""};

// Addressed by position like the senders, so new entries belong at the end. Entry 6 is not the
// same as SinDatosDeInteresado: both have empty names, but the reserved folio has municipality
// "087" and locality "0001", and a matter without an interested party "000" and "0000".
const Interesado Interesados[] = {
    /* 0 */ {"JOSÉ ÁNGEL PÉREZ ROMERO", "AV. HIDALGO NÚM. 45", "LOS REYES", "25610", "KX", "025", "0010", "", ""},
    /* 1 */
    {"PROFR. MIGUEL ÁNGEL SOTO RÍOS", "CALLE MORELOS NÚM. 112", "SAN ISIDRO", "25010", "KX", "087", "0015", "", ""},
    /* 2 */
    {"MTRA. CLAUDIA REYES NAVA", "PRIV. DE LOS PINOS NÚM. 8", "LAS FLORES", "25300", "KX", "012", "0001", "", ""},
    /* 3 */
    {"ROBERTO GALINDO FARÍAS", "CALLE 5 DE MAYO NÚM. 230", "SAN JOSÉ", "72000", "PL", "000", "0000", "222 555 0198",
        "HEROICA PUEBLA DE ZARAGOZA"},
    /* 4 */
    {"ESCUELA PRIMARIA JOSEFA ORTIZ DE DOMÍNGUEZ", "CAMINO REAL KM 2", "EL PORVENIR", "25150", "KX", "001", "0007", "",
        ""},
    /* 5 */ {"COMITÉ DE PADRES DE FAMILIA", "CALLE HIDALGO S/N", "CENTRO", "25320", "KX", "012", "0004", "", ""},
    /* 6: the placeholders of a reserved empty folio */ {"", "", "", "", "KX", "087", "0001", "", ""},
};

// Received by the office (area 001) or by the directorate of basic education (area 002). Today's reminder
// falls on matters of area 002, the area of the demo users with roles "rol02" and "rol06".
const std::vector<AsuntoDemo> &asuntos()
{
    // Built once on the first call and shared by reference. The index of an entry sets its time of
    // day, the gap between issue and receipt, and which internal area of the capturing area takes
    // part. An entry put in the middle therefore changes these for all that follow, while one
    // added at the end leaves the others as they are. Folios do not follow this order but the
    // capture times. The entry with sender 19 is a reserved folio and has no summary.
    static const std::vector<AsuntoDemo> lista = {
        // Registered, waiting to be routed.
        {.areaEnt = "001",
            .dias = 0,
            .etapa = Etapa::Capturado,
            .categoria = "01",
            .tipo = "04",
            .tipoDocto = "02",
            .origen = "03",
            .referencia = "PM/ACA/0457",
            .suscriptor = 0,
            .interesado = 4,
            .ct = "25DPR0233Z",
            .resumen = "Solicita la rehabilitación de los sanitarios y de la barda perimetral de la Escuela Primaria"
                       " Josefa Ortiz de Domínguez, dañados por las lluvias de la temporada.",
            .lugar = "001"},
        {.areaEnt = "001",
            .dias = 1,
            .etapa = Etapa::Capturado,
            .categoria = "05",
            .tipo = "01",
            .tipoDocto = "03",
            .origen = "08",
            .referencia = "S/R",
            .suscriptor = 10,
            .interesado = 1,
            .ct = "25DPR0001A",
            .resumen = "Solicita licencia sin goce de sueldo por seis meses a partir del próximo ciclo escolar, por"
                       " motivos de salud de un familiar.",
            .lugar = "002"},
        {.areaEnt = "001",
            .dias = 2,
            .etapa = Etapa::Capturado,
            .categoria = "04",
            .tipo = "02",
            .tipoDocto = "07",
            .origen = "02",
            .referencia = "DGPE/1184",
            .suscriptor = 6,
            .resumen = "Invita a la Reunión Regional de Planeación Educativa que se celebrará en la Ciudad de México,"
                       " para revisar las metas de cobertura del próximo ciclo escolar.",
            .lugar = "004"},
        {.areaEnt = "001",
            .dias = 5,
            .etapa = Etapa::Capturado,
            .categoria = "02",
            .tipo = "01",
            .tipoDocto = "09",
            .origen = "06",
            .referencia = "S/R",
            .suscriptor = 9,
            .interesado = 5,
            .ct = "25DPR0147M",
            .resumen = "Los padres de familia del 4o. grado denuncian inasistencias reiteradas del profesor de grupo"
                       " desde el inicio del ciclo escolar.\nPiden la intervención de la supervisión escolar.",
            .observacion = "Se recibió con 34 firmas anexas.",
            .lugar = "001",
            .entregaFisica = true},
        {.areaEnt = "001",
            .dias = 10,
            .etapa = Etapa::Capturado,
            .categoria = "06",
            .tipo = "07",
            .tipoDocto = "02",
            .origen = "26",
            .referencia = "S/R",
            .suscriptor = 19,
            .interesado = 6,
            .observacion = "Folio reservado para el oficio de la Presidencia Municipal de Tlalixco."},
        {.areaEnt = "002",
            .dias = 3,
            .etapa = Etapa::Capturado,
            .categoria = "03",
            .tipo = "02",
            .tipoDocto = "01",
            .origen = "09",
            .referencia = "DPE/CIRC/015",
            .suscriptor = 11,
            .resumen = "Solicita la entrega de la estadística de inicio de cursos de las escuelas de educación básica,"
                       " a más tardar el día 15 del mes próximo."},
        {.areaEnt = "002",
            .dias = 4,
            .etapa = Etapa::Capturado,
            .categoria = "01",
            .tipo = "05",
            .tipoDocto = "02",
            .origen = "05",
            .referencia = "DIR/045",
            .suscriptor = 3,
            .ct = "25DPR0001A",
            .resumen = "Solicita 40 mesabancos y dos pizarrones blancos para los grupos de nuevo ingreso de la Escuela"
                       " Primaria Benito Juárez.",
            .lugar = "002",
            .entregaFisica = true},

        // Routed and rejected by the receiving area: waiting to be routed again.
        {.areaEnt = "001",
            .dias = 20,
            .etapa = Etapa::Rechazado,
            .categoria = "01",
            .tipo = "03",
            .tipoDocto = "06",
            .origen = "08",
            .referencia = "S/R",
            .suscriptor = 5,
            .interesado = 0,
            .resumen = "Solicita beca de transporte para su hijo, alumno de la Telesecundaria Ignacio Zaragoza, por la"
                       " distancia entre su domicilio y la escuela.",
            .lugar = "001",
            .funcionario = "010",
            .instruccion = "C",
            .indicacion = "Valorar el apoyo solicitado.",
            .venceEnDias = 10,
            .comentarioAceptacion
            = "El asunto corresponde a la Dirección de Educación Básica, que administra el programa"
              " de becas. Se devuelve para su nuevo turno."},

        // Routed, waiting for the receiving area.
        {.areaEnt = "001",
            .dias = 9,
            .etapa = Etapa::Turnado,
            .categoria = "01",
            .tipo = "04",
            .tipoDocto = "02",
            .origen = "03",
            .referencia = "PM/TEX/212",
            .suscriptor = 18,
            .interesado = 5,
            .ct = "25DPR0147M",
            .resumen = "Solicita la construcción de un aula adicional en la Escuela Primaria Emiliano Zapata por el"
                       " aumento de la matrícula.",
            .lugar = "001",
            .funcionario = "003",
            .instruccion = "A",
            .prioridad = "2",
            .indicacion = "Favor de valorar la petición con el área de infraestructura e informar a esta Secretaría"
                          " Particular.",
            .venceEnDias = 15,
            .recordatorio = 0,
            .internas = "002",
            .copias = "010"},
        {.areaEnt = "001",
            .dias = 6,
            .etapa = Etapa::Turnado,
            .categoria = "05",
            .tipo = "03",
            .tipoDocto = "02",
            .origen = "04",
            .referencia = "SEC64/0912",
            .suscriptor = 1,
            .resumen = "Solicita la revisión de los descuentos aplicados por error a 27 trabajadores de la educación en"
                       " la segunda quincena del mes anterior.",
            .lugar = "003",
            .funcionario = "006",
            .instruccion = "A",
            .prioridad = "3",
            .indicacion = "Atender con carácter urgente y enviar copia de la respuesta.",
            .venceEnDias = 5,
            .recordatorio = 2,
            .internas = "001",
            .copias = "007"},
        {.areaEnt = "001",
            .dias = 12,
            .etapa = Etapa::Turnado,
            .categoria = "03",
            .tipo = "02",
            .tipoDocto = "02",
            .origen = "07",
            .referencia = "CE/CED/118",
            .suscriptor = 4,
            .resumen = "Solicita información estadística sobre la deserción escolar en secundaria durante los últimos"
                       " cinco ciclos escolares, por municipio.",
            .lugar = "001",
            .funcionario = "008",
            .instruccion = "F",
            .indicacion = "Preparar la información y el proyecto de respuesta para firma del C. Secretario.",
            .venceEnDias = 10},
        {.areaEnt = "001",
            .dias = 8,
            .etapa = Etapa::Turnado,
            .categoria = "07",
            .tipo = "01",
            .tipoDocto = "02",
            .origen = "01",
            .referencia = "DGAJ/AMP/332",
            .suscriptor = 7,
            .resumen
            = "Remite copia del juicio de amparo promovido por una docente contra la baja de su plaza, para que"
              " se rinda el informe justificado en tiempo.",
            .lugar = "003",
            .funcionario = "009",
            .instruccion = "A",
            .prioridad = "3",
            .indicacion = "Rendir el informe justificado dentro del plazo legal.",
            .venceEnDias = 3,
            .recordatorio = -1},
        {.areaEnt = "001",
            .dias = 4,
            .etapa = Etapa::Turnado,
            .categoria = "01",
            .tipo = "04",
            .tipoDocto = "02",
            .origen = "05",
            .referencia = "ST21/088",
            .suscriptor = 8,
            .ct = "25DST0021C",
            .resumen = "Informa del robo del equipo de cómputo del aula de medios y solicita su reposición.",
            .lugar = "001",
            .funcionario = "010",
            .instruccion = "B",
            .prioridad = "2"},
        {.areaEnt = "002",
            .dias = 3,
            .etapa = Etapa::Turnado,
            .categoria = "01",
            .tipo = "02",
            .tipoDocto = "03",
            .origen = "08",
            .referencia = "S/R",
            .suscriptor = 12,
            .interesado = 2,
            .ct = "25DJN0012K",
            .resumen = "Solicita cambio de adscripción a un jardín de niños cercano a su domicilio en San Pedro"
                       " Texcalco.",
            .funcionario = "005",
            .instruccion = "C",
            .indicacion = "Revisar la disponibilidad de plazas en la zona.",
            .venceEnDias = 20,
            .recordatorio = 0,
            .internas = "001"},
        {.areaEnt = "002",
            .dias = 2,
            .etapa = Etapa::Turnado,
            .categoria = "04",
            .tipo = "03",
            .tipoDocto = "07",
            .origen = "05",
            .referencia = "ZE015/041",
            .suscriptor = 2,
            .resumen = "Invita al desfile conmemorativo y a la muestra deportiva de las escuelas de la zona escolar"
                       " 015.",
            .funcionario = "004",
            .instruccion = "C",
            .recordatorio = 1,
            .internas = "002"},

        // Accepted by the receiving area.
        {.areaEnt = "001",
            .dias = 25,
            .etapa = Etapa::Aceptado,
            .categoria = "02",
            .tipo = "03",
            .tipoDocto = "02",
            .origen = "06",
            .referencia = "S/R",
            .suscriptor = 13,
            .interesado = 5,
            .ct = "25DJN0012K",
            .resumen = "Solicitan que se revise el cobro de cuotas voluntarias condicionado a la inscripción de los"
                       " alumnos.",
            .lugar = "001",
            .entregaFisica = true,
            .funcionario = "003",
            .instruccion = "A",
            .prioridad = "2",
            .indicacion = "Investigar y, en su caso, instruir a la dirección del plantel.",
            .venceEnDias = 10,
            .internas = "001",
            .copias = "002",
            .comentarioAceptacion = "Se acepta; el Departamento de Educación Preescolar realizará la visita al"
                                    " plantel."},
        {.areaEnt = "001",
            .dias = 30,
            .etapa = Etapa::Aceptado,
            .categoria = "01",
            .tipo = "01",
            .tipoDocto = "02",
            .origen = "04",
            .referencia = "SEC64/0855",
            .suscriptor = 1,
            .interesado = 4,
            .ct = "25DPR0233Z",
            .resumen = "Solicita la asignación de la plaza vacante de director en la Escuela Primaria Josefa Ortiz de"
                       " Domínguez, conforme al escalafón vigente.",
            .lugar = "001",
            .funcionario = "004",
            .instruccion = "A",
            .indicacion = "Revisar con la Comisión Mixta de Escalafón.",
            .venceEnDias = 30,
            .recordatorio = 3,
            .internas = "002",
            .comentarioAceptacion = "Se acepta para su análisis con la Comisión Mixta de Escalafón."},
        {.areaEnt = "001",
            .dias = 18,
            .etapa = Etapa::Aceptado,
            .categoria = "05",
            .tipo = "02",
            .tipoDocto = "03",
            .origen = "08",
            .referencia = "S/R",
            .suscriptor = 14,
            .interesado = 3,
            .resumen = "Solicita la hoja única de servicios para completar su trámite de pensión; radica actualmente en"
                       " el estado de Puebla.",
            .lugar = "002",
            .funcionario = "006",
            .instruccion = "C",
            .venceEnDias = 15,
            .comentarioAceptacion = "Aceptado. Se integra el expediente del solicitante."},
        {.areaEnt = "002",
            .dias = 16,
            .etapa = Etapa::Aceptado,
            .categoria = "03",
            .tipo = "01",
            .tipoDocto = "05",
            .origen = "09",
            .referencia = "DEB/TI/033",
            .suscriptor = 15,
            .resumen = "Informe de los avances del programa de lectura en las escuelas primarias de la región centro.",
            .funcionario = "004",
            .instruccion = "C",
            .internas = "002",
            .comentarioAceptacion = "Se acepta."},

        // Answered by the receiving area.
        {.areaEnt = "001",
            .dias = 40,
            .etapa = Etapa::ConRespuesta,
            .categoria = "01",
            .tipo = "05",
            .tipoDocto = "02",
            .origen = "03",
            .referencia = "PM/ACA/0398",
            .suscriptor = 0,
            .interesado = 4,
            .ct = "25DPR0233Z",
            .resumen = "Solicita el envío de los libros de texto gratuitos faltantes para 85 alumnos de la Escuela"
                       " Primaria Josefa Ortiz de Domínguez.",
            .lugar = "001",
            .entregaFisica = true,
            .funcionario = "003",
            .instruccion = "A",
            .prioridad = "2",
            .indicacion = "Verificar existencias en el almacén regional.",
            .venceEnDias = 15,
            .internas = "002",
            .copias = "010",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DEB/1420",
            .resumenRespuesta = "Se entregaron 85 paquetes de libros de texto a la supervisión de la zona 021 para su"
                                " distribución al plantel.",
            .tipoRespuesta = "Favorable"},
        {.areaEnt = "001",
            .dias = 55,
            .etapa = Etapa::ConRespuesta,
            .categoria = "05",
            .tipo = "01",
            .tipoDocto = "03",
            .origen = "08",
            .referencia = "S/R",
            .suscriptor = 10,
            .interesado = 1,
            .resumen = "Solicita licencia con goce de sueldo por seis meses para desempeñar una comisión sindical.",
            .lugar = "002",
            .funcionario = "006",
            .instruccion = "A",
            .comentarioAceptacion = "Aceptado.",
            .referRespuesta = "DRH/LIC/207",
            .resumenRespuesta = "Se autoriza la licencia por tres meses y no por seis como se solicitó; se notificó al"
                                " interesado.",
            .tipoRespuesta = "Parcial Favora"},
        {.areaEnt = "002",
            .dias = 35,
            .etapa = Etapa::ConRespuesta,
            .categoria = "01",
            .tipo = "03",
            .tipoDocto = "06",
            .origen = "06",
            .referencia = "S/R",
            .suscriptor = 13,
            .interesado = 5,
            .ct = "25DJN0012K",
            .resumen = "Solicitan apoyo para la compra de material didáctico para el aula de usos múltiples.",
            .funcionario = "005",
            .instruccion = "C",
            .internas = "001",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DEP/0311",
            .resumenRespuesta = "No se cuenta con partida presupuestal en el presente ejercicio; se incluirá en el"
                                " programa anual del próximo año.",
            .tipoRespuesta = "No Favorable"},
        {.areaEnt = "001",
            .dias = 45,
            .etapa = Etapa::ConRespuesta,
            .categoria = "03",
            .tipo = "02",
            .tipoDocto = "02",
            .origen = "02",
            .referencia = "DGPE/0975",
            .suscriptor = 6,
            .resumen = "Solicita la validación de la matrícula de educación básica reportada en el sistema de"
                       " información estadística.",
            .lugar = "004",
            .funcionario = "008",
            .instruccion = "A",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DPE/0560",
            .resumenRespuesta = "Se validó la matrícula y se remitió el reporte firmado por medio del sistema de"
                                " información estadística.",
            .tipoRespuesta = "Favorable"},

        // Concluded by the receiving area.
        {.areaEnt = "001",
            .dias = 90,
            .etapa = Etapa::Concluido,
            .categoria = "02",
            .tipo = "01",
            .tipoDocto = "09",
            .origen = "06",
            .referencia = "S/R",
            .suscriptor = 9,
            .interesado = 5,
            .ct = "25DPR0147M",
            .resumen = "Denuncian maltrato verbal de un profesor hacia los alumnos del 6o. grado.",
            .lugar = "001",
            .entregaFisica = true,
            .funcionario = "003",
            .instruccion = "A",
            .prioridad = "3",
            .venceEnDias = 10,
            .internas = "002",
            .copias = "009",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DEB/0877",
            .resumenRespuesta = "La supervisión escolar levantó el acta de hechos y se cambió de grupo al docente"
                                " mientras concluye la investigación.",
            .tipoRespuesta = "Favorable",
            .comentarioConclusion = "Se concluye con la atención de la supervisión escolar y el seguimiento de la"
                                    " Dirección Jurídica."},
        {.areaEnt = "001",
            .dias = 150,
            .etapa = Etapa::Concluido,
            .categoria = "01",
            .tipo = "04",
            .tipoDocto = "02",
            .origen = "05",
            .referencia = "ES08/122",
            .suscriptor = 16,
            .ct = "25DES0008T",
            .resumen = "Solicita la impermeabilización de seis aulas antes de la temporada de lluvias.",
            .lugar = "001",
            .funcionario = "010",
            .instruccion = "B",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DAF/RM/0233",
            .resumenRespuesta = "Se impermeabilizaron las seis aulas con recursos del programa de mantenimiento.",
            .tipoRespuesta = "Favorable",
            .comentarioConclusion = "Trabajos concluidos y recibidos por la dirección del plantel."},
        {.areaEnt = "001",
            .dias = 400,
            .etapa = Etapa::Concluido,
            .categoria = "05",
            .tipo = "03",
            .tipoDocto = "02",
            .origen = "04",
            .referencia = "SEC64/0311",
            .suscriptor = 1,
            .resumen = "Solicita el pago de la prima vacacional pendiente al personal de apoyo y asistencia a la"
                       " educación.",
            .lugar = "001",
            .funcionario = "006",
            .instruccion = "A",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DRH/NOM/1187",
            .resumenRespuesta = "Se programó el pago en la nómina de la siguiente quincena.",
            .tipoRespuesta = "Favorable",
            .comentarioConclusion = "Pago realizado."},
        {.areaEnt = "002",
            .dias = 380,
            .etapa = Etapa::Concluido,
            .categoria = "04",
            .tipo = "01",
            .tipoDocto = "07",
            .origen = "03",
            .referencia = "PM/TEX/045",
            .suscriptor = 18,
            .resumen = "Invita a la ceremonia del aniversario de la fundación de la Escuela Primaria Emiliano Zapata.",
            .funcionario = "004",
            .instruccion = "C",
            .internas = "002",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DEP/0099",
            .resumenRespuesta = "Asistió en representación el Jefe del Departamento de Educación Primaria.",
            .tipoRespuesta = "No Aplica",
            .comentarioConclusion = "Evento atendido."},
        {.areaEnt = "001",
            .dias = 5300,
            .etapa = Etapa::Concluido,
            .categoria = "07",
            .tipo = "02",
            .tipoDocto = "02",
            .origen = "01",
            .referencia = "DGAJ/CONV/018",
            .suscriptor = 7,
            .resumen = "Remite para revisión el proyecto de convenio de colaboración con el Instituto de Cultura de"
                       " Norvalia para el programa de bibliotecas escolares.",
            .funcionario = "009",
            .instruccion = "E",
            .comentarioAceptacion = "Se acepta.",
            .referRespuesta = "DJ/0045",
            .resumenRespuesta = "Se emitieron observaciones al proyecto y se validó la versión final del convenio.",
            .tipoRespuesta = "Favorable",
            .comentarioConclusion = "Convenio firmado por ambas partes."},

        // Routed for information only and concluded at once.
        {.areaEnt = "001",
            .dias = 14,
            .etapa = Etapa::ParaConocimiento,
            .categoria = "06",
            .tipo = "01",
            .tipoDocto = "01",
            .origen = "02",
            .referencia = "SEB/CIRC/0007",
            .suscriptor = 6,
            .resumen = "Da a conocer el calendario de las evaluaciones diagnósticas para el presente ciclo escolar.",
            .lugar = "004",
            .funcionario = "003",
            .instruccion = "D",
            .copias = "004,005"},
        {.areaEnt = "001",
            .dias = 60,
            .etapa = Etapa::ParaConocimiento,
            .categoria = "06",
            .tipo = "01",
            .tipoDocto = "05",
            .origen = "01",
            .referencia = "SG/TI/221",
            .suscriptor = 7,
            .resumen = "Comunica el horario de atención de las oficinas de gobierno durante el periodo vacacional.",
            .funcionario = "008",
            .instruccion = "D"},
        {.areaEnt = "001",
            .dias = 700,
            .etapa = Etapa::ParaConocimiento,
            .categoria = "06",
            .tipo = "07",
            .tipoDocto = "04",
            .origen = "09",
            .referencia = "DAF/MEM/310",
            .suscriptor = 17,
            .resumen = "Informa las fechas de cierre del ejercicio presupuestal para la comprobación de gastos.",
            .funcionario = "006",
            .instruccion = "D"},
    };
    return lista;
}

// Who does what in each area: the capture and the routing, and who records the receiving area's follow-up.
QString usuarioQueCaptura(const QString &area)
{
    // The result goes into UsuarioCaptura and has to be a key from the demo users. The matters
    // enter through area 001 or 002, so "captura" stands for area 001.
    return area == QLatin1String("002") ? QStringLiteral("jefe") : QStringLiteral("captura");
}

// Here area is the one that received the matter from outside, not the one it is routed to. In area
// 002 the same user captures and routes; in area 001 these are two users.
QString usuarioQueTurna(const QString &area)
{
    return area == QLatin1String("002") ? QStringLiteral("jefe") : QStringLiteral("turnos");
}

// Takes the area the matter was routed to. The demo officials who receive matters work in areas
// 002 to 006, and for those from 003 on the follow-up is recorded under "admin". The one demo user
// of area 003 has a role with queries and reports only.
QString usuarioQueAtiende(const QString &area)
{
    return area == QLatin1String("002") ? QStringLiteral("jefe") : QStringLiteral("admin");
}

// Moves a Saturday or Sunday back to the Friday before and leaves other days alone. It goes
// backwards so that a date counted back from the load never ends up in the future. Public holidays
// are not taken into account.
QDate diaHabil(QDate d)
{
    // dayOfWeek counts from 1 for Monday to 7 for Sunday. A Sunday takes two rounds, 7 to 6 to 5.
    // An invalid date gives 0 and ends the loop at once.
    while (d.dayOfWeek() > 5)
        d = d.addDays(-1);
    return d;
}

// Maps a stage to the constant with the status codes, message and operation type that go into the
// matter's row. Taking them from Transiciones, and not writing the codes here, keeps the demo rows
// in step with that table. The reference points to a constant and not to a local, so it stays
// valid after the return.
const TransicionEstatus &transicion(Etapa e)
{
    switch (e) {
    case Etapa::Capturado:
        return Transiciones::Captura;
    case Etapa::Rechazado:
        return Transiciones::Rechazo;
    case Etapa::Turnado:
        return Transiciones::Turnado;
    case Etapa::Aceptado:
        return Transiciones::Aceptacion;
    case Etapa::ConRespuesta:
        return Transiciones::Respuesta;
    case Etapa::Concluido:
        return Transiciones::Conclusion;
    // Leaves the switch and gets its value from the return below, so the function returns
    // something on each path. Without a default label a compiler can still warn when a new stage
    // has no case.
    case Etapa::ParaConocimiento:
        break;
    }
    return Transiciones::ParaConocimiento;
}

// A nullptr becomes a null QVariant that still has the type QString, which Qt binds as SQL NULL.
// An empty text stays an empty text, so "" and nullptr lead to different values in the database.
QVariant textoONulo(const char *t)
{
    return t ? QVariant(QString::fromUtf8(t)) : QVariant(QMetaType::fromType<QString>());
}

// Splits "004,005" into two keys. SkipEmptyParts matters for the default "": without it the split
// would give one empty key and so one row with a blank code. Spaces are not trimmed.
QStringList lista(const char *t)
{
    return QString::fromUtf8(t).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// The times of the writes that brought the matter to its status, none later than the load time.
struct Momentos {
    // All five are computed for each matter, even for steps it has not reached; the stage decides
    // which of them cargaAsuntos uses.
    QDateTime captura, turnado, aceptado, respuesta, conclusion;
};

// Takes a load on a Wednesday at 12:00 and the matter with index 8, received 9 days ago: it is
// captured on Monday at 12:12:56, routed on Tuesday at 14:12:56 and accepted on Thursday at
// 16:12:56. The answer would fall on the load day at 16:12:56, so it is cut to 11:50, and the
// conclusion lands one minute later at 11:51.
Momentos momentos(const AsuntoDemo &a, int indice, const QDateTime &ahora)
{
    // The cap lies ten minutes before the load, because the later steps may each pass it by a
    // minute. At worst the conclusion is three minutes beyond it and still seven minutes before
    // the load.
    const QDateTime tope = ahora.addSecs(-600);
    // Applies the cap first and the minimum gap second, so the gap wins. The other way round,
    // several steps cut to the cap would share one time and lose their order.
    auto acota = [&](const QDateTime &t, const QDateTime &anterior) {
        return std::max(std::min(t, tope), anterior.addSecs(60));
    };
    Momentos m;
    // A matter with 0 days is thus received today on a working day, and on the Friday before when
    // the load falls on a weekend.
    const QDate dia = diaHabil(ahora.date().addDays(-a.dias));
    // Spreads the captures over the working day: index 1 gives 1447 seconds and so 09:24:07, and
    // the remainder of 25000 keeps the latest before 15:57. The limit of one hour before the cap
    // is for a matter received today and loaded in the morning. It leaves room for the routing to
    // come after the capture.
    m.captura = std::min(QDateTime(dia, QTime(9, 0).addSecs((indice * 1447) % 25000)), tope.addSecs(-3600));
    // 26 hours bring the routing to the next calendar day, even if that is a Saturday: only the
    // capture is moved to a working day.
    m.turnado = acota(m.captura.addSecs(26 * 3600), m.captura);
    m.aceptado = acota(m.turnado.addSecs(50 * 3600), m.turnado);
    // From capture to answer it takes 26 hours, 50 hours and 6 days, a little over 9 days, and the
    // conclusion needs 3 more. A matter meant to show these gaps uncut has to be at least that
    // old.
    m.respuesta = acota(m.aceptado.addDays(6), m.aceptado);
    m.conclusion = acota(m.respuesta.addDays(3), m.respuesta);
    return m;
}

} // namespace

namespace DatosDemo {

// Runs inside the transaction that carga opened, after the areas and officials are in place. It
// works in two passes, since folios can be given out only when the capture times of all matters
// are known; the second pass then writes each matter with its child rows. The caller passes ahora,
// so that all dates depend on one moment.
void cargaAsuntos(Conexion &conexion, const QDateTime &ahora)
{
    const QString operacion = QStringLiteral("cargar los asuntos de demostración");
    const QDate hoy = ahora.date();
    // One shared value for each date that does not apply to a matter, in contrast to the codes and
    // keys, which become NULL through textoONulo.
    const QDateTime nula = Fechas::FechaNula();
    // Drops the time of day, for columns that hold a day and not a moment.
    auto dia = [](const QDateTime &t) { return Fechas::inicioDelDia(t.date()); };

    // Folios follow the order of capture within each area and year, from the area's first folio.
    const auto &todos = asuntos();
    std::vector<Momentos> tiempos;
    for (size_t i = 0; i < todos.size(); ++i)
        tiempos.push_back(momentos(todos[i], int(i), ahora));
    // Sorts a list of indices and not the matters themselves, which are constant and whose
    // positions have to keep matching the other vectors.
    std::vector<size_t> orden(todos.size());
    for (size_t i = 0; i < orden.size(); ++i)
        orden[i] = i;
    // A stable sort keeps the list order for equal capture times, for instance when two matters of
    // today are both cut to the same limit, so their folios come out the same way each time.
    std::stable_sort(
        orden.begin(), orden.end(), [&](size_t x, size_t y) { return tiempos[x].captura < tiempos[y].captura; });
    std::vector<QString> folios(todos.size());
    // The next free number for each area and year, kept in memory, because none of the matters has
    // been written yet.
    QMap<QString, int> siguiente;
    for (size_t i : orden) {
        const QString area = QString::fromUtf8(todos[i].areaEnt);
        // Area and year are joined to one key, such as "0022025". The area has three characters
        // throughout, so two different pairs cannot give the same text. The year is that of the
        // capture, and each one starts its own count.
        const QString clave = area + QString::number(tiempos[i].captura.date().year());
        // The first folio is read once for each area and year, and the number then goes up in
        // memory. Reading it each time would give the same folio to all matters of the year.
        if (!siguiente.contains(clave))
            siguiente[clave]
                = conexion.valor(QStringLiteral("SELECT FolioInicial FROM Areas WHERE CveArea = ?"), {area}, operacion)
                      .toInt();
        // The number is used first and raised afterwards, so the area's first folio is given out
        // too. With "00001" in Areas the count starts at 1 and is padded back to five digits:
        // 00001, 00002 and so on. The oldest matter, 5300 days back, is alone in its year and gets
        // 00001.
        folios[i] = QStringLiteral("%1").arg(siguiente[clave]++, 5, 10, QLatin1Char('0'));
    }

    // Writes in the order of the list. The folios are already fixed, so the order of the inserts
    // has no effect on them.
    for (size_t i = 0; i < todos.size(); ++i) {
        const AsuntoDemo &a = todos[i];
        const Momentos &m = tiempos[i];
        const Suscriptor &s = Suscriptores[a.suscriptor];
        // The test comes before the index, because SinInteresado is -1 and would point in front of
        // the array. Both sides are existing constants, so the reference copies nothing.
        const Interesado &in = a.interesado == SinInteresado ? SinDatosDeInteresado : Interesados[a.interesado];
        const TransicionEstatus &t = transicion(a.etapa);
        const QString area = QString::fromUtf8(a.areaEnt);
        const QString folio = folios[i];
        // Must be the same year as in the key used for numbering, as folio, year and area together
        // tell one matter from another. The year of the load would be wrong for older matters.
        const QString anio = QString::number(m.captura.date().year());
        const bool turnado = a.etapa != Etapa::Capturado;
        // True when the receiving area has decided, which includes a refusal: it fills the
        // decision date and sets who wrote last. Whether the answer was yes or no is decided apart
        // from this, at the AsuntoAceptado column.
        const bool aceptado = a.etapa == Etapa::Rechazado || a.etapa == Etapa::Aceptado
            || a.etapa == Etapa::ConRespuesta || a.etapa == Etapa::Concluido;
        const bool respondido = a.etapa == Etapa::ConRespuesta || a.etapa == Etapa::Concluido;

        // Stays empty for a matter that is not routed. Otherwise it holds the area, post and
        // dependency from the official's row, so the matter cannot disagree with the Funcionarios
        // table. The numbers 0, 1 and 2 used further down follow the column order of this query.
        std::optional<QSqlRecord> funcionario;
        if (turnado)
            funcionario = conexion.primerRegistro(QStringLiteral("SELECT CveArea, CveCargo, CveDependencia FROM"
                                                                 " Funcionarios WHERE CveFuncionario = ?"),
                {QString::fromUtf8(a.funcionario)}, operacion);
        // Where the matter was sent, as opposed to area, where it came in. The two can be equal:
        // area 002 routes its own matters to officials of area 002.
        const QString areaDestino = funcionario ? funcionario->value(0).toString() : QString();
        // Gives one field of the official, or a null text when there is none, so that post, area
        // and dependency become NULL together on a matter that is not routed.
        auto deTurno = [&](int campo) {
            return funcionario ? funcionario->value(campo) : QVariant(QMetaType::fromType<QString>());
        };

        // This and ultima describe the last write to the row. They begin with the capture and are
        // overwritten by each later step the matter has reached, so the order of the two
        // conditions below counts.
        QString usuario = usuarioQueCaptura(area);
        QDateTime ultima = m.captura;
        if (turnado) {
            usuario = usuarioQueTurna(area);
            ultima = m.turnado;
        }
        if (aceptado) {
            // Chosen by the area of destination, since the decision and all that follows are
            // recorded there. The rejected matter went to an official of area 006, so its last
            // user is "admin".
            usuario = usuarioQueAtiende(areaDestino);
            // Picks the latest step reached: the conclusion, else the answer, else the decision. A
            // matter for information does not come here and keeps the time of its routing.
            ultima = a.etapa == Etapa::Concluido ? m.conclusion : respondido ? m.respuesta : m.aceptado;
        }

        // Pairs each column with its value, so the two cannot drift apart in so long a row. For
        // the rejected matter, AsuntoAceptado is No and the decision date is filled, but the
        // answer date is nula. A matter for information has its closing date equal to its routing
        // date and AsuntoAceptado at SinRespuesta. UsuarioCaptura keeps the first user, while
        // CveUsuario has the last. The issue date lies 2 to 7 days before the capture, depending
        // on the index, and is then moved back from a weekend. Comments and answer texts are
        // copied whatever the stage.
        const QList<std::pair<const char *, QVariant>> columnas = {
            {"Folio", folio},
            {"Anio", anio},
            {"CveAreaEnt", area},
            {"CveCatAsunto", a.categoria},
            {"CveTipoAsunto", a.tipo},
            {"CveTipoDocto", a.tipoDocto},
            {"CveOrigenDocto", a.origen},
            {"ReferenciaAsunto", a.referencia},
            {"FechaEmision", Fechas::inicioDelDia(diaHabil(m.captura.date().addDays(-2 - int(i % 6))))},
            {"FechaRecepcion", dia(m.captura)},
            {"FechaEnvioALaUAS", m.captura},
            {"NombreSuscriptor", s.nombre},
            {"CargoSuscriptor", s.cargo},
            {"DependenciaSuscriptor", s.dependencia},
            {"GeneroSuscriptor", s.genero},
            {"CveMuniSuscriptor", s.municipio},
            {"CveLocaSuscriptor", s.localidad},
            {"NombreInteresado", in.nombre},
            {"CalleYNumInteresado", in.calle},
            {"ColoniaInteresado", in.colonia},
            {"CPInteresado", in.cp},
            {"CveEstadoRepublica", in.estado},
            {"CveMuniInteresado", in.municipio},
            {"CveLocaInteresado", in.localidad},
            {"OtraLocalidad", in.otraLocalidad},
            {"TelInteresado", in.telefono},
            {"CT", textoONulo(a.ct)},
            {"ResumenAsunto", a.resumen},
            {"ObsAdicionalDelAsunto", a.observacion},
            {"UsuarioCaptura", usuarioQueCaptura(area)},
            {"IdLugarDeRecepcion", textoONulo(a.lugar)},
            {"CveFuncionario", textoONulo(turnado ? a.funcionario : nullptr)},
            {"CveCargo", deTurno(1)},
            {"CveArea", deTurno(0)},
            {"CveDependencia", deTurno(2)},
            {"CveInstruccionAsunto", textoONulo(turnado ? a.instruccion : nullptr)},
            {"CvePrioridadAsunto", textoONulo(turnado ? a.prioridad : nullptr)},
            {"Indicacion", turnado ? a.indicacion : ""},
            {"FechaDeAcuerdo", turnado ? m.turnado : nula},
            {"FechaVencimiento",
                turnado && a.venceEnDias > 0 ? Fechas::inicioDelDia(m.turnado.date().addDays(a.venceEnDias)) : nula},
            {"FechaRecordatorio",
                turnado && a.recordatorio != SinRecordatorio ? Fechas::inicioDelDia(hoy.addDays(a.recordatorio))
                                                             : nula},
            {"TurnadoAlSec", ""},
            {"CveAreaInt", Valores::AreaIntJefatura},
            {"AsuntoAceptado",
                a.etapa == Etapa::Rechazado ? AsuntoAceptado::No
                    : aceptado              ? AsuntoAceptado::Si
                                            : AsuntoAceptado::SinRespuesta},
            {"FechaAceptaRechazaTurno", aceptado ? m.aceptado : nula},
            {"ComenAceptaRechazaTurno", a.comentarioAceptacion},
            {"FechaRespuesta", respondido ? m.respuesta : nula},
            {"ReferDoctoRespuesta", a.referRespuesta},
            {"ResumenRespuesta", a.resumenRespuesta},
            {"TipoDeRespuesta", a.tipoRespuesta},
            {"FechaActEdoAsunto",
                a.etapa == Etapa::Concluido              ? m.conclusion
                    : a.etapa == Etapa::ParaConocimiento ? m.turnado
                                                         : nula},
            {"ComenActEdoAsunto", a.comentarioConclusion},
            {"ReferDoctoSecretaria", ""},
            {"InstrucComenSec", ""},
            {"FechaActEdoAsuntoSec", nula},
            {"FechaReturno", nula},
            {"FechaEntregaFisica",
                a.entregaFisica ? Fechas::inicioDelDia(std::min(m.captura.date().addDays(1), hoy)) : nula},
            {"Antecedentes", ""},
            {"TieneArchivoAdjunto", Valores::No},
            {"CveEstatusSegui", t.estatusSegui},
            {"CveEstatusAsunto", t.estatusAsunto},
            {"MensajeSegui", t.mensajeSegui},
            {"CveUsuario", usuario},
            {"TipoOperacion", t.tipoOperacion},
            {"FechaOperacion", ultima},
        };
        // The inner braces give the table one empty row, which the loop fills while it adds the
        // column names. Without that row, first would be called on an empty list.
        Tabla fila{QStringLiteral("DetalleDelAsunto"), {}, {{}}};
        for (const auto &[columna, valor] : columnas) {
            fila.columnas << QString::fromLatin1(columna);
            fila.filas.first() << valor;
        }
        // The matter goes in before its internal areas and copies, which refer to it by folio,
        // year and area.
        inserta(conexion, fila);

        // Two different areas stand side by side here: CveAreaEnt belongs to the key of the
        // matter, and CveArea together with CveAreaInt names the internal area made responsible.
        Tabla internas{QStringLiteral("Turno_AreaInterna"),
            {QStringLiteral("Folio"), QStringLiteral("Anio"), QStringLiteral("CveAreaEnt"), QStringLiteral("CveArea"),
                QStringLiteral("CveAreaInt")},
            {}};
        // Area and internal area joined, for example "002001", to notice when the area's own
        // choice below repeats one that is already in the table.
        QSet<QString> yaResponsables;
        // The matter with index 8 came in at area 001 and went to an official of area 002 with
        // "002" here, so this loop writes the pair 002 and 002. The step below then adds 001 and
        // 001 for the capturing area.
        for (const QString &interna : lista(a.internas)) {
            internas.filas.append({folio, anio, area, areaDestino, interna});
            yaResponsables.insert(areaDestino + interna);
        }
        // The routing screen also makes internal areas of the capturing area responsible; every area of the demo
        // has "001" and "002".
        const QString propia = i % 2 ? QStringLiteral("002") : QStringLiteral("001");
        // A repeat is possible just where a matter stays inside its own area. Index 13 has "001"
        // and gets "002" in addition. One place further down the list it would be given "001"
        // again, and this test would leave out the second row.
        if (turnado && !yaResponsables.contains(area + propia))
            internas.filas.append({folio, anio, area, area, propia});
        // For a matter that is merely captured the table has no rows, and nothing is written.
        inserta(conexion, internas);

        Tabla copias{QStringLiteral("CopiaFuncionario"),
            {QStringLiteral("cveFuncionario"), QStringLiteral("Folio"), QStringLiteral("Anio"),
                QStringLiteral("CveAreaEnt")},
            {}};
        // One row for each official who gets a copy. A key listed twice would give the same row
        // twice, as nothing here filters repeats.
        for (const QString &copia : lista(a.copias))
            copias.filas.append({copia, folio, anio, area});
        inserta(conexion, copias);
    }
}

} // namespace DatosDemo
