#include "app/Generales.h"

#include "app/ContenidoDesplazable.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/Conexion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

constexpr char PropiedadConservaEnter[] = "ConservaEnter";
constexpr char PropiedadRevisionTrasMostrar[] = "RevisionTrasMostrar";

bool conservaEnter(const QWidget *widget, const QWidget *forma)
{
    for (const QWidget *w = widget; w && w != forma; w = w->parentWidget()) {
        if (w->property(PropiedadConservaEnter).toBool())
            return true;
    }
    return false;
}

// Opens QWidget's protected focus move to a caller outside the class hierarchy.
struct MovedorFoco : QWidget {
    using QWidget::focusNextPrevChild;
};

// Seen by the application before any control of the window, like a form's key preview.
class FiltroVistaPrevia : public QObject {
public:
    FiltroVistaPrevia(QWidget *forma, std::function<bool(QKeyEvent *)> manejador)
        : QObject(forma)
        , m_forma(forma)
        , m_manejador(std::move(manejador))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        auto *widget = qobject_cast<QWidget *>(objeto);
        if (!widget || !m_forma || (widget != m_forma && !m_forma->isAncestorOf(widget)))
            return false;
        return m_manejador(static_cast<QKeyEvent *>(evento));
    }

private:
    QPointer<QWidget> m_forma;
    std::function<bool(QKeyEvent *)> m_manejador;
};

class FiltroTeclasDeDialogo : public QObject {
public:
    FiltroTeclasDeDialogo(QDialog *dialogo, bool cuadroDeCierre, bool enterAlPredeterminado)
        : QObject(dialogo)
        , m_cuadroDeCierre(cuadroDeCierre)
        , m_enterAlPredeterminado(enterAlPredeterminado)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            // Seen here only when no control of the dialog took it: QDialog would close on Esc and press the
            // default button on Enter.
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            return tecla == Qt::Key_Escape
                || (!m_enterAlPredeterminado && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter));
        }
        if (evento->type() == QEvent::Close && evento->spontaneous() && !m_cuadroDeCierre) {
            evento->ignore();
            return true;
        }
        return false;
    }

private:
    bool m_cuadroDeCierre;
    bool m_enterAlPredeterminado;
};

class FiltroSeleccion : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::FocusIn) {
            // After the focus event the mouse press would undo a selection made now.
            QPointer<QLineEdit> caja = qobject_cast<QLineEdit *>(objeto);
            QTimer::singleShot(0, caja, [caja] {
                if (caja)
                    SeleccionaTexto(caja);
            });
        }
        return false;
    }
};

class FiltroBorrado : public QObject {
public:
    FiltroBorrado(QComboBox *combo, bool &noAutocompletar)
        : QObject(combo)
        , m_combo(combo)
        , m_flag(noAutocompletar)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if ((tecla == Qt::Key_Backspace || tecla == Qt::Key_Delete) && !m_combo->currentText().isEmpty())
                m_flag = true;
        }
        return false;
    }

private:
    QComboBox *m_combo;
    bool &m_flag;
};

// Qt asks an X11 window manager for a window without a close box only together with a minimise or maximise
// button: with neither, it leaves the window's functions to the manager, which then draws a close box that does
// nothing. The window's Motif hints ask for its title bar and border, and for moving and resizing only.
void pideSinCuadroDeCierre(QWidget *ventana)
{
    // The offscreen platform answers to X11 too, without a connection of its own.
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    xcb_connection_t *conexion = x11->connection();
    if (!conexion)
        return;
    static constexpr char Nombre[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atomo
        = xcb_intern_atom_reply(conexion, xcb_intern_atom(conexion, 0, sizeof Nombre - 1, Nombre), nullptr);
    if (!atomo)
        return;
    enum : uint32_t { PistaFunciones = 1, PistaDecoraciones = 2 };
    enum : uint32_t { FuncionRedimensionar = 2, FuncionMover = 4 };
    enum : uint32_t { DecoracionBorde = 2, DecoracionRedimensionar = 4, DecoracionTitulo = 8 };
    // flags, functions, decorations, input mode, status
    const uint32_t pistas[5] = {PistaFunciones | PistaDecoraciones, FuncionRedimensionar | FuncionMover,
        DecoracionBorde | DecoracionRedimensionar | DecoracionTitulo, 0, 0};
    xcb_change_property(
        conexion, XCB_PROP_MODE_REPLACE, xcb_window_t(ventana->winId()), atomo->atom, atomo->atom, 32, 5, pistas);
    xcb_flush(conexion);
    free(atomo);
}

// Each time the window shows (its native window made, not yet mapped), it asks again for no close box.
class SinCuadro : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show && objeto->isWidgetType())
            pideSinCuadroDeCierre(static_cast<QWidget *>(objeto));
        return false;
    }
};

