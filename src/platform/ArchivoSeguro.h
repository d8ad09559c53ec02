#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Writes a file so that a failure never loses the file it replaces: escribe() gets the path of a new file in a
// folder of its own beside the destination (made for this user alone and reached through this process's descriptor
// of it, so that no other user of a shared folder can put anything in the new file's place), and only when it
// returns is that file renamed over the destination. When escribe throws,
// or the rename fails, the new file is removed, the old one is left as it was, and the error reaches the
// caller (ErrorReporte for the rename). The new file reaches the disk before the rename: a write the disk
// refused then (a full disk, a network share) fails here instead of leaving a short file in place.
void escribeReemplazando(const QString &destino, const std::function<void(const QString &temporal)> &escribe);

// The same for a writer that writes on a device (QPdfWriter): escribe gets the new file, open for writing.
// Such writers never learn that a write failed, so the file's own state is checked after escribe, and its
// flush and close: a file that did not take every byte throws ErrorReporte naming the destination and the
// cause ("No space left on device"), also when escribe gave up for that reason with an error of its own.
void escribeReemplazando(const QString &destino, const std::function<void(QIODevice &nuevo)> &escribe);
