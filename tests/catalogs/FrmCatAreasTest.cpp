#include "admin/ManejoDePantalla.h"

#include "catalogs/FrmCatAreas.h"
#include "catalogs/FrmCatAreasInternas.h"
#include "controls/Cajas.h"
#include "db/Contrasenias.h"
#include "db/procedures/Captura.h"
#include "shell/DatosAcceso.h"

#include <QTableView>

namespace {

using R = Prompts::Respuesta;
using Pantalla = Manejo<FrmCatAreas>;

const QString Rechazo
    = QStringLiteral("Imposible eliminar Area por existir registros almacenados con esta clave en otras tablas");

class FrmCatAreasEnAmbos : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
    }
    int cuenta(const QString &sql) { return s->c().valor(sql).toInt(); }
    void busca(Pantalla &p, const QString &clave)
    {
        s->prompts().escribe(clave);
        p.clic("CmdBuscar");
    }
    std::unique_ptr<SesionDePrueba> s;
};

// Guards against the head office being written for an unsaved or missing area, written twice, or refused to an
// area whose only internal areas are others; and against the button acting outside a stored area.
TEST_P(FrmCatAreasEnAmbos, Jefatura)
{
    s->c().ejecuta("INSERT INTO Areas (CveArea, Nombre, RegsARecuperar, FolioInicial) VALUES ('003', 'SIN INTERNAS',"
                   " 10, '1')");
    s->c().ejecuta("INSERT INTO Areas (CveArea, Nombre, RegsARecuperar, FolioInicial) VALUES ('004', 'SOLO 001',"
                   " 10, '1')");
    s->c().ejecuta(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('004', '001', 'OFICINA', '')");
    Pantalla p(s->sesion());
    const struct {
        const char *area;
        const char *aviso;
    } casos[] = {{"003", "EL area 000 se creo correctamente."}, {"003", "EL area ya ha sido creada con anterioridad"},
        {"001", "EL area ya ha sido creada con anterioridad"}, {"004", "EL area 000 se creo correctamente."}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.area);
        busca(p, caso.area);
        s->prompts().limpia();
        p.clic("CmdCrearArea000");
        ASSERT_EQ(s->prompts().textos(), QStringList{caso.aviso});
        EXPECT_EQ(s->prompts().ultimo().titulo, "VELTA");
        EXPECT_EQ(s->prompts().ultimo().icono, Prompts::Icono::Informativo);
        EXPECT_EQ(cuenta(QString("SELECT COUNT(*) FROM AreasInternas WHERE CveArea = '%1' AND CveAreaInt = '000'")
                             .arg(caso.area)),
            1);
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM AreasInternas WHERE CveArea = '004'"), 2);

    // Over the grid it acts on the stored area behind it; in Agregar nothing is stored yet.
    p.clic("CmdConsultaTodo");
    EXPECT_TRUE(p.habilitado("CmdCrearArea000"));
    p.clic("CmdCierraGrid");
    p.clic("CmdAgregar");
    EXPECT_FALSE(p.habilitado("CmdCrearArea000"));
    p.clic("CmdCancelar");
    EXPECT_TRUE(p.habilitado("CmdCrearArea000"));

    // An empty table has no area to act on.
    s->c().ejecuta("DELETE FROM Usuarios");
    s->c().ejecuta("DELETE FROM Funcionarios");
    s->c().ejecuta("DELETE FROM AreasInternas");
    s->c().ejecuta("DELETE FROM Areas");
    Pantalla vacia(s->sesion());
    EXPECT_EQ(vacia.forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_FALSE(vacia.habilitado("CmdCrearArea000"));
    vacia.clic("CmdAgregar");
    EXPECT_FALSE(vacia.habilitado("CmdCrearArea000"));
}

// Guards against an area deleted while anything refers to it (each guard in turn, with the refusal), and
// against what belongs to the area alone staying behind for a later area of the same key.
TEST_P(FrmCatAreasEnAmbos, BajaConSusGuardiasYLoQueLePertenece)
{
    Conexion &c = s->c();
    c.ejecuta("INSERT INTO Areas (CveArea, Nombre, RegsARecuperar, FolioInicial) VALUES ('005', 'PLANEACIÓN', 10,"
              " '1')");
    c.ejecuta("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('005', '000', "
              "'Jefatura', '')");
    c.ejecuta("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('005', '001', "
              "'ESTADÍSTICA', 'ANA')");
    Pantalla p(s->sesion());
    busca(p, "5");
    const struct {
        const char *referencia;
        const char *quita;
    } guardias[] = {
        {"INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea) VALUES ('050', 'X', '005')",
            "DELETE FROM Funcionarios WHERE CveFuncionario = '050'"},
        {"INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES ('00050', '2026', '001',"
         " '005', '001')",
            "DELETE FROM DetalleDelAsunto WHERE Folio = '00050'"},
        {"INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Nombre) VALUES ('plan', '005', '000', 'P')",
            "DELETE FROM Usuarios WHERE CveUsuario = 'plan'"},
        {"INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('00051', '2026', '005')",
            "DELETE FROM DetalleDelAsunto WHERE Folio = '00051'"},
        {"INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt) VALUES ('00052', '2026', '001', "
         "'005', '001')",
            "DELETE FROM Turno_AreaInterna"},
    };
    // A matter of another area delegated to one of this area's internal areas.
    c.ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt) VALUES ('00052', '2026', '001')");
    for (const auto &g : guardias) {
        SCOPED_TRACE(g.referencia);
        c.ejecuta(g.referencia);
        s->prompts().limpia();
        p.clic("CmdEliminar");
        ASSERT_EQ(s->prompts().textos(), QStringList{Rechazo});
        EXPECT_EQ(s->prompts().ultimo().titulo, "VELTA");
        c.ejecuta(g.quita);
    }
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Areas WHERE CveArea = '005'"), 1);

    c.ejecuta("INSERT INTO SuscriptorFrecuente (CveArea, CveSuscriptorF, Nombre) VALUES ('005', '001', 'S')");
    c.ejecuta("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES ('005', '001')");
    c.ejecuta("INSERT INTO OpcionesArea (CveArea, Habilitado) VALUES ('005', 1)");
    c.ejecuta("INSERT INTO FoliosArea (CveArea, Anio, UltimoFolio) VALUES ('005', '2026', 7)");
    s->prompts().limpia();
    s->prompts().responde(R::Aceptar);
    p.clic("CmdEliminar");
    EXPECT_EQ(s->prompts().textos(), (QStringList{"Confirma la eliminación de la clave 005 ?", "Registro eliminado"}));
    for (const char *tabla :
        {"Areas", "AreasInternas", "SuscriptorFrecuente", "FuncionariosFrecuentes", "OpcionesArea", "FoliosArea"})
        EXPECT_EQ(cuenta(QString("SELECT COUNT(*) FROM %1 WHERE CveArea = '005'").arg(tabla)), 0) << tabla;
    // The official of another area stays.
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM Funcionarios WHERE CveFuncionario = '001'"), 1);
}

VELTA_EN_AMBOS_MOTORES(FrmCatAreasEnAmbos);

// Guards against the digits typed after a click into the blanks of the key or the numbers being lost (the area
// then refused with "Falta especificar valor").
TEST(FrmCatAreas, ClicEnLosBlancosDeLasCajasConMascara)
{
    SesionDePrueba s;
    Pantalla p(s.sesion());
    p.clic("CmdAgregar");
    escribeTrasClicAlFinal(p.hijo<QLineEdit>("MaskEdBox1"), "9");
    p.escribe("txtFields1", "CONTRALORÍA");
    escribeTrasClicAlFinal(p.hijo<QLineEdit>("MskRegARecuperar"), "150");
    escribeTrasClicAlFinal(p.hijo<QLineEdit>("MskFolioInicial"), "00200");
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    const auto fila = s.c().primerRegistro("SELECT RegsARecuperar, FolioInicial FROM Areas WHERE CveArea = '009'");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value(0).toInt(), 150);
    EXPECT_EQ(fila->value(1).toString(), "00200");
}

