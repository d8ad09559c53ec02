/*
 * Exercises two data panels, DatosInteresado and DatosFuncionario, in a host dialog over seeded
 * tables. The first is an entry form, checked for its default state, its typing limits and how it
 * is cleared. The second looks an official up when one is picked or the combo is left, and fills
 * labels and remembered keys from the row found. Both fixtures insert their rows before the panel
 * loads its lists, and both read results through getters and named child widgets.
 */
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosFuncionario.h"
#include "controls/DatosInteresado.h"
#include "controls/PruebaDeControles.h"
#include "support/SesionDePrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

namespace {

// Hosts the entry form with one state added to the table, so that a test can choose a state other
// than the default one.
class DatosInteresadoTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        bd().ejecuta(
            QStringLiteral("INSERT INTO EstadosRepublica (CveEstadoRepublica, Nombre) VALUES ('AB', 'ALTO BOSQUE')"));
        panel = aloja<DatosInteresado>(QStringLiteral("DatosInteresado"));
        // Called after the state has been inserted, so that the combo can offer it.
        panel->PreparaControl();
        muestra();
    }

    DatosInteresado *panel = nullptr;
};

// Guards the home-state default (not an item, its last two characters are the key) and the cleared state.
TEST_P(DatosInteresadoTest, EstadoPorOmisionYLimpieza)
{
    auto *estado = hijo<CmbClaveDescrip>("CmbEstado");
    EXPECT_EQ(estado->ListCount(), 2);
    EXPECT_EQ(estado->Text(), QStringLiteral("Norvalia KX"));
    EXPECT_EQ(panel->CveEstadoRep(), QStringLiteral("KX"));
    // An empty postal code reads as five blanks, not as an empty string. A partial one keeps its
    // blanks as well, so 290 reads "290  " below.
    EXPECT_EQ(panel->CodigoPostal(), QStringLiteral("     "));

    auto *listaDeEstados = estado->findChild<QComboBox *>();
    // Moves away from the default first, as otherwise clearing could not be seen to restore it.
    eligeDeLaLista(listaDeEstados, listaDeEstados->findText(QStringLiteral("AB"), Qt::MatchEndsWith));
    panel->EstableceDatos(QStringLiteral("ANA"), QStringLiteral("CALLE 5"), QStringLiteral("CENTRO"));
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("MskCodigoPostal")));
    escribe(QStringLiteral("290"));
    EXPECT_EQ(panel->CodigoPostal(), QStringLiteral("290  "));
    EXPECT_EQ(panel->CveEstadoRep(), QStringLiteral("AB"));

    panel->LimpiaControles();
    EXPECT_EQ(panel->Nombre(), QString());
    EXPECT_EQ(panel->CalleyNumero(), QString());
    EXPECT_EQ(panel->Colonia(), QString());
    // Clearing goes back to the default state and does not leave the state empty.
    EXPECT_EQ(panel->CveEstadoRep(), QStringLiteral("KX"));
    EXPECT_EQ(estado->Text(), QStringLiteral("Norvalia KX"));
    EXPECT_EQ(panel->CodigoPostal(), QStringLiteral("     "));
}

// Guards the typing limits against cutting a text written by code, which is kept whole.
TEST_P(DatosInteresadoTest, LimitesSoloAlEscribir)
{
    const struct {
        const char *caja;
        int limite;
    } cajas[] = {{"TxtNombre", 60}, {"TxtCalleyNumero", 80}, {"TxtColonia", 30}};
    // Longer than the highest limit, 80, so all three boxes have something to turn away.
    const QString largo(100, QLatin1Char('x'));
    for (const auto &c : cajas) {
        SCOPED_TRACE(c.caja);
        auto *caja = hijo<QLineEdit>(c.caja);
        ASSERT_TRUE(enfoca(caja));
        caja->clear();
        escribe(largo);
        EXPECT_EQ(caja->text().size(), c.limite);
    }
    // Each text is ten characters over its box's limit of 60, 80 or 30.
    const QString nombre(70, QLatin1Char('N'));
    const QString calle(90, QLatin1Char('C'));
    const QString colonia(40, QLatin1Char('D'));
    panel->EstableceDatos(nombre, calle, colonia);
    EXPECT_EQ(panel->Nombre(), nombre);
    EXPECT_EQ(panel->CalleyNumero(), calle);
    EXPECT_EQ(panel->Colonia(), colonia);

    // Typing can shorten such a text but not lengthen it again.
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtNombre")));
    // The name holds 70 characters against a limit of 60, so MAS is refused at the end of the
    // text. Backspace still works and leaves 69.
    tecla(Qt::Key_End);
    escribe(QStringLiteral("MAS"));
    EXPECT_EQ(panel->Nombre(), nombre);
    tecla(Qt::Key_Backspace);
    EXPECT_EQ(panel->Nombre().size(), 69);
}

// The host gets a signal for every key pressed in the name box: two letters and F3 make three, and
// the signal's first argument is the key code.
TEST_P(DatosInteresadoTest, CadaTeclaDelNombreLlegaAlAnfitrion)
{
    QSignalSpy teclas(panel, &DatosInteresado::KeyDownEnNombre);
    ASSERT_TRUE(enfoca(hijo<QLineEdit>("TxtNombre")));
    escribe(QStringLiteral("ab"));
    tecla(Qt::Key_F3);
    ASSERT_EQ(teclas.count(), 3);
    EXPECT_EQ(teclas.at(2).at(0).toInt(), int(Qt::Key_F3));
}