// A window that a screen raises for a moment and that belongs to it: a message box, an input box, a file chooser,
// a progress box.
bool esAvisoDeLaPantalla(const QWidget *ventana)
{
    return qobject_cast<const QMessageBox *>(ventana) || qobject_cast<const QInputDialog *>(ventana)
        || qobject_cast<const QFileDialog *>(ventana) || qobject_cast<const QProgressDialog *>(ventana);
}

// Watches every window's activation: another window of the program (not one of the prompts) taking it leaves the
// screen's work pending until the screen is active again; its first activation has it pending too.
class TrabajoAlActivarse : public QObject {
public:
    TrabajoAlActivarse(QWidget *forma, std::function<void()> trabajo)
        : QObject(forma)
        , m_forma(forma)
        , m_trabajo(std::move(trabajo))
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::WindowActivate || !objeto->isWidgetType())
            return false;
        auto *ventana = static_cast<QWidget *>(objeto);
        if (ventana == m_forma) {
            if (m_pendiente) {
                m_pendiente = false;
                m_trabajo();
            }
        } else if ((ventana->windowType() == Qt::Window || ventana->windowType() == Qt::Dialog)
            && !esAvisoDeLaPantalla(ventana)) {
            // A screen or the main window; a list's or a date's popup, a menu or a tooltip is no window of its own.
            m_pendiente = true;
        }
        return false;
    }

private:
    QWidget *m_forma;
    std::function<void()> m_trabajo;
    bool m_pendiente = true;
};

} // namespace

namespace {

// What the window manager's frame adds around a window: the window's own once it is shown, before that the main
// window's (a title bar and borders alike), nothing while neither is shown.
QMargins margenesDelMarco(const QWidget *forma, const QWidget *principal)
{
    const QWidget *enmarcada = forma->isVisible() ? forma : principal;
    if (!enmarcada || !enmarcada->isVisible())
        return {};
    const QRect exterior = enmarcada->frameGeometry();
    const QRect interior = enmarcada->geometry();
    return {interior.left() - exterior.left(), interior.top() - exterior.top(), exterior.right() - interior.right(),
        exterior.bottom() - interior.bottom()};
}

} // namespace

namespace {

// The screen a window opens on: the main window's while it is shown, else its own.
const QScreen *pantallaDe(const QWidget *forma, const QWidget *principal)
{
    return principal && principal->isVisible() ? principal->screen() : forma->screen();
}

// A list box sizes itself, its minimum included, to its entries the first time it shows; one on a tab or in a
// part not shown yet would then widen the window when the user first opens its tab. Such a list asks, as its
// minimum, for room for a few characters whatever its entries; it still takes the width they ask for where the
// window has it.
void ListasQueNoEnsanchan(QWidget *forma)
{
    constexpr int LetrasMinimas = 7; // what an empty list asks for
    for (QComboBox *lista : forma->findChildren<QComboBox *>())
        if (!lista->isVisibleTo(forma) && lista->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow
            && lista->minimumContentsLength() == 0)
            lista->setMinimumContentsLength(LetrasMinimas);
}

// Brings the window's size within the screen's available geometry, frame included: a window whose content
// needs more room than that gets its content scrolled (DesplazaContenido), any other is made smaller, as far as
// its minimum size lets it.
void CabeEnPantalla(QWidget *forma, const QWidget *principal)
{
    const QScreen *pantalla = pantallaDe(forma, principal);
    if (!pantalla)
        return;
    const QSize cabe = pantalla->availableGeometry().size().shrunkBy(margenesDelMarco(forma, principal));
    ListasQueNoEnsanchan(forma);
    if (QLayout *layout = forma->layout())
        layout->activate();
    const QSize minimo = forma->minimumSize();
    if (minimo.width() > cabe.width() || minimo.height() > cabe.height())
        DesplazaContenido(forma, cabe);
    if (forma->width() > cabe.width() || forma->height() > cabe.height())
        forma->resize(forma->size().boundedTo(cabe).expandedTo(forma->minimumSize()));
}

// Until a window is shown its frame is taken from the main window's, which a window manager draws without side
// borders while the main window is maximised: once the window manager has framed the window, it is kept within the
// screen again by its own frame.
class RevisionTrasMostrar : public QObject {
public:
    RevisionTrasMostrar(QWidget *forma, const QWidget *principal)
        : QObject(forma)
        , m_principal(principal)
    {
        forma->installEventFilter(this);
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show) {
            auto *forma = static_cast<QWidget *>(objeto);
            QPointer<const QWidget> principal = m_principal;
            QTimer::singleShot(TiempoDelMarco, forma, [forma, principal] { MantieneEnPantalla(forma, principal); });
            deleteLater();
            objeto->removeEventFilter(this);
        }
        return false;
    }

private:
    static constexpr int TiempoDelMarco = 100; // ms: what a window manager takes to frame a new window
    QPointer<const QWidget> m_principal;
};

} // namespace

