#pragma once

#include "db/ClaveAsunto.h"
#include "db/Dominios.h"

#include <QDateTime>
#include <QString>
#include <optional>

class Conexion;

// The receiving area's follow-up of a routed matter: reading it, and the four writes that move a matter along
// it (acceptance, response, conclusion, reactivation of a matter concluded for information only).
//
// Each write runs in one transaction and changes the matter only while it still stands in the status the
// follow-up screen offered the write for; when another workstation moved it meanwhile (or it is gone), nothing
// is written and ErrorBD::asuntoModificado is thrown. A text longer than its column is refused the same way,
// before anything is written, with NumeroError::DatoInvalido.

// TKMSDatosSeguimiento: the follow-up of one matter. Without an internal area, the matter's own follow-up
// columns; with one, what that internal area of the user's area recorded of its own follow-up (a matter it has
// recorded nothing for reads as empty texts), with no acceptance ("  ") and no dates (FechaNula). Antecedentes
// always comes from the matter.
// Throws ErrorBD: no such matter (NumeroError::SinResultado), a follow-up column of the matter without a value
// (NumeroError::DatoInvalido), or a failed read.
struct ParametrosTKMSDatosSeguimiento {
    ClaveAsunto Clave;
    std::optional<QString> CveAreaInt;
    QString CveArea; // the area that owns the internal area: the user's area
};
struct DatosSeguimiento {
    QString Antecedentes;
    QString AsuntoAceptado;
    QDateTime FechaAceptaRechazaTurno;
    QString ComenAceptaRechazaTurno;
    QDateTime FechaRespuesta;
    QString ReferDoctoRespuesta;
    QString ResumenRespuesta;
    QString TipoDeRespuesta;
    QDateTime FechaActEdoAsunto;
    QString ComenActEdoAsunto;
};
DatosSeguimiento TKMSDatosSeguimiento(Conexion &conexion, const ParametrosTKMSDatosSeguimiento &p);

// TKMUAceptaRechaza: accepts a routed matter ("ACEPTADO", "ENTRAMITE", "AA", "SI") or rejects it back to be
// routed again ("PARATURNAR", "CAPTURADO", "AR", "NO"), with the comment and the stamp as the acceptance date
// and the operation date. Only a matter routed and not yet accepted or rejected ("TURNADOA", "  ") changes.
// The physical-delivery date stays as it is.
// The older follow-up screens pass their own statuses and message (Transicion), an entry added after the
// stored history, separated by a carriage return (EntradaAntecedentes; a history that would pass its 1500
// characters is refused) and, with an acceptance, MarcaEntregaFisica: 01/01/8888 written as the
// physical-delivery date when the matter has none (FechaNula).
struct ParametrosTKMUAceptaRechaza {
    ClaveAsunto Clave;
    QDateTime FechaAceptaRechazaTurno;
    QString ComenAceptaRechazaTurno;
    bool Rechazo = false;
    QString CveUsuario;
    QDateTime FechaOperacion;
    std::optional<TransicionEstatus> Transicion = std::nullopt;
    std::optional<QString> EntradaAntecedentes = std::nullopt;
    bool MarcaEntregaFisica = false;
};
void TKMUAceptaRechaza(Conexion &conexion, const ParametrosTKMUAceptaRechaza &p);

// TKMUDatosRespuesta: records the response of an accepted matter ("ACEPTADO" to "CONRESPUESTA", "ENTRAMITE",
// "NR"). TipoDeRespuesta is one of the four kinds or empty (none chosen yet).
// The older follow-up screens pass their own statuses and message (Transicion; the kind of response is then
// any text of up to 15 characters), an entry added after the stored history as with TKMUAceptaRechaza, and
// DesdeTramiteArea: the response corrects one the routing area sent back ("CONRESPUESTA", "TRAMITAREA") instead
// of answering an accepted matter.
struct ParametrosTKMUDatosRespuesta {
    ClaveAsunto Clave;
    QString ReferDoctoRespuesta;
    QDateTime FechaRespuesta;
    QString ResumenRespuesta;
    QString CveUsuario;
    QDateTime FechaOperacion;
    QString TipoDeRespuesta;
    std::optional<TransicionEstatus> Transicion = std::nullopt;
    std::optional<QString> EntradaAntecedentes = std::nullopt;
    bool DesdeTramiteArea = false;
};
void TKMUDatosRespuesta(Conexion &conexion, const ParametrosTKMUDatosRespuesta &p);

// TKMUDatosConclusion: concludes an answered matter ("CONRESPUESTA" to "CONCLUIDOA", "CONCLUIDO", "SC") with
// the closing comment and the kind of response, which must be one of the four. The older follow-up screens pass
// their own statuses and message (Transicion) and conclude only a response not sent back for correction
// ("ENTRAMITE").
struct ParametrosTKMUDatosConclusion {
    ClaveAsunto Clave;
    QDateTime FechaActEdoAsunto;
    QString ComenActEdoAsunto;
    QString TipoDeRespuesta;
    QString CveUsuario;
    QDateTime FechaOperacion;
    std::optional<TransicionEstatus> Transicion = std::nullopt;
};
void TKMUDatosConclusion(Conexion &conexion, const ParametrosTKMUDatosConclusion &p);

// TKMUReactivarAsuntoParaSeguimiento: takes a matter concluded for information only ("CONCLUIDOC") back to
// where a routing leaves it ("TURNADOA", "ENTRAMITE", not accepted, the routing's message) so that it can be
// followed up by hand. The for-information conclusion is wiped (acceptance, response and closing texts and the
// kind of response empty, their dates FechaNula); the agreement, the reminder, the internal areas and the
// physical-delivery date stay. The last operation is the user's "AT" at the server's time.
struct ParametrosTKMUReactivarAsuntoParaSeguimiento {
    ClaveAsunto Clave;
    QString CveUsuario;
};
void TKMUReactivarAsuntoParaSeguimiento(Conexion &conexion, const ParametrosTKMUReactivarAsuntoParaSeguimiento &p);
