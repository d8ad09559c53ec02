#include "db/procedures/Busqueda.h"

#include "db/Conexion.h"
#include "db/Fechas.h"
#include "db/IndiceDeTexto.h"
#include "db/LecturaDesplazable.h"

#include <memory>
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
// own texts folded on the fly for the matters the copy does not hold yet.
struct TextosPlegados {
    struct Criterio {
        const char *columna;
        Operador operador;
        QString texto;
    };
    std::vector<Criterio> criterios;

    bool vacio() const { return criterios.empty(); }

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
            const bool contiene = k.operador == Operador::Contenga;
            if (contiene && !d.esPostgres()) {
                // Both sides folded hold no capital letter, so LIKE's only difference from looking the text up
                // (ignoring ASCII case) is moot, and looking it up costs a fraction of matching the pattern at
                // every place of the text.
                sql += QStringLiteral(" AND instr(%1, %2) > 0").arg(t, comparado);
                valores << k.texto;
                continue;
            }
            const QString patron
                = (contiene ? QStringLiteral("%") : QString()) + literal(k.texto) + QStringLiteral("%");
            sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'").arg(t, comparado);
            valores << patron;
            // The same test on the text's first characters, which an index can answer; for a text no longer than
            // them it finds exactly the same rows.
            const QString inicio = contiene ? QString() : d.inicioIndizado(t);
            if (!inicio.isEmpty() && k.texto.size() <= Dialecto::CaracteresDelInicioIndizado) {
                sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'").arg(inicio, comparado);
                valores << patron;
            }
        }
        return sql;
    }
};

// How far PostgreSQL's first look through the area's newest matters goes for each row of a part it is to fill
// (see porPartes).
constexpr int MateriasLeidasPorFila = 25;

