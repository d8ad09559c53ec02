/*
 * Routes a matter to a receiving official, with its instruction, priority, indication, responsible
 * internal areas, an optional due date with reminder and optional copies. The header panel signals
 * a found matter; muestraAsunto resets what the previous one left and shows it either open for
 * routing or as already routed and locked. guarda checks the screen, packs it into one
 * TurnoDelAsunto and sends it in a single call, after which the screen is locked too. The due
 * date, the reminder and the copies count through members set by their own handlers, not through
 * what the controls happen to show. cambiaRegistro goes back to searching.
 */
#include "routing/FrmTurnarAsunto.h"

#include "app/AperturaDePantallas.h"
#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "controls/FrmBuscarReg.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Turnos.h"
#include "platform/Controles.h"
#include "platform/reportes/Catalogo.h"
#include "routing/EleccionDeReceptor.h"
#include "routing/FrmTurnarCopia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString ClicEstablecerFecha = QStringLiteral("Clic = Establecer Fecha");
const QString NoTiene = QStringLiteral("No Tiene");
const QString NoEsPosible = QStringLiteral("No es posible guardar el registro.\r\r");
const QColor ColorConCopia(255, 192, 128);
constexpr int LargoIndicacion = 300;
// Days added to today for the date first proposed: opened on the 10th, the picker holds the 13th.
// It is not sent until the user sets a due date.
constexpr int DiasDeVencimiento = 3;

} // namespace

// The controls have to exist before conecta wires them and before carga fills them. The matter
// handed over, if any, is just kept here; alActivarse writes it into the panel later.
FrmTurnarAsunto::FrmTurnarAsunto(Sesion &sesion, QWidget *padre, std::optional<ClaveAsunto> asunto)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
    , m_asuntoEntregado(std::move(asunto))
{
    setObjectName(QStringLiteral("FrmTurnarAsunto"));
    setWindowTitle(QStringLiteral("Turnar Asunto"));
    creaControles();
    conecta();
    AlActivarse(this, [this] { alActivarse(); });
    EnterComoTab(this);
    carga();
}

