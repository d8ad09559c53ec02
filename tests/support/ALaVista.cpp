/*
 * Maps the widget and its ancestors to window coordinates and compares rectangles, parent by
 * parent; a widget without a parent passes at once.
 */
#include "support/ALaVista.h"

#include <QRect>
#include <QWidget>

bool aLaVista(QWidget *w)
{
    QWidget *ventana = w->window();
    const QRect propio(w->mapTo(ventana, QPoint(0, 0)), w->size());
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect contenedor(p == ventana ? QPoint(0, 0) : p->mapTo(ventana, QPoint(0, 0)), p->size());
        if (!contenedor.contains(propio))
            return false;
        if (p == ventana)
            break;
    }
    return true;
}
