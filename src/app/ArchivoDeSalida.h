#pragma once

#include <QString>
#include <set>
#include <utility>

class Prompts;

// The questions and notices around a file the program writes for the user (a spreadsheet, a report as PDF).

// When the file exists, asks "Ya existe el archivo: <ruta>" and "¿Desea Sobreescribirlo?" (Yes/No, No
// preselected, question icon, titled "VELTA"). True when the file may be written.
bool ConfirmaReemplazo(Prompts &prompts, const QString &ruta);
// "El Archivo se creó en: " and the full path after two line breaks.
void AvisaArchivoCreado(Prompts &prompts, const QString &ruta);

// The folder the save dialogs of reports open in, as configured, and what this run of the program already said
// about it. The session holds the one the program runs with.
class CarpetaDeReportes {
public:
    explicit CarpetaDeReportes(QString ruta = {})
        : ruta(std::move(ruta))
    {
    }

    // From the configuration; empty: the user's documents folder.
    QString ruta;

    // What a save dialog of a report suggests: the report's title as the file name ("Acuerdo del Asunto.pdf"), in
    // the configured folder, else in the user's documents folder (each made when missing), else in the home
    // folder; never in the program's working folder. A configured folder the user cannot make or write in is
    // said once, naming the folder, why, and where the reports go instead.
    QString rutaSugerida(Prompts &prompts, const QString &titulo, const QString &extension);

private:
    // The configured folders already said to be unusable: one notice each, not one per save.
    std::set<QString> m_yaAvisadas;
};
