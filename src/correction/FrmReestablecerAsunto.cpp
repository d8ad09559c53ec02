/*
 * Looks up a matter through its header panel and, once the user confirms, has ReestableceAsunto
 * undo its routing and follow-up. The constructor builds the controls, passes the mode to the
 * panel and fills its lists; from then on the panel's signals drive the screen. A folio found
 * brings the message and the follow-up status and enables the accept button. Accepting compares
 * the typed keys with the matter on show, asks, and then sends the key together with that status.
 * Database errors end as messages here and are not passed on.
 */
#include "correction/FrmReestablecerAsunto.h"

#include "app/AperturaDePantallas.h"
#include "app/Botones.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Reestablecimiento.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The session is kept by reference, so it must outlive the dialog.
FrmReestablecerAsunto::FrmReestablecerAsunto(Sesion &sesion, QWidget *padre, ModoSeguimiento modo)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmReestablecerAsunto"));
    setWindowTitle(QStringLiteral("Reestablecer el asunto al punto inicial del seguimiento"));
    creaControles();
    // The panel exists once creaControles() has run, and it gets its mode before carga() fills its
    // lists.
    DatosCapturaInicial->Modo(modo);
    carga();
}

void FrmReestablecerAsunto::creaControles()
{
    VELTA_CREA(DatosCapturaInicial, m_sesion, this);
    VELTA_CREA(LblMensajeAUsuario, this);
    LblMensajeAUsuario->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LblMensajeAUsuario->setWordWrap(true);
    VELTA_CREA(CmdAceptar, this);
    VELTA_CREA(CmdCerrar, this);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(DatosCapturaInicial, 1);
    izquierda->addWidget(LblMensajeAUsuario);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addLayout(izquierda, 1);
    principal->addLayout(botones);

    // The member has the same name as its class. Before "::" the compiler considers just types and
    // namespaces, so the first argument is the panel and the second names the class's signal.
    connect(DatosCapturaInicial, &DatosCapturaInicial::ExisteFolio, this,
        &FrmReestablecerAsunto::DatosCapturaInicial_ExisteFolio);
    connect(DatosCapturaInicial, &DatosCapturaInicial::KeyDownF2EnFolio, this,
        &FrmReestablecerAsunto::DatosCapturaInicial_KeyDownF2EnFolio);
    connect(DatosCapturaInicial, &DatosCapturaInicial::VerArchivosAdjuntos, this,
        &FrmReestablecerAsunto::DatosCapturaInicial_VerArchivosAdjuntos);
    connect(CmdAceptar, &Botones::BotonControl::Click, this, &FrmReestablecerAsunto::CmdAceptar_Click);
    // Closing ends the dialog with the Accepted result whether or not a matter was reset, so that
    // result says nothing about a reset.
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
}

void FrmReestablecerAsunto::carga()
{
    try {
        // Both reads share one try: when the years fail, the areas are not read either. The screen
        // still opens after the message, and the lines below run in both cases.
        DatosCapturaInicial->EstableceAnio();
        DatosCapturaInicial->LlenaCmbAreas();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer los años y las áreas.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    DatosCapturaInicial->EstableceArea(m_sesion.CveArea);
    DatosCapturaInicial->CveAreaUsuario(m_sesion.CveArea);
    DatosCapturaInicial->CveAreaIntUsuario(m_sesion.CveAreaInt);
    // Stays disabled until ExisteFolio reports a matter, since before that there is no status to
    // send.
    CmdAceptar->Enabled(false);
    // Not centred over the main window: this screen opens where the platform puts it.
}

void FrmReestablecerAsunto::DatosCapturaInicial_ExisteFolio()
{
    // The status is taken at the same moment as the message, so the one sent on accepting belongs
    // to what the user was shown.
    LblMensajeAUsuario->setText(DatosCapturaInicial->MensajeSegui());
    m_estatusSegui = DatosCapturaInicial->CveEstatusSegui();
    CmdAceptar->Enabled(true);
}

void FrmReestablecerAsunto::DatosCapturaInicial_KeyDownF2EnFolio()
{
    MensajeInformativo(
        m_sesion.prompts(), m_sesion.Saludo + QStringLiteral("Esta función está deshabilitada para éste módulo. :("));
}

void FrmReestablecerAsunto::DatosCapturaInicial_VerArchivosAdjuntos()
{
    // Opens the attachments of the matter on show, not those of a folio typed afterwards.
    m_sesion.pantallas().abre(Pantalla::ArchivosAdjuntos, {.Clave = DatosCapturaInicial->ClaveMostrada()}, this);
}

void FrmReestablecerAsunto::CmdAceptar_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (DatosCapturaInicial->CveAreaQTurnaAsunto().isEmpty() || DatosCapturaInicial->Folio().isEmpty()
        || DatosCapturaInicial->Anio().isEmpty()) {
        MensajeError(prompts,
            QStringLiteral("Es necesario seleccionar el área, proporcionar un folio y seleccionar"
                           " un año. :)"));
        return;
    }
    // A lookup that found nothing leaves the earlier matter on show: the typed keys then name another one.
    const ClaveAsunto clave = DatosCapturaInicial->ClaveMostrada();
    // Example: folio 15 is on show and the user types 16, which is not found. The key still says
    // 15, the box says 16, and the reset stops here instead of wiping 15.
    if (clave.vacia() || clave.Folio != DatosCapturaInicial->Folio() || clave.Anio != DatosCapturaInicial->Anio()
        || clave.CveAreaEnt != DatosCapturaInicial->CveAreaQTurnaAsunto()) {
        MensajeError(prompts,
            QStringLiteral("El asunto mostrado no corresponde al folio, año y área capturados;"
                           " recupérelo nuevamente antes de continuar."));
        return;
    }
    // An answer other than Si leaves the matter as it was.
    if (Pregunta(prompts,
            m_sesion.Saludo + QStringLiteral("El historial de turno y seguimiento de este asunto será eliminado.")
                + m_sesion.DobleSalto + QStringLiteral("Si elige continuar, el asunto podrá ser nuevamente turnado.")
                + m_sesion.DobleSalto + QStringLiteral("Esta acción no podrá deshacerse, ¿Esta seguro de continuar?"))
        != Valores::Si) {
        MensajeInformativo(prompts, m_sesion.Saludo + QStringLiteral("El asunto ha quedado intacto."));
        return;
    }
    try {
        // The key was copied before the question, so what is reset is the matter that was checked
        // above. The status goes along as the one the matter is expected to be in.
        ReestableceAsunto(m_sesion.conexion(), clave, m_estatusSegui, m_sesion.CveUsuario);
    } catch (const ErrorBD &e) {
        MensajeError(prompts, m_sesion.Saludo + TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
        // Another workstation moved the matter: it is looked up anew, so that what is reset is what it is now.
        DatosCapturaInicial->ConsultaNuevamenteSiFueModificado(e, [this] {
            // These steps blank the screen. The button goes off with them, so nothing can be
            // accepted until ExisteFolio enables it again.
            CmdAceptar->Enabled(false);
            LblMensajeAUsuario->clear();
            DatosCapturaInicial->LimpiaControles();
        });
        return;
    }
    // The matter now waits to be routed. Without this line, accepting again without a new lookup
    // would send the status from before the reset.
    m_estatusSegui = EstatusSegui::ParaTurnar;
    MensajeInformativo(prompts,
        m_sesion.Saludo
            + QStringLiteral("El asunto ha quedado reestablecido y puede iniciar nuevamente su seguimiento. ;)"));
}
