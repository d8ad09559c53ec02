/*
 * Drives ten catalog screens with simulated clicks and keystrokes, then checks the prompts they
 * raise, the state they report and the rows left in the database. A table of cases feeds one long
 * pass from adding a key to deleting it, run per database engine, and a shorter check of texts;
 * the other tests open a particular screen for behaviour of its own. Both fixtures keep a session
 * and the screen now open. Answers to prompts are queued on the session before the click that asks
 * for them, and the prompt log is cleared before a step whose messages are compared whole.
 */
#include "app/Botones.h"
#include "catalogs/FrmCatDependencias.h"
#include "catalogs/FrmCatEstadosRepublica.h"
#include "catalogs/FrmCatEstatusAsunto.h"
#include "catalogs/FrmCatGenero.h"
#include "catalogs/FrmCatInstruccionAsunto.h"
#include "catalogs/FrmCatOrigenDocto.h"
#include "catalogs/FrmCatPrioridadAsunto.h"
#include "catalogs/FrmCatTipoDocto.h"
#include "catalogs/frmCatAnio.h"
#include "catalogs/frmCatCargos.h"
#include "controls/Cajas.h"
#include "platform/reportes/Catalogo.h"
#include "support/PantallaDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

using R = Prompts::Respuesta;
using Fabrica = FabricaDePantalla;

// A reference that blocks a delete: the row inserted (its '?' takes the key) and how it goes again.
struct Referencia {
    // The %1 takes the citing column through QString::arg, since a column name cannot be a bound
    // parameter; the key itself is bound.
    const char *inserta;
    // Takes no parameter: it finds the row by the fixed key that inserta wrote, so the two texts
    // must be changed together. A row left behind would go on citing the key and block the final
    // delete.
    const char *borra;
};

const Referencia Funcionario{"INSERT INTO Funcionarios (CveFuncionario, %1) VALUES ('099', ?)",
    "DELETE FROM Funcionarios WHERE CveFuncionario = '099'"};
// With CveCargo as %1 and "007" bound, this stores a matter dated 2026 that cites post 007. The
// year catalog cannot use it, because Anio would then appear twice in the column list; its case
// brings its own insert and shares just the delete.
const Referencia Asunto{"INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, %1) VALUES ('00099', '2026', '001', ?)",
    "DELETE FROM DetalleDelAsunto WHERE Folio = '00099'"};

struct CasoCatalogo {
    const char *pantalla;
    // A factory, not a screen, because a screen is built from a session and that exists only once
    // the test is running.
    Fabrica crea;
    // Spliced into the SQL text by filas() and the checks, so these must be plain identifiers.
    const char *tabla, *columnaClave;
    const char *tecleada, *guardada; // typed into the key box in Add, and how it is stored
    const char *buscada, *noExiste; // search answers: one that finds the new key, one that finds nothing
    // Kept apart because the year catalog expects "Tekamo" on its other messages and "VELTA" when
    // a search finds nothing.
    const char *titulo, *tituloInexistente;
    QList<std::pair<Referencia, const char *>> guardias; // reference and the column it uses
    // An empty list simply skips that part of the pass. A key listed here must already be in the
    // test database, because the pass searches for it without adding it.
    QStringList protegidas; // keys the program needs: never deleted, their descriptions still corrected
};

