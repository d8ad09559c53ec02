#include "db/procedures/Busqueda.h"

#include "db/Conexion.h"
#include "db/Esquema.h"
#include "db/Fechas.h"
#include "db/IndiceDeTexto.h"
#include "db/LecturaDesplazable.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

namespace Busqueda {

namespace {

const QString SinAreaInterna = QStringLiteral("000");

const QString Seleccion
    = QStringLiteral("SELECT a.Folio, a.Anio, a.CveAreaEnt, a.NombreSuscriptor, a.FechaEntregaFisica,"
                     " a.NombreInteresado, a.CT, a.ReferenciaAsunto, a.ResumenAsunto, b.Nombre AS NombreArea FROM ");
const QString ConNombreDelArea = QStringLiteral(" a LEFT JOIN Areas b ON b.CveArea = a.CveAreaEnt");
const QString Columnas = Seleccion + QStringLiteral("DetalleDelAsunto") + ConNombreDelArea;
const QString Orden = QStringLiteral(" ORDER BY a.Anio DESC, a.Folio DESC, a.CveAreaEnt");
// The matter was routed to the user's internal area (of the user's area).
const QString DeLaAreaInterna
    = QStringLiteral(" AND EXISTS (SELECT 1 FROM Turno_AreaInterna t WHERE t.Folio = a.Folio AND t.Anio = a.Anio"
                     " AND t.CveAreaEnt = a.CveAreaEnt AND t.CveArea = ? AND t.CveAreaInt = ?)");

const char *const ColumnasDeTexto[CriteriosDeTexto]
    = {"ReferenciaAsunto", "NombreSuscriptor", "CT", "NombreInteresado", "ResumenAsunto"};

// The text as a LIKE pattern that matches it literally ("%", "_" and "\\" escaped).
QString literal(QString texto)
{
    return texto.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
}

QString posicion(const Dialecto &d, const QString &texto, const QString &buscado)
{
    return d.esPostgres() ? QStringLiteral("strpos(%1, %2)").arg(texto, buscado)
                          : QStringLiteral("instr(%1, %2)").arg(texto, buscado);
}

// The criteria on the folded texts (names, reference, summary), each compared as "sin_acentos(text) LIKE
// sin_acentos(pattern)" (or "=") always compared them, written over the texts' kept folded copy, or over the matter's
// own texts folded on the fly for the matters SQLite's copy does not hold yet.
struct TextosPlegados {
    struct Criterio {
        const char *columna;
        Operador operador;
        QString texto;
    };
    std::vector<Criterio> criterios;

    bool vacio() const { return criterios.empty(); }
    bool algunoComienza() const
    {
        return std::any_of(
            criterios.begin(), criterios.end(), [](const Criterio &k) { return k.operador == Operador::ComienceCon; });
    }
    // The first criterion that an index of the texts' beginnings answers: a text begun with, or equal to.
    const Criterio *porInicio() const
    {
        const auto k = std::find_if(criterios.begin(), criterios.end(),
            [](const Criterio &k) { return k.operador == Operador::ComienceCon || k.operador == Operador::IgualA; });
        return k == criterios.end() ? nullptr : &*k;
    }

    // The conditions, each text given by `texto(columna)`, and their values.
    template <typename F> QString condiciones(const Dialecto &d, F texto, QVariantList &valores) const
    {
        QString sql;
        for (const Criterio &k : criterios) {
            const QString t = texto(QString::fromLatin1(k.columna));
            const QString comparado = d.sinAcentos(QStringLiteral("?"));
            if (k.operador == Operador::IgualA) {
                sql += QStringLiteral(" AND %1 = %2").arg(t, comparado);
                valores << k.texto;
                continue;
            }
            if (k.operador == Operador::Contenga) {
                // Both sides folded hold no capital letter, so LIKE's only difference from looking the text up
                // (SQLite's LIKE ignores ASCII case) is moot, and looking it up costs a fraction of matching the
                // pattern at every place of the text. On PostgreSQL no index answers it: the search chooses the
                // index it reads by a condition of its own (see porPartes).
                // SQLite's contiene() looks it up with the C library's search (see Conexion).
                sql += d.esPostgres() ? QStringLiteral(" AND %1 > 0").arg(posicion(d, t, comparado))
                                      : QStringLiteral(" AND contiene(%1, %2)").arg(t, comparado);
                valores << k.texto;
                continue;
            }
            if (!d.esPostgres()) {
                // SQLite's comienza() compares the text's first bytes (see Conexion).
                sql += QStringLiteral(" AND comienza(%1, %2)").arg(t, comparado);
                valores << k.texto;
                continue;
            }
            const QString patron = literal(k.texto) + QStringLiteral("%");
            sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'").arg(t, comparado);
            valores << patron;
            // The same test on the text's first characters, which an index can answer; for a text no longer than
            // them it finds exactly the same rows.
            const QString inicio = d.inicioIndizado(t);
            if (!inicio.isEmpty() && k.texto.size() <= Dialecto::CaracteresDelInicioIndizado) {
                sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'").arg(inicio, comparado);
                valores << patron;
            }
        }
        return sql;
    }
};

} // namespace

// Of a text contained, what PostgreSQL's trigram index is asked for: every matter that contains the text contains
// each piece. The index's cost grows with every sequence of three characters it looks up, most of all with those of
// short, common words ("de", "la", "es"), which nearly every matter holds and which narrow nothing: it is asked for
// some of the text's words instead, the likeliest to be rare (a word with a digit, numbers being seldom repeated;
// else the longest): the first of them, then up to two more, each the likeliest of those far enough from the words
// chosen to be seldom found beside them (or, none being so far, the next), since a third word far from the others
// narrows a long phrase's candidates several times for one more look-up. Each word alone, without the signs about it:
// the sequences of a word's start and end that those would add (" pr", "ia ") are common to many words and narrowed
// nothing where measured. A word of fewer than three characters is never asked for; the whole text when it holds a
// character outside the basic plane (two of the text's, which a cut could split); none when it holds no three letters
// or digits in a row: the index then finds nothing by it and would offer every matter.
QStringList TrozosIndizados(const QString &texto)
{
    constexpr qsizetype Lejos = 24;
    struct Palabra {
        qsizetype inicio, largo;
        bool conDigito;
    };
    std::vector<Palabra> palabras;
    qsizetype inicio = -1;
    bool conDigito = false;
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        const bool letra = i < texto.size() && texto.at(i).isLetterOrNumber();
        if (letra && inicio < 0) {
            inicio = i;
            conDigito = false;
        }
        if (letra)
            conDigito = conDigito || texto.at(i).isDigit();
        if (!letra && inicio >= 0) {
            if (i - inicio >= 3)
                palabras.push_back({inicio, i - inicio, conDigito});
            inicio = -1;
        }
    }
    if (palabras.empty())
        return {};
    if (std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isSurrogate(); }))
        return {texto};
    // The likeliest to be rare first; of two alike, the first.
    std::stable_sort(palabras.begin(), palabras.end(), [](const Palabra &a, const Palabra &b) {
        return a.conDigito != b.conDigito ? a.conDigito : a.largo > b.largo;
    });
    const auto trozo = [&](const Palabra &p) { return texto.mid(p.inicio, p.largo); };
    std::vector<qsizetype> elegidas{palabras.front().inicio};
    QStringList r{trozo(palabras.front())};
    for (auto p = palabras.begin() + 1; p != palabras.end() && elegidas.size() < 3; ++p) {
        if (std::all_of(elegidas.begin(), elegidas.end(),
                [&](qsizetype inicio) { return std::abs(p->inicio - inicio) >= Lejos; })) {
            elegidas.push_back(p->inicio);
            r << trozo(*p);
        }
    }
    if (elegidas.size() == 1 && palabras.size() > 1)
        r << trozo(palabras.at(1));
    return r;
}

