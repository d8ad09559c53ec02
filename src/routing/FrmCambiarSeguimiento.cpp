/*
 * Lets a user correct the recorded follow-up texts of one matter, looked up through the panel on
 * the first tab. The panel's ExisteFolio signal drives the work: its slot resets the form, reads
 * the texts and hands them to one of two show methods, chosen by the session's AreaHabilitada. The
 * save picks its boxes by the same flag, so both must agree on the tab. Whether a save is possible
 * rests on the enabled state of CmdGuardar, which is off at the start, during a load and after a
 * save, and which the show methods turn on.
 */
#include "routing/FrmCambiarSeguimiento.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/DatosCapturaInicial.h"
#include "controls/TextoLimitado.h"
#include "controls/TiposDeRespuesta.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/CambioSeguimiento.h"
#include "db/procedures/Seguimiento.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Positions in SSTSeguimiento, fixed by the order of the addTab calls in creaControles; position 0
// is the panel with the matter's data. A tab inserted before these two needs new values here.
constexpr int TabDelArea = 1;
constexpr int TabAreasInt = 2;

const QString FallaAlRecuperar = QStringLiteral("No fué posible recuperar los datos. intentarlo nuevamente.");
const QString AsuntoConcluido = QStringLiteral("No es posible realizar cambios porque el asunto ya está concluido.");
const QString RealiceModificaciones
    = QStringLiteral("Realice las modificaciones y haga clic en guardar para almacenar los cambios.");

// A multi-line box that takes at most `limite` characters from the user.
QPlainTextEdit *caja(const char *nombre, int limite, QWidget *padre)
{
    return creaControl<TextoPlanoLimitado>(nombre, limite, padre);
}

// The single-line counterpart of caja. QLineEdit applies its maximum length to text set by code as
// well as to typed text, so a loaded value is held to `limite` too.
QLineEdit *renglon(const char *nombre, int limite, QWidget *padre)
{
    auto *c = creaControl<QLineEdit>(nombre, padre);
    c->setMaxLength(limite);
    return c;
}

} // namespace

FrmCambiarSeguimiento::FrmCambiarSeguimiento(
    Sesion &sesion, QWidget *padre, ModoSeguimiento modo, const QString &folio, const QString &anio)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmCambiarSeguimiento"));
    setWindowTitle(QStringLiteral("Modificación a datos del seguimiento"));
    creaControles();
    // The panel exists only after creaControles, and it gets its mode before carga starts using
    // it.
    DatosCapturaInicial->Modo(modo);
    carga();
    // The hand-over writes the folio and year after the load, as the panel's own boxes; the user looks the
    // matter up.
    if (!folio.isEmpty() || !anio.isEmpty()) {
        // One non-empty value is enough to get here, so the other may be assigned empty.
        DatosCapturaInicial->AsignaFolioAControl(folio);
        DatosCapturaInicial->AsignaAnioACombo(anio);
    }
}

