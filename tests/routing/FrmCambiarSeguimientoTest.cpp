/*
 * Drives the FrmCambiarSeguimiento form the way a user would, by clicks and keystrokes, and checks
 * both what the screen shows and what the database holds afterwards. The fixture fills a fresh
 * test database with six matters, and each test then sets the session's area fields, opens the
 * form, looks a matter up and reads widgets, recorded prompts and table rows. The session fields
 * are set before the form is built. The prompt recorder is shared by the whole test, so it is
 * cleared wherever only the next action's notices should count.
 */
#include "routing/FrmCambiarSeguimiento.h"
#include "app/Botones.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Fechas.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Where it is expected depends on the layout: with internal areas enabled it is both the message
// line and the notice, otherwise it is only the notice and the line keeps the matter's own
// message.
const QString Concluido = QStringLiteral("No es posible realizar cambios porque el asunto ya está concluido.");
// Expected only in the message line of the internal-area layout when saving is allowed, with no
// notice beside it.
const QString Modifique
    = QStringLiteral("Realice las modificaciones y haga clic en guardar para almacenar los cambios.");
// Expected twice for the same lookup, as message line and as notice, when the head office opens a
// matter that has no internal row for "000".
const QString NoDelegado
    = QStringLiteral("El asunto no ha sido delegado a su área. Solo podrá consultar su seguimiento.");

// Matters of area "001" in each follow-up status; the matter row's texts say "AREA", an internal area's say its
// key. 00002 is delegated to the head office ("000") and to "001"; the others to "001" only.
class FrmCambiarSeguimientoTest : public ::testing::TestWithParam<Motor> {
protected:
    // Runs before every test, so each one starts from newly inserted matters and may alter rows
    // without putting them back for the next test.
    void SetUp() override
    {
        // Skipping inside SetUp also keeps the test body from running, so nothing touches m_s,
        // which is still null at this point.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        // The session gets a pointer to the fixture's own bar, which lets a test read back what
        // the form writes there. The bar has to outlive the form.
        s().BarraEstado = &m_barra;
        // Column values common to all the routed matters. The word AREA in the texts is what later
        // tells a box filled from the matter row from one filled from an internal area's row.
        const QVariantMap textos{{QStringLiteral("ComenAceptaRechazaTurno"), QStringLiteral("PREVIO AREA")},
            {QStringLiteral("ReferDoctoRespuesta"), QStringLiteral("REF AREA")},
            {QStringLiteral("ResumenRespuesta"), QStringLiteral("RESPUESTA AREA")},
            {QStringLiteral("TipoDeRespuesta"), QStringLiteral("Favorable")},
            {QStringLiteral("ComenActEdoAsunto"), QStringLiteral("POSTERIOR AREA")},
            {QStringLiteral("MensajeSegui"), QStringLiteral("MENSAJE DEL ASUNTO")},
            {QStringLiteral("Antecedentes"), QString(QLatin1String(""))},
            {QStringLiteral("FechaAceptaRechazaTurno"), Fechas::FechaNula()},
            {QStringLiteral("FechaRespuesta"), Fechas::FechaNula()},
            {QStringLiteral("FechaActEdoAsunto"), Fechas::FechaNula()}};
        // Inserts one routed matter: the common texts are copied, the two statuses are added to
        // the copy, and then each key in `internas` gets its own follow-up row. For 00002 that
        // makes two rows, holding "RESPUESTA 000" and "RESPUESTA 001", while the matter row says
        // "RESPUESTA AREA".
        const auto asunto = [&](const char *folio, const char *segui, const char *estatus, QStringList internas) {
            QVariantMap v = textos;
            v.insert(QStringLiteral("CveEstatusSegui"), QString::fromLatin1(segui));
            v.insert(QStringLiteral("CveEstatusAsunto"), QString::fromLatin1(estatus));
            insertaAsuntoTurnado(
                c(), QString::fromLatin1(folio), QStringLiteral("2026"), QStringLiteral("001"), internas, v);
            // The internal rows carry their area key in every free text, so a load or a save that
            // hits the wrong row shows up as a wrong text.
            for (const QString &interna : internas)
                c().ejecuta(QStringLiteral("INSERT INTO SeguimientoAreaInterna (Folio, Anio, CveAreaEnt, CveArea,"
                                           " CveAreaInt, ComenAceptaRechazaTurno, ReferDoctoRespuesta, Respuesta,"
                                           " TipoDeRespuesta, ComenActEdoAsunto) VALUES (?, '2026', '001', '001', ?,"
                                           " ?, ?, ?, 'No Aplica', ?)"),
                    {QString::fromLatin1(folio), interna, QStringLiteral("PREVIO ") + interna,
                        QStringLiteral("REF ") + interna, QStringLiteral("RESPUESTA ") + interna,
                        QStringLiteral("POSTERIOR ") + interna});
        };
        asunto("00001", "ACEPTADO", "ENTRAMITE", {QStringLiteral("001")});
        asunto("00002", "CONRESPUESTA", "ENTRAMITE", {QStringLiteral("000"), QStringLiteral("001")});
        asunto("00003", "CONCLUIDOA", "CONCLUIDO", {QStringLiteral("001")});
        asunto("00004", "CONCLUIDOC", "CONCLUIDO", {QStringLiteral("001")});
        // Captured but never routed, so it goes through a different helper and gets neither
        // follow-up statuses nor internal rows here.
        insertaAsuntoCapturado(c(), QStringLiteral("00005"), QStringLiteral("2026"), QStringLiteral("001"));
        // Routed and with an internal row, yet its status means that no follow-up has begun. A
        // lookup must answer with a notice instead of a tab.
        asunto("00006", "TURNADOA", "ENTRAMITE", {QStringLiteral("001")});
    }

