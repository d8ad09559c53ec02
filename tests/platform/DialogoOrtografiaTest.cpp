#include "platform/DialogoOrtografia.h"
#include "platform/DiccionarioOrtografico.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class DialogoOrtografiaTest : public ::testing::Test {
protected:
    void SetUp() override { m_dic = DiccionarioOrtografico::abreEspaniol(); }

    template <typename T> static T *control(DialogoOrtografia &d, const char *nombre)
    {
        auto *c = d.findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_TRUE(c) << nombre;
        return c;
    }
    static void clic(DialogoOrtografia &d, const char *boton)
    {
        QTest::mouseClick(control<QPushButton>(d, boton), Qt::LeftButton);
    }
    static void escribeReemplazo(DialogoOrtografia &d, const QString &texto)
    {
        auto *caja = control<QLineEdit>(d, "TxtCambiarA");
        caja->selectAll();
        QTest::keyClicks(caja, texto);
    }

    // The characters of the sentence shown in bold, where the word must stand alone.
    static QString resaltado(QTextEdit *oracion)
    {
        QString negritas;
        const QString texto = oracion->toPlainText();
        for (int i = 0; i < texto.size(); ++i) {
            QTextCursor c(oracion->document());
            c.setPosition(i + 1);
            if (c.charFormat().fontWeight() == QFont::Bold)
                negritas += texto[i];
        }
        return negritas;
    }

    std::unique_ptr<DiccionarioOrtografico> m_dic;
};

// Guards against the answers of the dialog being applied to the wrong words, line breaks being lost, or
// "ignore all"/"change all" not reaching the later occurrences.
TEST_F(DialogoOrtografiaTest, CambiarOmitirYTodasSobreUnTextoDeVariasLineas)
{
    const QString texto = QStringLiteral("Ayer la escuala recibió un ofisio.\r\n"
                                         "La Escuala envió otro ofisio a Xochitl.\n"
                                         "Xochitl contestó.");
    DialogoOrtografia d(texto, *m_dic);
    d.show();
    ASSERT_FALSE(d.terminada());

    // The word is shown in its sentence, highlighted, with the dictionary's suggestions.
    EXPECT_EQ(d.palabraActual(), QStringLiteral("escuala"));
    auto *oracion = control<QTextEdit>(d, "TxtOracion");
    EXPECT_EQ(oracion->toPlainText(), QStringLiteral("Ayer la escuala recibió un ofisio."));
    EXPECT_EQ(resaltado(oracion), QStringLiteral("escuala"));
    auto *lista = control<QListWidget>(d, "LstSugerencias");
    const auto escuela = lista->findItems(QStringLiteral("escuela"), Qt::MatchExactly);
    ASSERT_EQ(escuela.size(), 1);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(escuela.first()).center());
    EXPECT_EQ(control<QLineEdit>(d, "TxtCambiarA")->text(), QStringLiteral("escuela"));
    clic(d, "CmdCambiarTodas");

    // An empty replacement cannot be applied.
    EXPECT_EQ(d.palabraActual(), QStringLiteral("ofisio"));
    auto *reemplazo = control<QLineEdit>(d, "TxtCambiarA");
    reemplazo->selectAll();
    QTest::keyClick(reemplazo, Qt::Key_Delete);
    EXPECT_FALSE(control<QPushButton>(d, "CmdCambiar")->isEnabled());
    escribeReemplazo(d, QStringLiteral("oficio"));
    EXPECT_TRUE(control<QPushButton>(d, "CmdCambiar")->isEnabled());
    clic(d, "CmdCambiar");

    // "Escuala" was changed with "change all"; the second "ofisio" is asked again.
    EXPECT_EQ(d.palabraActual(), QStringLiteral("ofisio"));
    EXPECT_EQ(oracion->toPlainText(), QStringLiteral("La Escuela envió otro ofisio a Xochitl."));
    EXPECT_EQ(resaltado(oracion), QStringLiteral("ofisio"));
    clic(d, "CmdOmitir");
    EXPECT_EQ(d.palabraActual(), QStringLiteral("Xochitl"));
    clic(d, "CmdOmitirTodas");

    EXPECT_TRUE(d.terminada());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.texto(),
        QStringLiteral("Ayer la escuela recibió un oficio.\r\n"
                       "La Escuela envió otro ofisio a Xochitl.\n"
                       "Xochitl contestó."));
}

// Guards against Enter or a double click on a suggestion doing something other than changing the word,
// and against Cancel counting as a finished check.
TEST_F(DialogoOrtografiaTest, EnterYDobleClicCambianCancelarRechaza)
{
    DialogoOrtografia d(QStringLiteral("el alumnno y la escuala y el ofisio"), *m_dic);
    d.show();
    EXPECT_EQ(d.palabraActual(), QStringLiteral("alumnno"));
    escribeReemplazo(d, QStringLiteral("alumno"));
    QTest::keyClick(control<QLineEdit>(d, "TxtCambiarA"), Qt::Key_Return);

    EXPECT_EQ(d.palabraActual(), QStringLiteral("escuala"));
    auto *lista = control<QListWidget>(d, "LstSugerencias");
    const auto escuela = lista->findItems(QStringLiteral("escuela"), Qt::MatchExactly);
    ASSERT_EQ(escuela.size(), 1);
    // A real double click starts with a click.
    const QPoint centro = lista->visualItemRect(escuela.first()).center();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);

    EXPECT_EQ(d.palabraActual(), QStringLiteral("ofisio"));
    EXPECT_EQ(d.texto(), QStringLiteral("el alumno y la escuela y el ofisio"));
    clic(d, "CmdCancelar");
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.terminada());
}

TEST_F(DialogoOrtografiaTest, TextoCorrectoNoPreguntaNada)
{
    DialogoOrtografia d(QStringLiteral("El niño estudia en la escuela"), *m_dic);
    EXPECT_TRUE(d.terminada());
    EXPECT_EQ(d.texto(), QStringLiteral("El niño estudia en la escuela"));
}

} // namespace