std::vector<CasoCatalogo> casos()
{
    // The answers are picked to pin how each key is formed. In FrmCatOrigenDocto "7" is stored as
    // "07" and the search "107" must find it, so the last two places count. In FrmCatEstatusAsunto
    // typing "archivado" stores capitals, yet searching "archivado" must miss, so the search
    // answer keeps its case. In FrmCatPrioridadAsunto "05" must not find "5". In
    // FrmCatEstadosRepublica "q" is stored as " Q", with a leading blank, and "Q" finds it.
    return {
        {"frmCatCargos", fabrica<frmCatCargos>(), "Cargos", "CveCargo", "7", "007", "7", "8", "VELTA", "VELTA",
            {{Funcionario, "CveCargo"}, {Asunto, "CveCargo"}}, {}},
        {"FrmCatDependencias", fabrica<FrmCatDependencias>(), "Dependencias", "CveDependencia", "12", "012", "12", "2",
            "VELTA", "VELTA", {{Funcionario, "CveDependencia"}, {Asunto, "CveDependencia"}}, {}},
        {"FrmCatEstatusAsunto", fabrica<FrmCatEstatusAsunto>(), "EstatusAsunto", "CveEstatusAsunto", "archivado",
            "ARCHIVADO", "ARCHIVADO", "archivado", "Tekamo", "Tekamo", {{Asunto, "CveEstatusAsunto"}}, {"CAPTURADO"}},
        {"FrmCatInstruccionAsunto", fabrica<FrmCatInstruccionAsunto>(), "InstruccionAsunto", "CveInstruccionAsunto",
            "x", "X", "X", "x", "VELTA", "VELTA", {{Asunto, "CveInstruccionAsunto"}}, {"C", "D"}},
        {"FrmCatPrioridadAsunto", fabrica<FrmCatPrioridadAsunto>(), "PrioridadAsunto", "CvePrioridadAsunto", "5", "5",
            "5", "05", "VELTA", "VELTA", {{Asunto, "CvePrioridadAsunto"}}, {"1"}},
        {"FrmCatGenero", fabrica<FrmCatGenero>(), "Genero", "CveGenero", "x", "X", "X", "x", "Tekamo", "Tekamo",
            {{Funcionario, "CveGenero"}}, {"H", "M"}},
        {"FrmCatOrigenDocto", fabrica<FrmCatOrigenDocto>(), "OrigenDocto", "CveOrigenDocto", "7", "07", "107", "8",
            "VELTA", "VELTA", {{Asunto, "CveOrigenDocto"}}, {"26"}},
        {"FrmCatTipoDocto", fabrica<FrmCatTipoDocto>(), "TipoDocto", "CveTipoDocto", "7", "07", "7", "8", "VELTA",
            "VELTA", {{Asunto, "CveTipoDocto"}}, {"02"}},
        {"frmCatAnio", fabrica<frmCatAnio>(), "Anio", "Anio", "2010", "2010", "2010", "10", "Tekamo", "VELTA",
            {{{"INSERT INTO DetalleDelAsunto (Folio, CveAreaEnt, %1) VALUES ('00099', '001', ?)", Asunto.borra},
                "Anio"}},
            {}},
        {"FrmCatEstadosRepublica", fabrica<FrmCatEstadosRepublica>(), "EstadosRepublica", "CveEstadoRepublica", "q",
            " Q", "Q", "q", "VELTA", "VELTA", {{Asunto, "CveEstadoRepublica"}}, {"KX"}},
    };
}

