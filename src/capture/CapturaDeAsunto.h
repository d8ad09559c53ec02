#pragma once

#include "controls/TextoLimitado.h"
#include "db/procedures/Captura.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class Conexion;
class ErrorBD;
class CmbCatTipoAsunto;
class CmbClaveDescrip;
class CmbMuniLoca;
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
namespace Botones {
class CmdCancelar;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// What sets the two capture screens apart in the parts they share.
struct VarianteDeCaptura {
    QString EtiquetaDependencia; // the subscriber body's caption
    // A subscriber picked from the list locks the gender and place it brings; a name not on the list frees them.
    bool BloqueaSuscriptor = false;
    QString FallaOrtografia; // F7's failure text
    QString FallaFolioVacio; // "&Fol.Vacío"'s failure text
    TextosDeRevision Textos; // the refusals worded differently
    // The stops run top to bottom (the font size before the summary) instead of the original order.
    bool DeArribaAAbajo = false;
    // The store of "&Guardar".
    QString (*Almacena)(Conexion &, const DetalleDelAsuntoNuevo &) = nullptr;
};

// The capture of a new matter, shared by the capture screens: the document's general data, the subscriber,
// the summary and an internal note, the button column, the order of stops and the store. Each screen adds its
// own interested-party block (arma) and says how to read, clear and fill it. "&Guardar" stores the matter and
// shows the folio the database gave it; "&Fol.Vacío" reserves the area's next folio with placeholder data. The
// screen stays filled after each store, for the next matter, until "&Limpiar"; only "&Cerrar" closes it.
class CapturaDeAsunto : public QDialog {
    Q_OBJECT
public:
    ~CapturaDeAsunto() override;

protected:
    CapturaDeAsunto(Sesion &sesion, const VarianteDeCaptura &variante, QWidget *padre);

    // Called by the screen's constructor once its interested-party block exists: lays the screen out with the
    // block under the subscriber, puts the block's stops after the subscriber's, wires and loads (throws ErrorBD
    // when the lists cannot be read).
    void arma(QWidget *interesado, const QList<QWidget *> &paradasInteresado);

    // The interested-party block.
    virtual void cargaInteresado() = 0; // at load, after the subscriber's places
    virtual void limpiaInteresado() = 0; // in LimpiaCaptura, after the subscriber
    virtual void revisionInteresado(RevisionCaptura &r) const = 0; // name, state, municipality, locality
    virtual void datosInteresado(DetalleDelAsuntoNuevo &d) const = 0;
    virtual QString nombreInteresado() const = 0; // what F3 appends to the summary
    virtual void pegaSuscriptor(const QString &nombre, const QString &cargo, const QString &dependencia) = 0;
    // After "&Limpiar" cleared the screen, and after "&Guardar" stored the matter.
    virtual void despuesDeLimpiar() { }
    virtual void despuesDeGuardar() { }

    // F3 in the interested party's name: the subscriber pasted into it, or the message that there is none.
    void copiaSuscriptorAInteresado(int tecla);
    void LimpiaCaptura();
    void MuestraMensaje(const QString &texto);

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    // Tab and Enter follow the screen's own order of stops.
    bool focusNextPrevChild(bool siguiente) override;

    Sesion &m_sesion;

private:
    QGroupBox *creaDatosDocto();
    QGroupBox *creaDatosSuscriptor();
    QLayout *creaResumen();
    QLayout *creaBotones();
    void conecta();
    void carga();
    void llenaSuscriptores();

    // Subscriber entry.
    void eligeSuscriptor(int indice);
    void dejaSuscriptor();
    void liberaSuscriptor();
    void pegaNombreInteresado();

    // The buttons.
    void limpia();
    void guarda();
    void reservaFolioVacio();
    // One attempt to store, kept until its outcome is known: a store whose answer was lost is looked up by its
    // key, and sent again with the same key, so that it is never stored twice.
    struct Intento {
        QString clave;
        bool incierto = false; // the last send's outcome is unknown
    };
    // Stores the matter and shows its folio, or shows why it was not stored; true when stored (by this call or,
    // its answer lost, by an earlier send of the same attempt).
    bool almacena(const DetalleDelAsuntoNuevo &datos, Intento &intento,
        QString (*procedimiento)(Conexion &, const DetalleDelAsuntoNuevo &));
    // The folio an attempt stored, shown as a store's; the clerk is told it was stored when its answer was lost.
    void muestraFolio(const QString &folio, Intento &intento, bool trasPerderLaRespuesta);
    DetalleDelAsuntoNuevo datosDePantalla() const;
    void quitaGenero();

    VarianteDeCaptura m_variante;
    // The matter's store and the empty folio's reservation, each its own attempt.
    Intento m_intentoGuardar;
    Intento m_intentoFolioVacio;
    // Where Tab and Enter stop, in order.
    QList<QWidget *> m_paradas;

    // The entries of CmbSuscriptoresFrec and their keys.
    std::unique_ptr<ListaDeSuscriptores> m_suscriptores;

protected:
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
