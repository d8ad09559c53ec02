#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class CmbClaveDescrip;
class CmbMuniLoca;
class ErrorBD;
class MensajeTemporal;
class ModeloDeConsulta;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlQuery;
class QTableView;
class Sesion;
namespace Botones {
class CmdSeleccionar;
}

// The search of a matter whose folio the user does not know: the area's recent matters ("&Asu.Rec.") or a
// search by criteria ("&Buscar"), then a row chosen ("&Sel. Reg." or a double-click) raises
// ClickEnBtnSeleccionar with Folio, Anio and CveAreaEnt holding its key. It reads only.
class BuscarReg : public QWidget {
    Q_OBJECT
public:
    explicit BuscarReg(Sesion &sesion, QWidget *parent = nullptr);

    // Fills the grid with the recent matters.
    void ConsultaInicial();
    // Fills the interested party's municipalities; hosts call it once. Throws ErrorBD.
    void PreparaMpioLocaInteres();
    // Empties the current row's area and summary and the grid, and disables the selection; the criteria stay.
    void LimpiaControles();
    // Shows the current row's area and summary (when the grid's current row changes).
    void RsAux_MoveComplete();

    QString Folio() const { return m_folio; }
    QString Anio() const { return m_anio; }
    QString CveAreaEnt() const { return m_cveAreaEnt; }
    void RegsARecuperar(qint16 valor) { m_regsARecuperar = valor; }
    void CveAreaUsuario(const QString &valor) { m_cveAreaUsuario = valor; }
    void CveAreaIntUsuario(const QString &valor) { m_cveAreaIntUsuario = valor; }
    void Accion(const QString &valor) { m_accion = valor; }
    QString Accion() const { return m_accion; }

signals:
    void ClickEnBtnSeleccionar();

private:
    QWidget *creaCriterios();
    QWidget *creaBotones();
    void buscar();
    void asuntosRecientes();
    void nuevaConsulta();
    void seleccionar();
    void extenderContraer(bool extender);
    // Replaces the grid's rows; false when the read failed: the grid keeps its rows when the query could not
    // run, and is left empty when its first rows could not be read.
    bool muestraResultados(const std::function<QSqlQuery()> &consulta, bool sinRenglonesEsAviso);
    void fallaLaConsulta(const ErrorBD &error);
    void actualizaSeleccion();

    Sesion &m_sesion;
    QWidget *m_zonaCriterios = nullptr;
    QGroupBox *FraCriterios = nullptr;
    std::array<QComboBox *, 5> CmbCriterio{};
    std::array<QComboBox *, 3> CmbCriterioFecha{};
    QLineEdit *TxtReferenciaAsunto = nullptr;
    QLineEdit *TxtNombreSuscriptor = nullptr;
    QLineEdit *TxtCT = nullptr;
    QLineEdit *TxtNombreInteresado = nullptr;
    QLineEdit *TxtAsunto = nullptr;
    QDateEdit *DTPFechaRecepcion = nullptr;
    QDateEdit *DTPFechaDeAcuerdo = nullptr;
    QDateEdit *DTPFechaEntregaFisica = nullptr;
    QComboBox *CmbTurnado = nullptr;
    CmbClaveDescrip *CmbFuncionario = nullptr;
    CmbMuniLoca *CmbMuniLocaInteresado = nullptr;
    QFrame *FraOtraConsulta = nullptr;
    MensajeTemporal *m_mensajeTemporal = nullptr;
    QTableView *DGBusqueda = nullptr;
    ModeloDeConsulta *m_modelo = nullptr;
    QLabel *LblNombreArea = nullptr;
    QPlainTextEdit *TxtResumenAsunto = nullptr;
    std::array<QPushButton *, 2> CmdExtenderContraerGrid{};
    QPushButton *CmdAsuntosRecientes = nullptr;
    QPushButton *CmdNuevaConsulta = nullptr;
    QPushButton *CmdBuscar = nullptr;
    Botones::CmdSeleccionar *CmdSeleccionar = nullptr;

    bool m_conResultados = false;
    QString m_folio;
    QString m_anio;
    QString m_cveAreaEnt;
    qint16 m_regsARecuperar = 0;
    QString m_cveAreaUsuario;
    QString m_cveAreaIntUsuario;
    QString m_accion;
};
