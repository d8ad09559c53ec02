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

} // namespace

void alDia(Conexion &conexion, const Avance &avance)
{
    if (conexion.dialecto().esPostgres())
        return;
    // Most searches find nothing to do: they read that much and write nothing.
    if (!conexion.enTransaccion()
        && !conexion.existe(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM DetalleDelAsunto WHERE NumeroTexto"
                                           " IS NULL) OR EXISTS (SELECT 1 FROM TextoRetirado)"),
            {}, Operacion))
        return;
    enTransaccion(conexion, [&] {
        // The keys whose matter changed or went come out first: a key copied below is its current matter's.
        conexion.ejecuta(QStringLiteral("DELETE FROM TextoPlegado WHERE (CveAreaEnt, Anio, Folio) IN"
                                        " (SELECT CveAreaEnt, Anio, Folio FROM TextoRetirado)"),
            {}, Operacion);
        conexion.ejecuta(QStringLiteral("DELETE FROM TextoRetirado"), {}, Operacion);
        const qint64 total
            = conexion
                  .valor(
                      QStringLiteral("SELECT count(*) FROM DetalleDelAsunto WHERE NumeroTexto IS NULL"), {}, Operacion)
                  .toLongLong();
        for (qint64 hechas = 0; hechas < total;) {
            if (avance)
                avance(hechas, total);
            const qint64 ultimo
                = conexion.valor(QStringLiteral("SELECT UltimoId FROM BusquedaTextoAlDia"), {}, Operacion).toLongLong();
            // The next numbers, in the order the matters were stored.
            const qint64 numerados
                = conexion.ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET NumeroTexto = n.Numero FROM (SELECT"
                                                  " Fila, ? + row_number() OVER (ORDER BY Fila) AS Numero FROM"
                                                  " (SELECT rowid AS Fila FROM DetalleDelAsunto WHERE NumeroTexto IS"
                                                  " NULL ORDER BY rowid LIMIT ?)) n WHERE DetalleDelAsunto.rowid ="
                                                  " n.Fila"),
                    {ultimo, Parte}, Operacion);
            if (numerados == 0)
                break;
            conexion.ejecuta(CopiaDeTextos + QStringLiteral("NumeroTexto > ? AND NumeroTexto <= ?"),
                {ultimo, ultimo + numerados}, Operacion);
            conexion.ejecuta(
                QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimoId = ?"), {ultimo + numerados}, Operacion);
            hechas = qMin(total, hechas + numerados);
        }
        if (avance)
            avance(total, total);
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
        alDia(conexion, avance);
    });
}

} // namespace IndiceDeTexto