void FrmTurnarAsunto::creaControles()
{
    VELTA_CREA(SSTTurnarAsunto, this);
    m_datosCapturaInicial = creaControl<::DatosCapturaInicial>("DatosCapturaInicial", m_sesion, this);
    SSTTurnarAsunto->addTab(m_datosCapturaInicial, QStringLiteral("Datos del Asunto"));
    SSTTurnarAsunto->addTab(creaDatosAcuerdo(), QStringLiteral("Datos del Acuerdo"));

    VELTA_CREA(LblConsultaFolio, this);
    comoDato(LblConsultaFolio, Qt::AlignCenter);
    LblConsultaFolio->setMinimumWidth(
        LblConsultaFolio->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM/00000/0000")));
    VELTA_CREA(LblMensajeAUsuario, this);
    LblMensajeAUsuario->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LblMensajeAUsuario->setStyleSheet(QStringLiteral("QLabel { background-color: #FFE0C0; }"));
    LblMensajeAUsuario->setWordWrap(true);

    auto *pie = new QHBoxLayout;
    pie->addWidget(creaEtiqueta(QStringLiteral("Folio Actual:"), LblConsultaFolio, this));
    pie->addWidget(LblConsultaFolio);
    pie->addWidget(LblMensajeAUsuario, 1);
    pie->addLayout(creaBotones());

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(SSTTurnarAsunto, 1);
    principal->addLayout(pie);
}

QWidget *FrmTurnarAsunto::creaDatosAcuerdo()
{
    // Set before creaFraDatosAcuerdo runs, because that method takes it as the parent of its
    // frame.
    m_tabAcuerdo = new QWidget(this);
    QWidget *t = m_tabAcuerdo;
    VELTA_CREA(Chkfirma, QStringLiteral("Con apartado de firma"), t);
    Chkfirma->setEnabled(false);
    VELTA_CREA(CmdImprimir, t, QStringLiteral("&Imprimir Asunto"));
    CmdImprimir->setToolTip(QStringLiteral("Imprimir Asunto"));
    VELTA_CREA(MensajeTemporal, t);
    MensajeTemporal->hide();

    auto *impresion = new QHBoxLayout;
    impresion->addStretch();
    impresion->addWidget(MensajeTemporal);
    impresion->addWidget(Chkfirma);
    impresion->addWidget(CmdImprimir);

    auto *layout = new QVBoxLayout(t);
    layout->addLayout(impresion);
    layout->addWidget(creaFraDatosAcuerdo(), 1);
    return t;
}

QGroupBox *FrmTurnarAsunto::creaFraDatosAcuerdo()
{
    VELTA_CREA(
        FraDatosAcuerdo, QStringLiteral("Información del Acuerdo para dar Seguimiento al Asunto:"), m_tabAcuerdo);
    QWidget *f = FraDatosAcuerdo;

    creaDato(LblFechaEnvioALaUAS, "LblFechaEnvioALaUAS", f);
    VELTA_CREA(DTPFechaVencimiento, f);
    DTPFechaVencimiento->setCalendarPopup(true);
    DTPFechaVencimiento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The overlay lies exactly over the date picker (same cell, above it) until a due date is chosen.
    VELTA_CREA(TxtEstablecerFechaVen, ClicEstablecerFecha, f);
    TxtEstablecerFechaVen->setReadOnly(true);
    TxtEstablecerFechaVen->setFrame(false);
    TxtEstablecerFechaVen->setAlignment(Qt::AlignCenter);
    // Out of the tab chain, so the keyboard does not stop on the overlay; clicks still reach it
    // and are caught in eventFilter.
    TxtEstablecerFechaVen->setFocusPolicy(Qt::NoFocus);
    TxtEstablecerFechaVen->setCursor(Qt::PointingHandCursor);
    TxtEstablecerFechaVen->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFC0; }"));
    TxtEstablecerFechaVen->installEventFilter(this);
    DTPFechaVencimiento->setMinimumWidth(
        TxtEstablecerFechaVen->fontMetrics().horizontalAdvance(ClicEstablecerFecha) + 32);
    VELTA_CREA(CmdDeshacer, f);
    CmdDeshacer->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    CmdDeshacer->setToolTip(QStringLiteral("Clic para NO tomar en cuenta fecha de vencimiento"));
    CmdDeshacer->hide();
    VELTA_CREA(LblFechaRecordatorio, QStringLiteral("¿Cuando desea que le recuerde?"), f);
    VELTA_CREA(CmbFechaRecordatorio, f);
    // The position of each entry is its meaning: eligeRecordatorio uses it as an index into its
    // table of days, so entries and table must keep the same order and length.
    CmbFechaRecordatorio->addItems({QStringLiteral("Nunca"), QStringLiteral("Un día antes"),
        QStringLiteral("Dos días antes"), QStringLiteral("Tres días antes"), QStringLiteral("Una semana Antes")});
    LblFechaRecordatorio->setBuddy(CmbFechaRecordatorio);
    LblFechaRecordatorio->hide();
    CmbFechaRecordatorio->hide();

    auto *fechas = new QGridLayout;
    fechas->addWidget(new QLabel(QStringLiteral("Fecha de captura:"), f), 0, 0);
    fechas->addWidget(LblFechaEnvioALaUAS, 0, 1);
    fechas->addWidget(creaEtiqueta(QStringLiteral("Fecha de Vencimiento:"), DTPFechaVencimiento, f), 1, 0);
    fechas->addWidget(DTPFechaVencimiento, 1, 1);
    fechas->addWidget(TxtEstablecerFechaVen, 1, 1);
    fechas->addWidget(CmdDeshacer, 1, 2);
    fechas->addWidget(LblFechaRecordatorio, 2, 0);
    fechas->addWidget(CmbFechaRecordatorio, 2, 1);
    fechas->setColumnStretch(3, 1);
    TxtEstablecerFechaVen->raise();

    FraDatosFuncionario = new EleccionDeReceptor(m_sesion, f);

    VELTA_CREA(FraInstrucPriorCopia, QStringLiteral("Instrucción y prioridad del asunto"), f);
    VELTA_CREA(CmbInstruccionAsunto, m_sesion, FraInstrucPriorCopia);
    VELTA_CREA(CmbPrioridadAsunto, m_sesion, FraInstrucPriorCopia);
    VELTA_CREA(CmdTurnarCopia, QStringLiteral("Turnar copia a ..."), FraInstrucPriorCopia);
    // Buttons in a QDialog are auto-default, so Enter could press this one and open the copies
    // dialog; this switches that off.
    CmdTurnarCopia->setAutoDefault(false);
    auto *instruccion = new QGridLayout(FraInstrucPriorCopia);
    instruccion->addWidget(
        creaEtiqueta(QStringLiteral("Instrucción:"), CmbInstruccionAsunto, FraInstrucPriorCopia), 0, 0);
    instruccion->addWidget(CmbInstruccionAsunto, 0, 1);
    instruccion->addWidget(
        creaEtiqueta(QStringLiteral("Prioridad del Asunto:"), CmbPrioridadAsunto, FraInstrucPriorCopia), 1, 0);
    instruccion->addWidget(CmbPrioridadAsunto, 1, 1);
    instruccion->addWidget(CmdTurnarCopia, 2, 1, Qt::AlignLeft);
    instruccion->setColumnStretch(1, 1);

    VELTA_CREA(TxtIndicacion, LargoIndicacion, f);
    // Without this a plain text edit takes the Tab key as a character, and the keyboard user would
    // be held in the box.
    TxtIndicacion->setTabChangesFocus(true);
    TxtIndicacion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtIndicacion->setFixedHeight(TxtIndicacion->fontMetrics().lineSpacing() * 5 + 12);
    TxtIndicacion->installEventFilter(this);
    VELTA_CREA(LstAreasInternas, f);
    VELTA_CREA(LblMensajeFechaVen, f);
    LblMensajeFechaVen->setAlignment(Qt::AlignCenter);
    LblMensajeFechaVen->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-weight: bold; }"));
    LblMensajeFechaVen->hide();

    auto *izquierda = new QVBoxLayout;
    izquierda->addLayout(fechas);
    izquierda->addWidget(FraDatosFuncionario, 1);
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(FraInstrucPriorCopia);
    derecha->addWidget(creaEtiqueta(QStringLiteral("Indicación:"), TxtIndicacion, f));
    derecha->addWidget(TxtIndicacion);
    derecha->addWidget(creaEtiqueta(QStringLiteral("Areas internas responsables:"), LstAreasInternas, f));
    derecha->addWidget(LstAreasInternas, 1);
    auto *columnas = new QHBoxLayout;
    columnas->addLayout(izquierda, 1);
    columnas->addLayout(derecha, 1);
    auto *layout = new QVBoxLayout(FraDatosAcuerdo);
    layout->addLayout(columnas, 1);
    layout->addWidget(LblMensajeFechaVen);
    return FraDatosAcuerdo;
}

