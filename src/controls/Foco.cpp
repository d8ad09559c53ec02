#include "controls/Foco.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

VigilanteDeFoco::VigilanteDeFoco(QWidget *control, Manejadores manejadores)
    : QObject(control)
    , m_control(control)
    , m_manejadores(std::move(manejadores))
{
    connect(qApp, &QApplication::focusChanged, this, &VigilanteDeFoco::cambio);
}

bool VigilanteDeFoco::contiene(const QWidget *w) const
{
    // Across window boundaries too: a combo's drop-down list is a window of its own inside the combo.
    for (; w; w = w->parentWidget()) {
        if (w == m_control)
            return true;
    }
    return false;
}

void VigilanteDeFoco::cambio(QWidget *antes, QWidget *ahora)
{
    if (m_validando)
        return;
    if (contiene(ahora)) {
        if (!m_dentro) {
            m_dentro = true;
            if (m_manejadores.entrada)
                m_manejadores.entrada();
        }
        return;
    }
    if (!m_dentro || !ahora || ahora->window() != m_control->window())
        return;
    const QVariant causa = ahora->property(CausesValidation);
    if (m_manejadores.validacion && !(causa.isValid() && !causa.toBool())) {
        const QPointer<QWidget> destino = contiene(antes) ? antes : m_control;
        const QPointer<QWidget> intruso = ahora;
        bool rechaza = false;
        {
            // A message the validation shows moves the focus too; those moves are not the user's.
            const QScopedValueRollback<bool> validando(m_validando, true);
            rechaza = m_manejadores.validacion();
        }
        if (rechaza) {
            // Moving the focus inside this notification would be undone by the press or key still on its way.
            QTimer::singleShot(0, this, [this, destino, intruso] { devuelveFoco(destino, intruso); });
            return;
        }
    }
    m_dentro = false;
    if (m_manejadores.salida)
        m_manejadores.salida();
}

void VigilanteDeFoco::devuelveFoco(QPointer<QWidget> destino, QPointer<QWidget> intruso)
{
    if (auto *boton = qobject_cast<QAbstractButton *>(intruso.data()); boton && boton->isDown())
        boton->setDown(false); // its release then clicks nothing
    if (destino && destino->isEnabled() && destino->isVisible())
        destino->setFocus(Qt::OtherFocusReason);
    else
        m_dentro = false;
}

ControlConFoco::ControlConFoco(QWidget *parent)
    : QWidget(parent)
{
    new VigilanteDeFoco(this,
        {[this] { emit GotFocus(); },
            [this] {
                bool cancelar = false;
                emit Validate(cancelar);
                return cancelar;
            },
            [this] { emit LostFocus(); }});
}

ControlConFoco::~ControlConFoco()
{
    // What the parts say while ~QWidget takes their focus would reach a control that is no longer one.
    for (QObject *parte : findChildren<QObject *>())
        QObject::disconnect(parte, nullptr, this, nullptr);
}