// Builds the page for the area's own follow-up. The outer frame is made without a parent; addTab
// in creaControles takes it over.
QWidget *FrmCambiarSeguimiento::creaSeguimientoDelArea()
{
    VELTA_CREA(FraDatosSeguimiento, QStringLiteral("Datos del Seguimiento"));
    VELTA_CREA(FraAceptaRechaza, QStringLiteral("Información previa a la respuesta del asunto:"), FraDatosSeguimiento);
    TxtComenAceptaRechazaTurno = caja("TxtComenAceptaRechazaTurno", 500, FraAceptaRechaza);
    auto *previa = new QVBoxLayout(FraAceptaRechaza);
    // The label is created under the dialog, but adding it to the frame's layout moves it into the
    // frame, so hiding the frame later hides the label with it. The same goes for the other
    // captions of this page.
    previa->addWidget(creaEtiqueta(QStringLiteral("Comentario u observación:"), TxtComenAceptaRechazaTurno, this));
    previa->addWidget(TxtComenAceptaRechazaTurno);

    VELTA_CREA(FraRespuesta, QStringLiteral("Información detallada sobre la respuesta que se dió al asunto:"),
        FraDatosSeguimiento);
    TxtReferenciaDoctoRespuesta = renglon("TxtReferenciaDoctoRespuesta", 200, FraRespuesta);
    TxtResumenRespuesta = caja("TxtResumenRespuesta", 1500, FraRespuesta);
    auto *respuesta = new QVBoxLayout(FraRespuesta);
    respuesta->addWidget(
        creaEtiqueta(QStringLiteral("Referencia del documento o documentos de salida para dar respuesta:"),
            TxtReferenciaDoctoRespuesta, this));
    respuesta->addWidget(TxtReferenciaDoctoRespuesta);
    respuesta->addWidget(creaEtiqueta(QStringLiteral("Resumen de la Respuesta:"), TxtResumenRespuesta, this));
    respuesta->addWidget(TxtResumenRespuesta);

    CmbTipoRespuesta = TiposDeRespuesta::crea("CmbTipoRespuesta", FraDatosSeguimiento);
    VELTA_CREA(lblTipoRespuesta, QStringLiteral("La respuesta fue:"), FraDatosSeguimiento);
    lblTipoRespuesta->setBuddy(CmbTipoRespuesta);

    VELTA_CREA(FraEstadoAsunto, QStringLiteral("Información posterior a las respuesta para concluir el asunto:"),
        FraDatosSeguimiento);
    TxtComenActEdoAsunto = caja("TxtComenActEdoAsunto", 500, FraEstadoAsunto);
    auto *conclusion = new QVBoxLayout(FraEstadoAsunto);
    conclusion->addWidget(creaEtiqueta(QStringLiteral("Comentario conclusión:"), TxtComenActEdoAsunto, this));
    conclusion->addWidget(TxtComenActEdoAsunto);

    auto *tipo = new QHBoxLayout;
    tipo->addWidget(lblTipoRespuesta);
    tipo->addWidget(CmbTipoRespuesta);
    tipo->addStretch();
    auto *marco = new QVBoxLayout(FraDatosSeguimiento);
    marco->addWidget(FraAceptaRechaza);
    marco->addWidget(FraRespuesta);
    marco->addLayout(tipo);
    marco->addWidget(FraEstadoAsunto);
    marco->addStretch();
    // Nothing of the page shows until muestraSeguimientoDelArea chooses the parts by status. The
    // response type's label and combo are listed one by one because they sit outside the inner
    // frames and would not be hidden with them.
    for (QWidget *parte : std::initializer_list<QWidget *>{
             FraAceptaRechaza, FraRespuesta, lblTipoRespuesta, CmbTipoRespuesta, FraEstadoAsunto})
        parte->hide();
    return FraDatosSeguimiento;
}

// Builds the page for an internal area's follow-up. Unlike the area's page it has no parts shown
// by status: the whole page appears or disappears with its tab.
QWidget *FrmCambiarSeguimiento::creaSeguimientoAreasInt()
{
    VELTA_CREA(FraSeguiAreasInt, QString());
    // The internal area's three texts take any length: the save refuses one longer than its column.
    TxtComentPrevioARespuesta = creaControl<QPlainTextEdit>("TxtComentPrevioARespuesta", FraSeguiAreasInt);
    TxtReferDoctoRespuestaAreasInt = renglon("TxtReferDoctoRespuestaAreasInt", 200, FraSeguiAreasInt);
    TxtRespuestaAreasInt = creaControl<QPlainTextEdit>("TxtRespuestaAreasInt", FraSeguiAreasInt);
    CmbTipoRespuestaAreasInt = TiposDeRespuesta::crea("CmbTipoRespuestaAreasInt", FraSeguiAreasInt);
    TxtComentPostARespuesta = creaControl<QPlainTextEdit>("TxtComentPostARespuesta", FraSeguiAreasInt);
    auto *marco = new QVBoxLayout(FraSeguiAreasInt);
    // Adds a caption and its control below what is already there, so the order of the calls is the
    // order on the screen.
    const auto agrega = [&](const QString &caption, QWidget *control) {
        marco->addWidget(creaEtiqueta(caption, control, FraSeguiAreasInt));
        marco->addWidget(control);
    };
    agrega(QStringLiteral("Comentario u observación previo a la respuesta"), TxtComentPrevioARespuesta);
    agrega(
        QStringLiteral("Referencia de los documentos de salida para dar respuesta:"), TxtReferDoctoRespuestaAreasInt);
    agrega(QStringLiteral("Detalle de la Respuesta:"), TxtRespuestaAreasInt);
    agrega(QStringLiteral("En base a la respuesta de su área, la atención para este asunto fué:"),
        CmbTipoRespuestaAreasInt);
    agrega(QStringLiteral("Comentario u observación posterior a la respuesta:"), TxtComentPostARespuesta);
    return FraSeguiAreasInt;
}

