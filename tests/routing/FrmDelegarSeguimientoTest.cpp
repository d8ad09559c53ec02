/*
 * Drives the delegation form with clicks and typed lookups against a test database, and compares
 * its prompts, its widgets and the rows of Turno_AreaInterna with what is expected. SetUp seeds
 * the catalog and two matters and then shows the form. A test looks a matter up with muestra, sets
 * the ticks with marca, saves with guarda and reads the outcome through mensaje, marcadas and
 * guardadas. Prompts pile up in the session's scripted prompts, so a test clears them just before
 * the step whose prompts it compares.
 */
#include "routing/FrmDelegarSeguimiento.h"

#include "app/Botones.h"
#include "app/Prompts.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Icono = Prompts::Icono;

QString anio()
{
    // Seeded matters and lookups both take their year from here, so a lookup finds what was
    // inserted whatever year the tests run in.
    return QString::number(QDate::currentDate().year());
}

// Area "001" (the user's) with internal areas 000 Jefatura, 001 OFICINA, 002 ARCHIVO and 003 JURÍDICO. Matter
// "00020" of the area is routed with OFICINA and JURÍDICO responsible; "00030" of area "002" is routed to ours
// with ARCHIVO responsible (owner "001").
class FrmDelegarSeguimientoTest : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // The skip returns from SetUp before a session exists, and gtest then leaves out the test
        // body, so nothing touches the null s and forma.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        // The current year may already be in the session's data; asking first keeps the insert
        // from adding it a second time.
        if (!c().existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {anio()}))
            c().ejecuta(QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES (?, ?)"), {anio(), anio()});
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('001', '002', 'ARCHIVO', '')"));
        c().ejecuta(QStringLiteral("INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES "
                                   "('001', '003', 'JURÍDICO', '')"));
        // The last list names the responsible internal areas, so 00020 starts with the set that
        // guardadas reports as "001/001" and "001/003".
        insertaAsuntoTurnado(c(), QStringLiteral("00020"), anio(), QStringLiteral("001"),
            {QStringLiteral("001"), QStringLiteral("003")});
        // No responsible areas are given here, because the row that follows needs a capturing area
        // (002) different from the owner (001).
        insertaAsuntoTurnado(c(), QStringLiteral("00030"), anio(), QStringLiteral("002"), {});
        c().ejecuta(QStringLiteral("INSERT INTO Turno_AreaInterna (Folio, Anio, CveAreaEnt, CveArea, CveAreaInt)"
                                   " VALUES ('00030', ?, '002', '001', '002')"),
            {anio()});
        // The form is built on the session, so the session has to come first.
        forma = std::make_unique<FrmDelegarSeguimiento>(s->sesion());
        forma->show();
        forma->activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so no test clicks on a window
        // that never became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
    }

    Conexion &c() { return s->c(); }
    ScriptedPrompts &prompts() { return s->prompts(); }
    // Finds a child by object name and type. EXPECT is used because the ASSERT macros can't stand
    // in a function that returns a value; the failure prints the name that was not found. The
    // default type serves checks that need nothing beyond QWidget, such as isVisible.
    template <typename T = QWidget> T *hijo(const char *nombre) const
    {
        T *w = forma->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    DatosCapturaInicial *panel() const { return hijo<DatosCapturaInicial>("DatosCapturaInicial"); }
    QListWidget *lista() const { return hijo<QListWidget>("LstAreasInternas"); }
    // Tells whether the delegation tab (index 1) is offered at all, not whether it is the current
    // one.
    bool pestanaVisible() const { return hijo<QTabWidget>("SSTDelegarSeguimiento")->isTabVisible(1); }
    QString mensaje() const { return hijo<QLabel>("LblMensajeAUsuario")->text(); }
    bool guardarHabilitado() const { return hijo<Botones::CmdGuardar>("CmdGuardar")->Enabled(); }

    // Looks a matter up as the user would: area first, then folio and year. The area is picked
    // only when the combo's last three characters differ from it. For "002" the entry wanted is
    // the one whose text ends in " - 002".
    void muestra(const QString &folio, const QString &area = QStringLiteral("001"))
    {
        auto *areas = panel()->findChild<CmbClaveDescrip *>(QStringLiteral("CmbAreas"));
        if (areas->ClaveDerecha(3) != area) {
            QComboBox *lista = areas->findChild<QComboBox *>();
            eligeDeLaLista(lista, lista->findText(QStringLiteral(" - ") + area, Qt::MatchEndsWith));
        }
        consultaEnPanel(panel(), panel()->CveAreaQTurnaAsunto(), folio, anio());
    }
    // The names come in list order, not in the order they were ticked, so expected lists must
    // follow the order of the catalog.
    QStringList marcadas() const
    {
        QStringList r;
        for (int i = 0; i < lista()->count(); ++i)
            if (lista()->item(i)->checkState() == Qt::Checked)
                r << lista()->item(i)->text();
        return r;
    }
    // On the delegation tab, where the list is.
    void marca(const QStringList &nombres)
    {
        auto *pestanas = hijo<QTabWidget>("SSTDelegarSeguimiento");
        if (pestanas->currentIndex() != 1)
            eligePestania(pestanas, 1);
        // Goes through the whole list and unticks what is not named, so the ticks end up being
        // exactly nombres; marca({}) clears them all. A name that is not in the list is passed
        // over without a failure.
        for (int i = 0; i < lista()->count(); ++i)
            marcaEnLaLista(lista(), i, nombres.contains(lista()->item(i)->text()));
    }
    // The save button is visible only on the delegation tab, so that tab is brought forward before
    // the click.
    void guarda()
    {
        auto *pestanas = hijo<QTabWidget>("SSTDelegarSeguimiento");
        if (pestanas->currentIndex() != 1)
            eligePestania(pestanas, 1);
        QTest::mouseClick(hijo<Botones::CmdGuardar>("CmdGuardar")->boton(), Qt::LeftButton);
    }
    // The stored responsible internal areas of the matter owned by area "001", as "CveAreaEnt/CveAreaInt".
    QStringList guardadas(const QString &folio)
    {
        QStringList r;
        // CveAreaEnt is returned rather than filtered on, so a row saved under the wrong capturing
        // area shows up in the comparison. The ORDER BY makes the result independent of the order
        // of insertion.
        auto q = c().consulta(QStringLiteral("SELECT CveAreaEnt, CveAreaInt FROM Turno_AreaInterna WHERE Folio = ?"
                                             " AND Anio = ? AND CveArea = '001' ORDER BY CveAreaInt"),
            {folio, anio()});
        while (q.next())
            r << q.value(0).toString() + QLatin1Char('/') + q.value(1).toString();
        return r;
    }

    // Members are destroyed in reverse order, so the form goes before the session it was built on.
    std::unique_ptr<SesionDePrueba> s;
    std::unique_ptr<FrmDelegarSeguimiento> forma;
};

