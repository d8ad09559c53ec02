/*
 * Ties a number box to the font size of a text widget, changing the size and keeping the rest of
 * its font.
 */
#include "controls/TamanioLetra.h"

#include <QDoubleSpinBox>
#include <QWidget>

namespace {
constexpr double LetraInicial = 9.75;
} // namespace

void PreparaTamanioLetra(QDoubleSpinBox *tamanio, QWidget *resumen)
{
    tamanio->setToolTip(QStringLiteral("Aumenta o Disminuye el tamaño de letra del asunto."));
    tamanio->setRange(6, 36);
    tamanio->setSingleStep(1);
    tamanio->setDecimals(2);
    // Set before the connection exists, so the starting size is applied to the widget by hand
    // below.
    tamanio->setValue(LetraInicial);
    QFont letra = resumen->font();
    letra.setPointSizeF(LetraInicial);
    resumen->setFont(letra);
    QObject::connect(tamanio, &QDoubleSpinBox::valueChanged, resumen, [resumen](double puntos) {
        QFont letra = resumen->font();
        letra.setPointSizeF(puntos);
        resumen->setFont(letra);
    });
}
