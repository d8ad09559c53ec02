/*
 * Runs the screen on which a clerk corrects the captured data of one matter: it looks the matter
 * up by folio and year, shows it, sets the buttons by its status and writes the corrected values
 * back. ConsultaAsunto reads the record, fills the controls through muestra, keeps its key in
 * m_clave and then applies the gate; guarda checks the controls and saves under that same key. Two
 * members carry state between events: m_suscriptorCargado protects the stored post and body of the
 * subscriber, and m_categoriaDeTipos records which category the type list belongs to. The controls
 * must exist before they are ordered, connected or filled.
 */
#include "correction/FrmModificoDatosAsunto.h"

#include "app/AperturaDePantallas.h"
#include "app/Botones.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/Cajas.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "controls/Foco.h"
#include "controls/Suscriptor.h"
#include "correction/CompuertaDeCorreccion.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Correccion.h"
#include "platform/Controles.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The same width serves to select a stored key when a matter is shown and to cut the key from the
// list when it is saved, so both uses must change together.
constexpr int AnchoClave = 2; // the catalog keys of the key-first lists

// The lists, key first; the types of one category are read when a category is chosen.
const QString SqlTiposDocto
    = QStringLiteral("Select CveTipoDocto, upper(substr(Descripcion, 1, 1)) || substr(Descripcion, 2) From TipoDocto"
                     " Order By CveTipoDocto");
const QString SqlCategorias
    = QStringLiteral("Select CveCatAsunto, Descripcion From CategoriaAsuntos Order By CveCatAsunto");
// The one placeholder takes the category key that llenaTiposDeAsunto passes; the key is the first
// column, as in the other lists.
const QString SqlTiposDeUnaCategoria = QStringLiteral(
    "Select CveTipoAsunto, Descripcion From TipoAsuntos Where CveCatAsunto = ? Order By CveTipoAsunto");
const QString SqlOrigenes
    = QStringLiteral("Select CveOrigenDocto, Descripcion From OrigenDocto Order By CveOrigenDocto");
const QString SqlEstados
    = QStringLiteral("Select CveEstadoRepublica, Nombre From EstadosRepublica Order By CveEstadoRepublica");

// The widget that takes the focus for a control: its focus proxy, or its first part that takes Tab.
QWidget *parada(QWidget *control)
{
    // Composite controls may pass the focus on through several proxies, so the chain is followed
    // to its end before the policy is looked at.
    QWidget *w = control;
    while (w->focusProxy())
        w = w->focusProxy();
    // The test is on the Tab bit, not on equality: Qt::StrongFocus (11) contains Qt::TabFocus (1)
    // and passes, while Qt::ClickFocus (2) does not.
    if (w->focusPolicy() & Qt::TabFocus)
        return w;
    // The search goes through the descendants at any depth. One that has a proxy is passed over,
    // since it would hand the focus to another widget.
    for (QWidget *hijo : w->findChildren<QWidget *>()) {
        if ((hijo->focusPolicy() & Qt::TabFocus) && !hijo->focusProxy())
            return hijo;
    }
    // With no part that takes Tab, the widget itself is returned, so the caller gets a valid
    // pointer as long as it passed one.
    return w;
}

} // namespace

// creaControles comes first because the later steps dereference the widgets it makes. It is called
// from this body and not from the base constructor, so virtual calls made inside it already reach
// this class. carga comes last and catches nothing: a database error there leaves the constructor
// and no screen is created.
FrmModificoDatosAsunto::FrmModificoDatosAsunto(Sesion &sesion, QWidget *padre, ModoSeguimiento modo)
    : CorreccionDeAsunto(sesion, {QStringLiteral("&Seguim."), false, true}, padre)
    , m_modo(modo)
{
    setObjectName(QStringLiteral("FrmModificoDatosAsunto"));
    setWindowTitle(QStringLiteral("Modificación de datos del asunto"));
    // No close box and no Esc: only "&Cerrar" leaves the screen. Enter presses "..." while it is the default.
    TomaSoloSusTeclas(this, false, true);
    creaControles();
    // Low on the screen, under the summary whose check it announces.
    MensajeTemporal->AlPieDe(TxtObsAdicionalDelAsunto);
    ordenaTabulacion();
    conecta();
    carga();
}

