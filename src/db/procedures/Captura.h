#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

class Conexion;
class Dialecto;

// What the capture screens send to store a new matter. Everything else of the new row takes the starting
// values of a captured matter: waiting to be routed, no routing keys, every routing and follow-up date unset.
struct DetalleDelAsuntoNuevo {
    QString Anio;
    QString CveAreaEnt;
    QString CveCatAsunto;
    QString CveTipoDocto;
    QString CveTipoAsunto;
    QString ReferenciaAsunto;
    QString CveOrigenDocto;
    QDate FechaEmision;
    QDate FechaRecepcion;
    QString NombreSuscriptor;
    QString CargoSuscriptor;
    QString DependenciaSuscriptor;
    QString GeneroSuscriptor;
    QString CveMuniSuscriptor;
    QString CveLocaSuscriptor;
    QString NombreInteresado;
    QString CalleYNumInteresado;
    QString ColoniaInteresado;
    QString CveEstadoRepublica;
    QString CPInteresado;
    QString CveMuniInteresado;
    QString CveLocaInteresado;
    QString OtraLocalidad;
    QString TelInteresado;
    QString ResumenAsunto;
    QString ObsAdicionalDelAsunto;
    QString CveUsuario;
    QString CT; // empty: the matter has no work centre
    QString FolioInicial; // the area's first folio; empty: the one stored with the area
    // The key of this one attempt to store, kept with the matter (empty: none). A store sent again with the same
    // key stores nothing more and returns the folio the first one took: a retry after an unknown outcome can
    // never store the matter twice.
    QString IntentoCaptura;
};

// Stores a new matter and returns its folio: the next one of the capturing area and year, starting at the
// area's first folio. Workstations storing at the same time never get the same folio, and a store that fails
// takes none. Capture and reservation times come from the server's clock.
// Throws ErrorBD when the matter cannot be stored; nothing is written then.
QString TKMIDetalleDelAsunto(Conexion &conexion, const DetalleDelAsuntoNuevo &datos);

// The folio of the matter that the attempt with that key stored; nothing when it stored none.
std::optional<QString> FolioDelIntento(Conexion &conexion, const QString &intento);
// The same for an attempt whose commit went unanswered, for certain: first waits until that attempt's transaction
// can no longer commit (it held the counter of its area and year, which this takes in turn), then looks the
// attempt (datos.IntentoCaptura) up. Writes nothing. Throws ErrorBD when the server cannot be asked or the wait
// passes the limit of a save: the outcome is still unknown then.
std::optional<QString> FolioDelIntentoTerminado(Conexion &conexion, const DetalleDelAsuntoNuevo &datos);

// The same store for the capture screen that gathers the interested party's telephone and, outside the home
// state, a free origin text: in the home state the matter keeps the interested party's municipality and
// locality and no origin text; in any other state it gets the "000"/"0000" place and the origin text.
QString TKMIDetalleDelAsuntoNvaVer(Conexion &conexion, const DetalleDelAsuntoNuevo &datos);

// The statement that takes the next folio of the matter's area and year and locks their counter until the
// transaction ends: one INSERT ... ON CONFLICT ... RETURNING the folio and whether the year catalog holds the year
// (values by position, '?'). A store on PostgreSQL takes its folio within the statement that writes its row, and on
// SQLite reads the counter back rather than return it (SQLite makes a table for a RETURNING's rows on every run);
// this one is given apart so that whoever must take a folio as the program does can (the capture benchmark's bare
// loop).
struct SentenciaDeFolio {
    QString sql;
    QVariantList valores;
};
SentenciaDeFolio sentenciaTomaFolio(const Dialecto &dialecto, const DetalleDelAsuntoNuevo &datos);

// The one PostgreSQL statement of a new matter's store in a transaction of its own: the folio taken as
// sentenciaTomaFolio takes it, the year added to its catalog when missing, the row written; it returns the folio,
// and no row when the area is missing or has no folio left. Given apart, as the folio's statement is, so that the
// capture benchmark can send the same statement by hand.
SentenciaDeFolio sentenciaAltaPostgres(const DetalleDelAsuntoNuevo &datos);

// The first text of the matter longer than its column, as the refusal to show (the field named by its caption
// on the capture screen); nothing when every text fits. A text can outgrow its box when code writes it (the
// subscriber's post and body copied into the interested party, a name appended to the summary, a correction).
std::optional<QString> revisaLargos(const DetalleDelAsuntoNuevo &datos);

// The first key of the matter that its catalog lacks (a type or origin typed over), as the refusal to show
// (the field named by its caption on the capture screen); nothing when every key is in its catalog.
std::optional<QString> revisaClaves(Conexion &conexion, const DetalleDelAsuntoNuevo &datos);

// Before a new matter is stored: the first key its catalog lacks refuses the store as a failed one, an ErrorBD
// (DatoInvalido) whose text names the key and its field; nothing is written. Throws ErrorBD on a failed read too.
void exigeClavesDelCatalogo(Conexion &conexion, const DetalleDelAsuntoNuevo &datos);

// The placeholder matter of an empty-folio reservation, keeping the few texts the screen already holds.
DetalleDelAsuntoNuevo asuntoVacio(const DetalleDelAsuntoNuevo &pantalla);

// Records the day the paper document of the user's area's matter was delivered (stored at midnight).
// Returns the number of matters changed: 0 when no matter of the area has that folio and year.
int actualizaFechaEntregaFisica(
    Conexion &conexion, const QString &folio, const QString &anio, const QString &cveArea, const QDate &fecha);

// What the capture screen checks before storing, in the order it checks it.
struct RevisionCaptura {
    QString ClaveCatAsunto;
    QString ClaveTipoAsunto;
    QString TextoTipoDocto;
    QString TextoOrigenDocto;
    QDateTime FechaEmision;
    QDateTime FechaRecepcion;
    QString NombreSuscriptor;
    bool GeneroElegido = false;
    QString CveMuniSuscriptor;
    QString CveLocaSuscriptor;
    QString NombreInteresado;
    QString CveEstadoRep;
    QString CveMuniInteresado;
    QString CveLocaInteresado;
    QString Resumen;
    // The correction of a stored matter asks neither gender nor summary, and asks the interested party's
    // municipality and locality whatever the state.
    bool PideGenero = true;
    bool PideResumen = true;
    bool LugarDelInteresadoSoloEnEstadoLocal = true;
};

// The few refusals whose wording differs between the two capture screens.
struct TextosDeRevision {
    QString FaltaEstado; // the interested party has no state
    QString AperturaLocalidadSuscriptor; // opens the three points of a subscriber's unknown locality
    QString OtraVezSuscriptor; // "otra ves" or "otra vez" in that message's third point
};
inline const TextosDeRevision TextosDeCaptura = {QStringLiteral("Falta seleccionar el estado del interesado. :("),
    QStringLiteral("En al apartado de municipio y localidad del suscriptor: "), QStringLiteral("otra ves")};
inline const TextosDeRevision TextosDeCapturaEnPrueba
    = {QStringLiteral("Es necesario seleccionar el Estado del interesado. :("),
        QStringLiteral("En al partado de municipio y localidad del suscriptor: "), QStringLiteral("otra vez")};

// The first reason not to store the matter, as the message to show; nothing when it may be stored.
// alPasarTipoYOrigen runs once type and origin have passed (the screen fills an empty reference then).
std::optional<QString> revisaCaptura(Conexion &conexion, const RevisionCaptura &datos,
    const std::function<void()> &alPasarTipoYOrigen = {}, const TextosDeRevision &textos = TextosDeCaptura);
