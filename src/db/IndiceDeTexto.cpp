#include "db/IndiceDeTexto.h"

#include "db/Conexion.h"

#include <QSet>

namespace IndiceDeTexto {

namespace {

// Rows indexed per statement, so that a long indexing (an upgrade) can say how far it went.
constexpr qint64 Parte = 20000;

const QString Operacion = QStringLiteral("poner al día el índice de búsqueda");

// A short text's every sequence of three characters; a longer one's, starting at every third character, and the
// last one: together they cover each character, so a row holding the text holds them all. Every sequence of a
// short text (a reference's number) narrows the rows to compare far more than they cost to look up (a few rows
// instead of hundreds at a million matters); a long text's cover is narrow enough.
constexpr qsizetype SecuenciasDeUnTextoCorto = 6;

QStringList cubierta(const QString &texto)
{
    const QList<uint> letras = texto.toUcs4();
    QStringList r;
    const auto agrega = [&](qsizetype desde) {
        r << QString::fromUcs4(reinterpret_cast<const char32_t *>(letras.constData() + desde), MinimoDeCaracteres);
    };
    const qsizetype paso
        = letras.size() - MinimoDeCaracteres + 1 <= SecuenciasDeUnTextoCorto ? 1 : qsizetype(MinimoDeCaracteres);
    qsizetype i = 0;
    for (; i + MinimoDeCaracteres <= letras.size(); i += paso)
        agrega(i);
    if (i < letras.size() && letras.size() >= MinimoDeCaracteres)
        agrega(letras.size() - MinimoDeCaracteres);
    return r;
}

} // namespace

QString consulta(const QString &area, const QStringList &textos)
{
    QStringList secuencias = area.size() >= MinimoDeCaracteres ? cubierta(area) : QStringList();
    for (const QString &t : textos)
        secuencias += cubierta(t);
    QStringList frases;
    QSet<QString> vistas;
    for (QString s : std::as_const(secuencias)) {
        if (vistas.contains(s))
            continue;
        vistas.insert(s);
        // Within a quoted string only '"' is special.
        frases << QLatin1Char('"') + s.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    return frases.join(QStringLiteral(" AND "));
}

QString condicion(const QString &alias)
{
    return QStringLiteral("%1.rowid IN (SELECT rowid FROM DetalleDelAsunto WHERE NumeroTexto IN (SELECT rowid FROM"
                          " BusquedaTexto WHERE BusquedaTexto MATCH ?) UNION ALL SELECT rowid FROM DetalleDelAsunto"
                          " WHERE NumeroTexto IS NULL)")
        .arg(alias);
}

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
        // What the index holds of texts changed: the texts it was given then, under their numbers.
        conexion.ejecuta(QStringLiteral("INSERT INTO BusquedaTexto (BusquedaTexto, rowid, CveAreaEnt, ReferenciaAsunto,"
                                        " NombreSuscriptor, NombreInteresado, ResumenAsunto) SELECT 'delete', Id,"
                                        " CveAreaEnt, ReferenciaAsunto, NombreSuscriptor, NombreInteresado,"
                                        " ResumenAsunto FROM TextoRetirado"),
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
            conexion.ejecuta(QStringLiteral("INSERT INTO BusquedaTexto (rowid, CveAreaEnt, ReferenciaAsunto,"
                                            " NombreSuscriptor, NombreInteresado, ResumenAsunto) SELECT NumeroTexto,"
                                            " CveAreaEnt, sin_acentos(ReferenciaAsunto), sin_acentos(NombreSuscriptor),"
                                            " sin_acentos(NombreInteresado), sin_acentos(ResumenAsunto) FROM"
                                            " DetalleDelAsunto WHERE NumeroTexto > ? AND NumeroTexto <= ?"
                                            " ORDER BY NumeroTexto"),
                {ultimo, ultimo + numerados}, Operacion);
            conexion.ejecuta(
                QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimoId = ?"), {ultimo + numerados}, Operacion);
            hechas = qMin(total, hechas + numerados);
        }
        if (avance)
            avance(total, total);
    });
}

} // namespace IndiceDeTexto
