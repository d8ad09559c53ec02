#pragma once

#include "catalogs/PantallaCatalogo.h"

// Where the documents of matters come from, two digits each (table OrigenDocto); "26" is the placeholder of
// a reserved empty folio and cannot be deleted.
class FrmCatOrigenDocto : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatOrigenDocto(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
