#pragma once

#include <QDialog>

class CmbClaveDescrip;
class ErrorBD;
class Folio;
class QDateEdit;
class QGroupBox;
class Sesion;
namespace Botones {
class CmdAceptar;
class CmdCerrar;
} // namespace Botones

// Records the day the paper document of one of the user's area's matters was physically delivered.
class FrmEntregaFisica : public QDialog {
    Q_OBJECT
public:
    explicit FrmEntregaFisica(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    void carga();
    void MskFolio_Validate(bool &cancela);
    void CmdAceptar_Click();
    void CmdCerrar_Click();
    void muestraError(const ErrorBD &e);

    Sesion &m_sesion;
    QGroupBox *FraEntregaFisica = nullptr;
    Folio *MskFolio = nullptr;
    CmbClaveDescrip *CmbAnio = nullptr;
    QDateEdit *DTPFEchaEntregaFisica = nullptr;
    Botones::CmdAceptar *CmdAceptar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
