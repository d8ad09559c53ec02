/*
 * Dialog that searches the pending matters by scope, external area and reception dates, lists them
 * in a grid and hands the chosen one to its caller. The controls feed m_criterios, which the query
 * and the Excel export both read; a user of an internal area gets a different pair of procedures
 * from the rest. Consultar rereads the filters, loads the model and selects the first row, whose
 * area and summary go to the boxes below. Changing the scope or the date check box empties the
 * grid, so a new query is needed before selecting or exporting.
 */
#include "reports/FrmAsuntosEnTramite.h"

#include "app/AperturaDePantallas.h"
#include "app/Botones.h"
#include "app/ExportaAExcel.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/ModeloDeRegistros.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/AjusteDeRejilla.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ControlesDeReporte.h"
#include "db/ErrorBD.h"
#include "platform/Controles.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString Area = QStringLiteral("Nombre");
const QString Asunto = QStringLiteral("ResumenAsunto");

} // namespace

FrmAsuntosEnTramite::FrmAsuntosEnTramite(Sesion &sesion, EntregaAsunto entrega, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
    , m_entrega(std::move(entrega))
{
    setObjectName(QStringLiteral("FrmAsuntosEnTramite"));
    setWindowTitle(QStringLiteral("Consulta de Asuntos en Trámite"));
    // carga sets values on the controls, so they have to exist first.
    creaControles();
    carga();
}

QGroupBox *FrmAsuntosEnTramite::creaAlcance()
{
    VELTA_CREA(FraAlcance, QStringLiteral("Seleccione los Asuntos:"), this);
    // A caption's position is the value sent as OptAlcance, 0 to 3, and positions 2 and 3 also
    // bring up the external area list. Reordering the captions therefore changes what the queries
    // receive and what OptAlcanceTodos_Click shows.
    const QString captions[]
        = {QStringLiteral("Todos"), QStringLiteral("Capturados en el área y delegados a áreas internas"),
            QStringLiteral("Capturados en el área y turnados a áreas externas"),
            QStringLiteral("Capturados en otra área y turnados a la nuestra")};
    auto *opciones = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        OptAlcanceTodos << ControlesDeReporte::opcion("OptAlcanceTodos", i, captions[i], FraAlcance);
        opciones->addWidget(OptAlcanceTodos.back());
    }
    VELTA_CREA(ChkFechas, QStringLiteral("Por fecha de recepción:"), FraAlcance);
    DTPFechaIni = ControlesDeReporte::fecha("DTPFechaIni", FraAlcance);
    DTPFechaFin = ControlesDeReporte::fecha("DTPFechaFin", FraAlcance);
    VELTA_CREA(LblInicial, QStringLiteral("Del:"), FraAlcance);
    LblInicial->setBuddy(DTPFechaIni);
    VELTA_CREA(Lblfinal, QStringLiteral("Al:"), FraAlcance);
    Lblfinal->setBuddy(DTPFechaFin);
    VELTA_CREA(ChkSolo50, QStringLiteral("Recuperar solo los últimos 50 asuntos pendientes"), FraAlcance);
    VELTA_CREA(CmbAreasExternas, m_sesion, FraAlcance);
    VELTA_CREA(Label2, QStringLiteral("Area Externa:"), FraAlcance);
    Label2->setBuddy(CmbAreasExternas);

    auto *rejilla = new QGridLayout(FraAlcance);
    rejilla->addLayout(opciones, 0, 0, 4, 1);
    rejilla->addWidget(ChkFechas, 0, 1, 1, 4);
    rejilla->addWidget(LblInicial, 1, 1);
    rejilla->addWidget(DTPFechaIni, 1, 2);
    rejilla->addWidget(Lblfinal, 1, 3);
    rejilla->addWidget(DTPFechaFin, 1, 4);
    rejilla->addWidget(ChkSolo50, 2, 1, 1, 4);
    rejilla->addWidget(Label2, 3, 1);
    rejilla->addWidget(CmbAreasExternas, 3, 2, 1, 3);
    // The pickers as wide as a date: the frame's spare width stays at its right.
    rejilla->setColumnStretch(5, 1);
    return FraAlcance;
}

