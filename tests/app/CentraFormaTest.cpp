#include "app/Generales.h"
#include "support/ALaVista.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Guards against a dialog centred over the main window ending up partly off the screen (a negative left or top,
// its bottom cut) where it is wider or taller than the main window or the screen.
TEST(CentraForma, DejaLaVentanaDentroDeLaPantalla)
{
    const QRect util = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *caso;
        QRect principal;
        QSize forma;
        QSize minimo;
        QSize esperado;
    } casos[] = {
        {"fits: centred over the main window", {200, 150, 800, 500}, {400, 300}, {}, {400, 300}},
        {"wider than the main window at the left edge", {0, 100, 300, 500}, {700, 300}, {}, {700, 300}},
        {"main window low on the screen", {300, 400, 700, 360}, {600, 650}, {}, {600, 650}},
        {"taller than the screen: made smaller", {0, 0, 1000, 700}, {900, 900}, {}, {900, util.height()}},
        {"taller than the screen, and cannot shrink", {0, 0, 1000, 700}, {900, 900}, {900, 900}, {900, 900}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        SesionDePrueba t;
        QWidget principal;
        principal.setGeometry(c.principal);
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, EsperaHolgadaMs));
        t.sesion().FrmInicial = &principal;
        QDialog forma(&principal);
        forma.setMinimumSize(c.minimo);
        forma.resize(c.forma);

        CentraForma(t.sesion(), &forma);
        forma.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma, EsperaHolgadaMs));

        const QRect marco = forma.frameGeometry();
        EXPECT_LE(forma.height(), c.esperado.height());
        EXPECT_EQ(forma.width(), c.esperado.width());
        EXPECT_GE(marco.left(), util.left());
        EXPECT_GE(marco.top(), util.top());
        if (c.minimo.isEmpty()) {
            EXPECT_TRUE(util.contains(marco))
                << marco.x() << "," << marco.y() << " " << marco.width() << "x" << marco.height();
            // Still over the main window's middle where the screen leaves room for it.
            QRect centrada(QPoint(), c.forma);
            centrada.moveCenter(c.principal.center());
            if (util.contains(centrada)) {
                EXPECT_LE((marco.center() - principal.frameGeometry().center()).manhattanLength(), 8);
            }
        }
    }
}

// How a screen lays out its content and its command buttons.
enum class Disposicion { BotonesAbajo, BotonesALaDerecha, ColumnaYBarraDeEstado, BarrasArribaYAbajo };

// A screen of `cajas` captioned boxes ("Txt0", ...) and its command buttons, laid out as the program's screens are;
// `orden` gets the names of its controls in the order Tab visits them.
std::unique_ptr<QDialog> creaPantalla(Disposicion disposicion, int cajas, QWidget *padre, QStringList &orden)
{
    auto d = std::make_unique<QDialog>(padre);
    const auto boton = [&](QWidget *dueno, const char *nombre) {
        auto *b = new QPushButton(QString::fromLatin1(nombre).mid(3), dueno);
        b->setObjectName(QString::fromLatin1(nombre));
        orden << b->objectName();
        return b;
    };
    QWidget *arriba = nullptr;
    if (disposicion == Disposicion::BarrasArribaYAbajo) {
        arriba = new QWidget(d.get());
        (new QHBoxLayout(arriba))->addWidget(boton(arriba, "CmdBuscar"));
    }
    auto *rejilla = new QGridLayout;
    for (int i = 0; i < cajas; ++i) {
        auto *caja = new QLineEdit(d.get());
        caja->setObjectName(QStringLiteral("Txt%1").arg(i));
        caja->setMinimumWidth(500);
        rejilla->addWidget(new QLabel(QStringLiteral("Dato %1:").arg(i), d.get()), i, 0);
        rejilla->addWidget(caja, i, 1);
        orden << caja->objectName();
    }
    switch (disposicion) {
    case Disposicion::BotonesAbajo: {
        auto *fila = new QHBoxLayout;
        fila->addStretch();
        fila->addWidget(boton(d.get(), "CmdGuardar"));
        fila->addWidget(boton(d.get(), "CmdCerrar"));
        auto *principal = new QVBoxLayout(d.get());
        principal->addLayout(rejilla, 1);
        principal->addLayout(fila);
        break;
    }
    case Disposicion::BotonesALaDerecha:
    case Disposicion::ColumnaYBarraDeEstado: {
        auto *columna = new QVBoxLayout;
        columna->addWidget(boton(d.get(), "CmdGuardar"));
        columna->addWidget(boton(d.get(), "CmdCerrar"));
        columna->addStretch();
        auto *cuerpo = new QHBoxLayout;
        cuerpo->addLayout(rejilla, 1);
        cuerpo->addLayout(columna);
        if (disposicion == Disposicion::BotonesALaDerecha) {
            d->setLayout(cuerpo);
            break;
        }
        auto *estado = new QLabel(QStringLiteral("Listo"), d.get());
        estado->setObjectName(QStringLiteral("LblMensajeAUsuario"));
        auto *principal = new QVBoxLayout(d.get());
        principal->addLayout(cuerpo);
        principal->addWidget(estado);
        principal->setSizeConstraint(QLayout::SetFixedSize);
        break;
    }
    case Disposicion::BarrasArribaYAbajo: {
        auto *abajo = new QWidget(d.get());
        auto *fila = new QHBoxLayout(abajo);
        fila->addWidget(boton(abajo, "CmdGuardar"));
        fila->addWidget(boton(abajo, "CmdCerrar"));
        auto *principal = new QVBoxLayout(d.get());
        principal->addWidget(arriba);
        principal->addLayout(rejilla, 1);
        principal->addWidget(abajo);
        break;
    }
    }
    return d;
}

