#pragma once

#include <functional>
#include <thread>

// What the program sets up on the desktop before its first window, in one place that the program's main and
// the tests both call, so that tests see the screens as users do.
namespace Escritorio {

// The screens name the Windows fonts they were drawn with ("Comic Sans MS", "Arial", ...); each is mapped by
// name to the stand-in installed with the program, instead of whatever the machine's fallback happens to be,
// and the text of the screens that name none is in one installed family too.
void fijaFuentes();

// Dates, numbers, month names and the calendar as the office writes them (Spanish of Mexico, day first),
// whatever the language of the machine's session.
void fijaIdioma();

// Qt's own texts (the standard buttons, the file and print dialogs, the text boxes' context menu) in Spanish,
// from Qt's catalog installed with the program and, for the few texts that catalog lacks, from the program's
// own; left in English where Qt's catalog is missing.
void traduceQt();

// Everything above; called once the application object exists.
void prepara();

// Runs a piece of the start-up's reading in a thread of its own while the main thread goes on, and waits for it
// when it goes: declared after the application object when the work uses it, so that it ends before it.
class Adelanto {
public:
    explicit Adelanto(std::function<void()> trabajo);
    ~Adelanto();
    Adelanto(const Adelanto &) = delete;
    Adelanto &operator=(const Adelanto &) = delete;

private:
    std::thread m_hilo;
};

// The machine's font configuration, read from its files (what the first text drawn would read); needs no
// application object, so it can be read while the application connects to the display.
void leeConfiguracionDeFuentes();

// Qt's image format plugins, loaded (what the first icon read from a file would load); needs the application
// object, for the places plugins are looked for.
void cargaLectoresDeImagenes();

} // namespace Escritorio
