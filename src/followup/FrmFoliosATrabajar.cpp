/*
 * Runs the agenda dialog in which a clerk queries folios, collects some of them in a sorted list
 * and passes one to the owner through the callback given at construction. The session's Agenda
 * holds the state between openings: the constructor builds the controls, then fills them from it.
 * The option buttons and the lock on the criteria write to Agenda at once, while texts, dates and
 * lists are copied into it when the dialog ends through one of its own buttons. Ending through the
 * close box resets Agenda instead.
 */
#include "followup/FrmFoliosATrabajar.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ComboSimple.h"
#include "controls/ControlesDeReporte.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Reportes.h"
#include "platform/Controles.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// An item is read by position: five characters of folio, one separator that is skipped, four of
// year. "00012/2005" gives "00012" and "2005"; anything after the tenth character is ignored.
constexpr int AnchoFolio = 5;
constexpr int InicioAnio = 6;
constexpr int AnchoAnio = 4;

// Characters 7 to 10 of an item, when they are a year.
QString anioDelElemento(const QString &elemento)
{
    // mid() returns fewer characters when the item is short, so the length is tested before the
    // digits: "00012/20" yields "20" and thus an empty year. The comparison with '0' to '9' admits
    // ASCII digits alone, where QChar::isDigit would also take digits of other scripts.
    const QString anio = elemento.mid(InicioAnio, AnchoAnio);
    const bool esAnio = anio.size() == AnchoAnio && std::all_of(anio.begin(), anio.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return esAnio ? anio : QString();
}

} // namespace

