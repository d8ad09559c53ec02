/*
 * Rewrites the agreement of a routed matter and the set of internal areas that answer for it.
 * CambiaDatosAcuerdo runs the steps in a fixed order: the guarded update of the matter, the
 * removal of the areas that leave, an insert for each area of the new set and, for information
 * only, the conclusion. The guarded update comes first, so a matter that has moved on stops the
 * work before its assignments are touched.
 */
#include "db/procedures/CambioAcuerdo.h"

#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/procedures/Turnos.h"

void TKMUCambioDatosAcuerdo(Conexion &conexion, const ParametrosTKMUCambioDatosAcuerdo &p)
{
    const QString operacion = QStringLiteral("TKMUCambioDatosAcuerdo");
    enTransaccion(conexion, [&] {
        // The status in the same statement: a matter accepted or concluded meanwhile keeps its agreement.
        const int cambiados = conexion.ejecuta(
            QStringLiteral("UPDATE DetalleDelAsunto SET CveInstruccionAsunto = ?, CvePrioridadAsunto = ?,"
                           " Indicacion = ?, CveUsuario = ?, TipoOperacion = ?, FechaOperacion = ?, CveAreaInt = ?"
                           " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ? AND CveEstatusSegui = ?"),
            {p.CveInstruccionAsunto, p.CvePrioridadAsunto, p.Indicacion, p.CveUsuario, TipoOperacion::CambioAcuerdo,
                p.FechaOperacion, Valores::AreaIntJefatura, p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt,
                EstatusSegui::TurnadoA},
            operacion);
        // Zero rows means that the key matches no matter or that its status is no longer TurnadoA;
        // the two are reported alike.
        if (cambiados != 1)
            throw ErrorBD::asuntoModificado(operacion);
    });
}

int TKMDEliminaAreasIntResponsablesDelSeguimiento(
    Conexion &conexion, const ClaveAsunto &clave, const QString &CveArea, const QStringList &quedan)
{
    const QString operacion = QStringLiteral("TKMDEliminaAreasIntResponsablesDelSeguimiento");
    // Both deletes below share this condition and its values, so the columns stay unqualified and
    // the extra EXISTS of the first adds no placeholder.
    QString condicion = QStringLiteral(" WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ? AND CveArea = ?");
    QVariantList valores = clave.valores() + QVariantList{CveArea};
    // Two areas kept give "NOT IN (?, ?)". With none kept the clause is left out, and every
    // internal area of CveArea goes.
    if (!quedan.isEmpty()) {
        condicion += QStringLiteral(" AND CveAreaInt NOT IN (?") + QStringLiteral(", ?").repeated(quedan.size() - 1)
            + QLatin1Char(')');
        for (const QString &areaInt : quedan)
            valores << areaInt;
    }
    // The follow-up goes first because its EXISTS reads the assignments, which the second delete
    // removes.
    return enTransaccion(conexion, [&] {
        // The follow-up that hung on each assignment removed goes with it. A declined area's record, whose
        // assignment is gone already, stays: a new assignment starts without it (TKMIInsertarTurnoAAreasInt).
        conexion.ejecuta(QStringLiteral("DELETE FROM SeguimientoAreaInterna") + condicion
                + QStringLiteral(
                    " AND EXISTS (SELECT 1 FROM Turno_AreaInterna t WHERE t.Folio = SeguimientoAreaInterna.Folio"
                    " AND t.Anio = SeguimientoAreaInterna.Anio AND t.CveAreaEnt = SeguimientoAreaInterna.CveAreaEnt"
                    " AND t.CveArea = SeguimientoAreaInterna.CveArea"
                    " AND t.CveAreaInt = SeguimientoAreaInterna.CveAreaInt)"),
            valores, operacion);
        // The count returned is of assignments, not of follow-ups.
        return conexion.ejecuta(QStringLiteral("DELETE FROM Turno_AreaInterna") + condicion, valores, operacion);
    });
}

bool CambiaDatosAcuerdo(Conexion &conexion, const CambioDeAcuerdo &cambio)
{
    return enTransaccion(conexion, [&] {
        const QDateTime sello = conexion.FechaServidor();
        TKMUCambioDatosAcuerdo(conexion,
            {cambio.Clave, cambio.CveInstruccionAsunto, cambio.CvePrioridadAsunto, cambio.Indicacion, cambio.CveUsuario,
                sello});
        // With A and B recorded and B and C asked for, A is deleted, B stays and the loop runs for
        // B and C. C has no row yet, so naming it among those kept changes nothing.
        TKMDEliminaAreasIntResponsablesDelSeguimiento(conexion, cambio.Clave, cambio.CveArea, cambio.AreasInternas);
        for (const QString &areaInt : cambio.AreasInternas)
            TKMIInsertarTurnoAAreasInt(conexion, {cambio.Clave, areaInt, cambio.CveArea, cambio.CveInstruccionAsunto});
        if (cambio.CveInstruccionAsunto != Valores::InstruccionParaConocimiento)
            return false;
        // The agreement write above kept the matter "TURNADOA".
        TKMUParaConocimiento(
            conexion, conclusionParaConocimiento(cambio.Clave, cambio.CveUsuario, sello, EstatusSegui::TurnadoA));
        return true;
    });
}
