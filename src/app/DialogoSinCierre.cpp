#include "app/DialogoSinCierre.h"

#include <QCloseEvent>
#include <QKeyEvent>

DialogoSinCierre::DialogoSinCierre(QWidget *padre)
    : QDialog(padre)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void DialogoSinCierre::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        evento->accept();
        return;
    default:
        QDialog::keyPressEvent(evento);
    }
}

void DialogoSinCierre::closeEvent(QCloseEvent *evento)
{
    if (evento->spontaneous()) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}
