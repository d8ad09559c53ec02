#pragma once

#include <QString>

class Prompts;

// The questions and notices around a file the program writes for the user (a spreadsheet, a report as PDF).

// When the file exists, asks "Ya existe el archivo: <ruta>" and "¿Desea Sobreescribirlo?" (Yes/No, No
// preselected, question icon, titled "VELTA"). True when the file may be written.
bool ConfirmaReemplazo(Prompts &prompts, const QString &ruta);
// "El Archivo se creó en: " and the full path after two line breaks.
void AvisaArchivoCreado(Prompts &prompts, const QString &ruta);
// The folder the save dialogs open in, with the suggested file name.
QString RutaSugerida(const QString &nombreArchivo);
