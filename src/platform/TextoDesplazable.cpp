/*
 * Scrolls a caption by rotating a copy of it on a repeating timer, so "abc" becomes "bca". Setting
 * a caption resets that copy, a tick turns it by one character, and painting only reads it.
 */
#include "platform/TextoDesplazable.h"

#include <QPainter>
#include <QTimer>

TextoDesplazable::TextoDesplazable(QWidget *padre)
    : QFrame(padre)
    , m_color(palette().color(QPalette::WindowText))
    , m_timer(new QTimer(this))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    m_timer->setInterval(200);
    connect(m_timer, &QTimer::timeout, this, &TextoDesplazable::desplaza);
    m_timer->start();
}

void TextoDesplazable::setCaption(const QString &caption)
{
    m_caption = caption;
    m_visible = caption;
    update();
}

void TextoDesplazable::setInterval(int ms)
{
    m_timer->setInterval(ms);
}

void TextoDesplazable::setColorTexto(const QColor &color)
{
    m_color = color;
    update();
}

void TextoDesplazable::desplaza()
{
    // One character turned is the same text, and front() must not be called on an empty string.
    if (m_visible.size() < 2)
        return;
    m_visible = m_visible.mid(1) + m_visible.front();
    update();
}

void TextoDesplazable::paintEvent(QPaintEvent *evento)
{
    QFrame::paintEvent(evento);
    QPainter p(this);
    p.setPen(m_color);
    p.setFont(font());
    p.setClipRect(contentsRect());
    p.drawText(contentsRect().adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_visible);
}

QSize TextoDesplazable::sizeHint() const
{
    // Measured from the caption, not from the turning copy, so the hint holds steady between
    // ticks; the 4 covers the 2-pixel margins that painting leaves at either side.
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(m_caption) + 2 * frameWidth() + 4, fm.height() + 2 * frameWidth() + 4};
}
