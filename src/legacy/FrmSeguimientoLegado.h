#pragma once

#include "app/AperturaDePantallas.h"
#include "app/DialogoSinCierre.h"
#include "controls/TextoLimitado.h"
#include "legacy/CartasSeguimiento.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class CmbClaveDescrip;
class DatosAcuerdo;
class DatosCapturaInicial;
class DatosFuncionario;
class ErrorBD;
class FrmBuscarReg;
class MensajeTemporal;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Sesion;
struct DatosSeguimiento;
namespace Botones {
class CmdAceptar;
class CmdCambiaRegistro;
class CmdCerrar;
} // namespace Botones

// The older follow-up screen of one receiving area, in its two forms: the editing screen (FrmSeguimiento) and
// the consultation screen (FrmSeguimientoConsulta), which offers fewer writes. The area looks up a routed
// matter, sees its captured data and agreement, and records acceptance or rejection, the response, the
// conclusion or the request to correct the response, and the reactivation of a concluded matter; the special
// area ("SP") concludes or re-routes a matter routed to it; area "012" prints template letters.
//
// The panel's lookups follow the screen's own mode ("Seguimiento" or "SeguimientoConsulta"). Every write goes to the
// matter shown, only while it stands in the status the screen showed, and only after the confirmation question.
class FrmSeguimientoLegado : public DialogoSinCierre {
    Q_OBJECT
public:
    enum Pestania { DatosDelAsunto = 0, DetalleDelTurno = 1, SeguimientoArea = 2, SeguimientoSP = 3, Plantillas = 4 };

    ~FrmSeguimientoLegado() override;

    // The matter's stored history as last loaded.
    const QString &vAntecedentes() const { return m_vAntecedentes; }
    void MuestraMensajeAUsuario(const QString &texto);

protected:
    // consulta: the consultation form. Fills the panels' lists from the database; throws ErrorBD when it
    // cannot. A matter handed over is put into the panel when the screen is first shown.
    FrmSeguimientoLegado(Sesion &sesion, bool consulta, QWidget *padre, std::optional<AsuntoEntregado> entregado);

    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void creaControles();
    QWidget *creaPestaniaSeguimiento();
    QGroupBox *creaAceptaRechaza();
    QGroupBox *creaRespuesta();
    QGroupBox *creaEstadoAsunto();
    QGroupBox *creaZoom(QGroupBox *&marco, const char *nombreMarco, TextoPlanoLimitado *&texto, const char *nombreTexto,
        QDoubleSpinBox *&tamanio, const char *nombreTamanio, QWidget *padre);
    QWidget *creaPestaniaSP();
    QWidget *creaPestaniaPlantillas();
    QLayout *creaPie();
    void conecta();
    void carga();

    void tomaEntregado();
    void ExisteFolio();
    void CmdCambiarRegistro_Click();
    void CmdAsuntosEnTramite_Click();
    void CmdCerrar_Click();
    void CmdAntecedentes_Click();
    void muestraZoom(QLabel *etiqueta);

    // Display of the follow-up.
    void restableceSeguimiento();
    void despliegaSeguimiento(const DatosSeguimiento &d);
    void despliegaSP();
    void abreRespuesta(const QString &referencia, const QString &resumen, const QString &tipo);
    void ChkConcluir_Click();
    void OptConcluirSP_Click();
    void OptReturnar_Click();
    // The due-date cover over the picker: no due date chosen.
    void cubreFechaVencimiento();

    // The writes.
    void CmdNotificarAceptacionORechazo_Click();
    void CmdNotificarRespuesta_Click();
    void CmdConcluir_Click();
    void CmdTramite_Click();
    void CmdReactivarAsunto_Click();
    void CmdAceptar_Click();
    // The letters.
    void CmdPlantilla_Click(CartaSeguimiento carta);
    DatosCarta datosDeCarta() const;

    // The server's clock; nothing (and the failure shown) when it cannot be read.
    std::optional<QDateTime> ahora();
    // The user's confirmation, then the server's time; nothing when either is missing.
    std::optional<QDateTime> confirmaYLeeHora();
    // Runs one store; a failure is shown, and false returned, so that the caller leaves the screen as it was.
    bool almacena(const std::function<void()> &escritura);
    void muestraFallaAlAlmacenar(const ErrorBD &error);
    // Favorable or No Favorable as the visible choice says; empty when no choice is made.
    QString tipoDeConclusion(bool sp) const;

    Sesion &m_sesion;
    const bool m_consulta;
    std::optional<AsuntoEntregado> m_entregado;
    QPointer<FrmBuscarReg> m_buscarReg;

    QDateTime FechaHoraServidor;
    QString MensajeConfirmacion;
    bool FechaVencimientoElegida = false;
    QString m_vAntecedentes;
    QDateTime m_fechaRespuesta; // the stored response date of the matter shown

    QTabWidget *SSTSeguimiento = nullptr;
    ::DatosCapturaInicial *DatosCapturaInicial = nullptr;
    ::DatosAcuerdo *DatosAcuerdo = nullptr;

