#pragma once

#include "catalogs/PantallaCatalogo.h"

// The users who may log in: key, area and internal area, password, name, role, alias and whether active. The last
// active user of the administrator role can be neither deleted, deactivated nor moved to another role.
class FrmCatUsuarios : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatUsuarios(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
    bool permiteBaja(const QVariantList &clave) override;
    ResultadoCambio cambia(const QVariantList &clave, const QVariantList &valores) override;
    Baja elimina(const QVariantList &clave) override;
    void fallaEscritura(const ErrorBD &e) override;
};
