/*
 * Runs the older follow-up screen in two modes, editing and consultation, chosen once by
 * m_consulta. The constructor builds the controls, connects them and loads the lists; after that,
 * a folio found in DatosCapturaInicial drives everything through ExisteFolio, which resets the
 * screen, reads the follow-up and opens the tabs and frames that the matter's status allows. The
 * writing handlers validate, confirm, read the server's time and store through almacena, and lock
 * their controls only when the write succeeded. Status always comes from the panels, so
 * restableceSeguimiento must run before another matter is displayed. The last tab fills letter
 * templates from the same panels and the session.
 */
#include "legacy/FrmSeguimientoLegado.h"

#include "app/Botones.h"
#include "app/DocumentoWord.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/BotonConTextoAjustado.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosAcuerdo.h"
#include "controls/DatosCapturaInicial.h"
#include "controls/DatosFuncionario.h"
#include "controls/FrmBuscarReg.h"
#include "controls/PiezasDeSeguimiento.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "db/procedures/Seguimiento.h"
#include "db/procedures/SeguimientoLegado.h"
#include "legacy/FrmAntecedentesRechazo.h"
#include "platform/Controles.h"
#include "platform/PlantillaWord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace PiezasDeSeguimiento;

namespace {

// The area code that ExisteFolio compares with the session's CveArea before it shows the
// Plantillas tab.
const QString AreaDePlantillas = QStringLiteral("012");

// The list of kinds of response these screens show; "Parcialmente Favr." is stored as the kind it names.
const QString ParcialmenteFavr = QStringLiteral("Parcialmente Favr.");
// ParcialmenteFavr has to stay declared above this list, because globals of one source file are
// initialised from top to bottom and the list copies its text.
const QStringList TiposDeRespuesta
    = {TipoDeRespuesta::Favorable, TipoDeRespuesta::NoFavorable, ParcialmenteFavr, TipoDeRespuesta::NoAplica};

// Inverse of tipoAMostrar. Only the shortened caption is translated; other text, typed by hand or
// empty, passes through unchanged.
QString tipoAGuardar(const QString &texto)
{
    return texto == ParcialmenteFavr ? TipoDeRespuesta::ParcialFavorable : texto;
}

// Applied to what the database returns before it reaches the combo, so that a stored
// ParcialFavorable matches an entry of TiposDeRespuesta and tipoAGuardar can turn it back when
// saving.
QString tipoAMostrar(const QString &guardado)
{
    return guardado == TipoDeRespuesta::ParcialFavorable ? ParcialmenteFavr : guardado;
}

// Creates the combo, stores it in the member passed by reference and returns it. It starts with no
// entry chosen, since addItems on an empty combo would otherwise select the first one. Being
// editable, it can also show a stored kind that is not in the list.
QComboBox *listaDeTipos(QComboBox *&miembro, const char *nombre, QWidget *padre)
{
    miembro = creaControl<QComboBox>(nombre, padre);
    miembro->setEditable(true);
    miembro->addItems(TiposDeRespuesta);
    miembro->setCurrentIndex(-1);
    return miembro;
}

// Takes the member pointer by reference, so the caller's member is set as well as the label
// returned.
QLabel *etiqueta(QLabel *&miembro, const char *nombre, const QString &texto, QWidget *padre)
{
    miembro = creaControl<QLabel>(nombre, texto, padre);
    miembro->setWordWrap(true);
    return miembro;
}

// Day, month and year without the time, as the history entries carry it: 5 March 2024 at 14:30
// gives "05/03/2024". A null date gives an empty string.
QString fechaCorta(const QDateTime &f)
{
    return f.toString(QStringLiteral("dd/MM/yyyy"));
}

// A date counts as missing in two forms: a null QDateTime, or the value Fechas::FechaNula, which
// this screen also sends when a re-routing has no due date. Test both before showing or comparing
// a stored date.
bool conFecha(const QDateTime &f)
{
    return !f.isNull() && f != Fechas::FechaNula();
}

} // namespace

