#include "admin/ManejoDePantalla.h"

#include "catalogs/FrmCatAreasInternas.h"
#include "platform/Reporte.h"

#include <QTableView>

namespace {

using R = Prompts::Respuesta;
using Pantalla = Manejo<FrmCatAreasInternas>;

class FrmCatAreasInternasTest : public ::testing::Test {
protected:
    void busca(Pantalla &p, const QString &clave)
    {
        s.prompts().escribe(clave);
        p.clic("CmdBuscar");
    }
    QString nombre(const char *area, const char *clave)
    {
        return s.c()
            .valor("SELECT Nombre FROM AreasInternas WHERE CveArea = ? AND CveAreaInt = ?",
                {QString(area), QString(clave)})
            .toString();
    }
    SesionDePrueba s;
};

// Guards against a key typed or proposed from another area, a proposal taken meanwhile by another workstation
// stored under another key than the one shown, a save that leaves the saved record instead of the area's first,
// and texts or titles drifting from the screen's own (only the update's box is titled).
TEST_F(FrmCatAreasInternasTest, AltaCorreccionYSusAvisos)
{
    Pantalla p(s.sesion());
    EXPECT_EQ(p.elementos("cboArea"), QStringList{"DIRECCIÓN GENERAL - 001"});
    EXPECT_EQ(p.hijo<QLineEdit>("txtCveAreaInterna")->text(), "000");
    EXPECT_FALSE(p.hijo<QComboBox>("cboArea")->isEditable());

    p.clic("CmdAgregar");
    QLineEdit *clave = p.hijo<QLineEdit>("txtCveAreaInterna");
    EXPECT_EQ(clave->text(), "002");
    EXPECT_TRUE(clave->isReadOnly());
    EXPECT_TRUE(p.hijo<QLineEdit>("TxtNombre")->hasFocus());
    EXPECT_EQ(p.hijo<QLineEdit>("TxtNombre")->maxLength(), 100);
    p.escribe("TxtNombre", "ARCHIVO");
    p.escribe("TxtNomResponsable", "Luis O'Neill");
    // Another workstation takes "002" meanwhile: the save refuses it; Agregar proposes the next.
    s.c().ejecuta(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '002', 'OTRA', '')");
    p.clic("CmdGuardar");
    ASSERT_EQ(
        s.prompts().textos(), QStringList{"Clave Existente en el catálogo, modifique los datos y vuelva a intentar."});
    EXPECT_EQ(nombre("001", "002"), "OTRA");
    EXPECT_EQ(nombre("001", "003"), "");
    p.clic("CmdAgregar");
    EXPECT_EQ(clave->text(), "003");
    p.escribe("TxtNombre", "ARCHIVO");
    p.escribe("TxtNomResponsable", "Luis O'Neill");
    s.prompts().limpia();
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(), QStringList{"Registro Añadido"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "");
    EXPECT_EQ(nombre("001", "003"), "ARCHIVO");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Consulta);
    EXPECT_EQ(clave->text(), "000");
    EXPECT_EQ(p.hijo<QLineEdit>("TxtNombre")->text(), "Jefatura");