void FrmCambiarSeguimiento::creaControles()
{
    VELTA_CREA(SSTSeguimiento, this);
    VELTA_CREA(DatosCapturaInicial, m_sesion);
    // The order of these three calls gives the tabs their positions, on which TabDelArea and
    // TabAreasInt depend.
    SSTSeguimiento->addTab(DatosCapturaInicial, QStringLiteral("Datos del Asunto"));
    SSTSeguimiento->addTab(creaSeguimientoDelArea(), QStringLiteral("Modificaciónes al Seguimiento"));
    SSTSeguimiento->addTab(creaSeguimientoAreasInt(), QStringLiteral("Modificaciónes al Seguimiento"));

    VELTA_CREA(LblMensajeAUsuario, this);
    LblMensajeAUsuario->setWordWrap(true);
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCambiarRegistro, this);
    VELTA_CREA(CmdCerrar, this);

    auto *botones = new QHBoxLayout;
    botones->addWidget(LblMensajeAUsuario, 1);
    botones->addWidget(CmdGuardar);
    botones->addWidget(CmdCambiarRegistro);
    botones->addWidget(CmdCerrar);
    auto *forma = new QVBoxLayout(this);
    forma->addWidget(SSTSeguimiento);
    forma->addLayout(botones);

    // Qt links two widgets in the tab order only when they share a window, so the chain is set
    // after addTab has brought both parentless pages into this dialog. It runs through both pages;
    // the boxes of a hidden page are passed over by the focus.
    setTabOrder(DatosCapturaInicial, TxtComenAceptaRechazaTurno);
    setTabOrder(TxtComenAceptaRechazaTurno, TxtReferenciaDoctoRespuesta);
    setTabOrder(TxtReferenciaDoctoRespuesta, TxtResumenRespuesta);
    setTabOrder(TxtResumenRespuesta, CmbTipoRespuesta);
    setTabOrder(CmbTipoRespuesta, TxtComenActEdoAsunto);
    setTabOrder(TxtComenActEdoAsunto, TxtComentPrevioARespuesta);
    setTabOrder(TxtComentPrevioARespuesta, TxtReferDoctoRespuestaAreasInt);
    setTabOrder(TxtReferDoctoRespuestaAreasInt, TxtRespuestaAreasInt);
    setTabOrder(TxtRespuestaAreasInt, CmbTipoRespuestaAreasInt);
    setTabOrder(CmbTipoRespuestaAreasInt, TxtComentPostARespuesta);

    // The member has the same name as its class. Before :: the compiler looks for types and
    // namespaces only, so the second argument still finds the class, while the first is the
    // pointer.
    connect(DatosCapturaInicial, &DatosCapturaInicial::ExisteFolio, this,
        &FrmCambiarSeguimiento::DatosCapturaInicial_ExisteFolio);
    connect(DatosCapturaInicial, &DatosCapturaInicial::KeyDownF2EnFolio, this, [this] {
        MensajeInformativo(m_sesion.prompts(),
            m_sesion.Saludo + QStringLiteral("Esta función está deshabilitada para éste módulo. :("));
    });
    // The save button shows only on a follow-up tab; its enabled state is the load's and the save's.
    connect(SSTSeguimiento, &QTabWidget::currentChanged, this,
        [this](int tab) { CmdGuardar->setVisible(tab == TabDelArea || tab == TabAreasInt); });
    connect(CmdGuardar, &Botones::BotonControl::Click, this, &FrmCambiarSeguimiento::CmdGuardar_Click);
    connect(CmdCambiarRegistro, &Botones::BotonControl::Click, this, &FrmCambiarSeguimiento::CmdCambiarRegistro_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::reject);
}

