/*
 * Changes the physical delivery date of a matter found by folio, year and the user's area. The
 * constructor builds the controls and then carga() gives them their starting values. Leaving the
 * folio box with text in it enables the accept button, whose click runs the update and tells
 * success from an unknown folio by the number of rows changed. The dialog stays open afterwards,
 * so several folios can be updated one after another.
 */
#include "capture/FrmEntregaFisica.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/Folio.h"
#include "db/procedures/Captura.h"
#include "platform/Controles.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

FrmEntregaFisica::FrmEntregaFisica(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmEntregaFisica"));
    setWindowTitle(QStringLiteral("Actualización a la fecha de entrega físicia"));
    SinCuadroDeCierre(this);
    // The control pointers are null until creaControles() has run, and carga() uses them at once.
    creaControles();
    carga();
    TomaSoloSusTeclas(this, false);
}

void FrmEntregaFisica::creaControles()
{
    VELTA_CREA(FraEntregaFisica, QStringLiteral("Folio y Fecha de Entrega:"), this);
    VELTA_CREA(MskFolio, m_sesion, FraEntregaFisica);
    VELTA_CREA(CmbAnio, m_sesion, FraEntregaFisica);
    VELTA_CREA(DTPFEchaEntregaFisica, FraEntregaFisica);
    DTPFEchaEntregaFisica->setCalendarPopup(true);
    DTPFEchaEntregaFisica->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    VELTA_CREA(CmdAceptar, this);
    VELTA_CREA(CmdCerrar, this);

    // The folio box brings its own caption "Folio:".
    auto *folioYAnio = new QHBoxLayout;
    folioYAnio->addWidget(MskFolio);
    folioYAnio->addWidget(CmbAnio);
    auto *campos = new QFormLayout(FraEntregaFisica);
    campos->addRow(folioYAnio);
    auto *etiquetaFecha = new QLabel(QStringLiteral("Fecha de entrega:"), FraEntregaFisica);
    etiquetaFecha->setBuddy(DTPFEchaEntregaFisica);
    campos->addRow(etiquetaFecha, DTPFEchaEntregaFisica);

    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addWidget(FraEntregaFisica, 1);
    principal->addLayout(botones);

    // Each call places its second control right after its first, so the pairs have to be chained
    // in this order to give folio, year, date, accept, close.
    setTabOrder(MskFolio, CmbAnio);
    setTabOrder(CmbAnio, DTPFEchaEntregaFisica);
    setTabOrder(DTPFEchaEntregaFisica, CmdAceptar);
    setTabOrder(CmdAceptar, CmdCerrar);

    connect(MskFolio, &Folio::GotFocus, this,
        [this] { MensajeBarraEstado(m_sesion, QStringLiteral("Proporcione el folio del registro a modificar.")); });
    // The handler answers by writing to the bool it gets by reference. That works because a direct
    // connection runs it before the signal returns to the folio box.
    connect(MskFolio, &Folio::Validate, this, &FrmEntregaFisica::MskFolio_Validate);
    connect(CmdAceptar, &Botones::BotonControl::Click, this, &FrmEntregaFisica::CmdAceptar_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &FrmEntregaFisica::CmdCerrar_Click);
}

// Only reports the failure. carga() goes on with the remaining defaults after it, and
// CmdAceptar_Click() leaves the dialog open with the typed data for another try.
void FrmEntregaFisica::muestraError(const ErrorBD &e)
{
    MensajeError(m_sesion.prompts(),
        QStringLiteral("Se ha generado el error núm: ") + e.numeroYTexto()
            + QStringLiteral("\r\rIntentelo nuevamente. Si el error persiste"
                             " comuníquelo al personal responsable del sistema."));
}

void FrmEntregaFisica::carga()
{
    try {
        CmbAnio->LlenaCmbConUnDato(QStringLiteral("SELECT Anio FROM Anio ORDER BY Anio"));
    } catch (const ErrorBD &e) {
        muestraError(e);
    }
    // Set whether or not the list of years could be read: in March 2024 the box starts with
    // "2024".
    CmbAnio->setText(QString::number(QDate::currentDate().year()));
    // Stays disabled until MskFolio_Validate() sees a folio that is not blank.
    CmdAceptar->Enabled(false);
    DTPFEchaEntregaFisica->setDate(QDate::currentDate());
    MskFolio->setFocus();
}

void FrmEntregaFisica::MskFolio_Validate(bool &cancela)
{
    // A folio made up of spaces counts as empty. It is refused through cancela, and the accept
    // button keeps the state it had.
    if (MskFolio->folio().trimmed().isEmpty()) {
        cancela = true;
        return;
    }
    CmdAceptar->Enabled(true);
}

void FrmEntregaFisica::CmdAceptar_Click()
{
    const QString folio = MskFolio->folio();
    // Checked again because nothing disables the button once a first folio has enabled it: a folio
    // may be typed, left, and then erased before the click. Trimming serves only this test; the
    // update gets the folio as the box returns it.
    if (folio.trimmed().isEmpty()) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Proporcione un folio."));
        MskFolio->setFocus();
        return;
    }
    const QString anio = CmbAnio->Clave(4);
    try {
        // The area comes from the session, not from the screen, so the user cannot choose another
        // one. The result is the number of rows changed, and 0 is reported as a folio that does
        // not exist in that year.
        const int cambiados = actualizaFechaEntregaFisica(
            m_sesion.conexion(), folio, anio, m_sesion.CveArea, DTPFEchaEntregaFisica->date());
        if (cambiados != 0) {
            MensajeInformativo(m_sesion.prompts(),
                QStringLiteral("El registro se actualizó correctamente. Presione <Enter> para"
                               " continuar. ;)"));
            MensajeBarraEstado(m_sesion, QStringLiteral("El registro se actualizó correctamente. ;)"));
        } else {
            MensajeError(m_sesion.prompts(),
                QStringLiteral("El Folio ") + folio + QStringLiteral(" del año ") + anio
                    + QStringLiteral(" no existe."));
        }
    } catch (const ErrorBD &e) {
        muestraError(e);
    }
}

void FrmEntregaFisica::CmdCerrar_Click()
{
    // Removes the folio hint or the success text, which would otherwise stay in the status bar
    // after the dialog has gone.
    MensajeBarraEstado(m_sesion, QString());
    accept();
}
