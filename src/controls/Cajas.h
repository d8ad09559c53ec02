#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The masks of the entry boxes. Masked boxes show a blank in every position not typed yet.
namespace Mascaras {
inline const QString Folio = QStringLiteral("00000"); // five digits
inline const QString CodigoPostal = QStringLiteral("00000"); // five digits
inline const QString CCT = QStringLiteral(">00aaa0000N"); // 2 digits, 3 letters, 4 digits, 1 letter or digit
} // namespace Mascaras

// Sets the mask with a blank as the prompt character, emptying the box.
void PonMascara(QLineEdit *caja, const QString &mascara);
// Writes the text with the caret after its last character that is not a blank, where typing goes on
// (QLineEdit leaves it after the mask's last position, where nothing can be typed).
void EscribeConMascara(QLineEdit *caja, const QString &texto);
// Scrolls a box without a mask, or an editable combo's box, to the start of its value: setText leaves the caret,
// and so the view, at the end, and a long value would show only its tail. Other controls are left as they are.
void MuestraDesdeElInicio(QWidget *control);
// Writes a stored key under the mask. A key that does not fit the mask would be shown (and read back) as another
// key: it is shown as it is, without the mask, which PonMascara brings back.
void EscribeClaveConMascara(QLineEdit *caja, const QString &mascara, const QString &clave);
// The box as it reads on screen: one character per position, a blank where nothing was typed. Unlike
// QLineEdit::text(), which drops untyped positions and closes the gaps between typed ones ("1 2" reads "12").
QString TextoConBlancos(const QLineEdit *caja);
// Typing cannot make the text longer than `limite`. A longer text written with EscribeEntero is kept whole;
// typing can shorten it but not lengthen it again.
void LimitaLoEscrito(QLineEdit *caja, int limite);
void EscribeEntero(QLineEdit *caja, const QString &texto);