    busca(p, "003");
    s.prompts().limpia();
    p.clic("CmdCorregir");
    p.escribe("TxtNomResponsable", "RESPONSABLE");
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(), QStringList{"Resgistro Actualizado"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
    EXPECT_EQ(
        s.c().valor("SELECT NomResponsable FROM AreasInternas WHERE CveArea = '001' AND CveAreaInt = '003'").toString(),
        "RESPONSABLE");
    EXPECT_EQ(clave->text(), "000");

    // Searches: exactly three characters, every area.
    const struct {
        const char *respuesta;
        const char *aviso;
    } busquedas[] = {{"5", "La clave debe de ser de 3 caracteres"}, {"0005", "La clave debe de ser de 3 caracteres"},
        {"", "La clave debe de ser de 3 caracteres"}, {"077", "Clave Inexistente en el Catálogo"}};
    for (const auto &b : busquedas) {
        SCOPED_TRACE(b.respuesta);
        s.prompts().limpia();
        busca(p, b.respuesta);
        ASSERT_EQ(s.prompts().mostrados().size(), 2u);
        EXPECT_EQ(s.prompts().mostrados().front().titulo, "");
        EXPECT_EQ(s.prompts().ultimo().texto, b.aviso);
        EXPECT_EQ(s.prompts().ultimo().titulo, "");
    }
    EXPECT_EQ(s.prompts().ultimo().icono, Prompts::Icono::Informativo);
    EXPECT_EQ(s.prompts().mostrados().front().tipo, ScriptedPrompts::Mostrado::Tipo::Entrada);
}

// Guards against a search or a role limiting the search to the user's area, and against correcting, deleting
// or printing a record found in another area acting on the user's area; Agregar returns to the user's area.
TEST_F(FrmCatAreasInternasTest, BusquedaEnTodasLasAreasParaCualquierRol)
{
    s.c().ejecuta("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol02', 'CAPTURISTA')");
    s.c().ejecuta("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('002', '005', "
                  "'NÓMINA', 'BETO')");
    for (const char *rol : {"rol01", "rol02"}) {
        SCOPED_TRACE(rol);
        s.sesion().ClaveRol = QString::fromLatin1(rol);
        Pantalla p(s.sesion());
        busca(p, "005");
        EXPECT_EQ(p.hijo<QComboBox>("cboArea")->currentText(), "RECURSOS HUMANOS - 002");
        EXPECT_EQ(p.forma->claveGuardada(), (QVariantList{"002", "005"}));
        // The listing printed is that area's.
        QStringList impresas;
        s.sesion().vistaPreviaDeReportes = [&](Reportes::Reporte &r, QWidget *) {
            for (const QSqlRecord &fila : r.filas())
                impresas << fila.value("CveAreaInt").toString();
        };
        s.prompts().responde(R::No);
        p.clic("CmdImprimir");
        EXPECT_EQ(impresas, (QStringList{"000", "005"}));
        p.clic("CmdCorregir");
        p.escribe("TxtNombre", QString("NÓMINA ") + rol);
        p.clic("CmdGuardar");
        EXPECT_EQ(nombre("002", "005"), QString("NÓMINA ") + rol);
        EXPECT_EQ(nombre("001", "005"), "");

        // A search for "000" shows the head office of the area whose name comes first.
        busca(p, "000");
        EXPECT_EQ(p.hijo<QComboBox>("cboArea")->currentText(), "DIRECCIÓN GENERAL - 001");
        busca(p, "005");
        p.clic("CmdAgregar");
        EXPECT_EQ(p.hijo<QComboBox>("cboArea")->currentText(), "DIRECCIÓN GENERAL - 001");
        EXPECT_EQ(p.hijo<QLineEdit>("txtCveAreaInterna")->text(), "002");
        p.clic("CmdCancelar");
        EXPECT_EQ(p.hijo<QComboBox>("cboArea")->currentText(), "RECURSOS HUMANOS - 002");
        s.prompts().limpia();
    }
    // The grid holds the user's area only.
    Pantalla p(s.sesion());
    p.clic("CmdConsultaTodo");
    auto *rejilla = p.hijo<QTableView>("DGTodoElCatalogo");
    EXPECT_EQ(rejilla->model()->rowCount(), 2);
    EXPECT_EQ(rejilla->model()->headerData(2, Qt::Horizontal).toString(), "Clave Area Interna");
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    p.clic("CmdCierraGrid");
    EXPECT_EQ(p.hijo<QLineEdit>("TxtNombre")->text(), "OFICINA");
    EXPECT_EQ(p.forma->claveGuardada(), (QVariantList{"001", "001"}));
}

// Guards against an internal area deleted while a matter, a user or a delegation names it, the head office
// deleted at all, and the question or refusal drifting from the screen's texts.
TEST_F(FrmCatAreasInternasTest, BajaGuardadaYJefaturaProtegida)
{
    Conexion &c = s.c();
    c.ejecuta(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '004', 'COMPRAS', '')");
    const QString rechazo = "Imposible eliminar el CT por existir reisttros almacenados con esta clave en otras tablas";
    c.ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('00010', '2026', '002')");
    const struct {
        const char *referencia, *quita;
    } guardias[] = {
        {"UPDATE DetalleDelAsunto SET CveArea = '001', CveAreaInt = '004'",
            "UPDATE DetalleDelAsunto SET CveArea = NULL, CveAreaInt = NULL"},
        {"INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt) VALUES ('compras', '001', '004')",
            "DELETE FROM Usuarios WHERE CveUsuario = 'compras'"},
        {"INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES ('00010', '2026', '002', "
         "'001', '004')",
            "DELETE FROM Turno_AreaInterna"},
    };
    Pantalla p(s.sesion());
    busca(p, "004");
    for (const auto &g : guardias) {
        SCOPED_TRACE(g.referencia);
        c.ejecuta(g.referencia);
        s.prompts().limpia();
        p.clic("CmdEliminar");
        ASSERT_EQ(s.prompts().textos(), QStringList{rechazo});
        EXPECT_EQ(s.prompts().ultimo().titulo, "");
        c.ejecuta(g.quita);
    }
    s.prompts().limpia();
    s.prompts().responde(R::Aceptar);
    p.clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(),
        (QStringList{"Confirma la eliminación del área interna COMPRAS  ? ", "Registro eliminado"}));
    EXPECT_EQ(s.prompts().mostrados().front().titulo, "");
    EXPECT_EQ(nombre("001", "004"), "");

