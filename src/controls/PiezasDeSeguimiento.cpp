/*
 * Supplies the widgets and behaviour shared by the follow-up screens, as free functions that work
 * on the host's own members. The creation functions store each widget in a pointer passed by
 * reference, and most also return it for use in a layout. Hosts pass their filtered events to
 * atiendeEvento, which hands label clicks to a callback, where muestraZoom can open a magnified
 * copy of a box, and hides that copy again on mouse movement. The remaining functions prepare,
 * fill, lock and reset the matter-header panel; the locks set by muestraAcuerdo are undone by
 * limpiaPanel.
 */
#include "controls/PiezasDeSeguimiento.h"

#include "app/AperturaDePantallas.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/DatosAcuerdo.h"
#include "controls/DatosCapturaInicial.h"
#include "controls/FrmBuscarReg.h"
#include "controls/TamanioLetra.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "platform/Controles.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace PiezasDeSeguimiento {

QGroupBox *marco(QGroupBox *&miembro, const char *nombre, const QString &titulo, QWidget *padre)
{
    miembro = creaControl<QGroupBox>(nombre, titulo, padre);
    miembro->setStyleSheet(QStringLiteral("QGroupBox { color: #800000; font-weight: bold; }"));
    return miembro;
}

QPushButton *boton(
    QPushButton *&miembro, const char *nombre, const QString &texto, QWidget *padre, const QString &tooltip)
{
    miembro = creaControl<QPushButton>(nombre, texto, padre);
    // In a dialog a push button is auto-default, and Enter could press it while the user is in
    // another field.
    miembro->setAutoDefault(false);
    if (!tooltip.isEmpty())
        miembro->setToolTip(tooltip);
    return miembro;
}

void creaFolioActual(QLabel *&etiqueta, QLabel *&folio, QLabel *&mensaje, const QString &leyenda,
    QPushButton *&pendientes, QWidget *padre)
{
    etiqueta = creaControl<QLabel>("Label10", QStringLiteral("Folio Actual:"), padre);
    creaDato(folio, "LblConsultaFolio", padre, Qt::AlignHCenter);
    folio->setMinimumWidth(120);
    mensaje = creaControl<QLabel>("LblMensajeAUsuario", leyenda, padre);
    mensaje->setFrameStyle(QFrame::Box | QFrame::Plain);
    mensaje->setStyleSheet(QStringLiteral("QLabel { color: #000080; font-weight: bold; }"));
    boton(pendientes, "CmdAsuntosEnTramite", QStringLiteral("&Pendien."), padre, QStringLiteral("Asuntos en Trámite"));
}

// A QLabel has no clicked signal, so the click is recognised from the mouse release in
// atiendeEvento.
QLabel *etiquetaDeZoom(QLabel *&miembro, const char *nombre, QWidget *padre, const QString &tooltip)
{
    miembro = creaControl<QLabel>(nombre, QStringLiteral(">>"), padre);
    if (!tooltip.isEmpty())
        miembro->setToolTip(tooltip);
    miembro->setCursor(Qt::PointingHandCursor);
    miembro->setStyleSheet(QStringLiteral("QLabel { color: #000080; font-weight: bold; }"));
    return miembro;
}

QGroupBox *marcoDeZoom(QGroupBox *&miembro, const char *nombre, const QString &titulo, TextoPlanoLimitado *&texto,
    const char *nombreTexto, int limite, QDoubleSpinBox *&tamanio, const char *nombreTamanio, QWidget *padre,
    QObject *filtro)
{
    QGroupBox *f = marco(miembro, nombre, titulo, padre);
    // The frame paints its own background, so widgets lying beneath it do not show through.
    f->setAutoFillBackground(true);
    texto = creaControl<TextoPlanoLimitado>(nombreTexto, limite, f);
    texto->setMouseTracking(true);
    // Mouse events of a text edit arrive at its viewport. Tracking reports moves made with no
    // button pressed, and the filter must sit on the viewport for atiendeEvento to match it and
    // hide the frame.
    texto->viewport()->setMouseTracking(true);
    texto->viewport()->installEventFilter(filtro);
    tamanio = creaControl<QDoubleSpinBox>(nombreTamanio, f);
    PreparaTamanioLetra(tamanio, texto);
    auto *pista = new QLabel(QStringLiteral("Incrementa o disminuye el tamaño de letra ==>"), f);
    pista->setWordWrap(true);

    auto *lado = new QVBoxLayout;
    lado->addWidget(pista);
    lado->addWidget(tamanio);
    lado->addStretch();
    auto *layout = new QHBoxLayout(f);
    layout->addWidget(texto, 1);
    layout->addLayout(lado);
    // Stays hidden until muestraZoom shows it.
    f->hide();
    return f;
}