// The controls must exist before carga(), which writes the session's state straight into them.
FrmFoliosATrabajar::FrmFoliosATrabajar(Sesion &sesion, EntregaFolio entrega, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
    , m_entrega(std::move(entrega))
{
    setObjectName(QStringLiteral("FrmFoliosATrabajar"));
    setWindowTitle(QStringLiteral("Agenda de folios a sar seguimiento"));
    creaControles();
    TomaSoloSusTeclas(this, true);
    carga();
}

void FrmFoliosATrabajar::creaAlcances()
{
    VELTA_CREA(FraAlcanceUsuarios, QStringLiteral("Alcance de usuarios"), this);
    // The position in the list is the meaning of the option: 0 limits the query to one user, 1
    // takes all users. The click handler and muestraEstado() rely on this order.
    OptalcanceUsuarios << ControlesDeReporte::opcion(
        "OptalcanceUsuarios", 0, QStringLiteral("Del usuario que capturó el asunto"), FraAlcanceUsuarios);
    OptalcanceUsuarios << ControlesDeReporte::opcion(
        "OptalcanceUsuarios", 1, QStringLiteral("De todos los usuarios"), FraAlcanceUsuarios);
    VELTA_CREA(CmbUsuario, m_sesion, FraAlcanceUsuarios);
    VELTA_CREA(LblUsuario, QStringLiteral("Usuario:"), FraAlcanceUsuarios);
    LblUsuario->setBuddy(CmbUsuario);
    auto *usuarios = new QGridLayout(FraAlcanceUsuarios);
    usuarios->addWidget(OptalcanceUsuarios[0], 0, 0, 1, 2);
    usuarios->addWidget(OptalcanceUsuarios[1], 1, 0, 1, 2);
    usuarios->addWidget(LblUsuario, 2, 0);
    usuarios->addWidget(CmbUsuario, 2, 1);
    usuarios->setColumnStretch(1, 1);

    VELTA_CREA(FraAlcanceDias, QStringLiteral("Período"), this);
    // The index of each text is the value kept in Agenda.Periodo: 0 for today, 1 for a range, 2
    // for no dates. Reordering the texts would change what a stored period means.
    const QString periodos[] = {QStringLiteral("Del día de hoy"), QStringLiteral("Un rango de fechas"),
        QStringLiteral("Desde el 19 de Abril 2005 (Inicio)")};
    for (int i = 0; i < 3; ++i)
        OptAlcanceDias << ControlesDeReporte::opcion("OptAlcanceDias", i, periodos[i], FraAlcanceDias);
    DTPFechaIni = ControlesDeReporte::fecha("DTPFechaIni", FraAlcanceDias);
    DTPFechaFin = ControlesDeReporte::fecha("DTPFechaFin", FraAlcanceDias);
    VELTA_CREA(LblFechaIni, QStringLiteral("Inicial:"), FraAlcanceDias);
    LblFechaIni->setBuddy(DTPFechaIni);
    VELTA_CREA(LblFechaFin, QStringLiteral("Final:"), FraAlcanceDias);
    LblFechaFin->setBuddy(DTPFechaFin);
    auto *dias = new QGridLayout(FraAlcanceDias);
    for (int i = 0; i < 3; ++i)
        dias->addWidget(OptAlcanceDias[i], i, 0, 1, 4);
    dias->addWidget(LblFechaIni, 3, 0);
    dias->addWidget(DTPFechaIni, 3, 1);
    dias->addWidget(LblFechaFin, 3, 2);
    dias->addWidget(DTPFechaFin, 3, 3);
}

void FrmFoliosATrabajar::creaControles()
{
    VELTA_CREA(LblFoliosAConsultar, QStringLiteral("Folios a consultar:"), this);
    creaAlcances();
    VELTA_CREA(CmbFoliosASeleccionar, this);
    VELTA_CREA(LblFoliosASeleccionar, QStringLiteral("Folios a Seleccionar:"), this);
    LblFoliosASeleccionar->setBuddy(CmbFoliosASeleccionar);
    VELTA_CREA(LstFoliosSeleccionados, this);
    // With sorting on, the list places each added item by its text, so its order says nothing
    // about the order of picking.
    LstFoliosSeleccionados->setSortingEnabled(true);
    VELTA_CREA(LblFoliosSeleccionados, QStringLiteral("Folios Seleccionados:"), this);
    LblFoliosSeleccionados->setBuddy(LstFoliosSeleccionados);
    VELTA_CREA(CmdMostrarFolios, QStringLiteral("&Mostrar Folios"), this);
    VELTA_CREA(CmdAgregar, QStringLiteral(">"), this);
    CmdAgregar->setToolTip(QStringLiteral("Adjuntar archivo"));
    VELTA_CREA(CmdQuitar, QStringLiteral("<"), this);
    CmdQuitar->setToolTip(QStringLiteral("Quitar archivo"));
    VELTA_CREA(CmdLimpiarControles, QStringLiteral("&Limpiar"), this);
    CmdLimpiarControles->setToolTip(QStringLiteral("Limpiar Controles"));
    VELTA_CREA(CmdSeleccionar, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);
    MensajeTemporal->hide();

    auto *marcos = new QHBoxLayout;
    marcos->addWidget(FraAlcanceUsuarios);
    marcos->addWidget(FraAlcanceDias);
    auto *acciones = new QHBoxLayout;
    acciones->addWidget(CmdMostrarFolios);
    acciones->addWidget(CmdLimpiarControles);
    acciones->addStretch();
    auto *flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(CmdAgregar);
    flechas->addWidget(CmdQuitar);
    flechas->addStretch();
    auto *listas = new QGridLayout;
    listas->addWidget(LblFoliosASeleccionar, 0, 0);
    listas->addWidget(LblFoliosSeleccionados, 0, 2);
    listas->addWidget(CmbFoliosASeleccionar, 1, 0);
    listas->addLayout(flechas, 1, 1);
    listas->addWidget(LstFoliosSeleccionados, 1, 2);
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(LblFoliosAConsultar);
    izquierda->addLayout(marcos);
    izquierda->addLayout(acciones);
    izquierda->addLayout(listas, 1);
    izquierda->addWidget(MensajeTemporal);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdSeleccionar);
    botones->addWidget(CmdCerrar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addLayout(izquierda, 1);
    principal->addLayout(botones);
    resize(700, 520);

    // clicked is emitted for the user's clicks and not for setChecked(), so restoring the options
    // in muestraEstado() does not run the handlers and leaves Agenda as stored. Code that checks
    // an option and wants its effect must call the handler itself, as CmdLimpiarControles_Click()
    // does.
    for (int i = 0; i < OptalcanceUsuarios.size(); ++i)
        connect(OptalcanceUsuarios[i], &QRadioButton::clicked, this, [this, i] { OptalcanceUsuarios_Click(i); });
    for (int i = 0; i < OptAlcanceDias.size(); ++i)
        connect(OptAlcanceDias[i], &QRadioButton::clicked, this, [this, i] { OptAlcanceDias_Click(i); });
    connect(CmdMostrarFolios, &QPushButton::clicked, this, &FrmFoliosATrabajar::CmdMostrarFolios_Click);
    connect(CmdAgregar, &QPushButton::clicked, this, &FrmFoliosATrabajar::CmdAgregar_Click);
    connect(CmbFoliosASeleccionar, &ComboSimple::DblClick, this, &FrmFoliosATrabajar::CmdAgregar_Click);
    connect(CmbFoliosASeleccionar, &ComboSimple::Enter, this, &FrmFoliosATrabajar::CmdAgregar_Click);
    connect(CmdQuitar, &QPushButton::clicked, this, &FrmFoliosATrabajar::CmdQuitar_Click);
    connect(CmdLimpiarControles, &QPushButton::clicked, this, &FrmFoliosATrabajar::CmdLimpiarControles_Click);
    connect(LstFoliosSeleccionados, &QListWidget::itemSelectionChanged, this, &FrmFoliosATrabajar::habilitaSeleccionar);
    connect(CmdSeleccionar, &Botones::BotonControl::Click, this, &FrmFoliosATrabajar::CmdSeleccionar_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &FrmFoliosATrabajar::CmdCerrar_Click);
}

void FrmFoliosATrabajar::carga()
{
    // A failure to read the users is reported and the opening goes on, so the stored agenda is
    // still shown.
    try {
        CmbUsuario->LLenaCmbDescripClave(QStringLiteral("Select CveUsuario, Nombre From Usuarios Order By Nombre"));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer los usuarios.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    EstadoAgenda &agenda = m_sesion.Agenda;
    // A fresh agenda starts with today in its three dates. Later openings find Cargada set and
    // keep the stored ones, so an agenda started on the 3rd and reopened on the 4th still has the
    // 3rd as Hoy until the "today" option is clicked again or the controls are cleared.
    if (!agenda.Cargada) {
        agenda = EstadoAgenda{};
        agenda.Cargada = true;
        agenda.Hoy = agenda.FechaIni = agenda.FechaFin = QDate::currentDate();
    }
    muestraEstado();
    CentraForma(m_sesion, this);
}

// Copies the session's agenda into the controls, the reverse of guardaEstado(). A field added to
// one of the two needs its counterpart in the other, unless a handler stores it on the spot.
void FrmFoliosATrabajar::muestraEstado()
{
    const EstadoAgenda &agenda = m_sesion.Agenda;
    OptalcanceUsuarios[agenda.TodosLosUsuarios ? 1 : 0]->setChecked(true);
    CmbUsuario->setEnabled(!agenda.TodosLosUsuarios);
    CmbUsuario->setText(agenda.TextoUsuario);
    // Periodo indexes the option list directly and must stay between 0 and 2.
    OptAlcanceDias[agenda.Periodo]->setChecked(true);
    DTPFechaIni->setDate(agenda.FechaIni);
    DTPFechaFin->setDate(agenda.FechaFin);
    // The dates and their labels matter to the range alone and are hidden for the other periods.
    // The casts give the initializer list a single element type.
    for (QWidget *w : {static_cast<QWidget *>(LblFechaIni), static_cast<QWidget *>(DTPFechaIni),
             static_cast<QWidget *>(LblFechaFin), static_cast<QWidget *>(DTPFechaFin)})
        w->setVisible(agenda.Periodo == 1);
    CmbFoliosASeleccionar->setElementos(agenda.FoliosASeleccionar);
    CmbFoliosASeleccionar->setText(agenda.TextoASeleccionar);
    LstFoliosSeleccionados->clear();
    LstFoliosSeleccionados->addItems(agenda.LstFoliosSeleccionados);
    fijaCriterios(agenda.CriteriosFijos);
    // The refilled list has no selection, so "Seleccionar" starts disabled until an item is
    // chosen.
    habilitaSeleccionar();
}

// Stores what no handler has written yet. The user scope, the period and the lock are already in
// Agenda and are not repeated here. It has to run after the last change to the list, or that
// change is lost at the next opening.
void FrmFoliosATrabajar::guardaEstado()
{
    EstadoAgenda &agenda = m_sesion.Agenda;
    agenda.TextoUsuario = CmbUsuario->Text();
    agenda.FechaIni = DTPFechaIni->date();
    agenda.FechaFin = DTPFechaFin->date();
    agenda.FoliosASeleccionar = CmbFoliosASeleccionar->Elementos();
    agenda.TextoASeleccionar = CmbFoliosASeleccionar->Text();
    agenda.LstFoliosSeleccionados.clear();
    for (int i = 0; i < LstFoliosSeleccionados->count(); ++i)
        agenda.LstFoliosSeleccionados << LstFoliosSeleccionados->item(i)->text();
}

// Locks or frees both criteria frames; disabling a group box disables the controls inside it. The
// flag goes to the session, so a locked agenda is still locked when reopened.
void FrmFoliosATrabajar::fijaCriterios(bool fijos)
{
    m_sesion.Agenda.CriteriosFijos = fijos;
    FraAlcanceUsuarios->setEnabled(!fijos);
    FraAlcanceDias->setEnabled(!fijos);
}

void FrmFoliosATrabajar::habilitaSeleccionar()
{
    CmdSeleccionar->Enabled(!LstFoliosSeleccionados->selectedItems().isEmpty());
}

void FrmFoliosATrabajar::OptalcanceUsuarios_Click(int indice)
{
    m_sesion.Agenda.TodosLosUsuarios = indice == 1;
    CmbUsuario->setEnabled(indice == 0);
}

void FrmFoliosATrabajar::OptAlcanceDias_Click(int indice)
{
    EstadoAgenda &agenda = m_sesion.Agenda;
    agenda.Periodo = indice;
    // "Today" is the day the option was chosen, also for an agenda kept open past midnight.
    if (indice == 0)
        agenda.Hoy = QDate::currentDate();
    for (QWidget *w : {static_cast<QWidget *>(LblFechaIni), static_cast<QWidget *>(DTPFechaIni),
             static_cast<QWidget *>(LblFechaFin), static_cast<QWidget *>(DTPFechaFin)})
        w->setVisible(indice == 1);
}

// Turns the criteria into the arguments of the query: an empty user stands for all users, and the
// dates follow the period.
void FrmFoliosATrabajar::CmdMostrarFolios_Click()
{
    const EstadoAgenda &agenda = m_sesion.Agenda;
    QString usuario;
    if (!agenda.TodosLosUsuarios) {
        // The user is the item the combo shows: a text that names no user of the list limits nothing.
        const int indice = CmbUsuario->ListIndex();
        // The index is checked against the key list before at(), which requires a valid position;
        // -1, for no item, is refused here too.
        if (CmbUsuario->Text().isEmpty() || indice < 0 || indice >= CmbUsuario->Claves().size()) {
            MensajeError(m_sesion.prompts(), QStringLiteral("Es necesario seleccionar un usuario. :("));
            CmbUsuario->setFocus();
            return;
        }
        usuario = CmbUsuario->Claves().at(indice);
    }
    // Today's option sends the same day twice, the range sends the two date fields, and period 2
    // leaves both dates null.
    QDate desde;
    QDate hasta;
    if (agenda.Periodo == 0) {
        desde = hasta = agenda.Hoy;
    } else if (agenda.Periodo == 1) {
        desde = DTPFechaIni->date();
        hasta = DTPFechaFin->date();
    }
    QStringList folios;
    try {
        folios = FoliosCapturados(m_sesion.conexion(), m_sesion.CveArea, usuario, desde, hasta);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar los folios.") + m_sesion.DobleSalto + e.numeroYTexto());
        // Leaving here skips the lock below, so after a failed query the criteria can still be
        // changed.
        return;
    }
    // An empty result leaves the list of folios to choose from as it was. Neither outcome touches
    // the folios already selected.
    if (folios.isEmpty()) {
        MensajeError(m_sesion.prompts(), QStringLiteral("No existen folios con los criterios seleccionados. ;("));
    } else {
        CmbFoliosASeleccionar->Clear();
        CmbFoliosASeleccionar->setElementos(folios);
    }
    // Any query that ran locks the criteria, also one that found nothing; "Limpiar" frees them.
    fijaCriterios(true);
}

// Serves the ">" button, the double click and Enter alike. The whole text is compared, so
// "00012/2005" and "00012/2006" are different folios.
void FrmFoliosATrabajar::CmdAgregar_Click()
{
    const QString folio = CmbFoliosASeleccionar->Text();
    if (folio.isEmpty() || !LstFoliosSeleccionados->findItems(folio, Qt::MatchExactly).isEmpty()) {
        m_sesion.prompts().mensaje(
            QStringLiteral("El folio ya fue seleccionado"), Mensajes::TituloSistema, Prompts::Icono::Ninguno);
        return;
    }
    LstFoliosSeleccionados->addItem(folio);
}

void FrmFoliosATrabajar::CmdQuitar_Click()
{
    // Deleting a QListWidgetItem also takes it out of its list, so no takeItem() is needed.
    // selectedItems() returns its own list of pointers, which the removals do not disturb.
    qDeleteAll(LstFoliosSeleccionados->selectedItems());
    habilitaSeleccionar();
}

void FrmFoliosATrabajar::CmdSeleccionar_Click()
{
    const QList<QListWidgetItem *> elegidos = LstFoliosSeleccionados->selectedItems();
    if (elegidos.isEmpty())
        return;
    // QListWidget selects a single item by default, and this list keeps that mode, so the first is
    // the one chosen.
    QListWidgetItem *item = elegidos.first();
    const QString texto = item->text();
    if (m_entrega)
        m_entrega(texto.left(AnchoFolio), anioDelElemento(texto));
    // The mark shows that the folio was handed over. It lies behind the tenth character, so
    // "00012/2005 *" still splits into "00012" and "2005" when handed again. It is set before
    // guardaEstado() so that the stored list carries it.
    item->setText(texto + QStringLiteral(" *"));
    guardaEstado();
    accept();
}

// Checking an option from code emits no clicked, hence the direct calls to the handlers, which
// update Agenda and the visible fields. The user's name and the two dates keep their values.
void FrmFoliosATrabajar::CmdLimpiarControles_Click()
{
    OptalcanceUsuarios[0]->setChecked(true);
    OptalcanceUsuarios_Click(0);
    OptAlcanceDias[0]->setChecked(true);
    OptAlcanceDias_Click(0);
    fijaCriterios(false);
    CmbFoliosASeleccionar->Clear();
    LstFoliosSeleccionados->clear();
    habilitaSeleccionar();
}

void FrmFoliosATrabajar::CmdCerrar_Click()
{
    guardaEstado();
    // Set on this exit alone, from whether the list has items, selected or not; handing over a
    // folio leaves the flag as it was.
    m_sesion.Agenda.FoliosSeleccionados = LstFoliosSeleccionados->count() > 0;
    accept();
}

void FrmFoliosATrabajar::closeEvent(QCloseEvent *evento)
{
    // The close box unloads the agenda: the next opening starts afresh, and no report is offered its list.
    m_sesion.Agenda = EstadoAgenda{};
    // The base class ends a visible dialog as rejected, whereas the dialog's own buttons end it as
    // accepted.
    QDialog::closeEvent(evento);
}