namespace {

// PostgreSQL's array literal of the texts, each quoted.
QString arreglo(const QStringList &textos)
{
    QStringList r;
    for (QString t : textos)
        r << QLatin1Char('"')
                + t.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""))
                + QLatin1Char('"');
    return QLatin1Char('{') + r.join(QLatin1Char(',')) + QLatin1Char('}');
}

// What PostgreSQL's trigram index is asked for to find the candidates of a text criterion: a condition on the folded
// texts `t` that every matter meeting the criterion meets, and its values; `porElArea`: the index is also asked for
// the area's matters.
struct Indizada {
    QString condicion;
    QVariantList valores;
    bool porElArea = true;
};

// Two letters or digits of the basic alphabet, folded; empty for any other text.
QString parDeLetras(const QString &texto)
{
    const auto basica = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    };
    const QString par = texto.toLower();
    return par.size() == 2 && basica(par.at(0)) && basica(par.at(1)) ? par : QString();
}

// The criterion whose text the trigram index can look up: a text contained with three letters or digits in a row
// (the pieces above), or two letters or digits, whose every place in a text ends one of the few
// sequences the index knows (see Esquema::textosFueraDelAlfabetoBasico); none when any criterion is a beginning
// (its own index answers it) or no text is such.
std::optional<Indizada> busquedaIndizada(const Dialecto &d, const TextosPlegados &textos)
{
    if (textos.algunoComienza())
        return std::nullopt;
    for (const TextosPlegados::Criterio &k : textos.criterios) {
        if (k.operador != Operador::Contenga)
            continue;
        const QString columna = QStringLiteral("t.") + QString::fromLatin1(k.columna);
        const QStringList trozos = TrozosIndizados(k.texto);
        if (!trozos.isEmpty()) {
            Indizada r;
            QStringList casos;
            for (const QString &trozo : trozos) {
                casos << QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(columna, d.sinAcentos(QStringLiteral("?")));
                r.valores << QStringLiteral("%") + literal(trozo) + QStringLiteral("%");
            }
            r.condicion = casos.join(QStringLiteral(" AND "));
            return r;
        }
        const QString par = parDeLetras(k.texto);
        if (par.isEmpty())
            continue;
        // After a letter or digit, or after any other sign of the basic alphabet or at the text's start (a word
        // starts with them); or after a letter outside that alphabet.
        QStringList patrones{literal(par) + QStringLiteral("%")};
        for (int antes = 1; antes < 128; ++antes)
            if (!std::isupper(antes))
                patrones << QStringLiteral("%") + literal(QChar(antes) + par) + QStringLiteral("%");
        // Looked for among all matters: the area's entries, or the list's order, would make the planner read each of
        // the area's matters instead.
        return Indizada{QStringLiteral("(%1 LIKE ANY (CAST(? AS text[])) OR %2)")
                            .arg(columna, Esquema::textosFueraDelAlfabetoBasico(QStringLiteral("t"))),
            {arreglo(patrones)}, false};
    }
    return std::nullopt;
}

