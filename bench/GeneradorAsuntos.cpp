/*
 * Fills a SQLite file with made-up matters spread over areas and years, and copies that file's
 * matters into a PostgreSQL database, so that benchmarks have data of a chosen size on both
 * engines. The SQLite file comes first: genera builds the schema, the organisation and the rows,
 * and cargaEnPostgres later reads three tables from that file, having rebuilt the same
 * organisation on the server. The asegura and cargada functions stand in front of these two and
 * skip the work when the number of matters already matches. Single matters from asuntoNuevo carry
 * MarcaDeBanco, by which asegura and aseguraEnPostgres remove leftovers before they count. The
 * pools of text, the Azar source and the current date together decide what each row says.
 */
#include "GeneradorAsuntos.h"

#include "db/Conexion.h"
#include "db/DatosDemo.h"
#include "db/Dominios.h"
#include "db/Esquema.h"
#include "db/IndiceDeTexto.h"
#include "db/Preparacion.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUrl>
#include <array>
#include <cstdio>
#include <ctime>
#include <libpq-fe.h>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Fourteen more areas beside the six of the demo, each with its head office and one official.
const char *const AreasNuevas[][2] = {
    {"007", "DELEGACIÓN REGIONAL CENTRO"},
    {"008", "DELEGACIÓN REGIONAL NORTE"},
    {"009", "DELEGACIÓN REGIONAL SUR"},
    {"010", "DELEGACIÓN REGIONAL COSTA"},
    {"011", "DELEGACIÓN REGIONAL SIERRA"},
    {"012", "DELEGACIÓN REGIONAL VALLES"},
    {"013", "DIRECCIÓN DE EDUCACIÓN MEDIA SUPERIOR"},
    {"014", "DIRECCIÓN DE FORMACIÓN DOCENTE"},
    {"015", "DIRECCIÓN DE INFRAESTRUCTURA EDUCATIVA"},
    {"016", "DIRECCIÓN DE TECNOLOGÍAS DE LA INFORMACIÓN"},
    {"017", "CONTRALORÍA INTERNA"},
    {"018", "UNIDAD DE TRANSPARENCIA"},
    {"019", "COORDINACIÓN DE COMUNICACIÓN SOCIAL"},
    {"020", "DIRECCIÓN DE EDUCACIÓN INDÍGENA"},
};

// The official that matters routed to each area go to ("001".."020").
const char *const FuncionarioDelArea[] = {"002", "003", "006", "008", "009", "010", "107", "108", "109", "110", "111",
    "112", "113", "114", "115", "116", "117", "118", "119", "120"};

// Pools the texts are made from.
const char *const Verbos[] = {"Solicita", "Informa sobre", "Remite documentación relativa a", "Denuncia", "Propone",
    "Pide apoyo para", "Presenta queja por", "Da a conocer", "Envía para su revisión", "Reitera su petición sobre"};
const char *const Objetos[] = {"la rehabilitación de los sanitarios", "la asignación de una plaza docente",
    "el pago de prestaciones pendientes", "la entrega de libros de texto gratuitos",
    "la construcción de un aula adicional", "la reparación del techo del plantel",
    "el cambio de adscripción de una profesora", "la revisión de descuentos en nómina",
    "la dotación de mobiliario escolar", "el programa de becas de transporte",
    "la inasistencia reiterada de un docente", "la validación de la estadística escolar",
    "la ceremonia de fin de cursos", "la licencia por gravidez de una maestra", "la instalación de una red de internet",
    "el desayuno escolar de los alumnos"};
const char *const Lugares[] = {"de la Escuela Primaria Benito Juárez", "del Jardín de Niños Rosaura Zapata",
    "de la Escuela Secundaria Técnica Núm. 21", "de la Telesecundaria Ignacio Zaragoza",
    "de la Escuela Primaria Emiliano Zapata", "de la Escuela Secundaria General Núm. 8",
    "de la Escuela Primaria Josefa Ortiz de Domínguez", "de la zona escolar 015",
    "del albergue escolar de San Juan Bautista Tepexco", "de la supervisión escolar 021"};
const char *const Cierres[] = {"para el próximo ciclo escolar.", "a la brevedad posible.",
    "conforme a la normatividad vigente.", "antes de la temporada de lluvias.",
    "según lo acordado en la reunión anterior.", "por tratarse de un asunto urgente."};
// Three of the seven entries are empty, so about four texts in ten end at the closing phrase. The
// others begin with a space because they are appended straight after the full stop of a Cierres
// entry.
const char *const Anexos[] = {"", "", "", " Anexa copia del oficio de la supervisión escolar.",
    " Se adjuntan las firmas de los padres de familia.", " Solicita respuesta por escrito.",
    " Acompaña fotografías de los daños."};
const char *const Titulos[] = {"PROFR.", "PROFRA.", "LIC.", "C.", "MTRA.", "ING.", "DR.", "C.P."};
const char *const Nombres[] = {"JUAN", "MARÍA", "JOSÉ", "GUADALUPE", "FRANCISCO", "ROSA", "ANTONIO", "LAURA", "MIGUEL",
    "ELENA", "PEDRO", "PATRICIA", "JESÚS", "ALEJANDRA", "RAÚL", "SILVIA", "ARTURO", "MÓNICA", "FERNANDO", "CLAUDIA"};
// The apostrophe in O'FARRILL needs no escaping in genera, which binds its values, nor in the CSV
// of copiaTabla, which doubles only double quotes.
const char *const Apellidos[]
    = {"HERNÁNDEZ", "GARCÍA", "MARTÍNEZ", "LÓPEZ", "GONZÁLEZ", "PÉREZ", "RODRÍGUEZ", "SÁNCHEZ", "RAMÍREZ", "CRUZ",
        "FLORES", "GÓMEZ", "MORALES", "VÁZQUEZ", "REYES", "JIMÉNEZ", "TORRES", "DÍAZ", "RUIZ", "MENDOZA", "O'FARRILL"};
const char *const Cargos[] = {"DIRECTOR DE ESCUELA", "PRESIDENTE MUNICIPAL", "SUPERVISOR DE ZONA ESCOLAR",
    "MADRE DE FAMILIA", "SECRETARIO GENERAL DE LA SECCIÓN 64", "PROFESOR DE GRUPO", "DIPUTADO LOCAL", "JEFE DE SECTOR"};
const char *const Dependencias[]
    = {"SECRETARÍA DE EDUCACIÓN DEL ESTADO DE KOXTLÁN", "H. AYUNTAMIENTO", "SINDICATO DE TRABAJADORES DE LA EDUCACIÓN",
        "PARTICULAR", "H. CONGRESO DEL ESTADO DE KOXTLÁN", "SECRETARÍA DE EDUCACIÓN PÚBLICA"};
