#pragma once

// What the program sets up on the desktop before its first window, in one place that the program's main and
// the tests both call, so that tests see the screens as users do.
namespace Escritorio {

// The screens name the Windows fonts they were drawn with ("Comic Sans MS", "Arial", ...); each is mapped by
// name to the stand-in installed with the program, instead of whatever the machine's fallback happens to be.
void sustituyeFuentes();

// Everything above; called once the application object exists.
void prepara();

} // namespace Escritorio