// Guards against a status answered with the wrong box, or the delegation offered for a matter past routing.
TEST_P(FrmDelegarSeguimientoTest, RespuestaPorEstatus)
{
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Delegar seguimiento a una de las áreas internas"));
    EXPECT_FALSE(pestanaVisible());
    // texto is expected twice for each status: as the single prompt and as the message left on the
    // form.
    const struct {
        const char *folio;
        QString segui;
        QString texto;
        Icono icono;
    } casos[] = {
        {"00041", QStringLiteral("PARATURNAR"), QStringLiteral("Asunto en espera de ser turnado."), Icono::Ninguno},
        {"00042", QStringLiteral("ACEPTADO"),
            QStringLiteral("No es posible hacer cambios porque el asunto está en seguimiento."), Icono::Critico},
        {"00043", QStringLiteral("CONRESPUESTA"),
            QStringLiteral("No es posible hacer cambios porque el asunto está en seguimiento."), Icono::Critico},
        {"00044", QStringLiteral("CONCLUIDOA"),
            QStringLiteral("No es posible hacer cambios porque el asunto está concluido."), Icono::Critico},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.folio);
        insertaAsuntoTurnado(c(), QString::fromLatin1(caso.folio), anio(), QStringLiteral("001"), {},
            {{QStringLiteral("CveEstatusSegui"), caso.segui}});
        // Drops the prompts of the previous case, so the comparison below sees only those of this
        // lookup.
        prompts().limpia();
        muestra(QString::fromLatin1(caso.folio));
        // Fatal, so that ultimo() is read only once a prompt is known to exist.
        ASSERT_EQ(prompts().textos(), QStringList{caso.texto});
        EXPECT_EQ(prompts().ultimo().icono, caso.icono);
        EXPECT_EQ(mensaje(), caso.texto);
        EXPECT_FALSE(pestanaVisible());
        EXPECT_FALSE(guardarHabilitado());
    }
    // The same form has just refused four matters; a routed one must still bring back the tab, the
    // ticks and the save button.
    prompts().limpia();
    muestra(QStringLiteral("00020"));
    EXPECT_TRUE(prompts().vacio());
    EXPECT_TRUE(pestanaVisible());
    EXPECT_TRUE(guardarHabilitado());
    EXPECT_EQ(marcadas(), QStringList({"OFICINA", "JURÍDICO"}));
    EXPECT_EQ(
        mensaje(), QStringLiteral("Realice las modificaciones y haga clic en guardar para almacenar los cambios."));
    // "&Guardar" shows only on the delegation tab.
    auto *pestanas = hijo<QTabWidget>("SSTDelegarSeguimiento");
    eligePestania(pestanas, 0);
    EXPECT_FALSE(hijo("CmdGuardar")->isVisible());
    eligePestania(pestanas, 1);
    EXPECT_TRUE(hijo("CmdGuardar")->isVisible());
}

