#include "db/procedures/Busqueda.h"

#include "db/Conexion.h"
#include "db/Fechas.h"
#include "db/IndiceDeTexto.h"
#include "db/LecturaDesplazable.h"

#include <memory>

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
    = {"a.ReferenciaAsunto", "a.NombreSuscriptor", "a.CT", "a.NombreInteresado", "a.ResumenAsunto"};

// Up to this many matters of the area that the text index finds, the search reads them through it and sorts
// them; with more, the texts are common enough that reading the area's matters newest first and comparing each
// one finds the grid's first rows sooner than gathering every match (about 1 ms against 30 for a word in one
// summary in twenty, at a million matters).
constexpr int MaximoPorElIndiceDeTexto = 2000;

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

// On PostgreSQL, a test cheaper than each folded comparison of the criteria ("sin_acentos(text) LIKE
// sin_acentos(pattern)") that every row the comparison finds passes. The fold (the schema's sin_acentos) lowers
// the text and turns each accented letter into one of "aeiounc", letter for letter, so every other character of
// the folded pattern stands at the same place in the lowered text: the pattern with those seven letters made
// "_" finds the lowered text (the escapes "\\", "\%" and "\_" keep their meaning). Lowering costs a tenth of
// folding: the walk through an area's newest matters folds only the texts that pass it.
struct PruebaPrevia {
    QStringList condiciones;
    QVariantList valores;

    void agrega(const QString &columna, const QString &patron)
    {
        condiciones << QStringLiteral("lower(%1) LIKE regexp_replace(sin_acentos(?), '[aeiounc]', '_', 'g')"
                                      " ESCAPE '\\'")
                           .arg(columna);
        valores << patron;
    }
};

// How far the walk through the area's newest matters goes for each row of a part it is to fill (see porPartes):
// the matters it reads, and those of them that pass the cheaper test and are compared whole.
constexpr int MateriasLeidasPorFila = 25;
constexpr int ComparadasPorFila = 5;

