#pragma once

#include "catalogs/PantallaCatalogo.h"

// The government bodies to which officials belong and which routed matters record (table Dependencias).
class FrmCatDependencias : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatDependencias(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
