/*
 * Checks the two older follow-up forms end to end: what they show for each status, what each
 * button stores, what they refuse and what they leave alone. A test stores matters in chosen
 * statuses, opens a form, loads a matter, queues the answers to the coming questions, types and
 * presses, then compares the prompts shown and the row read back from the database. A second
 * connection plays the other workstation where a matter has to change under the screen. The suites
 * are aliases of one fixture, so they share its helpers while each is named and instantiated on
 * its own. Within a test the database and the prompts carry over from step to step, which is why
 * each case takes a new folio and the prompts are cleared between checks.
 */
#include "legacy/PantallaLegado.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "controls/CmbClaveDescrip.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/SeguimientoLegado.h"
#include "legacy/FrmAntecedentesRechazo.h"
#include "shell/FrmInicial.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <functional>

namespace {

using Legado = PantallaLegado;
using R = Prompts::Respuesta;

// The end of a list item's text that holds its key. The tests look for an official's key on the
// right, and for the keys of an instruction or a priority on the left.
enum class Extremo { Izquierda, Derecha };

// Picks from the list the item whose key, at the given end of its text and of the given width, is the one given.
void eligeClave(CmbClaveDescrip *combo, const QString &clave, int ancho, Extremo extremo)
{
    // A fatal assertion returns from this helper only: the calling test is marked as failed but
    // goes on with its next line.
    ASSERT_NE(combo, nullptr);
    // The control is a composite whose inner QComboBox is itself named CmbClaveDescrip, whatever
    // name the outer control has on the form.
    auto *lista = combo->findChild<QComboBox *>(QStringLiteral("CmbClaveDescrip"));
    for (int i = 0; i < lista->count(); ++i) {
        const QString texto = lista->itemText(i);
        // With width 3 and the right end, an item ending in "002" is compared as "002"; with width
        // 1 and the left end, an item starting with "C" is compared as "C". The first match is
        // chosen and the search stops.
        if ((extremo == Extremo::Izquierda ? texto.left(ancho) : texto.right(ancho)) == clave) {
            eligeDeLaLista(lista, i);
            return;
        }
    }
    // Reached only when no item matched, so a key missing from the list shows up here and not
    // later as an unexplained refusal by the form.
    FAIL() << combo->objectName().toStdString() << " lists no " << clave.toStdString();
}

// Guards the two forms against drifting from each other and against changing the mode of the live follow-up
// screen: each form looks up and writes by its own mode, and once it is closed the live screen still refuses and
// locks as its own mode says. No menu item opens either.
TEST_P(Legado, LasDosFormasSeConstruyenSinTocarElModoDeLaSesion)
{
    const QString noTurnado = QStringLiteral(
        "El asunto existe pero aún no ha sido turnado ni delegado a una de las áreas internas, verifique. :)");
    // Three matters cover the lookups: 00001 is routed and waiting for acceptance, which the
    // editing form writes; 00002 has a response, which the consultation form sends back; 00003 is
    // captured but not routed, so neither form can work on it.
    turnado(QStringLiteral("00001"));
    turnado(QStringLiteral("00002"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    insertaAsuntoCapturado(c(), QStringLiteral("00003"), QStringLiteral("2026"), QStringLiteral("001"));
    // Both forms run in one session and on one database, one after the other. A mode left behind
    // by the first would therefore show in the second, or in the live screen opened at the end of
    // each pass.
    for (bool consulta : {false, true}) {
        SCOPED_TRACE(consulta ? "consulta" : "edición");
        abre(consulta);
        EXPECT_EQ(forma->windowTitle(),
            consulta ? QStringLiteral("Consulta de Seguimiento") : QStringLiteral("Seguimiento de asuntos por area"));
        EXPECT_EQ(hijo<::DatosCapturaInicial>("DatosCapturaInicial")->Modo(),
            consulta ? ModoSeguimiento::SeguimientoConsulta : ModoSeguimiento::Seguimiento);
        EXPECT_TRUE(pestaniaVisible(FrmSeguimientoLegado::DatosDelAsunto));
        // Before any lookup only the matter's own tab is open; tabs 1 to 4 stay hidden because
        // there is no status yet to decide which of them applies.
        for (int i = 1; i <= 4; ++i)
            EXPECT_FALSE(pestaniaVisible(i)) << i;
        // isHidden() tells whether the widget itself was hidden, whereas isVisible() is also false
        // when a parent or the tab around it is not showing. Buttons that sit on a tab not yet
        // open can only be told apart with isHidden().
        EXPECT_EQ(hijo<QPushButton>("CmdAntecedentes")->isHidden(), !consulta);
        EXPECT_EQ(hijo<QPushButton>("CmdAsuntosEnTramite")->isVisible(), !consulta);
        EXPECT_EQ(hijo<QPushButton>("CmdNotificarAceptacionORechazo")->isHidden(), consulta);
        EXPECT_EQ(hijo<QPushButton>("CmdConcluir")->isHidden(), consulta);
        EXPECT_EQ(hijo<QCheckBox>("ChkConcluir")->isHidden(), !consulta);
        // The button to change the matter starts enabled on the consultation form and disabled on
        // the editing one; carga() relies on this state to decide whether to press it.
        EXPECT_EQ(hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro")->Enabled(), consulta);
        if (!consulta) {
            EXPECT_FALSE(hijo<QPushButton>("CmdAsuntosConcluidos")->isEnabled());
        }
        EXPECT_EQ(hijo<QLabel>("Label6")->text(),
            consulta ? QStringLiteral("Fecha en que se reg. resp.:")
                     : QStringLiteral("Fecha en que se reg. la resp.:"));

        // A matter waiting to be routed: the editing form's panel refuses it, the consultation form says so.
        carga(QStringLiteral("00003"));
        if (consulta) {
            EXPECT_TRUE(prompts().vacio());
            EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(),
                QStringLiteral("El asunto aún no ha sido turnado. Verifique. :("));
        } else {
            // The editing form refuses through a prompt, so the list of texts holds exactly this
            // one message. The consultation form shows no prompt and uses its label instead.
            EXPECT_EQ(prompts().textos(), QStringList{noTurnado});
        }
        // The prompts pile up in the session, so the refusal just checked has to be dropped before
        // the write that follows.
        prompts().limpia();
        // One write each: the acceptance, the request to correct the response.
        const QString escrito = consulta ? QStringLiteral("00002") : QStringLiteral("00001");
        carga(escrito);
        // The first Yes confirms the write on either form. The editing form then asks whether to
        // answer the matter now, and the No queued below declines it; the consultation form asks
        // just the one question.
        prompts().responde(R::Si);
        if (consulta) {
            clic("CmdTramite");
        } else {
            prompts().responde(R::No);
            escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"), QStringLiteral("Se acepta"));
            clic("CmdNotificarAceptacionORechazo");
        }
        EXPECT_EQ(texto(fila(escrito), "TipoOperacion"), consulta ? QStringLiteral("AT") : QStringLiteral("AR"));
        // No answer left over means that the form asked at least as many questions as were queued:
        // two for the acceptance, one for the correction.
        EXPECT_TRUE(prompts().sinRespuestasPendientes());

        QTest::mouseClick(hijo<Botones::CmdCerrar>("CmdCerrar")->boton(), Qt::LeftButton);
        EXPECT_FALSE(forma->isVisible());
        // The older form is destroyed before the live screen is built, so what follows shows what
        // the older form leaves behind in the session, not what it does while open.
        forma.reset();

        // The live screen after it, in mode "Consulta": it refuses what waits to be routed and shows the matter
        // just written read-only.
        prompts().limpia();
        // The live screen is given its mode explicitly, and its panel must report that same mode
        // even though a form with another mode has just used the session.
        FrmSeguimientoAsunto vivo(sesion(), nullptr, ModoSeguimiento::Consulta);
        vivo.show();
        QApplication::setActiveWindow(&vivo);
        auto *panel = vivo.findChild<::DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
        EXPECT_EQ(panel->Modo(), ModoSeguimiento::Consulta);
        consultaEnPanel(panel, QStringLiteral("001"), QStringLiteral("00003"), QStringLiteral("2026"));
        EXPECT_EQ(prompts().textos(), QStringList{noTurnado});
        // The matter looked up is the one the older form wrote in this pass: 00001 after the
        // editing form, 00002 after the consultation form.
        consultaEnPanel(panel, QStringLiteral("001"), escrito, QStringLiteral("2026"));
        // A fatal check, since the box tested next lies on the follow-up tab and its state says
        // little if the lookup did not open that tab.
        ASSERT_TRUE(vivo.findChild<QTabWidget *>(QStringLiteral("SSTSeguimiento"))
                        ->isTabVisible(FrmSeguimientoAsunto::Seguimiento));
        EXPECT_FALSE(vivo.findChild<QGroupBox *>(QStringLiteral("FraDatosSeguimiento"))->isEnabled());
        prompts().limpia();
    }

    FrmInicial ventana(sesion());
    for (const QString &menu : ventana.menus()) {
        SCOPED_TRACE(menu.toStdString());
        for (const char *pantalla : {"FrmSeguimiento", "FrmSeguimientoConsulta", "FrmAntecedentesRechazo"})
            EXPECT_NE(FrmInicial::pantallaDe(menu), QLatin1String(pantalla));
        // The ampersand marks the shortcut letter and can stand inside a word: "C&onsulta de
        // Seguimiento" would not contain the title searched for until it is removed.
        const QString caption = ventana.menu(menu)->text().remove(QLatin1Char('&'));
        for (const char *titulo : {"Seguimiento de asuntos por area", "Consulta de Seguimiento", "Antecedentes"})
            EXPECT_FALSE(caption.contains(QLatin1String(titulo), Qt::CaseInsensitive)) << caption.toStdString();
    }
    // The menu item with a name close to the older consultation form opens the live screen, so the
    // name alone does not lead to the older form.
    EXPECT_EQ(FrmInicial::pantallaDe(QStringLiteral("MnuSeguimientoConsulta")), QStringLiteral("FrmSeguimientoAsunto"));
}

// Guards the display: each status opens the one step it allows and locks the others, on either form.
TEST_P(Legado, CadaEstatusMuestraSuPaso)
{
    // A stored state, the form that shows it, and what must then be seen. aceptacion is whether
    // the acceptance box is enabled; respuesta whether the response box is visible and
    // respuestaAbierta whether it can also be edited; conclusion whether the closing box is
    // visible; tramite whether a correction can be requested; reactivar whether the area's
    // reactivation button shows.
    struct Caso {
        const char *estatus, *estatusAsunto, *aceptado;
        bool consulta;
        bool aceptacion, respuesta, respuestaAbierta, conclusion, tramite, reactivar;
    };
    // The same status can give different steps. CONRESPUESTA with ENTRAMITE offers the conclusion
    // on both forms but the correction request only on the consultation form, while with
    // TRAMITAREA the response opens again and the conclusion disappears. CONCLUIDOA keeps the
    // closing box in view and CONCLUIDOS does not, though both can be reactivated.
    const Caso casos[] = {
        {"TURNADOA", "ENTRAMITE", "  ", false, true, false, false, false, false, false},
        {"ACEPTADO", "ENTRAMITE", "SI", false, false, true, true, false, false, false},
        {"CONRESPUESTA", "ENTRAMITE", "SI", false, false, true, false, true, false, false},
        {"CONRESPUESTA", "ENTRAMITE", "SI", true, false, true, false, true, true, false},
        {"CONRESPUESTA", "TRAMITAREA", "SI", false, false, true, true, false, false, false},
        {"CONCLUIDOA", "CONCLUIDO", "SI", false, false, true, false, true, false, true},
        {"CONCLUIDOS", "CONCLUIDO", "SI", true, false, true, false, false, false, true},
        {"PARATURNAR", "ENTRAMITE", "NO", true, false, false, false, false, false, false},
    };
    int n = 0;
    for (const Caso &k : casos) {
        // Pads the counter to five digits, so the first case is 00001 and the eighth 00008. Each
        // case needs its own folio because the rows of the earlier cases stay in the database.
        const QString folio = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        SCOPED_TRACE(std::string(k.estatus) + " " + k.estatusAsunto + (k.consulta ? " consulta" : " edición"));
        // Every case stores a response text and date, even one that has not reached a response.
        // The boxes therefore have to follow the statuses and not merely the presence of a
        // response.
        turnado(folio,
            {{QStringLiteral("CveEstatusSegui"), QString::fromLatin1(k.estatus)},
                {QStringLiteral("CveEstatusAsunto"), QString::fromLatin1(k.estatusAsunto)},
                {QStringLiteral("AsuntoAceptado"), QString::fromLatin1(k.aceptado)},
                {QStringLiteral("ResumenRespuesta"), QStringLiteral("Resp ") + folio},
                {QStringLiteral("FechaRespuesta"), QDateTime(QDate(2026, 2, 1), QTime(9, 0))}});
        abre(k.consulta);
        carga(folio);
        ASSERT_TRUE(pestaniaVisible(FrmSeguimientoLegado::SeguimientoArea));
        EXPECT_FALSE(pestaniaVisible(FrmSeguimientoLegado::SeguimientoSP));
        // The area's tab must be the current one before the checks below, because isVisible() is
        // false for a widget on a tab that is not showing.
        eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoArea);
        EXPECT_EQ(hijo<QGroupBox>("FraAceptaRechaza")->isEnabled(), k.aceptacion);
        auto *respuesta = hijo<QGroupBox>("FraRespuesta");
        EXPECT_EQ(respuesta->isVisible(), k.respuesta);
        // Visibility is tested first, so a hidden box counts as not open whatever its enabled flag
        // says.
        EXPECT_EQ(respuesta->isVisible() && respuesta->isEnabled(), k.respuestaAbierta);
        auto *conclusion = hijo<QGroupBox>("FraEstadoAsunto");
        EXPECT_EQ(conclusion->isVisible(), k.conclusion);
        // The button has to be visible and its box enabled. In the CONCLUIDOA case the box shows
        // but the button must not be usable, so tramite is false there.
        EXPECT_EQ(hijo<QPushButton>("CmdTramite")->isVisible() && conclusion->isEnabled(), k.tramite);
        // One side is made a std::string so that the text is compared; two const char pointers
        // would be compared by address.
        if (!k.consulta && k.conclusion && k.estatus == std::string("CONRESPUESTA")) {
            EXPECT_TRUE(hijo<QPushButton>("CmdConcluir")->isVisible());
        }
        EXPECT_EQ(hijo<QPushButton>("CmdReactivarAsunto0")->isVisible(), k.reactivar);
        EXPECT_EQ(hijo<QPushButton>("CmdDarRespuesta")->isVisible(), false);
        // A response sent back for correction must return with its earlier text in the box, so the
        // user corrects it and does not start again.
        if (k.estatus == std::string("CONRESPUESTA") && k.estatusAsunto == std::string("TRAMITAREA")) {
            EXPECT_EQ(hijo<QPlainTextEdit>("TxtResumenRespuesta")->toPlainText(), QStringLiteral("Resp ") + folio);
        }
    }
}

// Guards the acceptance and the rejection: the older screen's statuses, message and "AR"; the acceptance's
// delivery mark written only over "no date"; the rejection's entry added after the stored history (never
// over it); the refusals first, and No stores nothing.
TEST_P(Legado, AceptaYRechazaConSuHistoria)
{
    const QDateTime entrega(QDate(2026, 3, 6), QTime(0, 0));
    // The three matters differ in one column each: 00001 has no delivery date, 00002 has one that
    // must survive, and 00003 has a history that the rejection must add to.
    turnado(QStringLiteral("00001"));
    turnado(QStringLiteral("00002"), {{QStringLiteral("FechaEntregaFisica"), entrega}});
    turnado(QStringLiteral("00003"), {{QStringLiteral("Antecedentes"), QStringLiteral("ÁREA X rechazó el asunto")}});

    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoArea);
    // Pressed with an empty comment. The refusal has to come before any question, so no answer is
    // queued for this press.
    clic("CmdNotificarAceptacionORechazo");
    ASSERT_FALSE(prompts().vacio());
    EXPECT_EQ(prompts().ultimo().texto,
        sesion().Saludo
            + QStringLiteral(
                "Es necesario proporcionar una breve descripción de la aceptación o rechazo del asunto. ;)"));
    escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"), QStringLiteral("Se acepta"));
    // With the comment in place the form reaches its question, and No must leave the row as it was
    // routed, in TURNADOA.
    prompts().responde(R::No);
    clic("CmdNotificarAceptacionORechazo");
    EXPECT_EQ(texto(fila(QStringLiteral("00001")), "CveEstatusSegui"), QStringLiteral("TURNADOA"));

    // Two answers for one press: the first confirms the acceptance, the second agrees to answer
    // the matter right away, which opens the response box checked further down.
    prompts().responde(R::Si);
    prompts().responde(R::Si);
    clic("CmdNotificarAceptacionORechazo");
    QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("ACEPTADO"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("AR"));
    EXPECT_EQ(texto(r, "AsuntoAceptado"), QStringLiteral("SI"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::AceptacionLegado);
    EXPECT_EQ(texto(r, "ComenAceptaRechazaTurno"), QStringLiteral("Se acepta"));
    // turnado() stored the null date here, so the acceptance writes its mark. Matter 00002 below
    // starts with 2026-03-06 and must keep it after the same press.
    EXPECT_EQ(fecha(r, "FechaEntregaFisica").date(), QDate(8888, 1, 1));
    EXPECT_EQ(texto(r, "Antecedentes"), QString());
    // The acceptance and the operation carry one and the same time; two separate readings of the
    // clock could differ and fail this comparison.
    EXPECT_EQ(fecha(r, "FechaAceptaRechazaTurno"), fecha(r, "FechaOperacion"));
    // "Yes" to answering now opens the response.
    EXPECT_TRUE(hijo<QGroupBox>("FraRespuesta")->isVisible());
    EXPECT_TRUE(hijo<QPushButton>("CmdNotificarRespuesta")->isEnabled());

    // The same form goes on to another matter, so this lookup also has to clear the response box
    // that the previous acceptance opened and offer the acceptance again.
    carga(QStringLiteral("00002"));
    escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"), QStringLiteral("Ok"));
    prompts().responde(R::Si);
    prompts().responde(R::No);
    clic("CmdNotificarAceptacionORechazo");
    EXPECT_EQ(fecha(fila(QStringLiteral("00002")), "FechaEntregaFisica"), entrega);

    carga(QStringLiteral("00003"));
    // The stored history, read by the other screens through the public member.
    EXPECT_EQ(forma->vAntecedentes(), QStringLiteral("ÁREA X rechazó el asunto"));
    clic("OptAsuntoRechazado");
    escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"), QStringLiteral("No nos corresponde"));
    // A rejection asks one question only, since there is no response to go on to.
    prompts().responde(R::Si);
    clic("CmdNotificarAceptacionORechazo");
    r = fila(QStringLiteral("00003"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("PARATURNAR"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(texto(r, "AsuntoAceptado"), QStringLiteral("NO"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::RechazoLegado);
    EXPECT_EQ(fecha(r, "FechaEntregaFisica"), Fechas::FechaNula());
    // The new entry follows the old one after a carriage return. The date comes from the stored
    // FechaOperacion and not from today's date, so the comparison holds when the test runs across
    // midnight: an operation on 4 May 2026 gives "(04/05/2026): No nos corresponde".
    EXPECT_EQ(texto(r, "Antecedentes"),
        QStringLiteral("ÁREA X rechazó el asunto\rDIRECCIÓN GENERAL rechazó el asunto, (")
            + fecha(r, "FechaOperacion").toString(QStringLiteral("dd/MM/yyyy"))
            + QStringLiteral("): No nos corresponde"));
    // A rejected matter goes back to be routed again, so the area can no longer accept or reject
    // it from the form still open.
    EXPECT_FALSE(hijo<QGroupBox>("FraAceptaRechaza")->isEnabled());
}

// Guards the response: from an accepted matter and from one sent back for correction, its entry after the
// history, the type as the list names it stored in its column's width, and a matter moved by another
// workstation refused with nothing written.
TEST_P(Legado, RespondeYRespetaOtraEstacion)
{
    turnado(QStringLiteral("00001"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    // Sent back for correction: the response status stays CONRESPUESTA and only the matter's
    // status, TRAMITAREA, says that a new response is awaited.
    turnado(QStringLiteral("00002"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
            {QStringLiteral("CveEstatusAsunto"), QStringLiteral("TRAMITAREA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")},
            {QStringLiteral("Antecedentes"), QStringLiteral("primera")},
            {QStringLiteral("ResumenRespuesta"), QStringLiteral("Incompleta")}});
    turnado(QStringLiteral("00003"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});

    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoArea);
    clic("CmdNotificarRespuesta");
    EXPECT_EQ(prompts().ultimo().texto,
        sesion().Saludo + QStringLiteral("Es necesario proporcionar una breve descripción de la respuesta. ;)"));
    escribeEn(hijo<QPlainTextEdit>("TxtResumenRespuesta"), QStringLiteral("Atendido"));
    // The position in the list selects the type; the check on TipoDeRespuesta below ties position
    // 2 to ParcialFavorable, so a change in the list's order fails here.
    eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuesta"), 2);
    prompts().responde(R::Si);
    clic("CmdNotificarRespuesta");
    QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("CONRESPUESTA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("NR"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::RespuestaLegado);
    EXPECT_EQ(texto(r, "TipoDeRespuesta"), TipoDeRespuesta::ParcialFavorable);
    // This matter had no history, so the entry stands alone with no carriage return before it.
    // Matter 00002 below starts with "primera" and does get the separator.
    EXPECT_EQ(texto(r, "Antecedentes"),
        QStringLiteral("DIRECCIÓN GENERAL dió respuesta,(")
            + fecha(r, "FechaOperacion").toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("): Atendido"));
    EXPECT_FALSE(hijo<QGroupBox>("FraRespuesta")->isEnabled());

    carga(QStringLiteral("00002"));
    // The rejected response is loaded into the box first; the new text then replaces it in
    // ResumenRespuesta, while the earlier history stays in Antecedentes.
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtResumenRespuesta")->toPlainText(), QStringLiteral("Incompleta"));
    escribeEn(hijo<QPlainTextEdit>("TxtResumenRespuesta"), QStringLiteral("Completa"));
    prompts().responde(R::Si);
    clic("CmdNotificarRespuesta");
    r = fila(QStringLiteral("00002"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(texto(r, "ResumenRespuesta"), QStringLiteral("Completa"));
    EXPECT_TRUE(texto(r, "Antecedentes").startsWith(QStringLiteral("primera\rDIRECCIÓN GENERAL dió respuesta,(")));

    carga(QStringLiteral("00003"));
    auto otra = t->base().conecta();
    // The change must come after carga(), so that the screen still holds ACEPTADO while the row
    // already says CONRESPUESTA. 'XX' is a mark that no step of the form writes: if it is still
    // there after the press, the form stored nothing.
    otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'CONRESPUESTA', TipoOperacion = 'XX'"
                                 " WHERE Folio = '00003'"));
    escribeEn(hijo<QPlainTextEdit>("TxtResumenRespuesta"), QStringLiteral("Tarde"));
    prompts().responde(R::Si);
    clic("CmdNotificarRespuesta");
    EXPECT_EQ(prompts().ultimo().texto, Mensajes::AsuntoModificado);
    EXPECT_EQ(texto(fila(QStringLiteral("00003")), "TipoOperacion"), QStringLiteral("XX"));
    // A stored response locks its box, as matter 00001 showed; a refused one leaves the button
    // enabled.
    EXPECT_TRUE(hijo<QPushButton>("CmdNotificarRespuesta")->isEnabled());
}

// Guards the history viewer: it shows the history its opener loaded, one entry a line.
TEST_P(Legado, ElVisorMuestraLaHistoriaDeSuPantalla)
{
    // Entries are stored with a carriage return between them. The viewer must turn each into a
    // line break, so "uno\rdos" reads back as two lines.
    FrmAntecedentesRechazo visor(sesion(), QStringLiteral("uno\rdos"));
    EXPECT_EQ(visor.findChild<QTextEdit *>(QStringLiteral("RTBAntecedentesRechazo"))->toPlainText(),
        QStringLiteral("uno\ndos"));
}

// A TEST_P body runs only through an instantiation of its suite name. Each alias is a suite name
// of its own, so each needs its own line.
VELTA_EN_AMBOS_MOTORES(Legado);

} // namespace

namespace {

using Cierres = PantallaLegado;

// Guards the closing writes: each leaves the statuses, message and operation of its step, clears what the
// reactivation undoes, and only from the status the screen showed.
TEST_P(Cierres, ConcluyeCorrigeYReactiva)
{
    // A conclusion dated before its response is refused, so the response date has to lie before
    // the moment the test concludes the matter.
    const QDateTime respuesta(QDate(2026, 2, 1), QTime(9, 0));
    const QVariantMap conRespuesta{{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
        {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}, {QStringLiteral("FechaRespuesta"), respuesta},
        {QStringLiteral("ResumenRespuesta"), QStringLiteral("Hecho")}};
    turnado(QStringLiteral("00001"), conRespuesta);
    turnado(QStringLiteral("00002"), conRespuesta);
    // Starts from a copy of the answered state, so the concluded matter differs from it only in
    // the columns inserted here, and the reactivation has a response to go back to.
    QVariantMap concluido = conRespuesta;
    concluido.insert(QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA"));
    concluido.insert(QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    concluido.insert(QStringLiteral("ComenActEdoAsunto"), QStringLiteral("Cerrado"));
    concluido.insert(QStringLiteral("TipoDeRespuesta"), QStringLiteral("Favorable"));
    turnado(QStringLiteral("00003"), concluido);

    // The area's conclusion: the comment first, then the kind, then the question.
    abre();
    carga(QStringLiteral("00001"));
    // One answer serves three presses. The first two end in a refusal for a missing comment and a
    // missing type; only the third gets as far as the question.
    prompts().responde(R::Si);
    clic("CmdConcluir");
    EXPECT_EQ(prompts().ultimo().texto,
        sesion().Saludo
            + QStringLiteral("Es necesario proporcionar una breve descripción de la conclusión del asunto."));
    escribeEn(hijo<QPlainTextEdit>("TxtComenActEdoAsunto"), QStringLiteral("Listo"));
    clic("CmdConcluir");
    // Only the end of the message is compared, which leaves open the text that stands before it.
    EXPECT_TRUE(prompts().ultimo().texto.endsWith(
        QStringLiteral("Es necesario seleccionar si es favorable o no la respuesta de conclusión del asunto. :(")));
    // Position 3 is stored as "No Favorable", as the check on TipoDeRespuesta below requires.
    eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuesta"), 3);
    clic("CmdConcluir");
    QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("CONCLUIDOA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("SC"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::ConclusionLegado);
    EXPECT_EQ(texto(r, "TipoDeRespuesta"), QStringLiteral("No Favorable"));
    EXPECT_EQ(texto(r, "ComenActEdoAsunto"), QStringLiteral("Listo"));
    EXPECT_FALSE(hijo<QGroupBox>("FraEstadoAsunto")->isEnabled());

    // The correction request, from the consultation form, with an empty comment.
    abre(true);
    carga(QStringLiteral("00002"));
    // No comment is typed before the press: unlike the conclusion, the correction request goes
    // through without one and stores an empty text.
    prompts().responde(R::Si);
    clic("CmdTramite");
    r = fila(QStringLiteral("00002"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("CONRESPUESTA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("TRAMITAREA"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("AT"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::TramiteArea);
    EXPECT_EQ(texto(r, "ComenActEdoAsunto"), QString());

    // The reactivation: No leaves the matter, Yes takes it back to its response.
    abre();
    carga(QStringLiteral("00003"));
    // Answering No is acknowledged with a prompt of its own, and the row must still say
    // CONCLUIDOA.
    prompts().responde(R::No);
    clic("CmdReactivarAsunto0");
    EXPECT_EQ(prompts().ultimo().texto, QStringLiteral("El asunto ha quedado intacto. ;)"));
    EXPECT_EQ(texto(fila(QStringLiteral("00003")), "CveEstatusSegui"), QStringLiteral("CONCLUIDOA"));
    prompts().responde(R::Si);
    clic("CmdReactivarAsunto0");
    // The reactivation puts the statuses and the message back to those of a response and empties
    // what the conclusion had written: its comment, type and date. Without that, the next
    // conclusion would start from the old values.
    r = fila(QStringLiteral("00003"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("CONRESPUESTA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::RespuestaLegado);
    EXPECT_EQ(texto(r, "ComenActEdoAsunto"), QString());
    EXPECT_EQ(texto(r, "TipoDeRespuesta"), QString());
    EXPECT_EQ(fecha(r, "FechaActEdoAsunto"), Fechas::FechaNula());
    EXPECT_EQ(
        hijo<QLabel>("LblMensajeAUsuario")->text(), QStringLiteral("El asunto ha sido reactivado correctamente. ;)"));
    // Once reactivated, the matter is no longer concluded, so the button that did it has to go
    // without a new lookup.
    EXPECT_TRUE(hijo<QPushButton>("CmdReactivarAsunto0")->isHidden());
}

// Guards the special area: its tab opens only for an "SP" area the matter is routed to; its conclusion keeps
// the area's response and stores its summary apart, whole up to 500 characters and refused past them; the
// reactivation of a matter it concluded without a response returns the matter to where it stood.
TEST_P(Cierres, AreaEspecialConcluyeYSeReactiva)
{
    turnado(QStringLiteral("00001"));
    abre();
    carga(QStringLiteral("00001"));
    EXPECT_FALSE(pestaniaVisible(FrmSeguimientoLegado::SeguimientoSP));

    // The same matter is loaded before and after this change. Nothing else differs between the two
    // lookups, so the tab can only come from the area's type.
    c().ejecuta(QStringLiteral("UPDATE Areas SET TipoArea = 'SP' WHERE CveArea = '001'"));
    abre();
    carga(QStringLiteral("00001"));
    ASSERT_TRUE(pestaniaVisible(FrmSeguimientoLegado::SeguimientoSP));
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoSP);
    clic("OptConcluirSP");
    // CmdAceptar is a composite control, so the click goes to its inner button. The option to
    // conclude is chosen but no type of response, which is refused.
    QTest::mouseClick(hijo<Botones::CmdAceptar>("CmdAceptar")->boton(), Qt::LeftButton);
    EXPECT_EQ(prompts().ultimo().texto,
        sesion().Saludo + QStringLiteral("No es posible procesar el registro.") + sesion().DobleSalto
            + QStringLiteral(
                "Es necesario seleccionar si es favorable o no la respuesta de conclusión del asunto. :("));
    // Past 500 characters the summary is refused whoever sends it, and nothing is written.
    const QString resumen = QStringLiteral("Resuelto por la SP") + QString(482, QLatin1Char('.'));
    // Calls the procedure directly, without the form, whose text box would cut the text first. The
    // summary is 18 characters plus 482 dots, 500 in all, and the added dot makes 501. The status
    // given is the one stored, so the length is the only thing to refuse.
    const ParametrosTKMUDatosConclusionKOR largo{
        {QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")}, EstatusSegui::TurnadoA,
        QDateTime::currentDateTime(), resumen + QLatin1Char('.'), TipoDeRespuesta::Favorable, QStringLiteral("prueba"),
        QDateTime::currentDateTime(), QStringLiteral("SP-1")};
    try {
        TKMUDatosConclusionKOR(c(), largo);
        // Reached only if the call did not throw; it records the failure and lets the rest of the
        // test run.
        ADD_FAILURE() << "a summary of 501 characters was stored";
    } catch (const ErrorBD &e) {
        EXPECT_EQ(e.numero(), NumeroError::DatoInvalido);
        EXPECT_TRUE(e.texto().contains(QStringLiteral("solo caben 500"))) << e.texto().toStdString();
    }
    EXPECT_EQ(texto(fila(QStringLiteral("00001")), "CveEstatusSegui"), QStringLiteral("TURNADOA"));

    eligeDeLaLista(hijo<QComboBox>("CmbTipRespuesta"), 0);
    // The same 501 characters typed into the box must come out as 500: the box drops the excess,
    // so a user does not meet the procedure's refusal.
    escribeEn(hijo<QPlainTextEdit>("TxtInstrucComenSec"), resumen + QLatin1Char('.'));
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtInstrucComenSec")->toPlainText(), resumen);
    escribeEn(hijo<QLineEdit>("TxtReferDoctoSecretaria"), QStringLiteral("SP-1"));
    prompts().responde(R::Si);
    QTest::mouseClick(hijo<Botones::CmdAceptar>("CmdAceptar")->boton(), Qt::LeftButton);
    QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("CONCLUIDOS"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::ConclusionSP);
    EXPECT_EQ(texto(r, "InstrucComenSec"), resumen);
    EXPECT_EQ(texto(r, "ReferDoctoSecretaria"), QStringLiteral("SP-1"));
    // The conclusion's summary goes to InstrucComenSec. ResumenRespuesta belongs to the area's
    // response and must stay as it was, here empty.
    EXPECT_EQ(texto(r, "ResumenRespuesta"), QString());
    EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), QStringLiteral("El registro se almacenó correctamente. ;)"));

    carga(QStringLiteral("00001"));
    // Loading the matter again shows that all 500 characters were stored and are read back without
    // being cut.
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtInstrucComenSec")->toPlainText(), resumen);
    prompts().responde(R::Si);
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoSP);
    clic("CmdReactivarAsunto1");
    r = fila(QStringLiteral("00001"));
    // The special area concluded this matter from TURNADOA with no response from the area. There
    // is no response to return to, so the reactivation goes back to TURNADOA and clears the
    // summary and the reference, whereas a matter with a response returns to CONRESPUESTA.
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_EQ(texto(r, "InstrucComenSec"), QString());
    EXPECT_EQ(texto(r, "ReferDoctoSecretaria"), QString());
}

// Guards every write of both screens against a matter another workstation moved while the screen showed it:
// the shared message, nothing written, and the matter then shown as a new lookup shows it (its status as it
// now stands), or not at all where the lookup refuses it.
TEST_P(Cierres, NadaSeEscribeSobreLoQueOtraEstacionCambio)
{
    // Makes area 001 a special one for the whole test, so one loop can cover the area's writes and
    // the special area's.
    c().ejecuta(QStringLiteral("UPDATE Areas SET TipoArea = 'SP' WHERE CveArea = '001'"));
    const QVariantMap aceptado{{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")},
        {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}};
    // Each state is built from the one before it and changes only what differs: accepted, then
    // answered, then concluded by the area.
    QVariantMap conRespuesta = aceptado;
    conRespuesta.insert(QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA"));
    conRespuesta.insert(QStringLiteral("ResumenRespuesta"), QStringLiteral("Hecho"));
    conRespuesta.insert(QStringLiteral("FechaRespuesta"), QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    QVariantMap concluidoA = conRespuesta;
    concluidoA.insert(QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA"));
    concluidoA.insert(QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    const QVariantMap concluidoS{{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOS")},
        {QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO")}};

    // These look their widgets up when they are called. abre() replaces the form in each case, so
    // a pointer taken once before the loop would not outlast the first case.
    const auto comenta = [this](const char *caja) { escribeEn(hijo<QPlainTextEdit>(caja), QStringLiteral("Texto")); };
    const auto enSP = [this] { eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoSP); };
    const auto aceptaSP
        = [this] { QTest::mouseClick(hijo<Botones::CmdAceptar>("CmdAceptar")->boton(), Qt::LeftButton); };
    // One write under test: guardado is the state the screen loads, otraEstacion the SQL
    // assignments that change the row behind it, and escribe the user's steps up to and including
    // the press that tries to store.
    struct Caso {
        const char *caso;
        QVariantMap guardado;
        bool consulta;
        const char *otraEstacion; // what the other workstation changed meanwhile
        const char *boton;
        std::function<void()> escribe;
    };
    // Each change takes the row out of the state its button needs. Most move CveEstatusSegui, but
    // the conclusion case moves only CveEstatusAsunto, to TRAMITAREA: comparing the follow-up
    // status alone would still find CONRESPUESTA and let the write through.
    const Caso casos[] = {
        {"aceptación", {}, false, "CveEstatusSegui = 'ACEPTADO', AsuntoAceptado = 'SI'",
            "CmdNotificarAceptacionORechazo",
            [&] {
                comenta("TxtComenAceptaRechazaTurno");
                clic("CmdNotificarAceptacionORechazo");
            }},
        {"rechazo", {}, false, "CveEstatusSegui = 'PARATURNAR', AsuntoAceptado = 'NO'",
            "CmdNotificarAceptacionORechazo",
            [&] {
                // The option comes first, since the same button accepts or rejects according to
                // which one is chosen.
                clic("OptAsuntoRechazado");
                comenta("TxtComenAceptaRechazaTurno");
                clic("CmdNotificarAceptacionORechazo");
            }},
        {"conclusión", conRespuesta, false, "CveEstatusAsunto = 'TRAMITAREA'", "CmdConcluir",
            [&] {
                comenta("TxtComenActEdoAsunto");
                eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuesta"), 0);
                clic("CmdConcluir");
            }},
        {"corrección pedida", conRespuesta, true, "CveEstatusSegui = 'CONCLUIDOA', CveEstatusAsunto = 'CONCLUIDO'",
            "CmdTramite", [&] { clic("CmdTramite"); }},
        {"reactivación", concluidoA, false, "CveEstatusSegui = 'CONRESPUESTA', CveEstatusAsunto = 'ENTRAMITE'",
            "CmdReactivarAsunto0", [&] { clic("CmdReactivarAsunto0"); }},
        {"reactivación de lo concluido por la SP", concluidoS, false,
            "CveEstatusSegui = 'TURNADOA', CveEstatusAsunto = 'ENTRAMITE'", "CmdReactivarAsunto1",
            [&] {
                enSP();
                clic("CmdReactivarAsunto1");
            }},
        {"conclusión de la SP", {}, false, "CveEstatusSegui = 'ACEPTADO', AsuntoAceptado = 'SI'", "CmdAceptar",
            [&] {
                // The tab, the option, the type and the summary must all be filled in, or the
                // press would end in a refusal for a missing field and never reach the check
                // against the stored row.
                enSP();
                clic("OptConcluirSP");
                eligeDeLaLista(hijo<QComboBox>("CmbTipRespuesta"), 0);
                comenta("TxtInstrucComenSec");
                aceptaSP();
            }},
        {"returno de la SP", aceptado, false, "CveEstatusSegui = 'CONRESPUESTA'", "CmdAceptar",
            [&] {
                enSP();
                clic("OptReturnar");
                // The official, the instruction, the priority and the text are all required for a
                // re-routing; leaving one out would stop the press before the write being tested.
                eligeClave(hijo<CmbClaveDescrip>("CmbFuncionario"), QStringLiteral("001"), 3, Extremo::Derecha);
                auto *marco = hijo<QGroupBox>("FraInstrucPriorCopia");
                eligeClave(marco->findChild<CmbClaveDescrip *>(QStringLiteral("CmbInstruccionAsunto")),
                    QStringLiteral("C"), 1, Extremo::Izquierda);
                eligeClave(marco->findChild<CmbClaveDescrip *>(QStringLiteral("CmbPrioridadAsunto")),
                    QStringLiteral("1"), 1, Extremo::Izquierda);
                comenta("TxtInstrucComenSec");
                aceptaSP();
            }},
    };
    // One second connection serves all the cases. It changes the row directly, so the open form
    // learns nothing of it.
    auto otra = t->base().conecta();
    int n = 0;
    for (const Caso &k : casos) {
        const QString folio = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        SCOPED_TRACE(k.caso);
        turnado(folio, k.guardado);
        abre(k.consulta);
        carga(folio);
        // Runs between the lookup and the press, which is the moment being tested. The assignments
        // are put into the statement as text and the folio is bound, so the second case becomes
        // SET CveEstatusSegui = 'PARATURNAR', AsuntoAceptado = 'NO', TipoOperacion = 'XX' for
        // folio 00002.
        otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET %1, TipoOperacion = 'XX' WHERE Folio = ?")
                          .arg(QLatin1String(k.otraEstacion)),
            {folio});
        prompts().limpia();
        prompts().responde(R::Si);
        k.escribe();
        // The question asked before the write is recorded as well, and the lookup that follows the
        // refusal may add a message, so the shared text is searched for among the others.
        EXPECT_TRUE(prompts().textos().contains(Mensajes::AsuntoModificado))
            << prompts().textos().join(QLatin1Char('|')).toStdString();
        // The Yes was used up, so the user had confirmed and the refusal came from the state of
        // the row, not from an earlier check of the fields.
        EXPECT_TRUE(prompts().sinRespuestasPendientes());
        const QSqlRecord r = fila(folio);
        EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("XX"));
        auto *panel = hijo<::DatosCapturaInicial>("DatosCapturaInicial");
        // An empty key means that the lookup after the refusal did not accept the matter in its
        // new status; the details tab must then be closed, so that no stale data stays in view.
        // Otherwise the panel has to agree with the row in both statuses.
        if (!panel->ClaveMostrada().vacia()) {
            EXPECT_EQ(panel->CveEstatusSegui(), texto(r, "CveEstatusSegui"));
            EXPECT_EQ(panel->CveEstatusAsunto(), texto(r, "CveEstatusAsunto"));
        } else {
            EXPECT_FALSE(pestanias()->isTabVisible(FrmSeguimientoLegado::DetalleDelTurno));
        }
    }
}

VELTA_EN_AMBOS_MOTORES(Cierres);

} // namespace

namespace {

using Returno = PantallaLegado;

// Guards the re-routing: the new official and instruction, not yet accepted, "RA" and TurnadoAlSec "NO",
// the matter status kept; a text past its column or a matter no longer where the screen showed it is refused
// with nothing written.
TEST_P(Returno, ReturnaSoloDesdeLoMostrado)
{
    turnado(QStringLiteral("00001"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    const QDateTime ahora(QDate(2026, 5, 4), QTime(10, 30));
    // The status given matches the row and the text has 301 characters, one more than the column
    // takes, so the first call can fail only for its length.
    ParametrosTKMUDatosReturno p{{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")},
        QStringLiteral("ACEPTADO"), Fechas::FechaNula(), QStringLiteral("001"), QStringLiteral("001"),
        QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("C"), QStringLiteral("1"),
        QString(301, QLatin1Char('x')), ahora, ahora, QStringLiteral("prueba"), ahora};
    EXPECT_THROW(TKMUDatosReturno(c(), p), ErrorBD);
    p.InstrucComenSec = QStringLiteral("Atender");
    // Now the text fits and the status is wrong, so the second call can fail only because the row
    // is not where the caller says it was shown.
    p.EstatusSeguiMostrado = QStringLiteral("TURNADOA");
    EXPECT_THROW(TKMUDatosReturno(c(), p), ErrorBD);
    // turnado() stored "AT" and a re-routing writes "RA", so "AT" shows that neither refused call
    // left anything behind.
    EXPECT_EQ(texto(fila(QStringLiteral("00001")), "TipoOperacion"), QStringLiteral("AT"));

    p.EstatusSeguiMostrado = QStringLiteral("ACEPTADO");
    // The same parameters with the right status go through, which shows that the two refusals came
    // from the values changed and not from the rest of the set.
    TKMUDatosReturno(c(), p);
    const QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    // Two spaces stand for a matter neither accepted nor rejected, the same value turnado()
    // stores, so the new official starts from the acceptance step.
    EXPECT_EQ(texto(r, "AsuntoAceptado"), QStringLiteral("  "));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("RA"));
    EXPECT_EQ(texto(r, "TurnadoAlSec"), QStringLiteral("NO"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::ReturnoSP);
    EXPECT_EQ(texto(r, "InstrucComenSec"), QStringLiteral("Atender"));
    EXPECT_EQ(fecha(r, "FechaReturno"), ahora);
    EXPECT_EQ(fecha(r, "FechaVencimiento"), Fechas::FechaNula());
}

VELTA_EN_AMBOS_MOTORES(Returno);

} // namespace

namespace {

using ReturnoEnPantalla = PantallaLegado;

// Guards the special area's re-routing as the user makes it: each missing choice refused alone and in its
// order, a summary past its column refused, No storing nothing and changing no label, the official of the
// agreement's own area refused only after the question and without the prefix, the due date sent only while
// the picker shows the one chosen; and the conclusion's date message, which carries the prefix only once the
// special area's button was first pressed.
TEST_P(ReturnoEnPantalla, ReturnaComoElUsuario)
{
    c().ejecuta(QStringLiteral("UPDATE Areas SET TipoArea = 'SP' WHERE CveArea = '001'"));
    // Official 002 belongs to area 001, the area the matter is already in, so choosing this
    // official is refused later. Official 001 belongs to area 002, as the stored CveArea shows at
    // the end, and is the one accepted.
    c().ejecuta(QStringLiteral(
        "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
        "Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'LUIS GÓMEZ', '001', '001', '001', 'H',"
        " 'luis@example.org', 'SI', '087', '0001')"));
    turnado(QStringLiteral("00001"));
    turnado(QStringLiteral("00002"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("ACEPTADO")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    // A response stamped later than any conclusion now.
    turnado(QStringLiteral("00003"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")},
            {QStringLiteral("ResumenRespuesta"), QStringLiteral("Hecho")},
            {QStringLiteral("FechaRespuesta"), QDateTime(QDate(2099, 1, 1), QTime(9, 0))}});
    // Greeting, sentence and blank line, put together as the form does it. Messages are compared
    // whole, so a check with or without this prefix shows which of the two forms of the message
    // was used.
    const QString prefijo
        = sesion().Saludo + QStringLiteral("No es posible procesar el registro.") + sesion().DobleSalto;
    const QString fechaDeConclusion
        = QStringLiteral("La fecha de conclusión no puede ser menor que la fecha de respuesta. :(");
    const QString confirmacion = sesion().Saludo
        + QStringLiteral("Esta a punto de cambiar el estado actual en el seguimiento a este asunto.")
        + sesion().DobleSalto + QStringLiteral("No podrá deshacer esta accción.") + sesion().DobleSalto
        + QStringLiteral("¿Esta seguro de continuar?");
    abre();
    carga(QStringLiteral("00003"));
    escribeEn(hijo<QPlainTextEdit>("TxtComenActEdoAsunto"), QStringLiteral("Listo"));
    // This press has to come before the first press of CmdAceptar further down, because from then
    // on the same message carries the prefix. No type of response is chosen either, so the date is
    // checked ahead of it.
    clic("CmdConcluir");
    EXPECT_EQ(prompts().textos(), QStringList{fechaDeConclusion});
    prompts().limpia();

    carga(QStringLiteral("00001"));
    ASSERT_TRUE(pestaniaVisible(FrmSeguimientoLegado::SeguimientoSP));
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoSP);
    auto *aceptar = hijo<Botones::CmdAceptar>("CmdAceptar");
    auto *instruccion
        = hijo<QGroupBox>("FraInstrucPriorCopia")->findChild<CmbClaveDescrip *>(QStringLiteral("CmbInstruccionAsunto"));
    auto *prioridad
        = hijo<QGroupBox>("FraInstrucPriorCopia")->findChild<CmbClaveDescrip *>(QStringLiteral("CmbPrioridadAsunto"));
    auto *funcionario = hijo<CmbClaveDescrip>("CmbFuncionario");
    auto *resumen = hijo<QPlainTextEdit>("TxtInstrucComenSec");
    // The agreement panel has due-date controls of the same names.
    auto *sp = hijo<QGroupBox>("FraSeguimientoSP");
    auto *cubierta = sp->findChild<QLineEdit *>(QStringLiteral("TxtEstablecerFechaVen"));
    auto *vencimiento = sp->findChild<QDateTimeEdit *>(QStringLiteral("DTPFechaVencimiento"));
    auto *deshacer = sp->findChild<QPushButton *>(QStringLiteral("CmdDeshacer"));
    // All three pointers are used without a further check, so a missing one has to end the test
    // here.
    ASSERT_TRUE(cubierta && vencimiento && deshacer);
    const auto presiona = [&] { QTest::mouseClick(aceptar->boton(), Qt::LeftButton); };

    clic("OptReturnar");
    EXPECT_EQ(hijo<QGroupBox>("FraInstrucComenSec")->title(), QStringLiteral("Instrucción"));
    // The cover lies over the date picker and being visible means that no due date is set. Typing
    // into it uncovers the picker and shows the undo button.
    EXPECT_TRUE(cubierta->isVisible());
    EXPECT_FALSE(deshacer->isVisible());
    // The picker starts three days from today. One day either way is allowed because the form and
    // this line may read the date on different days: if today is 10 May, then 12, 13 and 14 May
    // pass.
    EXPECT_LE(qAbs(vencimiento->date().daysTo(QDate::currentDate().addDays(3))), 1);

    // The refusals, one a press, in their order.
    presiona();
    // Each choice is made only after its absence was refused, so every press has one new reason to
    // fail and the list below shows both the order and that a press gives a single message.
    eligeClave(funcionario, QStringLiteral("001"), 3, Extremo::Derecha);
    presiona();
    eligeClave(instruccion, QStringLiteral("C"), 1, Extremo::Izquierda);
    presiona();
    eligeClave(prioridad, QStringLiteral("1"), 1, Extremo::Izquierda);
    presiona();
    // For a re-routing the box takes all 301 characters and the press refuses them; when
    // concluding, the box itself cuts the text at 500.
    escribeEn(resumen, QString(301, QLatin1Char('x')));
    presiona();
    EXPECT_EQ(prompts().textos(),
        QStringList({prefijo
                + QStringLiteral("Es necesario seleccionar el funcionario al que se re-turnará el asunto. :("),
            prefijo + QStringLiteral("Es necesario seleccionar la instrución para el asunto. :("),
            prefijo + QStringLiteral("Es necesario seleccionar la prioridad de atención para el asunto. :("),
            prefijo
                + QStringLiteral("Es necesario proporcionar la instrucción o resumen de la respuesta para el"
                                 " seguimiento adecuado del asunto :("),
            prefijo + QStringLiteral("La instrucción o resumen de la respuesta admite a lo más 300 caracteres. :(")}));
    prompts().limpia();

    // No: nothing stored, no label changed.
    escribeEn(resumen, QStringLiteral("Atender de inmediato"));
    // Read before the press, to be compared after the No: the labels may change only once
    // something is stored.
    const QString fechaSec = hijo<QLabel>("LblFechaActEdoAsuntoSec")->text();
    const QString fechaReturno = hijo<QLabel>("LblFechaReturno")->text();
    prompts().responde(R::No);
    presiona();
    EXPECT_EQ(prompts().textos(), QStringList{confirmacion});
    EXPECT_EQ(hijo<QLabel>("LblFechaActEdoAsuntoSec")->text(), fechaSec);
    EXPECT_EQ(hijo<QLabel>("LblFechaReturno")->text(), fechaReturno);
    EXPECT_EQ(texto(fila(QStringLiteral("00001")), "TipoOperacion"), QStringLiteral("AT"));
    prompts().limpia();

    // The agreement's own area: refused after the question, the message alone.
    eligeClave(funcionario, QStringLiteral("002"), 3, Extremo::Derecha);
    prompts().responde(R::Si);
    presiona();
    EXPECT_EQ(prompts().textos(),
        QStringList({confirmacion, QStringLiteral("No es posible returnar el asunto a la misma área. Verifique. ;(")}));
    EXPECT_EQ(texto(fila(QStringLiteral("00001")), "TipoOperacion"), QStringLiteral("AT"));
    // After a successful write this button is hidden; still visible, it lets the user choose
    // another official and press again.
    EXPECT_TRUE(aceptar->isVisible());
    prompts().limpia();

    // A due date chosen on the picker goes out with the new official.
    eligeClave(funcionario, QStringLiteral("001"), 3, Extremo::Derecha);
    // Any key typed into the cover uncovers the picker. Without this step the date chosen next
    // would not count, since the picker's date is sent only while it is showing.
    QTest::keyClicks(cubierta, QStringLiteral("x"));
    EXPECT_FALSE(cubierta->isVisible());
    EXPECT_TRUE(deshacer->isVisible());
    eligeFecha(vencimiento, QDate(2026, 12, 24));
    prompts().responde(R::Si);
    presiona();
    EXPECT_EQ(prompts().textos(), QStringList{confirmacion});
    QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(texto(r, "AsuntoAceptado"), QStringLiteral("  "));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("RA"));
    EXPECT_EQ(texto(r, "TurnadoAlSec"), QStringLiteral("NO"));
    EXPECT_EQ(texto(r, "MensajeSegui"), MensajeSegui::ReturnoSP);
    EXPECT_EQ(texto(r, "CveFuncionario"), QStringLiteral("001"));
    // Only the official was chosen on the form; the area, post and department stored with the
    // matter come from that official. The area changes here from 001 to 002.
    EXPECT_EQ(texto(r, "CveArea"), QStringLiteral("002"));
    EXPECT_EQ(texto(r, "CveCargo"), QStringLiteral("001"));
    EXPECT_EQ(texto(r, "CveDependencia"), QStringLiteral("001"));
    EXPECT_EQ(texto(r, "CveInstruccionAsunto"), QStringLiteral("C"));
    EXPECT_EQ(texto(r, "CvePrioridadAsunto"), QStringLiteral("1"));
    EXPECT_EQ(texto(r, "InstrucComenSec"), QStringLiteral("Atender de inmediato"));
    EXPECT_EQ(texto(r, "CveUsuario"), QStringLiteral("prueba"));
    // The picker gives a day, so the due date is stored at midnight.
    EXPECT_EQ(fecha(r, "FechaVencimiento"), QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
    // The re-routing, the status change and the operation share one time, and the label below
    // shows that same stored value and not a second reading of the clock.
    EXPECT_EQ(fecha(r, "FechaReturno"), fecha(r, "FechaOperacion"));
    EXPECT_EQ(fecha(r, "FechaActEdoAsuntoSec"), fecha(r, "FechaOperacion"));
    EXPECT_EQ(hijo<QLabel>("LblFechaReturno")->text(), FechaGeneral(fecha(r, "FechaOperacion")));
    EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), QStringLiteral("El registro se almacenó correctamente. ;)"));
    EXPECT_TRUE(aceptar->isHidden());
    EXPECT_FALSE(sp->isEnabled());
    prompts().limpia();

    // Neither option chosen re-routes too; a due date touched and then dropped, or hidden behind the cover
    // again by choosing the action anew, is no due date.
    carga(QStringLiteral("00002"));
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoSP);
    // The previous write disabled this box and hid the button, so the lookup of another matter on
    // the same form has to bring both back.
    EXPECT_TRUE(sp->isEnabled());
    EXPECT_TRUE(aceptar->isVisible());
    EXPECT_TRUE(cubierta->isVisible());
    eligeClave(funcionario, QStringLiteral("001"), 3, Extremo::Derecha);
    eligeClave(instruccion, QStringLiteral("D"), 1, Extremo::Izquierda);
    eligeClave(prioridad, QStringLiteral("1"), 1, Extremo::Izquierda);
    escribeEn(resumen, QStringLiteral("Para su conocimiento"));
    // First way to drop a date: uncover the picker, then undo, which covers it again.
    QTest::keyClicks(cubierta, QStringLiteral("x"));
    QTest::mouseClick(deshacer, Qt::LeftButton);
    EXPECT_TRUE(cubierta->isVisible());
    QTest::keyClicks(cubierta, QStringLiteral("x"));
    // Second way: with the picker uncovered once more, going to the other option and back covers
    // it. The null FechaVencimiento checked below shows that neither attempt left a date behind.
    clic("OptConcluirSP");
    clic("OptReturnar");
    EXPECT_TRUE(cubierta->isVisible());
    prompts().responde(R::Si);
    presiona();
    r = fila(QStringLiteral("00002"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("RA"));
    EXPECT_EQ(texto(r, "CveInstruccionAsunto"), QStringLiteral("D"));
    EXPECT_EQ(fecha(r, "FechaVencimiento"), Fechas::FechaNula());
    prompts().limpia();

    // After the special area's button, the conclusion's date message carries the prefix, on this screen and on
    // any opened later while the program runs.
    for (int pantalla = 0; pantalla < 2; ++pantalla) {
        SCOPED_TRACE(pantalla);
        // The first pass stays on the form where the button was pressed; the second opens a new
        // one. Finding the prefix there as well shows that this state outlives the form.
        if (pantalla > 0)
            abre();
        prompts().limpia();
        carga(QStringLiteral("00003"));
        escribeEn(hijo<QPlainTextEdit>("TxtComenActEdoAsunto"), QStringLiteral("Listo"));
        clic("CmdConcluir");
        EXPECT_EQ(prompts().textos(), QStringList{prefijo + fechaDeConclusion});
        // The date refusal stops the conclusion with or without the prefix, so the matter keeps
        // its response status.
        EXPECT_EQ(texto(fila(QStringLiteral("00003")), "CveEstatusSegui"), QStringLiteral("CONRESPUESTA"));
    }
}

VELTA_EN_AMBOS_MOTORES(ReturnoEnPantalla);

} // namespace
