#pragma once

#include "controls/TextoLimitado.h"
#include "correction/FrmModificoDatosAsunto.h"
#include "db/ClaveAsunto.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class CCT;
class CmbCatTipoAsunto;
class CmbClaveDescrip;
class CmbMuniLoca;
class ListaDeSuscriptores;
class MensajeTemporal;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Sesion;
struct AsuntoACorregir;
struct DatosCCT;
namespace Botones {
class CmdCancelar;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// The second version of the correction of a matter's captured data, offered beside the live one while it is
// tried out: built on the shared matter controls (category and type pair, municipality and locality pairs,
// work-centre lookup), it also corrects the interested party's telephone and, outside the home state, a
// free-text locality. It shares with the live screen the matter's lookup, the gating by status and role with
// its warning, the subscriber list and the hand-overs, and like it keeps the key of the matter it loaded: the
// save and every hand-over use that key, never a folio typed afterwards.
class FrmModificaDatosAsunto : public QDialog {
    Q_OBJECT
public:
    // Fills the lists from the database; throws ErrorBD when it cannot.
    explicit FrmModificaDatosAsunto(Sesion &sesion, QWidget *padre = nullptr);
    FrmModificaDatosAsunto(Sesion &sesion, TraspasosDeCorreccion traspasos, QWidget *padre = nullptr);
    ~FrmModificaDatosAsunto() override;

    // Empties the matter's fields; the folio, the year, the dates, the buttons and the lists stay.
    void Limpia_texto();

    // The matter on the screen; empty when none is loaded.
    const ClaveAsunto &claveCargada() const { return m_clave; }

    bool ClicBotonTurnar = false;
    bool ClicBotonDarSeguimiento = false;
    // The agreement of a routed matter loaded by a routing role, kept for "Modificar &Acuerdo".
    QString vCveInstruccionAsunto;
    QString vCvePrioridadAsunto;
    QString vIndicacion;
    // The matter status of the matter loaded last.
    QString vEstadoActual;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void creaControles();
    QGroupBox *creaDatosDocto();
    QGroupBox *creaDatosSuscriptor();
    QGroupBox *creaDatosInteresado();
    QLayout *creaResumen();
    QLayout *creaBotones();
    void conecta();
    void carga();

    void ConsultaAsunto();
    void muestra(const AsuntoACorregir &asunto, const std::optional<DatosCCT> &cct);
    void aplicaCompuerta(const AsuntoACorregir &asunto);
    void sinAsunto();
    void hazPredeterminado(bool siONo);

    // The interested party's origin.
    QString claveEstado() const;
    void muestraOrigen(const QString &clave);
    void CmbEstado_Click();
    void dejaEstado();
    void CCT1_DespuesDeBuscarCT();

    void eligeSuscriptor(int indice);
    void dejaSuscriptor();
    void dejaReferencia();
    void pegaSuscriptor();
    bool teclaPrevia(QKeyEvent *evento);

    void CmdCancelar_Click();
    void CmdGuardar_Click();
    void guarda();
    void CmdTurnar_Click();
    void CmdDarSeguimiento_Click();
    void CmdDatosAcuerdo_Click();
    void CmdDatosSeguimiento_Click();

    Sesion &m_sesion;
    TraspasosDeCorreccion m_traspasos;
    // Set only by a lookup that found the matter; dropped by a failed lookup.
    ClaveAsunto m_clave;
    std::unique_ptr<ListaDeSuscriptores> m_suscriptores;
    // The subscriber's name as the lookup or the last pick left it: leaving it unchanged is no pick.
    QString m_suscriptorSinCambio;
    bool m_haySuscriptorSinCambio = false;
    QString EstadoAnterior;

    QLineEdit *TxtFolio = nullptr;
    CmbClaveDescrip *CboAnio = nullptr;
    QLabel *LblInicialesDelArea = nullptr;
    QPushButton *CmdValidaFolio = nullptr;
    QLineEdit *TxtReferencia = nullptr;
    CmbCatTipoAsunto *CmbCatTipoAsuntos = nullptr;
    CmbClaveDescrip *CmbTipoDocto = nullptr;
    CmbClaveDescrip *CmbOrigenDocto = nullptr;
    QDateTimeEdit *DtpFechaEmision = nullptr;
    QDateTimeEdit *DtpFechaRecepcion = nullptr;
    QDateTimeEdit *DtpFechaCaptura = nullptr;

    QComboBox *CmbSuscriptoresFrec = nullptr;
    QComboBox *CmbCargoSuscriptor = nullptr;
    QComboBox *CmbDependenciaSuscriptor = nullptr;
    QRadioButton *OptGenero0 = nullptr; // "Masculino"
    QRadioButton *OptGenero1 = nullptr; // "Femenino"
    CmbMuniLoca *CmbMuniLocaSuscriptor = nullptr;

    QLabel *LblF3 = nullptr;
    QLineEdit *TxtNombreInteresado = nullptr;
    QLineEdit *TxtDomicilioInteresado = nullptr;
    QLineEdit *TxtColoniaInteresado = nullptr;
    QLineEdit *MskCodigoPostal = nullptr;
    CmbClaveDescrip *CmbEstado = nullptr;
    CmbMuniLoca *CmbMuniLocaInteresado = nullptr;
    QLabel *LblOrigen = nullptr;
    QLineEdit *TxtOtroOrigen = nullptr;
    QLineEdit *TxtTelInteresado = nullptr;
    CCT *CCT1 = nullptr;

    TextoRicoLimitado *RtbAsunto = nullptr;
    QDoubleSpinBox *TamanioLetra = nullptr;
    QLabel *LblOrtografia = nullptr;
    TextoPlanoLimitado *TxtObsAdicionalDelAsunto = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;

    QPushButton *CmdDatosSeguimiento = nullptr;
    QPushButton *CmdDatosAcuerdo = nullptr;
    QPushButton *CmdDarSeguimiento = nullptr;
    QPushButton *CmdTurnar = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCancelar *CmdCancelar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
