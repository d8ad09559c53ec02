/*
 * Records what one internal area does with a matter: saves its texts, marks it attended or
 * declines it. Each operation runs in one transaction that starts with exigePendiente, which locks
 * the matter and throws when the area can no longer act on it. The area's own row is then written
 * by escribeSeguimiento. Attending and declining end with concluyeSiTodasAtendieron, which has to
 * come after those writes because it counts the areas as they leave them.
 */
#include "db/procedures/SeguimientoAreasInternas.h"

#include "db/Conexion.h"
#include "db/Dominios.h"

namespace {

// Seguimiento.cpp checks the same column against its own 1500, so the two limits have to change
// together.
constexpr int LargoAntecedentes = 1500;

// Locks the matter until the transaction ends (so that two internal areas finishing at once see each other)
// and refuses, as changed by another workstation, a matter that is concluded or gone, or an internal area
// that is no longer responsible for it or has already attended it.
void exigePendiente(Conexion &c, const AreaInternaQueEscribe &q, const QString &operacion)
{
    // The lock is taken on the matter's row because it is the one row that all its internal areas
    // share; their follow-up rows are separate and would not make one wait for another.
    const auto asunto = c.primerRegistro(
        QStringLiteral("SELECT CveEstatusAsunto FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?")
            + c.dialecto().paraActualizar(),
        q.Clave.valores(), operacion);
    if (!asunto || asunto->value(0).toString() == EstatusAsunto::Concluido)
        throw ErrorBD::asuntoModificado(operacion);
    // No record means that the area is not responsible. A responsible area without a follow-up
    // row, or without a status in it, gives '' and counts as pending.
    const auto turno = c.primerRegistro(
        QStringLiteral("SELECT COALESCE(s.CveEstatus, '') FROM Turno_AreaInterna t"
                       " LEFT JOIN SeguimientoAreaInterna s ON s.Folio = t.Folio AND s.Anio = t.Anio"
                       " AND s.CveAreaEnt = t.CveAreaEnt AND s.CveArea = t.CveArea AND s.CveAreaInt = t.CveAreaInt"
                       " WHERE t.Folio = ? AND t.Anio = ? AND t.CveAreaEnt = ? AND t.CveArea = ? AND t.CveAreaInt = ?"),
        q.Clave.valores() + QVariantList{q.CveArea, q.CveAreaInt}, operacion);
    if (!turno || turno->value(0).toString() == EstatusAsunto::Atendido)
        throw ErrorBD::asuntoModificado(operacion);
}

// Writes the internal area's follow-up row, creating it the first time. `asignaciones` are the columns to set,
// each with its value; the operation, the user and the server's time are always recorded.
void escribeSeguimiento(Conexion &c, const AreaInternaQueEscribe &q, const QString &tipoOperacion,
    const QStringList &columnas, const QVariantList &valores, const QString &operacion)
{
    QStringList marcas;
    QStringList actualiza;
    // For the single column CveEstatus this builds "?" and "CveEstatus = excluded.CveEstatus",
    // where excluded is the row the INSERT proposed. Columns not listed keep their stored values
    // on an update. The list must not be empty, or the statement would be left with a stray comma,
    // and it needs one value for each column.
    for (const QString &col : columnas) {
        marcas << QStringLiteral("?");
        actualiza << col + QStringLiteral(" = excluded.") + col;
    }
    const QString ahora = c.dialecto().ahoraEnSentencia();
    // Values are bound in the order of the INSERT: five of the key, those of the columns, the
    // operation and the user; the update part binds none. ON CONFLICT needs a unique constraint on
    // exactly those five columns.
    c.ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt, %1,"
                             " TipoOperacion, CveUsuario, FechaOperacion) VALUES (?, ?, ?, ?, ?, %2, ?, ?, %3)"
                             " ON CONFLICT (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) DO UPDATE SET %4,"
                             " TipoOperacion = excluded.TipoOperacion, CveUsuario = excluded.CveUsuario,"
                             " FechaOperacion = excluded.FechaOperacion")
                  .arg(columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")), ahora,
                      actualiza.join(QStringLiteral(", "))),
        q.Clave.valores() + QVariantList{q.CveArea, q.CveAreaInt} + valores + QVariantList{tipoOperacion, q.CveUsuario},
        operacion);
}

