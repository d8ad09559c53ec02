#pragma once

#include "legacy/FrmSeguimientoLegado.h"

// "Seguimiento de asuntos por area": the editing form of the older follow-up screen.
class FrmSeguimiento : public FrmSeguimientoLegado {
    Q_OBJECT
public:
    explicit FrmSeguimiento(
        Sesion &sesion, QWidget *padre = nullptr, std::optional<AsuntoEntregado> entregado = std::nullopt);
};
