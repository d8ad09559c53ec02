/*
 * Offers the officials as a checkable list and turns the ticks back into keys. The constructor
 * fills the list once from the database, and the ticks in the widget are the sole record of the
 * choice. Accepting hides the dialog with that state intact, so the keys can still be read
 * afterwards; closing announces the discard and destroys the dialog.
 */
#include "routing/FrmTurnarCopia.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/procedures/Turnos.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {
// Keys are cut back out of the entry text by this width, so it must match the key length: "012
// Name" yields "012", but a two-character key would bring the space along.
constexpr int AnchoClave = 3;
}

FrmTurnarCopia::FrmTurnarCopia(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmTurnarCopia"));
    setWindowTitle(QStringLiteral("Turnar Copia a Funcionario"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    VELTA_CREA(LstFuncionarios, this);
    VELTA_CREA(CmdAceptar, this);
    VELTA_CREA(CmdCerrar, this);
    CmdAceptar->setToolTip(QStringLiteral("Cerrar y confirmar selección"));
    CmdCerrar->setToolTip(QStringLiteral("Cerrar sin confirmar selección"));

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(
        creaEtiqueta(QStringLiteral("Seleccione los funcionarios a los cuales les enviará copia del asunto:"),
            LstFuncionarios, this));
    layout->addWidget(LstFuncionarios);
    layout->addLayout(botones);
    resize(460, 420);

    for (const FuncionarioEnLista &f : funcionariosPorNombre(m_sesion.conexion())) {
        auto *entrada = new QListWidgetItem(f.CveFuncionario + QLatin1Char(' ') + f.Nombre, LstFuncionarios);
        entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
        // Qt draws no check box until an item has a check state, so the flag alone is not enough.
        entrada->setCheckState(Qt::Unchecked);
    }
    connect(CmdAceptar, &Botones::CmdAceptar::Click, this, &FrmTurnarCopia::acepta);
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &FrmTurnarCopia::cierra);
    CentraForma(m_sesion, this);
}

QStringList FrmTurnarCopia::FuncionariosMarcados() const
{
    QStringList claves;
    for (int i = 0; i < LstFuncionarios->count(); ++i) {
        const QListWidgetItem *entrada = LstFuncionarios->item(i);
        if (entrada->checkState() == Qt::Checked)
            claves.append(entrada->text().left(AnchoClave));
    }
    return claves;
}

void FrmTurnarCopia::acepta()
{
    // With nothing ticked an earlier confirmation stands.
    if (!FuncionariosMarcados().isEmpty())
        emit Confirmada();
    hide();
}

void FrmTurnarCopia::cierra()
{
    const QString pregunta = QStringLiteral("Ha hecho clic en el botón cerrar...") + m_sesion.DobleSalto
        + QStringLiteral("Si seleccionó algún funcionario ya no se le enviará notificación del asunto.")
        + m_sesion.DobleSalto + QStringLiteral("¿Desea continuar sin enviar copia a los funcionarios seleccionados?");
    // Any answer but "SI" leaves the dialog open with its ticks.
    if (Pregunta(m_sesion.prompts(), pregunta) != QLatin1String("SI"))
        return;
    emit Descartada();
    hide();
    // Deletion waits for the event loop because this slot still runs inside the click signal of a
    // child button.
    deleteLater();
}
