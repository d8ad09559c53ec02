// A window whose content scrolls: the wheel never changes a value the clerk did not pick with the keyboard, a
// click acts where it falls, and the keyboard's focus moves bring their control into view.

#include "app/ContenidoDesplazable.h"
#include "support/Esperas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A form taller than its room: a box, a list box, a spin box and a date box on top, a list of areas to tick in
// the middle, a last box at the foot; its "Cmd" button stays outside the scrolled part.
class Desplazable : public ::testing::Test {
protected:
    void SetUp() override
    {
        forma = std::make_unique<QDialog>();
        auto *contenido = new QVBoxLayout;
        primera = agrega<QLineEdit>(contenido, "TxtPrimera");
        lista = agrega<QComboBox>(contenido, "CmbLista");
        lista->addItems({QStringLiteral("LIC. ANA PÉREZ"), QStringLiteral("LIC. TOMÁS AGUIRRE BELTRÁN"),
            QStringLiteral("MTRA. LUISA GÓMEZ")});
        numero = agrega<QSpinBox>(contenido, "SpnNumero");
        numero->setValue(5);
        // Last of the three: Tab moves inside it, from its day to its month.
        fecha = agrega<QDateEdit>(contenido, "DTPFecha");
        fecha->setDate(QDate(2026, 3, 15));
        for (int i = 0; i < 6; ++i)
            agrega<QLineEdit>(contenido, "TxtRelleno");
        areas = agrega<QListWidget>(contenido, "LstAreasInternas");
        areas->setMinimumHeight(300);
        for (const char *area : {"Jefatura", "Planeación", "Recursos Humanos", "Jurídico"}) {
            auto *item = new QListWidgetItem(QString::fromUtf8(area), areas);
            item->setCheckState(Qt::Unchecked);
        }
        for (int i = 0; i < 6; ++i)
            agrega<QLineEdit>(contenido, "TxtRelleno");
        ultima = agrega<QLineEdit>(contenido, "TxtUltima");
        auto *principal = new QVBoxLayout(forma.get());
        principal->addLayout(contenido);
        auto *cerrar = new QPushButton(QStringLiteral("&Cerrar"), forma.get());
        cerrar->setObjectName(QStringLiteral("CmdCerrar"));
        principal->addWidget(cerrar);
        ASSERT_TRUE(DesplazaContenido(forma.get(), QSize(400, 300)));
        forma->show();
        forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
        area = forma->findChild<QScrollArea *>(QStringLiteral("AreaDesplazable"));
        ASSERT_NE(area, nullptr);
        ASSERT_GT(barra()->maximum(), 0) << "the content does not scroll";
    }

    template <typename T> T *agrega(QVBoxLayout *layout, const char *nombre)
    {
        auto *w = new T;
        w->setObjectName(QLatin1String(nombre));
        layout->addWidget(w);
        return w;
    }

    QScrollBar *barra() const { return area->verticalScrollBar(); }

    // One notch of the wheel over the middle of the widget, downwards.
    static void rueda(QWidget *w)
    {
        const QPointF centro = QRectF(w->rect()).center();
        QWheelEvent evento(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &evento);
    }

    std::unique_ptr<QDialog> forma;
    QScrollArea *area = nullptr;
    QLineEdit *primera = nullptr;
    QComboBox *lista = nullptr;
    QDateEdit *fecha = nullptr;
    QSpinBox *numero = nullptr;
    QListWidget *areas = nullptr;
    QLineEdit *ultima = nullptr;
};

// Guards against the wheel changing a subscriber, a date or a number that the clerk only scrolled over: without
// the keyboard focus the control keeps its value and the form scrolls; with it, the wheel turns its value.
TEST_F(Desplazable, LaRuedaSoloCambiaElControlConElFoco)
{
    const struct {
        const char *control;
        std::function<QWidget *()> widget;
        std::function<QString()> valor;
        int tabs; // from the first box
    } casos[] = {
        {"list box", [&] { return lista; }, [&] { return lista->currentText(); }, 1},
        {"spin box", [&] { return numero; }, [&] { return QString::number(numero->value()); }, 2},
        {"date box", [&] { return fecha; }, [&] { return fecha->date().toString(Qt::ISODate); }, 3},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.control);
        QTest::mouseClick(primera, Qt::LeftButton);
        ASSERT_TRUE(primera->hasFocus());
        const QString antes = caso.valor();
        const int desplazado = barra()->value();
        rueda(caso.widget());
        EXPECT_EQ(caso.valor(), antes) << "the wheel changed a control without the focus";
        EXPECT_GT(barra()->value(), desplazado) << "the form did not scroll";
        EXPECT_TRUE(primera->hasFocus()) << "the wheel took the focus";

        // Chosen with the keyboard first, the control takes the wheel.
        for (int i = 0; i < caso.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(caso.widget()->hasFocus());
        const int quieto = barra()->value();
        rueda(caso.widget());
        EXPECT_NE(caso.valor(), antes) << "the wheel did not turn the focused control";
        EXPECT_EQ(barra()->value(), quieto);
    }
}

