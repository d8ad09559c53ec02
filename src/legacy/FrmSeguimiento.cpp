/*
 * Opens the shared follow-up form in editing mode, consulta being false.
 */
#include "legacy/FrmSeguimiento.h"

FrmSeguimiento::FrmSeguimiento(Sesion &sesion, QWidget *padre, std::optional<AsuntoEntregado> entregado)
    : FrmSeguimientoLegado(sesion, false, padre, std::move(entregado))
{
}
