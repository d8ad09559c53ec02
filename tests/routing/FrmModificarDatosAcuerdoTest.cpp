/*
 * Opens the dialog that changes a routed matter's agreement, edits it through its widgets, saves,
 * and compares the stored rows, the prompts and the status bar with what is expected. The calls
 * follow a fixed order: asunto stores the matter, abre builds the dialog and fetches its widgets,
 * marca, elige or escribe change them, and guarda clicks save. Afterwards fila and responsables
 * read the database back. The table-driven tests empty the matter tables before each case, so one
 * fixture serves many independent saves.
 */
#include "routing/FrmModificarDatosAcuerdo.h"
#include "app/Botones.h"
#include "controls/CmbClaveDescrip.h"
#include "db/Fechas.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Constants of one source file are initialized from top to bottom, so this one has to stay above
// the messages built from it.
const QString Prefijo = QStringLiteral("Prueba\r\rNo es posible guardar el registro.\r\r");
const QString FaltaIndicacion = Prefijo + QStringLiteral("Falta capturar la indicación para el asunto. :(");
const QString FaltaArea
    = Prefijo + QStringLiteral("Falta seleccionar al menos una de las áreas internas a la que delegará el asunto. :(");
// This and the next text are expected in the status bar, not as prompts; a successful save raises
// no prompt.
const QString Actualizado = QStringLiteral("El asunto se actualizó correctamente. ;)");
const QString Concluido = QStringLiteral("El asunto ha sido concluído por ser solo para conocimiento.");

class FrmModificarDatosAcuerdoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG not set";
        m_s = std::make_unique<SesionDePrueba>(GetParam());
        // The session's messages go to a status bar the fixture owns, where a test can read them
        // with currentMessage. It needs no window to be shown for that.
        m_s->sesion().BarraEstado = &m_barra;
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('001', '002', 'ARCHIVO', '')"));
        // NÓMINA belongs to area 002. It gives that area an internal area to delegate to, and the
        // dialog must not list it among ours.
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('002', '001', 'NÓMINA', '')"));
        // Gives the priority combo a second entry, so a case can move away from the "1" the dialog
        // opens with.
        c().ejecuta(
            QStringLiteral("INSERT INTO PrioridadAsunto (CvePrioridadAsunto, Descripcion) VALUES ('2', 'URGENTE')"));
    }

    Conexion &c() { return m_s->c(); }
    ScriptedPrompts &p() { return m_s->prompts(); }

    // Matter 00012/2026 of ours, routed with the instruction given, OFICINA responsible; the receiving area 002
    // delegated it to its own NÓMINA.
    void asunto(const QString &instruccion)
    {
        // TipoOperacion starts as "AT", a value no successful save in these tests leaves behind,
        // so an untouched row can be told from a saved one.
        insertaAsuntoTurnado(c(), QStringLiteral("00012"), QStringLiteral("2026"), QStringLiteral("001"),
            {QStringLiteral("001")},
            {{QStringLiteral("CveInstruccionAsunto"), instruccion},
                {QStringLiteral("TipoOperacion"), QStringLiteral("AT")}});
        // The same matter now has rows of two owners, 001 and 002. Saving our set must replace
        // only those with CveArea 001.
        c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) "
                                   "VALUES ('00012', '2026', '001', '002', '001')"));
    }

    // The agreement is handed to the constructor, so instruccion has to be the one asunto stored,
    // or the dialog would open on something other than the row holds. The priority "1" and the
    // text "ATENDER" are the same in every opening.
    void abre(const QString &instruccion = QStringLiteral("C"))
    {
        m_forma = std::make_unique<FrmModificarDatosAcuerdo>(m_s->sesion(), ClaveAsunto{"00012", "2026", "001"},
            FrmModificarDatosAcuerdo::Acuerdo{instruccion, QStringLiteral("1"), QStringLiteral("ATENDER")});
        m_forma->show();
        m_forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_forma.get(), EsperaHolgadaMs));
        // Fetched again at each opening, because the widgets of the previous dialog are deleted
        // when m_forma is replaced.
        lista = m_forma->findChild<QListWidget *>(QStringLiteral("LstAreasInternas"));
        indicacion = m_forma->findChild<QPlainTextEdit *>(QStringLiteral("TxtIndicacion"));
        instruccionCmb = m_forma->findChild<CmbClaveDescrip *>(QStringLiteral("CmbInstruccionAsunto"));
        prioridad = m_forma->findChild<CmbClaveDescrip *>(QStringLiteral("CmbPrioridadAsunto"));
        guardar = m_forma->findChild<Botones::CmdGuardar *>(QStringLiteral("CmdGuardar"));
        // Stops here if a name or a type does not match, before a null pointer is used.
        ASSERT_TRUE(lista && indicacion && instruccionCmb && prioridad && guardar);
    }

    // Sets the ticks to exactly nombres. With Jefatura, OFICINA and ARCHIVO listed,
    // marca({"ARCHIVO", "Jefatura"}) also unticks the OFICINA that was stored.
    void marca(const QStringList &nombres)
    {
        for (int i = 0; i < lista->count(); ++i)
            marcaEnLaLista(lista, i, nombres.contains(lista->item(i)->text()));
    }
    // Picks the entry whose key is given from the combo's list; types over its text.
    static void elige(CmbClaveDescrip *combo, const QString &clave)
    {
        // Entries read as key, space, description, so "C" is searched as "C " and finds "C PARA SU
        // ATENCIÓN". The space keeps a longer key with the same beginning from matching.
        QComboBox *entradas = combo->findChild<QComboBox *>();
        eligeDeLaLista(entradas, entradas->findText(clave + QLatin1Char(' '), Qt::MatchStartsWith));
    }
    // Puts in what elige can't: an empty text, or one such as "X OTRA" that is no entry of the
    // list.
    static void escribe(CmbClaveDescrip *combo, const QString &texto)
    {
        escribeEn(combo->findChild<QComboBox *>(), texto);
    }
    void eligeInstruccion(const QString &clave) { elige(instruccionCmb, clave); }
    void guarda() { QTest::mouseClick(guardar->boton(), Qt::LeftButton); }

    // Filters by folio alone, which is enough while the table holds one matter 00012. The result
    // is dereferenced unchecked, so asunto must have run before. The record is a copy and does not
    // follow later writes.
    QSqlRecord fila()
    {
        return *c().primerRegistro(QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = '00012'"));
    }
    // Reads the set of one owner: ours by default, or with "002" the receiving area's own
    // delegation, which must survive each save.
    QStringList responsables(const QString &duenio = QStringLiteral("001"))
    {
        QStringList r;
        QSqlQuery q = c().consulta(QStringLiteral("SELECT CveAreaInt FROM Turno_AreaInterna WHERE Folio = '00012'"
                                                  " AND CveArea = ? ORDER BY CveAreaInt"),
            {duenio});
        while (q.next())
            r << q.value(0).toString();
        return r;
    }

    std::unique_ptr<SesionDePrueba> m_s;
    std::unique_ptr<FrmModificarDatosAcuerdo> m_forma;
    QStatusBar m_barra;
    // This and the pointers below belong to the dialog in m_forma; they are null until abre runs
    // and valid only until the next call to it.
    QListWidget *lista = nullptr;
    QPlainTextEdit *indicacion = nullptr;
    CmbClaveDescrip *instruccionCmb = nullptr;
    CmbClaveDescrip *prioridad = nullptr;
    Botones::CmdGuardar *guardar = nullptr;
};

