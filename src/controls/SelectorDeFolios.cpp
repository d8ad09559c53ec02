/*
 * Builds a list of "folio/year" texts that the host reads with elementos and empties with vacia.
 * Entries come by two paths: a typed folio is looked up in the database before it is added, while
 * the agenda's folios are copied from the session as they stand, with no lookup. The constructor
 * creates the controls before carga fills the years, and a database failure in the year list or in
 * the lookup is shown to the user rather than thrown to the host.
 */
#include "controls/SelectorDeFolios.h"

#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"
#include "db/procedures/Reportes.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

namespace {

// Enter in the watched box runs the action and is consumed.
class AlPulsarEnter : public QObject {
public:
    AlPulsarEnter(QObject *padre, std::function<void()> accion)
        : QObject(padre)
        , m_accion(std::move(accion))
    {
    }

protected:
    // Return is the main keyboard's key and Enter the keypad's; both count. Returning true keeps
    // the key from reaching the dialog around the picker, where it could press the default button.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                m_accion();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> m_accion;
};

} // namespace

SelectorDeFolios::SelectorDeFolios(Sesion &sesion, bool ordenado, QWidget *padre)
    : QWidget(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("SelectorDeFolios"));
    creaControles(ordenado);
    carga();
}

void SelectorDeFolios::creaControles(bool ordenado)
{
    VELTA_CREA(txtFolio, this);
    txtFolio->setMaxLength(5);
    VELTA_CREA(CboAnio, this);
    // A year that is not in the list can be typed, and NoInsert keeps Enter from adding it there.
    CboAnio->setEditable(true);
    CboAnio->setInsertPolicy(QComboBox::NoInsert);
    VELTA_CREA(lstImprime, this);
    lstImprime->setSortingEnabled(ordenado);
    VELTA_CREA(CmdFoliosAgenda, QStringLiteral("Cargar Folios de la Agenda"), this);
    VELTA_CREA(LblInstruccion, QStringLiteral("Capture el folio y pulse enter para seleccionarlo"), this);
    LblInstruccion->setFrameShape(QFrame::Panel);
    LblInstruccion->setFrameShadow(QFrame::Sunken);

    auto *rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Folio:"), txtFolio, this), 0, 0);
    rejilla->addWidget(txtFolio, 0, 1);
    rejilla->addWidget(CboAnio, 0, 2);
    rejilla->addWidget(lstImprime, 1, 0, 1, 3);
    rejilla->addWidget(CmdFoliosAgenda, 2, 0, 1, 3);
    rejilla->addWidget(LblInstruccion, 3, 0, 1, 3);

    setTabOrder(txtFolio, CboAnio);
    setTabOrder(CboAnio, lstImprime);
    setTabOrder(lstImprime, CmdFoliosAgenda);

    auto *enter = new AlPulsarEnter(this, [this] { agregaFolioTecleado(); });
    txtFolio->installEventFilter(enter);
    CboAnio->installEventFilter(enter);
    // Deleting a QListWidgetItem also takes it out of its list.
    connect(lstImprime, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { delete item; });
    connect(CmdFoliosAgenda, &QPushButton::clicked, this, &SelectorDeFolios::cargaFoliosDeLaAgenda);
}

void SelectorDeFolios::carga()
{
    CmdFoliosAgenda->setEnabled(m_sesion.Agenda.FoliosSeleccionados);
    // A failed read leaves the list of years empty, but the picker still works: the current year
    // is written below and others can be typed.
    try {
        for (const QStringList &fila : LeeColumnas(m_sesion.conexion(), QStringLiteral("SELECT Anio FROM Anio"), {}, 1))
            CboAnio->addItem(fila[0]);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer los años.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    // After the items: adding the first item would replace the text.
    CboAnio->setEditText(QString::number(QDate::currentDate().year()));
}

QStringList SelectorDeFolios::elementos() const
{
    QStringList textos;
    for (int i = 0; i < lstImprime->count(); ++i)
        textos << lstImprime->item(i)->text();
    return textos;
}

void SelectorDeFolios::vacia()
{
    lstImprime->clear();
}

// Year and area are part of the lookup, so a folio that exists in another year or area gets the
// "no Existe" message. With folio "123" and year "2024" found, the item reads "123/2024". The box
// is emptied whether the folio was added, missing or could not be looked up.
void SelectorDeFolios::agregaFolioTecleado()
{
    const QString folio = txtFolio->text();
    const QString anio = CboAnio->currentText();
    try {
        if (ExisteAsuntoDelArea(m_sesion.conexion(), folio, anio, m_sesion.CveArea))
            lstImprime->addItem(folio + QLatin1Char('/') + anio);
        else
            MensajeInformativo(
                m_sesion.prompts(), QStringLiteral("El Folio '") + folio + QStringLiteral("' no Existe"));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible buscar el folio.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    txtFolio->clear();
}

void SelectorDeFolios::cargaFoliosDeLaAgenda()
{
    lstImprime->addItems(m_sesion.Agenda.LstFoliosSeleccionados);
}
