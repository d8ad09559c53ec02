/*
 * Dialogs for correcting the response and conclusion recorded for a matter. The base class builds
 * the controls from a Forma, fills them in muestra and gathers them again in correccion; the three
 * derived dialogs load the data in their constructors and save it in guarda, each through a
 * different procedure. Which controls exist depends on the Forma, and the shared methods recognise
 * the variant by testing RtbComenActEdoAsunto and CmbTipoRespuesta for null. A failed save shows
 * the error and leaves the dialog open with what was typed.
 */
#include "followup/DialogoCorreccionDeSegui.h"

#include "app/Botones.h"
#include "app/CorrectorOrtografico.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/Cajas.h"
#include "controls/Foco.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/CorreccionDeSeguimiento.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int LargoRespuesta = 1500; // the columns' widths
constexpr int LargoConclusion = 500;
const QString TituloCorrector = QStringLiteral("Tekamo");
const QString Favorable = QStringLiteral("Favorable");
const QString NoFavorable = QStringLiteral("No Favorable");
const QString AdvertenciaCorreccion = QStringLiteral(
    "Esta a punto de corregir la respuesta y/o conclusión del asunto. Su nombre de usuario quedará registrado como"
    " antecedente de ésta correción. Además, es importante notificar la corrección al área correspondiente de"
    " atender este asunto con el fin de mantener la comunicación sobre el seguimiento de éste asunto.");
const QString Actualizado = QStringLiteral("El asunto fue actualizado correctamente. ;)");

void instalaCorrector(QTextEdit *caja, Sesion &sesion, MensajeTemporal *banner, const QString &falla)
{
    CorrectorOrtografico::instala(caja, sesion.prompts(), banner, falla)->opciones().titulo = TituloCorrector;
}

} // namespace

// The combo is filled in this order, so a position here is also the index muestra selects. The
// texts are compared with the stored type exactly and saved as they stand; changing one would stop
// existing records from matching. Favorable and NoFavorable must stay defined above, since they
// are initialised first in this order.
const QStringList DialogoCorreccionDeSegui::TiposDeRespuesta
    = {Favorable, NoFavorable, QStringLiteral("Parcial Favora"), QStringLiteral("No Aplica")};

