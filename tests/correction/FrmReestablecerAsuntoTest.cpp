/*
 * Checks that resetting a matter returns it to the point before routing and leaves everything else
 * alone, on the database engine given as the test parameter. The fixture stores folio 00012 of
 * 2026 in areas 001 and 002, so that one can be reset while the other shows whether the write
 * strayed. A test opens the screen with abre(), looks a matter up with busca(), queues the answer
 * to the question and presses the button with acepta(). It then compares the recorded prompts and
 * reads the rows back from the database. Answers must be queued before the press, since the
 * prompts are consumed during it.
 */
#include "correction/FrmReestablecerAsunto.h"
#include "app/Botones.h"
#include "app/Prompts.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Fechas.h"
#include "support/AsuntosDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Compared character by character with what the screen shows. The leading "Prueba" and its two
// carriage returns are the session's greeting set in SetUp, so both must change together.
const QString Pregunta = QStringLiteral(
    "Prueba\r\rEl historial de turno y seguimiento de este asunto será eliminado.\r\rSi elige continuar, el asunto"
    " podrá ser nuevamente turnado.\r\rEsta acción no podrá deshacerse, ¿Esta seguro de continuar?");
const QString Exito
    = QStringLiteral("Prueba\r\rEl asunto ha quedado reestablecido y puede iniciar nuevamente su seguimiento. ;)");
// Written by asunto() and expected unchanged after a reset, unlike the other dates stored there.
const QDateTime Entrega(QDate(2026, 3, 9), QTime(0, 0));

class FrmReestablecerAsuntoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so no test meets a null m_s.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        m_s->sesion().Saludo = QStringLiteral("Prueba\r\r");
        // The same folio and year in both areas, each routed with internal areas of both owners, follow-up of an
        // internal area, a copy to an official, a reminder and a physical delivery.
        for (const char *area : {"001", "002"})
            asunto(QString::fromLatin1(area), QStringLiteral("CONRESPUESTA"));
    }

    // Both accessors go through m_s and so work only once SetUp has created it.
    Conexion &c() { return m_s->c(); }
    ScriptedPrompts &p() { return m_s->prompts(); }

    void asunto(const QString &area, const QString &estatus)
    {
        // Fills the columns a reset must clear with real values, so that a forgotten one is
        // noticed. The general status follows from the follow-up status: "CONCLUIDOA" gives
        // "CONCLUIDO", while "ACEPTADO" gives "ENTRAMITE".
        insertaAsuntoTurnado(c(), QStringLiteral("00012"), QStringLiteral("2026"), area, {QStringLiteral("000")},
            {{QStringLiteral("CveEstatusSegui"), estatus},
                {QStringLiteral("CveEstatusAsunto"),
                    estatus.startsWith(QLatin1String("CONCLUIDO")) ? QStringLiteral("CONCLUIDO")
                                                                   : QStringLiteral("ENTRAMITE")},
                {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")},
                {QStringLiteral("ResumenRespuesta"), QStringLiteral("SE ATENDIÓ")},
                {QStringLiteral("FechaRespuesta"), QDateTime(QDate(2026, 3, 8), QTime(0, 0))},
                {QStringLiteral("FechaRecordatorio"), QDateTime(QDate(2026, 3, 10), QTime(0, 0))},
                {QStringLiteral("FechaVencimiento"), QDateTime(QDate(2026, 3, 20), QTime(0, 0))},
                {QStringLiteral("FechaEntregaFisica"), Entrega}, {QStringLiteral("TieneArchivoAdjunto"), "SI"},
                {QStringLiteral("TipoOperacion"), QStringLiteral("NR")}});
        // The second routing belongs to the other owner: for a matter of 001 the row names area
        // 002. Together with the one insertaAsuntoTurnado stores, it makes the two rows that
        // intacto() counts.
        const QString otra = area == QLatin1String("001") ? QStringLiteral("002") : QStringLiteral("001");
        c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) "
                                   "VALUES ('00012', '2026', ?, ?, '000')"),
            {area, otra});
        c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt,"
                                   " CveEstatus) VALUES ('00012', '2026', ?, ?, '000', 'ATENDIDO')"),
            {area, area});
        // The copy is there to survive: the reset must leave this row in place.
        c().ejecuta(QStringLiteral("INSERT INTO CopiaFuncionario (cveFuncionario, Folio, Anio, CveAreaEnt) VALUES "
                                   "('001', '00012', '2026', ?)"),
            {area});
    }

    void abre()
    {
        // Assigning the new form destroys the one before it, so panel and aceptar have to be
        // looked up again on every call.
        m_forma = std::make_unique<FrmReestablecerAsunto>(m_s->sesion(), nullptr, ModoSeguimiento::Turnar);
        m_forma->show();
        panel = m_forma->findChild<DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
        aceptar = m_forma->findChild<Botones::CmdAceptar *>(QStringLiteral("CmdAceptar"));
        // A failed ASSERT in a helper returns from the helper only; the calling test carries on.
        ASSERT_TRUE(panel && aceptar);
    }

    void busca(const QString &folio, const QString &area = QStringLiteral("001"))
    {
        // Each field is set anew, so a second lookup on the same screen does not depend on the
        // first. The year is fixed at 2026, the one asunto() stores. click() runs the lookup
        // before it returns, so callers can check the screen at once.
        panel->EstableceArea(area);
        m_forma->findChild<QLineEdit *>(QStringLiteral("MskFolio"))->clear();
        panel->AsignaFolioAControl(folio);
        panel->AsignaAnioACombo(QStringLiteral("2026"));
        m_forma->findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos"))->click();
    }

    void acepta() { QTest::mouseClick(aceptar->boton(), Qt::LeftButton); }

    QSqlRecord fila(const QString &area)
    {
        // The area's row must exist, because the result is dereferenced directly. That holds here,
        // as a reset updates the matter and does not delete it.
        return *c().primerRegistro(
            QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = '00012' AND Anio = '2026' AND CveAreaEnt = ?"),
            {area});
    }
    int cuenta(const QString &tabla, const QString &area)
    {
        // A table name cannot be bound as a parameter, hence the arg(). Filtering by area is
        // enough, since each area holds a single matter.
        return c().valor(QStringLiteral("SELECT count(*) FROM %1 WHERE CveAreaEnt = ?").arg(tabla), {area}).toInt();
    }

    // The matter of the area is as SetUp left it.
    void intacto(const QString &area, const QString &estatus = QStringLiteral("CONRESPUESTA"))
    {
        const QSqlRecord r = fila(area);
        EXPECT_EQ(r.value(QStringLiteral("CveEstatusSegui")).toString(), estatus);
        // "NR" is the value asunto() stores and "RA" the one a reset writes, so this tells whether
        // the row was written at all.
        EXPECT_EQ(r.value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("NR"));
        EXPECT_EQ(r.value(QStringLiteral("CveFuncionario")).toString(), QStringLiteral("001"));
        EXPECT_EQ(cuenta(QStringLiteral("Turno_AreaInterna"), area), 2);
        EXPECT_EQ(cuenta(QStringLiteral("SeguimientoAreaInterna"), area), 1);
    }

    // Declared before m_forma so that it is destroyed after it: the form works on this session.
    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmReestablecerAsunto> m_forma;
    // Not owned: both pointers are into m_forma and go stale when abre() replaces it.
    DatosCapturaInicial *panel = nullptr;
    Botones::CmdAceptar *aceptar = nullptr;
};

