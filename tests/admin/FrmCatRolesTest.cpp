/*
 * Drives the role catalogue and the screen that grants options to a role, and checks the prompts,
 * the boxes and the tables behind them. The role tests cover the padding of keys, the way into the
 * options screen and the guards against a deletion. The grant tests take the database engine as a
 * parameter and follow a grant as far as the menus of a newly built main window. Answers are
 * queued before the click that asks for them, and SQL run while a screen is open plays the part of
 * another workstation.
 */
#include "ManejoDePantalla.h"

#include "admin/FrmCatRol_Opcion.h"
#include "admin/FrmCatRoles.h"
#include "shell/FrmInicial.h"

#include <QAction>
#include <QTimer>

namespace {

using R = Prompts::Respuesta;

class FrmCatRolesTest : public ::testing::Test {
protected:
    // Reads the table directly, past the screen. GuardiasAntesDeLaPregunta takes a text that is
    // not empty as proof that the role is still there.
    QString descripcionDe(const QString &clave)
    {
        return s.c().valor(QStringLiteral("SELECT Descripcion FROM Roles WHERE ClaveRol = ?"), {clave}).toString();
    }
    SesionDePrueba s;
};

// Guards against a short key stored or searched unpadded, and a five-character key changed.
TEST_F(FrmCatRolesTest, ClavesDeCincoConCerosDelante)
{
    struct Caso {
        QString tecleada, guardada;
    };
    // Keys are filled with zeros on the left up to five characters, letters included: "rol07" is
    // already full and stays, "7" gains four zeros and "ab" gains three.
    const std::vector<Caso> casos = {{QStringLiteral("rol07"), QStringLiteral("rol07")},
        {QStringLiteral("7"), QStringLiteral("00007")}, {QStringLiteral("ab"), QStringLiteral("000ab")}};
    Manejo<FrmCatRoles> p(s.sesion());
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields0")->maxLength(), 5);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.tecleada.toStdString());
        s.prompts().limpia();
        p.clic("CmdAgregar");
        p.escribe("txtFields0", caso.tecleada);
        p.escribe("txtFields1", QStringLiteral("ROL ") + caso.tecleada);
        p.clic("CmdGuardar");
        EXPECT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
        EXPECT_EQ(descripcionDe(caso.guardada), QStringLiteral("ROL ") + caso.tecleada);

        // The same short key once more. The refusal shows that the duplicate check uses the padded
        // key: a check for "7" as typed would find nothing, since the table holds "00007".
        p.clic("CmdAgregar");
        p.escribe("txtFields0", caso.tecleada);
        p.clic("CmdGuardar");
        EXPECT_EQ(
            s.prompts().ultimo().texto, "Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
        EXPECT_EQ(s.prompts().ultimo().titulo, "Tekamo");
        p.clic("CmdCancelar");

        // Moving to rol01 first takes the role just added off the screen. Otherwise the box could
        // still show its key and the second search would prove nothing.
        s.prompts().escribe(QStringLiteral("rol01"));
        p.clic("CmdBuscar");
        s.prompts().escribe(caso.tecleada);
        p.clic("CmdBuscar");
        EXPECT_EQ(p.hijo<QLineEdit>("txtFields0")->text(), caso.guardada);
        // The key the screen keeps for its row must be the padded one too, not the text typed into
        // the search.
        EXPECT_EQ(p.forma->claveGuardada(), QVariantList{caso.guardada});
    }
}

// Guards against the options screen opened for an unsaved or missing role, or for another role than the one
// shown.
TEST_F(FrmCatRolesTest, CmdMenuSoloConUnRolGuardadoEnConsulta)
{
    Manejo<FrmCatRoles> p(s.sesion());
    EXPECT_EQ(p.boton("CmdMenu")->text(), "Actualizar las opciones de éste Rol");
    EXPECT_TRUE(p.habilitado("CmdMenu"));
    // Adding, correcting and the open grid each disable the button, and leaving each of them
    // enables it again.
    p.clic("CmdAgregar");
    EXPECT_FALSE(p.habilitado("CmdMenu"));
    p.clic("CmdCancelar");
    EXPECT_TRUE(p.habilitado("CmdMenu"));
    p.clic("CmdCorregir");
    EXPECT_FALSE(p.habilitado("CmdMenu"));
    p.clic("CmdCancelar");
    p.clic("CmdConsultaTodo");
    EXPECT_FALSE(p.habilitado("CmdMenu"));
    p.clic("CmdCierraGrid");
    EXPECT_TRUE(p.habilitado("CmdMenu"));

    // The role shown has a grant; another role has another one.
    s.c().ejecuta(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol02', 'OTRO')"));
    s.c().ejecuta(QStringLiteral(
        "INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuProcesos', 'Procesos'), ('MnuOtro', 'Otro')"));
    s.c().ejecuta(QStringLiteral(
        "INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol01', 'MnuProcesos'), ('rol02', 'MnuOtro')"));
    QString rolDelHijo, opcionDelHijo;
    bool modal = false;
    // The click on CmdMenu does not return until the modal screen closes, so that screen has to be
    // read from inside its own event loop. The timer of 0 ms fires there, copies what the checks
    // need and closes the screen; the copies are compared once the click has returned.
    QTimer::singleShot(0, [&] {
        // When another window, or none, is the active modal one, the lambda leaves at once; modal
        // stays false and the first check after the click fails.
        auto *hijo = qobject_cast<FrmCatRol_Opcion *>(QApplication::activeModalWidget());
        if (!hijo)
            return;
        modal = hijo->isModal();
        rolDelHijo = hijo->findChild<QLineEdit *>(QStringLiteral("txtFields2"))->text();
        opcionDelHijo = hijo->findChild<QComboBox *>(QStringLiteral("cboMenu"))->currentText();
        QTest::mouseClick(hijo->findChild<QToolButton *>(QStringLiteral("CmdCerrar")), Qt::LeftButton);
    });
    p.clic("CmdMenu");
    EXPECT_TRUE(modal);
    EXPECT_EQ(rolDelHijo, "rol01");
    EXPECT_EQ(opcionDelHijo, "MnuProcesos");

    // With the last role deleted there is no role to hand over.
    s.c().ejecuta(QStringLiteral("DELETE FROM Rol_Opcion"));
    s.c().ejecuta(QStringLiteral("DELETE FROM Roles WHERE ClaveRol = 'rol02'"));
    // The users have to go too: a role that somebody holds is refused, as
    // GuardiasAntesDeLaPregunta shows with rol01, and the deletion below must go through.
    s.c().ejecuta(QStringLiteral("DELETE FROM Usuarios"));
    s.prompts().responde(R::Aceptar);
    p.clic("CmdEliminar");
    EXPECT_EQ(s.prompts().ultimo().texto, "Registro eliminado");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_FALSE(p.habilitado("CmdMenu"));
    // Cancelar on the empty table goes back to Empty.
    p.clic("CmdAgregar");
    p.clic("CmdCancelar");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_FALSE(p.habilitado("CmdCorregir"));
}

// Guards against a role deleted while options are granted to it or users hold it.
TEST_F(FrmCatRolesTest, GuardiasAntesDeLaPregunta)
{
    s.c().ejecuta(QStringLiteral(
        "INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol03', 'CAPTURISTA'), ('rol04', 'CON OPCIONES')"));
    s.c().ejecuta(QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuProcesos', 'Procesos')"));
    s.c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol04', 'MnuProcesos')"));
    Manejo<FrmCatRoles> p(s.sesion());
    // The two roles are held in different ways: rol04 by the grant inserted above, rol01 by its
    // users. Both must give the same refusal and keep their row.
    for (const char *rol : {"rol01", "rol04"}) {
        SCOPED_TRACE(rol);
        s.prompts().limpia();
        s.prompts().escribe(QString::fromLatin1(rol));
        p.clic("CmdBuscar");
        // With the prompts of the search cleared, the list compared below must hold the refusal
        // alone; a question asked before it would show up there.
        s.prompts().limpia();
        p.clic("CmdEliminar");
        EXPECT_EQ(
            s.prompts().textos(), QStringList{"Imposible eliminar Rol por existir asuntos registrados con esta clave"});
        EXPECT_EQ(s.prompts().ultimo().titulo, "Tekamo");
        EXPECT_FALSE(descripcionDe(QString::fromLatin1(rol)).isEmpty());
    }
}

// The role's grants, on both backends, down to the menus a user of the role finds enabled.
class FrmCatRol_OpcionTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // An engine that is not available skips the test before s is built, so no body runs with a
        // null session.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        s->c().ejecuta(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol03', 'CAPTURISTA')"));
        // The user holds rol03, and no option is granted to capt directly, so what changes this
        // user's menus in these tests is the grants of the role.
        s->c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, "
                                      "Alias, Activo) VALUES ('capt', '001', '000', '', 'CAPTURISTA', 'rol03',"
                                      " 'Capt', 'SI')"));
        s->c().ejecuta(QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuProcesos', 'Procesos'),"
                                      " ('MnuCapturaAsunto', 'Captura'), ('MnuCatalogos', 'Catálogos')"));
    }
    // The enabled state of the items in a main window built now for user "capt".
    std::map<QString, bool> menusDeCapt()
    {
        // The window is built while the session carries capt as its user, and the user is put back
        // afterwards because the screen under test works with the same session. Each call builds a
        // new window, so it reflects the grants as they are at that moment.
        const QString antes = s->sesion().CveUsuario;
        s->sesion().CveUsuario = QStringLiteral("capt");
        FrmInicial ventana(s->sesion());
        std::map<QString, bool> r;
        for (const char *m : {"MnuProcesos", "MnuCapturaAsunto", "MnuCatalogos"})
            r[QString::fromLatin1(m)] = ventana.menu(QString::fromLatin1(m))->isEnabled();
        s->sesion().CveUsuario = antes;
        return r;
    }
    std::unique_ptr<SesionDePrueba> s;
};

