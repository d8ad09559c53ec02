/*
 * Runs the dialog in which an area follows one matter through to its end. A folio found in the
 * header panel enters at ExisteFolio, which hides the previous matter and has the agreement panel
 * show its data; that panel's signal leads to AlDesplegarDatosAcuerdo, which reads the stored
 * follow-up and chooses what to offer. An ordinary area accepts, answers and concludes, in that
 * order; an area with internal areas instead writes a complement, marks the matter as attended or
 * declines it. The button handlers write through procedure calls and open the next step only once
 * the call has returned without ErrorBD. The status kept in the agreement panel and the flags
 * AsuntoReactivado and m_complementoBloqueado carry the state from one step to the next.
 */
#include "followup/FrmSeguimientoAsunto.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/DatosAcuerdo.h"
#include "controls/DatosCapturaInicial.h"
#include "controls/FrmBuscarReg.h"
#include "controls/PiezasDeSeguimiento.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Seguimiento.h"
#include "db/procedures/SeguimientoAreasInternas.h"
#include "db/procedures/Turnos.h"
#include "platform/Controles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

using namespace PiezasDeSeguimiento;

namespace {

// The kinds of response, items 0 to 3 of every list of them.
const QStringList TiposDeRespuesta = {TipoDeRespuesta::Favorable, TipoDeRespuesta::NoFavorable,
    TipoDeRespuesta::ParcialFavorable, TipoDeRespuesta::NoAplica};

QComboBox *llenaTipos(QComboBox *lista)
{
    lista->addItems(TiposDeRespuesta);
    // Adding items to an empty combo box selects the first one, so without this reset Favorable
    // would look chosen. The handlers read an index below 0 as "no kind chosen yet".
    lista->setCurrentIndex(-1);
    return lista;
}

// A caption over its box, in a column.
void agregaConTitulo(QVBoxLayout *columna, const QString &titulo, QWidget *caja, QWidget *padre)
{
    columna->addWidget(creaEtiqueta(titulo, caja, padre));
    columna->addWidget(caja);
}

// A template because the one-line and the several-line boxes each declare their own setReadOnly,
// with no common base that offers it. Read-only rather than disabled, so that the text can still
// be selected, copied and scrolled.
template <typename Caja> Caja *soloLectura(Caja *caja)
{
    caja->setReadOnly(true);
    return caja;
}

// The item of a stored kind of response, -1 for an empty or unknown one.
int indiceDeTipo(const QString &tipo)
{
    // The match is exact, case included. The position found serves directly as the combo index
    // because llenaTipos adds the items in this same order: ParcialFavorable, the third of the
    // list, gives 2.
    return int(TiposDeRespuesta.indexOf(tipo));
}

// What the status labels under the tabs show.
const QString EstatusPendiente = QStringLiteral("PENDIENTE");
const QString EstatusAtendido = QStringLiteral("ATENDIDO");
const QString EstatusConcluido = QStringLiteral("CONCLUIDO");

// Concluded counts as attended too, so despliegaAreasInternas closes the follow-up of the internal
// area for both statuses.
bool esAtendido(const QString &estatus)
{
    return estatus == EstatusAsunto::Atendido || estatus == EstatusAsunto::Concluido;
}

} // namespace

// The three calls depend on their order: conecta needs the widgets that creaControles builds, and
// carga sets states that the connected slots react to. The matter handed over in entregado is only
// kept here; its lookup waits for showEvent.
FrmSeguimientoAsunto::FrmSeguimientoAsunto(
    Sesion &sesion, QWidget *padre, ModoSeguimiento modo, std::optional<AsuntoEntregado> entregado)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
    , m_modo(modo)
    , m_entregado(std::move(entregado))
{
    setObjectName(QStringLiteral("FrmSeguimientoAsunto"));
    setWindowTitle(QStringLiteral("Seguimiento del asunto"));
    creaControles();
    conecta();
    carga();
}

FrmSeguimientoAsunto::~FrmSeguimientoAsunto()
{
    delete m_buscarReg;
}

void FrmSeguimientoAsunto::creaControles()
{
    creaPestanias(
        m_sesion, SSTSeguimiento, DatosCapturaInicial, DatosAcuerdo, QStringLiteral("Detalle del Turno"), this);
    // The order of these calls must agree with the constants Seguimiento, SeguimientoAreaInt and
    // OpcionesSegui, which are used as tab indexes. A page inserted between them would make
    // setTabVisible and the currentIndex tests act on the wrong page. Two tabs carry the same
    // caption because a display shows one or the other, according to AreaHabilitada.
    SSTSeguimiento->addTab(creaPestaniaSeguimiento(), QStringLiteral("Seguimiento"));
    SSTSeguimiento->addTab(creaPestaniaSeguimientoAreaInt(), QStringLiteral("Seguimiento"));
    SSTSeguimiento->addTab(creaPestaniaOpciones(), QStringLiteral("Opciones de Segui."));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTSeguimiento, 1);
    layout->addLayout(creaPie());

    // Enter moves on, except in the panel's keys (its lookup) and in the boxes of several lines (a new line).
    for (QWidget *caja : std::initializer_list<QWidget *>{TxtComenAceptaRechazaTurno, TxtResumenRespuesta,
             TxtComenActEdoAsunto, TxtZoomDetalle, TxtComentPrevioARespuesta, TxtRespuestaAreasInt,
             TxtComentPostARespuesta, TxtComenAceptaRechazaTurnoComp, TxtResumenRespuestaComp, TxtComenActEdoAsuntoComp,
             TxtOtraRazon, TxtAntecedentes})
        ConservaEnter(caja);
    EnterComoTab(this);
}

// Lays the steps out from top to bottom in the order they are worked: acceptance, response, kind
// of response, conclusion. The kind has its own row outside the response frame, so it can still be
// chosen after that frame has been disabled.
QWidget *FrmSeguimientoAsunto::creaPestaniaSeguimiento()
{
    auto *pagina = new QWidget(SSTSeguimiento);
    marco(FraDatosSeguimiento, "FraDatosSeguimiento", QStringLiteral("Datos del Seguimiento"), pagina);

    VELTA_CREA(lblTipoRespuesta, QStringLiteral("En base a la respuesta de su área, la atención para este asunto fué:"),
        FraDatosSeguimiento);
    VELTA_CREA(CmbTipoRespuesta, FraDatosSeguimiento);
    llenaTipos(CmbTipoRespuesta);
    lblTipoRespuesta->setBuddy(CmbTipoRespuesta);

    // The zoom labels sit in a column at the right, where the zoom shows its size control, so that the zoom
    // shown by a click does not open under the mouse.
    auto *rejilla = new QGridLayout(FraDatosSeguimiento);
    rejilla->addWidget(creaAceptaRechaza(), 0, 0);
    rejilla->addWidget(etiquetaDeZoom(LblZoomAceptaRechaza, "LblZoomAceptaRechaza", FraDatosSeguimiento,
                           QStringLiteral("Clic para consultar todo el detalle de la aceptación o rechazo")),
        0, 1, Qt::AlignTop);
    rejilla->addWidget(creaRespuesta(), 1, 0);
    rejilla->addWidget(etiquetaDeZoom(LblZoomRespuesta, "LblZoomRespuesta", FraDatosSeguimiento,
                           QStringLiteral("Clic para consultar todo el detalle de la respuesta")),
        1, 1, Qt::AlignTop);
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(lblTipoRespuesta);
    tipo->addWidget(CmbTipoRespuesta);
    tipo->addStretch();
    rejilla->addLayout(tipo, 2, 0);
    rejilla->addWidget(creaEstadoAsunto(), 3, 0);
    rejilla->addWidget(etiquetaDeZoom(LblZoomConclusion, "LblZoomConclusion", FraDatosSeguimiento,
                           QStringLiteral("Clic para consultar todo el detalle de la conclusión")),
        3, 1, Qt::AlignTop);
    rejilla->setColumnStretch(0, 1);
    // The column keeps at least 130 pixels even while its labels are hidden, so the frames at its
    // left hold their width when a zoom label comes or goes.
    rejilla->setColumnMinimumWidth(1, 130);
    // Row 4 holds nothing and takes the spare height, which keeps the other rows together at the
    // top while the response and conclusion frames are hidden.
    rejilla->setRowStretch(4, 1);
    // Each zoom label is in view while its frame is.
    for (QGroupBox *f : {FraAceptaRechaza, FraRespuesta, FraEstadoAsunto})
        f->installEventFilter(this);
    // Both frames were hidden while they were being built, before the filter above was installed,
    // so eventFilter heard nothing of it. The two labels have to be hidden by hand this once;
    // afterwards they follow their frames.
    LblZoomRespuesta->hide();
    LblZoomConclusion->hide();

    creaDato(LblFechaDeAcuerdo, "LblFechaDeAcuerdo", pagina, Qt::AlignHCenter);
    LblFechaDeAcuerdo->setMinimumWidth(150);
    VELTA_CREA(LblReactivarAsunto,
        QStringLiteral("Es necesario reactivar éste asunto para darle seguimiento manual =>:"), pagina);
    LblReactivarAsunto->setStyleSheet(QStringLiteral("QLabel { color: #C00000; font-weight: bold; }"));
    boton(CmdReactivaAsunto, "CmdReactivaAsunto", QStringLiteral("Reactivar Asunto"), pagina);
    LblReactivarAsunto->hide();
    CmdReactivaAsunto->hide();

    auto *arriba = new QHBoxLayout;
    arriba->addWidget(new QLabel(QStringLiteral("Fecha en que se turnó el asunto:"), pagina));
    arriba->addWidget(LblFechaDeAcuerdo);
    arriba->addStretch();
    arriba->addWidget(LblReactivarAsunto);
    arriba->addWidget(CmdReactivaAsunto);

    // The zoom lies over the follow-up frame, in the same cell.
    auto *centro = new QGridLayout;
    centro->addWidget(FraDatosSeguimiento, 0, 0);
    centro->addWidget(creaZoom(), 0, 0);
    auto *layout = new QVBoxLayout(pagina);
    layout->addLayout(arriba);
    layout->addLayout(centro, 1);
    return pagina;
}

