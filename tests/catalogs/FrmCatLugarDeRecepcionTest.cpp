#include "catalogs/FrmCatLugarDeRecepcion.h"
#include "support/PantallaDePrueba.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using R = Prompts::Respuesta;

class FrmCatLugarDeRecepcionTest : public ::testing::Test, protected PantallaDePrueba {
protected:
    void TearDown() override { forma.reset(); }
    void abre()
    {
        muestra(std::make_unique<FrmCatLugarDeRecepcion>(s.sesion()));
        clave = caja("MaskEdBox1");
        descripcion = caja("TxtDescripcion1");
        etiquetaClave = forma->findChild<QLabel *>("LblClave0");
        ASSERT_TRUE(clave && descripcion && etiquetaClave);
    }
    void agrega(const QString &texto)
    {
        clic("CmdAgregar");
        teclea(descripcion, texto);
        clic("CmdGuardar");
    }

    SesionDePrueba s;
    QLineEdit *clave = nullptr;
    QLineEdit *descripcion = nullptr;
    QLabel *etiquetaClave = nullptr;
};

// Guards against the key being typed or shown while the database makes it, a save announced although the
// screen only shows the new key, and the screen's own controls and texts drifting.
TEST_F(FrmCatLugarDeRecepcionTest, AltaSinClaveNiAviso)
{
    abre();
    EXPECT_EQ(forma->windowTitle(), "Actualización al catálogo de lugar de recepción");
    EXPECT_EQ(forma->findChild<QGroupBox *>("FraLugarDeRecepcion")->title(), "Lugar de Recepción");
    EXPECT_EQ(etiquetaClave->text(), "Clave:");
    EXPECT_EQ(boton("CmdGuardar")->text(), "&Guardar");
    EXPECT_EQ(descripcion->maxLength(), 50);
    EXPECT_EQ(clave->maxLength(), 3);
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_TRUE(boton("CmdAgregar")->isEnabled());
    EXPECT_FALSE(boton("CmdBuscar")->isEnabled());

    clic("CmdAgregar");
    EXPECT_FALSE(clave->isVisible());
    EXPECT_FALSE(etiquetaClave->isVisible());
    EXPECT_TRUE(descripcion->hasFocus());
    teclea(descripcion, "Oficialía de Partes");
    clic("CmdGuardar");
    EXPECT_TRUE(s.prompts().vacio());
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Consulta);
    EXPECT_TRUE(clave->isVisible() && etiquetaClave->isVisible());
    EXPECT_FALSE(clave->isEnabled());
    EXPECT_EQ(clave->text(), "001");
    EXPECT_EQ(forma->claveGuardada(), QVariantList{"001"});

    // The hidden key keeps its text; Cancelar shows it again with what was set aside.
    clic("CmdAgregar");
    EXPECT_EQ(clave->text(), "001");
    teclea(descripcion, "x");
    clic("CmdCancelar");
    EXPECT_TRUE(clave->isVisible());
    EXPECT_EQ(descripcion->text(), "Oficialía de Partes");

    // An empty description is still a place; a correction shows nothing either.
    agrega("");
    EXPECT_EQ(clave->text(), "002");
    clic("CmdCorregir");
    teclea(descripcion, "Recepción norte");
    clic("CmdGuardar");
    EXPECT_TRUE(s.prompts().vacio());
    EXPECT_EQ(s.c().valor("SELECT Descripcion FROM LugaresRecepcion WHERE IdLugarDeRecepcion = '002'").toString(),
        "Recepción norte");

    // The grid: the procedure's column names and the screen's widths.
    clic("CmdConsultaTodo");
    auto *rejilla = forma->findChild<QTableView *>("DGTodoElCatalogo");
    EXPECT_EQ(rejilla->model()->headerData(0, Qt::Horizontal).toString(), "Id");
    EXPECT_EQ(rejilla->model()->headerData(1, Qt::Horizontal).toString(), "Descripcion");
    // The screen's widths, never narrower than the heading, which reads whole whatever the font.
    EXPECT_EQ(rejilla->columnWidth(0), qMax(500 / 15, rejilla->horizontalHeader()->sectionSizeHint(0)));
    EXPECT_EQ(rejilla->columnWidth(1), 6000 / 15);
    QTest::mouseClick(
        rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(rejilla->model()->index(0, 0)).center());
    clic("CmdCierraGrid");
    EXPECT_EQ(clave->text(), "001");
}

