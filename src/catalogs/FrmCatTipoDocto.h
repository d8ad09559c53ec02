#pragma once

#include "catalogs/PantallaCatalogo.h"

// The types of the documents of matters, two digits each, with the article the letters use ("el", "la")
// (table TipoDocto); "02" is the placeholder of a reserved empty folio and cannot be deleted.
class FrmCatTipoDocto : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatTipoDocto(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
};
