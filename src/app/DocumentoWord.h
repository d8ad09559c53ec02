#pragma once

#include "platform/PlantillaWord.h"

#include <QString>
#include <functional>

class Prompts;
class Sesion;

// Letters filled from the program's .docx templates.

// Opens the template of that file name, lets `llena` fill its fields, writes the result as a new document in
// the documents folder and opens it in the desktop's default application. Returns the document's path.
// Throws ErrorPlantilla naming the template, field or folder when the template cannot be read, a field is
// missing, the document cannot be written or nothing opens it (then NadaAbreElDocumento); no document is left
// behind then.
QString GeneraDocumento(Sesion &sesion, const QString &plantilla, const std::function<void(PlantillaWord &)> &llena);

// No application opened the written document: the word processor is not there.
class NadaAbreElDocumento : public ErrorPlantilla {
public:
    using ErrorPlantilla::ErrorPlantilla;
};

// "Error en la aplicación de Word" and, on a line of its own, the cause when there is one; a plain box titled
// "VELTA".
void MensajeErrorWord(Prompts &prompts, const QString &causa = {});

// The text without the blanks (only the blank character; tabs and line breaks stay) at its ends.
QString SinBlancosEnLosExtremos(const QString &texto);
// Piece i (from 1 to 6) of a text of up to 1500 characters, as letters write long texts in fields of 250: its
// characters from 250 x (i - 1), without the blanks at its ends.
QString PiezaDeTexto(const QString &texto, int i);
// The Spanish name of a month, 1 to 12, capitalised; empty for any other number.
QString NombreDelMes(int mes);
