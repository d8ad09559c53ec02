#include "catalogs/FrmCatFuncionarios.h"
#include "controls/ModeloDeConsulta.h"
#include "db/Fechas.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Catalogos.h"
#include "db/procedures/LugaresRecepcion.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <functional>

namespace {

// Area "001" captured 640 matters (folios 1-320 of 2025 and of 2026), every third of them about a grant and
// every fifth delivered on a day of its own, and internal area "001" following every seventh; area "002"
// captured 2026/00001 and routed it to area "001". More rows than a grid reads at first.
class LecturasDeRejillaTest : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        enTransaccion(c(), [&] {
            for (const QString &anio : {QStringLiteral("2025"), QStringLiteral("2026")}) {
                for (int i = 1; i <= 320; ++i) {
                    const QString folio = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
                    QVariantMap columnas;
                    if (i % 3 == 0)
                        columnas.insert(QStringLiteral("ResumenAsunto"), QStringLiteral("PIDE UNA BECA ") + folio);
                    if (i % 5 == 0)
                        columnas.insert(QStringLiteral("FechaEntregaFisica"),
                            QDateTime(QDate(anio.toInt(), 1 + i % 12, 1 + i % 28), QTime(9, i % 60)));
                    insertaAsuntoCapturado(c(), folio, anio, QStringLiteral("001"), columnas);
                    if (i % 7 == 0)
                        c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, "
                                                   "CveAreaInt) VALUES (?, ?, '001', '001', '001')"),
                            {folio, anio});
                }
            }
            insertaAsuntoTurnado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("002"));
            c().ejecuta(QStringLiteral("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('001', "
                                       "'VENTANILLA'), ('002', 'CORREO')"));
        });
    }
};

// Every cell as the grid shows it, and the captions: the model read to its end, then row by row from the last
// one back to the first, as a grid scrolled back reads it.
QStringList comoLaRejilla(QAbstractItemModel &modelo)
{
    while (modelo.canFetchMore({}))
        modelo.fetchMore({});
    QStyledItemDelegate delegado;
    const QLocale local;
    QStringList filas;
    QStringList captions;
    for (int j = 0; j < modelo.columnCount(); ++j)
        captions << modelo.headerData(j, Qt::Horizontal).toString();
    for (int i = modelo.rowCount() - 1; i >= 0; --i) {
        QStringList celdas;
        for (int j = 0; j < modelo.columnCount(); ++j)
            celdas << delegado.displayText(modelo.index(i, j).data(), local);
        filas.prepend(celdas.join(QLatin1Char('|')));
    }
    filas.prepend(captions.join(QLatin1Char('|')));
    return filas;
}

// The grid's rows as they were read before the statements were kept: a scrollable query of Qt's driver,
// prepared on each read.
QStringList comoAntes(Conexion &c, const QString &sql, const QVariantList &valores)
{
    QSqlQuery q(c.db());
    q.setForwardOnly(false);
    EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    for (int i = 0; i < valores.size(); ++i) {
        const QVariant &v = valores.at(i);
        q.bindValue(i, v.metaType().id() == QMetaType::QDateTime ? Fechas::paraBD(v.toDateTime()) : v);
    }
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QSqlQueryModel modelo;
    modelo.setQuery(std::move(q));
    return comoLaRejilla(modelo);
}

// What the search panel's grid shows (Rejilla::DeBusqueda) or a catalog's.
enum class Rejilla { DeBusqueda, DeCatalogo };

QStringList comoAhora(const std::function<QSqlQuery()> &lectura, Rejilla rejilla = Rejilla::DeBusqueda)
{
    if (rejilla == Rejilla::DeCatalogo) {
        QSqlQueryModel modelo;
        modelo.setQuery(lectura());
        EXPECT_FALSE(modelo.lastError().isValid()) << modelo.lastError().text().toStdString();
        return comoLaRejilla(modelo);
    }
    ModeloDeConsulta modelo;
    EXPECT_TRUE(modelo.setQuery(lectura())) << modelo.lastError().text().toStdString();
    return comoLaRejilla(modelo);
}

