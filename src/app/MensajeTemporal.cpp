#include "app/MensajeTemporal.h"

#include "platform/Controles.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>

namespace {
constexpr int AltoPanel = 77; // 1155 twips
constexpr int AnchoPanel = 361; // 5415 twips
// The labels keep their margins inside the panel as its width changes.
constexpr int IzquierdaProceso = 20;
constexpr int MargenProceso = IzquierdaProceso + 28;
constexpr int IzquierdaLeyenda = 4;
constexpr int MargenLeyenda = IzquierdaLeyenda + 12;
constexpr int AireTexto = 16; // room around the caption inside its label

QFont fuenteBanner()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}
} // namespace

MensajeTemporal::MensajeTemporal(QWidget *padre)
    : QFrame(padre)
{
    setObjectName(QStringLiteral("MensajeTemporal"));
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("MensajeTemporal { background-color: rgb(255, 192, 128); }"));

    VELTA_CREA(LblProceso, QStringLiteral("Leyenda en tiempo de diseño"), this);
    LblProceso->setGeometry(IzquierdaProceso, 12, AnchoPanel - MargenProceso, 21);
    LblProceso->setAlignment(Qt::AlignCenter);
    LblProceso->setFont(fuenteBanner());
    LblProceso->setStyleSheet(
        QStringLiteral("background-color: rgb(192, 64, 0); color: rgb(255, 255, 0); border: 1px solid black;"));

    VELTA_CREA(LblLeyenda2, QStringLiteral("Espere un momento por favor ...."), this);
    LblLeyenda2->setGeometry(IzquierdaLeyenda, 40, AnchoPanel - MargenLeyenda, 21);
    LblLeyenda2->setAlignment(Qt::AlignCenter);
    LblLeyenda2->setFont(fuenteBanner());
    LblLeyenda2->setStyleSheet(QStringLiteral("background-color: palette(tooltip-base); color: rgb(255, 128, 0);"
                                              " border: 1px solid black;"));

    // The banner always has the panel's height; the host sets only its width.
    setFixedHeight(AltoPanel);
    resize(AnchoPanel, AltoPanel);
    hide();
}

void MensajeTemporal::LeyendaProceso(const QString &texto)
{
    LblProceso->setText(texto);
    // A caption wider than the label (a font wider than the designed one) widens the panel rather than being cut.
    const int necesario = LblProceso->fontMetrics().horizontalAdvance(texto) + AireTexto + MargenProceso;
    if (width() < necesario) {
        resize(necesario, height());
        ajustaEtiquetas(); // a hidden panel gets its resize event only when shown
    }
}

void MensajeTemporal::AlPieDe(QWidget *pie)
{
    m_pie = pie;
}

void MensajeTemporal::showEvent(QShowEvent *evento)
{
    if (m_pie && parentWidget()) {
        const QPoint abajo = m_pie->mapTo(parentWidget(), m_pie->rect().bottomLeft());
        // Whole inside the parent, also when the foot control lies in a part scrolled out of view.
        const int y = std::clamp(abajo.y() - height(), 0, std::max(0, parentWidget()->height() - height()));
        move((parentWidget()->width() - width()) / 2, y);
        raise();
    }
    QFrame::showEvent(evento);
}

void MensajeTemporal::resizeEvent(QResizeEvent *evento)
{
    ajustaEtiquetas();
    QFrame::resizeEvent(evento);
}

void MensajeTemporal::ajustaEtiquetas()
{
    LblProceso->resize(width() - MargenProceso, LblProceso->height());
    LblLeyenda2->resize(width() - MargenLeyenda, LblLeyenda2->height());
}

QString MensajeTemporal::leyenda() const
{
    return LblProceso->text();
}

void MensajeTemporal::muestraAhora()
{
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
