#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <type_traits>
#include <utility>

// The text without NUL and the other control characters; line breaks and tabs are kept only where allowed.
QString SinCaracteresDeControl(const QString &texto, bool saltosDeLinea, bool tabuladores);

// Text boxes (line edits, editable combos, text edits) drop NUL and the other control characters from whatever
// reaches them, typed, pasted, dropped or written by code; a multi-line box keeps line breaks, and tabs when the
// Tab key types one in it. Other widgets are left as they are.
void ProtegeTexto(QWidget *control);

// A value label, text box or list whose text is wider than its room shows the text whole as its tooltip when the
// mouse rests on it; a control with a tooltip of its own keeps it. Other widgets are left as they are.
void MuestraTextoCompleto(QWidget *control);

// Creates a control and names it: the object name is the member's name, so the two never drift apart.
//   VELTA_CREA(TxtUsuario, this);   // TxtUsuario = new QLineEdit(this), objectName "TxtUsuario"
template <typename T, typename... Args> T *creaControl(const char *nombre, Args &&...args)
{
    T *control = new T(std::forward<Args>(args)...);
    control->setObjectName(QString::fromLatin1(nombre));
    if constexpr (std::is_base_of_v<QWidget, T>) {
        ProtegeTexto(control);
        MuestraTextoCompleto(control);
    }
    return control;
}

#define VELTA_CREA(miembro, ...)                                                                                       \
    (miembro = creaControl<std::remove_pointer_t<decltype(miembro)>>(#miembro __VA_OPT__(, ) __VA_ARGS__))

// A caption for a control: its buddy is the control, so that the caption's underlined letter reaches it.
inline QLabel *creaEtiqueta(const QString &texto, QWidget *control, QWidget *padre)
{
    auto *etiqueta = new QLabel(texto, padre);
    etiqueta->setBuddy(control);
    return etiqueta;
}

// A label that shows a value rather than a caption: bordered, on the box colour, its text selectable.
inline QLabel *comoDato(QLabel *etiqueta, Qt::Alignment alineacion = Qt::AlignLeft)
{
    etiqueta->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    etiqueta->setAutoFillBackground(true);
    etiqueta->setBackgroundRole(QPalette::Base);
    etiqueta->setAlignment(alineacion | Qt::AlignVCenter);
    etiqueta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MuestraTextoCompleto(etiqueta);
    // Empty, as tall as with a text: a window does not grow when its values are shown.
    etiqueta->setMinimumHeight(etiqueta->fontMetrics().height() + 2 * etiqueta->frameWidth());
    return etiqueta;
}

// A control whose width does not follow its text: `caracteres` average characters wide at least, and as wide as
// its column lets it; a longer text is cut. A window then opens at the size it keeps once a matter is shown.
inline void AnchoEnCaracteres(QWidget *control, int caracteres)
{
    control->setSizePolicy(QSizePolicy::Ignored, control->sizePolicy().verticalPolicy());
    control->setMinimumWidth(control->fontMetrics().averageCharWidth() * caracteres + 8);
}

// A multi-line box that opens `renglones` lines of its font tall (not Qt's 192 px) and takes whatever height more
// its window is given.
inline void AltoEnRenglones(QFrame *caja, int renglones)
{
    caja->setSizePolicy(caja->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    caja->setMinimumHeight(caja->fontMetrics().lineSpacing() * renglones + 2 * caja->frameWidth() + 8);
}

// Creates the value label of a member and names it after the member.
inline QLabel *creaDato(QLabel *&miembro, const char *nombre, QWidget *padre, Qt::Alignment alineacion = Qt::AlignLeft)
{
    miembro = creaControl<QLabel>(nombre, padre);
    return comoDato(miembro, alineacion);
}

// One caption and its value label per row of a form grid, from row 0 down.
struct RenglonDeDato {
    const char *nombre;
    QLabel **miembro;
    QString caption;
};
inline void agregaRenglonesDeDatos(QGridLayout *rejilla, QWidget *padre, std::initializer_list<RenglonDeDato> renglones)
{
    int fila = 0;
    for (const RenglonDeDato &r : renglones) {
        rejilla->addWidget(new QLabel(r.caption, padre), fila, 0);
        rejilla->addWidget(creaDato(*r.miembro, r.nombre, padre), fila, 1);
        ++fila;
    }
    rejilla->setColumnStretch(1, 1);
}
