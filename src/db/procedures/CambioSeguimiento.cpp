/*
 * Corrects the follow-up texts of a matter and copies one matter's follow-up onto another. A
 * correction locks the matter, decides whether the texts belong to an internal area or to the
 * matter itself, and writes them there. A clone takes separate calls: LeeSeguimientoAClonar reads
 * the source, RevisaDestinoDeClon classifies the target and TKMUClonarSeguimiento writes. The
 * target is not held between the check and the write, so the write repeats the conditions in its
 * own WHERE.
 */
#include "db/procedures/CambioSeguimiento.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"

#include <QSqlRecord>

namespace {

// Begins with a space so that it can follow WHERE directly. Its three placeholders take
// clave.valores() in order, so those values must sit in the bound list exactly where this text
// sits in the statement.
const QString CondicionClave = QStringLiteral(" Folio = ? AND Anio = ? AND CveAreaEnt = ?");

ErrorBD sinResultado(const QString &texto, const QString &operacion)
{
    return ErrorBD(NumeroError::SinResultado, texto, operacion);
}

// A value the caller relies on: a null one is an error that names the field, never an empty text.
QVariant requerido(const QSqlRecord &r, const char *campo, const QString &operacion)
{
    // A field name that the query did not select also gives a null value here, and so is reported
    // as a matter without that value. An empty text is not null and passes.
    const QVariant v = r.value(QLatin1String(campo));
    if (v.isNull())
        throw sinResultado(QStringLiteral("El asunto no tiene valor en %1.").arg(QLatin1String(campo)), operacion);
    return v;
}

QString textoRequerido(const QSqlRecord &r, const char *campo, const QString &operacion)
{
    return requerido(r, campo, operacion).toString();
}

} // namespace

bool TKMSVerificarSiAsuntoEstaDelegadoAJefatura(Conexion &conexion, const ClaveAsunto &clave, const QString &cveArea)
{
    // The key's three values are bound first, then the area and the head office, following the
    // order of the placeholders.
    return conexion.existe(QStringLiteral("SELECT 1 FROM Turno_AreaInterna WHERE") + CondicionClave
            + QStringLiteral(" AND CveArea = ? AND CveAreaInt = ?"),
        clave.valores() + QVariantList{cveArea, Valores::AreaIntJefatura},
        QStringLiteral("TKMSVerificarSiAsuntoEstaDelegadoAJefatura"));
}

