#pragma once

#include <QDialog>

// A dialog without a close box: only its own buttons close it. Esc and the window manager's close are refused,
// and Enter presses no button by itself (TomaSoloSusTeclas).
class DialogoSinCierre : public QDialog {
    Q_OBJECT
public:
    explicit DialogoSinCierre(QWidget *padre = nullptr);
};