void FrmAsuntosEnTramite::creaControles()
{
    creaAlcance();
    VELTA_CREA(LblDataGrid1, this);
    VELTA_CREA(DataGrid1, this);
    // The first name of each pair is the field that texto() is asked for later. Folio, Anio and
    // CveAreaEnt together identify a matter when it is selected or opened, so they have to stay in
    // the model.
    m_modelo = new ModeloDeRegistros(
        {{QStringLiteral("Anio"), QStringLiteral("Año")}, {QStringLiteral("Folio"), QStringLiteral("Folio")},
            {QStringLiteral("CveAreaEnt"), QStringLiteral("Clave Area")},
            {QStringLiteral("ReferenciaAsunto"), QStringLiteral("Referencia")},
            {QStringLiteral("NombreSuscriptor"), QStringLiteral("Suscriptor")},
            {QStringLiteral("NombreInteresado"), QStringLiteral("Interesado")},
            {QStringLiteral("FechaRecepcion"), QStringLiteral("Fecha Recep."), true},
            {Asunto, QStringLiteral("Asunto")}, {Area, QStringLiteral("Area")},
            {QStringLiteral("ObsAdicionalDelAsunto"), QStringLiteral("Observación")}},
        this);
    // The view does not take ownership of its model; the dialog, given as parent, deletes it.
    DataGrid1->setModel(m_modelo);
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The summary, whole in the box below, takes the width the short columns leave.
    AjusteDeRejilla::FilasDeUnRenglon(DataGrid1);
    VELTA_CREA(txtAreaTurna, this);
    txtAreaTurna->setEnabled(false);
    VELTA_CREA(lblAreaT, QStringLiteral("Área que capturó el asunto:"), this);
    lblAreaT->setBuddy(txtAreaTurna);
    VELTA_CREA(TxtAsunto, this);
    TxtAsunto->setEnabled(false);
    TxtAsunto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtAsunto->setMaximumHeight(80);
    VELTA_CREA(Label1, QStringLiteral("Asunto:"), this);
    Label1->setBuddy(TxtAsunto);
    VELTA_CREA(CmdConsultarAreasInt, QStringLiteral("Ver áreas internas que tienen delegado el asunto"), this);
    VELTA_CREA(CmdExcel, QStringLiteral("A Excel"), this);
    VELTA_CREA(CmdConsultar, this);
    VELTA_CREA(CmdSeleccionar, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);
    MensajeTemporal->hide();

    auto *botones = new QHBoxLayout;
    botones->addWidget(FraAlcance, 1);
    auto *columna = new QVBoxLayout;
    columna->addWidget(CmdConsultar);
    columna->addWidget(CmdSeleccionar);
    columna->addWidget(CmdCerrar);
    columna->addStretch();
    botones->addLayout(columna);
    auto *detalle = new QGridLayout;
    detalle->addWidget(lblAreaT, 0, 0);
    detalle->addWidget(txtAreaTurna, 0, 1);
    detalle->addWidget(CmdConsultarAreasInt, 0, 2);
    detalle->addWidget(Label1, 1, 0, Qt::AlignTop);
    detalle->addWidget(TxtAsunto, 1, 1, 1, 2);
    detalle->addWidget(CmdExcel, 2, 2, Qt::AlignRight);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(botones);
    principal->addWidget(LblDataGrid1);
    principal->addWidget(DataGrid1, 1);
    principal->addLayout(detalle);
    principal->addWidget(MensajeTemporal);
    // Wide enough for every column of a matter and the summary beside them.
    resize(1260, 620);

    // clicked comes with a user's click and not with setChecked. The values carga puts in the
    // radio buttons and check boxes do not run these handlers, so carga has to fill m_criterios
    // itself.
    for (int i = 0; i < 4; ++i)
        connect(OptAlcanceTodos[i], &QRadioButton::clicked, this, [this, i] { OptAlcanceTodos_Click(i); });
    connect(ChkFechas, &QCheckBox::clicked, this, &FrmAsuntosEnTramite::ChkFechas_Click);
    connect(ChkSolo50, &QCheckBox::clicked, this,
        [this] { m_criterios.OptSolo50 = ChkSolo50->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); });
    connect(CmbAreasExternas, &CmbClaveDescrip::Click, this,
        [this] { m_criterios.CveAreaExt = CmbAreasExternas->ClaveDerecha(3); });
    // The selection model exists only once setModel has been called; another setModel would
    // replace it and leave this connection behind.
    connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &FrmAsuntosEnTramite::muestraFilaActual);
    connect(CmdConsultar, &Botones::BotonControl::Click, this, &FrmAsuntosEnTramite::CmdConsultar_Click);
    connect(CmdSeleccionar, &Botones::BotonControl::Click, this, &FrmAsuntosEnTramite::CmdSeleccionar_Click);
    connect(CmdConsultarAreasInt, &QPushButton::clicked, this, &FrmAsuntosEnTramite::CmdConsultarAreasInt_Click);
    connect(CmdExcel, &QPushButton::clicked, this, &FrmAsuntosEnTramite::CmdExcel_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::reject);
}