// Builds one of several layouts from the Forma. With conConclusion there is a second text box with
// its labels; with tipoConOpciones there are two radio buttons, otherwise a drop-down list. The
// controls are created first and placed in layouts afterwards, and the derived constructor fills
// them once this one has finished.
DialogoCorreccionDeSegui::DialogoCorreccionDeSegui(Sesion &sesion, const Forma &f, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QString::fromLatin1(f.nombre));
    setWindowTitle(f.caption);
    auto *titulo = new QLabel(QStringLiteral("Advertencia!"), this);
    QFont negrita = titulo->font();
    negrita.setBold(true);
    titulo->setFont(negrita);
    auto *advertencia = new QLabel(f.advertencia, this);
    advertencia->setWordWrap(true);

    VELTA_CREA(RtbResumenRespuesta, LargoRespuesta, this);
    // Only plain text is saved, so formatting is dropped when text is pasted.
    RtbResumenRespuesta->setAcceptRichText(false);
    VELTA_CREA(TxtReferDoctoRespuesta, this);
    // The limit differs by dialog: 50 for the two FrmModificar ones and 100 for
    // FrmCambiarDatosSegui.
    LimitaLoEscrito(TxtReferDoctoRespuesta, f.largoReferencia);
    VELTA_CREA(LblOrtografia1, QStringLiteral("[F7] = Verificar la ortografía."), this);
    LblOrtografia1->hide();
    if (f.conConclusion) {
        VELTA_CREA(LblOrtografia2, QStringLiteral("[F7] = Verificar la ortografía."), this);
        LblOrtografia2->hide();
        VELTA_CREA(LblComenActEdoAsunto, QStringLiteral("Resumen de la conclusión:"), this);
        VELTA_CREA(RtbComenActEdoAsunto, LargoConclusion, this);
        RtbComenActEdoAsunto->setAcceptRichText(false);
    }
    VELTA_CREA(FraTipoRespuesta, QStringLiteral("Tipo de Respuesta:"), this);
    auto *tipo = new QHBoxLayout(FraTipoRespuesta);
    if (f.tipoConOpciones) {
        VELTA_CREA(OptFavorable, Favorable, FraTipoRespuesta);
        VELTA_CREA(OptNoFavorable, NoFavorable, FraTipoRespuesta);
        tipo->addWidget(OptFavorable);
        tipo->addWidget(OptNoFavorable);
    } else {
        VELTA_CREA(CmbTipoRespuesta, FraTipoRespuesta);
        CmbTipoRespuesta->addItems(TiposDeRespuesta);
        // Adding items to an empty combo selects the first one; clearing the selection keeps
        // "Favorable" from being saved without anyone choosing it.
        CmbTipoRespuesta->setCurrentIndex(-1);
        tipo->addWidget(CmbTipoRespuesta);
    }
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);
    MensajeTemporal->hide();

    auto *datos = new QVBoxLayout;
    datos->addWidget(titulo);
    datos->addWidget(advertencia);
    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(creaEtiqueta(f.etiquetaRespuesta, RtbResumenRespuesta, this));
    encabezado->addWidget(LblOrtografia1);
    encabezado->addStretch();
    datos->addLayout(encabezado);
    datos->addWidget(RtbResumenRespuesta);
    datos->addWidget(creaEtiqueta(QStringLiteral("Referencia del oficio de salida:"), TxtReferDoctoRespuesta, this));
    datos->addWidget(TxtReferDoctoRespuesta);
    if (f.conConclusion) {
        auto *conclusion = new QHBoxLayout;
        conclusion->addWidget(LblComenActEdoAsunto);
        conclusion->addWidget(LblOrtografia2);
        conclusion->addStretch();
        datos->addLayout(conclusion);
        datos->addWidget(RtbComenActEdoAsunto);
    }
    datos->addWidget(FraTipoRespuesta);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdGuardar);
    botones->addWidget(CmdCerrar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addLayout(datos, 1);
    principal->addLayout(botones);
    // The spelling hint starts hidden and is shown only while its box has the focus.
    new VigilanteDeFoco(
        RtbResumenRespuesta, {[this] { LblOrtografia1->show(); }, {}, [this] { LblOrtografia1->hide(); }});
    instalaCorrector(RtbResumenRespuesta, m_sesion, MensajeTemporal, f.fallaOrtografia);
    if (RtbComenActEdoAsunto) {
        new VigilanteDeFoco(
            RtbComenActEdoAsunto, {[this] { LblOrtografia2->show(); }, {}, [this] { LblOrtografia2->hide(); }});
        instalaCorrector(RtbComenActEdoAsunto, m_sesion, MensajeTemporal, f.fallaOrtografia);
    }
    // guarda is called through a lambda at the moment of the click, when the derived object is
    // complete, so each dialog's own version runs.
    connect(CmdGuardar, &Botones::BotonControl::Click, this, [this] { guarda(); });
    // Closing ends with accept() whether or not anything was saved, so the dialog's result says
    // nothing about it; the DatosAlmacenados signal does, in the dialogs that emit it.
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
    CentraForma(m_sesion, this);
}

void DialogoCorreccionDeSegui::muestra(const DatosDeSegui &d)
{
    // Set as plain text, so stored characters that look like markup are shown as they are.
    RtbResumenRespuesta->setPlainText(d.ResumenRespuesta);
    EscribeEntero(TxtReferDoctoRespuesta, d.ReferDoctoRespuesta);
    if (RtbComenActEdoAsunto)
        RtbComenActEdoAsunto->setPlainText(d.ComenActEdoAsunto);
    // A type not in the list gives index -1 and leaves the combo without a selection; "Parcial
    // Favora" gives index 2. With radio buttons one of the two ends up checked.
    if (CmbTipoRespuesta)
        CmbTipoRespuesta->setCurrentIndex(static_cast<int>(TiposDeRespuesta.indexOf(d.TipoDeRespuesta)));
    else
        (d.TipoDeRespuesta == Favorable ? OptFavorable : OptNoFavorable)->setChecked(true);
}

