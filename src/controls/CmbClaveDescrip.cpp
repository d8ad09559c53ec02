/*
 * Keeps catalog texts in an editable combo and takes the text shown, rather than Qt's current
 * index, as the selection: keys are cut from it and ListIndex is worked out from it. The fills
 * read their rows first and then pass the texts to agrega, which adds them without disturbing what
 * is shown. Selections made by code go through selecciona, which silences the combo and raises
 * Click itself; a user's pick raises it through activated.
 */
#include "controls/CmbClaveDescrip.h"

#include "app/Generales.h"
#include "app/Sesion.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

CmbClaveDescrip::CmbClaveDescrip(Sesion &sesion, QWidget *parent)
    : ControlConFoco(parent)
    , m_sesion(sesion)
{
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("CmbClaveDescrip"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_combo->setMaxVisibleItems(12);
    ProtegeTexto(m_combo);
    MuestraTextoCompleto(m_combo);
    InstalaAutoCompletado(m_combo, sesion.NoAutocompletar);
    m_combo->installEventFilter(this);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_combo);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusProxy(m_combo);

    connect(m_combo, &QComboBox::activated, this, &CmbClaveDescrip::Click);
}

QString CmbClaveDescrip::Clave(int ancho) const
{
    // QString::left returns the whole text for a negative count, so the width is raised to 0,
    // which gives an empty key.
    return Text().left(qMax(ancho, 0));
}

QString CmbClaveDescrip::ClaveDerecha(int ancho) const
{
    return Text().right(qMax(ancho, 0));
}

int CmbClaveDescrip::ListIndex() const
{
    // Qt keeps its current index while the text is typed over; the selection is the item the text shows.
    const QString texto = m_combo->currentText();
    // The current index is tried first so that, among items with equal texts, the chosen one is
    // reported and not the first.
    const int actual = m_combo->currentIndex();
    if (actual >= 0 && m_combo->itemText(actual) == texto)
        return actual;
    if (texto.isEmpty())
        return -1;
    return m_combo->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void CmbClaveDescrip::setListIndex(int posicion)
{
    if (posicion < -1 || posicion >= m_combo->count())
        throw std::out_of_range("CmbClaveDescrip::ListIndex: no hay un elemento en esa posición");
    selecciona(posicion);
}

void CmbClaveDescrip::selecciona(int posicion)
{
    // Read before the change, since Click is raised only when the position differs. Reselecting an
    // item whose text was typed over counts as a change, because ListIndex no longer gave its
    // position.
    const int antes = ListIndex();
    {
        const QSignalBlocker bloqueo(m_combo);
        m_combo->setCurrentIndex(posicion);
        m_combo->setEditText(posicion >= 0 ? m_combo->itemText(posicion) : QString());
    }
    if (posicion >= 0 && posicion != antes)
        emit Click();
}

void CmbClaveDescrip::agrega(const QStringList &textos)
{
    // Adding to an empty combo would select the first item and show it: the text and selection stay.
    const QString texto = Text();
    // New items go at the end, so this position stays valid. It is -1 for a typed text that
    // matches no item, and that text is put back as it was.
    const int posicion = ListIndex();
    const QSignalBlocker bloqueo(m_combo);
    m_combo->addItems(textos);
    m_combo->setCurrentIndex(posicion);
    m_combo->setEditText(texto);
}

void CmbClaveDescrip::LLenaCmbClaveDescrip(const QString &sql, const QVariantList &valores)
{
    QStringList textos;
    for (const QStringList &r : LeeColumnas(m_sesion.conexion(), sql, valores, 2))
        textos.append(r.at(0) + QLatin1Char(' ') + r.at(1));
    agrega(textos);
}

void CmbClaveDescrip::LLenaCmbDescripClave(const QString &sql, const QVariantList &valores)
{
    const QList<QStringList> renglones = LeeColumnas(m_sesion.conexion(), sql, valores, 2);
    QStringList textos;
    QStringList claves;
    for (const QStringList &r : renglones) {
        // A row holding "06" and "Diversas" becomes "Diversas - 06", with "06" at the same
        // position in claves. The positions agree until another fill appends items or Clear
        // empties the list.
        textos.append(r.at(1) + QStringLiteral(" - ") + r.at(0));
        claves.append(r.at(0));
    }
    claves.append(QString());
    Clear();
    agrega(textos);
    m_claves = claves;
}

void CmbClaveDescrip::LlenaCmbConUnDato(const QString &sql, const QVariantList &valores)
{
    QStringList textos;
    for (const QStringList &r : LeeColumnas(m_sesion.conexion(), sql, valores, 1))
        textos.append(r.at(0));
    agrega(textos);
}

void CmbClaveDescrip::EstableceElemento(const QString &clave, int ancho)
{
    // The loop does not stop at a match: with the key at positions 2 and 5 and another item
    // selected, it selects 2, then 5, and raises Click for both.
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->itemText(i).left(qMax(ancho, 0)) == clave)
            selecciona(i);
    }
}

void CmbClaveDescrip::EstableceElementoDerecha(const QString &clave, int ancho)
{
    for (int i = 0; i < m_combo->count(); ++i) {
        // The key must be as long as the width: with a width of 2, "06" matches "Diversas - 06"
        // and "6" does not.
        if (m_combo->itemText(i).right(qMax(ancho, 0)) == clave) {
            selecciona(i);
            return;
        }
    }
}

void CmbClaveDescrip::QuitaSeleccion()
{
    selecciona(-1);
}

void CmbClaveDescrip::Clear()
{
    const QSignalBlocker bloqueo(m_combo);
    m_combo->clear();
    m_combo->setEditText(QString());
}

QString CmbClaveDescrip::Text() const
{
    return m_combo->currentText();
}

void CmbClaveDescrip::setText(const QString &texto)
{
    // No Click is raised, even when the text equals an item's and ListIndex starts to report that
    // item.
    const QSignalBlocker bloqueo(m_combo);
    m_combo->setEditText(texto);
}

int CmbClaveDescrip::ListCount() const
{
    return m_combo->count();
}

void CmbClaveDescrip::BloqueaCmbClaveDescrip()
{
    m_combo->setEnabled(false);
}

void CmbClaveDescrip::DesBloqueaCmbClaveDescrip()
{
    m_combo->setEnabled(true);
}

bool CmbClaveDescrip::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_combo && evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // Esc is announced but not consumed: the base filter returns false, so the combo handles
        // the key as well.
        if (tecla->key() == Qt::Key_Escape)
            emit KeyDown(tecla->key(), tecla->modifiers());
    }
    return QWidget::eventFilter(objeto, evento);
}
