#pragma once

#include "db/ClaveAsunto.h"
#include "db/procedures/CambioSeguimiento.h"

#include <QDialog>
#include <array>
#include <optional>

class CmbClaveDescrip;
class Folio;
class MensajeTemporal;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Sesion;
namespace Botones {
class CmdAceptar;
class CmdCerrar;
class CmdLimpiar;
} // namespace Botones

// Copies the whole follow-up of one concluded matter routed to the user's area onto up to fifteen matters
// routed to the same area that nobody has begun to follow up ("TURNADOA"), each keeping its own response
// reference; all targets in one transaction.
class FrmClonarSeguimiento : public QDialog {
    Q_OBJECT
public:
    static constexpr int Renglones = 15;

    explicit FrmClonarSeguimiento(Sesion &sesion, QWidget *padre = nullptr);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void creaControles();
    QWidget *creaFolioAClonar();
    QWidget *creaRenglones();
    void carga();
    void limpiaRenglon(int i);
    void CmdRecuperaDatos_Click();
    // A refused recovery: said, the source boxes emptied, and the source held before (if any) stays held.
    void rechazaFuente(const QString &mensaje);
    void MskAnio_Validate(int i);
    void marca(int i, DestinoDeClon estado);
    ClaveAsunto claveDelRenglon(int i) const;
    QString folioDelRenglon(int i) const;
    void CmdAceptar_Click();
    void CmdLimpiar_Click();

    Sesion &m_sesion;
    // The source held by the last successful recovery, kept through refused ones: its follow-up, its capturing
    // area and the clone's message.
    std::optional<SeguimientoAClonar> m_fuente;
    QString m_areaFuente;
    QString m_mensajeClon;
    // The key each row passed its check with; empty when it has not passed since it last changed.
    std::array<ClaveAsunto, Renglones> m_revisadas;

    CmbClaveDescrip *CmbAreaDelFolioAClonar = nullptr;
    ::Folio *MskFolioAClonar = nullptr;
    CmbClaveDescrip *CmbAnioFolioAClonar = nullptr;
    QPushButton *CmdRecuperaDatos = nullptr;
    QLineEdit *TxtNombreAreaFolioAClonar = nullptr;
    QPlainTextEdit *TxtAsunto = nullptr;
    QPlainTextEdit *TxtRespuesta = nullptr;
    std::array<CmbClaveDescrip *, Renglones> CmbArea{};
    std::array<QLineEdit *, Renglones> MskFolio{};
    std::array<QLineEdit *, Renglones> MskAnio{};
    std::array<QLineEdit *, Renglones> TxtReferDoctoRespuesta{};
    Botones::CmdAceptar *CmdAceptar = nullptr;
    Botones::CmdLimpiar *CmdLimpiar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
};
