/*
 * Edits the ConfiguracionAcceso row through its panel and checks both what is stored and how the
 * next start-up reacts to it. The fixture opens the panel on a test session and works its widgets;
 * results are read back with sp_SQWConfiguracion or plain SQL, and arranca runs Arranque::Main on
 * the same database. The later tests cover a missing or incomplete row and two panels open at
 * once, where saving from outdated values is refused. The engine is a parameter, as in the user
 * catalog tests.
 */
#include "ManejoDePantalla.h"

#include "admin/FrmPanelDeConfig.h"
#include "db/FilasIniciales.h"
#include "db/Version.h"
#include "db/procedures/Acceso.h"
#include "shell/Arranque.h"
#include "shell/FrmAcceso.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

using D = Arranque::Desenlace;

class FrmPanelDeConfigTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        // Has to come before the UPDATE, which would match nothing without a row and leave
        // Mensaje1 lacking the text that the tests look for.
        aseguraConfiguracionAcceso(s->c());
        s->c().ejecuta(QStringLiteral("UPDATE ConfiguracionAcceso SET Mensaje1 = 'Respaldo nocturno'"));
    }

    std::unique_ptr<FrmPanelDeConfig> abre()
    {
        auto panel = std::make_unique<FrmPanelDeConfig>(s->sesion());
        panel->show();
        return panel;
    }
    template <typename T> static T *hijo(const FrmPanelDeConfig &p, const char *nombre)
    {
        return p.findChild<T *>(QLatin1String(nombre));
    }
    // Fills the panel and presses Aceptar.
    void guarda(const QDate &fecha, const QString &criticidad, bool acceso)
    {
        auto p = abre();
        if (hijo<QDateEdit>(*p, "DTPFechaUltimaVersion")->date() != fecha)
            eligeFecha(hijo<QDateEdit>(*p, "DTPFechaUltimaVersion"), fecha);
        escribeEn(hijo<QComboBox>(*p, "CmbCriticidad"), criticidad);
        // A press toggles the box, so it is pressed only when its state is not the wanted one.
        // After the first case has closed access, the second presses it open and the third leaves
        // it alone.
        if (hijo<QCheckBox>(*p, "ChkAcceso")->isChecked() != acceso)
            pulsa(hijo<QCheckBox>(*p, "ChkAcceso"));
        // A failed ASSERT returns from this helper alone, before Aceptar is pressed; the caller
        // goes on and then finds no success prompt.
        ASSERT_EQ(hijo<QCheckBox>(*p, "ChkAcceso")->isChecked(), acceso);
        QTest::mouseClick(hijo<QPushButton>(*p, "CmdAceptar"), Qt::LeftButton);
    }
    // Starts the program on the same database, as another workstation would; its session owns the prompts.
    Arranque::Resultado arranca(ScriptedPrompts *prompts)
    {
        Arranque::Opciones opciones;
        opciones.esperaSplashMs = 0;
        // Should the login window appear, a zero timer rejects it as soon as its event loop runs;
        // otherwise the test would wait for a user.
        opciones.alMostrarAcceso
            = [](FrmAcceso &acceso) { QTimer::singleShot(0, &acceso, [&acceso] { acceso.reject(); }); };
        return Arranque::Main(s->base().conecta(), std::unique_ptr<Prompts>(prompts), opciones);
    }

    std::unique_ptr<SesionDePrueba> s;
};

