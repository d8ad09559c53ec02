#pragma once

#include <QString>

class QComboBox;
class QWidget;

// The drop-down list of the kinds of response ("Favorable", "No Favorable", "Parcial Favora", "No Aplica",
// items 0 to 3) of the follow-up screens.
namespace TiposDeRespuesta {
// A non-editable list of the four items, nothing selected.
QComboBox *crea(const char *nombre, QWidget *padre);
// Selects the item equal to the stored value; any other value, an empty one included, leaves no selection.
void selecciona(QComboBox *lista, const QString &valor);
// The selected item's text; empty when nothing is selected.
QString elegido(const QComboBox *lista);
} // namespace TiposDeRespuesta
