#pragma once

#include "catalogs/PantallaCatalogo.h"

// The frequent outside subscribers of the user's area (table SuscriptorFrecuente), which the capture screens
// offer: each area sees and numbers its own. The key is numbered by the database; only when the proposal is
// taken does the user type one.
class FrmCatSuscriptorFrecuente : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatSuscriptorFrecuente(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    void alAgregar() override;
    QVariantList parametrosReporte() const override;
};