// Guards against a status left out of the reset, a routing or follow-up value kept, the delivery date or the
// copies wiped, an internal area of another owner kept, and the other area's matter of the same folio touched.
TEST_P(FrmReestablecerAsuntoTest, CadaEstatusQuedaPorTurnar)
{
    // "PARATURNAR" is included although it is the target status: the routing, dates and answers
    // stored with it must still be cleared.
    for (const char *estatus : {"TURNADOA", "ACEPTADO", "CONRESPUESTA", "CONCLUIDOA", "CONCLUIDOC", "PARATURNAR"}) {
        SCOPED_TRACE(estatus);
        // Clears what SetUp or the previous pass left, because asunto() inserts the same folio and
        // year again below.
        c().ejecuta(QStringLiteral("DELETE FROM SeguimientoAreaInterna"));
        c().ejecuta(QStringLiteral("DELETE FROM Turno_AreaInterna"));
        c().ejecuta(QStringLiteral("DELETE FROM CopiaFuncionario"));
        c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto"));
        for (const char *area : {"001", "002"})
            asunto(QString::fromLatin1(area), QString::fromLatin1(estatus));
        // Without this the list compared below would still hold the question and success message
        // of the previous pass.
        p().limpia();
        abre();
        EXPECT_FALSE(aceptar->Enabled());
        busca(QStringLiteral("00012"));
        ASSERT_TRUE(aceptar->Enabled());
        p().responde(Prompts::Respuesta::Si);
        acepta();
        // Comparing the whole list also proves that nothing else was shown and that the question
        // came first.
        EXPECT_EQ(p().textos(), QStringList({Pregunta, Exito}));

        const QSqlRecord r = fila(QStringLiteral("001"));
        // A NULL reads as an empty string here, so texto() cannot tell the two apart; the columns
        // that must be NULL go through isNull() instead.
        const auto texto = [&](const char *campo) { return r.value(QLatin1String(campo)).toString(); };
        const auto fecha = [&](const char *campo) { return Fechas::desdeBD(r.value(QLatin1String(campo))); };
        EXPECT_EQ(texto("CveEstatusSegui"), QStringLiteral("PARATURNAR"));
        EXPECT_EQ(texto("CveEstatusAsunto"), QStringLiteral("CAPTURADO"));
        EXPECT_EQ(texto("MensajeSegui"), QStringLiteral("Asunto en espera de ser turnado."));
        EXPECT_EQ(texto("TipoOperacion"), QStringLiteral("RA"));
        EXPECT_EQ(texto("CveUsuario"), QStringLiteral("prueba"));
        // Two blanks, not an empty string: the comparison is exact.
        EXPECT_EQ(texto("AsuntoAceptado"), QStringLiteral("  "));
        EXPECT_EQ(texto("TieneArchivoAdjunto"), QStringLiteral("NO"));
        for (const char *nulo :
            {"CveFuncionario", "CveCargo", "CveArea", "CveDependencia", "CveInstruccionAsunto", "CvePrioridadAsunto"})
            EXPECT_TRUE(r.isNull(QLatin1String(nulo))) << nulo;
        for (const char *vacio : {"Indicacion", "ComenAceptaRechazaTurno", "ComenActEdoAsunto", "ReferDoctoSecretaria",
                 "ReferDoctoRespuesta", "ResumenRespuesta", "TurnadoAlSec", "TipoDeRespuesta"})
            EXPECT_EQ(texto(vacio), QString()) << vacio;
        for (const char *nula : {"FechaVencimiento", "FechaDeAcuerdo", "FechaAceptaRechazaTurno", "FechaActEdoAsunto",
                 "FechaRespuesta", "FechaReturno", "FechaRecordatorio"})
            EXPECT_TRUE(Fechas::esNula(fecha(nula))) << nula;
        EXPECT_EQ(fecha("FechaEntregaFisica"), Entrega);
        // Stamped by the server's clock (the matter had no operation date).
        EXPECT_LE(qAbs(fecha("FechaOperacion").secsTo(QDateTime::currentDateTime())), 26 * 3600);
        // What was captured before routing survives; only the routing and follow-up are undone.
        EXPECT_EQ(texto("ResumenAsunto"), QStringLiteral("SOLICITA 00012"));
        // Zero means that the row naming the other owner's internal area went as well, not just
        // the matter's own.
        EXPECT_EQ(cuenta(QStringLiteral("Turno_AreaInterna"), QStringLiteral("001")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SeguimientoAreaInterna"), QStringLiteral("001")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("CopiaFuncionario"), QStringLiteral("001")), 1);
        // The status is passed because this pass seeded area 002 with it, not with the default
        // "CONRESPUESTA".
        intacto(QStringLiteral("002"), QString::fromLatin1(estatus));
        // The screen stays as it was, the old message included.
        EXPECT_TRUE(m_forma->isVisible());
        EXPECT_TRUE(aceptar->Enabled());
    }
}

// Guards against a second press refused as changed elsewhere (this screen made it "PARATURNAR") or writing
// without the question.
TEST_P(FrmReestablecerAsuntoTest, SegundaVezPreguntaYReestableceOtraVez)
{
    abre();
    busca(QStringLiteral("00012"));
    EXPECT_EQ(m_forma->findChild<QLabel *>(QStringLiteral("LblMensajeAUsuario"))->text(), QStringLiteral("CAPTURADO"));
    p().responde(Prompts::Respuesta::Si);
    acepta();
    // The first reset already left "RA", so the mark is changed to "AC" here. Only a second write
    // can bring "RA" back, which is what the last check relies on.
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET TipoOperacion = 'AC' WHERE CveAreaEnt = '001'"));
    p().limpia();
    p().responde(Prompts::Respuesta::Si);
    acepta();
    EXPECT_EQ(p().textos(), QStringList({Pregunta, Exito}));
    EXPECT_EQ(fila(QStringLiteral("001")).value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("RA"));
}

// Guards against writing after No, after a refused check, on a matter changed elsewhere, and against a failed
// second write that leaves the matter half reset.
TEST_P(FrmReestablecerAsuntoTest, NadaSeEscribeSinoSeCompleta)
{
    const QString cambiado = QStringLiteral(
        "Prueba\r\rEl asunto fue modificado desde otra estación de trabajo. Consúltelo nuevamente antes de continuar.");
    // One way for the reset not to happen. A null antes changes nothing after the lookup, and an
    // empty respuesta means that the refusal comes before the question, so no answer is queued.
    struct Caso {
        const char *caso;
        std::function<void()> antes; // after the lookup
        std::optional<Prompts::Respuesta> respuesta;
        QString mensaje; // the last one shown; a prefix when it ends in a number and text
        bool prefijo;
    };
    // The cases run in order on the same matter, and the one that drops a table has to stay last
    // because nothing restores it. That is also why the checks below are written out: intacto()
    // would query the dropped table. The third case leaves the status at "CONCLUIDOA", which does
    // not disturb the fourth, since it looks the matter up again.
    const std::vector<Caso> casos = {
        {"No", nullptr, Prompts::Respuesta::No, QStringLiteral("Prueba\r\rEl asunto ha quedado intacto."), false},
        {"sin área", [this] { m_forma->findChild<CmbClaveDescrip *>(QStringLiteral("CmbAreas"))->QuitaSeleccion(); },
            std::nullopt,
            QStringLiteral("Es necesario seleccionar el área, proporcionar un folio y seleccionar un año. :)"), false},
        {"cambiado en otra estación",
            [this] {
                // Changes the status behind the screen's back, so what the lookup read no longer
                // matches the row when the button is pressed.
                c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'CONCLUIDOA'"
                                           " WHERE CveAreaEnt = '001'"));
            },
            Prompts::Respuesta::Si, cambiado, false},
        {"falla la segunda escritura",
            [this] { m_s->duenio().ejecuta(QStringLiteral("DROP TABLE SeguimientoAreaInterna")); },
            Prompts::Respuesta::Si,
            QStringLiteral("Prueba\r\rLa operación de almacenar no se realizó. Inténtelo nuevamente y si el error"
                           " persiste, reportelo para asesorarle.\r\r"),
            true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        abre();
        busca(QStringLiteral("00012"));
        // Comes after the lookup and before the answer is queued, so that only the prompts of the
        // press are counted.
        p().limpia();
        if (caso.antes)
            caso.antes();
        if (caso.respuesta)
            p().responde(*caso.respuesta);
        acepta();
        ASSERT_FALSE(p().vacio());
        if (caso.prefijo)
            EXPECT_TRUE(p().ultimo().texto.startsWith(caso.mensaje)) << p().ultimo().texto.toStdString();
        else
            EXPECT_EQ(p().ultimo().texto, caso.mensaje);
        // Question and outcome make two prompts; a refusal before the question makes one.
        EXPECT_EQ(p().mostrados().size(), caso.respuesta ? 2u : 1u);
        // A leftover answer would mean that the question was not asked.
        EXPECT_TRUE(p().sinRespuestasPendientes());
        const QSqlRecord r = fila(QStringLiteral("001"));
        // In the failing case this shows that the update of the matter was undone, and the count
        // of two below shows the same for its routing rows.
        EXPECT_EQ(r.value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("NR"));
        EXPECT_EQ(r.value(QStringLiteral("CveFuncionario")).toString(), QStringLiteral("001"));
        EXPECT_EQ(cuenta(QStringLiteral("Turno_AreaInterna"), QStringLiteral("001")), 2);
        EXPECT_TRUE(m_forma->isVisible());
    }
}

// Guards against a refused reset that keeps the screen on the status it showed: after the refusal the matter is
// looked up anew, so that the next press resets it as it now stands.
TEST_P(FrmReestablecerAsuntoTest, TrasElRechazoReestableceLoQueAhoraEs)
{
    abre();
    busca(QStringLiteral("00012"));
    // The message is changed along with the status so that the label can show later whether the
    // matter was read again.
    c().ejecuta(
        QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'CONCLUIDOA', MensajeSegui = 'CONCLUIDO EN OTRA'"
                       " WHERE CveAreaEnt = '001'"));
    p().limpia();
    p().responde(Prompts::Respuesta::Si);
    acepta();
    // An ASSERT, because the next line indexes the second text.
    ASSERT_EQ(p().textos().size(), 2);
    EXPECT_TRUE(p().textos()[1].endsWith(Mensajes::AsuntoModificado));
    // Nobody pressed the lookup button again, so the new text can only come from a lookup made
    // after the refusal.
    EXPECT_EQ(m_forma->findChild<QLabel *>(QStringLiteral("LblMensajeAUsuario"))->text(),
        QStringLiteral("CONCLUIDO EN OTRA"));
    // The second press needs its own answer, since the first one was used up by the question
    // before the refusal.
    p().limpia();
    p().responde(Prompts::Respuesta::Si);
    acepta();
    EXPECT_TRUE(p().ultimo().texto.endsWith(
        QStringLiteral("El asunto ha quedado reestablecido y puede iniciar nuevamente su seguimiento. ;)")))
        << p().ultimo().texto.toStdString();
    EXPECT_EQ(
        fila(QStringLiteral("001")).value(QStringLiteral("CveEstatusSegui")).toString(), QStringLiteral("PARATURNAR"));
}

