#pragma once

#include "catalogs/PantallaCatalogo.h"

// The instructions that the routing of a matter gives its receiver, one letter each (table
// InstruccionAsunto).
class FrmCatInstruccionAsunto : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatInstruccionAsunto(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
