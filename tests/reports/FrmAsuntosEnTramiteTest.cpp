#include "reports/FrmAsuntosEnTramite.h"
#include "reports/PantallaDeReporte.h"
#include "support/DemoDePrueba.h"
#include "support/DialogoModal.h"
#include "support/Esperas.h"
#include "support/LecturaDeArchivos.h"
#include "support/VistaDeRejillas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

namespace {

struct Entregado {
    QString folio, anio, area;
};

class FrmAsuntosEnTramiteTest : public PantallaDeReporte {
protected:
    void SetUp() override
    {
        PantallaDeReporte::SetUp();
        if (IsSkipped())
            return;
        // 1 routed to area 002; 2 and 7 captured here and delegated to OFICINA (7 attended by it); 3 and 4
        // captured by area 002 and routed here (3 on the last second of 20 March, 4 on the next midnight);
        // 5 not routed, 6 concluded, 8 of another area only.
        asunto("00001", "001", "002", "TURNADOA", "ENTRAMITE", a(2026, 3, 10));
        asunto("00002", "001", "001", "ACEPTADO", "ENTRAMITE", a(2026, 3, 11));
        asunto("00003", "002", "001", "TURNADOA", "ENTRAMITE", a(2026, 3, 20, 23, 59, 59));
        asunto("00004", "002", "001", "TURNADOA", "ENTRAMITE", a(2026, 3, 21));
        asunto("00005", "001", "", "PARATURNAR", "CAPTURADO", a(2026, 3, 12));
        asunto("00006", "001", "002", "CONCLUIDOA", "CONCLUIDO", a(2026, 3, 12));
        asunto("00007", "001", "001", "ACEPTADO", "ENTRAMITE", a(2026, 3, 12));
        asunto("00008", "002", "002", "TURNADOA", "ENTRAMITE", a(2026, 3, 12));
        for (const char *folio : {"00002", "00007"})
            c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) "
                                       "VALUES (?, '2026', '001', '001', '001')"),
                {QString::fromLatin1(folio)});
        c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                                   " CveEstatus) VALUES ('00007', '2026', '001', '001', '001', 'ATENDIDO')"));
    }

    void asunto(const char *folio, const char *capturo, const char *turnado, const char *segui, const char *estatus,
        const QDateTime &recepcion)
    {
        const QString a = QString::fromLatin1(turnado);
        insertaAsunto(c(), QString::fromLatin1(folio), QStringLiteral("2026"), QString::fromLatin1(capturo),
            {{QStringLiteral("CveArea"), a.isEmpty() ? QVariant() : QVariant(a)},
                {QStringLiteral("CveAreaInt"), a.isEmpty() ? QVariant() : QVariant(QStringLiteral("000"))},
                {QStringLiteral("CveEstatusSegui"), QString::fromLatin1(segui)},
                {QStringLiteral("CveEstatusAsunto"), QString::fromLatin1(estatus)},
                {QStringLiteral("FechaRecepcion"), recepcion},
                {QStringLiteral("ResumenAsunto"), QStringLiteral("RESUMEN ") + QLatin1String(folio)}});
    }

    void abre()
    {
        m_forma = std::make_unique<FrmAsuntosEnTramite>(
            s(), [this](const QString &f, const QString &a, const QString &area) {
                m_entregados.push_back({f, a, area});
            });
        m_forma->show();
    }
    template <typename T> T *hijo(const QString &nombre) { return m_forma->findChild<T *>(nombre); }
    void consulta()
    {
        QTest::mouseClick(hijo<Botones::CmdConsultaVarios>(QStringLiteral("CmdConsultar"))->boton(), Qt::LeftButton);
    }
    QStringList folios()
    {
        QStringList f;
        auto *modelo = hijo<QTableView>(QStringLiteral("DataGrid1"))->model();
        for (int i = 0; i < modelo->rowCount(); ++i)
            f << modelo->index(i, 1).data().toString();
        return f;
    }

    std::unique_ptr<FrmAsuntosEnTramite> m_forma;
    std::vector<Entregado> m_entregados;
};

