#include "controls/CmbClaveDescrip.h"
#include "controls/PruebaDeControles.h"

#include <QComboBox>
#include <QSignalSpy>
#include <stdexcept>

namespace {

const QString CargosClaveDescrip = QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos ORDER BY CveCargo");
// Keys 001 come twice, from two tables: "DIRECTOR - 001", "JEFE - 100", "SECRETARIA - 001", "SUBJEFE - 101".
const QString CargosYDependencias
    = QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos WHERE CveCargo < '200'"
                     " UNION ALL SELECT CveDependencia, Nombre FROM Dependencias ORDER BY 2");
const QString Elementos = QStringLiteral("SELECT Descripcion FROM Cargos WHERE CveCargo > ? ORDER BY CveCargo");

class CmbClaveDescripTest : public PruebaDeControles {
protected:
    void alojaControles() override
    {
        bd().ejecuta(QStringLiteral("UPDATE Dependencias SET Nombre = 'SECRETARIA' WHERE CveDependencia = '001'"));
        for (const auto &[clave, descripcion] : {std::pair{"100", "JEFE"}, std::pair{"101", "SUBJEFE"},
                 std::pair{"201", "Primer elemento"}, std::pair{"202", "Segundo elemento"}})
            bd().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"),
                {QString::fromLatin1(clave), QString::fromUtf8(descripcion)});
        combo = aloja<CmbClaveDescrip>(QStringLiteral("CmbPrueba"));
        interno = hijo<QComboBox>("CmbClaveDescrip");
        muestra();
    }

    QStringList elementos() const
    {
        QStringList r;
        for (int i = 0; i < interno->count(); ++i)
            r.append(interno->itemText(i));
        return r;
    }

    CmbClaveDescrip *combo = nullptr;
    QComboBox *interno = nullptr;
};

