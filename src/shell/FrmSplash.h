#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QTimer;

// The splash window: borderless, centred on the screen, filled with the program's picture. It closes itself
// when its timer fires (3000 ms in the program).
class FrmSplash : public QDialog {
    Q_OBJECT
public:
    explicit FrmSplash(int intervaloMs = 3000, QWidget *padre = nullptr);
    // Shows it modal and returns once its timer has closed it. mientrasTanto, when given, runs once the splash
    // is up, inside its wait.
    void muestraModal(const std::function<void()> &mientrasTanto = {});

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void Timer_Timer();

    QLabel *Imagen;
    QTimer *Timer;
};
