/*
 * Searches matters by text, date, official and place criteria, or lists the recent ones, and lets
 * the user pick a row. ConsultaInicial() and buscar() each pass a query to muestraResultados(),
 * which runs it, fills the grid and puts the screen in its results state, held in m_conResultados.
 * From then on, moving through the rows refreshes the summary and the area name under the grid.
 * nuevaConsulta() leads back to the criteria, and seleccionar() copies the current row's key into
 * members before it emits ClickEnBtnSeleccionar.
 */
#include "controls/BuscarReg.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/AjusteDeRejilla.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "controls/ModeloDeConsulta.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QColor Incompleto(255, 192, 192);

// The grid's rows, with the delivery date written as the workstation writes dates.
class ModeloBusqueda : public ModeloDeConsulta {
public:
    using ModeloDeConsulta::ModeloDeConsulta;
    QVariant data(const QModelIndex &indice, int rol) const override
    {
        const QVariant v = ModeloDeConsulta::data(indice, rol);
        // Just the displayed text changes; other roles get the base model's value.
        if (rol == Qt::DisplayRole && indice.column() == Busqueda::FechaEntregaFisica)
            return FechaCorta(Fechas::desdeBD(v));
        // A null cell turns into empty text, also for code that calls data() on an index without a
        // role, as RsAux_MoveComplete() and seleccionar() do.
        if (rol == Qt::DisplayRole && v.isNull())
            return QString();
        return v;
    }
};

// The first option starts selected; in this screen that is "Sin contemplar", so a new list adds no
// criterion to the search.
QComboBox *listaDeOperadores(const QString &nombre, const QStringList &opciones, QWidget *padre)
{
    auto *lista = new QComboBox(padre);
    lista->setObjectName(nombre);
    lista->addItems(opciones);
    lista->setCurrentIndex(0);
    return lista;
}

// The normal colours come from the style's standard palette rather than from what the list had
// before, so clearing a list that was not marked does no harm.
void colorDeLista(QComboBox *lista, bool incompleto)
{
    QPalette p = lista->palette();
    p.setColor(QPalette::Button, incompleto ? Incompleto : lista->style()->standardPalette().color(QPalette::Button));
    p.setColor(QPalette::Base, incompleto ? Incompleto : lista->style()->standardPalette().color(QPalette::Base));
    lista->setPalette(p);
    lista->setProperty("incompleto", incompleto);
}

// Creates the editor in the member passed by reference and also returns it, so that
// creaCriterios() can build it and pair it with its label in one expression.
QDateEdit *selectorDeFecha(QDateEdit *&miembro, const char *nombre, QWidget *padre)
{
    miembro = creaControl<QDateEdit>(nombre, padre);
    miembro->setCalendarPopup(true);
    miembro->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    miembro->setDate(QDate::currentDate());
    return miembro;
}

} // namespace

