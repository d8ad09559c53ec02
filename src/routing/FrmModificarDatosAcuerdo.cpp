/*
 * Corrects the agreement of a matter already routed: instruction, priority, indication and
 * responsible internal areas. The constructor builds the controls, then carga fills the lists from
 * the database and selects the values the caller passed in. A save goes through revisa, gathers
 * the screen's values into one CambioDeAcuerdo and sends it under the key received at
 * construction. The outcome stays in two flags for the opening screen, because the close button
 * ends the dialog with the same result whether or not something was stored.
 */
#include "routing/FrmModificarDatosAcuerdo.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ListaAreasInternas.h"
#include "controls/TextoLimitado.h"
#include "db/ErrorBD.h"
#include "db/procedures/CambioAcuerdo.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Limit given to the indication's box. FrmTurnarAsunto uses the same value for its own, so the two
// should change together.
constexpr int LargoIndicacion = 300;

} // namespace

// Key and agreement are copied, so the dialog does not depend on the caller's objects while it is
// open. creaControles has to come before carga, which writes into the controls.
FrmModificarDatosAcuerdo::FrmModificarDatosAcuerdo(
    Sesion &sesion, const ClaveAsunto &clave, const Acuerdo &acuerdo, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
    , m_clave(clave)
    , m_acuerdo(acuerdo)
{
    setObjectName(QStringLiteral("FrmModificarDatosAcuerdo"));
    setWindowTitle(QStringLiteral("Modificación a datos del acuerdo"));
    creaControles();
    TomaSoloSusTeclas(this, true);
    carga();
}

void FrmModificarDatosAcuerdo::creaControles()
{
    VELTA_CREA(FraInstruccion, QStringLiteral("Instrucción y prioridad del asunto"), this);
    VELTA_CREA(CmbInstruccionAsunto, m_sesion, FraInstruccion);
    VELTA_CREA(LblInstruccion, QStringLiteral("Instrucción:"), FraInstruccion);
    LblInstruccion->setBuddy(CmbInstruccionAsunto);
    VELTA_CREA(CmbPrioridadAsunto, m_sesion, FraInstruccion);
    VELTA_CREA(LblPrioridad, QStringLiteral("Prioridad del Asunto:"), FraInstruccion);
    LblPrioridad->setBuddy(CmbPrioridadAsunto);
    auto *combos = new QFormLayout(FraInstruccion);
    combos->addRow(LblInstruccion, CmbInstruccionAsunto);
    combos->addRow(LblPrioridad, CmbPrioridadAsunto);

    TxtIndicacion = creaControl<TextoPlanoLimitado>("TxtIndicacion", LargoIndicacion, this);
    TxtIndicacion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtIndicacion->setMaximumHeight(90);
    VELTA_CREA(LblIndicacion, QStringLiteral("Indicación o sugerencia para dar seguimiento:"), this);
    QFont negrita = LblIndicacion->font();
    negrita.setBold(true);
    LblIndicacion->setFont(negrita);
    LblIndicacion->setBuddy(TxtIndicacion);
    VELTA_CREA(LstAreasInternas, this);
    VELTA_CREA(LblAreasInternas, QStringLiteral("Areas internas que darán el seguimiento:"), this);
    LblAreasInternas->setBuddy(LstAreasInternas);
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCerrar, this);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(FraInstruccion);
    izquierda->addWidget(LblIndicacion);
    izquierda->addWidget(TxtIndicacion);
    izquierda->addWidget(LblAreasInternas);
    izquierda->addWidget(LstAreasInternas, 1);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdGuardar);
    botones->addWidget(CmdCerrar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addLayout(izquierda, 1);
    principal->addLayout(botones);
    resize(560, 460);

    setTabOrder(CmbInstruccionAsunto, CmbPrioridadAsunto);
    setTabOrder(CmbPrioridadAsunto, TxtIndicacion);
    setTabOrder(TxtIndicacion, LstAreasInternas);
    setTabOrder(LstAreasInternas, CmdGuardar);
    setTabOrder(CmdGuardar, CmdCerrar);

    connect(CmdGuardar, &Botones::BotonControl::Click, this, &FrmModificarDatosAcuerdo::CmdGuardar_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
}

// Reads the two catalogs and the internal areas in one try: the first failure skips the remaining
// reads and switches the save off for good, as nothing else in this class enables it. The stored
// values are written afterwards in either case, since they come from the caller and not from these
// reads.
void FrmModificarDatosAcuerdo::carga()
{
    m_datosAlmacenadosOk = false;
    try {
        Conexion &c = m_sesion.conexion();
        CmbInstruccionAsunto->LLenaCmbClaveDescrip(QStringLiteral(
            "Select CveInstruccionAsunto, Descripcion From InstruccionAsunto Order By CveInstruccionAsunto"));
        CmbPrioridadAsunto->LLenaCmbClaveDescrip(
            QStringLiteral("Select CvePrioridadAsunto, Descripcion From PrioridadAsunto Order By CvePrioridadAsunto"));
        ListaAreasInternas::Llena(LstAreasInternas, TKMSObtenerTodoDeAreasInternas(c, m_sesion.CveArea),
            TKMSObtenerAreasInternasResponsabDelSeguim(c, m_clave, m_sesion.CveArea), true);
    } catch (const ErrorBD &e) {
        // Nothing can be saved from a half-read agreement.
        CmdGuardar->Enabled(false);
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer el acuerdo del asunto.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    // Selection by key needs the lists filled above, so it cannot move ahead of them.
    CmbInstruccionAsunto->EstableceElemento(m_acuerdo.CveInstruccionAsunto, 1);
    CmbPrioridadAsunto->EstableceElemento(m_acuerdo.CvePrioridadAsunto, 1);
    TxtIndicacion->setPlainText(m_acuerdo.Indicacion);
    CentraForma(m_sesion, this);
}

// Stops at the first missing item and names just that one: with no indication and no area ticked,
// the message speaks of the indication, and the areas come up at the next try. Returns true
// without a prompt when nothing is missing.
bool FrmModificarDatosAcuerdo::revisa()
{
    const QString prefijo
        = m_sesion.Saludo + QStringLiteral("No es posible guardar el registro.") + m_sesion.DobleSalto;
    QString razon;
    if (TxtIndicacion->toPlainText().isEmpty())
        razon = QStringLiteral("Falta capturar la indicación para el asunto. :(");
    else if (ListaAreasInternas::Marcadas(LstAreasInternas).isEmpty())
        razon = QStringLiteral("Falta seleccionar al menos una de las áreas internas a la que delegará el asunto. :(");
    // A text typed over the list would store a key its catalog lacks.
    else if (CmbInstruccionAsunto->ListIndex() < 0)
        razon = QStringLiteral("Falta seleccionar la instrucción para el asunto. :(");
    else if (CmbPrioridadAsunto->ListIndex() < 0)
        razon = QStringLiteral("Falta seleccionar la prioridad para el asunto. :(");
    if (razon.isEmpty())
        return true;
    MensajeError(m_sesion.prompts(), prefijo + razon);
    return false;
}

void FrmModificarDatosAcuerdo::CmdGuardar_Click()
{
    if (!revisa())
        return;
    // The key is the one received at opening, and area and user are the session's; the screen
    // supplies just the editable values.
    CambioDeAcuerdo cambio;
    cambio.Clave = m_clave;
    cambio.CveInstruccionAsunto = CmbInstruccionAsunto->Clave(1);
    cambio.CvePrioridadAsunto = CmbPrioridadAsunto->Clave(1);
    cambio.Indicacion = TxtIndicacion->toPlainText();
    cambio.AreasInternas = ListaAreasInternas::Marcadas(LstAreasInternas);
    cambio.CveArea = m_sesion.CveArea;
    cambio.CveUsuario = m_sesion.CveUsuario;
    bool concluido = false;
    try {
        concluido = CambiaDatosAcuerdo(m_sesion.conexion(), cambio);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
        // Set anew at each failed try. After a refusal because the matter changed, the button goes
        // off, so no later try can clear the flag; after another failure the input stays and the
        // user can save again.
        m_asuntoModificado = e.numero() == NumeroError::AsuntoModificado;
        if (m_asuntoModificado)
            CmdGuardar->Enabled(false);
        return;
    }
    MensajeBarraEstado(m_sesion, QStringLiteral("El asunto se actualizó correctamente. ;)"));
    if (concluido)
        MensajeBarraEstado(m_sesion, QStringLiteral("El asunto ha sido concluído por ser solo para conocimiento."));
    // One stored save per opening: the button goes off, and the flag stays true for as long as the
    // dialog object lives.
    CmdGuardar->Enabled(false);
    m_datosAlmacenadosOk = true;
}
