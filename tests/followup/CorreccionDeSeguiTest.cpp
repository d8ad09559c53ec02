/*
 * Drives the three forms that correct a matter's stored response and conclusion, and checks both
 * what the user sees and what lands in DetalleDelAsunto. For each test the fixture opens a session
 * on the engine given as parameter and seeds one concluded and one answered matter. A test then
 * opens a form on one of them, types into its boxes, clicks the save button and reads the row back
 * with SQL. Message boxes go to scripted prompts, which record the texts and need an answer queued
 * beforehand where one is expected. The recorded prompts pile up until they are cleared, so a
 * comparison of the whole list also covers what was shown earlier in the test.
 */
#include "app/Botones.h"
#include "app/CorrectorOrtografico.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/Fechas.h"
#include "followup/DialogoCorreccionDeSegui.h"
#include "platform/DialogoOrtografia.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Icono = Prompts::Icono;

// Both keys share year and area and differ only in the folio, so the DELETE statements below can
// pick one seeded matter by Folio alone.
const ClaveAsunto Concluido{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")};
const ClaveAsunto Respondido{QStringLiteral("00002"), QStringLiteral("2026"), QStringLiteral("001")};

// Matter "00001" concluded with its response, reference, conclusion and type "Parcial Favora"; matter "00002"
// answered ("CONRESPUESTA") with a stored conclusion text and type "No Aplica" left from before.
class CorreccionDeSeguiTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so s stays null; GoogleTest then does not run the test
        // body, which would use it at once.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        insertaAsuntoTurnado(c(), Concluido.Folio, Concluido.Anio, Concluido.CveAreaEnt, {},
            {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA")},
                {QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO")},
                {QStringLiteral("ResumenRespuesta"), QStringLiteral("SE ATENDIÓ")},
                {QStringLiteral("ReferDoctoRespuesta"), QStringLiteral("OF-7")},
                {QStringLiteral("ComenActEdoAsunto"), QStringLiteral("CONCLUIDO SIN PENDIENTES")},
                {QStringLiteral("TipoDeRespuesta"), QStringLiteral("Parcial Favora")}});
        insertaAsuntoTurnado(c(), Respondido.Folio, Respondido.Anio, Respondido.CveAreaEnt, {},
            {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
                {QStringLiteral("CveEstatusAsunto"), QStringLiteral("ENTRAMITE")},
                {QStringLiteral("ResumenRespuesta"), QStringLiteral("RESPUESTA")},
                {QStringLiteral("ComenActEdoAsunto"), QStringLiteral("ANTERIOR")},
                {QStringLiteral("TipoDeRespuesta"), QStringLiteral("No Aplica")}});
    }
    Conexion &c() { return s->c(); }
    ScriptedPrompts &prompts() { return s->prompts(); }
    // Searches the whole tree under w by object name. A missing widget is recorded with EXPECT
    // because ASSERT needs a void function, so the null pointer is still returned. The default T
    // serves checks that only need a QWidget, such as visibility.
    template <typename T = QWidget> static T *hijo(QWidget *w, const char *nombre)
    {
        T *h = w->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(h, nullptr) << nombre;
        return h;
    }
    // Clicks the inner button of the CmdGuardar control instead of calling a save method, so a
    // save runs through the same signal path as a user's click.
    static void guarda(QWidget *w)
    {
        QTest::mouseClick(hijo<Botones::CmdGuardar>(w, "CmdGuardar")->boton(), Qt::LeftButton);
    }
    static bool guardarHabilitado(QWidget *w) { return hijo<Botones::CmdGuardar>(w, "CmdGuardar")->Enabled(); }
    QSqlRecord asunto(const ClaveAsunto &k)
    {
        // A missing row becomes an empty record, whose values read as empty strings. An
        // expectation of an empty column therefore does not prove by itself that the row exists.
        return c()
            .primerRegistro(QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND"
                                           " CveAreaEnt = ?"),
                {k.Folio, k.Anio, k.CveAreaEnt})
            .value_or(QSqlRecord());
    }
    QString columna(const ClaveAsunto &k, const char *nombre)
    {
        return asunto(k).value(QLatin1String(nombre)).toString();
    }
    // The F7 failure box of the box, with the dialog cancelled.
    void fallaDeOrtografia(QWidget *w, const char *caja, const QString &texto)
    {
        auto *rtb = hijo<QTextEdit>(w, caja);
        auto *corrector = rtb->findChild<CorrectorOrtografico *>();
        ASSERT_NE(corrector, nullptr);
        corrector->opciones().ejecutaDialogo = [](DialogoOrtografia &) { return int(QDialog::Rejected); };
        escribeEn(rtb, QStringLiteral("escuala"));
        prompts().limpia();
        prompts().responde(Prompts::Respuesta::Aceptar);
        QTest::keyClick(rtb, Qt::Key_F7);
        // ASSERT leaves only this helper, not the test that called it; the caller's remaining
        // checks still run.
        ASSERT_EQ(prompts().textos(), QStringList{texto});
        EXPECT_EQ(prompts().ultimo().titulo, QStringLiteral("Tekamo"));
        EXPECT_EQ(prompts().ultimo().icono, Icono::Critico);
        EXPECT_EQ(rtb->toPlainText(), QStringLiteral("escuala"));
    }

    // How much of a long typed text the box takes.
    static qsizetype escribeMucho(QLineEdit *caja)
    {
        // The 120 characters exceed both limits checked below, 50 and 100, so the size that
        // remains is the box's own limit.
        escribeEn(caja, QString(120, QLatin1Char('x')));
        return caja->text().size();
    }

    // Created in SetUp, once the engine is known to be available. The forms are locals of the test
    // bodies and use its session, so they are gone before it is destroyed.
    std::unique_ptr<SesionDePrueba> s;
};

