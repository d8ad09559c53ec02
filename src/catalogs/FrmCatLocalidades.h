#pragma once

#include "catalogs/PantallaCatalogo.h"

// The localities of one municipality (table Localidades), the municipality's key handed over by the
// municipality screen, which shows this one modally.
class FrmCatLocalidades : public PantallaCatalogo {
    Q_OBJECT
public:
    FrmCatLocalidades(Sesion &sesion, const QString &clavePadre, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