// Puts the form in its starting state. An error while reading the years or the areas is reported
// and the rest still runs, so the follow-up tabs and the save button end up hidden even without a
// database.
void FrmCambiarSeguimiento::carga()
{
    try {
        DatosCapturaInicial->EstableceAnio();
        DatosCapturaInicial->LlenaCmbAreas();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), FallaAlRecuperar + m_sesion.DobleSalto + e.numeroYTexto());
    }
    DatosCapturaInicial->EstableceArea(m_sesion.CveArea);
    DatosCapturaInicial->CveAreaUsuario(m_sesion.CveArea);
    DatosCapturaInicial->CveAreaIntUsuario(m_sesion.CveAreaInt);
    ocultaSeguimiento();
    CmdGuardar->Enabled(false);
    // Hidden by hand because the first tab is already the current one: the setCurrentIndex below
    // changes nothing, so currentChanged is not emitted and its handler would not hide the button.
    CmdGuardar->hide();
    SSTSeguimiento->setCurrentIndex(0);
}

// A tab hidden this way keeps its position, so the two constants stay valid whichever tabs are
// visible.
void FrmCambiarSeguimiento::ocultaSeguimiento()
{
    SSTSeguimiento->setTabVisible(TabDelArea, false);
    SSTSeguimiento->setTabVisible(TabAreasInt, false);
}

// Nothing of the matter shown before stays in the boxes, so that a failed load can never save it over another.
void FrmCambiarSeguimiento::vaciaSeguimiento()
{
    for (QPlainTextEdit *c : {TxtComenAceptaRechazaTurno, TxtResumenRespuesta, TxtComenActEdoAsunto,
             TxtComentPrevioARespuesta, TxtRespuestaAreasInt, TxtComentPostARespuesta})
        c->clear();
    TxtReferenciaDoctoRespuesta->clear();
    TxtReferDoctoRespuestaAreasInt->clear();
    // Index -1 means no type chosen, which is what the check at the start of CmdGuardar_Click
    // tests for.
    CmbTipoRespuesta->setCurrentIndex(-1);
    CmbTipoRespuestaAreasInt->setCurrentIndex(-1);
}

// Runs when the panel has found a matter. Saving is switched off, the boxes emptied and both tabs
// hidden before anything is read, so the two early returns below, for the status and for a failed
// read, leave nothing that could be saved.
void FrmCambiarSeguimiento::DatosCapturaInicial_ExisteFolio()
{
    CmdGuardar->Enabled(false);
    vaciaSeguimiento();
    ocultaSeguimiento();
    CmdCambiarRegistro->Enabled(true);

    // A matter not yet followed up leaves the message line as it was.
    const QString segui = DatosCapturaInicial->CveEstatusSegui();
    if (segui == EstatusSegui::ParaTurnar || segui == EstatusSegui::TurnadoA) {
        MensajeInformativo(m_sesion.prompts(),
            m_sesion.Saludo
                + (segui == EstatusSegui::ParaTurnar
                        ? QStringLiteral("El asunto todavía no ha sido turnado.") + m_sesion.DobleSalto
                            + QStringLiteral("Primero es necesario TURNARLO, verifique.")
                        : QStringLiteral("El asunto está TURNADO pero no tiene datos de seguimiento.")
                            + m_sesion.DobleSalto + QStringLiteral("Debe ir al apartado de SEGUIMIENTO.")));
        return;
    }
    // The line may still hold the message of the matter shown before, or the confirmation of its
    // save.
    LblMensajeAUsuario->clear();

    TextosSeguimiento textos;
    try {
        const ClaveAsunto clave = DatosCapturaInicial->ClaveMostrada();
        // Kept in a member because muestraSeguimientoAreasInt needs the answer again, to decide
        // whether a head office user may save.
        m_delegadoAJefatura = TKMSVerificarSiAsuntoEstaDelegadoAJefatura(m_sesion.conexion(), clave, m_sesion.CveArea);
        // A user of the head office reads the head office's own follow-up only when the matter is delegated to
        // it; otherwise the area's.
        const bool deAreaInterna = m_sesion.CveAreaInt != Valores::AreaIntJefatura || m_delegadoAJefatura;
        // The optional internal area selects whose texts are read. A user of any internal area
        // other than the head office makes the first condition true and passes their own
        // CveAreaInt. A head office user passes it when the matter is delegated, and otherwise
        // passes nullopt for the area's texts.
        const DatosSeguimiento d = TKMSDatosSeguimiento(m_sesion.conexion(),
            {clave, deAreaInterna ? std::optional<QString>(m_sesion.CveAreaInt) : std::nullopt, m_sesion.CveArea});
        // Filled by position: comment before the response, reference, response, type, closing
        // comment. The save builds the same structure in the same order; swapping two members in
        // one place would store one text in the column of another.
        textos = {d.ComenAceptaRechazaTurno, d.ReferDoctoRespuesta, d.ResumenRespuesta, d.TipoDeRespuesta,
            d.ComenActEdoAsunto};
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), FallaAlRecuperar + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    // The flag that picks the tab here also picks the boxes in CmdGuardar_Click. If the two
    // differed, the save would take its texts from the page that vaciaSeguimiento left empty.
    if (m_sesion.AreaHabilitada)
        muestraSeguimientoAreasInt(textos);
    else
        muestraSeguimientoDelArea(textos);
}

