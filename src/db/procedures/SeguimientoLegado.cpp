/*
 * Moves matters of DetalleDelAsunto from one follow-up status to another and reads what the
 * special area recorded. Each writer takes its target statuses from a Transiciones constant and
 * hands a SET list with its values to escribe, which adds the key and the expected status and
 * accepts exactly one changed row. Checks on text lengths and on the shown status come before any
 * SQL, so a refused call leaves the matter untouched. Reactivation also has to read the row before
 * choosing a status in one of its cases, so it wraps that read and the write in one transaction.
 */
#include "db/procedures/SeguimientoLegado.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"

#include <QSqlRecord>

namespace {

// Starts with WHERE, so further conditions can only be added after it with AND. Its three
// placeholders take Folio, Anio and CveAreaEnt, in that order.
const QString CondicionClave = QStringLiteral(" WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?");

// The one write of a matter that stands where the screen showed it: the WHERE holds the key and the statuses
// the write starts from, so a matter moved meanwhile (or deleted) changes no row and nothing is written.
void escribe(Conexion &c, const QString &asignaciones, QVariantList valores, const ClaveAsunto &clave,
    const QString &estatusSegui, const QString &estatusAsunto, const QString &operacion)
{
    // The placeholders are positional: those of the SET list come first, then the key, then the
    // status. The values passed in must therefore match the SET list one for one, or every later
    // value shifts into the wrong column.
    QString sql = QStringLiteral("UPDATE DetalleDelAsunto SET ") + asignaciones + CondicionClave
        + QStringLiteral(" AND CveEstatusSegui = ?");
    valores << clave.Folio << clave.Anio << clave.CveAreaEnt << estatusSegui;
    // An empty matter status means the caller does not care about it; only the follow-up status is
    // then compared.
    if (!estatusAsunto.isEmpty()) {
        sql += QStringLiteral(" AND CveEstatusAsunto = ?");
        valores << estatusAsunto;
    }
    enTransaccion(c, [&] {
        // The update reports 0 rows both for a deleted matter and for one whose status has
        // changed, and the two get the same error. It is thrown inside the transaction so that it
        // also leaves any transaction the caller has opened around this one.
        if (c.ejecuta(sql, valores, operacion) != 1)
            throw ErrorBD::asuntoModificado(operacion);
    });
}

// The special area acts only on a matter routed to it and not yet answered.
void revisaMostradoSP(const QString &estatus, const QString &operacion)
{
    // TurnadoA and Aceptado pass and anything else, including an empty status, is refused. The
    // check is needed because escribe only compares the row with the status it is given: a matter
    // shown as ConcluidoA and still so would match and be written.
    if (estatus != EstatusSegui::TurnadoA && estatus != EstatusSegui::Aceptado)
        throw ErrorBD::asuntoModificado(operacion);
}

} // namespace

QString TKMSTipoArea(Conexion &c, const QString &CveArea)
{
    const auto r = c.primerRegistro(
        QStringLiteral("SELECT TipoArea FROM Areas WHERE CveArea = ?"), {CveArea}, QStringLiteral("TKMSTipoArea"));
    // An unknown area and an area with a null TipoArea both give an empty text. Trimming lets
    // callers compare the value without minding padding.
    return r && !r->value(0).isNull() ? r->value(0).toString().trimmed() : QString();
}

DatosSeguimientoSP TKMSDatosSeguimientoSP(Conexion &c, const ClaveAsunto &clave)
{
    const QString operacion = QStringLiteral("TKMSDatosSeguimientoSP");
    const auto r = c.primerRegistro(
        QStringLiteral("SELECT InstrucComenSec, ReferDoctoSecretaria, FechaActEdoAsuntoSec FROM DetalleDelAsunto")
            + CondicionClave,
        {clave.Folio, clave.Anio, clave.CveAreaEnt}, operacion);
    // Without this check a missing matter would look like one for which nothing had been recorded.
    if (!r)
        throw ErrorBD::asuntoInexistente(clave, operacion);
    DatosSeguimientoSP d;
    d.InstrucComenSec = r->value(0).toString();
    d.ReferDoctoSecretaria = r->value(1).toString();
    d.FechaActEdoAsuntoSec = Fechas::desdeBD(r->value(2));
    return d;
}

