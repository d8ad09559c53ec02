/*
 * Two services for input controls: control characters are taken out of text as it arrives, and
 * text too wide for its control is offered in a tooltip. One predicate decides which characters
 * go, and both the cleaning function and the signal handlers that ProtegeTexto connects rest on
 * it. Single-line boxes are rewritten whole, while documents lose just the offending characters
 * among those added. The tooltip half hangs an event filter on the control and measures text
 * against room when help is requested, so later changes of text or width count.
 */
#include "platform/Controles.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>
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
    // A carriage return ends here whatever the flags say: "a\r\nb" with line breaks allowed
    // becomes "a\nb".
    return c.category() == QChar::Other_Control;
}

bool tieneControles(const QString &texto, bool saltosDeLinea, bool tabuladores)
{
    return std::any_of(texto.begin(), texto.end(), [&](QChar c) { return seQuita(c, saltosDeLinea, tabuladores); });
}

// Cleans a single-line box, keeping the caret where it was among the characters kept.
void limpiaLinea(QLineEdit *caja, const QString &texto)
{
    // This check also ends the recursion: setText below emits the change signal again, and that
    // nested call finds nothing left to remove.
    if (!tieneControles(texto, false, false))
        return;
    // Read before setText, which moves the caret to the end.
    const int cursor = caja->cursorPosition();
    const QString limpio = SinCaracteresDeControl(texto, false, false);
    // The caret's new place is the length of the cleaned text before it: in "ab\tcd" with the
    // caret at 4, "ab\tc" cleans to "abc", so it lands at 3.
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
            // Asked at each change, so a later setTabChangesFocus on the box is respected.
            const bool tabuladores = tomaTabuladores();
            QList<int> quitar;
            // Past the end characterAt gives a null character, which seQuita would take for a
            // control character to remove; the limit keeps such positions out.
            const int fin = qMin(posicion + agregados, documento->characterCount());
            for (int i = posicion; i < fin; ++i) {
                if (seQuita(documento->characterAt(i), true, tabuladores))
                    quitar.append(i);
            }
            if (quitar.isEmpty())
                return;
            QTextCursor cursor(documento);
            // Joined to the edit that brought the characters in, so that one undo takes back both.
            cursor.joinPreviousEditBlock();
            // From last to first, so that a removal doesn't shift the positions still waiting:
            // with 3 and 5, removing 5 leaves 3 valid.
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

// Text already in the control isn't touched until a change signal comes. For the two multi-line
// editors the document is taken at the time of the call, so a setDocument must come before it.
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

namespace {

// The text the control shows on one line when its room is narrower than the text, else empty.
QString textoQueNoCabe(const QWidget *control)
{
    QString texto;
    int espacio = 0;
    if (const auto *etiqueta = qobject_cast<const QLabel *>(control)) {
        // Wrapped or rich text isn't one plain line, so its width can't be compared this way.
        if (etiqueta->wordWrap() || etiqueta->textFormat() == Qt::RichText
            || (etiqueta->textFormat() == Qt::AutoText && Qt::mightBeRichText(etiqueta->text())))
            return {};
        texto = etiqueta->text();
        espacio = etiqueta->contentsRect().width() - 2 * etiqueta->margin();
        // A framed label with no indent set still indents its text, hence the width of an "x"
        // taken off.
        if (etiqueta->indent() < 0 && etiqueta->frameWidth() > 0)
            espacio -= etiqueta->fontMetrics().horizontalAdvance(QLatin1Char('x'));
        else if (etiqueta->indent() > 0)
            espacio -= etiqueta->indent();
    } else if (const auto *caja = qobject_cast<const QLineEdit *>(control)) {
        // Hidden input, such as a password, must not be revealed by the tooltip.
        if (caja->echoMode() != QLineEdit::Normal)
            return {};
        texto = caja->displayText();
        const QMargins margenes = caja->textMargins();
        const int marco
            = caja->hasFrame() ? caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, caja) : 0;
        // With 120 pixels of contents, no text margins and a frame of 2, the room is 120 - 4 - 4 =
        // 112: a text 112 wide fits, one of 113 gets the tooltip.
        espacio = caja->contentsRect().width() - margenes.left() - margenes.right() - 2 * marco - 4;
    } else if (const auto *lista = qobject_cast<const QComboBox *>(control)) {
        texto = lista->currentText();
        QStyleOptionComboBox opcion;
        opcion.initFrom(lista);
        opcion.editable = lista->isEditable();
        espacio
            = lista->style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, lista).width()
            - 4;
    }
    // Other kinds of control leave the text empty and end here too.
    if (texto.isEmpty() || control->fontMetrics().horizontalAdvance(texto) <= espacio)
        return {};
    return texto;
}

class TextoCompletoEnAyuda : public QObject {
public:
    // The control is also the parent, so the filter is deleted with it.
    explicit TextoCompletoEnAyuda(QWidget *control)
        : QObject(control)
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::ToolTip)
            return false;
        // The cast holds because the constructor installs the filter on its own widget.
        auto *control = static_cast<QWidget *>(objeto);
        if (!control->toolTip().isEmpty())
            return false; // its own help stands
        const QString texto = textoQueNoCabe(control);
        if (texto.isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent *>(evento)->globalPos(), texto, control);
        return true;
    }
};

} // namespace

void MuestraTextoCompleto(QWidget *control)
{
    if (!qobject_cast<QLabel *>(control) && !qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control))
        return;
    const QObjectList hijos = control->children();
    // A second call for the same control adds no second filter. The class has no Q_OBJECT, so
    // dynamic_cast finds it where qobject_cast could not.
    if (std::none_of(hijos.begin(), hijos.end(), [](QObject *h) { return dynamic_cast<TextoCompletoEnAyuda *>(h); }))
        new TextoCompletoEnAyuda(control);
}
