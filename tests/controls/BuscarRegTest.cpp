#include "controls/BuscarReg.h"
#include "app/Botones.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "controls/DatosCapturaInicial.h"
#include "controls/FrmBuscarReg.h"
#include "controls/PruebaDeControles.h"
#include "db/LecturaDesplazable.h"
#include "support/AsuntosDePrueba.h"
#include "support/DemoDePrueba.h"
#include "support/SesionDePrueba.h"
#include "support/VistaDeRejillas.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace {

// Area "001" captured 2026/00001, 2026/00002 and 2025/00003; area "002" captured 2026/00001 and routed it to
// area "001". Internal area "001" of area "001" follows 2026/00001; 2026/00002 went to internal area "001" of
// area "002".
void cargaAsuntos(Conexion &c)
{
    const QStringList sentencias = {
        QStringLiteral("INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '087', 'ALDEA')"),
        QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('002', '001', "
                       "'CAJA', '')"),
        QStringLiteral("INSERT INTO Ctba (CT, Nombre) VALUES ('29DPR0001K', 'ESCUELA UNO')"),
    };
    for (const QString &s : sentencias)
        c.ejecuta(s);
    insertaAsuntoTurnado(c, QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"),
        {QStringLiteral("001")},
        {{QStringLiteral("ReferenciaAsunto"), QStringLiteral("OF-100/2026")},
            {QStringLiteral("CT"), QStringLiteral("29DPR0001K")},
            {QStringLiteral("ResumenAsunto"), QStringLiteral("SOLICITA 50% DE BECA")},
            {QStringLiteral("FechaDeAcuerdo"), QDateTime(QDate(2026, 3, 5), QTime(14, 30))},
            {QStringLiteral("FechaEntregaFisica"), QDateTime(QDate(2026, 3, 6), QTime(0, 0))}});
    insertaAsuntoCapturado(c, QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001"),
        {{QStringLiteral("ReferenciaAsunto"), QStringLiteral("O'BRIEN 7")},
            {QStringLiteral("NombreSuscriptor"), QStringLiteral("PEDRO GÓMEZ")},
            {QStringLiteral("NombreInteresado"), QStringLiteral("JOSÉ PEREZ")},
            {QStringLiteral("ResumenAsunto"), QStringLiteral("SOLICITA_PERMISO")},
            {QStringLiteral("CveLocaInteresado"), QStringLiteral("0002")},
            {QStringLiteral("FechaRecepcion"), QDateTime(QDate(2026, 3, 10), QTime(0, 0))}});
    c.ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES "
                             "('00002', '2026', '001', '002', '001')"));
    insertaAsuntoCapturado(c, QStringLiteral("00003"), QStringLiteral("2025"), QStringLiteral("001"),
        {{QStringLiteral("ResumenAsunto"), QVariant(QMetaType::fromType<QString>())}});
    insertaAsuntoTurnado(c, QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("002"), {},
        {{QStringLiteral("ReferenciaAsunto"), QStringLiteral("OF-100/2026")}});
}

class BuscarRegTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        cargaAsuntos(bd());
        panel = aloja<BuscarReg>(QStringLiteral("BuscarReg"));
        panel->CveAreaUsuario(QStringLiteral("001"));
        panel->CveAreaIntUsuario(QStringLiteral("000"));
        panel->RegsARecuperar(10);
        panel->PreparaMpioLocaInteres();
        muestra();
    }

    // The keys the grid lists, in order ("folio/year/area"), read to the end of the list.
    QStringList filas()
    {
        auto *m = hijo<QTableView>("DGBusqueda")->model();
        while (m->canFetchMore(QModelIndex()))
            m->fetchMore(QModelIndex());
        return filasLeidas();
    }
    // The same, of the rows read so far.
    QStringList filasLeidas()
    {
        QStringList r;
        auto *m = hijo<QTableView>("DGBusqueda")->model();
        for (int i = 0; i < m->rowCount(); ++i)
            r << m->index(i, 0).data().toString() + QLatin1Char('/') + m->index(i, 1).data().toString()
                    + QLatin1Char('/') + m->index(i, 2).data().toString();
        return r;
    }
    QPushButton *boton(const char *nombre) { return hijo<QPushButton>(nombre); }
    // A click on the button, as the user gives it.
    void pulsa(const char *nombre) { QTest::mouseClick(boton(nombre), Qt::LeftButton); }
    // A click on the grid's row.
    void eligeFila(int fila)
    {
        auto *grid = hijo<QTableView>("DGBusqueda");
        const QModelIndex celda = grid->model()->index(fila, 0);
        grid->scrollTo(celda);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(celda).center());
    }
    QComboBox *lista(const QString &nombre) { return dialogo().findChild<QComboBox *>(nombre); }
    bool seleccionHabilitada() { return hijo<QToolButton>("CmdSeleccionar")->isEnabled(); }

    BuscarReg *panel = nullptr;
};