    void abre()
    {
        // On a repeated call the new form is built before the old one is destroyed, because the
        // assignment releases the previous pointer last. Both use the same session.
        m_forma = std::make_unique<FrmCambiarSeguimiento>(s(), nullptr, ModoSeguimiento::Turnar);
        m_forma->show();
        m_forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_forma.get(), EsperaHolgadaMs));
    }

    // Types the folio and year into the panel and presses "...", as a user would.
    void busca(const char *folio)
    {
        auto *panel = hijo<DatosCapturaInicial>("DatosCapturaInicial");
        consultaEnPanel(panel, panel->CveAreaQTurnaAsunto(), QString::fromLatin1(folio), QStringLiteral("2026"));
    }

    // Finds a child by object name and by type, so a right name with the wrong T fails too. EXPECT
    // is used because ASSERT cannot return from a function that yields a value; the name goes into
    // the failure message.
    template <typename T> T *hijo(const char *nombre)
    {
        T *w = m_forma->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_TRUE(w) << nombre;
        return w;
    }

    // Asks whether the tab is offered at all, not whether its page is the current one.
    bool tabVisible(int tab) { return hijo<QTabWidget>("SSTSeguimiento")->isTabVisible(tab); }
    bool guardarHabilitado() { return hijo<Botones::CmdGuardar>("CmdGuardar")->Enabled(); }
    QString mensaje() { return hijo<QLabel>("LblMensajeAUsuario")->text(); }

    void guarda() { QTest::mouseClick(hijo<Botones::CmdGuardar>("CmdGuardar")->boton(), Qt::LeftButton); }

    // The response, or with `comentario` the acceptance comment, stored for the matter or its internal area.
    QString respuestaDe(const char *folio, const char *interna, bool comentario = false)
    {
        // An empty `interna` selects the matter row, any other key the internal row. The column
        // name is pasted in with arg() because SQL placeholders can stand only for values; the
        // folio and the key are bound.
        return QString::fromLatin1(interna).isEmpty()
            ? c().valor(QStringLiteral("SELECT %1 FROM DetalleDelAsunto WHERE Folio = ?")
                            .arg(comentario ? "ComenAceptaRechazaTurno" : "ResumenRespuesta"),
                     {QString::fromLatin1(folio)})
                  .toString()
            : c().valor(QStringLiteral("SELECT %1 FROM SeguimientoAreaInterna WHERE Folio = ?"
                                       " AND CveAreaInt = ?")
                            .arg(comentario ? "ComenAceptaRechazaTurno" : "Respuesta"),
                     {QString::fromLatin1(folio), QString::fromLatin1(interna)})
                  .toString();
    }

    Sesion &s() { return m_s->sesion(); }
    ScriptedPrompts &p() { return m_s->prompts(); }
    Conexion &c() { return m_s->c(); }

    // The order of these members matters: they are destroyed from last to first, so the form goes
    // while the status bar and the session it was given still exist.
    std::unique_ptr<SesionDePrueba> m_s;
    QStatusBar m_barra;
    std::unique_ptr<FrmCambiarSeguimiento> m_forma;
};