// Guards against the stored agreement not shown: its instruction, priority, indication and internal areas of
// the user's area (another area's delegation not listed), no entry current.
TEST_P(FrmModificarDatosAcuerdoTest, MuestraElAcuerdoGuardado)
{
    asunto(QStringLiteral("C"));
    abre();
    EXPECT_EQ(m_forma->windowTitle(), QStringLiteral("Modificación a datos del acuerdo"));
    EXPECT_EQ(instruccionCmb->Text(), QStringLiteral("C PARA SU ATENCIÓN"));
    EXPECT_EQ(prioridad->Text(), QStringLiteral("1 NORMAL"));
    EXPECT_EQ(indicacion->toPlainText(), QStringLiteral("ATENDER"));
    QStringList nombres, marcadas;
    for (int i = 0; i < lista->count(); ++i) {
        nombres << lista->item(i)->text();
        if (lista->item(i)->checkState() == Qt::Checked)
            marcadas << lista->item(i)->text();
    }
    // NÓMINA is missing although the matter has a row for it, since that row belongs to area 002.
    // The names come in key order: 000, 001, 002.
    EXPECT_EQ(nombres, QStringList({"Jefatura", "OFICINA", "ARCHIVO"}));
    EXPECT_EQ(marcadas, QStringList{QStringLiteral("OFICINA")});
    EXPECT_EQ(lista->currentRow(), -1);
    // Merely opening the dialog must not count as a save.
    EXPECT_FALSE(m_forma->DatosAlmacenadosOk());
    EXPECT_TRUE(guardar->Enabled());
    EXPECT_TRUE(p().vacio());
}

