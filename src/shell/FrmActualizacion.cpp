/*
 * Shows the progress of a blocking database upgrade: each call to avanza rewrites the step label
 * and the bar, whose range also records whether the step can be measured.
 */
#include "shell/FrmActualizacion.h"

#include "app/Prompts.h"
#include "platform/Controles.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

FrmActualizacion::FrmActualizacion(QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmActualizacion"));
    setWindowTitle(Mensajes::TituloSistema);
    setWindowModality(Qt::ApplicationModal);
    auto *columna = new QVBoxLayout(this);
    VELTA_CREA(LblAviso, this);
    LblAviso->setText(QStringLiteral("Se está actualizando la base de datos para esta versión de VELTA. En un archivo"
                                     " grande puede tardar unos minutos: no cierre el programa."));
    LblAviso->setWordWrap(true);
    VELTA_CREA(LblPaso, this);
    LblPaso->setWordWrap(true);
    VELTA_CREA(PrgAvance, this);
    PrgAvance->setRange(0, 0);
    columna->addWidget(LblAviso);
    columna->addWidget(LblPaso);
    columna->addWidget(PrgAvance);
    setFixedWidth(460);
}

void FrmActualizacion::avanza(const QString &paso, qint64 hecho, qint64 total)
{
    // The counts become part of the label, so paso() returns them too, as in "Step: 50 de 200".
    LblPaso->setText(total > 0 ? QStringLiteral("%1: %2 de %3").arg(paso).arg(hecho).arg(total) : paso);
    if (total > 0) {
        PrgAvance->setRange(0, 100);
        // Multiplied before dividing, in 64 bits, so the share isn't truncated to zero: 50 of 200
        // gives 25.
        PrgAvance->setValue(int(hecho * 100 / total));
    } else {
        PrgAvance->setRange(0, 0);
    }
    if (!isVisible()) {
        show();
        raise();
        // Lets the new window reach the screen; user input stays queued meanwhile.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    repaint();
}

QString FrmActualizacion::paso() const
{
    return LblPaso->text();
}

int FrmActualizacion::porcentaje() const
{
    // A maximum of 0 is the busy range avanza sets without a total.
    return PrgAvance->maximum() == 0 ? -1 : PrgAvance->value();
}
