/*
 * Lets a clerk look up a registered matter by folio and year, correct its captured data and store
 * it again. ConsultaAsunto clears the fields, reads the matter, shows it with muestra and sets the
 * buttons with aplicaCompuerta; guarda goes the other way, from the controls through the checks to
 * the store procedure. The key set by a successful lookup, m_clave, ties these steps together: the
 * save and the hand-overs to other screens work on it, not on the folio box. The interested
 * party's origin has three sources that exclude one another, a work centre, a home-state
 * municipality or another state's free text, and EstadoAnterior remembers the last state so that a
 * change can be told from a mere pass through the list.
 */
#include "correction/FrmModificaDatosAsunto.h"

#include "app/AperturaDePantallas.h"
#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CCT.h"
#include "controls/Cajas.h"
#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "controls/Foco.h"
#include "controls/Suscriptor.h"
#include "correction/CompuertaDeCorreccion.h"
#include "correction/FrmModificoDatosAsunto.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Correccion.h"
#include "platform/Controles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The width passed both to select a list entry by the key at its right end and to read that key
// back. The two uses must agree, or a key loaded from a matter would not come back the same at the
// save.
constexpr int AnchoClave = 2;
// Used to set up the postal code box, to empty it and to write a stored code into it; the three
// must share one mask.
const QString MascaraCP = QStringLiteral(">99999");

// These four queries return the key first and the text second, sorted by the text so that the
// clerk finds entries alphabetically.
const QString SqlCategorias
    = QStringLiteral("Select CveCatAsunto, Descripcion From CategoriaAsuntos Order By Descripcion");
const QString SqlTiposDocto = QStringLiteral("Select CveTipodocto, Descripcion From TipoDocto Order by Descripcion");
const QString SqlOrigenes = QStringLiteral("Select CveOrigenDocto, Descripcion From OrigenDocto Order by Descripcion");
const QString SqlEstados = QStringLiteral("Select CveEstadoRepublica, Nombre From EstadosRepublica Order By Nombre");

// The postal code under its mask: the digits typed, without the mask's blanks.
QString digitosDe(const QLineEdit *caja)
{
    // Blanks inside the code go as well as those at its end, so "12 45" becomes "1245" and an
    // untouched mask gives an empty string.
    return TextoConBlancos(caja).remove(QLatin1Char(' '));
}

} // namespace

// The order of the three calls matters: creaControles makes the controls, conecta needs them to
// exist, and carga fills the lists and leaves the screen ready for a lookup. creaControles is
// called here and not in the base constructor because it relies on this class's creaDatos
// overrides, which a base constructor cannot reach.
FrmModificaDatosAsunto::FrmModificaDatosAsunto(Sesion &sesion, QWidget *padre)
    : CorreccionDeAsunto(sesion, {QStringLiteral("&Dar Segui."), true, false}, padre)
{
    setObjectName(QStringLiteral("FrmModificaDatosAsunto"));
    setWindowTitle(QStringLiteral("Modificación a Datos del Asunto"));
    // Fixed border, no minimise or maximise box; the close box stays.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    creaControles();
    conecta();
    carga();
}

FrmModificaDatosAsunto::~FrmModificaDatosAsunto() = default;

QGroupBox *FrmModificaDatosAsunto::creaDatosDocto()
{
    auto *marco = creaControl<QGroupBox>("FramDatosDocto", QStringLiteral("Datos del documento"), this);
    QWidget *f = marco;
    // With false the area's initials stand before the "..." button.
    QHBoxLayout *clave = creaClave(f, false);
    VELTA_CREA(CmbCatTipoAsuntos, m_sesion, f);
    VELTA_CREA(CmbTipoDocto, m_sesion, f);
    VELTA_CREA(CmbOrigenDocto, m_sesion, f);
    auto *documento = new QGridLayout;
    // The category and type control takes rows 0 and 1 across both columns, so the lists below
    // start at row 2. The screen must stay within columns 0 and 1, because ponDocumento puts the
    // dates to their right.
    documento->addWidget(CmbCatTipoAsuntos, 0, 0, 2, 2);
    documento->addWidget(creaEtiqueta(QStringLiteral("Tipo Docto.:"), CmbTipoDocto, f), 2, 0);
    documento->addWidget(CmbTipoDocto, 2, 1);
    documento->addWidget(creaEtiqueta(QStringLiteral("OrigenDocto.:"), CmbOrigenDocto, f), 3, 0);
    documento->addWidget(CmbOrigenDocto, 3, 1);
    ponDocumento(marco, clave, documento);
    return marco;
}