BuscarReg::BuscarReg(Sesion &sesion, QWidget *parent)
    : QWidget(parent)
    , m_sesion(sesion)
{
    m_modelo = new ModeloBusqueda(this);
    VELTA_CREA(DGBusqueda, this);
    DGBusqueda->setModel(m_modelo);
    // Rows read as the grid scrolls: a failed read ends the list, and is said once the scrolling is over.
    connect(
        m_modelo, &ModeloDeConsulta::lecturaFallida, this,
        [this](const QSqlError &error) { fallaLaConsulta(ErrorBD::desde(error, {})); }, Qt::QueuedConnection);
    DGBusqueda->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DGBusqueda->setSelectionBehavior(QAbstractItemView::SelectRows);
    DGBusqueda->setSelectionMode(QAbstractItemView::SingleSelection);
    DGBusqueda->setToolTip(QStringLiteral("Haga doble clic en el registro o clic en el registro deseado y despues clic"
                                          " en el botón < Sel. Reg.>. "));
    AjusteDeRejilla::FilasDeUnRenglon(DGBusqueda);
    // Contracted under the criteria, the grid still shows the newest five matters.
    DGBusqueda->setMinimumHeight(AjusteDeRejilla::AltoParaFilas(DGBusqueda, 5));
    auto *tituloGrid = new QLabel(QStringLiteral("Asuntos Ordenados del Más Reciente al Más Antiguo"), this);
    tituloGrid->setAlignment(Qt::AlignCenter);
    tituloGrid->setStyleSheet(QStringLiteral("QLabel { background-color: #000080; color: white; }"));

    VELTA_CREA(LblNombreArea, this);
    comoDato(LblNombreArea);
    VELTA_CREA(TxtResumenAsunto, this);
    TxtResumenAsunto->setReadOnly(true);
    TxtResumenAsunto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9.75);
    TxtResumenAsunto->setFont(arial);
    // At most four text lines plus 12 pixels: with a line spacing of 15 that is 72. The height is
    // measured after setFont(), because another font would give another spacing.
    TxtResumenAsunto->setMaximumHeight(TxtResumenAsunto->fontMetrics().lineSpacing() * 4 + 12);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(creaCriterios());
    layout->addWidget(tituloGrid);
    layout->addWidget(DGBusqueda, 2);
    auto *area = new QHBoxLayout;
    area->addWidget(creaEtiqueta(QStringLiteral("Area que le turnó el asunto::"), LblNombreArea, this));
    area->addWidget(LblNombreArea, 1);
    layout->addLayout(area);
    layout->addWidget(creaEtiqueta(QStringLiteral("Asunto:"), TxtResumenAsunto, this));
    layout->addWidget(TxtResumenAsunto);
    layout->addWidget(creaBotones());

    // These pointers are set by creaCriterios() and creaBotones(), so the connections have to come
    // after both calls.
    connect(CmdBuscar, &QPushButton::clicked, this, &BuscarReg::buscar);
    connect(CmdAsuntosRecientes, &QPushButton::clicked, this, &BuscarReg::asuntosRecientes);
    connect(CmdNuevaConsulta, &QPushButton::clicked, this, &BuscarReg::nuevaConsulta);
    connect(CmdSeleccionar, &Botones::CmdSeleccionar::Click, this, &BuscarReg::seleccionar);
    connect(DGBusqueda, &QTableView::doubleClicked, this, [this] {
        if (DGBusqueda->currentIndex().isValid())
            seleccionar();
    });
    connect(CmdExtenderContraerGrid[0], &QPushButton::clicked, this, [this] { extenderContraer(true); });
    connect(CmdExtenderContraerGrid[1], &QPushButton::clicked, this, [this] { extenderContraer(false); });
    // The officials are read when the list changes to position 1, "Igual a", and read again each
    // time the user goes back to it. Until then no query is made for them here.
    connect(CmbTurnado, &QComboBox::currentIndexChanged, this, [this](int posicion) {
        if (posicion != 1)
            return;
        // Emptied before the read, so that a failure does not leave the officials of an earlier
        // load on offer.
        CmbFuncionario->Clear();
        try {
            CmbFuncionario->LLenaCmbClaveDescrip(ConsultaControles::Funcionarios);
        } catch (const ErrorBD &e) {
            MensajeError(m_sesion.prompts(),
                QStringLiteral("No fue posible consultar los asuntos.") + m_sesion.DobleSalto + e.numeroYTexto());
        }
    });
    // Comes last because it uses the model, the labels and the select button, which must all exist
    // by now. It also leaves that button disabled until there are results.
    LimpiaControles();
    CmdNuevaConsulta->setEnabled(false);
}

