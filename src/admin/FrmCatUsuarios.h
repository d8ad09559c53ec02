#pragma once

#include "catalogs/PantallaCatalogo.h"

// The users who may log in: key, area and internal area, password, name, role, alias and whether active.
class FrmCatUsuarios : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatUsuarios(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
    bool permiteBaja(const QVariantList &clave) override;
};
