/*
 * Builds a labelled entry box for a folio of at most five characters and checks any text that code
 * writes into it. Typing is limited by the mask and the maximum length, while setFolio makes its
 * own check before it writes. An event filter on the box turns F2 into a signal for the host.
 */
#include "controls/Folio.h"

#include "app/Generales.h"
#include "controls/Cajas.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int LargoFolio = 5;
}

Folio::Folio(Sesion &, QWidget *parent)
    : ControlConFoco(parent)
{
    VELTA_CREA(MskFolio, this);
    PonMascara(MskFolio, Mascaras::Folio);
    MskFolio->setMaxLength(LargoFolio);
    MskFolio->setToolTip(QStringLiteral("Presione la tecla [F2] para buscar un asunto específico"));
    MskFolio->setFixedWidth(MskFolio->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    SeleccionaTextoAlEntrar(MskFolio);
    MskFolio->installEventFilter(this);

    auto *etiqueta = new QLabel(QStringLiteral("Folio:"), this);
    etiqueta->setBuddy(MskFolio);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(etiqueta);
    layout->addWidget(MskFolio);
    layout->addStretch();
    setFocusProxy(MskFolio);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString Folio::folio() const
{
    return TextoConBlancos(MskFolio);
}

bool Folio::setFolio(const QString &folio)
{
    // Both checks come before the write, so a refused text changes nothing: "12 45" passes,
    // "123456" and "12a45" do not. An empty text passes too.
    if (folio.size() > LargoFolio)
        return false;
    for (const QChar c : folio) {
        if (c != QLatin1Char(' ') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    EscribeConMascara(MskFolio, folio);
    return true;
}

void Folio::BloqueaFolio()
{
    MskFolio->setEnabled(false);
}

void Folio::DesBloqueaFolio()
{
    MskFolio->setEnabled(true);
}

bool Folio::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == MskFolio && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F2)
        emit KeyDownF2();
    // The base filter returns false, so the box still receives F2 after the signal.
    return QWidget::eventFilter(objeto, evento);
}
