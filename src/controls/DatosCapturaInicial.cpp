/*
 * Looks up a registered matter by area, folio and year and shows its capture data read-only. Enter
 * in a key field or the lookup button leads to RecuperaDatos, which checks the folio and calls
 * ConsultaDatosCapturaInicial; this reads what it needs into a Lectura, applies the rules on who
 * may see the matter, then fills the widgets and members and raises ExisteFolio. A refusal, a
 * missing record or a database error returns before the display changes. m_claveMostrada remembers
 * the matter on display, and ConsultaNuevamenteSiFueModificado uses it to load the same one again
 * after an AsuntoModificado error.
 */
#include "controls/DatosCapturaInicial.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CCT.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/Folio.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Characters of an area key at the right end of an entry in CmbAreas; ClaveDerecha and
// EstableceElementoDerecha must be given the same width.
constexpr int AnchoArea = 3;
constexpr int AnchoAnio = 4;
constexpr int LargoOtroOrigen = 30;
// Starting size for the summary's font and for TamanioLetra, which have to agree because the spin
// box is connected after both are set.
constexpr double LetraInicial = 9.75;

// Interested parties of this state get municipality and locality by lookup; those of another show
// the free text of OtraLocalidad.
const QString EstadoLocal = QStringLiteral("KX");
// A user with this key skips the internal-area check in the lookup.
const QString SinAreaInterna = QStringLiteral("000");
const QString ParaTurnar = QStringLiteral("PARATURNAR");
// Shown in place of a name when the municipality and locality lookup finds nothing.
const QString MunicipioErroneo = QStringLiteral("Municipio Erroneo (corregir)");
const QString LocalidadErronea = QStringLiteral("Localidad Erronea (corregir)");

// Everything one lookup reads, read before anything is shown so that a failure changes nothing.
struct Lectura {
    RegistroCapturaInicial asunto;
    std::optional<NombresMuniLoca> suscriptor;
    // Empty both for an interested party of another state, when nothing is read, and for a lookup
    // without result.
    std::optional<NombresMuniLoca> interesado;
    std::optional<DatosCCT> centro;
    int archivos = 0;
};

QGroupBox *marco(const QString &titulo, QWidget *padre)
{
    auto *caja = new QGroupBox(titulo, padre);
    caja->setStyleSheet(QStringLiteral("QGroupBox { color: #800000; font-weight: bold; }"));
    return caja;
}

bool esEnter(QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

} // namespace

DatosCapturaInicial::DatosCapturaInicial(Sesion &sesion, QWidget *parent)
    : QWidget(parent)
    , m_sesion(sesion)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(creaDatosAsunto());
    auto *personas = new QHBoxLayout;
    // The room shared as the two need it: a subscriber's dependency is long, the interested party's places too.
    personas->addWidget(creaDatosSuscriptor(), 4);
    personas->addWidget(creaDatosInteresado(), 5);
    layout->addLayout(personas);
    layout->addWidget(creaResumen(), 1);

    setTabOrder(CmbAreas, MskFolio);
    setTabOrder(MskFolio, CmbAnio);
    setTabOrder(CmbAnio, CmdRecuperaDatos);

    // Enter in the three keys runs the lookup, on every host, also under EnterComoTab.
    for (QWidget *clave :
        {static_cast<QWidget *>(CmbAreas), static_cast<QWidget *>(MskFolio), static_cast<QWidget *>(CmbAnio)}) {
        ConservaEnter(clave);
        // The keys typed go to the inner widget with the focus, such as an edit box, so the filter
        // is put on the children. findChildren sees those that exist now; a child created later
        // would not run the lookup.
        for (QWidget *interno : clave->findChildren<QWidget *>())
            interno->installEventFilter(this);
    }

    connect(CmdRecuperaDatos, &QPushButton::clicked, this, &DatosCapturaInicial::RecuperaDatos);
    connect(CmdArchivosAdjuntos, &QPushButton::clicked, this, &DatosCapturaInicial::VerArchivosAdjuntos);
    connect(MskFolio, &Folio::KeyDownF2, this, &DatosCapturaInicial::KeyDownF2EnFolio);
    connect(MskFolio, &Folio::GotFocus, this, &DatosCapturaInicial::FocoEnFolio);
    connect(MskFolio, &Folio::LostFocus, this, &DatosCapturaInicial::PierdeFocoFolio);
    // Escape takes the area back to the user's own, undoing another choice in the list.
    connect(CmbAreas, &CmbClaveDescrip::KeyDown, this, [this](int tecla, Qt::KeyboardModifiers) {
        if (tecla == Qt::Key_Escape)
            EstableceArea(m_cveAreaUsuario);
    });
    connect(TamanioLetra, &QDoubleSpinBox::valueChanged, this, [this](double tamanio) {
        QFont letra = RTBAsunto->font();
        letra.setPointSizeF(tamanio);
        RTBAsunto->setFont(letra);
    });
}

