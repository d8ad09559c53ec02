#pragma once

#include "catalogs/PantallaCatalogo.h"

// The entity's names that the login reads and the letters print: one row, corrected only. A database without the
// row shows it with empty names, and the first save writes it.
class FrmCatPreferencias : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatPreferencias(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
    std::optional<QSqlRecord> leePrimero() override;
    ResultadoCambio cambia(const QVariantList &clave, const QVariantList &valores) override;
};