// Guards against an area refused for a field left empty or a zero, against what an empty field stores, and against
// an area so stored that its users cannot log in or capture: the first matter of its year is 00001.
TEST_P(FrmCatAreasEnAmbos, CamposVaciosYCeroSeGuardan)
{
    const struct {
        const char *clave, *regs, *folio;
        int regsGuardados;
        const char *folioGuardado;
    } casos[]
        = {{"7", "", "1", 0, "1"}, {"8", "0", "00200", 0, "00200"}, {"9", "15", "", 15, ""}, {"6", "", "", 0, ""}};
    Pantalla p(s->sesion());
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.clave);
        const QString area = QString("00") + caso.clave;
        s->prompts().limpia();
        p.clic("CmdAgregar");
        p.escribe("MaskEdBox1", caso.clave);
        p.escribe("MskRegARecuperar", caso.regs);
        p.escribe("MskFolioInicial", caso.folio);
        p.clic("CmdGuardar");
        ASSERT_EQ(s->prompts().textos(), QStringList{"Registro añadido"});
        EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Consulta);
        const auto fila = s->c().primerRegistro(
            "SELECT Nombre, Domicilio, Telefono, TipoArea, RegsARecuperar, FolioInicial FROM Areas WHERE CveArea = ?",
            {area});
        ASSERT_TRUE(fila);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fila->value(i), QVariant(QString())) << i;
        EXPECT_EQ(fila->value(4).toInt(), caso.regsGuardados);
        EXPECT_FALSE(fila->value(4).isNull());
        EXPECT_EQ(fila->value(5), QVariant(QString(caso.folioGuardado)));

        // Its head office, and a user of it who logs in and captures.
        s->prompts().limpia();
        p.clic("CmdCrearArea000");
        ASSERT_EQ(s->prompts().textos(), QStringList{"EL area 000 se creo correctamente."});
        s->c().ejecuta("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, Activo)"
                       " VALUES (?, ?, '000', ?, 'NUEVO', 'rol01', 'Nuevo', 'SI')",
            {QString("usr") + caso.clave, area, Contrasenias::hash("secreta1")});
        auto *prompts = new ScriptedPrompts;
        Sesion sesion(s->base().conecta(), std::unique_ptr<Prompts>(prompts));
        bool entro = false;
        FrmAcceso acceso(sesion, [&entro](bool) { entro = true; });
        acceso.show();
        tecleaYAcepta(acceso, QString("usr") + caso.clave, "secreta1");
        ASSERT_TRUE(entro) << prompts->textos().join('|').toStdString();
        EXPECT_EQ(sesion.CveArea, area);
        EXPECT_EQ(sesion.RegsARecuperar, caso.regsGuardados);
        EXPECT_EQ(sesion.FolioInicial, caso.folioGuardado);
        DetalleDelAsuntoNuevo d = asuntoDePrueba(area);
        d.CveUsuario = sesion.CveUsuario;
        d.FolioInicial = sesion.FolioInicial;
        const QString esperado = QString(caso.folioGuardado).isEmpty()
            ? QString("00001")
            : QString("%1").arg(QString(caso.folioGuardado).toInt(), 5, 10, QLatin1Char('0'));
        EXPECT_EQ(TKMIDetalleDelAsunto(sesion.conexion(), d), esperado);
        EXPECT_EQ(TKMIDetalleDelAsunto(sesion.conexion(), d),
            QString("%1").arg(esperado.toInt() + 1, 5, 10, QLatin1Char('0')));
    }
}

