#include "controls/AjusteDeRejilla.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <optional>

namespace AjusteDeRejilla {

namespace {

// Lays the columns out to fit the grid's width: each as wide as it asks, the elastic one taking what the others
// leave; when they ask for more than the grid has, the widest are cut to one common width (never below their
// heading), so that the grid does not scroll sideways. A value cut shows whole in its tooltip.
class ColumnaElastica : public QObject {
public:
    explicit ColumnaElastica(QTableView *rejilla)
        : QObject(rejilla)
        , m_rejilla(rejilla)
    {
        setObjectName(QStringLiteral("ColumnaElastica"));
        rejilla->viewport()->installEventFilter(this);
        // A column the user widens or narrows keeps its width; the elastic one gives or takes the difference.
        connect(rejilla->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int seccion) {
            if (!m_repartiendo && seccion != m_columna)
                daElResto();
        });
    }

    void fija(int columna, QList<int> pedidos, QList<int> minimos)
    {
        m_columna = columna;
        m_pedidos = std::move(pedidos);
        m_minimos = std::move(minimos);
        reparte();
    }

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // A grid laid out before it is shown may get its last width with no resize event of its own.
        if (evento->type() == QEvent::Resize || evento->type() == QEvent::Show)
            reparte();
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool vale() const
    {
        const QHeaderView *encabezado = m_rejilla->horizontalHeader();
        return m_columna >= 0 && m_columna < encabezado->count() && m_pedidos.size() == encabezado->count()
            && !encabezado->isSectionHidden(m_columna);
    }

    // The common width the widest columns are cut to so that all fit in `ancho`; none below its heading.
    int tope(int ancho) const
    {
        const QHeaderView *encabezado = m_rejilla->horizontalHeader();
        const auto total = [&](int limite) {
            int suma = 0;
            for (int c = 0; c < m_pedidos.size(); ++c)
                if (!encabezado->isSectionHidden(c))
                    suma += qMax(m_minimos[c], qMin(m_pedidos[c], limite));
            return suma;
        };
        int bajo = 0;
        int alto = *std::max_element(m_pedidos.cbegin(), m_pedidos.cend());
        if (total(alto) <= ancho)
            return alto;
        while (bajo < alto) {
            const int medio = (bajo + alto + 1) / 2;
            if (total(medio) <= ancho)
                bajo = medio;
            else
                alto = medio - 1;
        }
        return bajo;
    }

    void reparte()
    {
        if (!vale())
            return;
        const QHeaderView *encabezado = m_rejilla->horizontalHeader();
        const int limite = tope(m_rejilla->viewport()->width());
        m_repartiendo = true;
        for (int c = 0; c < m_pedidos.size(); ++c) {
            const int ancho = qMax(m_minimos[c], qMin(m_pedidos[c], limite));
            if (c != m_columna && !encabezado->isSectionHidden(c) && encabezado->sectionSize(c) != ancho)
                m_rejilla->setColumnWidth(c, ancho);
        }
        m_repartiendo = false;
        daElResto(qMax(m_minimos[m_columna], qMin(m_pedidos[m_columna], limite)));
    }

    void daElResto(std::optional<int> minimo = std::nullopt)
    {
        if (!vale())
            return;
        const QHeaderView *encabezado = m_rejilla->horizontalHeader();
        int otras = 0;
        for (int c = 0; c < encabezado->count(); ++c)
            if (c != m_columna && !encabezado->isSectionHidden(c))
                otras += encabezado->sectionSize(c);
        const int ancho = qMax(minimo.value_or(m_minimos[m_columna]), m_rejilla->viewport()->width() - otras);
        if (ancho != encabezado->sectionSize(m_columna))
            m_rejilla->setColumnWidth(m_columna, ancho);
    }

    QTableView *m_rejilla;
    int m_columna = -1;
    // Per column, the width it asks for and its heading's.
    QList<int> m_pedidos;
    QList<int> m_minimos;
    bool m_repartiendo = false;
};

} // namespace

void FilasDeUnRenglon(QTableView *rejilla)
{
    rejilla->setWordWrap(false);
    rejilla->verticalHeader()->setMinimumSectionSize(rejilla->fontMetrics().height());
    rejilla->verticalHeader()->setDefaultSectionSize(rejilla->fontMetrics().height() + 6);
}

int AltoParaFilas(const QTableView *rejilla, int filas)
{
    const QHeaderView *encabezado = rejilla->horizontalHeader();
    // Before the grid has columns its headings measure nothing: a heading is a line of text and its margins.
    const int alturaEncabezado = qMax(encabezado->sizeHint().height(),
        encabezado->fontMetrics().height()
            + 2 * encabezado->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, encabezado));
    return 2 * rejilla->frameWidth() + (encabezado->isHidden() ? 0 : alturaEncabezado)
        + filas * rejilla->verticalHeader()->defaultSectionSize()
        + rejilla->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rejilla->horizontalScrollBar());
}

void AnchosAlContenido(QTableView *rejilla, int elastica, int maximoCaracteres)
{
    const QHeaderView *encabezado = rejilla->horizontalHeader();
    const int maximo = maximoCaracteres * rejilla->fontMetrics().averageCharWidth();
    QList<int> pedidos;
    QList<int> minimos;
    for (int c = 0; c < encabezado->count(); ++c) {
        // The heading always reads whole.
        minimos << encabezado->sectionSizeHint(c);
        pedidos << qMax(
            minimos.back(), qMin(static_cast<const QAbstractItemView *>(rejilla)->sizeHintForColumn(c), maximo));
        if (c != elastica && !encabezado->isSectionHidden(c))
            rejilla->setColumnWidth(c, pedidos.back());
    }
    if (elastica < 0)
        return;
    auto *reparto = dynamic_cast<ColumnaElastica *>(
        rejilla->findChild<QObject *>(QStringLiteral("ColumnaElastica"), Qt::FindDirectChildrenOnly));
    if (!reparto)
        reparto = new ColumnaElastica(rejilla);
    reparto->fija(elastica, std::move(pedidos), std::move(minimos));
}

} // namespace AjusteDeRejilla