QWidget *BuscarReg::creaCriterios()
{
    m_zonaCriterios = new QWidget(this);
    VELTA_CREA(FraCriterios, QStringLiteral("Seleccione y/o capture los criterios de búsqueda:"), m_zonaCriterios);
    FraCriterios->setStyleSheet(QStringLiteral("QGroupBox { color: #800000; font-weight: bold; }"));
    // The position is what counts: buscar() casts it to Busqueda::Operador, so "Contenga" travels
    // as 2. The wording can change freely, but the order must match that enumeration.
    const QStringList operadoresTexto{QStringLiteral("Sin contemplar"), QStringLiteral("Igual a"),
        QStringLiteral("Contenga"), QStringLiteral("Comience con")};
    // buscar() tests these lists for position 1, "Igual a". CmbTurnado uses the same two options.
    const QStringList operadoresFecha{QStringLiteral("Sin contemplar"), QStringLiteral("Igual a")};
    for (int i = 0; i < int(CmbCriterio.size()); ++i)
        CmbCriterio[i] = listaDeOperadores(QStringLiteral("CmbCriterio(%1)").arg(i), operadoresTexto, FraCriterios);
    for (int i = 0; i < int(CmbCriterioFecha.size()); ++i)
        CmbCriterioFecha[i]
            = listaDeOperadores(QStringLiteral("CmbCriterioFecha(%1)").arg(i), operadoresFecha, FraCriterios);
    VELTA_CREA(TxtReferenciaAsunto, FraCriterios);
    VELTA_CREA(TxtNombreSuscriptor, FraCriterios);
    VELTA_CREA(TxtCT, FraCriterios);
    TxtCT->setMaxLength(10);
    VELTA_CREA(TxtNombreInteresado, FraCriterios);
    VELTA_CREA(TxtAsunto, FraCriterios);
    for (QLineEdit *caja : {TxtReferenciaAsunto, TxtNombreSuscriptor, TxtNombreInteresado})
        SeleccionaTextoAlEntrar(caja);
    CmbTurnado = listaDeOperadores(QStringLiteral("CmbTurnado"), operadoresFecha, FraCriterios);
    VELTA_CREA(CmbFuncionario, m_sesion, FraCriterios);
    auto *interesado = new QGroupBox(QStringLiteral("Interesado:"), FraCriterios);
    VELTA_CREA(CmbMuniLocaInteresado, m_sesion, interesado);
    (new QVBoxLayout(interesado))->addWidget(CmbMuniLocaInteresado);

    auto *rejilla = new QGridLayout(FraCriterios);
    // Row i pairs with CmbCriterio[i], and buscar() lists the same boxes in the same order. Moving
    // a box here without moving it there would apply an operator to the wrong text.
    const std::pair<QString, QLineEdit *> textos[] = {
        {QStringLiteral("Referencia:"), TxtReferenciaAsunto},
        {QStringLiteral("Nombre del Suscriptor:"), TxtNombreSuscriptor},
        {QStringLiteral("Clave de CT:"), TxtCT},
        {QStringLiteral("Interesado:"), TxtNombreInteresado},
        {QStringLiteral("Asunto:"), TxtAsunto},
    };
    for (int i = 0; i < 5; ++i) {
        rejilla->addWidget(creaEtiqueta(textos[i].first, CmbCriterio[i], FraCriterios), i, 0);
        rejilla->addWidget(CmbCriterio[i], i, 1);
        rejilla->addWidget(textos[i].second, i, 2);
    }
    // Building this table is what creates the three date editors. Their order must match the
    // arrays of dates and destinations in buscar(), because CmbCriterioFecha is paired with them
    // by position.
    const std::pair<QString, QDateEdit *> fechas[] = {
        {QStringLiteral("Fecha de recepción:"), selectorDeFecha(DTPFechaRecepcion, "DTPFechaRecepcion", FraCriterios)},
        {QStringLiteral("Fecha de acuerdo:"), selectorDeFecha(DTPFechaDeAcuerdo, "DTPFechaDeAcuerdo", FraCriterios)},
        {QStringLiteral("Fecha de entrega física:"),
            selectorDeFecha(DTPFechaEntregaFisica, "DTPFechaEntregaFisica", FraCriterios)},
    };
    for (int i = 0; i < 3; ++i) {
        rejilla->addWidget(creaEtiqueta(fechas[i].first, CmbCriterioFecha[i], FraCriterios), i, 3);
        rejilla->addWidget(CmbCriterioFecha[i], i, 4);
        rejilla->addWidget(fechas[i].second, i, 5);
    }
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Turnado:"), CmbTurnado, FraCriterios), 3, 3);
    rejilla->addWidget(CmbTurnado, 3, 4);
    rejilla->addWidget(CmbFuncionario, 3, 5);
    // Takes rows 4 and 5 and columns 3 to 5, below the dates and the Turnado row. The text
    // criteria on the left end at row 4.
    rejilla->addWidget(interesado, 4, 3, 2, 3);
    rejilla->setColumnStretch(2, 1);
    rejilla->setColumnStretch(5, 1);

    VELTA_CREA(FraOtraConsulta, m_zonaCriterios);
    FraOtraConsulta->setAutoFillBackground(true);
    FraOtraConsulta->setStyleSheet(QStringLiteral("QFrame#FraOtraConsulta { background-color: rgb(255, 128, 0); }"));
    auto *aviso = new QLabel(
        QStringLiteral("   Haga clic en el botón <Nueva consulta> para realizar otra consulta"), FraOtraConsulta);
    QFont negrita = aviso->font();
    negrita.setBold(true);
    aviso->setFont(negrita);
    (new QVBoxLayout(FraOtraConsulta))->addWidget(aviso, 0, Qt::AlignCenter);
    FraOtraConsulta->hide();

    // The notice and the wait banner lie over the criteria.
    auto *capas = new QGridLayout(m_zonaCriterios);
    capas->setContentsMargins(0, 0, 0, 0);
    // The three widgets share cell 0,0, so their stacking order decides what is seen;
    // muestraResultados() calls raise() on the banner and on the notice for that reason.
    capas->addWidget(FraCriterios, 0, 0);
    capas->addWidget(FraOtraConsulta, 0, 0);
    m_mensajeTemporal = new MensajeTemporal(m_zonaCriterios);
    capas->addWidget(m_mensajeTemporal, 0, 0, Qt::AlignCenter);
    m_mensajeTemporal->hide();
    return m_zonaCriterios;
}

