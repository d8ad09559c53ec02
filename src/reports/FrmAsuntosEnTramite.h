#pragma once

#include "app/DialogoSinCierre.h"
#include "db/procedures/Reportes.h"

#include <QList>
#include <functional>

class CmbClaveDescrip;
class MensajeTemporal;
class ModeloDeRegistros;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdConsultaVarios;
class CmdSeleccionar;
} // namespace Botones

// The matters in process of the user's area (or of the user's internal area): a scope, an optional range of
// reception days and an optional limit to the newest 50; the grid shows the capturing area and the summary
// of the current row, exports the same selection to a workbook, and hands the chosen matter back to the
// screen that opened it.
class FrmAsuntosEnTramite : public DialogoSinCierre {
    Q_OBJECT
public:
    // Receives the chosen matter: its folio, its year and the area that captured it.
    using EntregaAsunto = std::function<void(const QString &folio, const QString &anio, const QString &cveAreaEnt)>;
    FrmAsuntosEnTramite(Sesion &sesion, EntregaAsunto entrega, QWidget *padre = nullptr);

private:
    void creaControles();
    QGroupBox *creaAlcance();
    void carga();
    void OptAlcanceTodos_Click(int indice);
    void ChkFechas_Click();
    void vaciaRejilla();
    void muestraFilaActual();
    void CmdConsultar_Click();
    void CmdSeleccionar_Click();
    void CmdConsultarAreasInt_Click();
    void CmdExcel_Click();
    bool deAreaInterna() const;

    Sesion &m_sesion;
    EntregaAsunto m_entrega;
    ParametrosAsuntosPendientes m_criterios;
    ModeloDeRegistros *m_modelo = nullptr;

    QGroupBox *FraAlcance = nullptr;
    QList<QRadioButton *> OptAlcanceTodos;
    QCheckBox *ChkFechas = nullptr;
    QLabel *LblInicial = nullptr;
    QDateEdit *DTPFechaIni = nullptr;
    QLabel *Lblfinal = nullptr;
    QDateEdit *DTPFechaFin = nullptr;
    QCheckBox *ChkSolo50 = nullptr;
    QLabel *Label2 = nullptr;
    CmbClaveDescrip *CmbAreasExternas = nullptr;
    QLabel *LblDataGrid1 = nullptr;
    QTableView *DataGrid1 = nullptr;
    QLabel *lblAreaT = nullptr;
    QLineEdit *txtAreaTurna = nullptr;
    QLabel *Label1 = nullptr;
    QPlainTextEdit *TxtAsunto = nullptr;
    QPushButton *CmdConsultarAreasInt = nullptr;
    QPushButton *CmdExcel = nullptr;
    Botones::CmdConsultaVarios *CmdConsultar = nullptr;
    Botones::CmdSeleccionar *CmdSeleccionar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