// Guards against a saved gate that the next start-up does not obey, a save that touches the notice, and a
// success reported for a save that did not happen.
TEST_P(FrmPanelDeConfigTest, LoGuardadoLoObedeceElSiguienteArranque)
{
    // Lies 30 days after the program's own version date, so the saved row announces a newer
    // version in each case.
    const QDate otra = FechaVersionDelPrograma().addDays(30);
    struct Caso {
        const char *porque;
        QString criticidad;
        bool acceso;
        std::optional<Prompts::Respuesta> respuesta;
        D desenlace;
        QString inicio; // how the one prompt of the start-up begins
    };
    // The first case meets a newer version too but must end as closed access. Its prefix contains
    // the notice written in SetUp, so start-up has to show the stored text.
    const std::vector<Caso> casos = {
        {"access closed", QStringLiteral("3"), false, {}, D::AccesoCerrado,
            QStringLiteral("No es posible acceder a VELTA en estos momentos.\r\rRespaldo nocturno\r\r")},
        {"criticality 1 ends", QStringLiteral("1"), true, {}, D::VersionObligatoria,
            QStringLiteral("Existe una nueva versión actualizada de VELTA")},
        {"criticality 2, No ends", QStringLiteral("2"), true, Prompts::Respuesta::No, D::VersionRechazada,
            QStringLiteral("!Advertencia:! Existe una nueva versión de VELTA")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        s->prompts().limpia();
        guarda(otra, caso.criticidad, caso.acceso);
        EXPECT_EQ(s->prompts().textos(), QStringList{"Actualización exitosa"});
        EXPECT_EQ(s->prompts().ultimo().titulo, "VELTA");
        const auto g = sp_SQWConfiguracion(s->c());
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Criticidad, caso.criticidad.toInt());
        EXPECT_EQ(g->FechaUltimaVersion.date(), otra);
        EXPECT_EQ(g->Acceso, caso.acceso);
        // The helper never touches the notice, so it must come through each save as SetUp wrote
        // it.
        EXPECT_EQ(g->Mensaje1, "Respaldo nocturno");

        auto *prompts = new ScriptedPrompts;
        if (caso.respuesta)
            prompts->responde(*caso.respuesta);
        // `r` has to stay alive while `prompts` is read: the session it carries owns that object,
        // and the raw pointer would dangle after it.
        const Arranque::Resultado r = arranca(prompts);
        EXPECT_EQ(r.desenlace, caso.desenlace);
        ASSERT_EQ(prompts->mostrados().size(), 1u);
        EXPECT_TRUE(prompts->ultimo().texto.startsWith(caso.inicio)) << prompts->ultimo().texto.toStdString();
    }
}

