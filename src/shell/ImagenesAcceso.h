#pragma once

#include <QPixmap>
#include <QSize>

// The pictures of the start-up and the login, drawn by the program itself.
namespace ImagenesAcceso {

// The splash picture, at the given size.
QPixmap Splash(const QSize &tamanio);
// One of the nine frames of the login's padlock, 1 to 9 (Seguridad01 to Seguridad09); 0 is the picture
// shown before the animation starts.
QPixmap Seguridad(int cuadro);
inline constexpr int LadoCandado = 64;

} // namespace ImagenesAcceso