FrmModificoDatosAsunto::~FrmModificoDatosAsunto() = default;

QGroupBox *FrmModificoDatosAsunto::creaDatosDocto()
{
    VELTA_CREA(FramDatosDocto, QStringLiteral("Datos del documento"), this);
    QWidget *f = FramDatosDocto;

    QHBoxLayout *clave = creaClave(f, true);
    VELTA_CREA(CboTipoDocto, m_sesion, f);
    VELTA_CREA(CboCategoriaAsunto, m_sesion, f);
    VELTA_CREA(CboTipoAsunto, m_sesion, f);
    VELTA_CREA(CboOrigenDocto, m_sesion, f);

    // The classification and the document on the left, its three dates on the right.
    auto *documento = new QGridLayout;
    documento->addWidget(creaEtiqueta(QStringLiteral("Tipo Docto.:"), CboTipoDocto, f), 0, 0);
    documento->addWidget(CboTipoDocto, 0, 1);
    // The captions do not follow the member names: "Tipo Asunto:" stands beside the category list
    // and "Contexto Asunto:" beside the list of types within that category.
    documento->addWidget(creaEtiqueta(QStringLiteral("Tipo Asunto:"), CboCategoriaAsunto, f), 1, 0);
    documento->addWidget(CboCategoriaAsunto, 1, 1);
    documento->addWidget(creaEtiqueta(QStringLiteral("Contexto Asunto:"), CboTipoAsunto, f), 2, 0);
    documento->addWidget(CboTipoAsunto, 2, 1);
    documento->addWidget(creaEtiqueta(QStringLiteral("OrigenDocto.:"), CboOrigenDocto, f), 3, 0);
    documento->addWidget(CboOrigenDocto, 3, 1);
    ponDocumento(FramDatosDocto, clave, documento);
    return FramDatosDocto;
}

QGroupBox *FrmModificoDatosAsunto::creaDatosSuscriptor()
{
    FraDatosSuscriptor = creaSuscriptor({"CboSuscriptor", "CboCargoSuscriptor", "CboDependenciaSuscriptor"},
        CboSuscriptor, CboCargoSuscriptor, CboDependenciaSuscriptor,
        {QStringLiteral("CboMunicipiosuscriptor"), QStringLiteral("CboLocalidadSuscriptor")}, 300);
    return FraDatosSuscriptor;
}

