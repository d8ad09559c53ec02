/*
 * Drives the follow-up tab through its widgets and then reads the stored row back, so that what
 * the clerk sees and what the database holds are checked together. A test seeds a matter with
 * turnado, builds the screen with abre, loads the folio with carga and selects the tab before it
 * touches a control. Answers are queued on the scripted prompts ahead of the click that raises the
 * question, and the prompts shown pile up until limpia, so the counts hold only if each step
 * clears them. The tests with several similar steps run them from a table whose rows pair an
 * action with the expected row, message and frame states.
 */
#include "followup/PantallaDeSeguimiento.h"

#include "app/Prompts.h"
#include "db/Dominios.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <functional>

namespace {

using Escrituras = PantallaDeSeguimiento;
using R = Prompts::Respuesta;

// A fixed delivery stamp seeded before the writes; a step that touched FechaEntregaFisica would
// show up as a difference from it.
const QDateTime Entrega(QDate(2026, 3, 6), QTime(0, 0));

// A null column and an empty one both come back as empty text, so a comparison with "" does not
// tell them apart. Blanks are kept, which is why an undecided AsuntoAceptado is compared with two
// spaces.
QString texto(const QSqlRecord &r, const char *campo)
{
    return r.value(QLatin1String(campo)).toString();
}
// Dates go through Fechas::desdeBD, so both sides of a comparison of two columns have had the same
// conversion.
QDateTime fecha(const QSqlRecord &r, const char *campo)
{
    return Fechas::desdeBD(r.value(QLatin1String(campo)));
}

// Guards the chain on one screen without reloading, driven from the keyboard and the mouse: each step writes
// its statuses, message, operation code and stamp (the step's date equal to the operation date), leaves the
// physical delivery alone, and opens the next step; the kind of response can be picked once the matter is
// accepted, goes with the response and can still be changed before concluding; the longest texts the boxes
// take are stored whole, and nothing more than they take.
TEST_P(Escrituras, AceptaRespondeYConcluye)
{
    turnado(QStringLiteral("00001"), {{QStringLiteral("FechaEntregaFisica"), Entrega}});
    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoAsunto::Seguimiento);