// SQLite's condition on the text of the copy `t` that the criterion (begun with, or equal to) picks, which the index
// of the column's first characters answers, and its values: every text the criterion picks, and those whose first
// characters agree with it where it is longer than them (the copy's own condition compares the whole text). The texts
// that begin with a text lie from it up to the text whose last byte is one greater (texts compare by their UTF-8 bytes,
// and no byte of UTF-8 is 0xFF); that bound need not be UTF-8, so it is bound as bytes and read as a text.
std::pair<QString, QVariantList> rangoDelInicio(const TextosPlegados::Criterio &k)
{
    // The index holds the text's first characters (as SQLite counts them: code points), so a text is looked up
    // there by as many of its own.
    const QString columna = IndiceDeTexto::inicioIndizado(QStringLiteral("t.") + QLatin1String(k.columna));
    const QList<uint> caracteres = Dialecto::plegado(k.texto).toUcs4();
    const QString plegado = QString::fromUcs4(reinterpret_cast<const char32_t *>(caracteres.constData()),
        std::min<qsizetype>(caracteres.size(), IndiceDeTexto::CaracteresDelInicio));
    if (k.operador == Operador::IgualA)
        return {QStringLiteral(" AND %1 = ?").arg(columna), {plegado}};
    QByteArray siguiente = plegado.toUtf8();
    if (siguiente.isEmpty())
        return {QStringLiteral(" AND %1 >= ?").arg(columna), {plegado}};
    siguiente.back() = char(static_cast<unsigned char>(siguiente.back()) + 1);
    // The bound read as a text takes no affinity with it (the unary +): the index's expression has none, and a
    // comparison with a text's affinity would bound the index's walk only from below.
    return {QStringLiteral(" AND %1 >= ? AND %1 < +CAST(? AS text)").arg(columna), {plegado, siguiente}};
}

// How many times as many matters as PostgreSQL's first look at the area's newest read a walk may expect to read
// to fill a part, judging by what that look found (see porPartes).
constexpr qsizetype VecesLosRecientes = 3;

// How many of the area's newest matters the login's preparation compares on PostgreSQL (see Prepara): all of an
// area's where a million matters are shared by twenty areas.
constexpr int RecientesAlPreparar = 64000;

// Planner settings of PostgreSQL, each a name and its value.
using Ajustes = std::vector<std::pair<const char *, const char *>>;

