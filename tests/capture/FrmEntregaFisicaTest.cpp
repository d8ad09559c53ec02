/*
 * Drives the physical-delivery dialog through real key and mouse events against a test database,
 * then checks the stored date, the prompts and the status bar. The fixture seeds the same folio in
 * two areas before building the form, so an update that ignores the area shows up. Each test works
 * through the child controls the fixture looked up by object name, and prompts are recorded by the
 * test session instead of being answered by a person.
 */
#include "capture/FrmEntregaFisica.h"
#include "app/Botones.h"
#include "controls/Folio.h"
#include "db/Fechas.h"
#include "db/procedures/Captura.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

namespace {

class FrmEntregaFisicaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.sesion().BarraEstado = &barra;
        DetalleDelAsuntoNuevo d;
        d.Anio = QString::number(QDate::currentDate().year());
        d.CveUsuario = "prueba";
        d.FechaEmision = d.FechaRecepcion = QDate::currentDate();
        // The year row is inserted only when absent, so a database that already has the current
        // year is left alone; the third parameter feeds that check.
        s.c().ejecuta(
            "INSERT INTO Anio (Anio, Descripcion) SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM Anio WHERE Anio = ?)",
            {d.Anio, d.Anio, d.Anio});
        d.CveAreaEnt = "002";
        d.FolioInicial = "00007";
        TKMIDetalleDelAsunto(s.c(), asuntoVacio(d)); // another area's 00007
        d.CveAreaEnt = "001";
        for (int i = 0; i < 7; ++i)
            TKMIDetalleDelAsunto(s.c(), asuntoVacio(d)); // ours: 00001 .. 00007
        forma = std::make_unique<FrmEntregaFisica>(s.sesion());
        forma->show();
        QApplication::setActiveWindow(forma.get());
        caja = forma->findChild<QLineEdit *>("MskFolio");
        fecha = forma->findChild<QDateEdit *>("DTPFEchaEntregaFisica");
        aceptar = forma->findChild<Botones::CmdAceptar *>("CmdAceptar");
        // A fatal failure here keeps the test body from running with null pointers.
        ASSERT_TRUE(caja && fecha && aceptar);
    }

    // Home puts the caret at the first position, so the text starts there whatever the box held;
    // Tab then leaves the box, which is what triggers the folio's validation.
    void escribeFolio(const char *texto)
    {
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Home);
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Tab);
    }

    QDateTime entregaDe(const QString &area)
    {
        return Fechas::desdeBD(s.c().valor(
            "SELECT FechaEntregaFisica FROM DetalleDelAsunto WHERE Folio = '00007' AND CveAreaEnt = ?", {area}));
    }

    // Members are destroyed in reverse order, so the form goes before the status bar and the
    // session it uses.
    SesionDePrueba s;
    QStatusBar barra;
    std::unique_ptr<FrmEntregaFisica> forma;
    // These three belong to the form and are valid only while it lives.
    QLineEdit *caja = nullptr;
    QDateEdit *fecha = nullptr;
    Botones::CmdAceptar *aceptar = nullptr;
};

// Guards against the date landing on another area's matter or keeping a time of day, and against
// the wrong message for a folio that is not there.
TEST_F(FrmEntregaFisicaTest, EncontradoNoEncontradoYOtraArea)
{
    EXPECT_FALSE(aceptar->Enabled());
    escribeFolio("00007");
    EXPECT_TRUE(aceptar->Enabled());
    eligeFecha(fecha, QDate(2026, 4, 9));
    QTest::mouseClick(aceptar->boton(), Qt::LeftButton);
    ASSERT_EQ(s.prompts().mostrados().size(), 1u);
    EXPECT_EQ(s.prompts().ultimo().texto,
        QStringLiteral("El registro se actualizó correctamente. Presione <Enter> para continuar. ;)"));
    EXPECT_EQ(barra.currentMessage(), QStringLiteral("El registro se actualizó correctamente. ;)"));
    EXPECT_EQ(entregaDe("001"), QDateTime(QDate(2026, 4, 9), QTime(0, 0)));
    EXPECT_TRUE(Fechas::esNula(entregaDe("002")));

    // Emptied so that the next prompt read can only come from the second attempt.
    s.prompts().limpia();
    escribeFolio("00123");
    QTest::mouseClick(aceptar->boton(), Qt::LeftButton);
    const QString anio = QString::number(QDate::currentDate().year());
    EXPECT_EQ(s.prompts().ultimo().texto, "El Folio 00123 del año " + anio + " no existe.");
    EXPECT_EQ(s.prompts().ultimo().icono, Prompts::Icono::Critico);

    // A folio typed in part is sent as shown and named as typed.
    s.prompts().limpia();
    // Without clearing, digits of 00123 would remain after the two typed. The box pads "12" to
    // five places, hence three blanks plus the separating space in the message.
    caja->clear();
    escribeFolio("12");
    QTest::mouseClick(aceptar->boton(), Qt::LeftButton);
    EXPECT_EQ(s.prompts().ultimo().texto, "El Folio 12    del año " + anio + " no existe.");
}

// Guards against the dialog's captions drifting or showing one twice (the folio box has its own "Folio:").
TEST_F(FrmEntregaFisicaTest, Textos)
{
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Actualización a la fecha de entrega físicia"));
    EXPECT_EQ(forma->findChild<QGroupBox *>("FraEntregaFisica")->title(), QStringLiteral("Folio y Fecha de Entrega:"));
    QStringList etiquetas;
    for (const QLabel *l : forma->findChildren<QLabel *>())
        etiquetas << l->text();
    // Sorting makes the comparison independent of child order, while comparing whole lists still
    // catches a repeated or extra label.
    etiquetas.sort();
    EXPECT_EQ(etiquetas, QStringList({"Fecha de entrega:", "Folio:"}));
}

// Guards against leaving the folio blank: the focus stays, and accepting is refused.
TEST_F(FrmEntregaFisicaTest, FolioEnBlanco)
{
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_Tab);
    // Polls, since the focus may come back only once pending events have run.
    QTRY_VERIFY(caja->hasFocus());
    EXPECT_FALSE(aceptar->Enabled());
    // The close button does not run the folio's validation.
    QTest::mouseClick(forma->findChild<Botones::CmdCerrar *>("CmdCerrar")->boton(), Qt::LeftButton);
    EXPECT_FALSE(forma->isVisible());
    EXPECT_TRUE(s.prompts().vacio());
}

} // namespace
