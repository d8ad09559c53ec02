/*
 * Drives the form with clicks and typed text against a test database, then compares what its two
 * lists show with the rows stored. The fixture stores its officials before building the form, so
 * one list starts with the official already marked frequent and the other with the rest. Ticks in
 * both lists are applied by a single save. One test follows a save that succeeds, the other a save
 * the database refuses halfway.
 */
#include "capture/FrmSuscriptoresFrecuentes.h"
#include "app/Botones.h"
#include "support/SesionDePrueba.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class FrmSuscriptoresFrecuentesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s.c().ejecuta(
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'JOSÉ ÁLVAREZ', '001', '001', '001', 'H', '', 'SI', "
            "'087', '0001')");
        s.c().ejecuta(
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('003', 'BEATRIZ LUNA', '001', '001', '001', 'M', '', 'SI', "
            "'087', '0001')");
        // Puts 003 in the removal list from the start; 001 and 002 have no such row and are
        // offered for adding.
        s.c().ejecuta("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES ('001', '003')");
        forma = std::make_unique<FrmSuscriptoresFrecuentes>(s.sesion());
        forma->show();
        quitar = forma->findChild<QListWidget *>("LstFuncAEliminar");
        agregar = forma->findChild<QListWidget *>("LstFuncAAgregar");
        // A fatal failure here keeps the test body from running, so the tests use both pointers
        // unchecked.
        ASSERT_TRUE(quitar && agregar);
    }

    static QStringList textos(const QListWidget *lista)
    {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            r << lista->item(i)->text();
        return r;
    }

    void guarda() { QTest::mouseClick(forma->findChild<Botones::CmdGuardar *>("CmdGuardar")->boton(), Qt::LeftButton); }

    // Declared before the form so that it is destroyed after it: the form is built on this
    // session.
    SesionDePrueba s;
    std::unique_ptr<FrmSuscriptoresFrecuentes> forma;
    QListWidget *quitar = nullptr;
    QListWidget *agregar = nullptr;
};

// Guards against ticks applied to the wrong official and against ticks that survive a filter.
TEST_F(FrmSuscriptoresFrecuentesTest, AgregaYQuitaLoMarcado)
{
    EXPECT_EQ(textos(quitar), QStringList({"BEATRIZ LUNA - 003"}));
    EXPECT_EQ(textos(agregar), QStringList({"ANA PÉREZ - 001", "JOSÉ ÁLVAREZ - 002"}));

    agregar->item(0)->setCheckState(Qt::Checked);
    // Lower case and without the accent, yet it has to match "ÁLVAREZ".
    QTest::keyClicks(forma->findChild<QLineEdit *>("TxtNombre"), "alvarez");
    QTest::mouseClick(forma->findChild<QPushButton *>("CmdFiltrar"), Qt::LeftButton);
    EXPECT_EQ(textos(agregar), QStringList({"JOSÉ ÁLVAREZ - 002"})); // the tick on ANA is gone

    // Item 0 is now JOSÉ, as the filter left only him; before it, item 0 was ANA.
    agregar->item(0)->setCheckState(Qt::Checked);
    quitar->item(0)->setCheckState(Qt::Checked);
    guarda();
    EXPECT_EQ(textos(quitar), QStringList({"JOSÉ ÁLVAREZ - 002"}));
    // ANA is listed again although the filter text was never cleared, and BEATRIZ has moved over
    // from the other list.
    EXPECT_EQ(textos(agregar), QStringList({"ANA PÉREZ - 001", "BEATRIZ LUNA - 003"}));
    for (int i = 0; i < agregar->count(); ++i)
        EXPECT_EQ(agregar->item(i)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(s.prompts().vacio());
}

// Guards against a failed save that leaves part of it stored, shows the lists as if it worked, or drops the
// clerk's ticks.
TEST_F(FrmSuscriptoresFrecuentesTest, FallaNoGuardaNada)
{
    agregar->item(0)->setCheckState(Qt::Checked);
    quitar->item(0)->setCheckState(Qt::Checked);
    s.duenio().ejecuta("DROP TABLE FuncionariosFrecuentes");
    // The constraint refuses only 001, the official ticked for adding, so removing 003 could
    // succeed by itself.
    s.duenio().ejecuta("CREATE TABLE FuncionariosFrecuentes (CveArea varchar(3), CveFuncionario varchar(3),"
                  " CHECK (CveFuncionario <> '001'))");
    // Dropping the table lost this row; with it back, the count of 1 below shows that the removal
    // was undone too.
    s.c().ejecuta("INSERT INTO FuncionariosFrecuentes (CveArea, CveFuncionario) VALUES ('001', '003')");
    guarda();
    ASSERT_EQ(s.prompts().mostrados().size(), 1u);
    EXPECT_TRUE(s.prompts().ultimo().texto.startsWith(
        "La operación de almacenar no se realizó. Inténtelo nuevamente y si el error persiste, reportelo para"
        " asesorarle.\r\r"));
    EXPECT_EQ(textos(quitar), QStringList({"BEATRIZ LUNA - 003"}));
    EXPECT_EQ(s.c().valor("SELECT count(*) FROM FuncionariosFrecuentes").toInt(), 1);
    EXPECT_EQ(agregar->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(quitar->item(0)->checkState(), Qt::Checked);
}

} // namespace