Ajustes operator+(Ajustes a, const Ajustes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sets the planner's choices for the rest of the transaction, in one statement.
void planifica(Conexion &conexion, const Ajustes &ajustes, const QString &operacion)
{
    QStringList s;
    for (const auto &[ajuste, valor] : ajustes)
        s << QStringLiteral("set_config('%1', '%2', true)").arg(QLatin1String(ajuste), QLatin1String(valor));
    conexion.consulta(QStringLiteral("SELECT ") + s.join(QStringLiteral(", ")), {}, operacion);
}

// Each statement planned for its own values (a kept statement soon runs with one plan for any text), without
// compiling it (its cost estimate of a walk can exceed the threshold where compiling pays), nor starting helper
// processes for it (their start costs more than the little each statement reads).
const Ajustes Inicio
    = {{"plan_cache_mode", "force_custom_plan"}, {"jit", "off"}, {"max_parallel_workers_per_gather", "0"}};
// A walk of the folded texts in the list's order, each matter looked up as its texts match: an index of the texts
// would make the planner sort every match first.
const Ajustes Recorrido = {{"enable_seqscan", "off"}, {"enable_bitmapscan", "off"}, {"enable_sort", "off"},
    {"enable_hashjoin", "off"}, {"enable_mergejoin", "off"}};
const Ajustes DelPlanificador = {{"enable_seqscan", "on"}, {"enable_bitmapscan", "on"}, {"enable_sort", "on"},
    {"enable_hashjoin", "on"}, {"enable_mergejoin", "on"}};
// The matters of a few keys, each looked up by its key, then sorted.
const Ajustes PorClaves = {{"enable_seqscan", "off"}, {"enable_indexscan", "on"}, {"enable_bitmapscan", "on"},
    {"enable_sort", "on"}, {"enable_hashjoin", "on"}, {"enable_mergejoin", "on"}};

// The rows of a condition read from the table in its order, each page once, the index giving only their pages.
const Ajustes PorPaginas = {{"enable_seqscan", "off"}, {"enable_indexscan", "off"}, {"enable_indexonlyscan", "off"},
    {"enable_bitmapscan", "on"}};

// Where a part of a search's rows begins: after the year and folio of the last row listed before it, none for the
// first part. Every matter the search lists is of the user's area, so year and folio alone order the list.
struct Cursor {
    QVariantList clave; // year and folio; empty before the first row

    // The cursor after the row `ultima` of a part.
    static Cursor tras(const QSqlRecord &ultima) { return {{ultima.value(Anio), ultima.value(Folio)}}; }
    // The condition on the table `tabla` that picks the rows after the cursor; its values are `clave`.
    QString condicion(const char *tabla) const
    {
        return clave.isEmpty() ? QString()
                               : QStringLiteral(" AND (%1.Anio, %1.Folio) < (?, ?)").arg(QLatin1String(tabla));
    }
};

// The keys a PostgreSQL part has found so far (all newer than `desde`), where the rest is looked for, and how many
// rows it still needs.
struct ClavesHalladas {
    Cursor desde;
    int faltan = 0;
    QStringList anios, folios;

    // Takes the year and folio of every row of `q` (in its columns `anio` and `folio`).
    void agrega(QSqlQuery &q, int anio, int folio)
    {
        while (q.next()) {
            anios << q.value(anio).toString();
            folios << q.value(folio).toString();
        }
    }
};

// A search's rows as the grid scrolls to them, in parts as large as the grid's reads, each a statement of its own
// read after the last row of the part before it in the list's order: a frequent word would otherwise send each of
// thousands of matters before the grid shows its first screenful (PostgreSQL sends a statement's every row at
// once), or leave a statement part read while the grid is open (see LecturaDesplazable).
// The plan, made once per search, holds each backend's pieces of the statements; `parte` reads one part.
class LecturaPorPartes {
public:
    // `condiciones` is the WHERE of the search over the matter `a` (its first value the area), `textos` the
    // criteria on the folded texts.
    LecturaPorPartes(Conexion &conexion, const QString &condiciones, const QVariantList &valores,
        const TextosPlegados &textos, const QString &operacion);

    // The part of `filas` rows after the cursor.
    QSqlQuery parte(const Cursor &despues, int filas);

private:
    QSqlQuery parteSqlite(const Cursor &despues, int filas);
    QSqlQuery partePostgres(const Cursor &despues, int filas);
    // PostgreSQL's steps of a part, each in the part's transaction.
    std::optional<QSqlQuery> entreLosRecientes(const Cursor &despues, int filas, ClavesHalladas &halladas);
    bool candidatosDelIndice(ClavesHalladas &halladas, bool escasoEntreLosRecientes);
    std::optional<QSqlQuery> recorreLosTextos(ClavesHalladas &halladas);
    QSqlQuery porLasClaves(const ClavesHalladas &halladas, int filas);
    void planifica(const Ajustes &ajustes) { Busqueda::planifica(m_conexion, ajustes, m_operacion); }

    Conexion &m_conexion;
    const QString m_condiciones;
    const QVariantList m_valores;
    const QString m_operacion;
    const QString m_area;
    // The criteria on the folded texts of the copy `t`, and their values: the folded texts are read in the list's
    // order within the area, each matter looked up only when its texts match.
    QString m_plegados;
    QVariantList m_valoresPlegados;
    const QString m_conTextos;
    // SQLite: the criteria on the matter's own texts folded as they are read, for the matters the copy does not
    // hold yet, and the criterion that the index of a column's beginnings answers.
    QString m_pendientes;
    QVariantList m_valoresPendientes;
    const std::optional<TextosPlegados::Criterio> m_porInicio;
    // PostgreSQL: the trigram index's look-up, whether a criterion is a beginning, how much each step reads, and
    // whether the area's newest matters are still worth a first look (see partePostgres).
    const std::optional<Indizada> m_indizada;
    const bool m_comienza;
    const LecturaDeTextos m_lectura;
    bool m_recientes = true;
};

const QString OrdenDeTextos = QStringLiteral(" ORDER BY t.Anio DESC, t.Folio DESC LIMIT ?");

LecturaPorPartes::LecturaPorPartes(Conexion &conexion, const QString &condiciones, const QVariantList &valores,
    const TextosPlegados &textos, const QString &operacion)
    : m_conexion(conexion)
    , m_condiciones(condiciones)
    , m_valores(valores)
    , m_operacion(operacion)
    , m_area(valores.first().toString())
    , m_conTextos(QStringLiteral(" t JOIN DetalleDelAsunto a ON a.CveAreaEnt = t.CveAreaEnt"
                                 " AND a.Anio = t.Anio AND a.Folio = t.Folio"
                                 " LEFT JOIN Areas b ON b.CveArea = a.CveAreaEnt")
          + condiciones)
    , m_porInicio(textos.porInicio() ? std::optional(*textos.porInicio()) : std::nullopt)
    , m_indizada(busquedaIndizada(conexion.dialecto(), textos))
    , m_comienza(textos.algunoComienza())
    , m_lectura(conexion.lecturaDeTextos())
{
    const Dialecto &d = conexion.dialecto();
    if (textos.vacio())
        return;
    m_plegados = textos.condiciones(
        d, [](const QString &columna) { return QStringLiteral("t.") + columna; }, m_valoresPlegados);
    if (!d.esPostgres())
        m_pendientes = textos.condiciones(
            d, [&d](const QString &columna) { return d.sinAcentos(QStringLiteral("a.") + columna); },
            m_valoresPendientes);
}

QSqlQuery LecturaPorPartes::parte(const Cursor &despues, int filas)
{
    if (m_plegados.isEmpty())
        return m_conexion.consulta(
            Columnas + m_condiciones + despues.condicion("a") + Orden + QStringLiteral(" LIMIT ?"),
            m_valores + despues.clave + QVariantList{filas}, m_operacion);
    return m_conexion.dialecto().esPostgres() ? partePostgres(despues, filas) : parteSqlite(despues, filas);
}

// A text begun with (or equal to) is looked up in the index of its column's beginnings within the area first,
// capped: when it offers fewer matters than the cap, they are all there is, read from there and sorted. Else the
// text is frequent enough for the walk of the area's texts in the list's order to fill the part soon. The matters
// the copy does not hold yet are read beside it, compared as they are.
// With no criterion but the area's and the texts', the matters the index offers are sorted in the copy, whose area
// the login's preparation has read, and only the part's own are looked up: each matter's row is a page of its own,
// hundreds of them unread in a new process. The copy's rows that stand for no current matter (those changed or gone
// since alDia last ran, which the join leaves out; none most of the time) lengthen that part by as many.
QSqlQuery LecturaPorPartes::parteSqlite(const Cursor &despues, int filas)
{
    QString desde = QStringLiteral("TextoPlegado t");
    QString rango;
    QVariantList valoresRango;
    bool ordenaEnLaCopia = false;
    if (m_porInicio) {
        std::tie(rango, valoresRango) = rangoDelInicio(*m_porInicio);
        const QString indice = IndiceDeTexto::indiceDelInicio(QLatin1String(m_porInicio->columna));
        const int ofrecidos
            = m_conexion
                  .valor(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM TextoPlegado t INDEXED BY %1"
                                        " WHERE t.CveAreaEnt = ?%2%3 LIMIT ?)")
                             .arg(indice, rango, despues.condicion("t")),
                      QVariantList{m_area} + valoresRango + despues.clave + QVariantList{m_lectura.inicios},
                      m_operacion)
                  .toInt();
        if (ofrecidos < m_lectura.inicios) {
            desde += QStringLiteral(" INDEXED BY ") + indice;
            ordenaEnLaCopia = m_valores.size() == 1;
        } else {
            rango.clear();
            valoresRango.clear();
        }
    }
    const QString delArea = QStringLiteral(" WHERE t.CveAreaEnt = ?") + rango + despues.condicion("t");
    QVariantList valoresCopia = QVariantList{m_area} + valoresRango + despues.clave + m_valoresPlegados;
    if (ordenaEnLaCopia) {
        desde = QStringLiteral("(SELECT t.CveAreaEnt, t.Anio, t.Folio FROM ") + desde + delArea + m_plegados
            + QStringLiteral(" ORDER BY t.Anio DESC, t.Folio DESC LIMIT ? + (SELECT count(*) FROM TextoRetirado)"
                             " + (SELECT count(*) FROM DetalleDelAsunto WHERE NumeroTexto = 0)) t");
        valoresCopia << filas;
    }
    const QString copia
        = QStringLiteral("SELECT t.Folio, t.Anio, t.CveAreaEnt, a.NombreSuscriptor, a.FechaEntregaFisica,"
                         " a.NombreInteresado, a.CT, a.ReferenciaAsunto, a.ResumenAsunto, b.Nombre AS NombreArea"
                         " FROM %1 CROSS JOIN DetalleDelAsunto a ON a.Folio = t.Folio AND a.Anio = t.Anio"
                         " AND a.CveAreaEnt = t.CveAreaEnt LEFT JOIN Areas b ON b.CveArea = a.CveAreaEnt")
              .arg(desde)
        + (ordenaEnLaCopia ? QStringLiteral(" WHERE") : delArea + m_plegados + QStringLiteral(" AND"))
        + QStringLiteral(" a.NumeroTexto > 0 AND") + m_condiciones.mid(QStringLiteral(" WHERE").size());
    // The few matters the copy does not hold yet drive their part, whatever else the planner could walk.
    const QString pendientes = Seleccion
        + QStringLiteral("(%1) p CROSS JOIN DetalleDelAsunto a ON a.rowid ="
                         " p.Fila LEFT JOIN Areas b ON b.CveArea = a.CveAreaEnt")
              .arg(IndiceDeTexto::filasPendientes())
        + m_condiciones + m_pendientes + despues.condicion("a");
    return m_conexion.consulta(
        copia + QStringLiteral(" UNION ALL ") + pendientes + QStringLiteral(" ORDER BY Anio DESC, Folio DESC LIMIT ?"),
        valoresCopia + m_valores + m_valores + m_valoresPendientes + despues.clave + QVariantList{filas},
        m_operacion);
}

