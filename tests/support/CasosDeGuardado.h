#pragma once

#include "support/ScriptedPrompts.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// The cases of a save dialog the program shows for a file it writes (a workbook, a report as PDF).
struct CasoGuardado {
    const char *caso;
    bool existe; // a file is there before
    std::optional<Prompts::Respuesta> respuesta; // to the replace question
    bool cancela; // the dialog is cancelled
    bool escrito; // the file must be written
};

// A new file, an existing one kept (No, the preselected answer) or replaced (Yes), and the dialog cancelled.
std::vector<CasoGuardado> casosDeGuardado();

// Leaves the folder and the script ready for the case: the old file (with contenidoAnterior) when the case
// has one, the chosen path and the answer queued.
void preparaGuardado(
    ScriptedPrompts &p, const QString &ruta, const CasoGuardado &caso, const QByteArray &contenidoAnterior);

// Checks what was shown: the dialog suggesting nombreSugerido, the replace question when asked, the notice with
// the path when written, and nothing else; and that a file not written is as it was.
void revisaGuardado(const ScriptedPrompts &p, const QString &ruta, const QString &nombreSugerido,
    const CasoGuardado &caso, const QByteArray &contenidoAnterior);