// Guards against a panel that, on a missing or incomplete row, would close access on its next save, and a save
// without a row reported as done.
TEST_P(FrmPanelDeConfigTest, SinRenglonMuestraLoAbiertoYLoInserta)
{
    s->c().ejecuta(QStringLiteral("UPDATE ConfiguracionAcceso SET Acceso = NULL, Criticidad = NULL"));
    {
        auto p = abre();
        // A NULL Acceso shows as ticked, so a save cannot close access by omission. A NULL
        // Criticidad shows as blank, and the save below is refused until it is filled in.
        EXPECT_TRUE(hijo<QCheckBox>(*p, "ChkAcceso")->isChecked());
        EXPECT_TRUE(hijo<QComboBox>(*p, "CmbCriticidad")->currentText().isEmpty());
        EXPECT_EQ(hijo<QLabel>(*p, "LblMensaje")->text(), "Diseño");
        QTest::mouseClick(hijo<QPushButton>(*p, "CmdAceptar"), Qt::LeftButton);
        EXPECT_EQ(s->prompts().textos(), QStringList{"Falta especificar valor"});
    }
    s->c().ejecuta(QStringLiteral("DELETE FROM ConfiguracionAcceso"));
    s->prompts().limpia();
    {
        auto p = abre();
        // Without a row there is no date to show, so the panel falls back on the session's version
        // date.
        EXPECT_EQ(hijo<QDateEdit>(*p, "DTPFechaUltimaVersion")->date(), s->sesion().FechaVersion);
        EXPECT_TRUE(hijo<QCheckBox>(*p, "ChkAcceso")->isChecked());
        auto *combo = hijo<QComboBox>(*p, "CmbCriticidad");
        const std::vector<std::pair<QString, QString>> mensajes
            = {{QStringLiteral("1"), QStringLiteral("Es necesario actualizar versión de Ombrix")},
                {QStringLiteral("2"), QStringLiteral("Es posible continuar sin problema.")},
                {QStringLiteral("3"), QStringLiteral("No es posible acceder a Ombrix.")}};
        for (const auto &[criticidad, mensaje] : mensajes) {
            eligeDeLaLista(combo, combo->findText(criticidad));
            EXPECT_EQ(hijo<QLabel>(*p, "LblMensaje")->text(), mensaje);
        }
        // Only digits can be typed.
        escribeEn(combo, QStringLiteral("5x'"));
        // The letter and the apostrophe are dropped as they are typed. The 5 stays although it is
        // not one of the three values with a message above, and it is saved below.
        EXPECT_EQ(combo->currentText(), "5");
        QTest::mouseClick(hijo<QPushButton>(*p, "CmdAceptar"), Qt::LeftButton);
        EXPECT_EQ(s->prompts().textos(), QStringList{"Actualización exitosa"});
    }
    // The table was emptied before, so a count of 1 means that the save inserted a row, with
    // access open and the typed 5.
    EXPECT_EQ(s->c()
                  .valor(QStringLiteral("SELECT count(*) FROM ConfiguracionAcceso WHERE Acceso = 1 AND Criticidad = 5"))
                  .toInt(),
        1);

    // Cerrar and Esc leave without saving.
    auto p = abre();
    pulsa(hijo<QCheckBox>(*p, "ChkAcceso"));
    // Makes sure there is an unsaved change for Esc to discard; without one, the final check on
    // the stored value would prove nothing.
    ASSERT_FALSE(hijo<QCheckBox>(*p, "ChkAcceso")->isChecked());
    QTest::keyClick(p.get(), Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(s->c().valor(QStringLiteral("SELECT Acceso FROM ConfiguracionAcceso")).toInt(), 1);
}

// Guards against two administrators silently undoing each other's gate: the panel opened before the other's
// save writes nothing, says so and shows the gate as it stands; saved from there, it goes through.
TEST_P(FrmPanelDeConfigTest, LaSegundaEstacionNoDeshaceLaPrimera)
{
    auto otra = s->otraEstacion();
    // Both panels are opened before either saves, so they start from the same stored values.
    auto primera = abre();
    auto segunda = std::make_unique<FrmPanelDeConfig>(otra->sesion());
    segunda->show();

    escribeEn(hijo<QComboBox>(*primera, "CmbCriticidad"), QStringLiteral("2"));
    QTest::mouseClick(hijo<QPushButton>(*primera, "CmdAceptar"), Qt::LeftButton);
    EXPECT_EQ(s->prompts().textos(), QStringList{"Actualización exitosa"});

    pulsa(hijo<QCheckBox>(*segunda, "ChkAcceso"));
    escribeEn(hijo<QComboBox>(*segunda, "CmbCriticidad"), QStringLiteral("3"));
    QTest::mouseClick(hijo<QPushButton>(*segunda, "CmdAceptar"), Qt::LeftButton);
    EXPECT_EQ(otra->prompts().textos(), QStringList{Mensajes::RegistroModificado});
    auto g = sp_SQWConfiguracion(s->c());
    ASSERT_TRUE(g);
    // The second panel asked for criticality 3 with access closed; the row still holds the first
    // panel's 2 with access open.
    EXPECT_EQ(g->Criticidad, 2);
    EXPECT_EQ(g->Acceso, true);
    // The refused panel has dropped its own entries and loaded the stored row, which is what lets
    // the saves in the loop succeed.
    EXPECT_EQ(hijo<QComboBox>(*segunda, "CmbCriticidad")->currentText(), "2");
    EXPECT_TRUE(hijo<QCheckBox>(*segunda, "ChkAcceso")->isChecked());

    // From the gate as it stands, twice: what was written is what the panel compares with.
    for (const char *criticidad : {"3", "1"}) {
        otra->prompts().limpia();
        escribeEn(hijo<QComboBox>(*segunda, "CmbCriticidad"), QString::fromLatin1(criticidad));
        QTest::mouseClick(hijo<QPushButton>(*segunda, "CmdAceptar"), Qt::LeftButton);
        EXPECT_EQ(otra->prompts().textos(), QStringList{"Actualización exitosa"});
        EXPECT_EQ(sp_SQWConfiguracion(s->c())->Criticidad, QString::fromLatin1(criticidad).toInt());
    }
    // The first panel still shows criticality 2.
    s->prompts().limpia();
    // Nothing was edited in this panel since its save, yet it is refused: it still compares with 2
    // while the row now holds 1.
    QTest::mouseClick(hijo<QPushButton>(*primera, "CmdAceptar"), Qt::LeftButton);
    EXPECT_EQ(s->prompts().textos(), QStringList{Mensajes::RegistroModificado});
    EXPECT_EQ(sp_SQWConfiguracion(s->c())->Criticidad, 1);
    primera.reset();
    segunda.reset();
}

VELTA_EN_AMBOS_MOTORES(FrmPanelDeConfigTest);

} // namespace