// Guards against a screen taller than the screen that cannot be used: its bottom rows and command buttons out of
// reach, or, once its content scrolls, controls lost to findChild, a Tab order changed, the focus given at load
// lost, the control Tab reaches left out of view, or a fixed screen made resizable. And against a screen that fits
// being changed at all.
TEST(CentraForma, LoQueNoCabeSeDesplazaYLosBotonesQuedanALaVista)
{
    const QRect util = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char *caso;
        Disposicion disposicion;
        int cajas;
    } casos[] = {
        {"buttons in a row below", Disposicion::BotonesAbajo, 40},
        {"buttons in a column at the right", Disposicion::BotonesALaDerecha, 40},
        {"a fixed screen with a column and a status strip", Disposicion::ColumnaYBarraDeEstado, 40},
        {"button bars above and below", Disposicion::BarrasArribaYAbajo, 40},
        {"fits: buttons below", Disposicion::BotonesAbajo, 5},
        {"fits: a fixed screen", Disposicion::ColumnaYBarraDeEstado, 5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        SesionDePrueba t;
        QWidget principal;
        principal.setGeometry(util.adjusted(0, 30, 0, 0));
        principal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal, EsperaHolgadaMs));
        t.sesion().FrmInicial = &principal;
        QStringList orden;
        const std::unique_ptr<QDialog> forma = creaPantalla(c.disposicion, c.cajas, &principal, orden);
        const bool fija = c.disposicion == Disposicion::ColumnaYBarraDeEstado;
        forma->findChild<QLineEdit *>(QStringLiteral("Txt1"))->setFocus();
        forma->adjustSize();
        const QSize natural = forma->size();

        CentraForma(t.sesion(), forma.get());
        forma->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(forma.get(), EsperaHolgadaMs));

        const QRect marco = forma->frameGeometry();
        EXPECT_TRUE(util.contains(marco))
            << marco.x() << "," << marco.y() << " " << marco.width() << "x" << marco.height();
        EXPECT_EQ(forma->minimumSize() == forma->maximumSize(), fija);
        if (natural.height() <= util.height() - 40) {
            EXPECT_EQ(forma->size(), natural);
            EXPECT_TRUE(forma->findChildren<QScrollArea *>().isEmpty());
        }
        for (const char *nombre : {"CmdGuardar", "CmdCerrar", "CmdBuscar", "LblMensajeAUsuario"}) {
            if (auto *w = forma->findChild<QWidget *>(QString::fromLatin1(nombre))) {
                EXPECT_TRUE(aLaVista(w)) << nombre;
            }
        }
        EXPECT_EQ(forma->focusWidget(), forma->findChild<QLineEdit *>(QStringLiteral("Txt1")));

        // Tab from the first control visits every control in order, each brought into view.
        QWidget *primero = forma->findChild<QWidget *>(orden.first());
        ASSERT_NE(primero, nullptr);
        QTest::mouseClick(primero, Qt::LeftButton);
        for (const QString &nombre : orden) {
            QWidget *foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            EXPECT_EQ(foco->objectName(), nombre);
            EXPECT_TRUE(aLaVista(foco)) << nombre.toStdString();
            QTest::keyClick(foco, Qt::Key_Tab);
        }
    }
}

} // namespace
