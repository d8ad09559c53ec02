#include "app/ContenidoDesplazable.h"

#include "app/Botones.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <optional>

namespace {

constexpr char PropiedadDesplazable[] = "ContenidoDesplazable";

// The scroll area around a window's content: it asks for the room its whole content asks for, draws no frame of
// its own and takes no focus. The control the keyboard or the program moves the focus to is brought into view
// (ReglasDeDesplazamiento).
class AreaDesplazable : public QScrollArea {
public:
    explicit AreaDesplazable(QWidget *padre)
        : QScrollArea(padre)
    {
        setObjectName(QStringLiteral("AreaDesplazable"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
        horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
    }

    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        return widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    }
};

// A control whose value the wheel turns: a list box, a date box or a spin box.
bool cambiaConLaRueda(const QObject *objeto)
{
    return qobject_cast<const QComboBox *>(objeto) || qobject_cast<const QAbstractSpinBox *>(objeto);
}

// The scroll area that holds the widget, nearest first; its own viewport and scroll bars excluded.
QAbstractScrollArea *areaQueLoContiene(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p && !w->isWindow(); w = p, p = p->parentWidget())
        if (auto *area = qobject_cast<QAbstractScrollArea *>(p); area && area->viewport() == w)
            return area;
    return nullptr;
}

// Seen by the application before any widget: the wheel turns a value only in the control that has the keyboard
// focus, so that scrolling a form never changes what the clerk chose (the convention of scrolled forms); and the
// window's scroll area follows the focus moved by the keyboard or the program, never a mouse click, which would
// move what the user is clicking between the press and the release.
class ReglasDeDesplazamiento : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // The platform's windows get focus and wheel events of their own, before their widgets.
        if (!objeto->isWidgetType())
            return false;
        switch (evento->type()) {
        case QEvent::Polish:
            // Without the wheel's share of the focus policy, a wheel over the control no longer takes the focus.
            if (auto *w = static_cast<QWidget *>(objeto);
                cambiaConLaRueda(objeto) && w->focusPolicy() == Qt::WheelFocus)
                w->setFocusPolicy(Qt::StrongFocus);
            break;
        case QEvent::Wheel:
            if (cambiaConLaRueda(objeto) && !static_cast<QWidget *>(objeto)->hasFocus())
                return desplazaLoQueLoContiene(static_cast<QWidget *>(objeto), static_cast<QWheelEvent *>(evento));
            // A tab bar switches its tab with the wheel: inside a scrolled window, without the focus, the window
            // scrolls instead; elsewhere it keeps its own behaviour.
            if (auto *pestanias = qobject_cast<QTabBar *>(objeto); pestanias && !pestanias->hasFocus()) {
                if (areaQueLoContiene(pestanias))
                    return desplazaLoQueLoContiene(pestanias, static_cast<QWheelEvent *>(evento));
            }
            break;
        case QEvent::FocusIn:
            siguePorTeclado(static_cast<QWidget *>(objeto), static_cast<QFocusEvent *>(evento)->reason());
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The wheel goes to the scroll area that holds the control, as if it had turned over its empty room; outside
    // one it does nothing.
    static bool desplazaLoQueLoContiene(QWidget *control, QWheelEvent *rueda)
    {
        if (QAbstractScrollArea *area = areaQueLoContiene(control)) {
            QWidget *vista = area->viewport();
            const QPointF donde = vista->mapFromGlobal(rueda->globalPosition());
            QWheelEvent paraElArea(donde, rueda->globalPosition(), rueda->pixelDelta(), rueda->angleDelta(),
                rueda->buttons(), rueda->modifiers(), rueda->phase(), rueda->inverted(), rueda->source(),
                rueda->pointingDevice());
            QCoreApplication::sendEvent(vista, &paraElArea);
        }
        rueda->accept();
        return true;
    }

    // The control brought into view with some room around it; when that leaves the view within that room of the
    // content's top or bottom, all the way there, so that nothing is left cut at the edge (the tab headers above a
    // tab's first field).
    static void muestra(QScrollArea *area, QWidget *enfocado)
    {
        constexpr int Margen = 50; // the scroll area's own
        QScrollBar *barra = area->verticalScrollBar();
        const int antes = barra->value();
        area->ensureWidgetVisible(enfocado, Margen, Margen);
        if (barra->value() == antes)
            return;
        const int arriba = enfocado->mapTo(area->widget(), QPoint(0, 0)).y();
        const int alto = area->viewport()->height();
        if (barra->value() < Margen && arriba + enfocado->height() <= alto)
            barra->setValue(0);
        else if (barra->maximum() - barra->value() < Margen && arriba >= barra->maximum())
            barra->setValue(barra->maximum());
    }

    static void siguePorTeclado(QWidget *enfocado, Qt::FocusReason razon)
    {
        if (razon == Qt::MouseFocusReason || razon == Qt::PopupFocusReason)
            return;
        for (QWidget *w = enfocado; w && !w->isWindow(); w = w->parentWidget())
            if (auto *area = dynamic_cast<AreaDesplazable *>(w)) {
                muestra(area, enfocado);
                return;
            }
    }
};

// One of the window's command buttons: a "Cmd" button of the window itself, not one that belongs to a tab or a
// group box of its content.
bool esBotonDeMando(const QWidget *w, const QWidget *forma)
{
    if (!w->objectName().startsWith(QLatin1String("cmd"), Qt::CaseInsensitive))
        return false;
    if (!qobject_cast<const QAbstractButton *>(w) && !qobject_cast<const Botones::BotonControl *>(w))
        return false;
    for (const QWidget *p = w->parentWidget(); p && p != forma; p = p->parentWidget())
        if (qobject_cast<const QTabWidget *>(p) || qobject_cast<const QStackedWidget *>(p)
            || qobject_cast<const QGroupBox *>(p))
            return false;
    return true;
}

bool contieneAlguno(QLayoutItem *item, const QList<QWidget *> &botones)
{
    if (QWidget *w = item->widget())
        return std::any_of(botones.begin(), botones.end(), [w](QWidget *b) { return b == w || w->isAncestorOf(b); });
    if (QLayout *l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (contieneAlguno(l->itemAt(i), botones))
                return true;
    return false;
}

struct Lugar {
    QLayout *layout;
    int indice;
};

// The part of the layout that takes the most room and holds no command button: the largest item, or inside the
// largest item when that one holds buttons (a body beside its column of buttons).
std::optional<Lugar> contenidoPrincipal(QLayout *layout, const QList<QWidget *> &botones)
{
    int mayor = -1;
    qint64 areaMayor = 0;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint().expandedTo(item->minimumSize());
        const qint64 area = qint64(s.width()) * s.height();
        if (area > areaMayor) {
            areaMayor = area;
            mayor = i;
        }
    }
    if (mayor < 0)
        return std::nullopt;
    QLayoutItem *item = layout->itemAt(mayor);
    if (!contieneAlguno(item, botones))
        return Lugar{layout, mayor};
    QLayout *dentro = item->layout() ? item->layout() : item->widget() ? item->widget()->layout() : nullptr;
    return dentro ? contenidoPrincipal(dentro, botones) : std::nullopt;
}

// Puts what the item holds into the scroll area: a widget as it is, a layout on a widget of its own. Every
// control stays in the same window, so the window's focus chain (its tab order) is kept.
void meteEnArea(QScrollArea *area, QLayoutItem *item)
{
    if (QWidget *w = item->widget()) {
        delete item;
        area->setWidget(w);
        return;
    }
    QLayout *l = item->layout();
    // A layout nested in another has no margins and the spacing of its host; on a widget of its own it would take
    // the style's.
    const QMargins margenes = l->contentsMargins();
    auto *rejilla = qobject_cast<QGridLayout *>(l);
    const int horizontal = rejilla ? rejilla->horizontalSpacing() : l->spacing();
    const int vertical = rejilla ? rejilla->verticalSpacing() : l->spacing();
    auto *contenido = new QWidget;
    area->setWidget(contenido);
    l->setParent(nullptr);
    contenido->setLayout(l);
    l->setContentsMargins(margenes);
    if (rejilla) {
        rejilla->setHorizontalSpacing(horizontal);
        rejilla->setVerticalSpacing(vertical);
    } else {
        l->setSpacing(horizontal);
    }
}

QScrollArea *envuelve(const Lugar &lugar)
{
    auto *area = new AreaDesplazable(lugar.layout->parentWidget());
    if (auto *caja = qobject_cast<QBoxLayout *>(lugar.layout)) {
        const int estiramiento = caja->stretch(lugar.indice);
        meteEnArea(area, caja->takeAt(lugar.indice));
        caja->insertWidget(lugar.indice, area, estiramiento);
        return area;
    }
    if (auto *rejilla = qobject_cast<QGridLayout *>(lugar.layout)) {
        int fila = 0, columna = 0, filas = 1, columnas = 1;
        rejilla->getItemPosition(lugar.indice, &fila, &columna, &filas, &columnas);
        meteEnArea(area, rejilla->takeAt(lugar.indice));
        rejilla->addWidget(area, fila, columna, filas, columnas);
        return area;
    }
    delete area;
    return nullptr;
}

} // namespace

