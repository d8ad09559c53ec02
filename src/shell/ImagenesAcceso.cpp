/*
 * Paints the splash picture and the frames of a padlock animation in code, with no image files.
 * Each function returns a new pixmap and keeps no state between calls, so the caller chooses the
 * size or the frame. Both paint from back to front, so the order of the drawing steps decides what
 * covers what.
 */
#include "shell/ImagenesAcceso.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace ImagenesAcceso {

QPixmap Splash(const QSize &tamanio)
{
    QPixmap imagen(tamanio);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(tamanio));

    QLinearGradient fondo(r.topLeft(), r.bottomRight());
    fondo.setColorAt(0, QColor(18, 38, 92));
    fondo.setColorAt(1, QColor(40, 110, 150));
    // A new pixmap holds undefined pixels; this opaque fill covers all of them.
    p.fillRect(r, fondo);

    // A stack of envelopes, the office's daily work.
    const qreal lado = r.height() * 0.42;
    // Counts down so that the rear envelope, shifted furthest right and down and darkest, is
    // painted first and the front one, i = 0, covers it.
    for (int i = 2; i >= 0; --i) {
        const QRectF sobre(r.width() * 0.56 + i * 14, r.height() * 0.22 + i * 16, lado * 1.45, lado);
        p.setPen(QPen(QColor(30, 60, 110), 2));
        p.setBrush(QColor(250 - i * 12, 246 - i * 12, 232 - i * 12));
        p.drawRoundedRect(sobre, 6, 6);
        QPainterPath solapa;
        solapa.moveTo(sobre.topLeft());
        solapa.lineTo(sobre.center().x(), sobre.top() + sobre.height() * 0.55);
        solapa.lineTo(sobre.topRight());
        p.setBrush(Qt::NoBrush);
        p.drawPath(solapa);
    }

    QFont titulo(QStringLiteral("Sans Serif"));
    titulo.setBold(true);
    // Sized in pixels from the height, so the lettering keeps its proportion to the picture
    // whatever the screen's DPI: a height of 420 gives 100.
    titulo.setPixelSize(int(r.height() * 0.24));
    p.setFont(titulo);
    p.setPen(Qt::white);
    p.drawText(QRectF(r.width() * 0.07, r.height() * 0.18, r.width() * 0.55, r.height() * 0.32),
        Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTA"));

    QFont subtitulo(QStringLiteral("Sans Serif"));
    subtitulo.setPixelSize(int(r.height() * 0.055));
    p.setFont(subtitulo);
    p.setPen(QColor(210, 225, 245));
    p.drawText(QRectF(r.width() * 0.07, r.height() * 0.50, r.width() * 0.55, r.height() * 0.2),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, QStringLiteral("Control de correspondencia"));

    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.drawLine(QPointF(r.width() * 0.07, r.height() * 0.82), QPointF(r.width() * 0.93, r.height() * 0.82));
    return imagen;
}

QPixmap Seguridad(int cuadro)
{
    // The shackle lifts open and drops back shut while a glint crosses the body: one turn every nine frames.
    static constexpr std::array<qreal, 10> Elevacion = {0, 0, 2, 4, 6, 7, 6, 4, 2, 0};
    // Keeps the index within Elevacion: a frame below 0 draws as 0 and one above 9 as 9, so a
    // caller that loops must wrap the number itself.
    const int n = std::clamp(cuadro, 0, 9);
    QPixmap imagen(LadoCandado, LadoCandado);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are in a 64 by 64 grid, whatever LadoCandado is.
    p.scale(LadoCandado / 64.0, LadoCandado / 64.0);

    // Shackle: its right leg leaves the body while it is up.
    const qreal alto = Elevacion[n];
    const bool abierto = n >= 4 && n <= 6;
    p.setPen(QPen(QColor(120, 125, 135), 7, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath grillete;
    grillete.moveTo(20, 36 - alto);
    grillete.lineTo(20, 24 - alto);
    // The negative sweep runs clockwise, from the left leg over the top to the right one.
    grillete.arcTo(QRectF(20, 12 - alto, 24, 24), 180, -180);
    // In frame 5 the lift is 7, so this leg ends at y 21, clear of the body's top at 33.
    grillete.lineTo(44, (abierto ? 28 : 36) - alto);
    p.drawPath(grillete);

    // Body.
    const QRectF cuerpo(10, 33, 44, 29);
    QLinearGradient oro(cuerpo.topLeft(), cuerpo.bottomRight());
    oro.setColorAt(0, QColor(250, 214, 90));
    oro.setColorAt(1, QColor(190, 130, 20));
    p.setPen(QPen(QColor(120, 80, 10), 1.5));
    p.setBrush(oro);
    // Painted over the shackle: when shut, its legs reach y 36 and their ends are hidden behind
    // the body.
    p.drawRoundedRect(cuerpo, 6, 6);

    // Glint, under the keyhole.
    if (n > 0) {
        // Moves the centre from 8 units left of the body to 8 units right of it: x is 2 in frame
        // 1, 32 in frame 5 and 62 in frame 9.
        const qreal x = cuerpo.left() - 8 + (cuerpo.width() + 16) * (n - 1) / 8.0;
        QRadialGradient brillo(QPointF(x, 40), 10);
        brillo.setColorAt(0, QColor(255, 255, 255, 200));
        brillo.setColorAt(1, QColor(255, 255, 255, 0));
        p.save();
        // Keeps the glint off the outline and the transparent surround; restore() then lifts the
        // clip.
        p.setClipRect(cuerpo.adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(Qt::NoPen);
        p.setBrush(brillo);
        p.drawEllipse(QPointF(x, 40), 10, 10);
        p.restore();
    }

    // Keyhole.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 10));
    p.drawEllipse(QPointF(32, 45), 4, 4);
    p.drawRect(QRectF(30.5, 46, 3, 9));
    return imagen;
}

} // namespace ImagenesAcceso