// Guards against resetting our matter when another area's was shown, and against resetting the matter still
// shown after a lookup of another folio found nothing.
TEST_P(FrmReestablecerAsuntoTest, SoloElAsuntoMostrado)
{
    abre();
    // The session's own area is 001; here the matter of 002 is the one looked up and has to be the
    // one reset.
    busca(QStringLiteral("00012"), QStringLiteral("002"));
    p().responde(Prompts::Respuesta::Si);
    acepta();
    EXPECT_EQ(p().ultimo().texto, Exito);
    EXPECT_EQ(fila(QStringLiteral("002")).value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("RA"));
    EXPECT_EQ(cuenta(QStringLiteral("Turno_AreaInterna"), QStringLiteral("002")), 0);
    intacto(QStringLiteral("001"));

    // Our area's 00012 shown, then a folio that does not exist asked for.
    abre();
    busca(QStringLiteral("00012"));
    // Finds nothing, so the panel now asks for 00099 while the matter shown is still 00012.
    busca(QStringLiteral("00099"));
    // Drops any prompt of the failed lookup, leaving only that of the press. No answer is queued
    // because the refusal must come before the question.
    p().limpia();
    acepta();
    EXPECT_EQ(p().textos(),
        QStringList({QStringLiteral("El asunto mostrado no corresponde al folio, año y área capturados; recupérelo"
                                    " nuevamente antes de continuar.")}));
    intacto(QStringLiteral("001"));
    // The area changed in the combo without a new lookup names another matter too.
    busca(QStringLiteral("00012"));
    // Folio and year still match, so the area alone has to be enough for a refusal. Area 002 does
    // hold a 00012, which makes a mix-up possible.
    panel->EstableceArea(QStringLiteral("002"));
    p().limpia();
    acepta();
    EXPECT_EQ(p().mostrados().size(), 1u);
    intacto(QStringLiteral("001"));
}