void TKMUDatosSeguimiento(Conexion &conexion, const ParametrosTKMUDatosSeguimiento &p)
{
    const QString operacion = QStringLiteral("TKMUDatosSeguimiento");
    // The boxes take texts of any length: one longer than its column is refused, never stored cut.
    ErrorBD::revisaLargo(p.Textos.ComenAceptaRechazaTurno, 500, "ComenAceptaRechazaTurno", operacion);
    // The lengths are checked before the transaction opens, so a refused text neither locks nor
    // writes a row. A TipoDeRespuesta of 16 characters, for example, stops here.
    ErrorBD::revisaLargo(p.Textos.ReferDoctoRespuesta, 200, "ReferDoctoRespuesta", operacion);
    ErrorBD::revisaLargo(p.Textos.ResumenRespuesta, 1500, "ResumenRespuesta", operacion);
    ErrorBD::revisaLargo(p.Textos.TipoDeRespuesta, 15, "TipoDeRespuesta", operacion);
    ErrorBD::revisaLargo(p.Textos.ComenActEdoAsunto, 500, "ComenActEdoAsunto", operacion);
    enTransaccion(conexion, [&] {
        // The matter's row first, as every write of a matter takes it (Conexion.h): the internal area's row is
        // written before the matter's, which a reset or an internal area's write holding the matter waits for.
        if (!conexion.existe(QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE") + CondicionClave
                    + conexion.dialecto().paraActualizar(),
                p.Clave.valores(), operacion))
            throw sinResultado(QStringLiteral("El asunto no existe."), operacion);
        const TextosSeguimiento &t = p.Textos;
        // This is SQL text, not a value: it enters the statements through %1 and takes no place in
        // the bound lists. The user's texts are bound instead, so a "%1" typed in a comment is
        // never replaced.
        const QString ahora = conexion.dialecto().ahoraEnSentencia();
        // The delegation is looked up only for the head office. Another internal area goes
        // straight to its own follow-up; "000" goes there too if it has a routing row for the
        // matter, and otherwise to the matter's own columns.
        const bool deAreaInterna = p.CveAreaInt != Valores::AreaIntJefatura
            || TKMSVerificarSiAsuntoEstaDelegadoAJefatura(conexion, p.Clave, p.CveArea);
        if (deAreaInterna) {
            // The row is written from the internal area's routing row, so that an area that is not responsible
            // for the matter writes nothing.
            const int filas = conexion.ejecuta(
                QStringLiteral(
                    "INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                    " ComenAceptaRechazaTurno, ReferDoctoRespuesta, Respuesta, TipoDeRespuesta, ComenActEdoAsunto,"
                    " TipoOperacion, CveUsuario, FechaOperacion)"
                    " SELECT Folio, Anio, CveAreaEnt, CveArea, CveAreaInt, ?, ?, ?, ?, ?, ?, ?, %1"
                    " FROM Turno_AreaInterna WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ? AND CveArea = ?"
                    " AND CveAreaInt = ?"
                    " ON CONFLICT (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) DO UPDATE SET"
                    " ComenAceptaRechazaTurno = excluded.ComenAceptaRechazaTurno,"
                    " ReferDoctoRespuesta = excluded.ReferDoctoRespuesta, Respuesta = excluded.Respuesta,"
                    " TipoDeRespuesta = excluded.TipoDeRespuesta, ComenActEdoAsunto = excluded.ComenActEdoAsunto,"
                    " TipoOperacion = excluded.TipoOperacion, CveUsuario = excluded.CveUsuario,"
                    " FechaOperacion = excluded.FechaOperacion")
                    .arg(ahora),
                QVariantList{t.ComenAceptaRechazaTurno, t.ReferDoctoRespuesta, t.ResumenRespuesta, t.TipoDeRespuesta,
                    t.ComenActEdoAsunto, TipoOperacion::CambioSeguimiento, p.CveUsuario}
                    + p.Clave.valores() + QVariantList{p.CveArea, p.CveAreaInt},
                operacion);
            // The count is 1 whether the follow-up was inserted or an existing one was updated
            // through ON CONFLICT. It is 0 when the SELECT found no routing row for the internal
            // area.
            if (filas != 1)
                throw sinResultado(
                    QStringLiteral("El área interna %1 no tiene turnado el asunto.").arg(p.CveAreaInt), operacion);
            // The matter keeps the record of its last operation.
            conexion.ejecuta(
                QStringLiteral("UPDATE DetalleDelAsunto SET TipoOperacion = ?, CveUsuario = ?, FechaOperacion = %1"
                               " WHERE")
                        .arg(ahora)
                    + CondicionClave,
                QVariantList{TipoOperacion::CambioSeguimiento, p.CveUsuario} + p.Clave.valores(), operacion);
            // Leaves only the lambda. The matter's own follow-up texts stay as they were, since
            // the update below is for the other case.
            return;
        }
        // The order of the values differs from the insert above: here ResumenRespuesta comes
        // before ReferDoctoRespuesta. Binding is by position, so one list cannot be reused for the
        // other statement.
        const int filas = conexion.ejecuta(
            QStringLiteral("UPDATE DetalleDelAsunto SET ComenAceptaRechazaTurno = ?, ResumenRespuesta = ?,"
                           " ReferDoctoRespuesta = ?, TipoDeRespuesta = ?, ComenActEdoAsunto = ?, TipoOperacion = ?,"
                           " CveUsuario = ?, FechaOperacion = %1 WHERE")
                    .arg(ahora)
                + CondicionClave,
            QVariantList{t.ComenAceptaRechazaTurno, t.ResumenRespuesta, t.ReferDoctoRespuesta, t.TipoDeRespuesta,
                t.ComenActEdoAsunto, TipoOperacion::CambioSeguimiento, p.CveUsuario}
                + p.Clave.valores(),
            operacion);
        if (filas != 1)
            throw sinResultado(QStringLiteral("El asunto no existe."), operacion);
    });
}

