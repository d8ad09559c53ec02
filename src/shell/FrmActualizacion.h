#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The window an upgrade of the database runs behind at start: what it is doing and how far it went. It has no
// close box; the upgrade ends it.
class FrmActualizacion : public QDialog {
    Q_OBJECT
public:
    explicit FrmActualizacion(QWidget *padre = nullptr);
    // Shows the step and how much of it is done out of the total (0 of 0: a step that cannot tell), painted at
    // once: the upgrade blocks the event loop between calls.
    void avanza(const QString &paso, qint64 hecho, qint64 total);

    QString paso() const;
    // The share done, 0 to 100; -1 while a step cannot tell.
    int porcentaje() const;

private:
    QLabel *LblAviso;
    QLabel *LblPaso;
    QProgressBar *PrgAvance;
};
