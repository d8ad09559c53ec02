/*
 * Reads the follow-up columns of one row of DetalleDelAsunto and moves that row from one status to
 * the next. Each write checks its texts first, builds a list of assignments with the values in the
 * same order, and hands both to actualizaConEstatus, whose WHERE also demands the starting status.
 * Acceptance and response can also extend the stored history, which is read under a lock in the
 * same transaction as the update. The read takes its values from the matter itself or, given an
 * internal area, from that area's own row, with only the history still coming from the matter.
 */
#include "db/procedures/Seguimiento.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"

#include <QSqlRecord>
#include <QStringList>

namespace {

// Its placeholders are filled by ClaveAsunto::valores(), so the three columns must stay in the
// order in which that call lists the key. It starts with a space because it is glued straight onto
// the text before it.
const QString CondicionClave = QStringLiteral(" WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?");

// Holds a reference to the text, not a copy, so an entry is good only while that text lives. The
// braced lists below are used up within the call to revisaLargos.
struct Largo {
    const QString &texto;
    int columna;
    const char *nombre;
};

// A text that does not fit its column would be cut by one backend and refused by the other: refused here,
// before anything is written.
void revisaLargos(std::initializer_list<Largo> largos, const QString &operacion)
{
    for (const Largo &l : largos) {
        // A text that fills its column exactly passes: with a column of 500, a size of 500 is
        // accepted and 501 throws. The first text too long ends the check.
        if (l.texto.size() > l.columna)
            throw ErrorBD::textoMuyLargo(l.nombre, l.texto.size(), l.columna, operacion);
    }
}

void revisaTipo(const QString &tipo, bool vacioPermitido, const QString &operacion)
{
    // A response may be saved before its kind is chosen, so it passes true and an empty text gets
    // through; a conclusion passes false, and its kind has to be in the list.
    if ((vacioPermitido && tipo.isEmpty()) || TipoDeRespuesta::Todos.contains(tipo))
        return;
    throw ErrorBD(NumeroError::DatoInvalido, QStringLiteral("\"%1\" no es un tipo de respuesta.").arg(tipo), operacion);
}

// Runs the status-guarded UPDATE of one matter: the WHERE holds the key and the status the write starts from,
// so a matter another workstation moved meanwhile (or deleted) changes no row and nothing is written.
void actualizaConEstatus(Conexion &c, const QString &asignaciones, QVariantList valores, const ClaveAsunto &clave,
    const QString &condicionEstatus, const QVariantList &valoresEstatus, const QString &operacion)
{
    // The placeholders are positional: first those of the assignments, then the three of the key,
    // then those of the status condition. The values must be appended in that same order.
    valores << clave.valores() << valoresEstatus;
    // Acceptance and response call this from within their own enTransaccion, while conclusion and
    // reactivation rely on this one. The lambda leaves valores unchanged, so another run binds the
    // same values.
    enTransaccion(c, [&] {
        const int cambiados = c.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ") + asignaciones + CondicionClave
                + QStringLiteral(" AND ") + condicionEstatus,
            valores, operacion);
        // Zero rows means that the key is gone or the status differs; the two cases are not told
        // apart. Throwing inside the lambda makes the transaction fail as a whole.
        if (cambiados != 1)
            throw ErrorBD::asuntoModificado(operacion);
    });
}

// The matter's stored history with the entry added after it on a line of its own (the entry alone when the
// history is empty or blank). Read inside the caller's transaction, with the matter's row locked for the write
// that follows, so that no other entry is added meanwhile; refused when it would not fit its column.
QString antecedentesConEntrada(Conexion &c, const ClaveAsunto &clave, const QString &entrada, const QString &operacion)
{
    const auto r = c.primerRegistro(
        QStringLiteral("SELECT Antecedentes FROM DetalleDelAsunto") + CondicionClave + c.dialecto().paraActualizar(),
        clave.valores(), operacion);
    if (!r)
        throw ErrorBD::asuntoModificado(operacion);
    const QString guardados = r->value(0).isNull() ? QString() : r->value(0).toString();
    // The stored text is kept untrimmed: "A" and the entry "B" give "A\rB", while a history of
    // spaces alone is replaced by "B". The separator counts towards the limit, so 1400 stored
    // characters leave room for an entry of 99.
    const QString antecedentes = guardados.trimmed().isEmpty() ? entrada : guardados + QStringLiteral("\r") + entrada;
    revisaLargos({{antecedentes, 1500, "Antecedentes"}}, operacion);
    return antecedentes;
}

// The columns a write assigns, with their values.
struct Asignaciones {
    QString sql;
    QVariantList valores;
};

