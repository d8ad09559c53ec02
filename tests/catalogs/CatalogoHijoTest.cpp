/*
 * Drives a child catalog screen through its buttons against a test database, using a small
 * description built here. The description supplies the key columns and queries, and the
 * constructor hands the base the parent key that those queries are bound to. The test then
 * browses, adds, opens the grid and deletes in one session, so each step relies on the rows and
 * the current record left by the one before.
 */
#include "catalogs/PantallaCatalogo.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// A child catalog as the parent/child screens will describe one: the types of one matter category, the
// category handed to its constructor and shown in a locked field.
class TiposDeUnaCategoria : public PantallaCatalogo {
public:
    TiposDeUnaCategoria(Sesion &sesion, const QString &categoria)
        : PantallaCatalogo(sesion, descripcion(), categoria, nullptr)
    {
        inicia();
    }

    static DescripcionCatalogo descripcion()
    {
        DescripcionCatalogo d;
        d.pantalla = QStringLiteral("TiposDePrueba");
        d.tabla = QStringLiteral("TipoAsuntos");
        // Parent key first, then the child's own. claveGuardada() returns the parts in this order
        // ("06", "07"), and the two-key queries below place their parameters in it too.
        d.columnasClave = {QStringLiteral("CveCatAsunto"), QStringLiteral("CveTipoAsunto")};
        d.clave.mascara = QStringLiteral("00");
        d.clave.largo = d.clave.ancho = 2;
        // A short key is filled with zeros to the width of 2: "1" typed in the test is stored as
        // "01".
        d.clave.paraGuardar = d.clave.paraBuscar = FormaClave::Ceros;
        CampoCatalogo padre = campoDeTexto(QStringLiteral("CveCatAsunto"), QStringLiteral("Categoría"), 2);
        padre.control = QStringLiteral("txtFields0");
        padre.encabezado.clear();
        d.campos = {padre, campoDeTexto(QStringLiteral("Descripcion"), QStringLiteral("Descripción"), 100)};
        d.sqlLectura = QStringLiteral("SELECT CveCatAsunto, CveTipoAsunto, Descripcion FROM TipoAsuntos"
                                      " WHERE CveCatAsunto = ? ORDER BY CveTipoAsunto");
        d.sqlBusqueda = QStringLiteral("SELECT CveCatAsunto, CveTipoAsunto, Descripcion FROM TipoAsuntos"
                                       " WHERE CveCatAsunto = ? AND CveTipoAsunto = ?");
        d.sqlRejilla = QStringLiteral("SELECT CveTipoAsunto AS \"Clave\", Descripcion AS \"Descripción\""
                                      " FROM TipoAsuntos WHERE CveCatAsunto = ? ORDER BY CveTipoAsunto");
        // One row from this query refuses the delete with the text beside it. It matches both key
        // parts, so a matter that uses type "01" of category "05" does not block "01" of "06".
        d.guardias = {{QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE CveCatAsunto = ? AND CveTipoAsunto = ?"),
            QStringLiteral("en uso")}};
        return d;
    }
};

// Guards against a child catalog reading, writing or deleting the rows of another parent, or the parent's key
// field being opened or written.
TEST(CatalogoHijo, SeLimitaALaClaveDelPadre)
{
    SesionDePrueba s;
    s.c().ejecuta("INSERT INTO CategoriaAsuntos (CveCatAsunto, Descripcion) VALUES ('05', 'OTRA')");
    // Same type key as the one added to "06" below, and lower than "07", so a query that forgot
    // the parent would show this row first.
    s.c().ejecuta("INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('01', '05', 'AJENO')");
    s.c().ejecuta("INSERT INTO TipoAsuntos (CveTipoAsunto, CveCatAsunto, Descripcion) VALUES ('09', '06', 'PROPIO')");
    // Declared after the session, so the screen is destroyed before the session it refers to.
    TiposDeUnaCategoria f(s.sesion(), "06");
    f.show();
    // Qt gives keyboard focus only within the active window, and setFocus() below depends on it.
    QApplication::setActiveWindow(&f);
    auto *padre = f.findChild<QLineEdit *>("txtFields0");
    auto *clave = f.findChild<QLineEdit *>("MaskEdBox1");
    auto clic = [&](const char *n) { QTest::mouseClick(f.findChild<QToolButton *>(n), Qt::LeftButton); };
    EXPECT_EQ(clave->text(), "07"); // the category's first type, not the other category's "01"
    EXPECT_EQ(padre->text(), "06");
    EXPECT_EQ(f.claveGuardada(), (QVariantList{"06", "07"}));

    clic("CmdAgregar");
    EXPECT_TRUE(padre->isReadOnly());
    EXPECT_EQ(padre->text(), "06");
    teclea(clave, "1");
    f.findChild<QLineEdit *>("txtFields1")->setFocus();
    teclea(f.findChild<QLineEdit *>("txtFields1"), "NUEVO");
    clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    EXPECT_EQ(s.c()
                  .valor("SELECT Descripcion FROM TipoAsuntos WHERE CveCatAsunto = '06' AND CveTipoAsunto = '01'")
                  .toString(),
        "NUEVO");
    EXPECT_EQ(s.c()
                  .valor("SELECT Descripcion FROM TipoAsuntos WHERE CveCatAsunto = '05' AND CveTipoAsunto = '01'")
                  .toString(),
        "AJENO");

    clic("CmdConsultaTodo");
    EXPECT_EQ(f.findChild<QTableView *>("DGTodoElCatalogo")->model()->rowCount(), 3); // 01, 07, 09 of "06"
    clic("CmdCierraGrid");
    EXPECT_EQ(f.claveGuardada(), (QVariantList{"06", "01"}));

    s.c().ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, CveCatAsunto, CveTipoAsunto)"
                  " VALUES ('00001', '2026', '001', '06', '01')");
    // Drops the earlier "Registro añadido", so the exact comparison sees only what this delete
    // shows.
    s.prompts().limpia();
    clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"en uso"});
    s.c().ejecuta("DELETE FROM DetalleDelAsunto");
    // Set before the click, because the confirmation is answered while the click is still being
    // handled.
    s.prompts().responde(Prompts::Respuesta::Aceptar);
    clic("CmdEliminar");
    // Two categories held "01": 2 would mean nothing was deleted, 0 that the delete ignored the
    // parent.
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM TipoAsuntos WHERE CveTipoAsunto = '01'").toInt(), 1); // "05"'s
}

} // namespace
