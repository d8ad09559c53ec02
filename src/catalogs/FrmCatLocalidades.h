#pragma once

#include "catalogs/PantallaCatalogo.h"

// The localities of one municipality (table Localidades), the municipality's key handed in Sesion::ClavePadre
// by the municipality screen, which shows this one modally.
class FrmCatLocalidades : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatLocalidades(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
