#pragma once

class QDoubleSpinBox;
class QWidget;

// The up-down beside a box of text (a matter's summary, a follow-up's zoom) that sets the box's font size: 6 to
// 36 points in steps of one, starting at 9.75, the size the box starts with.
void PreparaTamanioLetra(QDoubleSpinBox *tamanio, QWidget *resumen);