    busca(p, "000");
    s.prompts().limpia();
    p.clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Imposible eliminar la clave 000 porque el sistema la requiere."});
    EXPECT_EQ(nombre("001", "000"), "Jefatura");
}

// Guards against a refused proposal (after "999" the head office's "000") leaving Agregar or keeping the browse
// buttons off: the area's first internal area shows, the seven browse buttons on beside Guardar and Cancelar;
// Cancelar goes back to the record shown before, Agregar proposes again.
TEST_F(FrmCatAreasInternasTest, PropuestaRechazadaMuestraLaPrimera)
{
    s.c().ejecuta(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '999', 'ÚLTIMA', '')");
    s.c().ejecuta("UPDATE AreasInternas SET NomResponsable = 'EL JEFE' WHERE CveArea = '001' AND CveAreaInt = '000'");
    Pantalla p(s.sesion());
    busca(p, "999");
    p.clic("CmdAgregar");
    EXPECT_EQ(p.hijo<QLineEdit>("txtCveAreaInterna")->text(), "000");
    p.escribe("TxtNombre", "NUEVA");
    p.escribe("TxtNomResponsable", "ELLA");
    s.prompts().limpia();
    p.clic("CmdGuardar");
    EXPECT_EQ(
        s.prompts().textos(), QStringList{"Clave Existente en el catálogo, modifique los datos y vuelva a intentar."});
    EXPECT_EQ(s.prompts().ultimo().titulo, "");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
    EXPECT_EQ(p.forma->ModoEdicion(), "1");
    EXPECT_EQ(p.hijo<QLineEdit>("txtCveAreaInterna")->text(), "000");
    EXPECT_EQ(p.hijo<QLineEdit>("TxtNombre")->text(), "Jefatura");
    EXPECT_EQ(p.hijo<QLineEdit>("TxtNomResponsable")->text(), "EL JEFE");
    EXPECT_EQ(p.hijo<QComboBox>("cboArea")->currentText(), "DIRECCIÓN GENERAL - 001");
    for (const char *b :
        {"CmdImprimir", "CmdBuscar", "CmdConsultaTodo", "CmdAgregar", "CmdCorregir", "CmdEliminar", "CmdCerrar"})
        EXPECT_TRUE(p.habilitado(b)) << b;
    EXPECT_TRUE(p.habilitado("CmdGuardar"));
    EXPECT_TRUE(p.habilitado("CmdCancelar"));
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM AreasInternas WHERE CveArea = '001'").toInt(), 3);

    p.clic("CmdCancelar");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Consulta);
    EXPECT_EQ(p.hijo<QLineEdit>("txtCveAreaInterna")->text(), "999");
    EXPECT_EQ(p.hijo<QLineEdit>("TxtNombre")->text(), "ÚLTIMA");
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM AreasInternas WHERE CveArea = '001'").toInt(), 3);
}

// Guards against a save without a key (its proposal could not be read) going on, or said otherwise; and against
// Corregir taking the focus to the name.
TEST_F(FrmCatAreasInternasTest, ClaveVaciaYFocoAlCorregir)
{
    Pantalla p(s.sesion());
    busca(p, "001");
    // The proposal cannot be read: the key box stays empty.
    s.duenio().ejecuta("ALTER TABLE AreasInternas RENAME TO AreasInternasAparte");
    s.prompts().limpia();
    p.clic("CmdAgregar");
    s.duenio().ejecuta("ALTER TABLE AreasInternasAparte RENAME TO AreasInternas");
    ASSERT_EQ(s.prompts().mostrados().size(), 1u);
    EXPECT_EQ(p.hijo<QLineEdit>("txtCveAreaInterna")->text(), "");
    p.escribe("TxtNombre", "SIN CLAVE");
    s.prompts().limpia();
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(),
        QStringList{"El Campo de la Clave del Área Interna no debe estar vacio. Vuelva a intentarlo"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "");
    // The listing again: the area's first internal area, the browse buttons on, still adding.
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
    EXPECT_EQ(p.hijo<QLineEdit>("txtCveAreaInterna")->text(), "000");
    EXPECT_EQ(p.hijo<QLineEdit>("TxtNombre")->text(), "Jefatura");
    EXPECT_TRUE(p.habilitado("CmdCorregir"));
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM AreasInternas WHERE Nombre = 'SIN CLAVE'").toInt(), 0);

    p.clic("CmdCancelar");
    busca(p, "001");
    p.clic("CmdCorregir");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Correccion);
    EXPECT_FALSE(p.hijo<QLineEdit>("TxtNombre")->hasFocus());
    EXPECT_FALSE(p.hijo<QLineEdit>("TxtNombre")->isReadOnly());
}

} // namespace