// Category and type are drawn as a pair, never separately, so a type always comes with a category
// it is listed under here.
const char *const CategoriaTipo[][2] = {{"01", "01"}, {"01", "02"}, {"01", "03"}, {"01", "04"}, {"01", "05"},
    {"02", "01"}, {"02", "02"}, {"02", "03"}, {"03", "01"}, {"03", "02"}, {"04", "01"}, {"04", "02"}, {"04", "03"},
    {"05", "01"}, {"05", "02"}, {"05", "03"}, {"06", "01"}, {"06", "07"}, {"07", "01"}, {"07", "02"}};
// A repeated entry is a weight: "02" fills three of the eleven places and is drawn about three
// times as often as any other. Instrucciones and Respuestas use the same device.
const char *const TiposDocto[] = {"01", "02", "02", "02", "03", "04", "05", "06", "07", "08", "09"};
const char *const Origenes[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "26"};
// Municipality and locality, drawn together for the same reason as the category pairs: a locality
// key means something only within its municipality.
const char *const MuniLoca[][2]
    = {{"001", "0001"}, {"001", "0007"}, {"012", "0001"}, {"012", "0004"}, {"025", "0001"}, {"025", "0010"},
        {"043", "0001"}, {"056", "0001"}, {"056", "0003"}, {"087", "0001"}, {"087", "0015"}, {"087", "0032"}};
// "D" is left out on purpose of the draw: genera writes it for the Conocimiento stage and takes
// from this pool for the other stages.
const char *const Instrucciones[] = {"A", "A", "B", "C", "C", "E", "F"};
const char *const Respuestas[] = {"Favorable", "Favorable", "No Favorable", "Parcial Favora", "No Aplica"};
const char *const CTs[]
    = {"25DJN0012K", "25DPR0001A", "25DPR0147M", "25DPR0233Z", "25DES0008T", "25DST0021C", "25EPR0310R", "25DTV0045H"};

// The order here is the order in which genera calls pon and nul for a row; value number i lands in
// Columnas[i]. The check after each row compares only the count, so a column added, removed or
// moved here needs the same change at the same place among those calls.
const char *const Columnas[] = {"Folio", "Anio", "CveAreaEnt", "CveCatAsunto", "CveTipoAsunto", "CveTipoDocto",
    "CveOrigenDocto", "ReferenciaAsunto", "FechaEmision", "FechaRecepcion", "FechaEnvioALaUAS", "NombreSuscriptor",
    "CargoSuscriptor", "DependenciaSuscriptor", "GeneroSuscriptor", "CveMuniSuscriptor", "CveLocaSuscriptor",
    "NombreInteresado", "CalleYNumInteresado", "ColoniaInteresado", "CPInteresado", "CveEstadoRepublica",
    "CveMuniInteresado", "CveLocaInteresado", "OtraLocalidad", "TelInteresado", "CT", "ResumenAsunto",
    "ObsAdicionalDelAsunto", "UsuarioCaptura", "IdLugarDeRecepcion", "CveFuncionario", "CveCargo", "CveArea",
    "CveDependencia", "CveInstruccionAsunto", "CvePrioridadAsunto", "Indicacion", "FechaDeAcuerdo", "FechaVencimiento",
    "FechaRecordatorio", "TurnadoAlSec", "CveAreaInt", "AsuntoAceptado", "FechaAceptaRechazaTurno",
    "ComenAceptaRechazaTurno", "FechaRespuesta", "ReferDoctoRespuesta", "ResumenRespuesta", "TipoDeRespuesta",
    "FechaActEdoAsunto", "ComenActEdoAsunto", "ReferDoctoSecretaria", "InstrucComenSec", "FechaActEdoAsuntoSec",
    "FechaReturno", "FechaEntregaFisica", "Antecedentes", "TieneArchivoAdjunto", "CveEstatusSegui", "CveEstatusAsunto",
    "MensajeSegui", "CveUsuario", "TipoOperacion", "FechaOperacion"};
constexpr int NumColumnas = int(std::size(Columnas));

// Stands for "no date yet" in the date columns, which get this text rather than NULL. It has the
// same layout as the output of fecha, so as text it sorts after every real date generated here.
constexpr const char *Nula = "9999-01-01 00:00:00";

// The follow-up stages of the generated matters and the write that leaves each one.
enum Etapa { Capturado, Turnado, Aceptado, ConRespuesta, Concluido, Conocimiento };
// Indexed by Etapa, so the entries must follow the enumerators' order: Concluido is 4 and finds
// Transiciones::Conclusion. A new stage needs an entry here and a larger textos array in genera.
const TransicionEstatus *const TransicionDeEtapa[] = {&Transiciones::Captura, &Transiciones::Turnado,
    &Transiciones::Aceptacion, &Transiciones::Respuesta, &Transiciones::Conclusion, &Transiciones::ParaConocimiento};

// The strings of one status transition as UTF-8, converted once before the row loop of genera so
// that each row can bind them without converting from QString again.
struct EstatusTexto {
    std::string segui, asunto, operacion, mensaje;
};

// A small, fast, reproducible random source (splitmix64).
class Azar {
public:
    // The seed is the whole initial state: two objects with the same seed give the same sequence,
    // and different seeds can be used side by side because nothing is shared.
    explicit Azar(quint64 semilla)
        : m_estado(semilla)
    {
    }
    // The state only moves by a fixed odd step, wrapping at 64 bits, and the shifts and
    // multiplications scramble a copy of it. The arithmetic must stay unsigned: the wrap-around is
    // part of the algorithm.
    quint64 siguiente()
    {
        quint64 z = (m_estado += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1, and n must be positive since it is the divisor. The remainder favours low
    // values very slightly, which does not matter for the small ranges used here.
    int hasta(int n) { return int(siguiente() % quint64(n)); }
    // The length comes from the array's type, so a pool can grow without touching its callers.
    // Growing one does change what a given seed produces, because the remainder is taken with
    // another divisor.
    template <typename T, size_t N> const T &de(const T (&lista)[N]) { return lista[hasta(int(N))]; }

private:
    quint64 m_estado;
};

// Accepts the success codes of both sqlite3_prepare_v2 and sqlite3_step, so one check serves for
// either. The message is read from the connection, so it must be called before any other call on
// db replaces the last error.
void verifica(sqlite3 *db, int rc, const char *que)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(que) + ": " + sqlite3_errmsg(db));
}

