#pragma once

#include "controls/TextoLimitado.h"
#include "correction/CompuertaDeCorreccion.h"
#include "db/ClaveAsunto.h"
#include "db/ModoSeguimiento.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CmbClaveDescrip;
class CmbMuniLoca;
class ListaDeSuscriptores;
class MensajeTemporal;
class QComboBox;
class QDateTimeEdit;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Sesion;
struct AsuntoACorregir;
struct DatosCCT;
struct DatosDeSuscriptor;
struct DetalleDelAsuntoNuevo;
namespace Botones {
class CmdCancelar;
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// What sets the correction screens apart in the controls they share.
struct VarianteDeCorreccion {
    // "&Dar Segui."'s caption.
    QString CaptionDarSeguimiento;
    // The captions of the summary and of the internal note in bold.
    bool ResumenEnNegrita = false;
    // Tab in the summary goes to the next control instead of typing a tab.
    bool TabSaleDelResumen = false;
};

// The subscriber's three boxes as a screen names them.
struct NombresDeSuscriptor {
    const char *Nombre;
    const char *Cargo;
    const char *Dependencia;
};

// The correction of a matter's captured data, shared by the correction screens: the matter's key and
// reference, the document's dates, the subscriber, the interested party's name and address, the summary and
// the internal note, the button column, the loaded matter with its kept agreement, and the hand-overs. Each
// screen lays out the rest of its document and interested-party frames and says how to load, check and store.
class CorreccionDeAsunto : public QDialog {
    Q_OBJECT
public:
    ~CorreccionDeAsunto() override;

    // Empties the matter's fields.
    virtual void Limpia_texto() = 0;

    // The matter on the screen; empty when none is loaded.
    const ClaveAsunto &claveCargada() const { return m_clave; }

    // The agreement of a routed matter loaded by a routing role, kept for "Modificar &Acuerdo".
    QString vCveInstruccionAsunto;
    QString vCvePrioridadAsunto;
    QString vIndicacion;

protected:
    CorreccionDeAsunto(Sesion &sesion, const VarianteDeCorreccion &variante, QWidget *padre);

    // A text box that stops typing at the column's width; a longer text written by code (EscribeEntero) is kept
    // whole, so that the save refuses it instead of storing it cut.
    static QLineEdit *cajaDeTexto(QLineEdit *&miembro, const char *nombre, QWidget *padre, int largo);

    // Lays the screen out: the screen's frames one under the other above the summary, the buttons beside them.
    void creaControles();
    virtual QGroupBox *creaDatosDocto() = 0;
    virtual QGroupBox *creaDatosSuscriptor() = 0;
    virtual QGroupBox *creaDatosInteresado() = 0;

    // The folio box, the year, "..." and the area's initials (in that order when `validaAntesDeIniciales`, else
    // the initials before "..."), then the reference: the document frame's first row.
    QHBoxLayout *creaClave(QWidget *marco, bool validaAntesDeIniciales);
    // The document frame: the key row over the grid, the document's three dates put in the grid right of what
    // the screen put in its first two columns.
    void ponDocumento(QGroupBox *marco, QHBoxLayout *clave, QGridLayout *documento);
    // The subscriber's frame: name, post and body on the left, gender and place on the right. `lugar` names the
    // municipality and locality lists of the place when the screen names them; the place column is at least
    // `anchoLugar` wide.
    QGroupBox *creaSuscriptor(const NombresDeSuscriptor &nombres, QComboBox *&nombre, QComboBox *&cargo,
        QComboBox *&dependencia, const QStringList &lugar = {}, int anchoLugar = 0);
    // The interested party's name with "[F3]" beside it, domicile and colony; the frame's grid with them in its
    // first three rows.
    void creaNombreInteresado(QWidget *marco);
    QGridLayout *rejillaDeInteresado(QGroupBox *marco);
    // The interested party's place right of the name and address, the address column at least 360 wide and the
    // place column at least `anchoLugar`.
    static void ponLugar(QGridLayout *rejilla, QLayout *lugar, int anchoLugar = 0);

    // The wiring of the shared controls: the screen's own keys (teclaPrevia) before the controls, "...", the
    // folio's and reference's focus, the subscriber's pick and leaving, F3, the summary's spell-check and the
    // buttons.
    void conectaClave();
    void conectaSuscriptor();
    void conectaResumenYBotones();

    // The end of the load: the hand-overs and "&Guardar" off, "..." the default button, the focus in the folio
    // box, the screen centred.
    void terminaCarga();
    void hazPredeterminado(bool siONo);