QLayout *FrmTurnarAsunto::creaBotones()
{
    VELTA_CREA(CmdSeguimiento, QStringLiteral("&Seguim."), this);
    CmdSeguimiento->setAutoDefault(false);
    CmdSeguimiento->setMinimumHeight(53);
    CmdSeguimiento->hide();
    VELTA_CREA(CmdCambiarRegistro, this);
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCerrar, this);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CmdSeguimiento);
    botones->addWidget(CmdCambiarRegistro);
    botones->addWidget(CmdGuardar);
    botones->addWidget(CmdCerrar);
    return botones;
}

// Joins the panel's signals and the buttons to their handlers. The search by F2 and the
// attachments are served right here; a found folio goes to muestraAsunto, where the state of the
// whole screen is decided.
void FrmTurnarAsunto::conecta()
{
    ::DatosCapturaInicial *panel = m_datosCapturaInicial;
    connect(panel, &DatosCapturaInicial::ExisteFolio, this, &FrmTurnarAsunto::muestraAsunto);
    connect(panel, &DatosCapturaInicial::FocoEnFolio, this, [this] {
        LblMensajeAUsuario->setText(
            QStringLiteral("Proporcione un folio o presione [F2] para utilizar el motor de búsqueda avanzada."));
    });
    connect(panel, &DatosCapturaInicial::KeyDownF2EnFolio, this,
        [this] { MuestraBuscarReg(m_sesion, m_datosCapturaInicial, m_buscarReg); });
    connect(panel, &DatosCapturaInicial::VerArchivosAdjuntos, this, [this] {
        m_sesion.pantallas().abre(Pantalla::ArchivosAdjuntos, {.Clave = m_datosCapturaInicial->ClaveMostrada()}, this);
    });
    connect(CmbInstruccionAsunto, &CmbClaveDescrip::Click, this, &FrmTurnarAsunto::eligeInstruccion);
    connect(CmdDeshacer, &QToolButton::clicked, this, &FrmTurnarAsunto::deshaceFecha);
    // activated is emitted when the user picks an entry, not when code sets the index, so putting
    // the combo back to its first entry does not run the handler.
    connect(CmbFechaRecordatorio, &QComboBox::activated, this, &FrmTurnarAsunto::eligeRecordatorio);
    connect(CmdCambiarRegistro, &Botones::CmdCambiaRegistro::Click, this, &FrmTurnarAsunto::cambiaRegistro);
    connect(CmdSeguimiento, &QPushButton::clicked, this, &FrmTurnarAsunto::seguimiento);
    connect(CmdImprimir, &Botones::BotonControl::Click, this, &FrmTurnarAsunto::imprimeHoja);
    connect(CmdTurnarCopia, &QPushButton::clicked, this, &FrmTurnarAsunto::abreCopias);
    connect(CmdGuardar, &Botones::CmdGuardar::Click, this, &FrmTurnarAsunto::guarda);
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &FrmTurnarAsunto::cierra);
}

