#pragma once

#include "catalogs/PantallaCatalogo.h"

// The priorities that the routing of a matter records, one digit each (table PrioridadAsunto).
class FrmCatPrioridadAsunto : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatPrioridadAsunto(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
