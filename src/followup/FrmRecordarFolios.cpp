/*
 * Shows the folios to be recalled today in a read-only grid, with the full summary of the current
 * row in a text box below. The constructor builds the grid and its connections first and then
 * loads the rows; choosing the first row triggers the same signal that later moves of the cursor
 * do, and that signal fills the box.
 */
#include "followup/FrmRecordarFolios.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ModeloDeRegistros.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/AjusteDeRejilla.h"
#include "db/ErrorBD.h"
#include "db/procedures/Agenda.h"
#include "platform/Controles.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// One name serves the column definition, the width adjustment and the text lookup, so the three
// cannot drift apart.
const QString Asunto = QStringLiteral("ResumenAsunto");

} // namespace

FrmRecordarFolios::FrmRecordarFolios(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmRecordarFolios"));
    setWindowTitle(QStringLiteral("Folios a recordar el día de hoy"));
    creaControles();
    TomaSoloSusTeclas(this, true);
    carga();
}

void FrmRecordarFolios::creaControles()
{
    VELTA_CREA(LblFoliosARecordar, QStringLiteral("Folios a Recordar el Día de Hoy"), this);
    VELTA_CREA(DGFoliosARecordar, this);
    LblFoliosARecordar->setBuddy(DGFoliosARecordar);
    // Each pair gives a field name, by which the code looks the column up, and the heading shown.
    // The dialog is the model's parent and deletes it.
    m_modelo = new ModeloDeRegistros(
        {{QStringLiteral("Folio"), QStringLiteral("Folio")}, {QStringLiteral("Anio"), QStringLiteral("Año")},
            {Asunto, QStringLiteral("Asunto")}},
        this);
    // setModel() creates the selection model that the currentChanged connection below uses, so it
    // must come first. Setting another model later would replace that selection model and leave
    // the connection behind.
    DGFoliosARecordar->setModel(m_modelo);
    DGFoliosARecordar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DGFoliosARecordar->setSelectionBehavior(QAbstractItemView::SelectRows);
    DGFoliosARecordar->setSelectionMode(QAbstractItemView::SingleSelection);
    AjusteDeRejilla::FilasDeUnRenglon(DGFoliosARecordar);
    VELTA_CREA(TxtAsunto, this);
    TxtAsunto->setReadOnly(true);
    TxtAsunto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtAsunto->setMaximumHeight(100);
    VELTA_CREA(LblAsunto, QStringLiteral("Resumen del asunto:"), this);
    LblAsunto->setBuddy(TxtAsunto);
    VELTA_CREA(CmdCerrar, this);

    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(LblFoliosARecordar);
    izquierda->addWidget(DGFoliosARecordar, 1);
    izquierda->addWidget(LblAsunto);
    izquierda->addWidget(TxtAsunto);
    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdCerrar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addLayout(izquierda, 1);
    principal->addLayout(botones);
    resize(640, 420);

    // A new cell of another row or column alike.
    connect(DGFoliosARecordar->selectionModel(), &QItemSelectionModel::currentChanged, this,
        &FrmRecordarFolios::muestraAsunto);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
}

// On a database error the message is shown and the dialog still opens, with no row chosen.
void FrmRecordarFolios::carga()
{
    CentraForma(m_sesion, this);
    try {
        QSqlQuery filas = FoliosARecordar(m_sesion.conexion(), QDate::currentDate());
        m_modelo->carga(filas);
        // Folio and year as wide as they need; the summary takes the rest.
        AjusteDeRejilla::AnchosAlContenido(DGFoliosARecordar, m_modelo->columna(Asunto));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer los folios a recordar.") + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    // Making the first cell current emits currentChanged, which fills the summary without a direct
    // call. With no rows nothing becomes current and the box stays empty.
    if (m_modelo->rowCount() > 0)
        DGFoliosARecordar->setCurrentIndex(m_modelo->index(0, 0));
}

// Takes the row from the grid's current index, not from the signal's arguments, and so needs no
// parameters.
void FrmRecordarFolios::muestraAsunto()
{
    TxtAsunto->setPlainText(m_modelo->texto(DGFoliosARecordar->currentIndex().row(), Asunto));
}