// A search's rows as the grid scrolls to them, in parts as large as the grid's reads, each a statement of its own
// read after the last row of the part before it in the list's order: a frequent word would otherwise send each of
// thousands of matters before the grid shows its first screenful (PostgreSQL sends a statement's every row at
// once), or leave a statement part read while the grid is open (see LecturaDesplazable). Every matter the search
// lists is of the user's area, so year and folio alone order the list. `condiciones` is the WHERE of the search,
// its first value the area.
QSqlQuery porPartes(Conexion &conexion, const QString &condiciones, const QVariantList &valores,
    const PruebaPrevia &previa, const QString &operacion)
{
    // On PostgreSQL a kept statement soon runs with one plan for any text; planned for the text given, a rare one
    // takes the trigram index, a frequent word walks the area's matters in the list's order and stops at the
    // part's end. That walk folds every text it reads (about 30 us each, 20 ms for a word in one summary in
    // sixteen at a million matters), so a text compared by its fold is first looked for among the area's newest
    // matters, the cheaper test first and folding only what passes it: when they hold the whole part, it is the
    // part (every later matter is older); else the search runs as planned. PostgreSQL's result comes whole, so it
    // outlives the transaction that sets the plan for this read only.
    // A text not found often enough among the newest matters for one part is not looked for there again.
    const auto tanteo = std::make_shared<bool>(conexion.dialecto().esPostgres() && !previa.condiciones.isEmpty());
    const QString orden = Orden + QStringLiteral(" LIMIT ?");
    const QString busqueda = Columnas + condiciones;
    // The area's newest matters (after the part before, if any), those that pass the cheaper test, and of them
    // the rows of the search.
    const auto recientes = [previa, condiciones](bool despues) {
        return Seleccion
            + QStringLiteral("(SELECT * FROM (SELECT * FROM DetalleDelAsunto WHERE CveAreaEnt = ?%1"
                             " ORDER BY Anio DESC, Folio DESC LIMIT ?) a WHERE %2 ORDER BY a.Anio DESC, a.Folio DESC"
                             " LIMIT ?)")
                  .arg(despues ? QStringLiteral(" AND (Anio, Folio) < (?, ?)") : QString(),
                      previa.condiciones.join(QStringLiteral(" AND ")))
            + ConNombreDelArea + condiciones;
    };
    const auto parte = [&conexion, busqueda, recientes, valores, previa, tanteo, orden, operacion](
                           const QVariantList &despues, int filas) {
        const QString tras = despues.isEmpty() ? QString() : QStringLiteral(" AND (a.Anio, a.Folio) < (?, ?)");
        const QVariantList v = valores + despues + QVariantList{filas};
        if (!conexion.dialecto().esPostgres())
            return conexion.consulta(busqueda + tras + orden, v, operacion);
        return enTransaccion(conexion, [&] {
            conexion.ejecuta(QStringLiteral("SET LOCAL plan_cache_mode = force_custom_plan"), {}, operacion);
            if (*tanteo) {
                QSqlQuery q = conexion.consulta(recientes(!despues.isEmpty()) + tras + orden,
                    QVariantList{valores.first()} + despues + QVariantList{filas * MateriasLeidasPorFila}
                        + previa.valores + QVariantList{filas * ComparadasPorFila} + v,
                    operacion);
                if (q.size() == filas)
                    return q;
                *tanteo = false;
            }
            return conexion.consulta(busqueda + tras + orden, v, operacion);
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
    // On SQLite, the "contains" criteria the text index can serve: their folded texts, and the same criteria
    // compared row by row, which checks each row the index finds (or every row of the area, for texts too common
    // for the index to pay).
    QStringList indizados;
    QString contieneEnLinea;
    QVariantList valoresEnLinea;
    PruebaPrevia previa;
    for (int i = 0; i < CriteriosDeTexto; ++i) {
        if (c.operadores[i] == Operador::SinContemplar)
            continue;
        const QString columna = QString::fromLatin1(ColumnasDeTexto[i]);
        const QString &texto = c.textos[i];
        if (i == ClaveCT) {
            // A key compares exactly, letter case included, on both backends (SQLite's LIKE ignores case).
            if (c.operadores[i] == Operador::IgualA)
                sql += QStringLiteral(" AND a.CT = ?");
            else if (c.operadores[i] == Operador::Contenga)
                sql += QStringLiteral(" AND %1 > 0").arg(posicion(d, columna, QStringLiteral("?")));
            else
                sql += QStringLiteral(" AND %1 = 1").arg(posicion(d, columna, QStringLiteral("?")));
            valores << texto;
            continue;
        }
        // Names and texts compare folded; LIKE lets PostgreSQL use the trigram indexes of the folded texts.
        switch (c.operadores[i]) {
        case Operador::IgualA:
            sql += QStringLiteral(" AND %1 = %2").arg(d.sinAcentos(columna), d.sinAcentos(QStringLiteral("?")));
            valores << texto;
            break;
        case Operador::Contenga: {
            const QString enLinea = QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'")
                                        .arg(d.sinAcentos(columna), d.sinAcentos(QStringLiteral("?")));
            const QString patron = QStringLiteral("%") + literal(texto) + QStringLiteral("%");
            const QString plegado = Dialecto::plegado(texto);
            if (!d.esPostgres() && plegado.toUcs4().size() >= IndiceDeTexto::MinimoDeCaracteres) {
                indizados << plegado;
                contieneEnLinea += enLinea;
                valoresEnLinea << patron;
            } else {
                sql += enLinea;
                valores << patron;
            }
            if (d.esPostgres())
                previa.agrega(columna, patron);
            break;
        }
        default: {
            const QString patron = literal(texto) + QStringLiteral("%");
            sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'")
                       .arg(d.sinAcentos(columna), d.sinAcentos(QStringLiteral("?")));
            valores << patron;
            if (d.esPostgres())
                previa.agrega(columna, patron);
            break;
        }
        }
    }
    if (!indizados.isEmpty()) {
        IndiceDeTexto::alDia(conexion);
        const QString consulta = IndiceDeTexto::consulta(c.CveAreaUsuario, indizados);
        const int cuantos = conexion
                                .valor(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM BusquedaTexto"
                                                      " WHERE BusquedaTexto MATCH ? LIMIT ?) m"),
                                    {consulta, MaximoPorElIndiceDeTexto}, QStringLiteral("buscar asuntos"))
                                .toInt();
        if (cuantos < MaximoPorElIndiceDeTexto) {
            sql += QStringLiteral(" AND ") + IndiceDeTexto::condicion(QStringLiteral("a"));
            valores << consulta;
        }
        sql += contieneEnLinea;
        valores += valoresEnLinea;
    }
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
    return porPartes(conexion, sql, valores, previa, QStringLiteral("buscar asuntos"));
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
