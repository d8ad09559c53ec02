#include "db/procedures/Busqueda.h"

#include "db/Conexion.h"
#include "db/Fechas.h"
#include "db/IndiceDeTexto.h"
#include "db/LecturaDesplazable.h"

namespace Busqueda {

namespace {

const QString SinAreaInterna = QStringLiteral("000");

const QString Columnas
    = QStringLiteral("SELECT a.Folio, a.Anio, a.CveAreaEnt, a.NombreSuscriptor, a.FechaEntregaFisica,"
                     " a.NombreInteresado, a.CT, a.ReferenciaAsunto, a.ResumenAsunto, b.Nombre AS NombreArea"
                     " FROM DetalleDelAsunto a LEFT JOIN Areas b ON b.CveArea = a.CveAreaEnt");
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

// A search's rows as the grid scrolls to them, in parts as large as the grid's reads, each a statement of its own
// read after the last row of the part before it in the list's order: a frequent word would otherwise send each of
// thousands of matters before the grid shows its first screenful (PostgreSQL sends a statement's every row at
// once), or leave a statement part read while the grid is open (see LecturaDesplazable). Every matter the search
// lists is of the user's area, so year and folio alone order the list. `sql` ends inside its WHERE.
QSqlQuery porPartes(Conexion &conexion, const QString &sql, const QVariantList &valores, const QString &operacion)
{
    // On PostgreSQL a kept statement soon runs with one plan for any text; planned for the text given, a frequent
    // word walks the area's matters in the list's order and stops at the part's end, a rare one takes the trigram
    // index. PostgreSQL's result comes whole, so it outlives the transaction that sets the plan for this read only.
    const auto parte = [&conexion, operacion](const QString &texto, const QVariantList &v) {
        if (!conexion.dialecto().esPostgres())
            return conexion.consulta(texto, v, operacion);
        return enTransaccion(conexion, [&] {
            conexion.ejecuta(QStringLiteral("SET LOCAL plan_cache_mode = force_custom_plan"), {}, operacion);
            return conexion.consulta(texto, v, operacion);
        });
    };
    const QString limite = QStringLiteral(" LIMIT ?");
    QSqlQuery primera = parte(sql + Orden + limite, valores + QVariantList{LecturaDesplazable::PrimeraLectura});
    const QString siguientes = sql + QStringLiteral(" AND (a.Anio, a.Folio) < (?, ?)") + Orden + limite;
    // The connection outlives the grids that read it: the session closes it after every window.
    return LecturaDesplazable::porPartes(std::move(primera), LecturaDesplazable::PrimeraLectura,
        LecturaDesplazable::LecturaSiguiente, [parte, siguientes, valores](const QSqlRecord &ultima) {
            return parte(siguientes,
                valores + QVariantList{ultima.value(Anio), ultima.value(Folio), LecturaDesplazable::LecturaSiguiente});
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
    QString sql = Columnas + QStringLiteral(" WHERE a.CveAreaEnt = ?");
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
            break;
        }
        default:
            sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'")
                       .arg(d.sinAcentos(columna), d.sinAcentos(QStringLiteral("?")));
            valores << literal(texto) + QStringLiteral("%");
            break;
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
    return porPartes(conexion, sql, valores, QStringLiteral("buscar asuntos"));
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
