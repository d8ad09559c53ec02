#pragma once

#include <QFrame>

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

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void ajustaEtiquetas();

    QLabel *LblProceso;
    QLabel *LblLeyenda2;
};
