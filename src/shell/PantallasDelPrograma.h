#pragma once

#include "app/AperturaDePantallas.h"

class Sesion;

// The program's own screens behind every hand-over: the layer above all screens builds the one asked for and
// shows it modally over its opener.
class PantallasDelPrograma : public AperturaDePantallas {
public:
    explicit PantallasDelPrograma(Sesion &sesion)
        : m_sesion(sesion)
    {
    }
    Cierre abre(Pantalla pantalla, const Entrega &entrega, QWidget *padre) override;

private:
    Sesion &m_sesion;
};
