#pragma once

#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Conexion;

// The writes of the agreement change of a routed matter. Each joins the caller's transaction when there is one;
// every failure throws ErrorBD.

// TKMUCambioDatosAcuerdo: the matter takes the instruction, priority and indication, with "CD" as its last
// operation (user and date as sent) and "000" as its internal area. Only a matter still routed and not
// accepted ("TURNADOA") is changed: otherwise nothing is written and ErrorBD::asuntoModificado is thrown.
struct ParametrosTKMUCambioDatosAcuerdo {
    ClaveAsunto Clave;
    QString CveInstruccionAsunto;
    QString CvePrioridadAsunto;
    QString Indicacion;
    QString CveUsuario;
    QDateTime FechaOperacion;
};
void TKMUCambioDatosAcuerdo(Conexion &conexion, const ParametrosTKMUCambioDatosAcuerdo &p);

// TKMDEliminaAreasIntResponsablesDelSeguimiento: removes every internal area of the area CveArea recorded as
// responsible for the follow-up of the matter, with the follow-up each of them recorded, so that the inserts
// that follow replace the set. The internal areas in `quedan` (those the new set keeps) stay with their
// follow-up; internal areas of other areas stay. Returns the number removed.
int TKMDEliminaAreasIntResponsablesDelSeguimiento(
    Conexion &conexion, const ClaveAsunto &clave, const QString &CveArea, const QStringList &quedan = {});

// The agreement change of a routed matter, in one transaction with one server stamp in every date that means
// "now": the new agreement (TKMUCambioDatosAcuerdo), the responsible internal areas of the user's area replaced
// by AreasInternas (one that stays keeps its follow-up, one that leaves loses it, one that comes starts pending), and,
// for instruction "D" (for information only), the matter concluded at once (TKMUParaConocimiento). Either all of it is
// written or nothing is; a matter no longer routed and unaccepted throws ErrorBD::asuntoModificado. Returns true when
// the matter was concluded.
struct CambioDeAcuerdo {
    ClaveAsunto Clave;
    QString CveInstruccionAsunto;
    QString CvePrioridadAsunto;
    QString Indicacion;
    QStringList AreasInternas; // keys of internal areas of CveArea
    QString CveArea; // the user's area, owner of the internal areas
    QString CveUsuario;
};
bool CambiaDatosAcuerdo(Conexion &conexion, const CambioDeAcuerdo &cambio);