class CatalogosPlanos : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so no test meets the
        // null session.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG no está definida";
        // Built here and not as a plain member because it needs the engine parameter, and only
        // after that engine is known to be available.
        s = std::make_unique<SesionDePrueba>(GetParam());
    }

    void abre(const Fabrica &crea)
    {
        forma = crea(s->sesion());
        forma->show();
        // Keyboard focus in Qt belongs to the active window. Without this, checks that run on
        // leaving a box, and hasFocus(), would depend on the window system.
        QApplication::setActiveWindow(forma.get());
    }
    // Uses EXPECT because an ASSERT macro can only stand in a function returning void. A wrong
    // name is recorded as a failure and null is returned.
    template <typename T = QToolButton> T *hijo(const QString &nombre)
    {
        T *w = forma->findChild<T *>(nombre);
        EXPECT_TRUE(w) << nombre.toStdString();
        return w;
    }
    // The name comes from the screen's own description because it varies: the status catalog keeps
    // its key in txtFields0, the year catalog in MaskEdBox1.
    QLineEdit *clave() { return forma->findChild<QLineEdit *>(forma->descripcion().clave.control); }
    void clic(const char *nombre)
    {
        QToolButton *b = hijo(nombre);
        // A disabled button would ignore the click and the failure would surface later, in some
        // unrelated check. The assertion leaves this helper alone; the calling test carries on.
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << nombre;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Leaves the screen in Consulta when the save succeeds, but in Alta when the key is refused;
    // the caller then has to press CmdCancelar before searching or adding again.
    void agrega(const QString &tecleada, const QString &texto)
    {
        clic("CmdAgregar");
        teclea(clave(), tecleada);
        // The focus leaves the key box before the text is typed, as with a real user, so whatever
        // a screen does on leaving its key takes place before the save.
        hijo<QLineEdit>("txtFields1")->setFocus();
        teclea(hijo<QLineEdit>("txtFields1"), texto);
        clic("CmdGuardar");
    }
    // The question is asked while the click is being handled, so the answer has to be queued
    // first. The question itself also enters the prompt log.
    void busca(const QString &respuesta)
    {
        s->prompts().escribe(respuesta);
        clic("CmdBuscar");
    }
    // Reads the table directly, so a screen that merely shows the right thing cannot pass. The key
    // must be given in its stored form, "007" and not "7".
    int filas(const CasoCatalogo &c, const QString &cve)
    {
        return s->c()
            .valor(QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(c.tabla, c.columnaClave), {cve})
            .toInt();
    }
    ScriptedPrompts &p() { return s->prompts(); }

    // Declared before forma because members are destroyed in reverse order: the screen, built from
    // this session, has to go first.
    std::unique_ptr<SesionDePrueba> s;
    std::unique_ptr<PantallaCatalogo> forma;
};

