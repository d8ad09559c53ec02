#pragma once

#include "db/ClaveAsunto.h"
#include "db/procedures/Captura.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

class Conexion;

// What the correction of a matter's captured data reads and writes.

// The captured data of one matter as the correction screen shows it, with its catalog keys (the screen picks
// its list items by key), its statuses, its routing agreement and its response. A null text reads as empty, a
// null date as a null QDateTime; CT is empty for a matter without a work centre (null, empty or blanks).
struct AsuntoACorregir {
    ClaveAsunto Clave;
    QString CveTipoDocto;
    QString CveCatAsunto;
    QString CveTipoAsunto;
    QString CveOrigenDocto;
    QDateTime FechaEmision;
    QDateTime FechaRecepcion;
    QDateTime FechaEnvioALaUAS;
    QString ReferenciaAsunto;
    QString ResumenAsunto;
    QString ResumenRespuesta;
    QString ReferDoctoRespuesta;
    QString ComenActEdoAsunto;
    QString NombreInteresado;
    QString CalleYNumInteresado;
    QString ColoniaInteresado;
    QString CPInteresado;
    QString TelInteresado;
    QString OtraLocalidad; // the interested party's locality outside the home state, as free text
    QString CT;
    QString NombreSuscriptor;
    QString CargoSuscriptor;
    QString DependenciaSuscriptor;
    QString GeneroSuscriptor;
    QString CveMuniSuscriptor;
    QString CveLocaSuscriptor;
    QString CveMuniInteresado;
    QString CveLocaInteresado;
    QString CveEstadoRepublica;
    QString CveEstatusSegui;
    QString CveEstatusAsunto;
    QString CveInstruccionAsunto;
    QString CvePrioridadAsunto;
    QString Indicacion;
    QString TipoDeRespuesta;
    QString ObsAdicionalDelAsunto;
    QString Iniciales; // of the capturing area
    QString NombreArea;
};

// The matter of the key, compared exactly (the caller trims the folio). A matter whose catalog rows are gone is
// still found: its keys come back and the screen's lists simply do not show them. Nothing when no matter has
// the key. Reads only; throws ErrorBD.
std::optional<AsuntoACorregir> consultaAsuntoACorregir(Conexion &conexion, const ClaveAsunto &clave);

// TKMUDatosAsuntoSinTelIntYLoc: the corrected data of one matter. Datos carries the values as the screen sends
// them (trimmed); its OtraLocalidad, TelInteresado, FolioInicial and CveAreaEnt are not used.
struct ParamTKMUDatosAsuntoSinTelIntYLoc {
    ClaveAsunto Clave;
    DetalleDelAsuntoNuevo Datos;
    QDateTime FechaEnvioALaUAS; // the capture date with its time of day
};

// Writes the document, subscriber, interested-party, work-centre, summary and observation data of the matter,
// recorded as operation "MA" by the user at the server's time, in one transaction. Dates are stored at the
// start of their day except the capture date, kept to the second; an empty CT is stored as none. Routing,
// follow-up and status columns stay as they are, and no status is tested: a plain data edit, the last writer
// wins. Throws ErrorBD, writing nothing, when the statement fails or when no matter has the key
// (NumeroError::SinResultado).
void TKMUDatosAsuntoSinTelIntYLoc(Conexion &conexion, const ParamTKMUDatosAsuntoSinTelIntYLoc &p);

// TKMUDatosAsunto: the same write, also storing the interested party's telephone and free-text locality
// (Datos.TelInteresado, Datos.OtraLocalidad). Empty municipality and locality keys, the subscriber's and the
// interested party's, are stored as "000" and "0000", so that the correction can show the matter again.
using ParamTKMUDatosAsunto = ParamTKMUDatosAsuntoSinTelIntYLoc;
void TKMUDatosAsunto(Conexion &conexion, const ParamTKMUDatosAsunto &p);

// What the correction screen checks before it stores, as its fields stand.
struct RevisionCorreccion {
    RevisionCaptura Captura; // its gender and summary are not checked
    QDate FechaRecepcion;
    QDate FechaCaptura;
};

// The first reason not to store the correction, as the message to show; nothing when it may be stored. The
// capture's checks in their order (without gender and summary, and asking the interested party's municipality
// and locality whatever the state), then the capture date against the reception date. alPasarTipoYOrigen runs
// once type and origin have passed (the screen fills an empty reference then).
std::optional<QString> revisaCorreccion(
    Conexion &conexion, const RevisionCorreccion &datos, const std::function<void()> &alPasarTipoYOrigen = {});

// What the trial correction screen checks before it stores, as its fields stand. Empty means exactly empty.
struct RevisionCorreccionDePrueba {
    QString ClaveCatAsunto;
    QString ClaveTipoAsunto;
    QString TextoTipoDocto;
    QString TextoOrigenDocto;
    QDateTime FechaEmision; // the pickers' values, time of day included
    QDateTime FechaRecepcion;
    QDateTime FechaCaptura;
    QString NombreInteresado;
    QString CveEstadoRepublica;
    QString CveMuniInteresado;
    QString CveLocaInteresado;
    QString Folio;
    QString NombreSuscriptor;
};

// The first refusal of the trial correction's save, in its order; nothing when it may be stored. The folio's
// refusal asks the screen to clear itself. sinReferencia runs when the checks reach the reference (the screen
// fills an empty one with "S/R" then).
struct RechazoDeCorreccion {
    QString Mensaje;
    bool Limpia = false;
};
std::optional<RechazoDeCorreccion> revisaCorreccionDePrueba(
    const RevisionCorreccionDePrueba &datos, const std::function<void()> &sinReferencia = {});