QGroupBox *FrmModificaDatosAsunto::creaDatosSuscriptor()
{
    QGroupBox *marco = creaSuscriptor({"CmbSuscriptoresFrec", "CmbCargoSuscriptor", "CmbDependenciaSuscriptor"},
        CmbSuscriptoresFrec, CmbCargoSuscriptor, CmbDependenciaSuscriptor);
    // Gender starts locked; dejaSuscriptor unlocks it when the name left is not in the
    // subscribers' list.
    OptGenero0->setEnabled(false);
    OptGenero1->setEnabled(false);
    return marco;
}

QGroupBox *FrmModificaDatosAsunto::creaDatosInteresado()
{
    auto *marco = creaControl<QGroupBox>("FraDatosInteresado", QStringLiteral("Datos del Interesado"), this);
    QWidget *f = marco;
    creaNombreInteresado(f);
    for (QLineEdit *caja : {TxtNombreInteresado, TxtDomicilioInteresado, TxtColoniaInteresado})
        caja->setText(QStringLiteral(" "));
    VELTA_CREA(MskCodigoPostal, f);
    PonMascara(MskCodigoPostal, MascaraCP);
    // Measured as seven digits plus 16 pixels, which leaves the five digits of the mask some room
    // for the frame.
    MskCodigoPostal->setFixedWidth(MskCodigoPostal->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    VELTA_CREA(CmbEstado, m_sesion, f);
    VELTA_CREA(CmbMuniLocaInteresado, m_sesion, f);
    CmbMuniLocaInteresado->hide();
    VELTA_CREA(LblOrigen, QStringLiteral("Loca.:"), f);
    LblOrigen->hide();
    // Typing stops at 30 characters, but a longer stored text written with EscribeEntero stays
    // whole, and detalleAceptable then refuses it at the save.
    cajaDeTexto(TxtOtroOrigen, "TxtOtroOrigen", f, 30);
    TxtOtroOrigen->hide();
    cajaDeTexto(TxtTelInteresado, "TxtTelInteresado", f, 30);
    VELTA_CREA(CCT1, m_sesion, f);

    QGridLayout *rejilla = rejillaDeInteresado(marco);
    auto *cp = new QHBoxLayout;
    cp->addWidget(MskCodigoPostal);
    cp->addWidget(creaEtiqueta(QStringLiteral("Teléfonos:"), TxtTelInteresado, f));
    cp->addWidget(TxtTelInteresado, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("CP.:"), MskCodigoPostal, f), 3, 0);
    rejilla->addLayout(cp, 3, 1);

    // The municipality pair (home state) and the free-text locality (another state) take turns in one place, which
    // keeps the pair's room while it is hidden: showing a matter's origin never makes the screen grow.
    QSizePolicy reservado = CmbMuniLocaInteresado->sizePolicy();
    // sizePolicy() returns a copy, so the change takes effect only when the policy is set back on
    // the control.
    reservado.setRetainSizeWhenHidden(true);
    CmbMuniLocaInteresado->setSizePolicy(reservado);
    auto *lugar = new QGridLayout;
    lugar->addWidget(creaEtiqueta(QStringLiteral("Origen:"), CmbEstado, f), 0, 0);
    lugar->addWidget(CmbEstado, 0, 1);
    lugar->addWidget(CmbMuniLocaInteresado, 1, 0, 1, 2);
    // Shares row 1 with the municipality pair, which spans both columns. This works because
    // muestraOrigen shows one or the other, never both.
    lugar->addWidget(LblOrigen, 1, 0, Qt::AlignTop);
    lugar->addWidget(TxtOtroOrigen, 1, 1, Qt::AlignTop);
    lugar->addWidget(CCT1, 2, 0, 1, 2);
    lugar->setColumnStretch(1, 1);
    ponLugar(rejilla, lugar);
    return marco;
}

void FrmModificaDatosAsunto::conecta()
{
    conectaClave();

    conectaSuscriptor();
    // Picking a state only switches the origin fields, while leaving the list also moves the focus
    // to the field that the state calls for.
    connect(CmbEstado, &CmbClaveDescrip::Click, this, &FrmModificaDatosAsunto::CmbEstado_Click);
    new VigilanteDeFoco(CmbEstado, {{}, {}, [this] { dejaEstado(); }});
    connect(CCT1, &CCT::DespuesDeBuscarCT, this, &FrmModificaDatosAsunto::CCT1_DespuesDeBuscarCT);

    conectaResumenYBotones();
}

