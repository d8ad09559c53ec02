/*
 * Reads the stored response and conclusion of a matter and writes corrections over them. The three
 * public writes only choose the columns and their values; one shared helper adds the operation
 * stamp and the key, runs the UPDATE in a transaction and throws unless one row changed. No status
 * is tested before writing: the read returns the follow-up status for the caller to judge by.
 */
#include "db/procedures/CorreccionDeSeguimiento.h"

#include "db/Campos.h"
#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"

#include <QSqlRecord>

namespace {

using Campos::texto;

// One UPDATE of the matter's row with the columns given, stamped "CC" by the user at the server's time.
void corrige(
    Conexion &c, const CorreccionDeSegui &d, const QString &columnas, QVariantList valores, const QString &operacion)
{
    // The placeholders are positional: first the caller's values for columnas, then operation and
    // user, then the key. Four columns make nine values, three make eight.
    valores << TipoOperacion::CorreccionSeguimiento << d.CveUsuario << d.Clave.Folio << d.Clave.Anio
            << d.Clave.CveAreaEnt;
    enTransaccion(c, [&] {
        // columnas becomes part of the statement's text, so it has to be fixed text from this
        // code; data travels only in valores.
        const int filas = c.ejecuta(
            QStringLiteral("UPDATE DetalleDelAsunto SET %1, TipoOperacion = ?, CveUsuario = ?, FechaOperacion = %2"
                           " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?")
                .arg(columnas, c.dialecto().ahoraEnSentencia()),
            valores, operacion);
        if (filas != 1)
            throw ErrorBD(NumeroError::SinResultado,
                QStringLiteral("No existe el asunto con el folio %1 del año %2 del área %3.")
                    .arg(d.Clave.Folio, d.Clave.Anio, d.Clave.CveAreaEnt),
                operacion);
    });
}

// Both writes that use this list give their values in this same order. A change here needs one in
// each of them, or the texts land in one another's columns.
const QString ColumnasDeRespuestaYConclusion
    = QStringLiteral("ComenActEdoAsunto = ?, ReferDoctoRespuesta = ?, ResumenRespuesta = ?, TipoDeRespuesta = ?");

} // namespace

std::optional<DatosDeSegui> QRVSObtenerDatosDeSegui(Conexion &c, const ClaveAsunto &clave)
{
    const auto r = c.primerRegistro(
        QStringLiteral("SELECT CveEstatusSegui, ResumenRespuesta, ReferDoctoRespuesta, ComenActEdoAsunto,"
                       " TipoDeRespuesta FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
        {clave.Folio, clave.Anio, clave.CveAreaEnt}, QStringLiteral("QRVSObtenerDatosDeSegui"));
    if (!r)
        return std::nullopt;
    // Filled by position: the order has to follow the fields of DatosDeSegui, and as all are
    // QString the compiler would not notice a swap.
    return DatosDeSegui{texto(*r, "CveEstatusSegui"), texto(*r, "ResumenRespuesta"), texto(*r, "ReferDoctoRespuesta"),
        texto(*r, "ComenActEdoAsunto"), texto(*r, "TipoDeRespuesta")};
}

void TKMUDatosSeguimientoArea(Conexion &c, const CorreccionDeSegui &d)
{
    corrige(c, d, ColumnasDeRespuestaYConclusion,
        {d.ComenActEdoAsunto, d.ReferDoctoRespuesta, d.ResumenRespuesta, d.TipoDeRespuesta},
        QStringLiteral("TKMUDatosSeguimientoArea"));
}

void TKMUDatosSeguimientoSP(Conexion &c, const CorreccionDeSegui &d)
{
    // ComenActEdoAsunto is ignored, and the matter's own ReferDoctoRespuesta column keeps its
    // value.
    corrige(c, d, QStringLiteral("ReferDoctoSecretaria = ?, ResumenRespuesta = ?, TipoDeRespuesta = ?"),
        {d.ReferDoctoRespuesta, d.ResumenRespuesta, d.TipoDeRespuesta}, QStringLiteral("TKMUDatosSeguimientoSP"));
}

void QRVUActualizarDatosDeSegui(Conexion &c, const CorreccionDeSegui &d)
{
    corrige(c, d, ColumnasDeRespuestaYConclusion,
        {d.ComenActEdoAsunto, d.ReferDoctoRespuesta, d.ResumenRespuesta, d.TipoDeRespuesta},
        QStringLiteral("QRVUActualizarDatosDeSegui"));
}
