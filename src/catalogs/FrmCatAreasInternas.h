#pragma once

#include "catalogs/PantallaCatalogo.h"

// The internal areas of the user's area (table AreasInternas): a key proposed as the next within the area and
// stored as shown, a name and the one responsible. The search looks in every area; a record found in another area is
// corrected, deleted and printed in that area. The head office "000" is never deleted.
class FrmCatAreasInternas : public PantallaCatalogo {
    Q_OBJECT
public:
    explicit FrmCatAreasInternas(Sesion &sesion, QWidget *padre = nullptr);
    static DescripcionCatalogo descripcion();

protected:
    void alAgregar() override;
    bool validaGuardado() override;
    void alRechazarClaveExistente() override;
    void alGuardar(bool alta) override;
    bool revisaRespuestaDeBusqueda(const QString &respuesta) override;
    QVariantList valoresDeBusqueda(const QString &clave) const override;
    QString textoDeAviso(Aviso aviso) const override;
    QString tituloDeAviso(Aviso aviso) const override;
    QString preguntaDeBaja(const QVariantList &clave) const override;
    QVariantList parametrosReporte() const override;
};
