#pragma once

#include "catalogs/PantallaCatalogo.h"

// The administrative areas (table Areas): name, address, telephone, type, the rows their search lists recover
// and their first folio. Its own button creates the head office ("000", "Jefatura") of the area shown. An area
// goes with its internal areas, frequent subscribers and officials, option and folio counters, once nothing
// else refers to it.
class FrmCatAreas : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatAreas(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    void botonExtra(const QString &control, const QVariantList &clave) override;
};