// The three calls at the end depend on their order: conecta dereferences the controls that
// creaControles makes, and carga fills them. m_consulta is already set by then, and all three read
// it.
FrmSeguimientoLegado::FrmSeguimientoLegado(
    Sesion &sesion, bool consulta, QWidget *padre, std::optional<AsuntoEntregado> entregado)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
    , m_consulta(consulta)
    , m_entregado(std::move(entregado))
{
    // The two modes keep their own object name, title and window flags. The consultation is a
    // plain window with minimise and maximise buttons, the editing screen a dialog with a title
    // bar only.
    if (m_consulta) {
        setObjectName(QStringLiteral("FrmSeguimientoConsulta"));
        setWindowTitle(QStringLiteral("Consulta de Seguimiento"));
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    } else {
        setObjectName(QStringLiteral("FrmSeguimiento"));
        setWindowTitle(QStringLiteral("Seguimiento de asuntos por area"));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    creaControles();
    conecta();
    carga();
}

FrmSeguimientoLegado::~FrmSeguimientoLegado()
{
    delete m_buscarReg;
}

void FrmSeguimientoLegado::creaControles()
{
    // creaPestanias sets SSTSeguimiento and the two data panels, so it must come before anything
    // that uses them. The tabs added next must keep the order of the enumerators from
    // DetalleDelTurno to Plantillas, because the rest of the class addresses tabs by those
    // indexes.
    creaPestanias(m_sesion, SSTSeguimiento, DatosCapturaInicial, DatosAcuerdo,
        m_consulta ? QStringLiteral("Detalle del turno") : QStringLiteral("Detalle del Turno"), this);
    SSTSeguimiento->addTab(creaPestaniaSeguimiento(), QStringLiteral("Seguimiento Area"));
    SSTSeguimiento->addTab(creaPestaniaSP(), QStringLiteral("Seguimiento SP"));
    SSTSeguimiento->addTab(creaPestaniaPlantillas(), QStringLiteral("Plantillas"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTSeguimiento, 1);
    layout->addLayout(creaPie());

    if (!m_consulta) {
        // The editing screen turns Enter into a move to the next control everywhere, multi-line boxes included.
        EnterComoTab(this);
    } else {
        // In the consultation these multi-line boxes are marked first to keep Enter for
        // themselves, while the other controls get the same Enter handling as in the editing
        // screen.
        for (QWidget *caja : std::initializer_list<QWidget *>{TxtComenAceptaRechazaTurno, TxtResumenRespuesta,
                 TxtComenActEdoAsunto, TxtInstrucComenSec, TxtZoomDetalle, TxtZoomDetalleSP})
            ConservaEnter(caja);
        EnterComoTab(this);
    }
}

// Builds the area's tab as a grid of stages: acceptance, response, kind of response and
// conclusion, with each zoom label beside the group it enlarges. The later stages start hidden and
// are opened by despliegaSeguimiento according to the matter's status.
QWidget *FrmSeguimientoLegado::creaPestaniaSeguimiento()
{
    auto *pagina = new QWidget(SSTSeguimiento);
    marco(FraDatosSeguimiento, "FraDatosSeguimiento", QStringLiteral("Datos del Seguimiento"), pagina);
    boton(CmdAntecedentes, "CmdAntecedentes", QStringLiteral("Antecedentes"), FraDatosSeguimiento);
    CmdAntecedentes->setVisible(m_consulta);
    etiqueta(Label12, "Label12", QStringLiteral("Estado actual del asunto:"), FraDatosSeguimiento);
    etiqueta(LblCveEstatusAsunto, "LblCveEstatusAsunto", QStringLiteral("Diseño"), FraDatosSeguimiento);
    Label12->hide();
    LblCveEstatusAsunto->hide();
    etiqueta(Label1, "Label1",
        m_consulta ? QStringLiteral("Fecha en que se turnó asunto:")
                   : QStringLiteral("Fecha en que se turnó el asunto:"),
        FraDatosSeguimiento);
    creaDato(LblFechaDeAcuerdo, "LblFechaDeAcuerdo", FraDatosSeguimiento);
    etiquetaDeZoom(LblZoomAceptaRechaza, "LblZoomAceptaRechaza", FraDatosSeguimiento);
    etiquetaDeZoom(LblZoomRespuesta, "LblZoomRespuesta", FraDatosSeguimiento);
    etiquetaDeZoom(LblZoomConclusion, "LblZoomConclusion", FraDatosSeguimiento);

    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(Label1);
    encabezado->addWidget(LblFechaDeAcuerdo, 1);
    encabezado->addWidget(Label12);
    encabezado->addWidget(LblCveEstatusAsunto);
    encabezado->addWidget(CmdAntecedentes);

    auto *fila = new QGridLayout;
    fila->addWidget(creaAceptaRechaza(), 0, 0);
    fila->addWidget(LblZoomAceptaRechaza, 0, 1, Qt::AlignTop);
    fila->addWidget(creaRespuesta(), 1, 0);
    fila->addWidget(LblZoomRespuesta, 1, 1, Qt::AlignTop);
    auto *tipo = new QHBoxLayout;
    etiqueta(lblTipoRespuesta, "lblTipoRespuesta", QStringLiteral("Tipo de Respuesta:"), FraDatosSeguimiento);
    // The combo belongs to FraDatosSeguimiento and not to FraRespuesta. Disabling or hiding the
    // response frame therefore does not affect it, and the handlers must treat it separately.
    listaDeTipos(CmbTipoRespuesta, "CmbTipoRespuesta", FraDatosSeguimiento);
    tipo->addWidget(lblTipoRespuesta);
    tipo->addWidget(CmbTipoRespuesta, 1);
    lblTipoRespuesta->hide();
    CmbTipoRespuesta->hide();
    fila->addLayout(tipo, 2, 0);
    fila->addWidget(creaEstadoAsunto(), 3, 0);
    fila->addWidget(LblZoomConclusion, 3, 1, Qt::AlignTop);

    auto *layoutMarco = new QVBoxLayout(FraDatosSeguimiento);
    layoutMarco->addLayout(encabezado);
    layoutMarco->addLayout(fila);
    layoutMarco->addStretch();

    boton(CmdReactivarAsunto0, "CmdReactivarAsunto0", QStringLiteral("Reactivar Asunto"), pagina);
    // Shown again by despliegaSeguimiento only for a concluded matter.
    CmdReactivarAsunto0->hide();
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(FraDatosSeguimiento, 1);
    layout->addWidget(creaZoom(
        FraZoomDetalle, "FraZoomDetalle", TxtZoomDetalle, "TxtZoomDetalle", TamanioLetra, "TamanioLetra", pagina));
    layout->addWidget(CmdReactivarAsunto0, 0, Qt::AlignRight);
    return pagina;
}

QGroupBox *FrmSeguimientoLegado::creaAceptaRechaza()
{
    QGroupBox *f
        = marco(FraAceptaRechaza, "FraAceptaRechaza", QStringLiteral("Aceptación del turno:"), FraDatosSeguimiento);
    VELTA_CREA(OptAsuntoAceptado, QStringLiteral("Aceptar asunto"), f);
    VELTA_CREA(OptAsuntoRechazado, QStringLiteral("Rechazar asunto"), f);
    // Acceptance is the default, so notifying without touching the options stores an acceptance.
    // restableceSeguimiento returns to this choice.
    OptAsuntoAceptado->setChecked(true);
    etiqueta(Label5, "Label5",
        m_consulta ? QStringLiteral("Fecha en que se registra aceptación o rechazo del turno:")
                   : QStringLiteral("Fecha en que se registra la aceptación o rechazo del asunto:"),
        f);
    creaDato(LblFechaAceptaRechazaTurno, "LblFechaAceptaRechazaTurno", f);
    VELTA_CREA(TxtComenAceptaRechazaTurno, 150, f);
    boton(CmdNotificarAceptacionORechazo, "CmdNotificarAceptacionORechazo", QStringLiteral("Notificar"), f,
        QStringLiteral("Notificar Aceptación o Rechazo"));
    boton(CmdDarRespuesta, "CmdDarRespuesta", QStringLiteral("&Dar Respuesta"), f);
    CmdDarRespuesta->hide();
    CmdDarRespuesta->setEnabled(false);
    if (m_consulta)
        CmdNotificarAceptacionORechazo->hide();

    auto *g = new QGridLayout(f);
    g->addWidget(OptAsuntoAceptado, 0, 0);
    g->addWidget(OptAsuntoRechazado, 0, 1);
    g->addWidget(Label5, 1, 0);
    g->addWidget(LblFechaAceptaRechazaTurno, 1, 1);
    g->addWidget(creaEtiqueta(QStringLiteral("Comentario:"), TxtComenAceptaRechazaTurno, f), 2, 0, 1, 2);
    g->addWidget(TxtComenAceptaRechazaTurno, 3, 0, 1, 2);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdNotificarAceptacionORechazo);
    botones->addWidget(CmdDarRespuesta);
    botones->addStretch();
    g->addLayout(botones, 0, 2, 4, 1);
    TxtComenAceptaRechazaTurno->setMaximumHeight(60);
    return f;
}

QGroupBox *FrmSeguimientoLegado::creaRespuesta()
{
    QGroupBox *f
        = marco(FraRespuesta, "FraRespuesta", QStringLiteral("Información de la respuesta:"), FraDatosSeguimiento);
    VELTA_CREA(TxtReferenciaDoctoRespuesta, f);
    TxtReferenciaDoctoRespuesta->setMaxLength(50);
    etiqueta(Label6, "Label6",
        m_consulta ? QStringLiteral("Fecha en que se reg. resp.:") : QStringLiteral("Fecha en que se reg. la resp.:"),
        f);
    creaDato(LblFechaRespuesta, "LblFechaRespuesta", f);
    LblFechaRespuesta->setMinimumWidth(130);
    VELTA_CREA(TxtResumenRespuesta, 500, f);
    TxtResumenRespuesta->setMaximumHeight(80);
    boton(CmdNotificarRespuesta, "CmdNotificarRespuesta", QStringLiteral("Notificar"), f,
        QStringLiteral("Notificar Respuesta"));
    if (m_consulta)
        CmdNotificarRespuesta->hide();
    auto *g = new QGridLayout(f);
    g->addWidget(creaEtiqueta(QStringLiteral("Referencia oficio de solución:"), TxtReferenciaDoctoRespuesta, f), 0, 0);
    g->addWidget(TxtReferenciaDoctoRespuesta, 0, 1);
    g->addWidget(Label6, 0, 2);
    g->addWidget(LblFechaRespuesta, 0, 3);
    g->addWidget(creaEtiqueta(QStringLiteral("Resumen de la Respuesta:"), TxtResumenRespuesta, f), 1, 0, 1, 4);
    g->addWidget(TxtResumenRespuesta, 2, 0, 1, 4);
    g->addWidget(CmdNotificarRespuesta, 0, 4, 3, 1, Qt::AlignTop);
    // Hidden explicitly, because a child widget otherwise appears together with its parent.
    // abreRespuesta shows it for writing and despliegaSeguimiento shows it disabled for reading.
    f->hide();
    return f;
}

QGroupBox *FrmSeguimientoLegado::creaEstadoAsunto()
{
    QGroupBox *f
        = marco(FraEstadoAsunto, "FraEstadoAsunto", QStringLiteral("Conclusión del Asunto:"), FraDatosSeguimiento);
    VELTA_CREA(ChkConcluir, QStringLiteral("&Concluir asunto"), f);
    // In the editing screen the box is hidden but still used: despliegaSeguimiento checks it by
    // code and ChkConcluir_Click reads it to choose what to show.
    ChkConcluir->setVisible(m_consulta);
    etiqueta(Label9, "Label9",
        m_consulta ? QStringLiteral("Fecha en que se registra conclusión")
                   : QStringLiteral("Fecha en que se registra la conclusión"),
        f);
    creaDato(LblFechaActEdoAsunto, "LblFechaActEdoAsunto", f);
    etiqueta(LblComentario, "LblComentario", QStringLiteral("Comentario conclusión"), f);
    // The consultation screen leaves the comment unbounded; the request it sends is checked by its procedure.
    VELTA_CREA(TxtComenActEdoAsunto, m_consulta ? 100000 : 300, f);
    TxtComenActEdoAsunto->setMaximumHeight(60);
    boton(
        CmdTramite, "CmdTramite", QStringLiteral("&Se requiere corregir o complementar el resumen de la respuesta"), f);
    boton(CmdConcluir, "CmdConcluir", QStringLiteral("&Concluir"), f, QStringLiteral("Concluir Asunto"));
    // These two options serve the consultation; the editing screen takes the kind from
    // CmbTipoRespuesta. tipoDeConclusion hides that difference from the handler.
    marco(FraTipoRespuesta, "FraTipoRespuesta", QStringLiteral("Tipo de Respuesta:"), f);
    VELTA_CREA(OptFavorable, QStringLiteral("Favorable"), FraTipoRespuesta);
    VELTA_CREA(OptNoFavorable, QStringLiteral("No Favorable"), FraTipoRespuesta);
    auto *opciones = new QHBoxLayout(FraTipoRespuesta);
    opciones->addWidget(OptFavorable);
    opciones->addWidget(OptNoFavorable);
    FraTipoRespuesta->hide();
    if (m_consulta)
        CmdConcluir->hide();

    auto *g = new QGridLayout(f);
    g->addWidget(ChkConcluir, 0, 0);
    g->addWidget(Label9, 0, 1);
    g->addWidget(LblFechaActEdoAsunto, 0, 2);
    g->addWidget(LblComentario, 1, 0);
    g->addWidget(TxtComenActEdoAsunto, 2, 0, 1, 3);
    g->addWidget(CmdTramite, 2, 0, 1, 3); // the same place as the comment: one or the other shows
    g->addWidget(FraTipoRespuesta, 3, 0, 1, 2);
    g->addWidget(CmdConcluir, 0, 3, 3, 1, Qt::AlignTop);
    f->hide();
    return f;
}

// The frame, the text box and the size control come from marcoDeZoom through the three member
// references; then the font is replaced, starting from the size control's value so that both agree
// from the beginning.
QGroupBox *FrmSeguimientoLegado::creaZoom(QGroupBox *&miembro, const char *nombreMarco, TextoPlanoLimitado *&texto,
    const char *nombreTexto, QDoubleSpinBox *&tamanio, const char *nombreTamanio, QWidget *padre)
{
    QGroupBox *f = marcoDeZoom(miembro, nombreMarco, QStringLiteral("Leyenda en tiempo de diseño:"), texto, nombreTexto,
        100000, tamanio, nombreTamanio, padre, this);
    // These screens' zoom keeps its own family; the up-down changes only the size.
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(tamanio->value());
    texto->setFont(letra);
    return f;
}

// Builds the special area's tab, which offers two actions on one set of controls.
// OptConcluirSP_Click and OptReturnar_Click show and hide the parts that differ, and CmdAceptar
// stores whichever action is marked.
QWidget *FrmSeguimientoLegado::creaPestaniaSP()
{
    auto *pagina = new QWidget(SSTSeguimiento);
    QGroupBox *sp = marco(FraSeguimientoSP, "FraSeguimientoSP", QStringLiteral("Datos del Seguimiento:"), pagina);

    // Radio buttons exclude each other among those with the same parent. The action needs its own
    // frame, or choosing the kind of response would clear it.
    marco(FraConcluirReturnar, "FraConcluirReturnar", QStringLiteral("Acción de seguimiento para el asunto:"), sp);
    VELTA_CREA(OptConcluirSP, QStringLiteral("Concluir asunto"), FraConcluirReturnar);
    VELTA_CREA(OptReturnar, QStringLiteral("Returnar asunto"), FraConcluirReturnar);
    auto *acciones = new QHBoxLayout(FraConcluirReturnar);
    acciones->addWidget(OptConcluirSP);
    acciones->addWidget(OptReturnar);

    creaDato(LblFechaActEdoAsuntoSec, "LblFechaActEdoAsuntoSec", sp);
    etiqueta(LblReferDoctoSecretaria, "LblReferDoctoSecretaria", QStringLiteral("Referencia del oficio de la SP:"), sp);
    VELTA_CREA(TxtReferDoctoSecretaria, sp);
    TxtReferDoctoSecretaria->setMaxLength(50);

    marco(FraInstrucComenSec, "FraInstrucComenSec", QStringLiteral("Resumen de la respuesta:"), sp);
    VELTA_CREA(TxtInstrucComenSec, 500, FraInstrucComenSec);
    TxtInstrucComenSec->setMaximumHeight(80);
    etiquetaDeZoom(LblZoomRespuestaSP, "LblZoomRespuestaSP", FraInstrucComenSec);
    auto *instruc = new QHBoxLayout(FraInstrucComenSec);
    instruc->addWidget(TxtInstrucComenSec, 1);
    instruc->addWidget(LblZoomRespuestaSP, 0, Qt::AlignTop);

    // Two frames whose names differ only in the case of one letter: FraTiporespuestaSP holds the
    // combo of the editing screen, FraTipoRespuestaSP the two options of the consultation.
    // OptConcluirSP_Click shows one or the other, so a mistyped letter still compiles and opens
    // the wrong one.
    marco(FraTiporespuestaSP, "FraTiporespuestaSP", QStringLiteral("Tipo de Respuesta:"), sp);
    listaDeTipos(CmbTipRespuesta, "CmbTipRespuesta", FraTiporespuestaSP);
    CmbTipRespuesta->hide();
    (new QHBoxLayout(FraTiporespuestaSP))->addWidget(CmbTipRespuesta);
    FraTiporespuestaSP->hide();
    marco(FraTipoRespuestaSP, "FraTipoRespuestaSP", QStringLiteral("Tipo de Respuesta:"), sp);
    VELTA_CREA(OptFavorableSP, QStringLiteral("Favorable"), FraTipoRespuestaSP);
    VELTA_CREA(OptNoFavorableSP, QStringLiteral("No Favorable"), FraTipoRespuestaSP);
    auto *tipoSP = new QHBoxLayout(FraTipoRespuestaSP);
    tipoSP->addWidget(OptFavorableSP);
    tipoSP->addWidget(OptNoFavorableSP);
    FraTipoRespuestaSP->hide();

    VELTA_CREA(DatosFuncionario, m_sesion, sp);
    marco(FraInstrucPriorCopia, "FraInstrucPriorCopia", QStringLiteral("Instrucción y prioridad del asunto"), sp);
    VELTA_CREA(CmbInstruccionAsunto, m_sesion, FraInstrucPriorCopia);
    VELTA_CREA(CmbPrioridadAsunto, m_sesion, FraInstrucPriorCopia);
    auto *ip = new QGridLayout(FraInstrucPriorCopia);
    ip->addWidget(creaEtiqueta(QStringLiteral("Instrucción:"), CmbInstruccionAsunto, FraInstrucPriorCopia), 0, 0);
    ip->addWidget(CmbInstruccionAsunto, 0, 1);
    ip->addWidget(
        creaEtiqueta(QStringLiteral("Prioridad del Asunto:"), CmbPrioridadAsunto, FraInstrucPriorCopia), 1, 0);
    ip->addWidget(CmbPrioridadAsunto, 1, 1);

    etiqueta(LblReturno, "LblReturno", QStringLiteral("Fecha en que se returna el asuto:"), sp);
    creaDato(LblFechaReturno, "LblFechaReturno", sp);
    etiqueta(LblFechaVencimiento, "LblFechaVencimiento", QStringLiteral("Fecha de vencimiento:"), sp);
    VELTA_CREA(DTPFechaVencimiento, sp);
    DTPFechaVencimiento->setCalendarPopup(true);
    DTPFechaVencimiento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    VELTA_CREA(TxtEstablecerFechaVen, QStringLiteral("Clic = Establecer Fecha"), sp);
    TxtEstablecerFechaVen->setFrame(false);
    TxtEstablecerFechaVen->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFE0; }"));
    boton(CmdDeshacer, "CmdDeshacer", QStringLiteral("X"), sp,
        QStringLiteral("Clic para NO tomar en cuenta fecha de vencimiento"));
    CmdDeshacer->hide();
    VELTA_CREA(CmdAceptar, sp);
    // Outside the frame: a stored action disables the frame, and the reactivation undoes one.
    boton(CmdReactivarAsunto1, "CmdReactivarAsunto1", QStringLiteral("Reactivar Asunto"), pagina);
    CmdReactivarAsunto1->hide();
    // Nothing can be stored from this tab in the consultation. restableceSeguimiento keeps to the
    // same rule when it sets the button's visibility from m_consulta.
    if (m_consulta) {
        CmdAceptar->hide();
        CmbTipRespuesta->hide();
    }

    auto *vence = new QHBoxLayout;
    vence->addWidget(LblFechaVencimiento);
    // The overlay covers the picker until the user touches it.
    auto *encimados = new QGridLayout;
    encimados->addWidget(DTPFechaVencimiento, 0, 0);
    encimados->addWidget(TxtEstablecerFechaVen, 0, 0);
    vence->addLayout(encimados);
    vence->addWidget(CmdDeshacer);
    vence->addStretch();

    auto *g = new QGridLayout(sp);
    g->addWidget(FraConcluirReturnar, 0, 0, 1, 2);
    g->addWidget(creaEtiqueta(QStringLiteral("Fecha de Actualización:"), LblFechaActEdoAsuntoSec, sp), 0, 2);
    g->addWidget(LblFechaActEdoAsuntoSec, 0, 3);
    g->addWidget(LblReferDoctoSecretaria, 1, 0);
    g->addWidget(TxtReferDoctoSecretaria, 1, 1, 1, 3);
    g->addWidget(FraInstrucComenSec, 2, 0, 1, 4);
    g->addWidget(FraTiporespuestaSP, 3, 0, 1, 2);
    g->addWidget(FraTipoRespuestaSP, 3, 2, 1, 2);
    g->addWidget(DatosFuncionario, 4, 0, 1, 4);
    g->addWidget(FraInstrucPriorCopia, 5, 0, 1, 4);
    g->addWidget(LblReturno, 6, 0);
    g->addWidget(LblFechaReturno, 6, 1);
    g->addLayout(vence, 6, 2, 1, 2);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdAceptar);
    botones->addStretch();
    g->addLayout(botones, 0, 4, 7, 1);

    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(sp, 1);
    layout->addWidget(creaZoom(FraZoomDetalleSP, "FraZoomDetalleSP", TxtZoomDetalleSP, "TxtZoomDetalleSP",
        TamanioLetraSP, "TamanioLetraSP", pagina));
    layout->addWidget(CmdReactivarAsunto1, 0, Qt::AlignRight);
    return pagina;
}

