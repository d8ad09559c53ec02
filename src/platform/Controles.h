#pragma once

#include <QLabel>
#include <QString>
#include <type_traits>
#include <utility>

// Creates a control and names it: the object name is the member's name, so the two never drift apart.
//   VELTA_CREA(TxtUsuario, this);   // TxtUsuario = new QLineEdit(this), objectName "TxtUsuario"
template <typename T, typename... Args> T *creaControl(const char *nombre, Args &&...args)
{
    T *control = new T(std::forward<Args>(args)...);
    control->setObjectName(QString::fromLatin1(nombre));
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
    return etiqueta;
}
