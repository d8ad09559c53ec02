#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class Sesion;
namespace Botones {
class CmdCerrar;
}

// Pages through twenty tips on using the keyboard, with a few controls to practise on.
class FrmTips : public QDialog {
    Q_OBJECT
public:
    explicit FrmTips(Sesion &sesion, QWidget *padre = nullptr);

    // The twenty tips, in order, each with its common ending; lines break with carriage returns.
    static QStringList Tips();

private:
    void creaControles();
    void muestraTip();
    void CmdSiguiente_Click();
    void CmdAnterior_Click();

    Sesion &m_sesion;
    const QStringList m_tips;
    int m_actual = 1;

    QLabel *Label1 = nullptr;
    QTextEdit *TxtTip = nullptr;
    QPushButton *CmdAnterior = nullptr;
    QPushButton *CmdSiguiente = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    QComboBox *CmbPrueba = nullptr;
    QLineEdit *TxtPrueba = nullptr;
    QLineEdit *TxtPrueba1 = nullptr;
};
