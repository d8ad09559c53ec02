#pragma once

#include "app/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/ScriptedPrompts.h"

#include <memory>

class QWidget;

// A session as the login leaves it, for screen tests: a fresh SQLite database with cargaDatosMinimos,
// user "prueba" (role "rol01", area "001", internal area "000") logged in, and scripted prompts.
class SesionDePrueba {
public:
    SesionDePrueba();
    Sesion &sesion() { return *m_sesion; }
    ScriptedPrompts &prompts() { return *m_prompts; }
    Conexion &c() { return m_sesion->conexion(); }

private:
    BaseDePrueba m_base{Motor::Sqlite};
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Sesion> m_sesion;
};

// Types the text into the widget key by key, as a user would; unlike QTest::keyClicks it also takes letters
// outside ASCII ("ñ", "é").
void teclea(QWidget *widget, const QString &texto);
