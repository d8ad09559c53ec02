#pragma once

#include "app/DialogoSinCierre.h"
#include "db/ModoSeguimiento.h"

class DatosCapturaInicial;
class QLabel;
class Sesion;
namespace Botones {
class CmdAceptar;
class CmdCerrar;
} // namespace Botones

// "Reestablecer el asunto al punto inicial del seguimiento": after a confirmation, returns the matter its header
// panel shows to the point just after its capture (waiting to be routed, no routing, no follow-up, no internal
// areas), so that it can be routed again. Only the matter shown is reset, and only while it is still in the
// follow-up status shown.
class FrmReestablecerAsunto : public DialogoSinCierre {
    Q_OBJECT
public:
    // `modo`: the mode the main window last opened a routing or follow-up screen in, which the header panel
    // follows.
    explicit FrmReestablecerAsunto(
        Sesion &sesion, QWidget *padre = nullptr, ModoSeguimiento modo = ModoSeguimiento::Ninguno);

private:
    void creaControles();
    void carga();
    void DatosCapturaInicial_ExisteFolio();
    void DatosCapturaInicial_KeyDownF2EnFolio();
    void DatosCapturaInicial_VerArchivosAdjuntos();
    void CmdAceptar_Click();

    Sesion &m_sesion;
    // The follow-up status the matter is expected in: as shown, or "PARATURNAR" after this screen reset it.
    QString m_estatusSegui;
    ::DatosCapturaInicial *DatosCapturaInicial = nullptr;
    QLabel *LblMensajeAUsuario = nullptr;
    Botones::CmdAceptar *CmdAceptar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
