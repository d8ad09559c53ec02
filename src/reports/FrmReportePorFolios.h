#pragma once

#include "app/DialogoSinCierre.h"
#include <QDate>
#include <QList>

class CmbClaveDescrip;
class MensajeTemporal;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// The list of matters by folio: lists the folios of the user's area captured by one user or by anyone, today
// or over a range of days, lets the user pick some or all of them and prints exactly the picked ones.
class FrmReportePorFolios : public DialogoSinCierre {
    Q_OBJECT
public:
    explicit FrmReportePorFolios(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    void creaCriterios();
    void carga();
    void OptalcanceUsuarios_Click(int indice);
    void OptAlcanceDias_Click(int indice);
    void usuarioMostrado();
    void CmdMostrarFolios_Click();
    void CmbFoliosASeleccionar_Click(const QString &folio);
    void cuentaSeleccionados(int cambio);
    void CmdLimpiarControles_Click();
    void CmdImprimir_Click();

    Sesion &m_sesion;
    QString m_usuario; // empty: every user
    QDate m_desde;
    QDate m_hasta;
    int m_periodo = 0;

    QLabel *Label1 = nullptr;
    QGroupBox *FraAlcanceUsuarios = nullptr;
    QList<QRadioButton *> OptalcanceUsuarios;
    QLabel *Label2 = nullptr;
    CmbClaveDescrip *CmbUsuario = nullptr;
    QGroupBox *FraAlcanceDias = nullptr;
    QList<QRadioButton *> OptAlcanceDias;
    QLabel *LblFechaIni = nullptr;
    QDateEdit *DTPFechaIni = nullptr;
    QLabel *LblFechaFin = nullptr;
    QDateEdit *DTPFechaFin = nullptr;
    QLabel *Label3 = nullptr;
    QListWidget *CmbFoliosASeleccionar = nullptr;
    QPushButton *CmdAgregarTodos = nullptr;
    QPushButton *CmdQuitarTodos = nullptr;
    QLabel *Label4 = nullptr;
    QListWidget *LstFoliosSeleccionados = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *LblTotaldeFolios = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *LblTotalAProcesar = nullptr;
    QPushButton *CmdMostrarFolios = nullptr;
    QPushButton *CmdLimpiarControles = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
