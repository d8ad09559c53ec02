/*
 * Runs the dialog in which a clerk captures a new matter and stores it under a folio. arma builds
 * the controls around a ready-made section for the interested person, wires them and loads the
 * lists. Saving reads the controls, checks them and passes one record through almacena, which the
 * empty-folio reservation uses too. The variant supplies texts, the storing procedure and a few
 * switches of behaviour. An Intento for each kind of store carries a key from one try to the next,
 * so that a lost answer does not file a matter twice.
 */
#include "capture/CapturaDeAsunto.h"

#include "app/Botones.h"
#include "app/CorrectorOrtografico.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbCatTipoAsunto.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "controls/Foco.h"
#include "controls/Folio.h"
#include "controls/Suscriptor.h"
#include "controls/TamanioLetra.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Captura.h"
#include "db/procedures/Suscriptores.h"
#include "platform/Controles.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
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
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace {

constexpr int AnchoTipoDocto = 2;
constexpr int AnchoOrigenDocto = 2;
constexpr double LetraInicial = 9.75;

const QString ColorTitulo = QStringLiteral("QGroupBox { color: #800000; font-weight: bold; }");

QDateTimeEdit *selectorDeFecha()
{
    auto *fecha = new QDateTimeEdit;
    fecha->setCalendarPopup(true);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return fecha;
}

// The widgets the focus stops at inside a control, in its own order: the control itself when it takes the
// focus; else its parts (the parts of a combo, a spin box or a text box are not stops of their own).
QList<QWidget *> paradas(QWidget *control)
{
    // Wants a widget that Tab can reach. One with a focus proxy is passed over, because its focus
    // goes on to the proxy, which is looked at by itself.
    auto tomaFoco = [](const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy(); };
    if (tomaFoco(control))
        return {control};
    QList<QWidget *> r;
    // findChildren walks the whole tree, each parent before its children. A part is dropped when
    // something between it and the control is a combo, a spin box or a scroll area: an editable
    // combo counts once, its line edit not at all.
    for (QWidget *w : control->findChildren<QWidget *>()) {
        bool interna = false;
        for (QWidget *p = w->parentWidget(); p && p != control; p = p->parentWidget())
            interna = interna || qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p)
                || qobject_cast<QAbstractScrollArea *>(p);
        if (tomaFoco(w) && !interna)
            r.append(w);
    }
    return r;
}

// A focus move between the screen's own controls, not to or from another window (a dialog, a message, a list).
bool dentroDeLaVentana(const QFocusEvent *evento)
{
    return evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason;
}

} // namespace