// Guards against a typed type or the digits getting lost, a key found stored that loses the numbers, and a
// grid row that comes back in part.
TEST(FrmCatAreas, ValoresComoSeTeclearon)
{
    SesionDePrueba s;
    Pantalla p(s.sesion());
    s.prompts().limpia();
    p.clic("CmdAgregar");
    EXPECT_TRUE(p.hijo<QLineEdit>("MskRegARecuperar")->isEnabled());
    p.escribe("MaskEdBox1", "9");
    p.escribe("txtFields1", "CONTRALORÍA");
    EXPECT_EQ(p.hijo<QComboBox>("Combo1")->lineEdit()->maxLength(), 10);
    p.hijo<QComboBox>("Combo1")->setFocus();
    teclea(p.hijo<QComboBox>("Combo1")->lineEdit(), "ESPECIAL");
    p.escribe("MskRegARecuperar", "150");
    p.escribe("MskFolioInicial", "00200");
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    const auto fila = s.c().primerRegistro(
        "SELECT TipoArea, RegsARecuperar, FolioInicial, Iniciales, Domicilio FROM Areas WHERE CveArea = '009'");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value(0).toString(), "ESPECIAL");
    EXPECT_EQ(fila->value(1).toInt(), 150);
    EXPECT_EQ(fila->value(2).toString(), "00200");
    EXPECT_TRUE(fila->value(3).isNull());
    EXPECT_EQ(fila->value(4).toString(), "");
    EXPECT_FALSE(p.hijo<QLineEdit>("MskRegARecuperar")->isEnabled());

    // A key found stored empties the key and the texts; the numbers stay. Untouched, the key empties all.
    s.prompts().limpia();
    p.clic("CmdAgregar");
    p.escribe("MaskEdBox1", "1");
    p.escribe("txtFields1", "REPETIDA");
    p.escribe("MskRegARecuperar", "30");
    p.escribe("MskFolioInicial", "5");
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(),
        QStringList{"Clave existente en el catálogo, modifique los datos y vuelva a intentar..."});
    EXPECT_EQ(p.hijo<QLineEdit>("MaskEdBox1")->text(), "");
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields1")->text(), "");
    EXPECT_EQ(p.hijo<QLineEdit>("MskRegARecuperar")->text(), "30");
    EXPECT_EQ(p.hijo<QLineEdit>("MskFolioInicial")->text(), "5");
    p.clic("CmdGuardar");
    EXPECT_EQ(p.hijo<QLineEdit>("MskRegARecuperar")->text(), "");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
    p.clic("CmdCancelar");

    // The correction opens the numbers but not the key; the grid's row comes back whole.
    p.clic("CmdCorregir");
    EXPECT_FALSE(p.hijo<QLineEdit>("MaskEdBox1")->isEnabled());
    EXPECT_TRUE(p.hijo<QLineEdit>("MskFolioInicial")->isEnabled());
    p.escribe("MskRegARecuperar", "20");
    p.clic("CmdGuardar");
    EXPECT_EQ(s.c().valor("SELECT RegsARecuperar FROM Areas WHERE CveArea = '009'").toInt(), 20);
    p.clic("CmdConsultaTodo");
    auto *rejilla = p.hijo<QTableView>("DGTodoElCatalogo");
    ASSERT_EQ(rejilla->model()->rowCount(), 3);
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(1, 0)).center()); // 002
    p.clic("CmdCierraGrid");
    EXPECT_EQ(TextoConBlancos(p.hijo<QLineEdit>("MaskEdBox1")), "002");
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields1")->text(), "RECURSOS HUMANOS");
    EXPECT_EQ(p.hijo<QComboBox>("Combo1")->currentText(), "NORMAL");
    EXPECT_EQ(p.hijo<QLineEdit>("MskRegARecuperar")->text(), "10");
    EXPECT_EQ(p.hijo<QLineEdit>("MskFolioInicial")->text(), "00100");
}

} // namespace
