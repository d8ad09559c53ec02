#pragma once

#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// The writes that change a matter's follow-up after it was recorded: the correction of its texts and the
// cloning of a concluded follow-up onto matters routed to the same area. Every failure throws ErrorBD.

// TKMSVerificarSiAsuntoEstaDelegadoAJefatura: true when the head office ("000") of the area is among the
// internal areas responsible for the matter.
bool TKMSVerificarSiAsuntoEstaDelegadoAJefatura(Conexion &conexion, const ClaveAsunto &clave, const QString &cveArea);

// The five follow-up texts that a user may correct.
struct TextosSeguimiento {
    QString ComenAceptaRechazaTurno;
    QString ReferDoctoRespuesta;
    QString ResumenRespuesta;
    QString TipoDeRespuesta;
    QString ComenActEdoAsunto;
};

// TKMUDatosSeguimiento: replaces the follow-up texts, statuses untouched, operation "MS" by the user as the
// matter's last operation. The texts go to the internal area's follow-up when the user's internal area is not
// the head office ("000") or the head office holds the matter, else to the matter's own. A plain data edit:
// the last writer wins. Writes exactly one follow-up; throws ErrorBD (SinResultado) and writes nothing when
// the matter is gone or the internal area is not responsible for it, and ErrorBD (DatoInvalido) when a text is
// longer than its column (comments 500, reference 200, response 1500, type 15), which is never stored cut.
struct ParametrosTKMUDatosSeguimiento {
    ClaveAsunto Clave;
    TextosSeguimiento Textos;
    QString CveUsuario;
    QString CveArea; // the user's area, owner of its internal areas
    QString CveAreaInt; // the user's internal area
};
void TKMUDatosSeguimiento(Conexion &conexion, const ParametrosTKMUDatosSeguimiento &p);

// The follow-up of a matter taken as the source of a clone, and where it was routed to.
struct SeguimientoAClonar {
    QString CveArea; // the area it was routed to
    QString Nombre; // that area's name
    QString ResumenAsunto;
    QString ResumenRespuesta;
    QDateTime FechaAceptaRechazaTurno;
    QString ComenAceptaRechazaTurno;
    QDateTime FechaActEdoAsunto;
    QString ComenActEdoAsunto;
    QDateTime FechaRespuesta;
    QString CveEstatusSegui;
    QString CveEstatusAsunto;
    QString TipoDeRespuesta;
    QString MensajeSegui;
    QString AsuntoAceptado;
    QVariant CveUsuario; // the user of its last operation, as held (null stays null)
    // The first of the values above that the matter holds as null (a follow-up not finished); empty when none.
    QString CampoNulo;
};
// The routed matter of that key; nothing when there is none (or it was never routed). Throws ErrorBD
// (SinResultado) when the area it was routed to or its matter status is null.
std::optional<SeguimientoAClonar> LeeSeguimientoAClonar(Conexion &conexion, const ClaveAsunto &clave);

// Whether a matter can take a cloned follow-up: routed to the area and not begun ("TURNADOA").
enum class DestinoDeClon { NoExisteONoTurnado, DeOtraArea, ConHistoria, Clonable };
struct RevisionDeDestino {
    DestinoDeClon Estado = DestinoDeClon::NoExisteONoTurnado;
    QString ResumenAsunto;
};
// Throws ErrorBD (SinResultado) when the matter's follow-up status is null.
RevisionDeDestino RevisaDestinoDeClon(Conexion &conexion, const ClaveAsunto &clave, const QString &cveArea);

// TKMUClonarSeguimiento: the target takes the source's follow-up (statuses, dates, texts, type of response,
// acceptance mark), its own response reference and the message given, with operation "CL" by the user of the
// source's last operation (not the one who clones) at the server's time. Only while the target is routed to the area
// and still "TURNADOA": otherwise nothing is written and it throws ErrorBD::asuntoModificado.
struct ParametrosTKMUClonarSeguimiento {
    ClaveAsunto Destino;
    QString ReferDoctoRespuesta;
    QString MensajeSegui; // the clone's message
    QString CveArea; // the area the source and the target were routed to
};
void TKMUClonarSeguimiento(
    Conexion &conexion, const SeguimientoAClonar &fuente, const ParametrosTKMUClonarSeguimiento &p);