QGroupBox *FrmSeguimientoAsunto::creaAceptaRechaza()
{
    QGroupBox *f = marco(FraAceptaRechaza, "FraAceptaRechaza",
        QStringLiteral("Comentario u observación previo a la respuesta"), FraDatosSeguimiento);
    VELTA_CREA(OptAsuntoAceptado, QStringLiteral("Aceptar para dar seguim."), f);
    VELTA_CREA(OptAsuntoRechazado, QStringLiteral("Rechazar asunto"), f);
    VELTA_CREA(OptConcluirPorSerParaConoc, QStringLiteral("Concluir por ser solo para conocimiento"), f);
    // The radio buttons share one parent frame, so Qt keeps them exclusive: checking one unchecks
    // the others. A hidden option still holds its state, and despliegaEnSeguimiento uses that to
    // check OptAsuntoRechazado for a matter stored as rejected.
    OptAsuntoAceptado->setChecked(true);
    OptAsuntoRechazado->hide();
    OptConcluirPorSerParaConoc->hide();
    VELTA_CREA(TxtComenAceptaRechazaTurno, 500, f);
    VELTA_CREA(LblFechaAceptaRechazaTurno, f);
    comoDato(LblFechaAceptaRechazaTurno, Qt::AlignHCenter);
    LblFechaAceptaRechazaTurno->setMinimumWidth(150);
    boton(CmdNotificarAceptacionORechazo, "CmdNotificarAceptacionORechazo", QStringLiteral("Notificar"), f,
        QStringLiteral("Notificar Aceptación o Rechazo"));

    auto *opciones = new QVBoxLayout;
    opciones->addWidget(OptAsuntoAceptado);
    opciones->addWidget(OptAsuntoRechazado);
    opciones->addWidget(OptConcluirPorSerParaConoc);
    opciones->addStretch();
    auto *fecha = new QVBoxLayout;
    fecha->addWidget(new QLabel(QStringLiteral("Fecha Notificación:"), f));
    fecha->addWidget(LblFechaAceptaRechazaTurno);
    fecha->addWidget(CmdNotificarAceptacionORechazo);
    fecha->addStretch();
    auto *layout = new QHBoxLayout(f);
    layout->addLayout(opciones);
    layout->addWidget(TxtComenAceptaRechazaTurno, 1, Qt::AlignTop);
    layout->addLayout(fecha);
    // Limits the box to about four lines of its own font plus 12 pixels for margins and frame:
    // with a line spacing of 16 that is 16 * 4 + 12 = 76 pixels. Longer text is read through the
    // zoom.
    TxtComenAceptaRechazaTurno->setMaximumHeight(TxtComenAceptaRechazaTurno->fontMetrics().lineSpacing() * 4 + 12);
    return f;
}

QGroupBox *FrmSeguimientoAsunto::creaRespuesta()
{
    QGroupBox *f = marco(FraRespuesta, "FraRespuesta",
        QStringLiteral("Información detallada sobre la respuesta que se dió al asunto:"), FraDatosSeguimiento);
    VELTA_CREA(TxtReferenciaDoctoRespuesta, f);
    TxtReferenciaDoctoRespuesta->setMaxLength(200);
    VELTA_CREA(TxtResumenRespuesta, 1500, f);
    VELTA_CREA(LblFechaRespuesta, f);
    comoDato(LblFechaRespuesta, Qt::AlignHCenter);
    LblFechaRespuesta->setMinimumWidth(150);
    boton(CmdNotificarRespuesta, "CmdNotificarRespuesta", QStringLiteral("Notificar"), f,
        QStringLiteral("Notificar Respuesta"));

    auto *textos = new QVBoxLayout;
    agregaConTitulo(textos, QStringLiteral("Referencia de los documentos de salida para dar respuesta:"),
        TxtReferenciaDoctoRespuesta, f);
    agregaConTitulo(textos, QStringLiteral("Detalle de la Respuesta:"), TxtResumenRespuesta, f);
    auto *fecha = new QVBoxLayout;
    fecha->addWidget(new QLabel(QStringLiteral("Fecha de Notificación:"), f));
    fecha->addWidget(LblFechaRespuesta);
    fecha->addWidget(CmdNotificarRespuesta);
    fecha->addStretch();
    auto *layout = new QHBoxLayout(f);
    layout->addLayout(textos, 1);
    layout->addLayout(fecha);
    // Stays hidden until a display finds an accepted or concluded matter, or until an acceptance
    // has just been stored. The conclusion frame starts hidden in the same way and appears one
    // step later, once there is a response.
    FraRespuesta->hide();
    return f;
}

// Builds the last step. LblComentario is more than a caption: conecta puts the event filter on it,
// and a double click there fills the comment with a standard text.
QGroupBox *FrmSeguimientoAsunto::creaEstadoAsunto()
{
    QGroupBox *f = marco(FraEstadoAsunto, "FraEstadoAsunto",
        QStringLiteral("Comentario u observación posterior a la respuesta:"), FraDatosSeguimiento);
    VELTA_CREA(TxtComenActEdoAsunto, 500, f);
    VELTA_CREA(LblComentario, QStringLiteral("Comentario:"), f);
    LblComentario->setBuddy(TxtComenActEdoAsunto);
    VELTA_CREA(LblFechaActEdoAsunto, f);
    comoDato(LblFechaActEdoAsunto, Qt::AlignHCenter);
    LblFechaActEdoAsunto->setMinimumWidth(150);
    boton(CmdConcluir, "CmdConcluir", QStringLiteral("&Concluir"), f, QStringLiteral("Concluir Asunto"));
    Botones::AtajoComoClic(CmdConcluir);

    auto *fecha = new QVBoxLayout;
    fecha->addWidget(new QLabel(QStringLiteral("Fecha de Actualización"), f));
    fecha->addWidget(LblFechaActEdoAsunto);
    fecha->addWidget(CmdConcluir);
    fecha->addStretch();
    auto *layout = new QHBoxLayout(f);
    layout->addWidget(LblComentario, 0, Qt::AlignTop);
    layout->addWidget(TxtComenActEdoAsunto, 1, Qt::AlignTop);
    layout->addLayout(fecha);
    TxtComenActEdoAsunto->setMaximumHeight(TxtComenActEdoAsunto->fontMetrics().lineSpacing() * 4 + 12);
    FraEstadoAsunto->hide();
    return f;
}

// Must run after FraDatosSeguimiento exists, whose parent it takes. Being a child of the page and
// not of that frame, the zoom stays usable when query mode disables the frame. It is given 1500,
// the same figure as the response detail, which is the largest among the three texts it shows.
QGroupBox *FrmSeguimientoAsunto::creaZoom()
{
    QGroupBox *f = marcoDeZoom(FraZoomDetalle, "FraZoomDetalle", QString(), TxtZoomDetalle, "TxtZoomDetalle", 1500,
        TamanioLetra, "TamanioLetra", FraDatosSeguimiento->parentWidget(), this);
    TxtZoomDetalle->setReadOnly(true);
    return f;
}