QWidget *FrmSeguimientoLegado::creaPestaniaPlantillas()
{
    auto *pagina = new QWidget(SSTSeguimiento);
    etiqueta(Label8, "Label8", QStringLiteral("Haga clic en el botón de la plantilla a generar"), pagina);
    Label8->setWordWrap(false);
    Label8->setAlignment(Qt::AlignCenter);
    Label8->setMargin(4);
    Label8->setFont(QFont(QStringLiteral("Arial"), 12));
    Label8->setStyleSheet(QStringLiteral("QLabel { background-color: #FFE0C0; border: 1px solid black; }"));
    // The rounded, cross-hatched shape behind the buttons.
    auto *forma = new QFrame(pagina);
    forma->setObjectName(QStringLiteral("Shape1"));
    forma->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 2px solid #FF8080; border-radius: 16px;"
                                        " background-color: #FFC080; }"
                                        "QPushButton { background-color: #FFE0C0; }"));
    auto *botones = new QGridLayout(forma);
    botones->setContentsMargins(24, 24, 24, 24);
    botones->setSpacing(24);
    const QIcon icono = style()->standardIcon(QStyle::SP_FileIcon);
    int i = 0;
    // Pairs the address of each button member with its letter, so one loop can create the button,
    // store it and connect it. A new letter needs a pair here and an entry that Definicion can
    // return.
    for (auto [miembro, carta] : {std::pair{&CmdPlantilla1, CartaSeguimiento::AsuntosDelSecretario},
             std::pair{&CmdPlantilla2, CartaSeguimiento::TurnoConCaracter},
             std::pair{&CmdPlantilla3, CartaSeguimiento::TurnoConInstruccion},
             std::pair{&CmdPlantilla4, CartaSeguimiento::AcuseDeRecibo},
             std::pair{&CmdPlantilla5, CartaSeguimiento::Acuerdo},
             std::pair{&CmdPlantillaInteresado, CartaSeguimiento::Interesado}}) {
        const DefinicionCarta &d = Definicion(carta);
        *miembro = new BotonConTextoAjustado(QString::fromUtf8(d.titulo), forma);
        (*miembro)->setObjectName(QLatin1String(d.boton));
        (*miembro)->setAutoDefault(false);
        (*miembro)->setIcon(icono);
        (*miembro)->setIconSize(QSize(32, 32));
        // Three buttons to a row: the fourth, with i = 3, goes to row 1, column 0, and the sixth,
        // with i = 5, to row 1, column 2.
        botones->addWidget(*miembro, i / 3, i % 3);
        // carta is captured by value because the loop's variable is gone by the time the button is
        // pressed.
        connect(*miembro, &QPushButton::clicked, this, [this, carta] { CmdPlantilla_Click(carta); });
        ++i;
    }
    VELTA_CREA(MensajeTemporal, pagina);
    // Stays hidden except while CmdPlantilla_Click is generating a document.
    MensajeTemporal->hide();
    auto *layout = new QVBoxLayout(pagina);
    layout->addWidget(Label8, 0, Qt::AlignHCenter);
    layout->addWidget(forma);
    layout->addWidget(MensajeTemporal, 0, Qt::AlignHCenter);
    layout->addStretch();
    return pagina;
}

