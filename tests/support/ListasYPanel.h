#pragma once

#include <QString>

class DatosCapturaInicial;
class QListWidget;

// Clicks the check box of the list's entry when its tick differs from `marcada`, as a user would. Fails the test
// when the user could not (a hidden or disabled list, a click that left the tick as it was).
void marcaEnLaLista(QListWidget *lista, int fila, bool marcada = true);

// Looks the matter up in the screen's matter panel as a user would: types the folio, types the year when the
// panel shows another one, and clicks "...". Fails the test when the user could not (a locked box).
void consultaEnElPanel(DatosCapturaInicial *panel, const QString &folio, const QString &anio);
