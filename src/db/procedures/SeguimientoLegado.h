#pragma once

#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QString>

class Conexion;

// The writes only the older follow-up screens make: the request to correct a response, the special area's
// ("SP") conclusion and re-routing, and the reactivation of a concluded matter. Their acceptance, response and
// conclusion are those of Seguimiento.h.
//
// Each write runs in one transaction and changes the matter only while it still stands in the status the
// screen showed; when another workstation moved it meanwhile (or it is gone), nothing is written and
// ErrorBD::asuntoModificado is thrown. A text longer than its column is refused before anything is written,
// with NumeroError::DatoInvalido.

// TKMSTipoArea: the kind of the area ("NORMAL", "SP"); empty for an unknown area. Throws ErrorBD.
QString TKMSTipoArea(Conexion &conexion, const QString &CveArea);

// TKMSDatosSeguimientoSP: what the special area recorded of a matter. Throws ErrorBD (NumeroError::SinResultado
// when there is no such matter).
struct DatosSeguimientoSP {
    QString InstrucComenSec;
    QString ReferDoctoSecretaria;
    QDateTime FechaActEdoAsuntoSec;
};
DatosSeguimientoSP TKMSDatosSeguimientoSP(Conexion &conexion, const ClaveAsunto &clave);

// TKMUDatosTramite: the routing area asks for the response of an answered matter ("CONRESPUESTA",
// "ENTRAMITE") to be corrected or completed: "CONRESPUESTA", "TRAMITAREA", "AT", with the date and the
// comment (at most LargoComentario characters) as the conclusion's.
struct ParametrosTKMUDatosTramite {
    ClaveAsunto Clave;
    QDateTime FechaActEdoAsunto;
    QString ComenActEdoAsunto;
    int LargoComentario = 300;
    QString CveUsuario;
    QDateTime FechaOperacion;
};
void TKMUDatosTramite(Conexion &conexion, const ParametrosTKMUDatosTramite &p);

// TKMUDatosConclusionKOR: the special area concludes a matter routed to it ("TURNADOA" or "ACEPTADO", the one
// the screen showed): "CONCLUIDOS", "CONCLUIDO", "SC"; its summary (at most 500 characters) goes to
// InstrucComenSec, its reference and date to ReferDoctoSecretaria and FechaActEdoAsuntoSec. The area's own
// response stays as it is.
struct ParametrosTKMUDatosConclusionKOR {
    ClaveAsunto Clave;
    QString EstatusSeguiMostrado;
    QDateTime FechaActEdoAsuntoSec;
    QString ResumenRespuesta;
    QString TipoDeRespuesta;
    QString CveUsuario;
    QDateTime FechaOperacion;
    QString ReferDoctoSecretaria;
};
void TKMUDatosConclusionKOR(Conexion &conexion, const ParametrosTKMUDatosConclusionKOR &p);

// TKMUDatosReturno: the special area routes a matter routed to it ("TURNADOA" or "ACEPTADO", as shown) on to
// another official: the official's keys, instruction, priority, due date and instruction text (at most 300
// characters), "TURNADOA" not yet accepted ("  "), "RA", TurnadoAlSec "NO"; the matter status stays.
struct ParametrosTKMUDatosReturno {
    ClaveAsunto Clave;
    QString EstatusSeguiMostrado;
    QDateTime FechaVencimiento;
    QString CveFuncionario;
    QString CveCargo;
    QString CveArea;
    QString CveDependencia;
    QString CveInstruccionAsunto;
    QString CvePrioridadAsunto;
    QString InstrucComenSec;
    QDateTime FechaActEdoAsunto;
    QDateTime FechaReturno;
    QString CveUsuario;
    QDateTime FechaOperacion;
};
void TKMUDatosReturno(Conexion &conexion, const ParametrosTKMUDatosReturno &p);

// TKMUReActivarAsunto: a concluded matter ("CONCLUIDOA" or "CONCLUIDOS", as shown) back in follow-up.
// "CONCLUIDOA": back to its response ("CONRESPUESTA", "ENTRAMITE") with the conclusion's comment, kind of
// response and date cleared. "CONCLUIDOS": the special area's summary, date and reference cleared, and the
// matter back to its response when it has one, else to where it stood before that conclusion ("ACEPTADO" when
// accepted, "TURNADOA" otherwise). The response message and the user's "AT" at FechaOperacion are recorded.
struct ParametrosTKMUReActivarAsunto {
    ClaveAsunto Clave;
    QString EstatusSeguiMostrado;
    QString CveUsuario;
    QDateTime FechaOperacion;
};
void TKMUReActivarAsunto(Conexion &conexion, const ParametrosTKMUReActivarAsunto &p);