// Hides the controls but does not empty them, and correccion reads hidden controls too. Each
// caller must therefore settle what is sent for them: FrmModificarDatosSegui puts the stored
// values back in guarda, and FrmCambiarDatosSegui never fills them.
void DialogoCorreccionDeSegui::soloRespuesta()
{
    FraTipoRespuesta->hide();
    if (RtbComenActEdoAsunto) {
        RtbComenActEdoAsunto->hide();
        LblComenActEdoAsunto->hide();
    }
}

// Empty only when the dialog has the list and nothing is selected in it.
QString DialogoCorreccionDeSegui::tipoDeRespuesta() const
{
    if (CmbTipoRespuesta)
        return CmbTipoRespuesta->currentIndex() < 0 ? QString() : CmbTipoRespuesta->currentText();
    return OptFavorable->isChecked() ? Favorable : NoFavorable;
}

// Collects what the controls hold now, without checking it. Where there is no conclusion box the
// conclusion is sent empty; in FrmModificarDatosSeguiSP the conclusion is typed in the response
// box and so travels in ResumenRespuesta. The session's user goes along as the author of the
// correction.
CorreccionDeSegui DialogoCorreccionDeSegui::correccion(const ClaveAsunto &clave) const
{
    CorreccionDeSegui c;
    c.Clave = clave;
    c.ResumenRespuesta = RtbResumenRespuesta->toPlainText();
    c.ReferDoctoRespuesta = TxtReferDoctoRespuesta->text();
    c.ComenActEdoAsunto = RtbComenActEdoAsunto ? RtbComenActEdoAsunto->toPlainText() : QString();
    c.TipoDeRespuesta = tipoDeRespuesta();
    c.CveUsuario = m_sesion.CveUsuario;
    return c;
}

// Returns true after it has already shown the message, so the caller only has to stop. Blanks
// count as text; only a box with no characters at all is refused.
bool DialogoCorreccionDeSegui::faltaRespuesta()
{
    if (!RtbResumenRespuesta->toPlainText().isEmpty())
        return false;
    MensajeError(m_sesion.prompts(),
        m_sesion.Saludo + QStringLiteral("No es posible guardar el registro.") + m_sesion.DobleSalto
            + QStringLiteral("Falta capturar el resumen de la respuesta para el asunto. :("));
    return true;
}

// Has both text boxes and the list of types. The state of the matter comes from the caller and is
// not read again; guarda uses it to decide whether a conclusion may be sent.
FrmModificarDatosSegui::FrmModificarDatosSegui(
    Sesion &sesion, const ClaveAsunto &clave, const QString &estadoActual, QWidget *padre)
    : DialogoCorreccionDeSegui(sesion,
        {"FrmModificarDatosSegui", QStringLiteral("Modificar la respuesta y conclusión del asunto"),
            AdvertenciaCorreccion, QStringLiteral("Respuesta:"), 50, true, false, Ortografia::Falla},
        padre)
    , m_clave(clave)
    , m_estadoActual(estadoActual)
{
    // When the query finds nothing, the boxes simply stay empty.
    if (const auto d = QRVSObtenerDatosDeSegui(m_sesion.conexion(), m_clave)) {
        muestra(*d);
        // The stored conclusion and type are kept as read, because the controls may not give them
        // back unchanged: a type missing from the list would come back as an empty text.
        m_conclusionGuardada = d->ComenActEdoAsunto;
        m_tipoGuardado = d->TipoDeRespuesta;
        m_soloRespuesta = d->CveEstatusSegui == EstatusSegui::ConRespuesta;
        if (m_soloRespuesta)
            soloRespuesta();
    }
}