bool muestraZoom(QLabel *etiqueta, std::initializer_list<ZoomDeCaja> zooms, QGroupBox *marco, QPlainTextEdit *detalle)
{
    // Labels are matched by pointer, and the first match wins. The text is copied at that moment,
    // so later changes in the source box do not reach the magnified one. False means the label
    // belongs to none of the entries and nothing was touched.
    for (const ZoomDeCaja &z : zooms) {
        if (z.etiqueta != etiqueta)
            continue;
        detalle->setPlainText(z.caja->toPlainText());
        marco->setTitle(QString::fromUtf8(z.titulo));
        marco->show();
        return true;
    }
    return false;
}

QTabWidget *creaPestanias(Sesion &sesion, QTabWidget *&pestanias, DatosCapturaInicial *&panel, DatosAcuerdo *&acuerdo,
    const QString &tituloDelTurno, QWidget *padre)
{
    pestanias = creaControl<QTabWidget>("SSTSeguimiento", padre);
    panel = creaControl<DatosCapturaInicial>("DatosCapturaInicial", sesion, pestanias);
    acuerdo = creaControl<DatosAcuerdo>("DatosAcuerdo", sesion, pestanias);
    pestanias->addTab(panel, QStringLiteral("Datos del Asunto"));
    pestanias->addTab(acuerdo, tituloDelTurno);
    return pestanias;
}

void conectaPanel(Sesion &sesion, DatosCapturaInicial *panel, QPointer<FrmBuscarReg> &buscarReg, QWidget *ventana)
{
    // The lambda holds a reference to the host's QPointer, not a copy, so that the dialog created
    // at the first F2 is found at the next. That variable must outlive the connection, which ends
    // with `ventana`.
    QObject::connect(panel, &DatosCapturaInicial::KeyDownF2EnFolio, ventana,
        [&sesion, panel, &buscarReg] { MuestraBuscarReg(sesion, panel, buscarReg); });
    // The key is read when the signal arrives, so the screen opens for the matter shown at that
    // time.
    QObject::connect(panel, &DatosCapturaInicial::VerArchivosAdjuntos, ventana, [&sesion, panel, ventana] {
        sesion.pantallas().abre(Pantalla::ArchivosAdjuntos, {.Clave = panel->ClaveMostrada()}, ventana);
    });
}

void abreAsuntosEnTramite(Sesion &sesion, DatosCapturaInicial *panel, QWidget *ventana, bool desdeElAreaDelUsuario)
{
    // Runs when a matter is chosen, not now, so the panel must still exist then. The flag only
    // decides whether the user's area is in place while folio and year are written; the area left
    // at the end is the chosen matter's in both cases.
    const auto escribe = [&sesion, panel, desdeElAreaDelUsuario](const ClaveAsunto &elegido) {
        if (desdeElAreaDelUsuario)
            panel->EstableceArea(sesion.CveArea);
        panel->AsignaFolioAControl(elegido.Folio);
        panel->AsignaAnioACombo(elegido.Anio);
        panel->EstableceArea(elegido.CveAreaEnt);
    };
    sesion.pantallas().abre(Pantalla::AsuntosEnTramite, {.AlElegirAsunto = escribe}, ventana);
}