// The lists are filled before any lookup is possible, since showing a matter means finding its
// keys among their entries.
void FrmModificaDatosAsunto::carga()
{
    const QString anio = QString::number(QDate::currentDate().year());
    CboAnio->LlenaCmbConUnDato(QStringLiteral("Select Anio From Anio"));
    CboAnio->setText(anio);
    CboAnio->setEnabled(true);
    CmbCatTipoAsuntos->LlenaCmbCatTipoAsuntos(SqlCategorias);
    CmbTipoDocto->LLenaCmbDescripClave(SqlTiposDocto);
    CmbOrigenDocto->LLenaCmbDescripClave(SqlOrigenes);
    CmbMuniLocaSuscriptor->LlenaCmbMunicipios();
    CmbMuniLocaInteresado->LlenaCmbMunicipios();
    CmbEstado->LLenaCmbDescripClave(SqlEstados);
    m_suscriptores->llena();
    CmbCargoSuscriptor->setEditText(QString());
    CmbDependenciaSuscriptor->setEditText(QString());
    CboAnio->setText(anio);
    terminaCarga();
}

// The fields are emptied before the read, so a failed or fruitless lookup never leaves the
// previous matter's data on the screen. The folio and year must survive that clearing, because
// leeAsunto reads the matter they name.
void FrmModificaDatosAsunto::ConsultaAsunto()
{
    Limpia_texto();
    std::optional<AsuntoACorregir> asunto;
    std::optional<DatosCCT> cct;
    if (!leeAsunto(asunto, cct)) {
        // An empty key makes the hand-over handlers return at once, so none of them can act on the
        // matter loaded before.
        m_clave = {};
        CmdGuardar->Enabled(false);
        return;
    }
    if (!asunto) {
        sinAsunto();
        return;
    }
    m_clave = asunto->Clave;
    muestra(*asunto, cct);
    // Comes after muestra because it can move the focus and show a warning, which the clerk should
    // read with the matter already in view.
    aplicaCompuerta(*asunto);
    // Kept for CmdDatosSeguimiento_Click, which passes the status on to the screen it opens.
    vEstadoActual = asunto->CveEstatusAsunto;
}

void FrmModificaDatosAsunto::muestra(const AsuntoACorregir &a, const std::optional<DatosCCT> &cct)
{
    CmbTipoDocto->EstableceElementoDerecha(a.CveTipoDocto, AnchoClave);
    EscribeEntero(TxtReferencia, a.ReferenciaAsunto);
    CmbCatTipoAsuntos->EstableceTipoyCont(a.CveCatAsunto, a.CveTipoAsunto);
    CmbOrigenDocto->EstableceElementoDerecha(a.CveOrigenDocto, AnchoClave);

    // Written by code, the name is not completed: a stored name that begins a longer entry stays as stored.
    {
        const QSignalBlocker bloqueo(CmbSuscriptoresFrec);
        // Deselecting first keeps a previously chosen entry from staying current under the new
        // text.
        CmbSuscriptoresFrec->setCurrentIndex(-1);
        CmbSuscriptoresFrec->setEditText(a.NombreSuscriptor);
    }
    muestraComun(a);
    EscribeClaveConMascara(MskCodigoPostal, MascaraCP, a.CPInteresado);
    EscribeEntero(TxtTelInteresado, a.TelInteresado);
    CmbMuniLocaSuscriptor->EstableceMpioYLoca(a.CveMuniSuscriptor, a.CveLocaSuscriptor);
    // The place is shown as stored and stays locked until dejaSuscriptor finds a name that is not
    // in the list.
    CmbMuniLocaSuscriptor->setEnabled(false);

    // The interested party's origin: the work centre's, else the stored home-state pair, else another state's
    // free-text locality.
    const QString &estado = a.CveEstadoRepublica;
    if (!a.CT.isEmpty()) {
        CCT1->EstableceCT(a.CT, cct);
    } else if (estado == Valores::EstadoLocal && a.CveMuniInteresado != Valores::SinMunicipio
        && a.CveLocaInteresado != Valores::SinLocalidad) {
        CCT1->LimpiaControles();
        CmbMuniLocaInteresado->EstableceMpioYLoca(a.CveMuniInteresado, a.CveLocaInteresado);
        CmbEstado->EstableceElementoDerecha(estado, AnchoClave);
    } else if (!estado.isEmpty() && estado != Valores::EstadoLocal && a.CveMuniInteresado == Valores::SinMunicipio
        && a.CveLocaInteresado == Valores::SinLocalidad) {
        // The state is selected before the locality is written. If the selection raises Click,
        // muestraOrigen empties the locality whenever the state differs from EstadoAnterior, so a
        // text written earlier would be lost.
        CCT1->LimpiaControles();
        CmbEstado->EstableceElementoDerecha(estado, AnchoClave);
        EscribeEntero(TxtOtroOrigen, a.OtraLocalidad);
    }
    // Set last, so that a later pass through the state list compares against the loaded state and
    // keeps its free-text locality.
    EstadoAnterior = estado;
}