void MantieneEnPantalla(QWidget *forma, const QWidget *principal)
{
    if (!forma)
        return;
    const QScreen *pantalla = pantallaDe(forma, principal);
    if (!pantalla)
        return;
    if (!forma->isVisible() && !forma->property(PropiedadRevisionTrasMostrar).toBool()) {
        forma->setProperty(PropiedadRevisionTrasMostrar, true);
        new RevisionTrasMostrar(forma, principal);
    }
    CabeEnPantalla(forma, principal);
    // A window not shown nor placed yet takes its place when it shows (a dialog centred over its parent, within the
    // screen), and is checked again once framed.
    if (!forma->isVisible() && !forma->testAttribute(Qt::WA_Moved))
        return;
    const QRect util = pantalla->availableGeometry();
    const QSize exterior = forma->size().grownBy(margenesDelMarco(forma, principal));
    // Its frame inside the screen; where it cannot be, its title bar and left edge stay reachable.
    const int x = qMax(util.left(), qMin(forma->x(), util.right() + 1 - exterior.width()));
    const int y = qMax(util.top(), qMin(forma->y(), util.bottom() + 1 - exterior.height()));
    if (QPoint(x, y) != forma->pos())
        forma->move(x, y);
}

void CentraForma(Sesion &sesion, QWidget *forma)
{
    QWidget *principal = sesion.FrmInicial;
    if (!forma || !principal)
        return;
    // At the size it opens with, which the screen may make smaller.
    CabeEnPantalla(forma, principal);
    const QRect marco = principal->geometry();
    forma->move(
        marco.left() + (marco.width() - forma->width()) / 2, marco.top() + (marco.height() - forma->height()) / 2);
    MantieneEnPantalla(forma, principal);
}

int MuestraModal(Sesion &sesion, QDialog *forma)
{
    if (!forma->testAttribute(Qt::WA_Resized))
        forma->adjustSize();
    CentraForma(sesion, forma);
    return forma->exec();
}

void AbreModal(Sesion &sesion, const std::function<QDialog *()> &crea)
{
    try {
        const std::unique_ptr<QDialog> forma(crea());
        MuestraModal(sesion, forma.get());
    } catch (const ErrorBD &e) {
        MensajeNoSeAbrioLaPantalla(sesion, e);
    }
}

void MensajeNoSeAbrioLaPantalla(Sesion &sesion, const ErrorBD &error)
{
    MensajeError(sesion.prompts(),
        QStringLiteral("No fue posible abrir la pantalla.") + sesion.DobleSalto + error.numeroYTexto());
}

void MensajeBarraEstado(Sesion &sesion, const QString &texto)
{
    if (!sesion.BarraEstado)
        return;
    if (texto.isEmpty())
        sesion.BarraEstado->clearMessage();
    else
        sesion.BarraEstado->showMessage(texto);
    sesion.BarraEstado->repaint();
}

