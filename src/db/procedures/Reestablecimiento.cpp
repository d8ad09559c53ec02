/*
 * Takes a matter back to its freshly captured state by overwriting its row and deleting its
 * internal areas. ReestableceAsunto runs both steps inside its own transaction, the guarded update
 * first, so a matter whose status has moved on throws before any internal area is deleted. The new
 * statuses, message and operation code come from Transiciones::Reestablecido.
 */
#include "db/procedures/Reestablecimiento.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"

void TKMUReestablecerAsunto(Conexion &conexion, const ParametrosTKMUReestablecerAsunto &p)
{
    const QString operacion = QStringLiteral("TKMUReestablecerAsunto");
    const QDateTime nula = Fechas::FechaNula();
    // A null variant is bound as SQL NULL, so the key columns end up with no value instead of an
    // empty text.
    const QVariant sinClave(QMetaType::fromType<QString>());
    const TransicionEstatus &t = Transiciones::Reestablecido;
    enTransaccion(conexion, [&] {
        // Values are bound by position: one no-date value, six null keys, then six no-date values
        // for the remaining date columns, so a column added to the SET needs its value at the same
        // place. CveEstatusSegui is both set and tested; the WHERE compares the status stored
        // before the update.
        const int cambiados = conexion.ejecuta(
            QStringLiteral(
                "UPDATE DetalleDelAsunto SET FechaVencimiento = ?, CveFuncionario = ?, CveCargo = ?, CveArea = ?,"
                " CveDependencia = ?, CveInstruccionAsunto = ?, CvePrioridadAsunto = ?, Indicacion = '',"
                " FechaDeAcuerdo = ?, FechaAceptaRechazaTurno = ?, ComenAceptaRechazaTurno = '',"
                " FechaActEdoAsunto = ?, ComenActEdoAsunto = '', ReferDoctoSecretaria = '', FechaRespuesta = ?,"
                " ReferDoctoRespuesta = '', ResumenRespuesta = '', TurnadoAlSec = '', FechaReturno = ?,"
                " FechaRecordatorio = ?, CveEstatusSegui = ?, CveEstatusAsunto = ?, TipoDeRespuesta = '',"
                " MensajeSegui = ?, TieneArchivoAdjunto = ?, CveUsuario = ?, TipoOperacion = ?, FechaOperacion = ?,"
                " AsuntoAceptado = ?"
                " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ? AND CveEstatusSegui = ?"),
            {nula, sinClave, sinClave, sinClave, sinClave, sinClave, sinClave, nula, nula, nula, nula, nula, nula,
                t.estatusSegui, t.estatusAsunto, t.mensajeSegui, Valores::No, p.CveUsuario, t.tipoOperacion,
                p.FechaOperacion, t.asuntoAceptado, p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt, p.CveEstatusSegui},
            operacion);
        // Zero rows means the key is gone or its status is no longer the one shown.
        if (cambiados != 1)
            throw ErrorBD::asuntoModificado(operacion);
    });
}

void EliminaAreasInternasDelAsunto(Conexion &conexion, const ClaveAsunto &clave)
{
    const QVariantList valores{clave.Folio, clave.Anio, clave.CveAreaEnt};
    const QString operacion = QStringLiteral("eliminar las áreas internas del asunto");
    enTransaccion(conexion, [&] {
        conexion.ejecuta(
            QStringLiteral("DELETE FROM SeguimientoAreaInterna WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"),
            valores, operacion);
        conexion.ejecuta(
            QStringLiteral("DELETE FROM Turno_AreaInterna WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"), valores,
            operacion);
    });
}

void ReestableceAsunto(
    Conexion &conexion, const ClaveAsunto &clave, const QString &CveEstatusSegui, const QString &CveUsuario)
{
    enTransaccion(conexion, [&] {
        TKMUReestablecerAsunto(conexion, {clave, CveEstatusSegui, CveUsuario, conexion.FechaServidor()});
        EliminaAreasInternasDelAsunto(conexion, clave);
    });
}
