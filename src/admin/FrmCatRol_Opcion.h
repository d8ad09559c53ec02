#pragma once

#include "catalogs/PantallaCatalogo.h"

// The menu options granted to the role whose key the roles screen hands over: granted and revoked only.
class FrmCatRol_Opcion : public PantallaCatalogo {
    Q_OBJECT
public:
    FrmCatRol_Opcion(Sesion &sesion, const QString &clavePadre, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
    QVariantList parametrosReporte() const override;
};