QGroupBox *FrmModificoDatosAsunto::creaDatosInteresado()
{
    VELTA_CREA(FraDatosInteresado, QStringLiteral("Datos del Interesado"), this);
    QWidget *f = FraDatosInteresado;

    creaNombreInteresado(f);
    cajaDeTexto(TxtCPInteresado, "TxtCPInteresado", f, 5);
    // The width is measured from the font, seven digits plus 16 pixels, so the box grows with the
    // text size in use.
    TxtCPInteresado->setFixedWidth(TxtCPInteresado->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    CmbMuniLocaInteresado = new CmbMuniLoca(
        m_sesion, QStringLiteral("CboMunicipioInteresado"), QStringLiteral("CboLocalidadInteresado"), f);
    CmbMuniLocaInteresado->setObjectName(QStringLiteral("CmbMuniLocaInteresado"));
    VELTA_CREA(CboEstadoInteresado, m_sesion, f);
    VELTA_CREA(MskCCT, f);
    PonMascara(MskCCT, Mascaras::CCT);
    MskCCT->setFixedWidth(MskCCT->fontMetrics().horizontalAdvance(QStringLiteral("00WWW0000W")) + 24);
    VELTA_CREA(LblNombreCCT, f);
    comoDato(LblNombreCCT);
    // A long name does not widen the screen: it reads whole in the tool tip.
    LblNombreCCT->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With the Ignored policy the label's own size hint has no effect, so this minimum, about 36
    // average characters, is what reserves room for the name; the stretch in its row gives it
    // whatever is left.
    LblNombreCCT->setMinimumWidth(LblNombreCCT->fontMetrics().averageCharWidth() * 36);

    QGridLayout *rejilla = rejillaDeInteresado(FraDatosInteresado);
    auto *cp = new QHBoxLayout;
    cp->addWidget(TxtCPInteresado);
    cp->addStretch();
    rejilla->addWidget(creaEtiqueta(QStringLiteral("CP.:"), TxtCPInteresado, f), 3, 0);
    rejilla->addLayout(cp, 3, 1);

    auto *lugar = new QGridLayout;
    // The municipality and locality pair spans two rows and two columns, which is why the state
    // starts at row 2.
    lugar->addWidget(CmbMuniLocaInteresado, 0, 0, 2, 2);
    lugar->addWidget(creaEtiqueta(QStringLiteral("Estado:"), CboEstadoInteresado, f), 2, 0);
    lugar->addWidget(CboEstadoInteresado, 2, 1);
    auto *ct = new QHBoxLayout;
    ct->addWidget(MskCCT);
    ct->addWidget(LblNombreCCT, 1);
    lugar->addWidget(creaEtiqueta(QStringLiteral("CCT:"), MskCCT, f), 3, 0);
    lugar->addLayout(ct, 3, 1);
    lugar->setColumnStretch(1, 1);
    ponLugar(rejilla, lugar, 300);
    return FraDatosInteresado;
}

// Chains the controls in the order of the list, each pair continuing from the end of the one
// before: folio to year, year to "...", and so on. The lists inside the two municipality and
// locality controls are found by object name; a name that matches nothing gives a null pointer,
// which parada would dereference. A control added to the screen has to be added here too.
void FrmModificoDatosAsunto::ordenaTabulacion()
{
    auto *suscriptorMunicipio
        = CmbMuniLocaSuscriptor->findChild<CmbClaveDescrip *>(QStringLiteral("CboMunicipiosuscriptor"));
    auto *suscriptorLocalidad
        = CmbMuniLocaSuscriptor->findChild<CmbClaveDescrip *>(QStringLiteral("CboLocalidadSuscriptor"));
    auto *interesadoMunicipio
        = CmbMuniLocaInteresado->findChild<CmbClaveDescrip *>(QStringLiteral("CboMunicipioInteresado"));
    auto *interesadoLocalidad
        = CmbMuniLocaInteresado->findChild<CmbClaveDescrip *>(QStringLiteral("CboLocalidadInteresado"));
    const QList<QWidget *> orden = {TxtFolio, CboAnio, CmdValidaFolio, TxtReferencia, CboTipoDocto, CboCategoriaAsunto,
        CboTipoAsunto, CboOrigenDocto, DtpFechaEmision, DtpFechaRecepcion, DtpFechaCaptura, CboSuscriptor,
        CboCargoSuscriptor, CboDependenciaSuscriptor, OptGenero0, OptGenero1, suscriptorMunicipio, suscriptorLocalidad,
        TxtNombreInteresado, TxtDomicilioInteresado, TxtColoniaInteresado, TxtCPInteresado, interesadoMunicipio,
        interesadoLocalidad, CboEstadoInteresado, MskCCT, TamanioLetra, RtbAsunto, TxtObsAdicionalDelAsunto,
        CmdDatosSeguimiento, CmdDatosAcuerdo, CmdDarSeguimiento, CmdTurnar, CmdGuardar, CmdCancelar, CmdCerrar};
    // Starts at 1 because each step links an entry to its predecessor. parada replaces a composite
    // control by the part that really stops Tab.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(parada(orden.at(i - 1)), parada(orden.at(i)));
}

void FrmModificoDatosAsunto::conecta()
{
    conectaClave();
    // The types are refilled both when a category is picked and when the list is validated, which
    // covers a key that was typed. When both signals arrive for one category, the second finds the
    // list already filled and does nothing. The validation handler ignores its argument, so it
    // does not veto leaving the list.
    connect(CboCategoriaAsunto, &CmbClaveDescrip::Click, this, &FrmModificoDatosAsunto::llenaTiposDeAsunto);
    connect(CboCategoriaAsunto, &CmbClaveDescrip::Validate, this, [this](bool &) { llenaTiposDeAsunto(); });

    conectaSuscriptor();
    // QLineEdit emits textEdited for changes made by the user and not for those made by code, so
    // showing a matter leaves the flag up and the first keystroke in the name lowers it.
    connect(CboSuscriptor->lineEdit(), &QLineEdit::textEdited, this, [this] { m_suscriptorCargado = false; });
    new VigilanteDeFoco(MskCCT,
        {{},
            [this] {
                revisaCCT();
                return false;
            },
            {}});
    conectaResumenYBotones();
}

// Fills the lists that do not depend on a matter. The type list is left out because it needs a
// category; llenaTiposDeAsunto reads it later. Errors are not caught here and reach the
// constructor's caller.
void FrmModificoDatosAsunto::carga()
{
    CboAnio->LlenaCmbConUnDato(QStringLiteral("Select Anio From Anio"));
    // The current year is proposed once the list of years is in place.
    CboAnio->setText(QString::number(QDate::currentDate().year()));
    CboAnio->setEnabled(true);
    CboTipoDocto->LLenaCmbClaveDescrip(SqlTiposDocto);
    CboCategoriaAsunto->LLenaCmbClaveDescrip(SqlCategorias);
    CboOrigenDocto->LLenaCmbClaveDescrip(SqlOrigenes);
    CboEstadoInteresado->LLenaCmbClaveDescrip(SqlEstados);
    m_suscriptores->llena();
    CmbMuniLocaSuscriptor->LlenaCmbMunicipios();
    CmbMuniLocaInteresado->LlenaCmbMunicipios();
    PonMascara(MskCCT, Mascaras::CCT);
    terminaCarga();
}

void FrmModificoDatosAsunto::ConsultaAsunto()
{
    std::optional<AsuntoACorregir> asunto;
    std::optional<DatosCCT> ct;
    // A failed read leaves the screen as it was; the save still writes only the matter it shows.
    if (!leeAsunto(asunto, ct))
        return;
    if (!asunto) {
        sinAsunto();
        return;
    }
    // A matter without work-centre data gets an empty name, which also wipes the name left by the
    // previous matter.
    muestra(*asunto, ct ? ct->Nombre : QString());
    // The key comes from the record found, not from the boxes, so a folio typed afterwards does
    // not change which matter guarda writes. It is set only once a matter has been read and shown.
    m_clave = asunto->Clave;
    aplicaCompuerta(*asunto);
    vEstadoActual = asunto->CveEstatusAsunto;
    vResumenRespuesta = asunto->ResumenRespuesta;
    vReferDoctoRespuesta = asunto->ReferDoctoRespuesta;
    vComenActEdoAsunto = asunto->ComenActEdoAsunto;
    vTipoDeRespuesta = asunto->TipoDeRespuesta;
}

// Replaces whatever matter was on the screen: the selections are dropped first, then the stored
// keys are set one by one.
void FrmModificoDatosAsunto::muestra(const AsuntoACorregir &a, const QString &nombreCCT)
{
    // A key that its list lacks leaves the list empty (never the previous matter's item): the save refuses it.
    for (CmbClaveDescrip *lista :
        {CboTipoDocto, CboCategoriaAsunto, CboTipoAsunto, CboOrigenDocto, CboEstadoInteresado})
        lista->QuitaSeleccion();
    CmbMuniLocaSuscriptor->LimpiaControles();
    CmbMuniLocaInteresado->LimpiaControles();

    CboTipoDocto->EstableceElemento(a.CveTipoDocto, AnchoClave);
    EscribeEntero(TxtReferencia, a.ReferenciaAsunto);
    CboCategoriaAsunto->EstableceElemento(a.CveCatAsunto, AnchoClave);
    // Has to stand between the category and the type. If the list still holds the types of
    // category 02 and the new matter belongs to 04, this call reads those of 04; without it the
    // stored type key would be looked up among the types of 02.
    llenaTiposDeAsunto();
    CboTipoAsunto->EstableceElemento(a.CveTipoAsunto, AnchoClave);
    CboOrigenDocto->EstableceElemento(a.CveOrigenDocto, AnchoClave);

    // Written by code, the name is not completed: a stored name that begins a longer entry stays as stored.
    CboSuscriptor->setCurrentIndex(-1);
    CboSuscriptor->setEditText(a.NombreSuscriptor);
    // Marks the name as the stored one. The flag stays up until the user types in the box or a
    // subscriber is chosen, and while it is up dejaSuscriptor does not replace the post and body.
    m_suscriptorCargado = true;
    muestraComun(a);
    CboEstadoInteresado->EstableceElemento(a.CveEstadoRepublica, AnchoClave);
    // A matter with no work centre gets the bare mask, so the previous matter's key does not
    // remain in the box.
    if (a.CT.isEmpty())
        PonMascara(MskCCT, Mascaras::CCT);
    else
        EscribeClaveConMascara(MskCCT, Mascaras::CCT, a.CT);
    ponNombreCCT(nombreCCT);
    EscribeEntero(TxtCPInteresado, a.CPInteresado);
    CmbMuniLocaSuscriptor->EstableceMpioYLoca(a.CveMuniSuscriptor, a.CveLocaSuscriptor);
    CmbMuniLocaInteresado->EstableceMpioYLoca(a.CveMuniInteresado, a.CveLocaInteresado);
}

// habilitaBotones sets the buttons and returns the gate's decision, from which this method keeps
// or drops the agreement's values and shows the warning.
void FrmModificoDatosAsunto::aplicaCompuerta(const AsuntoACorregir &a)
{
    const CompuertaDeCorreccion c = habilitaBotones(a);
    // Instruction, priority and indication are kept together or cleared together. Clearing them
    // matters when a second matter is loaded, since the members would otherwise still hold the
    // values of the first.
    if (c.ConservaAcuerdo) {
        vCveInstruccionAsunto = a.CveInstruccionAsunto;
        vCvePrioridadAsunto = a.CvePrioridadAsunto;
        vIndicacion = a.Indicacion;
        // While "..." is the default button, Enter in any field loads the matter again over the clerk's edits;
        // a routed matter that the user's role may hand on keeps them (Enter in the folio box still loads).
        hazPredeterminado(false);
        TxtReferencia->setFocus();
    } else {
        vCveInstruccionAsunto.clear();
        vCvePrioridadAsunto.clear();
        vIndicacion.clear();
    }
    // The warning comes last, when the buttons, the focus and the agreement's values are already
    // settled. An empty text means there is nothing to announce.
    if (!c.Advertencia.isEmpty())
        MensajeInformativo(m_sesion.prompts(), c.Advertencia);
}

// Keeps the type list in step with the chosen category and reads the database only when needed.
// With 03 loaded, a second call for 03 returns at once and the chosen type survives; a change to
// 05 empties the list and reads again. A category that has no types is queried on every call,
// because its list stays empty.
void FrmModificoDatosAsunto::llenaTiposDeAsunto()
{
    // An empty text is turned into an empty key without cutting it, and that key later stops the
    // method before the query.
    const QString categoria = CboCategoriaAsunto->Text().isEmpty() ? QString() : CboCategoriaAsunto->Clave(AnchoClave);
    if (categoria == m_categoriaDeTipos && CboTipoAsunto->ListCount() > 0)
        return;
    CboTipoAsunto->Clear();
    // Recorded before the read, so a failure has to undo it.
    m_categoriaDeTipos = categoria;
    if (categoria.isEmpty())
        return;
    try {
        CboTipoAsunto->LLenaCmbClaveDescrip(SqlTiposDeUnaCategoria, {categoria});
    } catch (const ErrorBD &e) {
        // Forgetting the category lets the next call for the same one try the query again, even if
        // some rows had already reached the list.
        m_categoriaDeTipos.clear();
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No es posible obtener la lista de tipos de asunto.") + m_sesion.DobleSalto
                + e.numeroYTexto());
    }
}

