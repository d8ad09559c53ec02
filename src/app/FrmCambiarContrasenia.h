#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class Sesion;

// The logged-in user changes his or her own password by typing the new one twice. It is stored as a hash and
// takes effect at the next login; the screen stays open.
class FrmCambiarContrasenia : public QDialog {
    Q_OBJECT
public:
    explicit FrmCambiarContrasenia(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaCampos();
    void creaBotones();
    void CmdAceptar_Click();
    void limpia();

    Sesion &m_sesion;
    QLineEdit *TxtContrasenia = nullptr;
    QLineEdit *TxtConfirmaContrasenia = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCerrar = nullptr;
};
