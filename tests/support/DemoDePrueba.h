#pragma once

#include "app/Sesion.h"
#include "support/BaseDePrueba.h"
#include "support/ScriptedPrompts.h"

#include <QString>
#include <memory>

class QWidget;

// The demo office on a fresh SQLite database, logged in as one of its users, "admin" unless another is named (area,
// internal area, initials, first folio and row limit of the user's area, and whether the area works with internal
// areas, read as the login reads it), for the pictures a person looks at.
class DemoDePrueba {
public:
    explicit DemoDePrueba(const QString &usuario = QStringLiteral("admin"));
    Sesion &sesion() { return *m_sesion; }
    ScriptedPrompts &prompts() { return *m_prompts; }

private:
    BaseDePrueba m_base;
    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Sesion> m_sesion;
};

// Saves a picture of the widget as `nombre` in the folder.
void guardaCaptura(QWidget *widget, const QString &carpeta, const QString &nombre);