// Returns the footer's layout without a parent; creaControles inserts it in the form's layout,
// which then owns it.
QLayout *FrmSeguimientoLegado::creaPie()
{
    creaFolioActual(Label10, LblConsultaFolio, LblMensajeAUsuario, QStringLiteral("Leyenda en tiempo de diseño"),
        CmdAsuntosEnTramite, this);
    boton(CmdAsuntosConcluidos, "CmdAsuntosConcluidos", QStringLiteral("Conc&lui."), this,
        QStringLiteral("Asuntos Concluidos"));
    // There is no screen of concluded matters to open.
    CmdAsuntosConcluidos->setEnabled(false);
    VELTA_CREA(CmdCambiarRegistro, this);
    VELTA_CREA(CmdCerrar, this);
    if (m_consulta) {
        CmdAsuntosEnTramite->hide();
        CmdAsuntosConcluidos->hide();
    }

    auto *datos = new QGridLayout;
    datos->addWidget(Label10, 0, 0);
    datos->addWidget(LblConsultaFolio, 0, 1);
    datos->addWidget(LblMensajeAUsuario, 1, 0, 1, 3);
    datos->setColumnStretch(2, 1);
    auto *pie = new QHBoxLayout;
    pie->addLayout(datos, 1);
    pie->addWidget(CmdAsuntosEnTramite, 0, Qt::AlignBottom);
    pie->addWidget(CmdAsuntosConcluidos, 0, Qt::AlignBottom);
    pie->addWidget(CmdCambiarRegistro);
    pie->addWidget(CmdCerrar);
    return pie;
}

// Signals of the input panel, the buttons and the zoom labels all meet here. The options and the
// check box use clicked, which Qt emits for the user's action and not for setChecked, so the code
// that displays a matter can set them without starting a handler.
void FrmSeguimientoLegado::conecta()
{
    // The leading :: names the class; inside this form the plain name is the member pointer of the
    // same name.
    connect(DatosCapturaInicial, &::DatosCapturaInicial::ExisteFolio, this, &FrmSeguimientoLegado::ExisteFolio);
    conectaPanel(m_sesion, DatosCapturaInicial, m_buscarReg, this);
    // The hint about the search key appears while the folio field has the focus and is wiped when
    // it leaves. Only the editing screen gives it.
    if (!m_consulta) {
        connect(DatosCapturaInicial, &::DatosCapturaInicial::FocoEnFolio, this,
            [this] { MuestraMensajeAUsuario(QStringLiteral("Presione [F2] para buscar folio.")); });
        connect(DatosCapturaInicial, &::DatosCapturaInicial::PierdeFocoFolio, this,
            [this] { MuestraMensajeAUsuario(QString()); });
    }
    connect(CmdAsuntosEnTramite, &QPushButton::clicked, this, &FrmSeguimientoLegado::CmdAsuntosEnTramite_Click);
    connect(CmdCambiarRegistro, &Botones::BotonControl::Click, this, &FrmSeguimientoLegado::CmdCambiarRegistro_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &FrmSeguimientoLegado::CmdCerrar_Click);
    connect(CmdAntecedentes, &QPushButton::clicked, this, &FrmSeguimientoLegado::CmdAntecedentes_Click);

    connect(CmdDarRespuesta, &QPushButton::clicked, this, [this] {
        FraRespuesta->show();
        FraRespuesta->setEnabled(true);
        LblFechaRespuesta->setText(FechaGeneral(FechaHoraServidor));
        TxtReferenciaDoctoRespuesta->setFocus();
    });
    // A change of decision by the user closes any response already open, since a response belongs
    // to an accepted matter.
    for (QRadioButton *opcion : {OptAsuntoAceptado, OptAsuntoRechazado}) {
        connect(opcion, &QRadioButton::clicked, this, [this] {
            FraRespuesta->hide();
            CmdDarRespuesta->setEnabled(false);
        });
    }
    connect(CmdNotificarAceptacionORechazo, &QPushButton::clicked, this,
        &FrmSeguimientoLegado::CmdNotificarAceptacionORechazo_Click);
    connect(CmdNotificarRespuesta, &QPushButton::clicked, this, &FrmSeguimientoLegado::CmdNotificarRespuesta_Click);
    connect(ChkConcluir, &QCheckBox::clicked, this, &FrmSeguimientoLegado::ChkConcluir_Click);
    connect(CmdConcluir, &QPushButton::clicked, this, &FrmSeguimientoLegado::CmdConcluir_Click);
    connect(CmdTramite, &QPushButton::clicked, this, &FrmSeguimientoLegado::CmdTramite_Click);
    // Both tabs have their own reactivation button but share one handler, which is why that
    // handler hides the two of them.
    connect(CmdReactivarAsunto0, &QPushButton::clicked, this, &FrmSeguimientoLegado::CmdReactivarAsunto_Click);
    connect(CmdReactivarAsunto1, &QPushButton::clicked, this, &FrmSeguimientoLegado::CmdReactivarAsunto_Click);
    connect(OptConcluirSP, &QRadioButton::clicked, this, &FrmSeguimientoLegado::OptConcluirSP_Click);
    connect(OptReturnar, &QRadioButton::clicked, this, &FrmSeguimientoLegado::OptReturnar_Click);
    connect(CmdAceptar, &Botones::BotonControl::Click, this, &FrmSeguimientoLegado::CmdAceptar_Click);
    // textEdited comes from the user's editing and not from setText, so code can change the text
    // without marking a date as chosen.
    connect(TxtEstablecerFechaVen, &QLineEdit::textEdited, this, [this] {
        // This flag, not the picker's content, decides whether a due date is sent. CmdDeshacer
        // takes the three changes back through cubreFechaVencimiento.
        FechaVencimientoElegida = true;
        TxtEstablecerFechaVen->hide();
        CmdDeshacer->show();
    });
    connect(CmdDeshacer, &QPushButton::clicked, this, &FrmSeguimientoLegado::cubreFechaVencimiento);
    // eventFilter sees the events of these widgets only: the zoom labels, the text boxes they
    // enlarge and the accept option. A new zoom label must be added here as well as in
    // muestraZoom.
    for (QWidget *w : std::initializer_list<QWidget *>{OptAsuntoAceptado, LblZoomAceptaRechaza, LblZoomRespuesta,
             LblZoomConclusion, LblZoomRespuestaSP, TxtComenAceptaRechazaTurno, TxtResumenRespuesta,
             TxtComenActEdoAsunto, TxtInstrucComenSec})
        w->installEventFilter(this);
}

// Reads the server's time, sets the panel's mode and fills the lists used for re-routing, then
// leaves the form with no matter shown.
void FrmSeguimientoLegado::carga()
{
    // Read once per form. It feeds the response date, the re-routing date first shown and the
    // proposed due date; the writing handlers read the clock again through ahora.
    FechaHoraServidor = FechaServidor(m_sesion.conexion());
    DatosCapturaInicial->Modo(m_consulta ? ModoSeguimiento::SeguimientoConsulta : ModoSeguimiento::Seguimiento);
    preparaPanel(m_sesion, DatosCapturaInicial);
    DatosFuncionario->LLenaComboFuncionario();
    CmbInstruccionAsunto->LLenaCmbClaveDescrip(QStringLiteral(
        "Select CveInstruccionAsunto, Descripcion From InstruccionAsunto Order By CveInstruccionAsunto"));
    CmbPrioridadAsunto->LLenaCmbClaveDescrip(
        QStringLiteral("Select CvePrioridadAsunto, Descripcion From PrioridadAsunto Order By CvePrioridadAsunto"));
    // Without a selection the text is expected to be empty, which is what CmdAceptar_Click checks
    // to demand an instruction and a priority.
    CmbInstruccionAsunto->QuitaSeleccion();
    CmbPrioridadAsunto->QuitaSeleccion();
    LblFechaReturno->setText(FechaCorta(FechaHoraServidor));

    const QString &salto2 = m_sesion.DobleSalto;
    // Composed once and shared by the handlers that ask before writing; the reactivation has its
    // own question.
    MensajeConfirmacion = m_sesion.Saludo
        + QStringLiteral("Esta a punto de cambiar el estado actual en el seguimiento a este asunto.") + salto2
        + QStringLiteral("No podrá deshacer esta accción.") + salto2 + QStringLiteral("¿Esta seguro de continuar?");

    // The tabs that depend on a matter stay hidden until ExisteFolio opens them. The range covers
    // both ends, so the enumerators between them must be consecutive.
    for (int i = DetalleDelTurno; i <= Plantillas; ++i)
        SSTSeguimiento->setTabVisible(i, false);
    if (!m_consulta)
        CmdCambiarRegistro->Enabled(false);
    CentraForma(m_sesion, this);
}

// The matter handed over is taken when the form is shown and not in the constructor, so a lookup
// that displays messages or tabs happens with the window already under way.
void FrmSeguimientoLegado::showEvent(QShowEvent *evento)
{
    DialogoSinCierre::showEvent(evento);
    tomaEntregado();
}

// Filters the matter handed over by the opener and passes it to the input panel. In the
// consultation one without ConsultaInmediata is dropped, and the form opens empty; the editing
// screen accepts either kind.
void FrmSeguimientoLegado::tomaEntregado()
{
    // The consultation screen takes only the routing screen's hand-over (the one looked up at once).
    if (m_consulta && m_entregado && !m_entregado->ConsultaInmediata)
        m_entregado.reset();
    // The namespace is written out because the plain name would find this member function and hide
    // the shared one.
    PiezasDeSeguimiento::tomaEntregado(m_entregado, DatosCapturaInicial, DatosCapturaInicial);
}

void FrmSeguimientoLegado::MuestraMensajeAUsuario(const QString &texto)
{
    LblMensajeAUsuario->setText(texto);
}

