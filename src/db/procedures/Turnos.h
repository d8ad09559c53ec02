#pragma once

#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class Conexion;
class Dialecto;

// Routing a matter: the writes of the routing save (and of the later screens that change a routing) and the
// reads of the receiver choice. Every write binds its values and throws ErrorBD when it fails; the ones that
// change a matter's status write only while the matter is still in the status the screen showed.

// TKMUDatosAcuerdo: routes a matter waiting to be routed. Writes the receiver's keys, instruction, priority,
// indication, due date, reminder and agreement date, and leaves the matter "TURNADOA"/"ENTRAMITE", operation
// "AT", with user and operation date. Changes the one row of the key only while it is still "PARATURNAR", in the
// same statement; when another workstation routed (or otherwise changed) it meanwhile, or the matter is gone,
// nothing is written and it throws ErrorBD::asuntoModificado.
struct ParametrosTKMUDatosAcuerdo {
    ClaveAsunto Clave;
    QDateTime FechaVencimiento; // Fechas::FechaNula(): no due date; only the day is kept
    QString CveFuncionario;
    QString CveCargo;
    QString CveArea; // the receiving area
    QString CveDependencia;
    QString CveInstruccionAsunto;
    QString CvePrioridadAsunto;
    QString Indicacion;
    QDateTime FechaDeAcuerdo;
    QString TurnadoAlSec; // empty from the routing screen
    QString CveUsuario;
    QDateTime FechaOperacion;
    QDateTime FechaRecordatorio; // Fechas::FechaNula(): no reminder; only the day is kept
    QString CveAreaInt = QStringLiteral("000");
};
void TKMUDatosAcuerdo(Conexion &conexion, const ParametrosTKMUDatosAcuerdo &p);

// TKMUParaConocimiento: concludes a matter routed for information only: "CONCLUIDOC"/"CONCLUIDO", operation
// "AC", with the texts and dates sent. Writes only while the matter's follow-up status is still
// EstatusSeguiMostrado (the routing save passes "TURNADOA", which its own agreement write has just set); otherwise
// nothing is written and it throws ErrorBD::asuntoModificado.
struct ParametrosTKMUParaConocimiento {
    ClaveAsunto Clave;
    QString CveInstruccionAsunto;
    QString ComenAceptaRechazaTurno;
    QDateTime FechaAceptaRechazaTurno;
    QString ResumenRespuesta;
    QString ReferDoctoRespuesta;
    QDateTime FechaRespuesta;
    QString ComenActEdoAsunto;
    QDateTime FechaActEdoAsunto;
    QDateTime FechaOperacion;
    QString CveUsuario;
    QString EstatusSeguiMostrado;
};
void TKMUParaConocimiento(Conexion &conexion, const ParametrosTKMUParaConocimiento &p);

// The values every caller sends to conclude a matter for information only ("D"): "Para conocimiento." as the
// response, "Concluído por ser solo para conocimiento." as the closing comment, no acceptance or response date,
// and the caller's stamp as closing and operation date.
ParametrosTKMUParaConocimiento conclusionParaConocimiento(
    const ClaveAsunto &clave, const QString &cveUsuario, const QDateTime &sello, const QString &estatusSeguiMostrado);

// TKMICopiaFuncionario: records that the official gets a copy of the matter. A copy already recorded (a reset
// keeps the copies) stays as it is and is no error.
struct ParametrosTKMICopiaFuncionario {
    ClaveAsunto Clave;
    QString CveFuncionario;
};
void TKMICopiaFuncionario(Conexion &conexion, const ParametrosTKMICopiaFuncionario &p);

// TKMIInsertarTurnoAAreasInt: makes the internal area CveAreaInt of the area CveArea (its owner) responsible for
// the matter's follow-up: one row of Turno_AreaInterna with the matter's whole key. An internal area already
// recorded for the matter is no error and keeps its follow-up; one recorded anew starts pending, without any
// follow-up an earlier assignment left. The internal area's own follow-up starts from the matter's status, so
// the instruction is taken for the callers' sake and not stored.
struct ParametrosTKMIInsertarTurnoAAreasInt {
    ClaveAsunto Clave;
    QString CveAreaInt;
    QString CveArea;
    QString CveInstruccionAsunto;
};
void TKMIInsertarTurnoAAreasInt(Conexion &conexion, const ParametrosTKMIInsertarTurnoAAreasInt &p);

// The delegation of a routed matter's follow-up: the internal areas of the area CveArea (their owner) responsible
// for the matter become exactly AreasInternas, each recorded with instruction "C" (one that stays keeps its
// follow-up, one that leaves loses it, one that comes starts pending). Delete and inserts run in one
// transaction, only while the matter is still "TURNADOA": when another workstation moved it on (or it is gone)
// nothing is written and it throws ErrorBD::asuntoModificado. Nothing else of the matter is written.
struct DelegacionDeSeguimiento {
    ClaveAsunto Clave;
    QString CveArea;
    QStringList AreasInternas;
};
void delegaSeguimiento(Conexion &conexion, const DelegacionDeSeguimiento &d);

// The routing save of one matter: the agreement, the conclusion when the instruction is "D", one copy per
// official and one responsible internal area per key, all in one transaction with one server stamp in every
// date that means "now". Either all of it is written or nothing is (a matter another workstation changed
// throws ErrorBD::asuntoModificado). Returns the stamp.
struct TurnoDelAsunto {
    ParametrosTKMUDatosAcuerdo Acuerdo; // its FechaDeAcuerdo and FechaOperacion are set to the stamp
    QStringList Copias; // officials' keys
    QStringList AreasInternas; // internal areas of the user's area, Acuerdo.Clave.CveAreaEnt's owner
    QString CveAreaUsuario; // owner of the internal areas
};
QDateTime turnaAsunto(Conexion &conexion, const TurnoDelAsunto &turno);

// TKMSObtenerTodoDeArea: the areas whose name contains the text (case- and accent-insensitive, typed % and _
// taken literally), by name; every area for an empty text.
struct AreaEnLista {
    QString Nombre;
    QString CveArea;
};
QList<AreaEnLista> TKMSObtenerTodoDeArea(Conexion &conexion, const QString &texto);

// TKMSObtenerDatosDeTurnoXCveDeArea: the area's head official, the one who receives what is routed to the area:
// the official of the area named as the person in charge of its head office "000" (the name compared case- and
// accent-insensitively, blanks at the ends ignored; the lowest key when several officials bear it). Nothing when
// the area has no head official. A null text reads as empty.
struct TitularDelArea {
    QString NombreFunc;
    QString CveFuncionario;
    QString DescripCargo;
    QString CveCargo;
    QString NombreArea;
    QString NombreDependencia;
    QString CveDependencia;
    QString Domicilio;
    QString Telefono;
};
std::optional<TitularDelArea> TKMSObtenerDatosDeTurnoXCveDeArea(Conexion &conexion, const QString &cveArea);

// The officials of the catalog as the routing screens list them, by name: key and name. With a text, only those
// whose name contains it (case- and accent-insensitive, typed % and _ taken literally). The query is given as
// well, for the key/description combo that fills itself from one.
struct FuncionarioEnLista {
    QString CveFuncionario;
    QString Nombre;
};
struct ConsultaConValores {
    QString sql;
    QVariantList valores;
};
ConsultaConValores consultaFuncionarios(const Dialecto &dialecto, const QString &texto = {});
QList<FuncionarioEnLista> funcionariosPorNombre(Conexion &conexion, const QString &texto = {});
