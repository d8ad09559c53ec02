#pragma once

#include "catalogs/PantallaCatalogo.h"

// The work centres (table Ctba) that the capture's work-centre box looks up: a ten-character key, the
// municipality and locality where the centre lies, its name and address, typed in capitals. Each save or
// delete ends showing the first work centre.
class FrmCatCtba : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatCtba(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    bool validaGuardado() override;
    void alRechazarClaveExistente() override;
    void alGuardar(bool alta) override;
    QString textoDeAviso(Aviso aviso) const override;
    QString tituloDeAviso(Aviso aviso) const override;
    QString preguntaDeBaja(const QVariantList &clave) const override;
};