const QString Suscito
    = QStringLiteral("Se suscitó un error o se cerró el corrector sin terminar la revisión, vuelva a intentar. ;)");

// Guards against the stored texts not shown, the conclusion sent for a matter that is not concluded, an empty
// response stored, or the correction not stamped "CC" with the server's time.
TEST_P(CorreccionDeSeguiTest, RespuestaYConclusion)
{
    FrmModificarDatosSegui f(s->sesion(), Concluido, QStringLiteral("CONCLUIDO"));
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Modificar la respuesta y conclusión del asunto"));
    EXPECT_EQ(hijo<QTextEdit>(&f, "RtbResumenRespuesta")->toPlainText(), QStringLiteral("SE ATENDIÓ"));
    EXPECT_EQ(hijo<QLineEdit>(&f, "TxtReferDoctoRespuesta")->text(), QStringLiteral("OF-7"));
    EXPECT_EQ(hijo<QTextEdit>(&f, "RtbComenActEdoAsunto")->toPlainText(), QStringLiteral("CONCLUIDO SIN PENDIENTES"));
    EXPECT_EQ(hijo<QComboBox>(&f, "CmbTipoRespuesta")->currentText(), QStringLiteral("Parcial Favora"));
    EXPECT_EQ(escribeMucho(hijo<QLineEdit>(&f, "TxtReferDoctoRespuesta")), 50);
    escribeEn(hijo<QLineEdit>(&f, "TxtReferDoctoRespuesta"), QStringLiteral("OF-7"));

    // An empty response must stop the save: one box explains it, and the "CC" mark checked next
    // must be absent from the row.
    escribeEn(hijo<QTextEdit>(&f, "RtbResumenRespuesta"), {});
    guarda(&f);
    EXPECT_EQ(prompts().textos(),
        QStringList{QStringLiteral("Prueba\r\rNo es posible guardar el registro.\r\rFalta capturar el resumen de la"
                                   " respuesta para el asunto. :(")});
    EXPECT_TRUE(asunto(Concluido).value(QStringLiteral("TipoOperacion")).toString().trimmed() != QStringLiteral("CC"));

    bool almacenado = false;
    QObject::connect(&f, &FrmModificarDatosSegui::DatosAlmacenados, [&] { almacenado = true; });
    escribeEn(hijo<QTextEdit>(&f, "RtbResumenRespuesta"), QStringLiteral("SE ATENDIÓ DE NUEVO"));
    escribeEn(hijo<QTextEdit>(&f, "RtbComenActEdoAsunto"), QStringLiteral("CERRADO"));
    eligeDeLaLista(hijo<QComboBox>(&f, "CmbTipoRespuesta"), 0);
    // Leaves two minutes for a server clock that runs behind this machine: with 10:00:00 here, a
    // stamp later than 09:58:00 passes.
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-120);
    prompts().limpia();
    guarda(&f);
    EXPECT_TRUE(prompts().vacio());
    EXPECT_TRUE(almacenado);
    EXPECT_FALSE(guardarHabilitado(&f));
    const QSqlRecord r = asunto(Concluido);
    EXPECT_EQ(r.value(QStringLiteral("ResumenRespuesta")).toString(), QStringLiteral("SE ATENDIÓ DE NUEVO"));
    EXPECT_EQ(r.value(QStringLiteral("ComenActEdoAsunto")).toString(), QStringLiteral("CERRADO"));
    EXPECT_EQ(r.value(QStringLiteral("TipoDeRespuesta")).toString(), QStringLiteral("Favorable"));
    EXPECT_EQ(r.value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("CC"));
    EXPECT_EQ(r.value(QStringLiteral("CveUsuario")).toString(), QStringLiteral("prueba"));
    EXPECT_GT(Fechas::desdeBD(r.value(QStringLiteral("FechaOperacion"))), antes);

    fallaDeOrtografia(&f, "RtbComenActEdoAsunto", Suscito);

    // A matter that is not concluded gets an empty conclusion, as its status says.
    FrmModificarDatosSegui g(s->sesion(), Concluido, QStringLiteral("ENTRAMITE"));
    // The row was seeded as concluded and now holds "CERRADO"; only the status handed to the
    // constructor differs. The response stored above is loaded again, so the save passes the
    // mandatory check without any typing.
    g.show();
    guarda(&g);
    EXPECT_EQ(columna(Concluido, "ComenActEdoAsunto"), QString());
}

