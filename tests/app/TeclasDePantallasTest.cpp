#include "app/FrmCambiarContrasenia.h"
#include "app/FrmComentario.h"
#include "app/FrmCreditos.h"
#include "app/FrmTips.h"
#include "capture/FrmAdjuntar.h"
#include "capture/FrmDatosInteresado.h"
#include "capture/FrmEntregaFisica.h"
#include "capture/FrmRegsInterSuscrip.h"
#include "capture/FrmSuscriptoresFrecuentes.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Guards against keys the screens do not give: Esc closing a screen behind its close button's back, Enter in a
// box pressing a button (logging in, paging the tips, filtering), and a screen without a close box closed by the
// window manager.
TEST(TeclasDePantallas, SoloLasTeclasQueDaCadaPantalla)
{
    SesionDePrueba s;
    struct Caso {
        const char *pantalla;
        std::function<QDialog *()> crea;
        bool cuadroDeCierre;
    };
    Sesion &sesion = s.sesion();
    const Caso casos[] = {
        {"FrmCambiarContrasenia", [&] { return new FrmCambiarContrasenia(sesion); }, false},
        {"FrmTips", [&] { return new FrmTips(sesion); }, true},
        {"FrmComentario", [&] { return new FrmComentario(sesion); }, false},
        {"FrmCreditos", [&] { return new FrmCreditos(sesion); }, false},
        {"FrmEntregaFisica", [&] { return new FrmEntregaFisica(sesion); }, false},
        {"FrmSuscriptoresFrecuentes", [&] { return new FrmSuscriptoresFrecuentes(sesion); }, false},
        {"FrmAdjuntar", [&] { return new FrmAdjuntar(sesion, QString(), ClaveAsunto{}); }, false},
        {"FrmRegsInterSuscrip", [&] { return new FrmRegsInterSuscrip(sesion); }, false},
        {"FrmDatosInteresado", [&] { return new FrmDatosInteresado(sesion); }, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.pantalla);
        std::unique_ptr<QDialog> pantalla(caso.crea());
        pantalla->show();
        pantalla->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pantalla.get(), EsperaHolgadaMs));
        std::vector<std::unique_ptr<QSignalSpy>> pulsados;
        for (QAbstractButton *boton : pantalla->findChildren<QAbstractButton *>())
            pulsados.push_back(std::make_unique<QSignalSpy>(boton, &QAbstractButton::clicked));

        std::vector<QWidget *> cajas;
        for (QLineEdit *caja : pantalla->findChildren<QLineEdit *>())
            cajas.push_back(caja);
        cajas.push_back(pantalla.get());
        for (QWidget *caja : cajas) {
            caja->setFocus();
            QWidget *destino = QApplication::focusWidget() ? QApplication::focusWidget() : pantalla.get();
            QTest::keyClick(destino, Qt::Key_Return);
            QTest::keyClick(destino, Qt::Key_Enter, Qt::KeypadModifier);
            QTest::keyClick(destino, Qt::Key_Escape);
            EXPECT_TRUE(pantalla->isVisible()) << caja->objectName().toStdString();
        }
        for (const auto &espia : pulsados)
            EXPECT_EQ(espia->count(), 0) << espia->signal().toStdString();
        EXPECT_TRUE(s.prompts().vacio());

        EXPECT_EQ(bool(pantalla->windowFlags() & Qt::WindowCloseButtonHint), caso.cuadroDeCierre);
        // As the window manager's close arrives: at the window, passed on to the screen as spontaneous.
        QCloseEvent cierre;
        QCoreApplication::sendEvent(pantalla->windowHandle(), &cierre);
        EXPECT_EQ(pantalla->isVisible(), !caso.cuadroDeCierre);
    }
}

// Guards against the tips' box refusing what the practice asks for: its text can be selected, edited and pasted.
TEST(TeclasDePantallas, LaCajaDeLosTipsNoEsDeSoloLectura)
{
    SesionDePrueba s;
    FrmTips tips(s.sesion());
    EXPECT_FALSE(tips.findChild<QTextEdit *>(QStringLiteral("TxtTip"))->isReadOnly());
}

} // namespace