// May hold several statements separated by semicolons; sqlite3_exec stops at the first that fails,
// and those before it stay done unless a transaction is open.
void ejecuta(sqlite3 *db, const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite and must go back through sqlite3_free, so it is copied
        // before the throw.
        const std::string texto = error ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(sql + ": " + texto);
    }
}

// "yyyy-MM-dd hh:mm:ss" of a day and a time, as the program stores dates on SQLite.
std::string fecha(const QDate &d, int h = 0, int m = 0, int s = 0)
{
    // A four-digit year gives 19 characters and the terminator, which fits the 24 bytes.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), h, m, s);
    return buf;
}

} // namespace

namespace GeneradorAsuntos {

// Needs a database whose schema is already in place, and adds its rows with plain INSERTs, so it
// is meant for a freshly made database. Both genera and cargaEnPostgres call it, which gives the
// two engines the same areas and officials for the generated keys to refer to. Within the
// transaction the matters are deleted last, after the tables whose rows hang from them.
void preparaOrganizacion(Conexion &c)
{
    enTransaccion(c, [&] {
        DatosDemo::carga(c);
        // Only the catalogs and the organisation of the demo: its matters would mix with the generated ones.
        for (const char *t : {"CopiaFuncionario", "SeguimientoAreaInterna", "Turno_AreaInterna", "DetalleDelAsunto"})
            c.ejecuta(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // Adds the years before 2011 that the generated range reaches. With 16 years, a run in
        // 2025 starts at 2010 and adds that one year; a run in 2026 starts at 2011 and the loop
        // does nothing.
        const QDate hoy = QDate::currentDate();
        for (int a = GeneradorAsuntos::primerAnio(hoy); a < 2011; ++a)
            c.ejecuta(QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES (?, ?)"),
                {QString::number(a), QStringLiteral("AÑO %1").arg(a)});
        // Counts along AreasNuevas to find each area's official: the first six entries of
        // FuncionarioDelArea belong to areas "001" to "006", so area "007" (i = 0) takes entry 6,
        // "107", and area "020" (i = 13) takes entry 19, "120".
        int i = 0;
        for (const auto &area : AreasNuevas) {
            const QString cve = QString::fromLatin1(area[0]);
            c.ejecuta(QStringLiteral("INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales,"
                                     " RegsARecuperar, FolioInicial) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {cve, QString::fromUtf8(area[1]), QStringLiteral("AV. DE LA REFORMA NÚM. 310, CENTRO"),
                    QStringLiteral("(951) 501 21%1").arg(cve.right(2)), Valores::TipoAreaNormal,
                    QStringLiteral("A%1").arg(cve), 100, QStringLiteral("00001")});
            c.ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable)"
                                     " VALUES (?, ?, ?, ?)"),
                {cve, Valores::AreaIntJefatura, Valores::NombreJefatura, QString()});
            c.ejecuta(QStringLiteral("INSERT INTO OpcionesArea (CveArea, Habilitado) VALUES (?, 0)"), {cve});
            // The name is cut to 60 characters, of which "TITULAR DE " takes 11; the names now in
            // AreasNuevas all fit whole. The key written here is the one genera puts in
            // CveFuncionario for matters routed to this area.
            c.ejecuta(QStringLiteral("INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia,"
                                     " CveCargo, CveGenero, Correo, Activo, CveMunicipio, CveLocalidad) VALUES (?, ?,"
                                     " ?, '001', '003', ?, ?, 'SI', '087', '0001')"),
                {QString::fromLatin1(FuncionarioDelArea[6 + i]),
                    QStringLiteral("TITULAR DE %1").arg(QString::fromUtf8(area[1])).left(60), cve,
                    i % 2 ? Valores::GeneroMujer : Valores::GeneroHombre,
                    QStringLiteral("area%1@educacion.kx.gob").arg(cve)});
            ++i;
        }
    });
}

// Area keys as three digits with leading zeros, so position 0 holds "001" and position 19 holds
// "020". genera uses one index for this list and for FuncionarioDelArea, so the two must stay in
// step.
QStringList claves()
{
    QStringList r;
    for (int i = 1; i <= Areas; ++i)
        r << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    return r;
}

// The current year counts as one of the Anios, hence the + 1: with 16 years, 2025 gives 2010 to
// 2025.
int primerAnio(const QDate &hoy)
{
    return hoy.year() - Anios + 1;
}

// Splits the total over every pair of area and year, numbering the pairs year by year, and gives
// the remainder one by one to the first pairs. With 20 areas and 16 years there are 320 pairs:
// 1000 matters make 3 for each and 40 left over, so pairs 0 to 39, which are all the areas in the
// first two years, get 4. The shares always add up to cantidad.
qint64 folios(qint64 cantidad, int indiceArea, int indiceAnio)
{
    const qint64 grupos = qint64(Areas) * Anios;
    const qint64 grupo = qint64(indiceAnio) * Areas + indiceArea;
    return cantidad / grupos + (grupo < cantidad % grupos ? 1 : 0);
}