QWidget *BuscarReg::creaBotones()
{
    auto *botones = new QWidget(this);
    auto *fila = new QHBoxLayout(botones);
    fila->setContentsMargins(0, 0, 0, 0);
    CmdExtenderContraerGrid[0] = new QPushButton(QStringLiteral("&Extender Grid >>>"), botones);
    CmdExtenderContraerGrid[1] = new QPushButton(QStringLiteral("&Contraer Grid >>>"), botones);
    for (int i = 0; i < 2; ++i) {
        CmdExtenderContraerGrid[i]->setObjectName(QStringLiteral("CmdExtenderContraerGrid(%1)").arg(i));
        // In a dialog push buttons are auto-default, and Enter in a criteria box could then press
        // one of them.
        CmdExtenderContraerGrid[i]->setAutoDefault(false);
        fila->addWidget(CmdExtenderContraerGrid[i]);
    }
    // The screen starts contracted, so the button that contracts it has nothing to do yet;
    // extenderContraer() swaps the two.
    CmdExtenderContraerGrid[1]->hide();
    fila->addStretch();
    VELTA_CREA(CmdAsuntosRecientes, QStringLiteral("&Asu.Rec."), botones);
    CmdAsuntosRecientes->setToolTip(QStringLiteral("Recuperar los asuntos recientes"));
    VELTA_CREA(CmdNuevaConsulta, QStringLiteral("&Nva.Con."), botones);
    CmdNuevaConsulta->setToolTip(QStringLiteral("Nueva Consulta"));
    VELTA_CREA(CmdBuscar, QStringLiteral("&Buscar"), botones);
    CmdBuscar->setToolTip(QStringLiteral("Buscar Ahora"));
    for (QPushButton *b : {CmdAsuntosRecientes, CmdNuevaConsulta, CmdBuscar}) {
        b->setAutoDefault(false);
        fila->addWidget(b);
    }
    CmdSeleccionar = new Botones::CmdSeleccionar(botones);
    fila->addWidget(CmdSeleccionar);
    return botones;
}

// Passes false, so an empty list is shown as a result with no rows instead of raising a message.
// The area keys and the number of rows to recover are read from the members when the query runs,
// so they must be set before this call.
void BuscarReg::ConsultaInicial()
{
    muestraResultados(
        [this] {
            return Busqueda::Recientes(m_sesion.conexion(), m_cveAreaUsuario, m_cveAreaIntUsuario, m_regsARecuperar);
        },
        false);
}

// The constructor creates this box but does not ask it for its municipalities, so this has to be
// called to fill it. Nothing is caught here: an exception from the load would reach the caller.
void BuscarReg::PreparaMpioLocaInteres()
{
    CmbMuniLocaInteresado->LlenaCmbMunicipios();
}

// Clears the results but leaves the criteria as typed. The flag must be lowered before
// actualizaSeleccion(), which reads it to decide whether the select button is enabled.
void BuscarReg::LimpiaControles()
{
    LblNombreArea->clear();
    TxtResumenAsunto->clear();
    m_modelo->clear();
    m_conResultados = false;
    actualizaSeleccion();
}

// Runs when the current row changes, and muestraResultados() also calls it directly after a load.
void BuscarReg::RsAux_MoveComplete()
{
    const QModelIndex actual = DGBusqueda->currentIndex();
    if (actual.isValid()) {
        const int fila = actual.row();
        // The summary and the area name are columns hidden in the grid, but the model still holds
        // them, so they can be read by row.
        TxtResumenAsunto->setPlainText(m_modelo->index(fila, Busqueda::ResumenAsunto).data().toString());
        LblNombreArea->setText(m_modelo->index(fila, Busqueda::NombreArea).data().toString());
    }
    actualizaSeleccion();
}