void FrmModificoDatosAsunto::Limpia_texto()
{
    // With the key emptied the screen no longer holds a loaded matter, so
    // CmdDatosSeguimiento_Click has nothing to open.
    m_clave = {};
    limpiaComun();
    TxtCPInteresado->clear();
    for (CmbClaveDescrip *lista :
        {CboTipoDocto, CboCategoriaAsunto, CboTipoAsunto, CboOrigenDocto, CboEstadoInteresado})
        lista->QuitaSeleccion();
    CmbMuniLocaInteresado->LimpiaControles();
    CboSuscriptor->setCurrentIndex(-1);
    CboSuscriptor->setEditText(QString());
    // The empty name is not a stored one: a listed name entered next must bring its own post and
    // body.
    m_suscriptorCargado = false;
    PonMascara(MskCCT, Mascaras::CCT);
    ponNombreCCT({});
}

// Takes a folio chosen elsewhere. The screen is reset before the texts are written, so that the
// reset cannot undo them. An empty year leaves the year box as the reset left it. The matter is
// not looked up here.
void FrmModificoDatosAsunto::RecibeFolio(const QString &folio, const QString &anio)
{
    CmdCancelar_Click();
    TxtFolio->setText(folio);
    if (!anio.isEmpty())
        CboAnio->setText(anio);
}

