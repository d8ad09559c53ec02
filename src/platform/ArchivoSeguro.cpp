#include "platform/ArchivoSeguro.h"

#include "platform/ErrorReporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

ErrorReporte errorAlEscribir(const QFileInfo &destino, const QString &causa)
{
    return ErrorReporte(NumeroErrorReporte::Archivo,
        QStringLiteral("No se pudo escribir el archivo %1: %2")
            .arg(QDir::toNativeSeparators(destino.absoluteFilePath()), causa));
}

// Waits until the file's bytes are on the disk: a disk that fills while the system writes its cache fails
// here, and a crash right after the rename finds the whole new file, never an empty one.
void sincroniza(const QString &ruta, const QFileInfo &destino)
{
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const QString causa = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        throw errorAlEscribir(destino, causa);
    }
    ::close(fd);
}

// A file for writers that never look at what a write returns: the first write the system refuses is kept with
// its cause, and every later one fails. QFile is no help there: a write that the disk takes only in part
// leaves it without an error of its own, and its close() forgets an earlier failed write.
class ArchivoVigilado : public QIODevice {
public:
    explicit ArchivoVigilado(const QString &ruta)
        : m_fd(::open(QFile::encodeName(ruta).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC))
    {
        if (m_fd < 0)
            m_error = errno;
        else
            QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    ~ArchivoVigilado() override { close(); }

    bool fallo() const { return m_error != 0; }
    QString causa() const { return QString::fromLocal8Bit(std::strerror(m_error)); }

    void close() override
    {
        if (m_fd < 0)
            return;
        vacia();
        if (::close(std::exchange(m_fd, -1)) != 0 && !m_error)
            m_error = errno;
        QIODevice::close();
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *datos, qint64 largo) override
    {
        if (m_error)
            return -1;
        // Writers send a few bytes at a time: they reach the system in blocks.
        m_pendiente.append(datos, largo);
        if (m_pendiente.size() >= Bloque)
            vacia();
        return m_error ? -1 : largo;
    }

private:
    static constexpr qsizetype Bloque = 1 << 16;

    void vacia()
    {
        qsizetype escritos = 0;
        while (!m_error && escritos < m_pendiente.size()) {
            const ssize_t n = ::write(m_fd, m_pendiente.constData() + escritos, size_t(m_pendiente.size() - escritos));
            if (n >= 0)
                escritos += n;
            else if (errno != EINTR)
                m_error = errno;
        }
        m_pendiente.clear();
    }

    int m_fd;
    int m_error = 0;
    QByteArray m_pendiente;
};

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
    sincroniza(temporal.ruta, info);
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

void escribeReemplazando(const QString &destino, const std::function<void(QIODevice &nuevo)> &escribe)
{
    const QFileInfo info(destino);
    escribeReemplazando(destino, [&](const QString &temporal) {
        ArchivoVigilado archivo(temporal);
        if (archivo.fallo())
            throw errorAlEscribir(info, archivo.causa());
        try {
            escribe(archivo);
        } catch (...) {
            // A writer that stopped because the file refused its bytes is reported in the file's terms.
            if (archivo.fallo())
                throw errorAlEscribir(info, archivo.causa());
            throw;
        }
        archivo.close();
        if (archivo.fallo())
            throw errorAlEscribir(info, archivo.causa());
    });
}