// Guards against pending matters of the wrong scope, the unrouted or concluded ones listed, attended matters
// listed for the internal area, and a range that loses its last day or takes the next midnight.
TEST_P(FrmAsuntosEnTramiteTest, SeleccionPorAlcanceAreaInternaYFechas)
{
    struct Caso {
        const char *caso;
        const char *areaInt;
        int alcance;
        const char *externa; // the item to pick, or nullptr
        QDate desde, hasta; // no dates when null
        QStringList folios; // newest reception first
    };
    const auto f = [](std::initializer_list<const char *> l) {
        QStringList r;
        for (const char *x : l)
            r << QString::fromLatin1(x);
        return r;
    };
    const std::vector<Caso> casos = {
        {"todos", "000", 0, nullptr, QDate(2011, 1, 1), QDate::currentDate(),
            f({"00004", "00003", "00007", "00002", "00001"})},
        {"hasta el 20", "000", 0, nullptr, QDate(2026, 3, 11), QDate(2026, 3, 20), f({"00003", "00007", "00002"})},
        {"sin fechas", "000", 0, nullptr, {}, {}, f({"00004", "00003", "00007", "00002", "00001"})},
        {"delegados", "000", 1, nullptr, {}, {}, f({"00007", "00002"})},
        {"a externas", "000", 2, nullptr, {}, {}, f({"00001"})},
        {"a la externa 002", "000", 2, "RECURSOS HUMANOS", {}, {}, f({"00001"})},
        {"de otra área", "000", 3, nullptr, {}, {}, f({"00004", "00003"})},
        {"de la otra área 001", "000", 3, "DIRECCIÓN GENERAL", {}, {}, f({})},
        {"área interna", "001", 0, nullptr, {}, {}, f({"00002"})},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        s().CveAreaInt = QString::fromLatin1(caso.areaInt);
        abre();
        pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceTodos_%1").arg(caso.alcance)));
        if (caso.externa)
            elige(hijo<CmbClaveDescrip>(QStringLiteral("CmbAreasExternas")), QString::fromUtf8(caso.externa));
        if (caso.desde.isNull()) {
            pulsa(hijo<QCheckBox>(QStringLiteral("ChkFechas")));
        } else {
            for (const auto &[caja, fecha] : {std::pair{"DTPFechaIni", caso.desde}, {"DTPFechaFin", caso.hasta}})
                if (hijo<QDateEdit>(QLatin1String(caja))->date() != fecha)
                    eligeFecha(hijo<QDateEdit>(QLatin1String(caja)), fecha);
        }
        p().limpia();
        consulta();
        EXPECT_EQ(folios(), caso.folios);
        EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblDataGrid1"))->text(),
            QStringLiteral("Registrod recuperados: %1").arg(caso.folios.size()));
        EXPECT_EQ(p().vacio(), !caso.folios.isEmpty());
    }
}

// Guards against the default criteria drifting: today's whole day in, scope "Todos", last 50 on, and the states
// of the buttons before and after a query with and without rows.
TEST_P(FrmAsuntosEnTramiteTest, EstadoInicialYSinRegistros)
{
    abre();
    EXPECT_TRUE(hijo<QRadioButton>(QStringLiteral("OptAlcanceTodos_0"))->isChecked());
    EXPECT_TRUE(hijo<QCheckBox>(QStringLiteral("ChkFechas"))->isChecked());
    EXPECT_TRUE(hijo<QCheckBox>(QStringLiteral("ChkSolo50"))->isChecked());
    EXPECT_EQ(hijo<QDateEdit>(QStringLiteral("DTPFechaIni"))->date(), QDate(2011, 1, 1));
    EXPECT_EQ(hijo<QDateEdit>(QStringLiteral("DTPFechaFin"))->date(), QDate::currentDate());
    EXPECT_FALSE(hijo<CmbClaveDescrip>(QStringLiteral("CmbAreasExternas"))->isVisible());
    auto *seleccionar = hijo<Botones::CmdSeleccionar>(QStringLiteral("CmdSeleccionar"));
    auto *excel = hijo<QPushButton>(QStringLiteral("CmdExcel"));
    auto *areasInt = hijo<QPushButton>(QStringLiteral("CmdConsultarAreasInt"));
    EXPECT_FALSE(seleccionar->Enabled() || excel->isEnabled() || areasInt->isEnabled());

    consulta();
    EXPECT_EQ(folios().size(), 5);
    EXPECT_TRUE(seleccionar->Enabled() && excel->isEnabled() && areasInt->isEnabled());
    EXPECT_EQ(hijo<QLineEdit>(QStringLiteral("txtAreaTurna"))->text(), QStringLiteral("RECURSOS HUMANOS"));
    EXPECT_EQ(hijo<QPlainTextEdit>(QStringLiteral("TxtAsunto"))->toPlainText(), QStringLiteral("RESUMEN 00004"));

    pulsa(hijo<QRadioButton>(QStringLiteral("OptAlcanceTodos_3")));
    EXPECT_TRUE(hijo<CmbClaveDescrip>(QStringLiteral("CmbAreasExternas"))->isVisible());
    EXPECT_TRUE(folios().isEmpty());
    EXPECT_TRUE(hijo<QLabel>(QStringLiteral("LblDataGrid1"))->text().isEmpty());
    EXPECT_FALSE(seleccionar->Enabled() || excel->isEnabled());
    elige(hijo<CmbClaveDescrip>(QStringLiteral("CmbAreasExternas")), QStringLiteral("DIRECCIÓN GENERAL"));
    consulta();
    EXPECT_EQ(hijo<QLabel>(QStringLiteral("LblDataGrid1"))->text(), QStringLiteral("Registrod recuperados: 0"));
    EXPECT_EQ(p().textos(),
        QStringList({QStringLiteral("Prueba\r\rNo existen Asuntos con el estatus seleccionado, verifique. ;)")}));
    EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Ninguno);
    EXPECT_FALSE(seleccionar->Enabled() || excel->isEnabled());
    EXPECT_TRUE(areasInt->isEnabled());
}

