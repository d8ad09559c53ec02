/*
 * Builds the program's picture buttons, each a fixed-size widget around an inner tool button. The
 * concrete classes only hand their appearance to BotonControl, whose constructor does the rest. A
 * mouse click, Space, Enter and the access key all end in the inner button's clicked signal, which
 * is passed on as Click. The access key takes a longer way: a filter moves the focus first and
 * presses the button in a later turn of the event loop, only if the focus stayed.
 */
#include "app/Botones.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace Botones {

namespace {

constexpr int Alto = 53; // 795 twips

// Enter on the focused button presses it, as Space does.
class BotonConEnter : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        // Key_Enter is the keypad's key and Key_Return the main one. Returning without calling the
        // base class keeps the key from travelling on to the parent, where a dialog could press
        // its default button with it.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && isEnabled()) {
            animateClick();
            return;
        }
        QToolButton::keyPressEvent(e);
    }
};

class FiltroAtajo : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        auto *boton = qobject_cast<QAbstractButton *>(objeto);
        // An ambiguous shortcut, as when &Cerrar and &Consultar share a window, is left to Qt,
        // which moves the focus between the candidates without pressing any.
        if (!boton || evento->type() != QEvent::Shortcut || static_cast<QShortcutEvent *>(evento)->isAmbiguous())
            return false;
        boton->setFocus(Qt::ShortcutFocusReason);
        // A refusal hands the focus back in a queued call made while the focus moved, so before this one runs.
        QTimer::singleShot(0, boton, [boton] {
            // The button is the timer's context, so the call is dropped if the button is destroyed
            // first. Being enabled is checked again because leaving the other control may have
            // changed it.
            if (boton->hasFocus() && boton->isEnabled())
                boton->animateClick();
        });
        // Stops the event here; Qt's own handling would press the button without waiting to see
        // where the focus ends up.
        return true;
    }
};

} // namespace

void AtajoComoClic(QAbstractButton *boton)
{
    // The filter is a child of the button and is destroyed with it. Buttons made by BotonControl
    // already have one.
    boton->installEventFilter(new FiltroAtajo(boton));
}

QIcon IconoImprimir()
{
    return QIcon::fromTheme(QStringLiteral("document-print"), QIcon(QStringLiteral(":/iconos/imprimir.png")));
}

// The width given is a minimum that a long caption may exceed; the height is fixed.
BotonControl::BotonControl(const Apariencia &a, QWidget *padre, int ancho)
    : QWidget(padre)
{
    m_boton = new BotonConEnter(this);
    m_boton->setObjectName(QLatin1String(a.nombreInterno));
    m_boton->setText(a.caption);
    m_boton->setToolTip(a.tooltip);
    if (a.icono >= 0)
        m_boton->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(a.icono)));
    m_boton->setIconSize(QSize(24, 24));
    m_boton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_boton->setFocusPolicy(a.causaValidacion ? Qt::StrongFocus : Qt::TabFocus);
    if (!a.causaValidacion) {
        // Reaching this button does not run the validation of the control being left (see controls/Foco.h).
        m_boton->setProperty("CausesValidation", false);
        // The wrapper carries the mark too, so it can be read from either widget.
        setProperty("CausesValidation", false);
    }
    if (a.fuenteComic) {
        QFont f(QStringLiteral("Comic Sans MS"));
        f.setPointSizeF(8.25);
        m_boton->setFont(f);
    }
    // Where the font stands in for the one the buttons were drawn for, the caption may need more room.
    QString texto = a.caption;
    // The & marks the access key and is not drawn, so it must not be measured. The font has to be
    // set before this point. A caption 50 pixels wide needs 50 + 12 = 62 and widens a 53-pixel
    // button, while one of 30 needs 42 and leaves it at 53.
    texto.remove(QLatin1Char('&'));
    ancho = qMax(ancho, m_boton->fontMetrics().horizontalAdvance(texto) + 12);
    m_boton->setGeometry(0, 0, ancho, Alto);
    AtajoComoClic(m_boton);
    // Giving the focus to the wrapper gives it to the inner button, which handles the keys.
    setFocusProxy(m_boton);
    setFixedSize(ancho, Alto);
    connect(m_boton, &QToolButton::clicked, this, &BotonControl::Click);
}