// Guards against any catalog departing from the frame in its own values: the stored form of a typed key,
// the duplicate's text and title, the search's form and miss, each guard and its text, the protected rows,
// the delete and the reload, and the listing it prints. One pass per catalog.
TEST_P(CatalogosPlanos, CadaCatalogoDeAltaABaja)
{
    // The catalogs share one session and database, so each pass removes the key and references it
    // added. What stays changed is the description of the protected rows.
    for (const CasoCatalogo &c : casos()) {
        SCOPED_TRACE(c.pantalla);
        p().limpia();
        abre(c.crea);
        EXPECT_EQ(forma->objectName(), c.pantalla);
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Consulta);

        // The quotes would end an SQL literal if the text were pasted into the statement; the
        // search further down expects them back unchanged.
        agrega(c.tecleada, "Ana 'B'");
        ASSERT_EQ(p().textos(), QStringList{"Registro añadido"});
        EXPECT_EQ(p().ultimo().titulo, c.titulo);
        EXPECT_EQ(filas(c, c.guardada), 1);
        // QLineEdit::text() drops the blanks of a masked box, so a key such as " Q" could pass for
        // "Q"; TextoConBlancos keeps them.
        EXPECT_EQ(TextoConBlancos(clave()), c.guardada);
        EXPECT_EQ(forma->claveGuardada(), QVariantList{QString(c.guardada)});

        p().limpia();
        agrega(c.tecleada, "Otro");
        ASSERT_EQ(
            p().textos(), QStringList{"Clave existente en el catálogo, modifique los datos y vuelva a intentar..."});
        EXPECT_EQ(p().ultimo().titulo, c.titulo);
        // A refused duplicate must leave the user in the addition, with the chance to change the
        // key.
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Alta);
        clic("CmdCancelar");

        p().limpia();
        busca(c.noExiste);
        // Two entries: the search question, which carries the usual title, and then the notice
        // that nothing was found.
        ASSERT_EQ(p().mostrados().size(), 2u);
        EXPECT_EQ(p().mostrados().front().titulo, c.titulo);
        EXPECT_EQ(p().ultimo().texto, "Clave inexistente en el catálogo");
        EXPECT_EQ(p().ultimo().titulo, c.tituloInexistente);
        busca(c.buscada);
        EXPECT_EQ(forma->claveGuardada(), QVariantList{QString(c.guardada)});
        EXPECT_EQ(hijo<QLineEdit>("txtFields1")->text(), "Ana 'B'");

        // References are put in one at a time. With two present at once, a working guard would
        // hide one that is missing.
        for (const auto &[ref, columna] : c.guardias) {
            s->c().ejecuta(QString(ref.inserta).arg(columna), {QString(c.guardada)});
            p().limpia();
            clic("CmdEliminar");
            // A single message means the refusal came without first asking for confirmation.
            ASSERT_EQ(p().mostrados().size(), 1u) << columna;
            EXPECT_TRUE(p().ultimo().texto.startsWith("Imposible eliminar")) << p().ultimo().texto.toStdString();
            EXPECT_EQ(p().ultimo().titulo, c.titulo);
            s->c().ejecuta(ref.borra);
        }
        EXPECT_EQ(filas(c, c.guardada), 1);

        for (const QString &protegida : c.protegidas) {
            SCOPED_TRACE(protegida.toStdString());
            // Searched before the log is cleared, so that the search question does not count among
            // the messages compared below.
            busca(protegida);
            p().limpia();
            clic("CmdEliminar");
            EXPECT_EQ(p().textos(),
                QStringList{QString("Imposible eliminar la clave %1 porque el sistema la requiere.").arg(protegida)});
            EXPECT_EQ(filas(c, protegida), 1);
            p().limpia();
            clic("CmdCorregir");
            // Selects the old description so that the typing replaces it; otherwise "Nueva" would
            // be added to what was there.
            QTest::keyClick(hijo<QLineEdit>("txtFields1"), Qt::Key_A, Qt::ControlModifier);
            teclea(hijo<QLineEdit>("txtFields1"), "Nueva");
            clic("CmdGuardar");
            EXPECT_EQ(p().textos(), QStringList{"Registro actualizado"});
            // The column is taken from the description because it is not the same everywhere:
            // Dependencias has Nombre where others have Descripcion. Capitals are compared so that
            // both "Nueva" and "NUEVA" are accepted.
            EXPECT_EQ(s->c()
                          .valor(QString("SELECT %1 FROM %2 WHERE %3 = ?")
                                     .arg(forma->descripcion().campos.first().columna, c.tabla, c.columnaClave),
                              {protegida})
                          .toString()
                          .toUpper(),
                "NUEVA");
        }

        // The protected keys may have left the screen on another row, and CmdEliminar acts on the
        // row shown.
        busca(c.buscada);
        p().limpia();
        p().responde(R::Aceptar);
        clic("CmdEliminar");
        EXPECT_EQ(p().textos(),
            (QStringList{QString("Confirma la eliminación de la clave %1 ?").arg(c.guardada), "Registro eliminado"}));
        EXPECT_EQ(filas(c, c.guardada), 0);
        EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Consulta);
        // Which row is shown next depends on the catalog's data, so the check is just that the
        // deleted key is no longer held.
        EXPECT_NE(forma->claveGuardada(), QVariantList{QString(c.guardada)});

        // The listing carries the grid's caption and every row.
        const Reportes::Diseno diseno = Reportes::diseno(forma->descripcion().reporte);
        EXPECT_EQ(diseno.titulo, forma->descripcion().tituloRejilla);
        Reportes::Reporte listado(diseno, QString(), {});
        listado.carga(s->c());
        EXPECT_EQ(int(listado.filas().size()), s->c().valor(QString("SELECT COUNT(*) FROM %1").arg(c.tabla)).toInt());
        // Printing asks where to: "Pantalla" previews that listing, "Cancelar" prints and shows nothing more.
        QList<int> vistas; // the rows of each preview
        // Stands in for the preview window and notes how many rows it was handed. It captures
        // vistas by reference, which lasts for one pass, so each pass must set its own before
        // printing.
        s->sesion().vistaPreviaDeReportes = [&](Reportes::Reporte &r, QWidget *) { vistas << int(r.filas().size()); };
        // R::No is the answer that stands for "Pantalla" in this question.
        p().responde(R::No);
        p().limpia();
        clic("CmdImprimir");
        EXPECT_EQ(p().textos(), QStringList{s->sesion().Saludo + Mensajes::TextoDestino});
        EXPECT_EQ(vistas, QList<int>{int(listado.filas().size())});
        p().responde(R::Cancelar);
        p().limpia();
        clic("CmdImprimir");
        EXPECT_EQ(p().textos(), QStringList{s->sesion().Saludo + Mensajes::TextoDestino});
        // Still the one preview from the first print: cancelling added none.
        EXPECT_EQ(vistas.size(), 1);
        // An answer left in the queue would mean that an expected question was not asked.
        EXPECT_TRUE(p().sinRespuestasPendientes());
        // Closes this screen before the next is built; left to the assignment in abre(), it would
        // still be alive while the next one is constructed.
        forma.reset();
    }
}