void FrmModificaDatosAsunto::aplicaCompuerta(const AsuntoACorregir &a)
{
    const CompuertaDeCorreccion c = habilitaBotones(a);
    // The three agreement values are public members that outlive this call, ready for the
    // agreement screen; they are copied only when the gate says so.
    if (c.ConservaAcuerdo) {
        vCveInstruccionAsunto = a.CveInstruccionAsunto;
        vCvePrioridadAsunto = a.CvePrioridadAsunto;
        vIndicacion = a.Indicacion;
        // While "..." is the default button, Enter in any field looks the matter up again over the clerk's edits;
        // a routed matter that the user's role may hand on keeps them (Enter in the folio box still looks it up).
        hazPredeterminado(false);
        TxtReferencia->setFocus();
    }
    // Shown last, once the buttons and the focus are settled.
    if (!c.Advertencia.isEmpty())
        MensajeInformativo(m_sesion.prompts(), c.Advertencia);
}

void FrmModificaDatosAsunto::Limpia_texto()
{
    limpiaComun();
    TxtOtroOrigen->clear();
    TxtTelInteresado->clear();
    {
        // Signals are held back so that emptying the box is not taken for the pick of a
        // subscriber.
        const QSignalBlocker bloqueo(CmbSuscriptoresFrec);
        CmbSuscriptoresFrec->setCurrentIndex(-1);
        CmbSuscriptoresFrec->setEditText(QString());
    }
    OptGenero0->setChecked(false);
    OptGenero1->setChecked(false);
    for (CmbClaveDescrip *lista : {CmbTipoDocto, CmbOrigenDocto, CmbEstado})
        lista->QuitaSeleccion();
    CCT1->LimpiaControles();
    // The lock of the state and the pair belongs to the work centre just cleared: the next matter may have none.
    CmbEstado->setEnabled(true);
    CmbMuniLocaInteresado->setEnabled(true);
    CmbCatTipoAsuntos->LimpiaControles();
    CmbMuniLocaInteresado->LimpiaControles();
    PonMascara(MskCodigoPostal, MascaraCP);
}

QString FrmModificaDatosAsunto::claveEstado() const
{
    // Reads the key from the list's current entry. dejaEstado and guarda test the text first, so a
    // state erased by hand counts as no state.
    return CmbEstado->ClaveDerecha(AnchoClave);
}

// Which of the interested party's origin fields the state shows: the municipality pair for the home state, the
// free-text locality for another one, neither without a state.
void FrmModificaDatosAsunto::muestraOrigen(const QString &clave)
{
    const bool local = clave == Valores::EstadoLocal;
    const bool otro = !clave.isEmpty() && !local;
    CmbMuniLocaInteresado->setVisible(local);
    // guarda reads the pair's keys whether it is visible or not, so a hidden pair must be empty or
    // its old municipality would be stored beside another state.
    if (!local)
        CmbMuniLocaInteresado->LimpiaControles();
    LblOrigen->setVisible(otro);
    TxtOtroOrigen->setVisible(otro);
    // Suppose "07" and "08" are both other states and EstadoAnterior is "07": "07" again keeps the
    // typed locality, while "08" clears it, as it belonged to the former state. The home state or
    // no state clears it in any case, since guarda also reads this box while it is hidden.
    if (!otro || clave != EstadoAnterior)
        TxtOtroOrigen->clear();
}

void FrmModificaDatosAsunto::CmbEstado_Click()
{
    const QString clave = claveEstado();
    muestraOrigen(clave);
    // Updated only after muestraOrigen has compared the new state with the old one; the other way
    // round no change would ever be noticed.
    EstadoAnterior = clave;
}

void FrmModificaDatosAsunto::dejaEstado()
{
    // An empty box is treated as no state, which hides both origin fields and sends the focus on
    // to the summary.
    const QString clave = CmbEstado->Text().isEmpty() ? QString() : claveEstado();
    muestraOrigen(clave);
    if (clave.isEmpty())
        RtbAsunto->setFocus();
    else if (clave == Valores::EstadoLocal)
        CmbMuniLocaInteresado->setFocus();
    else
        TxtOtroOrigen->setFocus();
}

