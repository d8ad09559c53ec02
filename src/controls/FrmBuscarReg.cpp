/*
 * Wraps the search panel in a dialog and copies the chosen matter into the header panel that
 * opened it. The constructor hands the session's limits and areas to the search panel; a selection
 * then runs seleccion, which writes the answer and hides the dialog. MuestraBuscarReg reuses the
 * same dialog through the host's QPointer until "Cerrar" deletes it.
 */
#include "controls/FrmBuscarReg.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/BuscarReg.h"
#include "controls/DatosCapturaInicial.h"
#include "db/ErrorBD.h"

#include <QHBoxLayout>

FrmBuscarReg::FrmBuscarReg(Sesion &sesion, DatosCapturaInicial *panelDelAbridor, QWidget *parent)
    : DialogoSinCierre(parent)
    , m_sesion(sesion)
    , m_panelDelAbridor(panelDelAbridor)
{
    setWindowTitle(QStringLiteral("Búsqueda de registro"));
    m_buscarReg = new BuscarReg(sesion, this);
    m_buscarReg->setObjectName(QStringLiteral("BuscarReg"));
    CmdCerrar = new Botones::CmdCerrar(this);
    // "Cerrar" beside the panel's own buttons.
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_buscarReg, 1);
    layout->addWidget(CmdCerrar, 0, Qt::AlignBottom);
    // Wide enough for every column of the grid; as tall as the criteria and five rows of it need.
    resize(1000, minimumSizeHint().height());

    m_buscarReg->RegsARecuperar(sesion.RegsARecuperar);
    m_buscarReg->CveAreaUsuario(sesion.CveArea);
    m_buscarReg->CveAreaIntUsuario(sesion.CveAreaInt);
    // Read once, here: a dialog that is shown again keeps the action it was built with. Without an
    // opener the mode is Ninguno, which gives "SEGUIMIENTO".
    m_buscarReg->Accion(modo() == ModoSeguimiento::Turnar ? QStringLiteral("TURNAR") : QStringLiteral("SEGUIMIENTO"));
    // A database failure is reported and construction goes on, so the dialog still opens.
    try {
        m_buscarReg->PreparaMpioLocaInteres();
    } catch (const ErrorBD &e) {
        MensajeError(sesion.prompts(),
            QStringLiteral("No fue posible consultar los asuntos.") + sesion.DobleSalto + e.numeroYTexto());
    }

    connect(m_buscarReg, &BuscarReg::ClickEnBtnSeleccionar, this, &FrmBuscarReg::seleccion);
    // Deletion waits for the event loop because the button sending this signal is a child of the
    // dialog. The host's QPointer then turns null, and the next MuestraBuscarReg builds a new
    // dialog.
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, [this] {
        hide();
        deleteLater();
    });
}

ModoSeguimiento FrmBuscarReg::modo() const
{
    return m_panelDelAbridor ? m_panelDelAbridor->Modo() : ModoSeguimiento::Ninguno;
}

void FrmBuscarReg::seleccion()
{
    // The QPointer is null once the opener's panel has been destroyed; the choice is then dropped
    // and the dialog only hides.
    if (m_panelDelAbridor) {
        m_panelDelAbridor->AsignaFolioAControl(m_buscarReg->Folio());
        m_panelDelAbridor->AsignaAnioACombo(m_buscarReg->Anio());
        if (modo() == ModoSeguimiento::Seguimiento)
            m_panelDelAbridor->EstableceArea(m_buscarReg->CveAreaEnt());
    }
    hide();
}

void MuestraBuscarReg(Sesion &sesion, DatosCapturaInicial *panel, QPointer<FrmBuscarReg> &dialogo)
{
    if (!dialogo)
        dialogo = new FrmBuscarReg(sesion, panel, panel->window());
    MuestraModal(sesion, dialogo);
}
