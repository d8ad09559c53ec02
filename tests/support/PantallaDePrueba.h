#pragma once

#include "catalogs/PantallaCatalogo.h"
#include "support/SesionDePrueba.h"

#include <functional>
#include <memory>
#include <type_traits>

class QLineEdit;
class QToolButton;

// Makes a catalog screen on a session, so that one table of cases can hold several screens. A child catalog is
// made for the parent key given, as its parent's screen hands it over; any other catalog takes no key.
class FabricaDePantalla {
public:
    using Funcion = std::function<std::unique_ptr<PantallaCatalogo>(Sesion &, const QString &clavePadre)>;
    FabricaDePantalla() = default;
    explicit FabricaDePantalla(Funcion crea)
        : m_crea(std::move(crea))
    {
    }
    std::unique_ptr<PantallaCatalogo> operator()(Sesion &s, const QString &clavePadre = {}) const
    {
        return m_crea(s, clavePadre);
    }

private:
    Funcion m_crea;
};

template <typename T> FabricaDePantalla fabrica()
{
    return FabricaDePantalla([](Sesion &s, const QString &clavePadre) -> std::unique_ptr<PantallaCatalogo> {
        if constexpr (std::is_constructible_v<T, Sesion &, const QString &>)
            return std::make_unique<T>(s, clavePadre);
        else
            return std::make_unique<T>(s);
    });
}

// A catalog screen driven as a user would: shown and active, its controls found by their names.
class PantallaDePrueba {
public:
    void muestra(std::unique_ptr<PantallaCatalogo> pantalla);
    QLineEdit *caja(const QString &nombre) const;
    QToolButton *boton(const QString &nombre) const;
    // Clicks the button, failing the test when it is not there, disabled or hidden.
    void clic(const QString &nombre);
    // Answers the search's input box with the text and clicks Buscar.
    void busca(ScriptedPrompts &prompts, const QString &respuesta);

    std::unique_ptr<PantallaCatalogo> forma;
};

// Runs `trabajo` on `estaciones` threads at once, each with its own connection to the base, as that many
// workstations; a database error fails the test. Returns when all have finished.
void EnEstaciones(const BaseDePrueba &base, int estaciones, const std::function<void(Conexion &, int)> &trabajo);