// Guards against a click that scrolls the form between press and release: the area half in view is ticked by the
// first click, and the form stays where it was.
TEST_F(Desplazable, UnClicMarcaAlPrimerIntentoSinDesplazar)
{
    // Scrolled with the wheel until the list's top rows show at the foot of the scrolled part, the rest of it below.
    for (int vez = 0; vez < 20 && areas->mapTo(area->viewport(), QPoint(0, 0)).y() > area->viewport()->height() - 60;
         ++vez)
        rueda(area->viewport());
    ASSERT_LT(areas->mapTo(area->viewport(), QPoint(0, 0)).y(), area->viewport()->height() - 20);
    ASSERT_GT(areas->mapTo(area->viewport(), QPoint(0, areas->height())).y(), area->viewport()->height());
    const int antes = barra()->value();
    QListWidgetItem *jefatura = areas->item(0);
    const QRect fila = areas->visualItemRect(jefatura);
    QStyleOptionViewItem opcion;
    opcion.initFrom(areas->viewport());
    opcion.rect = fila;
    opcion.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect casilla = areas->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcion, areas);
    QTest::mouseClick(areas->viewport(), Qt::LeftButton, Qt::NoModifier, casilla.center());
    EXPECT_EQ(jefatura->checkState(), Qt::Checked) << "the first click did not tick \"Jefatura\"";
    EXPECT_EQ(barra()->value(), antes) << "the click scrolled the form";
}

// Guards against a focus moved by the keyboard or the program left out of view.
TEST_F(Desplazable, ElTecladoTraeElControlALaVista)
{
    const auto aLaVista = [&](QWidget *w) {
        const QRect donde(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        return area->viewport()->rect().contains(donde);
    };
    QTest::mouseClick(primera, Qt::LeftButton);
    ASSERT_TRUE(aLaVista(primera));
    // Backtab from the first box wraps round to the button, then to the last box of the content.
    QTest::keyClick(primera, Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), ultima);
    EXPECT_TRUE(aLaVista(ultima));
    primera->setFocus();
    EXPECT_TRUE(aLaVista(primera)) << "the program's focus move left the box out of view";
}

// Guards against the wheel switching the tab of a scrolled window that the clerk only scrolled over ("Datos del
// Acuerdo" to "Datos del Asunto"): without the keyboard focus the tab bar keeps its tab and the window scrolls, either
// way; with it, the wheel switches the tab.
TEST(DesplazableConPestanias, LaRuedaSobreLasPestaniasDesplazaLaVentana)
{
    QDialog forma;
    auto *contenido = new QVBoxLayout;
    auto *primera = new QLineEdit;
    contenido->addWidget(primera);
    auto *pestanias = new QTabWidget;
    pestanias->addTab(new QLabel(QStringLiteral("Folio")), QStringLiteral("Datos del Asunto"));
    pestanias->addTab(new QLabel(QStringLiteral("Instrucción")), QStringLiteral("Datos del Acuerdo"));
    pestanias->setMinimumHeight(500);
    contenido->addWidget(pestanias);
    auto *principal = new QVBoxLayout(&forma);
    principal->addLayout(contenido);
    ASSERT_TRUE(DesplazaContenido(&forma, QSize(400, 300)));
    forma.show();
    forma.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&forma, EsperaHolgadaMs));
    QScrollBar *barra = forma.findChild<QScrollArea *>(QStringLiteral("AreaDesplazable"))->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    QTabBar *barraDePestanias = pestanias->tabBar();
    QTest::mouseClick(primera, Qt::LeftButton);
    QTest::mouseClick(barraDePestanias, Qt::LeftButton, {}, barraDePestanias->tabRect(1).center());
    ASSERT_EQ(pestanias->currentIndex(), 1);
    ASSERT_FALSE(barraDePestanias->hasFocus());
    const auto rueda = [&](int grados) {
        const QPointF centro = QRectF(barraDePestanias->rect()).center();
        QWheelEvent evento(centro, barraDePestanias->mapToGlobal(centro), QPoint(), QPoint(0, grados), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(barraDePestanias, &evento);
    };
    rueda(-120);
    EXPECT_GT(barra->value(), 0) << "the window did not scroll";
    const int abajo = barra->value();
    rueda(120);
    EXPECT_EQ(pestanias->currentIndex(), 1) << "the wheel switched the tab without the focus";
    EXPECT_LT(barra->value(), abajo) << "the window did not scroll back";

    // Chosen with the keyboard, the tab bar takes the wheel.
    QTest::keyClick(primera, Qt::Key_Tab);
    ASSERT_TRUE(barraDePestanias->hasFocus());
    const int quieto = barra->value();
    rueda(120);
    EXPECT_EQ(pestanias->currentIndex(), 0);
    EXPECT_EQ(barra->value(), quieto);
}

} // namespace
