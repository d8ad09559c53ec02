#pragma once

#include "app/DialogoSinCierre.h"

class MensajeTemporal;
class QCheckBox;
class SelectorDeFolios;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// The agreement report over a list of the area's matters picked by folio and year, or taken over from the
// agenda, with or without the signature section.
class FrmRepPlantillaAcuerdo : public DialogoSinCierre {
    Q_OBJECT
public:
    explicit FrmRepPlantillaAcuerdo(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    void CmdImprimir_Click();

    Sesion &m_sesion;
    SelectorDeFolios *m_folios = nullptr;
    QCheckBox *ChkFirma = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