    // Exactly 500 characters. The step types these and then an "x", so finding only the 500 stored
    // shows that the 501st was dropped.
    const QString comentario(500, QLatin1Char('a'));
    // 1499 plus the "ñ" makes 1500 characters, with the accented letter in the last place allowed.
    // A limit counted in UTF-8 bytes would see 1501 and lose it.
    const QString detalle = QString(1499, QLatin1Char('d')) + QStringLiteral("ñ");
    const QString cierre(500, QLatin1Char('c'));
    // One link of the chain: haz performs it through the widgets, and the other fields are what
    // the row, the label and the frames must show straight afterwards.
    struct Paso {
        const char *paso;
        std::function<void()> haz;
        const char *estatusSegui, *estatusAsunto, *operacion, *aceptado;
        QString mensajeSegui;
        const char *fechaDelPaso;
        QString mensajePantalla;
        const char *marcos; // acceptance, response, conclusion
        const char *tipo; // the kind of response stored
    };
    // The order of the rows matters. Nothing is reloaded between them, so each step works on the
    // state the one before left on the screen and in the row.
    const Paso pasos[] = {
        {"acepta",
            [&] {
                auto *caja = hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno");
                QTest::mouseClick(caja, Qt::LeftButton);
                QTest::keyClicks(caja, comentario + QStringLiteral("x"));
                // The answer has to be queued before the click, because the question is put and
                // answered while the click is being handled.
                prompts().responde(R::Si);
                clic("CmdNotificarAceptacionORechazo");
            },
            "ACEPTADO", "ENTRAMITE", "AA", "SI", MensajeSegui::Aceptacion, "FechaAceptaRechazaTurno",
            QStringLiteral("El asunto ha sido aceptado para darle seguimiento."), "de-", ""},
        {"responde",
            [&] {
                // The first entry is stored with the response as "Favorable". The conclusion later
                // picks index 2 and the row must then hold "Parcial Favora", which proves that the
                // kind is written again at that step.
                eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuesta"), 0);
                escribeEn(hijo<QLineEdit>("TxtReferenciaDoctoRespuesta"), QStringLiteral("OF. 9/2026"));
                auto *caja = hijo<QPlainTextEdit>("TxtResumenRespuesta");
                QTest::mouseClick(caja, Qt::LeftButton);
                // This leaves room for one more character: the "ñ" typed next fills the box and
                // the "z" after it is dropped, so the stored text equals detalle.
                QTest::keyClicks(caja, QString(1499, QLatin1Char('d')));
                teclea(caja, QStringLiteral("ñz"));
                prompts().responde(R::Si);
                clic("CmdNotificarRespuesta");
            },
            "CONRESPUESTA", "ENTRAMITE", "NR", "SI", MensajeSegui::Respuesta, "FechaRespuesta",
            QStringLiteral("La respuesta ha quedado registrada correctamente."), "dde", "Favorable"},
        {"concluye",
            [&] {
                eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuesta"), 2);
                auto *caja = hijo<QPlainTextEdit>("TxtComenActEdoAsunto");
                QTest::mouseClick(caja, Qt::LeftButton);
                QTest::keyClicks(caja, cierre + QStringLiteral("x"));
                prompts().responde(R::Si);
                clic("CmdConcluir");
            },
            "CONCLUIDOA", "CONCLUIDO", "SC", "SI", MensajeSegui::Conclusion, "FechaActEdoAsunto",
            QStringLiteral("El asunto ha quedado cerrado y concluído correctamente."), "ddd", "Parcial Favora"},
    };
    for (const Paso &p : pasos) {
        SCOPED_TRACE(p.paso);
        p.haz();
        // An answer left in the queue would mean that the step never asked its question.
        EXPECT_TRUE(prompts().sinRespuestasPendientes());
        // One prompt means the question alone: success is reported in the label, not in a second
        // box. The assertion stops the test before ultimo is used on an unexpected list.
        ASSERT_EQ(prompts().mostrados().size(), 1u) << prompts().textos().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(prompts().ultimo().tipo, ScriptedPrompts::Mostrado::Tipo::Pregunta);
        prompts().limpia();
        const QSqlRecord r = fila(QStringLiteral("00001"));
        EXPECT_EQ(texto(r, "CveEstatusSegui"), QLatin1String(p.estatusSegui));
        EXPECT_EQ(texto(r, "CveEstatusAsunto"), QLatin1String(p.estatusAsunto));
        EXPECT_EQ(texto(r, "TipoOperacion"), QLatin1String(p.operacion));
        EXPECT_EQ(texto(r, "AsuntoAceptado"), QLatin1String(p.aceptado));
        EXPECT_EQ(texto(r, "MensajeSegui"), p.mensajeSegui);
        EXPECT_EQ(texto(r, "CveUsuario"), QStringLiteral("prueba"));
        // Checked before the comparison below, since two null stamps would also be equal and let a
        // step that stamped nothing pass.
        EXPECT_FALSE(fecha(r, p.fechaDelPaso).isNull());
        EXPECT_EQ(fecha(r, p.fechaDelPaso), fecha(r, "FechaOperacion"));
        EXPECT_EQ(fecha(r, "FechaEntregaFisica"), Entrega);
        EXPECT_EQ(texto(r, "TipoDeRespuesta"), QLatin1String(p.tipo));
        EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), p.mensajePantalla);
        // Builds one letter per frame: "-" hidden, "e" enabled, "d" shown but disabled. After the
        // acceptance the result is "de-": the acceptance is locked, the response is open and the
        // conclusion is not yet shown. After the response it is "dde".
        QString marcos;
        for (const char *m : {"FraAceptaRechaza", "FraRespuesta", "FraEstadoAsunto"}) {
            auto *f = hijo<QGroupBox>(m);
            marcos += f->isHidden() ? QLatin1Char('-') : f->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
        }
        EXPECT_EQ(marcos, QLatin1String(p.marcos));
    }
    // The texts are compared only after the last step, so this also shows that the later writes
    // left the comments of the earlier ones in place.
    const QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "ComenAceptaRechazaTurno"), comentario);
    EXPECT_EQ(texto(r, "ReferDoctoRespuesta"), QStringLiteral("OF. 9/2026"));
    EXPECT_EQ(texto(r, "ResumenRespuesta"), detalle);
    EXPECT_EQ(texto(r, "ComenActEdoAsunto"), cierre);
    // After the conclusion nothing more can be written.
    for (const char *b : {"CmdNotificarAceptacionORechazo", "CmdNotificarRespuesta", "CmdConcluir"})
        EXPECT_FALSE(hijo<QPushButton>(b)->isEnabled()) << b;
    // The list was still open to change during the conclusion step; from here on the stored kind
    // is final on this screen.
    EXPECT_FALSE(hijo<QComboBox>("CmbTipoRespuesta")->isEnabled());
}

