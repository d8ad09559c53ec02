/*
 * Offers a matter-search panel tied to the user's own area and a button that attaches a folder of
 * pictures to the matter found. The constructor loads the panel's catalogues, then sets and locks
 * the area, and last places the focus. Each click on the button runs adjunta(), which reads the
 * matter key from the panel at that moment, asks for the folder and opens FrmAdjuntar with both.
 */
#include "capture/FrmAdjuntarArchivos.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "capture/FrmAdjuntar.h"
#include "controls/DatosCapturaInicial.h"
#include "db/ErrorBD.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

FrmAdjuntarArchivos::FrmAdjuntarArchivos(Sesion &sesion, QWidget *padre, ModoSeguimiento modo)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmAdjuntarArchivos"));
    setWindowTitle(QStringLiteral("Adjuntar archivos"));
    setSizeGripEnabled(true);
    VELTA_CREA(DatosCapturaInicial, m_sesion, this);
    DatosCapturaInicial->Modo(modo);
    VELTA_CREA(CmdAdjuntar, this);
    CmdAdjuntar->setText(QStringLiteral("&Adjuntar"));
    CmdAdjuntar->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    CmdAdjuntar->setIconSize(QSize(24, 24));
    CmdAdjuntar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    CmdAdjuntar->setFocusPolicy(Qt::StrongFocus);
    CmdAdjuntar->setMinimumSize(53, 53);
    Botones::AtajoComoClic(CmdAdjuntar);
    VELTA_CREA(CmdCerrar, this);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdAdjuntar);
    botones->addWidget(CmdCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DatosCapturaInicial, 1);
    layout->addLayout(botones);

    connect(CmdAdjuntar, &QToolButton::clicked, this, &FrmAdjuntarArchivos::adjunta);
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::accept);
    TomaSoloSusTeclas(this, true);

    // Only matters of the user's own area: the area is set and locked.
    try {
        // A database error is shown and construction goes on, so the dialog still opens, with the
        // lists as far as they were loaded.
        DatosCapturaInicial->EstableceAnio();
        DatosCapturaInicial->LlenaCmbAreas();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar los catálogos.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    // The area is set after its list has been requested and before the selector is locked; keep
    // that order.
    DatosCapturaInicial->EstableceArea(m_sesion.CveArea);
    DatosCapturaInicial->CveAreaIntUsuario(m_sesion.CveAreaInt);
    DatosCapturaInicial->BloqueaCmbClaveDescrip();
    DatosCapturaInicial->CveAreaUsuario(m_sesion.CveArea);
    // The focus starts one field on from the locked area: in the folio.
    DatosCapturaInicial->setFocus();
    focusNextChild();
    CentraForma(m_sesion, this);
}

void FrmAdjuntarArchivos::adjunta()
{
    // Files go only to the matter the panel shows, never to a folio merely typed.
    const ClaveAsunto clave = DatosCapturaInicial->ClaveMostrada();
    // An empty Folio stands for no matter shown. Returning here leaves the folder of the previous
    // click as it was.
    if (clave.Folio.isEmpty()) {
        MensajeError(
            m_sesion.prompts(), QStringLiteral("Recupere primero el asunto al que se adjuntarán los archivos. :)"));
        return;
    }
    // The last folder goes in with the question and the answer replaces it, so a cancelled choice
    // also replaces it, with an empty path.
    m_vRutaDeJpgs = m_sesion.prompts().elegirCarpeta(QStringLiteral("Selecciona un directorio"), m_vRutaDeJpgs);
    FrmAdjuntar dialogo(m_sesion, m_vRutaDeJpgs, clave, this);
    MuestraModal(m_sesion, &dialogo);
}
