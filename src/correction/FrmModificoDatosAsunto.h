#pragma once

#include "controls/TextoLimitado.h"
#include "db/ClaveAsunto.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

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
namespace Botones {
class CmdCancelar;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// What "Modificar &Acuerdo" hands to the agreement change: the loaded matter and its agreement as loaded.
struct AcuerdoACambiar {
    ClaveAsunto Clave;
    QString CveInstruccionAsunto;
    QString CvePrioridadAsunto;
    QString Indicacion;
};

// The screens the correction hands its loaded matter over to, each shown modally over it. A member left empty
// opens the program's own screen.
struct TraspasosDeCorreccion {
    std::function<void(const ClaveAsunto &)> turnar; // the routing screen, the matter written into it
    std::function<void(const ClaveAsunto &)> seguimiento; // the follow-up screen, its lookup left to the user
    std::function<bool(const AcuerdoACambiar &)> cambiaAcuerdo; // true when the change was stored
    // The follow-up texts' change, its panel holding the folio and year, its lookup left to the user.
    std::function<void(const ClaveAsunto &)> cambiaSeguimiento;
    std::function<void()> agenda; // the agenda of folios to work on
};

// Fills the hand-overs left empty with the program's own screens, shown modally over `ventana`.
void completaTraspasos(Sesion &sesion, QWidget *ventana, TraspasosDeCorreccion &traspasos);
// Hands the matter to the follow-up screen, which works in the mode the user's menus allow; the mode before comes
// back after it. A failure to read the menus is shown and nothing opens.
void traspasaASeguimiento(Sesion &sesion, const TraspasosDeCorreccion &traspasos, const ClaveAsunto &clave);

// The correction of the captured data of a matter of the user's own area: document, subscriber, interested
// party, work centre, summary and internal observation. The clerk loads a matter by folio and year, corrects
// it and saves it; by the matter's follow-up status and the user's role the screen offers to route it, to open
// its follow-up or to change its agreement, and warns when the matter is past routing. The screen keeps the
// key of the matter it loaded: the save and every hand-over use that key, never a folio typed afterwards.
class FrmModificoDatosAsunto : public QDialog {
    Q_OBJECT
public:
    // Fills the lists from the database; throws ErrorBD when it cannot.
    explicit FrmModificoDatosAsunto(Sesion &sesion, QWidget *padre = nullptr);
    FrmModificoDatosAsunto(Sesion &sesion, TraspasosDeCorreccion traspasos, QWidget *padre = nullptr);
    ~FrmModificoDatosAsunto() override;

    // Empties every field except the folio box, the year, the dates and the gender options; the lists keep
    // their items.
    void Limpia_texto();
    // The agenda's hand-over: clears the screen as "&Limpiar" does and writes the folio and, when given, the
    // year. Nothing is loaded: the user loads it with Enter or "...".
    void RecibeFolio(const QString &folio, const QString &anio = {});
    // A check of the fields that applies only while the folio box is empty: "SI" or "NO".
    QString TodoTieneDatos();

    // The matter on the screen; empty when none is loaded.
    const ClaveAsunto &claveCargada() const { return m_clave; }

    // The agreement of a routed matter loaded by a routing role, kept for "Modificar &Acuerdo".
    QString vCveInstruccionAsunto;
    QString vCvePrioridadAsunto;
    QString vIndicacion;
    // The matter status and the response of the matter loaded last.
    QString vEstadoActual;
    QString vResumenRespuesta;
    QString vReferDoctoRespuesta;
    QString vComenActEdoAsunto;
    QString vTipoDeRespuesta;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void creaControles();
    QGroupBox *creaDatosDocto();
    QGroupBox *creaDatosSuscriptor();
    QGroupBox *creaDatosInteresado();
    QLayout *creaResumen();
    QLayout *creaBotones();
    void ordenaTabulacion();
    void conecta();
    void carga();

