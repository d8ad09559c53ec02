#include "app/DialogoSinCierre.h"

#include "app/Generales.h"

DialogoSinCierre::DialogoSinCierre(QWidget *padre)
    : QDialog(padre)
{
    TomaSoloSusTeclas(this, false);
}