// Guards the three item forms, the appending and replacing fills, and a fill that selects nothing by itself.
TEST_P(CmbClaveDescripTest, LlenadosFormanLosElementos)
{
    combo->LLenaCmbClaveDescrip(CargosClaveDescrip + QStringLiteral(" LIMIT 2"));
    combo->LLenaCmbClaveDescrip(CargosClaveDescrip + QStringLiteral(" LIMIT 2"));
    EXPECT_EQ(elementos(), QStringList({"001 DIRECTOR", "100 JEFE", "001 DIRECTOR", "100 JEFE"}));
    EXPECT_EQ(combo->ListCount(), 4);
    EXPECT_EQ(combo->ListIndex(), -1) << "a fill into an empty combo must not pick the first item";
    EXPECT_EQ(combo->Text(), QString());
    EXPECT_TRUE(combo->Claves().isEmpty());

    // A text the host wrote stays through an appending fill.
    combo->setText(QStringLiteral("100 JEFE"));
    combo->LlenaCmbConUnDato(Elementos, {QStringLiteral("200")});
    EXPECT_EQ(elementos().mid(4), QStringList({"Primer elemento", "Segundo elemento"}));
    EXPECT_EQ(combo->Text(), QStringLiteral("100 JEFE"));

    combo->LLenaCmbDescripClave(CargosYDependencias + QStringLiteral(" LIMIT 3"));
    EXPECT_EQ(elementos(), QStringList({"DIRECTOR - 001", "JEFE - 100", "SECRETARIA - 001"}));
    EXPECT_EQ(combo->Claves(), QStringList({"001", "100", "001", ""}));
    EXPECT_EQ(combo->Text(), QString());
    combo->Clear();
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->Claves(), QStringList({"001", "100", "001", ""})) << "Clear leaves the keys";

    // A query with no row: the appending fills add nothing, the replacing one leaves an empty list.
    combo->LLenaCmbClaveDescrip(CargosClaveDescrip + QStringLiteral(" LIMIT 1"));
    combo->LLenaCmbClaveDescrip(QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos WHERE 1 = 0"));
    EXPECT_EQ(combo->ListCount(), 1);
    combo->LLenaCmbDescripClave(QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos WHERE 1 = 0"));
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_EQ(combo->Claves(), QStringList({""}));
}

// Guards against a null column ending the fill: it joins as an empty text in every form.
TEST_P(CmbClaveDescripTest, ColumnaNulaSeUneComoTextoVacio)
{
    bd().ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('300', NULL)"));
    const QString uno = QStringLiteral("SELECT CveCargo, Descripcion FROM Cargos WHERE CveCargo = '300'");
    combo->LLenaCmbClaveDescrip(uno);
    combo->LlenaCmbConUnDato(QStringLiteral("SELECT Descripcion FROM Cargos WHERE CveCargo = '300'"));
    EXPECT_EQ(elementos(), QStringList({"300 ", ""}));
    combo->LLenaCmbDescripClave(QStringLiteral("SELECT Descripcion, CveCargo FROM Cargos WHERE CveCargo = '300'"));
    EXPECT_EQ(elementos(), QStringList({"300 - "}));
    EXPECT_EQ(combo->Claves(), QStringList({"", ""}));

    // A failing query reaches the caller and leaves the list as it was.
    EXPECT_THROW(combo->LLenaCmbDescripClave(QStringLiteral("SELECT Nada FROM NoExiste")), ErrorBD);
    EXPECT_EQ(elementos(), QStringList({"300 - "}));
}

struct CasoSeleccion {
    const char *caso;
    bool clavePrimero; // key-first fill of the Cargos, else description-first of Cargos and Dependencias
    int llenados; // how many fills
    int posicionInicial; // ListIndex written before
    bool porLaDerecha;
    const char *clave;
    int ancho;
    int posicionFinal;
    int clics; // Click raised by the selection itself
};

// Guards the walks that select by key: last match from the left, first from the right, exact widths.
TEST_P(CmbClaveDescripTest, SeleccionPorClave)
{
    const CasoSeleccion casos[] = {
        {"left: the last match wins, each change clicks", true, 1, -1, false, "1", 1, 2, 2},
        {"left: two fills, the last copy wins", true, 2, -1, false, "100", 3, 4, 2},
        {"left: a key of another width matches nothing", true, 1, 0, false, "1", 3, 0, 0},
        {"right: the first match wins", false, 1, 3, true, "001", 3, 0, 1},
        {"right: 01 is not 001", false, 1, 1, true, "01", 3, 1, 0},
        {"right: no match leaves the selection", false, 1, -1, true, "999", 3, -1, 0},
        {"right: selecting the shown item clicks nothing", false, 1, 2, true, "001", 3, 0, 1},
        {"right: the same item again", false, 1, 0, true, "001", 3, 0, 0},
    };
    for (const CasoSeleccion &caso : casos) {
        SCOPED_TRACE(caso.caso);
        combo->Clear();
        for (int i = 0; i < caso.llenados; ++i) {
            if (caso.clavePrimero)
                combo->LLenaCmbClaveDescrip(CargosClaveDescrip + QStringLiteral(" LIMIT 3"));
            else
                combo->LLenaCmbDescripClave(CargosYDependencias + QStringLiteral(" LIMIT 4"));
        }
        combo->setListIndex(caso.posicionInicial);
        const QString textoInicial = combo->Text();
        QSignalSpy clics(combo, &CmbClaveDescrip::Click);
        if (caso.porLaDerecha)
            combo->EstableceElementoDerecha(QString::fromLatin1(caso.clave), caso.ancho);
        else
            combo->EstableceElemento(QString::fromLatin1(caso.clave), caso.ancho);
        EXPECT_EQ(combo->ListIndex(), caso.posicionFinal);
        EXPECT_EQ(combo->Text(),
            caso.posicionFinal == caso.posicionInicial ? textoInicial : interno->itemText(caso.posicionFinal));
        EXPECT_EQ(clics.count(), caso.clics);
    }
}

// Guards the position and key readings on picked, typed and written texts.
TEST_P(CmbClaveDescripTest, PosicionYClaves)
{
    combo->LLenaCmbDescripClave(CargosYDependencias + QStringLiteral(" LIMIT 4"));
    QSignalSpy clics(combo, &CmbClaveDescrip::Click);
    combo->setListIndex(1);
    EXPECT_EQ(combo->Text(), QStringLiteral("JEFE - 100"));
    EXPECT_EQ(combo->Clave(3), QStringLiteral("JEF"));
    EXPECT_EQ(combo->ClaveDerecha(3), QStringLiteral("100"));
    EXPECT_EQ(clics.count(), 1);
    combo->setListIndex(-1);
    EXPECT_EQ(combo->Text(), QString());
    EXPECT_EQ(combo->ClaveDerecha(3), QString());
    EXPECT_EQ(clics.count(), 1) << "clearing the selection is no pick";
    EXPECT_THROW(combo->setListIndex(4), std::out_of_range);
    EXPECT_THROW(combo->setListIndex(-2), std::out_of_range);

    combo->setText(QStringLiteral("10"));
    EXPECT_EQ(combo->ClaveDerecha(3), QStringLiteral("10"));
    EXPECT_EQ(combo->Clave(3), QStringLiteral("10"));
    EXPECT_EQ(combo->ListIndex(), -1);
    combo->setText(QStringLiteral("SUBJEFE - 101"));
    EXPECT_EQ(combo->ListIndex(), 3) << "a text equal to an item shows that item";

    // Picked then typed over: no item is shown any more.
    combo->setListIndex(0);
    ASSERT_TRUE(enfoca(combo));
    tecla(Qt::Key_End);
    escribe(QStringLiteral("X"));
    EXPECT_EQ(combo->Text(), QStringLiteral("DIRECTOR - 001X"));
    EXPECT_EQ(combo->ListIndex(), -1);
    combo->QuitaSeleccion();
    EXPECT_EQ(combo->Text(), QString());

    // A user's pick with the arrow keys clicks.
    clics.clear();
    tecla(Qt::Key_Down);
    EXPECT_EQ(clics.count(), 1);
    EXPECT_GE(combo->ListIndex(), 0);
}

struct CasoEscritura {
    const char *caso;
    const char *escritoPorCodigo; // written with setText before typing (the caret at its end)
    std::vector<Paso> pasos;
    const char *texto;
    const char *seleccion; // the completed remainder, selected
};

// Guards the type-ahead: only what the user types is completed, and one change is skipped after a deletion.
TEST_P(CmbClaveDescripTest, AutocompletadoSoloDeLoEscrito)
{
    combo->LlenaCmbConUnDato(Elementos, {QStringLiteral("200")});
    const CasoEscritura casos[] = {
        {"typing completes from the first item that begins with it", "", {{"seg"}}, "Segundo elemento",
            "undo elemento"},
        {"text that begins no item stays", "", {{"segx"}}, "Segx", ""},
        {"backspace: the shortened text is not completed", "", {{"seg"}, {nullptr, Qt::Key_Backspace}}, "Seg", ""},
        {"backspace: the next key completes again", "", {{"seg"}, {nullptr, Qt::Key_Backspace}, {"u"}},
            "Segundo elemento", "ndo elemento"},
        {"delete at the end: the next key is not completed", "S", {{nullptr, Qt::Key_Delete}, {"e"}}, "Se", ""},
        {"delete at the end: the one after it is", "S", {{nullptr, Qt::Key_Delete}, {"e"}, {"g"}}, "Segundo elemento",
            "undo elemento"},
        {"a text written by code is not completed", "seg", {}, "seg", ""},
        {"a stored name is not rewritten into another item", "Primer", {}, "Primer", ""},
    };
    ASSERT_TRUE(enfoca(combo));
    for (const CasoEscritura &caso : casos) {
        SCOPED_TRACE(caso.caso);
        sesion().NoAutocompletar = false;
        combo->setText(QString::fromUtf8(caso.escritoPorCodigo));
        teclea(caso.pasos);
        EXPECT_EQ(combo->Text(), QString::fromUtf8(caso.texto));
        EXPECT_EQ(interno->lineEdit()->selectedText(), QString::fromUtf8(caso.seleccion));
    }
}

// Guards the keys the host hears: Esc alone.
TEST_P(CmbClaveDescripTest, SoloEscLlegaAlAnfitrion)
{
    combo->LLenaCmbDescripClave(CargosYDependencias);
    ASSERT_TRUE(enfoca(combo));
    QSignalSpy teclas(combo, &CmbClaveDescrip::KeyDown);
    for (Qt::Key t : {Qt::Key_F2, Qt::Key_F3, Qt::Key_Return, Qt::Key_A})
        tecla(t);
    EXPECT_EQ(teclas.count(), 0);
    tecla(Qt::Key_Escape);
    ASSERT_EQ(teclas.count(), 1);
    EXPECT_EQ(teclas.at(0).at(0).toInt(), int(Qt::Key_Escape));
}

// Guards against a signal into a destroyed control: the focus taken from the box as the control dies makes the
// inner combo report its text as picked, which must not reach Click (its host may be half destroyed too).
TEST_P(CmbClaveDescripTest, DestruidoConElFocoNoAvisaClick)
{
    combo->LLenaCmbDescripClave(CargosYDependencias);
    ASSERT_TRUE(enfoca(combo));
    escribe(QStringLiteral("JEFE - 100"));
    ASSERT_EQ(combo->Text(), QStringLiteral("JEFE - 100"));
    int clics = 0;
    QObject::connect(combo, &CmbClaveDescrip::Click, &dialogo(), [&] { ++clics; });
    delete combo;
    EXPECT_EQ(clics, 0);
}

TEST_P(CmbClaveDescripTest, BloqueoDelComboInterno)
{
    combo->BloqueaCmbClaveDescrip();
    EXPECT_TRUE(combo->isEnabled()) << "the control's own state stays";
    EXPECT_FALSE(interno->isEnabled());
    combo->DesBloqueaCmbClaveDescrip();
    EXPECT_TRUE(interno->isEnabled());
}

VELTA_EN_AMBOS_MOTORES(CmbClaveDescripTest);

} // namespace
