#include "platform/ArchivoSeguro.h"

#include "platform/ErrorReporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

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

// The process's file creation mask, read without changing it (another thread may be creating a file meanwhile).
mode_t mascaraDeCreacion()
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (estado.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!estado.atEnd()) {
            const QByteArray linea = estado.readLine();
            if (linea.startsWith("Umask:")) {
                bool ok = false;
                const uint mascara = linea.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mascara);
            }
        }
    }
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return mascara;
}

} // namespace

void escribeReemplazando(const QString &destino, const std::function<void(const QString &temporal)> &escribe)
{
    const QFileInfo info(destino);
    // A replaced file keeps its rights; a new one gets those of any new document: read and write as the umask allows.
    const bool existe = info.exists();
    const QFileDevice::Permissions permisos = existe ? info.permissions() : QFileDevice::Permissions();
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
    if (existe)
        QFile::setPermissions(temporal.ruta, permisos);
    else
        ::chmod(QFile::encodeName(temporal.ruta).constData(), 0666 & ~mascaraDeCreacion());
    // rename() replaces the destination in one step: a reader sees the old file or the new one, never half.
    if (std::rename(
            QFile::encodeName(temporal.ruta).constData(), QFile::encodeName(info.absoluteFilePath()).constData())
        != 0)
        throw ErrorReporte(NumeroErrorReporte::Archivo,
            QStringLiteral("No se puede reemplazar el archivo %1: %2")
                .arg(QDir::toNativeSeparators(info.absoluteFilePath()), QString::fromLocal8Bit(std::strerror(errno))));
    temporal.entregado = true;
}