// Guards against a grant stored twice, a duplicate missed because another workstation wrote it,
// and a success message for a grant that was already gone.
TEST_P(FrmCatRol_OpcionTest, OtorgaRechazaDuplicadosYRevocaSoloLoOtorgado)
{
    const QString existente
        = QStringLiteral("Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
    Manejo<FrmCatRol_Opcion> p(s->sesion(), QStringLiteral("rol03"));
    EXPECT_EQ(p.forma->windowTitle(), "Actualización al catálogo de roles y opciones");
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields2")->text(), "rol03");
    EXPECT_TRUE(p.hijo<QLineEdit>("txtFields2")->isReadOnly());
    // The options come sorted by key, not in the order SetUp inserted them, which was MnuProcesos,
    // MnuCapturaAsunto, MnuCatalogos.
    EXPECT_EQ(p.elementos("cboMenu"), (QStringList{"MnuCapturaAsunto", "MnuCatalogos", "MnuProcesos"}));
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Vacio);
    EXPECT_FALSE(p.habilitado("CmdEliminar"));

    // Adds one grant and checks its only message. A refused one is left through Cancelar so that
    // the next call can begin with CmdAgregar again. Corregir stays disabled either way: a grant
    // is given or revoked, not edited.
    auto otorga = [&](const char *menu, const QString &aviso) {
        SCOPED_TRACE(menu);
        s->prompts().limpia();
        p.clic("CmdAgregar");
        p.elige("cboMenu", QString::fromLatin1(menu));
        p.clic("CmdGuardar");
        EXPECT_EQ(s->prompts().textos(), QStringList{aviso});
        EXPECT_EQ(s->prompts().ultimo().titulo, "Tekamo");
        if (aviso == existente)
            p.clic("CmdCancelar");
        EXPECT_FALSE(p.habilitado("CmdCorregir"));
    };
    otorga("MnuProcesos", QStringLiteral("Registro añadido"));
    otorga("MnuCapturaAsunto", QStringLiteral("Registro añadido"));
    otorga("MnuCapturaAsunto", existente);
    // Granted by another workstation after this screen was opened.
    s->c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuCatalogos')"));
    // The row was written behind the screen's back, so the refusal cannot come from what the
    // screen had read when it opened.
    otorga("MnuCatalogos", existente);
    // Two grants saved through the screen and one inserted by SQL make 3; the two refused ones
    // added nothing.
    EXPECT_EQ(s->c().valor(QStringLiteral("SELECT count(*) FROM Rol_Opcion WHERE ClaveRol = 'rol03'")).toInt(), 3);
    EXPECT_EQ(menusDeCapt(),
        (std::map<QString, bool>{{"MnuProcesos", true}, {"MnuCapturaAsunto", true}, {"MnuCatalogos", true}}));

    // The list stays locked after the cancels above: the grant to revoke is found by the search.
    EXPECT_FALSE(p.hijo<QComboBox>("cboMenu")->isEnabled());
    auto muestra = [&](const char *menu) {
        s->prompts().escribe(QString::fromLatin1(menu));
        p.clic("CmdBuscar");
        EXPECT_EQ(p.hijo<QComboBox>("cboMenu")->currentText(), menu);
    };
    // Expects two prompts in this order: the question with the key in place of %1, as in "Confirma
    // la eliminación de la clave MnuCapturaAsunto ?", and then the outcome passed in aviso.
    auto revoca = [&](const char *menu, const QString &aviso) {
        SCOPED_TRACE(menu);
        s->prompts().limpia();
        s->prompts().responde(R::Aceptar);
        p.clic("CmdEliminar");
        EXPECT_EQ(s->prompts().textos(),
            (QStringList{QStringLiteral("Confirma la eliminación de la clave %1 ?").arg(menu), aviso}));
        EXPECT_EQ(s->prompts().ultimo().titulo, "Tekamo");
    };
    muestra("MnuCapturaAsunto");
    revoca("MnuCapturaAsunto", QStringLiteral("Registro eliminado"));
    // Revoked meanwhile by another workstation: nothing to remove.
    muestra("MnuCatalogos");
    // Deleted only after the screen has shown it. The question is therefore still asked, and it is
    // the deletion itself that finds no row.
    s->c().ejecuta(QStringLiteral("DELETE FROM Rol_Opcion WHERE Menu = 'MnuCatalogos'"));
    revoca("MnuCatalogos", QStringLiteral("Clave inexistente en el catálogo"));
    EXPECT_EQ(menusDeCapt(),
        (std::map<QString, bool>{{"MnuProcesos", true}, {"MnuCapturaAsunto", false}, {"MnuCatalogos", false}}));
    // No queued answer is left over, so each search and each question that was expected did take
    // place.
    EXPECT_TRUE(s->prompts().sinRespuestasPendientes());
}