void BuscarReg::actualizaSeleccion()
{
    // A selection needs a row to take its key from.
    CmdSeleccionar->Enabled(m_conResultados && DGBusqueda->currentIndex().isValid());
}

// Returns true once the results are on screen, and false after telling the user why they are not.
// The query runs inside this call, so a caller's lambda may capture its locals by reference.
// sinRenglonesEsAviso decides whether an empty result is a message that leaves the screen as it
// was, or a grid without rows.
bool BuscarReg::muestraResultados(const std::function<QSqlQuery()> &consulta, bool sinRenglonesEsAviso)
{
    m_mensajeTemporal->LeyendaProceso(QStringLiteral("Consulta en proceso..."));
    m_mensajeTemporal->raise();
    // Shown before the query starts, because the query holds up this thread and the banner could
    // not appear meanwhile.
    m_mensajeTemporal->muestraAhora();
    QSqlQuery q;
    try {
        q = consulta();
    } catch (const ErrorBD &e) {
        m_mensajeTemporal->hide();
        fallaLaConsulta(e);
        return false;
    }
    // Looking for a first row moves the query onto it, so the model receives it already positioned
    // there; with false it arrives as consulta() left it.
    if (sinRenglonesEsAviso && !q.next()) {
        m_mensajeTemporal->hide();
        // next() returns false both at the end of the rows and on a failed read; the query's last
        // error tells the two apart.
        if (q.lastError().isValid())
            fallaLaConsulta(ErrorBD::desde(q.lastError(), {}));
        else
            MensajeInformativo(
                m_sesion.prompts(), QStringLiteral("No existen registros con los criterios seleccionados."));
        return false;
    }
    // The query is moved into the model, so q must not be used below this point.
    if (!m_modelo->setQuery(std::move(q))) {
        m_modelo->clear();
        m_mensajeTemporal->hide();
        fallaLaConsulta(ErrorBD::desde(m_modelo->lastError(), {}));
        return false;
    }
    // Caption i names column i, so the columns of both queries must keep this order. The summary
    // and the area name get no caption because they are hidden.
    const QString captions[] = {QStringLiteral("Folio"), QStringLiteral("Año"), QStringLiteral("Cve Area"),
        QStringLiteral("Nombre del Suscriptor "), QStringLiteral("Entrega Física"),
        QStringLiteral("Nombre del Interesado "), QStringLiteral("Clave CT"), QStringLiteral("Referencia ")};
    for (int i = 0; i < 8; ++i)
        m_modelo->setHeaderData(i, Qt::Horizontal, captions[i]);
    // Hidden before the widths are set, as AnchosAlContenido() skips hidden columns when it sets
    // them. Repeated for each result because clearing the model takes its columns away.
    DGBusqueda->setColumnHidden(Busqueda::ResumenAsunto, true);
    DGBusqueda->setColumnHidden(Busqueda::NombreArea, true);
    // With the default arguments there is no elastic column: each column is held to about 32
    // characters, or its heading if that is wider, and the grid may scroll sideways.
    AjusteDeRejilla::AnchosAlContenido(DGBusqueda);
    // This line runs for each result while the selection model stays the same. Without
    // UniqueConnection each search would add a connection, and one change of row would call the
    // slot several times.
    connect(DGBusqueda->selectionModel(), &QItemSelectionModel::currentChanged, this, &BuscarReg::RsAux_MoveComplete,
        Qt::UniqueConnection);
    // Must be set before a row is made current, because the slot that follows enables the select
    // button from this flag.
    m_conResultados = true;
    FraOtraConsulta->show();
    FraOtraConsulta->raise();
    // A new search by criteria has to go through nuevaConsulta(), which enables this button again.
    CmdBuscar->setEnabled(false);
    CmdNuevaConsulta->setEnabled(true);
    if (m_modelo->rowCount() > 0)
        DGBusqueda->setCurrentIndex(m_modelo->index(0, 0));
    // Called directly because setCurrentIndex() sends no signal when the result has no rows; the
    // select button must still be brought up to date.
    RsAux_MoveComplete();
    m_mensajeTemporal->hide();
    return true;
}

// Shared by failures when a query starts and by those that come later, while rows are read during
// scrolling.
void BuscarReg::fallaLaConsulta(const ErrorBD &error)
{
    MensajeError(m_sesion.prompts(),
        QStringLiteral("No fue posible consultar los asuntos.") + m_sesion.DobleSalto + error.numeroYTexto());
}