// Runs when the panel has found a folio. Tabs are hidden and controls reset before anything is
// read, so an early return or a failure cannot leave data of the previous matter in view. Then
// come the agreement, the area's follow-up and the special area's tab, in that order, because
// despliegaSP reads the agreement's area.
void FrmSeguimientoLegado::ExisteFolio()
{
    // Folio, year and the user's initials: folio 15 of 2024 opened by a user with initials ABC
    // shows "15/2024/ABC".
    LblConsultaFolio->setText(DatosCapturaInicial->Folio() + QLatin1Char('/') + DatosCapturaInicial->Anio()
        + QLatin1Char('/') + m_sesion.Iniciales);
    if (!m_consulta)
        CmdAsuntosEnTramite->setEnabled(false);
    for (int i = DetalleDelTurno; i <= Plantillas; ++i)
        SSTSeguimiento->setTabVisible(i, false);
    restableceSeguimiento();

    // A matter not yet routed has no agreement or follow-up to show, so it ends here with a
    // message and the tabs still hidden.
    if (esperaSerTurnado(DatosCapturaInicial)) {
        MuestraMensajeAUsuario(QStringLiteral("El asunto aún no ha sido turnado. Verifique. :("));
        return;
    }
    muestraAcuerdo(m_sesion, DatosCapturaInicial, DatosAcuerdo, LblFechaDeAcuerdo);
    SSTSeguimiento->setTabVisible(DetalleDelTurno, true);
    // Decided before the follow-up is read, so the letters remain available to this area even if
    // that query fails.
    if (m_sesion.CveArea == AreaDePlantillas)
        SSTSeguimiento->setTabVisible(Plantillas, true);
    CmdCambiarRegistro->Enabled(true);
    CmdCambiarRegistro->show();

    // A failure can come after some controls were filled, for instance when the special area's
    // query fails once the area's tab is complete. The handler therefore resets everything again
    // and hides both follow-up tabs, leaving the detail of the routing.
    try {
        despliegaSeguimiento(TKMSDatosSeguimiento(
            m_sesion.conexion(), {DatosCapturaInicial->ClaveMostrada(), std::nullopt, m_sesion.CveArea}));
        despliegaSP();
    } catch (const ErrorBD &e) {
        restableceSeguimiento();
        SSTSeguimiento->setTabVisible(SeguimientoArea, false);
        SSTSeguimiento->setTabVisible(SeguimientoSP, false);
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar el seguimiento del asunto.") + m_sesion.DobleSalto
                + e.numeroYTexto());
    }
}

// Every follow-up control back to its state before any matter: nothing of the matter shown before stays.
void FrmSeguimientoLegado::restableceSeguimiento()
{
    // The history is emptied along with the controls, because CmdAntecedentes_Click and the
    // wording of a new response both read it.
    m_vAntecedentes.clear();
    // Back to null, so CmdConcluir_Click skips its comparison of dates until a matter with a
    // response date is loaded.
    m_fechaRespuesta = QDateTime();
    for (QLabel *l : {LblFechaAceptaRechazaTurno, LblFechaRespuesta, LblFechaActEdoAsunto, LblFechaActEdoAsuntoSec})
        l->clear();
    for (TextoPlanoLimitado *t :
        {TxtComenAceptaRechazaTurno, TxtResumenRespuesta, TxtComenActEdoAsunto, TxtInstrucComenSec})
        t->clear();
    TxtReferenciaDoctoRespuesta->clear();
    TxtReferDoctoSecretaria->clear();
    // Clearing the index is not enough for an editable combo holding text that was typed or set by
    // setEditText, so the text is emptied too.
    CmbTipoRespuesta->setCurrentIndex(-1);
    CmbTipoRespuesta->setEditText(QString());
    CmbTipRespuesta->setCurrentIndex(-1);
    CmbTipRespuesta->setEditText(QString());
    // despliegaSeguimiento only marks the rejection when it finds one and relies on this default
    // for the other cases.
    OptAsuntoAceptado->setChecked(true);
    FraAceptaRechaza->setEnabled(true);
    CmdNotificarAceptacionORechazo->setEnabled(true);
    FraRespuesta->hide();
    FraRespuesta->setEnabled(true);
    CmdNotificarRespuesta->setEnabled(true);
    lblTipoRespuesta->hide();
    CmbTipoRespuesta->hide();
    CmbTipoRespuesta->setEnabled(true);
    FraEstadoAsunto->hide();
    FraEstadoAsunto->setEnabled(true);
    CmdConcluir->setEnabled(true);
    CmdTramite->setEnabled(true);
    FraTipoRespuesta->hide();
    // Qt does not let the marked button of an exclusive group be unmarked, so exclusivity is
    // lifted for the change and restored at once. Without this, the action or kind chosen for one
    // matter would remain marked for the next.
    for (QRadioButton *o :
        {OptFavorable, OptNoFavorable, OptFavorableSP, OptNoFavorableSP, OptConcluirSP, OptReturnar}) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    CmdReactivarAsunto0->hide();
    CmdReactivarAsunto1->hide();
    FraSeguimientoSP->setEnabled(true);
    // Neither action chosen, so the special area's tab as it first opens, the due date not chosen.
    FraInstrucComenSec->setTitle(QStringLiteral("Resumen de la respuesta:"));
    for (QWidget *w : std::initializer_list<QWidget *>{DatosFuncionario, FraInstrucPriorCopia, LblReferDoctoSecretaria,
             TxtReferDoctoSecretaria, LblReturno, LblFechaReturno, LblFechaVencimiento, DTPFechaVencimiento})
        w->show();
    for (QWidget *w : std::initializer_list<QWidget *>{FraTiporespuestaSP, CmbTipRespuesta, FraTipoRespuestaSP})
        w->hide();
    // Also clears FechaVencimientoElegida, so a due date chosen for one matter is not sent with
    // another.
    cubreFechaVencimiento();
    CmdAceptar->setVisible(!m_consulta);
    FraZoomDetalle->hide();
    FraZoomDetalleSP->hide();
}

// Fills the controls with what is stored and then opens the stage that the status calls for,
// leaving at the first case that applies: awaiting acceptance, accepted, response sent back,
// response awaiting conclusion, or concluded. It expects the screen as restableceSeguimiento
// leaves it, since it mostly shows or disables what differs from that state.
void FrmSeguimientoLegado::despliegaSeguimiento(const DatosSeguimiento &d)
{
    m_vAntecedentes = d.Antecedentes;
    m_fechaRespuesta = d.FechaRespuesta;
    const QString estatus = DatosCapturaInicial->CveEstatusSegui();
    const QString estatusAsunto = DatosCapturaInicial->CveEstatusAsunto();
    TxtComenAceptaRechazaTurno->setPlainText(d.ComenAceptaRechazaTurno);
    if (conFecha(d.FechaAceptaRechazaTurno))
        LblFechaAceptaRechazaTurno->setText(FechaGeneral(d.FechaAceptaRechazaTurno));
    TxtReferenciaDoctoRespuesta->setText(d.ReferDoctoRespuesta);
    TxtResumenRespuesta->setPlainText(d.ResumenRespuesta);
    if (conFecha(d.FechaRespuesta))
        LblFechaRespuesta->setText(FechaGeneral(d.FechaRespuesta));
    // Set as text and not by index, so a stored kind outside TiposDeRespuesta is still displayed.
    CmbTipoRespuesta->setEditText(tipoAMostrar(d.TipoDeRespuesta));
    TxtComenActEdoAsunto->setPlainText(d.ComenActEdoAsunto);
    if (conFecha(d.FechaActEdoAsunto))
        LblFechaActEdoAsunto->setText(FechaGeneral(d.FechaActEdoAsunto));
    if (d.AsuntoAceptado == AsuntoAceptado::No)
        OptAsuntoRechazado->setChecked(true);

    SSTSeguimiento->setTabVisible(SeguimientoArea, true);
    // The decision is open only while the matter is routed and has no answer about acceptance.
    // Both are needed: a rejected matter whose status were still TurnadoA keeps the frame
    // disabled.
    const bool porAceptar = estatus == EstatusSegui::TurnadoA && d.AsuntoAceptado == AsuntoAceptado::SinRespuesta;
    FraAceptaRechaza->setEnabled(porAceptar);
    if (porAceptar)
        return;
    CmdNotificarAceptacionORechazo->setEnabled(false);
    // An accepted matter starts its response blank; the empty strings replace whatever was loaded
    // a few steps above.
    if (estatus == EstatusSegui::Aceptado) {
        abreRespuesta(QString(), QString(), QString());
        return;
    }
    if (estatus == EstatusSegui::ConRespuesta && estatusAsunto == EstatusAsunto::TramitArea) {
        // The routing area sent the response back: it is corrected from what was stored.
        abreRespuesta(d.ReferDoctoRespuesta, d.ResumenRespuesta, tipoAMostrar(d.TipoDeRespuesta));
        return;
    }
    // The response is shown for reading in these three states, and only if a date or a summary
    // exists. A matter concluded without either keeps the response frame hidden instead of showing
    // an empty one.
    const bool respondido = estatus == EstatusSegui::ConRespuesta || estatus == EstatusSegui::ConcluidoA
        || estatus == EstatusSegui::ConcluidoS;
    if (respondido && (conFecha(d.FechaRespuesta) || !d.ResumenRespuesta.isEmpty())) {
        FraRespuesta->show();
        FraRespuesta->setEnabled(false);
        lblTipoRespuesta->show();
        CmbTipoRespuesta->show();
        // Provisional for a matter awaiting its conclusion: in the editing screen
        // ChkConcluir_Click enables the combo again further down, so the kind can be settled when
        // concluding.
        CmbTipoRespuesta->setEnabled(false);
    }
    if (estatus == EstatusSegui::ConRespuesta && estatusAsunto == EstatusAsunto::EnTramite) {
        FraEstadoAsunto->show();
        // The comment and date loaded above are discarded, because the conclusion about to be
        // written is a new one.
        TxtComenActEdoAsunto->clear();
        LblFechaActEdoAsunto->clear();
        // The editing screen starts with the conclusion itself; the consultation starts unchecked,
        // which puts the correction request, CmdTramite, in the comment's place.
        ChkConcluir->setChecked(!m_consulta);
        // Called by hand because setChecked does not emit clicked; without it the frame would keep
        // the visibility left by an earlier matter.
        ChkConcluir_Click();
        return;
    }
    // A matter concluded as ConcluidoA shows its conclusion disabled. With ConcluidoS the
    // conclusion is displayed by despliegaSP on the other tab, so here only the reactivation
    // button appears.
    if (estatus == EstatusSegui::ConcluidoA || estatus == EstatusSegui::ConcluidoS) {
        if (estatus == EstatusSegui::ConcluidoA) {
            FraEstadoAsunto->show();
            FraEstadoAsunto->setEnabled(false);
        }
        CmdReactivarAsunto0->show();
    }
}