// Builds two frames over the same grid cell, one to write in and one to read, with matching boxes
// in each. muestraConsultaAreasInt swaps them and the "..." button at the right lets the clerk do
// so. The boxes ending in Comp are the ones CmdGuardar_Click reads; the others are filled from the
// database by AlDesplegarDatosAcuerdo.
QWidget *FrmSeguimientoAsunto::creaPestaniaSeguimientoAreaInt()
{
    auto *pagina = new QWidget(SSTSeguimiento);

    // The complement the internal area writes.
    QGroupBox *c
        = marco(FraDatosSeguimientoComp, "FraDatosSeguimientoComp", QStringLiteral("Datos del Seguimiento"), pagina);
    VELTA_CREA(TxtComenAceptaRechazaTurnoComp, 500, c);
    VELTA_CREA(TxtReferenciaDoctoRespuestaComp, c);
    // Half the length accepted by the reference box of the other follow-up tab, which takes 200. A
    // text copied from that box can therefore be cut here.
    TxtReferenciaDoctoRespuestaComp->setMaxLength(100);
    VELTA_CREA(TxtResumenRespuestaComp, 1500, c);
    VELTA_CREA(CmbTipoRespuestaComp, c);
    llenaTipos(CmbTipoRespuestaComp);
    VELTA_CREA(TxtComenActEdoAsuntoComp, 500, c);
    auto *complemento = new QVBoxLayout(c);
    agregaConTitulo(complemento, QStringLiteral("Comentario u observación previo a la respuesta"),
        TxtComenAceptaRechazaTurnoComp, c);
    agregaConTitulo(complemento, QStringLiteral("Referencia del documento o documentos de salida para dar respuesta:"),
        TxtReferenciaDoctoRespuestaComp, c);
    agregaConTitulo(complemento, QStringLiteral("Detalle de la Respuesta:"), TxtResumenRespuestaComp, c);
    auto *tipo = new QHBoxLayout;
    tipo->addWidget(creaEtiqueta(QStringLiteral("En base a la respuesta de su área, la atención para este asunto fué:"),
        CmbTipoRespuestaComp, c));
    tipo->addWidget(CmbTipoRespuestaComp);
    tipo->addStretch();
    complemento->addLayout(tipo);
    agregaConTitulo(
        complemento, QStringLiteral("Comentario u observación posterior a la respuesta:"), TxtComenActEdoAsuntoComp, c);

    // The read-only copies of what is stored, laid over the complement.
    QGroupBox *o = marco(FraConsultaSeGuiAreasInt, "FraConsultaSeGuiAreasInt", QString(), pagina);
    // A child widget paints no background of its own by default, so what lies beneath it in the
    // shared cell would show through.
    o->setAutoFillBackground(true);
    VELTA_CREA(TxtComentPrevioARespuesta, 500, o);
    VELTA_CREA(TxtReferDoctoRespuestaAreasInt, o);
    VELTA_CREA(TxtRespuestaAreasInt, 1500, o);
    VELTA_CREA(CmbTipoRespuestaAreasInt, o);
    llenaTipos(CmbTipoRespuestaAreasInt);
    // A combo box has no read-only state for its choice as the text boxes have, so it is disabled
    // instead. The code can still set its index, as AlDesplegarDatosAcuerdo does.
    CmbTipoRespuestaAreasInt->setEnabled(false);
    VELTA_CREA(TxtComentPostARespuesta, 500, o);
    soloLectura(TxtComentPrevioARespuesta);
    soloLectura(TxtReferDoctoRespuestaAreasInt);
    soloLectura(TxtRespuestaAreasInt);
    soloLectura(TxtComentPostARespuesta);
    auto *titulo = new QLabel(QStringLiteral("CONSULTA DE SEGUIMIENTO"), o);
    titulo->setStyleSheet(QStringLiteral("QLabel { color: #800000; font-weight: bold; }"));
    auto *pista = new QLabel(
        QStringLiteral(
            "Si tiene delgado el asunto podrá ver y dar clic en el botón de la derecha para dar seguimiento =>"),
        o);
    pista->setWordWrap(true);
    auto *consulta = new QVBoxLayout(o);
    consulta->addWidget(titulo);
    consulta->addWidget(pista);
    agregaConTitulo(
        consulta, QStringLiteral("Comentario u observación previo a la respuesta"), TxtComentPrevioARespuesta, o);
    agregaConTitulo(consulta, QStringLiteral("Referencia del documento o documentos de salida para dar respuesta:"),
        TxtReferDoctoRespuestaAreasInt, o);
    agregaConTitulo(consulta, QStringLiteral("Detalle de la Respuesta:"), TxtRespuestaAreasInt, o);
    auto *tipoConsulta = new QHBoxLayout;
    tipoConsulta->addWidget(
        creaEtiqueta(QStringLiteral("En base a la respuesta de su área, la atención para este asunto fué:"),
            CmbTipoRespuestaAreasInt, o));
    tipoConsulta->addWidget(CmbTipoRespuestaAreasInt);
    tipoConsulta->addStretch();
    consulta->addLayout(tipoConsulta);
    agregaConTitulo(
        consulta, QStringLiteral("Comentario u observación posterior a la respuesta:"), TxtComentPostARespuesta, o);
    o->hide();

    boton(CmdMostrarSeguiAreasInt, "CmdMostrarSeguiAreasInt", QStringLiteral("..."), pagina,
        QStringLiteral("Mostrar u ocultar la consulta del seguimiento"));
    // Measured on four dots, one more than the caption, plus 16 pixels for the border: with dots 4
    // pixels wide that gives 4 * 4 + 16 = 32. A fixed width keeps the button from taking room from
    // the frames.
    CmdMostrarSeguiAreasInt->setFixedWidth(
        CmdMostrarSeguiAreasInt->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);

    auto *rejilla = new QGridLayout(pagina);
    rejilla->addWidget(FraDatosSeguimientoComp, 0, 0);
    rejilla->addWidget(FraConsultaSeGuiAreasInt, 0, 0);
    rejilla->addWidget(CmdMostrarSeguiAreasInt, 0, 1, Qt::AlignTop);
    rejilla->setColumnStretch(0, 1);
    return pagina;
}

// Each set of options has its own frame as parent, so the choice in "Concluir" and the choice in
// "Declinar" are exclusive within their frame and independent of each other. Each frame has its
// own button, and its handler reads only the options of that frame.
QWidget *FrmSeguimientoAsunto::creaPestaniaOpciones()
{
    auto *pagina = new QWidget(SSTSeguimiento);

    QGroupBox *atendido = marco(Frame1, "Frame1", QStringLiteral("Concluir el asunto para mi área porque...:"), pagina);
    VELTA_CREA(OptEnterado, QStringLiteral("Este asunto solo es de conocimiento para el área."), atendido);
    VELTA_CREA(OptComplementarSegui, QStringLiteral("El área ya dió una respuesta del asunto."), atendido);
    boton(CmdQuitarDePendientes, "CmdQuitarDePendientes", QStringLiteral("Notificar"), atendido);
    auto *columnaAtendido = new QVBoxLayout(atendido);
    columnaAtendido->addWidget(OptEnterado);
    columnaAtendido->addWidget(OptComplementarSegui);
    columnaAtendido->addWidget(CmdQuitarDePendientes, 0, Qt::AlignRight);

    QGroupBox *declina
        = marco(FraJustificacion, "FraJustificacion", QStringLiteral("Declinar el seguimiento porque...:"), pagina);
    VELTA_CREA(Option1, QStringLiteral("Este asunto no le corresponde a ésta área."), declina);
    VELTA_CREA(Option2, QStringLiteral("Esta área no interviene en el seguimiento."), declina);
    VELTA_CREA(Option3, QStringLiteral("Otra Razón:"), declina);
    VELTA_CREA(TxtOtraRazon, 60, declina);
    TxtOtraRazon->setMaximumHeight(TxtOtraRazon->fontMetrics().lineSpacing() * 2 + 12);
    // No option is chosen at the start, so the free reason has nothing to explain yet. The
    // connections of Option1, Option2 and Option3 hide and show it from here on.
    TxtOtraRazon->hide();
    boton(CmdDeclinarAsunto, "CmdDeclinarAsunto", QStringLiteral("Notificar"), declina);
    auto *columnaDeclina = new QVBoxLayout(declina);
    columnaDeclina->addWidget(Option1);
    columnaDeclina->addWidget(Option2);
    columnaDeclina->addWidget(Option3);
    columnaDeclina->addWidget(TxtOtraRazon);
    columnaDeclina->addWidget(CmdDeclinarAsunto, 0, Qt::AlignRight);

    QGroupBox *antecedentes
        = marco(FraAtecedentes, "FraAtecedentes", QStringLiteral("Antecedentes del seguimiento:"), pagina);
    VELTA_CREA(TxtAntecedentes, 1500, antecedentes);
    TxtAntecedentes->setReadOnly(true);
    auto *columnaAntecedentes = new QVBoxLayout(antecedentes);
    columnaAntecedentes->addWidget(TxtAntecedentes);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(Frame1);
    izquierda->addWidget(FraJustificacion);
    izquierda->addStretch();
    auto *layout = new QHBoxLayout(pagina);
    layout->addLayout(izquierda, 1);
    layout->addWidget(FraAtecedentes, 1);
    return pagina;
}

QLayout *FrmSeguimientoAsunto::creaPie()
{
    creaFolioActual(Label10, LblConsultaFolio, LblMensajeAUsuario, QString(), CmdAsuntosEnTramite, this);
    // Reserves room for this message in advance, so that the window does not have to grow when
    // despliegaAreasInternas shows it.
    LblMensajeAUsuario->setMinimumWidth(
        LblMensajeAUsuario->fontMetrics().horizontalAdvance(Mensajes::AtendidoPorTodas));
    Botones::AtajoComoClic(CmdAsuntosEnTramite);
    VELTA_CREA(LblEstatusGral, QStringLiteral("Estatus Gral:"), this);
    creaDato(LblConsultaEstGral, "LblConsultaEstGral", this, Qt::AlignHCenter);
    VELTA_CREA(LblEstatusArea, QStringLiteral("Estatus Área:"), this);
    creaDato(LblConsultaEstArea, "LblConsultaEstArea", this, Qt::AlignHCenter);
    // The statuses are as wide as the widest they show. Hidden until a matter of an area with internal areas is
    // shown, they keep their room in the row meanwhile: the window opens wide enough for them and never widens
    // when they appear.
    for (QLabel *l : {LblConsultaEstGral, LblConsultaEstArea}) {
        int ancho = 0;
        for (const QString &estatus : {EstatusPendiente, EstatusAtendido, EstatusConcluido})
            ancho = std::max(ancho, l->fontMetrics().horizontalAdvance(estatus));
        // The widest of the three texts, the frame on both sides and 8 pixels to spare: with a
        // text of 70 and a frame of 1 the label gets 70 + 2 + 8 = 80. A new status text has to be
        // added to the list above to be counted.
        l->setMinimumWidth(ancho + 2 * l->frameWidth() + 8);
    }
    for (QLabel *l : {LblEstatusGral, LblConsultaEstGral, LblEstatusArea, LblConsultaEstArea}) {
        QSizePolicy politica = l->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        l->setSizePolicy(politica);
        l->hide();
    }
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCambiarRegistro, this);
    VELTA_CREA(CmdCerrar, this);

    auto *datos = new QGridLayout;
    datos->addWidget(Label10, 0, 0);
    datos->addWidget(LblConsultaFolio, 0, 1);
    datos->addWidget(LblEstatusGral, 0, 2);
    datos->addWidget(LblConsultaEstGral, 0, 3);
    datos->addWidget(LblEstatusArea, 0, 4);
    datos->addWidget(LblConsultaEstArea, 0, 5);
    datos->addWidget(LblMensajeAUsuario, 1, 0, 1, 6);
    // Column 6 is empty and takes the extra width, so each caption stays beside its value instead
    // of drifting away from it.
    datos->setColumnStretch(6, 1);
    auto *pie = new QHBoxLayout;
    pie->addLayout(datos, 1);
    pie->addWidget(CmdAsuntosEnTramite, 0, Qt::AlignBottom);
    pie->addWidget(CmdGuardar);
    pie->addWidget(CmdCambiarRegistro);
    pie->addWidget(CmdCerrar);
    return pie;
}

