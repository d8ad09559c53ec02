#include "controls/AjusteDeRejilla.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

namespace AjusteDeRejilla {

namespace {

// Gives the elastic column the width the others leave, never less than its own.
class ColumnaElastica : public QObject {
public:
    explicit ColumnaElastica(QTableView *rejilla)
        : QObject(rejilla)
        , m_rejilla(rejilla)
    {
        setObjectName(QStringLiteral("ColumnaElastica"));
        rejilla->viewport()->installEventFilter(this);
        connect(rejilla->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int seccion) {
            if (seccion != m_columna)
                reparte();
        });
    }

    void fija(int columna, int minimo)
    {
        m_columna = columna;
        m_minimo = minimo;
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
    void reparte()
    {
        const QHeaderView *encabezado = m_rejilla->horizontalHeader();
        if (m_columna < 0 || m_columna >= encabezado->count() || encabezado->isSectionHidden(m_columna))
            return;
        int otras = 0;
        for (int c = 0; c < encabezado->count(); ++c)
            if (c != m_columna && !encabezado->isSectionHidden(c))
                otras += encabezado->sectionSize(c);
        const int ancho = qMax(m_minimo, m_rejilla->viewport()->width() - otras);
        if (ancho != encabezado->sectionSize(m_columna))
            m_rejilla->setColumnWidth(m_columna, ancho);
    }

    QTableView *m_rejilla;
    int m_columna = -1;
    int m_minimo = 0;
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
    int anchoElastica = 0;
    for (int c = 0; c < encabezado->count(); ++c) {
        if (encabezado->isSectionHidden(c))
            continue;
        // The heading always reads whole.
        const int ancho = qMax(encabezado->sectionSizeHint(c),
            qMin(static_cast<const QAbstractItemView *>(rejilla)->sizeHintForColumn(c), maximo));
        if (c == elastica)
            anchoElastica = ancho;
        else
            rejilla->setColumnWidth(c, ancho);
    }
    if (elastica < 0)
        return;
    auto *reparto = dynamic_cast<ColumnaElastica *>(
        rejilla->findChild<QObject *>(QStringLiteral("ColumnaElastica"), Qt::FindDirectChildrenOnly));
    if (!reparto)
        reparto = new ColumnaElastica(rejilla);
    reparto->fija(elastica, anchoElastica);
}

} // namespace AjusteDeRejilla
