/*
 * Carries the shared part of the dialogs that correct a stored matter: building the controls,
 * loading a matter into them, checking and collecting what was edited, and handing the matter on
 * to the agreement and follow-up screens. The controls must exist before the conecta methods and
 * terminaCarga run, as these use them without checking. Two keys are kept apart: claveEscrita
 * reads what the boxes say now and serves the lookup, while m_clave names the matter loaded and
 * serves saving and the agreement change. habilitaBotones turns a loaded matter's status and the
 * user's role into the buttons available.
 */
#include "correction/CorreccionDeAsunto.h"

#include "app/AperturaDePantallas.h"
#include "app/Botones.h"
#include "app/CorrectorOrtografico.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/Cajas.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "controls/Foco.h"
#include "controls/Suscriptor.h"
#include "controls/TamanioLetra.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/MenuPrincipal.h"
#include "db/procedures/Captura.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Correccion.h"
#include "db/procedures/VentanaPrincipal.h"
#include "platform/Controles.h"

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
#include <QVBoxLayout>

namespace {

// Whether the user's menus hold the item that opens the follow-up screen in this mode.
bool abreSeguimientoEn(const MenusOtorgados &menus, ModoSeguimiento modo)
{
    // The first entry for this screen and mode decides. Without such an entry the answer is false,
    // even for a user granted all menus.
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos()) {
        if (e.pantalla == MenuPrincipal::Pantalla::FrmSeguimientoAsunto && e.modo == modo)
            return menus.Todos || menus.Menus.contains(QString::fromLatin1(e.nombre));
    }
    return false;
}

// The mode the follow-up screen opens in from a correction screen: the one in effect, unless none is set yet or
// the user's menus do not give what it lets the user do there (every mode but "Consulta" writes the follow-up, as
// "Seguimiento" does); then the mode the menus grant, "Consulta" at least.
ModoSeguimiento modoDeSeguimiento(ModoSeguimiento enEfecto, const MenusOtorgados &menus)
{
    // With "Seguimiento" granted, a mode other than "Consulta" is kept as it is; without it the
    // result falls to "Consulta". A "Consulta" in effect without a menu of its own becomes
    // "Seguimiento" when that one is granted.
    const ModoSeguimiento otorgaLoMismo
        = enEfecto == ModoSeguimiento::Consulta ? ModoSeguimiento::Consulta : ModoSeguimiento::Seguimiento;
    if (enEfecto != ModoSeguimiento::Ninguno && abreSeguimientoEn(menus, otorgaLoMismo))
        return enEfecto;
    return abreSeguimientoEn(menus, ModoSeguimiento::Seguimiento) ? ModoSeguimiento::Seguimiento
                                                                  : ModoSeguimiento::Consulta;
}

QDateTimeEdit *selectorDeFecha(const char *nombre)
{
    auto *fecha = new QDateTimeEdit;
    fecha->setObjectName(QString::fromLatin1(nombre));
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return fecha;
}

QDateTime hoy()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0));
}

// A stored date, or today when the matter has none.
QDateTime oHoy(const QDateTime &fecha)
{
    return fecha.isValid() ? fecha : hoy();
}

QComboBox *comboDeTexto(QComboBox *&miembro, const char *nombre, int largo)
{
    miembro = CreaComboDeTexto(largo);
    miembro->setObjectName(QString::fromLatin1(nombre));
    return miembro;
}

} // namespace

// `largo` limits what the user types. Texts put in by code go through EscribeEntero and may be
// longer; detalleAceptable then refuses them at the save.
QLineEdit *CorreccionDeAsunto::cajaDeTexto(QLineEdit *&miembro, const char *nombre, QWidget *padre, int largo)
{
    miembro = creaControl<QLineEdit>(nombre, padre);
    LimitaLoEscrito(miembro, largo);
    return miembro;
}

