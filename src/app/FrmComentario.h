#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class Sesion;
namespace Botones {
class CmdAceptar;
class CmdCerrar;
} // namespace Botones

// A user sends a comment or suggestion about the system; it is stored with the user's name and the time.
class FrmComentario : public QDialog {
    Q_OBJECT
public:
    explicit FrmComentario(Sesion &sesion, QWidget *padre = nullptr);

    static constexpr int LongitudComentario = 1000;

private:
    void creaControles();
    void limitaLongitud();
    void CmdAceptar_Click();

    Sesion &m_sesion;
    QLabel *Label1 = nullptr;
    QPlainTextEdit *TxtComentario = nullptr;
    QLabel *Label2 = nullptr;
    Botones::CmdAceptar *CmdAceptar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
