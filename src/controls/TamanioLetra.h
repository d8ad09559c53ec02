#pragma once

class QDoubleSpinBox;
class QTextEdit;

// The up-down beside a matter's summary box that sets the box's font size: 6 to 36 points in steps of one,
// starting at 9.75, the size the box starts with.
void PreparaTamanioLetra(QDoubleSpinBox *tamanio, QTextEdit *resumen);
