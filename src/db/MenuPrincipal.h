#pragma once

#include <QString>
#include <vector>

// The main window's menu bar, in order: each title followed by its items and separators. The names are the menu
// options that roles are granted (table Opciones); the window builds its menus from this list, and the grants
// of a role follow it to the title an item lies under.
namespace MenuPrincipal {

enum class Tipo { Titulo, Elemento, Separador };

struct Elemento {
    Tipo tipo;
    const char *nombre;
    const char *caption; // with "&" before the access key
    const char *atajo = "";
    bool oculto = false; // never shown
};

const std::vector<Elemento> &elementos();

// The title an item or separator lies under; empty for a title or a name that is not on the menu bar.
QString tituloDe(const QString &nombre);

// The caption as a user reads it: without the "&" that marks the access key.
QString textoDe(const Elemento &elemento);

} // namespace MenuPrincipal
