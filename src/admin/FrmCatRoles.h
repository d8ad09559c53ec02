#pragma once

#include "catalogs/PantallaCatalogo.h"

// The roles, and through CmdMenu the menu options granted to the role shown.
class FrmCatRoles : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatRoles(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    void botonExtra(const QString &control, const QVariantList &clave) override;
};