// Stamps the matter itself, whereas escribeSeguimiento stamps only the area's row.
void registraOperacion(
    Conexion &c, const AreaInternaQueEscribe &q, const QString &tipoOperacion, const QString &operacion)
{
    c.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET TipoOperacion = ?, CveUsuario = ?, FechaOperacion = %1"
                             " WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?")
                  .arg(c.dialecto().ahoraEnSentencia()),
        QVariantList{tipoOperacion, q.CveUsuario} + q.Clave.valores(), operacion);
}

// The last attended internal area concludes the matter: when internal areas of the area remain responsible and
// every one of them has attended it.
void concluyeSiTodasAtendieron(Conexion &c, const AreaInternaQueEscribe &q, const QString &operacion)
{
    const auto cuenta = c.primerRegistro(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN s.CveEstatus = 'ATENDIDO' THEN 1 ELSE 0 END)"
                       " FROM Turno_AreaInterna t"
                       " LEFT JOIN SeguimientoAreaInterna s ON s.Folio = t.Folio AND s.Anio = t.Anio"
                       " AND s.CveAreaEnt = t.CveAreaEnt AND s.CveArea = t.CveArea AND s.CveAreaInt = t.CveAreaInt"
                       " WHERE t.Folio = ? AND t.Anio = ? AND t.CveAreaEnt = ? AND t.CveArea = ?"),
        q.Clave.valores() + QVariantList{q.CveArea}, operacion);
    // An aggregate without GROUP BY returns one row even when nothing matches, so the record is
    // there to read. SUM is then NULL, which toInt turns into 0.
    const int responsables = cuenta->value(0).toInt();
    // With 3 responsible areas and 2 attended the matter stays open; with 3 and 3 it is concluded.
    // Zero needs its own test, since 0 of 0 would otherwise count as all attended.
    if (responsables == 0 || cuenta->value(1).toInt() != responsables)
        return;
    const QString ahora = c.dialecto().ahoraEnSentencia();
    // The single arg call fills both places marked %1, so the closing date and the operation date
    // come from the same expression.
    c.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = ?, CveEstatusAsunto = ?,"
                             " FechaActEdoAsunto = %1, MensajeSegui = ?, TipoOperacion = ?, CveUsuario = ?,"
                             " FechaOperacion = %1 WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?")
                  .arg(ahora),
        QVariantList{EstatusSegui::ConcluidoA, EstatusAsunto::Concluido, Mensajes::AtendidoPorTodas,
            TipoOperacion::Conclusion, q.CveUsuario}
            + q.Clave.valores(),
        operacion);
}

void marcaAtendido(Conexion &c, const AreaInternaQueEscribe &q, const QString &tipoOperacion, const QString &operacion)
{
    enTransaccion(c, [&] {
        exigePendiente(c, q, operacion);
        // The status must be written before the count, or the last area to attend would still find
        // itself pending. tipoOperacion marks only the area's row; if the matter is concluded, it
        // gets Conclusion.
        escribeSeguimiento(c, q, tipoOperacion, {QStringLiteral("CveEstatus")}, {EstatusAsunto::Atendido}, operacion);
        concluyeSiTodasAtendieron(c, q, operacion);
    });
}

} // namespace

