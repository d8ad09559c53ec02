/*
 * Opens the shared follow-up form in consultation mode, consulta being true.
 */
#include "legacy/FrmSeguimientoConsulta.h"

FrmSeguimientoConsulta::FrmSeguimientoConsulta(Sesion &sesion, QWidget *padre, std::optional<AsuntoEntregado> entregado)
    : FrmSeguimientoLegado(sesion, true, padre, std::move(entregado))
{
}