// Creates no controls: arma does, once the interested person's section exists. Until it has run,
// the other methods have nothing to work on.
CapturaDeAsunto::CapturaDeAsunto(Sesion &sesion, const VarianteDeCaptura &variante, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
    , m_variante(variante)
{
    setWindowTitle(QStringLiteral("Captura de Asuntos"));
    // A fixed dialog with no close box: only "&Cerrar" leaves it.
    SinCuadroDeCierre(this);
}

CapturaDeAsunto::~CapturaDeAsunto() = default;

// Call it once, after the interested person's section is built. The sections come first because
// the focus list below reads the pointers they set; the signals are connected before carga fills
// the lists, and the focus is placed when the filters that watch it are in. paradasInteresado
// holds that section's focus stops, which go between the sender's and the summary's.
void CapturaDeAsunto::arma(QWidget *interesado, const QList<QWidget *> &paradasInteresado)
{
    auto *datos = new QVBoxLayout;
    datos->addWidget(creaDatosDocto());
    datos->addWidget(creaDatosSuscriptor());
    datos->addWidget(interesado);
    datos->addLayout(creaResumen());

    auto *cuerpo = new QHBoxLayout;
    cuerpo->addLayout(datos, 1);
    cuerpo->addLayout(creaBotones());

    VELTA_CREA(LblMensajeAUsuario, this);
    LblMensajeAUsuario->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LblMensajeAUsuario->setStyleSheet(QStringLiteral("QLabel { background-color: #FFE0C0; }"));
    LblMensajeAUsuario->setMinimumHeight(LblMensajeAUsuario->fontMetrics().height() + 8);

    auto *principal = new QVBoxLayout(this);
    principal->addLayout(cuerpo);
    principal->addWidget(LblMensajeAUsuario);
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // Over the screen, not in its layout: shown only while the spell-check runs.
    VELTA_CREA(MensajeTemporal, this);
    MensajeTemporal->hide();
    // Low on the screen, under the summary whose check it announces.
    MensajeTemporal->AlPieDe(TxtObsAdicionalDelAsunto);

    QList<QWidget *> controles = {TxtReferenciaAsunto, CmbCatTipoAsuntos, CmbTipoDocto, CmbOrigenDocto, DTPFechaEmision,
        DTPFechaRecepcion, CmbSuscriptoresFrec, CmbCargoSuscriptor, CmbDependenciaSuscriptor, OptGenero0, OptGenero1,
        CmbMuniLocaSuscriptor};
    controles += paradasInteresado;
    // Only the place of TamanioLetra changes: before the summary when going from top to bottom,
    // otherwise between CmdRegVacio and CmdCerrar.
    if (m_variante.DeArribaAAbajo)
        controles += {TamanioLetra, RTBAsunto, TxtObsAdicionalDelAsunto, CmdCancelar, CmdGuardar, CmdRegVacio,
            CmdCerrar, MskFolio};
    else
        controles += {RTBAsunto, TxtObsAdicionalDelAsunto, CmdCancelar, CmdGuardar, CmdRegVacio, TamanioLetra,
            CmdCerrar, MskFolio};
    // Each control is opened into its stops once, here; a widget added to it later would not be in
    // the Tab cycle.
    for (QWidget *control : std::as_const(controles))
        m_paradas += paradas(control);

    conecta();
    carga();
    TxtReferenciaAsunto->setFocus();
    CentraForma(m_sesion, this);
}

QGroupBox *CapturaDeAsunto::creaDatosDocto()
{
    VELTA_CREA(FraDatosDocto, QStringLiteral("Datos Generales del Asunto"), this);
    FraDatosDocto->setStyleSheet(ColorTitulo);
    QWidget *f = FraDatosDocto;

    VELTA_CREA(MskFolio, m_sesion, f);
    VELTA_CREA(CmbAnio, m_sesion, f);
    CmbAnio->setFixedWidth(CmbAnio->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    VELTA_CREA(CmdBuscar, QStringLiteral("..."), f);
    CmdBuscar->setVisible(false);
    VELTA_CREA(LblInicialesDelArea, f);
    LblInicialesDelArea->setFrameStyle(QFrame::Box | QFrame::Plain);
    LblInicialesDelArea->setAlignment(Qt::AlignCenter);
    LblInicialesDelArea->setStyleSheet(QStringLiteral("QLabel { background-color: white; }"));
    LblInicialesDelArea->setMinimumWidth(LblInicialesDelArea->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")));
    VELTA_CREA(TxtReferenciaAsunto, f);
    TxtReferenciaAsunto->setMaxLength(50);
    SeleccionaTextoAlEntrar(TxtReferenciaAsunto);
    VELTA_CREA(CmbCatTipoAsuntos, m_sesion, f);
    VELTA_CREA(CmbTipoDocto, m_sesion, f);
    VELTA_CREA(CmbOrigenDocto, m_sesion, f);
    // Petitioners have long names: the box may show less of the one chosen than its list does, and gives it whole in
    // its tooltip, so that the row fits a laptop's screen at 125 %.
    CmbOrigenDocto->setMinimumWidth(CmbOrigenDocto->fontMetrics().averageCharWidth() * 28);
    DTPFechaEmision = selectorDeFecha();
    DTPFechaEmision->setObjectName(QStringLiteral("DTPFechaEmision"));
    DTPFechaRecepcion = selectorDeFecha();
    DTPFechaRecepcion->setObjectName(QStringLiteral("DTPFechaRecepcion"));

    auto *clave = new QHBoxLayout;
    clave->addWidget(MskFolio);
    clave->addWidget(CmbAnio);
    clave->addWidget(CmdBuscar);
    clave->addWidget(LblInicialesDelArea);
    clave->addSpacing(16);
    clave->addWidget(creaEtiqueta(QStringLiteral("Referencia:"), TxtReferenciaAsunto, f));
    clave->addWidget(TxtReferenciaAsunto, 1);

    // The classification on the left, the document's type and origin in the middle, its dates on the right.
    auto *documento = new QGridLayout;
    documento->addWidget(CmbCatTipoAsuntos, 0, 0, 2, 1);
    documento->addWidget(creaEtiqueta(QStringLiteral("Tipo Docto:"), CmbTipoDocto, f), 0, 1);
    documento->addWidget(CmbTipoDocto, 0, 2);
    documento->addWidget(creaEtiqueta(QStringLiteral("Peticionario:"), CmbOrigenDocto, f), 1, 1);
    documento->addWidget(CmbOrigenDocto, 1, 2);
    documento->addWidget(creaEtiqueta(QStringLiteral("Fecha de emisión:"), DTPFechaEmision, f), 0, 3);
    documento->addWidget(DTPFechaEmision, 0, 4);
    documento->addWidget(creaEtiqueta(QStringLiteral("Fecha de Recepción:"), DTPFechaRecepcion, f), 1, 3);
    documento->addWidget(DTPFechaRecepcion, 1, 4);
    documento->setColumnStretch(0, 3);
    documento->setColumnStretch(2, 2);
    documento->setColumnMinimumWidth(0, 330);
    documento->setColumnMinimumWidth(2, 190);

    auto *layout = new QVBoxLayout(FraDatosDocto);
    layout->addLayout(clave);
    layout->addLayout(documento);
    return FraDatosDocto;
}

QGroupBox *CapturaDeAsunto::creaDatosSuscriptor()
{
    VELTA_CREA(FraDatosSuscriptor, QStringLiteral("Datos de la Persona que Envía, Remite o Suscribe el Asunto"), this);
    FraDatosSuscriptor->setStyleSheet(ColorTitulo);
    QWidget *f = FraDatosSuscriptor;

    CmbSuscriptoresFrec = CreaComboDeTexto(60);
    CmbSuscriptoresFrec->setObjectName(QStringLiteral("CmbSuscriptoresFrec"));
    CmbSuscriptoresFrec->setMaxVisibleItems(15);
    InstalaAutoCompletado(CmbSuscriptoresFrec, m_sesion.NoAutocompletar);
    // Its entry numbers are the combo's row numbers: eligeSuscriptor and dejaSuscriptor use one
    // index for both.
    m_suscriptores = std::make_unique<ListaDeSuscriptores>(m_sesion, CmbSuscriptoresFrec);
    CmbCargoSuscriptor = CreaComboDeTexto(100);
    CmbCargoSuscriptor->setObjectName(QStringLiteral("CmbCargoSuscriptor"));
    CmbDependenciaSuscriptor = CreaComboDeTexto(80);
    CmbDependenciaSuscriptor->setObjectName(QStringLiteral("CmbDependenciaSuscriptor"));
    VELTA_CREA(OptGenero0, QStringLiteral("Masculino"), f);
    VELTA_CREA(OptGenero1, QStringLiteral("Femenino"), f);
    GeneroExcluyente(OptGenero0, OptGenero1);
    VELTA_CREA(CmbMuniLocaSuscriptor, m_sesion, f);

    auto *genero = new QHBoxLayout;
    genero->addWidget(creaEtiqueta(QStringLiteral("Género:"), OptGenero0, f));
    genero->addWidget(OptGenero0);
    genero->addWidget(OptGenero1);
    genero->addStretch();

    // Name, post and body on the left; gender and place on the right.
    auto *rejilla = new QGridLayout(FraDatosSuscriptor);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Suscriptor:"), CmbSuscriptoresFrec, f), 0, 0);
    rejilla->addWidget(CmbSuscriptoresFrec, 0, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Cargo:"), CmbCargoSuscriptor, f), 1, 0);
    rejilla->addWidget(CmbCargoSuscriptor, 1, 1);
    rejilla->addWidget(creaEtiqueta(m_variante.EtiquetaDependencia, CmbDependenciaSuscriptor, f), 2, 0);
    rejilla->addWidget(CmbDependenciaSuscriptor, 2, 1);
    rejilla->addLayout(genero, 0, 2);
    rejilla->addWidget(CmbMuniLocaSuscriptor, 1, 2, 2, 1);
    rejilla->setColumnStretch(1, 3);
    rejilla->setColumnStretch(2, 2);
    rejilla->setColumnMinimumWidth(2, 330);
    return FraDatosSuscriptor;
}

QLayout *CapturaDeAsunto::creaResumen()
{
    VELTA_CREA(Label2, QStringLiteral("Resumen del Asunto:"), this);
    QFont negrita = Label2->font();
    negrita.setBold(true);
    negrita.setPointSizeF(LetraInicial);
    Label2->setFont(negrita);
    VELTA_CREA(TamanioLetra, this);
    VELTA_CREA(
        LblOrtografia, QStringLiteral("[F3] = Pegar Nombre Interesado    [F7] = Verificar la ortografía."), this);
    LblOrtografia->setStyleSheet(QStringLiteral("QLabel { color: #FF8000; font-weight: bold; }"));
    // The hidden hint keeps its place, so the heading row does not shift as eventFilter shows and
    // hides it.
    QSizePolicy conservaLugar = LblOrtografia->sizePolicy();
    conservaLugar.setRetainSizeWhenHidden(true);
    LblOrtografia->setSizePolicy(conservaLugar);
    LblOrtografia->hide();

    VELTA_CREA(RTBAsunto, 1000, this);
    RTBAsunto->setAcceptRichText(false);
    // Tab goes to focusNextPrevChild instead of writing a tab character in the summary.
    RTBAsunto->setTabChangesFocus(true);
    PreparaTamanioLetra(TamanioLetra, RTBAsunto);
    QPalette colores = RTBAsunto->palette();
    colores.setColor(QPalette::Base, colores.color(QPalette::ToolTipBase));
    colores.setColor(QPalette::Text, colores.color(QPalette::ToolTipText));
    RTBAsunto->setPalette(colores);
    // Five lines and 12 pixels, measured once with the font in force here: a line spacing of 16
    // gives 92. The height does not follow later font changes.
    RTBAsunto->setFixedHeight(RTBAsunto->fontMetrics().lineSpacing() * 5 + 12);

    VELTA_CREA(Label3,
        QStringLiteral("Observación o comentario adicional de caracter interno que no forme parte del asunto:"), this);
    QFont negritaNota = Label3->font();
    negritaNota.setBold(true);
    Label3->setFont(negritaNota);
    VELTA_CREA(TxtObsAdicionalDelAsunto, 500, this);
    TxtObsAdicionalDelAsunto->setTabChangesFocus(true);
    TxtObsAdicionalDelAsunto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtObsAdicionalDelAsunto->setFixedHeight(TxtObsAdicionalDelAsunto->fontMetrics().lineSpacing() * 3 + 12);

    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(Label2);
    encabezado->addWidget(TamanioLetra);
    encabezado->addSpacing(12);
    encabezado->addWidget(LblOrtografia);
    encabezado->addStretch();

    auto *layout = new QVBoxLayout;
    layout->addLayout(encabezado);
    layout->addWidget(RTBAsunto);
    layout->addWidget(Label3);
    layout->addWidget(TxtObsAdicionalDelAsunto);
    return layout;
}

QLayout *CapturaDeAsunto::creaBotones()
{
    VELTA_CREA(CmdCancelar, this);
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdRegVacio, this);
    CmdRegVacio->setText(QStringLiteral("&Fol.Vacío"));
    CmdRegVacio->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    CmdRegVacio->setIconSize(QSize(24, 24));
    CmdRegVacio->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A tool button takes the focus only by Tab unless told otherwise. Taking it by click too
    // means that pressing it with the mouse moves the focus out of the name box, so dejaSuscriptor
    // has run before the click is handled.
    CmdRegVacio->setFocusPolicy(Qt::StrongFocus);
    Botones::AtajoComoClic(CmdRegVacio);
    CmdRegVacio->setFixedSize(CmdGuardar->size());
    QFont letra(QStringLiteral("Comic Sans MS"));
    letra.setPointSizeF(8.25);
    CmdRegVacio->setFont(letra);
    VELTA_CREA(CmdCerrar, this);

    auto *layout = new QVBoxLayout;
    for (QWidget *boton : std::initializer_list<QWidget *>{CmdCancelar, CmdGuardar, CmdRegVacio, CmdCerrar})
        layout->addWidget(boton);
    layout->addStretch();
    return layout;
}

// Moves the focus by m_paradas: finds the stop that holds it, walks from there in the asked
// direction, wraps round the ends and takes the first stop that is enabled and not hidden. Locked
// gender buttons or a locked place are therefore skipped, and since their state is read at each
// move, locking or freeing a control needs no new Tab order.
bool CapturaDeAsunto::focusNextPrevChild(bool siguiente)
{
    // The order is kept here rather than in Qt's focus chain, which setTabOrder rearranges unpredictably
    // around controls made of several widgets.
    const QWidget *actual = QApplication::focusWidget();
    const qsizetype n = m_paradas.size();
    qsizetype i = 0;
    // The focus may sit in a child of a stop, such as an editable combo's line edit, so an
    // ancestor counts as a match too.
    while (i < n && !(actual && (m_paradas.at(i) == actual || m_paradas.at(i)->isAncestorOf(actual))))
        ++i;
    // The focus is on a widget outside the list, or on none: Qt's own order decides.
    if (i == n)
        return QDialog::focusNextPrevChild(siguiente);
    for (qsizetype paso = 1; paso < n; ++paso) {
        // Going back adds n - paso so that the index never turns negative: with 5 stops, the first
        // step back from 0 is (0 + 4) % 5 = 4, and the first step forward from 4 is (4 + 1) % 5 =
        // 0.
        QWidget *w = m_paradas.at((i + (siguiente ? paso : n - paso)) % n);
        if (w->isEnabled() && w->isVisibleTo(this)) {
            w->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // No other stop can take the focus: it stays where it is and the key counts as handled.
    return true;
}

void CapturaDeAsunto::conecta()
{
    EnterComoTab(this);
    connect(CmdBuscar, &QPushButton::clicked, this, [this] {
        m_sesion.prompts().mensaje(QStringLiteral("presentar 500 regs y brindar motor de búsqueda para un folio"),
            m_sesion.TituloSistema, Prompts::Icono::Ninguno);
    });
    // activated comes only from a choice by the user, also of the row already current.
    // setCurrentIndex does not send it, which is why dejaSuscriptor calls eligeSuscriptor itself.
    connect(CmbSuscriptoresFrec, &QComboBox::activated, this, &CapturaDeAsunto::eligeSuscriptor);
    // Leaving the name looks it up; it never keeps the focus.
    new VigilanteDeFoco(CmbSuscriptoresFrec,
        {{},
            [this] {
                dejaSuscriptor();
                return false;
            },
            {}});
    RTBAsunto->installEventFilter(this);
    CorrectorOrtografico::instala(RTBAsunto, m_sesion.prompts(), MensajeTemporal, m_variante.FallaOrtografia);
    connect(CmdCancelar, &Botones::BotonControl::Click, this, &CapturaDeAsunto::limpia);
    connect(CmdGuardar, &Botones::BotonControl::Click, this, &CapturaDeAsunto::guarda);
    connect(CmdRegVacio, &QToolButton::clicked, this, &CapturaDeAsunto::reservaFolioVacio);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
}

void CapturaDeAsunto::carga()
{
    CmbAnio->LlenaCmbConUnDato(QStringLiteral("Select Anio From Anio"));
    CmbAnio->setText(QString::number(QDate::currentDate().year()));
    // The clerk cannot change the year. LimpiaCaptura writes the current one again, so a dialog
    // left open past New Year moves on with the next clearing.
    CmbAnio->setEnabled(false);
    LblInicialesDelArea->setText(m_sesion.Iniciales);
    MskFolio->BloqueaFolio();
    CmbCatTipoAsuntos->LlenaCmbCatTipoAsuntos(
        QStringLiteral("Select CveCatAsunto, Descripcion From CategoriaAsuntos Order By Descripcion"));
    CmbTipoDocto->LLenaCmbDescripClave(
        QStringLiteral("Select CveTipodocto, Descripcion From TipoDocto Order by Descripcion"));
    CmbOrigenDocto->LLenaCmbDescripClave(
        QStringLiteral("Select CveOrigenDocto, Descripcion From OrigenDocto Order by Descripcion"));
    CmbSuscriptoresFrec->setEditText(QString());
    CmbCargoSuscriptor->setEditText(QString());
    CmbDependenciaSuscriptor->setEditText(QString());
    quitaGenero();
    CmbMuniLocaSuscriptor->LlenaCmbMunicipios();
    cargaInteresado();
    llenaSuscriptores();
    // One clock reading for both dates, so that neither is later than the other by some
    // milliseconds when guarda passes them, time included, to the check.
    const QDateTime ahora = QDateTime::currentDateTime();
    DTPFechaEmision->setDateTime(ahora);
    DTPFechaRecepcion->setDateTime(ahora);
}

void CapturaDeAsunto::llenaSuscriptores()
{
    m_suscriptores->llena();
}

void CapturaDeAsunto::quitaGenero()
{
    OptGenero0->setChecked(false);
    OptGenero1->setChecked(false);
}

// Fills post, body and gender from the catalog for the entry at indice and, under
// BloqueaSuscriptor, the place as well, then locks what the catalog gave. A choice in the list and
// dejaSuscriptor both end here. An index outside the list, -1 included, changes nothing.
void CapturaDeAsunto::eligeSuscriptor(int indice)
{
    if (indice < 0 || indice >= m_suscriptores->ClavesSuscriptores().size())
        return;
    std::optional<DatosDeSuscriptor> datos;
    // Nothing has been written to the controls yet, so a failed read leaves them as they were.
    try {
        datos = m_suscriptores->datos(indice);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible obtener los datos del suscriptor.") + m_sesion.DobleSalto
                + e.numeroYTexto());
        return;
    }
    // A subscriber no longer on file leaves post, body and gender as they were.
    if (!datos)
        return;
    CmbCargoSuscriptor->setEditText(datos->DescripcionCargo);
    CmbDependenciaSuscriptor->setEditText(datos->NombreDep);
    // A subscriber without a gender on file leaves the choice to the clerk instead of guessing one.
    if (datos->CveGenero.trimmed().isEmpty())
        quitaGenero();
    else if (datos->CveGenero == Valores::GeneroHombre)
        OptGenero0->setChecked(true);
    else
        OptGenero1->setChecked(true);
    if (!m_variante.BloqueaSuscriptor)
        return;
    // The catalog's gender and place are locked; what the catalog lacks (or the lists do not hold) stays open
    // for the clerk, who could not store the matter otherwise. No place on file leaves none, rather than the
    // previous subscriber's.
    if (datos->CveMunicipio.isEmpty() || datos->CveLocalidad.isEmpty())
        CmbMuniLocaSuscriptor->LimpiaControles();
    else
        CmbMuniLocaSuscriptor->EstableceMpioYLoca(datos->CveMunicipio, datos->CveLocalidad);
    // The keys are read back from the control rather than taken as set. With both keys on file but
    // the locality missing from the list, ClaveLocalidad() differs from the catalog's, the result
    // is false and the control stays open.
    const bool lugarDelCatalogo = !datos->CveMunicipio.isEmpty() && !datos->CveLocalidad.isEmpty()
        && CmbMuniLocaSuscriptor->ClaveMunicipio() == datos->CveMunicipio
        && CmbMuniLocaSuscriptor->ClaveLocalidad() == datos->CveLocalidad;
    // Set in both directions, since the previous subscriber may have left the control locked.
    CmbMuniLocaSuscriptor->setEnabled(!lugarDelCatalogo);
    const bool generoDelCatalogo = !datos->CveGenero.trimmed().isEmpty();
    OptGenero0->setEnabled(!generoDelCatalogo);
    OptGenero1->setEnabled(!generoDelCatalogo);
}

void CapturaDeAsunto::dejaSuscriptor()
{
    // Every time the focus leaves the box, also when the name did not change: an entry of that exact name is
    // picked again (its post, body and gender, and the place where the catalog locks it, replace what was
    // typed since).
    if (!m_suscriptores)
        return; // the screen is still being built
    const QString nombre = CmbSuscriptoresFrec->currentText();
    if (const int i = m_suscriptores->entrada(nombre); i >= 0) {
        CmbSuscriptoresFrec->setCurrentIndex(i);
        eligeSuscriptor(i);
        return;
    }
    // A name not on the list, or none: the clerk types post and body by hand.
    CmbCargoSuscriptor->setEditText(QString());
    CmbDependenciaSuscriptor->setEditText(QString());
    quitaGenero();
    if (m_variante.BloqueaSuscriptor)
        liberaSuscriptor();
}

// Undoes the lock that eligeSuscriptor sets. The place is emptied too, because it belonged to a
// subscriber the name no longer matches.
void CapturaDeAsunto::liberaSuscriptor()
{
    CmbMuniLocaSuscriptor->LimpiaControles();
    CmbMuniLocaSuscriptor->setEnabled(true);
    OptGenero0->setEnabled(true);
    OptGenero1->setEnabled(true);
}

// Takes the pressed key, so a key handler can pass on whatever it gets; anything but F3 is
// ignored. Only the name is required: post and body go to pegaSuscriptor even when empty.
void CapturaDeAsunto::copiaSuscriptorAInteresado(int tecla)
{
    if (tecla != Qt::Key_F3)
        return;
    if (CmbSuscriptoresFrec->currentText().isEmpty()) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("Para usar esta funcionalidad, es necesario proporcionar un suscriptor, verifique."));
        return;
    }
    pegaSuscriptor(
        CmbSuscriptoresFrec->currentText(), CmbCargoSuscriptor->currentText(), CmbDependenciaSuscriptor->currentText());
}

// Adds the name at the end of the summary, wherever the caret was, with no space before it.
// textCursor() returns a copy: the insertion reaches the document at once, but setTextCursor is
// what takes the visible caret along.
void CapturaDeAsunto::pegaNombreInteresado()
{
    QTextCursor cursor = RTBAsunto->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(nombreInteresado());
    RTBAsunto->setTextCursor(cursor);
}

// Watches the summary box alone: entering it shows the key hint and selects the text, leaving it
// hides the hint, and F3 pastes the interested person's name. Only F3 is consumed; other events go
// on to QDialog's filter.
bool CapturaDeAsunto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == RTBAsunto) {
        switch (evento->type()) {
        case QEvent::FocusIn:
            LblOrtografia->show();
            // Coming back from the spell-check or a message is not entering the box: the text is not selected
            // then, or the next key would replace the whole summary. After the focus event, so that a mouse
            // press does not undo the selection.
            if (!dentroDeLaVentana(static_cast<QFocusEvent *>(evento)))
                break;
            QTimer::singleShot(0, RTBAsunto, [this] { RTBAsunto->selectAll(); });
            break;
        case QEvent::FocusOut:
            // A dialog or popup that takes the focus leaves the hint on, as the focus is expected
            // back in this box.
            if (dentroDeLaVentana(static_cast<QFocusEvent *>(evento)))
                LblOrtografia->hide();
            break;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3) {
                pegaNombreInteresado();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void CapturaDeAsunto::keyPressEvent(QKeyEvent *evento)
{
    // Esc does not close the screen.
    if (evento->key() == Qt::Key_Escape) {
        // QDialog's own handling of Esc would reject the dialog and close it with the matter
        // unsaved.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void CapturaDeAsunto::closeEvent(QCloseEvent *evento)
{
    // Only "&Cerrar" closes the screen (the window manager's close is refused).
    if (evento->spontaneous()) {
        // spontaneous() is true for a close that comes from the window system and false for a
        // close() called by the program, which goes through.
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void CapturaDeAsunto::limpia()
{
    const QString respuesta = Pregunta(m_sesion.prompts(),
        m_sesion.Saludo + QStringLiteral("Se limpiaran los controles para capturar un nuevo registro.")
            + m_sesion.DobleSalto + QStringLiteral("¿Esta seguro de continuar?"));
    if (respuesta != Valores::Si)
        return;
    LimpiaCaptura();
    // A new matter is a new attempt.
    m_intentoGuardar = Intento();
    m_intentoFolioVacio = Intento();
    despuesDeLimpiar();
}

// Empties the controls without asking and leaves both attempts alone; limpia adds the question and
// the reset. The folio box and the message at the foot are not touched here, so the last stored
// folio can still be read.
void CapturaDeAsunto::LimpiaCaptura()
{
    CmbAnio->setText(QString::number(QDate::currentDate().year()));
    CmbCatTipoAsuntos->LimpiaControles();
    CmbOrigenDocto->setListIndex(-1);
    CmbTipoDocto->setListIndex(-1);
    TxtReferenciaAsunto->clear();
    const QDateTime ahora = QDateTime::currentDateTime();
    DTPFechaEmision->setDateTime(ahora);
    DTPFechaRecepcion->setDateTime(ahora);
    CmbSuscriptoresFrec->setCurrentIndex(-1);
    CmbSuscriptoresFrec->setEditText(QString());
    CmbCargoSuscriptor->setEditText(QString());
    CmbDependenciaSuscriptor->setEditText(QString());
    CmbMuniLocaSuscriptor->LimpiaControles();
    quitaGenero();
    limpiaInteresado();
    RTBAsunto->clear();
    TxtObsAdicionalDelAsunto->clear();
    TxtReferenciaAsunto->setFocus();
    MensajeBarraEstado(m_sesion, QString());
}

// Builds the record to store from the controls as they stand and from the session's user and area;
// nothing is checked here. The attempt's key is not set: almacena adds it to its own copy.
// reservaFolioVacio passes the same record through asuntoVacio.
DetalleDelAsuntoNuevo CapturaDeAsunto::datosDePantalla() const
{
    DetalleDelAsuntoNuevo d;
    d.Anio = CmbAnio->Text();
    d.CveAreaEnt = m_sesion.CveArea;
    d.CveCatAsunto = CmbCatTipoAsuntos->ClaveCatAsunto();
    d.CveTipoDocto = CmbTipoDocto->ClaveDerecha(AnchoTipoDocto);
    d.CveTipoAsunto = CmbCatTipoAsuntos->ClaveTipoAsunto();
    d.ReferenciaAsunto = TxtReferenciaAsunto->text();
    d.CveOrigenDocto = CmbOrigenDocto->ClaveDerecha(AnchoOrigenDocto);
    d.FechaEmision = DTPFechaEmision->date();
    d.FechaRecepcion = DTPFechaRecepcion->date();
    d.NombreSuscriptor = CmbSuscriptoresFrec->currentText();
    d.CargoSuscriptor = CmbCargoSuscriptor->currentText();
    d.DependenciaSuscriptor = CmbDependenciaSuscriptor->currentText();
    // Neither button checked also gives GeneroMujer, so guarda tells the check separately whether
    // a gender was chosen.
    d.GeneroSuscriptor = OptGenero0->isChecked() ? Valores::GeneroHombre : Valores::GeneroMujer;
    d.CveMuniSuscriptor = CmbMuniLocaSuscriptor->ClaveMunicipio();
    d.CveLocaSuscriptor = CmbMuniLocaSuscriptor->ClaveLocalidad();
    datosInteresado(d);
    d.ResumenAsunto = RTBAsunto->toPlainText();
    d.ObsAdicionalDelAsunto = TxtObsAdicionalDelAsunto->toPlainText();
    d.CveUsuario = m_sesion.CveUsuario;
    d.FolioInicial = m_sesion.FolioInicial;
    return d;
}

// Goes through confirmation, check and store. A "no", a refusal or a failure leaves the captured
// data on the screen, so that the clerk can correct it and try again; despuesDeGuardar runs only
// when almacena returns true. Database errors from the check and from the store end in the same
// message.
void CapturaDeAsunto::guarda()
{
    const QString respuesta = Pregunta(
        m_sesion.prompts(), m_sesion.Saludo + QStringLiteral("¿Esta seguro que desea almacenar los datos del asunto?"));
    if (respuesta != Valores::Si)
        return;
    try {
        RevisionCaptura r;
        r.ClaveCatAsunto = CmbCatTipoAsuntos->ClaveCatAsunto();
        r.ClaveTipoAsunto = CmbCatTipoAsuntos->ClaveTipoAsunto();
        r.TextoTipoDocto = CmbTipoDocto->Text();
        r.TextoOrigenDocto = CmbOrigenDocto->Text();
        r.FechaEmision = DTPFechaEmision->dateTime();
        r.FechaRecepcion = DTPFechaRecepcion->dateTime();
        r.NombreSuscriptor = CmbSuscriptoresFrec->currentText();
        r.GeneroElegido = OptGenero0->isChecked() || OptGenero1->isChecked();
        r.CveMuniSuscriptor = CmbMuniLocaSuscriptor->ClaveMunicipio();
        r.CveLocaSuscriptor = CmbMuniLocaSuscriptor->ClaveLocalidad();
        revisionInteresado(r);
        r.Resumen = RTBAsunto->toPlainText();
        const auto rechazo = revisaCaptura(
            m_sesion.conexion(), r,
            [this] {
                // Handed to the check as an action: it writes to the control, not to r, and keeps
                // a reference already typed.
                if (TxtReferenciaAsunto->text().isEmpty())
                    TxtReferenciaAsunto->setText(Valores::SinReferencia);
            },
            m_variante.Textos);
        if (rechazo) {
            MensajeError(m_sesion.prompts(), *rechazo);
            return;
        }
        // datosDePantalla must come after the check, which can fill the reference box; a record
        // built earlier would lack that text.
        if (almacena(datosDePantalla(), m_intentoGuardar, m_variante.Almacena))
            despuesDeGuardar();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
    }
}

// Stores the record that asuntoVacio makes out of the screen's, without revisaCaptura before or
// despuesDeGuardar after. It has an attempt of its own, so that an uncertain reservation and an
// uncertain save do not answer for each other.
void CapturaDeAsunto::reservaFolioVacio()
{
    const QString respuesta = Pregunta(m_sesion.prompts(),
        m_sesion.Saludo
            + QStringLiteral("Si decide continuar, se guardará el siguiente folio sin datos y quedará reservado para"
                             " modificarlo posteriormente.")
            + m_sesion.DobleSalto + QStringLiteral("¿Desea continuar?"));
    if (respuesta != Valores::Si)
        return;
    try {
        almacena(asuntoVacio(datosDePantalla()), m_intentoFolioVacio, &TKMIDetalleDelAsunto);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(m_variante.FallaFolioVacio, e));
    }
}

// True means the record is stored and its folio shown; false, that a text was too long and the
// clerk was told; other failures leave as ErrorBD for the caller to report. The key makes repeated
// tries recognisable. Say a first "Guardar" sends key K, and neither the commit nor the lookup is
// answered: incierto stays true and the error is thrown. The next "Guardar" keeps K, asks
// FolioDelIntentoTerminado first and, if a folio comes back, shows it without storing again.
bool CapturaDeAsunto::almacena(const DetalleDelAsuntoNuevo &datos, Intento &intento,
    QString (*procedimiento)(Conexion &, const DetalleDelAsuntoNuevo &))
{
    // A text that outgrew its column is refused rather than cut or stored whole.
    if (const auto largo = revisaLargos(datos)) {
        MensajeError(m_sesion.prompts(), *largo);
        return false;
    }
    // A key typed over a list fails the store before anything is written, told as the caller tells a failed
    // store, rather than by the database's constraint.
    exigeClavesDelCatalogo(m_sesion.conexion(), datos);
    Conexion &c = m_sesion.conexion();
    // Made on the first try and kept through failures, so that each retry of the same matter
    // carries the same key; muestraFolio and limpia drop it.
    if (intento.clave.isEmpty())
        intento.clave = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // An attempt whose answer was lost and that did store is shown, not stored again.
    if (intento.incierto) {
        DetalleDelAsuntoNuevo enviado = datos;
        // The lookup needs the key of the earlier send. When it gives no folio, the normal store
        // below runs with that same key.
        enviado.IntentoCaptura = intento.clave;
        if (const auto folio = FolioDelIntentoTerminado(c, enviado)) {
            muestraFolio(*folio, intento, true);
            return true;
        }
    }
    DetalleDelAsuntoNuevo d = datos;
    d.IntentoCaptura = intento.clave;
    QString folio;
    try {
        folio = procedimiento(c, d);
    } catch (const ErrorBD &e) {
        if (e.numero() != NumeroError::ResultadoIncierto)
            throw;
        // The commit went unanswered: the matter is looked up on a connection opened again, once the first
        // send can no longer commit (its commit may still be on its way). While the server cannot answer, the
        // outcome stays unknown and the next "Guardar" looks again first.
        intento.incierto = true;
        std::optional<QString> guardado;
        try {
            guardado = FolioDelIntentoTerminado(c, d);
        } catch (const ErrorBD &) {
            // The original error goes up, not the lookup's, which a bare throw would send from
            // here. incierto is still true.
            throw e;
        }
        if (!guardado) {
            // Now the matter is known not to be stored, so the next try skips the lookup and
            // stores under the same key. The error changes from an uncertain result to a lost
            // connection, and its text says that nothing was kept.
            intento.incierto = false;
            throw ErrorBD(NumeroError::ConexionPerdida,
                QStringLiteral("Se perdió la conexión con el servidor de la base de datos mientras se confirmaba la"
                               " operación; el asunto no quedó almacenado."),
                e.operacion());
        }
        muestraFolio(*guardado, intento, true);
        return true;
    }
    muestraFolio(folio, intento, false);
    return true;
}

// Ends an attempt that did store: the reset gives the next matter a fresh key. Then the folio goes
// to its box and to the foot of the screen, and trasPerderLaRespuesta adds a message that the
// matter was stored in spite of the lost answer.
void CapturaDeAsunto::muestraFolio(const QString &guardado, Intento &intento, bool trasPerderLaRespuesta)
{
    intento = Intento();
    // Exactly five characters: "123" is padded with two spaces on the right, and "1234567" would
    // be cut to "12345".
    const QString folio = guardado.leftJustified(5, QLatin1Char(' '), true);
    MskFolio->setFolio(folio);
    MuestraMensaje(QStringLiteral("Los datos se almacenaron correctamente. <<ULTIMO FOLIO ALMACENADO: ") + folio
        + QStringLiteral(">>"));
    if (trasPerderLaRespuesta)
        MensajeInformativo(m_sesion.prompts(),
            QStringLiteral("Se perdió la conexión con el servidor de la base de datos mientras se confirmaba la"
                           " operación, pero el asunto sí quedó almacenado con el folio %1; no se almacenó de"
                           " nuevo.")
                .arg(folio));
}

void CapturaDeAsunto::MuestraMensaje(const QString &texto)
{
    LblMensajeAUsuario->setText(texto);
}