// Puts the controls and m_criterios into the same starting state: all matters, the last 50, dates
// on. FechaIni and FechaFin stay unset until Consultar fills them, and the Excel button, disabled
// here, is enabled only by a query that finds rows.
void FrmAsuntosEnTramite::carga()
{
    m_criterios.OptAlcance = QStringLiteral("0");
    m_criterios.OptSolo50 = QStringLiteral("1");
    m_criterios.CveAreaUsuario = m_sesion.CveArea;
    m_criterios.CveAreaInt = m_sesion.CveAreaInt;
    m_criterios.OptFechas = QStringLiteral("1");
    OptAlcanceTodos[0]->setChecked(true);
    ChkFechas->setChecked(true);
    ChkSolo50->setChecked(true);
    Label2->hide();
    CmbAreasExternas->hide();
    DTPFechaIni->setDate(QDate(2011, 1, 1));
    DTPFechaFin->setDate(QDate::currentDate());
    // A failure to read the areas is reported and the dialog still opens, since the first two
    // scopes need no external area.
    try {
        CmbAreasExternas->LLenaCmbDescripClave(QStringLiteral("Select CveArea, Nombre From Areas Order By Nombre"));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer las áreas.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    CmdConsultarAreasInt->setEnabled(false);
    CmdSeleccionar->Enabled(false);
    CmdExcel->setEnabled(false);
    CentraForma(m_sesion, this);
}

// Any key other than 000, an empty one included, counts as an internal area. Consultar and Excel
// both ask here, so the grid and the exported file follow the same choice.
bool FrmAsuntosEnTramite::deAreaInterna() const
{
    return m_sesion.CveAreaInt != QLatin1String("000");
}

// Removes the results and disables selecting and exporting when the scope or the date filter
// changes or a query fails. Without it, rows found with the old criteria could still be selected
// under the new ones. CmdConsultarAreasInt is left alone, since its handler checks for a current
// row itself.
void FrmAsuntosEnTramite::vaciaRejilla()
{
    txtAreaTurna->clear();
    TxtAsunto->clear();
    m_modelo->vacia();
    LblDataGrid1->clear();
    CmdSeleccionar->Enabled(false);
    CmdExcel->setEnabled(false);
}

// Switches the scope and drops the external area chosen for the previous one. The key is cleared
// after the list, so it ends up empty even if QuitaSeleccion sets off the Click handler that
// rewrites it.
void FrmAsuntosEnTramite::OptAlcanceTodos_Click(int indice)
{
    CmbAreasExternas->QuitaSeleccion();
    m_criterios.CveAreaExt.clear();
    vaciaRejilla();
    m_criterios.OptAlcance = QString::number(indice);
    const bool externa = indice >= 2;
    Label2->setVisible(externa);
    CmbAreasExternas->setVisible(externa);
    CmbAreasExternas->setEnabled(externa);
}

// m_criterios keeps its dates until Consultar reads the check box. The pickers keep their days
// while hidden and show them again when the box is ticked.
void FrmAsuntosEnTramite::ChkFechas_Click()
{
    vaciaRejilla();
    for (QWidget *w : {static_cast<QWidget *>(LblInicial), static_cast<QWidget *>(Lblfinal),
             static_cast<QWidget *>(DTPFechaIni), static_cast<QWidget *>(DTPFechaFin)})
        w->setVisible(ChkFechas->isChecked());
}

void FrmAsuntosEnTramite::muestraFilaActual()
{
    const int fila = DataGrid1->currentIndex().row();
    txtAreaTurna->setText(m_modelo->texto(fila, Area));
    TxtAsunto->setPlainText(m_modelo->texto(fila, Asunto));
}

void FrmAsuntosEnTramite::CmdConsultar_Click()
{
    // Enabled ahead of the query; an empty result or a failure turns Seleccionar off again below.
    CmdSeleccionar->Enabled(true);
    CmdConsultarAreasInt->setEnabled(true);
    txtAreaTurna->clear();
    TxtAsunto->clear();
    for (int i = 0; i < OptAlcanceTodos.size(); ++i)
        if (OptAlcanceTodos[i]->isChecked())
            m_criterios.OptAlcance = QString::number(i);
    m_criterios.CveAreaExt = CmbAreasExternas->ClaveDerecha(3);
    m_criterios.OptSolo50 = ChkSolo50->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (ChkFechas->isChecked()) {
        m_criterios.OptFechas = QStringLiteral("1");
        m_criterios.FechaIni = DTPFechaIni->date();
        // The upper limit is the day after the one shown: with Al at 15 March the criteria carry
        // 16 March, which under a strict < takes in the whole of 15 March, whatever the time
        // recorded.
        m_criterios.FechaFin = DTPFechaFin->date().addDays(1);
    } else {
        m_criterios.OptFechas = QStringLiteral("0");
        m_criterios.FechaIni = m_criterios.FechaFin = QDate();
    }
    try {
        QSqlQuery filas = deAreaInterna() ? TKMSObtenerAsuntosPendientesxAreaInt(m_sesion.conexion(), m_criterios)
                                          : TKMSObtenerAsuntosPendientes(m_sesion.conexion(), m_criterios);
        m_modelo->carga(filas);
    } catch (const ErrorBD &e) {
        // m_criterios already holds the new filters here, so the rows of the previous query must
        // not stay on show.
        vaciaRejilla();
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fué posible recuperar los datos. intentarlo nuevamente.") + m_sesion.DobleSalto
                + e.numeroYTexto());
        return;
    }
    const int filas = m_modelo->rowCount();
    CmdExcel->setEnabled(filas > 0);
    LblDataGrid1->setText(QStringLiteral("Registrod recuperados: ") + QString::number(filas));
    if (filas == 0) {
        m_sesion.prompts().mensaje(
            m_sesion.Saludo + QStringLiteral("No existen Asuntos con el estatus seleccionado, verifique. ;)"),
            Mensajes::TituloSistema, Prompts::Icono::Ninguno);
        CmdExcel->setEnabled(false);
        CmdSeleccionar->Enabled(false);
        return;
    }
    AjusteDeRejilla::AnchosAlContenido(DataGrid1, m_modelo->columna(Asunto));
    DataGrid1->setCurrentIndex(m_modelo->index(0, 0));
    // Called directly as well, because currentRowChanged is not emitted when row 0 was already the
    // current one, and the boxes emptied at the start would stay blank.
    muestraFilaActual();
}

