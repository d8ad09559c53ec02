#include "controls/ControlesDeReporte.h"

#include "app/Botones.h"
#include "app/MensajeTemporal.h"

#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A click on the day, the month or the year of a date box selects that part, so that what the clerk types next
// replaces it: the box otherwise keeps a full part and refuses the digits typed after it.
class SeleccionaParteAlClic : public QObject {
public:
    explicit SeleccionaParteAlClic(QDateEdit *fecha)
        : QObject(fecha)
        , m_fecha(fecha)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            // Once the box has placed its cursor where the click fell.
            QTimer::singleShot(0, m_fecha, [fecha = m_fecha] {
                if (fecha)
                    fecha->setSelectedSection(fecha->currentSection());
            });
        }
        return false;
    }

private:
    QPointer<QDateEdit> m_fecha;
};

} // namespace

namespace ControlesDeReporte {

QDateEdit *fecha(const char *nombre, QWidget *padre)
{
    auto *f = new QDateEdit(QDate::currentDate(), padre);
    f->setObjectName(QString::fromLatin1(nombre));
    f->setCalendarPopup(true);
    f->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    if (auto *texto = f->findChild<QLineEdit *>())
        texto->installEventFilter(new SeleccionaParteAlClic(f));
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
