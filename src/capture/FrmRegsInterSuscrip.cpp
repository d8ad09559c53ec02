/*
 * Lays out a fixed-size dialog in its constructor, with two large buttons side by side above a
 * close button pushed to the right, and centres it once the layout is in place. Closing goes
 * through accept.
 */
#include "capture/FrmRegsInterSuscrip.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

FrmRegsInterSuscrip::FrmRegsInterSuscrip(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
{
    setObjectName(QStringLiteral("FrmRegsInterSuscrip"));
    setWindowTitle(QStringLiteral("Generar Regs. Unicos de Interesado y/o Suscriptor"));
    VELTA_CREA(CmdInterSuscrip0, QStringLiteral("Generar Regs. Del &Interesado"), this);
    VELTA_CREA(CmdInterSuscrip1, QStringLiteral("Generar Regs. Del &Suscriptor"), this);
    for (QPushButton *boton : {CmdInterSuscrip0, CmdInterSuscrip1}) {
        boton->setMinimumSize(220, 60);
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would press the
        // one holding the focus.
        boton->setAutoDefault(false);
    }
    VELTA_CREA(CmdCerrar, this);

    auto *grandes = new QHBoxLayout;
    grandes->addWidget(CmdInterSuscrip0);
    grandes->addWidget(CmdInterSuscrip1);
    auto *cierre = new QHBoxLayout;
    cierre->addStretch();
    cierre->addWidget(CmdCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grandes);
    layout->addLayout(cierre);
    // The window keeps the size its contents ask for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::accept);
    CentraForma(sesion, this);
}
