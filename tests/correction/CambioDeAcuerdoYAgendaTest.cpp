/*
 * Operates the correction screen with mouse and key events and checks what the agreement dialog
 * and the agenda leave on the screen, in the session and in the database. SetUp stores one routed
 * matter, 00003 of 2026, and loads it through the folio box and the lookup button, so a test body
 * starts with the agreement button enabled. The dialogs are handled through abreYCierraModal,
 * which takes the action that opens one and a function to run on it; its result is compared with
 * the name of the expected dialog.
 */
#include "app/Botones.h"
#include "app/Prompts.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ComboSimple.h"
#include "correction/FrmModificoDatosAsunto.h"
#include "support/AsuntosDePrueba.h"
#include "support/DialogoModal.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The correction screen with the program's own agreement change and agenda behind "Modificar &Acuerdo" and F4.
class CambioDeAcuerdoYAgendaTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp and the test body does not run, so the members may stay
        // null.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        // TipoOperacion starts as AT, which lets operacion() tell the outcomes apart: still AT
        // means no agreement change was stored, CD means one was.
        insertaAsuntoTurnado(m_s->c(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"),
            {QStringLiteral("001")}, {{QStringLiteral("TipoOperacion"), QStringLiteral("AT")}});
        m_forma = std::make_unique<FrmModificoDatosAsunto>(m_s->sesion());
        m_forma->show();
        m_forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_forma.get(), EsperaHolgadaMs));
        folio = m_forma->findChild<QLineEdit *>(QStringLiteral("TxtFolio"));
        acuerdo = m_forma->findChild<QPushButton *>(QStringLiteral("CmdDatosAcuerdo"));
        ASSERT_TRUE(folio && acuerdo);
        auto *anio = m_forma->findChild<CmbClaveDescrip *>(QStringLiteral("CboAnio"));
        // The year is typed only when the box shows another one, so the lookup does not depend on
        // the year the screen opens with.
        if (anio->Text() != QStringLiteral("2026"))
            escribeEn(anio->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip")), QStringLiteral("2026"));
        escribeEn(folio, QStringLiteral("00003"));
        QTest::mouseClick(m_forma->findChild<QPushButton *>(QStringLiteral("CmdValidaFolio")), Qt::LeftButton);
        // Shows that the lookup worked; a failure here keeps the test body from running.
        ASSERT_TRUE(acuerdo->isEnabled());
    }

    QString operacion()
    {
        // The folio alone identifies the row because the fixture inserts a single matter with it.
        return m_s->c()
            .valor(QStringLiteral("SELECT TipoOperacion FROM DetalleDelAsunto WHERE Folio = '00003'"))
            .toString();
    }

    // Members are destroyed in reverse order, so the screen goes before the session it was built
    // on. The two raw pointers below belong to the screen.
    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmModificoDatosAsunto> m_forma;
    QLineEdit *folio = nullptr;
    QPushButton *acuerdo = nullptr;
};

// Guards against "Modificar &Acuerdo" opening nothing, handing another agreement, or staying enabled after a
// stored change (and disabled after a dialog closed without one).
TEST_P(CambioDeAcuerdoYAgendaTest, ModificarAcuerdoAbreElCambio)
{
    QString indicacion;
    // First pass: the dialog is read and closed without saving, so the button must stay enabled
    // for the second pass.
    EXPECT_EQ(abreYCierraModal([&] { QTest::mouseClick(acuerdo, Qt::LeftButton); },
                  [&](QDialog *d) {
                      // Copied out while the dialog is open, since the check comes after it has
                      // closed.
                      indicacion = d->findChild<QPlainTextEdit *>(QStringLiteral("TxtIndicacion"))->toPlainText();
                  }),
        QStringLiteral("FrmModificarDatosAcuerdo"));
    EXPECT_EQ(indicacion, QStringLiteral("ATENDER"));
    EXPECT_TRUE(acuerdo->isEnabled());
    EXPECT_EQ(operacion(), QStringLiteral("AT"));

    abreYCierraModal([&] { QTest::mouseClick(acuerdo, Qt::LeftButton); },
        [](QDialog *d) {
            escribeEn(d->findChild<QPlainTextEdit *>(QStringLiteral("TxtIndicacion")), QStringLiteral("OTRA"));
            QTest::mouseClick(
                d->findChild<Botones::CmdGuardar *>(QStringLiteral("CmdGuardar"))->boton(), Qt::LeftButton);
        });
    EXPECT_FALSE(acuerdo->isEnabled());
    EXPECT_EQ(operacion(), QStringLiteral("CD"));
    EXPECT_TRUE(m_s->prompts().vacio()) << m_s->prompts().textos().join(QLatin1Char('|')).toStdString();
}