// Makes the connections once, after the widgets exist. The two panel signals matter most:
// ExisteFolio begins the display of a matter and AlDesplegarDatosAcuerdo completes it with the
// stored follow-up.
void FrmSeguimientoAsunto::conecta()
{
    connect(DatosCapturaInicial, &::DatosCapturaInicial::ExisteFolio, this, &FrmSeguimientoAsunto::ExisteFolio);
    conectaPanel(m_sesion, DatosCapturaInicial, m_buscarReg, this);
    connect(DatosCapturaInicial, &::DatosCapturaInicial::FocoEnFolio, this,
        [this] { MuestraMensajeAUsuario(QStringLiteral("Presione [F2] para buscar folio.")); });
    connect(
        DatosAcuerdo, &::DatosAcuerdo::AlDesplegarDatosAcuerdo, this, &FrmSeguimientoAsunto::AlDesplegarDatosAcuerdo);
    connect(SSTSeguimiento, &QTabWidget::currentChanged, this, &FrmSeguimientoAsunto::SSTSeguimiento_Click);
    connect(CmdAsuntosEnTramite, &QPushButton::clicked, this, &FrmSeguimientoAsunto::CmdAsuntosEnTramite_Click);
    connect(CmdCambiarRegistro, &Botones::BotonControl::Click, this, &FrmSeguimientoAsunto::CmdCambiarRegistro_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &FrmSeguimientoAsunto::CmdCerrar_Click);

    // The receiving area's follow-up.
    connect(CmdNotificarAceptacionORechazo, &QPushButton::clicked, this,
        &FrmSeguimientoAsunto::CmdNotificarAceptacionORechazo_Click);
    connect(CmdNotificarRespuesta, &QPushButton::clicked, this, &FrmSeguimientoAsunto::CmdNotificarRespuesta_Click);
    connect(CmdConcluir, &QPushButton::clicked, this, &FrmSeguimientoAsunto::CmdConcluir_Click);
    connect(CmdReactivaAsunto, &QPushButton::clicked, this, &FrmSeguimientoAsunto::CmdReactivaAsunto_Click);
    // Choosing acceptance or rejection, by the user or by the display, hides the response until a step
    // shows it again.
    for (QRadioButton *opcion : {OptAsuntoAceptado, OptAsuntoRechazado}) {
        // Both signals are needed. A click on an option that is already checked sends clicked but
        // not toggled, while setChecked from the code sends toggled but not clicked. It also fixes
        // an order for the displays: they must check the option first and show FraRespuesta
        // afterwards, or the frame would be hidden again.
        connect(opcion, &QRadioButton::clicked, FraRespuesta, &QWidget::hide);
        connect(opcion, &QRadioButton::toggled, this, [this](bool elegido) {
            if (elegido)
                FraRespuesta->hide();
        });
    }
    // These widgets report their events to eventFilter. It handles the double click on
    // LblComentario itself and passes the events on to atiendeEvento, together with the function
    // that opens the zoom. A widget left out of this list would get neither.
    for (QWidget *w :
        std::initializer_list<QWidget *>{OptAsuntoAceptado, LblComentario, LblZoomAceptaRechaza, LblZoomRespuesta,
            LblZoomConclusion, TxtComenAceptaRechazaTurno, TxtComenActEdoAsunto, TxtResumenRespuesta})
        w->installEventFilter(this);

    // The internal area's follow-up.
    connect(CmdMostrarSeguiAreasInt, &QPushButton::clicked, this, &FrmSeguimientoAsunto::CmdMostrarSeguiAreasInt_Click);
    connect(CmdGuardar, &Botones::BotonControl::Click, this, &FrmSeguimientoAsunto::CmdGuardar_Click);
    connect(CmdQuitarDePendientes, &QPushButton::clicked, this, &FrmSeguimientoAsunto::CmdQuitarDePendientes_Click);
    connect(CmdDeclinarAsunto, &QPushButton::clicked, this, &FrmSeguimientoAsunto::CmdDeclinarAsunto_Click);

    // The internal area's decline: the free reason is asked for only with "Otra Razón:".
    connect(Option1, &QRadioButton::clicked, TxtOtraRazon, &QWidget::hide);
    connect(Option2, &QRadioButton::clicked, TxtOtraRazon, &QWidget::hide);
    connect(Option3, &QRadioButton::clicked, TxtOtraRazon, &QWidget::show);
}

// Leaves the dialog waiting for a folio: just the first tab in view, with saving and changing of
// record off. The two questions are composed here once because they are asked unchanged each time;
// PreguntaCambioEstado serves both the acceptance and the response, PreguntaConclusion the
// conclusion.
void FrmSeguimientoAsunto::carga()
{
    preparaPanel(m_sesion, DatosCapturaInicial);
    DatosCapturaInicial->Modo(m_modo);

    const QString &salto2 = m_sesion.DobleSalto;
    PreguntaCambioEstado = m_sesion.Saludo
        + QStringLiteral("Esta a punto de cambiar el estado actual en el seguimiento a este asunto.") + salto2
        + QStringLiteral("No podrá deshacer esta accción.") + salto2 + QStringLiteral("¿Esta seguro de continuar?");
    PreguntaConclusion = m_sesion.Saludo + QStringLiteral("Esta a punto de concluir el asunto.") + salto2
        + QStringLiteral("Si el asunto será atendido por más de una área es necesario coordinarse para determinar"
                         " quién concluirá este asunto.")
        + salto2 + QStringLiteral("¿Desea concluirlo?");

    muestraPestanias(false);
    // At the size it keeps once a matter is shown: the header panel's texts do not size it.
    adjustSize();
    // Comes after adjustSize because the centre depends on the final size; centred earlier, the
    // window would end up off to one side.
    CentraForma(m_sesion, this);
    AsuntoReactivado = false;
    CmdGuardar->Enabled(false);
    CmdCambiarRegistro->Enabled(false);
}

// Qt sends this event each time the dialog is shown, not just the first, so tomaEntregado can run
// more than once. Whether a matter is waiting is told by the optional m_entregado.
void FrmSeguimientoAsunto::showEvent(QShowEvent *evento)
{
    DialogoSinCierre::showEvent(evento);
    tomaEntregado();
}

// The namespace has to be written out in the call: inside the class this member hides the free
// function of the same name, even with the using directive at the top. muestraZoom is in the same
// position.
void FrmSeguimientoAsunto::tomaEntregado()
{
    // A lookup left to the user waits in the folio box, where Enter runs it.
    PiezasDeSeguimiento::tomaEntregado(m_entregado, DatosCapturaInicial, folio());
}

// Finds the folio box by its object name, since the box belongs to the panel. If the name is not
// found the panel itself is returned, so callers have a widget to focus in either case. Renaming
// the box would raise no error here; the focus would just land on the panel.
QWidget *FrmSeguimientoAsunto::folio() const
{
    auto *caja = DatosCapturaInicial->findChild<QWidget *>(QStringLiteral("MskFolio"));
    return caja ? caja : DatosCapturaInicial;
}

void FrmSeguimientoAsunto::enfocaFolio()
{
    // With the Tab reason a QLineEdit selects its whole text on entry, as if the user had tabbed
    // in, so that typing replaces the old value.
    folio()->setFocus(Qt::TabFocusReason);
}

// Runs over consecutive constants, so a tab added to the follow-up must lie between these two to
// be covered. The first tab, DatosDelAsunto, is left alone because the folio is typed there. The
// callers pass false to hide the tabs together; the displays bring them back one by one, as the
// matter allows.
void FrmSeguimientoAsunto::muestraPestanias(bool visibles)
{
    for (int pestania = DetalleDelTurno; pestania <= OpcionesSegui; ++pestania)
        SSTSeguimiento->setTabVisible(pestania, visibles);
}

void FrmSeguimientoAsunto::MuestraMensajeAUsuario(const QString &texto)
{
    LblMensajeAUsuario->setText(texto);
}

