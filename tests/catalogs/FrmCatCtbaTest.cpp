#include "admin/ManejoDePantalla.h"

#include "catalogs/FrmCatCtba.h"

namespace {

using R = Prompts::Respuesta;
using Pantalla = Manejo<FrmCatCtba>;

const QString Largo = QStringLiteral("El campo Ct debe contener 10 caracteres. Porfavor, vuelva a intentarlo");

class FrmCatCtbaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.c().ejecuta(
            "INSERT INTO Localidades (CveLocalidad, CveMunicipio, Nombre) VALUES ('0002', '087', 'SAN JOSÉ')");
        s.c().ejecuta("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion) VALUES ('25DPR0001A',"
                      " '087', '0001', 'PRIMARIA BENITO JUÁREZ', 'CENTRO')");
    }
    int cuenta(const QString &ct) { return s.c().valor("SELECT COUNT(*) FROM Ctba WHERE CT = ?", {ct}).toInt(); }
    SesionDePrueba s;
};

// Guards against a key stored in lower case, of another length or measured without its blanks; and against a
// refusal that leaves the mode.
TEST_F(FrmCatCtbaTest, ClaveDeDiezCaracteres)
{
    Pantalla p(s.sesion());
    const struct {
        const char *tecleada;
        const char *guardada; // nullptr: refused for its length
    } casos[] = {{"25DJN0012", nullptr}, {"25DJN0012KX", nullptr}, {"  25djn0012k  ", nullptr},
        {"25des0008t", "25DES0008T"}, {"25djn0012 ", "25DJN0012 "}, {"", nullptr}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tecleada);
        const int antes = s.c().valor("SELECT COUNT(*) FROM Ctba").toInt();
        s.prompts().limpia();
        p.clic("CmdAgregar");
        p.escribe("txtCtba", caso.tecleada);
        p.escribe("txtNombre", "jardín de niños");
        p.clic("CmdGuardar");
        if (!caso.guardada) {
            ASSERT_EQ(s.prompts().textos(), QStringList{Largo});
            EXPECT_EQ(s.prompts().ultimo().titulo, "");
            EXPECT_EQ(s.prompts().ultimo().icono, Prompts::Icono::Ninguno);
            // The typed key goes and the first work centre is shown, the screen still adding with its
            // fields open and the browse buttons enabled.
            EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
            const QString primero = s.c().valor("SELECT min(CT) FROM Ctba").toString();
            EXPECT_EQ(p.hijo<QLineEdit>("txtCtba")->text(), primero);
            EXPECT_EQ(p.hijo<QLineEdit>("txtNombre")->text(),
                s.c().valor("SELECT Nombre FROM Ctba WHERE CT = ?", {primero}).toString());
            EXPECT_FALSE(p.hijo<QLineEdit>("txtNombre")->isReadOnly());
            EXPECT_TRUE(p.hijo<QWidget>("CmdGuardar")->isVisible());
            for (const char *boton : {"CmdImprimir", "CmdBuscar", "CmdConsultaTodo", "CmdAgregar", "CmdCorregir",
                     "CmdEliminar", "CmdCerrar"})
                EXPECT_TRUE(p.hijo<QWidget>(boton)->isEnabled()) << boton;
            EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM Ctba").toInt(), antes);
            p.clic("CmdCancelar");
            continue;
        }
        ASSERT_EQ(s.prompts().textos(), QStringList{"Registro añsdido"});
        EXPECT_EQ(s.prompts().ultimo().titulo, "");
        EXPECT_EQ(s.c().valor("SELECT Nombre FROM Ctba WHERE CT = ?", {QString(caso.guardada)}).toString(),
            "JARDÍN DE NIÑOS");
        // Every save ends on the first work centre.
        EXPECT_EQ(p.hijo<QLineEdit>("txtCtba")->text(), s.c().valor("SELECT min(CT) FROM Ctba").toString());
    }

    // A correction keeps the stored key as it is, whatever its length.
    s.c().ejecuta("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre) VALUES ('123', '087', '0001', 'VIEJA')");
    s.prompts().escribe("123");
    p.clic("CmdBuscar");
    p.clic("CmdCorregir");
    p.escribe("txtDireccion", "sin número");
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Registro actualizado");
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
    EXPECT_EQ(s.c().valor("SELECT Direccion FROM Ctba WHERE CT = '123'").toString(), "SIN NÚMERO");
}