void TKMUComplementarSeguimiento(Conexion &conexion, const AreaInternaQueEscribe &quien, const TextosSeguimiento &t)
{
    const QString operacion = QStringLiteral("TKMUComplementarSeguimiento");
    enTransaccion(conexion, [&] {
        exigePendiente(conexion, quien, operacion);
        // Columns and values pair up by position, and ResumenRespuesta goes into the column
        // Respuesta. CveEstatus is not among them, so the area stays pending and can save its
        // texts again.
        escribeSeguimiento(conexion, quien, TipoOperacion::Complemento,
            {QStringLiteral("ComenAceptaRechazaTurno"), QStringLiteral("Respuesta"),
                QStringLiteral("ReferDoctoRespuesta"), QStringLiteral("TipoDeRespuesta"),
                QStringLiteral("ComenActEdoAsunto")},
            {t.ComenAceptaRechazaTurno, t.ResumenRespuesta, t.ReferDoctoRespuesta, t.TipoDeRespuesta,
                t.ComenActEdoAsunto},
            operacion);
        registraOperacion(conexion, quien, TipoOperacion::Complemento, operacion);
    });
}

void TKMUParaConocimientoEnAreaInt(Conexion &conexion, const AreaInternaQueEscribe &quien)
{
    marcaAtendido(conexion, quien, TipoOperacion::ParaConocimiento, QStringLiteral("TKMUParaConocimientoEnAreaInt"));
}

void TKMUActualizarSeguiEnAreaInterna(Conexion &conexion, const AreaInternaQueEscribe &quien)
{
    marcaAtendido(conexion, quien, TipoOperacion::Conclusion, QStringLiteral("TKMUActualizarSeguiEnAreaInterna"));
}

void TKMUDeclinarSeguimiento(Conexion &conexion, const AreaInternaQueEscribe &quien, const QString &antecedentes)
{
    const QString operacion = QStringLiteral("TKMUDeclinarSeguimiento");
    enTransaccion(conexion, [&] {
        exigePendiente(conexion, quien, operacion);
        // Needs no locking clause, because exigePendiente already holds the matter's row in this
        // transaction and the history cannot change before the update below.
        const QString previos = conexion
                                    .valor(QStringLiteral("SELECT Antecedentes FROM DetalleDelAsunto WHERE Folio = ?"
                                                          " AND Anio = ? AND CveAreaEnt = ?"),
                                        quien.Clave.valores(), operacion)
                                    .toString();
        // A NULL history reads as empty and gives the reason alone. The line feed counts: 1450
        // stored characters and a reason of 50 make 1501, which is refused before anything is
        // written.
        const QString historia = previos.isEmpty() ? antecedentes : previos + QLatin1Char('\n') + antecedentes;
        if (historia.size() > LargoAntecedentes)
            throw ErrorBD(NumeroError::DatoInvalido,
                QStringLiteral("Los antecedentes del asunto pasarían de %1 caracteres con la razón de la declinación;"
                               " no se declinó el asunto.")
                    .arg(LargoAntecedentes),
                operacion);
        // Only the reason goes into the area's row, not the whole history. That row remains after
        // the area's Turno_AreaInterna row is deleted below.
        escribeSeguimiento(
            conexion, quien, TipoOperacion::Declinacion, {QStringLiteral("Declinacion")}, {antecedentes}, operacion);
        conexion.ejecuta(QStringLiteral("DELETE FROM Turno_AreaInterna WHERE Folio = ? AND Anio = ? AND CveAreaEnt = ?"
                                        " AND CveArea = ? AND CveAreaInt = ?"),
            quien.Clave.valores() + QVariantList{quien.CveArea, quien.CveAreaInt}, operacion);
        conexion.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET Antecedentes = ? WHERE Folio = ? AND Anio = ?"
                                        " AND CveAreaEnt = ?"),
            QVariantList{historia} + quien.Clave.valores(), operacion);
        registraOperacion(conexion, quien, TipoOperacion::Declinacion, operacion);
        // Runs after the delete, so the declining area no longer counts: if the only other area
        // has attended, the matter is concluded; if none remains, it stays open. It also follows
        // registraOperacion, so that a conclusion leaves its own operation on the matter.
        concluyeSiTodasAtendieron(conexion, quien, operacion);
    });
}
