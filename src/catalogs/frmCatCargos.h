#pragma once

#include "catalogs/PantallaCatalogo.h"

// The job titles that officials hold and routed matters record (table Cargos).
class frmCatCargos : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit frmCatCargos(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
