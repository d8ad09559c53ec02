#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

// A control the user may move to without the control being left: a button that closes or cancels sets this
// property to false, and the control the focus leaves for it neither validates nor refuses.
inline constexpr char CausesValidation[] = "CausesValidation";

// The focus events of a composite control as a whole: the focus entering it from elsewhere in its window,
// and leaving it for another control of the same window. On leaving, `validacion` may refuse: the focus
// then goes back to where it was (after the event that moved it), and a button pressed to leave does not
// fire. Focus moving to another window (a message box, another dialog) is neither entering nor leaving.
class VigilanteDeFoco : public QObject {
public:
    struct Manejadores {
        std::function<void()> entrada;
        std::function<bool()> validacion; // true: refuse, the focus stays; must not throw
        std::function<void()> salida;
    };

    VigilanteDeFoco(QWidget *control, Manejadores manejadores);

private:
    void cambio(QWidget *antes, QWidget *ahora);
    bool contiene(const QWidget *w) const;
    void devuelveFoco(QPointer<QWidget> destino, QPointer<QWidget> intruso);

    QWidget *m_control;
    Manejadores m_manejadores;
    bool m_dentro = false;
    bool m_validando = false;
};

// A control that gives its host the standard focus events of a form's control. Its parts' signals stop
// reaching it when it is destroyed: Qt takes the focus from a dying widget only after the derived classes
// are gone, and an editable combo's box then reports its text as picked ("activated").
class ControlConFoco : public QWidget {
    Q_OBJECT
public:
    explicit ControlConFoco(QWidget *parent = nullptr);
    ~ControlConFoco() override;

signals:
    void GotFocus();
    void LostFocus();
    // The focus is leaving for a control that causes validation; setting Cancel keeps it here.
    void Validate(bool &Cancel);
};