struct CasoDeBusqueda {
    const char *caso;
    int criterio; // -1: none; 0-4 text, 5-7 date, 8 official, 9 municipality
    int operador;
    const char *texto; // the text, the date (yyyy-MM-dd), the official or "municipality/locality"
    QStringList esperadas; // empty: no rows
};

// Guards every criterion against text pasted into SQL, the operators, the case- and accent-insensitive names
// with the exact key, whole-day dates, the official and the place, and the search staying in the user's area.
TEST_P(BuscarRegTest, BusquedaPorCriterios)
{
    const QString uno = QStringLiteral("00001/2026/001");
    const QString dos = QStringLiteral("00002/2026/001");
    const QString tres = QStringLiteral("00003/2025/001");
    const CasoDeBusqueda casos[] = {
        {"sin criterios", -1, 0, "", {dos, uno, tres}},
        {"referencia igual", 0, 1, "OF-100/2026", {uno}},
        {"referencia contiene, con blancos", 0, 2, "  100 ", {uno}},
        {"referencia comienza", 0, 3, "OF", {uno}},
        {"referencia con comilla", 0, 3, "o'b", {dos}},
        {"suscriptor igual sin acento ni mayúsculas", 1, 1, "juan lopez", {uno, tres}},
        {"suscriptor contiene con acento", 1, 2, "gómez", {dos}},
        {"CT igual", 2, 1, "29DPR0001K", {uno}},
        {"CT en minúsculas", 2, 1, "29dpr0001k", {}},
        {"CT contiene", 2, 2, "DPR", {uno}},
        {"CT comienza", 2, 3, "29", {uno}},
        {"interesado acentuado hallado sin acento", 3, 1, "jose perez", {dos}},
        {"asunto contiene %", 4, 2, "%", {uno}},
        {"asunto contiene _", 4, 2, "_", {dos}},
        {"asunto comienza", 4, 3, "solicita 5", {uno}},
        {"recepción", 5, 1, "2026-03-10", {dos}},
        {"acuerdo con hora", 6, 1, "2026-03-05", {uno}},
        {"entrega física", 7, 1, "2026-03-06", {uno}},
        {"turnado", 8, 1, "001", {uno}},
        {"turnado sin funcionario", 8, 1, "", {}},
        {"municipio", 9, 0, "087/", {dos, uno, tres}},
        {"municipio y localidad", 9, 0, "087/0002", {dos}},
    };
    const char *cajas[] = {"TxtReferenciaAsunto", "TxtNombreSuscriptor", "TxtCT", "TxtNombreInteresado", "TxtAsunto"};
    const char *fechas[] = {"DTPFechaRecepcion", "DTPFechaDeAcuerdo", "DTPFechaEntregaFisica"};
    auto *muniLoca = hijo<CmbMuniLoca>("CmbMuniLocaInteresado");
    // The list that sets a criterion (or brings its own box to use), -1: none.
    const auto listaDelCriterio = [&](int criterio) -> QComboBox * {
        if (criterio < 0 || criterio > 8)
            return nullptr;
        if (criterio < 5)
            return lista(QStringLiteral("CmbCriterio(%1)").arg(criterio));
        if (criterio < 8)
            return lista(QStringLiteral("CmbCriterioFecha(%1)").arg(criterio - 5));
        return lista(QStringLiteral("CmbTurnado"));
    };
    // The entry of a municipality or locality list that ends with the key.
    const auto entrada = [](QComboBox *combo, const QString &clave) {
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).endsWith(QStringLiteral(" - ") + clave))
                return i;
        }
        ADD_FAILURE() << "no entry for " << clave.toStdString();
        return 0;
    };
    int anterior = -1;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        pulsa("CmdAsuntosRecientes");
        pulsa("CmdNuevaConsulta");
        prompts().limpia();
        // The previous case's criterion back to "Sin contemplar" (the place's cases come last: once chosen, a
        // place stays a criterion).
        if (QComboBox *previa = listaDelCriterio(anterior); previa && previa->currentIndex() != 0)
            eligeDeLaLista(previa, 0);
        anterior = c.criterio;
        const QString texto = QString::fromUtf8(c.texto);
        if (QComboBox *criterio = listaDelCriterio(c.criterio))
            eligeDeLaLista(criterio, c.criterio < 5 ? c.operador : 1);
        if (c.criterio >= 0 && c.criterio < 5) {
            escribeEn(hijo<QLineEdit>(cajas[c.criterio]), texto);
        } else if (c.criterio < 8 && c.criterio >= 5) {
            eligeFecha(hijo<QDateEdit>(fechas[c.criterio - 5]), QDate::fromString(texto, Qt::ISODate));
        } else if (c.criterio == 8) {
            escribeEn(hijo<CmbClaveDescrip>("CmbFuncionario")->findChild<QComboBox *>(), texto);
        } else if (c.criterio == 9) {
            auto *municipios
                = muniLoca->findChild<QWidget *>(QStringLiteral("CmbMunicipios"))->findChild<QComboBox *>();
            eligeDeLaLista(municipios, entrada(municipios, texto.section(QLatin1Char('/'), 0, 0)));
            const QString localidad = texto.section(QLatin1Char('/'), 1);
            if (!localidad.isEmpty()) {
                auto *localidades
                    = muniLoca->findChild<QWidget *>(QStringLiteral("CmbLocalidades"))->findChild<QComboBox *>();
                eligeDeLaLista(localidades, entrada(localidades, localidad));
            }
        }
        pulsa("CmdBuscar");
        if (c.esperadas.isEmpty()) {
            ASSERT_EQ(prompts().mostrados().size(), 1u);
            EXPECT_EQ(
                prompts().ultimo().texto, QStringLiteral("No existen registros con los criterios seleccionados."));
            EXPECT_EQ(filas(), QStringList());
            EXPECT_TRUE(boton("CmdBuscar")->isEnabled());
            continue;
        }
        EXPECT_TRUE(prompts().vacio()) << prompts().textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(filas(), c.esperadas);
        EXPECT_FALSE(hijo<QGroupBox>("FraCriterios")->isEnabled());
        EXPECT_FALSE(boton("CmdBuscar")->isEnabled());
        EXPECT_TRUE(hijo<QFrame>("FraOtraConsulta")->isVisible());
        EXPECT_TRUE(seleccionHabilitada());
    }
}