// A search's rows as the grid scrolls to them, in parts as large as the grid's reads, each a statement of its own
// read after the last row of the part before it in the list's order: a frequent word would otherwise send each of
// thousands of matters before the grid shows its first screenful (PostgreSQL sends a statement's every row at
// once), or leave a statement part read while the grid is open (see LecturaDesplazable). Every matter the search
// lists is of the user's area, so year and folio alone order the list. `condiciones` is the WHERE of the search
// over the matter `a` (its first value the area), `textos` the criteria on the folded texts.
QSqlQuery porPartes(Conexion &conexion, const QString &condiciones, const QVariantList &valores,
    const TextosPlegados &textos, const QString &operacion)
{
    const Dialecto &d = conexion.dialecto();
    const QString orden = Orden + QStringLiteral(" LIMIT ?");
    const QString area = valores.first().toString();
    // On PostgreSQL, the folded texts are the matter's stored columns.
    QVariantList valoresPlegados;
    const QString plegados = d.esPostgres()
        ? textos.condiciones(
            d, [&d](const QString &columna) { return QStringLiteral("a.") + d.columnaPlegada(columna); },
            valoresPlegados)
        : QString();
    // On PostgreSQL a kept statement soon runs with one plan for any text; planned for the text given, a rare one
    // takes a trigram index, a text begun with the index of the texts' beginnings, a frequent one walks the area's
    // matters in the list's order and stops at the part's end, but the planner's guess of how frequent a text is
    // can miss by far. So a text is first looked for among the area's newest matters (comparing a stored folded
    // text costs little): when they hold the whole part, it is the part, since every later matter is older; else
    // the search runs as planned. A text not found often enough there for one part is not looked for there again.
    // PostgreSQL's result comes whole, so it outlives the transaction that sets the plan for this read only.
    const auto tanteo = std::make_shared<bool>(d.esPostgres() && !textos.vacio());
    // On SQLite, the kept folded texts are read in the list's order within the area, each matter looked up only
    // when its texts match, beside the matters the copy does not hold yet, compared as they are.
    QString plegadosSqlite, pendientesSqlite;
    QVariantList valoresSqlite, valoresPendientes;
    if (!d.esPostgres() && !textos.vacio()) {
        plegadosSqlite = textos.condiciones(
            d, [](const QString &columna) { return QStringLiteral("t.") + columna; }, valoresSqlite);
        pendientesSqlite = textos.condiciones(
            d, [&d](const QString &columna) { return d.sinAcentos(QStringLiteral("a.") + columna); },
            valoresPendientes);
    }
    const auto parte = [&conexion, condiciones, valores, plegados, valoresPlegados, plegadosSqlite, valoresSqlite,
                           pendientesSqlite, valoresPendientes, area, tanteo, orden,
                           operacion](const QVariantList &despues, int filas) {
        const QString tras = despues.isEmpty() ? QString() : QStringLiteral(" AND (a.Anio, a.Folio) < (?, ?)");
        if (!conexion.dialecto().esPostgres()) {
            if (plegadosSqlite.isEmpty())
                return conexion.consulta(
                    Columnas + condiciones + tras + orden, valores + despues + QVariantList{filas}, operacion);
            const QString copia
                = QStringLiteral(
                      "SELECT t.Folio, t.Anio, t.CveAreaEnt, a.NombreSuscriptor, a.FechaEntregaFisica,"
                      " a.NombreInteresado, a.CT, a.ReferenciaAsunto, a.ResumenAsunto, b.Nombre AS NombreArea"
                      " FROM TextoPlegado t CROSS JOIN DetalleDelAsunto a ON a.Folio = t.Folio AND a.Anio = t.Anio"
                      " AND a.CveAreaEnt = t.CveAreaEnt LEFT JOIN Areas b ON b.CveArea = a.CveAreaEnt"
                      " WHERE t.CveAreaEnt = ?%1 AND a.NumeroTexto IS NOT NULL")
                      .arg(despues.isEmpty() ? QString() : QStringLiteral(" AND (t.Anio, t.Folio) < (?, ?)"))
                + plegadosSqlite + QStringLiteral(" AND") + condiciones.mid(QStringLiteral(" WHERE").size());
            const QString pendientes
                = Columnas + condiciones + QStringLiteral(" AND a.NumeroTexto IS NULL") + pendientesSqlite + tras;
            return conexion.consulta(copia + QStringLiteral(" UNION ALL ") + pendientes
                    + QStringLiteral(" ORDER BY Anio DESC, Folio DESC LIMIT ?"),
                QVariantList{area} + despues + valoresSqlite + valores + valores + valoresPendientes + despues
                    + QVariantList{filas},
                operacion);
        }
        const QVariantList v = valores + valoresPlegados + despues + QVariantList{filas};
        const QString busqueda = Columnas + condiciones + plegados + tras + orden;
        return enTransaccion(conexion, [&] {
            conexion.ejecuta(QStringLiteral("SET LOCAL plan_cache_mode = force_custom_plan"), {}, operacion);
            if (*tanteo) {
                const QString recientes = Seleccion
                    + QStringLiteral("(SELECT * FROM DetalleDelAsunto WHERE CveAreaEnt = ?%1"
                                     " ORDER BY Anio DESC, Folio DESC LIMIT ?)")
                          .arg(despues.isEmpty() ? QString() : QStringLiteral(" AND (Anio, Folio) < (?, ?)"))
                    + ConNombreDelArea + condiciones + plegados + orden;
                QSqlQuery q = conexion.consulta(recientes,
                    QVariantList{area} + despues + QVariantList{filas * MateriasLeidasPorFila} + valores
                        + valoresPlegados + QVariantList{filas},
                    operacion);
                if (q.size() == filas)
                    return q;
                *tanteo = false;
            }
            return conexion.consulta(busqueda, v, operacion);
        });
    };
    QSqlQuery primera = parte({}, LecturaDesplazable::PrimeraLectura);
    // The connection outlives the grids that read it: the session closes it after every window.
    return LecturaDesplazable::porPartes(std::move(primera), LecturaDesplazable::PrimeraLectura,
        LecturaDesplazable::LecturaSiguiente, [parte](const QSqlRecord &ultima) {
            return parte({ultima.value(Anio), ultima.value(Folio)}, LecturaDesplazable::LecturaSiguiente);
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
