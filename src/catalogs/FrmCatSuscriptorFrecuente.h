#pragma once

#include "catalogs/PantallaCatalogo.h"

// The frequent outside subscribers of the user's area (table SuscriptorFrecuente), which the capture screens
// offer: each area sees and numbers its own. Agregar proposes the next key, stored as shown; when another
// workstation took it meanwhile the save refuses it and the user types one.
class FrmCatSuscriptorFrecuente : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatSuscriptorFrecuente(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    void alAgregar() override;
    QVariantList parametrosReporte() const override;
};
