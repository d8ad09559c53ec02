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

// Guards against a key stored with blanks the capture's box cannot type, in lower case, or of another length;
// and against a refusal that loses what was typed or leaves the mode.
TEST_F(FrmCatCtbaTest, ClaveDeDiezCaracteres)
{
    Pantalla p(s.sesion());
    const struct {
        const char *tecleada;
        const char *guardada; // nullptr: refused for its length
    } casos[] = {{"25DJN0012", nullptr}, {"25DJN0012KX", nullptr}, {"  25djn0012k  ", "25DJN0012K"},
        {"25des0008t", "25DES0008T"}, {"", nullptr}};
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

    // The same key again, blanks around: refused, everything typed stays.
    s.prompts().limpia();
    p.clic("CmdAgregar");
    p.escribe("txtCtba", " 25DJN0012K");
    p.escribe("txtNombre", "OTRO");
    p.clic("CmdGuardar");
    ASSERT_EQ(
        s.prompts().textos(), QStringList{"Clave Existente en el catàlogo, modifique los datos y vuelva a intentar."});
    EXPECT_EQ(s.prompts().ultimo().titulo, "");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
    EXPECT_EQ(p.hijo<QLineEdit>("txtCtba")->text(), " 25DJN0012K");
    EXPECT_EQ(p.hijo<QLineEdit>("txtNombre")->text(), "OTRO");
    p.clic("CmdCancelar");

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

} // namespace
