#pragma once

#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QString>

class Conexion;

// The reset of a matter to the point just after its capture. Every failure throws ErrorBD.

// TKMUReestablecerAsunto: wipes the matter's routing, agreement, acceptance, response and conclusion (keys null,
// texts empty, every routing and follow-up date the no-date value, the reminder too), leaves it in "PARATURNAR"
// and "CAPTURADO" with "Asunto en espera de ser turnado.", "NO" attached files and acceptance "  ", and records
// "RA" with the user and date sent. The captured data and the physical-delivery date stay. Only a matter still in
// the follow-up status the screen showed is reset: otherwise nothing is written and ErrorBD::asuntoModificado is
// thrown.
struct ParametrosTKMUReestablecerAsunto {
    ClaveAsunto Clave;
    QString CveEstatusSegui; // the status the screen showed
    QString CveUsuario;
    QDateTime FechaOperacion;
};
void TKMUReestablecerAsunto(Conexion &conexion, const ParametrosTKMUReestablecerAsunto &p);

// Removes every internal area responsible for the matter's follow-up, whatever area owns it, with the follow-up
// each of them recorded. The copies to officials stay.
void EliminaAreasInternasDelAsunto(Conexion &conexion, const ClaveAsunto &clave);

// The whole reset in one transaction: the server's date, TKMUReestablecerAsunto, EliminaAreasInternasDelAsunto.
// A failure leaves the matter as it was.
void ReestableceAsunto(
    Conexion &conexion, const ClaveAsunto &clave, const QString &CveEstatusSegui, const QString &CveUsuario);