void preparaPanel(const Sesion &sesion, DatosCapturaInicial *panel)
{
    panel->EstableceAnio();
    // The areas are loaded before one of them is selected. Nothing is caught here, so an ErrorBD
    // goes to the caller, whereas limpiaPanel reports the one from EstableceAnio itself.
    panel->LlenaCmbAreas();
    panel->EstableceArea(sesion.CveArea);
    panel->CveAreaUsuario(sesion.CveArea);
    panel->CveAreaIntUsuario(sesion.CveAreaInt);
    panel->RegsARecuperar(sesion.RegsARecuperar);
}

void muestraAcuerdo(const Sesion &sesion, DatosCapturaInicial *panel, DatosAcuerdo *acuerdo, QLabel *fecha)
{
    // Comes first: if it throws, the date stays as it was and the panel is not locked. Locking
    // afterwards keeps the key shown matched to the agreement read.
    acuerdo->ConsultaDatosAcuerdo(panel->ClaveMostrada(), sesion.CveAreaInt);
    fecha->setText(acuerdo->FechaDeAcuerdo());
    panel->BloqueaFolio();
    panel->BloqueaAnio();
    panel->BloqueaCmbClaveDescrip();
}

void atiendeEvento(QObject *objeto, QEvent *evento, const std::function<void(QLabel *)> &zoom,
    const QAbstractButton *aceptado, QPlainTextEdit *comentario, std::initializer_list<MarcoDeZoom> marcos)
{
    // Nothing is returned or consumed here; whether the event goes on to its widget is left to the
    // caller's filter.
    switch (evento->type()) {
    case QEvent::MouseButtonRelease:
        // Every label reaching the filter gets here, plain captions included, so the callback has
        // to cope with labels that open nothing.
        if (auto *etiqueta = qobject_cast<QLabel *>(objeto);
            etiqueta && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton)
            zoom(etiqueta);
        break;
    case QEvent::MouseButtonDblClick:
        // Double-clicking the accept button replaces whatever the comment held with the standard
        // sentence.
        if (objeto == aceptado)
            comentario->setPlainText(QStringLiteral("Se acepta asunto para darle seguimiento."));
        break;
    case QEvent::MouseMove:
        // Moving over the magnified text closes it. The font size box lies beside the text,
        // outside this viewport, so it can be used without closing the frame.
        for (const MarcoDeZoom &m : marcos) {
            if (objeto == m.texto->viewport())
                m.marco->hide();
        }
        break;
    case QEvent::FocusIn:
        // Matches the text edit itself, not its viewport, so the filter has to be installed on the
        // edit for this to happen.
        if (auto *caja = qobject_cast<QPlainTextEdit *>(objeto))
            caja->selectAll();
        break;
    default:
        break;
    }
}

void tomaEntregado(std::optional<AsuntoEntregado> &entregado, DatosCapturaInicial *panel, QWidget *enEspera)
{
    if (!entregado)
        return;
    // Copied and cleared before the panel is touched, so a handed-over matter is used once, even
    // if a call below throws or leads back here.
    const AsuntoEntregado tomado = *entregado;
    entregado.reset();
    panel->AsignaClave(tomado.Clave);
    if (tomado.ConsultaInmediata)
        panel->RecuperaDatos();
    else
        enEspera->setFocus(Qt::TabFocusReason);
}

bool esperaSerTurnado(const DatosCapturaInicial *panel)
{
    // Any acceptance value other than No counts, not just an explicit yes.
    return panel->CveEstatusSegui() == EstatusSegui::ParaTurnar && panel->AsuntoAceptado() != AsuntoAceptado::No;
}

void limpiaPanel(Sesion &sesion, DatosCapturaInicial *panel)
{
    // Undoes the locks of muestraAcuerdo before clearing. The year is set again last, and if that
    // fails the user gets a message and a panel already unlocked and cleared.
    panel->DesBloqueaFolio();
    panel->DesBloqueaAnio();
    panel->DesBloqueaCmbClaveDescrip();
    panel->LimpiaControles();
    try {
        panel->EstableceAnio();
    } catch (const ErrorBD &e) {
        MensajeError(sesion.prompts(),
            QStringLiteral("No fue posible consultar los años.") + sesion.DobleSalto + e.numeroYTexto());
    }
}

} // namespace PiezasDeSeguimiento