// Saves in three stages: the folio and the loaded matter are confirmed, the captured values are
// checked by revisaCorreccion, and only then is the parameter filled and sent. Each refusal
// returns before anything is written.
void FrmModificoDatosAsunto::guarda()
{
    if (TxtFolio->text().isEmpty()) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No es posible actualizar porque el folio ha sido borrado, debe proporcionar nuevamente el"
                           " folio y volver a corregir el registro."));
        CmdCancelar_Click();
        return;
    }
    // The folio box can be edited after loading, so the save goes on only if this check accepts
    // that the loaded matter is still the one meant.
    if (!sigueElAsuntoCargado())
        return;
    RevisionCorreccion r;
    r.Captura.ClaveCatAsunto = CboCategoriaAsunto->Clave(AnchoClave);
    r.Captura.ClaveTipoAsunto = CboTipoAsunto->Clave(AnchoClave);
    r.Captura.TextoTipoDocto = CboTipoDocto->Text();
    r.Captura.TextoOrigenDocto = CboOrigenDocto->Text();
    // Both dates are taken at midnight, so an emission and a reception on the same day compare as
    // equal whatever time the controls hold.
    r.Captura.FechaEmision = QDateTime(DtpFechaEmision->date(), QTime(0, 0));
    r.Captura.FechaRecepcion = QDateTime(DtpFechaRecepcion->date(), QTime(0, 0));
    r.Captura.NombreSuscriptor = CboSuscriptor->currentText();
    // The keys are cut from the texts: an empty text gives an empty key.
    r.Captura.CveMuniSuscriptor = CmbMuniLocaSuscriptor->ClaveMunicipio();
    r.Captura.CveLocaSuscriptor = CmbMuniLocaSuscriptor->ClaveLocalidad();
    r.Captura.NombreInteresado = TxtNombreInteresado->text();
    r.Captura.CveEstadoRep = CboEstadoInteresado->Clave(AnchoClave);
    r.Captura.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    r.Captura.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
    r.FechaRecepcion = DtpFechaRecepcion->date();
    r.FechaCaptura = DtpFechaCaptura->date();
    // The callback lets the check complete the form: an empty reference box receives
    // Valores::SinReferencia, and a reference already written is left alone.
    const auto rechazo = revisaCorreccion(m_sesion.conexion(), r, [this] {
        if (TxtReferencia->text().isEmpty())
            EscribeEntero(TxtReferencia, Valores::SinReferencia);
    });
    if (rechazo) {
        MensajeError(m_sesion.prompts(), *rechazo);
        return;
    }

    ParamTKMUDatosAsuntoSinTelIntYLoc p;
    p.Clave = m_clave;
    DetalleDelAsuntoNuevo &d = p.Datos;
    // Comes after the check because the callback above may just have written the reference box.
    llenaDetalle(d);
    d.CveTipoDocto = CboTipoDocto->Clave(AnchoClave);
    // Category, type and, further down, state reuse the keys already cut for the check, so what is
    // saved is what was checked. Document type and origin were checked by their text and have
    // their keys cut here.
    d.CveCatAsunto = r.Captura.ClaveCatAsunto;
    d.CveTipoAsunto = r.Captura.ClaveTipoAsunto;
    d.CveOrigenDocto = CboOrigenDocto->Clave(AnchoClave);
    // Uses the control's full date and time, whereas the check above received the date alone.
    p.FechaEnvioALaUAS = DtpFechaCaptura->dateTime();
    d.CveEstadoRepublica = r.Captura.CveEstadoRep;
    d.CPInteresado = TxtCPInteresado->text().trimmed();
    // Read in the same way as in revisaCCT, so the key looked up on the screen and the key saved
    // have the same form.
    d.CT = TextoConBlancos(MskCCT).trimmed();
    if (!detalleAceptable(d))
        return;
    // An exception from the call is not caught here: it leaves the method and almacenado() is
    // skipped, so the steps that follow a save run only after a call that returned.
    TKMUDatosAsuntoSinTelIntYLoc(m_sesion.conexion(), p);
    almacenado();
}

