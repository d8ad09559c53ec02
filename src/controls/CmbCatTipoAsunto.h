#pragma once

#include "controls/ParDeCombos.h"

#include <QVariantList>

// The matter category (CmbCategoriaAsuntos) and the type of that category (CmbTipoAsuntos).
class CmbCatTipoAsunto : public ParDeCombos {
    Q_OBJECT
public:
    explicit CmbCatTipoAsunto(Sesion &sesion, QWidget *parent = nullptr);

    // Fills the categories from the host's query (description first); throws ErrorBD.
    void LlenaCmbCatTipoAsuntos(const QString &sql, const QVariantList &valores = {});
    QString ClaveCatAsunto() const;
    QString ClaveTipoAsunto() const;
    bool SeleccionDeCategoriaYTipo() const { return seleccion(); }
    void LimpiaControles() { limpia(); }
    void EstableceTipoyCont(const QString &claveCategoria, const QString &claveTipo)
    {
        estableceClaves(claveCategoria, claveTipo);
    }
};