// On PostgreSQL the area's newest matters are looked at first (comparing a folded text costs little): when they
// hold the whole part, it is the part, since every later matter is older. Else a text contained is looked up in the
// trigram index of the area's texts, capped: when the matters older than the part's start that contain it are
// fewer than the cap, they are all there is, and the part is the newest of them; else the text is frequent enough
// for a walk of the area's texts to fill the part soon. A text too short for the index is walked for at once; a
// text begun with is left to the planner, whose index of the texts' beginnings answers it. The planner's own guess
// of a text's frequency can miss by far. A text not found often enough among the newest matters for one part is not
// looked for there again.
QSqlQuery LecturaPorPartes::partePostgres(const Cursor &despues, int filas)
{
    const bool propia = !m_conexion.enTransaccion();
    // PostgreSQL's result comes whole, so it outlives the transaction that sets the plan for this read only.
    return enTransaccion(m_conexion, [&] {
        // A part may take several statements, each reading where the one before left off: they see the matters as
        // they were when the first began, so that none is missed or listed twice when another workstation writes
        // meanwhile.
        if (propia)
            m_conexion.ejecuta(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"), {}, m_operacion);
        const bool recorreYa = !m_indizada && !m_comienza;
        planifica(recorreYa || m_recientes ? Inicio + Recorrido : Inicio);
        if (recorreYa)
            return m_conexion.consulta(Seleccion + QStringLiteral("TextoPlegado") + m_conTextos + despues.condicion("t")
                    + m_plegados + OrdenDeTextos,
                m_valores + despues.clave + m_valoresPlegados + QVariantList{filas}, m_operacion);
        ClavesHalladas halladas{despues, filas, {}, {}};
        bool recorre = !m_indizada;
        bool escaso = false;
        if (m_recientes) {
            if (auto q = entreLosRecientes(despues, filas, halladas))
                return std::move(*q);
            // Found often enough there for a walk of a few times as many matters to fill the part, the text is
            // walked for (cheaper than the index's look-up of its common sequences).
            recorre = recorre || halladas.anios.size() * VecesLosRecientes >= halladas.faltan;
            escaso = !recorre;
            if (!recorre || m_comienza)
                planifica(DelPlanificador);
        }
        if (!recorre)
            recorre = candidatosDelIndice(halladas, escaso);
        if (recorre)
            if (auto q = recorreLosTextos(halladas))
                return std::move(*q);
        return porLasClaves(halladas, filas);
    });
}

// The part among the area's newest matters; when they do not hold it whole, their keys found, and the cursor
// moved past the last of them, so that the rest of the part is never looked for among them again. When they were
// the area's last, they hold the whole rest, and are the part.
std::optional<QSqlQuery> LecturaPorPartes::entreLosRecientes(const Cursor &despues, int filas, ClavesHalladas &halladas)
{
    const QString nuevos = Seleccion
        + QStringLiteral("(SELECT * FROM TextoPlegado WHERE CveAreaEnt = ?%1"
                         " ORDER BY Anio DESC, Folio DESC LIMIT ?)")
              .arg(despues.condicion("TextoPlegado"))
        + m_conTextos + m_plegados + OrdenDeTextos;
    QSqlQuery q = m_conexion.consulta(nuevos,
        QVariantList{m_area} + despues.clave + QVariantList{m_lectura.recientes} + m_valores + m_valoresPlegados
            + QVariantList{filas},
        m_operacion);
    if (q.size() == filas)
        return q;
    m_recientes = false;
    QSqlQuery fin = m_conexion.consulta(QStringLiteral("SELECT Anio, Folio FROM TextoPlegado WHERE CveAreaEnt = ?%1"
                                                       " ORDER BY Anio DESC, Folio DESC OFFSET ? LIMIT 1")
                                            .arg(despues.condicion("TextoPlegado")),
        QVariantList{m_area} + despues.clave + QVariantList{m_lectura.recientes - 1}, m_operacion);
    if (!fin.next())
        return q;
    halladas.desde = Cursor{{fin.value(0), fin.value(1)}};
    halladas.faltan = filas - q.size();
    halladas.agrega(q, Anio, Folio);
    return std::nullopt;
}

// The trigram index alone finds the candidates after the cursor, whose texts are compared as they are read. Their
// keys are taken when fewer than the cap; else the text is frequent, and true says to walk for it.
// A text found too seldom among the area's newest matters for a walk to fill the part soon (`escasoEntreLosRecientes`)
// lies mostly in older ones, often in a year of its own (a number of a year, a name of a former official): the walk
// would read every matter newer than those. With no criterion but the area's and the texts', the newest of its
// candidates are then the rest of the part, sorted by the server, as long as they are fewer than the matters the walk
// would read at least (three times the newest looked at).
bool LecturaPorPartes::candidatosDelIndice(ClavesHalladas &halladas, bool escasoEntreLosRecientes)
{
    planifica({{"enable_indexscan", "off"}, {"enable_seqscan", "off"}, {"enable_bitmapscan", "on"}});
    const bool losMasNuevos = escasoEntreLosRecientes && m_valores.size() == 1;
    const int tope = losMasNuevos ? m_lectura.recientes * int(VecesLosRecientes) : m_lectura.candidatos;
    const QString delArea = QStringLiteral(" WHERE t.CveAreaEnt = ?") + halladas.desde.condicion("t") + m_plegados;
    const QVariantList valoresDelArea = QVariantList{m_area} + halladas.desde.clave + m_valoresPlegados;
    QString sql = m_indizada->porElArea
        ? QStringLiteral("SELECT t.Anio, t.Folio FROM TextoPlegado t") + delArea + QStringLiteral(" AND ")
            + m_indizada->condicion + QStringLiteral(" LIMIT ?")
        // Those of all matters first (the subquery is planned alone), then the area's.
        : QStringLiteral("SELECT t.Anio, t.Folio FROM (SELECT * FROM TextoPlegado t WHERE %1 OFFSET 0) t")
                .arg(m_indizada->condicion)
            + delArea + QStringLiteral(" LIMIT ?");
    QVariantList valores = m_indizada->porElArea
        ? valoresDelArea + m_indizada->valores + QVariantList{tope}
        : m_indizada->valores + valoresDelArea + QVariantList{tope};
    if (losMasNuevos) {
        sql = QStringLiteral("SELECT Anio, Folio, count(*) OVER () FROM (") + sql
            + QStringLiteral(") c ORDER BY Anio DESC, Folio DESC LIMIT ?");
        valores << halladas.faltan;
    }
    QSqlQuery candidatos = m_conexion.consulta(sql, valores, m_operacion);
    const bool muchos = losMasNuevos ? candidatos.first() && candidatos.value(2).toInt() >= tope
                                     : candidatos.size() >= tope;
    if (muchos) {
        planifica(Recorrido + Ajustes{{"enable_indexscan", "on"}});
        return true;
    }
    candidatos.seek(QSql::BeforeFirstRow);
    halladas.agrega(candidatos, 0, 1);
    return false;
}

// The walk of the area's texts after the cursor in the list's order, for the rows the part still needs: the part
// itself when nothing was found before it, else the keys it adds.
std::optional<QSqlQuery> LecturaPorPartes::recorreLosTextos(ClavesHalladas &halladas)
{
    const QString recorrido
        = QStringLiteral("TextoPlegado") + m_conTextos + halladas.desde.condicion("t") + m_plegados + OrdenDeTextos;
    const QVariantList v = m_valores + halladas.desde.clave + m_valoresPlegados + QVariantList{halladas.faltan};
    if (halladas.anios.isEmpty())
        return m_conexion.consulta(Seleccion + recorrido, v, m_operacion);
    QSqlQuery q = m_conexion.consulta(QStringLiteral("SELECT t.Anio, t.Folio FROM ") + recorrido, v, m_operacion);
    halladas.agrega(q, 0, 1);
    return std::nullopt;
}

// The matters of the keys found, each looked up by its key, then sorted; with no other criterion than the area,
// only the newest of them are looked up.
QSqlQuery LecturaPorPartes::porLasClaves(const ClavesHalladas &halladas, int filas)
{
    planifica(PorClaves);
    const bool soloElArea = m_valores.size() == 1;
    const QString claves = QStringLiteral("SELECT * FROM unnest(CAST(? AS varchar[]), CAST(? AS varchar[]))"
                                          " k (Anio, Folio)")
        + (soloElArea ? QStringLiteral(" ORDER BY Anio DESC, Folio DESC LIMIT ?") : QString());
    QVariantList valoresClaves{arreglo(halladas.anios), arreglo(halladas.folios)};
    if (soloElArea)
        valoresClaves << filas;
    return m_conexion.consulta(Columnas + m_condiciones + QStringLiteral(" AND (a.Anio, a.Folio) IN (") + claves
            + QStringLiteral(")") + Orden + QStringLiteral(" LIMIT ?"),
        m_valores + valoresClaves + QVariantList{filas}, m_operacion);
}

// The search's first part, then each next one as the grid scrolls to it.
QSqlQuery porPartes(Conexion &conexion, const QString &condiciones, const QVariantList &valores,
    const TextosPlegados &textos, const QString &operacion)
{
    // The connection outlives the grids that read it: the session closes it after every window.
    const auto lectura = std::make_shared<LecturaPorPartes>(conexion, condiciones, valores, textos, operacion);
    QSqlQuery primera = lectura->parte({}, LecturaDesplazable::PrimeraLectura);
    return LecturaDesplazable::porPartes(std::move(primera), LecturaDesplazable::PrimeraLectura,
        LecturaDesplazable::LecturaSiguiente, [lectura](const QSqlRecord &ultima) {
            return lectura->parte(Cursor::tras(ultima), LecturaDesplazable::LecturaSiguiente);
        });
}

void agregaDia(QString &sql, QVariantList &valores, const char *columna, const std::optional<QDate> &dia)
{
    if (!dia)
        return;
    sql += QStringLiteral(" AND %1 >= ? AND %1 < ?").arg(QLatin1String(columna));
    valores << Fechas::inicioDelDia(*dia) << Fechas::inicioDelDia(dia->addDays(1));
}

} // namespace

