#pragma once

#include "catalogs/PantallaCatalogo.h"

// The states of the republic, one or two capital letters each (table EstadosRepublica); the home state
// "KX" cannot be deleted.
class FrmCatEstadosRepublica : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatEstadosRepublica(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