// Starts the display of a matter the panel has found. What belonged to the previous one is cleared
// before anything can return early, so a matter still waiting to be routed leaves just the first
// tab and its message in view.
void FrmSeguimientoAsunto::ExisteFolio()
{
    // Joins the three parts of the key with slashes: initials ABC, folio 12 and year 2020 read
    // "ABC/12/2020".
    LblConsultaFolio->setText(DatosCapturaInicial->Iniciales() + QLatin1Char('/') + DatosCapturaInicial->Folio()
        + QLatin1Char('/') + DatosCapturaInicial->Anio());
    // Nothing of the matter shown before stays in view: its tabs come back only through a display of this one.
    muestraPestanias(false);
    // The flag belongs to one matter. If it stayed set, the next concluded matter would not be
    // offered for reactivation in SSTSeguimiento_Click.
    AsuntoReactivado = false;
    // The complement is emptied here because restableceSeguimiento covers just the area's own
    // follow-up. Text left behind would be stored on the new matter by CmdGuardar_Click, which
    // takes the key from the panel when it is pressed.
    for (TextoPlanoLimitado *caja : {TxtComenAceptaRechazaTurnoComp, TxtResumenRespuestaComp, TxtComenActEdoAsuntoComp})
        caja->clear();
    TxtReferenciaDoctoRespuestaComp->clear();
    CmbTipoRespuestaComp->setCurrentIndex(-1);
    CmdGuardar->Enabled(false);

    if (esperaSerTurnado(DatosCapturaInicial)) {
        MuestraMensajeAUsuario(QStringLiteral("Asunto en espera de ser turnado."));
        return;
    }

    // With no agreement (or none readable) the panel says so and no display runs: the follow-up tabs stay hidden.
    muestraAcuerdo(m_sesion, DatosCapturaInicial, DatosAcuerdo, LblFechaDeAcuerdo);
    SSTSeguimiento->setTabVisible(DetalleDelTurno, true);
    CmdCambiarRegistro->Enabled(true);
    // A decline that was stored disables this button, so each matter has to switch it on again.
    // despliegaAreasInternas does the same for CmdQuitarDePendientes.
    CmdDeclinarAsunto->setEnabled(true);
}

// Every control of the area's own follow-up back to a neutral state, offering nothing, so that no display
// inherits what the previous matter's display left.
void FrmSeguimientoAsunto::restableceSeguimiento()
{
    FraZoomDetalle->hide();
    LblReactivarAsunto->hide();
    CmdReactivaAsunto->hide();
    // Query mode disables this outer frame, and a disabled parent keeps its children disabled
    // whatever their own state. It has to be enabled again before the single steps can be opened.
    FraDatosSeguimiento->setEnabled(true);
    OptAsuntoAceptado->setChecked(true);
    for (TextoPlanoLimitado *caja : {TxtComenAceptaRechazaTurno, TxtResumenRespuesta, TxtComenActEdoAsunto})
        caja->clear();
    TxtReferenciaDoctoRespuesta->clear();
    for (QLabel *fecha : {LblFechaAceptaRechazaTurno, LblFechaRespuesta, LblFechaActEdoAsunto})
        fecha->clear();
    FraAceptaRechaza->setEnabled(false);
    for (QPushButton *b : {CmdNotificarAceptacionORechazo, CmdNotificarRespuesta, CmdConcluir}) {
        b->setEnabled(false);
        // Disabled and hidden are separate states here: query mode hides the three buttons, so
        // they are shown again for the next matter, while they stay disabled until a display opens
        // their step.
        b->show();
    }
    FraRespuesta->setEnabled(false);
    // Not left to the option checked above: if acceptance was already checked, toggled is not sent
    // and the frame would stay in view. Hiding it also hides its zoom label, through eventFilter.
    FraRespuesta->hide();
    FraEstadoAsunto->setEnabled(false);
    FraEstadoAsunto->hide();
    CmbTipoRespuesta->setCurrentIndex(-1);
    CmbTipoRespuesta->setEnabled(false);
    lblTipoRespuesta->hide();
    CmbTipoRespuesta->hide();
}

// Second half of the display, run when the agreement panel has shown its data. The controls are
// made neutral before the read, so a failed read leaves them empty and disabled. After it,
// AreaHabilitada decides which follow-up tab appears, and the status decides whether its steps are
// shown as finished or as open.
void FrmSeguimientoAsunto::AlDesplegarDatosAcuerdo()
{
    restableceSeguimiento();
    const ClaveAsunto clave = DatosCapturaInicial->ClaveMostrada();
    std::optional<QString> areaInt;
    // The internal area is sent unless the user belongs to the head office and the matter was not
    // delegated to it. For a head office user, areaInt stays empty without delegation and holds
    // AreaIntJefatura with it; a user of another internal area sends their own.
    if (m_sesion.CveAreaInt != Valores::AreaIntJefatura || DatosAcuerdo->DelegadoAJefatura())
        areaInt = m_sesion.CveAreaInt;
    DatosSeguimiento d;
    try {
        d = TKMSDatosSeguimiento(m_sesion.conexion(), {clave, areaInt, m_sesion.CveArea});
    } catch (const ErrorBD &e) {
        // The follow-up tabs stay hidden: nothing can be written on a follow-up that could not be read.
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar el seguimiento del asunto.") + m_sesion.DobleSalto
                + e.numeroYTexto());
        return;
    }

    // The read-only copies are filled for both kinds of area, though only the internal areas' tab
    // shows them. The antecedents are kept in a member because despliegaAreasInternas, which takes
    // no argument, puts them on the options tab.
    m_vAntecedentes = d.Antecedentes;
    TxtRespuestaAreasInt->setPlainText(d.ResumenRespuesta);
    TxtComentPrevioARespuesta->setPlainText(d.ComenAceptaRechazaTurno);
    TxtComentPostARespuesta->setPlainText(d.ComenActEdoAsunto);
    TxtReferDoctoRespuestaAreasInt->setText(d.ReferDoctoRespuesta);
    CmbTipoRespuestaAreasInt->setCurrentIndex(indiceDeTipo(d.TipoDeRespuesta));

    // Shows the tab according to the area. The steps of the ordinary follow-up are filled below in
    // both cases, even when their tab stays hidden.
    if (m_sesion.AreaHabilitada) {
        despliegaAreasInternas();
    } else {
        SSTSeguimiento->setTabVisible(Seguimiento, true);
        MuestraMensajeAUsuario(DatosCapturaInicial->MensajeSegui());
    }
    // The status comes from the agreement panel, the same copy that the write handlers update
    // after a successful write. The record d brings the acceptance, the texts and the dates.
    const QString estatus = DatosAcuerdo->CveEstatusSegui();
    // A matter the special area concluded on the older screens ("CONCLUIDOS") is concluded too: nothing of it
    // may be accepted or answered here.
    if (estatus == EstatusSegui::ConcluidoA || estatus == EstatusSegui::ConcluidoC
        || estatus == EstatusSegui::ConcluidoS)
        despliegaConcluido(d);
    else
        despliegaEnSeguimiento(d);
}

// Prepares the internal area's tabs from two statuses that can differ: that of the area, from
// DatosAcuerdo, and that of the whole matter, from DatosCapturaInicial. An area may have finished
// while the matter is still pending elsewhere; then the labels read ATENDIDO for the area and
// PENDIENTE in general.
void FrmSeguimientoAsunto::despliegaAreasInternas()
{
    SSTSeguimiento->setTabVisible(SeguimientoAreaInt, true);
    SSTSeguimiento->setTabVisible(OpcionesSegui, true);
    CmdQuitarDePendientes->setEnabled(true);
    // "El área ya dió una respuesta" can only be chosen once CmdGuardar_Click has stored a
    // complement for the matter on display.
    OptComplementarSegui->setEnabled(false);
    m_complementoBloqueado = false;
    TxtAntecedentes->setPlainText(m_vAntecedentes);
    // Each matter opens on the stored texts. While they are in front the complement is hidden and
    // CmdGuardar stays off.
    muestraConsultaAreasInt(true);

    // The same test that chose the internal area for the read: a head office user without
    // delegation may look but not write. An area that has already attended the matter loses the
    // permission below, whoever the user is.
    bool puedeDarSeguimiento = DatosAcuerdo->DelegadoAJefatura() || m_sesion.CveAreaInt != Valores::AreaIntJefatura;
    for (QLabel *l : {LblEstatusGral, LblEstatusArea, LblConsultaEstGral, LblConsultaEstArea})
        l->show();
    if (!esAtendido(DatosAcuerdo->CveEstatusAsunto())) {
        LblConsultaEstArea->setText(EstatusPendiente);
        MuestraMensajeAUsuario(QStringLiteral("El asunto está en seguimiento"));
    } else {
        LblConsultaEstArea->setText(EstatusAtendido);
        MuestraMensajeAUsuario(QStringLiteral("El asunto ya fué atendido por el área"));
        puedeDarSeguimiento = false;
    }
    CmdMostrarSeguiAreasInt->setVisible(puedeDarSeguimiento);
    // Decides on the tab shown a few lines above, now that the status of the area is known.
    // Without permission both the options and the "..." button that uncovers the complement are
    // gone.
    SSTSeguimiento->setTabVisible(OpcionesSegui, puedeDarSeguimiento);
    // Comes last so that its message replaces the one about the area: when the whole matter is
    // concluded, that is what the clerk reads.
    if (DatosCapturaInicial->CveEstatusAsunto() == EstatusAsunto::Concluido) {
        LblConsultaEstGral->setText(EstatusConcluido);
        MuestraMensajeAUsuario(Mensajes::AtendidoPorTodas);
    } else {
        LblConsultaEstGral->setText(EstatusPendiente);
    }
}

