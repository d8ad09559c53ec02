#include "followup/FrmFoliosATrabajar.h"
#include "app/Botones.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ComboSimple.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString SinFolios = QStringLiteral("No existen folios con los criterios seleccionados. ;(");
const QString YaSeleccionado = QStringLiteral("El folio ya fue seleccionado");

// A double click as the window system delivers it: a press, then the double-click event at the same place.
// (QTest's own double click reaches list views as two separate clicks on this platform.)
void dobleClic(QWidget *w, const QPoint &donde)
{
    const QPointF global = w->mapToGlobal(QPointF(donde));
    QMouseEvent pulsa(QEvent::MouseButtonPress, QPointF(donde), global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, QPointF(donde), global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &suelta);
    QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(donde), global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(w, &doble);
    QMouseEvent suelta2(QEvent::MouseButtonRelease, QPointF(donde), global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(w, &suelta2);
}

struct Entregado {
    QString folio, anio;
    bool operator==(const Entregado &) const = default;
};

class FrmFoliosATrabajarTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        Conexion &c = m_s->c();
        // A hyphen inside a name must not cut the key.
        c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                 "Alias, Activo) VALUES ('ana', '001', '000', '', 'ANA LÓPEZ-RUIZ', 'rol01',"
                                 " 'Ana', 'SI')"));
        c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                 "Alias, Activo) VALUES ('beto', '002', '000', '', 'BETO', 'rol01', 'Beto', 'SI')"));
        const QDate hoy = QDate::currentDate();
        asunto("00001", "2026", "001", "ana", QDateTime(hoy, QTime(9, 0)));
        asunto("00002", "2026", "001", "beto", QDateTime(hoy, QTime(23, 59, 59)));
        asunto("00003", "2026", "001", "ana", QDateTime(hoy.addDays(-1), QTime(12, 0)));
        asunto("00004", "2026", "001", "ana", QDateTime(hoy.addDays(1), QTime(0, 0)));
        asunto("00005", "2025", "001", "beto", QDateTime(QDate(2005, 4, 19), QTime(8, 0)));
        asunto("00007", "2026", "002", "ana", QDateTime(hoy, QTime(9, 0)));
    }

    void asunto(const char *folio, const char *anio, const char *area, const char *usuario, const QDateTime &envio)
    {
        insertaAsunto(m_s->c(), QString::fromLatin1(folio), QString::fromLatin1(anio), QString::fromLatin1(area),
            {{QStringLiteral("UsuarioCaptura"), QString::fromLatin1(usuario)},
                {QStringLiteral("FechaEnvioALaUAS"), envio}});
    }

    // Opens the agenda as F4 does: a new window over the session's state.
    void abre()
    {
        m_forma = std::make_unique<FrmFoliosATrabajar>(m_s->sesion(), [this](const QString &f, const QString &a) {
            m_entregados.push_back({f, a});
        });
        m_forma->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_forma.get(), EsperaHolgadaMs));
    }
    template <typename T> T *hijo(const QString &nombre) const { return m_forma->findChild<T *>(nombre); }
    QRadioButton *opcion(const char *arreglo, int i) const
    {
        return hijo<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(arreglo)).arg(i));
    }
    QComboBox *usuarios() const
    {
        return hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))
            ->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
    }
    void eligeUsuario(const QString &clave)
    {
        const int i = int(hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))->Claves().indexOf(clave));
        ASSERT_GE(i, 0) << clave.toStdString();
        eligeDeLaLista(usuarios(), i);
    }
    void clic(const char *boton) const { pulsa(hijo<QPushButton>(QLatin1String(boton))); }
    void mostrar() const { clic("CmdMostrarFolios"); }
    ComboSimple *aSeleccionar() const { return hijo<ComboSimple>(QStringLiteral("CmbFoliosASeleccionar")); }
    QListWidget *seleccionados() const { return hijo<QListWidget>(QStringLiteral("LstFoliosSeleccionados")); }
    QStringList textosSeleccionados() const
    {
        QStringList t;
        for (int i = 0; i < seleccionados()->count(); ++i)
            t << seleccionados()->item(i)->text();
        return t;
    }
    void agrega(const QString &texto)
    {
        auto *caja = aSeleccionar()->findChild<QLineEdit *>(QStringLiteral("Texto"));
        escribeEn(caja, texto);
        clic("CmdAgregar");
    }
    // A click on the item's row; with Ctrl, a click that takes the selection off a selected item.
    void eligeSeleccionado(const QString &texto, Qt::KeyboardModifiers teclas = {})
    {
        const QList<QListWidgetItem *> items = seleccionados()->findItems(texto, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << texto.toStdString();
        const QModelIndex i = seleccionados()->indexFromItem(items.first());
        seleccionados()->scrollTo(i);
        QTest::mouseClick(seleccionados()->viewport(), Qt::LeftButton, teclas, seleccionados()->visualRect(i).center());
    }
    Botones::CmdSeleccionar *selReg() const { return hijo<Botones::CmdSeleccionar>(QStringLiteral("CmdSeleccionar")); }
    void cerrar() { QTest::mouseClick(hijo<Botones::CmdCerrar>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton); }
    bool criteriosFijos() const
    {
        return !hijo<QGroupBox>(QStringLiteral("FraAlcanceUsuarios"))->isEnabled()
            && !hijo<QGroupBox>(QStringLiteral("FraAlcanceDias"))->isEnabled();
    }

    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmFoliosATrabajar> m_forma;
    std::vector<Entregado> m_entregados;
};