// Guards the incomplete criterion (marked, refused, nothing run) and the mark staying until "Sin contemplar".
TEST_P(BuscarRegTest, CriterioIncompleto)
{
    auto *referencia = lista(QStringLiteral("CmbCriterio(0)"));
    auto *asunto = lista(QStringLiteral("CmbCriterio(4)"));
    eligeDeLaLista(referencia, 1);
    eligeDeLaLista(asunto, 2);
    escribeEn(hijo<QLineEdit>("TxtAsunto"), QStringLiteral("   "));
    pulsa("CmdBuscar");
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("No es posible recuperar los datos debido a que algún criterio esta incompleto. verifique."));
    EXPECT_EQ(referencia->palette().color(QPalette::Base), QColor(255, 192, 192));
    EXPECT_EQ(asunto->palette().color(QPalette::Base), QColor(255, 192, 192));
    EXPECT_EQ(filas(), QStringList());
    EXPECT_TRUE(boton("CmdBuscar")->isEnabled());

    escribeEn(hijo<QLineEdit>("TxtReferenciaAsunto"), QStringLiteral("OF-100/2026"));
    eligeDeLaLista(asunto, 0);
    pulsa("CmdBuscar");
    EXPECT_EQ(filas(), QStringList{QStringLiteral("00001/2026/001")});
    EXPECT_EQ(referencia->palette().color(QPalette::Base), QColor(255, 192, 192));
    EXPECT_NE(asunto->palette().color(QPalette::Base), QColor(255, 192, 192));
}