void InstalaReglasDeDesplazamiento()
{
    // Once for the application, however often it is asked.
    static constexpr char Nombre[] = "ReglasDeDesplazamiento";
    if (!qApp || qApp->findChild<ReglasDeDesplazamiento *>(QLatin1String(Nombre), Qt::FindDirectChildrenOnly))
        return;
    auto *reglas = new ReglasDeDesplazamiento(qApp);
    reglas->setObjectName(QLatin1String(Nombre));
    qApp->installEventFilter(reglas);
}

bool DesplazaContenido(QWidget *forma, const QSize &cabe)
{
    QLayout *principal = forma->layout();
    if (!principal)
        return false;
    if (forma->property(PropiedadDesplazable).toBool()) {
        // Made to scroll already, against a frame guessed before the window had its own: brought within the room.
        if (forma->width() > cabe.width() || forma->height() > cabe.height()) {
            const QSize tamanio = forma->size().boundedTo(cabe);
            if (forma->minimumSize() == forma->maximumSize())
                forma->setFixedSize(tamanio);
            else
                forma->resize(tamanio);
        }
        return true;
    }
    principal->activate();
    const bool fija = forma->minimumSize() == forma->maximumSize();
    const QSize natural
        = (forma->testAttribute(Qt::WA_Resized) ? forma->size() : forma->sizeHint()).expandedTo(forma->minimumSize());

    QList<QWidget *> botones;
    for (QWidget *w : forma->findChildren<QWidget *>())
        if (w->window() == forma && esBotonDeMando(w, forma))
            botones.append(w);
    const std::optional<Lugar> lugar = contenidoPrincipal(principal, botones);
    if (!lugar)
        return false;
    // Taking widgets out of the window's layout moves the keyboard focus off them: it goes back where it was.
    QWidget *foco = forma->focusWidget();
    QScrollArea *area = envuelve(*lugar);
    if (!area)
        return false;
    forma->setProperty(PropiedadDesplazable, true);
    if (foco)
        foco->setFocus();

    // From now on the layout alone bounds the window: its buttons and what stays around the scroll area.
    principal->setSizeConstraint(QLayout::SetDefaultConstraint);
    forma->setMinimumSize(0, 0);
    forma->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    principal->activate();
    // Room for the scroll bar across the direction that scrolls, where the screen has it.
    const int barra = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    QSize tamanio = natural;
    if (natural.height() > cabe.height())
        tamanio.rwidth() += barra;
    if (natural.width() > cabe.width())
        tamanio.rheight() += barra;
    tamanio = tamanio.boundedTo(cabe).expandedTo(forma->minimumSize());
    if (fija)
        forma->setFixedSize(tamanio);
    else
        forma->resize(tamanio);
    return true;
}