// Guards against folios of another user, area or day listed, the last second of a day lost or the next midnight
// taken, a reversed range that lists something, a user key cut at the hyphen of a name, and a query run without
// a user when the user scope asks for one.
TEST_P(FrmFoliosATrabajarTest, AlcanceDeUsuariosPorPeriodo)
{
    const QDate hoy = QDate::currentDate();
    struct Caso {
        const char *caso;
        const char *usuario; // nullptr: every user
        int periodo;
        QDate ini, fin; // the range, for period 1
        QStringList folios; // empty: the message of an empty result
    };
    const std::vector<Caso> casos = {
        {"usuario, hoy", "ana", 0, {}, {}, {"00001/2026"}},
        {"todos, hoy", nullptr, 0, {}, {}, {"00001/2026", "00002/2026"}},
        {"usuario, rango", "ana", 1, hoy.addDays(-1), hoy, {"00001/2026", "00003/2026"}},
        {"todos, rango de un día", nullptr, 1, hoy, hoy, {"00001/2026", "00002/2026"}},
        {"rango invertido", nullptr, 1, hoy, hoy.addDays(-1), {}},
        {"todos, desde 2005", nullptr, 2, {}, {},
            {"00005/2025", "00001/2026", "00002/2026", "00003/2026", "00004/2026"}},
        {"usuario, desde 2005", "beto", 2, {}, {}, {"00005/2025", "00002/2026"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        m_s->sesion().Agenda = {};
        m_s->prompts().limpia();
        abre();
        if (caso.usuario)
            eligeUsuario(QString::fromLatin1(caso.usuario));
        else
            pulsa(opcion("OptalcanceUsuarios", 1));
        pulsa(opcion("OptAlcanceDias", caso.periodo));
        EXPECT_EQ(hijo<QDateEdit>(QStringLiteral("DTPFechaIni"))->isVisible(), caso.periodo == 1);
        if (caso.periodo == 1) {
            auto *ini = hijo<QDateEdit>(QStringLiteral("DTPFechaIni"));
            if (ini->date() != caso.ini)
                eligeFecha(ini, caso.ini);
            auto *fin = hijo<QDateEdit>(QStringLiteral("DTPFechaFin"));
            if (fin->date() != caso.fin)
                eligeFecha(fin, caso.fin);
        }
        mostrar();
        EXPECT_EQ(aSeleccionar()->Elementos(), caso.folios);
        EXPECT_EQ(m_s->prompts().textos(), caso.folios.isEmpty() ? QStringList{SinFolios} : QStringList{});
        EXPECT_TRUE(criteriosFijos());
    }

    // The user scope without a user picked, or with a text that names none (what the list completed it to
    // deleted): asked for one, nothing queried.
    for (const QString &texto : {QString(), QStringLiteral("ANA")}) {
        m_s->sesion().Agenda = {};
        m_s->prompts().limpia();
        abre();
        escribeEn(usuarios(), texto);
        QTest::keyClick(usuarios(), Qt::Key_Delete);
        ASSERT_EQ(hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))->Text(), texto);
        mostrar();
        EXPECT_EQ(m_s->prompts().textos(), QStringList{QStringLiteral("Es necesario seleccionar un usuario. :(")});
        EXPECT_EQ(aSeleccionar()->ListCount(), 0);
        EXPECT_FALSE(criteriosFijos());
    }
}

