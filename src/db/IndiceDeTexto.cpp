#include "db/IndiceDeTexto.h"

#include "db/Conexion.h"

namespace IndiceDeTexto {

namespace {

// Rows copied per statement, so that a long copy (an upgrade) can say how far it went.
constexpr qint64 Parte = 20000;

const QString Operacion = QStringLiteral("poner al día los textos de búsqueda");

const QString CopiaDeTextos
    = QStringLiteral("INSERT OR REPLACE INTO TextoPlegado (CveAreaEnt, Anio, Folio, ReferenciaAsunto, NombreSuscriptor,"
                     " NombreInteresado, ResumenAsunto) SELECT CveAreaEnt, Anio, Folio, sin_acentos(ReferenciaAsunto),"
                     " sin_acentos(NombreSuscriptor), sin_acentos(NombreInteresado), sin_acentos(ResumenAsunto)"
                     " FROM DetalleDelAsunto WHERE ");

// The last row the copy took still holds the matter it held then: the rows were not numbered anew since.
const QString UltimaFilaIntacta
    = QStringLiteral("(SELECT UltimaFila = 0 OR EXISTS (SELECT 1 FROM DetalleDelAsunto a WHERE a.rowid = m.UltimaFila"
                     " AND a.CveAreaEnt = m.CveAreaEntFila AND a.Anio = m.AnioFila AND a.Folio = m.FolioFila)"
                     " FROM BusquedaTextoAlDia m)");

// Numbers the rows that the condition picks (its values first), in the order they were stored, after the last
// number given, and says how many.
qint64 numera(Conexion &conexion, const QString &condicion, const QVariantList &valores)
{
    const qint64 ultimo
        = conexion.valor(QStringLiteral("SELECT UltimoId FROM BusquedaTextoAlDia"), {}, Operacion).toLongLong();
    const qint64 numerados
        = conexion.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET NumeroTexto = n.Numero FROM (SELECT rowid AS"
                                          " Fila, ? + row_number() OVER (ORDER BY rowid) AS Numero FROM"
                                          " DetalleDelAsunto WHERE %1) n WHERE DetalleDelAsunto.rowid = n.Fila")
                               .arg(condicion),
            QVariantList{ultimo} + valores, Operacion);
    conexion.ejecuta(QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimoId = ?"), {ultimo + numerados}, Operacion);
    return numerados;
}

} // namespace

QString indiceDelInicio(const QString &columna)
{
    return QStringLiteral("IX_TextoPlegado_Inicio_") + columna;
}

QString inicioIndizado(const QString &columna)
{
    return QStringLiteral("substr(%1, 1, %2)").arg(columna).arg(CaracteresDelInicio);
}

QString filasPendientes()
{
    return QStringLiteral("SELECT rowid AS Fila FROM DetalleDelAsunto WHERE rowid > (SELECT UltimaFila FROM"
                          " BusquedaTextoAlDia) AND NumeroTexto IS NULL UNION ALL SELECT rowid FROM DetalleDelAsunto"
                          " WHERE NumeroTexto = 0");
}

void alDia(Conexion &conexion, const Avance &avance)
{
    if (conexion.dialecto().esPostgres())
        return;
    // Most searches find nothing to do: they read that much and write nothing. A row above the last one taken is
    // looked for as the newest row's number: asked whether any row lies above it, SQLite may walk a whole index of
    // the matters, which the statistics it keeps (each index's rows counted from a sample) can make look cheaper.
    if (!conexion.enTransaccion()
        && !conexion.existe(QStringLiteral("SELECT 1 WHERE (SELECT max(rowid) FROM DetalleDelAsunto) >"
                                           " (SELECT UltimaFila FROM BusquedaTextoAlDia)"
                                           " OR EXISTS (SELECT 1 FROM DetalleDelAsunto WHERE NumeroTexto = 0)"
                                           " OR EXISTS (SELECT 1 FROM TextoRetirado) OR NOT ")
                + UltimaFilaIntacta,
            {}, Operacion))
        return;
    enTransaccion(conexion, [&] {
        // The keys whose matter changed or went come out first: a key copied below is its current matter's.
        conexion.ejecuta(QStringLiteral("DELETE FROM TextoPlegado WHERE (CveAreaEnt, Anio, Folio) IN"
                                        " (SELECT CveAreaEnt, Anio, Folio FROM TextoRetirado)"),
            {}, Operacion);
        conexion.ejecuta(QStringLiteral("DELETE FROM TextoRetirado"), {}, Operacion);
        const qint64 ultimaFila
            = conexion.valor(QStringLiteral("SELECT UltimaFila FROM BusquedaTextoAlDia"), {}, Operacion).toLongLong();
        // Rows numbered anew (a VACUUM): a matter the copy does not hold may now lie below the last row it took.
        // The whole table is read once for those.
        if (!conexion.valor(QStringLiteral("SELECT ") + UltimaFilaIntacta, {}, Operacion).toBool())
            conexion.ejecuta(
                QStringLiteral("UPDATE DetalleDelAsunto SET NumeroTexto = 0 WHERE NumeroTexto IS NULL AND rowid <= ?"),
                {ultimaFila}, Operacion);
        const qint64 hastaFila
            = conexion.valor(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM DetalleDelAsunto"), {}, Operacion)
                  .toLongLong();
        const qint64 total
            = conexion
                  .valor(QStringLiteral("SELECT (SELECT count(*) FROM DetalleDelAsunto WHERE rowid > ?)"
                                        " + (SELECT count(*) FROM DetalleDelAsunto WHERE NumeroTexto = 0)"),
                      {ultimaFila}, Operacion)
                  .toLongLong();
        qint64 hechas = 0;
        const auto informa = [&] {
            if (avance)
                avance(qMin(hechas, total), total);
        };
        // The matters stored since, a part of the row numbers at a time.
        for (qint64 desde = ultimaFila; desde < hastaFila; desde += Parte) {
            informa();
            const QString partida = QStringLiteral("rowid > ? AND rowid <= ?");
            const QVariantList valores{desde, desde + Parte};
            conexion.ejecuta(CopiaDeTextos + partida, valores, Operacion);
            hechas += numera(conexion, partida, valores);
        }
        // The matters whose key or texts changed, a part at a time: each part numbered leaves the index.
        const QString pendientes = QStringLiteral("rowid IN (SELECT rowid FROM DetalleDelAsunto WHERE NumeroTexto = 0"
                                                  " ORDER BY rowid LIMIT ?)");
        for (;;) {
            informa();
            conexion.ejecuta(CopiaDeTextos + pendientes, {Parte}, Operacion);
            const qint64 numerados = numera(conexion, pendientes, {Parte});
            if (numerados == 0)
                break;
            hechas += numerados;
        }
        // The last row now taken, with its matter's key (none when the table is empty).
        conexion.ejecuta(QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimaFila = ?, (CveAreaEntFila, AnioFila,"
                                        " FolioFila) = (SELECT CveAreaEnt, Anio, Folio FROM DetalleDelAsunto"
                                        " WHERE rowid = ?)"),
            {hastaFila, hastaFila}, Operacion);
        hechas = total;
        informa();
    });
}

QString numeroDelAsuntoNuevo()
{
    return QStringLiteral("(SELECT UltimoId + 1 FROM BusquedaTextoAlDia)");
}

namespace {

const QString OperacionDelAsunto = QStringLiteral("copiar los textos de búsqueda del asunto");
const QString DelAsunto = QStringLiteral("Folio = ? AND Anio = ? AND CveAreaEnt = ?");

// The number just given counted, in one statement with the last row the copy took: when every matter stored since
// that row is copied now (none stored by another program, and the rows not numbered anew since), the copy takes up
// to the newest row, as alDia leaves it, and alDia finds nothing to do. Else the row stays, and alDia copies those
// matters (the one just copied again among them). The newest row is looked up by its number (ordering the rows
// for it had SQLite sort a whole index), and read once (LIMIT keeps the subquery from being copied into each SET).
void cuentaElNumero(Conexion &conexion)
{
    conexion.ejecuta(QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimoId = UltimoId + 1, UltimaFila = iif(n.Sigue,"
                                    " n.Fila, UltimaFila), CveAreaEntFila = iif(n.Sigue, n.CveAreaEnt,"
                                    " CveAreaEntFila), AnioFila = iif(n.Sigue, n.Anio, AnioFila), FolioFila ="
                                    " iif(n.Sigue, n.Folio, FolioFila) FROM (SELECT rowid AS Fila, CveAreaEnt, Anio,"
                                    " Folio, ")
            + UltimaFilaIntacta
            + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM DetalleDelAsunto WHERE rowid > (SELECT UltimaFila FROM"
                             " BusquedaTextoAlDia) AND NumeroTexto IS NULL) AS Sigue FROM DetalleDelAsunto WHERE"
                             " rowid = (SELECT max(rowid) FROM DetalleDelAsunto) LIMIT 1) n"),
        {}, OperacionDelAsunto);
}

} // namespace

void copiaElAsuntoNuevo(Conexion &conexion, const ClaveAsunto &clave)
{
    if (conexion.dialecto().esPostgres())
        return;
    enTransaccion(conexion, [&] {
        conexion.ejecuta(CopiaDeTextos + DelAsunto, clave.valores(), OperacionDelAsunto);
        cuentaElNumero(conexion);
    });
}

void copiaElAsunto(Conexion &conexion, const ClaveAsunto &clave)
{
    if (conexion.dialecto().esPostgres())
        return;
    enTransaccion(conexion, [&] {
        if (conexion.ejecuta(CopiaDeTextos + DelAsunto + QStringLiteral(" AND coalesce(NumeroTexto, 0) = 0"),
                clave.valores(), OperacionDelAsunto)
            == 0)
            return; // held already, or no such matter
        conexion.ejecuta(
            QStringLiteral("UPDATE DetalleDelAsunto SET NumeroTexto = %1 WHERE ").arg(numeroDelAsuntoNuevo())
                + DelAsunto,
            clave.valores(), OperacionDelAsunto);
        cuentaElNumero(conexion);
    });
}

void llena(Conexion &conexion, const Avance &avance)
{
    enTransaccion(conexion, [&] {
        // Read in the table's order, a part at a time, so that the progress can be told.
        const qint64 ultima
            = conexion.valor(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM DetalleDelAsunto"), {}, Operacion)
                  .toLongLong();
        for (qint64 desde = 0; desde < ultima; desde += Parte) {
            if (avance)
                avance(desde, ultima);
            conexion.ejecuta(CopiaDeTextos + QStringLiteral("rowid > ? AND rowid <= ? AND NumeroTexto IS NOT NULL"),
                {desde, desde + Parte}, Operacion);
        }
        if (avance)
            avance(ultima, ultima);
    });
}

} // namespace IndiceDeTexto
