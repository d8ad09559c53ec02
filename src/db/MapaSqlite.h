#pragma once

#include <QtGlobal>

// SQLite's database files read through a memory mapping of the whole file, however large.
//
// The system's SQLite library maps at most 2 GB of a file (its build's limit) and reads every page past that with
// a call to the system: a search that walks an area's texts lying past 2 GB took half again as long. The files
// SQLite opens by default go through a thin layer over the system's own, which does all but one thing as the
// system's does: it maps a database's main file whole, and answers SQLite's reads of the pages read in order or
// again and again with copies from the mapping into SQLite's cache, with no call to the system (a page read once here
// and there is read with one, which costs less than a first touch of it in the mapping). Journals, logs and
// temporary files are the system layer's own, untouched. A file made shorter under the program (cut by another process,
// a backup copied over it) is read as the system layer reads it: an error, or what a short read leaves, never a crash.
namespace MapaSqlite {

// Makes the layer SQLite's default for the files opened from now on (once per process; later calls do nothing).
// Where it cannot be (a 32-bit build, no system layer), SQLite's own stays and maps what it maps.
void instala();

// Whether the layer is SQLite's default.
bool instalado();

} // namespace MapaSqlite