// Replaces whatever is at ruta with a new database of exactly cantidad matters. Errors leave as
// exceptions, and the caller must hold no connection to the file, since it is deleted first.
Resultado genera(const QString &ruta, qint64 cantidad)
{
    // The first pair of area and year is the first to get a share of the remainder, so no other
    // pair has more folios and checking this one covers them all.
    if (folios(cantidad, 0, 0) > 99999)
        throw std::invalid_argument("more matters than five-digit folios can number in 20 areas and 16 years");
    QElapsedTimer reloj;
    reloj.start();
    // The side files go too: a write-ahead log left from the former database must not be found
    // beside the new one.
    for (const QString &f : {ruta, ruta + QStringLiteral("-wal"), ruta + QStringLiteral("-shm")})
        QFile::remove(f);
    auto conexion = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    Esquema::actualiza(*conexion);
    preparaOrganizacion(*conexion);
    // The rows go in through the program's own connection: the triggers of the search's text index call the SQL
    // functions it registers.
    sqlite3 *db = *static_cast<sqlite3 *const *>(conexion->db().driver()->handle().data());
    // A bulk load of consistent rows: no journal to speak of, no per-row key checks, big cache; the matter
    // table's secondary indexes are rebuilt once at the end, which is far cheaper than keeping them up.
    ejecuta(db,
        "PRAGMA synchronous = OFF; PRAGMA foreign_keys = OFF; PRAGMA cache_size = -524288;"
        " PRAGMA temp_store = MEMORY");
    // Keeps the CREATE INDEX statements for the end of the load. Indexes that SQLite makes itself
    // for primary keys and unique constraints have no SQL text and cannot be dropped, so the query
    // passes over them.
    std::vector<std::string> indices;
    {
        sqlite3_stmt *q = nullptr;
        verifica(db,
            sqlite3_prepare_v2(db,
                "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND"
                " tbl_name = 'DetalleDelAsunto' AND sql IS NOT NULL",
                -1, &q, nullptr),
            "leer los índices");
        // The names are collected first and the indexes dropped only after the query is finalized,
        // because SQLite refuses to drop an index while a statement is still reading.
        std::vector<std::string> nombres;
        while (sqlite3_step(q) == SQLITE_ROW) {
            nombres.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(q, 0)));
            indices.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(q, 1)));
        }
        sqlite3_finalize(q);
        for (const std::string &n : nombres)
            ejecuta(db, "DROP INDEX " + n);
    }

    // The column list and the placeholders are both made from Columnas, so parameter i + 1 always
    // belongs to Columnas[i].
    std::string sql = "INSERT INTO DetalleDelAsunto (";
    for (int i = 0; i < NumColumnas; ++i)
        sql += std::string(i ? ", " : "") + Columnas[i];
    sql += ") VALUES (";
    for (int i = 0; i < NumColumnas; ++i)
        sql += i ? ", ?" : "?";
    sql += ")";
    sqlite3_stmt *ins = nullptr;
    verifica(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &ins, nullptr), "preparar la inserción");
    // Routed matters are mostly delegated to the head of the receiving area as its internal area, and some of
    // those the internal area has attended.
    sqlite3_stmt *insTurno = nullptr;
    verifica(db,
        sqlite3_prepare_v2(db,
            "INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES (?, ?, ?, ?, '000')",
            -1, &insTurno, nullptr),
        "preparar el turno a áreas internas");
    sqlite3_stmt *insSegui = nullptr;
    verifica(db,
        sqlite3_prepare_v2(db,
            "INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt, CveEstatus,"
            " FechaOperacion, CveUsuario) VALUES (?, ?, ?, ?, '000', 'ATENDIDO', ?, 'turnos')",
            -1, &insSegui, nullptr),
        "preparar el seguimiento de áreas internas");

    const QDate hoy = QDate::currentDate();
    const QStringList areas = claves();
    const int anio0 = primerAnio(hoy);
    // Indexed by Etapa, like TransicionDeEtapa, so textos[etapa] gives the status texts of a row
    // directly.
    std::array<EstatusTexto, 6> textos;
    for (size_t e = 0; e < textos.size(); ++e) {
        const TransicionEstatus &t = *TransicionDeEtapa[e];
        textos[e] = {t.estatusSegui.toStdString(), t.estatusAsunto.toStdString(), t.tipoOperacion.toStdString(),
            t.mensajeSegui.toStdString()};
    }
    // A fixed seed makes runs of the same build repeatable for the same cantidad on the same day.
    // On another day the ages, and with them the stages and dates, come out differently. Adding or
    // removing a draw anywhere in the loop changes all the rows that follow.
    Azar azar(20110921);
    qint64 hechos = 0;
    // One transaction covers all the rows and the rebuilding of the indexes. If something throws
    // before COMMIT the file is left without matters, so asegura finds another count the next time
    // and generates again.
    ejecuta(db, "BEGIN");

    // One set of buffers serves all the rows. The bound parameters point into these strings, so
    // they must not change between the binding and the step.
    std::array<std::string, NumColumnas> v;
    std::array<bool, NumColumnas> nulo{};
    for (int ia = 0; ia < Anios; ++ia) {
        const int anio = anio0 + ia;
        // The current year is filled only up to today, which keeps matters from being dated in the
        // future.
        const int diasDelAnio = anio == hoy.year() ? hoy.dayOfYear() : QDate(anio, 12, 31).dayOfYear();
        // Matters come in time order: every area's folio k of the year before anybody's folio k + 1.
        qint64 maximo = 0;
        std::array<qint64, Areas> porArea{};
        for (int ar = 0; ar < Areas; ++ar) {
            porArea[ar] = folios(cantidad, ar, ia);
            maximo = std::max(maximo, porArea[ar]);
        }
        for (qint64 k = 0; k < maximo; ++k) {
            for (int ar = 0; ar < Areas; ++ar) {
                // Areas can differ by one folio within a year, so those with the smaller share sit
                // out the last round.
                if (k >= porArea[ar])
                    continue;
                nulo.fill(false);
                // Spreads the folios evenly over the days, rising with k. With 100 folios in a
                // year of 365 days, k = 0 falls on 1 January, k = 50 is 182 days later, on 2 July,
                // and k = 99 is 361 days later, on 28 December. As k stays below the area's share,
                // the date cannot leave the year.
                const QDate dia = QDate(anio, 1, 1).addDays(k * diasDelAnio / porArea[ar]);
                const int edad = int(dia.daysTo(hoy));
                const int hora = 8 + azar.hasta(7), minuto = azar.hasta(60), segundo = azar.hasta(60);
                // Received up to two days before it was registered, so a matter of the first days
                // of January may have been received in the December before.
                const QDate recibido = dia.addDays(-azar.hasta(3));
                char folio[24];
                std::snprintf(folio, sizeof folio, "%05lld", k + 1);

                // Status by age: old matters are mostly concluded, recent ones still in process.
                const int dado = azar.hasta(100);
                // The limits are cumulative over a draw from 0 to 99. Beyond 120 days old, 80 in
                // 100 are Concluido, 12 Conocimiento, 5 ConRespuesta and 3 Aceptado. A draw of 85
                // thus gives Conocimiento for a matter older than 30 days but ConRespuesta for a
                // more recent one. Capturado occurs only up to 30 days.
                Etapa etapa;
                if (edad > 120)
                    etapa = dado < 80 ? Concluido : dado < 92 ? Conocimiento : dado < 97 ? ConRespuesta : Aceptado;
                else if (edad > 30)
                    etapa = dado < 40 ? Concluido
                        : dado < 65   ? ConRespuesta
                        : dado < 80   ? Aceptado
                        : dado < 90   ? Conocimiento
                                      : Turnado;
                else
                    etapa = dado < 35 ? Turnado
                        : dado < 60   ? Capturado
                        : dado < 80   ? Aceptado
                        : dado < 90   ? ConRespuesta
                                      : Conocimiento;
                // Conocimiento counts as routed: it has a receiving area and official like the
                // others, only with its own instruction and no acceptance or answer.
                const bool turnado = etapa != Capturado;
                const int destino = azar.hasta(Areas);
                const char *instruccion = etapa == Conocimiento ? "D" : azar.de(Instrucciones);

                const auto &ct = azar.de(CategoriaTipo);
                const auto &ml = azar.de(MuniLoca);
                const auto &mi = azar.de(MuniLoca);
                const std::string suscriptor = std::string(azar.de(Titulos)) + " " + azar.de(Nombres) + " "
                    + azar.de(Apellidos) + " " + azar.de(Apellidos);
                const std::string interesado
                    = std::string(azar.de(Nombres)) + " " + azar.de(Apellidos) + " " + azar.de(Apellidos);
                const std::string resumen = std::string(azar.de(Verbos)) + " " + azar.de(Objetos) + " "
                    + azar.de(Lugares) + ", " + azar.de(Cierres) + azar.de(Anexos);
                char referencia[24];
                std::snprintf(referencia, sizeof referencia, "OF/%s/%04d/%d", areas.at(ar).toLatin1().constData(),
                    azar.hasta(9999), anio);
                char cp[8];
                std::snprintf(cp, sizeof cp, "25%03d", azar.hasta(1000));
                // snprintf counts bytes, and accented letters take two in UTF-8. The longest
                // surname here takes 10, which makes 26 bytes with a three-digit number; a cut in
                // the middle of a letter would leave invalid text.
                char calle[48];
                std::snprintf(calle, sizeof calle, "CALLE %s NÚM. %d", azar.de(Apellidos), 1 + azar.hasta(400));

                const QDate turno = dia.addDays(1), acepta = dia.addDays(3), responde = dia.addDays(12),
                            concluye = dia.addDays(20);
                // Later steps of a recent matter would fall after today, so their dates stop at
                // today. For a matter two days old that is already answered, routing is yesterday
                // while acceptance and answer are both today; the order of the steps never turns
                // round.
                auto aHoy = [&](const QDate &d) { return d > hoy ? hoy : d; };
                // The next column to fill. pon and nul each take one and move on, so the calls
                // below must run through Columnas in order, one call for each column on every
                // path.
                int c = 0;
                auto pon = [&](const std::string &s) { v[c++] = s; };
                // The flag, not the empty string, is what makes the column NULL: pon("") stores an
                // empty text instead.
                auto nul = [&] {
                    nulo[c] = true;
                    v[c++].clear();
                };

                pon(folio);
                pon(std::to_string(anio));
                pon(areas.at(ar).toStdString());
                pon(ct[0]);
                pon(ct[1]);
                pon(azar.de(TiposDocto));
                pon(azar.de(Origenes));
                pon(azar.hasta(8) ? referencia : "S/R");
                // Emission lies up to nine days before reception, so the dates run in order:
                // issued, received, registered.
                pon(fecha(recibido.addDays(-azar.hasta(10))));
                pon(fecha(recibido));
                pon(fecha(dia, hora, minuto, segundo));
                pon(suscriptor);
                pon(azar.de(Cargos));
                pon(azar.de(Dependencias));
                pon(azar.hasta(2) ? "H" : "M");
                pon(ml[0]);
                pon(ml[1]);
                pon(interesado);
                pon(calle);
                pon("CENTRO");
                pon(cp);
                pon("KX");
                pon(mi[0]);
                pon(mi[1]);
                pon("");
                pon("");
                if (azar.hasta(3) == 0)
                    pon(azar.de(CTs));
                else
                    nul();
                pon(resumen);
                pon(azar.hasta(10) == 0 ? "Se recibió con anexos." : "");
                pon("captura");
                pon(azar.hasta(4) == 0 ? "001" : "002");
                // Both branches fill the same ten columns, from CveFuncionario to
                // FechaRecordatorio. A matter only captured has NULL in the six keys of its
                // routing, an empty indication and no dates.
                if (turnado) {
                    pon(FuncionarioDelArea[destino]);
                    pon("003");
                    pon(areas.at(destino).toStdString());
                    pon("001");
                    pon(instruccion);
                    pon(std::to_string(1 + azar.hasta(3)));
                    pon("Favor de atender e informar a esta Secretaría.");
                    pon(fecha(aHoy(turno), 10, minuto, segundo));
                    // Half of the routed matters get a deadline 15 days after routing. It is not
                    // held back to today, so recent matters can be due in the future.
                    pon(azar.hasta(2) ? fecha(turno.addDays(15)) : Nula);
                    // Reminders fall on recent matters, some of them today.
                    pon(edad <= 45 && azar.hasta(10) < 3 ? fecha(dia.addDays(1 + azar.hasta(45))) : Nula);
                } else {
                    for (int i = 0; i < 6; ++i)
                        nul();
                    pon("");
                    pon(Nula);
                    pon(Nula);
                    pon(Nula);
                }
                pon("");
                pon("000");
                // The stages build on each other: Concluido implies an answer, and an answer
                // implies acceptance. Turnado and Conocimiento have neither, and their columns get
                // the empty values and Nula.
                const bool aceptado = etapa == Aceptado || etapa == ConRespuesta || etapa == Concluido;
                const bool respondido = etapa == ConRespuesta || etapa == Concluido;
                pon(aceptado ? "SI" : "  ");
                pon(aceptado ? fecha(aHoy(acepta), 9, minuto, segundo) : Nula);
                pon(aceptado ? "Se acepta para su atención." : "");
                pon(respondido ? fecha(aHoy(responde), 12, minuto, segundo) : Nula);
                pon(respondido ? std::string("RESP/") + folio : "");
                pon(respondido ? "Se atendió la petición y se informó al solicitante por escrito." : "");
                pon(respondido ? azar.de(Respuestas) : "");
                // The date of the last change of state: the conclusion for a concluded matter, the
                // routing for one sent only for information, and none for the rest.
                pon(etapa == Concluido          ? fecha(aHoy(concluye), 13, minuto, segundo)
                        : etapa == Conocimiento ? fecha(aHoy(turno), 10, minuto, segundo)
                                                : Nula);
                pon(etapa == Concluido ? "Asunto atendido en su totalidad." : "");
                pon("");
                pon("");
                pon(Nula);
                pon(Nula);
                pon(azar.hasta(5) == 0 ? fecha(aHoy(dia.addDays(1))) : Nula);
                pon("");
                pon("NO");
                const EstatusTexto &estatus = textos[etapa];
                pon(estatus.segui);
                pon(estatus.asunto);
                pon(estatus.mensaje);
                pon(turnado ? "turnos" : "captura");
                pon(estatus.operacion);
                pon(fecha(dia, hora, minuto, segundo));

                if (c != NumColumnas)
                    throw std::logic_error("the generated row does not fill every column");
                // SQLite numbers parameters from 1. SQLITE_STATIC makes it read the text in place
                // instead of copying it, which holds because v outlives the step. Every parameter
                // is bound again for each row, so no value or NULL of the row before remains.
                for (int i = 0; i < NumColumnas; ++i) {
                    if (nulo[i])
                        sqlite3_bind_null(ins, i + 1);
                    else
                        sqlite3_bind_text(ins, i + 1, v[i].data(), int(v[i].size()), SQLITE_STATIC);
                }
                verifica(db, sqlite3_step(ins), "insertar un asunto");
                sqlite3_reset(ins);
                // Six in ten routed matters are delegated. Of the delegated ones that have an
                // answer, two in three are also marked as attended, which makes about four in ten
                // of all the answered matters.
                if (turnado && azar.hasta(10) < 6) {
                    const std::string anioTexto = std::to_string(anio);
                    const std::string areaTexto = areas.at(ar).toStdString();
                    const std::string destinoTexto = areas.at(destino).toStdString();
                    const std::string atendido = fecha(aHoy(responde), 11, minuto, segundo);
                    // The delegation always goes in before its follow-up, and the loop ends there
                    // if there is none. The first four parameters mean the same in both
                    // statements; only the follow-up has a fifth, its date.
                    for (sqlite3_stmt *q : {insTurno, insSegui}) {
                        if (q == insSegui && !(respondido && azar.hasta(3) < 2))
                            break;
                        sqlite3_bind_text(q, 1, folio, -1, SQLITE_STATIC);
                        sqlite3_bind_text(q, 2, anioTexto.c_str(), -1, SQLITE_STATIC);
                        sqlite3_bind_text(q, 3, areaTexto.c_str(), -1, SQLITE_STATIC);
                        sqlite3_bind_text(q, 4, destinoTexto.c_str(), -1, SQLITE_STATIC);
                        if (q == insSegui)
                            sqlite3_bind_text(q, 5, atendido.c_str(), -1, SQLITE_STATIC);
                        verifica(db, sqlite3_step(q), "delegar a un área interna");
                        sqlite3_reset(q);
                    }
                }
                ++hechos;
            }
        }
    }
    sqlite3_finalize(ins);
    sqlite3_finalize(insTurno);
    sqlite3_finalize(insSegui);
    // Runs the saved statements inside the same transaction, so no committed file has the rows
    // without their indexes.
    for (const std::string &i : indices)
        ejecuta(db, i);
    ejecuta(db, "COMMIT");
    // The matters' texts go into the search's index at once, as after any store before a search.
    IndiceDeTexto::alDia(*conexion);
    // Moves what is still in the write-ahead log into the main file and empties the log. It must
    // come after COMMIT and after the text index is written, since a checkpoint cannot run inside
    // a write transaction and would miss anything written later.
    ejecuta(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    return {hechos, reloj.elapsed() / 1000.0};
}

