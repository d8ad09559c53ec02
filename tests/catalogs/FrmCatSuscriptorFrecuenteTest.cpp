#include "admin/ManejoDePantalla.h"

#include "catalogs/FrmCatSuscriptorFrecuente.h"
#include "controls/Cajas.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"

namespace {

using R = Prompts::Respuesta;
using Pantalla = Manejo<FrmCatSuscriptorFrecuente>;

QString clave(const Pantalla &p)
{
    return TextoConBlancos(p.hijo<QLineEdit>("MaskEdBox1"));
}

// Guards against a subscriber numbered, found or deleted outside the user's area, a proposal taken meanwhile by
// another workstation stored under another key than the one shown, and the typed key after a taken proposal not
// stored in its stored form.
TEST(FrmCatSuscriptorFrecuente, NumeradosPorArea)
{
    SesionDePrueba s;
    s.c().ejecuta("INSERT INTO SuscriptorFrecuente (CveArea, CveSuscriptorF, Nombre) VALUES ('002', '005', 'AJENO')");
    Pantalla p(s.sesion());
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Vacio);

    p.clic("CmdAgregar");
    EXPECT_EQ(clave(p), "001");
    EXPECT_FALSE(p.hijo<QLineEdit>("MaskEdBox1")->isEnabled());
    EXPECT_EQ(p.hijo<QComboBox>("CmbSiNo")->currentText(), "SI");
    EXPECT_EQ(p.hijo<QComboBox>("CmbHM")->currentText(), "H");
    auto *lugar = p.hijo<CmbMuniLoca>("CmbMuniLocaSuscriptorF");
    EXPECT_TRUE(lugar->isEnabled());
    // The area had no subscriber: the municipalities are offered all the same.
    EXPECT_EQ(lugar->findChild<CmbClaveDescrip *>("CmbMunicipios")->findChild<QComboBox *>()->count(), 2);
    p.escribe("txtFields1", "Lic. Óscar O'Brien");
    p.escribe("txtFields2", "Director");
    p.escribe("txtFields3", "Secretaría");
    eligeClave(lugar->findChild<QWidget *>("CmbMunicipios"), "087");
    eligeClave(lugar->findChild<QWidget *>("CmbLocalidades"), "0001");
    // Another workstation takes "001" meanwhile: the save refuses the key shown, and the user types another.
    s.c().ejecuta("INSERT INTO SuscriptorFrecuente (CveArea, CveSuscriptorF, Nombre) VALUES ('001', '001', 'OTRA')");
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(),
        QStringList{"Clave existente en el catálogo, modifique los datos y vuelva a intentar..."});
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM SuscriptorFrecuente WHERE CveArea = '001'").toInt(), 1);
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
    ASSERT_TRUE(p.hijo<QLineEdit>("MaskEdBox1")->hasFocus());
    EXPECT_EQ(clave(p), "   ");
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields1")->text(), "");
    teclea(p.hijo<QLineEdit>("MaskEdBox1"), "2");
    p.escribe("txtFields1", "Lic. Óscar O'Brien");
    eligeClave(lugar->findChild<QWidget *>("CmbMunicipios"), "087");
    eligeClave(lugar->findChild<QWidget *>("CmbLocalidades"), "0001");
    s.prompts().limpia();
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
    EXPECT_EQ(clave(p), "002");
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields1")->text(), "Lic. Óscar O'Brien");
    const auto fila = s.c().primerRegistro("SELECT Nombre, EsFrecuente, Genero, CveMunicipio, CveLocalidad FROM"
                                           " SuscriptorFrecuente WHERE CveArea = '001' AND CveSuscriptorF = '002'");
    ASSERT_TRUE(fila);
    EXPECT_EQ(fila->value(0).toString(), "Lic. Óscar O'Brien");
    EXPECT_EQ(fila->value(1).toString(), "SI");
    EXPECT_EQ(fila->value(2).toString(), "H");
    EXPECT_EQ(fila->value(4).toString(), "0001");

    // Another area's key is never found.
    s.prompts().limpia();
    s.prompts().escribe("5");
    p.clic("CmdBuscar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Clave inexistente en el catálogo");
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");

    // Past "999" the proposal is "000"; once taken, the user types a key.
    s.c().ejecuta("INSERT INTO SuscriptorFrecuente (CveArea, CveSuscriptorF, Nombre) VALUES ('001', '999', 'Z')");
    s.c().ejecuta("INSERT INTO SuscriptorFrecuente (CveArea, CveSuscriptorF, Nombre) VALUES ('001', '000', 'CERO')");
    s.prompts().limpia();
    p.clic("CmdAgregar");
    EXPECT_EQ(clave(p), "000");
    p.escribe("txtFields1", "NUEVO");
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(),
        QStringList{"Clave existente en el catálogo, modifique los datos y vuelva a intentar..."});
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
    QLineEdit *caja = p.hijo<QLineEdit>("MaskEdBox1");
    EXPECT_TRUE(caja->isEnabled());
    EXPECT_TRUE(caja->hasFocus());
    EXPECT_EQ(clave(p), "   ");
    // Untouched, the save does nothing.
    s.prompts().limpia();
    p.clic("CmdGuardar");
    EXPECT_TRUE(s.prompts().vacio());
    teclea(caja, "2");
    p.escribe("txtFields1", "REPETIDO");
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
    teclea(caja, "7");
    p.escribe("txtFields1", "SIETE");
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Registro añadido");
    EXPECT_EQ(s.c()
                  .valor("SELECT Nombre FROM SuscriptorFrecuente WHERE CveArea = '001' AND CveSuscriptorF = '007'")
                  .toString(),
        "SIETE");
    EXPECT_EQ(clave(p), "007");

    // The delete asks nothing else, and only in the user's area.
    s.prompts().limpia();
    s.prompts().responde(R::Aceptar);
    p.clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(), (QStringList{"Confirma la eliminación de la clave 007 ?", "Registro eliminado"}));
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM SuscriptorFrecuente WHERE CveArea = '001'").toInt(), 4);
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM SuscriptorFrecuente WHERE CveArea = '002'").toInt(), 1);
    EXPECT_EQ(p.forma->descripcion().reporte, "CatSuscriptorFrecuente");
}

} // namespace
