/*
 * Paints a push button in layers: the style draws the bevel, then the picture goes at the top and
 * the caption wraps in the space below it. The size hint and the painting use the same margin
 * constant, so they must change together.
 */
#include "controls/BotonConTextoAjustado.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

constexpr int Margen = 6;
constexpr int AnchoPreferido = 150;
constexpr int LineasPreferidas = 3;

} // namespace

BotonConTextoAjustado::BotonConTextoAjustado(const QString &texto, QWidget *padre)
    : QPushButton(texto, padre)
{
}

QSize BotonConTextoAjustado::sizeHint() const
{
    // Three margins: above the picture, between it and the caption, and below. With a 32 pixel
    // icon and a line spacing of 16 this gives 18 + 32 + 48 = 98. The icon's height counts even
    // when there is no icon.
    const int alto = Margen * 3 + iconSize().height() + fontMetrics().lineSpacing() * LineasPreferidas;
    return {AnchoPreferido, alto};
}

QSize BotonConTextoAjustado::minimumSizeHint() const
{
    return sizeHint();
}

QRect BotonConTextoAjustado::rectanguloDelTexto() const
{
    QRect r = rect().adjusted(Margen, Margen, -Margen, -Margen);
    if (!icon().isNull())
        r.setTop(r.top() + iconSize().height() + Margen);
    return r;
}

void BotonConTextoAjustado::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    opcion.text.clear();
    opcion.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opcion);

    if (!icon().isNull()) {
        const QSize lado = iconSize();
        const QRect area(width() / 2 - lado.width() / 2, Margen, lado.width(), lado.height());
        icon().paint(&p, area, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    p.drawItemText(rectanguloDelTexto(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
        palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect foco;
        foco.initFrom(this);
        foco.rect = rect().adjusted(3, 3, -3, -3);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
    }
}