// Shows the three steps together with their stored texts and dates, each frame disabled. The mode
// is not consulted, so a concluded matter looks the same in a query as in normal use.
void FrmSeguimientoAsunto::despliegaConcluido(const DatosSeguimiento &d)
{
    // Everything read-only, whatever the mode.
    OptAsuntoAceptado->setChecked(true);
    LblFechaAceptaRechazaTurno->setText(FechaGeneral(d.FechaAceptaRechazaTurno));
    TxtComenAceptaRechazaTurno->setPlainText(d.ComenAceptaRechazaTurno);
    FraAceptaRechaza->setEnabled(false);
    CmdNotificarAceptacionORechazo->setEnabled(false);

    TxtReferenciaDoctoRespuesta->setText(d.ReferDoctoRespuesta);
    LblFechaRespuesta->setText(FechaGeneral(d.FechaRespuesta));
    TxtResumenRespuesta->setPlainText(d.ResumenRespuesta);
    FraRespuesta->show();
    FraRespuesta->setEnabled(false);
    CmdNotificarRespuesta->setEnabled(false);

    TxtComenActEdoAsunto->setPlainText(d.ComenActEdoAsunto);
    LblFechaActEdoAsunto->setText(FechaGeneral(d.FechaActEdoAsunto));
    FraEstadoAsunto->show();
    FraEstadoAsunto->setEnabled(false);
    CmdConcluir->setEnabled(false);

    lblTipoRespuesta->show();
    CmbTipoRespuesta->show();
    const int indice = indiceDeTipo(d.TipoDeRespuesta);
    // A finished matter has to show some kind, so one that is missing or unknown appears as
    // NoAplica: -1 becomes 3, while 0, 1 and 2 stay as they are. despliegaEnSeguimiento differs in
    // leaving -1, since there the kind can still be chosen.
    CmbTipoRespuesta->setCurrentIndex(indice < 0 || indice > 2 ? 3 : indice);
    CmbTipoRespuesta->setEnabled(false);
}

// Opens the one step that is next, from the acceptance and the status: no reply yet opens the
// acceptance, accepted opens the response, answered opens the conclusion. A rejected matter just
// shows its date and comment. It relies on restableceSeguimiento having closed the controls first,
// since the branches mostly switch things on.
void FrmSeguimientoAsunto::despliegaEnSeguimiento(const DatosSeguimiento &d)
{
    const int tipo = indiceDeTipo(d.TipoDeRespuesta);
    // The kind of response stays open while none of the four is stored.
    const auto muestraTipo = [&] {
        lblTipoRespuesta->show();
        CmbTipoRespuesta->show();
        CmbTipoRespuesta->setCurrentIndex(tipo);
        CmbTipoRespuesta->setEnabled(tipo < 0);
    };
    // Shows the acceptance as stored, with its own date, and closes it. The option is checked in
    // here, so this has to be called before FraRespuesta is shown.
    const auto aceptacionGuardada = [&] {
        LblFechaAceptaRechazaTurno->setText(FechaGeneral(d.FechaAceptaRechazaTurno));
        TxtComenAceptaRechazaTurno->setPlainText(d.ComenAceptaRechazaTurno);
        OptAsuntoAceptado->setChecked(true);
        FraAceptaRechaza->setEnabled(false);
        CmdNotificarAceptacionORechazo->setEnabled(false);
    };
    const QString estatus = DatosAcuerdo->CveEstatusSegui();

    if (d.AsuntoAceptado == AsuntoAceptado::SinRespuesta) {
        OptAsuntoAceptado->setChecked(true);
        FraAceptaRechaza->setEnabled(true);
        CmdNotificarAceptacionORechazo->setEnabled(true);
        // A provisional date, that of the last operation in its short form. The handler replaces
        // it with the server's date when the clerk notifies. The later steps fill their date
        // labels in the same way.
        LblFechaAceptaRechazaTurno->setText(FechaUltimaOperacionCorta());
    } else if (d.AsuntoAceptado == AsuntoAceptado::Si && estatus == EstatusSegui::Aceptado) {
        aceptacionGuardada();
        FraRespuesta->show();
        FraRespuesta->setEnabled(true);
        LblFechaRespuesta->setText(FechaUltimaOperacionCorta());
        CmdNotificarRespuesta->setEnabled(true);
        muestraTipo();
    } else if (d.AsuntoAceptado == AsuntoAceptado::Si && estatus == EstatusSegui::ConRespuesta) {
        aceptacionGuardada();
        TxtReferenciaDoctoRespuesta->setText(d.ReferDoctoRespuesta);
        LblFechaRespuesta->setText(FechaGeneral(d.FechaRespuesta));
        TxtResumenRespuesta->setPlainText(d.ResumenRespuesta);
        // Shown but not enabled: restableceSeguimiento left the frame disabled, so the stored
        // response can be read and not changed while the conclusion is written.
        FraRespuesta->show();
        LblFechaActEdoAsunto->setText(FechaUltimaOperacionCorta());
        muestraTipo();
        CmdConcluir->setEnabled(true);
        FraEstadoAsunto->show();
        FraEstadoAsunto->setEnabled(true);
    } else if (d.AsuntoAceptado == AsuntoAceptado::No) {
        LblFechaAceptaRechazaTurno->setText(FechaGeneral(d.FechaAceptaRechazaTurno));
        TxtComenAceptaRechazaTurno->setPlainText(d.ComenAceptaRechazaTurno);
        OptAsuntoRechazado->setChecked(true);
    }
    // "SI" with another status, or another acceptance value: nothing is offered.

    const bool consulta = m_modo == ModoSeguimiento::Consulta;
    for (QPushButton *b : {CmdConcluir, CmdNotificarAceptacionORechazo, CmdNotificarRespuesta})
        b->setVisible(!consulta);
    // Applied after the branches so that it overrules whichever one ran: the frame disables the
    // steps inside it even if they were just enabled. The data stays in view.
    FraDatosSeguimiento->setEnabled(!consulta);
}

// Runs on each change of tab and works out again what the new tab offers, so other code that
// changes the state of CmdGuardar must also leave behind the flags tested here, or its change is
// lost.
void FrmSeguimientoAsunto::SSTSeguimiento_Click()
{
    const int pestania = SSTSeguimiento->currentIndex();
    if (pestania == Seguimiento) {
        // Just the ConcluidoC status is offered for reactivation, although the display treats
        // ConcluidoA and ConcluidoS as concluded too. The status is the one held by the header
        // panel, which the reactivation does not set, so AsuntoReactivado is what keeps the offer
        // from coming back.
        const bool ofrece = DatosCapturaInicial->CveEstatusSegui() == EstatusSegui::ConcluidoC && !AsuntoReactivado;
        LblReactivarAsunto->setVisible(ofrece);
        CmdReactivaAsunto->setVisible(ofrece);
        CmdReactivaAsunto->setEnabled(ofrece);
    }
    // isHidden tells whether the overlay itself was hidden. isVisible would not do, because it is
    // also false when the overlay merely sits on a tab that is not in front.
    CmdGuardar->Enabled(
        pestania == SeguimientoAreaInt && FraConsultaSeGuiAreasInt->isHidden() && !m_complementoBloqueado);
}

// Puts one of the two frames in front. The overlay's hidden state is the record of which one it
// is, read by SSTSeguimiento_Click and by the toggle button. CmdGuardar is left to the callers.
void FrmSeguimientoAsunto::muestraConsultaAreasInt(bool visible)
{
    FraConsultaSeGuiAreasInt->setVisible(visible);
    FraConsultaSeGuiAreasInt->raise();
    // The complement under the overlay takes no focus while covered.
    FraDatosSeguimientoComp->setVisible(!visible);
}

// Each entry ties a zoom label to the box whose text is enlarged and to the title shown. A new
// zoom label needs its entry here, the event filter in conecta and, to come and go with its frame,
// a case in eventFilter.
void FrmSeguimientoAsunto::muestraZoom(QLabel *etiqueta)
{
    // The zoom lies over the follow-up frame: raised, so that it shows above it.
    if (PiezasDeSeguimiento::muestraZoom(etiqueta,
            {{LblZoomAceptaRechaza, TxtComenAceptaRechazaTurno, "Detalle de la aceptación o rechazo:"},
                {LblZoomRespuesta, TxtResumenRespuesta, "Detalle de la respuesta:"},
                {LblZoomConclusion, TxtComenActEdoAsunto, "Detalle de la conclusión:"}},
            FraZoomDetalle, TxtZoomDetalle))
        FraZoomDetalle->raise();
}

bool FrmSeguimientoAsunto::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    // These two events arrive when the frame itself is shown or hidden. The plain Show and Hide
    // events also arrive when its tab comes to the front or leaves it, and would hide the labels
    // at each change of tab.
    case QEvent::ShowToParent:
    case QEvent::HideToParent: {
        const bool visible = evento->type() == QEvent::ShowToParent;
        if (objeto == FraAceptaRechaza)
            LblZoomAceptaRechaza->setVisible(visible);
        else if (objeto == FraRespuesta)
            LblZoomRespuesta->setVisible(visible);
        else if (objeto == FraEstadoAsunto)
            LblZoomConclusion->setVisible(visible);
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (objeto == LblComentario)
            TxtComenActEdoAsunto->setPlainText(QStringLiteral("Sin comentarios de conclusión."));
        break;
    default:
        break;
    }
    atiendeEvento(objeto, evento, [this](QLabel *etiqueta) { muestraZoom(etiqueta); }, OptAsuntoAceptado,
        TxtComenAceptaRechazaTurno, {{FraZoomDetalle, TxtZoomDetalle}});
    // The event is passed on and not consumed here: returning true would keep the widget from
    // handling its own clicks, focus and painting.
    return DialogoSinCierre::eventFilter(objeto, evento);
}

// Empties the screen before the list opens, so that leaving the list without a choice does not
// leave an old folio or status beside an empty panel.
void FrmSeguimientoAsunto::CmdAsuntosEnTramite_Click()
{
    DatosCapturaInicial->LimpiaControles();
    for (QLabel *l : {LblConsultaEstGral, LblConsultaEstArea, LblConsultaFolio, LblMensajeAUsuario})
        l->clear();
    // The panel shows no matter now: its follow-up is out of reach until the next lookup.
    muestraPestanias(false);
    abreAsuntosEnTramite(m_sesion, DatosCapturaInicial, this, true);
}

