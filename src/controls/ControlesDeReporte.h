#pragma once

#include <QList>

class QDateEdit;
class MensajeTemporal;
class QDialog;
class QLayout;
class QRadioButton;
class QString;
class QWidget;

// Small builders shared by the query and report screens and the follow-up's agenda of folios.
namespace ControlesDeReporte {

// A date picker with its calendar, showing dd/MM/yyyy, set to today.
QDateEdit *fecha(const char *nombre, QWidget *padre);
// An option button named "<nombre>_<indice>" (the screens' option arrays).
QRadioButton *opcion(const char *nombre, int indice, const QString &caption, QWidget *padre);
// Lays the screen out: its criteria, the print and close buttons stacked at their right, the wait banner
// (hidden) over the screen's foot; the close button closes the screen.
void dispone(QDialog *forma, QLayout *criterios, QWidget *imprimir, QWidget *cerrar, MensajeTemporal *banner);

} // namespace ControlesDeReporte
