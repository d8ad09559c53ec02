#pragma once

#include "app/DialogoSinCierre.h"

class CmbClaveDescrip;
class Folio;
class MensajeTemporal;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// The pending or concluded matters that the user's area delegated to its internal areas (all of them, or one),
// over a range of capture days or of folios and years. A user of an internal area sees only their own.
class FrmAsuntosPendyConc : public DialogoSinCierre {
    Q_OBJECT
public:
    explicit FrmAsuntosPendyConc(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    QWidget *creaPorFecha();
    QWidget *creaPorFolio();
    void carga();
    void OptTodas_Click();
    void OptArea_Click();
    void CmdImprimir_Click();
    void avisa(const QString &texto);

    Sesion &m_sesion;
    QString m_cveArea;
    QString m_tipo;
    QString m_cveAreaInt;

    QGroupBox *FraTipoCorrespo = nullptr;
    QRadioButton *OptPendiente = nullptr;
    QRadioButton *OptConcluida = nullptr;
    QGroupBox *FraAreas = nullptr;
    QRadioButton *OptTodas = nullptr;
    QRadioButton *OptArea = nullptr;
    CmbClaveDescrip *CmbAreasInternas = nullptr;
    QTabWidget *TabAlcance = nullptr;
    QDateEdit *DTPFechaInicial = nullptr;
    QDateEdit *DTPFechaFinal = nullptr;
    ::Folio *MskFolioIni = nullptr;
    ::Folio *MskFolioFin = nullptr;
    CmbClaveDescrip *CmbAnioIni = nullptr;
    CmbClaveDescrip *CmbAnioFin = nullptr;
    QGroupBox *FraOpciones = nullptr;
    QCheckBox *ChkMostrarAntecedentes = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
