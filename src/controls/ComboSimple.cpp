/*
 * Copies the current entry of a list into the edit box above it. The copy runs one way: text typed
 * in the box or given to setText leaves the list's current row where it is.
 */
#include "controls/ComboSimple.h"

#include "platform/Controles.h"

#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

ComboSimple::ComboSimple(QWidget *parent)
    : QWidget(parent)
    , m_texto(new QLineEdit(this))
    , m_lista(new QListView(this))
    , m_modelo(new QStringListModel(this))
{
    m_texto->setObjectName(QStringLiteral("Texto"));
    ProtegeTexto(m_texto);
    m_lista->setObjectName(QStringLiteral("Lista"));
    // Set before the connection to selectionModel() below, since setModel gives the view a new
    // selection model.
    m_lista->setModel(m_modelo);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lista->setUniformItemSizes(true);
    m_lista->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_texto);
    auto *capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    capas->addWidget(m_texto);
    capas->addWidget(m_lista, 1);

    // With no current entry the index is invalid and the box keeps its text.
    connect(m_lista->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &actual) {
        if (actual.isValid())
            m_texto->setText(actual.data().toString());
    });
    // Double-clicking the entry already current changes no index, so the text is set again before
    // DblClick goes out.
    connect(m_lista, &QListView::doubleClicked, this, [this](const QModelIndex &indice) {
        m_texto->setText(indice.data().toString());
        emit DblClick();
    });
    connect(m_texto, &QLineEdit::returnPressed, this, &ComboSimple::Enter);
}

QString ComboSimple::Text() const
{
    return m_texto->text();
}

void ComboSimple::setText(const QString &texto)
{
    m_texto->setText(texto);
}

QStringList ComboSimple::Elementos() const
{
    return m_modelo->stringList();
}

void ComboSimple::setElementos(const QStringList &elementos)
{
    m_modelo->setStringList(elementos);
}

int ComboSimple::ListCount() const
{
    return m_modelo->rowCount();
}

void ComboSimple::Clear()
{
    m_modelo->setStringList({});
    m_texto->clear();
}
