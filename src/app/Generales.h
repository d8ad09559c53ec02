#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <functional>

class Conexion;
class ErrorBD;
class QComboBox;
class QDialog;
class QKeyEvent;
class QLineEdit;
class QWidget;
class Sesion;

// The small shared procedures every screen calls.

// Places the dialog in the middle of the main window, then keeps it inside the screen (MantieneEnPantalla).
void CentraForma(Sesion &sesion, QWidget *forma);
// Moves the window, frame and all, inside the available geometry of the main window's screen (its own screen
// without a main window); a window larger than that is first made smaller, down to its minimum size.
void MantieneEnPantalla(QWidget *forma, const QWidget *principal);
// Shows the dialog modal, centred over the main window, and returns its result.
int MuestraModal(Sesion &sesion, QDialog *forma);
// Shows modal the screen that crea builds, then deletes it. A screen whose constructor cannot read what it needs
// (ErrorBD) is not shown: the user is told why, and the caller goes on.
void AbreModal(Sesion &sesion, const std::function<QDialog *()> &crea);
// The message of a screen that could not be opened because the database did not answer.
void MensajeNoSeAbrioLaPantalla(Sesion &sesion, const ErrorBD &error);
// Shows the hint in the main window's status bar; an empty text clears it.
void MensajeBarraEstado(Sesion &sesion, const QString &texto);
// The window sees every key pressed in it before its controls do (a form's key preview): the handler returns true
// for a key it took, which then reaches no control.
void VeTeclasAntes(QWidget *forma, std::function<bool(QKeyEvent *)> manejador);
// Runs the screen's activation work when the screen becomes the active window coming from another window of the
// program: at its first showing and on the return from another screen opened over it. The return from one of its
// own message boxes, input boxes or file choosers, a closed menu, or the user coming back from another application
// leave the focus where it was and run nothing.
void AlActivarse(QWidget *forma, std::function<void()> trabajo);
// Makes Enter move the focus to the next control of the window in tab order, in every control of it,
// multi-line boxes included, with any modifier held (Shift+Enter too), except in the controls that keep Enter
// (ConservaEnter); other keys are untouched.
void EnterComoTab(QWidget *forma);
// The window shows a title bar and no close box (nor minimise or maximise buttons), also under a window manager
// that would otherwise draw one.
void SinCuadroDeCierre(QWidget *ventana);
// The control (and every control inside it) receives Enter itself, also in a window under EnterComoTab: a
// panel whose boxes run a lookup on Enter.
void ConservaEnter(QWidget *control);
// Makes the dialog take only the keys its screen gives: Esc does nothing and Enter presses no button (a box of
// several lines still takes it). A dialog without a close box (cuadroDeCierre false) has none and refuses the
// window's own close: its close button is the way out. With enterAlPredeterminado, Enter that no control took
// still presses the dialog's default button (a screen whose lookup button is its default), never a focused one.
void TomaSoloSusTeclas(QDialog *dialogo, bool cuadroDeCierre, bool enterAlPredeterminado = false);
// Selects the whole text of the box; SeleccionaTextoAlEntrar does it each time the box gets the focus.
void SeleccionaTexto(QLineEdit *caja);
void SeleccionaTextoAlEntrar(QLineEdit *caja);
// True when the query returns no row; its values are bound.
bool ConsultaSinRegistros(Conexion &conexion, const QString &sql, const QVariantList &valores = {});
// Completes the combo's text from its own list: the first item that begins with the text (any letter case)
// replaces it, the completed remainder selected. An empty text or a pending skip only clear the skip.
void AutoCompletaCombo(QComboBox *combo, bool &noAutocompletar);
// Wires AutoCompletaCombo to the user's typing only (text set by code is never completed), with the
// one-shot skip after Backspace or Delete. Turns off Qt's own completer.
void InstalaAutoCompletado(QComboBox *combo, bool &noAutocompletar);
// A date as the workstation writes it, day first: "dd/MM/yyyy"; the general form adds the time of day when it
// is not midnight. A null date gives an empty text.
QString FechaCorta(const QDateTime &fecha);
QString FechaGeneral(const QDateTime &fecha);
// Opens the file in the desktop's default application (through the session's abreDocumento when it has one);
// false when nothing could open it.
bool AbreConAplicacion(Sesion &sesion, const QString &ruta);
// The database server's clock, to the second.
QDateTime FechaServidor(Conexion &conexion);
