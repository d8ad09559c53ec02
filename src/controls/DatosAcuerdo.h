#pragma once

#include "db/ClaveAsunto.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class Sesion;

// How a registered matter was routed (the agreement), read-only: capture, due and delivery dates with the due
// date's warning colour and banner, instruction, priority, indication, the official and area it was turned to,
// and the capturing area's internal areas with those responsible for the follow-up ticked. It keeps the
// agreement's keys and states for its host and raises AlDesplegarDatosAcuerdo, handled before
// ConsultaDatosAcuerdo returns. It writes nothing to the database.
class DatosAcuerdo : public QWidget {
    Q_OBJECT
public:
    explicit DatosAcuerdo(Sesion &sesion, QWidget *parent = nullptr);

    // Loads the agreement of the matter; CveAreaInt is the user's internal area ("000": the area itself).
    // Starts from an empty panel; a failed read changes nothing and says so.
    void ConsultaDatosAcuerdo(const ClaveAsunto &clave, const QString &CveAreaInt);
    void ConsultaDatosAcuerdo(
        const QString &Folio, const QString &Anio, const QString &CveAreaEnt, const QString &CveAreaInt);

    // Accepted and not kept: the load takes its keys as arguments.
    void Folio(const QString &) { }
    void Anio(const QString &) { }

    // "dd/MM/yyyy", and the time when it is not midnight; the zero date, "30/12/1899", before any load, and empty
    // after a load that found no agreement.
    QString FechaDeAcuerdo() const;
    QString CveEstatusSegui() const { return m_cveEstatusSegui; }
    // Only stores the text; the next load replaces it.
    void CveEstatusSegui(const QString &valor) { m_cveEstatusSegui = valor; }
    QString CveEstatusAsunto() const { return m_cveEstatusAsunto; }
    bool DelegadoAJefatura() const { return m_delegadoAJefatura; }
    void DelegadoAJefatura(bool valor) { m_delegadoAJefatura = valor; }
    QString CveInstruccionAsunto() const { return m_cveInstruccionAsunto; }
    QString CveArea() const { return m_cveArea; }
    // The internal-area key of each item of the list, at the item's position.
    QStringList ClavesAreasInternas() const { return m_clavesAreasInternas; }

    QString NombreFuncionario() const;
    QString DescripCargo() const;
    QString NombreArea() const;
    QString NombreDependencia() const;
    QString Domicilio() const;
    QString Telefono() const;
    QString PrioridadAsunto() const;
    QString InstruccionAsunto() const;
    QString Indicacion() const;

signals:
    void AlDesplegarDatosAcuerdo();

private:
    void limpia();

    Sesion &m_sesion;
    QLabel *LblFechaEnvioALaUAS = nullptr;
    QLabel *LblFechaVencimiento = nullptr;
    QLineEdit *TxtEstablecerFechaVen = nullptr;
    QLabel *LblFechaEntregaFisica = nullptr;
    QLabel *LblInstruccionAsunto = nullptr;
    QLabel *LblPrioridadAsunto = nullptr;
    QLabel *LblArea = nullptr;
    QLabel *LblFuncionario = nullptr;
    QLabel *LblCargo = nullptr;
    QLabel *LblDependencia = nullptr;
    QLabel *LblDomicilio = nullptr;
    QLabel *LblTelefono = nullptr;
    QListWidget *LstAreasInternas = nullptr;
    QPlainTextEdit *TxtIndicacion = nullptr;
    QLabel *LblMensajeFechaVen = nullptr;

    QDateTime m_fechaDeAcuerdo;
    QString m_cveEstatusSegui;
    QString m_cveEstatusAsunto;
    QString m_cveInstruccionAsunto;
    QString m_cveArea;
    bool m_delegadoAJefatura = false;
    QStringList m_clavesAreasInternas;
};
