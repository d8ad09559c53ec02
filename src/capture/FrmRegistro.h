#pragma once

#include "capture/CapturaDeAsunto.h"

class CCT;
class CmbMuniLoca;
class DatosInteresado;

// The capture of a new matter, with the interested party in the shared interested-party panel (home state
// preselected), its municipality and locality and an optional work centre beside them.
class FrmRegistro : public CapturaDeAsunto {
    Q_OBJECT
public:
    // Fills the lists from the database; throws ErrorBD when it cannot.
    explicit FrmRegistro(Sesion &sesion, QWidget *padre = nullptr);

private:
    void cargaInteresado() override;
    void limpiaInteresado() override;
    void revisionInteresado(RevisionCaptura &r) const override;
    void datosInteresado(DetalleDelAsuntoNuevo &d) const override;
    QString nombreInteresado() const override;
    void pegaSuscriptor(const QString &nombre, const QString &cargo, const QString &dependencia) override;
    void despuesDeLimpiar() override;

    ::DatosInteresado *DatosInteresado = nullptr;
    CmbMuniLoca *CmbMuniLocaInteresado = nullptr;
    ::CCT *CCT = nullptr;
};
