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
    return QStringLiteral("(%1.Folio, %1.Anio, %1.CveAreaEnt) IN (SELECT t.Folio, t.Anio, t.CveAreaEnt FROM"
                          " ClaveTexto t WHERE t.Id IN (SELECT rowid FROM BusquedaTexto WHERE BusquedaTexto MATCH ?"
                          " UNION ALL SELECT Id FROM ClaveTexto WHERE Id > (SELECT UltimoId FROM"
                          " BusquedaTextoAlDia)))")
        .arg(alias);
}

void alDia(Conexion &conexion, const Avance &avance)
{
    if (conexion.dialecto().esPostgres())
        return;
    // Most searches find nothing to do: they read that much and write nothing.
    if (!conexion.enTransaccion()
        && !conexion.existe(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM ClaveTexto WHERE Id > (SELECT"
                                           " UltimoId FROM BusquedaTextoAlDia)) OR EXISTS (SELECT 1 FROM"
                                           " TextoRetirado)"),
            {}, Operacion))
        return;
    enTransaccion(conexion, [&] {
        const qint64 ultimo
            = conexion.valor(QStringLiteral("SELECT UltimoId FROM BusquedaTextoAlDia"), {}, Operacion).toLongLong();
        // What the index holds of texts written over: the texts it was given then, under their old numbers.
        conexion.ejecuta(QStringLiteral("INSERT INTO BusquedaTexto (BusquedaTexto, rowid, CveAreaEnt, ReferenciaAsunto,"
                                        " NombreSuscriptor, NombreInteresado, ResumenAsunto) SELECT 'delete', Id,"
                                        " CveAreaEnt, ReferenciaAsunto, NombreSuscriptor, NombreInteresado,"
                                        " ResumenAsunto FROM TextoRetirado WHERE Id <= ?"),
            {ultimo}, Operacion);
        conexion.ejecuta(QStringLiteral("DELETE FROM TextoRetirado"), {}, Operacion);
        const qint64 total
            = conexion.valor(QStringLiteral("SELECT count(*) FROM ClaveTexto WHERE Id > ?"), {ultimo}, Operacion)
                  .toLongLong();
        qint64 desde = ultimo;
        for (qint64 hechas = 0; hechas < total;) {
            if (avance)
                avance(hechas, total);
            const qint64 hasta = conexion
                                     .valor(QStringLiteral("SELECT max(Id) FROM (SELECT Id FROM ClaveTexto WHERE Id > ?"
                                                           " ORDER BY Id LIMIT ?)"),
                                         {desde, Parte}, Operacion)
                                     .toLongLong();
            conexion.ejecuta(QStringLiteral("INSERT INTO BusquedaTexto (rowid, CveAreaEnt, ReferenciaAsunto,"
                                            " NombreSuscriptor, NombreInteresado, ResumenAsunto) SELECT t.Id,"
                                            " t.CveAreaEnt, sin_acentos(a.ReferenciaAsunto),"
                                            " sin_acentos(a.NombreSuscriptor), sin_acentos(a.NombreInteresado),"
                                            " sin_acentos(a.ResumenAsunto) FROM ClaveTexto t JOIN DetalleDelAsunto a"
                                            " ON a.Folio = t.Folio AND a.Anio = t.Anio AND a.CveAreaEnt = t.CveAreaEnt"
                                            " WHERE t.Id > ? AND t.Id <= ? ORDER BY t.Id"),
                {desde, hasta}, Operacion);
            hechas = qMin(total, hechas + Parte);
            desde = hasta;
        }
        if (avance)
            avance(total, total);
        conexion.ejecuta(QStringLiteral("UPDATE BusquedaTextoAlDia SET UltimoId = max(UltimoId, (SELECT"
                                        " coalesce(max(Id), 0) FROM ClaveTexto))"),
            {}, Operacion);
    });
}

} // namespace IndiceDeTexto