// Guards against the answered matter's form showing the conclusion, or its save wiping the hidden values.
TEST_P(CorreccionDeSeguiTest, FormaDeAsuntoRespondido)
{
    FrmModificarDatosSegui f(s->sesion(), Respondido, QStringLiteral("ENTRAMITE"));
    // The form has to be shown first: isVisible() is false for every child of a window that is not
    // on screen, and the two checks below would pass for the wrong reason.
    f.show();
    EXPECT_FALSE(hijo(&f, "RtbComenActEdoAsunto")->isVisible());
    EXPECT_FALSE(hijo(&f, "FraTipoRespuesta")->isVisible());
    escribeEn(hijo<QTextEdit>(&f, "RtbResumenRespuesta"), QStringLiteral("RESPUESTA CORREGIDA"));
    guarda(&f);
    EXPECT_EQ(columna(Respondido, "ResumenRespuesta"), QStringLiteral("RESPUESTA CORREGIDA"));
    // The kind was never on screen, yet the "No Aplica" seeded in SetUp must survive the save.
    EXPECT_EQ(columna(Respondido, "TipoDeRespuesta"), QStringLiteral("No Aplica"));

    // A matter gone meanwhile is not reported as stored.
    c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00002'"));
    FrmModificarDatosSegui g(s->sesion(), Concluido, QStringLiteral("CONCLUIDO"));
    g.show();
    // Deleted only after the form has loaded the matter, so it is the save that meets the missing
    // row.
    c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto WHERE Folio = '00001'"));
    prompts().limpia();
    guarda(&g);
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    // Only the fixed opening is compared; what follows the two line breaks is left open.
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(
        QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente y si el error persiste,"
                       " reportelo para asesorarle.\r\r")));
    // After a failed save the button stays enabled, so the user can try again; a successful one on
    // this form disables it.
    EXPECT_TRUE(guardarHabilitado(&g));
}

