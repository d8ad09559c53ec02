#pragma once

#include "controls/TextoLimitado.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class CCT;
class ErrorBD;
class CmbCatTipoAsunto;
class CmbClaveDescrip;
class CmbMuniLoca;
class DatosInteresado;
class Folio;
class ListaDeSuscriptores;
class MensajeTemporal;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class Sesion;
struct DetalleDelAsuntoNuevo;
namespace Botones {
class CmdCancelar;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// The capture of a new matter: the document's general data, the subscriber, the interested party, the
// summary and an internal note. "&Guardar" stores it and shows the folio the database gave it; "&Fol.Vacío"
// reserves the area's next folio with placeholder data. The screen stays filled after each store, for the
// next matter, until "&Limpiar"; only "&Cerrar" closes it.
class FrmRegistro : public QDialog {
    Q_OBJECT
public:
    // Fills the lists from the database; throws ErrorBD when it cannot.
    explicit FrmRegistro(Sesion &sesion, QWidget *padre = nullptr);
    ~FrmRegistro() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    // Tab and Enter follow the screen's own order of stops.
    bool focusNextPrevChild(bool siguiente) override;

private:
    void creaControles();
    QGroupBox *creaDatosDocto();
    QGroupBox *creaDatosSuscriptor();
    QLayout *creaResumen();
    QLayout *creaBotones();
    void ordenaTabulacion();
    void conecta();
    void carga();
    void llenaSuscriptores();

    // Subscriber entry.
    void eligeSuscriptor(int indice);
    void dejaSuscriptor();
    void copiaSuscriptorAInteresado(int tecla);
    void pegaNombreInteresado();

    // The buttons.
    void limpia();
    void LimpiaCaptura();
    void guarda();
    void reservaFolioVacio();
    // Stores the matter and shows its folio, or shows why it was not stored.
    void almacena(const DetalleDelAsuntoNuevo &datos);
    DetalleDelAsuntoNuevo datosDePantalla() const;
    void MuestraMensaje(const QString &texto);
    void muestraFalla(const ErrorBD &error);
    void quitaGenero();

    Sesion &m_sesion;
    // The entries of CmbSuscriptoresFrec and their keys.
    std::unique_ptr<ListaDeSuscriptores> m_suscriptores;
    // Where Tab and Enter stop, in order.
    QList<QWidget *> m_paradas;

    QGroupBox *FraDatosDocto = nullptr;
    Folio *MskFolio = nullptr;
    CmbClaveDescrip *CmbAnio = nullptr;
    QLabel *LblInicialesDelArea = nullptr;
    QPushButton *CmdBuscar = nullptr;
    QLineEdit *TxtReferenciaAsunto = nullptr;
    CmbClaveDescrip *CmbTipoDocto = nullptr;
    CmbClaveDescrip *CmbOrigenDocto = nullptr;
    QDateTimeEdit *DTPFechaEmision = nullptr;
    QDateTimeEdit *DTPFechaRecepcion = nullptr;
    CmbCatTipoAsunto *CmbCatTipoAsuntos = nullptr;

    QGroupBox *FraDatosSuscriptor = nullptr;
    QComboBox *CmbSuscriptoresFrec = nullptr;
    QComboBox *CmbCargoSuscriptor = nullptr;
    QComboBox *CmbDependenciaSuscriptor = nullptr;
    QRadioButton *OptGenero0 = nullptr; // "Masculino"
    QRadioButton *OptGenero1 = nullptr; // "Femenino"
    CmbMuniLoca *CmbMuniLocaSuscriptor = nullptr;

    ::DatosInteresado *DatosInteresado = nullptr;
    CmbMuniLoca *CmbMuniLocaInteresado = nullptr;
    ::CCT *CCT = nullptr;

    QLabel *Label2 = nullptr;
    QDoubleSpinBox *TamanioLetra = nullptr;
    QLabel *LblOrtografia = nullptr;
    TextoRicoLimitado *RTBAsunto = nullptr;
    QLabel *Label3 = nullptr;
    TextoPlanoLimitado *TxtObsAdicionalDelAsunto = nullptr;

    Botones::CmdCancelar *CmdCancelar = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    QToolButton *CmdRegVacio = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
    QLabel *LblMensajeAUsuario = nullptr;
};