// Prepares the panel for routing and reads the lists. The reads share one try: a failure is shown,
// the reads after it are skipped, and the screen still opens with what was filled until then. The
// last lines set the waiting state, with the agreement tab hidden and nothing to save until a
// matter is found.
void FrmTurnarAsunto::carga()
{
    ::DatosCapturaInicial *panel = m_datosCapturaInicial;
    panel->Modo(ModoSeguimiento::Turnar);
    panel->CveAreaIntUsuario(m_sesion.CveAreaInt);
    panel->CveAreaUsuario(m_sesion.CveArea);
    panel->RegsARecuperar(m_sesion.RegsARecuperar);
    DTPFechaVencimiento->setDate(QDate::currentDate().addDays(DiasDeVencimiento));
    try {
        panel->EstableceAnio();
        panel->LlenaCmbAreas();
        panel->EstableceArea(m_sesion.CveArea);
        panel->BloqueaCmbClaveDescrip();
        FraDatosFuncionario->carga();
        CmbInstruccionAsunto->LLenaCmbClaveDescrip(QStringLiteral(
            "Select CveInstruccionAsunto, Descripcion From InstruccionAsunto Order By CveInstruccionAsunto"));
        CmbPrioridadAsunto->LLenaCmbClaveDescrip(
            QStringLiteral("Select CvePrioridadAsunto, Descripcion From PrioridadAsunto Order By CvePrioridadAsunto"));
        // Name and key are added in the same pass, so row i of the widget belongs to key i;
        // areasInternasMarcadas and muestraTurnado depend on this.
        for (const AreaInterna &a : TKMSObtenerTodoDeAreasInternas(m_sesion.conexion(), m_sesion.CveArea)) {
            auto *entrada = new QListWidgetItem(a.Nombre, LstAreasInternas);
            entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
            entrada->setCheckState(Qt::Unchecked);
            ClavesAreasInternas.append(a.CveAreaInt);
        }
        if (LstAreasInternas->count() > 0)
            LstAreasInternas->setCurrentRow(0);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer las listas de la pantalla.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    resize(1000, 700);
    CentraForma(m_sesion, this);
    SSTTurnarAsunto->setTabVisible(1, false);
    LblMensajeAUsuario->clear();
    CmdGuardar->Enabled(false);
    CmdCambiarRegistro->Enabled(false);
}

// Moves the focus one step on, or two when a matter was handed over and its folio and year have
// just been written. The reset keeps a later activation from writing over what the user has
// entered since.
void FrmTurnarAsunto::alActivarse()
{
    // A matter handed over is written once, at the first showing; the user then looks it up.
    if (m_asuntoEntregado) {
        m_datosCapturaInicial->AsignaFolioAControl(m_asuntoEntregado->Folio);
        m_datosCapturaInicial->AsignaAnioACombo(m_asuntoEntregado->Anio);
        m_asuntoEntregado.reset();
        focusNextChild();
    }
    focusNextChild();
}

// Serves two controls. A left click on the overlay starts the due date and is consumed. The
// enabled check is needed because a filter sees the click before a disabled widget drops it:
// without it, a click on a matter already routed, whose frame is disabled, would uncover the date
// picker.
bool FrmTurnarAsunto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TxtEstablecerFechaVen && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton && TxtEstablecerFechaVen->isEnabled()) {
        estableceFecha();
        return true;
    }
    // Selection waits for the next turn of the event loop. When a click gives the focus, the press
    // is handled after the focus event and places the cursor, which would undo a selection made at
    // once. The event itself goes on to the base class.
    if (objeto == TxtIndicacion && evento->type() == QEvent::FocusIn)
        QTimer::singleShot(0, TxtIndicacion, [this] { TxtIndicacion->selectAll(); });
    return DialogoSinCierre::eventFilter(objeto, evento);
}

