#pragma once

#include "controls/ParDeCombos.h"

// The municipality (CmbMunicipios) and the locality of that municipality (CmbLocalidades).
class CmbMuniLoca : public ParDeCombos {
    Q_OBJECT
public:
    explicit CmbMuniLoca(Sesion &sesion, QWidget *parent = nullptr);
    // The same with the two combos named as the host screen names them.
    CmbMuniLoca(
        Sesion &sesion, const QString &nombreMunicipio, const QString &nombreLocalidad, QWidget *parent = nullptr);

    // Fill the municipalities, or the localities of one municipality (trimmed on both ends); throw ErrorBD.
    void LlenaCmbMunicipios();
    void LlenaCmbLocalidades(const QString &claveMunicipio);
    QString ClaveMunicipio() const;
    QString ClaveLocalidad() const;
    bool SeleccionDeMuniYLoca() const { return seleccion(); }
    void LimpiaControles() { limpia(); }
    void EstableceMpioYLoca(const QString &claveMunicipio, const QString &claveLocalidad)
    {
        estableceClaves(claveMunicipio, claveLocalidad);
    }
};