// Guards the two recent lists (the area's captured and received matters; an internal area's own), the row
// limit, the current row's area and summary (a null summary empty), and no selection without a row.
TEST_P(BuscarRegTest, AsuntosRecientes)
{
    pulsa("CmdAsuntosRecientes");
    EXPECT_EQ(filas(),
        (QStringList{QStringLiteral("00002/2026/001"), QStringLiteral("00001/2026/001"),
            QStringLiteral("00001/2026/002"), QStringLiteral("00003/2025/001")}));
    EXPECT_TRUE(hijo<QGroupBox>("FraCriterios")->isEnabled());
    EXPECT_TRUE(hijo<QFrame>("FraOtraConsulta")->isVisible());
    EXPECT_TRUE(seleccionHabilitada());
    auto *grid = hijo<QTableView>("DGBusqueda");
    const QString captions[] = {QStringLiteral("Folio"), QStringLiteral("Año"), QStringLiteral("Cve Area"),
        QStringLiteral("Nombre del Suscriptor "), QStringLiteral("Entrega Física"),
        QStringLiteral("Nombre del Interesado "), QStringLiteral("Clave CT"), QStringLiteral("Referencia ")};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(grid->model()->headerData(i, Qt::Horizontal).toString(), captions[i]);
    EXPECT_EQ(grid->horizontalHeader()->count() - grid->horizontalHeader()->hiddenSectionCount(), 8);
    eligeFila(2);
    EXPECT_EQ(hijo<QLabel>("LblNombreArea")->text(), QStringLiteral("RECURSOS HUMANOS"));
    eligeFila(3);
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtResumenAsunto")->toPlainText(), QString());
    eligeFila(1);
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtResumenAsunto")->toPlainText(), QStringLiteral("SOLICITA 50% DE BECA"));
    EXPECT_EQ(grid->model()->index(1, 4).data().toString(), QStringLiteral("06/03/2026"));

    panel->RegsARecuperar(2);
    pulsa("CmdAsuntosRecientes");
    EXPECT_EQ(filas(), (QStringList{QStringLiteral("00002/2026/001"), QStringLiteral("00001/2026/001")}));

    panel->RegsARecuperar(0);
    pulsa("CmdAsuntosRecientes");
    EXPECT_EQ(filas(), QStringList());
    EXPECT_FALSE(seleccionHabilitada());
    EXPECT_TRUE(prompts().vacio());

    panel->RegsARecuperar(10);
    panel->CveAreaIntUsuario(QStringLiteral("001"));
    pulsa("CmdAsuntosRecientes");
    EXPECT_EQ(filas(), QStringList{QStringLiteral("00001/2026/001")});
    pulsa("CmdNuevaConsulta");
    pulsa("CmdBuscar");
    EXPECT_EQ(filas(), QStringList{QStringLiteral("00001/2026/001")});
}

// Area "001" also captured `cuantos` more matters of 2025, after folio 00003: the keys of a search without
// criteria, newest first.
QStringList conAsuntosDe2025(Conexion &c, int cuantos)
{
    QStringList claves{QStringLiteral("00002/2026/001"), QStringLiteral("00001/2026/001")};
    enTransaccion(c, [&] {
        for (int i = cuantos + 3; i > 3; --i) {
            const QString folio = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
            insertaAsuntoCapturado(c, folio, QStringLiteral("2025"), QStringLiteral("001"));
            claves << folio + QStringLiteral("/2025/001");
        }
    });
    return claves << QStringLiteral("00003/2025/001");
}

