#pragma once

#include "catalogs/PantallaCatalogo.h"

// The entity's names that the login reads and the letters print: one row, corrected only. Without the row (it is
// written by velta-admin set-entity) the boxes stay empty and the screen can only be closed.
class FrmCatPreferencias : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatPreferencias(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
};