VELTA_EN_AMBOS_MOTORES(DatosInteresadoTest);

// Hosts the official's panel with a second official, 002, whose area has neither address nor
// telephone, next to 001, who has both.
class DatosFuncionarioTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        // Official 002 belongs to an area without address or telephone.
        bd().ejecuta(QStringLiteral(
            "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
            "FolioInicial) VALUES ('003', 'ARCHIVO', NULL, NULL, 'SP', 'AR', 10, '00200')"));
        bd().ejecuta(QStringLiteral(
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'BETO RUIZ', '003', '001', '001', 'H',"
            " NULL, 'SI', '087', '0001')"));
        panel = aloja<DatosFuncionario>(QStringLiteral("DatosFuncionario"));
        // Fills the combo after both inserts, so official 002 is in the list.
        panel->LLenaComboFuncionario();
        muestra();
        combo = hijo<CmbClaveDescrip>("CmbFuncionario");
    }

    // Reads the five result labels in a fixed order: post, area, dependency, address, telephones.
    // The expected lists below follow it.
    QStringList etiquetas()
    {
        QStringList r;
        for (const char *n : {"LblCargo", "LblArea", "LblDependencia", "LblDomicilio", "LblTelefonos"})
            r.append(hijo<QLabel>(n)->text());
        return r;
    }

    DatosFuncionario *panel = nullptr;
    CmbClaveDescrip *combo = nullptr;
};

// Guards the lookup on a pick and on leaving, the null address and telephone, and an official with no row,
// whose labels and keys must not keep the previous official's.
TEST_P(DatosFuncionarioTest, BusquedaDelFuncionario)
{
    EXPECT_EQ(combo->Text(), QString());
    ASSERT_EQ(combo->ListCount(), 2);
    ASSERT_TRUE(enfoca(combo));
    // Down picks the first item and looks it up at once, without leaving the combo.
    tecla(Qt::Key_Down);
    EXPECT_EQ(combo->Text(), QStringLiteral("ANA PÉREZ - 001"));
    EXPECT_EQ(etiquetas(),
        QStringList({"001 DIRECTOR", "002 RECURSOS HUMANOS", "001 SECRETARÍA DE EDUCACIÓN", "CALLE 2", "556"}));
    EXPECT_EQ(panel->CveFuncionario(), QStringLiteral("001"));
    EXPECT_EQ(panel->CveCargo(), QStringLiteral("001"));
    EXPECT_EQ(panel->CveArea(), QStringLiteral("002"));
    EXPECT_EQ(panel->CveDependencia(), QStringLiteral("001"));

    tecla(Qt::Key_Down);
    // The null address and telephone read as empty text and replace CALLE 2 and 556 from the
    // previous official.
    EXPECT_EQ(etiquetas(), QStringList({"001 DIRECTOR", "003 ARCHIVO", "001 SECRETARÍA DE EDUCACIÓN", "", ""}));
    EXPECT_EQ(panel->CveArea(), QStringLiteral("003"));

    // Leaving repeats the lookup with whatever the combo shows.
    bd().ejecuta(QStringLiteral("UPDATE Areas SET Domicilio = 'NUEVO' WHERE CveArea = '003'"));
    // The choice has not changed since the address was updated, so NUEVO can only come from a new
    // query.
    tecla(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(etiquetas().at(3), QStringLiteral("NUEVO"));

    ASSERT_TRUE(enfoca(combo));
    tecla(Qt::Key_A, Qt::ControlModifier);
    // This text is not in the list. The key 999 is still taken from its end, and as no official
    // has it, the labels and the other keys must be emptied.
    escribe(QStringLiteral("NADIE - 999"));
    tecla(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->CveFuncionario(), QStringLiteral("999"));
    EXPECT_EQ(etiquetas(), QStringList({"", "", "", "", ""}));
    EXPECT_EQ(panel->CveCargo(), QString());
    EXPECT_EQ(panel->CveArea(), QString());
    EXPECT_EQ(panel->CveDependencia(), QString());

    panel->LimpiaControles();
    EXPECT_EQ(combo->Text(), QString());
    EXPECT_EQ(panel->CveFuncionario(), QStringLiteral("999")) << "the remembered key stays";
    EXPECT_TRUE(prompts().vacio());
}

// Guards against a failed lookup inside a pick ending the program: it is reported.
TEST_P(DatosFuncionarioTest, FallaDeLaBusqueda)
{
    // The lookup needs this table for the official's post, so hiding it makes the query fail
    // inside the pick.
    bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE Cargos RENAME TO Escondida"));
    eligeDeLaLista(combo->findChild<QComboBox *>(), 0);
    // Stops the test here if there was no prompt, because ultimo() needs one.
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_TRUE(
        prompts().ultimo().texto.startsWith(QStringLiteral("No es posible consultar los datos del funcionario.")));
    // A failed lookup leaves the labels empty and shows no partial data.
    EXPECT_EQ(etiquetas(), QStringList({"", "", "", "", ""}));
    // Gives the table its name back for whatever runs next.
    bdDelDuenio().ejecuta(QStringLiteral("ALTER TABLE Escondida RENAME TO Cargos"));
}

VELTA_EN_AMBOS_MOTORES(DatosFuncionarioTest);

} // namespace
