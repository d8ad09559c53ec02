#include "controls/TextoLimitado.h"
#include "platform/Controles.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A NUL, other control characters, a tab and two line breaks, as a clipboard may bring them.
const QString Pegado = QStringLiteral("a") + QChar(0) + QStringLiteral("b\x01\x1b\x7f") + QChar(0x85)
    + QStringLiteral("c\td\ne\r\nf");

// Guards against a NUL or another control character reaching the database from a text box (PostgreSQL refuses
// the statement; SQLite stores it and the workbook cuts the cell there): every kind of box drops them, pasted or
// written by code, keeping line breaks where the box has lines and tabs where Tab types one.
TEST(TextoSinControles, CadaCajaQuitaLosCaracteresDeControl)
{
    struct Caso {
        const char *caso;
        std::function<QWidget *()> crea;
        std::function<void(QWidget *)> pega;
        std::function<QString(QWidget *)> lee;
        QString esperado;
    };
    const auto linea = [](QWidget *w) { return static_cast<QLineEdit *>(w)->text(); };
    const auto plano = [](QWidget *w) {
        auto *p = qobject_cast<QPlainTextEdit *>(w);
        return p ? p->toPlainText() : static_cast<QTextEdit *>(w)->toPlainText();
    };
    const QString enUnaLinea = QStringLiteral("abcdef");
    const QString conSaltos = QStringLiteral("abcd\ne\nf");
    const QString conTabulador = QStringLiteral("abc\td\ne\nf");
    const Caso casos[] = {
        {"caja de una línea", [] { return creaControl<QLineEdit>("Txt"); },
            [](QWidget *w) { static_cast<QLineEdit *>(w)->paste(); }, linea, enUnaLinea},
        {"caja de una línea, escrita por código", [] { return creaControl<QLineEdit>("Txt"); },
            [](QWidget *w) { static_cast<QLineEdit *>(w)->setText(Pegado); }, linea, enUnaLinea},
        {"combo editable",
            [] {
                auto *c = creaControl<QComboBox>("Cmb");
                c->setEditable(true);
                return c;
            },
            [](QWidget *w) { static_cast<QComboBox *>(w)->lineEdit()->paste(); },
            [](QWidget *w) { return static_cast<QComboBox *>(w)->currentText(); }, enUnaLinea},
        {"texto rico que pasa el foco con Tab",
            [] {
                auto *t = creaControl<QTextEdit>("RTB");
                t->setTabChangesFocus(true);
                return t;
            },
            [](QWidget *w) { static_cast<QTextEdit *>(w)->paste(); }, plano, conSaltos},
        {"texto plano que toma el Tab", [] { return creaControl<QPlainTextEdit>("Txt"); },
            [](QWidget *w) { static_cast<QPlainTextEdit *>(w)->paste(); }, plano, conTabulador},
        {"texto limitado, escrito por código", [] { return creaControl<TextoPlanoLimitado>("Txt", 500); },
            [](QWidget *w) { static_cast<QPlainTextEdit *>(w)->insertPlainText(Pegado); }, plano, conTabulador},
        {"texto rico limitado, pegado",
            [] {
                auto *t = creaControl<TextoRicoLimitado>("RTB", 500);
                t->setTabChangesFocus(true);
                return t;
            },
            [](QWidget *w) { static_cast<QTextEdit *>(w)->paste(); }, plano, conSaltos},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        QApplication::clipboard()->setText(Pegado);
        std::unique_ptr<QWidget> caja(caso.crea());
        caso.pega(caja.get());
        EXPECT_EQ(caso.lee(caja.get()), caso.esperado);
    }
}

} // namespace
