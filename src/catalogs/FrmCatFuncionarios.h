#pragma once

#include "catalogs/PantallaCatalogo.h"

// The officials to whom matters are routed and copied (table Funcionarios): name, area, dependency, post,
// gender, e-mail, whether active, and where they work. The lists are picked, never typed into; a new official
// starts with the lists of the one shown.
class FrmCatFuncionarios : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatFuncionarios(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
};