// Guards against the hand-back giving the user's area instead of the capturing one, or another row's key.
TEST_P(FrmAsuntosEnTramiteTest, EntregaElAsuntoElegido)
{
    abre();
    consulta();
    auto *rejilla = hijo<QTableView>(QStringLiteral("DataGrid1"));
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    EXPECT_EQ(hijo<QPlainTextEdit>(QStringLiteral("TxtAsunto"))->toPlainText(), QStringLiteral("RESUMEN 00003"));
    QTest::mouseClick(hijo<Botones::CmdSeleccionar>(QStringLiteral("CmdSeleccionar"))->boton(), Qt::LeftButton);
    ASSERT_EQ(m_entregados.size(), 1u);
    EXPECT_EQ(m_entregados[0].folio, QStringLiteral("00003"));
    EXPECT_EQ(m_entregados[0].anio, QStringLiteral("2026"));
    EXPECT_EQ(m_entregados[0].area, QStringLiteral("002"));
    EXPECT_EQ(m_forma->result(), QDialog::Accepted);
}

// Guards against the internal areas of another matter shown: the dialog gets the current row's folio, year and
// capturing area.
TEST_P(FrmAsuntosEnTramiteTest, VerAreasInternasDelAsuntoDeLaFila)
{
    c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES "
                               "('00003', '2026', '002', '001', '000')"));
    abre();
    consulta();
    auto *rejilla = hijo<QTableView>(QStringLiteral("DataGrid1"));
    const auto marcadasAlAbrir = [&](int fila) {
        rejilla->scrollTo(rejilla->model()->index(fila, 0));
        QTest::mouseClick(
            rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(fila, 0)).center());
        EXPECT_EQ(rejilla->currentIndex().row(), fila);
        QStringList marcadas;
        const QString abierta = abreYCierraModal(
            [&] { QTest::mouseClick(hijo<QPushButton>(QStringLiteral("CmdConsultarAreasInt")), Qt::LeftButton); },
            [&](QDialog *dialogo) {
                auto *lista = dialogo->findChild<QListWidget *>(QStringLiteral("LstAreasInternas"));
                for (int i = 0; i < lista->count(); ++i)
                    if (lista->item(i)->checkState() == Qt::Checked)
                        marcadas << lista->item(i)->text();
            });
        EXPECT_EQ(abierta, QStringLiteral("FrmAreasQueTienenDelElAsunto"));
        return marcadas;
    };
    EXPECT_EQ(marcadasAlAbrir(1), QStringList{QStringLiteral("Jefatura")}); // 00003 of area 002
    EXPECT_EQ(marcadasAlAbrir(3), QStringList{QStringLiteral("OFICINA")}); // 00002 of ours
    EXPECT_TRUE(p().vacio());
}