// Guards the order of the refusals and that a refused step writes nothing: the acceptance asks first and then
// wants its comment; the response wants its detail before asking; the conclusion wants the kind before the
// comment, then asks; No leaves everything as it was.
TEST_P(Escrituras, RechazosEnOrden)
{
    turnado(QStringLiteral("00001"));
    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoAsunto::Seguimiento);
    // Reads the row again at each call, so it follows the writes: "AT" is the code of the seeded
    // routing, "AA" the acceptance and "NR" the response.
    const auto operacion = [&] { return texto(fila(QStringLiteral("00001")), "TipoOperacion"); };
    const QString saludo = sesion().Saludo;

    // Acceptance: No first, even with the comment empty; then Yes with the comment empty.
    prompts().responde(R::No);
    // The comment box is still empty here. A single prompt shows that a No ends the step before
    // the comment is looked at.
    clic("CmdNotificarAceptacionORechazo");
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_TRUE(prompts().ultimo().texto.contains(QStringLiteral("No podrá deshacer esta accción.")));
    EXPECT_EQ(QApplication::focusWidget(), hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"));
    prompts().limpia();
    prompts().responde(R::Si);
    clic("CmdNotificarAceptacionORechazo");
    // The question comes first and the complaint about the missing comment second. The code stays
    // "AT", so the Yes alone wrote nothing.
    ASSERT_EQ(prompts().mostrados().size(), 2u);
    EXPECT_EQ(prompts().ultimo().texto,
        saludo + QStringLiteral("Es necesario proporcionar un comentario u observación de aceptación. ;)"));
    EXPECT_EQ(operacion(), QStringLiteral("AT"));
    prompts().limpia();

    // Blanks are a comment.
    escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"), QStringLiteral("  "));
    prompts().responde(R::Si);
    clic("CmdNotificarAceptacionORechazo");
    // Two spaces were enough, so the check for an empty comment must not trim the text.
    EXPECT_EQ(operacion(), QStringLiteral("AA"));
    prompts().limpia();

    // Response: the detail before the question.
    clic("CmdNotificarRespuesta");
    // No answer was queued for this click. The complaint about the detail must be the only prompt,
    // with no question before it or after it.
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_EQ(prompts().ultimo().texto,
        saludo + QStringLiteral("Es necesario proporcionar el detalle de la respuesta que se dió al asunto. ;)"));
    prompts().limpia();
    escribeEn(hijo<QPlainTextEdit>("TxtResumenRespuesta"), QStringLiteral("RESPUESTA"));
    prompts().responde(R::No);
    clic("CmdNotificarRespuesta");
    EXPECT_EQ(operacion(), QStringLiteral("AA"));
    // The refusal must also leave the next step closed, not just the row unchanged.
    EXPECT_TRUE(hijo<QGroupBox>("FraEstadoAsunto")->isHidden());
    prompts().limpia();
    prompts().responde(R::Si);
    clic("CmdNotificarRespuesta");
    EXPECT_EQ(operacion(), QStringLiteral("NR"));
    // A response can be recorded without a kind, which stays empty in the row; it is the
    // conclusion that insists on one.
    EXPECT_EQ(texto(fila(QStringLiteral("00001")), "TipoDeRespuesta"), QString());
    prompts().limpia();

    // Conclusion: the kind before the comment, then the comment, then the question.
    escribeEn(hijo<QPlainTextEdit>("TxtComenActEdoAsunto"), QStringLiteral("LISTO"));
    // The comment is filled in and no kind is chosen, and no answer is queued. Comparing the whole
    // list of texts below also proves that no question followed the complaint.
    clic("CmdConcluir");
    EXPECT_EQ(
        prompts().textos(), QStringList{saludo + QStringLiteral("Es necesario seleccionar el tipo de respuesta.")});
    prompts().limpia();
    eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuesta"), 0);
    // The opposite case: the kind is now chosen and the comment is emptied, so the check has got
    // past the kind and stops at the comment.
    escribeEn(hijo<QPlainTextEdit>("TxtComenActEdoAsunto"), {});
    clic("CmdConcluir");
    EXPECT_EQ(prompts().textos(),
        QStringList{
            saludo + QStringLiteral("Es necesario proporcionar un comentario u observación de conclusión. :)")});
    prompts().limpia();
    escribeEn(hijo<QPlainTextEdit>("TxtComenActEdoAsunto"), QStringLiteral("LISTO"));
    prompts().responde(R::No);
    clic("CmdConcluir");
    EXPECT_TRUE(prompts().ultimo().texto.endsWith(QStringLiteral("¿Desea concluirlo?")));
    EXPECT_EQ(operacion(), QStringLiteral("NR"));
    // A No must not use up the step: the clerk can still conclude from the same screen.
    EXPECT_TRUE(hijo<QPushButton>("CmdConcluir")->isEnabled());
}

