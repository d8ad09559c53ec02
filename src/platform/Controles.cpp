#include "platform/Controles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <functional>

namespace {

bool seQuita(QChar c, bool saltosDeLinea, bool tabuladores)
{
    // A text document stores its line breaks as paragraph and line separators.
    if (c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
        return !saltosDeLinea;
    if (c == QLatin1Char('\t'))
        return !tabuladores;
    return c.category() == QChar::Other_Control;
}

bool tieneControles(const QString &texto, bool saltosDeLinea, bool tabuladores)
{
    return std::any_of(texto.begin(), texto.end(), [&](QChar c) { return seQuita(c, saltosDeLinea, tabuladores); });
}

// Cleans a single-line box, keeping the caret where it was among the characters kept.
void limpiaLinea(QLineEdit *caja, const QString &texto)
{
    if (!tieneControles(texto, false, false))
        return;
    const int cursor = caja->cursorPosition();
    const QString limpio = SinCaracteresDeControl(texto, false, false);
    const int antes = int(SinCaracteresDeControl(texto.left(cursor), false, false).size());
    caja->setText(limpio);
    caja->setCursorPosition(antes);
}

// Removes what was just added to the document and must not be there.
void vigilaDocumento(QWidget *caja, QTextDocument *documento, std::function<bool()> tomaTabuladores)
{
    QObject::connect(documento, &QTextDocument::contentsChange, caja,
        [documento, tomaTabuladores = std::move(tomaTabuladores)](int posicion, int, int agregados) {
            if (agregados <= 0)
                return;
            const bool tabuladores = tomaTabuladores();
            QList<int> quitar;
            const int fin = qMin(posicion + agregados, documento->characterCount());
            for (int i = posicion; i < fin; ++i) {
                if (seQuita(documento->characterAt(i), true, tabuladores))
                    quitar.append(i);
            }
            if (quitar.isEmpty())
                return;
            QTextCursor cursor(documento);
            cursor.joinPreviousEditBlock();
            for (auto i = quitar.crbegin(); i != quitar.crend(); ++i) {
                cursor.setPosition(*i);
                cursor.setPosition(*i + 1, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
            cursor.endEditBlock();
        });
}

} // namespace

QString SinCaracteresDeControl(const QString &texto, bool saltosDeLinea, bool tabuladores)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (const QChar c : texto) {
        if (!seQuita(c, saltosDeLinea, tabuladores))
            limpio.append(c);
    }
    return limpio;
}

void ProtegeTexto(QWidget *control)
{
    if (auto *linea = qobject_cast<QLineEdit *>(control)) {
        QObject::connect(linea, &QLineEdit::textChanged, linea, [linea](const QString &t) { limpiaLinea(linea, t); });
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // The line edit of an editable combo may come later (setEditable): the combo's own signal covers it.
        QObject::connect(combo, &QComboBox::editTextChanged, combo, [combo](const QString &t) {
            if (combo->lineEdit())
                limpiaLinea(combo->lineEdit(), t);
        });
    } else if (auto *rico = qobject_cast<QTextEdit *>(control)) {
        vigilaDocumento(rico, rico->document(), [rico] { return !rico->tabChangesFocus(); });
    } else if (auto *plano = qobject_cast<QPlainTextEdit *>(control)) {
        vigilaDocumento(plano, plano->document(), [plano] { return !plano->tabChangesFocus(); });
    }
}
