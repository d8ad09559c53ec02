#pragma once

#include <QDialog>

class QPushButton;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// The program's credits, from "Acerca de...".
class FrmCreditos : public QDialog {
    Q_OBJECT
public:
    explicit FrmCreditos(Sesion &sesion, QWidget *padre = nullptr);

private:
    void CmdEnviaComen_Click();

    Sesion &m_sesion;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    // Never shown: comments are sent from their own menu item.
    QPushButton *CmdEnviaComen = nullptr;
};