// Guards the two choices the screen keeps out of sight: a rejection sends the matter back to be routed, a
// conclusion for information only closes it as the routing of an instruction "D" does; each says so.
TEST_P(Escrituras, OpcionesOcultas)
{
    // One hidden option: the radio button to set, the comment to type, and the row and label
    // expected after the click.
    struct Caso {
        const char *opcion;
        const char *comentario;
        const char *estatusSegui, *estatusAsunto, *operacion, *aceptado;
        const char *fechaDelPaso;
        QString mensaje;
    };
    // The rejection writes "NO" and stamps the acceptance date. The for-information conclusion
    // leaves AsuntoAceptado at two blanks, stamps the conclusion date instead, and goes through
    // with an empty comment, which a plain acceptance refuses.
    const Caso casos[] = {
        {"OptAsuntoRechazado", "NO ES DE ESTA ÁREA", "PARATURNAR", "CAPTURADO", "AR", "NO", "FechaAceptaRechazaTurno",
            QStringLiteral("El asunto ha sido rechazado y deberá ser turnado nuevamente.")},
        {"OptConcluirPorSerParaConoc", "", "CONCLUIDOC", "CONCLUIDO", "AC", "  ", "FechaActEdoAsunto",
            QStringLiteral("El asunto ha sido concluído por ser solo para conocimiento.")},
    };
    int n = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.opcion);
        // Pads the counter with zeros to five digits, so the first case uses "00001" and the
        // second "00002", and no case meets the row of another.
        const QString folio = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        turnado(folio);
        abre();
        carga(folio);
        eligePestania(pestanias(), FrmSeguimientoAsunto::Seguimiento);
        EXPECT_TRUE(hijo<QRadioButton>(k.opcion)->isHidden());
        // A hidden button cannot be clicked, so the option is set in code. The click below is on
        // the same button that accepts; the radio buttons decide which of the outcomes is written.
        hijo<QRadioButton>(k.opcion)->setChecked(true);
        escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"), QString::fromUtf8(k.comentario));
        prompts().responde(R::Si);
        clic("CmdNotificarAceptacionORechazo");
        const QSqlRecord r = fila(folio);
        EXPECT_EQ(texto(r, "CveEstatusSegui"), QLatin1String(k.estatusSegui));
        EXPECT_EQ(texto(r, "CveEstatusAsunto"), QLatin1String(k.estatusAsunto));
        EXPECT_EQ(texto(r, "TipoOperacion"), QLatin1String(k.operacion));
        EXPECT_EQ(texto(r, "AsuntoAceptado"), QLatin1String(k.aceptado));
        EXPECT_FALSE(fecha(r, "FechaOperacion").isNull());
        EXPECT_EQ(fecha(r, k.fechaDelPaso), fecha(r, "FechaOperacion"));
        EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), k.mensaje);
        EXPECT_FALSE(hijo<QGroupBox>("FraAceptaRechaza")->isEnabled());
        EXPECT_TRUE(hijo<QGroupBox>("FraRespuesta")->isHidden());
        ASSERT_EQ(prompts().mostrados().size(), 1u);
        prompts().limpia();
        // Drops the screen so that the next case starts from a newly built one, without the option
        // or texts set here.
        forma.reset();
    }
}

