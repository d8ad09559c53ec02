#pragma once

#include "catalogs/PantallaCatalogo.h"

// The genders of officials, one letter each (table Genero). Nothing opens it.
class FrmCatGenero : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatGenero(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
