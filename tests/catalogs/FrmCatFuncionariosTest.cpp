#include "admin/ManejoDePantalla.h"

#include "catalogs/FrmCatFuncionarios.h"
#include "controls/Cajas.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"

#include <QTableView>

namespace {

using R = Prompts::Respuesta;
using Pantalla = Manejo<FrmCatFuncionarios>;

// The list controls and the item each takes in a complete official.
const std::pair<const char *, const char *> Listas[]
    = {{"Combo10", " - 001"}, {"Combo11", " - 001"}, {"Combo12", " - 001"}, {"Combo13", " - M"}, {"Combo14", "NO"}};

// Guards against lists that take typing or lose their items, a new official that does not start with the
// lists of the one shown, and a key, value or municipality that does not reach the row as picked.
TEST(FrmCatFuncionarios, AltaConLasListasDelMostrado)
{
    SesionDePrueba s;
    Pantalla p(s.sesion());
    EXPECT_EQ(p.elementos("Combo10"), (QStringList{"DIRECCIÓN GENERAL - 001", "RECURSOS HUMANOS - 002"}));
    EXPECT_EQ(p.elementos("Combo13"), (QStringList{"HOMBRE - H", "MUJER - M"}));
    EXPECT_EQ(p.elementos("Combo14"), (QStringList{"SI", "NO"}));
    for (const auto &[lista, item] : Listas)
        EXPECT_FALSE(p.hijo<QComboBox>(lista)->isEditable()) << lista;
    EXPECT_EQ(p.hijo<QComboBox>("Combo10")->currentText(), "RECURSOS HUMANOS - 002");
    auto *lugar = p.hijo<CmbMuniLoca>("CmbMuniLocaFuncionario");
    EXPECT_EQ(lugar->ClaveLocalidad(), "0001");
    EXPECT_FALSE(lugar->isEnabled());

    p.clic("CmdAgregar");
    EXPECT_EQ(p.hijo<QComboBox>("Combo10")->currentText(), "RECURSOS HUMANOS - 002");
    EXPECT_EQ(p.hijo<QComboBox>("Combo14")->currentText(), "SI");
    EXPECT_EQ(lugar->ClaveMunicipio(), "");
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields1")->maxLength(), 60);
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields2")->maxLength(), 40);
    p.escribe("MaskEdBox1", "7");
    p.escribe("txtFields1", "ZOE O'BRIEN");
    p.escribe("txtFields2", "zoe@example.org");
    p.elige("Combo10", " - 001");
    eligeClave(lugar->findChild<QWidget *>("CmbMunicipios"), "087");
    eligeClave(lugar->findChild<QWidget *>("CmbLocalidades"), "0001");
    p.clic("CmdGuardar");
    ASSERT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
    const auto fila = s.c().primerRegistro("SELECT Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo,"
                                           " Activo, CveMunicipio, CveLocalidad FROM Funcionarios"
                                           " WHERE CveFuncionario = '007'");
    ASSERT_TRUE(fila);
    QStringList valores;
    for (int i = 0; i < fila->count(); ++i)
        valores << fila->value(i).toString();
    EXPECT_EQ(valores, (QStringList{"ZOE O'BRIEN", "001", "001", "001", "M", "zoe@example.org", "SI", "087", "0001"}));

    // The grid's sixteen columns, by name; its row comes back into every field.
    p.clic("CmdConsultaTodo");
    auto *rejilla = p.hijo<QTableView>("DGTodoElCatalogo");
    ASSERT_EQ(rejilla->model()->columnCount(), 16);
    EXPECT_EQ(rejilla->model()->headerData(15, Qt::Horizontal).toString(), "Localidad");
    ASSERT_EQ(rejilla->model()->rowCount(), 2);
    EXPECT_EQ(rejilla->model()->index(0, 1).data().toString(), "ANA PÉREZ");
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(1, 0)).center());
    p.clic("CmdCierraGrid");
    EXPECT_EQ(TextoConBlancos(p.hijo<QLineEdit>("MaskEdBox1")), "007");
    EXPECT_EQ(p.hijo<QComboBox>("Combo10")->currentText(), "DIRECCIÓN GENERAL - 001");
    EXPECT_EQ(lugar->ClaveMunicipio(), "087");
    EXPECT_EQ(lugar->ClaveLocalidad(), "0001");

    // Copies first, then matters.
    const QString rechazo
        = "Imposible eliminar Funcionario por existir registros almacenados con esta clave en otras tablas";
    s.c().ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, CveFuncionario) VALUES ('00001', '2026',"
                  " '001', '007')");
    for (const char *referencia : {"INSERT INTO CopiaFuncionario (cveFuncionario, Folio, Anio, CveAreaEnt) VALUES "
                                   "('007', '00001', '2026', '001')",
             "DELETE FROM CopiaFuncionario"}) {
        s.c().ejecuta(referencia);
        s.prompts().limpia();
        p.clic("CmdEliminar");
        EXPECT_EQ(s.prompts().textos(), QStringList{rechazo});
    }
    s.c().ejecuta("DELETE FROM DetalleDelAsunto");
    s.prompts().limpia();
    s.prompts().responde(R::Aceptar);
    p.clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(), (QStringList{"Confirma la eliminación de la clave 007 ?", "Registro eliminado"}));
}