// Guards against a save without ticks deleting the set, a set added to instead of replaced, an insert failure
// leaving the set half-replaced, and another area's matter recorded under the wrong owner or capturing area.
TEST_P(FrmDelegarSeguimientoTest, GuardaElConjunto)
{
    // Has to be in the catalog before the lookup, since the test needs EXTRA as an entry it can
    // tick.
    c().ejecuta(QStringLiteral(
        "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '004', 'EXTRA', '')"));
    muestra(QStringLiteral("00020"));
    marca({});
    prompts().limpia();
    guarda();
    EXPECT_EQ(prompts().textos(),
        QStringList{
            QStringLiteral("Falta seleccionar al menos una de las áreas internas a la que delegará el asunto. :(")});
    EXPECT_EQ(guardadas(QStringLiteral("00020")), QStringList({"001/001", "001/003"}));

    // An internal area removed from the catalog while ticked: the insert fails, the old set stays whole.
    marca({QStringLiteral("Jefatura"), QStringLiteral("EXTRA")});
    // Jefatura remains valid beside the missing EXTRA. A save that was not undone as a whole could
    // leave "001/000" stored or the old pair deleted.
    c().ejecuta(QStringLiteral("DELETE FROM AreasInternas WHERE CveArea = '001' AND CveAreaInt = '004'"));
    prompts().limpia();
    guarda();
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    // Only the opening of the message is compared; the text after the line break is left open.
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(
        QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente y si el error persiste,"
                       " reportelo para asesorarle..\r\n")));
    EXPECT_EQ(guardadas(QStringLiteral("00020")), QStringList({"001/001", "001/003"}));
    EXPECT_TRUE(guardarHabilitado());

    // Saves again without a new lookup, which the enabled button allows. EXTRA gets unticked here,
    // so this time the insert can succeed.
    marca({QStringLiteral("Jefatura")});
    prompts().limpia();
    guarda();
    EXPECT_TRUE(prompts().vacio());
    EXPECT_EQ(guardadas(QStringLiteral("00020")), QStringList({"001/000"}));
    EXPECT_EQ(mensaje(), QStringLiteral("Los datos han sido guardados correctamente. ;)"));
    EXPECT_FALSE(guardarHabilitado());
    // Nothing of the matter itself was written.
    EXPECT_EQ(
        c().valor(QStringLiteral("SELECT CveEstatusSegui FROM DetalleDelAsunto WHERE Folio = '00020'")).toString(),
        QStringLiteral("TURNADOA"));

    // "&Otro Reg" and a matter of another area routed to ours: its capturing area kept, ours the owner.
    QTest::mouseClick(hijo<Botones::CmdCambiaRegistro>("CmdCambiarRegistro")->boton(), Qt::LeftButton);
    EXPECT_FALSE(pestanaVisible());
    muestra(QStringLiteral("00030"), QStringLiteral("002"));
    EXPECT_EQ(marcadas(), QStringList({"ARCHIVO"}));
    marca({QStringLiteral("OFICINA")});
    guarda();
    // The seeded "002/002" is replaced: 002 is still the capturing area and 001 is now OFICINA.
    EXPECT_EQ(guardadas(QStringLiteral("00030")), QStringList({"002/001"}));
}

// Guards against a delegation written over a matter another workstation moved on since it was shown, and
// against the refused delegation left on offer: the matter is then shown as a new lookup shows it.
TEST_P(FrmDelegarSeguimientoTest, CambiadoDesdeOtraEstacion)
{
    muestra(QStringLiteral("00020"));
    // Plays the other workstation. It must run after muestra, so that the form still offers a
    // delegation the stored status no longer allows.
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET CveEstatusSegui = 'ACEPTADO' WHERE Folio = '00020'"));
    marca({QStringLiteral("Jefatura")});
    prompts().limpia();
    guarda();
    // The order matters: first the notice that the matter changed, then the refusal that a lookup
    // of an ACEPTADO matter gives.
    EXPECT_EQ(prompts().textos(),
        QStringList({Mensajes::AsuntoModificado,
            QStringLiteral("No es posible hacer cambios porque el asunto está en seguimiento.")}));
    EXPECT_EQ(guardadas(QStringLiteral("00020")), QStringList({"001/001", "001/003"}));
    EXPECT_FALSE(pestanaVisible());
    EXPECT_FALSE(guardarHabilitado());
}

} // namespace

VELTA_EN_AMBOS_MOTORES(FrmDelegarSeguimientoTest);