// Opens the response frame for writing, blank for a matter just accepted or with the stored text
// for a response sent back. It restores the button and the combo too, because earlier steps may
// have disabled them.
void FrmSeguimientoLegado::abreRespuesta(const QString &referencia, const QString &resumen, const QString &tipo)
{
    TxtReferenciaDoctoRespuesta->setText(referencia);
    TxtResumenRespuesta->setPlainText(resumen);
    // Shows the same moment that CmdNotificarRespuesta_Click later stores as the response's date.
    LblFechaRespuesta->setText(FechaGeneral(FechaHoraServidor));
    CmdNotificarRespuesta->setEnabled(true);
    lblTipoRespuesta->show();
    CmbTipoRespuesta->show();
    CmbTipoRespuesta->setEnabled(true);
    CmbTipoRespuesta->setEditText(tipo);
    FraRespuesta->show();
    FraRespuesta->setEnabled(true);
}

// Opens the special area's tab for writing while the matter is routed or accepted, and for reading
// once it is concluded as ConcluidoS. With other statuses the tab stays as ExisteFolio left it,
// hidden.
void FrmSeguimientoLegado::despliegaSP()
{
    const QString estatus = DatosCapturaInicial->CveEstatusSegui();
    // Two conditions: the agreement must be addressed to the user's own area, and that area must
    // be of type TipoAreaSP. The comparison comes first and needs no query, so the type is looked
    // up only for the user's own matters.
    if (DatosAcuerdo->CveArea() != m_sesion.CveArea
        || TKMSTipoArea(m_sesion.conexion(), m_sesion.CveArea) != Valores::TipoAreaSP)
        return;
    if (estatus == EstatusSegui::TurnadoA || estatus == EstatusSegui::Aceptado) {
        SSTSeguimiento->setTabVisible(SeguimientoSP, true);
        return;
    }
    if (estatus == EstatusSegui::ConcluidoS) {
        const DatosSeguimientoSP d = TKMSDatosSeguimientoSP(m_sesion.conexion(), DatosCapturaInicial->ClaveMostrada());
        TxtInstrucComenSec->setPlainText(d.InstrucComenSec);
        TxtReferDoctoSecretaria->setText(d.ReferDoctoSecretaria);
        if (conFecha(d.FechaActEdoAsuntoSec))
            LblFechaActEdoAsuntoSec->setText(FechaGeneral(d.FechaActEdoAsuntoSec));
        // Disabling the frame disables its children, so the stored conclusion can be read but not
        // changed.
        FraSeguimientoSP->setEnabled(false);
        CmdAceptar->hide();
        SSTSeguimiento->setTabVisible(SeguimientoSP, true);
        if (!m_consulta)
            CmdReactivarAsunto1->show();
    }
}

// Switches between concluding and asking for a correction, which share one place in the frame.
// Checked shows the comment and the kind of response, as options in the consultation or as a combo
// with CmdConcluir in the editing screen; unchecked shows CmdTramite. It also serves as a refresh
// for despliegaSeguimiento.
void FrmSeguimientoLegado::ChkConcluir_Click()
{
    const bool concluir = ChkConcluir->isChecked();
    if (m_consulta) {
        FraTipoRespuesta->setVisible(concluir);
    } else {
        lblTipoRespuesta->setVisible(concluir);
        CmbTipoRespuesta->setVisible(concluir);
        CmbTipoRespuesta->setEnabled(concluir);
        CmdConcluir->setVisible(concluir);
    }
    TxtComenActEdoAsunto->setVisible(concluir);
    LblComentario->setVisible(concluir);
    CmdTramite->setVisible(!concluir);
    // A request already stored leaves the button disabled, so coming back to it enables it again.
    if (!concluir)
        CmdTramite->setEnabled(true);
}

// Leaves the controls a conclusion needs, the summary, the kind and the reference, and hides those
// of the re-routing.
void FrmSeguimientoLegado::OptConcluirSP_Click()
{
    FraInstrucComenSec->show();
    FraInstrucComenSec->setTitle(QStringLiteral("Resumen de la respuesta"));
    DatosFuncionario->hide();
    FraInstrucPriorCopia->hide();
    if (m_consulta) {
        FraTipoRespuestaSP->show();
    } else {
        FraTiporespuestaSP->show();
        CmbTipRespuesta->show();
    }
    LblReferDoctoSecretaria->show();
    TxtReferDoctoSecretaria->show();
    // The cover and CmdDeshacer are hidden with the picker but the chosen flag is not touched.
    // That has no effect here: the conclusion sends no due date, and OptReturnar_Click clears the
    // flag when the user goes back.
    for (QWidget *w : std::initializer_list<QWidget *>{
             LblReturno, LblFechaReturno, LblFechaVencimiento, DTPFechaVencimiento, TxtEstablecerFechaVen, CmdDeshacer})
        w->hide();
}

// Counterpart of OptConcluirSP_Click: the same text box now holds the instruction, and the
// official, instruction, priority and due date take the place of the kind and the reference.
void FrmSeguimientoLegado::OptReturnar_Click()
{
    FraInstrucComenSec->setTitle(QStringLiteral("Instrucción"));
    DatosFuncionario->show();
    FraInstrucPriorCopia->show();
    FraTiporespuestaSP->hide();
    CmbTipRespuesta->hide();
    FraTipoRespuestaSP->hide();
    LblReturno->show();
    LblFechaReturno->show();
    LblFechaVencimiento->show();
    DTPFechaVencimiento->show();
    DTPFechaVencimiento->setEnabled(true);
    // Proposes three days after the time read when the form opened: 30 January gives 2 February.
    // The proposal is sent only if the user lifts the cover.
    DTPFechaVencimiento->setDateTime(FechaHoraServidor.addDays(3));
    LblReferDoctoSecretaria->hide();
    TxtReferDoctoSecretaria->hide();
    // The cover back over the picker means no due date chosen: the picker's date no longer counts, so it is
    // never sent while the screen shows the cover.
    cubreFechaVencimiento();
}

// Returns the due date to not chosen. The flag and the cover change together here, so the screen
// never shows a cover over a date that would be sent.
void FrmSeguimientoLegado::cubreFechaVencimiento()
{
    FechaVencimientoElegida = false;
    TxtEstablecerFechaVen->show();
    // The cover and the picker occupy the same grid cell, so the stacking order decides which one
    // is seen and receives the click.
    TxtEstablecerFechaVen->raise();
    CmdDeshacer->hide();
}

void FrmSeguimientoLegado::CmdAsuntosEnTramite_Click()
{
    abreAsuntosEnTramite(m_sesion, DatosCapturaInicial, this, false);
}

// Leaves the current matter and prepares the form for another folio. It is also the action that
// muestraFallaAlAlmacenar hands to the panel for a matter changed elsewhere, so it must work
// without a button having been pressed.
void FrmSeguimientoLegado::CmdCambiarRegistro_Click()
{
    // Selected before the others are hidden; hiding the current tab would make Qt choose another
    // by itself.
    SSTSeguimiento->setCurrentIndex(DatosDelAsunto);
    if (m_consulta)
        CmdCambiarRegistro->hide();
    else
        CmdCambiarRegistro->Enabled(false);
    limpiaPanel(m_sesion, DatosCapturaInicial);
    if (!m_consulta)
        CmdAsuntosEnTramite->setEnabled(true);
    for (int i = DetalleDelTurno; i <= Plantillas; ++i)
        SSTSeguimiento->setTabVisible(i, false);
    // Nothing of the matter left is kept for the next one.
    restableceSeguimiento();
    DatosCapturaInicial->setFocus();
}

void FrmSeguimientoLegado::CmdCerrar_Click()
{
    delete m_buscarReg;
    reject();
}

void FrmSeguimientoLegado::CmdAntecedentes_Click()
{
    // Shows the text loaded with the matter, without another query. The viewer is a local object,
    // so it ends with this handler.
    FrmAntecedentesRechazo visor(m_sesion, m_vAntecedentes, this);
    MuestraModal(m_sesion, &visor);
}

// Each of the two tabs has its own zoom frame. The label is offered to both lists and appears in
// just one of them, which settles the text to enlarge, the frame's title and the frame to open.
void FrmSeguimientoLegado::muestraZoom(QLabel *etiquetaZoom)
{
    PiezasDeSeguimiento::muestraZoom(etiquetaZoom,
        {{LblZoomAceptaRechaza, TxtComenAceptaRechazaTurno, "Detalle de la aceptación o rechazo:"},
            {LblZoomRespuesta, TxtResumenRespuesta, "Detalle de la respuesta:"},
            {LblZoomConclusion, TxtComenActEdoAsunto, "Detalle de la conclusión:"}},
        FraZoomDetalle, TxtZoomDetalle);
    PiezasDeSeguimiento::muestraZoom(etiquetaZoom,
        {{LblZoomRespuestaSP, TxtInstrucComenSec, "Detalle de la respuesta:"}}, FraZoomDetalleSP, TxtZoomDetalleSP);
}

// The shared helper reacts to the zoom labels and to the text boxes; the event then follows the
// base class, whose answer alone decides whether it is stopped.
bool FrmSeguimientoLegado::eventFilter(QObject *objeto, QEvent *evento)
{
    atiendeEvento(objeto, evento, [this](QLabel *etiqueta) { muestraZoom(etiqueta); }, OptAsuntoAceptado,
        TxtComenAceptaRechazaTurno, {{FraZoomDetalle, TxtZoomDetalle}, {FraZoomDetalleSP, TxtZoomDetalleSP}});
    return DialogoSinCierre::eventFilter(objeto, evento);
}

// Asks first and reads the clock afterwards, so the time stored is not aged by how long the user
// took to answer. An empty result means either a refusal or a failed reading, already reported;
// callers simply return.
std::optional<QDateTime> FrmSeguimientoLegado::confirmaYLeeHora()
{
    if (Pregunta(m_sesion.prompts(), MensajeConfirmacion) != Valores::Si)
        return std::nullopt;
    return ahora();
}