    // Tab 2.
    QGroupBox *FraDatosSeguimiento = nullptr;
    QPushButton *CmdAntecedentes = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *LblCveEstatusAsunto = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *LblFechaDeAcuerdo = nullptr;
    QGroupBox *FraAceptaRechaza = nullptr;
    QRadioButton *OptAsuntoAceptado = nullptr;
    QRadioButton *OptAsuntoRechazado = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *LblFechaAceptaRechazaTurno = nullptr;
    TextoPlanoLimitado *TxtComenAceptaRechazaTurno = nullptr;
    QPushButton *CmdNotificarAceptacionORechazo = nullptr;
    QPushButton *CmdDarRespuesta = nullptr;
    QGroupBox *FraRespuesta = nullptr;
    QLineEdit *TxtReferenciaDoctoRespuesta = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *LblFechaRespuesta = nullptr;
    TextoPlanoLimitado *TxtResumenRespuesta = nullptr;
    QPushButton *CmdNotificarRespuesta = nullptr;
    QLabel *lblTipoRespuesta = nullptr;
    QComboBox *CmbTipoRespuesta = nullptr;
    QGroupBox *FraEstadoAsunto = nullptr;
    QCheckBox *ChkConcluir = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *LblFechaActEdoAsunto = nullptr;
    QLabel *LblComentario = nullptr;
    TextoPlanoLimitado *TxtComenActEdoAsunto = nullptr;
    QPushButton *CmdTramite = nullptr;
    QPushButton *CmdConcluir = nullptr;
    QGroupBox *FraTipoRespuesta = nullptr;
    QRadioButton *OptFavorable = nullptr;
    QRadioButton *OptNoFavorable = nullptr;
    QLabel *LblZoomAceptaRechaza = nullptr;
    QLabel *LblZoomRespuesta = nullptr;
    QLabel *LblZoomConclusion = nullptr;
    QGroupBox *FraZoomDetalle = nullptr;
    TextoPlanoLimitado *TxtZoomDetalle = nullptr;
    QDoubleSpinBox *TamanioLetra = nullptr;
    QPushButton *CmdReactivarAsunto0 = nullptr;

    // Tab 3.
    QGroupBox *FraSeguimientoSP = nullptr;
    QGroupBox *FraConcluirReturnar = nullptr;
    QRadioButton *OptConcluirSP = nullptr;
    QRadioButton *OptReturnar = nullptr;
    QLabel *LblFechaActEdoAsuntoSec = nullptr;
    QLabel *LblReferDoctoSecretaria = nullptr;
    QLineEdit *TxtReferDoctoSecretaria = nullptr;
    QGroupBox *FraInstrucComenSec = nullptr;
    TextoPlanoLimitado *TxtInstrucComenSec = nullptr;
    QGroupBox *FraTiporespuestaSP = nullptr;
    QComboBox *CmbTipRespuesta = nullptr;
    QGroupBox *FraTipoRespuestaSP = nullptr;
    QRadioButton *OptFavorableSP = nullptr;
    QRadioButton *OptNoFavorableSP = nullptr;
    ::DatosFuncionario *DatosFuncionario = nullptr;
    QGroupBox *FraInstrucPriorCopia = nullptr;
    CmbClaveDescrip *CmbInstruccionAsunto = nullptr;
    CmbClaveDescrip *CmbPrioridadAsunto = nullptr;
    QLabel *LblReturno = nullptr;
    QLabel *LblFechaReturno = nullptr;
    QLabel *LblFechaVencimiento = nullptr;
    QDateTimeEdit *DTPFechaVencimiento = nullptr;
    QLineEdit *TxtEstablecerFechaVen = nullptr;
    QPushButton *CmdDeshacer = nullptr;
    Botones::CmdAceptar *CmdAceptar = nullptr;
    QPushButton *CmdReactivarAsunto1 = nullptr;
    QLabel *LblZoomRespuestaSP = nullptr;
    QGroupBox *FraZoomDetalleSP = nullptr;
    TextoPlanoLimitado *TxtZoomDetalleSP = nullptr;
    QDoubleSpinBox *TamanioLetraSP = nullptr;

    // Tab 4.
    QLabel *Label8 = nullptr;
    QPushButton *CmdPlantilla1 = nullptr;
    QPushButton *CmdPlantilla2 = nullptr;
    QPushButton *CmdPlantilla3 = nullptr;
    QPushButton *CmdPlantilla4 = nullptr;
    QPushButton *CmdPlantilla5 = nullptr;
    QPushButton *CmdPlantillaInteresado = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;

    // Under the tabs.
    QLabel *Label10 = nullptr;
    QLabel *LblConsultaFolio = nullptr;
    QLabel *LblMensajeAUsuario = nullptr;
    QPushButton *CmdAsuntosEnTramite = nullptr;
    QPushButton *CmdAsuntosConcluidos = nullptr;
    Botones::CmdCambiaRegistro *CmdCambiarRegistro = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
