#include "controls/ControlesDeReporte.h"

#include "app/Botones.h"
#include "app/MensajeTemporal.h"

#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ControlesDeReporte {

QDateEdit *fecha(const char *nombre, QWidget *padre)
{
    auto *f = new QDateEdit(QDate::currentDate(), padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setCalendarPopup(true);
    f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return f;
}

QRadioButton *opcion(const char *nombre, int indice, const QString &caption, QWidget *padre)
{
    auto *o = new QRadioButton(caption, padre);
    o->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nombre)).arg(indice));
    return o;
}

void dispone(QDialog *forma, QLayout *criterios, QWidget *imprimir, QWidget *cerrar, MensajeTemporal *banner)
{
    auto *columna = new QVBoxLayout;
    columna->addWidget(imprimir);
    columna->addWidget(cerrar);
    columna->addStretch();
    auto *arriba = new QHBoxLayout;
    arriba->addLayout(criterios, 1);
    arriba->addLayout(columna);
    auto *principal = new QVBoxLayout(forma);
    principal->addLayout(arriba);
    // Over the screen's foot, not in its layout: shown and hidden around each report, it would lay the screen
    // out taller every time.
    banner->hide();
    banner->AlPieDe(forma);
    QObject::connect(
        static_cast<Botones::BotonControl *>(cerrar), &Botones::BotonControl::Click, forma, &QDialog::accept);
}

} // namespace ControlesDeReporte
