#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class Sesion;

// The start-up gate: the last published version's date, how critical running it is, and whether the database
// may be used. Copies of the program started afterwards read it.
class FrmPanelDeConfig : public QDialog {
    Q_OBJECT
public:
    explicit FrmPanelDeConfig(Sesion &sesion, QWidget *padre = nullptr);

private:
    void carga();
    void actualizaMensaje();
    void CmdAceptar_Click();

    Sesion &m_sesion;
    QLabel *Label1 = nullptr;
    QDateEdit *DTPFechaUltimaVersion = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *CmbCriticidad = nullptr;
    QLabel *LblMensaje = nullptr;
    QCheckBox *ChkAcceso = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCerrar = nullptr;
};
