#pragma once

#include "app/DialogoSinCierre.h"
#include <QList>

class CmbClaveDescrip;
class MensajeTemporal;
class QDateEdit;
class QLabel;
class QRadioButton;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// Lists of matters by day: the folios one user of the area captured on a day, or the area's matters routed to
// a chosen area. Three further lists (routed to an area from a municipality, of one interested party, of one
// subscriber) have their options on the screen, never shown.
class FrmReportesFrecuentes : public DialogoSinCierre {
    Q_OBJECT
public:
    explicit FrmReportesFrecuentes(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    void carga();
    void OptReporte_Click(int indice);
    void llenaLista(int indice);
    void CmdImprimir_Click();

    Sesion &m_sesion;
    int m_reporte = 0;
    QString m_usuario;
    bool m_llenas[5] = {};

    QLabel *Label1 = nullptr;
    QList<QRadioButton *> OptReporte;
    QDateEdit *DTPDia = nullptr;
    QLabel *LblUsuario = nullptr;
    CmbClaveDescrip *CmbUsuario = nullptr;
    QList<CmbClaveDescrip *> CmbArea;
    QLabel *LblMpio = nullptr;
    CmbClaveDescrip *CmbMunicipio = nullptr;
    CmbClaveDescrip *CmbInteresado = nullptr;
    CmbClaveDescrip *CmbSuscriptor = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