bool BotonControl::EnabledInterno() const
{
    return m_boton->isEnabled();
}

void BotonControl::EnabledInterno(bool valor)
{
    // Only the inner button changes; the wrapper's own enabled state does not follow it.
    m_boton->setEnabled(valor);
}

void BotonConEnabled::Enabled(bool valor)
{
    EnabledInterno(valor);
    // Emitted on every call, even when the value is the same, so a connected slot must not set
    // Enabled again unconditionally.
    Q_EMIT EnabledChanged();
}

// The two closing flags are fuenteComic and causaValidacion, in that order, here and in the
// constructors below.
CmdAceptar::CmdAceptar(QWidget *padre)
    : BotonConEnabled({"CmdAceptar", QStringLiteral("&Aceptar"), QStringLiteral("Confirmar acción"),
                          QStyle::SP_DialogApplyButton, true, true},
        padre)
{
}

CmdCambiaRegistro::CmdCambiaRegistro(QWidget *padre)
    : BotonConEnabled({"CmdCambiaRegistro", QStringLiteral("&Otro Reg"), QStringLiteral("Consultar otro registro"),
                          QStyle::SP_BrowserReload, false, true},
        padre)
{
}

CmdCancelar::CmdCancelar(QWidget *padre)
    : BotonControl({"CmdCancelar", QStringLiteral("&Limpiar"), QStringLiteral("Limpiar Controles"),
                       QStyle::SP_DialogResetButton, true, true},
        padre)
{
}

// The last flag is false, so the form can be closed without validating the control being left.
CmdCerrar::CmdCerrar(QWidget *padre)
    : BotonControl({"CmdCerrar", QStringLiteral("&Cerrar"), QStringLiteral("Cerrar el formulario"),
                       QStyle::SP_DialogCloseButton, true, false},
        padre)
{
}

// The inner button is named CmdConsulta, unlike the class, so a search by object name must use
// that name.
CmdConsultaVarios::CmdConsultaVarios(QWidget *padre)
    : BotonControl({"CmdConsulta", QStringLiteral("&Consultar"), QStringLiteral("Realizar Consulta"),
                       QStyle::SP_FileDialogContentsView, false, true},
        padre)
{
}

CmdEliminar::CmdEliminar(QWidget *padre)
    : BotonControl({"CmdEliminar", QStringLiteral("&Eliminar"), QStringLiteral("Eliminar registro"),
                       QStyle::SP_TrashIcon, true, true},
        padre)
{
}

CmdGuardar::CmdGuardar(QWidget *padre)
    : BotonConEnabled({"CmdGuardar", QStringLiteral("&Guardar"), QStringLiteral("Almacenar los datos"),
                          QStyle::SP_DialogSaveButton, true, true},
        padre)
{
}

CmdImprimir::CmdImprimir(QWidget *padre)
    : BotonConEnabled({"CmdImprimir", QStringLiteral("&Imprimir"),
                          QStringLiteral("Enviar reporte a pantalla o impresora"), SinIconoEstandar, true, true},
        padre, 54)
{
    // SinIconoEstandar is negative, so the base constructor set no picture; it is set here, once
    // the inner button exists.
    boton()->setIcon(IconoImprimir());
}

// Shares its caption with CmdCancelar but does not cause validation, so the two are not
// interchangeable.
CmdLimpiar::CmdLimpiar(QWidget *padre)
    : BotonControl({"CmdLimpiar", QStringLiteral("&Limpiar"), QStringLiteral("Reestablecer campos"),
                       QStyle::SP_DialogResetButton, true, false},
        padre)
{
}

CmdSeleccionar::CmdSeleccionar(QWidget *padre)
    : BotonConEnabled({"CmdSeleccionar", QStringLiteral("&Sel. Reg."), QStringLiteral("Seleccionar y Cerrar"),
                          QStyle::SP_DialogOkButton, true, true},
        padre)
{
}

} // namespace Botones