struct CasoDeLectura {
    const char *caso;
    std::function<QSqlQuery(Conexion &)> lectura;
    QString sqlDeAntes; // the same rows, read as before
    QVariantList valores;
    Rejilla rejilla = Rejilla::DeBusqueda;
};

const QString ColumnasDeBusqueda
    = QStringLiteral("SELECT a.Folio, a.Anio, a.CveAreaEnt, a.NombreSuscriptor, a.FechaEntregaFisica,"
                     " a.NombreInteresado, a.CT, a.ReferenciaAsunto, a.ResumenAsunto, b.Nombre AS NombreArea"
                     " FROM DetalleDelAsunto a LEFT JOIN Areas b ON b.CveArea = a.CveAreaEnt");
const QString OrdenDeBusqueda = QStringLiteral(" ORDER BY a.Anio DESC, a.Folio DESC, a.CveAreaEnt");

Busqueda::Criterios criterios(Busqueda::CriterioTexto criterio = Busqueda::CriteriosDeTexto,
    Busqueda::Operador operador = Busqueda::Operador::SinContemplar, const QString &texto = {})
{
    Busqueda::Criterios k;
    k.CveAreaUsuario = QStringLiteral("001");
    k.CveAreaIntUsuario = QStringLiteral("000");
    if (criterio != Busqueda::CriteriosDeTexto) {
        k.operadores[criterio] = operador;
        k.textos[criterio] = texto;
    }
    return k;
}

// Guards the kept reads of the grids and of the search list against showing other rows, another order, other
// texts or captions than the reads they replaced, on a list longer than a grid reads at first (the search's
// parts on PostgreSQL), and against preparing their statements again on the next call.
TEST_P(LecturasDeRejillaTest, MismasFilasQueAntes)
{
    if (!listo())
        return;
    const CasoDeLectura casos[] = {
        {"recientes del área",
            [](Conexion &c) { return Busqueda::Recientes(c, QStringLiteral("001"), QStringLiteral("000"), 100); },
            Busqueda::sqlRecientesDelArea(), {QStringLiteral("001"), 100, QStringLiteral("001"), 100, 100}},
        {"recientes del área interna",
            [](Conexion &c) { return Busqueda::Recientes(c, QStringLiteral("001"), QStringLiteral("001"), 50); },
            Busqueda::sqlRecientesDelAreaInterna(),
            {QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("001"), 50}},
        {"búsqueda sin criterios", [](Conexion &c) { return Busqueda::PorCriterios(c, criterios()); },
            ColumnasDeBusqueda + QStringLiteral(" WHERE a.CveAreaEnt = '001'") + OrdenDeBusqueda, {}},
        {"búsqueda \"Contenga\"",
            [](Conexion &c) {
                return Busqueda::PorCriterios(
                    c, criterios(Busqueda::Asunto, Busqueda::Operador::Contenga, QStringLiteral("beca")));
            },
            ColumnasDeBusqueda + QStringLiteral(" WHERE a.CveAreaEnt = '001' AND a.ResumenAsunto LIKE '%BECA%'")
                + OrdenDeBusqueda,
            {}},
        {"búsqueda por día de entrega",
            [](Conexion &c) {
                Busqueda::Criterios k = criterios();
                k.FechaEntregaFisica = QDate(2026, 6, 6);
                return Busqueda::PorCriterios(c, k);
            },
            ColumnasDeBusqueda + QStringLiteral(" WHERE a.CveAreaEnt = '001' AND a.FechaEntregaFisica >= ?")
                + QStringLiteral(" AND a.FechaEntregaFisica < ?") + OrdenDeBusqueda,
            {QDateTime(QDate(2026, 6, 6), QTime(0, 0)), QDateTime(QDate(2026, 6, 7), QTime(0, 0))}},
        {"rejilla de funcionarios",
            [](Conexion &c) { return ConsultaDeRejilla(c, FrmCatFuncionarios::descripcion().sqlRejilla, {}); },
            FrmCatFuncionarios::descripcion().sqlRejilla, {}, Rejilla::DeCatalogo},
        {"rejilla de lugares de recepción", [](Conexion &c) { return TKMSObtenerTodoDeLugarDeRecepcion(c); },
            QStringLiteral("SELECT IdLugarDeRecepcion AS \"Id\", Descripcion AS \"Descripcion\" FROM LugaresRecepcion"
                           " ORDER BY IdLugarDeRecepcion"),
            {}, Rejilla::DeCatalogo},
    };
    for (const CasoDeLectura &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QStringList antes = comoAntes(c(), caso.sqlDeAntes, caso.valores);
        ASSERT_GT(antes.size(), 1);
        EXPECT_EQ(comoAhora([&] { return caso.lectura(c()); }, caso.rejilla), antes);
        const int guardadas = c().sentencias().cantidad();
        EXPECT_EQ(comoAhora([&] { return caso.lectura(c()); }, caso.rejilla), antes);
        EXPECT_EQ(c().sentencias().cantidad(), guardadas) << "prepared again";
    }
}

