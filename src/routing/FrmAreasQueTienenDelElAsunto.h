#pragma once

#include "app/DialogoSinCierre.h"
#include "db/ClaveAsunto.h"

class QGroupBox;
class QLabel;
class QListWidget;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// "Areas que tienen delegado el asunto para seguimiento": every internal area of the user's area, those
// responsible for the follow-up of one matter ticked, read-only. Read once when it opens; writes nothing.
class FrmAreasQueTienenDelElAsunto : public DialogoSinCierre {
    Q_OBJECT
public:
    FrmAreasQueTienenDelElAsunto(Sesion &sesion, const ClaveAsunto &clave, QWidget *padre = nullptr);

private:
    void creaControles();
    void carga();

    Sesion &m_sesion;
    ClaveAsunto m_clave;
    QGroupBox *FraAreasInternas = nullptr;
    QLabel *LblAreasInternas = nullptr;
    QListWidget *LstAreasInternas = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