VELTA_EN_AMBOS_MOTORES(CatalogosPlanos);

// Takes no engine parameter, so these tests run once, on the default session. That session exists
// before the test body, which lets a test prepare rows and then open the screen on them.
class CatalogosSqlite : public ::testing::Test {
protected:
    void abre(std::unique_ptr<PantallaCatalogo> f)
    {
        // A screen still open from an earlier call is destroyed here, after the new one has been
        // built.
        forma = std::move(f);
        forma->show();
        QApplication::setActiveWindow(forma.get());
    }
    QLineEdit *caja(const char *nombre) { return forma->findChild<QLineEdit *>(nombre); }
    void clic(const char *nombre)
    {
        QToolButton *b = forma->findChild<QToolButton *>(nombre);
        ASSERT_TRUE(b && b->isEnabled() && b->isVisible()) << nombre;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    SesionDePrueba s;
    std::unique_ptr<PantallaCatalogo> forma;
};

// Guards against pasted text being changed, or typed letters not turned to capitals, in the status key.
TEST_F(CatalogosSqlite, EstatusTecleadoEnMayusculasPegadoComoSePego)
{
    abre(std::make_unique<FrmCatEstatusAsunto>(s.sesion()));
    EXPECT_TRUE(forma->windowFlags() & Qt::WindowCloseButtonHint);
    clic("CmdAgregar");
    QLineEdit *cve = caja("txtFields0");
    teclea(cve, "concluido");
    EXPECT_EQ(cve->text(), "CONCLUIDO");
    cve->clear();
    // Pasted with Ctrl+V and not set with setText(), so the text takes the route of a user's
    // paste. "pegado" must stay in small letters up to the stored key.
    QApplication::clipboard()->setText("pegado");
    QTest::keyClick(cve, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cve->text(), "pegado");
    caja("txtFields1")->setFocus();
    teclea(caja("txtFields1"), "En archivo");
    clic("CmdGuardar");
    EXPECT_EQ(s.c().valor("SELECT Descripcion FROM EstatusAsunto WHERE CveEstatusAsunto = 'pegado'").toString(),
        "En archivo");
    // QLineEdit applies this limit to typed and pasted text alike; "CONCLUIDO", with nine letters,
    // fits.
    EXPECT_EQ(cve->maxLength(), 10);
    // The close box closes it in any state, saving nothing.
    clic("CmdAgregar");
    forma->close();
    EXPECT_FALSE(forma->isVisible());
}

// Guards against control characters (a NUL cuts the text on some backends) reaching a catalog's key or text.
TEST_F(CatalogosSqlite, CaracteresDeControlNoLleganAlCatalogo)
{
    abre(std::make_unique<FrmCatEstatusAsunto>(s.sesion()));
    clic("CmdAgregar");
    QLineEdit *cve = caja("txtFields0");
    cve->setFocus();
    // The control character sits mid-word to tell removal from cutting: removal gives "ARCH", a
    // cut would give "AR".
    QApplication::clipboard()->setText(QStringLiteral("AR%1CH").arg(QChar(1)));
    QTest::keyClick(cve, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cve->text(), "ARCH");
    caja("txtFields1")->setFocus();
    // QString holds a NUL like any other character, so it does reach the clipboard. "Enarchivo" in
    // the table shows that just the NUL was dropped, while a cut would have left "En".
    QApplication::clipboard()->setText(QStringLiteral("En%1archivo").arg(QChar(0)));
    QTest::keyClick(caja("txtFields1"), Qt::Key_V, Qt::ControlModifier);
    clic("CmdGuardar");
    EXPECT_EQ(
        s.c().valor("SELECT Descripcion FROM EstatusAsunto WHERE CveEstatusAsunto = 'ARCH'").toString(), "Enarchivo");
}

// Guards against a year outside 2005 to 2015 getting through the key box, and against a refused year not
// being cleared before the save reads it.
TEST_F(CatalogosSqlite, AnioSeRevisaAlSalirDeLaClave)
{
    abre(std::make_unique<frmCatAnio>(s.sesion()));
    // The years stand on both sides of each limit: 2004 and 2016 are refused, 2005 and 2015
    // accepted. "20" is an unfinished year and refused, while a masked box left empty passes
    // without a warning.
    struct Caso {
        const char *tecleado;
        bool aceptado;
    } casos[] = {{"2004", false}, {"2005", true}, {"2015", true}, {"2016", false}, {"20", false}, {"", true}};
    QLineEdit *cve = caja("MaskEdBox1");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tecleado);
        s.prompts().limpia();
        clic("CmdAgregar");
        teclea(cve, c.tecleado);
        QTest::keyClick(cve, Qt::Key_Tab);
        if (c.aceptado) {
            EXPECT_TRUE(s.prompts().vacio());
            // The box has four places, so the empty case is expected as four blanks, while "2005"
            // is unchanged by the padding.
            EXPECT_EQ(TextoConBlancos(cve), QString(c.tecleado).leftJustified(4, ' '));
        } else {
            ASSERT_EQ(s.prompts().textos(), QStringList{"Año inválido, modifique los datos y vuelva a intentar..."});
            EXPECT_EQ(s.prompts().ultimo().titulo, "Tekamo");
            EXPECT_EQ(TextoConBlancos(cve), "    ");
            // The focus must come back to the emptied box, ready for another year.
            EXPECT_TRUE(cve->hasFocus());
        }
        clic("CmdCancelar");
    }

    // A refused year clicked into Guardar is cleared first: nothing is stored.
    s.prompts().limpia();
    clic("CmdAgregar");
    teclea(cve, "1999");
    escribeEn(caja("txtFields1"), "Viejo");
    clic("CmdGuardar");
    // Exactly one message: no "Registro añadido" follows the warning.
    EXPECT_EQ(s.prompts().textos(), QStringList{"Año inválido, modifique los datos y vuelva a intentar..."});
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM Anio WHERE Anio = '1999'").toInt(), 0);
    clic("CmdCancelar");

    // A refused duplicate takes the mask off until the next Agregar; leaving the empty box warns once.
    s.c().ejecuta("INSERT INTO Anio (Anio, Descripcion) VALUES ('2010', 'Dos mil diez')");
    s.prompts().limpia();
    clic("CmdAgregar");
    teclea(cve, "2010");
    clic("CmdGuardar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
    EXPECT_TRUE(cve->inputMask().isEmpty());
    EXPECT_TRUE(cve->text().isEmpty());
    s.prompts().limpia();
    // With the mask off, an empty box is refused, unlike the empty masked box in the cases above.
    // The refusal writes four real blanks, and those are accepted when the box is left again.
    QTest::keyClick(cve, Qt::Key_Tab);
    EXPECT_EQ(s.prompts().textos(), QStringList{"Año inválido, modifique los datos y vuelva a intentar..."});
    EXPECT_EQ(cve->text(), "    ");
    s.prompts().limpia();
    QTest::keyClick(cve, Qt::Key_Tab);
    EXPECT_TRUE(s.prompts().vacio());
}

