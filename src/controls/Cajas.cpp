#include "controls/Cajas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

namespace {

class LimiteDeCaptura : public QValidator {
public:
    LimiteDeCaptura(QLineEdit *caja, int limite)
        : QValidator(caja)
        , m_limite(limite)
        , m_largo(int(caja->text().size()))
    {
        connect(caja, &QLineEdit::textChanged, this, [this](const QString &t) { m_largo = int(t.size()); });
    }

    // The box validates a text written by code too: a longer one is allowed before it is written.
    void permite(const QString &texto) { m_largo = qMax(m_largo, int(texto.size())); }

    State validate(QString &entrada, int &) const override
    {
        const int largo = int(entrada.size());
        return largo <= m_limite || largo <= m_largo ? Acceptable : Invalid;
    }

private:
    int m_limite;
    int m_largo; // the length of the text as it stands
};

// The position after the last character of the text that is not a blank.
int FinDeLoEscrito(const QString &texto)
{
    int fin = int(texto.size());
    while (fin > 0 && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return fin;
}

// A click into the blanks after what was typed leaves the caret where it landed, past the positions that take
// typing: it is moved back to the first blank after the typed text. A click among the typed characters, and a
// selection made with the mouse, stay as they are.
class CaretEnLoEscrito : public QObject {
public:
    explicit CaretEnLoEscrito(QLineEdit *caja)
        : QObject(caja)
    {
        caja->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *caja = qobject_cast<QLineEdit *>(objeto);
        if (!caja || evento->type() != QEvent::MouseButtonRelease
            || static_cast<QMouseEvent *>(evento)->button() != Qt::LeftButton)
            return false;
        if (caja->inputMask().isEmpty() || caja->hasSelectedText())
            return false;
        const int fin = FinDeLoEscrito(TextoConBlancos(caja));
        if (caja->cursorPosition() > fin)
            caja->setCursorPosition(fin);
        return false;
    }
};

} // namespace

void PonMascara(QLineEdit *caja, const QString &mascara)
{
    caja->setInputMask(mascara + QStringLiteral("; "));
    EscribeConMascara(caja, QString());
    const QObjectList hijos = caja->children();
    if (std::none_of(hijos.begin(), hijos.end(), [](QObject *h) { return dynamic_cast<CaretEnLoEscrito *>(h); }))
        new CaretEnLoEscrito(caja);
}

void EscribeConMascara(QLineEdit *caja, const QString &texto)
{
    caja->setText(texto);
    caja->setCursorPosition(FinDeLoEscrito(texto));
}

void MuestraDesdeElInicio(QWidget *control)
{
    auto *caja = qobject_cast<QLineEdit *>(control);
    if (auto *lista = qobject_cast<QComboBox *>(control))
        caja = lista->lineEdit();
    if (caja && caja->inputMask().isEmpty())
        caja->setCursorPosition(0);
}

void EscribeClaveConMascara(QLineEdit *caja, const QString &mascara, const QString &clave)
{
    PonMascara(caja, mascara);
    EscribeConMascara(caja, clave);
    QString escrita = TextoConBlancos(caja);
    while (escrita.endsWith(QLatin1Char(' ')))
        escrita.chop(1);
    if (escrita != clave) {
        const int posiciones = caja->maxLength(); // the mask's
        caja->setInputMask(QString());
        caja->setMaxLength(posiciones);
        caja->setText(clave);
    }
}

QString TextoConBlancos(const QLineEdit *caja)
{
    return caja->inputMask().isEmpty() ? caja->text() : caja->displayText();
}

void LimitaLoEscrito(QLineEdit *caja, int limite)
{
    caja->setValidator(new LimiteDeCaptura(caja, limite));
}

void EscribeEntero(QLineEdit *caja, const QString &texto)
{
    for (QObject *hijo : caja->children()) {
        if (auto *limite = dynamic_cast<LimiteDeCaptura *>(hijo))
            limite->permite(texto);
    }
    caja->setText(texto);
}