QWidget *DatosCapturaInicial::creaDatosAsunto()
{
    QGroupBox *caja = marco(QStringLiteral("Datos del Asunto"), this);
    VELTA_CREA(CmbAreas, m_sesion, caja);
    VELTA_CREA(MskFolio, m_sesion, caja);
    VELTA_CREA(CmbAnio, m_sesion, caja);
    // Room for five digits although the year has four, plus 40 pixels: digits 7 wide give 35 + 40
    // = 75.
    CmbAnio->setFixedWidth(CmbAnio->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    creaDato(LblInicialesDelArea, "LblInicialesDelArea", caja, Qt::AlignHCenter);
    LblInicialesDelArea->setMinimumWidth(60);
    VELTA_CREA(CmdRecuperaDatos, QStringLiteral("..."), caja);
    // In a dialog an auto-default button could be pressed by Enter from other fields.
    CmdRecuperaDatos->setAutoDefault(false);
    CmdRecuperaDatos->setFixedWidth(CmdRecuperaDatos->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);

    auto *renglon = new QHBoxLayout;
    renglon->addWidget(creaEtiqueta(QStringLiteral("Area:"), CmbAreas, caja));
    renglon->addWidget(CmbAreas, 1);
    renglon->addWidget(MskFolio);
    renglon->addWidget(creaEtiqueta(QStringLiteral("Año:"), CmbAnio, caja));
    renglon->addWidget(CmbAnio);
    renglon->addWidget(LblInicialesDelArea);
    renglon->addWidget(CmdRecuperaDatos);

    auto *rejilla = new QGridLayout(caja);
    rejilla->addLayout(renglon, 0, 0, 1, 4);
    rejilla->addWidget(new QLabel(QStringLiteral("Refer. o Núm.De Oficio:"), caja), 1, 0);
    rejilla->addWidget(creaDato(LblReferencia, "LblReferencia", caja), 1, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Tipo de Docto:"), caja), 1, 2);
    rejilla->addWidget(creaDato(LblTipoDocto, "LblTipoDocto", caja), 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Fecha de Emisión:"), caja), 2, 0);
    rejilla->addWidget(creaDato(LblFechaEmision, "LblFechaEmision", caja, Qt::AlignHCenter), 2, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Tipo de Asunto:"), caja), 2, 2);
    rejilla->addWidget(creaDato(LblCategoriaAsunto, "LblCategoriaAsunto", caja), 2, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("Contexto Asunto:"), caja), 3, 0);
    rejilla->addWidget(creaDato(LblTipoAsunto, "LblTipoAsunto", caja), 3, 1, 1, 3);
    QFont angosta(QStringLiteral("Arial Narrow"));
    angosta.setPointSizeF(8.25);
    LblTipoAsunto->setFont(angosta);
    rejilla->addWidget(new QLabel(QStringLiteral("Origen.del  Docto.:"), caja), 4, 0);
    rejilla->addWidget(creaDato(LblOrigenDocto, "LblOrigenDocto", caja), 4, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Fecha Recepción:"), caja), 4, 2);
    rejilla->addWidget(creaDato(LblFechaRecepcion, "LblFechaRecepcion", caja, Qt::AlignHCenter), 4, 3);
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(3, 1);
    // The matter's texts do not size the panel: the area's whole name shows from the start.
    CmbAreas->setMinimumWidth(CmbAreas->fontMetrics().averageCharWidth() * 44);
    for (QLabel *dato : {LblReferencia, LblTipoDocto, LblFechaEmision, LblCategoriaAsunto, LblTipoAsunto,
             LblOrigenDocto, LblFechaRecepcion})
        AnchoEnCaracteres(dato, 24);
    return caja;
}

QWidget *DatosCapturaInicial::creaDatosSuscriptor()
{
    QGroupBox *caja = marco(QStringLiteral("Datos del Suscriptor"), this);
    auto *rejilla = new QGridLayout(caja);
    agregaRenglonesDeDatos(rejilla, caja,
        {{"LblNombreSuscriptor", &LblNombreSuscriptor, QStringLiteral("Nombre:")},
            {"LblCargoSuscriptor", &LblCargoSuscriptor, QStringLiteral("Cargo:")},
            {"LblDependenciaSuscriptor", &LblDependenciaSuscriptor, QStringLiteral("Dependencia:")},
            {"LblGeneroSuscriptor", &LblGeneroSuscriptor, QStringLiteral("Género:")},
            {"LblMunicipioSuscriptor", &LblMunicipioSuscriptor, QStringLiteral("Municipio:")},
            {"LblLocalidadSuscriptor", &LblLocalidadSuscriptor, QStringLiteral("Localidad:")}});
    for (QLabel *dato : {LblNombreSuscriptor, LblCargoSuscriptor, LblDependenciaSuscriptor, LblGeneroSuscriptor,
             LblMunicipioSuscriptor, LblLocalidadSuscriptor})
        AnchoEnCaracteres(dato, 44);
    // The values as tall as the interested party's beside them, the room left below them.
    rejilla->setRowStretch(rejilla->rowCount(), 1);
    return caja;
}

// Lays two sets of widgets over columns 2 to 5 of row 3: municipality and locality for the local
// state, one text box for another origin. muestraLugarInteresado shows one set and hides the
// other.
QWidget *DatosCapturaInicial::creaDatosInteresado()
{
    QGroupBox *caja = marco(QStringLiteral("Datos del Interesado"), this);
    auto *rejilla = new QGridLayout(caja);
    rejilla->addWidget(new QLabel(QStringLiteral("Nombre:"), caja), 0, 0);
    rejilla->addWidget(creaDato(LblNombreInteresado, "LblNombreInteresado", caja), 0, 1, 1, 5);
    rejilla->addWidget(new QLabel(QStringLiteral("Domicilio:"), caja), 1, 0);
    rejilla->addWidget(creaDato(LblCalleyNumeroInteresado, "LblCalleyNumeroInteresado", caja), 1, 1, 1, 5);
    rejilla->addWidget(new QLabel(QStringLiteral("Colonia:"), caja), 2, 0);
    rejilla->addWidget(creaDato(LblColoniaInteresado, "LblColoniaInteresado", caja), 2, 1, 1, 3);
    rejilla->addWidget(new QLabel(QStringLiteral("CP.:"), caja), 2, 4);
    rejilla->addWidget(creaDato(LblCodigoPostalinteresado, "LblCodigoPostalinteresado", caja, Qt::AlignHCenter), 2, 5);
    rejilla->addWidget(new QLabel(QStringLiteral("Origen:"), caja), 3, 0);
    rejilla->addWidget(creaDato(LblEstadoRepInteresado, "LblEstadoRepInteresado", caja), 3, 1);
    VELTA_CREA(LblMpio, QStringLiteral("Mpio:"), caja);
    rejilla->addWidget(LblMpio, 3, 2);
    rejilla->addWidget(creaDato(LblMunicipioInteresado, "LblMunicipioInteresado", caja), 3, 3);
    VELTA_CREA(LblLoc, QStringLiteral("Loc.:"), caja);
    rejilla->addWidget(LblLoc, 3, 4);
    rejilla->addWidget(creaDato(LblLocalidadInteresado, "LblLocalidadInteresado", caja), 3, 5);
    VELTA_CREA(LblLoca, QStringLiteral("Loca.:"), caja);
    VELTA_CREA(TxtOtroOrigen, caja);
    // A longer text is cut to 30 characters in the box; m_otraLocalidad keeps it whole.
    TxtOtroOrigen->setMaxLength(LargoOtroOrigen);
    TxtOtroOrigen->setReadOnly(true);
    LblLoca->setBuddy(TxtOtroOrigen);
    rejilla->addWidget(LblLoca, 3, 2);
    rejilla->addWidget(TxtOtroOrigen, 3, 3, 1, 3);
    // The row as tall as the box shown in it for an origin other than the state's.
    rejilla->setRowMinimumHeight(3, TxtOtroOrigen->sizeHint().height());
    VELTA_CREA(CCT1, m_sesion, caja);
    CCT1->setEnabled(false);
    rejilla->addWidget(CCT1, 4, 0, 1, 6);
    VELTA_CREA(TxtTelInteresado, caja);
    TxtTelInteresado->setMaxLength(30);
    TxtTelInteresado->setReadOnly(true);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Teléfonos:"), TxtTelInteresado, caja), 5, 0);
    rejilla->addWidget(TxtTelInteresado, 5, 1, 1, 5);
    // A state's name is short beside a municipality's or a locality's.
    rejilla->setColumnStretch(1, 2);
    rejilla->setColumnStretch(3, 3);
    rejilla->setColumnStretch(5, 3);
    for (QLabel *dato : {LblNombreInteresado, LblCalleyNumeroInteresado})
        AnchoEnCaracteres(dato, 56);
    for (QLabel *dato : {LblColoniaInteresado, LblCodigoPostalinteresado, LblEstadoRepInteresado,
             LblMunicipioInteresado, LblLocalidadInteresado})
        AnchoEnCaracteres(dato, 8);
    // Neither set shows until a matter has been loaded, since its state decides between them.
    for (QWidget *w : {static_cast<QWidget *>(LblMpio), static_cast<QWidget *>(LblLoc),
             static_cast<QWidget *>(LblMunicipioInteresado), static_cast<QWidget *>(LblLocalidadInteresado),
             static_cast<QWidget *>(LblLoca), static_cast<QWidget *>(TxtOtroOrigen)})
        w->hide();
    return caja;
}

QWidget *DatosCapturaInicial::creaResumen()
{
    auto *panel = new QWidget(this);
    VELTA_CREA(RTBAsunto, panel);
    RTBAsunto->setReadOnly(true);
    RTBAsunto->setAcceptRichText(false);
    QFont letra = RTBAsunto->font();
    letra.setPointSizeF(LetraInicial);
    RTBAsunto->setFont(letra);
    AltoEnRenglones(RTBAsunto, 5);
    VELTA_CREA(TamanioLetra, panel);
    TamanioLetra->setToolTip(QStringLiteral("Aumenta o Disminuye el tamaño de letra del asunto."));
    TamanioLetra->setRange(6, 36);
    TamanioLetra->setSingleStep(1);
    // Two decimals let the starting 9.75 stand; with fewer the spin box would round it. A step up
    // gives 10.75, and the range stops the growth at 36.
    TamanioLetra->setDecimals(2);
    TamanioLetra->setValue(LetraInicial);
    VELTA_CREA(CmdArchivosAdjuntos, QStringLiteral("&Archivos Adjuntos"), panel);
    CmdArchivosAdjuntos->setAutoDefault(false);
    // Starts disabled and hidden; a lookup that succeeds enables it and shows it if the matter has
    // files.
    CmdArchivosAdjuntos->setEnabled(false);
    CmdArchivosAdjuntos->hide();
    VELTA_CREA(TxtObsAdicionalDelAsunto, panel);
    TxtObsAdicionalDelAsunto->setReadOnly(true);
    TxtObsAdicionalDelAsunto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtObsAdicionalDelAsunto->setMaximumHeight(TxtObsAdicionalDelAsunto->fontMetrics().lineSpacing() * 3 + 12);

    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(creaEtiqueta(QStringLiteral("Resumen del Asunto:"), RTBAsunto, panel));
    encabezado->addWidget(TamanioLetra);
    encabezado->addStretch();
    encabezado->addWidget(CmdArchivosAdjuntos);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(encabezado);
    layout->addWidget(RTBAsunto, 1);
    layout->addWidget(creaEtiqueta(QStringLiteral("Obs. Adicional del Asunto:"), TxtObsAdicionalDelAsunto, panel));
    layout->addWidget(TxtObsAdicionalDelAsunto);
    return panel;
}

bool DatosCapturaInicial::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter in a list open over a key (the area's, the year's) takes the entry, as in any list; the lookup
    // waits for Enter in the keys themselves.
    const auto *control = qobject_cast<QWidget *>(objeto);
    // The widget's window is the popup itself while it sits in an open drop-down list, and
    // otherwise the host window.
    const bool enListaAbierta = control && control->window()->windowType() == Qt::Popup;
    if (esEnter(evento) && !enListaAbierta) {
        // Returning true after the lookup swallows the key, so neither the field nor the host's
        // default button acts on it too.
        RecuperaDatos();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// Entry point for the button, for Enter and for the reload. The typed keys are kept in m_folio and
// m_anio before the lookup, which quotes m_folio in a message and replaces both with the record's
// own values on success.
void DatosCapturaInicial::RecuperaDatos()
{
    // A box with nothing typed reads as five blanks.
    if (MskFolio->folio().trimmed().isEmpty()) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Proporcione un folio válido"));
        return;
    }
    m_folio = MskFolio->folio();
    m_anio = CmbAnio->Clave(AnchoAnio);
    ConsultaDatosCapturaInicial();
}

// Reads the keys from the widgets again, not from m_folio and m_anio. Each return before the first
// label is set leaves the previous matter on display, with m_claveMostrada still pointing to it.
void DatosCapturaInicial::ConsultaDatosCapturaInicial()
{
    Prompts &prompts = m_sesion.prompts();
    const QString folio = MskFolio->folio();
    const QString anio = CmbAnio->Text();
    const ClaveAsunto clave{folio, anio, CmbAreas->ClaveDerecha(AnchoArea)};
    // Counts characters: "24" is refused and the focus goes to the year, while "2024" goes on.
    if (anio.size() != AnchoAnio) {
        MensajeError(prompts, QStringLiteral("Debe proporcionar el año de 4 dígitos, verifique. :("));
        CmbAnio->setFocus();
        return;
    }

    Lectura l;
    try {
        Conexion &c = m_sesion.conexion();
        const auto asunto = TKMSDatosCapturaInicial(c, clave);
        if (!asunto) {
            MensajeInformativo(prompts,
                QStringLiteral("No existe el registro con el folio ") + folio + QStringLiteral(" del año ") + anio);
            return;
        }
        l.asunto = *asunto;
        // For a routed matter, a user of an internal area such as "012" must pass the database's
        // check; a "000" user goes on without it. For a matter still to be routed the check is not
        // made and the mode decides instead.
        if (l.asunto.CveEstatusSegui != ParaTurnar) {
            if (m_cveAreaIntUsuario != SinAreaInterna
                && !TKMSVerificaSiElAreaIntPuedeVerAsunto(c, {clave, m_cveAreaUsuario, m_cveAreaIntUsuario})) {
                MensajeError(prompts,
                    QStringLiteral("El asunto con el folio ") + m_folio
                        + QStringLiteral(" existe pero le corresponde a otra área interna, verifique :)"));
                return;
            }
        } else if (m_modo == ModoSeguimiento::Consulta || m_modo == ModoSeguimiento::Seguimiento) {
            MensajeError(prompts,
                QStringLiteral("El asunto existe pero aún no ha sido turnado ni delegado a una de las áreas internas,"
                               " verifique. :)"));
            return;
        }
        l.suscriptor = TKMSMuniLocaSuscriptor(c, clave);
        // The same comparison later picks the widgets to show, so l.interesado is read just when
        // it is needed.
        if (l.asunto.CveEstadoRepublica == EstadoLocal)
            l.interesado = TKMSMuniLocaInteresado(c, clave);
        if (!l.asunto.CT.isEmpty())
            l.centro = QRVSDatosCCT(c, {l.asunto.CT});
        l.archivos = TKMSTotalArchivosAdjuntos(c, clave);
    } catch (const ErrorBD &e) {
        // Covers the queries above, whichever of them failed; what had been read into l is
        // dropped.
        MensajeError(
            prompts, QStringLiteral("No fue posible consultar el asunto.") + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }

    const RegistroCapturaInicial &a = l.asunto;
    // From here on the values come from l, so the widgets and the members describe the same
    // record.
    CmdArchivosAdjuntos->setEnabled(true);
    LblInicialesDelArea->setText(a.Iniciales);
    LblInicialesDelArea->setToolTip(a.NombreArea);
    LblCategoriaAsunto->setText(a.descripcatasunto);
    LblTipoAsunto->setText(a.descriptipoasunto);
    LblOrigenDocto->setText(a.descriporigendocto);
    LblTipoDocto->setText(a.descriptipodocto);
    LblReferencia->setText(a.ReferenciaAsunto);
    LblFechaEmision->setText(FechaCorta(a.FechaEmision));
    LblFechaRecepcion->setText(FechaCorta(a.FechaRecepcion));
    LblNombreSuscriptor->setText(a.NombreSuscriptor);
    LblCargoSuscriptor->setText(a.CargoSuscriptor);
    LblDependenciaSuscriptor->setText(a.DependenciaSuscriptor);
    LblGeneroSuscriptor->setText(a.DescripGenero);
    LblNombreInteresado->setText(a.NombreInteresado);
    LblCalleyNumeroInteresado->setText(a.CalleYNumInteresado);
    LblColoniaInteresado->setText(a.coloniainteresado);
    LblCodigoPostalinteresado->setText(a.cpinteresado);
    LblEstadoRepInteresado->setText(a.NombreEstadoRep);
    RTBAsunto->setPlainText(a.ResumenAsunto);
    TxtObsAdicionalDelAsunto->setPlainText(a.ObsAdicionalDelAsunto);

    m_generoDocto = a.GeneroDocto;
    m_generoSuscriptor = a.GeneroSuscriptor;
    m_fechaEnvioALaUAS = a.FechaEnvioALaUAS;
    // The no-date value turns into an invalid QDate, so that isValid() tells a real day from none.
    m_diaDeRecepcion = Fechas::esNula(a.FechaRecepcion) ? QDate() : a.FechaRecepcion.date();
    m_iniciales = a.Iniciales;
    // The record's keys replace those copied by RecuperaDatos, so both members hold them as
    // stored.
    m_folio = a.Folio;
    m_anio = a.Anio;
    m_cveEstatusSegui = a.CveEstatusSegui;
    m_cveEstatusAsunto = a.CveEstatusAsunto;
    m_mensajeSegui = a.MensajeSegui;
    m_asuntoAceptado = a.AsuntoAceptado;
    m_ct = a.CT;
    m_cveAreaEnt = a.CveAreaEnt;
    m_cveEstadoRepublica = a.CveEstadoRepublica;
    m_otraLocalidad = a.OtraLocalidad;
    // A missing due date counts as none, like the no-date value.
    m_tieneFechaVencimiento = !a.FechaVencimiento.isNull() && !Fechas::esNula(a.FechaVencimiento);
    // Set after the refusals and errors above have returned, so it names a matter that was really
    // loaded; ConsultaNuevamenteSiFueModificado relies on that.
    m_claveMostrada = {a.Folio, a.Anio, a.CveAreaEnt};

    // The subscriber's places are looked up whatever the state, so an empty result here means that
    // no names were found.
    LblMunicipioSuscriptor->setText(l.suscriptor ? l.suscriptor->Municipio : MunicipioErroneo);
    LblLocalidadSuscriptor->setText(l.suscriptor ? l.suscriptor->Localidad : LocalidadErronea);
    const bool delEstado = m_cveEstadoRepublica == EstadoLocal;
    muestraLugarInteresado(delEstado);
    if (delEstado) {
        LblMunicipioInteresado->setText(l.interesado ? l.interesado->Municipio : MunicipioErroneo);
        LblLocalidadInteresado->setText(l.interesado ? l.interesado->Localidad : LocalidadErronea);
    } else {
        TxtOtroOrigen->setText(m_otraLocalidad);
    }
    // With a key, EstableceCT receives it together with the centre read, which is empty if the key
    // was not found.
    if (m_ct.isEmpty())
        CCT1->LimpiaControles();
    else
        CCT1->EstableceCT(m_ct, l.centro);
    // The button was enabled above whatever the count; it is the visibility that follows the
    // count, so 0 files hides it.
    CmdArchivosAdjuntos->setVisible(l.archivos > 0);
    // Raised last so that handlers find labels, members and m_claveMostrada already set.
    emit ExisteFolio();
}

// The two sets share grid cells, so their visibilities must stay opposite.
void DatosCapturaInicial::muestraLugarInteresado(bool delEstado)
{
    for (QWidget *w : {static_cast<QWidget *>(LblMpio), static_cast<QWidget *>(LblLoc),
             static_cast<QWidget *>(LblMunicipioInteresado), static_cast<QWidget *>(LblLocalidadInteresado)})
        w->setVisible(delEstado);
    LblLoca->setVisible(!delEstado);
    TxtOtroOrigen->setVisible(!delEstado);
}

// Clearing comes first so that a second call starts from an empty list. The current year is taken
// from the clock, not from the table, and written once the list is filled.
void DatosCapturaInicial::EstableceAnio()
{
    CmbAnio->Clear();
    CmbAnio->LlenaCmbConUnDato(QStringLiteral("SELECT Anio FROM Anio ORDER BY Anio"));
    CmbAnio->setText(QString::number(QDate::currentDate().year()));
}

void DatosCapturaInicial::EstableceArea(const QString &CveArea)
{
    CmbAreas->EstableceElementoDerecha(CveArea, AnchoArea);
}

void DatosCapturaInicial::LlenaCmbAreas()
{
    // Ordered by name, though the key is the query's first column; the rest of the class reads the
    // key from the right end of the entry.
    CmbAreas->LLenaCmbDescripClave(QStringLiteral("SELECT CveArea, Nombre FROM Areas ORDER BY Nombre"));
}

bool DatosCapturaInicial::AsignaFolioAControl(const QString &folio)
{
    return MskFolio->setFolio(folio);
}

// Recovers from an AsuntoModificado error by loading the matter on display again. False means
// nothing was done: it was another error, or no matter was shown, and the caller still has to deal
// with it. True means the reload was run, even if that lookup itself ended in a message.
bool DatosCapturaInicial::ConsultaNuevamenteSiFueModificado(
    const ErrorBD &error, const std::function<void()> &otroRegistro)
{
    // Copied, because otroRegistro may call LimpiaControles, which empties m_claveMostrada.
    const ClaveAsunto clave = m_claveMostrada;
    if (error.numero() != NumeroError::AsuntoModificado || clave.vacia())
        return false;
    // Runs before the keys are put back, so whatever it clears in the key fields is written again
    // by AsignaClave.
    otroRegistro();
    AsignaClave(clave);
    RecuperaDatos();
    return true;
}

// Writes the three key fields without a lookup; RecuperaDatos has to follow to show the matter.
void DatosCapturaInicial::AsignaClave(const ClaveAsunto &clave)
{
    EstableceArea(clave.CveAreaEnt);
    AsignaFolioAControl(clave.Folio);
    AsignaAnioACombo(clave.Anio);
}

void DatosCapturaInicial::AsignaAnioACombo(const QString &anio)
{
    CmbAnio->setText(anio);
}

void DatosCapturaInicial::BloqueaFolio()
{
    MskFolio->BloqueaFolio();
}

void DatosCapturaInicial::DesBloqueaFolio()
{
    MskFolio->DesBloqueaFolio();
}

void DatosCapturaInicial::BloqueaAnio()
{
    // A disabled combo takes no keys, so Enter cannot start the lookup from it; code can still
    // read and set its value.
    CmbAnio->setEnabled(false);
}

void DatosCapturaInicial::DesBloqueaAnio()
{
    CmbAnio->setEnabled(true);
}

void DatosCapturaInicial::BloqueaCmbClaveDescrip()
{
    CmbAreas->BloqueaCmbClaveDescrip();
}

void DatosCapturaInicial::DesBloqueaCmbClaveDescrip()
{
    CmbAreas->DesBloqueaCmbClaveDescrip();
}

// Empties the data a lookup shows and hides both sets of place widgets. The key fields, the area's
// initials and members such as m_folio or m_cveEstatusSegui keep their values, so a host must not
// take them as a sign that a matter is on display.
void DatosCapturaInicial::LimpiaControles()
{
    for (QLabel *l : {LblCategoriaAsunto, LblCalleyNumeroInteresado, LblCargoSuscriptor, LblCodigoPostalinteresado,
             LblColoniaInteresado, LblDependenciaSuscriptor, LblEstadoRepInteresado, LblFechaEmision, LblFechaRecepcion,
             LblGeneroSuscriptor, LblLocalidadInteresado, LblLocalidadSuscriptor, LblMunicipioInteresado,
             LblMunicipioSuscriptor, LblNombreInteresado, LblNombreSuscriptor, LblOrigenDocto, LblReferencia,
             LblTipoAsunto, LblTipoDocto})
        l->clear();
    RTBAsunto->clear();
    for (QWidget *w : {static_cast<QWidget *>(LblMpio), static_cast<QWidget *>(LblLoc),
             static_cast<QWidget *>(LblMunicipioInteresado), static_cast<QWidget *>(LblLocalidadInteresado),
             static_cast<QWidget *>(LblLoca), static_cast<QWidget *>(TxtOtroOrigen)})
        w->hide();
    TxtOtroOrigen->clear();
    CCT1->LimpiaControles();
    TxtObsAdicionalDelAsunto->clear();
    // With no key here, ConsultaNuevamenteSiFueModificado returns false instead of reloading a
    // matter no longer shown.
    m_claveMostrada = {};
}

QString DatosCapturaInicial::CveAreaQTurnaAsunto() const
{
    // Reads the area chosen now in the combo, which may differ from m_cveAreaEnt, the area of the
    // record loaded.
    return CmbAreas->ClaveDerecha(AnchoArea);
}

// The getters from here on read the widgets back, so they return what is displayed and go empty
// after LimpiaControles.
QString DatosCapturaInicial::ReferenciaAsunto() const
{
    return LblReferencia->text();
}
QString DatosCapturaInicial::NombreSuscriptor() const
{
    return LblNombreSuscriptor->text();
}
QString DatosCapturaInicial::CargoSuscriptor() const
{
    return LblCargoSuscriptor->text();
}
QString DatosCapturaInicial::DependenciaSuscriptor() const
{
    return LblDependenciaSuscriptor->text();
}
QString DatosCapturaInicial::NombreInteresado() const
{
    return LblNombreInteresado->text();
}
QString DatosCapturaInicial::ResumenAsunto() const
{
    return RTBAsunto->toPlainText();
}
// May return "Municipio Erroneo (corregir)" instead of a name, so a caller must not take any text
// as a real municipality.
QString DatosCapturaInicial::MunicipioSuscriptor() const
{
    return LblMunicipioSuscriptor->text();
}
QString DatosCapturaInicial::LocalidadSuscriptor() const
{
    return LblLocalidadSuscriptor->text();
}
QString DatosCapturaInicial::MunicipioInteresado() const
{
    return LblMunicipioInteresado->text();
}
QString DatosCapturaInicial::LocalidadInteresado() const
{
    return LblLocalidadInteresado->text();
}
QString DatosCapturaInicial::TipoDocto() const
{
    return LblTipoDocto->text();
}
// Text formatted by FechaCorta; m_diaDeRecepcion holds the same day as a date.
QString DatosCapturaInicial::FechaRecepcion() const
{
    return LblFechaRecepcion->text();
}
QString DatosCapturaInicial::CategoriaAsunto() const
{
    return LblCategoriaAsunto->text();
}
QString DatosCapturaInicial::TipoAsunto() const
{
    return LblTipoAsunto->text();
}
QString DatosCapturaInicial::OrigenDocto() const
{
    return LblOrigenDocto->text();
}
QString DatosCapturaInicial::FechaEmision() const
{
    return LblFechaEmision->text();
}