// Guards against a locality picked from another municipality, or left empty, and a locality list open before a
// municipality was picked.
TEST_F(FrmCatCtbaTest, MunicipioYLocalidad)
{
    Pantalla p(s.sesion());
    EXPECT_EQ(p.hijo<QComboBox>("cmbMunicipio")->currentText(), "CAPITAL - 087");
    EXPECT_EQ(p.hijo<QComboBox>("cmbLocalidad")->currentText(), "CAPITAL - 0001");
    p.clic("CmdCorregir");
    EXPECT_TRUE(p.hijo<QComboBox>("cmbMunicipio")->isEnabled());
    EXPECT_FALSE(p.hijo<QComboBox>("cmbLocalidad")->isEnabled());
    p.elige("cmbMunicipio", " - 087");
    ASSERT_TRUE(p.hijo<QComboBox>("cmbLocalidad")->isEnabled());
    EXPECT_EQ(p.elementos("cmbLocalidad"), (QStringList{"CAPITAL - 0001", "SAN JOSÉ - 0002"}));
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Falta especificar valor"});
    EXPECT_TRUE(p.hijo<QComboBox>("cmbLocalidad")->hasFocus());
    EXPECT_EQ(s.c().valor("SELECT CveLocalidad FROM Ctba WHERE CT = '25DPR0001A'").toString(), "0001");
    p.elige("cmbLocalidad", " - 0002");
    p.clic("CmdGuardar");
    EXPECT_EQ(s.c().valor("SELECT CveLocalidad FROM Ctba WHERE CT = '25DPR0001A'").toString(), "0002");
    EXPECT_FALSE(p.hijo<QComboBox>("cmbLocalidad")->isEnabled());

    // A new work centre starts where the one shown lies.
    p.clic("CmdAgregar");
    EXPECT_EQ(p.hijo<QComboBox>("cmbLocalidad")->currentText(), "SAN JOSÉ - 0002");
    p.clic("CmdCancelar");

    // With none to start from, it starts without a municipality, and is refused so.
    s.c().ejecuta("DELETE FROM Ctba");
    Pantalla vacia(s.sesion());
    s.prompts().limpia();
    vacia.clic("CmdAgregar");
    ASSERT_EQ(vacia.hijo<QComboBox>("cmbMunicipio")->currentText(), QString());
    vacia.escribe("txtCtba", "25DPR0147M");
    vacia.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Falta especificar valor"});
    EXPECT_EQ(cuenta("25DPR0147M"), 0);
}

// Guards against a work centre deleted while a matter names it, and the screen's own texts and titles.
TEST_F(FrmCatCtbaTest, BusquedaYBaja)
{
    Pantalla p(s.sesion());
    s.prompts().escribe(" 25DPR0001A");
    p.clic("CmdBuscar");
    ASSERT_EQ(s.prompts().textos(), (QStringList{"Introduzca la clave del CT:", "Clave inexistente en el Catàlogo"}));
    EXPECT_EQ(s.prompts().mostrados().front().titulo, "");
    EXPECT_EQ(s.prompts().ultimo().titulo, "");

    s.c().ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, CT) VALUES ('00001', '2026', '001',"
                  " '25DPR0001A')");
    s.prompts().limpia();
    p.clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(),
        QStringList{"Imposible eliminar el CT por existir reisttros almacenados con esta clave en otras tablas"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "");
    s.c().ejecuta("DELETE FROM DetalleDelAsunto");
    s.prompts().limpia();
    s.prompts().responde(R::Aceptar);
    p.clic("CmdEliminar");
    EXPECT_EQ(
        s.prompts().textos(), (QStringList{"Confirma la eliminación de la clave25DPR0001A  ? ", "Registro eliminado"}));
    EXPECT_EQ(s.prompts().mostrados().front().titulo, "");
    EXPECT_EQ(cuenta("25DPR0001A"), 0);
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Vacio);
}

