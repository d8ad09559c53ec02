/*
 * Lays out the interested-party panel above the municipality and locality selectors, with a row of
 * buttons below, in a dialog whose size the user cannot change.
 */
#include "capture/FrmDatosInteresado.h"

#include "app/Generales.h"
#include "controls/CmbMuniLoca.h"
#include "controls/DatosInteresado.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FrmDatosInteresado::FrmDatosInteresado(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
{
    setObjectName(QStringLiteral("FrmDatosInteresado"));
    setWindowTitle(QStringLiteral("Modificación a datos del interesado"));
    VELTA_CREA(DatosInteresado1, sesion, this);
    VELTA_CREA(CmbMuniLoca1, sesion, this);
    VELTA_CREA(CmdAceptar, QStringLiteral("&Aceptar"), this);
    VELTA_CREA(CmdCerrar, QStringLiteral("&Cerrar"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a field could
    // press one of them. Both are switched off.
    CmdAceptar->setAutoDefault(false);
    CmdCerrar->setAutoDefault(false);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DatosInteresado1);
    layout->addWidget(CmbMuniLoca1);
    layout->addLayout(botones);
    // The window keeps to the size its contents ask for and follows them if that changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
    CentraForma(sesion, this);
}
