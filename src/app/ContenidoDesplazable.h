#pragma once

class QSize;
class QWidget;

// A window whose content needs more room than its screen offers: the content scrolls inside the window, while
// the window's command buttons (its "Cmd" buttons outside tabs and group boxes) stay where they are, outside
// the scrolled part.

// Moves the largest part of the window's layout that holds none of its command buttons into a scroll area put
// in its place, then sizes the window to what it needs, within `cabe` (the room the screen offers inside the
// window's frame). A window made fixed in size stays fixed, at its new size. The controls keep their names,
// order and focus. Nothing happens when the window has no layout or no such part, or was already made to scroll.
// Returns whether the window's content scrolls.
bool DesplazaContenido(QWidget *forma, const QSize &cabe);

// Installs, once for the application, the rules every scrolled part of a window follows: the wheel over a list box,
// a date box or a spin box changes its value only when that control has the keyboard focus, and otherwise scrolls
// what holds it; so does the wheel over a tab bar inside a scrolled part, which switches the tab only with the focus; a
// control that gets the focus by the keyboard (Tab, Backtab, a mnemonic) or by the program is brought into view in the
// window's scrolled content, one clicked is not.
void InstalaReglasDeDesplazamiento();