// Routing and follow-up take the folio the box holds, loaded or not (after "&Limpiar", say), with the year and
// the area; each screen leaves the lookup to the user.
void FrmModificoDatosAsunto::CmdTurnar_Click()
{
    const ClaveAsunto clave = claveEscrita();
    if (!clave.Folio.isEmpty())
        m_sesion.pantallas().abre(Pantalla::Turnado, {.Clave = clave}, this);
}

void FrmModificoDatosAsunto::CmdDarSeguimiento_Click()
{
    const ClaveAsunto clave = claveEscrita();
    if (!clave.Folio.isEmpty())
        traspasaASeguimiento(clave, m_modo);
}

// Never enabled: it stays as the screen has it.
void FrmModificoDatosAsunto::CmdDatosSeguimiento_Click()
{
    // Unlike the two hand-overs above, this one uses the key of the loaded matter and does nothing
    // when none is loaded.
    if (!m_clave.vacia())
        m_sesion.pantallas().abre(Pantalla::CambioDeSeguimiento, {.Clave = m_clave, .Modo = m_modo}, this);
}

void FrmModificoDatosAsunto::eligeSuscriptor(int indice)
{
    // Lowered before the read, so the choice counts as the user's own even if the subscriber
    // cannot be read.
    m_suscriptorCargado = false;
    std::optional<DatosDeSuscriptor> datos;
    // A subscriber no longer on file leaves post, body and gender as they were.
    if (leeSuscriptor(indice, datos) && datos)
        ponSuscriptor(*datos);
}

