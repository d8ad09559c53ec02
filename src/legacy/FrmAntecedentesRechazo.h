#pragma once

#include "app/DialogoSinCierre.h"

class QLabel;
class QGroupBox;
class QTextEdit;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// "Antecedentes de rechazo": the history of the areas that rejected or answered a matter, as its opener holds
// it, read-only. Only "Cerrar" closes it.
class FrmAntecedentesRechazo : public DialogoSinCierre {
    Q_OBJECT
public:
    FrmAntecedentesRechazo(Sesion &sesion, const QString &antecedentes, QWidget *padre = nullptr);

private:
    QLabel *Label1 = nullptr;
    QGroupBox *FraAntecedentes = nullptr;
    QTextEdit *RTBAntecedentesRechazo = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