// Guards the load and the save against showing, allowing or writing anything but what each status, layout,
// internal area and delegation to the head office call for: which tab, which parts, which texts, save on or
// off, the message line and notices, and which follow-up the save writes (statuses untouched).
TEST_P(FrmCambiarSeguimientoTest, CargaYGuardadoPorEstatusYArea)
{
    // One row of the table: the session settings, the folio to look up and what must follow. Not
    // every field is read in every case: `partes` matters only for tab 1, `textosDe` only when a
    // tab shows, and `escribe` only when saving is allowed.
    struct Caso {
        const char *caso;
        const char *folio;
        // Selects the layout: when the matter loads, false leads to tab 1 and true to tab 2.
        bool areaHabilitada;
        const char *areaInt;
        int tab; // 0: none
        const char *partes; // tab 1: A acceptance, R response and type, C conclusion
        const char *textosDe; // whose texts the boxes show
        bool guarda;
        QString linea;
        QString aviso; // empty: none
        const char *escribe; // the internal area written, "" the matter row
    };
    const QString saludo = s().Saludo;
    // The pairs are chosen to differ in one thing. With the same user of area "000" and the same
    // layout, 00001 has no row for "000", so the matter's texts are shown and written, while 00002
    // has one, so "RESPUESTA 000" is shown and that internal row is written.
    const std::vector<Caso> casos = {
        {"sin turnar", "00005", false, "000", 0, "", "", false, QString(),
            saludo
                + QStringLiteral("El asunto todavía no ha sido turnado.\r\rPrimero es necesario TURNARLO, verifique."),
            ""},
        {"turnado sin seguimiento", "00006", true, "001", 0, "", "", false, QString(),
            saludo
                + QStringLiteral("El asunto está TURNADO pero no tiene datos de seguimiento.\r\rDebe ir al apartado"
                                 " de SEGUIMIENTO."),
            ""},
        {"área, aceptado", "00001", false, "000", 1, "A", "AREA", true, QStringLiteral("MENSAJE DEL ASUNTO"), {}, ""},
        {"área, con respuesta delegado a la jefatura", "00002", false, "000", 1, "AR", "000", true,
            QStringLiteral("MENSAJE DEL ASUNTO"), {}, "000"},
        {"área, concluido", "00003", false, "000", 1, "ARC", "AREA", false, QStringLiteral("MENSAJE DEL ASUNTO"),
            Concluido, ""},
        {"área, usuario de área interna", "00001", false, "001", 1, "A", "001", true,
            QStringLiteral("MENSAJE DEL ASUNTO"), {}, "001"},
        {"áreas internas, jefatura sin delegar", "00001", true, "000", 2, "", "AREA", false, NoDelegado, NoDelegado,
            ""},
        {"áreas internas, jefatura delegada", "00002", true, "000", 2, "", "000", true, Modifique, {}, "000"},
        {"áreas internas, área interna", "00001", true, "001", 2, "", "001", true, Modifique, {}, "001"},
        {"áreas internas, concluido", "00003", true, "001", 2, "", "001", false, Concluido, Concluido, ""},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        s().AreaHabilitada = caso.areaHabilitada;
        s().CveAreaInt = QString::fromLatin1(caso.areaInt);
        abre();
        // Cleared after opening and before the lookup, so that the list compared below holds the
        // lookup's notices alone.
        p().limpia();
        busca(caso.folio);
        EXPECT_EQ(tabVisible(1), caso.tab == 1);
        EXPECT_EQ(tabVisible(2), caso.tab == 2);
        EXPECT_EQ(guardarHabilitado(), caso.guarda);
        EXPECT_EQ(mensaje(), caso.linea);
        EXPECT_EQ(p().textos(), caso.aviso.isEmpty() ? QStringList() : QStringList{caso.aviso});
        const QString partes = QString::fromLatin1(caso.partes);
        if (caso.tab == 1) {
            // isVisibleTo() tells whether the group would show if its frame did. Plain isVisible()
            // would be false whenever the tab page is not the current one, and the page is
            // selected only further down.
            EXPECT_EQ(hijo<QGroupBox>("FraAceptaRechaza")->isVisibleTo(hijo<QGroupBox>("FraDatosSeguimiento")),
                partes.contains('A'));
            EXPECT_EQ(hijo<QGroupBox>("FraRespuesta")->isVisibleTo(hijo<QGroupBox>("FraDatosSeguimiento")),
                partes.contains('R'));
            EXPECT_EQ(hijo<QComboBox>("CmbTipoRespuesta")->isVisibleTo(hijo<QGroupBox>("FraDatosSeguimiento")),
                partes.contains('R'));
            EXPECT_EQ(hijo<QGroupBox>("FraEstadoAsunto")->isVisibleTo(hijo<QGroupBox>("FraDatosSeguimiento")),
                partes.contains('C'));
        }
        // Without a tab there are no texts to compare and nothing to save.
        if (caso.tab == 0)
            continue;
        const char *respuesta = caso.tab == 1 ? "TxtResumenRespuesta" : "TxtRespuestaAreasInt";
        EXPECT_EQ(hijo<QPlainTextEdit>(respuesta)->toPlainText(),
            QStringLiteral("RESPUESTA ") + QString::fromLatin1(caso.textosDe));
        if (!caso.guarda)
            continue;
        // The page must be in front before typing, since a box on a hidden page cannot take the
        // user's input.
        eligePestania(hijo<QTabWidget>("SSTSeguimiento"), caso.tab);
        // Only accepted, the matter shows no response box: the user corrects the acceptance comment.
        const bool comentario = caso.tab == 1 && !partes.contains('R');
        escribeEn(
            hijo<QPlainTextEdit>(comentario ? "TxtComenAceptaRechazaTurno" : respuesta), QStringLiteral("CORREGIDA"));
        guarda();
        // For "área, aceptado" this reads the acceptance comment of the matter row; for the head
        // office case of 00002 it reads Respuesta in the row of "000".
        EXPECT_EQ(respuestaDe(caso.folio, caso.escribe, comentario), QStringLiteral("CORREGIDA"));
        EXPECT_EQ(mensaje(), QStringLiteral("Los datos han sido actualizados correctamente. ;)"));
        EXPECT_FALSE(guardarHabilitado());
        // The operation mark and the user are read from the matter row in every case, including
        // those where the corrected text itself went to an internal area's row.
        const auto fila = c().primerRegistro(QStringLiteral("SELECT CveEstatusSegui, TipoOperacion, CveUsuario"
                                                            " FROM DetalleDelAsunto WHERE Folio = ?"),
            {QString::fromLatin1(caso.folio)});
        EXPECT_EQ(fila->value(1).toString(), QStringLiteral("MS"));
        EXPECT_EQ(fila->value(2).toString(), QStringLiteral("prueba"));
        // Put back, so that each case starts from the same texts.
        c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenRespuesta = 'RESPUESTA AREA', "
                                   "ComenAceptaRechazaTurno = 'PREVIO AREA'"));
        // The concatenation rebuilds each row's text from its own key, so one statement without a
        // WHERE restores them all: area 001 gets "RESPUESTA 001" back.
        c().ejecuta(QStringLiteral("UPDATE SeguimientoAreaInterna SET Respuesta = 'RESPUESTA ' || CveAreaInt,"
                                   " ComenAceptaRechazaTurno = 'PREVIO ' || CveAreaInt"));
    }
    // A matter concluded for information only says so in the status bar.
    s().AreaHabilitada = false;
    s().CveAreaInt = QStringLiteral("000");
    abre();
    // This matter's status is CONCLUIDOC, unlike the CONCLUIDOA of 00003 in the table, and its
    // explanation is looked for in the bar given to the session in SetUp.
    busca("00004");
    EXPECT_EQ(m_barra.currentMessage(), QStringLiteral("El asunto ha sido concluido por ser solo para conocimiento."));
}