// Settles the subscriber's name as it stands in the box. A name missing from the list is free text
// and opens the gender buttons; a listed name still as loaded changes nothing; a listed name typed
// by hand is selected and its data read, as if it had been picked.
void FrmModificoDatosAsunto::dejaSuscriptor()
{
    const int i = m_suscriptores->entrada(CboSuscriptor->currentText());
    if (i < 0) {
        // A subscriber typed freely: the clerk chooses the gender.
        OptGenero0->setEnabled(true);
        OptGenero1->setEnabled(true);
        return;
    }
    // Passing through the name as loaded keeps the stored post and body.
    if (m_suscriptorCargado)
        return;
    CboSuscriptor->setCurrentIndex(i);
    eligeSuscriptor(i);
}

// Looks up the work centre typed and shows its name. The failures are treated differently: after a
// database error the key stays in the box so it can be tried again, while a key that does not
// exist is erased together with the name.
void FrmModificoDatosAsunto::revisaCCT()
{
    const QString ct = TextoConBlancos(MskCCT).trimmed();
    // An empty key is allowed: the name is cleared and no query is made.
    if (ct.isEmpty()) {
        ponNombreCCT({});
        return;
    }
    std::optional<DatosCCT> datos;
    try {
        datos = QRVSDatosCCT(m_sesion.conexion(), {ct});
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No es posible consultar el centro de trabajo.") + m_sesion.DobleSalto + e.numeroYTexto());
        ponNombreCCT({});
        return;
    }
    if (datos) {
        ponNombreCCT(datos->Nombre);
        return;
    }
    MensajeError(
        m_sesion.prompts(), QStringLiteral("La clave de CT: < ") + ct + QStringLiteral(" > no existe, verifica. :("));
    PonMascara(MskCCT, Mascaras::CCT);
    ponNombreCCT({});
}

