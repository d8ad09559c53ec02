#pragma once

#include "catalogs/PantallaCatalogo.h"

// The menu options granted to the role that ClavePadre names when the screen opens: granted and revoked only.
class FrmCatRol_Opcion : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatRol_Opcion(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
    QVariantList parametrosReporte() const override;
};
