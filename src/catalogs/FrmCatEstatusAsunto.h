#pragma once

#include "catalogs/PantallaCatalogo.h"

// The matter statuses (table EstatusAsunto). Nothing opens it. Its key is a text box whose typed letters
// turn to capitals; the statuses the program writes cannot be deleted.
class FrmCatEstatusAsunto : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatEstatusAsunto(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
