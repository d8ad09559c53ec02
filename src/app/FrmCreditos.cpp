/*
 * Shows the program's name, purpose, version date and developer in a dialog laid out by its
 * constructor. The version comes from the session, which is also kept by reference to be handed on
 * to the comment dialog that CmdEnviaComen_Click opens over this one.
 */
#include "app/FrmCreditos.h"

#include "app/Botones.h"
#include "app/FrmComentario.h"
#include "app/Generales.h"
#include "app/Sesion.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

FrmCreditos::FrmCreditos(Sesion &sesion, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmCreditos"));
    setWindowTitle(QStringLiteral("Créditos"));

    auto *icono = new QLabel(this);
    icono->setPixmap(style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(48, 48));
    auto *nombre = new QLabel(QStringLiteral("Sistema VELTA"), this);
    // A copy of the label's font is changed and set back; the size is relative to the label's own,
    // so 10 points become 16.
    QFont grande = nombre->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.6);
    nombre->setFont(grande);
    auto *descripcion = new QLabel(QStringLiteral("Control de gestión de la correspondencia oficial"), this);
    auto *version
        = new QLabel(QStringLiteral("Versión: ") + QLocale().toString(sesion.FechaVersion, QLocale::ShortFormat), this);
    auto *desarrollo = new QLabel(QStringLiteral("Desarrollado por el área de informática."), this);

    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(CmdEnviaComen, QStringLiteral("Envíar Comentario"), this);
    CmdEnviaComen->setVisible(false);

    auto *textos = new QVBoxLayout;
    // These labels need no members: the dialog is their parent and deletes them.
    for (QLabel *l : {nombre, descripcion, version, desarrollo})
        textos->addWidget(l);
    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(icono, 0, Qt::AlignTop);
    cabecera->addSpacing(12);
    cabecera->addLayout(textos, 1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CmdEnviaComen);
    botones->addStretch();
    botones->addWidget(CmdCerrar);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(cabecera);
    principal->addSpacing(12);
    principal->addLayout(botones);

    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::accept);
    connect(CmdEnviaComen, &QPushButton::clicked, this, &FrmCreditos::CmdEnviaComen_Click);
    TomaSoloSusTeclas(this, false);
}

void FrmCreditos::CmdEnviaComen_Click()
{
    // The dialog lives on the stack and ends with this function, before its parent, so Qt does not
    // delete it a second time. It must therefore be finished with by the time MuestraModal
    // returns.
    FrmComentario comentario(m_sesion, this);
    MuestraModal(m_sesion, &comentario);
}
