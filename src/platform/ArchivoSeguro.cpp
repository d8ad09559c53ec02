#include "platform/ArchivoSeguro.h"

#include "platform/ErrorReporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Removes the new file unless it was renamed into place.
struct Temporal {
    QString ruta;
    bool entregado = false;
    ~Temporal()
    {
        if (!entregado && !ruta.isEmpty())
            QFile::remove(ruta);
    }
};

} // namespace

void escribeReemplazando(const QString &destino, const std::function<void(const QString &temporal)> &escribe)
{
    const QFileInfo info(destino);
    // A replaced file keeps its rights; a new one gets the usual rights of a document.
    const QFileDevice::Permissions permisos = info.exists()
        ? info.permissions()
        : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    Temporal temporal;
    {
        // A unique name beside the destination, so that the final rename stays within one file system.
        QTemporaryFile reserva(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
        reserva.setAutoRemove(false);
        if (!reserva.open())
            throw ErrorReporte(NumeroErrorReporte::Archivo,
                QStringLiteral("No se puede escribir en la carpeta %1: %2")
                    .arg(QDir::toNativeSeparators(info.absolutePath()), reserva.errorString()));
        temporal.ruta = reserva.fileName();
    }
    escribe(temporal.ruta);
    // QTemporaryFile creates the file readable by its owner only; the rename keeps the rights given here.
    QFile::setPermissions(temporal.ruta, permisos);
    // rename() replaces the destination in one step: a reader sees the old file or the new one, never half.
    if (std::rename(
            QFile::encodeName(temporal.ruta).constData(), QFile::encodeName(info.absoluteFilePath()).constData())
        != 0)
        throw ErrorReporte(NumeroErrorReporte::Archivo,
            QStringLiteral("No se puede reemplazar el archivo %1: %2")
                .arg(QDir::toNativeSeparators(info.absoluteFilePath()), QString::fromLocal8Bit(std::strerror(errno))));
    temporal.entregado = true;
}