// Guards against the search dialog offered on F2, the window given a close box, and the panel not set up.
TEST_P(FrmReestablecerAsuntoTest, CargaYTeclaF2)
{
    abre();
    EXPECT_EQ(m_forma->windowTitle(), QStringLiteral("Reestablecer el asunto al punto inicial del seguimiento"));
    EXPECT_FALSE(m_forma->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // The panel starts on area 001 without any lookup.
    EXPECT_EQ(panel->CveAreaQTurnaAsunto(), QStringLiteral("001"));
    EXPECT_FALSE(aceptar->Enabled());
    auto *folio = m_forma->findChild<QLineEdit *>(QStringLiteral("MskFolio"));
    // The key is sent to the folio box, where F2 would otherwise be expected to open the search.
    folio->setFocus();
    QTest::keyClick(folio, Qt::Key_F2);
    // Must hold before ultimo() is read.
    ASSERT_EQ(p().mostrados().size(), 1u);
    EXPECT_EQ(p().ultimo().texto, QStringLiteral("Prueba\r\rEsta función está deshabilitada para éste módulo. :("));
    EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Informativo);
    // With no close box on the window, this button is the way out that the test exercises.
    QTest::mouseClick(m_forma->findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
    EXPECT_FALSE(m_forma->isVisible());
}

// Instantiates the TEST_P cases with their engines; without it they would have no parameter to run
// with. SetUp skips an engine that is not available.
VELTA_EN_AMBOS_MOTORES(FrmReestablecerAsuntoTest);

} // namespace