void FrmModificoDatosAsunto::ponNombreCCT(const QString &nombre)
{
    LblNombreCCT->setText(nombre);
    LblNombreCCT->setToolTip(nombre);
}

QString FrmModificoDatosAsunto::TodoTieneDatos()
{
    if (!TxtFolio->text().trimmed().isEmpty())
        return Valores::Si;
    const auto falta = [this](const QString &texto, QWidget *control) {
        if (!texto.isEmpty())
            MensajeInformativo(m_sesion.prompts(), texto);
        control->setFocus();
        return Valores::No;
    };
    auto *localidadSuscriptor
        = CmbMuniLocaSuscriptor->findChild<CmbClaveDescrip *>(QStringLiteral("CboLocalidadSuscriptor"));
    auto *localidadInteresado
        = CmbMuniLocaInteresado->findChild<CmbClaveDescrip *>(QStringLiteral("CboLocalidadInteresado"));
    if (TxtReferencia->text().trimmed().isEmpty()) {
        EscribeEntero(TxtReferencia, Valores::SinReferencia);
        return falta(QString(), TxtReferencia);
    }
    if (CboTipoAsunto->ListIndex() < 0)
        return falta(QStringLiteral("Selecciona el tipo de asunto."), CboTipoAsunto);
    if (DtpFechaRecepcion->date() < DtpFechaEmision->date())
        return falta(
            QStringLiteral("La fecha de recepción no puede ser menor a la fecha de emisión"), DtpFechaRecepcion);
    if (localidadSuscriptor->ListIndex() < 0)
        return falta(QStringLiteral("Selecciona una localidad."), localidadSuscriptor);
    if (TxtNombreInteresado->text().trimmed().isEmpty())
        return falta(QStringLiteral("Debe proporcionar un nombre de interesado."), TxtNombreInteresado);
    if (localidadInteresado->ListIndex() < 0)
        return falta(QStringLiteral("Selecciona una localidad."), localidadInteresado);
    if (RtbAsunto->toPlainText().trimmed().isEmpty())
        return falta(QStringLiteral("Debes introducir el asunto."), RtbAsunto);
    return Valores::No;
}

bool FrmModificoDatosAsunto::teclaPrevia(QKeyEvent *evento)
{
    const int tecla = evento->key();
    // F4 opens the agenda from any field. The callback captures this screen, so it must not be
    // called once the screen is gone.
    if (tecla == Qt::Key_F4) {
        // The agenda's "&Sel. Reg." writes its folio and year into this screen.
        m_sesion.pantallas().abre(Pantalla::AgendaDeFolios,
            {.AlElegirAsunto = [this](const ClaveAsunto &elegido) { RecibeFolio(elegido.Folio, elegido.Anio); }}, this);
        return true;
    }
    // Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are
    // tested.
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    // The lookup is called directly when the folio box has the focus, so Enter there works even
    // after aplicaCompuerta has taken the default from "...". In any other field the key is
    // reported as not handled.
    if (QApplication::focusWidget() != TxtFolio)
        return false;
    ConsultaAsunto();
    return true;
}