void FrmAsuntosEnTramite::CmdSeleccionar_Click()
{
    const int fila = DataGrid1->currentIndex().row();
    if (fila < 0)
        return;
    // The receiver is optional. It gets the three key fields before accept() closes the dialog,
    // which ends as accepted with or without one.
    if (m_entrega)
        m_entrega(m_modelo->texto(fila, QStringLiteral("Folio")), m_modelo->texto(fila, QStringLiteral("Anio")),
            m_modelo->texto(fila, QStringLiteral("CveAreaEnt")));
    accept();
}

void FrmAsuntosEnTramite::CmdConsultarAreasInt_Click()
{
    // After a query without rows there is no matter to show.
    const int fila = DataGrid1->currentIndex().row();
    if (fila < 0)
        return;
    // The row's capturing area too: two areas may hold the same folio and year.
    m_sesion.pantallas().abre(Pantalla::AreasDelAsunto,
        {.Clave = {m_modelo->texto(fila, QStringLiteral("Folio")), m_modelo->texto(fila, QStringLiteral("Anio")),
             m_modelo->texto(fila, QStringLiteral("CveAreaEnt"))}},
        this);
}

// Runs the query again through the Excel procedures instead of writing out the grid, so the file
// can differ from the screen if the data has changed since.
void FrmAsuntosEnTramite::CmdExcel_Click()
{
    MensajeTemporal->LeyendaProceso(Mensajes::GenerandoReporte);
    MensajeBarraEstado(m_sesion, Mensajes::TiempoDeRespuesta);
    MensajeTemporal->muestraAhora();
    // Both ways out call this before showing a message, so the progress notice does not linger
    // behind it. A second call does no harm: it hides and clears what already is.
    const auto termina = [this] {
        MensajeTemporal->hide();
        MensajeBarraEstado(m_sesion, {});
    };
    try {
        // The criteria as they stand: the last-50 flag and the external area as last set, the days of the last
        // query.
        QSqlQuery filas = deAreaInterna() ? TKMSObtenerAsuntosPendientesXAreaInt_Excel(m_sesion.conexion(), m_criterios)
                                          : TKMSObtenerAsuntosPendientes_Excel(m_sesion.conexion(), m_criterios);
        const ResultadoExportacion resultado = ExportaAExcel(m_sesion.prompts(), m_sesion.CarpetaReportes,
            QStringLiteral("Asuntos Pendientes De Areas Internas"), QStringLiteral("AsuntosPendientesxAreaInt.xlsx"),
            filas);
        termina();
        if (resultado == ResultadoExportacion::Cancelado)
            m_sesion.prompts().mensaje(
                QStringLiteral("Se seleccionó Cancelar."), Mensajes::TituloSistema, Prompts::Icono::Ninguno);
    } catch (...) {
        termina();
        // The handler takes errors of types other than ErrorBD too, and std::current_exception()
        // gives the one being handled only while still inside this block.
        MensajeFallaReporte(m_sesion.prompts(), NumeroYTextoDelError(std::current_exception()));
    }
}
