#pragma once

#include "app/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/ScriptedPrompts.h"

#include <memory>
#include <optional>

class QComboBox;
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
    Conexion &c() { return m_sesion->conexion(); }
    ScriptedPrompts &prompts() { return *m_prompts; }
    BaseDePrueba &base() { return *m_base; }

private:
    void iniciaSesion(std::unique_ptr<Conexion> conexion);

    std::optional<BaseDePrueba> m_base;
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Sesion> m_sesion;
};

// Types the text into the widget key by key, as a user would; unlike QTest::keyClicks it also takes letters
// outside ASCII ("ñ", "é").
void teclea(QWidget *widget, const QString &texto);

// Picks the entry from the combo's open list with the mouse, as a user would: a click on the combo's arrow
// opens the list (and puts the focus in the combo), a click on the entry closes it. Fails the test when the user could
// not, a hidden or disabled combo among them.
void eligeDeLaLista(QComboBox *combo, int indice);

// Clicks the tab with the mouse, as a user would. Fails the test when the user could not (a hidden tab strip or
// a disabled tab).
void eligePestania(QTabWidget *pestanias, int indice);
