#pragma once

#include "db/ClaveAsunto.h"
#include "db/ModoSeguimiento.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>

class CCT;
class CmbClaveDescrip;
class ErrorBD;
class Folio;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class Sesion;

// The head of every screen that works on a registered matter: the user picks the capturing area, types the
// folio, picks the year and presses "..." (or Enter in any of the three); the panel looks the matter up,
// refuses what the user may not see in its host's mode (read at each lookup), shows the
// captured data read-only and keeps the matter's keys and states. A refused or failed lookup changes nothing
// shown and raises nothing. It writes nothing to the database.
//
// Folio and Anio are the folio and year last asked for; ClaveMostrada() is the key of the matter shown,
// the only key a host may write, attach, view or reset with.
class DatosCapturaInicial : public QWidget {
    Q_OBJECT
public:
    explicit DatosCapturaInicial(Sesion &sesion, QWidget *parent = nullptr);

    // What pressing "..." does: checks the folio box and runs ConsultaDatosCapturaInicial. Hosts that hand a
    // matter over call it after writing the keys.
    void RecuperaDatos();
    // The lookup of the folio, year and area the boxes hold.
    void ConsultaDatosCapturaInicial();
    // The key of the matter shown; empty before the first successful lookup and after LimpiaControles.
    ClaveAsunto ClaveMostrada() const { return m_claveMostrada; }
    // After a failed write: when another workstation changed the matter meanwhile (nothing was written), the
    // matter shown is looked up anew as the user would: `otroRegistro` (the host's "&Otro Reg") clears the
    // screen, then the matter's key is written into the boxes and looked up, so that the host shows the matter
    // as it now stands and offers nothing of what it showed before. Returns whether it did; any other failure,
    // or no matter shown, changes nothing.
    bool ConsultaNuevamenteSiFueModificado(const ErrorBD &error, const std::function<void()> &otroRegistro);

    // Empties the year list, fills it with the catalog's years and shows the current year. Throws ErrorBD.
    void EstableceAnio();
    // Selects the first area item whose key is CveArea; no change when none is.
    void EstableceArea(const QString &CveArea);
    // Fills the areas by name ("name - key"). Throws ErrorBD.
    void LlenaCmbAreas();
    // Write the folio box (at most five digits or blanks; false and no change otherwise) and the year text;
    // neither looks anything up.
    bool AsignaFolioAControl(const QString &folio);
    void AsignaAnioACombo(const QString &anio);
    // A matter handed over by another screen: its capturing area chosen, its folio and year written; nothing
    // looked up.
    void AsignaClave(const ClaveAsunto &clave);
    void BloqueaFolio();
    void DesBloqueaFolio();
    void BloqueaAnio();
    void DesBloqueaAnio();
    void BloqueaCmbClaveDescrip();
    void DesBloqueaCmbClaveDescrip();
    // Empties the captured data shown and forgets the shown key; the boxes, combos, locks and the other
    // members stay.
    void LimpiaControles();

    // Kept from the last lookup (Folio and Anio from the last one asked for).
    QDateTime FechaEnvioALaUAS() const { return m_fechaEnvioALaUAS; }
    // The day of reception shown (FechaRecepcion is its text).
    QDate DiaDeRecepcion() const { return m_diaDeRecepcion; }
    QString Iniciales() const { return m_iniciales; }
    QString Folio() const { return m_folio; }
    QString Anio() const { return m_anio; }
    QString CveEstatusSegui() const { return m_cveEstatusSegui; }
    QString CveEstatusAsunto() const { return m_cveEstatusAsunto; }
    QString MensajeSegui() const { return m_mensajeSegui; }
    QString AsuntoAceptado() const { return m_asuntoAceptado; }
    QString GeneroSuscriptor() const { return m_generoSuscriptor; }
    QString GeneroDocto() const { return m_generoDocto; }
    bool TieneFechaVencimiento() const { return m_tieneFechaVencimiento; }
    QString CveAreaEnt() const { return m_cveAreaEnt; }
    // The key of the area chosen now in the area combo, whatever matter is shown.
    QString CveAreaQTurnaAsunto() const;

    // Read back from what the panel shows.
    QString ReferenciaAsunto() const;
    QString NombreSuscriptor() const;
    QString CargoSuscriptor() const;
    QString DependenciaSuscriptor() const;
    QString NombreInteresado() const;
    QString ResumenAsunto() const;
    QString MunicipioSuscriptor() const;
    QString LocalidadSuscriptor() const;
    QString MunicipioInteresado() const;
    QString LocalidadInteresado() const;
    QString TipoDocto() const;
    QString FechaRecepcion() const;
    QString CategoriaAsunto() const;
    QString TipoAsunto() const;
    QString OrigenDocto() const;
    QString FechaEmision() const;

