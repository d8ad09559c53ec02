/*
 * Builds a small dialog around one checklist and fills it once, from the constructor. Two reads on
 * the session's connection supply the data: the internal areas of the user's area, and those
 * responsible for the follow-up of the matter. ListaAreasInternas::Llena receives both results
 * together. The session is held by reference and must outlive the dialog, while the matter's key
 * is a copy of its own. A database error ends in a message, and the dialog can still be closed.
 */
#include "routing/FrmAreasQueTienenDelElAsunto.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/ListaAreasInternas.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

FrmAreasQueTienenDelElAsunto::FrmAreasQueTienenDelElAsunto(Sesion &sesion, const ClaveAsunto &clave, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
    , m_clave(clave)
{
    setObjectName(QStringLiteral("FrmAreasQueTienenDelElAsunto"));
    setWindowTitle(QStringLiteral("Areas que tienen delegado el asunto para seguimiento"));
    creaControles();
    // Runs last because it fills LstAreasInternas, which is null until creaControles has made it.
    carga();
}

void FrmAreasQueTienenDelElAsunto::creaControles()
{
    VELTA_CREA(FraAreasInternas, QStringLiteral("Areas internas responsables del seguimiento"), this);
    VELTA_CREA(LstAreasInternas, FraAreasInternas);
    VELTA_CREA(LblAreasInternas, QStringLiteral("Areas internas responsables:"), FraAreasInternas);
    LblAreasInternas->setBuddy(LstAreasInternas);
    // The whole frame is disabled, so that nobody takes the ticks for something to change.
    FraAreasInternas->setEnabled(false);
    VELTA_CREA(CmdCerrar, this);

    auto *marco = new QVBoxLayout(FraAreasInternas);
    marco->addWidget(LblAreasInternas);
    marco->addWidget(LstAreasInternas);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdCerrar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addWidget(FraAreasInternas, 1);
    principal->addLayout(botones);
    resize(420, 300);

    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
}

void FrmAreasQueTienenDelElAsunto::carga()
{
    CentraForma(m_sesion, this);
    try {
        Conexion &c = m_sesion.conexion();
        // Both reads finish before Llena is entered, so an error in either one leaves the list as
        // creaControles made it, not half filled.
        const QList<AreaInterna> areas = TKMSObtenerTodoDeAreasInternas(c, m_sesion.CveArea);
        ListaAreasInternas::Llena(
            LstAreasInternas, areas, TKMSObtenerAreasInternasResponsabDelSeguim(c, m_clave, m_sesion.CveArea), false);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer las áreas internas del asunto.") + m_sesion.DobleSalto
                + e.numeroYTexto());
    }
}
