#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QThread;
class QTimer;
class QWidget;
class PanelRayado;
class Sesion;
class TextoDesplazable;
namespace Botones {
class CmdAceptar;
class CmdCerrar;
} // namespace Botones

// The login window. On a successful login it fills the user context of the session, closes itself (accepted)
// and calls the opener of the main window, telling it whether today's reminder notice is shown. "Cerrar"
// closes it rejected: the program ends.
class FrmAcceso : public QDialog {
    Q_OBJECT
public:
    // Opens the main window; mostrarRecordatorio is true for the roles that get today's reminder notice
    // when their area has one (the main window then shows its notice, otherwise disables the menu item).
    using AbreVentanaPrincipal = std::function<void(bool mostrarRecordatorio)>;
    // Builds the main window unseen, without anything of the user, while the password is being checked; called
    // on every attempt whose user exists (it may keep what an earlier attempt built).
    using PreparaVentanaPrincipal = std::function<void()>;

    FrmAcceso(Sesion &sesion, AbreVentanaPrincipal abreVentanaPrincipal, QWidget *padre = nullptr,
        PreparaVentanaPrincipal preparaVentanaPrincipal = {});
    ~FrmAcceso() override;

    // True from the click on "Aceptar" until the attempt ended (refused, failed, or the main window opened):
    // the password is checked on a thread of its own, and another click meanwhile does nothing.
    bool verificando() const { return m_verificacion != nullptr; }

    // The padlock picture shown now: "Seguridad01" to "Seguridad09", empty before the first tick.
    const QString &ImagenCandado() const { return m_imagen; }
    // One tick of the padlock animation.
    void Timer_Timer();

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void creaEncabezado();
    void creaDatosAcceso();
    void creaBotones();
    void CmdAceptar_Click();
    void concluye();
    void rechaza();

    struct Intento;

    Sesion &m_sesion;
    AbreVentanaPrincipal m_abreVentanaPrincipal;
    PreparaVentanaPrincipal m_preparaVentanaPrincipal;
    std::unique_ptr<Intento> m_intento;
    QThread *m_verificacion = nullptr;
    int m_contador = 0;
    QString m_imagen;

    TextoDesplazable *sText1 = nullptr;
    PanelRayado *Shape2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label1_0 = nullptr;
    QLabel *Label1_1 = nullptr;
    QLineEdit *TxtUsuario = nullptr;
    QLineEdit *TxtClave = nullptr;
    QLabel *Label2_0 = nullptr;
    QLabel *Label2_1 = nullptr;
    Botones::CmdAceptar *CmdAceptar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    QLabel *Image1 = nullptr;
    QTimer *Timer = nullptr;
};
