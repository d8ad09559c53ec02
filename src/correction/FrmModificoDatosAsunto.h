#pragma once

#include "correction/CorreccionDeAsunto.h"
#include "db/ModoSeguimiento.h"

#include <QString>

class CmbClaveDescrip;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct AsuntoACorregir;

// The correction of the captured data of a matter of the user's own area: document, subscriber, interested
// party, work centre, summary and internal observation. The clerk loads a matter by folio and year, corrects
// it and saves it; by the matter's follow-up status and the user's role the screen offers to route it, to open
// its follow-up or to change its agreement, and warns when the matter is past routing. The screen keeps the
// key of the matter it loaded: the save and the agreement's change use that key, never a folio typed afterwards;
// routing and follow-up are handed the folio the folio box holds, for the user to look up there.
class FrmModificoDatosAsunto : public CorreccionDeAsunto {
    Q_OBJECT
public:
    // Fills the lists from the database; throws ErrorBD when it cannot. `modo`: the mode the main window last
    // opened a routing or follow-up screen in, which the follow-up screen and the follow-up texts' change it
    // hands over to follow.
    explicit FrmModificoDatosAsunto(
        Sesion &sesion, QWidget *padre = nullptr, ModoSeguimiento modo = ModoSeguimiento::Ninguno);
    ~FrmModificoDatosAsunto() override;

    // Empties every field except the folio box, the year, the dates and the gender options; the lists keep
    // their items.
    void Limpia_texto() override;
    // The agenda's hand-over: clears the screen as "&Limpiar" does and writes the folio and, when given, the
    // year. Nothing is loaded: the user loads it with Enter or "...".
    void RecibeFolio(const QString &folio, const QString &anio = {});
    // A check of the fields that applies only while the folio box is empty: "SI" or "NO".
    QString TodoTieneDatos();

    // The matter status and the response of the matter loaded last.
    QString vEstadoActual;
    QString vResumenRespuesta;
    QString vReferDoctoRespuesta;
    QString vComenActEdoAsunto;
    QString vTipoDeRespuesta;

private:
    const ModoSeguimiento m_modo;

    QGroupBox *creaDatosDocto() override;
    QGroupBox *creaDatosSuscriptor() override;
    QGroupBox *creaDatosInteresado() override;
    void ordenaTabulacion();
    void conecta();
    void carga();

    // Loading a matter.
    void ConsultaAsunto() override;
    void muestra(const AsuntoACorregir &asunto, const QString &nombreCCT);
    void aplicaCompuerta(const AsuntoACorregir &asunto);
    void llenaTiposDeAsunto();

    // Subscriber, work centre and the small aids.
    void eligeSuscriptor(int indice) override;
    void dejaSuscriptor() override;
    void revisaCCT();
    void ponNombreCCT(const QString &nombre);
    bool teclaPrevia(QKeyEvent *evento) override;

    // The buttons.
    void guarda() override;
    void CmdTurnar_Click() override;
    void CmdDarSeguimiento_Click() override;
    void CmdDatosSeguimiento_Click() override;

    // The subscriber's name is still the one loaded: leaving it is no pick (that would overwrite post and body).
    bool m_suscriptorCargado = false;
    // The category whose types CboTipoAsunto lists.
    QString m_categoriaDeTipos;

    QGroupBox *FramDatosDocto = nullptr;
    CmbClaveDescrip *CboTipoDocto = nullptr;
    CmbClaveDescrip *CboCategoriaAsunto = nullptr;
    CmbClaveDescrip *CboTipoAsunto = nullptr;
    CmbClaveDescrip *CboOrigenDocto = nullptr;

    QGroupBox *FraDatosSuscriptor = nullptr;
    QComboBox *CboSuscriptor = nullptr;
    QComboBox *CboCargoSuscriptor = nullptr;
    QComboBox *CboDependenciaSuscriptor = nullptr;

    QGroupBox *FraDatosInteresado = nullptr;
    QLineEdit *TxtCPInteresado = nullptr;
    CmbClaveDescrip *CboEstadoInteresado = nullptr;
    QLineEdit *MskCCT = nullptr;
    QLabel *LblNombreCCT = nullptr;
};
