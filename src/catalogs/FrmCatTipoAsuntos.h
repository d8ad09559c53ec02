#pragma once

#include "catalogs/PantallaCatalogo.h"

// The matter types of one category (table TipoAsuntos), the category's key handed in Sesion::ClavePadre by the
// category screen, which shows this one modally.
class FrmCatTipoAsuntos : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatTipoAsuntos(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