// Returns to waiting for a folio. The first tab is selected before the others are hidden, so that
// the page with the folio box is in front when enfocaFolio gives it the focus. It also serves
// consultaSiFueModificado as the way to clear the screen.
void FrmSeguimientoAsunto::CmdCambiarRegistro_Click()
{
    SSTSeguimiento->setCurrentIndex(DatosDelAsunto);
    CmdCambiarRegistro->Enabled(false);
    limpiaPanel(m_sesion, DatosCapturaInicial);
    for (QLabel *l : {LblMensajeAUsuario, LblConsultaEstGral, LblConsultaEstArea, LblConsultaFolio})
        l->clear();
    muestraPestanias(false);
    enfocaFolio();
    CmdGuardar->show();
    CmdGuardar->Enabled(false);
}

void FrmSeguimientoAsunto::CmdCerrar_Click()
{
    delete m_buscarReg;
    reject();
}

QString FrmSeguimientoAsunto::FechaUltimaOperacionCorta() const
{
    return FechaCorta(FechaUltimaOperacion);
}

// Takes the date from the server, so the workstation's clock plays no part in what is stored. One
// value serves the whole operation, as the date of the step and as the stamp of the write. If it
// can't be read, the failure is reported, the earlier value remains and the caller must stop
// before writing.
bool FrmSeguimientoAsunto::tomaFechaUltimaOperacion()
{
    try {
        FechaUltimaOperacion = FechaServidor(m_sesion.conexion());
        return true;
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return false;
    }
}

// Reports the failure first and only then looks into its cause, because that may replace the
// matter on the screen.
void FrmSeguimientoAsunto::muestraFallaAlAlmacenar(const ErrorBD &error)
{
    MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, error));
    consultaSiFueModificado(error);
}

void FrmSeguimientoAsunto::consultaSiFueModificado(const ErrorBD &error)
{
    // Another workstation moved the matter: it is shown as it now stands, on the tab the clerk was on.
    const int pestania = SSTSeguimiento->currentIndex();
    // CmdCambiarRegistro_Click hides the follow-up tabs but leaves their controls as they were, so
    // they are reset too. It also moves to the first tab, which is why the current tab was noted
    // beforehand.
    const auto otroRegistro = [this] {
        CmdCambiarRegistro_Click();
        restableceSeguimiento();
    };
    // The tab may not be offered for the matter as it now stands: if the area has attended it
    // meanwhile, OpcionesSegui stays hidden. In that case the display's own choice of tab is left
    // alone.
    if (DatosCapturaInicial->ConsultaNuevamenteSiFueModificado(error, otroRegistro)
        && SSTSeguimiento->isTabVisible(pestania))
        SSTSeguimiento->setCurrentIndex(pestania);
}

// Stores the reply to a routed matter, which takes one of three ways: concluded as for information
// only, rejected or accepted. Just the acceptance goes on to open the response; the other two end
// the work here, with the acceptance frame disabled.
void FrmSeguimientoAsunto::CmdNotificarAceptacionORechazo_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (Pregunta(prompts, PreguntaCambioEstado) == Valores::No) {
        TxtComenAceptaRechazaTurno->setFocus();
        return;
    }
    if (!tomaFechaUltimaOperacion())
        return;
    // This way needs the server's date but no comment, so it branches off after the date is taken
    // and before the comment is required.
    if (OptConcluirPorSerParaConoc->isChecked()) {
        // The conclusion the routing save writes for a matter routed for information only, with this stamp.
        try {
            TKMUParaConocimiento(m_sesion.conexion(),
                conclusionParaConocimiento(DatosCapturaInicial->ClaveMostrada(), m_sesion.CveUsuario,
                    FechaUltimaOperacion, EstatusSegui::TurnadoA));
        } catch (const ErrorBD &e) {
            muestraFallaAlAlmacenar(e);
            return;
        }
        FraAceptaRechaza->setEnabled(false);
        FraRespuesta->hide();
        MuestraMensajeAUsuario(MensajeSegui::ParaConocimiento);
        return;
    }
    if (TxtComenAceptaRechazaTurno->toPlainText().isEmpty()) {
        MensajeError(prompts,
            m_sesion.Saludo
                + QStringLiteral("Es necesario proporcionar un comentario u observación de aceptación. ;)"));
        TxtComenAceptaRechazaTurno->setFocus();
        return;
    }
    LblFechaAceptaRechazaTurno->setText(FechaGeneral(FechaUltimaOperacion));
    const bool rechazo = OptAsuntoRechazado->isChecked();
    try {
        // The same date is passed twice, as the date of the acceptance or rejection and as the
        // stamp of the change.
        TKMUAceptaRechaza(m_sesion.conexion(),
            {DatosCapturaInicial->ClaveMostrada(), FechaUltimaOperacion, TxtComenAceptaRechazaTurno->toPlainText(),
                rechazo, m_sesion.CveUsuario, FechaUltimaOperacion});
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return;
    }
    // The matter is not read again after the write, so the panel's copy of the status is moved on
    // by hand, with the transition that matches the reply. The response and the conclusion do the
    // same with theirs.
    const TransicionEstatus &t = rechazo ? Transiciones::Rechazo : Transiciones::Aceptacion;
    DatosAcuerdo->CveEstatusSegui(t.estatusSegui);
    FraAceptaRechaza->setEnabled(false);
    if (rechazo) {
        FraRespuesta->hide();
        MuestraMensajeAUsuario(QStringLiteral("El asunto ha sido rechazado y deberá ser turnado nuevamente."));
        return;
    }
    CmdNotificarAceptacionORechazo->setEnabled(false);
    TxtReferenciaDoctoRespuesta->clear();
    TxtResumenRespuesta->clear();
    LblFechaRespuesta->setText(FechaUltimaOperacionCorta());
    CmdNotificarRespuesta->setEnabled(true);
    lblTipoRespuesta->show();
    CmbTipoRespuesta->show();
    // No kind is stored yet: it can be chosen now, with the response or before concluding.
    CmbTipoRespuesta->setEnabled(true);
    FraRespuesta->show();
    FraRespuesta->setEnabled(true);
    MuestraMensajeAUsuario(QStringLiteral("El asunto ha sido aceptado para darle seguimiento."));
    TxtReferenciaDoctoRespuesta->setFocus();
}

// Stores the response and opens the conclusion. Just the detail is required. The reference may be
// empty, and so may the kind, which is then sent as an empty text and asked for when concluding.
void FrmSeguimientoAsunto::CmdNotificarRespuesta_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (TxtResumenRespuesta->toPlainText().isEmpty()) {
        MensajeError(prompts,
            m_sesion.Saludo
                + QStringLiteral("Es necesario proporcionar el detalle de la respuesta que se dió al asunto. ;)"));
        return;
    }
    if (Pregunta(prompts, PreguntaCambioEstado) == Valores::No)
        return;
    if (!tomaFechaUltimaOperacion())
        return;
    LblFechaRespuesta->setText(FechaGeneral(FechaUltimaOperacion));
    try {
        TKMUDatosRespuesta(m_sesion.conexion(),
            {DatosCapturaInicial->ClaveMostrada(), TxtReferenciaDoctoRespuesta->text(), FechaUltimaOperacion,
                TxtResumenRespuesta->toPlainText(), m_sesion.CveUsuario, FechaUltimaOperacion,
                CmbTipoRespuesta->currentIndex() < 0 ? QString() : CmbTipoRespuesta->currentText()});
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return;
    }
    DatosAcuerdo->CveEstatusSegui(Transiciones::Respuesta.estatusSegui);
    CmdNotificarRespuesta->setEnabled(false);
    // The kind of response lies outside this frame, so it is not locked with it: a clerk who left
    // it unchosen can still choose it before concluding.
    FraRespuesta->setEnabled(false);
    LblFechaActEdoAsunto->setText(FechaUltimaOperacionCorta());
    TxtComenActEdoAsunto->clear();
    CmdConcluir->setEnabled(true);
    FraEstadoAsunto->setEnabled(true);
    FraEstadoAsunto->show();
    MuestraMensajeAUsuario(QStringLiteral("La respuesta ha quedado registrada correctamente."));
}

// Last step of the ordinary follow-up. The checks come before the question, so the clerk is not
// asked to confirm something that would be turned down. A kind stored earlier passes the first
// check even though its combo is disabled, because the display set its index.
void FrmSeguimientoAsunto::CmdConcluir_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (CmbTipoRespuesta->currentIndex() < 0) {
        MensajeError(prompts, m_sesion.Saludo + QStringLiteral("Es necesario seleccionar el tipo de respuesta."));
        CmbTipoRespuesta->setFocus();
        return;
    }
    if (TxtComenActEdoAsunto->toPlainText().isEmpty()) {
        MensajeError(prompts,
            m_sesion.Saludo
                + QStringLiteral("Es necesario proporcionar un comentario u observación de conclusión. :)"));
        return;
    }
    if (Pregunta(prompts, PreguntaConclusion) == Valores::No)
        return;
    if (!tomaFechaUltimaOperacion())
        return;
    try {
        TKMUDatosConclusion(m_sesion.conexion(),
            {DatosCapturaInicial->ClaveMostrada(), FechaUltimaOperacion, TxtComenActEdoAsunto->toPlainText(),
                CmbTipoRespuesta->currentText(), m_sesion.CveUsuario, FechaUltimaOperacion});
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return;
    }
    DatosAcuerdo->CveEstatusSegui(Transiciones::Conclusion.estatusSegui);
    LblFechaActEdoAsunto->setText(FechaGeneral(FechaUltimaOperacion));
    CmdConcluir->setEnabled(false);
    // Left open until now in case the kind was still missing. Once the matter is concluded it is
    // final, like the comment.
    CmbTipoRespuesta->setEnabled(false);
    FraEstadoAsunto->setEnabled(false);
    MuestraMensajeAUsuario(QStringLiteral("El asunto ha quedado cerrado y concluído correctamente."));
}

