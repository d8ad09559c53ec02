#pragma once

#include "catalogs/PantallaCatalogo.h"

// The menu options that can be granted to roles: the main window's menu control names.
class FrmCatOpciones : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatOpciones(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
