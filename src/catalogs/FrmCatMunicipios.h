#pragma once

#include "catalogs/PantallaCatalogo.h"

// The municipalities (table Municipios), opened modeless from the menu; its extra button maintains the
// localities of the municipality shown.
class FrmCatMunicipios : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatMunicipios(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    void botonExtra(const QString &control, const QVariantList &clave) override;
};