// Guards the internal-area save against a response without its kind, and against refusing a kind alone.
TEST_P(FrmCambiarSeguimientoTest, RespuestaDeAreaInternaPideSuTipo)
{
    s().AreaHabilitada = true;
    s().CveAreaInt = QStringLiteral("001");
    // A response stored without its kind: the list shows none.
    c().ejecuta(QStringLiteral("UPDATE SeguimientoAreaInterna SET TipoDeRespuesta = '' WHERE Folio = '00001'"));
    abre();
    busca("00001");
    eligePestania(hijo<QTabWidget>("SSTSeguimiento"), 2);
    EXPECT_EQ(hijo<QComboBox>("CmbTipoRespuestaAreasInt")->currentIndex(), -1);
    // Nothing has been typed: the loaded "RESPUESTA 001" already counts as a response, and with no
    // kind chosen the save must refuse it.
    guarda();
    // The prompts were not cleared after the lookup, so this exact list also shows that loading a
    // row without its kind raised no notice of its own.
    EXPECT_EQ(p().textos(),
        QStringList{QStringLiteral("Al proporcionar la respuesta, es necesario elegir un tipo de"
                                   " respuesta. Verifique.")});
    EXPECT_TRUE(guardarHabilitado());
    EXPECT_EQ(c().valor(QStringLiteral("SELECT TipoDeRespuesta FROM SeguimientoAreaInterna WHERE Folio = '00001'"))
                  .toString(),
        QString());

    // The opposite case: the response is emptied and only a kind is chosen. The save must go
    // through, store entry 1 of the list, "No Favorable", and leave the untouched earlier comment
    // as it was loaded.
    escribeEn(hijo<QPlainTextEdit>("TxtRespuestaAreasInt"), QString());
    eligeDeLaLista(hijo<QComboBox>("CmbTipoRespuestaAreasInt"), 1);
    guarda();
    const auto fila = c().primerRegistro(QStringLiteral("SELECT Respuesta, TipoDeRespuesta, ComenAceptaRechazaTurno"
                                                        " FROM SeguimientoAreaInterna WHERE Folio = '00001'"));
    EXPECT_EQ(fila->value(0).toString(), QString());
    EXPECT_EQ(fila->value(1).toString(), QStringLiteral("No Favorable"));
    EXPECT_EQ(fila->value(2).toString(), QStringLiteral("PREVIO 001"));
}