ConfiguracionBD servidorPostgres(const QString &url, const QString &base)
{
    const QUrl u(url);
    ConfiguracionBD c;
    c.motor = Motor::Postgres;
    c.servidor = u.host().isEmpty() ? QStringLiteral("127.0.0.1") : u.host();
    c.puerto = u.port(5432);
    c.usuario = u.userName().isEmpty() ? QStringLiteral("postgres") : u.userName();
    c.contrasenia = u.password();
    c.nombre = base;
    return c;
}

namespace {

// One table of the SQLite file into the PostgreSQL database through psql's COPY, by far the fastest way in, as
// CSV; the rows come from a consistent database, so no key is checked while loading.
// Only the columns both databases write: SQLite keeps columns of its own (the text copy's number), PostgreSQL
// computes some of its own (the folded texts).
qint64 copiaTabla(sqlite3 *db, Conexion &pg, const ConfiguracionBD &config, const char *tabla)
{
    // PostgreSQL stores unquoted names in lower case, so the table is looked up that way; SQLite
    // does not mind the case of column names. The same list, in the same order, goes into the
    // SELECT and into the \copy, which is what keeps values and columns matched.
    QStringList nombres;
    for (QSqlQuery c = pg.consulta(QStringLiteral("SELECT column_name FROM information_schema.columns WHERE"
                                                  " table_schema = current_schema() AND table_name = ? AND"
                                                  " is_generated = 'NEVER' ORDER BY ordinal_position"),
             {QString::fromLatin1(tabla).toLower()});
         c.next();)
        nombres << c.value(0).toString();
    sqlite3_stmt *q = nullptr;
    verifica(db,
        sqlite3_prepare_v2(
            db, ("SELECT " + nombres.join(QLatin1Char(',')).toStdString() + " FROM " + tabla).c_str(), -1, &q, nullptr),
        "leer la tabla");
    const int columnas = sqlite3_column_count(q);
    QProcess psql;
    // The two -c commands run in order in one session, so the replica role is in force for the
    // copy and switches off ordinary triggers and foreign key checks; the user must be allowed to
    // set it. -X keeps a personal psqlrc out, ON_ERROR_STOP turns an SQL error into a failing exit
    // code, and pstdin is the standard input this process writes to.
    psql.setProgram(QStringLiteral("psql"));
    psql.setArguments({QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
        QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), config.servidor, QStringLiteral("-p"),
        QString::number(config.puerto), QStringLiteral("-U"), config.usuario, QStringLiteral("-d"), config.nombre,
        QStringLiteral("-c"), QStringLiteral("SET session_replication_role = replica"), QStringLiteral("-c"),
        QStringLiteral("\\copy %1 (%2) FROM pstdin WITH (FORMAT csv)")
            .arg(QLatin1String(tabla), nombres.join(QLatin1Char(',')))});
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // libpq reads the password from this variable. Without one in the configuration the inherited
    // environment stays as it is.
    if (!config.contrasenia.isEmpty())
        entorno.insert(QStringLiteral("PGPASSWORD"), config.contrasenia);
    psql.setProcessEnvironment(entorno);
    psql.setProcessChannelMode(QProcess::ForwardedChannels);
    psql.start();
    if (!psql.waitForStarted())
        throw std::runtime_error("cannot start psql");
    qint64 hechos = 0;
    std::string csv;
    // psql may stop at an error with rows still to write: that is told, not waited for.
    auto envia = [&] {
        // QProcess keeps written data in memory, so each batch is waited out before the next is
        // built and the memory in use stays at about one batch. A failed wait means psql has gone:
        // the statement and the process are both cleaned up here before the throw, as q has no
        // owner to do it.
        psql.write(csv.data(), qint64(csv.size()));
        while (psql.bytesToWrite() > 0) {
            if (!psql.waitForBytesWritten(-1)) {
                sqlite3_finalize(q);
                psql.kill();
                psql.waitForFinished(-1);
                throw std::runtime_error(std::string("psql stopped loading ") + tabla);
            }
        }
        csv.clear();
    };
    while (sqlite3_step(q) == SQLITE_ROW) {
        for (int i = 0; i < columnas; ++i) {
            if (i)
                csv += ',';
            if (sqlite3_column_type(q, i) == SQLITE_NULL)
                continue; // unquoted empty: NULL
            // Quoting every value that is not NULL keeps an empty text apart from NULL and lets
            // commas and line breaks through. A quote inside is doubled: a"b goes out as "a""b".
            csv += '"';
            for (const char *t = reinterpret_cast<const char *>(sqlite3_column_text(q, i)); *t; ++t) {
                if (*t == '"')
                    csv += '"';
                csv += *t;
            }
            csv += '"';
        }
        csv += '\n';
        // Sends every 5000 rows; the call after the loop sends the rest, and does nothing if the
        // count was an exact multiple.
        if (++hechos % 5000 == 0)
            envia();
    }
    sqlite3_finalize(q);
    envia();
    // The end of input is what ends the COPY. Without closing the channel psql would wait for more
    // rows and the wait without limit below would never return.
    psql.closeWriteChannel();
    psql.waitForFinished(-1);
    // One COPY loads all its rows or none, so a clean exit means that the rows counted here are
    // all in the table.
    if (psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0)
        throw std::runtime_error(std::string("psql could not load ") + tabla);
    return hechos;
}

} // namespace

