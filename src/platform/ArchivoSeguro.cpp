#include "platform/ArchivoSeguro.h"

#include "db/CarpetaAbierta.h"
#include "platform/ErrorReporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// A folder of its own for the new file, inside the destination's folder, made for this user alone and reached only
// through this process's descriptor of it: in a folder that the clerks share (the reports folder), no other user can
// put a named pipe or anything else in the new file's place, where a writer that opens the file by its path would
// wait for ever. The folder goes with whatever is left in it.
class CarpetaPropia {
public:
    CarpetaPropia(const CarpetaAbierta &padre, const QString &nombreDelArchivo)
        : m_padre(padre)
    {
        for (int intento = 0; intento < 100 && !m_carpeta.valida(); ++intento) {
            const QString nombre = QStringLiteral(".%1.%2")
                                       .arg(nombreDelArchivo)
                                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            if (::mkdirat(padre.fd(), QFile::encodeName(nombre).constData(), S_IRWXU) != 0) {
                if (errno == EEXIST)
                    continue;
                return;
            }
            m_nombre = nombre;
            CarpetaAbierta carpeta;
            const std::optional<struct stat> datos
                = padre.abreDentro(nombre, carpeta) == CarpetaAbierta::Estado::Abierta ? carpeta.datos() : std::nullopt;
            // Another user's folder put in its place meanwhile is not used.
            if (!datos || datos->st_uid != ::geteuid() || (datos->st_mode & 077) != 0) {
                errno = EEXIST;
                return;
            }
            m_carpeta = carpeta;
        }
    }
    ~CarpetaPropia()
    {
        if (m_carpeta.valida())
            for (const QString &nombre : m_carpeta.nombres())
                m_carpeta.quita(nombre);
        // Only an empty folder goes: a name another user put here meanwhile loses at most an empty folder of theirs.
        if (!m_nombre.isEmpty())
            ::unlinkat(m_padre.fd(), QFile::encodeName(m_nombre).constData(), AT_REMOVEDIR);
    }
    CarpetaPropia(const CarpetaPropia &) = delete;
    CarpetaPropia &operator=(const CarpetaPropia &) = delete;

    const CarpetaAbierta &carpeta() const { return m_carpeta; }
    // The path of a name inside it, through this process's descriptor of the folder: it leads there whatever
    // anybody does meanwhile to the folder's name.
    QString rutaDe(const QString &nombre) const
    {
        return QStringLiteral("/proc/self/fd/%1/").arg(m_carpeta.fd()) + nombre;
    }

private:
    CarpetaAbierta m_padre;
    CarpetaAbierta m_carpeta;
    QString m_nombre;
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

// Waits until the new file's bytes are on the disk: a disk that fills while the system writes its cache fails
// here, and a crash right after the rename finds the whole new file, never an empty one. Gives it its rights.
void sincroniza(const CarpetaPropia &propia, const QString &nombre, const QFileInfo &destino, mode_t modo)
{
    int fd = -1;
    const CarpetaAbierta::Clase clase = propia.carpeta().abreParaLeer(nombre, fd);
    if (clase != CarpetaAbierta::Clase::Archivo || ::fsync(fd) != 0 || ::fchmod(fd, modo) != 0) {
        const QString causa = clase == CarpetaAbierta::Clase::Archivo || clase == CarpetaAbierta::Clase::Error
            ? QString::fromLocal8Bit(std::strerror(errno))
            : QStringLiteral("el archivo nuevo no es un archivo");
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
    struct stat anterior { };
    const bool existe = ::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &anterior) == 0;
    const CarpetaAbierta carpeta = CarpetaAbierta::abre(info.absolutePath());
    // The new file in a folder of its own beside the destination, so that the final rename stays within one file
    // system.
    std::optional<CarpetaPropia> propia;
    if (carpeta.valida())
        propia.emplace(carpeta, info.fileName());
    const QString nombre = info.fileName();
    const int nuevo
        = propia && propia->carpeta().valida() ? propia->carpeta().creaArchivo(nombre, S_IRUSR | S_IWUSR) : -1;
    if (nuevo < 0)
        throw ErrorReporte(NumeroErrorReporte::Archivo,
            QStringLiteral("No se puede escribir en la carpeta %1: %2")
                .arg(QDir::toNativeSeparators(info.absolutePath()), QString::fromLocal8Bit(std::strerror(errno))));
    ::close(nuevo);
    escribe(propia->rutaDe(nombre));
    sincroniza(*propia, nombre, info, existe ? anterior.st_mode & 0777 : 0666 & ~mascaraDeCreacion());
    // rename() replaces the destination in one step: a reader sees the old file or the new one, never half.
    if (::renameat(propia->carpeta().fd(), QFile::encodeName(nombre).constData(), carpeta.fd(),
            QFile::encodeName(nombre).constData())
        != 0)
        throw ErrorReporte(NumeroErrorReporte::Archivo,
            QStringLiteral("No se puede reemplazar el archivo %1: %2")
                .arg(QDir::toNativeSeparators(info.absoluteFilePath()), QString::fromLocal8Bit(std::strerror(errno))));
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