// Shows the texts even when they may not be changed; the refusal affects only the save button and
// the message.
void FrmCambiarSeguimiento::muestraSeguimientoAreasInt(const TextosSeguimiento &t)
{
    SSTSeguimiento->setTabVisible(TabAreasInt, true);
    QString mensaje = RealiceModificaciones;
    // The concluded status is tested first, so a concluded matter that is not delegated either
    // gives the concluded message.
    if (DatosCapturaInicial->CveEstatusAsunto() == EstatusAsunto::Concluido)
        mensaje = AsuntoConcluido;
    else if (m_sesion.CveAreaInt == Valores::AreaIntJefatura && !m_delegadoAJefatura)
        mensaje = QStringLiteral("El asunto no ha sido delegado a su área. Solo podrá consultar su seguimiento.");
    // The message doubles as the decision: saving is allowed exactly when neither refusal has
    // replaced the initial text. A new reason to refuse needs only another branch that sets
    // `mensaje`.
    CmdGuardar->Enabled(mensaje == RealiceModificaciones);
    LblMensajeAUsuario->setText(mensaje);
    if (mensaje != RealiceModificaciones)
        MensajeInformativo(m_sesion.prompts(), mensaje);
    TxtComentPrevioARespuesta->setPlainText(t.ComenAceptaRechazaTurno);
    TxtReferDoctoRespuestaAreasInt->setText(t.ReferDoctoRespuesta);
    TxtRespuestaAreasInt->setPlainText(t.ResumenRespuesta);
    TxtComentPostARespuesta->setPlainText(t.ComenActEdoAsunto);
    TiposDeRespuesta::selecciona(CmbTipoRespuestaAreasInt, t.TipoDeRespuesta);
}

// Shows the area's own texts. The boxes are filled whatever the status, and the status then
// decides which of them are visible; the save reads the hidden ones too, so they must hold the
// loaded texts.
void FrmCambiarSeguimiento::muestraSeguimientoDelArea(const TextosSeguimiento &t)
{
    SSTSeguimiento->setTabVisible(TabDelArea, true);
    const bool concluido = DatosCapturaInicial->CveEstatusAsunto() == EstatusAsunto::Concluido;
    CmdGuardar->Enabled(!concluido);
    LblMensajeAUsuario->setText(concluido ? AsuntoConcluido : RealiceModificaciones);
    if (concluido)
        MensajeInformativo(m_sesion.prompts(), AsuntoConcluido);
    TxtComenAceptaRechazaTurno->setPlainText(t.ComenAceptaRechazaTurno);
    TxtReferenciaDoctoRespuesta->setText(t.ReferDoctoRespuesta);
    TxtResumenRespuesta->setPlainText(t.ResumenRespuesta);
    TxtComenActEdoAsunto->setPlainText(t.ComenActEdoAsunto);

    const QString segui = DatosCapturaInicial->CveEstatusSegui();
    // Gives four cases. Aceptado shows the first comment alone, concluded or not. ConRespuesta
    // adds the response and its type. Another status on a concluded matter shows these and the
    // closing comment as well. Another status on a matter not concluded shows none of the parts.
    const bool respuesta = segui == EstatusSegui::ConRespuesta || (segui != EstatusSegui::Aceptado && concluido);
    FraAceptaRechaza->setVisible(segui == EstatusSegui::Aceptado || respuesta);
    FraRespuesta->setVisible(respuesta);
    lblTipoRespuesta->setVisible(respuesta);
    CmbTipoRespuesta->setVisible(respuesta);
    FraEstadoAsunto->setVisible(segui != EstatusSegui::Aceptado && segui != EstatusSegui::ConRespuesta && concluido);
    if (segui == EstatusSegui::ConcluidoC && concluido)
        MensajeBarraEstado(m_sesion, QStringLiteral("El asunto ha sido concluido por ser solo para conocimiento."));
    LblMensajeAUsuario->setText(DatosCapturaInicial->MensajeSegui());
    TiposDeRespuesta::selecciona(CmbTipoRespuesta, t.TipoDeRespuesta);
}