// Guards against the option list open to picking after a cancel, before the next Agregar: only Agregar opens it
// again, and a saved grant leaves it open.
TEST_P(FrmCatRol_OpcionTest, ListaCerradaTrasCancelarHastaAgregar)
{
    // One grant exists beforehand, so that the cancel below has a row to go back to.
    s->c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuProcesos')"));
    Manejo<FrmCatRol_Opcion> p(s->sesion(), QStringLiteral("rol03"));
    QComboBox *lista = p.hijo<QComboBox>("cboMenu");
    EXPECT_TRUE(lista->isEnabled());
    p.clic("CmdAgregar");
    EXPECT_TRUE(lista->isEnabled());
    // The cancel must drop this choice: the list goes from MnuCatalogos back to MnuProcesos, the
    // grant that is stored.
    p.elige("cboMenu", QStringLiteral("MnuCatalogos"));
    p.clic("CmdCancelar");
    EXPECT_EQ(lista->currentText(), "MnuProcesos");
    EXPECT_FALSE(lista->isEnabled());
    // Neither the search, nor the grid, nor a delete opens it.
    s->prompts().escribe(QStringLiteral("MnuProcesos"));
    p.clic("CmdBuscar");
    EXPECT_FALSE(lista->isEnabled());
    p.clic("CmdConsultaTodo");
    p.clic("CmdCierraGrid");
    EXPECT_FALSE(lista->isEnabled());
    p.clic("CmdAgregar");
    EXPECT_TRUE(lista->isEnabled());
    p.elige("cboMenu", QStringLiteral("MnuCatalogos"));
    s->prompts().limpia();
    p.clic("CmdGuardar");
    EXPECT_EQ(s->prompts().textos(), QStringList{"Registro añadido"});
    EXPECT_TRUE(lista->isEnabled());
    // Picking in the list left open by a save does not begin an edit: the screen stays in
    // Consulta.
    p.elige("cboMenu", QStringLiteral("MnuProcesos"));
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Consulta);
}

// Runs the tests of this fixture with the engines as its parameter; without an instantiation their
// bodies would not run.
VELTA_EN_AMBOS_MOTORES(FrmCatRol_OpcionTest);

// Guards against a grant written for no role when none was handed over.
TEST(FrmCatRol_OpcionSinRol, GuardarNoHaceNada)
{
    SesionDePrueba s;
    s.c().ejecuta(QStringLiteral("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuProcesos', 'Procesos')"));
    // The empty string stands for the role that was not handed over. The save must then end in
    // silence, with no prompt shown and no row written.
    Manejo<FrmCatRol_Opcion> p(s.sesion(), QString());
    p.clic("CmdAgregar");
    p.elige("cboMenu", QStringLiteral("MnuProcesos"));
    p.clic("CmdGuardar");
    EXPECT_TRUE(s.prompts().vacio());
    EXPECT_EQ(s.c().valor(QStringLiteral("SELECT count(*) FROM Rol_Opcion")).toInt(), 0);
}

} // namespace
