#pragma once

#include <QDialog>

class CmbClaveDescrip;
class MensajeTemporal;
class QDateEdit;
class QRadioButton;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// The correspondence of the user's area captured within a period, either concluded or not yet concluded.
class FrmRepConcluidaYSinConcluir : public QDialog {
    Q_OBJECT
public:
    explicit FrmRepConcluidaYSinConcluir(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    void carga();
    void CmdImprimir_Click();

    Sesion &m_sesion;
    CmbClaveDescrip *CmbArea = nullptr;
    QRadioButton *OptConcluida = nullptr;
    QRadioButton *OptSinConcluir = nullptr;
    QDateEdit *DTPDesde = nullptr;
    QDateEdit *DTPHasta = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