void TKMUDatosTramite(Conexion &c, const ParametrosTKMUDatosTramite &p)
{
    const QString operacion = QStringLiteral("TKMUDatosTramite");
    // The limit comes from the caller, 300 unless it sets another, while the other writers here
    // use fixed limits.
    ErrorBD::revisaLargo(p.ComenActEdoAsunto, p.LargoComentario, "ComenActEdoAsunto", operacion);
    const TransicionEstatus &t = Transiciones::TramiteArea;
    // The starting point is fixed here, not taken from the screen, and this is the one writer that
    // also requires a matter status: the row must be both ConRespuesta and EnTramite.
    escribe(c,
        QStringLiteral("FechaActEdoAsunto = ?, ComenActEdoAsunto = ?, CveEstatusSegui = ?, CveEstatusAsunto = ?,"
                       " MensajeSegui = ?, CveUsuario = ?, TipoOperacion = ?, FechaOperacion = ?"),
        {p.FechaActEdoAsunto, p.ComenActEdoAsunto, t.estatusSegui, t.estatusAsunto, t.mensajeSegui, p.CveUsuario,
            t.tipoOperacion, p.FechaOperacion},
        p.Clave, EstatusSegui::ConRespuesta, EstatusAsunto::EnTramite, operacion);
}

void TKMUDatosConclusionKOR(Conexion &c, const ParametrosTKMUDatosConclusionKOR &p)
{
    const QString operacion = QStringLiteral("TKMUDatosConclusionKOR");
    revisaMostradoSP(p.EstatusSeguiMostrado, operacion);
    // The summary is stored in InstrucComenSec, not in ResumenRespuesta, so the length check names
    // that column. The same column is limited to 300 characters when the matter is re-routed.
    ErrorBD::revisaLargo(p.ResumenRespuesta, 500, "InstrucComenSec", operacion);
    ErrorBD::revisaLargo(p.ReferDoctoSecretaria, 50, "ReferDoctoSecretaria", operacion);
    ErrorBD::revisaLargo(p.TipoDeRespuesta, 15, "TipoDeRespuesta", operacion);
    const TransicionEstatus &t = Transiciones::ConclusionSP;
    escribe(c,
        QStringLiteral("FechaActEdoAsuntoSec = ?, InstrucComenSec = ?, TipoDeRespuesta = ?, CveEstatusSegui = ?,"
                       " CveEstatusAsunto = ?, MensajeSegui = ?, CveUsuario = ?, TipoOperacion = ?,"
                       " FechaOperacion = ?, ReferDoctoSecretaria = ?"),
        {p.FechaActEdoAsuntoSec, p.ResumenRespuesta, p.TipoDeRespuesta, t.estatusSegui, t.estatusAsunto, t.mensajeSegui,
            p.CveUsuario, t.tipoOperacion, p.FechaOperacion, p.ReferDoctoSecretaria},
        p.Clave, p.EstatusSeguiMostrado, {}, operacion);
}

void TKMUDatosReturno(Conexion &c, const ParametrosTKMUDatosReturno &p)
{
    const QString operacion = QStringLiteral("TKMUDatosReturno");
    revisaMostradoSP(p.EstatusSeguiMostrado, operacion);
    ErrorBD::revisaLargo(p.InstrucComenSec, 300, "InstrucComenSec", operacion);
    const TransicionEstatus &t = Transiciones::ReturnoSP;
    // FechaActEdoAsunto of the parameters goes to the column FechaActEdoAsuntoSec.
    // CveEstatusAsunto is not in the SET list, so the matter keeps its status.
    escribe(c,
        QStringLiteral("FechaVencimiento = ?, CveFuncionario = ?, CveCargo = ?, CveArea = ?, CveDependencia = ?,"
                       " CveInstruccionAsunto = ?, CvePrioridadAsunto = ?, InstrucComenSec = ?,"
                       " FechaActEdoAsuntoSec = ?, FechaReturno = ?, CveEstatusSegui = ?, AsuntoAceptado = ?,"
                       " MensajeSegui = ?, CveUsuario = ?, TipoOperacion = ?, FechaOperacion = ?, TurnadoAlSec = ?"),
        {p.FechaVencimiento, p.CveFuncionario, p.CveCargo, p.CveArea, p.CveDependencia, p.CveInstruccionAsunto,
            p.CvePrioridadAsunto, p.InstrucComenSec, p.FechaActEdoAsunto, p.FechaReturno, t.estatusSegui,
            t.asuntoAceptado, t.mensajeSegui, p.CveUsuario, t.tipoOperacion, p.FechaOperacion, Valores::No},
        p.Clave, p.EstatusSeguiMostrado, {}, operacion);
}