// The assignments with the history entry added when the write brings one. Built anew on each run of the
// transaction, which may run twice.
Asignaciones conAntecedentes(Conexion &c, const ClaveAsunto &clave, const std::optional<QString> &entrada,
    Asignaciones asignaciones, const QString &operacion)
{
    if (entrada) {
        asignaciones.sql += QStringLiteral(", Antecedentes = ?");
        // The column goes last in the text and its value last in the list, which keeps both in
        // step. The parameter is a copy, so a second run of the transaction starts from the
        // caller's assignments and does not add the column twice.
        asignaciones.valores << antecedentesConEntrada(c, clave, *entrada, operacion);
    }
    return asignaciones;
}

// Only NULL is refused; an empty text is a valid value. A field name absent from the SELECT also
// ends in this error, because QSqlRecord then returns an invalid QVariant.
QString textoRequerido(const QSqlRecord &r, const char *campo, const QString &operacion)
{
    const QVariant v = r.value(QLatin1String(campo));
    if (v.isNull())
        throw ErrorBD(NumeroError::DatoInvalido,
            QStringLiteral("El asunto no tiene valor en %1.").arg(QLatin1String(campo)), operacion);
    return v.toString();
}

// The check is made on the converted date, so whatever desdeBD hands back as a null QDateTime is
// refused, not just a NULL column.
QDateTime fechaRequerida(const QSqlRecord &r, const char *campo, const QString &operacion)
{
    const QDateTime f = Fechas::desdeBD(r.value(QLatin1String(campo)));
    if (f.isNull())
        throw ErrorBD(NumeroError::DatoInvalido,
            QStringLiteral("El asunto no tiene valor en %1.").arg(QLatin1String(campo)), operacion);
    return f;
}

// Serves the LEFT JOIN of the internal area, where NULL can mean either that the area has no row
// or that the column was never written; both read as empty.
QString textoOVacio(const QSqlRecord &r, const char *campo)
{
    const QVariant v = r.value(QLatin1String(campo));
    return v.isNull() ? QString() : v.toString();
}

} // namespace

DatosSeguimiento TKMSDatosSeguimiento(Conexion &c, const ParametrosTKMSDatosSeguimiento &p)
{
    const QString operacion = QStringLiteral("TKMSDatosSeguimiento");
    DatosSeguimiento d;
    if (!p.CveAreaInt) {
        const auto r = c.primerRegistro(
            QStringLiteral("SELECT Antecedentes, AsuntoAceptado, FechaAceptaRechazaTurno, ComenAceptaRechazaTurno,"
                           " FechaRespuesta, ReferDoctoRespuesta, ResumenRespuesta, TipoDeRespuesta,"
                           " FechaActEdoAsunto, ComenActEdoAsunto FROM DetalleDelAsunto")
                + CondicionClave,
            p.Clave.valores(), operacion);
        if (!r)
            throw ErrorBD::asuntoInexistente(p.Clave, operacion);
        d.Antecedentes = textoRequerido(*r, "Antecedentes", operacion);
        d.AsuntoAceptado = textoRequerido(*r, "AsuntoAceptado", operacion);
        d.FechaAceptaRechazaTurno = fechaRequerida(*r, "FechaAceptaRechazaTurno", operacion);
        d.ComenAceptaRechazaTurno = textoRequerido(*r, "ComenAceptaRechazaTurno", operacion);
        d.FechaRespuesta = fechaRequerida(*r, "FechaRespuesta", operacion);
        d.ReferDoctoRespuesta = textoRequerido(*r, "ReferDoctoRespuesta", operacion);
        d.ResumenRespuesta = textoRequerido(*r, "ResumenRespuesta", operacion);
        d.TipoDeRespuesta = textoRequerido(*r, "TipoDeRespuesta", operacion);
        d.FechaActEdoAsunto = fechaRequerida(*r, "FechaActEdoAsunto", operacion);
        d.ComenActEdoAsunto = textoRequerido(*r, "ComenActEdoAsunto", operacion);
        return d;
    }

    // The internal area's own row, when it has one; its texts left unset read as nothing recorded.
    const auto r = c.primerRegistro(
        QStringLiteral("SELECT a.Antecedentes, s.ComenAceptaRechazaTurno, s.ReferDoctoRespuesta,"
                       " s.Respuesta AS ResumenRespuesta, s.TipoDeRespuesta, s.ComenActEdoAsunto"
                       " FROM DetalleDelAsunto a LEFT JOIN SeguimientoAreaInterna s ON s.Folio = a.Folio"
                       " AND s.Anio = a.Anio AND s.CveAreaEnt = a.CveAreaEnt AND s.CveArea = ? AND s.CveAreaInt = ?"
                       " WHERE a.Folio = ? AND a.Anio = ? AND a.CveAreaEnt = ?"),
        QVariantList{p.CveArea, *p.CveAreaInt} + p.Clave.valores(), operacion);
    // The join starts from the matter, so an internal area without a row still yields a record,
    // with NULL in its columns. No record at all therefore means that the matter does not exist.
    // The area's two values are bound before the key because the ON clause precedes the WHERE.
    if (!r)
        throw ErrorBD::asuntoInexistente(p.Clave, operacion);
    d.Antecedentes = textoRequerido(*r, "Antecedentes", operacion);
    d.AsuntoAceptado = AsuntoAceptado::SinRespuesta;
    d.FechaAceptaRechazaTurno = d.FechaRespuesta = d.FechaActEdoAsunto = Fechas::FechaNula();
    d.ComenAceptaRechazaTurno = textoOVacio(*r, "ComenAceptaRechazaTurno");
    d.ReferDoctoRespuesta = textoOVacio(*r, "ReferDoctoRespuesta");
    d.ResumenRespuesta = textoOVacio(*r, "ResumenRespuesta");
    d.TipoDeRespuesta = textoOVacio(*r, "TipoDeRespuesta");
    d.ComenActEdoAsunto = textoOVacio(*r, "ComenActEdoAsunto");
    return d;
}

