#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;

// The wait banner: a settable line over the fixed "Espere un momento por favor ....". Hosts place it hidden,
// set LeyendaProceso and show it around long work; its height is always the panel's. A caption too wide for
// the panel widens it; the labels follow the panel's width.
class MensajeTemporal : public QFrame {
    Q_OBJECT
public:
    explicit MensajeTemporal(QWidget *padre = nullptr);
    void LeyendaProceso(const QString &texto);
    QString leyenda() const;
    // Shows the banner and paints it at once, before the caller's long work blocks the event loop.
    void muestraAhora();
    // Each time it shows, the banner stands centred across its parent with its bottom at the bottom of `pie`, a
    // control of the parent or the parent itself: low on a screen, where a dialog centred over the screen leaves it
    // in sight.
    void AlPieDe(QWidget *pie);

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void ajustaEtiquetas();

    QPointer<QWidget> m_pie;
    QLabel *LblProceso;
    QLabel *LblLeyenda2;
};
