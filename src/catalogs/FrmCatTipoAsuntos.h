#pragma once

#include "catalogs/PantallaCatalogo.h"

// The matter types of one category (table TipoAsuntos), the category's key handed over by the category screen,
// which shows this one modally.
class FrmCatTipoAsuntos : public PantallaCatalogo {
    Q_OBJECT
public:
    FrmCatTipoAsuntos(Sesion &sesion, const QString &clavePadre, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