void BuscarReg::asuntosRecientes()
{
    // The criteria stay enabled under the notice.
    ConsultaInicial();
}

// Goes through all the criteria before reporting, so that each chosen operator with an empty text
// is marked in one pass. An incomplete search stops here without touching the database.
void BuscarReg::buscar()
{
    Busqueda::Criterios c;
    c.CveAreaUsuario = m_cveAreaUsuario;
    c.CveAreaIntUsuario = m_cveAreaIntUsuario;
    // Same order as CmbCriterio, and as the rows laid out in creaCriterios().
    const QLineEdit *cajas[] = {TxtReferenciaAsunto, TxtNombreSuscriptor, TxtCT, TxtNombreInteresado, TxtAsunto};
    bool incompleto = false;
    for (int i = 0; i < Busqueda::CriteriosDeTexto; ++i) {
        const int operador = CmbCriterio[i]->currentIndex();
        // Covers position 0, "Sin contemplar", and -1, which a combo box gives when nothing is
        // selected. Text left in the box is then ignored.
        if (operador <= 0) {
            colorDeLista(CmbCriterio[i], false);
            continue;
        }
        c.operadores[i] = Busqueda::Operador(operador);
        // Trimmed first, so a box holding just blanks counts as incomplete. With "Contenga" chosen
        // in list 1 and " Juan " in its box, operadores[1] becomes 2 and textos[1] becomes "Juan".
        c.textos[i] = cajas[i]->text().trimmed();
        if (c.textos[i].isEmpty()) {
            colorDeLista(CmbCriterio[i], true);
            incompleto = true;
        }
    }
    const QDateEdit *fechas[] = {DTPFechaRecepcion, DTPFechaDeAcuerdo, DTPFechaEntregaFisica};
    std::optional<QDate> *destinos[] = {&c.FechaRecepcion, &c.FechaDeAcuerdo, &c.FechaEntregaFisica};
    for (int i = 0; i < 3; ++i) {
        // A date editor holds a date at all times, so a date criterion cannot be incomplete. When
        // the list is at "Sin contemplar" the optional stays empty and the date on view is not
        // passed on.
        if (CmbCriterioFecha[i]->currentIndex() == 1)
            *destinos[i] = fechas[i]->date();
        else
            colorDeLista(CmbCriterioFecha[i], false);
    }
    if (CmbTurnado->currentIndex() == 1)
        c.CveFuncionario = CmbFuncionario->Clave(3);
    // Municipality and locality have no operator list, so what the box gives is passed on in each
    // search.
    c.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    c.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
    if (incompleto) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral(
                "No es posible recuperar los datos debido a que algún criterio esta incompleto. verifique."));
        return;
    }
    // The criteria are locked once results are shown. After a failure or an empty result they stay
    // enabled, so that the user can correct them and search again.
    if (muestraResultados([this, &c] { return Busqueda::PorCriterios(m_sesion.conexionDeBusquedas(), c); }, true))
        FraCriterios->setEnabled(false);
}

// Leaves the results state: the search button, the criteria and their view come back. The texts
// and operators stay as they were, so the user can refine the last search.
void BuscarReg::nuevaConsulta()
{
    LimpiaControles();
    CmdBuscar->setEnabled(true);
    FraCriterios->setEnabled(true);
    FraOtraConsulta->hide();
}

void BuscarReg::seleccionar()
{
    const QModelIndex actual = DGBusqueda->currentIndex();
    // A double click on the grid gets here without passing through the select button, so its
    // enabled state is not enough and the condition is tested again.
    if (!m_conResultados || !actual.isValid())
        return;
    // The three parts of the key are stored before the signal is emitted, so a directly connected
    // slot finds the values of this row and not of the previous selection.
    m_folio = m_modelo->index(actual.row(), Busqueda::Folio).data().toString();
    m_anio = m_modelo->index(actual.row(), Busqueda::Anio).data().toString();
    m_cveAreaEnt = m_modelo->index(actual.row(), Busqueda::CveAreaEnt).data().toString();
    emit ClickEnBtnSeleccionar();
}

void BuscarReg::extenderContraer(bool extender)
{
    // Extended, the grid takes the criteria's place.
    m_zonaCriterios->setVisible(!extender);
    // One of the two buttons is visible at a time. The notice and the wait banner are children of
    // the criteria zone, so they disappear with it while the grid is extended.
    CmdExtenderContraerGrid[0]->setVisible(!extender);
    CmdExtenderContraerGrid[1]->setVisible(extender);
}