// Guards against the year box being locked on an empty table at opening, or open after the last delete, and
// against a year typed there left unchecked when a click on "&Cerrar" takes the focus away.
TEST_F(CatalogosSqlite, AnioConTablaVacia)
{
    // Emptied before the screen opens, because the state checked next is the one it opens in.
    s.c().ejecuta("DELETE FROM Anio");
    abre(std::make_unique<frmCatAnio>(s.sesion()));
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_TRUE(caja("MaskEdBox1")->isEnabled());
    EXPECT_TRUE(caja("MaskEdBox1")->inputMask().isEmpty());
    escribeEn(caja("MaskEdBox1"), "1999");
    clic("CmdCerrar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Año inválido, modifique los datos y vuelva a intentar..."});
    // The warning does not hold the window back: the same click both raises it and closes the
    // screen.
    EXPECT_FALSE(forma->isVisible());
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM Anio").toInt(), 0);

    s.prompts().limpia();
    abre(std::make_unique<frmCatAnio>(s.sesion()));
    clic("CmdAgregar");
    teclea(caja("MaskEdBox1"), "2012");
    clic("CmdGuardar");
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Consulta);
    EXPECT_FALSE(caja("MaskEdBox1")->isEnabled());
    s.prompts().responde(R::Aceptar);
    clic("CmdEliminar");
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
    // Locked here, although the state is Vacio as it was on opening, when the box was enabled. The
    // two ways of reaching an empty table differ and both are pinned.
    EXPECT_FALSE(caja("MaskEdBox1")->isEnabled());
}

