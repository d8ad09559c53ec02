/*
 * Routes a matter to an official and, with it, to copies and internal areas, and supplies the
 * lookups needed to choose them. turnaAsunto is the full save: in one transaction it writes the
 * routing, concludes the matter at once when it is only for information, and then adds the copies
 * and internal areas. Status changes name the expected status in their UPDATE and treat any count
 * but one row as a matter modified meanwhile. delegaSeguimiento is the later path, for a matter
 * still routed and not accepted, and shares the insertion of internal areas with the save.
 * Searches by name are built by porNombre.
 */
#include "db/procedures/Turnos.h"

#include "db/Campos.h"
#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/Fechas.h"
#include "db/procedures/CambioAcuerdo.h"

#include <QSqlRecord>

namespace {

using Campos::texto;

// A date of the agreement kept as a day (due date, reminder); no date is the no-date value.
QDateTime dia(const QDateTime &fecha)
{
    // Only the calendar date is passed on, so 09:15 and 17:40 of the same day store the same
    // value.
    return fecha.isValid() ? Fechas::inicioDelDia(fecha.date()) : Fechas::FechaNula();
}

// A receiver's key the catalog leaves empty (an official without post, area or body) is stored as none.
QVariant claveONula(const QString &clave)
{
    // A null variant that still carries the string type is bound as SQL NULL; binding the empty
    // text itself would store a key that matches nothing in the catalog.
    return clave.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(clave);
}

QDateTime oNula(const QDateTime &fecha)
{
    // Unlike dia, this keeps the time of day, which the stamps of an operation need.
    return fecha.isValid() ? fecha : Fechas::FechaNula();
}

// Holds no WHERE, so each statement has to write it before adding this text.
const QString CondicionClave = QStringLiteral(" Folio = ? AND Anio = ? AND CveAreaEnt = ?");

// The rows of a catalog by Nombre (then by key), only those whose name holds the text when one is given.
ConsultaConValores porNombre(const Dialecto &d, const QString &select, const QString &clave, const QString &texto)
{
    // The text of the query and its values grow together, so an empty search has neither the
    // condition nor a value to bind.
    ConsultaConValores consulta{select, {}};
    if (!texto.isEmpty()) {
        // The same accent function wraps the column and the placeholder, so both sides are
        // compared in the same form. The ESCAPE clause makes the backslash the escape character of
        // the pattern.
        consulta.sql += QStringLiteral(" WHERE %1 LIKE %2 ESCAPE '\\'")
                            .arg(d.sinAcentos(QStringLiteral("Nombre")), d.sinAcentos(QStringLiteral("?")));
        consulta.valores << Dialecto::patronQueContiene(texto);
    }
    // The key breaks ties, so people or areas with the same name keep a stable order between
    // reads.
    consulta.sql += QStringLiteral(" ORDER BY Nombre, %1").arg(clave);
    return consulta;
}

} // namespace

void TKMUDatosAcuerdo(Conexion &c, const ParametrosTKMUDatosAcuerdo &p)
{
    const QString operacion = QStringLiteral("TKMUDatosAcuerdo");
    const TransicionEstatus &t = Transiciones::Turnado;
    // The status is checked in the UPDATE itself, so that of two workstations routing the matter at once the
    // second changes no row instead of overwriting the first one's routing.
    const int filas = enTransaccion(c, [&] {
        // The values follow the column order of the SET list, then the key, then the expected
        // status. A column added to the list needs its value at the same position. Post, area and
        // body may be null; the official's key is bound as given.
        return c.ejecuta(
            QStringLiteral("UPDATE DetalleDelAsunto SET FechaVencimiento = ?, CveFuncionario = ?, CveCargo = ?,"
                           " CveArea = ?, CveDependencia = ?, CveInstruccionAsunto = ?, CvePrioridadAsunto = ?,"
                           " Indicacion = ?, FechaDeAcuerdo = ?, TurnadoAlSec = ?, CveEstatusAsunto = ?,"
                           " CveEstatusSegui = ?, MensajeSegui = ?, CveUsuario = ?, TipoOperacion = ?,"
                           " FechaOperacion = ?, AsuntoAceptado = ?, FechaRecordatorio = ?, CveAreaInt = ?"
                           " WHERE")
                + CondicionClave + QStringLiteral(" AND CveEstatusSegui = ?"),
            {dia(p.FechaVencimiento), p.CveFuncionario, claveONula(p.CveCargo), claveONula(p.CveArea),
                claveONula(p.CveDependencia), p.CveInstruccionAsunto, p.CvePrioridadAsunto, p.Indicacion,
                oNula(p.FechaDeAcuerdo), p.TurnadoAlSec, t.estatusAsunto, t.estatusSegui, t.mensajeSegui, p.CveUsuario,
                t.tipoOperacion, oNula(p.FechaOperacion), t.asuntoAceptado, dia(p.FechaRecordatorio), p.CveAreaInt,
                p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt, EstatusSegui::ParaTurnar},
            operacion);
    });
    // Zero rows means that the matter is gone or no longer ParaTurnar. When called from
    // turnaAsunto, the error also leaves the outer transaction.
    if (filas != 1)
        throw ErrorBD::asuntoModificado(operacion);
}