    // Loading a matter.
    void ConsultaAsunto();
    void muestra(const AsuntoACorregir &asunto, const QString &nombreCCT);
    void aplicaCompuerta(const AsuntoACorregir &asunto);
    void sinAsunto();
    void llenaTiposDeAsunto();
    void hazPredeterminado(bool siONo);

    // Subscriber, work centre and the small aids.
    void eligeSuscriptor(int indice);
    void dejaSuscriptor();
    void revisaCCT();
    void ponNombreCCT(const QString &nombre);
    void dejaReferencia();
    void pegaSuscriptor();
    bool teclaPrevia(QKeyEvent *evento);

    // The buttons.
    void CmdCancelar_Click();
    void CmdGuardar_Click();
    void guarda();
    void CmdTurnar_Click();
    void CmdDarSeguimiento_Click();
    void CmdDatosAcuerdo_Click();
    void CmdDatosSeguimiento_Click();

    Sesion &m_sesion;
    TraspasosDeCorreccion m_traspasos;
    // Set only by a load that found the matter; dropped by a failed load, "&Limpiar" and the agenda.
    ClaveAsunto m_clave;
    std::unique_ptr<ListaDeSuscriptores> m_suscriptores;
    // The subscriber's name is still the one loaded: leaving it is no pick (that would overwrite post and body).
    bool m_suscriptorCargado = false;
    // The category whose types CboTipoAsunto lists.
    QString m_categoriaDeTipos;

    QGroupBox *FramDatosDocto = nullptr;
    QLineEdit *TxtFolio = nullptr;
    CmbClaveDescrip *CboAnio = nullptr;
    QPushButton *CmdValidaFolio = nullptr;
    QLabel *LblInicialesDelArea = nullptr;
    QLineEdit *TxtReferencia = nullptr;
    CmbClaveDescrip *CboTipoDocto = nullptr;
    CmbClaveDescrip *CboCategoriaAsunto = nullptr;
    CmbClaveDescrip *CboTipoAsunto = nullptr;
    CmbClaveDescrip *CboOrigenDocto = nullptr;
    QDateTimeEdit *DtpFechaEmision = nullptr;
    QDateTimeEdit *DtpFechaRecepcion = nullptr;
    QDateTimeEdit *DtpFechaCaptura = nullptr;

    QGroupBox *FraDatosSuscriptor = nullptr;
    QComboBox *CboSuscriptor = nullptr;
    QComboBox *CboCargoSuscriptor = nullptr;
    QComboBox *CboDependenciaSuscriptor = nullptr;
    QRadioButton *OptGenero0 = nullptr; // "Masculino"
    QRadioButton *OptGenero1 = nullptr; // "Femenino"
    CmbMuniLoca *CmbMuniLocaSuscriptor = nullptr; // CboMunicipiosuscriptor, CboLocalidadSuscriptor

    QGroupBox *FraDatosInteresado = nullptr;
    QLineEdit *TxtNombreInteresado = nullptr;
    QLabel *LblF3 = nullptr;
    QLineEdit *TxtDomicilioInteresado = nullptr;
    QLineEdit *TxtColoniaInteresado = nullptr;
    QLineEdit *TxtCPInteresado = nullptr;
    CmbMuniLoca *CmbMuniLocaInteresado = nullptr; // CboMunicipioInteresado, CboLocalidadInteresado
    CmbClaveDescrip *CboEstadoInteresado = nullptr;
    QLineEdit *MskCCT = nullptr;
    QLabel *LblNombreCCT = nullptr;

    TextoRicoLimitado *RtbAsunto = nullptr;
    QDoubleSpinBox *TamanioLetra = nullptr;
    QLabel *LblOrtografia = nullptr;
    TextoPlanoLimitado *TxtObsAdicionalDelAsunto = nullptr;

    QPushButton *CmdDatosSeguimiento = nullptr;
    QPushButton *CmdDatosAcuerdo = nullptr;
    QPushButton *CmdDarSeguimiento = nullptr;
    QPushButton *CmdTurnar = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCancelar *CmdCancelar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
