/*
 * Hands a routed matter to one or more internal areas of the user's own area. The header panel
 * signals that it found a matter; muestraAsunto then looks at its status and either refuses it or
 * has preparaDelegacion open the second tab with a checkable list. A save stores the whole ticked
 * set, and the change button takes the screen back to searching. The list widget and
 * ClavesAreasInternas run in parallel: an entry's row number links its name to its key.
 */
#include "routing/FrmDelegarSeguimiento.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Turnos.h"
#include "platform/Controles.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Position of the delegation tab, fixed by the order of the addTab calls in the constructor: the
// matter's data get 0, the list of areas 1. A tab inserted before it means changing this value
// too.
constexpr int PestanaDelegar = 1;
const QString CrLf = QStringLiteral("\r\n");

} // namespace

FrmDelegarSeguimiento::FrmDelegarSeguimiento(Sesion &sesion, QWidget *padre, ModoSeguimiento modo)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmDelegarSeguimiento"));
    setWindowTitle(QStringLiteral("Delegar seguimiento a una de las áreas internas"));

    VELTA_CREA(SSTDelegarSeguimiento, this);
    VELTA_CREA(DatosCapturaInicial, m_sesion, this);
    DatosCapturaInicial->Modo(modo);
    SSTDelegarSeguimiento->addTab(DatosCapturaInicial, QStringLiteral("Datos del Asunto"));
    auto *marco = new QGroupBox(QStringLiteral("Areas Internas que darán seguimiento a este asunto"));
    VELTA_CREA(LstAreasInternas, marco);
    auto *marcoLayout = new QVBoxLayout(marco);
    marcoLayout->addWidget(LstAreasInternas);
    SSTDelegarSeguimiento->addTab(marco, QStringLiteral("Delegar Asunto"));

    VELTA_CREA(CmdGuardar, this);
    CmdGuardar->hide();
    VELTA_CREA(CmdCambiarRegistro, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(LblMensajeAUsuario, this);
    comoDato(LblMensajeAUsuario);

    auto *botones = new QVBoxLayout;
    for (QWidget *boton : std::initializer_list<QWidget *>{CmdGuardar, CmdCambiarRegistro, CmdCerrar})
        botones->addWidget(boton);
    botones->addStretch();
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(SSTDelegarSeguimiento, 1);
    arriba->addLayout(botones);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(arriba, 1);
    principal->addWidget(LblMensajeAUsuario);

    connect(DatosCapturaInicial, &DatosCapturaInicial::ExisteFolio, this, &FrmDelegarSeguimiento::muestraAsunto);
    connect(SSTDelegarSeguimiento, &QTabWidget::currentChanged, this,
        [this](int pestana) { CmdGuardar->setVisible(pestana == PestanaDelegar); });
    connect(CmdGuardar, &Botones::BotonControl::Click, this, &FrmDelegarSeguimiento::CmdGuardar_Click);
    connect(CmdCambiarRegistro, &Botones::BotonControl::Click, this, &FrmDelegarSeguimiento::CmdCambiaRegistro_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);

    DatosCapturaInicial->EstableceAnio();
    DatosCapturaInicial->LlenaCmbAreas();
    DatosCapturaInicial->EstableceArea(m_sesion.CveArea);
    DatosCapturaInicial->CveAreaIntUsuario(m_sesion.CveAreaInt);
    DatosCapturaInicial->CveAreaUsuario(m_sesion.CveArea);
    SSTDelegarSeguimiento->setTabVisible(PestanaDelegar, false);
    mensajeAUsuario(QString());
    adjustSize();
    CentraForma(m_sesion, this);
}

void FrmDelegarSeguimiento::mensajeAUsuario(const QString &texto)
{
    LblMensajeAUsuario->setText(texto);
}

// Closes the way to a save before telling the user why; the reason stays in the bottom label after
// the prompt is dismissed. comoError picks the error box, otherwise a message without an icon
// appears, as for a matter still waiting to be routed.
void FrmDelegarSeguimiento::rechaza(const QString &mensaje, bool comoError)
{
    SSTDelegarSeguimiento->setTabVisible(PestanaDelegar, false);
    CmdGuardar->Enabled(false);
    mensajeAUsuario(mensaje);
    if (comoError)
        MensajeError(m_sesion.prompts(), mensaje);
    else
        m_sesion.prompts().mensaje(mensaje, m_sesion.TituloSistema, Prompts::Icono::Ninguno);
}

// Runs when the panel reports a found folio. The status decides: waiting to be routed is too
// early, follow-up begun or concluded is too late, and TurnadoA alone leads on to the list.
void FrmDelegarSeguimiento::muestraAsunto()
{
    CmdCambiarRegistro->Enabled(true);
    const QString estatus = DatosCapturaInicial->CveEstatusSegui();
    if (estatus == EstatusSegui::ParaTurnar) {
        rechaza(QStringLiteral("Asunto en espera de ser turnado."), false);
    } else if (estatus == EstatusSegui::Seguimiento || estatus == EstatusSegui::Aceptado
        || estatus == EstatusSegui::ConRespuesta) {
        rechaza(QStringLiteral("No es posible hacer cambios porque el asunto está en seguimiento."), true);
    } else if (estatus == EstatusSegui::ConcluidoC || estatus == EstatusSegui::ConcluidoA) {
        rechaza(QStringLiteral("No es posible hacer cambios porque el asunto está concluido."), true);
    } else if (estatus == EstatusSegui::TurnadoA) {
        preparaDelegacion();
    }
}