// Writes the texts of the page in use back with a single procedure call. A refusal or an error
// returns with the boxes untouched and the button still enabled, so the user can correct the data
// and try again.
void FrmCambiarSeguimiento::CmdGuardar_Click()
{
    const bool areasInt = m_sesion.AreaHabilitada;
    // Only the internal area's page demands a type, and only when there is a response text: a type
    // without a response passes this check.
    if (areasInt && !TxtRespuestaAreasInt->toPlainText().isEmpty() && CmbTipoRespuestaAreasInt->currentIndex() < 0) {
        MensajeInformativo(m_sesion.prompts(),
            QStringLiteral("Al proporcionar la respuesta, es necesario elegir un tipo de respuesta. Verifique."));
        CmbTipoRespuestaAreasInt->setFocus();
        return;
    }
    ParametrosTKMUDatosSeguimiento p;
    // The key comes from the panel at the moment of saving, not from a copy taken at the load.
    // With an empty key there is no matter to write to, so the click ends without a message.
    p.Clave = DatosCapturaInicial->ClaveMostrada();
    if (p.Clave.vacia())
        return;
    p.Textos = areasInt ? TextosSeguimiento{TxtComentPrevioARespuesta->toPlainText(),
                   TxtReferDoctoRespuestaAreasInt->text(), TxtRespuestaAreasInt->toPlainText(),
                   TiposDeRespuesta::elegido(CmbTipoRespuestaAreasInt), TxtComentPostARespuesta->toPlainText()}
                        : TextosSeguimiento{TxtComenAceptaRechazaTurno->toPlainText(),
                            TxtReferenciaDoctoRespuesta->text(), TxtResumenRespuesta->toPlainText(),
                            TiposDeRespuesta::elegido(CmbTipoRespuesta), TxtComenActEdoAsunto->toPlainText()};
    p.CveUsuario = m_sesion.CveUsuario;
    p.CveArea = m_sesion.CveArea;
    p.CveAreaInt = m_sesion.CveAreaInt;
    try {
        TKMUDatosSeguimiento(m_sesion.conexion(), p);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmaceno, e));
        return;
    }
    // A second save needs the matter to be looked up again, since the button is enabled only from
    // the ExisteFolio path.
    CmdGuardar->Enabled(false);
    LblMensajeAUsuario->setText(QStringLiteral("Los datos han sido actualizados correctamente. ;)"));
}

// Returns the form to looking up a matter. The follow-up boxes are not emptied here; their tabs
// are hidden and saving is off, and the next ExisteFolio empties them before it loads.
void FrmCambiarSeguimiento::CmdCambiarRegistro_Click()
{
    SSTSeguimiento->setCurrentIndex(0);
    DatosCapturaInicial->setFocus();
    // Stays disabled until ExisteFolio reports a matter again.
    CmdCambiarRegistro->Enabled(false);
    DatosCapturaInicial->LimpiaControles();
    try {
        // Follows LimpiaControles so that the year is set after the clearing and not lost to it.
        // An error here is reported and the reset goes on.
        DatosCapturaInicial->EstableceAnio();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), FallaAlRecuperar + m_sesion.DobleSalto + e.numeroYTexto());
    }
    ocultaSeguimiento();
    // Focus goes to the panel once more because focusNextChild moves on from whatever holds the
    // focus, and the steps above may have moved it.
    DatosCapturaInicial->setFocus();
    focusNextChild();
    LblMensajeAUsuario->clear();
    CmdGuardar->Enabled(false);
}