// Guards against the article being cleared by Agregar, not put back by Cancelar, or lost on the way back from
// the grid.
TEST_F(CatalogosSqlite, ArticuloDelTipoDeDocumento)
{
    s.c().ejecuta("INSERT INTO TipoDocto (CveTipoDocto, Descripcion, GeneroDocto) VALUES ('05', 'CIRCULAR', 'la')");
    abre(std::make_unique<FrmCatTipoDocto>(s.sesion()));
    auto *articulo = forma->findChild<QComboBox *>("Combo10");
    ASSERT_TRUE(articulo);
    EXPECT_FALSE(articulo->isEditable());
    EXPECT_EQ(articulo->currentText(), "el"); // "02 OFICIO el"
    EXPECT_FALSE(articulo->isEnabled());
    clic("CmdCorregir");
    EXPECT_TRUE(articulo->isEnabled());
    // Changes the article as well as the text, so that Cancelar has both to restore.
    eligeDeLaLista(articulo, 1);
    escribeEn(caja("txtFields1"), "OTRO");
    clic("CmdCancelar");
    EXPECT_EQ(articulo->currentText(), "el");
    EXPECT_EQ(caja("txtFields1")->text(), "OFICIO");

    clic("CmdAgregar");
    EXPECT_EQ(articulo->currentText(), "el");
    teclea(caja("MaskEdBox1"), "7");
    caja("txtFields1")->setFocus();
    teclea(caja("txtFields1"), "MEMORÁNDUM");
    clic("CmdGuardar");
    // The article was not touched during the addition, so "el", carried over from the row shown
    // before, is what gets stored. The typed "7" became "07".
    EXPECT_EQ(s.c().valor("SELECT GeneroDocto FROM TipoDocto WHERE CveTipoDocto = '07'").toString(), "el");

    clic("CmdConsultaTodo");
    auto *rejilla = forma->findChild<QTableView *>("DGTodoElCatalogo");
    // visualRect() answers in viewport coordinates, so the click goes to the viewport and not to
    // the view. Rows count from zero, and index 1 is the one after 02.
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(1, 0)).center()); // 05
    clic("CmdCierraGrid");
    EXPECT_EQ(articulo->currentText(), "la");
    EXPECT_EQ(caja("txtFields1")->text(), "CIRCULAR");
}