void FrmModificarDatosSegui::guarda()
{
    if (faltaRespuesta())
        return;
    CorreccionDeSegui c = correccion(m_clave);
    // The user could not see or change these two fields, so the values that were read go back
    // instead of those of the hidden controls. A stored type outside the list, which the combo
    // shows as no selection, is thus preserved.
    if (m_soloRespuesta) {
        c.ComenActEdoAsunto = m_conclusionGuardada;
        c.TipoDeRespuesta = m_tipoGuardado;
    }
    // Comes after the restoring above and overrides it: for a matter not yet concluded the
    // conclusion is sent empty even if one had been read, while the type is still sent.
    if (m_estadoActual != EstatusAsunto::Concluido)
        c.ComenActEdoAsunto.clear();
    try {
        TKMUDatosSeguimientoArea(m_sesion.conexion(), c);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
        return;
    }
    MensajeBarraEstado(m_sesion, Actualizado);
    // Disabled only after a successful save, so the same correction is not stored twice; after an
    // error it stays available for another try.
    CmdGuardar->Enabled(false);
    emit DatosAlmacenados();
}

// Has a single text box, labelled as the conclusion, and two radio buttons for the type.
FrmModificarDatosSeguiSP::FrmModificarDatosSeguiSP(Sesion &sesion, const ClaveAsunto &clave, QWidget *padre)
    : DialogoCorreccionDeSegui(sesion,
        {"FrmModificarDatosSeguiSP", QStringLiteral("Modificar la  conclusión del asunto"), AdvertenciaCorreccion,
            QStringLiteral("Resumen de la conclusión:"), 50, false, true, Ortografia::FallaFrmRegistro},
        padre)
    , m_clave(clave)
{
    // muestra is called even when nothing was read, with an empty record, so that one of the radio
    // buttons is checked from the start.
    DatosDeSegui d;
    if (const auto leidos = QRVSObtenerDatosDeSegui(m_sesion.conexion(), m_clave))
        d = *leidos;
    muestra(d);
}

// Sends the controls as they are: nothing is hidden in this dialog, so no stored value has to be
// restored.
void FrmModificarDatosSeguiSP::guarda()
{
    if (faltaRespuesta())
        return;
    try {
        TKMUDatosSeguimientoSP(m_sesion.conexion(), correccion(m_clave));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmaceno, e));
        return;
    }
    MensajeBarraEstado(m_sesion, Actualizado);
    CmdGuardar->Enabled(false);
    emit DatosAlmacenados();
}

// The key is completed with the area of the session, so the dialog works on the user's own area's
// record of the folio and year. The reference may be longer here than in the other two dialogs.
FrmCambiarDatosSegui::FrmCambiarDatosSegui(
    Sesion &sesion, const QString &CveFolio, const QString &CveAnio, QWidget *padre)
    : DialogoCorreccionDeSegui(sesion,
        {"FrmCambiarDatosSegui", QStringLiteral("Modificar datos del seguimiento"),
            QStringLiteral("Si va a corregir o a complementar la respuesta y/o conclusión del asunto es importante"
                           " mantener la comunicación con las áreas que intervienen en el seguimiento de éste"
                           " asunto. Su nombre de usuario quedará registrado como antecedente de ésta correción."),
            QStringLiteral("Respuesta:"), 100, true, false, Ortografia::Falla},
        padre)
    , m_clave{CveFolio, CveAnio, sesion.CveArea}
{
    const auto d = QRVSObtenerDatosDeSegui(m_sesion.conexion(), m_clave);
    if (!d)
        return;
    if (d->CveEstatusSegui == EstatusSegui::ConRespuesta) {
        // Only the response: the hidden conclusion and type are not filled, and are sent empty.
        RtbResumenRespuesta->setPlainText(d->ResumenRespuesta);
        EscribeEntero(TxtReferDoctoRespuesta, d->ReferDoctoRespuesta);
        soloRespuesta();
    } else {
        muestra(*d);
    }
}

// Sends the response without calling faltaRespuesta, so an empty one reaches the procedure.
// Success is confirmed with a message box; the save button stays enabled and DatosAlmacenados is
// not emitted, so the user can go on correcting and save again.
void FrmCambiarDatosSegui::guarda()
{
    try {
        QRVUActualizarDatosDeSegui(m_sesion.conexion(), correccion(m_clave));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmaceno, e));
        return;
    }
    m_sesion.prompts().mensaje(QStringLiteral("Los datos han sido actualizados correctamente"), m_sesion.TituloSistema,
        Prompts::Icono::Ninguno);
}
