#pragma once

#include <QDialog>
#include <QVariant>
#include <optional>

class QLineEdit;
class QPushButton;
class Sesion;

// The logged-in user changes his or her own password by typing the new one twice. It is stored as a hash and
// takes effect at the next login; the screen stays open. The stored password is read when the screen opens, and
// a change finds it as read or writes nothing (an administrator's reset meanwhile is not undone).
class FrmCambiarContrasenia : public QDialog {
    Q_OBJECT
public:
    explicit FrmCambiarContrasenia(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaCampos();
    void creaBotones();
    void CmdAceptar_Click();
    void limpia();
    void leeGuardada();

    Sesion &m_sesion;
    std::optional<QVariant> m_leida; // the stored password as last read or written; none when unread
    QLineEdit *TxtContrasenia = nullptr;
    QLineEdit *TxtConfirmaContrasenia = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCerrar = nullptr;
};