// No controls are created here: the member pointers are usable once creaControles has run.
CorreccionDeAsunto::CorreccionDeAsunto(Sesion &sesion, const VarianteDeCorreccion &variante, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
    , m_variante(variante)
{
}

CorreccionDeAsunto::~CorreccionDeAsunto() = default;

void CorreccionDeAsunto::creaControles()
{
    auto *datos = new QVBoxLayout;
    datos->addWidget(creaDatosDocto());
    datos->addWidget(creaDatosSuscriptor());
    datos->addWidget(creaDatosInteresado());
    datos->addLayout(creaResumen());

    auto *principal = new QHBoxLayout(this);
    principal->addLayout(datos, 1);
    // creaBotones uses CmdValidaFolio, so the folio row that creaClave makes has to exist by now.
    principal->addLayout(creaBotones());

    // Over the screen, not in its layout: shown only while the spell-check runs.
    VELTA_CREA(MensajeTemporal, this);
    MensajeTemporal->hide();
}

QHBoxLayout *CorreccionDeAsunto::creaClave(QWidget *f, bool validaAntesDeIniciales)
{
    // Qt's Tab order follows the order of creation unless told otherwise, so it runs from folio to
    // year, "..." and reference in both variants; `validaAntesDeIniciales` changes just the
    // button's place in the row.
    VELTA_CREA(TxtFolio, f);
    TxtFolio->setMaxLength(5);
    TxtFolio->setFixedWidth(TxtFolio->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    VELTA_CREA(CboAnio, m_sesion, f);
    CboAnio->setFixedWidth(CboAnio->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    VELTA_CREA(CmdValidaFolio, QStringLiteral("..."), f);
    CmdValidaFolio->setFixedWidth(CmdValidaFolio->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    VELTA_CREA(LblInicialesDelArea, f);
    comoDato(LblInicialesDelArea, Qt::AlignHCenter);
    LblInicialesDelArea->setMinimumWidth(LblInicialesDelArea->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")));
    cajaDeTexto(TxtReferencia, "TxtReferencia", f, 50);

    auto *clave = new QHBoxLayout;
    clave->addWidget(creaEtiqueta(QStringLiteral("Folio:"), TxtFolio, f));
    clave->addWidget(TxtFolio);
    clave->addWidget(CboAnio);
    if (validaAntesDeIniciales) {
        clave->addWidget(CmdValidaFolio);
        clave->addWidget(LblInicialesDelArea);
    } else {
        clave->addWidget(LblInicialesDelArea);
        clave->addWidget(CmdValidaFolio);
    }
    clave->addSpacing(16);
    clave->addWidget(creaEtiqueta(QStringLiteral("Referencia:"), TxtReferencia, f));
    clave->addWidget(TxtReferencia, 1);
    return clave;
}

// Puts the three dates in columns 2 and 3 of `documento`, rows 0 to 2; columns 0 and 1 are the
// caller's, and column 1 takes the spare width. Both layouts must come without a parent, as the
// frame's new layout adopts them here, together with the date pickers, which have no parent until
// then.
void CorreccionDeAsunto::ponDocumento(QGroupBox *marco, QHBoxLayout *clave, QGridLayout *documento)
{
    QWidget *f = marco;
    DtpFechaEmision = selectorDeFecha("DtpFechaEmision");
    DtpFechaRecepcion = selectorDeFecha("DtpFechaRecepcion");
    DtpFechaCaptura = selectorDeFecha("DtpFechaCaptura");
    documento->addWidget(creaEtiqueta(QStringLiteral("Fecha de Emisión:"), DtpFechaEmision, f), 0, 2);
    documento->addWidget(DtpFechaEmision, 0, 3);
    documento->addWidget(creaEtiqueta(QStringLiteral("Fecha de Recepción:"), DtpFechaRecepcion, f), 1, 2);
    documento->addWidget(DtpFechaRecepcion, 1, 3);
    documento->addWidget(creaEtiqueta(QStringLiteral("Fecha de Captura:"), DtpFechaCaptura, f), 2, 2);
    documento->addWidget(DtpFechaCaptura, 2, 3);
    documento->setColumnStretch(1, 1);
    documento->setColumnMinimumWidth(1, 360);

    auto *layout = new QVBoxLayout(marco);
    layout->addLayout(clave);
    layout->addLayout(documento);
}

// The combos are created into the references the caller passes and remembered in
// m_nombreSuscriptor, m_cargoSuscriptor and m_dependenciaSuscriptor, through which the shared
// methods reach them whatever the screen calls them. The list of subscribers is tied to the combo
// here but not filled; that takes a later llena. `lugar` is either empty or holds at least two
// texts, since the first two are read without a check of the size.
QGroupBox *CorreccionDeAsunto::creaSuscriptor(const NombresDeSuscriptor &nombres, QComboBox *&nombre, QComboBox *&cargo,
    QComboBox *&dependencia, const QStringList &lugar, int anchoLugar)
{
    auto *marco = creaControl<QGroupBox>("FraDatosSuscriptor", QStringLiteral("Datos del Suscriptor"), this);
    QWidget *f = marco;
    m_nombreSuscriptor = comboDeTexto(nombre, nombres.Nombre, 60);
    nombre->setMaxVisibleItems(15);
    InstalaAutoCompletado(nombre, m_sesion.NoAutocompletar);
    m_suscriptores = std::make_unique<ListaDeSuscriptores>(m_sesion, nombre);
    m_cargoSuscriptor = comboDeTexto(cargo, nombres.Cargo, 100);
    m_dependenciaSuscriptor = comboDeTexto(dependencia, nombres.Dependencia, 80);
    VELTA_CREA(OptGenero0, QStringLiteral("Masculino"), f);
    VELTA_CREA(OptGenero1, QStringLiteral("Femenino"), f);
    GeneroExcluyente(OptGenero0, OptGenero1);
    if (lugar.isEmpty()) {
        VELTA_CREA(CmbMuniLocaSuscriptor, m_sesion, f);
    } else {
        CmbMuniLocaSuscriptor = new CmbMuniLoca(m_sesion, lugar.at(0), lugar.at(1), f);
        CmbMuniLocaSuscriptor->setObjectName(QStringLiteral("CmbMuniLocaSuscriptor"));
    }

    auto *genero = new QHBoxLayout;
    genero->addWidget(creaEtiqueta(QStringLiteral("Género:"), OptGenero0, f));
    genero->addWidget(OptGenero0);
    genero->addWidget(OptGenero1);
    genero->addStretch();

    auto *rejilla = new QGridLayout(marco);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Suscriptor:"), nombre, f), 0, 0);
    rejilla->addWidget(nombre, 0, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Cargo:"), cargo, f), 1, 0);
    rejilla->addWidget(cargo, 1, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Dependencia:"), dependencia, f), 2, 0);
    rejilla->addWidget(dependencia, 2, 1);
    rejilla->addLayout(genero, 0, 2);
    rejilla->addWidget(CmbMuniLocaSuscriptor, 1, 2, 2, 1);
    rejilla->setColumnStretch(1, 3);
    rejilla->setColumnStretch(2, 2);
    rejilla->setColumnMinimumWidth(1, 360);
    if (anchoLugar > 0)
        rejilla->setColumnMinimumWidth(2, anchoLugar);
    return marco;
}

void CorreccionDeAsunto::creaNombreInteresado(QWidget *f)
{
    cajaDeTexto(TxtNombreInteresado, "TxtNombreInteresado", f, 60);
    VELTA_CREA(LblF3, QStringLiteral("[F3]"), f);
    LblF3->setToolTip(QStringLiteral("Pegar datos del suscriptor"));
    QFont negrita = LblF3->font();
    negrita.setBold(true);
    LblF3->setFont(negrita);
    cajaDeTexto(TxtDomicilioInteresado, "TxtDomicilioInteresado", f, 80);
    cajaDeTexto(TxtColoniaInteresado, "TxtColoniaInteresado", f, 30);
}

// Needs the boxes and label that creaNombreInteresado makes. Rows 0 to 2 of columns 0 and 1 are
// filled; ponLugar spans four rows of column 2, which leaves row 3 on the left free for a line of
// the screen's own.
QGridLayout *CorreccionDeAsunto::rejillaDeInteresado(QGroupBox *marco)
{
    QWidget *f = marco;
    auto *nombre = new QHBoxLayout;
    nombre->addWidget(TxtNombreInteresado, 1);
    nombre->addWidget(LblF3);

    auto *rejilla = new QGridLayout(marco);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Nombre:"), TxtNombreInteresado, f), 0, 0);
    rejilla->addLayout(nombre, 0, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Cargo o Domicilio:"), TxtDomicilioInteresado, f), 1, 0);
    rejilla->addWidget(TxtDomicilioInteresado, 1, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Depend. o Colonia:"), TxtColoniaInteresado, f), 2, 0);
    rejilla->addWidget(TxtColoniaInteresado, 2, 1);
    return rejilla;
}

void CorreccionDeAsunto::ponLugar(QGridLayout *rejilla, QLayout *lugar, int anchoLugar)
{
    rejilla->addLayout(lugar, 0, 2, 4, 1);
    rejilla->setColumnStretch(1, 3);
    rejilla->setColumnStretch(2, 2);
    rejilla->setColumnMinimumWidth(1, 360);
    if (anchoLugar > 0)
        rejilla->setColumnMinimumWidth(2, anchoLugar);
}

QLayout *CorreccionDeAsunto::creaResumen()
{
    auto *etiqueta = new QLabel(QStringLiteral("Asunto:"), this);
    QFont negrita = etiqueta->font();
    negrita.setBold(true);
    if (m_variante.ResumenEnNegrita)
        etiqueta->setFont(negrita);
    VELTA_CREA(TamanioLetra, this);
    VELTA_CREA(LblOrtografia, QStringLiteral("[F7] = Verificar la ortografía."), this);
    LblOrtografia->hide();
    VELTA_CREA(RtbAsunto, 1500, this);
    // llenaDetalle collects plain text, so formatting would be lost at the save.
    RtbAsunto->setAcceptRichText(false);
    // With this set, Tab moves to the next control; otherwise it types a tab into the summary.
    if (m_variante.TabSaleDelResumen)
        RtbAsunto->setTabChangesFocus(true);
    PreparaTamanioLetra(TamanioLetra, RtbAsunto);
    AltoEnRenglones(RtbAsunto, 5);
    etiqueta->setBuddy(RtbAsunto);
    VELTA_CREA(TxtObsAdicionalDelAsunto, 500, this);
    TxtObsAdicionalDelAsunto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtObsAdicionalDelAsunto->setFixedHeight(TxtObsAdicionalDelAsunto->fontMetrics().lineSpacing() * 3 + 12);
    auto *etiquetaObs = creaEtiqueta(
        QStringLiteral("Observación o comentario adicional de caracter interno que no forme parte del asunto:"),
        TxtObsAdicionalDelAsunto, this);
    if (m_variante.ResumenEnNegrita)
        etiquetaObs->setFont(negrita);

    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(etiqueta);
    encabezado->addWidget(TamanioLetra);
    encabezado->addSpacing(16);
    encabezado->addWidget(LblOrtografia);
    encabezado->addStretch();

    auto *layout = new QVBoxLayout;
    layout->addLayout(encabezado);
    layout->addWidget(RtbAsunto, 1);
    layout->addWidget(etiquetaObs);
    layout->addWidget(TxtObsAdicionalDelAsunto);
    return layout;
}

QLayout *CorreccionDeAsunto::creaBotones()
{
    const struct {
        QPushButton *&boton;
        const char *nombre;
        QString caption;
        const char *tooltip;
    } botones[] = {
        {CmdDatosSeguimiento, "CmdDatosSeguimiento", QStringLiteral("Modificar &Seguim."),
            "Modificar datos del seguimiento"},
        {CmdDatosAcuerdo, "CmdDatosAcuerdo", QStringLiteral("Modificar &Acuerdo"), "Modificar datos del acuerdo"},
        {CmdDarSeguimiento, "CmdDarSeguimiento", m_variante.CaptionDarSeguimiento, "Dar seguimiento al asunto"},
        {CmdTurnar, "CmdTurnar", QStringLiteral("&Turnar"), "Turnar y delegar el asunto"},
    };
    auto *layout = new QVBoxLayout;
    for (const auto &b : botones) {
        b.boton = creaControl<QPushButton>(b.nombre, b.caption, this);
        b.boton->setToolTip(QString::fromUtf8(b.tooltip));
        // Enter presses only "..." while it is the default button.
        b.boton->setAutoDefault(false);
        Botones::AtajoComoClic(b.boton);
        layout->addWidget(b.boton);
    }
    // Leaves it to hazPredeterminado to decide when Enter presses this button; an auto-default
    // button becomes the default one whenever it gets the focus.
    CmdValidaFolio->setAutoDefault(false);
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCancelar, this);
    VELTA_CREA(CmdCerrar, this);
    for (QWidget *boton : std::initializer_list<QWidget *>{CmdGuardar, CmdCancelar, CmdCerrar})
        layout->addWidget(boton);
    layout->addStretch();
    return layout;
}

void CorreccionDeAsunto::conectaClave()
{
    VeTeclasAntes(this, [this](QKeyEvent *evento) { return teclaPrevia(evento); });
    connect(CmdValidaFolio, &QPushButton::clicked, this, &CorreccionDeAsunto::ConsultaAsunto);
    // The first action runs on entering the box and the third on leaving it, so the hint stands in
    // the status bar while the folio has the focus. The second is the one that may hold the focus
    // back; it is empty here.
    new VigilanteDeFoco(TxtFolio,
        {[this] {
             MensajeBarraEstado(m_sesion,
                 QStringLiteral("Proporcione un folio y presione <ENTER> para recuperar los datos del asunto."));
         },
            {}, [this] { MensajeBarraEstado(m_sesion, QString()); }});
    new VigilanteDeFoco(TxtReferencia, {{}, {}, [this] { dejaReferencia(); }});
}

void CorreccionDeAsunto::conectaSuscriptor()
{
    // activated comes from the user's own choice in the list, not from code that changes the index
    // or the text, so loading a matter does not start a subscriber lookup.
    connect(m_nombreSuscriptor, &QComboBox::activated, this, &CorreccionDeAsunto::eligeSuscriptor);
    // Leaving the name looks it up; it never keeps the focus.
    new VigilanteDeFoco(m_nombreSuscriptor,
        {{},
            [this] {
                dejaSuscriptor();
                return false;
            },
            {}});
}

void CorreccionDeAsunto::conectaResumenYBotones()
{
    TxtNombreInteresado->installEventFilter(this);
    new VigilanteDeFoco(RtbAsunto, {[this] { LblOrtografia->show(); }, {}, [this] { LblOrtografia->hide(); }});
    CorrectorOrtografico::instala(RtbAsunto, m_sesion.prompts(), MensajeTemporal, Ortografia::Falla);

    connect(CmdTurnar, &QPushButton::clicked, this, &CorreccionDeAsunto::CmdTurnar_Click);
    connect(CmdDarSeguimiento, &QPushButton::clicked, this, &CorreccionDeAsunto::CmdDarSeguimiento_Click);
    connect(CmdDatosAcuerdo, &QPushButton::clicked, this, &CorreccionDeAsunto::CmdDatosAcuerdo_Click);
    connect(CmdDatosSeguimiento, &QPushButton::clicked, this, &CorreccionDeAsunto::CmdDatosSeguimiento_Click);
    connect(CmdGuardar, &Botones::BotonControl::Click, this, &CorreccionDeAsunto::CmdGuardar_Click);
    connect(CmdCancelar, &Botones::BotonControl::Click, this, &CorreccionDeAsunto::CmdCancelar_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
}

// The last step of opening: no matter is loaded yet, so the buttons that act on one are switched
// off, and "..." becomes the default button so that a typed folio and Enter look it up.
void CorreccionDeAsunto::terminaCarga()
{
    // The capture date shows today too until a matter is loaded.
    const QDateTime ahora = hoy();
    DtpFechaEmision->setDateTime(ahora);
    DtpFechaRecepcion->setDateTime(ahora);
    DtpFechaCaptura->setDateTime(ahora);
    for (QWidget *boton :
        std::initializer_list<QWidget *>{CmdTurnar, CmdDatosAcuerdo, CmdDatosSeguimiento, CmdDarSeguimiento})
        boton->setEnabled(false);
    CmdGuardar->Enabled(false);
    hazPredeterminado(true);
    TxtFolio->setFocus();
    CentraForma(m_sesion, this);
}

void CorreccionDeAsunto::hazPredeterminado(bool siONo)
{
    CmdValidaFolio->setDefault(siONo);
}

// False means the database failed and the user has been told; true with `asunto` empty means the
// folio does not exist. The result has to be checked first: if the second query throws, `asunto`
// is already filled although the load failed. `cct` is read just for a matter with a CT and is
// otherwise left as the caller passed it.
bool CorreccionDeAsunto::leeAsunto(std::optional<AsuntoACorregir> &asunto, std::optional<DatosCCT> &cct)
{
    const ClaveAsunto clave = claveEscrita();
    try {
        asunto = consultaAsuntoACorregir(m_sesion.conexion(), clave);
        if (asunto && !asunto->CT.isEmpty())
            cct = QRVSDatosCCT(m_sesion.conexion(), {asunto->CT});
        return true;
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No es posible consultar el asunto.") + m_sesion.DobleSalto + e.numeroYTexto());
        return false;
    }
}

// With m_clave empty, sigueElAsuntoCargado refuses a save and CmdDatosAcuerdo_Click returns at
// once, so neither can act on the matter shown before.
void CorreccionDeAsunto::sinAsunto()
{
    m_sesion.prompts().mensaje(
        m_sesion.Saludo + QStringLiteral("El folio no existe"), m_sesion.TituloSistema, Prompts::Icono::Informativo);
    // Nothing is left to save or hand over: the buttons of the matter shown before go off with it.
    m_clave = {};
    // CmdDatosSeguimiento is not in the list because habilitaBotones leaves it off in every case.
    for (QWidget *boton : std::initializer_list<QWidget *>{CmdTurnar, CmdDarSeguimiento, CmdDatosAcuerdo})
        boton->setEnabled(false);
    CmdGuardar->Enabled(false);
    Limpia_texto();
    hazPredeterminado(true);
    TxtFolio->setFocus();
}

void CorreccionDeAsunto::muestraComun(const AsuntoACorregir &a)
{
    DtpFechaEmision->setDateTime(oHoy(a.FechaEmision));
    DtpFechaRecepcion->setDateTime(oHoy(a.FechaRecepcion));
    // The capture date keeps its time of day: the picker changes only the day.
    DtpFechaCaptura->setDateTime(oHoy(a.FechaEnvioALaUAS));
    m_cargoSuscriptor->setEditText(a.CargoSuscriptor);
    m_dependenciaSuscriptor->setEditText(a.DependenciaSuscriptor);
    // A stored gender other than GeneroHombre, an empty one included, sets the second option; the
    // connections made by GeneroExcluyente then clear the other.
    if (a.GeneroSuscriptor == Valores::GeneroHombre)
        OptGenero0->setChecked(true);
    else
        OptGenero1->setChecked(true);
    EscribeEntero(TxtNombreInteresado, a.NombreInteresado);
    EscribeEntero(TxtDomicilioInteresado, a.CalleYNumInteresado);
    EscribeEntero(TxtColoniaInteresado, a.ColoniaInteresado);
    LblInicialesDelArea->setText(a.Iniciales);
    LblInicialesDelArea->setToolTip(a.NombreArea);
    RtbAsunto->setPlainText(a.ResumenAsunto);
    TxtObsAdicionalDelAsunto->setPlainText(a.ObsAdicionalDelAsunto);
    MensajeBarraEstado(m_sesion, QStringLiteral("Modifique los datos y haga clic en guardar para almacenarlos."));
}

// Dates, gender, folio and the subscriber's name are not reset here. The two combos have their
// text emptied with setEditText because clear would drop their list entries as well.
void CorreccionDeAsunto::limpiaComun()
{
    for (QLineEdit *caja : {TxtReferencia, TxtNombreInteresado, TxtDomicilioInteresado, TxtColoniaInteresado})
        caja->clear();
    RtbAsunto->clear();
    TxtObsAdicionalDelAsunto->clear();
    m_cargoSuscriptor->setEditText(QString());
    m_dependenciaSuscriptor->setEditText(QString());
    CmbMuniLocaSuscriptor->LimpiaControles();
    LblInicialesDelArea->clear();
    LblInicialesDelArea->setToolTip(QString());
}

// The gate is returned as well, since the caller still has to show Advertencia and act on
// ConservaAcuerdo once the matter is on the screen. For a routed matter and a role that routes,
// follow-up, agreement and save are on and routing is off; for another role, save alone is on.
CompuertaDeCorreccion CorreccionDeAsunto::habilitaBotones(const AsuntoACorregir &a)
{
    const CompuertaDeCorreccion c = compuertaDeCorreccion(a.CveEstatusSegui, a.CveEstatusAsunto, m_sesion.ClaveRol);
    CmdTurnar->setEnabled(c.Turnar);
    CmdDarSeguimiento->setEnabled(c.DarSeguimiento);
    CmdDatosAcuerdo->setEnabled(c.DatosAcuerdo);
    CmdDatosSeguimiento->setEnabled(false);
    CmdGuardar->Enabled(c.Guardar);
    return c;
}

// True also when `datos` stays empty, for a position that is no entry or a subscriber no longer on
// file; false means the database failed and the message has been shown.
bool CorreccionDeAsunto::leeSuscriptor(int indice, std::optional<DatosDeSuscriptor> &datos)
{
    try {
        datos = m_suscriptores->datos(indice);
        return true;
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible obtener los datos del suscriptor.") + m_sesion.DobleSalto
                + e.numeroYTexto());
        return false;
    }
}

void CorreccionDeAsunto::ponSuscriptor(const DatosDeSuscriptor &datos)
{
    m_cargoSuscriptor->setEditText(datos.DescripcionCargo);
    m_dependenciaSuscriptor->setEditText(datos.NombreDep);
    if (datos.CveGenero == Valores::GeneroHombre)
        OptGenero0->setChecked(true);
    else
        OptGenero1->setChecked(true);
    // The gender now comes from the subscriber's record, so the user cannot change it; code that
    // lets a free name in has to enable both options again.
    OptGenero0->setEnabled(false);
    OptGenero1->setEnabled(false);
}

// Makes "..." the default button again so that the next folio can be looked up with Enter. Saving
// stays off until a loaded matter passes through habilitaBotones.
void CorreccionDeAsunto::CmdCancelar_Click()
{
    Limpia_texto();
    const QDateTime ahora = hoy();
    DtpFechaEmision->setDateTime(ahora);
    DtpFechaRecepcion->setDateTime(ahora);
    DtpFechaCaptura->setDateTime(ahora);
    TxtFolio->setFocus();
    hazPredeterminado(true);
    CmdGuardar->Enabled(false);
    for (QWidget *boton : std::initializer_list<QWidget *>{CmdTurnar, CmdDatosAcuerdo, CmdDatosSeguimiento})
        boton->setEnabled(false);
}

// With 123/2024 loaded, typing 124 or another year gives the message and false. Folios are
// compared as trimmed text, so "0123" does not match "123" either.
bool CorreccionDeAsunto::sigueElAsuntoCargado()
{
    // The screen writes only the matter it loaded: a folio or year typed since then names another matter.
    if (!m_clave.vacia() && TxtFolio->text().trimmed() == m_clave.Folio && CboAnio->Text() == m_clave.Anio)
        return true;
    MensajeError(m_sesion.prompts(),
        QStringLiteral("El folio o el año ya no corresponden al asunto recuperado; recupérelo nuevamente antes de"
                       " guardar."));
    return false;
}

// Year and area come from m_clave, not from the boxes, so the caller needs sigueElAsuntoCargado to
// have agreed first. Typed texts are trimmed, and the two dates lose their time of day. The
// capture date is not collected here; a caller that saves it must read its picker.
void CorreccionDeAsunto::llenaDetalle(DetalleDelAsuntoNuevo &d) const
{
    d.Anio = m_clave.Anio;
    d.CveAreaEnt = m_clave.CveAreaEnt;
    d.ReferenciaAsunto = TxtReferencia->text().trimmed();
    d.FechaEmision = DtpFechaEmision->date();
    d.FechaRecepcion = DtpFechaRecepcion->date();
    d.NombreSuscriptor = m_nombreSuscriptor->currentText().trimmed();
    d.CargoSuscriptor = m_cargoSuscriptor->currentText().trimmed();
    d.DependenciaSuscriptor = m_dependenciaSuscriptor->currentText().trimmed();
    d.GeneroSuscriptor = OptGenero0->isChecked() ? Valores::GeneroHombre : Valores::GeneroMujer;
    d.CveMuniSuscriptor = CmbMuniLocaSuscriptor->ClaveMunicipio();
    d.CveLocaSuscriptor = CmbMuniLocaSuscriptor->ClaveLocalidad();
    d.NombreInteresado = TxtNombreInteresado->text().trimmed();
    d.CalleYNumInteresado = TxtDomicilioInteresado->text().trimmed();
    d.ColoniaInteresado = TxtColoniaInteresado->text().trimmed();
    d.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    d.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
    d.ResumenAsunto = RtbAsunto->toPlainText().trimmed();
    d.ObsAdicionalDelAsunto = TxtObsAdicionalDelAsunto->toPlainText().trimmed();
    d.CveUsuario = m_sesion.CveUsuario;
}

// Stops at the first complaint, so the user sees one message at a time. The lengths are checked
// without a connection; the key check is given one, and an ErrorBD thrown there is not caught here
// but goes to the caller.
bool CorreccionDeAsunto::detalleAceptable(const DetalleDelAsuntoNuevo &d)
{
    // A text longer than its column (written by code: F3, a lookup) is refused rather than stored cut.
    if (const auto largo = revisaLargos(d)) {
        MensajeError(m_sesion.prompts(), *largo);
        return false;
    }
    // A key typed over a list is refused here, not by the database's constraint.
    if (const auto clave = revisaClaves(m_sesion.conexion(), d)) {
        MensajeError(m_sesion.prompts(), *clave);
        return false;
    }
    return true;
}

// Saving goes off so that the same data is not stored twice; the next matter loaded can turn it on
// again through habilitaBotones.
void CorreccionDeAsunto::almacenado()
{
    MensajeInformativo(
        m_sesion.prompts(), m_sesion.Saludo + QStringLiteral("El registro ha sido actualizado correctamente."));
    CmdGuardar->Enabled(false);
    TxtFolio->setFocus();
}

// With a folio in its box, or a reference typed, nothing is written, so a matter about to be
// looked up does not get the SinReferencia text.
void CorreccionDeAsunto::dejaReferencia()
{
    if (TxtReferencia->text().trimmed().isEmpty() && TxtFolio->text().trimmed().isEmpty())
        EscribeEntero(TxtReferencia, Valores::SinReferencia);
}

void CorreccionDeAsunto::pegaSuscriptor()
{
    if (m_nombreSuscriptor->currentText().isEmpty()) {
        m_sesion.prompts().mensaje(
            QStringLiteral("Para usar esta funcionalidad, es necesario proporcionar un suscriptor, verifique."),
            m_sesion.TituloSistema, Prompts::Icono::Ninguno);
        return;
    }
    // Whole: a post longer than the box is refused by the save, not cut here.
    EscribeEntero(TxtNombreInteresado, m_nombreSuscriptor->currentText());
    // The post box takes 100 typed characters against 80 in the address box, and the body 80
    // against 30. A 90-character post therefore goes in whole, and the length check at the save
    // asks for it to be shortened.
    EscribeEntero(TxtDomicilioInteresado, m_cargoSuscriptor->currentText());
    EscribeEntero(TxtColoniaInteresado, m_dependenciaSuscriptor->currentText());
}

bool CorreccionDeAsunto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TxtNombreInteresado && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3) {
        pegaSuscriptor();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

// An ErrorBD from guarda ends here as a message; the dialog stays open and its boxes are not
// cleared, so the user can try again.
void CorreccionDeAsunto::CmdGuardar_Click()
{
    try {
        guarda();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmaceno, e));
    }
}

void CorreccionDeAsunto::CmdDatosAcuerdo_Click()
{
    if (m_clave.vacia())
        return;
    // Passes on the matter loaded, with the instruction, priority and indication held for it,
    // whatever the folio box says now.
    const Entrega acuerdo{.Clave = m_clave,
        .CveInstruccionAsunto = vCveInstruccionAsunto,
        .CvePrioridadAsunto = vCvePrioridadAsunto,
        .Indicacion = vIndicacion};
    switch (m_sesion.pantallas().abre(Pantalla::CambioDeAcuerdo, acuerdo, this)) {
    // The values held for the agreement are not refreshed here, so the button goes off and a new
    // lookup is needed before another change.
    case Cierre::Guardado:
        CmdDatosAcuerdo->setEnabled(false);
        TxtFolio->setFocus();
        break;
    case Cierre::AsuntoModificado:
        // Another workstation moved the matter: it is looked up anew, so that the screen offers only what its
        // status now allows.
        TxtFolio->setText(m_clave.Folio);
        // The lookup reads its key from the boxes, not from m_clave, so both are set back to the
        // loaded matter in case the user has typed something else.
        CboAnio->setText(m_clave.Anio);
        ConsultaAsunto();
        break;
    case Cierre::SinGuardar:
        break;
    }
}

// The menus are asked for at every hand-over, and when they cannot be read the follow-up screen
// does not open at all. For example, a mode other than "Consulta" in effect for a user without the
// "Seguimiento" menu opens the screen in "Consulta".
void CorreccionDeAsunto::traspasaASeguimiento(const ClaveAsunto &clave, ModoSeguimiento enEfecto)
{
    ModoSeguimiento modo = ModoSeguimiento::Consulta;
    try {
        modo = modoDeSeguimiento(enEfecto, MenusOtorgadosAlUsuario(m_sesion.conexion(), {m_sesion.CveUsuario}));
    } catch (const ErrorBD &e) {
        MensajeNoSeAbrioLaPantalla(m_sesion, e);
        return;
    }
    m_sesion.pantallas().abre(Pantalla::Seguimiento, {.Clave = clave, .Modo = modo}, this);
}

// The key as the boxes stand now, with the user's own area; m_clave, by contrast, is the key of
// the matter loaded. The folio is trimmed, so stray spaces around it do not change the key.
ClaveAsunto CorreccionDeAsunto::claveEscrita() const
{
    return {TxtFolio->text().trimmed(), CboAnio->Text(), m_sesion.CveArea};
}