void TKMUParaConocimiento(Conexion &c, const ParametrosTKMUParaConocimiento &p)
{
    const QString operacion = QStringLiteral("TKMUParaConocimiento");
    // An empty status would be compared with the row and end as a modified matter, which would
    // hide that the caller forgot to fill the field.
    if (p.EstatusSeguiMostrado.isEmpty())
        throw ErrorBD(
            NumeroError::DatoInvalido, QStringLiteral("Falta el estado del asunto que se mostró."), operacion);
    const TransicionEstatus &t = Transiciones::ParaConocimiento;
    const int filas = enTransaccion(c, [&] {
        // The routing columns (official, post, area, body and due date) are not in this list, so a
        // matter concluded this way still shows to whom it was routed.
        return c.ejecuta(
            QStringLiteral("UPDATE DetalleDelAsunto SET CveInstruccionAsunto = ?, ComenAceptaRechazaTurno = ?,"
                           " FechaAceptaRechazaTurno = ?, ResumenRespuesta = ?, ReferDoctoRespuesta = ?,"
                           " FechaRespuesta = ?, ComenActEdoAsunto = ?, FechaActEdoAsunto = ?, CveEstatusSegui = ?,"
                           " CveEstatusAsunto = ?, MensajeSegui = ?, TipoOperacion = ?, FechaOperacion = ?,"
                           " CveUsuario = ? WHERE")
                + CondicionClave + QStringLiteral(" AND CveEstatusSegui = ?"),
            {p.CveInstruccionAsunto, p.ComenAceptaRechazaTurno, oNula(p.FechaAceptaRechazaTurno), p.ResumenRespuesta,
                p.ReferDoctoRespuesta, oNula(p.FechaRespuesta), p.ComenActEdoAsunto, oNula(p.FechaActEdoAsunto),
                t.estatusSegui, t.estatusAsunto, t.mensajeSegui, t.tipoOperacion, oNula(p.FechaOperacion), p.CveUsuario,
                p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt, p.EstatusSeguiMostrado},
            operacion);
    });
    if (filas != 1)
        throw ErrorBD::asuntoModificado(operacion);
}

// Fills the parameters of TKMUParaConocimiento for a matter that needs no response. The acceptance
// and response dates are set to no-date because neither step took place, while the conclusion and
// the operation share the caller's stamp. Comments and references not set here stay empty.
ParametrosTKMUParaConocimiento conclusionParaConocimiento(
    const ClaveAsunto &clave, const QString &cveUsuario, const QDateTime &sello, const QString &estatusSeguiMostrado)
{
    ParametrosTKMUParaConocimiento p;
    p.Clave = clave;
    p.CveInstruccionAsunto = Valores::InstruccionParaConocimiento;
    p.FechaAceptaRechazaTurno = Fechas::FechaNula();
    p.ResumenRespuesta = QStringLiteral("Para conocimiento.");
    p.FechaRespuesta = Fechas::FechaNula();
    p.ComenActEdoAsunto = QStringLiteral("Concluído por ser solo para conocimiento.");
    p.FechaActEdoAsunto = sello;
    p.FechaOperacion = sello;
    p.CveUsuario = cveUsuario;
    p.EstatusSeguiMostrado = estatusSeguiMostrado;
    return p;
}

void TKMICopiaFuncionario(Conexion &c, const ParametrosTKMICopiaFuncionario &p)
{
    // A copy already recorded for the official is skipped by the conflict clause, so a repeated
    // key in the list does not make the save fail.
    c.ejecuta(QStringLiteral("INSERT INTO CopiaFuncionario (cveFuncionario, Folio, Anio, CveAreaEnt)"
                             " VALUES (?, ?, ?, ?) ON CONFLICT DO NOTHING"),
        {p.CveFuncionario, p.Clave.Folio, p.Clave.Anio, p.Clave.CveAreaEnt}, QStringLiteral("TKMICopiaFuncionario"));
}

