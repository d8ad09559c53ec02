#pragma once

#include "legacy/FrmSeguimientoLegado.h"

// "Consulta de Seguimiento": the consultation form of the older follow-up screen. It shows the follow-up and
// the history of rejections and responses; of the writes it keeps the correction request, the reactivation
// and the letters.
class FrmSeguimientoConsulta : public FrmSeguimientoLegado {
    Q_OBJECT
public:
    explicit FrmSeguimientoConsulta(
        Sesion &sesion, QWidget *padre = nullptr, std::optional<AsuntoEntregado> entregado = std::nullopt);
};
