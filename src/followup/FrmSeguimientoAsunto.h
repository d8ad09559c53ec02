#pragma once

#include "app/AperturaDePantallas.h"
#include "app/DialogoSinCierre.h"
#include "controls/TextoLimitado.h"
#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <optional>

class DatosAcuerdo;
class DatosCapturaInicial;
class ErrorBD;
class FrmBuscarReg;
class QComboBox;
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
class CmdCambiaRegistro;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// "Seguimiento del asunto": the receiving area looks a routed matter up, sees its captured data and its
// agreement, and records its follow-up: acceptance, response and conclusion one after the other without
// reloading, or the reactivation of a matter concluded for information only. In areas that follow their
// matters up through internal areas, the internal area's tabs take the place of the area's own follow-up tab.
// In mode "Consulta" the area's own follow-up tab is read-only. Every write goes to the
// matter the header panel shows, and only while the matter still stands where the screen showed it.
// Only "Cerrar" closes it.
class FrmSeguimientoAsunto : public DialogoSinCierre {
    Q_OBJECT
public:
    // The tabs of SSTSeguimiento.
    enum Pestania {
        DatosDelAsunto = 0,
        DetalleDelTurno = 1,
        Seguimiento = 2,
        SeguimientoAreaInt = 3,
        OpcionesSegui = 4
    };

    // Fills the panel's lists from the database; throws ErrorBD when it cannot. A matter handed over is put
    // into the panel when the screen is first shown. `modo`: "Seguimiento" or "Consulta", or the mode of the
    // screen that hands a matter over.
    explicit FrmSeguimientoAsunto(Sesion &sesion, QWidget *padre = nullptr,
        ModoSeguimiento modo = ModoSeguimiento::Seguimiento, std::optional<AsuntoEntregado> entregado = std::nullopt);
    ~FrmSeguimientoAsunto() override;

    // The matter's stored history as last displayed.
    const QString &vAntecedentes() const { return m_vAntecedentes; }

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void creaControles();
    QWidget *creaPestaniaSeguimiento();
    QGroupBox *creaAceptaRechaza();
    QGroupBox *creaRespuesta();
    QGroupBox *creaEstadoAsunto();
    QGroupBox *creaZoom();
    QWidget *creaPestaniaSeguimientoAreaInt();
    QWidget *creaPestaniaOpciones();
    QLayout *creaPie();
    void conecta();
    void carga();

    // Opening, lookup and change of matter.
    void tomaEntregado();
    // The header panel's folio box.
    QWidget *folio() const;
    void enfocaFolio();
    void ExisteFolio();
    void muestraPestanias(bool visibles);
    void CmdAsuntosEnTramite_Click();
    void CmdCambiarRegistro_Click();
    void CmdCerrar_Click();
    void MuestraMensajeAUsuario(const QString &texto);

    // Display of the follow-up.
    void AlDesplegarDatosAcuerdo();
    void restableceSeguimiento();
    void despliegaAreasInternas();
    void despliegaConcluido(const DatosSeguimiento &d);
    void despliegaEnSeguimiento(const DatosSeguimiento &d);
    void SSTSeguimiento_Click();
    void muestraZoom(QLabel *etiqueta);
    // Shows or hides the internal area's consultation overlay over its complement fields.
    void muestraConsultaAreasInt(bool visible);

    // The writes.
    void CmdNotificarAceptacionORechazo_Click();
    void CmdNotificarRespuesta_Click();
    void CmdConcluir_Click();
    void CmdReactivaAsunto_Click();
    // The server's stamp into FechaUltimaOperacion; false (and the failure shown) when it cannot be read.
    bool tomaFechaUltimaOperacion();
    void muestraFallaAlAlmacenar(const ErrorBD &error);
    void consultaSiFueModificado(const ErrorBD &error);

    // The internal area's follow-up: its complement, attended and decline.
    void CmdMostrarSeguiAreasInt_Click();
    void CmdGuardar_Click();
    void CmdQuitarDePendientes_Click();
    void CmdDeclinarAsunto_Click();
    // After the internal area attended or declined the matter on this display its complement stays locked.
    void bloqueaComplemento();
    QString FechaUltimaOperacionCorta() const;

    Sesion &m_sesion;
    const ModoSeguimiento m_modo;
    std::optional<AsuntoEntregado> m_entregado;
    QPointer<FrmBuscarReg> m_buscarReg;

