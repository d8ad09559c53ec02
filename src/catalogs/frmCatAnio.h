#pragma once

#include "catalogs/PantallaCatalogo.h"

// The years that matters record (table Anio). Nothing opens it. A year is checked when the focus leaves the
// key box: only 2005 to 2015 are taken here.
class frmCatAnio : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit frmCatAnio(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();
    // True for a key box text the year check lets through: four blanks (nothing typed), or a text whose leading
    // number, blanks ignored, lies from 2005 to 2015.
    static bool anioAceptado(const QString &texto);

protected:
    void alCargar(bool hayRegistros) override;
    bool alSalirDeClave() override;
    void alRechazarClaveExistente() override;
    QString tituloDeClaveInexistente() const override;

private:
    bool m_cargado = false;
};
