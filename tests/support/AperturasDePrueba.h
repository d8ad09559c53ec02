#pragma once

#include "app/AperturaDePantallas.h"
#include "app/Sesion.h"

#include <functional>
#include <memory>

// Hand-overs answered by the test instead of opening the program's screens: each request goes to `responde`.
class AperturasDePrueba : public AperturaDePantallas {
public:
    using Respuesta = std::function<Cierre(Pantalla, const Entrega &)>;
    explicit AperturasDePrueba(Respuesta responde)
        : m_responde(std::move(responde))
    {
    }
    Cierre abre(Pantalla pantalla, const Entrega &entrega, QWidget *) override { return m_responde(pantalla, entrega); }

    // Installs them in the session, in place of the program's screens.
    static void instala(Sesion &sesion, Respuesta responde)
    {
        sesion.instalaPantallas(std::make_unique<AperturasDePrueba>(std::move(responde)));
    }

private:
    Respuesta m_responde;
};