void TKMUAceptaRechaza(Conexion &c, const ParametrosTKMUAceptaRechaza &p)
{
    const QString operacion = QStringLiteral("TKMUAceptaRechaza");
    revisaLargos({{p.ComenAceptaRechazaTurno, 500, "ComenAceptaRechazaTurno"}}, operacion);
    // A transition given by the caller decides the statuses and the message whatever Rechazo says,
    // but Rechazo still decides below whether the delivery mark is written.
    const TransicionEstatus &t
        = p.Transicion ? *p.Transicion : (p.Rechazo ? Transiciones::Rechazo : Transiciones::Aceptacion);
    QString asignaciones = QStringLiteral("FechaAceptaRechazaTurno = ?, ComenAceptaRechazaTurno = ?,"
                                          " CveEstatusSegui = ?, CveEstatusAsunto = ?, MensajeSegui = ?,"
                                          " CveUsuario = ?, TipoOperacion = ?, FechaOperacion = ?, AsuntoAceptado = ?");
    QVariantList valores{p.FechaAceptaRechazaTurno, p.ComenAceptaRechazaTurno, t.estatusSegui, t.estatusAsunto,
        t.mensajeSegui, p.CveUsuario, t.tipoOperacion, p.FechaOperacion, t.asuntoAceptado};
    if (p.MarcaEntregaFisica && !p.Rechazo) {
        // Only over "no date": a delivery already recorded is kept.
        asignaciones += QStringLiteral(", FechaEntregaFisica = CASE WHEN FechaEntregaFisica = ? THEN ? ELSE"
                                       " FechaEntregaFisica END");
        // The first value is the one compared and the second the one written: a stored FechaNula
        // becomes 01/01/8888, while another date stays. A NULL also stays, since NULL = ? is not
        // true in SQL.
        valores << Fechas::FechaNula() << QDateTime(QDate(8888, 1, 1), QTime(0, 0));
    }
    enTransaccion(c, [&] {
        // The history is read and locked before the update, so a history that would grow too long
        // throws while the row is still untouched.
        const Asignaciones a = conAntecedentes(c, p.Clave, p.EntradaAntecedentes, {asignaciones, valores}, operacion);
        // The standard acceptance leaves the row in "ACEPTADO" and "SI", so sending it a second
        // time matches no row and throws asuntoModificado.
        actualizaConEstatus(c, a.sql, a.valores, p.Clave, QStringLiteral("CveEstatusSegui = ? AND AsuntoAceptado = ?"),
            {EstatusSegui::TurnadoA, AsuntoAceptado::SinRespuesta}, operacion);
    });
}

