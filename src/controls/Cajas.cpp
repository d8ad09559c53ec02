#include "controls/Cajas.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class LimiteDeCaptura : public QValidator {
public:
    LimiteDeCaptura(QLineEdit *caja, int limite)
        : QValidator(caja)
        , m_limite(limite)
    {
        m_largo = int(caja->text().size());
        connect(caja, &QLineEdit::textChanged, this, [this](const QString &t) { m_largo = int(t.size()); });
    }

    State validate(QString &entrada, int &) const override
    {
        const int largo = int(entrada.size());
        return largo <= m_limite || largo <= m_largo ? Acceptable : Invalid;
    }

private:
    int m_limite;
    int m_largo;
};

} // namespace

void PonMascara(QLineEdit *caja, const QString &mascara)
{
    caja->setInputMask(mascara + QStringLiteral("; "));
    caja->setText(QString());
}

QString TextoConBlancos(const QLineEdit *caja)
{
    return caja->inputMask().isEmpty() ? caja->text() : caja->displayText();
}

void LimitaLoEscrito(QLineEdit *caja, int limite)
{
    caja->setValidator(new LimiteDeCaptura(caja, limite));
}