// Standard wording of the request, ending in the reference to quote in the answer. With initials
// ABC, folio 00123 and year 2024 it ends in "ABC/00123/2024". Folio and year are read from the
// panel at the moment of the call, so the matter must already be shown there.
QString FrmTurnarAsunto::TextoSolicitud() const
{
    return QStringLiteral("Se solicita de la manera más atenta su colaboración para darle seguimiento y ")
        + QStringLiteral(
            " resolución a éste asunto. Y, con el fin de mantener informado al interesado de su trámite, me"
            " permito solicitar que nos informe")
        + QStringLiteral(" de la resolución con referencia al folio ") + m_sesion.Iniciales + QLatin1Char('/')
        + m_datosCapturaInicial->Folio() + QLatin1Char('/') + m_datosCapturaInicial->Anio();
}

void FrmTurnarAsunto::desmarcaAreasInternas()
{
    for (int i = 0; i < LstAreasInternas->count(); ++i)
        LstAreasInternas->item(i)->setCheckState(Qt::Unchecked);
    LstAreasInternas->setCurrentRow(-1);
}

// Keys of the ticked rows, in list order: keys A, B, C with rows 0 and 2 ticked give A, C. The
// double bound keeps the index inside both lists should their lengths differ.
QStringList FrmTurnarAsunto::areasInternasMarcadas() const
{
    QStringList claves;
    for (int i = 0; i < LstAreasInternas->count() && i < ClavesAreasInternas.size(); ++i)
        if (LstAreasInternas->item(i)->checkState() == Qt::Checked)
            claves.append(ClavesAreasInternas.at(i));
    return claves;
}

// Entry point for a matter the panel has found. What the two cases share comes first: folio and
// year are locked, and the due date, its notice and the ticks of the previous matter are removed.
// Then the status chooses; just ParaTurnar leaves the screen open for routing.
void FrmTurnarAsunto::muestraAsunto()
{
    ::DatosCapturaInicial *panel = m_datosCapturaInicial;
    LblConsultaFolio->setText(
        panel->Iniciales() + QLatin1Char('/') + panel->Folio() + QLatin1Char('/') + panel->Anio());
    panel->BloqueaFolio();
    panel->BloqueaAnio();
    CmdCambiarRegistro->Enabled(true);
    deshaceFecha();
    // deshaceFecha shows the overlay again but leaves its text, which may still say that an
    // earlier matter has no due date.
    TxtEstablecerFechaVen->setText(ClicEstablecerFecha);
    LblMensajeFechaVen->hide();
    desmarcaAreasInternas();
    if (panel->CveEstatusSegui() != EstatusSegui::ParaTurnar) {
        muestraTurnado();
        return;
    }
    muestraParaTurnar();
    SSTTurnarAsunto->setTabVisible(1, true);
    LblFechaEnvioALaUAS->setText(FechaCorta(panel->FechaEnvioALaUAS()));
}

// Shows the stored agreement for reading: the frame is disabled as a whole and the save goes off,
// while printing, the signature option and the follow-up button become available. These are set
// before the read, so they also hold when the agreement cannot be obtained.
void FrmTurnarAsunto::muestraTurnado()
{
    ::DatosCapturaInicial *panel = m_datosCapturaInicial;
    LblFechaRecordatorio->hide();
    CmbFechaRecordatorio->hide();
    CmdSeguimiento->show();
    CmdImprimir->Enabled(true);
    Chkfirma->setEnabled(true);
    LblMensajeAUsuario->setText(QStringLiteral("El asunto ya ha sido turnado."));
    FraDatosAcuerdo->setEnabled(false);
    CmdGuardar->Enabled(false);
    std::optional<AcuerdoDelAsunto> acuerdo;
    try {
        // Two ways to come out without data: the read fails, or it finds no agreement although the
        // status is past ParaTurnar. Each hides the agreement tab, so the values of an earlier
        // matter are not taken for this one's.
        acuerdo = TKMSDatosAcuerdo(m_sesion.conexion(), {panel->ClaveMostrada(), std::nullopt, m_sesion.CveArea});
    } catch (const ErrorBD &e) {
        SSTTurnarAsunto->setTabVisible(1, false);
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar el acuerdo del asunto.") + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    if (!acuerdo) {
        SSTTurnarAsunto->setTabVisible(1, false);
        MensajeError(m_sesion.prompts(), QStringLiteral("El asunto no ha sido turnado, verifique."));
        return;
    }
    FraDatosFuncionario->EligeFuncionario(acuerdo->CveFuncionario);
    CmbInstruccionAsunto->EstableceElemento(acuerdo->CveInstruccionAsunto, 1);
    CmbPrioridadAsunto->EstableceElemento(acuerdo->CvePrioridadAsunto, 1);
    // After the instruction, whose choice rewrites the indication.
    TxtIndicacion->setPlainText(acuerdo->Indicacion);
    DTPFechaVencimiento->setDate(acuerdo->FechaVencimiento.date());
    // The prefix test covers the different concluded statuses at once. The date picker is
    // uncovered just for a matter still open with a due date stored; a concluded one keeps the
    // overlay reading "No Tiene", even if it had a date.
    const bool concluido = panel->CveEstatusSegui().startsWith(QLatin1String("CONCLUIDO"));
    if (!concluido && !Fechas::esNula(acuerdo->FechaVencimiento)) {
        TxtEstablecerFechaVen->hide();
        LblMensajeFechaVen->setText(
            QStringLiteral("El asunto ha sido marcado con una Fecha de Vencimiento para su atención y/o resolución."));
        LblMensajeFechaVen->show();
    } else {
        TxtEstablecerFechaVen->setText(NoTiene);
    }
    // Ticks are matched by key. The list was unticked in muestraAsunto, so just this matter's
    // areas end up checked.
    for (int i = 0; i < ClavesAreasInternas.size() && i < LstAreasInternas->count(); ++i)
        if (acuerdo->AreasInternas.contains(ClavesAreasInternas.at(i)))
            LstAreasInternas->item(i)->setCheckState(Qt::Checked);
    LstAreasInternas->setCurrentRow(-1);
    SSTTurnarAsunto->setTabVisible(1, true);
    LblFechaEnvioALaUAS->setText(FechaCorta(panel->FechaEnvioALaUAS()));
}