// Guards the internal area's three texts against a cap in the box and against a text longer than its column
// being stored cut: the box takes it whole, the save refuses it with the column's width, writes nothing and stays
// on; a text as long as its column is stored.
TEST_P(FrmCambiarSeguimientoTest, TextosDeAreaInternaSinLimite)
{
    s().AreaHabilitada = true;
    s().CveAreaInt = QStringLiteral("001");
    const struct {
        const char *caja;
        // The name the refusal message uses. For the response it differs from the column in
        // `campo`: the message says ResumenRespuesta, while the internal row stores it in
        // Respuesta.
        const char *columna;
        const char *campo; // the column of SeguimientoAreaInterna
        int largo;
    } casos[] = {
        {"TxtComentPrevioARespuesta", "ComenAceptaRechazaTurno", "ComenAceptaRechazaTurno", 500},
        {"TxtRespuestaAreasInt", "ResumenRespuesta", "Respuesta", 1500},
        {"TxtComentPostARespuesta", "ComenActEdoAsunto", "ComenActEdoAsunto", 500},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caja);
        // Each pass opens a new form but keeps what earlier passes stored. The second pass
        // therefore loads the 500-character comment saved by the first, and its save has to accept
        // that full-width text again.
        abre();
        busca("00001");
        eligePestania(hijo<QTabWidget>("SSTSeguimiento"), 2);
        auto *caja = hijo<QPlainTextEdit>(caso.caja);
        // One character too many, the smallest text that must be refused: 501 for the comments and
        // 1501 for the response.
        const QString largo(caso.largo + 1, QLatin1Char('x'));
        escribeEn(caja, largo);
        EXPECT_EQ(caja->toPlainText(), largo);
        p().limpia();
        guarda();
        // For the response the filled-in text reads "ResumenRespuesta tiene 1501 caracteres y solo
        // caben 1500".
        EXPECT_EQ(p().textos(),
            QStringList{QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente.\r\r50002 El"
                                       " texto de %1 tiene %2 caracteres y solo caben %3.")
                            .arg(QString::fromLatin1(caso.columna))
                            .arg(caso.largo + 1)
                            .arg(caso.largo)});
        EXPECT_TRUE(guardarHabilitado());
        const QString sql = QStringLiteral("SELECT %1 FROM SeguimientoAreaInterna WHERE Folio = '00001'"
                                           " AND CveAreaInt = '001'")
                                .arg(QString::fromLatin1(caso.campo));
        // The three stored texts start out as "PREVIO 001", "RESPUESTA 001" and "POSTERIOR 001",
        // so this ending proves that the refused save wrote nothing, not even a shortened text.
        EXPECT_TRUE(c().valor(sql).toString().endsWith(QStringLiteral(" 001")));

        // One key press brings the text from one over to exactly the column's width, 1501 to 1500
        // for the response, and the same form must now save it.
        QTest::keyClick(caja, Qt::Key_Backspace);
        p().limpia();
        guarda();
        EXPECT_EQ(p().textos(), QStringList());
        EXPECT_EQ(c().valor(sql).toString(), QString(caso.largo, QLatin1Char('x')));
    }
}

