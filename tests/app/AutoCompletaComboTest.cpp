/*
 * Types into an editable combo key by key and checks the text and the selection that the
 * completion leaves behind. prepara builds a new combo for each case with nothing chosen, and
 * teclea sends the steps to whichever widget has the focus. The completed part stays selected, so
 * the next key replaces it. The later tests set the text from code or call AutoCompletaCombo
 * directly, to show when completion stays out and how m_noAutocompletar is used up.
 */
#include "app/Generales.h"
#include "support/Esperas.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <variant>

namespace {

// One step of the user's typing: a text typed key by key, or one key.
using Paso = std::variant<QString, Qt::Key>;

// An editable combo that completes, shown and focused, driven through the focused widget as the keyboard would.
class AutoCompletaComboTest : public ::testing::Test {
protected:
    void prepara(const QStringList &elementos)
    {
        // A skip left pending by the previous case would suppress the first completion of this
        // one.
        m_noAutocompletar = false;
        m_combo = std::make_unique<QComboBox>();
        m_combo->setEditable(true);
        m_combo->addItems(elementos);
        // Adding items to an empty combo makes the first one current, so the choice and the text
        // are cleared, and this happens before completion is installed.
        m_combo->setCurrentIndex(-1);
        m_combo->clearEditText();
        InstalaAutoCompletado(m_combo.get(), m_noAutocompletar);
        m_combo->show();
        m_combo->activateWindow();
        m_combo->setFocus();
        // Keyboard focus needs an active window, which the window system may grant late, so both
        // are waited for before any key is sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_combo.get(), EsperaHolgadaMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_combo->hasFocus(); }, EsperaHolgadaMs));
    }

    void teclea(const std::vector<Paso> &pasos)
    {
        for (const Paso &p : pasos) {
            QWidget *foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            if (const auto *texto = std::get_if<QString>(&p))
                QTest::keyClicks(foco, *texto);
            else
                QTest::keyClick(foco, std::get<Qt::Key>(p));
        }
    }

    QString texto() const { return m_combo->currentText(); }
    QString seleccion() const { return m_combo->lineEdit()->selectedText(); }

    std::unique_ptr<QComboBox> m_combo;
    bool m_noAutocompletar = false;
};

// Guards against completion that replaces the wrong item, loses what was typed, or completes again what the
// user has just deleted.
TEST_F(AutoCompletaComboTest, CompletaLoTecleado)
{
    struct Caso {
        const char *caso;
        QStringList elementos;
        std::vector<Paso> pasos;
        QString texto;
        QString seleccion;
    };
    const QStringList dos = {QStringLiteral("Primer elemento"), QStringLiteral("Segundo elemento")};
    // Typing "seg" gives "Segundo elemento" in the item's own capitals, with the 13 characters
    // after the third selected. Backspace then removes that selection and leaves "Seg". In the
    // last case End drops the selection, so two Backspaces cut "Primer elemento" from 15
    // characters to 13.
    const Caso casos[] = {
        {"completa y selecciona lo completado (caracteres 4 a 16)", dos, {QStringLiteral("seg")},
            QStringLiteral("Segundo elemento"), QStringLiteral("undo elemento")},
        {"más largo que todo elemento", dos, {QStringLiteral("Primer elemento largo")},
            QStringLiteral("Primer elemento largo"), QString()},
        {"ningún elemento empieza así", dos, {QStringLiteral("xyz")}, QStringLiteral("xyz"), QString()},
        {"gana el primero de la lista",
            {QStringLiteral("San Pedro Texcalco"), QStringLiteral("San Pedro"), QStringLiteral("Santa María")},
            {QStringLiteral("san pedro")}, QStringLiteral("San Pedro Texcalco"), QStringLiteral(" Texcalco")},
        {"sin distinguir mayúsculas ni en letras acentuadas", {QStringLiteral("Área de Planeación")},
            {QStringLiteral("ÁREA")}, QStringLiteral("Área de Planeación"), QStringLiteral(" de Planeación")},
        {"tras Retroceso queda lo tecleado", dos, {QStringLiteral("seg"), Qt::Key_Backspace}, QStringLiteral("Seg"),
            QString()},
        {"la tecla siguiente vuelve a completar", dos, {QStringLiteral("seg"), Qt::Key_Backspace, QStringLiteral("u")},
            QStringLiteral("Segundo elemento"), QStringLiteral("ndo elemento")},
        {"tras Suprimir queda lo tecleado", dos, {QStringLiteral("seg"), Qt::Key_Delete}, QStringLiteral("Seg"),
            QString()},
        {"Retroceso a mitad del texto", dos, {QStringLiteral("pri"), Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace},
            QStringLiteral("Primer elemen"), QString()},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        prepara(caso.elementos);
        teclea(caso.pasos);
        EXPECT_EQ(texto(), caso.texto);
        EXPECT_EQ(seleccion(), caso.seleccion);
        if (!caso.seleccion.isEmpty()) {
            // The selection must begin where the typed text ends: for "seg", 16 characters less 13
            // selected gives position 3.
            EXPECT_EQ(m_combo->lineEdit()->selectionStart(), caso.texto.size() - caso.seleccion.size());
        }
    }
}

// Guards against completing text the program puts into the combo (a value read from the database).
TEST_F(AutoCompletaComboTest, TextoPuestoPorElProgramaNoSeCompleta)
{
    prepara({QStringLiteral("Primer elemento"), QStringLiteral("Segundo elemento")});
    // Each text set here is the beginning of an item, so completion would show at once; the three
    // calls cover the combo's two setters and the line edit's own.
    m_combo->setEditText(QStringLiteral("seg"));
    EXPECT_EQ(texto(), QStringLiteral("seg"));
    m_combo->setCurrentText(QStringLiteral("Pri"));
    EXPECT_EQ(texto(), QStringLiteral("Pri"));
    m_combo->lineEdit()->setText(QStringLiteral("Se"));
    EXPECT_EQ(texto(), QStringLiteral("Se"));
    EXPECT_TRUE(seleccion().isEmpty());
}

// The skip flag: an empty text only clears it, and a pending skip leaves exactly one change uncompleted.
TEST_F(AutoCompletaComboTest, LaOmisionPendienteSeGastaUnaVez)
{
    prepara({QStringLiteral("Primer elemento")});
    // The combo is empty here, so the call has nothing to complete and just clears the flag.
    m_noAutocompletar = true;
    AutoCompletaCombo(m_combo.get(), m_noAutocompletar);
    EXPECT_FALSE(m_noAutocompletar);
    EXPECT_TRUE(texto().isEmpty());

    m_combo->setEditText(QStringLiteral("pri"));
    m_noAutocompletar = true;
    // Spends the pending skip and leaves "pri" alone; the same call repeated below finds the flag
    // cleared and completes the text.
    AutoCompletaCombo(m_combo.get(), m_noAutocompletar);
    EXPECT_EQ(texto(), QStringLiteral("pri"));
    EXPECT_FALSE(m_noAutocompletar);
    AutoCompletaCombo(m_combo.get(), m_noAutocompletar);
    EXPECT_EQ(texto(), QStringLiteral("Primer elemento"));
}

} // namespace
