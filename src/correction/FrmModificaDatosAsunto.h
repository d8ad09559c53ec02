#pragma once

#include "correction/CorreccionDeAsunto.h"

#include <QString>
#include <optional>

class CCT;
class CmbCatTipoAsunto;
class CmbClaveDescrip;
class QComboBox;
class QLabel;
class QLineEdit;
struct AsuntoACorregir;
struct DatosCCT;

// The second version of the correction of a matter's captured data, offered beside the live one while it is
// tried out: built on the shared matter controls (category and type pair, municipality and locality pairs,
// work-centre lookup), it also corrects the interested party's telephone and, outside the home state, a
// free-text locality. It shares with the live screen the matter's lookup, the gating by status and role with
// its warning, the subscriber list and the hand-overs, and like it keeps the key of the matter it loaded: the
// save and every hand-over use that key, never a folio typed afterwards.
class FrmModificaDatosAsunto : public CorreccionDeAsunto {
    Q_OBJECT
public:
    // Fills the lists from the database; throws ErrorBD when it cannot.
    explicit FrmModificaDatosAsunto(Sesion &sesion, QWidget *padre = nullptr);
    ~FrmModificaDatosAsunto() override;

    // Empties the matter's fields; the folio, the year, the dates, the buttons and the lists stay.
    void Limpia_texto() override;

    bool ClicBotonTurnar = false;
    bool ClicBotonDarSeguimiento = false;
    // The matter status of the matter loaded last.
    QString vEstadoActual;

private:
    QGroupBox *creaDatosDocto() override;
    QGroupBox *creaDatosSuscriptor() override;
    QGroupBox *creaDatosInteresado() override;
    void conecta();
    void carga();

    void ConsultaAsunto() override;
    void muestra(const AsuntoACorregir &asunto, const std::optional<DatosCCT> &cct);
    void aplicaCompuerta(const AsuntoACorregir &asunto);

    // The interested party's origin.
    QString claveEstado() const;
    void muestraOrigen(const QString &clave);
    void CmbEstado_Click();
    void dejaEstado();
    void CCT1_DespuesDeBuscarCT();

    void eligeSuscriptor(int indice) override;
    void dejaSuscriptor() override;
    bool teclaPrevia(QKeyEvent *evento) override;

    void guarda() override;
    void CmdTurnar_Click() override;
    void CmdDarSeguimiento_Click() override;
    void CmdDatosSeguimiento_Click() override;

    QString EstadoAnterior;

    CmbCatTipoAsunto *CmbCatTipoAsuntos = nullptr;
    CmbClaveDescrip *CmbTipoDocto = nullptr;
    CmbClaveDescrip *CmbOrigenDocto = nullptr;

    QComboBox *CmbSuscriptoresFrec = nullptr;
    QComboBox *CmbCargoSuscriptor = nullptr;
    QComboBox *CmbDependenciaSuscriptor = nullptr;

    QLineEdit *MskCodigoPostal = nullptr;
    CmbClaveDescrip *CmbEstado = nullptr;
    QLabel *LblOrigen = nullptr;
    QLineEdit *TxtOtroOrigen = nullptr;
    QLineEdit *TxtTelInteresado = nullptr;
    CCT *CCT1 = nullptr;
};