// Guards the message line against a lookup of a matter not yet followed up wiping what it said.
TEST_P(FrmCambiarSeguimientoTest, SinSeguimientoDejaElMensaje)
{
    s().AreaHabilitada = false;
    abre();
    busca("00001");
    // A premise for the loop: unless the first lookup has put this message in the line, finding it
    // there later would prove nothing.
    ASSERT_EQ(mensaje(), QStringLiteral("MENSAJE DEL ASUNTO"));
    for (const char *folio : {"00005", "00006"}) {
        SCOPED_TRACE(folio);
        p().limpia();
        busca(folio);
        EXPECT_EQ(p().textos().size(), 1);
        EXPECT_FALSE(tabVisible(1));
        EXPECT_FALSE(guardarHabilitado());
        // On a newly opened form the same two lookups leave the line empty, as the table in the
        // first test expects; here they must leave the earlier matter's message standing.
        EXPECT_EQ(mensaje(), QStringLiteral("MENSAJE DEL ASUNTO"));
    }
}

// Guards against a failed load leaving the previous matter's texts to be saved over the new one, against
// "Otro Reg" leaving a tab or the save on, and against F2 opening the search.
TEST_P(FrmCambiarSeguimientoTest, CargaFallidaOtroRegistroYF2)
{
    s().AreaHabilitada = false;
    abre();
    busca("00001");
    ASSERT_TRUE(guardarHabilitado());
    // A null in a column the load reads is what makes the next lookup fail, although the matter
    // itself still exists.
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenRespuesta = NULL WHERE Folio = '00001'"));
    p().limpia();
    busca("00001");
    ASSERT_EQ(p().textos().size(), 1);
    // Only the beginning is compared, because the text goes on with the details of the error.
    EXPECT_TRUE(
        p().textos()[0].startsWith(QStringLiteral("No fué posible recuperar los datos. intentarlo nuevamente.\r\r")));
    EXPECT_FALSE(guardarHabilitado());
    EXPECT_FALSE(tabVisible(1));
    // The first lookup had filled this box with "PREVIO AREA", so finding it empty shows that the
    // failed load left nothing behind to be saved.
    EXPECT_EQ(hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno")->toPlainText(), QString());

    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET ResumenRespuesta = '' WHERE Folio = '00001'"));
    // With the null gone, the same form recovers by a plain lookup, which also sets up the state
    // that the next button has to undo.
    busca("00001");
    ASSERT_TRUE(guardarHabilitado());
    QTest::mouseClick(hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro")->boton(), Qt::LeftButton);
    EXPECT_FALSE(guardarHabilitado());
    EXPECT_FALSE(hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro")->Enabled());
    EXPECT_FALSE(tabVisible(1));
    EXPECT_EQ(hijo<QTabWidget>("SSTSeguimiento")->currentIndex(), 0);
    // Disabled is not enough: the button must also be hidden, either itself or through a parent
    // inside the form.
    EXPECT_FALSE(hijo<Botones::CmdGuardar>("CmdGuardar")->isVisibleTo(m_forma.get()));
    // Changing the record clears the line, unlike a lookup of a matter without follow-up, which
    // leaves it alone.
    EXPECT_EQ(mensaje(), QString());

    p().limpia();
    auto *caja = hijo<QLineEdit>("MskFolio");
    // The click gives the folio box the focus, so that F2 arrives where a user would press it.
    QTest::mouseClick(caja, Qt::LeftButton);
    QTest::keyClick(caja, Qt::Key_F2);
    EXPECT_EQ(p().textos(),
        QStringList{s().Saludo
            + QStringLiteral("Esta función está deshabilitada para éste"
                             " módulo. :(")});
}

// Guards the correction screen's hand-over: the folio and year stand in the panel, nothing is looked up until
// the user asks, and then the matter loads as any other.
TEST_P(FrmCambiarSeguimientoTest, TraspasoDeLaCorreccion)
{
    s().AreaHabilitada = false;
    // Built directly instead of through abre(), which has no way to pass the folio and year on.
    // The year 2025 matches none of the matters inserted in SetUp, so it can be seen to come from
    // the constructor.
    m_forma = std::make_unique<FrmCambiarSeguimiento>(
        s(), nullptr, ModoSeguimiento::Turnar, QStringLiteral("00001"), QStringLiteral("2025"));
    m_forma->show();
    m_forma->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_forma.get(), EsperaHolgadaMs));
    EXPECT_EQ(hijo<QLineEdit>("MskFolio")->text(), QStringLiteral("00001"));
    EXPECT_EQ(hijo<CmbClaveDescrip>("CmbAnio")->Text(), QStringLiteral("2025"));
    // No tab yet: the handed-over values only stand in the panel.
    EXPECT_FALSE(tabVisible(1));
    // The year is corrected to 2026, under which 00001 exists, by typing into the combo box inside
    // the control; only the button press after it loads the matter.
    escribeEn(hijo<CmbClaveDescrip>("CmbAnio")->findChild<QComboBox *>(), QStringLiteral("2026"));
    QTest::mouseClick(hijo<QPushButton>("CmdRecuperaDatos"), Qt::LeftButton);
    EXPECT_TRUE(tabVisible(1));
}

// TEST_P only defines test patterns; GoogleTest runs them once the fixture is instantiated with
// parameter values, which GetParam() then hands to SetUp as the Motor.
VELTA_EN_AMBOS_MOTORES(FrmCambiarSeguimientoTest);

} // namespace