// Guards a grid whose rows are still being read against a second grid running the same statement meanwhile
// (a screen opened twice, a list read again before the first was scrolled to its end): each shows every row.
TEST_P(LecturasDeRejillaTest, DosRejillasConLaMismaLectura)
{
    if (!listo())
        return;
    const QStringList todas
        = comoAntes(c(), ColumnasDeBusqueda + QStringLiteral(" WHERE a.CveAreaEnt = '001'") + OrdenDeBusqueda, {});
    ModeloDeConsulta primera;
    primera.setQuery(Busqueda::PorCriterios(c(), criterios()));
    ASSERT_TRUE(primera.canFetchMore());
    EXPECT_EQ(comoAhora([&] { return Busqueda::PorCriterios(c(), criterios()); }), todas);
    EXPECT_EQ(comoLaRejilla(primera), todas);
}

// Guards a workstation with grids open over long lists (the search's, the recent matters', a catalog's of many
// rows) against those grids hiding what other workstations store, or failing its next write as locked: a SQLite
// statement left part read holds its connection's snapshot.
TEST_P(LecturasDeRejillaTest, RejillasAbiertasNoDetienenLaConexion)
{
    if (!listo())
        return;
    enTransaccion(c(), [&] {
        for (int i = 3; i <= 400; ++i)
            c().ejecuta(
                QStringLiteral("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES (?, 'LUGAR')"),
                {QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))});
    });
    ModeloDeConsulta busqueda;
    ASSERT_TRUE(busqueda.setQuery(Busqueda::PorCriterios(c(), criterios())));
    ModeloDeConsulta recientes;
    ASSERT_TRUE(recientes.setQuery(Busqueda::Recientes(c(), QStringLiteral("001"), QStringLiteral("000"), 100)));
    QSqlQueryModel lugares;
    lugares.setQuery(TKMSObtenerTodoDeLugarDeRecepcion(c()));
    ASSERT_TRUE(busqueda.canFetchMore({}));
    ASSERT_TRUE(recientes.canFetchMore({}));

    auto otra = base().conecta();
    insertaAsuntoCapturado(*otra, QStringLiteral("00999"), QStringLiteral("2026"), QStringLiteral("001"));
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = '00999'")))
        << "another workstation's store is hidden";
    EXPECT_NO_THROW(enTransaccion(c(), [&] {
        c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenAsunto = 'VISTO' WHERE Folio = '00999'"));
    }));
    EXPECT_EQ(comoLaRejilla(busqueda).size(), 1 + 640);
    EXPECT_EQ(comoLaRejilla(recientes).size(), 1 + 100);
    EXPECT_EQ(comoLaRejilla(lugares).size(), 1 + 400);
}

VELTA_EN_AMBOS_MOTORES(LecturasDeRejillaTest);

} // namespace
