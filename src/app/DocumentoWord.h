#pragma once

#include <QString>
#include <functional>

class PlantillaWord;
class Prompts;
class Sesion;

// Letters filled from the program's .docx templates.

// Opens the template of that file name, lets `llena` fill its fields, writes the result as a new document in
// the documents folder and opens it in the desktop's default application. Returns the document's path.
// Throws ErrorPlantilla naming the template, field or folder when the template cannot be read, a field is
// missing, the document cannot be written or nothing opens it.
QString GeneraDocumento(Sesion &sesion, const QString &plantilla, const std::function<void(PlantillaWord &)> &llena);

// "Error en la aplicación de Word" and, on a line of its own, the cause; a plain box titled "VELTA".
void MensajeErrorWord(Prompts &prompts, const QString &causa);