    // Set by the host from the user context.
    QString CveAreaUsuario() const { return m_cveAreaUsuario; }
    void CveAreaUsuario(const QString &valor) { m_cveAreaUsuario = valor; }
    QString CveAreaIntUsuario() const { return m_cveAreaIntUsuario; }
    void CveAreaIntUsuario(const QString &valor) { m_cveAreaIntUsuario = valor; }
    qint16 RegsARecuperar() const { return m_regsARecuperar; }
    void RegsARecuperar(qint16 valor) { m_regsARecuperar = valor; }
    // The mode this panel's lookups and its search dialog follow: its host's.
    ModoSeguimiento Modo() const { return m_modo; }
    void Modo(ModoSeguimiento valor) { m_modo = valor; }

signals:
    // A matter was found, allowed and shown.
    void ExisteFolio();
    void KeyDownF2EnFolio();
    void FocoEnFolio();
    void PierdeFocoFolio();
    // "&Archivos Adjuntos" was pressed.
    void VerArchivosAdjuntos();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *creaDatosAsunto();
    QWidget *creaDatosSuscriptor();
    QWidget *creaDatosInteresado();
    QWidget *creaResumen();
    void muestraLugarInteresado(bool delEstado);

    Sesion &m_sesion;
    ModoSeguimiento m_modo = ModoSeguimiento::Ninguno;
    CmbClaveDescrip *CmbAreas = nullptr;
    ::Folio *MskFolio = nullptr;
    CmbClaveDescrip *CmbAnio = nullptr;
    QLabel *LblInicialesDelArea = nullptr;
    QPushButton *CmdRecuperaDatos = nullptr;
    QLabel *LblReferencia = nullptr;
    QLabel *LblTipoDocto = nullptr;
    QLabel *LblFechaEmision = nullptr;
    QLabel *LblCategoriaAsunto = nullptr;
    QLabel *LblTipoAsunto = nullptr;
    QLabel *LblOrigenDocto = nullptr;
    QLabel *LblFechaRecepcion = nullptr;
    QLabel *LblNombreSuscriptor = nullptr;
    QLabel *LblCargoSuscriptor = nullptr;
    QLabel *LblDependenciaSuscriptor = nullptr;
    QLabel *LblGeneroSuscriptor = nullptr;
    QLabel *LblMunicipioSuscriptor = nullptr;
    QLabel *LblLocalidadSuscriptor = nullptr;
    QLabel *LblNombreInteresado = nullptr;
    QLabel *LblCalleyNumeroInteresado = nullptr;
    QLabel *LblColoniaInteresado = nullptr;
    QLabel *LblCodigoPostalinteresado = nullptr;
    QLabel *LblEstadoRepInteresado = nullptr;
    CCT *CCT1 = nullptr;
    QLineEdit *TxtTelInteresado = nullptr;
    QLabel *LblMpio = nullptr;
    QLabel *LblLoc = nullptr;
    QLabel *LblMunicipioInteresado = nullptr;
    QLabel *LblLocalidadInteresado = nullptr;
    QLabel *LblLoca = nullptr;
    QLineEdit *TxtOtroOrigen = nullptr;
    QTextEdit *RTBAsunto = nullptr;
    QDoubleSpinBox *TamanioLetra = nullptr;
    QPushButton *CmdArchivosAdjuntos = nullptr;
    QPlainTextEdit *TxtObsAdicionalDelAsunto = nullptr;

    ClaveAsunto m_claveMostrada;
    QString m_folio;
    QString m_anio;
    QString m_cveAreaEnt;
    QString m_iniciales;
    QDateTime m_fechaEnvioALaUAS;
    QDate m_diaDeRecepcion;
    QString m_cveEstatusSegui;
    QString m_cveEstatusAsunto;
    QString m_mensajeSegui;
    QString m_asuntoAceptado;
    QString m_generoSuscriptor;
    QString m_generoDocto;
    bool m_tieneFechaVencimiento = false;
    QString m_ct;
    QString m_cveEstadoRepublica;
    QString m_otraLocalidad;
    QString m_cveAreaUsuario;
    QString m_cveAreaIntUsuario;
    qint16 m_regsARecuperar = 0;
};
