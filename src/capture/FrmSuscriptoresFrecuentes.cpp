/*
 * Shows two lists of tickable entries for the user's area, gathers the keys ticked in both and
 * hands them over in a single call to be stored. Each list is paired with a QStringList of keys in
 * the same order: llena fills the two together and marcadas reads them together, so a row number
 * is enough to find a key. After a save that goes through, both lists are read again. Database
 * errors are caught in each operation and shown as a message.
 */
#include "capture/FrmSuscriptoresFrecuentes.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/procedures/Suscriptores.h"
#include "platform/Controles.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FrmSuscriptoresFrecuentes::FrmSuscriptoresFrecuentes(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmSuscriptoresFrecuentes"));
    setWindowTitle(QStringLiteral("Actualización de los suscriptores frecuentes"));
    SinCuadroDeCierre(this);
    // Must come before refresca, which fills the lists: their pointers are null until they are
    // created here.
    creaControles();
    refresca();
    CentraForma(m_sesion, this);
    TomaSoloSusTeclas(this, false);
}

void FrmSuscriptoresFrecuentes::creaControles()
{
    VELTA_CREA(LstFuncAEliminar, this);
    VELTA_CREA(LstFuncAAgregar, this);
    VELTA_CREA(TxtNombre, this);
    TxtNombre->setMaxLength(15);
    VELTA_CREA(CmdFiltrar, QStringLiteral("Filtrar"), this);
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCerrar, this);

    auto *etiquetaQuitar = new QLabel(QStringLiteral("Seleccione Suscriptores Frecuentes a Quitar"), this);
    etiquetaQuitar->setBuddy(LstFuncAEliminar);
    auto *etiquetaAgregar = new QLabel(QStringLiteral("Seleccione Suscriptores Frecuentes a Agregar"), this);
    etiquetaAgregar->setBuddy(LstFuncAAgregar);
    auto *etiquetaFiltro = new QLabel(QStringLiteral("Filtrar nombre:"), this);
    etiquetaFiltro->setBuddy(TxtNombre);

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(etiquetaQuitar, 0, 0);
    rejilla->addWidget(etiquetaAgregar, 0, 1);
    rejilla->addWidget(LstFuncAEliminar, 1, 0);
    rejilla->addWidget(LstFuncAAgregar, 1, 1);
    auto *filtro = new QHBoxLayout;
    filtro->addWidget(etiquetaFiltro);
    filtro->addWidget(TxtNombre);
    filtro->addWidget(CmdFiltrar);
    rejilla->addLayout(filtro, 2, 1);

    auto *botones = new QVBoxLayout;
    botones->addWidget(CmdGuardar);
    botones->addWidget(CmdCerrar);
    botones->addStretch();

    auto *principal = new QHBoxLayout(this);
    principal->addLayout(rejilla, 1);
    principal->addLayout(botones);
    resize(760, 420);

    connect(CmdFiltrar, &QPushButton::clicked, this, &FrmSuscriptoresFrecuentes::filtra);
    connect(CmdGuardar, &Botones::BotonControl::Click, this, &FrmSuscriptoresFrecuentes::guarda);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
}

// Emptying both the list and its keys before filling keeps row i and key i together; changing only
// one of them would make a tick stand for another subscriber. Earlier ticks are lost.
void FrmSuscriptoresFrecuentes::llena(QListWidget *lista, QStringList &claves, const QList<SuscriptorEnLista> &filas)
{
    lista->clear();
    claves.clear();
    for (const SuscriptorEnLista &fila : filas) {
        // Constructing the item with the list as parent appends it and gives the list its
        // ownership. A row with Nombre "Ana" and Clave "007" reads "Ana - 007", and "007" is kept
        // apart so that it need not be cut out of the text.
        auto *entrada = new QListWidgetItem(fila.Nombre + QStringLiteral(" - ") + fila.Clave, lista);
        entrada->setFlags(entrada->flags() | Qt::ItemIsUserCheckable);
        entrada->setCheckState(Qt::Unchecked);
        claves << fila.Clave;
    }
}

// With rows 0 and 2 ticked and the keys A, B, C, the result is A, C; no ticks give an empty list.
// The keys must be those stored by llena for this same list.
QStringList FrmSuscriptoresFrecuentes::marcadas(const QListWidget *lista, const QStringList &claves)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->checkState() == Qt::Checked)
            r << claves.at(i);
    }
    return r;
}

void FrmSuscriptoresFrecuentes::refresca()
{
    try {
        Conexion &c = m_sesion.conexion();
        // Each query finishes before llena empties anything, so when one fails its list and keys
        // stay as they were, still matching.
        llena(LstFuncAEliminar, m_clavesAEliminar, TKMSObtenerSuscriptoresFrecDelArea(c, m_sesion.CveArea));
        llena(LstFuncAAgregar, m_clavesAAgregar, TKMSObtenerSuscriptoresNOFrecDelArea(c, m_sesion.CveArea));
    } catch (const ErrorBD &e) {
        muestraError(e.numeroYTexto());
    }
}

// Replaces only the candidates to add, with their ticks; the list of those to remove is left
// alone.
void FrmSuscriptoresFrecuentes::filtra()
{
    try {
        llena(LstFuncAAgregar, m_clavesAAgregar,
            TKMSObtenerSuscriptoresXNombre(m_sesion.conexion(), TxtNombre->text().trimmed(), m_sesion.CveArea));
    } catch (const ErrorBD &e) {
        muestraError(e.numeroYTexto());
    }
}

void FrmSuscriptoresFrecuentes::guarda()
{
    const QStringList agregar = marcadas(LstFuncAAgregar, m_clavesAAgregar);
    const QStringList quitar = marcadas(LstFuncAEliminar, m_clavesAEliminar);
    try {
        if (!agregar.isEmpty() || !quitar.isEmpty())
            guardaSuscriptoresFrecuentes(m_sesion.conexion(), m_sesion.CveArea, agregar, quitar);
    } catch (const ErrorBD &e) {
        // Nothing was saved, so the lists still show what is stored: they keep their ticks for another try.
        muestraError(TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
        return;
    }
    // Reached with nothing ticked as well. The candidates come back unfiltered, though the text
    // typed in TxtNombre stays.
    refresca();
}

void FrmSuscriptoresFrecuentes::muestraError(const QString &texto)
{
    MensajeError(m_sesion.prompts(), texto);
}