void TKMIInsertarTurnoAAreasInt(Conexion &c, const ParametrosTKMIInsertarTurnoAAreasInt &p)
{
    const QString operacion = QStringLiteral("TKMIInsertarTurnoAAreasInt");
    // One list serves the INSERT and the DELETE, so both name their columns in the same order:
    // matter, owning area, internal area. It relies on valores() giving Folio, Anio and CveAreaEnt
    // in that order.
    const QVariantList clave = p.Clave.valores() + QVariantList{p.CveArea, p.CveAreaInt};
    enTransaccion(c, [&] {
        // The count tells the two cases apart: 1 for a new assignment, 0 when the row was already
        // there. In the second case the follow-up is kept, so saving the same assignment again
        // does not lose the internal area's work.
        const int nuevas
            = c.ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt)"
                                       " VALUES (?, ?, ?, ?, ?) ON CONFLICT DO NOTHING"),
                clave, operacion);
        // An internal area given the matter anew starts pending: a follow-up left by an earlier assignment (one
        // it declined, or one removed before removals took their follow-up along) is not its follow-up now.
        if (nuevas == 1)
            c.ejecuta(QStringLiteral("DELETE FROM SeguimientoAreaInterna WHERE Folio = ? AND Anio = ?"
                                     " AND CveAreaEnt = ? AND CveArea = ? AND CveAreaInt = ?"),
                clave, operacion);
    });
}

void delegaSeguimiento(Conexion &c, const DelegacionDeSeguimiento &d)
{
    const QString operacion = QStringLiteral("delegaSeguimiento");
    enTransaccion(c, [&] {
        // Takes the matter's row while it is still routed and not accepted, so that no acceptance slips in
        // between the check and the writes.
        const int filas
            = c.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = CveEstatusSegui WHERE")
                    + CondicionClave + QStringLiteral(" AND CveEstatusSegui = ?"),
                {d.Clave.Folio, d.Clave.Anio, d.Clave.CveAreaEnt, EstatusSegui::TurnadoA}, operacion);
        // An accepted, answered or concluded matter ends here as well as a missing one, before any
        // internal area is touched.
        if (filas != 1)
            throw ErrorBD::asuntoModificado(operacion);
        // Must come before the insertions: an assignment still present after this step is not
        // inserted anew and so keeps its follow-up, while one that was removed and is given again
        // starts pending.
        TKMDEliminaAreasIntResponsablesDelSeguimiento(c, d.Clave, d.CveArea, d.AreasInternas);
        // The internal area comes before its owning area in these parameters, the reverse of the
        // table's column order. Both are texts, so the compiler would not notice a swap.
        for (const QString &areaInt : d.AreasInternas)
            TKMIInsertarTurnoAAreasInt(c, {d.Clave, areaInt, d.CveArea, Valores::InstruccionDelegacion});
    });
}

QDateTime turnaAsunto(Conexion &c, const TurnoDelAsunto &turno)
{
    // The calls below open their own transactions, nested in this one, so an error in any of them,
    // even in the last internal area, undoes the routing too.
    return enTransaccion(c, [&] {
        // One stamp for every "now" of the save, read inside the transaction that writes it.
        const QDateTime sello = c.FechaServidor();
        // A copy is needed because the caller's data is constant. Agreement and operation dates
        // set by the caller are replaced by the server's stamp, so a workstation with a wrong
        // clock does not affect them.
        ParametrosTKMUDatosAcuerdo acuerdo = turno.Acuerdo;
        acuerdo.FechaDeAcuerdo = sello;
        acuerdo.FechaOperacion = sello;
        TKMUDatosAcuerdo(c, acuerdo);
        // The order matters: the routing expects ParaTurnar and the conclusion expects TurnadoA,
        // so concluding first would change no row and be reported as a modified matter.
        if (acuerdo.CveInstruccionAsunto == Valores::InstruccionParaConocimiento)
            TKMUParaConocimiento(
                c, conclusionParaConocimiento(acuerdo.Clave, acuerdo.CveUsuario, sello, EstatusSegui::TurnadoA));
        for (const QString &funcionario : turno.Copias)
            TKMICopiaFuncionario(c, {acuerdo.Clave, funcionario});
        // Internal areas are assigned under the user's own area, not under the area of the
        // official who receives the matter.
        for (const QString &areaInt : turno.AreasInternas)
            TKMIInsertarTurnoAAreasInt(c, {acuerdo.Clave, areaInt, turno.CveAreaUsuario, acuerdo.CveInstruccionAsunto});
        // The caller gets the exact stamp that was written and needs no second read of the
        // server's clock.
        return sello;
    });
}

