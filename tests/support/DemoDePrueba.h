#pragma once

#include "app/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/ScriptedPrompts.h"

#include <QString>
#include <memory>

class QWidget;

// The demo office on a fresh SQLite database, logged in as its user "admin" (area, internal area, initials,
// first folio and row limit of the user's area), for the pictures a person looks at.
class DemoDePrueba {
public:
    DemoDePrueba();
    Sesion &sesion() { return *m_sesion; }
    ScriptedPrompts &prompts() { return *m_prompts; }

private:
    BaseDePrueba m_base;
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Sesion> m_sesion;
};

// Saves a picture of the widget as `nombre` in the folder.
void guardaCaptura(QWidget *widget, const QString &carpeta, const QString &nombre);
