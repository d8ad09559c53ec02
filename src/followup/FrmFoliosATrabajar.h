#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class CmbClaveDescrip;
class ComboSimple;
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
class CmdSeleccionar;
} // namespace Botones

// "Agenda de folios a sar seguimiento": lists the folios the user's area captured in a period (all of them, or
// those of one user), lets the clerk pick some into a sorted list, and hands one picked folio at a time to the
// correction screen. Its criteria and lists live in the session (Sesion::Agenda) from one opening to the next,
// as the clerk left them; the window's close box discards them. Reads only.
class FrmFoliosATrabajar : public QDialog {
    Q_OBJECT
public:
    // Receives the handed folio and its year; an empty year when the item's characters 7 to 10 are not a year
    // (the receiver then keeps the year it shows).
    using EntregaFolio = std::function<void(const QString &folio, const QString &anio)>;
    FrmFoliosATrabajar(Sesion &sesion, EntregaFolio entrega, QWidget *padre = nullptr);

protected:
    void closeEvent(QCloseEvent *evento) override;

private:
    void creaControles();
    void creaAlcances();
    void carga();
    void muestraEstado();
    void guardaEstado();
    void OptalcanceUsuarios_Click(int indice);
    void OptAlcanceDias_Click(int indice);
    void CmdMostrarFolios_Click();
    void CmdAgregar_Click();
    void CmdQuitar_Click();
    void CmdSeleccionar_Click();
    void CmdLimpiarControles_Click();
    void CmdCerrar_Click();
    void fijaCriterios(bool fijos);
    void habilitaSeleccionar();

    Sesion &m_sesion;
    EntregaFolio m_entrega;

    QLabel *LblFoliosAConsultar = nullptr;
    QGroupBox *FraAlcanceUsuarios = nullptr;
    QList<QRadioButton *> OptalcanceUsuarios;
    QLabel *LblUsuario = nullptr;
    CmbClaveDescrip *CmbUsuario = nullptr;
    QGroupBox *FraAlcanceDias = nullptr;
    QList<QRadioButton *> OptAlcanceDias;
    QLabel *LblFechaIni = nullptr;
    QDateEdit *DTPFechaIni = nullptr;
    QLabel *LblFechaFin = nullptr;
    QDateEdit *DTPFechaFin = nullptr;
    QLabel *LblFoliosASeleccionar = nullptr;
    ComboSimple *CmbFoliosASeleccionar = nullptr;
    QLabel *LblFoliosSeleccionados = nullptr;
    QListWidget *LstFoliosSeleccionados = nullptr;
    QPushButton *CmdMostrarFolios = nullptr;
    QPushButton *CmdAgregar = nullptr;
    QPushButton *CmdQuitar = nullptr;
    QPushButton *CmdLimpiarControles = nullptr;
    Botones::CmdSeleccionar *CmdSeleccionar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
