/*
 * Lays out a dialog in three bands: a period group with its options and dates, the fields of one
 * comment, and a row of buttons. The constructor does all the work and leaves the starting state:
 * today's option checked, the date controls hidden and both dates at the same instant.
 */
#include "app/FrmRepComentarios.h"

#include "app/Generales.h"
#include "platform/Controles.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmRepComentarios::FrmRepComentarios(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmRepComentarios"));
    setWindowTitle(QStringLiteral("Reporte de comentarios y/o sugerencias"));

    VELTA_CREA(FraPeriodo, QStringLiteral("Período"), this);
    // The three options share FraPeriodo as parent, which makes them exclusive: checking one
    // unchecks the others.
    VELTA_CREA(OptHoy, QStringLiteral("Del día de hoy"), FraPeriodo);
    VELTA_CREA(OptRango, QStringLiteral("Un rango de fechas"), FraPeriodo);
    VELTA_CREA(OptInicio, QStringLiteral("Desde el 19 de Abril 2005 (Inicio)"), FraPeriodo);
    OptHoy->setChecked(true);
    VELTA_CREA(LblFechaIni, QStringLiteral("Inicial:"), FraPeriodo);
    VELTA_CREA(DTPFechaIni, FraPeriodo);
    VELTA_CREA(LblFechaFin, QStringLiteral("Final:"), FraPeriodo);
    VELTA_CREA(DTPFechaFin, FraPeriodo);
    // The list needs one common type, hence the casts from labels and date boxes to QWidget. Being
    // hidden explicitly, they stay hidden when the dialog is shown.
    for (QWidget *oculto : {static_cast<QWidget *>(LblFechaIni), static_cast<QWidget *>(DTPFechaIni),
             static_cast<QWidget *>(LblFechaFin), static_cast<QWidget *>(DTPFechaFin)})
        oculto->setVisible(false);
    auto *periodo = new QVBoxLayout(FraPeriodo);
    for (QRadioButton *opcion : {OptHoy, OptRango, OptInicio})
        periodo->addWidget(opcion);
    // The dates still get their place under the options; while all four controls are hidden the
    // row takes no room, and showing them later needs no new layout.
    auto *fechas = new QHBoxLayout;
    fechas->addWidget(LblFechaIni);
    fechas->addWidget(DTPFechaIni);
    fechas->addWidget(LblFechaFin);
    fechas->addWidget(DTPFechaFin);
    periodo->addLayout(fechas);

    VELTA_CREA(TxtUsuario, this);
    VELTA_CREA(TxtFechaEnvio, this);
    VELTA_CREA(TxtComentario, this);
    // The text can still be selected and copied, but not edited.
    TxtComentario->setReadOnly(true);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuario:"), TxtUsuario);
    campos->addRow(QStringLiteral("Fecha de envío:"), TxtFechaEnvio);
    campos->addRow(QStringLiteral("Comentario:"), TxtComentario);

    VELTA_CREA(CmdPrimero, QStringLiteral("&Primero"), this);
    VELTA_CREA(CmdAnterior, QStringLiteral("&Anterior"), this);
    VELTA_CREA(CmdSiguiente, QStringLiteral("&Siguiente"), this);
    VELTA_CREA(CmdUltimo, QStringLiteral("&Ultimo"), this);
    VELTA_CREA(CmdImprimir, QStringLiteral("&Imprimir"), this);
    VELTA_CREA(CmdCerrar, QStringLiteral("&Cerrar"), this);
    auto *botones = new QHBoxLayout;
    for (QPushButton *boton : {CmdPrimero, CmdAnterior, CmdSiguiente, CmdUltimo})
        botones->addWidget(boton);
    // The stretch keeps the four browsing buttons at the left and pushes print and close to the
    // right edge.
    botones->addStretch();
    botones->addWidget(CmdImprimir);
    botones->addWidget(CmdCerrar);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(FraPeriodo);
    principal->addLayout(campos);
    principal->addLayout(botones);

    // Load: both dates are the workstation's current date and time.
    const QDateTime ahora = QDateTime::currentDateTime();
    // The clock was read once for both boxes, so the two dates are equal, even if the dialog is
    // built around midnight.
    DTPFechaIni->setDateTime(ahora);
    DTPFechaFin->setDateTime(ahora);
    // Closing ends the dialog with the Accepted result, so a caller cannot take Rejected as the
    // sign of this button.
    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
    TomaSoloSusTeclas(this, true);
}
