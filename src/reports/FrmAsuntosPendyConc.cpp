/*
 * Asks which matters to print and sends them to one of two reports: by capture days or by a range
 * of folios. The constructor builds the controls and then carga fills the combos and sets the
 * first choices, so creaControles has to run before it. The chosen internal area travels through
 * m_cveAreaInt, which the combo's Click handler stores, while type, tab, dates and folios are read
 * from the controls when CmdImprimir_Click runs.
 */
#include "reports/FrmAsuntosPendyConc.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ControlesDeReporte.h"
#include "controls/Folio.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "platform/Controles.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A folio typed in part names the folio it would be with its zeros ("12" is "00012"); nothing typed is empty.
QString folioCompleto(const Folio *caja)
{
    // The empty test has to come before the padding: an empty string padded to five would read
    // "00000", and CmdImprimir_Click could no longer tell that the folio is missing. Padding does
    // not cut, so five digits or more come back as typed, while "7" becomes "00007".
    const QString cifras = caja->folio().trimmed();
    return cifras.isEmpty() ? QString() : cifras.rightJustified(5, QLatin1Char('0'));
}

} // namespace

FrmAsuntosPendyConc::FrmAsuntosPendyConc(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmAsuntosPendyConc"));
    setWindowTitle(QStringLiteral("Reporte de asuntos pendientes y concluídos"));
    creaControles();
    carga();
}

QWidget *FrmAsuntosPendyConc::creaPorFecha()
{
    // The page has no parent here; addTab in creaControles gives it to the tab widget, which from
    // then on owns it with its fields.
    auto *pagina = new QWidget;
    DTPFechaInicial = ControlesDeReporte::fecha("DTPFechaInicial", pagina);
    DTPFechaFinal = ControlesDeReporte::fecha("DTPFechaFinal", pagina);
    auto *campos = new QFormLayout(pagina);
    campos->addRow(creaEtiqueta(QStringLiteral("Fecha inicial:"), DTPFechaInicial, pagina), DTPFechaInicial);
    campos->addRow(creaEtiqueta(QStringLiteral("Fecha final:"), DTPFechaFinal, pagina), DTPFechaFinal);
    return pagina;
}

