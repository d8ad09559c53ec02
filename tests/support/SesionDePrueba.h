#pragma once

#include "app/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/ScriptedPrompts.h"

#include <memory>
#include <optional>

class QAbstractButton;
class QComboBox;
class QDate;
class QDateTimeEdit;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QWidget;

// A session on a fresh database with the minimal rows, logged in as user "prueba" of area "001" (role rol01),
// whose prompts answer from a script.
class SesionDePrueba {
public:
    explicit SesionDePrueba(Motor motor = Motor::Sqlite);
    // The same on the empty database the configuration names (a server of the test's own, say).
    explicit SesionDePrueba(const ConfiguracionBD &config);
    Sesion &sesion() { return *m_sesion; }
    // Another workstation of the same user on the same database: a session of its own (its own connection and
    // scripted prompts) with the same user context.
    std::unique_ptr<SesionDePrueba> otraEstacion();
    Conexion &c() { return m_sesion->conexion(); }
    // Where a test breaks a table on purpose: on PostgreSQL a connection as the database's owner (the session's
    // role may not), on SQLite the session's own.
    Conexion &duenio();
    ScriptedPrompts &prompts() { return *m_prompts; }
    BaseDePrueba &base() { return *m_base; }

private:
    struct SinBase { };
    explicit SesionDePrueba(SinBase) { }
    void iniciaSesion(std::unique_ptr<Conexion> conexion);
    void ponUsuario();

    std::optional<BaseDePrueba> m_base;
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Sesion> m_sesion;
    std::unique_ptr<Conexion> m_duenio;
};

// Types the text into the widget key by key, as a user would; unlike QTest::keyClicks it also takes letters
// outside ASCII ("ñ", "é").
void teclea(QWidget *widget, const QString &texto);

// Picks the entry from the combo's open list, as a user would: a click on the combo's arrow opens the list (and
// puts the focus in the combo), the arrow keys reach the entry and Enter takes it. Fails the test when the user could
// not, a hidden or disabled combo among them.
void eligeDeLaLista(QComboBox *combo, int indice);

// Picks from the list of a key/description control (the control or its inner combo) the entry of the key
// ("CIRCULAR - 01" for "01") with eligeDeLaLista; nothing when the control already shows that entry. Fails the
// test when the list has no such entry.
void eligeClave(QWidget *control, const QString &clave);

// Replaces what the box holds with the text, as a user would: a click in it, Ctrl+A, then the text typed (or
// Delete, for no text). Fails the test when the user could not (a hidden, disabled or read-only box, a list that
// takes no typing).
void escribeEn(QWidget *caja, const QString &texto);

// Clicks the box at its right end, where a user aims at the empty part of a masked box, and types the text from
// wherever the click left the caret, selecting nothing first. Fails the test when the user could not.
void escribeTrasClicAlFinal(QLineEdit *caja, const QString &texto);

// Whether the value label or text box shows its whole text in the room its frame leaves (a look at the screen).
bool seVeEntero(const QWidget *control);
// What the control's tooltip says when the mouse rests on it (the event Qt sends then), empty when none shows.
QString ayudaAlSenalar(QWidget *control);

// Picks the day from the date box's calendar (a date-and-time box's too, its time kept), as a user would: a click
// on its arrow opens the calendar, Page Up and Page Down reach the month, Home and the right arrow the day, and
// Enter takes it. Fails the test when the user could not (a hidden or disabled box, a box without a calendar).
void eligeFecha(QDateTimeEdit *campo, const QDate &fecha);

// Clicks the tab with the mouse, as a user would. Fails the test when the user could not (a hidden tab strip or
// a disabled tab).
void eligePestania(QTabWidget *pestanias, int indice);

// Clicks the button with the mouse, as a user would: an option or check box on its mark (a click past its text
// does nothing), any other button in its middle, with the events the press set off handled before the release.
// Fails the test when the user could not (a hidden or disabled button).
void pulsa(QAbstractButton *boton);

// Clicks the check box of the list's entry when its tick differs from `marcada`, as a user would. Fails the test
// when the user could not (a hidden or disabled list, a click that left the tick as it was).
void marcaEnLaLista(QListWidget *lista, int fila, bool marcada = true);

// Looks a matter up on a screen's matter panel (DatosCapturaInicial), as a user would: the area and the year picked
// from their lists when they are not the ones shown (the area by its key, at the end of its text), the folio typed,
// then "..." pressed. Fails the test when the user could not.
void consultaEnPanel(QWidget *panel, const QString &area, const QString &folio, const QString &anio);