// Guards against an announce-only print, or a screen built without its texts, on every catalog.
TEST_F(CatalogosSqlite, LeyendasCompletas)
{
    for (const CasoCatalogo &c : casos()) {
        abre(c.crea(s.sesion()));
        const DescripcionCatalogo &d = forma->descripcion();
        SCOPED_TRACE(c.pantalla);
        EXPECT_TRUE(d.caption.startsWith("Actualización al catálogo"));
        EXPECT_FALSE(d.reporte.isEmpty());
        EXPECT_NO_THROW(Reportes::diseno(d.reporte));
        EXPECT_FALSE(d.promptBusqueda.isEmpty());
        // Compared as equal values, so it fails both when a close button is missing and when one
        // is there that the description does not ask for.
        EXPECT_EQ(forma->windowFlags().testFlag(Qt::WindowCloseButtonHint), d.cajaDeControl);
    }
}

// Guards against a long value shown by its tail ("…N DEL ESTADO DE NORVALIA") in a box the user only reads.
TEST_F(CatalogosSqlite, ValorLargoSeMuestraDesdeSuInicio)
{
    const QString largo = QStringLiteral("SECRETARÍA DE EDUCACIÓN PÚBLICA DEL ESTADO DE NORV");
    // Key 000 comes first, so the screen opens on this row; 002 is the one the search "2" reaches.
    // Both carry the same long text, which lets one check serve the three ways of showing a row.
    s.c().ejecuta("INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('000', ?)", {largo});
    s.c().ejecuta("INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('002', ?)", {largo});
    abre(std::make_unique<FrmCatDependencias>(s.sesion()));
    QLineEdit *nombre = caja("txtFields1");
    // If the text fitted, its start would be visible wherever the cursor was, and the checks below
    // would prove nothing.
    ASSERT_LT(nombre->width(), nombre->fontMetrics().horizontalAdvance(largo)); // the box cannot show it whole
    const auto desdeElInicio = [&](const char *paso) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(nombre->text(), largo);
        EXPECT_TRUE(nombre->isReadOnly());
        // QLineEdit scrolls to keep its cursor in view and setText() leaves the cursor at the end,
        // which would show the tail. Position 0 brings the beginning into view.
        EXPECT_EQ(nombre->cursorPosition(), 0);
    };
    desdeElInicio("al abrir");
    s.prompts().escribe("2");
    clic("CmdBuscar");
    desdeElInicio("tras buscar");
    clic("CmdConsultaTodo");
    auto *rejilla = forma->findChild<QTableView *>("DGTodoElCatalogo");
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(0, 0)).center());
    clic("CmdCierraGrid");
    desdeElInicio("al volver de la rejilla");
}

// Guards against a print button drawn with the picture of another action ("Guardar", "Consultar todo"), on the
// catalogs and on the report screens alike.
TEST_F(CatalogosSqlite, ImprimirConElDibujoDeUnaImpresora)
{
    abre(std::make_unique<FrmCatDependencias>(s.sesion()));
    // QIcon has no equality operator, so the icons are drawn at one common size and compared as
    // images.
    const auto dibujo = [](const QIcon &icono) { return icono.pixmap(24, 24).toImage(); };
    const QImage imprimir = dibujo(forma->findChild<QToolButton *>("CmdImprimir")->icon());
    // Two null images compare equal, so without this a missing icon could satisfy the next check.
    EXPECT_FALSE(imprimir.isNull());
    EXPECT_EQ(imprimir, dibujo(Botones::IconoImprimir()));
    for (const char *otro : {"CmdGuardar", "CmdConsultaTodo", "CmdBuscar", "CmdCorregir"})
        EXPECT_NE(imprimir, dibujo(forma->findChild<QToolButton *>(otro)->icon())) << otro;
    // The buttons used by report screens are built on their own here, with no screen around them,
    // and held against the picture taken from the catalog.
    Botones::CmdImprimir deReporte;
    Botones::CmdConsultaVarios consultar;
    Botones::CmdGuardar guardar;
    EXPECT_EQ(dibujo(deReporte.boton()->icon()), imprimir);
    EXPECT_NE(dibujo(consultar.boton()->icon()), imprimir);
    EXPECT_NE(dibujo(guardar.boton()->icon()), imprimir);
}

} // namespace