std::optional<SeguimientoAClonar> LeeSeguimientoAClonar(Conexion &conexion, const ClaveAsunto &clave)
{
    const QString operacion = QStringLiteral("recuperar el folio a clonar");
    // The inner join drops a matter whose CveArea is null or is not in Areas, so a matter never
    // routed gives no row, just like a key that does not exist.
    const auto r = conexion.primerRegistro(
        QStringLiteral("SELECT a.ResumenAsunto, a.ResumenRespuesta, a.FechaAceptaRechazaTurno,"
                       " a.ComenAceptaRechazaTurno, a.FechaActEdoAsunto, a.ComenActEdoAsunto, a.FechaRespuesta,"
                       " a.CveEstatusSegui, a.CveEstatusAsunto, a.TipoDeRespuesta, a.MensajeSegui, a.AsuntoAceptado,"
                       " a.CveUsuario, b.CveArea, b.Nombre"
                       " FROM DetalleDelAsunto a JOIN Areas b ON b.CveArea = a.CveArea"
                       " WHERE a.Folio = ? AND a.Anio = ? AND a.CveAreaEnt = ?"),
        clave.valores(), operacion);
    if (!r)
        return std::nullopt;
    SeguimientoAClonar s;
    // These three throw at once when null, so they never reach CampoNulo.
    s.CveArea = textoRequerido(*r, "CveArea", operacion);
    s.Nombre = textoRequerido(*r, "Nombre", operacion);
    s.CveEstatusAsunto = textoRequerido(*r, "CveEstatusAsunto", operacion);
    // The rest may be null in a matter whose follow-up is not finished: the caller refuses such a source
    // after its own checks, naming the first null value.
    const auto valor = [&](const char *campo) {
        // The null is noted on the raw value, before toString() turns it into an empty text. Only
        // the first one is kept, so the order of the calls below decides which field is named:
        // with ResumenRespuesta and FechaRespuesta both null, CampoNulo is "ResumenRespuesta".
        const QVariant v = r->value(QLatin1String(campo));
        if (v.isNull() && s.CampoNulo.isEmpty())
            s.CampoNulo = QLatin1String(campo);
        return v;
    };
    s.ResumenAsunto = valor("ResumenAsunto").toString();
    s.ResumenRespuesta = valor("ResumenRespuesta").toString();
    s.FechaAceptaRechazaTurno = Fechas::desdeBD(valor("FechaAceptaRechazaTurno"));
    s.ComenAceptaRechazaTurno = valor("ComenAceptaRechazaTurno").toString();
    s.FechaActEdoAsunto = Fechas::desdeBD(valor("FechaActEdoAsunto"));
    s.ComenActEdoAsunto = valor("ComenActEdoAsunto").toString();
    s.FechaRespuesta = Fechas::desdeBD(valor("FechaRespuesta"));
    s.CveEstatusSegui = valor("CveEstatusSegui").toString();
    s.TipoDeRespuesta = valor("TipoDeRespuesta").toString();
    s.MensajeSegui = valor("MensajeSegui").toString();
    s.AsuntoAceptado = valor("AsuntoAceptado").toString();
    // Read without valor(), so a null user leaves CampoNulo as it is. It stays a QVariant because
    // TKMUClonarSeguimiento binds it directly, null included.
    s.CveUsuario = r->value(QStringLiteral("CveUsuario"));
    return s;
}