QWidget *FrmAsuntosPendyConc::creaPorFolio()
{
    auto *pagina = new QWidget;
    VELTA_CREA(MskFolioIni, m_sesion, pagina);
    VELTA_CREA(MskFolioFin, m_sesion, pagina);
    VELTA_CREA(CmbAnioIni, m_sesion, pagina);
    VELTA_CREA(CmbAnioFin, m_sesion, pagina);
    auto *rejilla = new QGridLayout(pagina);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Rango Inicial:"), MskFolioIni, pagina), 0, 0);
    rejilla->addWidget(MskFolioIni, 0, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Año:"), CmbAnioIni, pagina), 0, 2);
    rejilla->addWidget(CmbAnioIni, 0, 3);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Rango Final:"), MskFolioFin, pagina), 1, 0);
    rejilla->addWidget(MskFolioFin, 1, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Año:"), CmbAnioFin, pagina), 1, 2);
    rejilla->addWidget(CmbAnioFin, 1, 3);
    return pagina;
}

void FrmAsuntosPendyConc::creaControles()
{
    // Qt makes radio buttons with the same parent exclusive, so each pair needs its own group box:
    // with the dialog as common parent, choosing an area option would clear the type of
    // correspondence.
    VELTA_CREA(FraTipoCorrespo, QStringLiteral("Tipo de Correspondencia"), this);
    VELTA_CREA(OptPendiente, QStringLiteral("Pendiente"), FraTipoCorrespo);
    VELTA_CREA(OptConcluida, QStringLiteral("Concluída"), FraTipoCorrespo);
    auto *tipo = new QHBoxLayout(FraTipoCorrespo);
    tipo->addWidget(OptPendiente);
    tipo->addWidget(OptConcluida);

    VELTA_CREA(FraAreas, QStringLiteral("Seleccione el área:"), this);
    VELTA_CREA(OptTodas, QStringLiteral("Todas las áreas"), FraAreas);
    VELTA_CREA(OptArea, QStringLiteral("Seleccionar un Área"), FraAreas);
    VELTA_CREA(CmbAreasInternas, m_sesion, FraAreas);
    auto *areas = new QVBoxLayout(FraAreas);
    areas->addWidget(OptTodas);
    areas->addWidget(OptArea);
    areas->addWidget(CmbAreasInternas);

    VELTA_CREA(TabAlcance, this);
    // The order of the tabs matters: CmdImprimir_Click takes index 1 to mean the folio range, and
    // index 0 is the date range.
    TabAlcance->addTab(creaPorFecha(), QStringLiteral("Por Fecha"));
    TabAlcance->addTab(creaPorFolio(), QStringLiteral("Por Folio"));

    VELTA_CREA(FraOpciones, QStringLiteral("Opciones"), this);
    VELTA_CREA(ChkMostrarAntecedentes, QStringLiteral("Mostrar Antecedentes"), FraOpciones);
    (new QVBoxLayout(FraOpciones))->addWidget(ChkMostrarAntecedentes);

    VELTA_CREA(CmdImprimir, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(FraTipoCorrespo);
    izquierda->addWidget(FraAreas);
    izquierda->addWidget(TabAlcance);
    izquierda->addWidget(FraOpciones);
    ControlesDeReporte::dispone(this, izquierda, CmdImprimir, CmdCerrar, MensajeTemporal);

    // Printing uses this stored key, not the combo's text. The connection is made before carga
    // fills the combo, so a Click given off while loading is caught too.
    connect(
        CmbAreasInternas, &CmbClaveDescrip::Click, this, [this] { m_cveAreaInt = CmbAreasInternas->ClaveDerecha(3); });
    connect(OptArea, &QRadioButton::clicked, this, &FrmAsuntosPendyConc::OptArea_Click);
    connect(OptTodas, &QRadioButton::clicked, this, &FrmAsuntosPendyConc::OptTodas_Click);
    connect(CmdImprimir, &Botones::BotonControl::Click, this, &FrmAsuntosPendyConc::CmdImprimir_Click);
}

void FrmAsuntosPendyConc::carga()
{
    m_cveArea = m_sesion.CveArea;
    // "000" in the session stands for a user of the area as a whole, who may choose among its
    // internal areas; with another value the query asks for just that internal area.
    const bool deAreaInterna = m_sesion.CveAreaInt != QLatin1String("000");
    try {
        if (deAreaInterna) {
            CmbAreasInternas->LLenaCmbDescripClave(
                QStringLiteral("Select CveAreaInt, Nombre From AreasInternas where CveArea = ? And CveAreaInt = ?"),
                {m_cveArea, m_sesion.CveAreaInt});
            if (CmbAreasInternas->ListCount() > 0)
                CmbAreasInternas->setListIndex(0);
            // Disabling the frame also disables its children, so the call to OptArea_Click further
            // down cannot open the combo to this user: in Qt a child stays disabled while its
            // parent is.
            FraAreas->setEnabled(false);
        } else {
            CmbAreasInternas->LLenaCmbDescripClave(
                QStringLiteral("Select CveAreaInt, Nombre From AreasInternas where CveArea = ?"), {m_cveArea});
        }
        for (CmbClaveDescrip *anio : {CmbAnioIni, CmbAnioFin})
            anio->LlenaCmbConUnDato(QStringLiteral("Select Anio From Anio"));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer las listas.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    const QString anio = QString::number(QDate::currentDate().year());
    CmbAnioIni->setText(anio);
    CmbAnioFin->setText(anio);
    // setChecked does not emit clicked, so the handler is called by hand to bring the combo into
    // line with the option.
    OptArea->setChecked(true);
    OptArea_Click();
    CentraForma(m_sesion, this);
}

void FrmAsuntosPendyConc::OptArea_Click()
{
    CmbAreasInternas->setEnabled(true);
}

void FrmAsuntosPendyConc::OptTodas_Click()
{
    // CmdImprimir_Click ignores m_cveAreaInt unless OptArea is checked and passes an empty area
    // instead, so the stored key needs no reset here.
    CmbAreasInternas->QuitaSeleccion();
    CmbAreasInternas->setEnabled(false);
}

void FrmAsuntosPendyConc::avisa(const QString &texto)
{
    m_sesion.prompts().mensaje(texto, Mensajes::TituloSistema, Prompts::Icono::Ninguno);
}

void FrmAsuntosPendyConc::CmdImprimir_Click()
{
    if (OptPendiente->isChecked())
        m_tipo = QStringLiteral("Pendientes");
    else if (OptConcluida->isChecked())
        m_tipo = QStringLiteral("Concluidos");
    const bool porFolio = TabAlcance->currentIndex() == 1;
    if (OptArea->isChecked() && CmbAreasInternas->Text().isEmpty()) {
        avisa(QStringLiteral("Seleccione un área"));
        return;
    }
    const QString areaInterna = OptArea->isChecked() ? m_cveAreaInt : QString();
    const bool antecedentes = ChkMostrarAntecedentes->isChecked();
    OpcionesImpresion opciones;
    opciones.fallaSinIcono = true;
    // Only blank folios stop the print here; the years are passed as the combos show them. Each
    // bound has its own year, so a range may start in one year and end in another.
    if (porFolio) {
        const QString inicial = folioCompleto(MskFolioIni);
        const QString final_ = folioCompleto(MskFolioFin);
        if (inicial.isEmpty() || final_.isEmpty()) {
            avisa(QStringLiteral("Por favor proporcione Folio Inicial, Folio Final y Area"));
            return;
        }
        ImprimeReporte(m_sesion, MensajeTemporal, QStringLiteral("QRVAsuntosPendYConcFolioAreasInt"),
            {antecedentes, m_cveArea, m_tipo, areaInterna, inicial, final_, CmbAnioIni->Text(), CmbAnioFin->Text()},
            opciones);
        return;
    }
    const QDate inicial = DTPFechaInicial->date();
    const QDate final_ = DTPFechaFinal->date();
    // The period goes twice: as the chosen days and as a pair of day starts, the second one day
    // later. For 1 to 5 March that pair is the start of 1 March and the start of 6 March, so a
    // test for "before" the upper bound takes in the whole of 5 March.
    ImprimeReporte(m_sesion, MensajeTemporal, QStringLiteral("QRVAsuntosPendYConcDateAreasInt"),
        {antecedentes, inicial, final_, m_cveArea, m_tipo, areaInterna, Fechas::inicioDelDia(inicial),
            Fechas::inicioDelDia(final_.addDays(1))},
        opciones);
}