// Guards the agreement change of a matter another workstation accepted after the correction loaded it: the
// refusal says so, the dialog then offers nothing to save, and the correction shows the matter as a new lookup
// would: its agreement no longer offered for change.
TEST_P(CambioDeAcuerdoYAgendaTest, AsuntoAceptadoEnOtraEstacion)
{
    // Written through a connection from conecta() after SetUp loaded the matter, so the screen
    // still holds the earlier status when the dialog opens.
    m_s->base().conecta()->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'ACEPTADO',"
                                                  " AsuntoAceptado = 'SI', CveEstatusAsunto = 'ENTRAMITE'"
                                                  " WHERE Folio = '00003'"));
    // Starts as true so that the check below fails if the function never reaches the save button.
    bool guardarTrasElRechazo = true;
    abreYCierraModal([&] { QTest::mouseClick(acuerdo, Qt::LeftButton); },
        [&](QDialog *d) {
            auto *indicacion = d->findChild<QPlainTextEdit *>(QStringLiteral("TxtIndicacion"));
            QTest::mouseClick(indicacion->viewport(), Qt::LeftButton);
            // Moves the cursor to the end, so the keys that follow append to the stored text
            // instead of splitting it.
            QTest::keyClick(indicacion, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(indicacion, QStringLiteral(" YA"));
            auto *guardar = d->findChild<Botones::CmdGuardar *>(QStringLiteral("CmdGuardar"));
            QTest::mouseClick(guardar->boton(), Qt::LeftButton);
            // Read right after the click, while the refused dialog is still there.
            guardarTrasElRechazo = guardar->Enabled();
        });
    // The refusal, then what a new lookup of a matter in follow-up says.
    const QStringList mensajes = m_s->prompts().textos();
    // Must stop the test on another count, because both entries are indexed next.
    ASSERT_EQ(mensajes.size(), 2) << mensajes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(mensajes[0], Mensajes::AsuntoModificado);
    EXPECT_TRUE(mensajes[1].contains(QStringLiteral("El asunto YA está en seguimiento."))) << mensajes[1].toStdString();
    EXPECT_FALSE(guardarTrasElRechazo);
    // Still AT: the refused save did not store its operation.
    EXPECT_EQ(operacion(), QStringLiteral("AT"));
    EXPECT_FALSE(acuerdo->isEnabled());
    EXPECT_EQ(folio->text(), QStringLiteral("00003"));
}

// Guards against F4 opening nothing, and "&Sel. Reg." leaving the loaded matter on the screen or losing the year.
TEST_P(CambioDeAcuerdoYAgendaTest, F4AbreLaAgendaYEntregaElFolio)
{
    QTest::mouseClick(folio, Qt::LeftButton);
    const QString abierta = abreYCierraModal([&] { QTest::keyClick(folio, Qt::Key_F4); },
        [](QDialog *d) {
            // The combo is looked up by type alone, so this takes the first ComboSimple found in
            // the dialog.
            escribeEn(d->findChild<ComboSimple *>()->findChild<QLineEdit *>(QStringLiteral("Texto")),
                QStringLiteral("00007/2025"));
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("CmdAgregar")), Qt::LeftButton);
            auto *lista = d->findChild<QListWidget *>(QStringLiteral("LstFoliosSeleccionados"));
            // Inside the lambda a failed assertion leaves only the lambda; it keeps item(0) from
            // being used on an empty list.
            ASSERT_EQ(lista->count(), 1);
            // Item views receive mouse events on their viewport, and visualItemRect is in its
            // coordinates, so this click lands on the row.
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
            QTest::mouseClick(
                d->findChild<Botones::CmdSeleccionar *>(QStringLiteral("CmdSeleccionar"))->boton(), Qt::LeftButton);
        });
    EXPECT_EQ(abierta, QStringLiteral("FrmFoliosATrabajar"));
    // The entry 00007/2025 comes back split: 00007 in the folio box and 2025 in the year box,
    // replacing 00003 and 2026.
    EXPECT_EQ(folio->text(), QStringLiteral("00007"));
    EXPECT_EQ(m_forma->findChild<CmbClaveDescrip *>(QStringLiteral("CboAnio"))->Text(), QStringLiteral("2025"));
    // An empty key means that 00003 is no longer the loaded matter and that receiving the folio
    // did not load another.
    EXPECT_TRUE(m_forma->claveCargada().vacia());
    // The session's list keeps the entry with " *" appended to the text that was typed.
    EXPECT_EQ(m_s->sesion().Agenda.LstFoliosSeleccionados, QStringList{QStringLiteral("00007/2025 *")});
}

VELTA_EN_AMBOS_MOTORES(CambioDeAcuerdoYAgendaTest);

} // namespace