void TKMUReActivarAsunto(Conexion &c, const ParametrosTKMUReActivarAsunto &p)
{
    const QString operacion = QStringLiteral("TKMUReActivarAsunto");
    const TransicionEstatus &t = Transiciones::ReactivacionLegado;
    const QDateTime nula = Fechas::FechaNula();
    // The shown status selects the columns to clear: here the comment, kind of response and date
    // without the Sec suffix, below the special area's own three. Dates are cleared with the
    // no-date value, not with null.
    if (p.EstatusSeguiMostrado == EstatusSegui::ConcluidoA) {
        escribe(c,
            QStringLiteral("CveEstatusSegui = ?, CveEstatusAsunto = ?, MensajeSegui = ?, CveUsuario = ?,"
                           " TipoOperacion = ?, FechaOperacion = ?, ComenActEdoAsunto = ?, TipoDeRespuesta = ?,"
                           " FechaActEdoAsunto = ?"),
            {t.estatusSegui, t.estatusAsunto, t.mensajeSegui, p.CveUsuario, t.tipoOperacion, p.FechaOperacion,
                QString(), QString(), nula},
            p.Clave, p.EstatusSeguiMostrado, {}, operacion);
        return;
    }
    // Anything but the two concluded statuses is refused before the database is touched.
    if (p.EstatusSeguiMostrado != EstatusSegui::ConcluidoS)
        throw ErrorBD::asuntoModificado(operacion);
    // The read and the write share one transaction, and escribe's own transaction runs nested in
    // it.
    enTransaccion(c, [&] {
        // Where the matter goes back to depends on what the area had recorded before the special area concluded.
        const auto r = c.primerRegistro(
            QStringLiteral("SELECT ResumenRespuesta, FechaRespuesta, AsuntoAceptado FROM DetalleDelAsunto")
                + CondicionClave,
            {p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt}, operacion);
        if (!r)
            throw ErrorBD::asuntoModificado(operacion);
        const QDateTime fechaRespuesta = Fechas::desdeBD(r->value(1));
        // A response counts when there is either a summary or a real date. A summary of blanks
        // with the no-date value is no response; an empty summary with a date of 3 March is one.
        // Null and no-date both mean that no date was recorded.
        const bool conRespuesta
            = !r->value(0).toString().trimmed().isEmpty() || (!fechaRespuesta.isNull() && fechaRespuesta != nula);
        QString estatus = t.estatusSegui;
        // With no response, AsuntoAceptado decides: Si goes back to Aceptado, and any other value,
        // null included, to TurnadoA.
        if (!conRespuesta)
            estatus = r->value(2).toString() == AsuntoAceptado::Si ? EstatusSegui::Aceptado : EstatusSegui::TurnadoA;
        // The status is compared again although the row was just read, because the read does not
        // include it. A matter no longer ConcluidoS changes no row.
        escribe(c,
            QStringLiteral("CveEstatusSegui = ?, CveEstatusAsunto = ?, MensajeSegui = ?, CveUsuario = ?,"
                           " TipoOperacion = ?, FechaOperacion = ?, InstrucComenSec = ?, FechaActEdoAsuntoSec = ?,"
                           " ReferDoctoSecretaria = ?"),
            {estatus, t.estatusAsunto, t.mensajeSegui, p.CveUsuario, t.tipoOperacion, p.FechaOperacion, QString(), nula,
                QString()},
            p.Clave, p.EstatusSeguiMostrado, {}, operacion);
    });
}