// Drops and makes again the database named base, then loads the matters from rutaSqlite, which
// must already exist with its rows. base is written into the SQL without quotes, where PostgreSQL
// folds it to lower case, but is used unchanged to connect, so it has to be a plain lower-case
// identifier.
void cargaEnPostgres(const QString &url, const QString &base, const QString &rutaSqlite)
{
    {
        // The connection goes to the postgres database because a database cannot be dropped from
        // within itself. FORCE ends sessions still open on the old one, and template0 allows the
        // encoding to be chosen whatever the server's default is.
        auto admin = Conexion::abre(servidorPostgres(url, QStringLiteral("postgres")));
        admin->ejecuta(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(base));
        admin->ejecuta(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(base));
    }
    const ConfiguracionBD config = servidorPostgres(url, base);
    std::printf(
        "loading the matters of %s into PostgreSQL database %s ...\n", qPrintable(rutaSqlite), qPrintable(base));
    std::fflush(stdout);
    QElapsedTimer reloj;
    reloj.start();
    auto c = Conexion::abre(config);
    Esquema::actualiza(*c);
    preparaOrganizacion(*c);
    sqlite3 *db = nullptr;
    // Read-only also means that a wrong path fails here instead of creating an empty database.
    if (sqlite3_open_v2(rutaSqlite.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open " + rutaSqlite.toStdString());
    // Closes the file on every way out, including an exception from copiaTabla.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> guarda(db, &sqlite3_close);
    // Adds up the rows of all three tables, so the figure printed at the end is usually higher
    // than the number of matters.
    qint64 hechos = 0;
    for (const char *tabla : {"DetalleDelAsunto", "Turno_AreaInterna", "SeguimientoAreaInterna"})
        hechos += copiaTabla(db, *c, config, tabla);
    // The load ran without the triggers, which keep the searches' copy of the texts: it is filled as an upgrade
    // fills it, so that the database holds what the program's would.
    Esquema::llenaTextosDeBusqueda(*c);
    // Gives the planner statistics of the loaded rows at once, so that query plans do not depend
    // on when the server's own analysis gets to them.
    c->ejecuta(QStringLiteral("ANALYZE"));
    std::printf("loaded %lld rows in %.1f s\n", hechos, double(reloj.elapsed()) / 1000.0);
}

// The caller owns the returned connection and must end it with PQfinish. On failure it throws and
// nothing is left open.
pg_conn *conectaLibpq(const ConfiguracionBD &c)
{
    // The values go into the connection string without quotes, so they must not contain spaces.
    // The last three are replaced in a single arg call, so a %5 within the database or user name
    // is not taken for the password's place.
    const QByteArray conexion = QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
                                    .arg(c.servidor)
                                    .arg(c.puerto)
                                    .arg(c.nombre, c.usuario, c.contrasenia)
                                    .toUtf8();
    PGconn *pg = PQconnectdb(conexion.constData());
    if (PQstatus(pg) != CONNECTION_OK) {
        // The message lives inside the connection object, so it is copied before PQfinish frees
        // it. libpq needs PQfinish even when the connection was never made.
        const std::string error = PQerrorMessage(pg);
        PQfinish(pg);
        throw std::runtime_error(error);
    }
    return pg;
}

// Processor time of the calling thread in milliseconds; 2 s and 500000000 ns give 2500. Take the
// difference of two calls on the same thread: time spent waiting, for a server for instance, does
// not count.
double cpuDelHilo()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Finds the Linux statistics file of the server process behind this connection. The path stays
// empty on SQLite, with a server not addressed as local, whose process number would mean nothing
// on this machine, or where the file does not exist. The number holds only as long as c keeps the
// same session.
CpuDelServidor::CpuDelServidor(Conexion &c)
{
    if (!c.dialecto().esPostgres())
        return;
    const QString ruta
        = QStringLiteral("/proc/%1/schedstat").arg(c.valor(QStringLiteral("SELECT pg_backend_pid()")).toLongLong());
    const QString servidor = c.configuracion().servidor;
    if ((servidor == QLatin1String("127.0.0.1") || servidor == QLatin1String("localhost")) && QFile::exists(ruta))
        m_ruta = ruta;
}

// A running total since the server process started, so a measurement is the difference of two
// calls: a first figure of 12500000 reads as 12.5. It returns 0 when there is nothing to read, so
// such differences come out as 0 instead of failing.
double CpuDelServidor::ms() const
{
    if (m_ruta.isEmpty())
        return 0;
    QFile f(m_ruta);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The first figure is the time the process ran, ns.
    return f.readAll().split(' ').value(0).toDouble() / 1e6;
}

// Makes one matter as the program would receive it at capture, without folio or routing. The same
// seed gives the same texts and keys, while the year and dates follow the current day; callers
// that want different matters must vary the seed.
DetalleDelAsuntoNuevo asuntoNuevo(quint64 semilla, const QString &area)
{
    Azar azar(semilla);
    const QDate hoy = QDate::currentDate();
    const auto &ct = azar.de(CategoriaTipo);
    const auto &ml = azar.de(MuniLoca);
    const auto &mi = azar.de(MuniLoca);
    const auto texto = [](const std::string &s) { return QString::fromStdString(s); };
    DetalleDelAsuntoNuevo d;
    d.Anio = QString::number(hoy.year());
    d.CveAreaEnt = area;
    d.CveCatAsunto = QString::fromLatin1(ct[0]);
    d.CveTipoAsunto = QString::fromLatin1(ct[1]);
    d.CveTipoDocto = QString::fromLatin1(azar.de(TiposDocto));
    d.CveOrigenDocto = QString::fromLatin1(azar.de(Origenes));
    // The marker takes the place of a real reference, and it is how asegura and aseguraEnPostgres
    // later find and delete these rows. Without it they would be counted and force a new load.
    d.ReferenciaAsunto = MarcaDeBanco;
    d.FechaRecepcion = hoy.addDays(-azar.hasta(3));
    d.FechaEmision = d.FechaRecepcion.addDays(-azar.hasta(10));
    d.NombreSuscriptor = texto(
        std::string(azar.de(Titulos)) + " " + azar.de(Nombres) + " " + azar.de(Apellidos) + " " + azar.de(Apellidos));
    d.CargoSuscriptor = QString::fromUtf8(azar.de(Cargos));
    d.DependenciaSuscriptor = QString::fromUtf8(azar.de(Dependencias));
    d.GeneroSuscriptor = azar.hasta(2) ? QStringLiteral("H") : QStringLiteral("M");
    d.CveMuniSuscriptor = QString::fromLatin1(ml[0]);
    d.CveLocaSuscriptor = QString::fromLatin1(ml[1]);
    d.NombreInteresado = texto(std::string(azar.de(Nombres)) + " " + azar.de(Apellidos) + " " + azar.de(Apellidos));
    d.CalleYNumInteresado
        = QStringLiteral("CALLE %1 NÚM. %2").arg(QString::fromUtf8(azar.de(Apellidos))).arg(1 + azar.hasta(400));
    d.ColoniaInteresado = QStringLiteral("CENTRO");
    d.CveEstadoRepublica = QStringLiteral("KX");
    d.CPInteresado = QStringLiteral("25%1").arg(azar.hasta(1000), 3, 10, QLatin1Char('0'));
    d.CveMuniInteresado = QString::fromLatin1(mi[0]);
    d.CveLocaInteresado = QString::fromLatin1(mi[1]);
    d.ResumenAsunto = texto(std::string(azar.de(Verbos)) + " " + azar.de(Objetos) + " " + azar.de(Lugares) + ", "
        + azar.de(Cierres) + azar.de(Anexos));
    d.ObsAdicionalDelAsunto = azar.hasta(10) == 0 ? QStringLiteral("Se recibió con anexos.") : QString();
    d.CveUsuario = QStringLiteral("captura");
    // About one matter in three names a school key; in the others the field stays as it was
    // constructed.
    if (azar.hasta(3) == 0)
        d.CT = QString::fromLatin1(azar.de(CTs));
    return d;
}

// Leaves a file with exactly cantidad matters at ruta. Only the count decides, so a file made on
// an earlier day is kept although its recent matters have aged since. Failures leave as
// exceptions, so the result is true whenever it returns.
bool asegura(const QString &ruta, qint64 cantidad)
{
    // -1 differs from any count that can be asked for, so a missing file and one that cannot be
    // read as this database both lead to genera.
    qint64 hay = -1;
    if (QFile::exists(ruta)) {
        try {
            // The connection lives only inside the try block: it is closed before genera deletes
            // the file.
            auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
            // What an interrupted store benchmark left behind goes first.
            c->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE ReferenciaAsunto = ?"), {MarcaDeBanco});
            hay = c->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong();
        } catch (const ErrorBD &) {
            hay = -1;
        }
    }
    if (hay != cantidad) {
        std::printf("generating %lld matters into %s ...\n", cantidad, qPrintable(ruta));
        std::fflush(stdout);
        const Resultado r = genera(ruta, cantidad);
        std::printf("generated %lld matters in %.1f s\n", r.asuntos, r.segundos);
    }
    // Opened as the program opens it at its start: the benchmarks read a file kept as the program keeps it
    // (schema, required rows, the planner's statistics), and no better.
    abreBaseDeDatos(ConfiguracionBD::sqlite(ruta));
    return true;
}

// Reuses the database if its count matches and otherwise has cargaEnPostgres drop and rebuild it.
// Marked rows are not removed here, so any left over in it make the count differ and cause a full
// load. The SQLite file must exist whenever a load is needed.
ConfiguracionBD cargadaEnPostgres(const QString &url, const QString &base, const QString &rutaSqlite, qint64 cantidad)
{
    const ConfiguracionBD config = servidorPostgres(url, base);
    try {
        auto c = Conexion::abre(config);
        if (c->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong() == cantidad) {
            // Loaded by an older benchmark, whose load left the searches' copy of the texts empty.
            Esquema::llenaTextosDeBusqueda(*c);
            return config;
        }
    } catch (const ErrorBD &) {
        // Not a loaded database: made below.
    }
    cargaEnPostgres(url, base, rutaSqlite);
    return config;
}

// Keeps a database of its own for benchmarks that store matters. Unlike cargadaEnPostgres it first
// deletes the marked rows, so an interrupted run does not cost a new load, and it brings the
// schema up to date before the database is reused.
ConfiguracionBD aseguraEnPostgres(const QString &url, const QString &rutaSqlite, qint64 cantidad)
{
    const QString nombre = QStringLiteral("velta_bench_captura");
    const ConfiguracionBD config = servidorPostgres(url, nombre);
    {
        auto admin = Conexion::abre(servidorPostgres(url, QStringLiteral("postgres")));
        // Asking the catalog first tells a database that does not exist yet from one that fails to
        // open or lacks the table; both end in the load below, but only the second goes through
        // the catch.
        if (admin->existe(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {nombre})) {
            try {
                auto c = Conexion::abre(config);
                c->ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE ReferenciaAsunto = ?"), {MarcaDeBanco});
                if (c->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toLongLong() == cantidad) {
                    // Loaded by an older program: brought to the current schema, as its copy is made from it, and
                    // the searches' copy of the texts filled where its load left it empty.
                    Esquema::actualiza(*c);
                    // Comes after the schema update, because the texts are filled into what the
                    // current schema defines.
                    Esquema::llenaTextosDeBusqueda(*c);
                    return config;
                }
            } catch (const ErrorBD &) {
                // Not a loaded database: made again below.
            }
        }
    }
    cargaEnPostgres(url, nombre, rutaSqlite);
    return config;
}

} // namespace GeneradorAsuntos