// Guards a long list against being read whole before the grid shows it, and against rows lost, repeated or out
// of order as the user scrolls down to them: the grid gets a screenful, then more each time the user reaches the
// last row read.
TEST_P(BuscarRegTest, LaListaSeLeeAlRecorrerla)
{
    const QStringList todas = conAsuntosDe2025(bd(), 600);
    pulsa("CmdBuscar");
    auto *grid = hijo<QTableView>("DGBusqueda");
    EXPECT_EQ(filasLeidas(), todas.mid(0, LecturaDesplazable::PrimeraLectura));
    EXPECT_GE(grid->model()->rowCount(), FilasQueCaben(grid) + 1) << "the first read leaves the grid part empty";
    ASSERT_TRUE(enfoca(grid));
    int veces = 0;
    for (int leidas = 0; leidas < grid->model()->rowCount(); ++veces) {
        leidas = grid->model()->rowCount();
        tecla(Qt::Key_End, Qt::ControlModifier);
    }
    EXPECT_EQ(filasLeidas(), todas);
    EXPECT_GE(veces, 3) << "read at once instead of as the grid scrolled";
    EXPECT_TRUE(prompts().vacio());
}

// Guards a list whose later rows cannot be read against ending as if it were whole: the user is told, and the
// rows read stay. On PostgreSQL the later rows are read by statements of their own as the grid scrolls, so the
// areas' table dropped meanwhile makes the next one fail; SQLite reads the whole list from one statement.
TEST_P(BuscarRegTest, LecturaFallidaAlRecorrerLaLista)
{
    if (!bd().dialecto().esPostgres())
        return;
    conAsuntosDe2025(bd(), 100);
    pulsa("CmdBuscar");
    const QStringList leidas = filasLeidas();
    ASSERT_EQ(leidas.size(), LecturaDesplazable::PrimeraLectura);
    bdDelDuenio().ejecuta(QStringLiteral("DROP TABLE Areas CASCADE"));
    auto *grid = hijo<QTableView>("DGBusqueda");
    ASSERT_TRUE(enfoca(grid));
    tecla(Qt::Key_End, Qt::ControlModifier);
    ASSERT_TRUE(espera([&] { return !prompts().vacio(); }));
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(
        QStringLiteral("No fue posible consultar los asuntos.") + sesion().DobleSalto))
        << prompts().ultimo().texto.toStdString();
    EXPECT_EQ(filasLeidas(), leidas);
    EXPECT_FALSE(grid->model()->canFetchMore(QModelIndex()));
}

class FrmBuscarRegTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        cargaAsuntos(bd());
        sesion().CveArea = QStringLiteral("001");
        sesion().CveAreaInt = QStringLiteral("000");
        sesion().RegsARecuperar = 10;
        encabezado = aloja<DatosCapturaInicial>(QStringLiteral("DatosCapturaInicial"));
        encabezado->EstableceAnio();
        encabezado->LlenaCmbAreas();
        encabezado->EstableceArea(QStringLiteral("001"));
        muestra();
    }

    // Lists the recent matters and selects the row of 2026/00001 captured by area "002".
    void eligeDelArea002(FrmBuscarReg &f)
    {
        QTest::mouseClick(f.findChild<QPushButton *>(QStringLiteral("CmdAsuntosRecientes")), Qt::LeftButton);
        auto *grid = f.findChild<QTableView *>(QStringLiteral("DGBusqueda"));
        const QModelIndex fila = grid->model()->index(2, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(fila).center());
        QTest::mouseClick(f.findChild<QToolButton *>(QStringLiteral("CmdSeleccionar")), Qt::LeftButton);
    }

    DatosCapturaInicial *encabezado = nullptr;
};