// Guards against a user picked before "De todos los usuarios" forgotten when the user scope comes back, and
// an empty result that wipes the list shown.
TEST_P(FrmFoliosATrabajarTest, UsuarioElegidoVuelveYResultadoVacioConservaLaLista)
{
    abre();
    eligeUsuario(QStringLiteral("ana"));
    pulsa(opcion("OptalcanceUsuarios", 1));
    EXPECT_FALSE(hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))->isEnabled());
    pulsa(opcion("OptalcanceUsuarios", 0));
    mostrar();
    EXPECT_EQ(aSeleccionar()->Elementos(), QStringList{QStringLiteral("00001/2026")});
    // The same query again after the matter is gone finds nothing: the list stays.
    m_s->c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00001'"));
    mostrar();
    EXPECT_EQ(m_s->prompts().textos(), QStringList{SinFolios});
    EXPECT_EQ(aSeleccionar()->Elementos(), QStringList{QStringLiteral("00001/2026")});
}

// Guards against a repeated or empty folio added, a typed text refused or changed, the list left unsorted, a
// handed folio that cannot be picked again, and a hand-over with the wrong folio or a year that is not one.
TEST_P(FrmFoliosATrabajarTest, AgregarQuitarYEntregar)
{
    abre();
    pulsa(opcion("OptalcanceUsuarios", 1));
    mostrar();
    auto *lista = aSeleccionar()->findChild<QListView *>(QStringLiteral("Lista"));
    // Picking an entry puts it in the box; a double click adds it.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(1, 0)).center());
    EXPECT_EQ(aSeleccionar()->Text(), QStringLiteral("00002/2026"));
    clic("CmdAgregar");
    const QRect primera = lista->visualRect(lista->model()->index(0, 0));
    dobleClic(lista->viewport(), primera.center());
    EXPECT_TRUE(m_s->prompts().vacio());
    for (const QString &repetido : {QStringLiteral("00002/2026"), QString()}) {
        m_s->prompts().limpia();
        agrega(repetido);
        ASSERT_EQ(m_s->prompts().mostrados().size(), 1u);
        EXPECT_EQ(m_s->prompts().ultimo().texto, YaSeleccionado);
        EXPECT_EQ(m_s->prompts().ultimo().icono, Prompts::Icono::Ninguno);
    }
    // Any text is taken as typed, Enter in the box adding it too.
    auto *caja = aSeleccionar()->findChild<QLineEdit *>(QStringLiteral("Texto"));
    escribeEn(caja, QStringLiteral("abc"));
    QTest::keyClick(caja, Qt::Key_Return);
    agrega(QStringLiteral("00010/2025"));
    EXPECT_EQ(textosSeleccionados(), QStringList({"00001/2026", "00002/2026", "00010/2025", "abc"}));
    eligeSeleccionado(QStringLiteral("00010/2025"));
    clic("CmdQuitar");
    EXPECT_EQ(textosSeleccionados(), QStringList({"00001/2026", "00002/2026", "abc"}));

    // "&Sel. Reg." needs a selected item.
    for (QListWidgetItem *elegido : seleccionados()->selectedItems())
        eligeSeleccionado(elegido->text(), Qt::ControlModifier);
    ASSERT_TRUE(seleccionados()->selectedItems().isEmpty());
    EXPECT_FALSE(selReg()->Enabled());
    eligeSeleccionado(QStringLiteral("00002/2026"));
    ASSERT_TRUE(selReg()->Enabled());
    QTest::mouseClick(selReg()->boton(), Qt::LeftButton);
    EXPECT_FALSE(m_forma->isVisible());
    EXPECT_EQ(m_entregados, std::vector<Entregado>({{"00002", "2026"}}));
    EXPECT_FALSE(m_s->sesion().Agenda.FoliosSeleccionados);

    // Opened again as it was left; the handed folio can be picked again, and a text without a year hands none.
    abre();
    EXPECT_EQ(textosSeleccionados(), QStringList({"00001/2026", "00002/2026 *", "abc"}));
    EXPECT_FALSE(selReg()->Enabled());
    agrega(QStringLiteral("00002/2026"));
    EXPECT_EQ(textosSeleccionados(), QStringList({"00001/2026", "00002/2026", "00002/2026 *", "abc"}));
    eligeSeleccionado(QStringLiteral("abc"));
    QTest::mouseClick(selReg()->boton(), Qt::LeftButton);
    abre();
    eligeSeleccionado(QStringLiteral("00002/2026 *"));
    QTest::mouseClick(selReg()->boton(), Qt::LeftButton);
    EXPECT_EQ(m_entregados, std::vector<Entregado>({{"00002", "2026"}, {"abc", ""}, {"00002", "2026"}}));
    EXPECT_EQ(m_s->sesion().Agenda.LstFoliosSeleccionados,
        QStringList({"00001/2026", "00002/2026", "00002/2026 * *", "abc *"}));
}