RevisionDeDestino RevisaDestinoDeClon(Conexion &conexion, const ClaveAsunto &clave, const QString &cveArea)
{
    const QString operacion = QStringLiteral("revisar el folio a afectar");
    const auto r
        = conexion.primerRegistro(QStringLiteral("SELECT a.ResumenAsunto, a.CveEstatusSegui, a.CveArea"
                                                 " FROM DetalleDelAsunto a JOIN Areas b ON b.CveArea = a.CveArea"
                                                 " WHERE a.Folio = ? AND a.Anio = ? AND a.CveAreaEnt = ?"),
            clave.valores(), operacion);
    // Starts as NoExisteONoTurnado, which is therefore the answer when the query gives no row.
    RevisionDeDestino revision;
    if (!r)
        return revision;
    // The area is compared before the status is read, so a matter of another area is answered as
    // such even when its status is null, and its summary is left empty.
    if (r->value(QStringLiteral("CveArea")).toString() != cveArea) {
        revision.Estado = DestinoDeClon::DeOtraArea;
        return revision;
    }
    const QString estatus = textoRequerido(*r, "CveEstatusSegui", operacion);
    revision.ResumenAsunto = r->value(QStringLiteral("ResumenAsunto")).toString();
    // Any status other than TurnadoA counts as history, whatever stage it stands for.
    revision.Estado = estatus == EstatusSegui::TurnadoA ? DestinoDeClon::Clonable : DestinoDeClon::ConHistoria;
    return revision;
}

// Copies the source in a single UPDATE, which needs no transaction of its own to be all or
// nothing. It does not look at f.CampoNulo, so the caller must have refused an unfinished source
// before calling. The message comes from p and not from f.MensajeSegui, and p.CveArea only filters
// the target: its area is not rewritten.
void TKMUClonarSeguimiento(Conexion &conexion, const SeguimientoAClonar &f, const ParametrosTKMUClonarSeguimiento &p)
{
    const QString operacion = QStringLiteral("TKMUClonarSeguimiento");
    // The target's status and area in the WHERE: a matter that another workstation accepted or routed
    // elsewhere since it was checked is left alone.
    const int filas = conexion.ejecuta(
        QStringLiteral("UPDATE DetalleDelAsunto SET FechaAceptaRechazaTurno = ?, ComenAceptaRechazaTurno = ?,"
                       " FechaActEdoAsunto = ?, ComenActEdoAsunto = ?, FechaRespuesta = ?, ReferDoctoRespuesta = ?,"
                       " ResumenRespuesta = ?, CveEstatusSegui = ?, CveEstatusAsunto = ?, TipoDeRespuesta = ?,"
                       " MensajeSegui = ?, CveUsuario = ?, TipoOperacion = ?, FechaOperacion = %1, AsuntoAceptado = ?"
                       " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ? AND CveArea = ? AND CveEstatusSegui = ?")
            .arg(conexion.dialecto().ahoraEnSentencia()),
        QVariantList{f.FechaAceptaRechazaTurno, f.ComenAceptaRechazaTurno, f.FechaActEdoAsunto, f.ComenActEdoAsunto,
            f.FechaRespuesta, p.ReferDoctoRespuesta, f.ResumenRespuesta, f.CveEstatusSegui, f.CveEstatusAsunto,
            f.TipoDeRespuesta, p.MensajeSegui, f.CveUsuario, TipoOperacion::Clonado, f.AsuntoAceptado}
            + p.Destino.valores() + QVariantList{p.CveArea, EstatusSegui::TurnadoA},
        operacion);
    // Zero rows covers a target that is gone, in another area or past TurnadoA, all reported
    // alike. Since the target takes the source's status, repeating a clone whose source was past
    // TurnadoA also ends here.
    if (filas != 1)
        throw ErrorBD::asuntoModificado(operacion);
}