void VeTeclasAntes(QWidget *forma, std::function<bool(QKeyEvent *)> manejador)
{
    qApp->installEventFilter(new FiltroVistaPrevia(forma, std::move(manejador)));
}

void AlActivarse(QWidget *forma, std::function<void()> trabajo)
{
    qApp->installEventFilter(new TrabajoAlActivarse(forma, std::move(trabajo)));
}

void EnterComoTab(QWidget *forma)
{
    QPointer<QWidget> ventana = forma;
    VeTeclasAntes(forma, [ventana](QKeyEvent *tecla) {
        if (!ventana || (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter))
            return false;
        if (conservaEnter(QApplication::focusWidget(), ventana))
            return false;
        auto movedor = static_cast<bool (QWidget::*)(bool)>(&MovedorFoco::focusNextPrevChild);
        (ventana->*movedor)(true);
        return true;
    });
}

void TomaSoloSusTeclas(QDialog *dialogo, bool cuadroDeCierre, bool enterAlPredeterminado)
{
    // A focused push button takes Enter as a click before the dialog sees it; also one added later.
    VeTeclasAntes(dialogo, [](QKeyEvent *tecla) {
        return (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            && qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    });
    if (!cuadroDeCierre)
        SinCuadroDeCierre(dialogo);
    dialogo->installEventFilter(new FiltroTeclasDeDialogo(dialogo, cuadroDeCierre, enterAlPredeterminado));
}

void SinCuadroDeCierre(QWidget *ventana)
{
    ventana->setWindowFlags(
        (ventana->windowFlags() & Qt::WindowType_Mask) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ventana->installEventFilter(new SinCuadro(ventana));
}

void ConservaEnter(QWidget *control)
{
    control->setProperty(PropiedadConservaEnter, true);
}

void SeleccionaTexto(QLineEdit *caja)
{
    // As shown: a masked box's text() leaves out its blank positions.
    caja->setSelection(0, int(caja->displayText().size()));
}

void SeleccionaTextoAlEntrar(QLineEdit *caja)
{
    caja->installEventFilter(new FiltroSeleccion(caja));
}

bool ConsultaSinRegistros(Conexion &conexion, const QString &sql, const QVariantList &valores)
{
    return !conexion.existe(sql, valores);
}

void AutoCompletaCombo(QComboBox *combo, bool &noAutocompletar)
{
    const QString texto = combo->currentText();
    if (texto.isEmpty() || noAutocompletar) {
        noAutocompletar = false;
        return;
    }
    QLineEdit *linea = combo->lineEdit();
    if (!linea)
        return;
    for (int i = 0; i < combo->count(); ++i) {
        const QString elemento = combo->itemText(i);
        if (!elemento.startsWith(texto, Qt::CaseInsensitive))
            continue;
        const int posicion = linea->cursorPosition();
        linea->setText(elemento);
        linea->setSelection(posicion, int(elemento.size()) - posicion);
        return;
    }
}

void InstalaAutoCompletado(QComboBox *combo, bool &noAutocompletar)
{
    combo->setCompleter(nullptr);
    if (!combo->lineEdit())
        return;
    // An editable combo keeps the focus itself and hands keys to its line edit without passing its event
    // filters, so the deletion is watched on the combo (and on the line edit for keys sent to it directly).
    auto *filtro = new FiltroBorrado(combo, noAutocompletar);
    combo->installEventFilter(filtro);
    combo->lineEdit()->installEventFilter(filtro);
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
        [combo, &noAutocompletar] { AutoCompletaCombo(combo, noAutocompletar); });
}

QString FechaCorta(const QDateTime &fecha)
{
    return fecha.isNull() ? QString() : fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FechaGeneral(const QDateTime &fecha)
{
    if (fecha.isNull())
        return QString();
    return fecha.time() == QTime(0, 0) ? FechaCorta(fecha) : fecha.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

bool AbreConAplicacion(Sesion &sesion, const QString &ruta)
{
    const QUrl url = QUrl::fromLocalFile(ruta);
    return sesion.abreDocumento ? sesion.abreDocumento(url) : QDesktopServices::openUrl(url);
}

QDateTime FechaServidor(Conexion &conexion)
{
    return conexion.FechaServidor();
}