void FrmModificaDatosAsunto::CCT1_DespuesDeBuscarCT()
{
    // A work centre that exists decides the origin: its municipality and locality fill the pair,
    // the state becomes the home state, and both are locked so that they cannot drift from the
    // centre.
    if (CCT1->ExisteCCT()) {
        CmbMuniLocaInteresado->EstableceMpioYLoca(CCT1->CveMunicipio(), CCT1->CveLocalidad());
        CmbMuniLocaInteresado->show();
        CmbMuniLocaInteresado->setEnabled(false);
        CmbEstado->EstableceElementoDerecha(Valores::EstadoLocal, AnchoClave);
        CmbEstado->setEnabled(false);
        LblOrigen->hide();
        TxtOtroOrigen->hide();
        TxtOtroOrigen->clear();
        EstadoAnterior = Valores::EstadoLocal;
        return;
    }
    // No work centre was found but a state is chosen: the origin already entered stays and is
    // unlocked for editing.
    const QString clave = claveEstado();
    if (!clave.isEmpty()) {
        CmbMuniLocaInteresado->setEnabled(true);
        CmbEstado->setEnabled(true);
        EstadoAnterior = clave;
        return;
    }
    // With neither a work centre nor a state, the origin goes back to blank, with both fields
    // hidden and the state free to choose.
    CmbMuniLocaInteresado->LimpiaControles();
    CmbMuniLocaInteresado->setEnabled(true);
    CmbMuniLocaInteresado->hide();
    CmbEstado->QuitaSeleccion();
    CmbEstado->setEnabled(true);
    LblOrigen->hide();
    TxtOtroOrigen->hide();
    TxtOtroOrigen->clear();
    EstadoAnterior.clear();
}

void FrmModificaDatosAsunto::eligeSuscriptor(int indice)
{
    std::optional<DatosDeSuscriptor> datos;
    // A failed read has already been reported by leeSuscriptor; either way the subscriber's data
    // on the screen stays as it was.
    if (!leeSuscriptor(indice, datos) || !datos)
        return;
    ponSuscriptor(*datos);
    CmbMuniLocaSuscriptor->EstableceMpioYLoca(datos->CveMunicipio, datos->CveLocalidad);
    CmbMuniLocaSuscriptor->setEnabled(false);
}

void FrmModificaDatosAsunto::dejaSuscriptor()
{
    // Changed or not, the name left is looked up again: a subscriber on file gets the catalogue's data back, and
    // one typed by hand gets its gender and place unlocked to be corrected.
    const int i = m_suscriptores->entrada(CmbSuscriptoresFrec->currentText());
    if (i >= 0) {
        // The entry is selected silently because the next call loads its data explicitly; a signal
        // from the selection could load it a second time.
        const QSignalBlocker bloqueo(CmbSuscriptoresFrec);
        CmbSuscriptoresFrec->setCurrentIndex(i);
        eligeSuscriptor(i);
        return;
    }
    // A subscriber typed by hand: the clerk enters post, body, gender and place.
    CmbCargoSuscriptor->setEditText(QString());
    CmbDependenciaSuscriptor->setEditText(QString());
    OptGenero0->setChecked(false);
    OptGenero1->setChecked(false);
    CmbMuniLocaSuscriptor->LimpiaControles();
    CmbMuniLocaSuscriptor->setEnabled(true);
    OptGenero0->setEnabled(true);
    OptGenero1->setEnabled(true);
}

