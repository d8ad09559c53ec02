#pragma once

#include <QString>
#include <functional>

// Writes a file so that a failure never loses the file it replaces: escribe() gets the path of a new file in
// the same folder, and only when it returns is that file renamed over the destination. When escribe throws,
// or the rename fails, the new file is removed, the old one is left as it was, and the error reaches the
// caller (ErrorReporte for the rename).
void escribeReemplazando(const QString &destino, const std::function<void(const QString &temporal)> &escribe);