class FrmCatCtbaEnAmbos : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        s->c().ejecuta("INSERT INTO Ctba (CT, CveMunicipio, CveLocalidad, Nombre, Direccion) VALUES ('25DPR0001A',"
                       " '087', '0001', 'PRIMARIA BENITO JUÁREZ', 'CENTRO')");
    }
    // The listing's first work centre, as the screen orders it.
    QString primero() { return s->c().valor("SELECT CT FROM Ctba ORDER BY CT").toString(); }
    std::unique_ptr<SesionDePrueba> s;
};

// Guards against a ten-character key with blanks refused or stored without them, against a key that differs from
// a stored one only by the blanks around it stored a second time, and against a refused key that keeps what was
// typed or leaves the screen adding.
TEST_P(FrmCatCtbaEnAmbos, ClaveConBlancosYClaveExistente)
{
    Pantalla p(s->sesion());
    p.clic("CmdAgregar");
    p.escribe("txtCtba", " bcdefghij");
    p.escribe("txtNombre", "con blanco");
    p.clic("CmdGuardar");
    ASSERT_EQ(s->prompts().textos(), QStringList{"Registro añsdido"});
    EXPECT_EQ(s->c().valor("SELECT Nombre FROM Ctba WHERE CT = ' BCDEFGHIJ'").toString(), "CON BLANCO");
    EXPECT_EQ(s->c().valor("SELECT COUNT(*) FROM Ctba").toInt(), 2);

    // The stored key itself, and one that differs from a stored key only by the blanks around it.
    const char *existentes[] = {"25DPR0001A", "BCDEFGHIJ "};
    for (const char *tecleada : existentes) {
        SCOPED_TRACE(tecleada);
        s->prompts().limpia();
        p.clic("CmdAgregar");
        p.escribe("txtCtba", tecleada);
        p.escribe("txtNombre", "otro");
        p.escribe("txtDireccion", "otra calle");
        p.clic("CmdGuardar");
        ASSERT_EQ(s->prompts().textos(),
            QStringList{"Clave Existente en el catàlogo, modifique los datos y vuelva a intentar."});
        EXPECT_EQ(s->prompts().ultimo().titulo, "");
        EXPECT_EQ(s->c().valor("SELECT COUNT(*) FROM Ctba").toInt(), 2);
        // What was typed goes; the first work centre is shown, the screen still adding with its fields open.
        const QString ct = primero();
        EXPECT_EQ(p.hijo<QLineEdit>("txtCtba")->text(), ct);
        EXPECT_EQ(p.hijo<QLineEdit>("txtNombre")->text(),
            s->c().valor("SELECT Nombre FROM Ctba WHERE CT = ?", {ct}).toString());
        EXPECT_EQ(p.hijo<QLineEdit>("txtDireccion")->text(),
            s->c().valor("SELECT coalesce(Direccion, '') FROM Ctba WHERE CT = ?", {ct}).toString());
        EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
        EXPECT_FALSE(p.hijo<QLineEdit>("txtCtba")->isReadOnly());
        EXPECT_FALSE(p.hijo<QLineEdit>("txtNombre")->isReadOnly());
        EXPECT_TRUE(p.hijo<QWidget>("CmdGuardar")->isVisible());

        // A key typed then is stored, still from that add.
        s->prompts().limpia();
        p.escribe("txtCtba", "25DJN0001X");
        p.clic("CmdGuardar");
        EXPECT_EQ(s->prompts().textos(), QStringList{"Registro añsdido"});
        EXPECT_EQ(s->c().valor("SELECT COUNT(*) FROM Ctba").toInt(), 3);
        s->c().ejecuta("DELETE FROM Ctba WHERE CT LIKE '25DJN%'");
    }
}

VELTA_EN_AMBOS_MOTORES(FrmCatCtbaEnAmbos);

} // namespace
