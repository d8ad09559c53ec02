#pragma once

#include "catalogs/PantallaCatalogo.h"

// The places of reception, reached only through their procedures: the database numbers a new place, so adding
// hides the key; saves show no notice; load, save and delete failures show one plain box.
class FrmCatLugarDeRecepcion : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatLugarDeRecepcion(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    QString textoDeAviso(Aviso aviso) const override;
    std::optional<QSqlRecord> leePrimero() override;
    std::optional<QSqlRecord> leeClave(const QString &clave) override;
    QSqlQuery leeRejilla() override;
    ResultadoAlta inserta(QVariantList &clave, const QVariantList &valores) override;
    ResultadoCambio cambia(const QVariantList &clave, const QVariantList &valores) override;
    Baja elimina(const QVariantList &clave) override;
    std::optional<QSqlRecord> leeGuardada(const QVariantList &clave) override;
    void fallaLectura(const ErrorBD &e) override;
    void fallaEscritura(const ErrorBD &e) override;
};
