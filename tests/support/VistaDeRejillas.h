#pragma once

#include <QFont>

class QTableView;

// The workstation's screen font scaled by `factor` (1.25 is a desktop's "125 %" text), for the life of the
// object; the widgets made meanwhile take it.
class FuenteEscalada {
public:
    explicit FuenteEscalada(double factor);
    ~FuenteEscalada();
    FuenteEscalada(const FuenteEscalada &) = delete;
    FuenteEscalada &operator=(const FuenteEscalada &) = delete;

private:
    QFont m_antes;
};

// How many whole rows the grid has room for in its current size, whatever rows it holds.
int FilasQueCaben(const QTableView *rejilla);