// Takes the time from the server at the moment of writing and not from FechaHoraServidor, which
// dates from the form's opening. A database error is shown here and becomes an empty result.
std::optional<QDateTime> FrmSeguimientoLegado::ahora()
{
    try {
        return FechaServidor(m_sesion.conexion());
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return std::nullopt;
    }
}

// Single path for writes. It returns true when the procedure ended without ErrorBD; otherwise the
// error is shown and it returns false, and callers must then leave without locking their controls
// as if stored. Exceptions of other types pass through.
bool FrmSeguimientoLegado::almacena(const std::function<void()> &escritura)
{
    try {
        escritura();
        return true;
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return false;
    }
}

// Reports the error and then lets the panel decide from it whether the matter must be read again.
void FrmSeguimientoLegado::muestraFallaAlAlmacenar(const ErrorBD &error)
{
    MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmaceno, error));
    // Another workstation moved the matter: it is shown as it now stands.
    DatosCapturaInicial->ConsultaNuevamenteSiFueModificado(error, [this] { CmdCambiarRegistro_Click(); });
}

// Gives the kind of a conclusion for the area's tab, or for the special area's when sp is true;
// empty means nothing was chosen, and callers refuse it. The consultation reads the option
// buttons. The editing screen reads the combo's text, where anything other than Favorable, if not
// empty, yields NoFavorable.
QString FrmSeguimientoLegado::tipoDeConclusion(bool sp) const
{
    if (m_consulta) {
        QRadioButton *si = sp ? OptFavorableSP : OptFavorable;
        QRadioButton *no = sp ? OptNoFavorableSP : OptNoFavorable;
        if (si->isChecked())
            return TipoDeRespuesta::Favorable;
        return no->isChecked() ? TipoDeRespuesta::NoFavorable : QString();
    }
    const QString texto = (sp ? CmbTipRespuesta : CmbTipoRespuesta)->currentText();
    if (texto.isEmpty())
        return {};
    return texto == TipoDeRespuesta::Favorable ? TipoDeRespuesta::Favorable : TipoDeRespuesta::NoFavorable;
}

// Stores the acceptance or rejection, for which a comment is compulsory in both cases. A rejection
// ends the work on this frame; an acceptance may continue straight into the response.
void FrmSeguimientoLegado::CmdNotificarAceptacionORechazo_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (TxtComenAceptaRechazaTurno->toPlainText().isEmpty()) {
        MensajeError(prompts,
            m_sesion.Saludo
                + QStringLiteral(
                    "Es necesario proporcionar una breve descripción de la aceptación o rechazo del asunto. ;)"));
        return;
    }
    const auto momento = confirmaYLeeHora();
    if (!momento)
        return;
    const bool rechazo = OptAsuntoRechazado->isChecked();
    LblFechaAceptaRechazaTurno->setText(FechaGeneral(*momento));
    ParametrosTKMUAceptaRechaza p{DatosCapturaInicial->ClaveMostrada(), *momento,
        TxtComenAceptaRechazaTurno->toPlainText(), rechazo, m_sesion.CveUsuario, *momento};
    // The transition carries the statuses of the move, and the new follow-up status is taken from
    // it after the write, so the screen and the database use the same source.
    p.Transicion = rechazo ? Transiciones::RechazoLegado : Transiciones::AceptacionLegado;
    p.MarcaEntregaFisica = !rechazo;
    // Only a rejection adds to the history here. For an area named Archivo on 5 March 2024 the
    // entry reads "Archivo rechazó el asunto, (05/03/2024): " followed by the comment.
    if (rechazo)
        p.EntradaAntecedentes = m_sesion.NombreArea + QStringLiteral(" rechazó el asunto, (") + fechaCorta(*momento)
            + QStringLiteral("): ") + TxtComenAceptaRechazaTurno->toPlainText();
    if (!almacena([&] { TKMUAceptaRechaza(m_sesion.conexion(), p); }))
        return;
    // Done after the write succeeded, so that the agreement panel does not show a status that was
    // never stored.
    DatosAcuerdo->CveEstatusSegui(p.Transicion->estatusSegui);
    if (rechazo) {
        FraAceptaRechaza->setEnabled(false);
        FraRespuesta->hide();
        return;
    }
    CmdNotificarAceptacionORechazo->setEnabled(false);
    FraAceptaRechaza->setEnabled(false);
    // The acceptance is already stored when this is asked. Answering no only leaves the response
    // for later, when despliegaSeguimiento opens it for the accepted matter.
    if (Pregunta(prompts,
            QStringLiteral("Ha aceptado el turno.") + m_sesion.DobleSalto
                + QStringLiteral("¿Desea proporcionar una respuesta del asunto en éste momento?"))
        != Valores::Si)
        return;
    abreRespuesta(QString(), QString(), QString());
}

// Stores the response, new or corrected, together with its line in the history. Only the summary
// is compulsory; the reference and the kind may go empty.
void FrmSeguimientoLegado::CmdNotificarRespuesta_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (TxtResumenRespuesta->toPlainText().isEmpty()) {
        MensajeError(prompts,
            m_sesion.Saludo + QStringLiteral("Es necesario proporcionar una breve descripción de la respuesta. ;)"));
        return;
    }
    const auto momento = confirmaYLeeHora();
    if (!momento)
        return;
    const QString resumen = TxtResumenRespuesta->toPlainText();
    // A history consisting of exactly one blank gets a space before the parenthesis, any other
    // content does not. The difference is only in spacing.
    const QString enlace = m_vAntecedentes == QLatin1String(" ") ? QStringLiteral(" dió respuesta, (")
                                                                 : QStringLiteral(" dió respuesta,(");
    // The response's date is FechaHoraServidor, the one abreRespuesta put on the label, while
    // momento is the time of this write. The fields are given by position, so two values of the
    // same type can be swapped without a compiler error.
    ParametrosTKMUDatosRespuesta p{DatosCapturaInicial->ClaveMostrada(), TxtReferenciaDoctoRespuesta->text(),
        FechaHoraServidor, resumen, m_sesion.CveUsuario, *momento, tipoAGuardar(CmbTipoRespuesta->currentText())};
    p.Transicion = Transiciones::RespuestaLegado;
    p.EntradaAntecedentes = m_sesion.NombreArea + enlace + fechaCorta(*momento) + QStringLiteral("): ") + resumen;
    // Marks a correction: the matter already had a response and had been returned to the area, the
    // same pair of statuses under which despliegaSeguimiento opens the stored response for
    // editing.
    p.DesdeTramiteArea = DatosCapturaInicial->CveEstatusSegui() == EstatusSegui::ConRespuesta
        && DatosCapturaInicial->CveEstatusAsunto() == EstatusAsunto::TramitArea;
    if (!almacena([&] { TKMUDatosRespuesta(m_sesion.conexion(), p); }))
        return;
    CmdNotificarRespuesta->setEnabled(false);
    FraRespuesta->setEnabled(false);
    // Needed apart from the frame, because the combo is not its child.
    CmbTipoRespuesta->setEnabled(false);
}

// Concludes the matter from the area's tab. It checks the date, then the comment, then the kind,
// and only afterwards asks for confirmation, so the user is not asked about something that would
// be refused.
void FrmSeguimientoLegado::CmdConcluir_Click()
{
    Prompts &prompts = m_sesion.prompts();
    // The clock is read before the question here, since the first check needs it; that same moment
    // is the one stored.
    const auto momento = ahora();
    if (!momento)
        return;
    // A conclusion cannot precede its response: with a response at 10:00 and the server at 09:00
    // of the same day it is refused, and equal times are accepted. Without a response date there
    // is nothing to compare.
    if (conFecha(m_fechaRespuesta) && m_fechaRespuesta > *momento) {
        MensajeError(prompts,
            m_sesion.PrefijoMensaje
                + QStringLiteral("La fecha de conclusión no puede ser menor que la fecha de respuesta. :("));
        return;
    }
    if (TxtComenActEdoAsunto->toPlainText().isEmpty()) {
        MensajeError(prompts,
            m_sesion.Saludo
                + QStringLiteral("Es necesario proporcionar una breve descripción de la conclusión del asunto."));
        return;
    }
    const QString tipo = tipoDeConclusion(false);
    if (tipo.isEmpty()) {
        MensajeError(prompts,
            m_sesion.PrefijoMensaje
                + QStringLiteral(
                    "Es necesario seleccionar si es favorable o no la respuesta de conclusión del asunto. :("));
        return;
    }
    if (Pregunta(prompts, MensajeConfirmacion) != Valores::Si)
        return;
    LblFechaActEdoAsunto->setText(FechaGeneral(*momento));
    ParametrosTKMUDatosConclusion p{DatosCapturaInicial->ClaveMostrada(), *momento, TxtComenActEdoAsunto->toPlainText(),
        tipo, m_sesion.CveUsuario, *momento};
    p.Transicion = Transiciones::ConclusionLegado;
    if (!almacena([&] { TKMUDatosConclusion(m_sesion.conexion(), p); }))
        return;
    // The frame is locked until the matter is displayed again, which prevents a second conclusion
    // from this view.
    CmdConcluir->setEnabled(false);
    FraEstadoAsunto->setEnabled(false);
}

// Sends the response back to be corrected or completed. Both screens share it, and they differ in
// the number passed after the comment: 150 in the consultation, 300 in the editing screen.
void FrmSeguimientoLegado::CmdTramite_Click()
{
    const auto momento = confirmaYLeeHora();
    if (!momento)
        return;
    LblFechaActEdoAsunto->setText(FechaGeneral(*momento));
    if (!almacena([&] {
            TKMUDatosTramite(m_sesion.conexion(),
                {DatosCapturaInicial->ClaveMostrada(), *momento, TxtComenActEdoAsunto->toPlainText(),
                    m_consulta ? 150 : 300, m_sesion.CveUsuario, *momento});
        }))
        return;
    CmdTramite->setEnabled(false);
    FraEstadoAsunto->setEnabled(false);
}

