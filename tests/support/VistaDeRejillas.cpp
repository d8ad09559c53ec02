/*
 * Swaps the application font for a scaled copy and back, and measures grids in rows.
 */
#include "support/VistaDeRejillas.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>

FuenteEscalada::FuenteEscalada(double factor)
    : m_antes(QApplication::font())
{
    QFont escalada = m_antes;
    escalada.setPointSizeF(m_antes.pointSizeF() * factor);
    QApplication::setFont(escalada);
}

FuenteEscalada::~FuenteEscalada()
{
    QApplication::setFont(m_antes);
}

int FilasQueCaben(const QTableView *rejilla)
{
    // Integer division drops a cut row: 100 px at 30 gives 3.
    return rejilla->viewport()->height() / rejilla->verticalHeader()->defaultSectionSize();
}