// Guards against a search answer finding another place than the one typed: one to three digits, padded.
TEST_F(FrmCatLugarDeRecepcionTest, BusquedaPorClave)
{
    s.c().ejecuta("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('001', 'VENTANILLA')");
    s.c().ejecuta("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('002', 'OTRA')");
    abre();
    const std::vector<std::pair<const char *, bool>> casos
        = {{"1", true}, {"001", true}, {"0001", false}, {"x", false}};
    for (const auto &[respuesta, encontrada] : casos) {
        SCOPED_TRACE(respuesta);
        // Another place shown first, so that a search that finds nothing shows.
        s.prompts().escribe(QStringLiteral("002"));
        clic("CmdBuscar");
        ASSERT_EQ(clave->text(), "002");
        s.prompts().limpia();
        s.prompts().escribe(QString(respuesta));
        clic("CmdBuscar");
        EXPECT_EQ(s.prompts().mostrados().front().texto, "Introduzca la clave del lugar de recepción:");
        if (encontrada) {
            EXPECT_EQ(s.prompts().mostrados().size(), 1u);
            EXPECT_EQ(clave->text(), "001");
            EXPECT_EQ(descripcion->text(), "VENTANILLA");
        } else {
            EXPECT_EQ(s.prompts().ultimo().texto, "Clave inexistente en el catálogo");
        }
    }
}

// Guards against a description over 30 characters (the box takes 50) stored cut or whole, and against the screen
// leaving Agregar or losing the text after the refusal.
TEST_F(FrmCatLugarDeRecepcionTest, DescripcionDeMasDe30SeRechaza)
{
    abre();
    agrega(QString(31, 'a'));
    ASSERT_EQ(s.prompts().mostrados().size(), 1u);
    EXPECT_EQ(s.prompts().ultimo().texto,
        "Un Error ha ocurrido. Notifique a Informática.\r\n50002 El texto de Descripcion tiene 31 caracteres y solo"
        " caben 30.");
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Alta);
    EXPECT_EQ(descripcion->text(), QString(31, 'a'));
    EXPECT_EQ(s.c().valor("SELECT COUNT(*) FROM LugaresRecepcion").toInt(), 0);

    // One less fits.
    escribeEn(descripcion, QString(30, 'b'));
    s.prompts().limpia();
    clic("CmdGuardar");
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Consulta);
    EXPECT_EQ(s.c().valor("SELECT Descripcion FROM LugaresRecepcion").toString(), QString(30, 'b'));
}

// Guards against a failed write passing unseen or losing what was typed, and a cited place being deleted.
TEST_F(FrmCatLugarDeRecepcionTest, FallasYBajaGuardada)
{
    s.c().ejecuta("INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('001', 'VENTANILLA')");
    abre();
    s.c().ejecuta("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, IdLugarDeRecepcion) VALUES ('00001', "
                  "'2026', '001', '001')");
    clic("CmdEliminar");
    EXPECT_EQ(s.prompts().textos(),
        QStringList{"Imposible eliminar Lugar de Recepción por existir asuntos registrados con esta clave"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");

    // The table gone from under the screen: the plain box, the screen still adding with the text typed.
    clic("CmdAgregar");
    teclea(descripcion, "Nueva");
    s.c().ejecuta("DELETE FROM DetalleDelAsunto");
    s.duenio().ejecuta("DROP TABLE LugaresRecepcion");
    s.prompts().limpia();
    clic("CmdGuardar");
    ASSERT_EQ(s.prompts().mostrados().size(), 1u);
    EXPECT_TRUE(s.prompts().ultimo().texto.startsWith("Un Error ha ocurrido. Notifique a Informática.\r\n"))
        << s.prompts().ultimo().texto.toStdString();
    EXPECT_EQ(s.prompts().ultimo().icono, Prompts::Icono::Ninguno);
    EXPECT_EQ(forma->estado(), PantallaCatalogo::Estado::Alta);
    EXPECT_EQ(descripcion->text(), "Nueva");
}

} // namespace