// Guards the selection against writing the area outside mode "Seguimiento", against looking the matter up by
// itself, and the dialog against losing its results when hidden; Esc leaves it open, "Cerrar" ends it.
TEST_P(FrmBuscarRegTest, SeleccionPorModoYReuso)
{
    QSignalSpy existe(encabezado, &DatosCapturaInicial::ExisteFolio);
    const struct {
        ModoSeguimiento modo;
        const char *area;
    } casos[]
        = {{ModoSeguimiento::Turnar, "001"}, {ModoSeguimiento::Consulta, "001"}, {ModoSeguimiento::Seguimiento, "002"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(int(c.modo));
        encabezado->EstableceArea(QStringLiteral("001"));
        encabezado->AsignaFolioAControl(QStringLiteral("00009"));
        encabezado->Modo(c.modo);
        FrmBuscarReg f(sesion(), encabezado, &dialogo());
        f.show();
        eligeDelArea002(f);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(hijo<QLineEdit>("MskFolio")->text(), QStringLiteral("00001"));
        EXPECT_EQ(hijo<CmbClaveDescrip>("CmbAnio")->Text(), QStringLiteral("2026"));
        EXPECT_EQ(encabezado->CveAreaQTurnaAsunto(), QString::fromLatin1(c.area));
        EXPECT_EQ(existe.count(), 0);
        EXPECT_TRUE(encabezado->ClaveMostrada().vacia());
    }

    encabezado->Modo(ModoSeguimiento::Turnar);
    QPointer<FrmBuscarReg> busqueda;
    QTimer::singleShot(0, &dialogo(), [&] {
        ASSERT_TRUE(busqueda);
        eligeDelArea002(*busqueda);
    });
    MuestraBuscarReg(sesion(), encabezado, busqueda);
    ASSERT_TRUE(busqueda);
    FrmBuscarReg *primera = busqueda;
    QTimer::singleShot(0, &dialogo(), [&] {
        // The same dialog, its results as they were left.
        EXPECT_EQ(busqueda->findChild<QTableView *>(QStringLiteral("DGBusqueda"))->model()->rowCount(), 4);
        QTest::keyClick(busqueda, Qt::Key_Escape);
        EXPECT_TRUE(busqueda->isVisible());
        QTest::mouseClick(busqueda->findChild<QToolButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);
    });
    MuestraBuscarReg(sesion(), encabezado, busqueda);
    EXPECT_EQ(busqueda.data(), primera);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(busqueda.isNull());
}

// Guards against a dialog that opens with its grid squeezed under the criteria to a row or two, at the
// desktop's normal text and at 125 %, and against columns pushed out of sight by one long name.
TEST(FrmBuscarRegEnElDemo, AbreConCincoFilasALaVista)
{
    for (const double escala : {1.0, 1.25}) {
        SCOPED_TRACE(escala);
        const FuenteEscalada fuente(escala);
        DemoDePrueba demo;
        QDialog anfitrion;
        auto *encabezado = new DatosCapturaInicial(demo.sesion(), &anfitrion);
        encabezado->Modo(ModoSeguimiento::Seguimiento);
        anfitrion.show();
        QPointer<FrmBuscarReg> busqueda;
        QTimer::singleShot(0, &anfitrion, [&] {
            QTest::mouseClick(
                busqueda->findChild<QPushButton *>(QStringLiteral("CmdAsuntosRecientes")), Qt::LeftButton);
            auto *rejilla = busqueda->findChild<QTableView *>(QStringLiteral("DGBusqueda"));
            EXPECT_GE(rejilla->model()->rowCount(), 5);
            EXPECT_GE(FilasQueCaben(rejilla), 5);
            if (escala == 1.0) {
                const QHeaderView *columnas = rejilla->horizontalHeader();
                const int ultima = columnas->logicalIndex(columnas->count() - 1 - columnas->hiddenSectionCount());
                EXPECT_LE(columnas->sectionViewportPosition(ultima) + columnas->sectionSize(ultima),
                    rejilla->viewport()->width())
                    << columnas->model()->headerData(ultima, Qt::Horizontal).toString().toStdString();
            }
            QTest::mouseClick(busqueda->findChild<QToolButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);
        });
        MuestraBuscarReg(demo.sesion(), encabezado, busqueda);
    }
}

VELTA_EN_AMBOS_MOTORES(BuscarRegTest);
VELTA_EN_AMBOS_MOTORES(FrmBuscarRegTest);

} // namespace