    // The matter the folio box and year name, with its work centre's data when it names one; false (and said) when
    // they cannot be read. `asunto` stays empty for a folio that is not on file.
    bool leeAsunto(std::optional<AsuntoACorregir> &asunto, std::optional<DatosCCT> &cct);
    // A folio that is not on file: said, and nothing is left to save or hand over.
    void sinAsunto();
    // The loaded matter's dates, subscriber's post, body and gender, interested party's name and address, area,
    // summary and note; each screen writes the subscriber's name its own way.
    void muestraComun(const AsuntoACorregir &asunto);
    // Empties the reference, the subscriber's post, body and place, the interested party's name and address, the
    // area, the summary and the note; each screen empties the rest of its fields its own way.
    void limpiaComun();
    // The hand-overs and "&Guardar" as the matter's status and the user's role allow; the gate that set them.
    CompuertaDeCorreccion habilitaBotones(const AsuntoACorregir &asunto);
    // The subscriber's data read for a pick from the list; false (and said) when it cannot be read.
    bool leeSuscriptor(int indice, std::optional<DatosDeSuscriptor> &datos);
    // The post, body and gender of a subscriber on file; the gender is then locked.
    void ponSuscriptor(const DatosDeSuscriptor &datos);
    // A subscriber picked from the list, and the name left (typed, or passed through as loaded).
    virtual void eligeSuscriptor(int indice) = 0;
    virtual void dejaSuscriptor() = 0;

    // True while the folio and year still name the loaded matter; else says so.
    bool sigueElAsuntoCargado();
    // The matter's data the shared controls hold.
    void llenaDetalle(DetalleDelAsuntoNuevo &d) const;
    // True when no text is longer than its column and no key is missing from its catalog; else says which.
    bool detalleAceptable(const DetalleDelAsuntoNuevo &d);
    // After the store: said, "&Guardar" off, the focus in the folio box.
    void almacenado();

    void dejaReferencia();
    // F3 in the interested party's name: the subscriber's name, post and body pasted into name, domicile and
    // colony.
    void pegaSuscriptor();
    bool eventFilter(QObject *objeto, QEvent *evento) override;

    virtual void ConsultaAsunto() = 0;
    virtual bool teclaPrevia(QKeyEvent *evento) = 0;
    // "&Limpiar": the matter's fields emptied, the dates today, the folio box ready for the next lookup.
    void CmdCancelar_Click();
    void CmdGuardar_Click();
    virtual void guarda() = 0;
    virtual void CmdTurnar_Click() = 0;
    virtual void CmdDarSeguimiento_Click() = 0;
    void CmdDatosAcuerdo_Click();
    // Hands the matter to the follow-up screen, which leaves the lookup to the user. It works in the mode in
    // effect where the user's menus give what that mode lets the user do, else (and where none is in effect yet)
    // in the mode the menus grant. A failure to read the menus is shown and nothing opens.
    void traspasaASeguimiento(const ClaveAsunto &clave, ModoSeguimiento enEfecto);
    // The folio the folio box holds, with the year chosen and the user's area: the matter the clerk names there.
    ClaveAsunto claveEscrita() const;
    virtual void CmdDatosSeguimiento_Click() = 0;

    Sesion &m_sesion;
    // Set only by a lookup that found the matter.
    ClaveAsunto m_clave;
    std::unique_ptr<ListaDeSuscriptores> m_suscriptores;

    QLineEdit *TxtFolio = nullptr;
    CmbClaveDescrip *CboAnio = nullptr;
    QPushButton *CmdValidaFolio = nullptr;
    QLabel *LblInicialesDelArea = nullptr;
    QLineEdit *TxtReferencia = nullptr;
    QDateTimeEdit *DtpFechaEmision = nullptr;
    QDateTimeEdit *DtpFechaRecepcion = nullptr;
    QDateTimeEdit *DtpFechaCaptura = nullptr;

    QRadioButton *OptGenero0 = nullptr; // "Masculino"
    QRadioButton *OptGenero1 = nullptr; // "Femenino"
    CmbMuniLoca *CmbMuniLocaSuscriptor = nullptr;

    QLineEdit *TxtNombreInteresado = nullptr;
    QLabel *LblF3 = nullptr;
    QLineEdit *TxtDomicilioInteresado = nullptr;
    QLineEdit *TxtColoniaInteresado = nullptr;
    CmbMuniLoca *CmbMuniLocaInteresado = nullptr;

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

private:
    QLayout *creaResumen();
    QLayout *creaBotones();

    VarianteDeCorreccion m_variante;
    // The subscriber's boxes, whatever the screen names them.
    QComboBox *m_nombreSuscriptor = nullptr;
    QComboBox *m_cargoSuscriptor = nullptr;
    QComboBox *m_dependenciaSuscriptor = nullptr;
};