// Opens the frame with proposals the user may change: no reminder, the standard request,
// instruction "C" and priority "1". Printing and the signature option are off because there is no
// stored agreement yet to print.
void FrmTurnarAsunto::muestraParaTurnar()
{
    FechaDeRecordatorio = Fechas::FechaNula();
    CmbFechaRecordatorio->setCurrentIndex(0);
    // The area's own official receives by default, when there is one.
    FraDatosFuncionario->LimpiaFuncionario();
    FraDatosFuncionario->EligeFuncionario(m_sesion.CveArea);
    TxtIndicacion->setPlainText(TextoSolicitud());
    LblMensajeAUsuario->setText(m_datosCapturaInicial->MensajeSegui());
    FraDatosAcuerdo->setEnabled(true);
    CmdGuardar->Enabled(true);
    CmdImprimir->Enabled(false);
    Chkfirma->setEnabled(false);
    CmbInstruccionAsunto->setText(QStringLiteral("C Para su atención y/o resolución"));
    CmbPrioridadAsunto->setText(QStringLiteral("1 Normal"));
}

// Each choice replaces the whole indication, including anything typed by hand, so the text is best
// edited after the instruction is settled. For information only it becomes a short phrase, for the
// rest the standard request.
void FrmTurnarAsunto::eligeInstruccion()
{
    TxtIndicacion->setPlainText(CmbInstruccionAsunto->Clave(1) == Valores::InstruccionParaConocimiento
            ? QStringLiteral("Para conocimiento.")
            : TextoSolicitud());
}

// Uncovers the date picker and raises the flag that guarda looks at; the date already in the
// picker counts from here on, even if the user does not touch it. The reminder starts at "Nunca".
void FrmTurnarAsunto::estableceFecha()
{
    HayFechaVencimiento = true;
    TxtEstablecerFechaVen->hide();
    LblFechaRecordatorio->show();
    CmbFechaRecordatorio->show();
    CmbFechaRecordatorio->setCurrentIndex(0);
    CmdDeshacer->show();
}

// Reverse of estableceFecha, also used by muestraAsunto to start clean. The picker keeps its date,
// but with the flag down guarda sends the null date instead. The reminder is dropped as well,
// since it was counted from a due date that no longer applies.
void FrmTurnarAsunto::deshaceFecha()
{
    HayFechaVencimiento = false;
    CmdDeshacer->hide();
    LblFechaRecordatorio->hide();
    CmbFechaRecordatorio->hide();
    FechaDeRecordatorio = Fechas::FechaNula();
    TxtEstablecerFechaVen->show();
}

void FrmTurnarAsunto::eligeRecordatorio(int indice)
{
    // Computed now: moving the due date afterwards leaves the reminder where it was.
    static const int diasAntes[] = {0, 1, 2, 3, 7};
    // The index picks the days to subtract: with the due date on 15 March, entry 4 takes off 7
    // days and gives 8 March at the start of the day. Entry 0 means no reminder. An index outside
    // the table changes nothing.
    if (indice == 0)
        FechaDeRecordatorio = Fechas::FechaNula();
    else if (indice > 0 && indice < int(std::size(diasAntes)))
        FechaDeRecordatorio = Fechas::inicioDelDia(DTPFechaVencimiento->date().addDays(-diasAntes[indice]));
}

