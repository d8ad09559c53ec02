#pragma once

#include "app/DialogoSinCierre.h"
#include "controls/TextoLimitado.h"
#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <optional>

class CmbClaveDescrip;
class DatosCapturaInicial;
class EleccionDeReceptor;
class FrmBuscarReg;
class FrmTurnarCopia;
class MensajeTemporal;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class Sesion;
namespace Botones {
class CmdCambiaRegistro;
class CmdCerrar;
class CmdGuardar;
class CmdImprimir;
} // namespace Botones

// "Turnar Asunto": routes a matter of the user's area that waits to be routed. The clerk looks it up by folio
// and year, chooses its receiver, instruction, priority and indication, an optional due date with a reminder,
// the internal areas that answer for it and the officials who get a copy, and saves; the routing is written in
// one transaction, only while the matter still waits. A matter already routed is shown read-only with its
// stored agreement, and its follow-up can be opened from here. Only "&Cerrar" closes the screen.
class FrmTurnarAsunto : public DialogoSinCierre {
    Q_OBJECT
public:
    // `asunto`: a matter handed over by another screen; its folio and year are written into the header panel at
    // the first showing, for the user to look it up. A failed read of the lists says so; the screen stays usable.
    explicit FrmTurnarAsunto(Sesion &sesion, QWidget *padre = nullptr, std::optional<ClaveAsunto> asunto = {});

    // The header panel: other screens read and write the matter shown here.
    ::DatosCapturaInicial *DatosCapturaInicial() const { return m_datosCapturaInicial; }
    // True while copies to officials are confirmed in the copies dialog and not yet written.
    bool CopiaParaFuncionario() const { return m_copiaParaFuncionario; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void creaControles();
    QWidget *creaDatosAcuerdo();
    QGroupBox *creaFraDatosAcuerdo();
    QLayout *creaBotones();
    void conecta();
    void carga();
    // The activation's work: the matter handed over, then the Tab keystroke of the mode "Turnar", this screen's.
    void alActivarse();

    void muestraAsunto();
    void muestraTurnado();
    void muestraParaTurnar();
    QString TextoSolicitud() const;
    void eligeInstruccion();
    void estableceFecha();
    void deshaceFecha();
    void eligeRecordatorio(int indice);
    void cambiaRegistro();
    void seguimiento();
    void imprimeHoja();
    void abreCopias();
    void quitaCopias();
    void guarda();
    void cierra();
    void desmarcaAreasInternas();
    QStringList areasInternasMarcadas() const;

    Sesion &m_sesion;
    std::optional<ClaveAsunto> m_asuntoEntregado;
    bool m_copiaParaFuncionario = false;
    // A due date is chosen: the save sends the picker's date only then.
    bool HayFechaVencimiento = false;
    QDateTime FechaDeRecordatorio;
    // The key of each entry of LstAreasInternas, in its order.
    QStringList ClavesAreasInternas;
    QPointer<FrmBuscarReg> m_buscarReg;
    QPointer<FrmTurnarCopia> m_turnarCopia;

    QTabWidget *SSTTurnarAsunto = nullptr;
    ::DatosCapturaInicial *m_datosCapturaInicial = nullptr;
    QWidget *m_tabAcuerdo = nullptr;
    QCheckBox *Chkfirma = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
    QGroupBox *FraDatosAcuerdo = nullptr;
    QLabel *LblFechaEnvioALaUAS = nullptr;
    QDateEdit *DTPFechaVencimiento = nullptr;
    QLineEdit *TxtEstablecerFechaVen = nullptr;
    QToolButton *CmdDeshacer = nullptr;
    QLabel *LblFechaRecordatorio = nullptr;
    QComboBox *CmbFechaRecordatorio = nullptr;
    EleccionDeReceptor *FraDatosFuncionario = nullptr;
    QGroupBox *FraInstrucPriorCopia = nullptr;
    CmbClaveDescrip *CmbInstruccionAsunto = nullptr;
    CmbClaveDescrip *CmbPrioridadAsunto = nullptr;
    QPushButton *CmdTurnarCopia = nullptr;
    TextoPlanoLimitado *TxtIndicacion = nullptr;
    QListWidget *LstAreasInternas = nullptr;
    QLabel *LblMensajeFechaVen = nullptr;
    QLabel *LblConsultaFolio = nullptr;
    QLabel *LblMensajeAUsuario = nullptr;
    QPushButton *CmdSeguimiento = nullptr;
    Botones::CmdCambiaRegistro *CmdCambiarRegistro = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