QSqlQuery PorCriterios(Conexion &conexion, const Criterios &c)
{
    const Dialecto &d = conexion.dialecto();
    QString sql = QStringLiteral(" WHERE a.CveAreaEnt = ?");
    QVariantList valores{c.CveAreaUsuario};
    if (c.CveAreaIntUsuario != SinAreaInterna) {
        sql += DeLaAreaInterna;
        valores << c.CveAreaUsuario << c.CveAreaIntUsuario;
    }
    TextosPlegados textos;
    for (int i = 0; i < CriteriosDeTexto; ++i) {
        if (c.operadores[i] == Operador::SinContemplar)
            continue;
        const QString &texto = c.textos[i];
        if (i == ClaveCT) {
            // A key compares exactly, letter case included, on both backends (SQLite's LIKE ignores case).
            if (c.operadores[i] == Operador::IgualA)
                sql += QStringLiteral(" AND a.CT = ?");
            else if (c.operadores[i] == Operador::Contenga)
                sql += QStringLiteral(" AND %1 > 0").arg(posicion(d, QStringLiteral("a.CT"), QStringLiteral("?")));
            else
                sql += QStringLiteral(" AND %1 = 1").arg(posicion(d, QStringLiteral("a.CT"), QStringLiteral("?")));
            valores << texto;
            continue;
        }
        // Names and texts compare folded.
        textos.criterios.push_back({ColumnasDeTexto[i], c.operadores[i], texto});
    }
    if (!textos.vacio())
        IndiceDeTexto::alDia(conexion);
    agregaDia(sql, valores, "a.FechaRecepcion", c.FechaRecepcion);
    agregaDia(sql, valores, "a.FechaDeAcuerdo", c.FechaDeAcuerdo);
    agregaDia(sql, valores, "a.FechaEntregaFisica", c.FechaEntregaFisica);
    if (c.CveFuncionario) {
        sql += QStringLiteral(" AND a.CveFuncionario = ?");
        valores << *c.CveFuncionario;
    }
    if (!c.CveMuniInteresado.isEmpty()) {
        sql += QStringLiteral(" AND a.CveMuniInteresado = ?");
        valores << c.CveMuniInteresado;
        if (!c.CveLocaInteresado.isEmpty()) {
            sql += QStringLiteral(" AND a.CveLocaInteresado = ?");
            valores << c.CveLocaInteresado;
        }
    }
    return porPartes(conexion, sql, valores, textos, QStringLiteral("buscar asuntos"));
}