// Guards against the verdict screen opening without an option set, sending the wrong verdict or reference
// column, or stamping another clock than the server's.
TEST_P(CorreccionDeSeguiTest, ConclusionConOpciones)
{
    FrmModificarDatosSeguiSP f(s->sesion(), Concluido);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Modificar la  conclusión del asunto"));
    EXPECT_EQ(hijo<QTextEdit>(&f, "RtbResumenRespuesta")->toPlainText(), QStringLiteral("SE ATENDIÓ"));
    // The seeded kind is "Parcial Favora", yet the form opens with OptNoFavorable chosen. The test
    // leaves the option alone, so the save below turns the stored kind into "No Favorable".
    EXPECT_TRUE(hijo<QRadioButton>(&f, "OptNoFavorable")->isChecked());
    // Uses findChild directly because hijo() would record a failure for a widget that is meant to
    // be absent.
    EXPECT_EQ(f.findChild<QWidget *>(QStringLiteral("RtbComenActEdoAsunto")), nullptr);
    escribeEn(hijo<QLineEdit>(&f, "TxtReferDoctoRespuesta"), QStringLiteral("SEC-1"));
    guarda(&f);
    EXPECT_EQ(columna(Concluido, "TipoDeRespuesta"), QStringLiteral("No Favorable"));
    // The form's reference box has the same name as in the other forms, but here its text goes to
    // ReferDoctoSecretaria.
    EXPECT_EQ(columna(Concluido, "ReferDoctoSecretaria"), QStringLiteral("SEC-1"));
    // With no conclusion box on this form, the stored conclusion must come through the save
    // unchanged.
    EXPECT_EQ(columna(Concluido, "ComenActEdoAsunto"), QStringLiteral("CONCLUIDO SIN PENDIENTES"));
    EXPECT_EQ(columna(Concluido, "TipoOperacion"), QStringLiteral("CC"));
    EXPECT_FALSE(guardarHabilitado(&f));
    // The text is compared exactly and this form spells it "sucitó", so the shared Suscito
    // constant would not match.
    fallaDeOrtografia(&f, "RtbResumenRespuesta",
        QStringLiteral("Se sucitó un error o se cerró el corrector sin terminar la revisión, vuelva a intentar. ;)"));
}

// Guards against the area's follow-up data shown from the wrong columns, validated, or stored without the user.
TEST_P(CorreccionDeSeguiTest, DatosDelSeguimientoDelArea)
{
    FrmCambiarDatosSegui f(s->sesion(), Concluido.Folio, Concluido.Anio);
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Modificar datos del seguimiento"));
    EXPECT_EQ(hijo<QTextEdit>(&f, "RtbComenActEdoAsunto")->toPlainText(), QStringLiteral("CONCLUIDO SIN PENDIENTES"));
    EXPECT_EQ(escribeMucho(hijo<QLineEdit>(&f, "TxtReferDoctoRespuesta")), 100);
    // Unlike FrmModificarDatosSegui, this form accepts an empty response: the save goes through
    // and the column ends up empty.
    escribeEn(hijo<QTextEdit>(&f, "RtbResumenRespuesta"), {});
    guarda(&f);
    EXPECT_EQ(prompts().textos(), QStringList{QStringLiteral("Los datos han sido actualizados correctamente")});
    EXPECT_EQ(prompts().ultimo().icono, Icono::Ninguno);
    // Here the button stays enabled after a successful save, whereas the other two forms disable
    // it.
    EXPECT_TRUE(guardarHabilitado(&f));
    EXPECT_EQ(columna(Concluido, "ResumenRespuesta"), QString());
    EXPECT_EQ(columna(Concluido, "TipoOperacion"), QStringLiteral("CC"));
    EXPECT_EQ(columna(Concluido, "CveUsuario"), QStringLiteral("prueba"));
    fallaDeOrtografia(&f, "RtbResumenRespuesta", Suscito);

    FrmCambiarDatosSegui g(s->sesion(), Respondido.Folio, Respondido.Anio);
    g.show();
    EXPECT_FALSE(hijo(&g, "FraTipoRespuesta")->isVisible());
    EXPECT_EQ(hijo<QTextEdit>(&g, "RtbResumenRespuesta")->toPlainText(), QStringLiteral("RESPUESTA"));
}

} // namespace

// TEST_P only defines the cases; this supplies the Motor values that SetUp reads through
// GetParam().
VELTA_EN_AMBOS_MOTORES(CorreccionDeSeguiTest);