// Guards each status write against a matter another workstation moved after this screen loaded it: nothing is
// written, the one message says so, and the screen then shows the matter as a new lookup would (on the tab the
// clerk was on), offering only what the matter's new state allows; a matter the mode no longer shows is not
// shown at all.
TEST_P(Escrituras, AsuntoModificadoEnOtraEstacion)
{
    const QString noTurnado = QStringLiteral(
        "El asunto existe pero aún no ha sido turnado ni delegado a una de las áreas internas, verifique. :)");
    // estatus and aceptado seed the matter at the point where the step is allowed. cambio is an
    // UPDATE without its WHERE, which is added when it is run, and escribe fills the boxes and
    // queues the answer.
    struct Caso {
        const char *caso;
        const char *estatus, *aceptado;
        const char *cambio; // what the other workstation writes
        std::function<void()> escribe;
        const char *boton;
        const char *marcos; // acceptance, response, conclusion as shown afterwards; null: the tab is gone
        QStringList mensajes;
    };
    // The expected frames follow from the status the other connection writes, not from the
    // attempted step. A matter moved to ACEPTADO gives "de-", although the acceptance tried here
    // failed. One sent back to PARATURNAR is refused by the new lookup, hence the second message
    // and the null frames.
    const Caso casos[] = {
        {"aceptación", "TURNADOA", "  ",
            "UPDATE DetalleDelAsunto SET AsuntoAceptado = 'SI', CveEstatusSegui = 'ACEPTADO'",
            [&] {
                escribeEn(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno"), QStringLiteral("OK"));
                prompts().responde(R::Si);
            },
            "CmdNotificarAceptacionORechazo", "de-", {Mensajes::AsuntoModificado}},
        {"respuesta", "ACEPTADO", "SI", "UPDATE DetalleDelAsunto SET CveEstatusSegui = 'CONRESPUESTA'",
            [&] {
                escribeEn(hijo<QPlainTextEdit>("TxtResumenRespuesta"), QStringLiteral("OK"));
                prompts().responde(R::Si);
            },
            "CmdNotificarRespuesta", "dde", {Mensajes::AsuntoModificado}},
        {"conclusión", "CONRESPUESTA", "SI",
            "UPDATE DetalleDelAsunto SET CveEstatusSegui = 'PARATURNAR', CveEstatusAsunto = 'CAPTURADO'",
            [&] {
                eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuesta"), 0);
                escribeEn(hijo<QPlainTextEdit>("TxtComenActEdoAsunto"), QStringLiteral("OK"));
                prompts().responde(R::Si);
            },
            "CmdConcluir", nullptr, {Mensajes::AsuntoModificado, noTurnado}},
        {"reactivación", "CONCLUIDOC", "  ", "UPDATE DetalleDelAsunto SET CveEstatusSegui = 'TURNADOA'",
            [&] { prompts().responde(R::Si); }, "CmdReactivaAsunto", "e--", {Mensajes::AsuntoModificado}},
    };
    int n = 0;
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.caso);
        const QString folio = QStringLiteral("%1").arg(++n, 5, 10, QLatin1Char('0'));
        turnado(folio,
            {{QStringLiteral("CveEstatusSegui"), QString::fromLatin1(k.estatus)},
                {QStringLiteral("AsuntoAceptado"), QString::fromLatin1(k.aceptado)}});
        abre();
        carga(folio);
        eligePestania(pestanias(), FrmSeguimientoAsunto::Seguimiento);
        // A second connection plays the other workstation. Its update has to come after carga and
        // before the click, so that the screen holds outdated data when it tries to write.
        auto otra = t->base().conecta();
        // Adds the marker "XX" to the change. None of the steps writes that code, so finding it
        // after the click proves that the row was left as the other connection wrote it.
        otra->ejecuta(
            QString::fromLatin1(k.cambio) + QStringLiteral(", TipoOperacion = 'XX' WHERE Folio = ?"), {folio});
        k.escribe();
        clic(k.boton);
        // After the step's own question.
        EXPECT_EQ(prompts().textos().mid(1), k.mensajes);
        EXPECT_EQ(texto(fila(folio), "TipoOperacion"), QStringLiteral("XX"));
        EXPECT_FALSE(hijo<QPushButton>(k.boton)->isEnabled());
        // The matter has left the set this mode shows: the tab must be gone and the panel must
        // hold no key, so that no further step can be aimed at it.
        if (!k.marcos) {
            EXPECT_FALSE(pestaniaVisible(FrmSeguimientoAsunto::Seguimiento));
            EXPECT_TRUE(panel()->ClaveMostrada().vacia());
        } else {
            ASSERT_EQ(pestanias()->currentIndex(), FrmSeguimientoAsunto::Seguimiento);
            QString marcos;
            for (const char *m : {"FraAceptaRechaza", "FraRespuesta", "FraEstadoAsunto"}) {
                auto *f = hijo<QGroupBox>(m);
                marcos += f->isHidden() ? QLatin1Char('-') : f->isEnabled() ? QLatin1Char('e') : QLatin1Char('d');
            }
            EXPECT_EQ(marcos, QLatin1String(k.marcos));
            // The label must carry the message stored in the row, as after a fresh load, and not
            // the success text of the step that failed.
            EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), texto(fila(folio), "MensajeSegui"));
        }
        prompts().limpia();
        forma.reset();
    }
}

