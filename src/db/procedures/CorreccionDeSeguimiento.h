#pragma once

#include "db/ClaveAsunto.h"

#include <QString>
#include <optional>

class Conexion;

// The corrections of a matter's response and conclusion, made after the follow-up recorded them.

// QRVSObtenerDatosDeSegui: the follow-up status and the stored response and conclusion of the matter; nothing
// when no matter has the key. A null text reads as empty. Throws ErrorBD.
struct DatosDeSegui {
    QString CveEstatusSegui;
    QString ResumenRespuesta;
    QString ReferDoctoRespuesta;
    QString ComenActEdoAsunto;
    QString TipoDeRespuesta;
};
std::optional<DatosDeSegui> QRVSObtenerDatosDeSegui(Conexion &conexion, const ClaveAsunto &clave);

// What a correction writes over the matter's response and conclusion.
struct CorreccionDeSegui {
    ClaveAsunto Clave;
    QString ResumenRespuesta;
    QString ReferDoctoRespuesta;
    QString ComenActEdoAsunto;
    QString TipoDeRespuesta;
    QString CveUsuario;
};

// Each write changes exactly the matter of the key, in one transaction, and records the correction as operation
// "CC" by the user at the server's time. Throws ErrorBD, writing nothing, when the statement fails or when no
// matter has the key (NumeroError::SinResultado).

// TKMUDatosSeguimientoArea: response, its reference and type, and the conclusion's summary.
void TKMUDatosSeguimientoArea(Conexion &conexion, const CorreccionDeSegui &c);
// TKMUDatosSeguimientoSP: the response, its type and the reference of the outgoing document as the head
// office's reference (ReferDoctoSecretaria); the conclusion is not sent.
void TKMUDatosSeguimientoSP(Conexion &conexion, const CorreccionDeSegui &c);
// QRVUActualizarDatosDeSegui: the same columns as TKMUDatosSeguimientoArea.
void QRVUActualizarDatosDeSegui(Conexion &conexion, const CorreccionDeSegui &c);