// Guards against a save that writes after a refused check, a check out of its order, a refusal that disables the
// dialog, and a stored change that leaves anything of the old set or concludes when it should not.
TEST_P(FrmModificarDatosAcuerdoTest, TablaDeGuardados)
{
    struct Caso {
        const char *caso;
        const char *antes; // the stored instruction
        // Runs after abre, so the callback works on the widgets of the dialog just opened: it
        // captures this and reads the pointers only when called.
        std::function<void()> cambia;
        QString mensaje; // the refusal; empty: stored
        const char *instruccion; // stored afterwards
        const char *estatus; // CveEstatusSegui afterwards
        const char *operacion; // TipoOperacion afterwards
        QStringList areas; // ours afterwards
    };
    // Builds the callback that types one text. It keeps only the pointer, which is fine for string
    // literals because they live as long as the program.
    const auto conIndicacion
        = [this](const char *texto) { return [this, texto] { escribeEn(indicacion, QString::fromUtf8(texto)); }; };
    // The refused cases come first and expect the seeded values back; the last three are stored.
    const std::vector<Caso> casos = {
        {"sin indicación", "C", conIndicacion(""), FaltaIndicacion, "C", "TURNADOA", "AT", {"001"}},
        {"sin área", "C", [this] { marca({}); }, FaltaArea, "C", "TURNADOA", "AT", {"001"}},
        {"ni indicación ni área", "C",
            [this] {
                // Areas and indication are both missing, yet only FaltaIndicacion is expected: the
                // indication is checked first, and the first refusal ends the save.
                marca({});
                escribeEn(indicacion, QString());
            },
            FaltaIndicacion, "C", "TURNADOA", "AT", {"001"}},
        {"sin instrucción", "C", [this] { escribe(instruccionCmb, QString()); },
            Prefijo + QStringLiteral("Falta seleccionar la instrucción para el asunto. :("), "C", "TURNADOA", "AT",
            {"001"}},
        {"instrucción tecleada que no está en la lista", "C",
            [this] { escribe(instruccionCmb, QStringLiteral("X OTRA")); },
            Prefijo + QStringLiteral("Falta seleccionar la instrucción para el asunto. :("), "C", "TURNADOA", "AT",
            {"001"}},
        {"sin prioridad", "C", [this] { escribe(prioridad, QString()); },
            Prefijo + QStringLiteral("Falta seleccionar la prioridad para el asunto. :("), "C", "TURNADOA", "AT",
            {"001"}},
        {"se queda en C", "C",
            [this] {
                // The instruction stays C, so the matter remains TURNADOA and only the operation
                // moves from AT to CD. The areas go from {001} to {000, 002}, which shows the old
                // one was removed.
                marca({"ARCHIVO", "Jefatura"});
                elige(prioridad, QStringLiteral("2"));
            },
            {}, "C", "TURNADOA", "CD", {"000", "002"}},
        {"de C a D", "C",
            [this] {
                // Going from C to D concludes the matter: the status becomes CONCLUIDOC and the
                // operation AC instead of CD. The opposite change, in the next case, leaves it
                // TURNADOA.
                eligeInstruccion(QStringLiteral("D"));
                marca({"ARCHIVO"});
            },
            {}, "D", "CONCLUIDOC", "AC", {"002"}},
        {"de D a C", "D", [this] { eligeInstruccion(QStringLiteral("C")); }, {}, "C", "TURNADOA", "CD", {"001"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Both tables are emptied without a condition, so nothing a previous case saved can reach
        // this one.
        c().ejecuta(QStringLiteral("DELETE FROM Turno_AreaInterna"));
        c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto"));
        asunto(QString::fromLatin1(caso.antes));
        p().limpia();
        // The bar keeps its last message; without this, a refusal after a successful save would
        // seem to have reported one.
        m_barra.clearMessage();
        abre(QString::fromLatin1(caso.antes));
        caso.cambia();
        guarda();
        // Read once after the save, so the column checks below all look at the same state of the
        // row.
        const QSqlRecord r = fila();
        const auto texto = [&](const char *campo) { return r.value(QLatin1String(campo)).toString(); };
        EXPECT_EQ(texto("CveInstruccionAsunto"), QString::fromLatin1(caso.instruccion));
        EXPECT_EQ(texto("CveEstatusSegui"), QString::fromLatin1(caso.estatus));
        EXPECT_EQ(texto("TipoOperacion"), QString::fromLatin1(caso.operacion));
        EXPECT_EQ(responsables(), caso.areas);
        // The receiving area's own delegation is never touched.
        EXPECT_EQ(responsables(QStringLiteral("002")), QStringList{QStringLiteral("001")});
        // A refusal leaves the dialog ready for a correction: save still enabled, nothing marked
        // as stored, no message in the bar. The checks after the continue hold for stored cases
        // only.
        if (!caso.mensaje.isEmpty()) {
            EXPECT_EQ(p().textos(), QStringList{caso.mensaje});
            EXPECT_EQ(p().ultimo().icono, Prompts::Icono::Critico);
            EXPECT_FALSE(m_forma->DatosAlmacenadosOk());
            EXPECT_TRUE(guardar->Enabled());
            EXPECT_TRUE(m_barra.currentMessage().isEmpty());
            continue;
        }
        // On failure the unexpected prompts are printed, joined by "|".
        EXPECT_TRUE(p().vacio()) << p().textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(m_forma->DatosAlmacenadosOk());
        EXPECT_FALSE(guardar->Enabled());
        EXPECT_EQ(texto("CveUsuario"), QStringLiteral("prueba"));
        EXPECT_EQ(texto("CveAreaInt"), QStringLiteral("000"));
        // Wrapped in QLatin1String so that the characters are compared; a plain == between two
        // const char pointers would compare addresses. Only the change from C to D makes it true.
        const bool concluye = QLatin1String(caso.estatus) == QLatin1String("CONCLUIDOC");
        EXPECT_EQ(m_barra.currentMessage(), concluye ? Concluido : Actualizado);
        if (concluye) {
            EXPECT_EQ(texto("CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
            EXPECT_EQ(texto("ResumenRespuesta"), QStringLiteral("Para conocimiento."));
            // One stamp for the change and the conclusion.
            EXPECT_EQ(Fechas::desdeBD(r.value(QStringLiteral("FechaActEdoAsunto"))),
                Fechas::desdeBD(r.value(QStringLiteral("FechaOperacion"))));
        } else {
            EXPECT_EQ(texto("CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
        }
        // The dialog stays open after a save; the user leaves it.
        EXPECT_TRUE(m_forma->isVisible());
    }
}

// Guards against a half-stored change when an internal area cannot be recorded, and against a change stored
// over a matter another workstation moved on (after which nothing is offered to save).
TEST_P(FrmModificarDatosAcuerdoTest, NadaSeGuardaSiAlgoFalla)
{
    const QString falla = QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente y si el"
                                         " error persiste, reportelo para asesorarle.\r\r");
    struct Caso {
        const char *caso;
        // Runs after the dialog has been edited and right before the save, so the database changes
        // under a dialog that is already open.
        std::function<void()> antes;
        QString mensaje;
        // True when only the opening of the prompt is fixed and more text may follow; false when
        // the whole prompt must match.
        bool prefijo;
        // Expected value of AsuntoModificado, and the opposite of what the save button's state
        // must be afterwards.
        bool modificado;
    };
    const std::vector<Caso> casos = {
        {"falla la primera área",
            [this] {
                // The first ticked internal area is gone from the catalog by the time of the save.
                marca({"ARCHIVO"});
                c().ejecuta(QStringLiteral("DELETE FROM AreasInternas WHERE CveArea = '001' AND CveAreaInt = '002'"));
            },
            falla, true, false},
        {"cambiado en otra estación",
            [this] { c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'ACEPTADO'")); },
            QStringLiteral("El asunto fue modificado desde otra estación de trabajo. Consúltelo nuevamente antes de"
                           " continuar."),
            false, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        c().ejecuta(QStringLiteral("DELETE FROM Turno_AreaInterna"));
        c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto"));
        asunto(QStringLiteral("C"));
        p().limpia();
        abre();
        // Instruction and indication are both changed, so a write that was not undone would show:
        // D instead of C, or OTRA instead of ATENDER.
        eligeInstruccion(QStringLiteral("D"));
        escribeEn(indicacion, QStringLiteral("OTRA"));
        caso.antes();
        guarda();
        // Exactly one prompt, checked fatally because ultimo() is read next.
        ASSERT_EQ(p().mostrados().size(), 1u);
        if (caso.prefijo)
            EXPECT_TRUE(p().ultimo().texto.startsWith(caso.mensaje)) << p().ultimo().texto.toStdString();
        else
            EXPECT_EQ(p().ultimo().texto, caso.mensaje);
        // Both causes must leave the row and the responsible area as asunto stored them, even
        // though the failing case breaks on the areas and not on the matter itself.
        const QSqlRecord r = fila();
        EXPECT_EQ(r.value(QStringLiteral("CveInstruccionAsunto")).toString(), QStringLiteral("C"));
        EXPECT_EQ(r.value(QStringLiteral("Indicacion")).toString(), QStringLiteral("ATENDER"));
        EXPECT_EQ(r.value(QStringLiteral("TipoOperacion")).toString(), QStringLiteral("AT"));
        EXPECT_EQ(responsables(), QStringList{QStringLiteral("001")});
        EXPECT_FALSE(m_forma->DatosAlmacenadosOk());
        EXPECT_EQ(m_forma->AsuntoModificado(), caso.modificado);
        // After a failed insert the user may try again, so save stays enabled; after a change from
        // elsewhere it is disabled.
        EXPECT_EQ(guardar->Enabled(), !caso.modificado);
    }
}

// Guards against an indication longer than its column typed in, and one of exactly 300 characters cut.
TEST_P(FrmModificarDatosAcuerdoTest, IndicacionDeTrescientos)
{
    asunto(QStringLiteral("C"));
    abre();
    escribeEn(indicacion, QString(299, QLatin1Char('a')));
    // Moves the cursor to the end, so the keys that follow are added after the 299 letters and not
    // somewhere among them.
    QTest::keyClick(indicacion, Qt::Key_End, Qt::ControlModifier);
    // The "b" is character 300 and is accepted; the "c" would be number 301 and is dropped.
    QTest::keyClicks(indicacion, QStringLiteral("bc"));
    EXPECT_EQ(indicacion->toPlainText().size(), 300);
    guarda();
    EXPECT_EQ(fila().value(QStringLiteral("Indicacion")).toString(), QString(299, QLatin1Char('a')) + QLatin1Char('b'));
}

VELTA_EN_AMBOS_MOTORES(FrmModificarDatosAcuerdoTest);

} // namespace
