#pragma once

#include "app/DialogoSinCierre.h"

class QPushButton;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// "Generar Regs. Unicos de Interesado y/o Suscriptor": meant to generate the unique interested-party and
// subscriber rows, it has only its two large buttons, which do nothing, and its close button. It reads and
// writes nothing.
class FrmRegsInterSuscrip : public DialogoSinCierre {
    Q_OBJECT
public:
    explicit FrmRegsInterSuscrip(Sesion &sesion, QWidget *padre = nullptr);

private:
    QPushButton *CmdInterSuscrip0 = nullptr; // "Generar Regs. Del &Interesado"
    QPushButton *CmdInterSuscrip1 = nullptr; // "Generar Regs. Del &Suscriptor"
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
