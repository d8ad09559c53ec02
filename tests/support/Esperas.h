#pragma once

// The longest a test waits for what the program does on its own: a window shown or made active, the focus moved,
// a list or dialog opened, a check on a thread of its own finished. An upper bound only, which a quick program
// never reaches: a machine busy with other builds and suites may take many times as long as an idle one, and no
// test may fail only because of that. Waits that check that something does NOT happen within a time keep their
// own short bounds.
constexpr int EsperaHolgadaMs = 60000;