// Guards against an official stored without area, dependency, post or gender (refused with the system's text, the
// focus on the list, nothing written), and against an active value left unpicked refused instead of stored empty.
TEST(FrmCatFuncionarios, CadaListaObligatoriaMenosActivo)
{
    SesionDePrueba s;
    // With no official to start from, a new one starts with its lists empty: the user picks all but one.
    s.c().ejecuta("DELETE FROM Funcionarios");
    for (const auto &[lista, item] : Listas) {
        SCOPED_TRACE(lista);
        const bool esActivo = QLatin1String(lista) == QLatin1String("Combo14");
        s.c().ejecuta("DELETE FROM Funcionarios");
        Pantalla p(s.sesion());
        s.prompts().limpia();
        p.clic("CmdAgregar");
        p.escribe("MaskEdBox1", "8");
        p.escribe("txtFields1", "SIN LISTA");
        for (const auto &[otra, suyo] : Listas)
            if (QLatin1String(otra) != QLatin1String(lista))
                p.elige(otra, suyo);
        ASSERT_EQ(p.hijo<QComboBox>(lista)->currentText(), QString());
        p.clic("CmdGuardar");
        if (esActivo) {
            EXPECT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
            const auto fila = s.c().primerRegistro(
                "SELECT Activo, CveArea, CveGenero FROM Funcionarios WHERE CveFuncionario = '008'");
            ASSERT_TRUE(fila);
            EXPECT_FALSE(fila->value(0).isNull());
            EXPECT_EQ(fila->value(0).toString(), "");
            EXPECT_EQ(fila->value(1).toString(), "001");
            EXPECT_EQ(fila->value(2).toString(), "M");
            continue;
        }
        EXPECT_EQ(s.prompts().textos(), QStringList{"Falta especificar valor"});
        EXPECT_TRUE(p.hijo<QComboBox>(lista)->hasFocus());
        EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM Funcionarios WHERE CveFuncionario = '008'").toInt(), 0);
    }
}

// Guards against the municipalities left unfilled when there is no official yet.
TEST(FrmCatFuncionarios, TablaVaciaOfreceLosMunicipios)
{
    SesionDePrueba s;
    s.c().ejecuta("DELETE FROM Funcionarios");
    Pantalla p(s.sesion());
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Vacio);
    p.clic("CmdAgregar");
    auto *lugar = p.hijo<CmbMuniLoca>("CmbMuniLocaFuncionario");
    EXPECT_TRUE(lugar->isEnabled());
    auto *cmb = lugar->findChild<CmbClaveDescrip *>("CmbMunicipios");
    ASSERT_TRUE(cmb);
    auto *municipios = cmb->findChild<QComboBox *>();
    ASSERT_TRUE(municipios);
    EXPECT_EQ(municipios->count(), 2);
}

} // namespace
