/*
 * Prints the matters of the user's area captured within a period, concluded or not. The
 * constructor builds the controls and carga then fills and presets them, with today at both ends
 * of the period. The option and the two dates are read only when CmdImprimir_Click runs.
 */
#include "reports/FrmRepConcluidaYSinConcluir.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ControlesDeReporte.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "platform/Controles.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

FrmRepConcluidaYSinConcluir::FrmRepConcluidaYSinConcluir(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmRepConcluidaYSinConcluir"));
    setWindowTitle(QStringLiteral("Reporte de correspondencia pendiente y concluída"));
    creaControles();
    carga();
}

void FrmRepConcluidaYSinConcluir::creaControles()
{
    VELTA_CREA(CmbArea, m_sesion, this);
    auto *correspondencia = new QGroupBox(QStringLiteral("Correspondencia:"), this);
    VELTA_CREA(OptConcluida, QStringLiteral("Concluída"), correspondencia);
    VELTA_CREA(OptSinConcluir, QStringLiteral("Sin concluir"), correspondencia);
    auto *tipo = new QHBoxLayout(correspondencia);
    tipo->addWidget(OptConcluida);
    tipo->addWidget(OptSinConcluir);
    auto *periodo = new QGroupBox(QStringLiteral("Periodo de Captura:"), this);
    DTPDesde = ControlesDeReporte::fecha("DTPDesde", periodo);
    DTPHasta = ControlesDeReporte::fecha("DTPHasta", periodo);
    auto *fechas = new QFormLayout(periodo);
    fechas->addRow(creaEtiqueta(QStringLiteral("Desde:"), DTPDesde, periodo), DTPDesde);
    fechas->addRow(creaEtiqueta(QStringLiteral("Hasta:"), DTPHasta, periodo), DTPHasta);
    VELTA_CREA(CmdImprimir, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);

    auto *izquierda = new QVBoxLayout;
    auto *area = new QFormLayout;
    area->addRow(creaEtiqueta(QStringLiteral("Area:"), CmbArea, this), CmbArea);
    izquierda->addLayout(area);
    izquierda->addWidget(correspondencia);
    izquierda->addWidget(periodo);
    ControlesDeReporte::dispone(this, izquierda, CmdImprimir, CmdCerrar, MensajeTemporal);

    connect(CmdImprimir, &Botones::BotonControl::Click, this, &FrmRepConcluidaYSinConcluir::CmdImprimir_Click);
}

void FrmRepConcluidaYSinConcluir::carga()
{
    CentraForma(m_sesion, this);
    // A failed read shows the message and the dialog goes on: the combo lacks its areas, yet
    // printing does not depend on it.
    try {
        CmbArea->LLenaCmbDescripClave(QStringLiteral("Select CveArea, Nombre From Areas Order By Nombre"));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer las áreas.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    // The combo only shows the user's area; the report always takes the area from the session.
    CmbArea->EstableceElementoDerecha(m_sesion.CveArea, 3);
    CmbArea->BloqueaCmbClaveDescrip();
    // One option is checked from the start, and the user cannot clear both of two exclusive radio
    // buttons, so "No Concluida" is sent only after OptSinConcluir was chosen.
    OptConcluida->setChecked(true);
    DTPDesde->setDate(QDate::currentDate());
    DTPHasta->setDate(QDate::currentDate());
}

void FrmRepConcluidaYSinConcluir::CmdImprimir_Click()
{
    const QDate desde = DTPDesde->date();
    const QDate hasta = DTPHasta->date();
    // The default locale's short format serves the two date texts only; the limits that follow are
    // computed from the dates themselves and do not depend on it.
    const QLocale local;
    // The upper limit is the start of the day after DTPHasta. With 10 May in both fields the
    // limits are the start of 10 May and the start of 11 May, one full day; without the added day
    // both limits would be the same instant.
    ImprimeReporte(m_sesion, MensajeTemporal, QStringLiteral("TKMRAsuntosConcluidosYSinConcluir"),
        {m_sesion.NombreArea, local.toString(desde, QLocale::ShortFormat), local.toString(hasta, QLocale::ShortFormat),
            OptConcluida->isChecked() ? QStringLiteral("Concluida") : QStringLiteral("No Concluida"),
            Fechas::inicioDelDia(desde), Fechas::inicioDelDia(hasta.addDays(1)), m_sesion.CveArea});
}