// The steps run from cheap to final: the rules on the fields, then that folio and year still name
// the loaded matter, then lengths and catalogue keys, then the store. Each refusal returns before
// anything is written.
void FrmModificaDatosAsunto::guarda()
{
    RevisionCorreccionDePrueba r;
    r.ClaveCatAsunto = CmbCatTipoAsuntos->ClaveCatAsunto();
    r.ClaveTipoAsunto = CmbCatTipoAsuntos->ClaveTipoAsunto();
    r.TextoTipoDocto = CmbTipoDocto->Text();
    r.TextoOrigenDocto = CmbOrigenDocto->Text();
    r.FechaEmision = DtpFechaEmision->dateTime();
    r.FechaRecepcion = DtpFechaRecepcion->dateTime();
    r.FechaCaptura = DtpFechaCaptura->dateTime();
    r.NombreInteresado = TxtNombreInteresado->text();
    r.CveEstadoRepublica = CmbEstado->Text().isEmpty() ? QString() : claveEstado();
    r.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    r.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
    r.Folio = TxtFolio->text();
    r.NombreSuscriptor = CmbSuscriptoresFrec->currentText();
    // The check is handed a callback that puts the default reference into an empty box.
    // llenaDetalle must therefore run after it, or the stored reference would miss that default.
    const auto rechazo = revisaCorreccionDePrueba(r, [this] {
        if (TxtReferencia->text().isEmpty())
            EscribeEntero(TxtReferencia, Valores::SinReferencia);
    });
    if (rechazo) {
        MensajeError(m_sesion.prompts(), rechazo->Mensaje);
        // Some rejections also ask for the screen to be emptied, which is done after the message
        // has been shown.
        if (rechazo->Limpia)
            CmdCancelar_Click();
        return;
    }
    if (!sigueElAsuntoCargado())
        return;

    ParamTKMUDatosAsunto p;
    // The key comes from the lookup, not from the folio box; sigueElAsuntoCargado has just
    // confirmed that the two agree.
    p.Clave = m_clave;
    DetalleDelAsuntoNuevo &d = p.Datos;
    llenaDetalle(d);
    d.CveTipoDocto = CmbTipoDocto->ClaveDerecha(AnchoClave);
    // Taken from the values that were checked above, so what is stored is what passed the check.
    d.CveCatAsunto = r.ClaveCatAsunto;
    d.CveTipoAsunto = r.ClaveTipoAsunto;
    d.CveOrigenDocto = CmbOrigenDocto->ClaveDerecha(AnchoClave);
    p.FechaEnvioALaUAS = DtpFechaCaptura->dateTime();
    d.OtraLocalidad = TxtOtroOrigen->text();
    d.CveEstadoRepublica = r.CveEstadoRepublica;
    d.TelInteresado = TxtTelInteresado->text();
    d.CPInteresado = digitosDe(MskCodigoPostal).trimmed();
    d.CT = CCT1->CveCCT().trimmed();
    // Must follow the last assignment to d, so that every field of the record is examined.
    if (!detalleAceptable(d))
        return;
    TKMUDatosAsunto(m_sesion.conexion(), p);
    // Reached only if the store returns without throwing, so "&Guardar" is not switched off after
    // a failed store.
    almacenado();
}

void FrmModificaDatosAsunto::CmdTurnar_Click()
{
    // Needs both a folio in the box and a loaded matter; the matter handed over is the loaded one,
    // even if the folio has been edited since.
    if (TxtFolio->text().isEmpty() || m_clave.vacia())
        return;
    ClicBotonTurnar = true;
    m_sesion.pantallas().abre(Pantalla::Turnado, {.Clave = m_clave}, this);
}

void FrmModificaDatosAsunto::CmdDarSeguimiento_Click()
{
    if (TxtFolio->text().isEmpty() || m_clave.vacia())
        return;
    ClicBotonDarSeguimiento = true;
    // No mode reaches this screen: the follow-up opens in the one the user's menus grant.
    traspasaASeguimiento(m_clave, ModoSeguimiento::Ninguno);
}

void FrmModificaDatosAsunto::CmdDatosSeguimiento_Click()
{
    // The button is never enabled; it would correct the loaded matter's response and conclusion.
    if (m_clave.vacia())
        return;
    // Once the correction has been saved there, the button goes off; closing that screen without
    // saving leaves it as it was.
    if (m_sesion.pantallas().abre(
            Pantalla::CorreccionDeSeguimiento, {.Clave = m_clave, .CveEstatusAsunto = vEstadoActual}, this)
        == Cierre::Guardado)
        CmdDatosSeguimiento->setEnabled(false);
}

// True means the key is used up here. Enter in the folio box looks the matter up directly and goes
// no further, so the default button cannot repeat the lookup. With the focus on "&Guardar" Enter
// is swallowed and nothing is saved; on "..." or in a text field it returns false and the key
// takes its normal course.
bool FrmModificaDatosAsunto::teclaPrevia(QKeyEvent *evento)
{
    const int tecla = evento->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    QWidget *foco = QApplication::focusWidget();
    if (foco == TxtFolio) {
        ConsultaAsunto();
        return true;
    }
    // Enter presses no button but the default one ("..."), and only while it is the default.
    return qobject_cast<QAbstractButton *>(foco) && foco != CmdValidaFolio;
}