// Guards the reactivation as decided: back where a routing leaves it, the for-information conclusion wiped,
// the agreement, reminder, internal areas and delivery kept; offered in "Consulta" too, never for a matter
// concluded by its area; No keeps the matter; the offer goes once the tab is selected again.
TEST_P(Escrituras, Reactivacion)
{
    // The conclusion stamp seeded in both reactivation rows. The check on FechaOperacion further
    // down needs the new stamp to be strictly later than this one.
    const QDateTime concluido(QDate(2026, 3, 7), QTime(8, 0));
    const QDateTime recordatorio(QDate(2026, 4, 1), QTime(0, 0));
    // Two identical matters, because the Yes and the No each need an untouched one: "00002" is
    // refused and "00001" is reactivated. The "001" in the last argument is the internal area
    // whose routing must survive.
    for (const char *folio : {"00001", "00002"})
        turnado(QString::fromLatin1(folio),
            {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOC")},
                {QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO")},
                {QStringLiteral("CveInstruccionAsunto"), QStringLiteral("D")},
                {QStringLiteral("ResumenRespuesta"), QStringLiteral("Para conocimiento.")},
                {QStringLiteral("ComenActEdoAsunto"), QStringLiteral("Concluído por ser solo para conocimiento.")},
                {QStringLiteral("TipoDeRespuesta"), QStringLiteral("No Aplica")},
                {QStringLiteral("FechaActEdoAsunto"), concluido}, {QStringLiteral("FechaOperacion"), concluido},
                {QStringLiteral("TipoOperacion"), QStringLiteral("AC")},
                {QStringLiteral("FechaRecordatorio"), recordatorio}, {QStringLiteral("FechaEntregaFisica"), Entrega}},
            {QStringLiteral("001")});
    // The counterexample: it is concluded too, but as CONCLUIDOA, after an acceptance, so the
    // reactivation must not be offered for it.
    turnado(QStringLiteral("00003"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")}});
    // Set before abre so that the screen is opened in this mode; the same order is used again at
    // the end for the other mode.
    modo = ModoSeguimiento::Consulta;
    abre();
    auto *etiqueta = hijo<QLabel>("LblReactivarAsunto");
    auto *boton = hijo<QPushButton>("CmdReactivaAsunto");
    // Leaves the tab and comes back. Selecting the tab that is already current raises no change
    // signal in Qt, so the detour is needed for the offer to be worked out again.
    const auto vaATab = [&](int i) {
        eligePestania(pestanias(), FrmSeguimientoAsunto::DetalleDelTurno);
        eligePestania(pestanias(), i);
    };

    carga(QStringLiteral("00003"));
    vaATab(FrmSeguimientoAsunto::Seguimiento);
    EXPECT_FALSE(etiqueta->isVisible());
    EXPECT_FALSE(boton->isVisible());

    carga(QStringLiteral("00002"));
    vaATab(FrmSeguimientoAsunto::Seguimiento);
    ASSERT_TRUE(boton->isVisible() && boton->isEnabled());
    EXPECT_TRUE(etiqueta->isVisible());
    prompts().responde(R::No);
    clic("CmdReactivaAsunto");
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(
        QStringLiteral("El asunto será reactivado para darle seguimiento manual.\r\r")));
    EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(), QStringLiteral("El asunto ha quedado intacto. ;)"));
    // The row must still be concluded; the label alone would not prove that the No wrote nothing.
    EXPECT_EQ(texto(fila(QStringLiteral("00002")), "CveEstatusSegui"), QStringLiteral("CONCLUIDOC"));

    carga(QStringLiteral("00001"));
    vaATab(FrmSeguimientoAsunto::Seguimiento);
    prompts().responde(R::Si);
    clic("CmdReactivaAsunto");
    EXPECT_EQ(hijo<QLabel>("LblMensajeAUsuario")->text(),
        QStringLiteral("El asunto ha sido reactivado correctamente y deberá darle seguimiento ;)"));
    // Right after the write the button stays in sight but disabled, so it cannot be used twice. It
    // disappears only when the tab is selected again below.
    EXPECT_TRUE(boton->isVisible());
    EXPECT_FALSE(boton->isEnabled());
    vaATab(FrmSeguimientoAsunto::Seguimiento);
    EXPECT_FALSE(boton->isVisible());
    EXPECT_FALSE(etiqueta->isVisible());

    const QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_EQ(texto(r, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    // Two blanks mean neither accepted nor rejected, so the matter can go through the acceptance
    // again.
    EXPECT_EQ(texto(r, "AsuntoAceptado"), QStringLiteral("  "));
    EXPECT_EQ(texto(r, "MensajeSegui"),
        QStringLiteral("Es necesaria su apreciable colaboración para darle seguimiento a este asunto."));
    for (const char *vacio :
        {"ComenAceptaRechazaTurno", "ReferDoctoRespuesta", "ResumenRespuesta", "ComenActEdoAsunto", "TipoDeRespuesta"})
        EXPECT_EQ(texto(r, vacio), QString()) << vacio;
    for (const char *nula : {"FechaAceptaRechazaTurno", "FechaRespuesta", "FechaActEdoAsunto"})
        EXPECT_TRUE(Fechas::esNula(fecha(r, nula))) << nula;
    // The instruction "D" stays although it went with the for-information conclusion. Only the
    // status, the texts and the dates of the steps go back.
    EXPECT_EQ(texto(r, "CveInstruccionAsunto"), QStringLiteral("D"));
    EXPECT_EQ(texto(r, "CveFuncionario"), QStringLiteral("001"));
    EXPECT_EQ(fecha(r, "FechaRecordatorio"), recordatorio);
    EXPECT_EQ(fecha(r, "FechaEntregaFisica"), Entrega);
    EXPECT_EQ(texto(r, "CveUsuario"), QStringLiteral("prueba"));
    EXPECT_EQ(texto(r, "TipoOperacion"), QStringLiteral("AT"));
    EXPECT_GT(fecha(r, "FechaOperacion"), concluido);
    // The area is kept in a table of its own, so the checks on the matter's row would not notice
    // if the reactivation had deleted it.
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM Turno_AreaInterna WHERE Folio = '00001'")));

    // Loaded again it is followed up like any routed matter (outside "Consulta").
    modo = ModoSeguimiento::Seguimiento;
    abre();
    // Looked up again because the earlier pointer belongs to the screen opened in "Consulta". The
    // same goes for etiqueta, which is not used after this point.
    boton = hijo<QPushButton>("CmdReactivaAsunto");
    carga(QStringLiteral("00001"));
    vaATab(FrmSeguimientoAsunto::Seguimiento);
    EXPECT_FALSE(boton->isVisible());
    // The reactivated matter is back at the first step, with the acceptance open as for one that
    // was never concluded.
    EXPECT_TRUE(hijo<QPushButton>("CmdNotificarAceptacionORechazo")->isEnabled());
}

// The bodies of a TEST_P suite run only once the suite is instantiated with parameters. The
// argument has to be the alias that the tests above use as their suite name.
VELTA_EN_AMBOS_MOTORES(Escrituras);

} // namespace
