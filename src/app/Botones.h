#pragma once

#include <QIcon>
#include <QWidget>

class QAbstractButton;
class QToolButton;

namespace Botones {

// The access key of a button (Alt and its underlined letter) acts as a click does: it first moves the focus to
// the button, so that the control being left may refuse to let it go, and presses the button only when the
// focus stays there. The button controls below have it; a screen gives it to a button of its own.
void AtajoComoClic(QAbstractButton *boton);

// The one picture of every print button: the desktop theme's printer, else the program's own.
QIcon IconoImprimir();

// A picture button with its caption under the picture, one event (Click), always 53 x 53 pixels at the
// top-left corner of the control whatever size the host gives it.
class BotonControl : public QWidget {
    Q_OBJECT
public:
    QToolButton *boton() const { return m_boton; }

Q_SIGNALS:
    void Click();

protected:
    struct Apariencia {
        const char *nombreInterno;
        QString caption;
        QString tooltip;
        int icono; // a QStyle::StandardPixmap, or SinIconoEstandar where the button sets its own
        bool fuenteComic; // the rounded font most buttons use
        bool causaValidacion; // false: pressing it does not take the focus from the control being left
    };
    static constexpr int SinIconoEstandar = -1;
    BotonControl(const Apariencia &apariencia, QWidget *padre, int ancho = 53);
    bool EnabledInterno() const;
    void EnabledInterno(bool valor);

private:
    QToolButton *m_boton;
};

// The five controls whose Enabled is their own property: it reads and writes the inner button and
// tells the host that it changed.
class BotonConEnabled : public BotonControl {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE Enabled NOTIFY EnabledChanged)
public:
    bool Enabled() const { return EnabledInterno(); }
    void Enabled(bool valor);

Q_SIGNALS:
    void EnabledChanged();

protected:
    using BotonControl::BotonControl;
};

class CmdAceptar : public BotonConEnabled {
    Q_OBJECT
public:
    explicit CmdAceptar(QWidget *padre = nullptr);
};

class CmdCambiaRegistro : public BotonConEnabled {
    Q_OBJECT
public:
    explicit CmdCambiaRegistro(QWidget *padre = nullptr);
};

class CmdCancelar : public BotonControl {
    Q_OBJECT
public:
    explicit CmdCancelar(QWidget *padre = nullptr);
};

class CmdCerrar : public BotonControl {
    Q_OBJECT
public:
    explicit CmdCerrar(QWidget *padre = nullptr);
};

class CmdConsultaVarios : public BotonControl {
    Q_OBJECT
public:
    explicit CmdConsultaVarios(QWidget *padre = nullptr);
};

class CmdEliminar : public BotonControl {
    Q_OBJECT
public:
    explicit CmdEliminar(QWidget *padre = nullptr);
};

class CmdGuardar : public BotonConEnabled {
    Q_OBJECT
public:
    explicit CmdGuardar(QWidget *padre = nullptr);
};

class CmdImprimir : public BotonConEnabled {
    Q_OBJECT
public:
    explicit CmdImprimir(QWidget *padre = nullptr);
};

class CmdLimpiar : public BotonControl {
    Q_OBJECT
public:
    explicit CmdLimpiar(QWidget *padre = nullptr);
};

class CmdSeleccionar : public BotonConEnabled {
    Q_OBJECT
public:
    explicit CmdSeleccionar(QWidget *padre = nullptr);
};

} // namespace Botones