    QString m_vAntecedentes;
    QString PreguntaCambioEstado;
    QString PreguntaConclusion;
    bool AsuntoReactivado = false;
    bool m_complementoBloqueado = false;
    QDateTime FechaUltimaOperacion;

    QTabWidget *SSTSeguimiento = nullptr;
    ::DatosCapturaInicial *DatosCapturaInicial = nullptr;
    ::DatosAcuerdo *DatosAcuerdo = nullptr;

    // The receiving area's follow-up.
    QGroupBox *FraDatosSeguimiento = nullptr;
    QGroupBox *FraAceptaRechaza = nullptr;
    QRadioButton *OptAsuntoAceptado = nullptr;
    QRadioButton *OptAsuntoRechazado = nullptr;
    QRadioButton *OptConcluirPorSerParaConoc = nullptr;
    TextoPlanoLimitado *TxtComenAceptaRechazaTurno = nullptr;
    QLabel *LblFechaAceptaRechazaTurno = nullptr;
    QPushButton *CmdNotificarAceptacionORechazo = nullptr;
    QGroupBox *FraRespuesta = nullptr;
    QLineEdit *TxtReferenciaDoctoRespuesta = nullptr;
    TextoPlanoLimitado *TxtResumenRespuesta = nullptr;
    QLabel *LblFechaRespuesta = nullptr;
    QPushButton *CmdNotificarRespuesta = nullptr;
    QLabel *lblTipoRespuesta = nullptr;
    QComboBox *CmbTipoRespuesta = nullptr;
    QGroupBox *FraEstadoAsunto = nullptr;
    QLabel *LblComentario = nullptr;
    TextoPlanoLimitado *TxtComenActEdoAsunto = nullptr;
    QLabel *LblFechaActEdoAsunto = nullptr;
    QPushButton *CmdConcluir = nullptr;
    QLabel *LblZoomAceptaRechaza = nullptr;
    QLabel *LblZoomRespuesta = nullptr;
    QLabel *LblZoomConclusion = nullptr;
    QGroupBox *FraZoomDetalle = nullptr;
    TextoPlanoLimitado *TxtZoomDetalle = nullptr;
    QDoubleSpinBox *TamanioLetra = nullptr;
    QLabel *LblFechaDeAcuerdo = nullptr;
    QLabel *LblReactivarAsunto = nullptr;
    QPushButton *CmdReactivaAsunto = nullptr;

    // The internal area's follow-up: the consultation overlay over the complement.
    QGroupBox *FraConsultaSeGuiAreasInt = nullptr;
    TextoPlanoLimitado *TxtComentPrevioARespuesta = nullptr;
    QLineEdit *TxtReferDoctoRespuestaAreasInt = nullptr;
    TextoPlanoLimitado *TxtRespuestaAreasInt = nullptr;
    QComboBox *CmbTipoRespuestaAreasInt = nullptr;
    TextoPlanoLimitado *TxtComentPostARespuesta = nullptr;
    QGroupBox *FraDatosSeguimientoComp = nullptr;
    TextoPlanoLimitado *TxtComenAceptaRechazaTurnoComp = nullptr;
    QLineEdit *TxtReferenciaDoctoRespuestaComp = nullptr;
    TextoPlanoLimitado *TxtResumenRespuestaComp = nullptr;
    QComboBox *CmbTipoRespuestaComp = nullptr;
    TextoPlanoLimitado *TxtComenActEdoAsuntoComp = nullptr;
    QPushButton *CmdMostrarSeguiAreasInt = nullptr;

    // The internal area's options.
    QGroupBox *Frame1 = nullptr;
    QRadioButton *OptEnterado = nullptr;
    QRadioButton *OptComplementarSegui = nullptr;
    QPushButton *CmdQuitarDePendientes = nullptr;
    QGroupBox *FraJustificacion = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    TextoPlanoLimitado *TxtOtraRazon = nullptr;
    QPushButton *CmdDeclinarAsunto = nullptr;
    QGroupBox *FraAtecedentes = nullptr;
    TextoPlanoLimitado *TxtAntecedentes = nullptr;

    // Under the tabs.
    QLabel *Label10 = nullptr;
    QLabel *LblConsultaFolio = nullptr;
    QLabel *LblEstatusGral = nullptr;
    QLabel *LblConsultaEstGral = nullptr;
    QLabel *LblEstatusArea = nullptr;
    QLabel *LblConsultaEstArea = nullptr;
    QLabel *LblMensajeAUsuario = nullptr;
    QPushButton *CmdAsuntosEnTramite = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCambiaRegistro *CmdCambiarRegistro = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
