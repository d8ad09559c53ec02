#pragma once

#include "db/procedures/Acceso.h"

#include <QDialog>
#include <optional>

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
    // The gate row as the load read it (nothing: there was none); Aceptar writes only while it still stands so.
    std::optional<SQWConfiguracionResultado> m_mostrada;
    bool m_leida = false; // the load read the row (a failed read leaves nothing to compare with)
    QLabel *Label1 = nullptr;
    QDateEdit *DTPFechaUltimaVersion = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *CmbCriticidad = nullptr;
    QLabel *LblMensaje = nullptr;
    QCheckBox *ChkAcceso = nullptr;
    QPushButton *CmdAceptar = nullptr;
    QPushButton *CmdCerrar = nullptr;
};
