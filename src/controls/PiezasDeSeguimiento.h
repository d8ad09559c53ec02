#pragma once

#include "controls/TextoLimitado.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

struct AsuntoEntregado;
class DatosAcuerdo;
class DatosCapturaInicial;
class QAbstractButton;
class QEvent;
class FrmBuscarReg;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QTabWidget;
class QWidget;
class Sesion;

// The pieces the follow-up screens build their follow-up tabs from: the live screen and the older screens that
// build on it. Each creates a member's control and names it after the member.
namespace PiezasDeSeguimiento {

// A frame with its title in the follow-up's dark red.
QGroupBox *marco(QGroupBox *&miembro, const char *nombre, const QString &titulo, QWidget *padre);

// A button Enter does not press by default; the tooltip only when one is given.
QPushButton *boton(
    QPushButton *&miembro, const char *nombre, const QString &texto, QWidget *padre, const QString &tooltip = {});

// Under the tabs: "Folio Actual:" and the folio shown, the message to the user boxed in dark blue (showing `leyenda`
// until the screen writes one) and "&Pendien.", which lists the matters in process.
void creaFolioActual(QLabel *&etiqueta, QLabel *&folio, QLabel *&mensaje, const QString &leyenda,
    QPushButton *&pendientes, QWidget *padre);

// The ">>" a click on which shows a box's whole text in the zoom frame.
QLabel *etiquetaDeZoom(QLabel *&miembro, const char *nombre, QWidget *padre, const QString &tooltip = {});

// The zoom frame, hidden: a box that shows a text whole and the up-down that sets its font size. Moving the
// mouse over the text hides the frame, so `filtro` watches the box's viewport.
QGroupBox *marcoDeZoom(QGroupBox *&miembro, const char *nombre, const QString &titulo, TextoPlanoLimitado *&texto,
    const char *nombreTexto, int limite, QDoubleSpinBox *&tamanio, const char *nombreTamanio, QWidget *padre,
    QObject *filtro);

// A zoom label, the box whose text its click shows whole, and the zoom frame's title for it.
struct ZoomDeCaja {
    QLabel *etiqueta;
    QPlainTextEdit *caja;
    const char *titulo;
};

// Shows the zoom frame with the text of the box whose label was clicked; false when `etiqueta` is none of them.
bool muestraZoom(QLabel *etiqueta, std::initializer_list<ZoomDeCaja> zooms, QGroupBox *marco, QPlainTextEdit *detalle);

// A zoom frame and the box of its text.
struct MarcoDeZoom {
    QGroupBox *marco;
    QPlainTextEdit *texto;
};

// What a follow-up screen does with the events of the controls it watches, besides its own: a left click on a
// label runs `zoom` with it; a double click on `aceptado` writes the usual acceptance comment into `comentario`;
// the mouse moved over a zoom frame's text hides that frame; entering a box of several lines selects its text.
void atiendeEvento(QObject *objeto, QEvent *evento, const std::function<void(QLabel *)> &zoom,
    const QAbstractButton *aceptado, QPlainTextEdit *comentario, std::initializer_list<MarcoDeZoom> marcos);

// The tabs, the first two holding the header panel ("Datos del Asunto") and the agreement panel (under
// `tituloDelTurno`); the screen adds its follow-up tabs after them.
QTabWidget *creaPestanias(Sesion &sesion, QTabWidget *&pestanias, DatosCapturaInicial *&panel, DatosAcuerdo *&acuerdo,
    const QString &tituloDelTurno, QWidget *padre);

// The header panel's F2 in the folio box opens the search dialog, and its attached-files button the viewer of the
// matter shown, both modal over `ventana`.
void conectaPanel(Sesion &sesion, DatosCapturaInicial *panel, QPointer<FrmBuscarReg> &buscarReg, QWidget *ventana);

// "&Pendien.": the matters in process, modal over `ventana`; the one chosen is written into the header panel (its
// folio, year and capturing area, after the user's own area when `desdeElAreaDelUsuario`), not looked up.
void abreAsuntosEnTramite(Sesion &sesion, DatosCapturaInicial *panel, QWidget *ventana, bool desdeElAreaDelUsuario);

// The header panel set to the user: the years and areas to choose from, the user's area shown, the user's area
// and internal area, and how many records a lookup brings. Throws ErrorBD when the lists cannot be read.
void preparaPanel(const Sesion &sesion, DatosCapturaInicial *panel);

// The agreement of the matter the header panel shows read into the agreement panel and its date into `fecha`;
// the header panel's folio, year and area then stay locked until limpiaPanel.
void muestraAcuerdo(const Sesion &sesion, DatosCapturaInicial *panel, DatosAcuerdo *acuerdo, QLabel *fecha);

// The matter handed over when the screen was opened, taken once (the screen calls this at every showing): its key
// written into the header panel and looked up at once when the hand-over asks for it; otherwise the focus goes to
// `enEspera`, where the user looks it up.
void tomaEntregado(std::optional<AsuntoEntregado> &entregado, DatosCapturaInicial *panel, QWidget *enEspera);

// Whether the matter the header panel shows still waits to be routed: not routed yet and not rejected.
bool esperaSerTurnado(const DatosCapturaInicial *panel);

// The header panel unlocked and emptied for another lookup, its years read again; when they cannot be, the user is
// told why.
void limpiaPanel(Sesion &sesion, DatosCapturaInicial *panel);

} // namespace PiezasDeSeguimiento
