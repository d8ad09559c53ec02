#include "db/CarpetaAbierta.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::shared_ptr<const int> guarda(int fd)
{
    return std::shared_ptr<const int>(new int(fd), [](const int *p) {
        ::close(*p);
        delete p;
    });
}

} // namespace

CarpetaAbierta CarpetaAbierta::abre(const QString &ruta)
{
    CarpetaAbierta carpeta;
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        carpeta.m_fd = guarda(fd);
        carpeta.m_ruta = QDir::cleanPath(ruta);
    }
    return carpeta;
}

QString CarpetaAbierta::rutaDe(const QString &nombre) const
{
    return m_ruta + QLatin1Char('/') + nombre;
}

CarpetaAbierta::Estado CarpetaAbierta::abreDentro(const QString &nombre, CarpetaAbierta &carpeta) const
{
    const QByteArray n = QFile::encodeName(nombre);
    const int hija = ::openat(fd(), n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (hija >= 0) {
        carpeta.m_fd = guarda(hija);
        carpeta.m_ruta = rutaDe(nombre);
        return Estado::Abierta;
    }
    const int error = errno;
    struct stat s { };
    if (::fstatat(fd(), n.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Estado::NoExiste : Estado::Error;
    errno = error;
    if (S_ISLNK(s.st_mode))
        return Estado::Enlace;
    if (!S_ISDIR(s.st_mode))
        return Estado::NoEsCarpeta;
    return Estado::Error;
}

std::optional<struct stat> CarpetaAbierta::datos() const
{
    struct stat s { };
    if (::fstat(fd(), &s) != 0)
        return std::nullopt;
    return s;
}

std::optional<struct stat> CarpetaAbierta::datosDe(const QString &nombre) const
{
    struct stat s { };
    if (::fstatat(fd(), QFile::encodeName(nombre).constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return s;
}

bool CarpetaAbierta::existe(const QString &nombre) const
{
    struct stat s { };
    return ::fstatat(fd(), QFile::encodeName(nombre).constData(), &s, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

QStringList CarpetaAbierta::nombres() const
{
    QStringList lista;
    // A descriptor of its own: reading the entries moves it.
    const int propio = ::openat(fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (propio < 0)
        return lista;
    DIR *dir = ::fdopendir(propio);
    if (!dir) {
        ::close(propio);
        return lista;
    }
    while (const dirent *e = ::readdir(dir)) {
        if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
            lista << QFile::decodeName(e->d_name);
    }
    ::closedir(dir);
    return lista;
}

int CarpetaAbierta::creaArchivo(const QString &nombre, mode_t modo) const
{
    return ::openat(
        fd(), QFile::encodeName(nombre).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
}

int CarpetaAbierta::abreArchivo(const QString &nombre) const
{
    const int archivo
        = ::openat(fd(), QFile::encodeName(nombre).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (archivo < 0)
        return -1;
    struct stat s { };
    if (::fstat(archivo, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(archivo);
        errno = EINVAL;
        return -1;
    }
    return archivo;
}

bool CarpetaAbierta::renombra(const QString &de, const QString &a) const
{
    const QByteArray origen = QFile::encodeName(de);
    const QByteArray destino = QFile::encodeName(a);
    if (::renameat2(fd(), origen.constData(), fd(), destino.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // A file system that cannot refuse to replace as it renames: a second name, then the first one goes.
    if (::linkat(fd(), origen.constData(), fd(), destino.constData(), 0) == 0) {
        ::unlinkat(fd(), origen.constData(), 0);
        return true;
    }
    if (errno == EEXIST || existe(a))
        return false;
    // Nor one that gives a file two names: a name found free a moment ago is the best left.
    return ::renameat(fd(), origen.constData(), fd(), destino.constData()) == 0;
}

bool CarpetaAbierta::quita(const QString &nombre) const
{
    return ::unlinkat(fd(), QFile::encodeName(nombre).constData(), 0) == 0;
}
