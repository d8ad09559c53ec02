#pragma once

#include "app/DialogoSinCierre.h"
#include "db/ModoSeguimiento.h"

#include <QPointer>

class BuscarReg;
class DatosCapturaInicial;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// "Búsqueda de registro": the search panel in a dialog that answers the matter-header panel of the screen that
// opened it. A chosen matter's folio and year (and, in mode "Seguimiento", its capturing area) are written into
// that panel, which looks nothing up by itself; the panel's mode is the dialog's, and the dialog hides, keeping its
// criteria and results for the next F2 on that screen. Only "Cerrar" ends it (deleting it); Esc and the window's close
// do nothing.
class FrmBuscarReg : public DialogoSinCierre {
    Q_OBJECT
public:
    FrmBuscarReg(Sesion &sesion, DatosCapturaInicial *panelDelAbridor, QWidget *parent = nullptr);

    BuscarReg *panel() const { return m_buscarReg; }

private:
    ModoSeguimiento modo() const;
    void seleccion();

    Sesion &m_sesion;
    QPointer<DatosCapturaInicial> m_panelDelAbridor;
    BuscarReg *m_buscarReg = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};

// What every host's F2 in its header panel does: shows the host's search dialog modally, creating it (kept in
// `dialogo`, owned by the host's window) at the first call. The host deletes it when it closes.
void MuestraBuscarReg(Sesion &sesion, DatosCapturaInicial *panel, QPointer<FrmBuscarReg> &dialogo);