// Guards against the export cutting at 50 after "last 50" was unticked without a new query, losing columns or
// captions, a save dialog opened outside the reports folder, and a cancelled save dialog taken for a failure.
TEST_P(FrmAsuntosEnTramiteTest, ExportaTodosLosPendientes)
{
    for (int i = 100; i < 160; ++i)
        asunto(QString::number(i).rightJustified(5, QLatin1Char('0')).toLatin1().constData(), "002", "001", "TURNADOA",
            "ENTRAMITE", a(2026, 2, 1).addSecs(i));
    abre();
    consulta();
    EXPECT_EQ(folios().size(), 50);
    pulsa(hijo<QCheckBox>(QStringLiteral("ChkSolo50")));
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("AsuntosPendientesxAreaInt.xlsx"));
    s().CarpetaReportes.ruta = carpeta.path();
    p().limpia();
    p().eligeArchivo(ruta);
    QTest::mouseClick(hijo<QPushButton>(QStringLiteral("CmdExcel")), Qt::LeftButton);
    // The save dialog opens in the reports folder and suggests the workbook's own name.
    ASSERT_FALSE(p().vacio());
    EXPECT_EQ(p().mostrados().front().texto, ruta);
    const HojaXlsx hoja = leeXlsx(ruta);
    EXPECT_EQ(hoja[QStringLiteral("A1")].valor, QStringLiteral("Asuntos Pendientes De Areas Internas"));
    const char *titulos[] = {"Año", "Folio", "Clave Area", "Referencia", "Suscriptor", "Interesado", "Fecha Recep.",
        "Asunto", "Area", "Observación"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(hoja[QString(QChar('A' + i)) + QStringLiteral("3")].valor, QString::fromUtf8(titulos[i]));
    // 65 pending matters: rows 4 to 68, the oldest last.
    EXPECT_TRUE(hoja.tiene(QStringLiteral("B68")));
    EXPECT_FALSE(hoja.tiene(QStringLiteral("B69")));
    EXPECT_EQ(hoja[QStringLiteral("B4")].valor, QStringLiteral("00004"));
    EXPECT_EQ(hoja[QStringLiteral("C4")].valor, QStringLiteral("002"));
    EXPECT_EQ(hoja[QStringLiteral("B68")].valor, QStringLiteral("00100"));
    EXPECT_EQ(hoja[QStringLiteral("H4")].valor, QStringLiteral("RESUMEN 00004"));

    p().limpia();
    p().eligeArchivo(QString());
    QTest::mouseClick(hijo<QPushButton>(QStringLiteral("CmdExcel")), Qt::LeftButton);
    // The save dialog, then the one plain message.
    ASSERT_EQ(p().mostrados().size(), 2u);
    EXPECT_EQ(p().ultimo().texto, QStringLiteral("Se seleccionó Cancelar."));
    EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Ninguno);
}

// Guards against columns of one width for all (the year and folio wider than they need while the subscriber and
// the summary are cut), a grid that scrolls sideways, long columns that do not get back their room when the window
// widens, a summary that does not take the width the window gives it, and too few rows in sight, at the desktop's
// normal text and at 125 %.
TEST(FrmAsuntosEnTramiteEnElDemo, ColumnasAlContenidoYElResumenSeEstira)
{
    for (const double escala : {1.0, 1.25}) {
        SCOPED_TRACE(escala);
        const FuenteEscalada fuente(escala);
        DemoDePrueba demo;
        FrmAsuntosEnTramite forma(demo.sesion(), {});
        forma.show();
        QTest::mouseClick(
            forma.findChild<Botones::CmdConsultaVarios *>(QStringLiteral("CmdConsultar"))->boton(), Qt::LeftButton);
        auto *rejilla = forma.findChild<QTableView *>(QStringLiteral("DataGrid1"));
        const QAbstractItemModel *m = rejilla->model();
        ASSERT_GE(m->rowCount(), 5);
        EXPECT_GE(FilasQueCaben(rejilla), 5);
        const auto columna = [&](const char *titulo) {
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(titulo))
                    return c;
            ADD_FAILURE() << titulo;
            return 0;
        };
        const int anio = columna("Año"), folio = columna("Folio"), suscriptor = columna("Suscriptor"),
                  asunto = columna("Asunto");
        const QFontMetrics letra = rejilla->fontMetrics();
        // Whole and not much more for year and folio; the longest subscriber whole, up to about 25 characters.
        int nombreMasLargo = 0;
        for (int f = 0; f < m->rowCount(); ++f)
            nombreMasLargo = qMax(nombreMasLargo, letra.horizontalAdvance(m->index(f, suscriptor).data().toString()));
        for (const int c : {anio, folio}) {
            EXPECT_GE(rejilla->columnWidth(c), letra.horizontalAdvance(m->index(0, c).data().toString()));
            EXPECT_LT(rejilla->columnWidth(c) * 3, rejilla->columnWidth(asunto));
        }
        // All the columns in the grid's width, the long ones cut where they must (their tooltip gives them whole).
        EXPECT_EQ(rejilla->horizontalHeader()->length(), rejilla->viewport()->width());
        EXPECT_FALSE(rejilla->horizontalScrollBar()->isVisible());

        // Much wider: the long columns get their room back, and the summary takes what is left; the others stay.
        const int antes = rejilla->columnWidth(asunto);
        const int anioAntes = rejilla->columnWidth(anio);
        forma.resize(forma.width() + 900, forma.height());
        EXPECT_TRUE(QTest::qWaitFor([&] { return rejilla->columnWidth(asunto) != antes; }, EsperaHolgadaMs));
        EXPECT_GE(rejilla->columnWidth(suscriptor), qMin(nombreMasLargo, 25 * letra.averageCharWidth()));
        EXPECT_GE(rejilla->columnWidth(asunto), antes + 120);
        EXPECT_EQ(rejilla->horizontalHeader()->length(), rejilla->viewport()->width());
        EXPECT_EQ(rejilla->columnWidth(anio), anioAntes);
    }
}

VELTA_EN_AMBOS_MOTORES(FrmAsuntosEnTramiteTest);

} // namespace
