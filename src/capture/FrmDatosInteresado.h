#pragma once

#include "app/DialogoSinCierre.h"

class CmbMuniLoca;
class DatosInteresado;
class QPushButton;
class Sesion;

// "Modificación a datos del interesado": the interested-party panel and its municipality and locality, left
// unfilled; "&Aceptar" does nothing and "&Cerrar" closes. Nothing in the program opens it. It reads and
// writes nothing.
class FrmDatosInteresado : public DialogoSinCierre {
    Q_OBJECT
public:
    explicit FrmDatosInteresado(Sesion &sesion, QWidget *padre = nullptr);

private:
    DatosInteresado *DatosInteresado1 = nullptr;
    CmbMuniLoca *CmbMuniLoca1 = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCerrar = nullptr;
};