// Reopens a concluded matter from either tab. The status passed is the one on display, which tells
// the procedure what kind of conclusion it is undoing.
void FrmSeguimientoLegado::CmdReactivarAsunto_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (Pregunta(prompts,
            m_sesion.Saludo + QStringLiteral("Se activará nuevamente el asunto para darle seguimiento.")
                + m_sesion.DobleSalto + QStringLiteral("¿Desea continuar?"))
        != Valores::Si) {
        MensajeInformativo(prompts, QStringLiteral("El asunto ha quedado intacto. ;)"));
        return;
    }
    const auto momento = ahora();
    if (!momento)
        return;
    if (!almacena([&] {
            TKMUReActivarAsunto(m_sesion.conexion(),
                {DatosCapturaInicial->ClaveMostrada(), DatosCapturaInicial->CveEstatusSegui(), m_sesion.CveUsuario,
                    *momento});
        }))
        return;
    // Both are hidden whichever was pressed. The rest of the screen keeps showing the matter as it
    // was read, until the folio is consulted again.
    CmdReactivarAsunto0->hide();
    CmdReactivarAsunto1->hide();
    MuestraMensajeAUsuario(QStringLiteral("El asunto ha sido reactivado correctamente. ;)"));
}

// Stores the special area's action, a conclusion or a re-routing to another official. Requirements
// particular to each action are checked first, then the common text and its length, and after the
// confirmation a single almacena call runs the matching procedure.
void FrmSeguimientoLegado::CmdAceptar_Click()
{
    Prompts &prompts = m_sesion.prompts();
    // The prefix is kept in the session and prefijo refers to it, so it must be assigned before
    // the messages below are built.
    m_sesion.PrefijoMensaje
        = m_sesion.Saludo + QStringLiteral("No es posible procesar el registro.") + m_sesion.DobleSalto;
    const QString &prefijo = m_sesion.PrefijoMensaje;
    // Anything other than a marked OptConcluirSP follows the re-routing path, including no option
    // marked, which then has to pass the checks on official, instruction and priority.
    const bool concluir = OptConcluirSP->isChecked();
    const QString tipo = tipoDeConclusion(true);
    if (concluir) {
        if (tipo.isEmpty()) {
            MensajeError(prompts,
                prefijo
                    + QStringLiteral(
                        "Es necesario seleccionar si es favorable o no la respuesta de conclusión del asunto. :("));
            return;
        }
    } else if (DatosFuncionario->CveArea().isEmpty()) {
        MensajeError(prompts,
            prefijo + QStringLiteral("Es necesario seleccionar el funcionario al que se re-turnará el asunto. :("));
        return;
    } else if (CmbInstruccionAsunto->Text().isEmpty()) {
        MensajeError(prompts, prefijo + QStringLiteral("Es necesario seleccionar la instrución para el asunto. :("));
        return;
    } else if (CmbPrioridadAsunto->Text().isEmpty()) {
        MensajeError(
            prompts, prefijo + QStringLiteral("Es necesario seleccionar la prioridad de atención para el asunto. :("));
        return;
    }
    if (TxtInstrucComenSec->toPlainText().isEmpty()) {
        MensajeError(prompts,
            prefijo
                + QStringLiteral("Es necesario proporcionar la instrucción o resumen de la respuesta para el"
                                 " seguimiento adecuado del asunto :("));
        return;
    }
    // The conclusion's summary is stored up to 500 characters, the re-routing's instruction up to 300.
    const int cabe = concluir ? 500 : 300;
    // The text box itself takes up to 500, so only a re-routing can normally fail here: 350
    // characters fit a conclusion but are refused as an instruction.
    if (TxtInstrucComenSec->toPlainText().size() > cabe) {
        MensajeError(prompts,
            prefijo
                + QStringLiteral("La instrucción o resumen de la respuesta admite a lo más %1 caracteres. :(")
                      .arg(cabe));
        return;
    }
    if (Pregunta(prompts, MensajeConfirmacion) != Valores::Si)
        return;
    // Compares the area that holds the agreement with the one just chosen. It applies to
    // re-routing only, as a conclusion has no destination.
    if (!concluir && DatosAcuerdo->CveArea() == DatosFuncionario->CveArea()) {
        MensajeError(prompts, QStringLiteral("No es posible returnar el asunto a la misma área. Verifique. ;("));
        return;
    }
    const auto momento = ahora();
    if (!momento)
        return;
    const ClaveAsunto clave = DatosCapturaInicial->ClaveMostrada();
    // Taken from the panel before the write, so the procedure receives the status the user was
    // looking at.
    const QString estatus = DatosCapturaInicial->CveEstatusSegui();
    LblFechaActEdoAsuntoSec->setText(FechaGeneral(*momento));
    if (!almacena([&] {
            if (concluir) {
                TKMUDatosConclusionKOR(m_sesion.conexion(),
                    {clave, estatus, *momento, TxtInstrucComenSec->toPlainText(), tipo, m_sesion.CveUsuario, *momento,
                        TxtReferDoctoSecretaria->text()});
            } else {
                LblFechaReturno->setText(FechaGeneral(*momento));
                // Only the picker's day is used, set at midnight: a picker at 13 March 15:20 sends
                // 13 March 00:00. With the cover in place FechaNula goes instead, which conFecha
                // treats as no date.
                const QDateTime vence = FechaVencimientoElegida ? QDateTime(DTPFechaVencimiento->date(), QTime(0, 0))
                                                                : Fechas::FechaNula();
                // The values go by position, and several of them are moments of the same type, so
                // their order must follow the parameter structure exactly.
                TKMUDatosReturno(m_sesion.conexion(),
                    {clave, estatus, vence, DatosFuncionario->CveFuncionario(), DatosFuncionario->CveCargo(),
                        DatosFuncionario->CveArea(), DatosFuncionario->CveDependencia(), CmbInstruccionAsunto->Clave(1),
                        CmbPrioridadAsunto->Clave(1), TxtInstrucComenSec->toPlainText(), *momento, *momento,
                        m_sesion.CveUsuario, *momento});
            }
        }))
        return;
    MuestraMensajeAUsuario(QStringLiteral("El registro se almacenó correctamente. ;)"));
    // The button goes and the frame is locked, so the action cannot be stored twice;
    // restableceSeguimiento brings both back for the next matter.
    CmdAceptar->hide();
    FraSeguimientoSP->setEnabled(false);
}

// Generates one letter. The data is copied from the screen first, then GeneraDocumento receives
// the template's name and a callback that fills the document with LlenaCarta.
void FrmSeguimientoLegado::CmdPlantilla_Click(CartaSeguimiento carta)
{
    MensajeTemporal->LeyendaProceso(QStringLiteral("Generando plantilla..."));
    // The generation runs inside this handler and keeps the event loop waiting, so the notice has
    // to be painted now or it would not be seen.
    MensajeTemporal->muestraAhora();
    const DatosCarta datos = datosDeCarta();
    // The cause is kept and shown after the notice is hidden, so that the error message does not
    // appear over a text saying that work is in progress.
    QString falla;
    try {
        // The letter bears the workstation's current date, unlike the stored moments, which come
        // from the server.
        GeneraDocumento(m_sesion, QString::fromLatin1(Definicion(carta).plantilla),
            [&](PlantillaWord &documento) { LlenaCarta(documento, carta, datos, QDate::currentDate()); });
    } catch (const ErrorPlantilla &e) {
        falla = e.causa();
    }
    MensajeTemporal->hide();
    if (!falla.isEmpty())
        MensajeErrorWord(m_sesion.prompts(), falla);
}

// Copies into a plain structure everything a letter may use, so LlenaCarta depends on no control.
// A field added to DatosCarta must be filled here too, or it reaches the letters empty.
DatosCarta FrmSeguimientoLegado::datosDeCarta() const
{
    // As in conecta, the leading :: reaches the classes, whose names the members hide; the
    // references only shorten the copying.
    const ::DatosCapturaInicial &c = *DatosCapturaInicial;
    const ::DatosAcuerdo &a = *DatosAcuerdo;
    DatosCarta d;
    d.Folio = c.Folio();
    d.Anio = c.Anio();
    d.ReferenciaAsunto = c.ReferenciaAsunto();
    d.NombreSuscriptor = c.NombreSuscriptor();
    d.CargoSuscriptor = c.CargoSuscriptor();
    d.DependenciaSuscriptor = c.DependenciaSuscriptor();
    d.GeneroSuscriptor = c.GeneroSuscriptor();
    d.MunicipioSuscriptor = c.MunicipioSuscriptor();
    d.LocalidadSuscriptor = c.LocalidadSuscriptor();
    d.NombreInteresado = c.NombreInteresado();
    d.MunicipioInteresado = c.MunicipioInteresado();
    d.LocalidadInteresado = c.LocalidadInteresado();
    d.TipoDocto = c.TipoDocto();
    d.GeneroDocto = c.GeneroDocto();
    d.FechaEmision = c.FechaEmision();
    d.FechaRecepcion = c.FechaRecepcion();
    d.DiaDeRecepcion = c.DiaDeRecepcion();
    d.FechaEnvioALaUAS = c.FechaEnvioALaUAS();
    d.CategoriaAsunto = c.CategoriaAsunto();
    d.TipoAsunto = c.TipoAsunto();
    d.OrigenDocto = c.OrigenDocto();
    d.ResumenAsunto = c.ResumenAsunto();
    // From here the values belong to the agreement, as muestraAcuerdo loaded it in ExisteFolio
    // before the Plantillas tab could be opened.
    d.NombreFuncionario = a.NombreFuncionario();
    d.DescripCargo = a.DescripCargo();
    d.NombreDependencia = a.NombreDependencia();
    d.Domicilio = a.Domicilio();
    d.Telefono = a.Telefono();
    d.CveInstruccionAsunto = a.CveInstruccionAsunto();
    d.InstruccionAsunto = a.InstruccionAsunto();
    d.PrioridadAsunto = a.PrioridadAsunto();
    d.FechaDeAcuerdo = a.FechaDeAcuerdo();
    d.Indicacion = a.Indicacion();
    d.Iniciales = m_sesion.Iniciales;
    d.NombreTitularEnt = m_sesion.NombreTitularEnt;
    d.NombreSecretarioTit = m_sesion.NombreSecretarioTit;
    return d;
}