QList<AreaEnLista> TKMSObtenerTodoDeArea(Conexion &c, const QString &texto)
{
    const ConsultaConValores consulta = porNombre(
        c.dialecto(), QStringLiteral("SELECT Nombre, CveArea FROM Areas"), QStringLiteral("CveArea"), texto);
    // Name and key are read by position, so the column order of the SELECT above must match
    // AreaEnLista.
    QSqlQuery q = c.consulta(consulta.sql, consulta.valores, QStringLiteral("TKMSObtenerTodoDeArea"));
    QList<AreaEnLista> areas;
    while (q.next())
        areas.append({q.value(0).toString(), q.value(1).toString()});
    return areas;
}

// Finds the official who heads an area. No key links the two, so the responsible person's name in
// the area's AreaIntJefatura row is matched with the names of the officials of that same area.
std::optional<TitularDelArea> TKMSObtenerDatosDeTurnoXCveDeArea(Conexion &c, const QString &cveArea)
{
    const Dialecto &d = c.dialecto();
    // Names are compared trimmed and without accents, as they are typed separately in two tables.
    // A blank responsible is excluded, since it would match an official with a blank name. If two
    // officials share the name, the one with the lowest key is taken. The joins to post and body
    // are left joins, so a head lacking either is still found.
    const auto r = c.primerRegistro(
        QStringLiteral("SELECT f.Nombre AS NombreFunc, f.CveFuncionario, cg.Descripcion AS DescripCargo, f.CveCargo,"
                       " a.Nombre AS NombreArea, dp.Nombre AS NombreDependencia, f.CveDependencia, a.Domicilio,"
                       " a.Telefono"
                       " FROM Areas a"
                       " JOIN AreasInternas j ON j.CveArea = a.CveArea AND j.CveAreaInt = ?"
                       " JOIN Funcionarios f ON f.CveArea = a.CveArea AND %1 = %2"
                       " LEFT JOIN Cargos cg ON cg.CveCargo = f.CveCargo"
                       " LEFT JOIN Dependencias dp ON dp.CveDependencia = f.CveDependencia"
                       " WHERE a.CveArea = ? AND trim(j.NomResponsable) <> ''"
                       " ORDER BY f.CveFuncionario")
            .arg(
                d.sinAcentos(QStringLiteral("trim(f.Nombre)")), d.sinAcentos(QStringLiteral("trim(j.NomResponsable)"))),
        {Valores::AreaIntJefatura, cveArea}, QStringLiteral("TKMSObtenerDatosDeTurnoXCveDeArea"));
    // Nothing is returned for an unknown area, for one with no responsible recorded, and for one
    // whose responsible matches no official of the area.
    if (!r)
        return std::nullopt;
    // Fields are read by name here, which is why the three Nombre columns and the post's
    // description carry aliases.
    return TitularDelArea{texto(*r, "NombreFunc"), texto(*r, "CveFuncionario"), texto(*r, "DescripCargo"),
        texto(*r, "CveCargo"), texto(*r, "NombreArea"), texto(*r, "NombreDependencia"), texto(*r, "CveDependencia"),
        texto(*r, "Domicilio"), texto(*r, "Telefono")};
}

// Returns the query without running it, with its text and values kept together. The key is
// selected first and the name second, the reverse of the area list.
ConsultaConValores consultaFuncionarios(const Dialecto &dialecto, const QString &texto)
{
    return porNombre(dialecto, QStringLiteral("SELECT CveFuncionario, Nombre FROM Funcionarios"),
        QStringLiteral("CveFuncionario"), texto);
}

QList<FuncionarioEnLista> funcionariosPorNombre(Conexion &c, const QString &texto)
{
    const ConsultaConValores consulta = consultaFuncionarios(c.dialecto(), texto);
    QSqlQuery q = c.consulta(consulta.sql, consulta.valores, QStringLiteral("leer los funcionarios"));
    QList<FuncionarioEnLista> lista;
    // Relies on the column order of consultaFuncionarios, key and then name; changing that SELECT
    // means changing this line too.
    while (q.next())
        lista.append({q.value(0).toString(), q.value(1).toString()});
    return lista;
}
