#pragma once

#include "catalogs/PantallaCatalogo.h"

// The matter categories (table CategoriaAsuntos), opened modeless from the menu; its extra button maintains the
// matter types of the category shown.
class FrmCatCategoriaAsuntos : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatCategoriaAsuntos(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    void botonExtra(const QString &control, const QVariantList &clave) override;
};