void Prepara(Conexion &conexion, const QString &CveAreaUsuario)
{
    const auto busca = [&](CriterioTexto columna, Operador operador, const QString &texto) {
        Criterios c;
        c.CveAreaUsuario = CveAreaUsuario;
        c.CveAreaIntUsuario = SinAreaInterna;
        c.operadores[columna] = operador;
        c.textos[columna] = texto;
        return PorCriterios(conexion, c);
    };
    // A search of the summary for a text found nowhere reads what every first search reads first, so that its
    // pages are already this process's own when that search reads them (a page's first read costs far more than
    // the next, tens of microseconds on a virtual machine): on SQLite it walks the area's rows of the texts' copy,
    // which lie together in the file, into the process's mapping of the file; on PostgreSQL it compares the area's
    // newest matters, whose pages of the server's shared cache the session's server process maps as it first reads
    // them. A first part's walk reads the newest of them; a next part, and the look-up of a text's candidates in
    // the trigram index, read the area's texts throughout, so the preparation compares the whole area up to
    // RecientesAlPreparar matters. The file's schema, or the session's knowledge of the tables, is read with it.
    {
        LecturaDeTextos amplia = conexion.lecturaDeTextos();
        amplia.recientes = std::max(amplia.recientes * int(VecesLosRecientes), RecientesAlPreparar);
        const QScopedValueRollback<LecturaDeTextos> enUso(conexion.lecturaDeTextos(), amplia);
        for (QSqlQuery q = busca(Asunto, Operador::Contenga, QStringLiteral("qzxj")); q.next();) { }
    }
    if (!conexion.dialecto().esPostgres())
        return;
    // Every part looks up the matters it lists by their keys within the area (see porLasClaves), and a next part's
    // lie throughout the area: the pages of the area's keys in that index are read here, in the index alone. No
    // folio sorts before the empty text, so the condition on it, checked on each of the index's entries, keeps every
    // matter unread; the order of the index, with sorting disallowed, leaves the planner no other index. Then the
    // area's matters themselves, each page of the table once, in the table's order: a next part's matters lie on
    // as many pages as it lists, each a first read for the server process (10-20 ms for a part of 256 on a virtual
    // machine). The column read keeps the server from answering out of its knowledge that a page is all visible.
    enTransaccion(conexion, [&] {
        const QString operacion = QStringLiteral("buscar asuntos");
        planifica(conexion, Inicio + Recorrido, operacion);
        conexion.valor(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM DetalleDelAsunto WHERE CveAreaEnt = ?"
                                      " AND Folio < '' ORDER BY Anio DESC, Folio DESC LIMIT 1) k"),
            {CveAreaUsuario}, operacion);
        planifica(conexion, PorPaginas, operacion);
        conexion.valor(QStringLiteral("SELECT count(CT) FROM DetalleDelAsunto WHERE CveAreaEnt = ?"),
            {CveAreaUsuario}, operacion);
    });
    // Texts found nowhere, of each kind the panel's criteria take, in each searched column: a text contained of a
    // few letters, of two (which the trigram index finds by the sequences that end with them), a phrase (looked up by
    // two of its words) and a long one (by three), and a text begun with (alike whatever its length). The statements of
    // each are then prepared as the panel's searches send them, and every table, index, column's statistics and
    // function they use known to the connection. Each reads little: of the area's newest matters only the first, then
    // the few candidates the indexes offer.
    LecturaDeTextos poca = conexion.lecturaDeTextos();
    poca.recientes = 1;
    const QScopedValueRollback<LecturaDeTextos> enUso(conexion.lecturaDeTextos(), poca);
    const QString textos[] = {QStringLiteral("qzxj"), QStringLiteral("qj"), QStringLiteral("qzxjv wkqzj"),
        QStringLiteral("qzxjv wkqzj xvqzw jkxqz vwqzk xjqzv qzwvk jxqzw wkjqz")};
    for (const CriterioTexto columna : {Referencia, Suscriptor, Interesado, Asunto}) {
        for (const QString &texto : textos) {
            for (const Operador operador : {Operador::Contenga, Operador::ComienceCon}) {
                if (operador == Operador::ComienceCon && &texto != &textos[0])
                    continue;
                busca(columna, operador, texto);
            }
        }
    }
}