// Guards against the flag left "SI" over an empty list, the state lost between openings after "&Cerrar", and
// the state kept after the close box.
TEST_P(FrmFoliosATrabajarTest, CerrarConservaYCuadroDeCierreDescarta)
{
    abre();
    eligeUsuario(QStringLiteral("ana"));
    pulsa(opcion("OptAlcanceDias", 2));
    mostrar();
    agrega(QStringLiteral("00003/2026"));
    cerrar();
    EXPECT_FALSE(m_forma->isVisible());
    EXPECT_TRUE(m_s->sesion().Agenda.FoliosSeleccionados);
    EXPECT_EQ(m_s->sesion().Agenda.LstFoliosSeleccionados, QStringList{QStringLiteral("00003/2026")});

    abre();
    EXPECT_TRUE(opcion("OptAlcanceDias", 2)->isChecked());
    EXPECT_TRUE(opcion("OptalcanceUsuarios", 0)->isChecked());
    EXPECT_EQ(hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))->Text(), QStringLiteral("ANA LÓPEZ-RUIZ - ana"));
    EXPECT_TRUE(criteriosFijos());
    EXPECT_EQ(aSeleccionar()->Elementos(), QStringList({"00001/2026", "00003/2026", "00004/2026"}));
    EXPECT_EQ(textosSeleccionados(), QStringList{QStringLiteral("00003/2026")});

    // "&Limpiar" frees the criteria and empties both lists; the user stays.
    clic("CmdLimpiarControles");
    EXPECT_FALSE(criteriosFijos());
    EXPECT_TRUE(opcion("OptAlcanceDias", 0)->isChecked());
    EXPECT_EQ(aSeleccionar()->ListCount(), 0);
    EXPECT_EQ(seleccionados()->count(), 0);
    mostrar();
    EXPECT_EQ(aSeleccionar()->Elementos(), QStringList{QStringLiteral("00001/2026")});
    cerrar();
    EXPECT_FALSE(m_s->sesion().Agenda.FoliosSeleccionados);

    // The close box: everything is gone, and the flag reads "NO" even though the list held an item.
    abre();
    agrega(QStringLiteral("00001/2026"));
    cerrar();
    ASSERT_TRUE(m_s->sesion().Agenda.FoliosSeleccionados);
    abre();
    m_forma->close();
    EXPECT_FALSE(m_forma->isVisible());
    EXPECT_FALSE(m_s->sesion().Agenda.FoliosSeleccionados);
    EXPECT_TRUE(m_s->sesion().Agenda.LstFoliosSeleccionados.isEmpty());
    abre();
    EXPECT_FALSE(criteriosFijos());
    EXPECT_TRUE(opcion("OptAlcanceDias", 0)->isChecked());
    EXPECT_EQ(aSeleccionar()->ListCount(), 0);
    EXPECT_EQ(seleccionados()->count(), 0);
}

// Guards against captions and initial choices drifting from what users know.
TEST_P(FrmFoliosATrabajarTest, PrimeraApertura)
{
    abre();
    EXPECT_EQ(m_forma->windowTitle(), QStringLiteral("Agenda de folios a sar seguimiento"));
    EXPECT_TRUE(opcion("OptalcanceUsuarios", 0)->isChecked());
    EXPECT_TRUE(opcion("OptAlcanceDias", 0)->isChecked());
    EXPECT_EQ(opcion("OptAlcanceDias", 2)->text(), QStringLiteral("Desde el 19 de Abril 2005 (Inicio)"));
    EXPECT_FALSE(hijo<QDateEdit>(QStringLiteral("DTPFechaIni"))->isVisible());
    EXPECT_EQ(hijo<QDateEdit>(QStringLiteral("DTPFechaFin"))->date(), QDate::currentDate());
    EXPECT_TRUE(hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))->Text().isEmpty());
    // Every user, whatever the area, by name.
    EXPECT_EQ(
        hijo<CmbClaveDescrip>(QStringLiteral("CmbUsuario"))->Claves(), QStringList({"ana", "beto", "prueba", ""}));
    EXPECT_EQ(hijo<QPushButton>(QStringLiteral("CmdAgregar"))->toolTip(), QStringLiteral("Adjuntar archivo"));
    EXPECT_FALSE(selReg()->Enabled());
}

VELTA_EN_AMBOS_MOTORES(FrmFoliosATrabajarTest);

} // namespace