void TKMUDatosRespuesta(Conexion &c, const ParametrosTKMUDatosRespuesta &p)
{
    const QString operacion = QStringLiteral("TKMUDatosRespuesta");
    revisaLargos({{p.ReferDoctoRespuesta, 200, "ReferDoctoRespuesta"}, {p.ResumenRespuesta, 1500, "ResumenRespuesta"}},
        operacion);
    if (p.Transicion)
        revisaLargos({{p.TipoDeRespuesta, 15, "TipoDeRespuesta"}}, operacion);
    else
        revisaTipo(p.TipoDeRespuesta, true, operacion);
    const TransicionEstatus &t = p.Transicion ? *p.Transicion : Transiciones::Respuesta;
    QString asignaciones
        = QStringLiteral("ReferDoctoRespuesta = ?, FechaRespuesta = ?, ResumenRespuesta = ?,"
                         " CveEstatusSegui = ?, CveEstatusAsunto = ?, MensajeSegui = ?,"
                         " CveUsuario = ?, TipoOperacion = ?, FechaOperacion = ?, TipoDeRespuesta = ?");
    // Ten values for the ten columns above, in their order. With a history entry and an accepted
    // matter the statement binds 10 + 1 + 3 + 1 = 15 values; with DesdeTramiteArea it is 16, as
    // the guard then has two.
    QVariantList valores{p.ReferDoctoRespuesta, p.FechaRespuesta, p.ResumenRespuesta, t.estatusSegui, t.estatusAsunto,
        t.mensajeSegui, p.CveUsuario, t.tipoOperacion, p.FechaOperacion, p.TipoDeRespuesta};
    enTransaccion(c, [&] {
        const Asignaciones a = conAntecedentes(c, p.Clave, p.EntradaAntecedentes, {asignaciones, valores}, operacion);
        // DesdeTramiteArea alone picks the starting status, independently of Transicion. The
        // second condition is needed because "CONRESPUESTA" by itself would also match a response
        // that was not sent back.
        if (p.DesdeTramiteArea)
            actualizaConEstatus(c, a.sql, a.valores, p.Clave,
                QStringLiteral("CveEstatusSegui = ? AND CveEstatusAsunto = ?"),
                {EstatusSegui::ConRespuesta, EstatusAsunto::TramitArea}, operacion);
        else
            actualizaConEstatus(c, a.sql, a.valores, p.Clave, QStringLiteral("CveEstatusSegui = ?"),
                {EstatusSegui::Aceptado}, operacion);
    });
}

void TKMUDatosConclusion(Conexion &c, const ParametrosTKMUDatosConclusion &p)
{
    const QString operacion = QStringLiteral("TKMUDatosConclusion");
    revisaLargos({{p.ComenActEdoAsunto, 500, "ComenActEdoAsunto"}}, operacion);
    revisaTipo(p.TipoDeRespuesta, false, operacion);
    const TransicionEstatus &t = p.Transicion ? *p.Transicion : Transiciones::Conclusion;
    // No history is added here, so the transaction opened by actualizaConEstatus is enough. The
    // condition and its values are chosen by two separate tests of p.Transicion, which must stay
    // alike: two placeholders with a transition, one without.
    actualizaConEstatus(c,
        QStringLiteral("FechaActEdoAsunto = ?, ComenActEdoAsunto = ?, TipoDeRespuesta = ?, CveEstatusSegui = ?,"
                       " CveEstatusAsunto = ?, MensajeSegui = ?, CveUsuario = ?, TipoOperacion = ?,"
                       " FechaOperacion = ?"),
        {p.FechaActEdoAsunto, p.ComenActEdoAsunto, p.TipoDeRespuesta, t.estatusSegui, t.estatusAsunto, t.mensajeSegui,
            p.CveUsuario, t.tipoOperacion, p.FechaOperacion},
        p.Clave,
        p.Transicion ? QStringLiteral("CveEstatusSegui = ? AND CveEstatusAsunto = ?")
                     : QStringLiteral("CveEstatusSegui = ?"),
        p.Transicion ? QVariantList{EstatusSegui::ConRespuesta, EstatusAsunto::EnTramite}
                     : QVariantList{EstatusSegui::ConRespuesta},
        operacion);
}

void TKMUReactivarAsuntoParaSeguimiento(Conexion &c, const ParametrosTKMUReactivarAsuntoParaSeguimiento &p)
{
    const QString operacion = QStringLiteral("TKMUReactivarAsuntoParaSeguimiento");
    const TransicionEstatus &t = Transiciones::Reactivacion;
    // The wiped dates take this value and the wiped texts become empty, not NULL, because
    // TKMSDatosSeguimiento throws on a follow-up column that is NULL and the matter could no
    // longer be read.
    const QDateTime nula = Fechas::FechaNula();
    // FechaOperacion must stay last in the SET, since the server's time is joined on as SQL text
    // and takes no placeholder. The nine values match the nine placeholders before it.
    actualizaConEstatus(c,
        QStringLiteral("CveEstatusSegui = ?, CveEstatusAsunto = ?, AsuntoAceptado = ?, MensajeSegui = ?,"
                       " ComenAceptaRechazaTurno = '', FechaAceptaRechazaTurno = ?, ReferDoctoRespuesta = '',"
                       " ResumenRespuesta = '', FechaRespuesta = ?, ComenActEdoAsunto = '', FechaActEdoAsunto = ?,"
                       " TipoDeRespuesta = '', CveUsuario = ?, TipoOperacion = ?, FechaOperacion = ")
            + c.dialecto().ahoraEnSentencia(),
        {t.estatusSegui, t.estatusAsunto, t.asuntoAceptado, t.mensajeSegui, nula, nula, nula, p.CveUsuario,
            t.tipoOperacion},
        p.Clave, QStringLiteral("CveEstatusSegui = ?"), {EstatusSegui::ConcluidoC}, operacion);
}