// Goes ahead only on an explicit yes; any other answer leaves the matter as it is. No server date
// is taken, since the call receives just the key and the user.
void FrmSeguimientoAsunto::CmdReactivaAsunto_Click()
{
    if (Pregunta(m_sesion.prompts(),
            QStringLiteral("El asunto será reactivado para darle seguimiento manual.") + m_sesion.DobleSalto
                + QStringLiteral("¿Está seguro(a) de continuar?"))
        != Valores::Si) {
        MuestraMensajeAUsuario(QStringLiteral("El asunto ha quedado intacto. ;)"));
        return;
    }
    try {
        TKMUReactivarAsuntoParaSeguimiento(
            m_sesion.conexion(), {DatosCapturaInicial->ClaveMostrada(), m_sesion.CveUsuario});
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return;
    }
    // Set only after the write has succeeded. On the next visit to the follow-up tab
    // SSTSeguimiento_Click reads it and hides the label and the button.
    AsuntoReactivado = true;
    CmdReactivaAsunto->setEnabled(false);
    MuestraMensajeAUsuario(QStringLiteral("El asunto ha sido reactivado correctamente y deberá darle seguimiento ;)"));
}

namespace {

// Puts together who is writing and on what: the key of the matter, with the area, internal area
// and user of the session. The complement, the attended mark and the decline share it, so the
// three writes identify the internal area in the same way.
AreaInternaQueEscribe areaInterna(const Sesion &sesion, const ClaveAsunto &clave)
{
    return {clave, sesion.CveArea, sesion.CveAreaInt, sesion.CveUsuario};
}

} // namespace

void FrmSeguimientoAsunto::CmdMostrarSeguiAreasInt_Click()
{
    const bool mostrar = FraConsultaSeGuiAreasInt->isHidden();
    muestraConsultaAreasInt(mostrar);
    // Saving makes sense only with the complement in front and not yet closed. The same two
    // conditions are applied in SSTSeguimiento_Click; a change to one must be made in the other.
    CmdGuardar->Enabled(!mostrar && !m_complementoBloqueado);
}

// Closes the complement once the matter has been attended or declined. Disabling the button would
// not be enough, since SSTSeguimiento_Click would enable it on the next return to the tab; the
// flag prevents that until despliegaAreasInternas clears it for another display.
void FrmSeguimientoAsunto::bloqueaComplemento()
{
    m_complementoBloqueado = true;
    CmdGuardar->Enabled(false);
}

// Stores the internal area's complement. One filled field of the five is enough, but a response
// detail also needs its kind: a previous comment alone is accepted, while a detail with no kind
// chosen stops at the second check. No confirmation is asked.
void FrmSeguimientoAsunto::CmdGuardar_Click()
{
    Prompts &prompts = m_sesion.prompts();
    const QString tipo = CmbTipoRespuestaComp->currentIndex() < 0 ? QString() : CmbTipoRespuestaComp->currentText();
    const TextosSeguimiento t{TxtComenAceptaRechazaTurnoComp->toPlainText(), TxtReferenciaDoctoRespuestaComp->text(),
        TxtResumenRespuestaComp->toPlainText(), tipo, TxtComenActEdoAsuntoComp->toPlainText()};
    if (t.ComenAceptaRechazaTurno.isEmpty() && t.ReferDoctoRespuesta.isEmpty() && t.ResumenRespuesta.isEmpty()
        && t.TipoDeRespuesta.isEmpty() && t.ComenActEdoAsunto.isEmpty()) {
        MensajeError(prompts,
            QStringLiteral("Es obligatorio proporcionar la respuesta") + m_sesion.DobleSalto
                + QStringLiteral(
                    "De los 3 apartados de esta pantalla, es obligatorio proporcionar al menos un resumen o"
                    " detalle en el apartado de la respuesta. Verifique."));
        TxtResumenRespuestaComp->setFocus();
        return;
    }
    if (!t.ResumenRespuesta.isEmpty() && t.TipoDeRespuesta.isEmpty()) {
        MensajeInformativo(prompts,
            QStringLiteral("Al proporcionar la respuesta, es necesario elegir un tipo de respuesta. Verifique."));
        CmbTipoRespuestaComp->setFocus();
        return;
    }
    try {
        TKMUComplementarSeguimiento(
            m_sesion.conexion(), areaInterna(m_sesion, DatosCapturaInicial->ClaveMostrada()), t);
    } catch (const ErrorBD &e) {
        // The tail repeated, as the area has always seen it.
        MensajeError(prompts,
            TextoDeFallaAlAlmacenar(QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente y si"
                                                   " el error persiste, reportelo para asesorarle. y si el error"
                                                   " persiste, reportelo para asesorarle."),
                e));
        // This handler shows its own wording of the failure instead of calling
        // muestraFallaAlAlmacenar, so it has to make the check for a change by another workstation
        // itself.
        consultaSiFueModificado(e);
        return;
    }
    // Off only for the moment: m_complementoBloqueado is still false, so changing tab or toggling
    // the overlay enables it again and the complement can be saved once more.
    CmdGuardar->Enabled(false);
    // With a complement stored, the area may now mark the matter as attended on the ground that it
    // has answered.
    OptComplementarSegui->setEnabled(true);
    MuestraMensajeAUsuario(QStringLiteral("Los datos han sido actualizados correctamente. ;)"));
}

// Marks the matter as attended by the internal area, for one of two reasons that go to different
// procedures. The check comes first, so past it exactly one of the two exclusive options is known
// to be chosen.
void FrmSeguimientoAsunto::CmdQuitarDePendientes_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (!OptEnterado->isChecked() && !OptComplementarSegui->isChecked()) {
        MensajeInformativo(prompts,
            QStringLiteral("Es necesario seleccionar una de las dos opciones para marcar el asunto como ATENDIDO."
                           " Verifique."));
        return;
    }
    if (Pregunta(prompts, QStringLiteral("¿Esta segura(o) de marcar como atendido el asunto?")) != Valores::Si) {
        MensajeInformativo(prompts, QStringLiteral("El asunto ha quedado intacto."));
        return;
    }
    try {
        const AreaInternaQueEscribe quien = areaInterna(m_sesion, DatosCapturaInicial->ClaveMostrada());
        if (OptEnterado->isChecked())
            TKMUParaConocimientoEnAreaInt(m_sesion.conexion(), quien);
        else
            TKMUActualizarSeguiEnAreaInterna(m_sesion.conexion(), quien);
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return;
    }
    CmdQuitarDePendientes->setEnabled(false);
    // With the matter attended, the complement can no longer be saved from this display. Declining
    // does the same.
    bloqueaComplemento();
    MuestraMensajeAUsuario(QStringLiteral("El asunto ha sido actualizado correctamente."));
}

// Takes the matter off the internal area's pending list with a written reason. The reason is
// settled before the question is asked, so a missing choice or an empty free text ends the attempt
// without a confirmation.
void FrmSeguimientoAsunto::CmdDeclinarAsunto_Click()
{
    Prompts &prompts = m_sesion.prompts();
    QString razon;
    if (Option1->isChecked())
        razon = QStringLiteral("Declinó Asunto(No corresponde al área)");
    else if (Option2->isChecked())
        razon = QStringLiteral("Declinó Asunto(Por que no interviene en seguimiento)");
    else if (Option3->isChecked()) {
        if (TxtOtraRazon->toPlainText().isEmpty()) {
            prompts.mensaje(QStringLiteral("Es necesario especificar la razón de la declinación. Verifique."),
                m_sesion.TituloSistema, Prompts::Icono::Ninguno);
            TxtOtraRazon->setFocus();
            return;
        }
        // The free text goes inside the same wording as the fixed reasons: "Duplicado" is stored
        // as "Declinó Asunto(Duplicado)".
        razon = QStringLiteral("Declinó Asunto(") + TxtOtraRazon->toPlainText() + QLatin1Char(')');
    } else {
        prompts.mensaje(QStringLiteral("Es necesario elegir al menos una de las 3 opciones mostradas. Verifique."),
            m_sesion.TituloSistema, Prompts::Icono::Ninguno);
        return;
    }
    if (Pregunta(prompts,
            QStringLiteral("El asunto será excluído de su área y ya no aparecerá como pendiente") + m_sesion.DobleSalto
                + QStringLiteral("¿Está seguro(a) de declinarlo?"))
        != Valores::Si) {
        MensajeInformativo(prompts,
            QStringLiteral("El asunto ha quedado intacto y su área deberá intervenir para darle seguimiento."));
        return;
    }
    try {
        TKMUDeclinarSeguimiento(
            m_sesion.conexion(), areaInterna(m_sesion, DatosCapturaInicial->ClaveMostrada()), razon);
    } catch (const ErrorBD &e) {
        muestraFallaAlAlmacenar(e);
        return;
    }
    // Keeps the same decline from being sent twice. ExisteFolio enables the button again when a
    // matter is next looked up.
    CmdDeclinarAsunto->setEnabled(false);
    bloqueaComplemento();
    MuestraMensajeAUsuario(
        QStringLiteral("El seguimiento ha sido declinado y ya no aparecerá como pendiente para su área."));
}