// Empties the screen and gives folio and year back for a new search. The first tab is brought
// forward before the agreement tab is hidden. The due-date overlay, the ticks and the notice are
// not touched here; muestraAsunto resets them when the next matter is found.
void FrmTurnarAsunto::cambiaRegistro()
{
    ::DatosCapturaInicial *panel = m_datosCapturaInicial;
    SSTTurnarAsunto->setCurrentIndex(0);
    panel->DesBloqueaFolio();
    panel->DesBloqueaAnio();
    panel->setFocus();
    CmdCambiarRegistro->Enabled(false);
    // "&Guardar" keeps its state: over the emptied screen the save's checks refuse it.
    LblFechaEnvioALaUAS->clear();
    DTPFechaVencimiento->setDate(QDate::currentDate());
    FraDatosFuncionario->LimpiaFuncionario();
    CmbInstruccionAsunto->setListIndex(-1);
    CmbPrioridadAsunto->setListIndex(-1);
    TxtIndicacion->clear();
    Chkfirma->setChecked(false);
    panel->LimpiaControles();
    // A failure to read the years is shown and the method goes on, so the agreement tab is still
    // hidden and the focus still returns to the panel.
    try {
        panel->EstableceAnio();
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer los años.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    SSTTurnarAsunto->setTabVisible(1, false);
    panel->setFocus();
    focusNextChild();
}

void FrmTurnarAsunto::seguimiento()
{
    const ClaveAsunto clave = m_datosCapturaInicial->ClaveMostrada();
    if (clave.vacia())
        return;
    // The follow-up screen looks the matter up at once, under its own year; this screen keeps its own mode.
    m_sesion.pantallas().abre(
        Pantalla::Seguimiento, {.Clave = clave, .Modo = ModoSeguimiento::Seguimiento, .ConsultaInmediata = true}, this);
}

// The routing sheet of the matter shown (its own key, whatever the boxes hold now), with the signature space
// when "Con apartado de firma" is ticked.
void FrmTurnarAsunto::imprimeHoja()
{
    const ClaveAsunto clave = m_datosCapturaInicial->ClaveMostrada();
    if (clave.vacia())
        return;
    // The signature option travels as the text "true" or "false", not as a bool, while the
    // argument after it is a real one.
    ImprimeReporte(m_sesion, MensajeTemporal, Reportes::TKMRAcuerdoDe({clave}),
        {m_sesion.NombreArea, Chkfirma->isChecked() ? QStringLiteral("true") : QStringLiteral("false"), true,
            m_sesion.AreaHabilitada});
}

// The copies dialog is built at first use and kept for later openings, so the officials are not
// read again each time. If its construction throws, nothing is assigned to the member and a later
// click tries again.
void FrmTurnarAsunto::abreCopias()
{
    if (!m_turnarCopia) {
        try {
            m_turnarCopia = new FrmTurnarCopia(m_sesion, this);
        } catch (const ErrorBD &e) {
            MensajeError(m_sesion.prompts(),
                QStringLiteral("No fue posible leer los funcionarios.") + m_sesion.DobleSalto + e.numeroYTexto());
            return;
        }
        // Confirming does two things: the flag makes guarda include the marked officials, and the
        // colour reminds the user that copies are pending. Discarding takes both back; the empty
        // palette returns the button to its inherited colours.
        connect(m_turnarCopia, &FrmTurnarCopia::Confirmada, this, [this] {
            m_copiaParaFuncionario = true;
            QPalette colores = CmdTurnarCopia->palette();
            colores.setColor(QPalette::Button, ColorConCopia);
            CmdTurnarCopia->setPalette(colores);
        });
        connect(m_turnarCopia, &FrmTurnarCopia::Descartada, this, [this] {
            m_copiaParaFuncionario = false;
            CmdTurnarCopia->setPalette(QPalette());
        });
    }
    MuestraModal(m_sesion, m_turnarCopia);
}

// Drops the pending copies: flag, colour and dialog go together, so a choice made for one matter
// cannot be sent with the next.
void FrmTurnarAsunto::quitaCopias()
{
    m_copiaParaFuncionario = false;
    CmdTurnarCopia->setPalette(QPalette());
    delete m_turnarCopia;
}

// Checks, packs and stores the routing. The try spans all of it, so a database error while the
// recipient is worked out is handled like one from the write. A refused check returns before
// anything is sent and leaves the screen as it was.
void FrmTurnarAsunto::guarda()
{
    ::DatosCapturaInicial *panel = m_datosCapturaInicial;
    Prompts &prompts = m_sesion.prompts();
    try {
        const EleccionDeReceptor::Eleccion eleccion = FraDatosFuncionario->ReceptorElegido();
        // The first check that fails is the one shown.
        QString rechazo = eleccion.rechazo;
        // The empty branch is deliberate: a reason given by the recipient's choice stands, and the
        // tests below are skipped. It also guards the later use of eleccion.receptor, which is
        // read just when there was no refusal.
        if (!rechazo.isEmpty())
            ;
        else if (CmbInstruccionAsunto->Text().isEmpty())
            rechazo = QStringLiteral("Falta seleccionar la instrucción para el asunto. :(");
        else if (CmbPrioridadAsunto->Text().isEmpty())
            rechazo = QStringLiteral("Falta seleccionar la prioridad para el asunto. :(");
        else if (TxtIndicacion->toPlainText().isEmpty())
            rechazo = QStringLiteral("Falta capturar la indicación para el asunto. :(");
        else if (areasInternasMarcadas().isEmpty())
            rechazo = QStringLiteral(
                "Falta seleccionar al menos una de las áreas internas a la que delegará el asunto. :(");
        if (!rechazo.isEmpty()) {
            MensajeError(prompts, NoEsPosible + rechazo);
            return;
        }

        TurnoDelAsunto turno;
        ParametrosTKMUDatosAcuerdo &a = turno.Acuerdo;
        a.Clave = panel->ClaveMostrada();
        // The picker holds a date at all times, so the flag tells whether it was chosen. Without
        // it the null date stands for no due date.
        a.FechaVencimiento
            = HayFechaVencimiento ? Fechas::inicioDelDia(DTPFechaVencimiento->date()) : Fechas::FechaNula();
        a.CveFuncionario = eleccion.receptor->CveFuncionario;
        a.CveCargo = eleccion.receptor->CveCargo;
        a.CveArea = eleccion.receptor->CveArea;
        a.CveDependencia = eleccion.receptor->CveDependencia;
        a.CveInstruccionAsunto = CmbInstruccionAsunto->Clave(1);
        a.CvePrioridadAsunto = CmbPrioridadAsunto->Clave(1);
        a.Indicacion = TxtIndicacion->toPlainText();
        a.CveUsuario = m_sesion.CveUsuario;
        a.FechaRecordatorio = FechaDeRecordatorio.isValid() ? FechaDeRecordatorio : Fechas::FechaNula();
        // Marked officials count just while the choice is confirmed; a dialog opened and then
        // discarded still exists but adds no copies.
        if (m_copiaParaFuncionario && m_turnarCopia)
            turno.Copias = m_turnarCopia->FuncionariosMarcados();
        turno.AreasInternas = areasInternasMarcadas();
        turno.CveAreaUsuario = m_sesion.CveArea;
        turnaAsunto(m_sesion.conexion(), turno);
    } catch (const ErrorBD &e) {
        // Nothing was written: the screen stays as it was, the copies chosen kept for another try, unless
        // another workstation changed the matter meanwhile: then it shows the matter as it now stands, and the
        // copies chosen for the refused routing are dropped with it.
        MensajeError(prompts, TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmaceno, e));
        // The copies go before the screen is emptied, so they are gone by the time another matter
        // can be looked up.
        panel->ConsultaNuevamenteSiFueModificado(e, [this] {
            quitaCopias();
            cambiaRegistro();
        });
        return;
    }
    // Only now, after the commit: the copies are written, so the dialog's choice is spent.
    if (m_copiaParaFuncionario)
        quitaCopias();
    // The screen now behaves as for a routed matter: the frame is locked, a second save is ruled
    // out and the sheet can be printed. The values stay in view until the user changes to another
    // matter.
    CmdDeshacer->hide();
    LblMensajeAUsuario->setText(QStringLiteral("El asunto fue turnado correctamente. ;)"));
    FraDatosAcuerdo->setEnabled(false);
    CmdGuardar->Enabled(false);
    CmdImprimir->Enabled(true);
    Chkfirma->setEnabled(true);
}

// Closes the screen and takes its two helper dialogs with it. Either may not have been opened;
// deleting a null pointer does nothing.
void FrmTurnarAsunto::cierra()
{
    delete m_buscarReg;
    delete m_turnarCopia;
    accept();
}