QString sqlRecientesDelArea()
{
    // The union of the area's newest captured and newest received keys: each half reads its index in order
    // instead of sorting every matter of the area.
    return Columnas
        + QStringLiteral(" JOIN (SELECT Folio, Anio, CveAreaEnt FROM (SELECT Folio, Anio, CveAreaEnt"
                         " FROM DetalleDelAsunto WHERE CveAreaEnt = ? ORDER BY Anio DESC, Folio DESC LIMIT ?) c"
                         " UNION SELECT Folio, Anio, CveAreaEnt FROM (SELECT Folio, Anio, CveAreaEnt"
                         " FROM DetalleDelAsunto WHERE CveArea = ? ORDER BY Anio DESC, Folio DESC LIMIT ?) r"
                         " ORDER BY Anio DESC, Folio DESC LIMIT ?) k"
                         " ON a.Folio = k.Folio AND a.Anio = k.Anio AND a.CveAreaEnt = k.CveAreaEnt")
        + Orden;
}

QString sqlRecientesDelAreaInterna()
{
    return Columnas + QStringLiteral(" WHERE a.CveAreaEnt = ?") + DeLaAreaInterna + Orden + QStringLiteral(" LIMIT ?");
}

QSqlQuery Recientes(Conexion &conexion, const QString &CveAreaUsuario, const QString &CveAreaIntUsuario, int cuantos)
{
    const int n = qMax(cuantos, 0);
    const QString operacion = QStringLiteral("asuntos recientes");
    QSqlQuery q = CveAreaIntUsuario == SinAreaInterna
        ? conexion.consulta(sqlRecientesDelArea(), {CveAreaUsuario, n, CveAreaUsuario, n, n}, operacion)
        : conexion.consulta(
            sqlRecientesDelAreaInterna(), {CveAreaUsuario, CveAreaUsuario, CveAreaIntUsuario, n}, operacion);
    // A list of a few rows, read whole at once.
    return LecturaDesplazable::porPartes(std::move(q), n, 0, {});
}

} // namespace Busqueda