// Locks folio and year so that the matter on screen keeps matching the ticks, then builds the list
// in two reads: the internal areas of the user's area, entered unticked, and after them the ones
// already responsible, which get their tick.
void FrmDelegarSeguimiento::preparaDelegacion()
{
    DatosCapturaInicial->BloqueaFolio();
    DatosCapturaInicial->BloqueaAnio();
    SSTDelegarSeguimiento->setTabVisible(PestanaDelegar, true);
    CmdCambiarRegistro->Enabled(true);
    CmdGuardar->Enabled(true);
    // The currentChanged handler reacts to a change of tab, so a tab that is already current has
    // to be checked here.
    CmdGuardar->setVisible(SSTDelegarSeguimiento->currentIndex() == PestanaDelegar);
    LstAreasInternas->clear();
    // Emptied together with the widget; keys left from an earlier matter would pair the new rows
    // with the wrong areas.
    ClavesAreasInternas.clear();
    try {
        for (const AreaInterna &a : TKMSObtenerTodoDeAreasInternas(m_sesion.conexion(), m_sesion.CveArea)) {
            auto *entrada = new QListWidgetItem(a.Nombre, LstAreasInternas);
            entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
            entrada->setCheckState(Qt::Unchecked);
            ClavesAreasInternas.append(a.CveAreaInt);
        }
        const QStringList responsables = TKMSObtenerAreasInternasResponsabDelSeguim(
            m_sesion.conexion(), DatosCapturaInicial->ClaveMostrada(), m_sesion.CveArea);
        // Ticks go by key, not by position: with A, B, C listed and B, C responsible, rows 1 and 2
        // are checked. A responsible key that is not listed has no row and is passed over.
        for (int i = 0; i < ClavesAreasInternas.size(); ++i) {
            if (responsables.contains(ClavesAreasInternas.at(i)))
                LstAreasInternas->item(i)->setCheckState(Qt::Checked);
        }
        LstAreasInternas->setCurrentRow(-1);
    } catch (const ErrorBD &e) {
        // Nothing may be saved from a list that could not be read whole.
        CmdGuardar->Enabled(false);
        MensajeError(m_sesion.prompts(), QStringLiteral("Error inesperado: ") + CrLf + e.numeroYTexto());
        return;
    }
    mensajeAUsuario(QStringLiteral("Realice las modificaciones y haga clic en guardar para almacenar los cambios."));
}

// Turns ticked rows back into keys: with keys A, B, C and rows 0 and 2 ticked, marcadas holds A,
// C. An empty set is refused before the database is touched.
void FrmDelegarSeguimiento::CmdGuardar_Click()
{
    QStringList marcadas;
    for (int i = 0; i < LstAreasInternas->count(); ++i) {
        if (LstAreasInternas->item(i)->checkState() == Qt::Checked)
            marcadas << ClavesAreasInternas.at(i);
    }
    if (marcadas.isEmpty()) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("Falta seleccionar al menos una de las áreas internas a la que delegará el asunto. :("));
        return;
    }
    // The matter shown, by its whole key: another area's matter routed to ours keeps its capturing area.
    const ClaveAsunto clave = DatosCapturaInicial->ClaveMostrada();
    try {
        delegaSeguimiento(m_sesion.conexion(), {clave, m_sesion.CveArea, marcadas});
    } catch (const ErrorBD &e) {
        const QString texto = e.numero() == NumeroError::AsuntoModificado
            ? Mensajes::AsuntoModificado
            : Mensajes::NoSeAlmacenoReporte + QStringLiteral(".") + CrLf + e.numeroYTexto();
        MensajeError(m_sesion.prompts(), texto);
        DatosCapturaInicial->ConsultaNuevamenteSiFueModificado(e, [this] { CmdCambiaRegistro_Click(); });
        return;
    }
    // The tab and its ticks stay visible after the save. Saving again needs the matter looked up
    // again, since preparaDelegacion is where the button gets enabled.
    CmdGuardar->Enabled(false);
    mensajeAUsuario(QStringLiteral("Los datos han sido guardados correctamente. ;)"));
}

void FrmDelegarSeguimiento::CmdCambiaRegistro_Click()
{
    DatosCapturaInicial->DesBloqueaFolio();
    DatosCapturaInicial->DesBloqueaAnio();
    CmdCambiarRegistro->Enabled(false);
    DatosCapturaInicial->LimpiaControles();
    // A failure is reported and not passed on, so the lines after it still hide the tab and
    // disable the save.
    try {
        DatosCapturaInicial->EstableceAnio();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Error inesperado: ") + CrLf + e.numeroYTexto());
    }
    DatosCapturaInicial->setFocus();
    SSTDelegarSeguimiento->setTabVisible(PestanaDelegar, false);
    CmdGuardar->Enabled(false);
    mensajeAUsuario(QString());
}
