/*
 * Lays out a whole dialog in its constructor: a row of icon buttons on top, and below it a grid
 * and a data group at the left with a column of action buttons at the right. A local table drives
 * the icon buttons, and a click on one passes its text to the session's prompts. The session is
 * held by reference, so it must outlive the dialog.
 */
#include "app/FrmCatalogos.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "platform/Controles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

FrmCatalogos::FrmCatalogos(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmCatalogos"));
    setWindowTitle(QStringLiteral("Form1"));

    struct Boton {
        // A reference to the member pointer, not a copy: the loop's assignment through it is what
        // sets Command1 to Command4, and it is allowed on a const row because the row's constness
        // does not reach what the reference names.
        QPushButton *&boton;
        const char *nombre;
        QStyle::StandardPixmap icono;
        const char *aviso;
    };
    const Boton imagenes[] = {
        {Command1, "Command1", QStyle::SP_FileDialogListView, "mostrar grid con todos los regs. "},
        {Command2, "Command2", QStyle::SP_FileDialogContentsView, "mostrar en vista preliminar el reporte"},
        {Command3, "Command3", QStyle::SP_FileDialogStart, "pedir clave de registro a buscar"},
        {Command4, "Command4", QStyle::SP_FileDialogDetailedView,
            "cerrar el grid y desplegar en los controles os datos del reg. posicionado en el grid"},
    };
    auto *herramientas = new QHBoxLayout;
    for (const Boton &b : imagenes) {
        b.boton = creaControl<QPushButton>(b.nombre, style()->standardIcon(b.icono), QString(), this);
        const QString aviso = QString::fromUtf8(b.aviso);
        // The text is captured by value because the table and b end with the constructor, while
        // the click comes later.
        connect(b.boton, &QPushButton::clicked, this,
            [this, aviso] { m_sesion.prompts().mensaje(aviso, Mensajes::TituloSistema, Prompts::Icono::Ninguno); });
        herramientas->addWidget(b.boton);
    }
    herramientas->addStretch();

    VELTA_CREA(GrdCatalogo, this);
    // A hidden widget takes no room in its layout, so the data group stands at the top of the
    // column.
    GrdCatalogo->setVisible(false);
    VELTA_CREA(FraDatos, QStringLiteral("Datos del catálogo"), this);
    VELTA_CREA(Text1, FraDatos);
    VELTA_CREA(Text2, FraDatos);
    auto *datos = new QVBoxLayout(FraDatos);
    datos->addWidget(Text1);
    datos->addWidget(Text2);

    VELTA_CREA(CmdAgregar, QStringLiteral("&Agregar"), this);
    VELTA_CREA(CmdCorregir, QStringLiteral("Corre&gir"), this);
    VELTA_CREA(CmdEliminar, QStringLiteral("&Eliminar"), this);
    VELTA_CREA(CmdCerrar, QStringLiteral("&Cerrar"), this);
    VELTA_CREA(CmdGuardar, QStringLiteral("&Guargar"), this);
    VELTA_CREA(CmdCancelar, QStringLiteral("Ca&ncelar"), this);
    auto *botones = new QVBoxLayout;
    for (QPushButton *boton : {CmdAgregar, CmdCorregir, CmdEliminar, CmdCerrar, CmdGuardar, CmdCancelar})
        botones->addWidget(boton);
    botones->addStretch();

    auto *cuerpo = new QHBoxLayout;
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(GrdCatalogo);
    izquierda->addWidget(FraDatos);
    izquierda->addStretch();
    // The stretch of 1 gives spare width to the data; the button column keeps its own.
    cuerpo->addLayout(izquierda, 1);
    cuerpo->addLayout(botones);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(herramientas);
    principal->addLayout(cuerpo);
    TomaSoloSusTeclas(this, true);
}
