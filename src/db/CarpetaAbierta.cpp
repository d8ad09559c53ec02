/*
 * Works on a folder through an open descriptor instead of its path, so that renaming or replacing
 * the path midway does not redirect later steps. A folder is opened by path or from within another
 * one, and its entries are then listed, examined, created, read, renamed or removed relative to
 * that descriptor. Entries are examined without following symbolic links, and reading is limited
 * to regular files. Failures come back as a state, a class, an empty value or -1, often with errno
 * telling more, so errno is saved around calls that could change it.
 */
#include "db/CarpetaAbierta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Wraps a descriptor so that copies of the folder share it; it is closed when the last copy goes.
// Pass it an open descriptor, as the deleter closes the number unconditionally.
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
    // O_DIRECTORY makes the call fail on something that is not a folder. A link in the path is
    // followed here, unlike in abreDentro(). On failure the folder returned holds no descriptor,
    // and errno is left for the caller.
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

// Opens a subfolder without following a link in its place. The output folder is changed only on
// Abierta; otherwise the name is examined to tell why the opening failed.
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
    // Puts back the errno of the failed opening, which explains it better than what the
    // examination left.
    errno = error;
    if (S_ISLNK(s.st_mode))
        return Estado::Enlace;
    if (!S_ISDIR(s.st_mode))
        return Estado::NoEsCarpeta;
    return Estado::Error;
}

// Describes the open folder itself, even if its path now leads elsewhere.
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

// Errors other than ENOENT count as existing, so a name that cannot be examined is not taken for a
// free one.
bool CarpetaAbierta::existe(const QString &nombre) const
{
    struct stat s { };
    return ::fstatat(fd(), QFile::encodeName(nombre).constData(), &s, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// Gives the names in the order the system returns them, unsorted and without "." and "..". An
// empty list can mean an empty folder or one that could not be opened.
QStringList CarpetaAbierta::nombres() const
{
    QStringList lista;
    // A descriptor of its own: reading the entries moves it.
    const int propio = ::openat(fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (propio < 0)
        return lista;
    // From here the stream owns the descriptor and closedir() closes it; when fdopendir() fails it
    // must be closed by hand.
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
    // O_EXCL with O_CREAT refuses a name already taken, even by a dangling link, so an existing
    // file is never opened or truncated. The caller owns the descriptor; the process's umask still
    // applies to the mode.
    return ::openat(
        fd(), QFile::encodeName(nombre).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
}

int CarpetaAbierta::abreArchivo(const QString &nombre) const
{
    int archivo = -1;
    // Whatever kept the file from being opened, a missing name included, reaches the caller as -1
    // with EINVAL. Use abreParaLeer() to tell the cases apart.
    if (abreParaLeer(nombre, archivo) != Clase::Archivo)
        errno = EINVAL;
    return archivo;
}

namespace {

// A link can be recognised here only if the data was read without following it.
CarpetaAbierta::Clase claseDe(const struct stat &s)
{
    using Clase = CarpetaAbierta::Clase;
    if (S_ISREG(s.st_mode))
        return Clase::Archivo;
    if (S_ISLNK(s.st_mode))
        return Clase::Enlace;
    if (S_ISDIR(s.st_mode))
        return Clase::Carpeta;
    if (S_ISFIFO(s.st_mode))
        return Clase::Tuberia;
    if (S_ISCHR(s.st_mode) || S_ISBLK(s.st_mode))
        return Clase::Dispositivo;
    if (S_ISSOCK(s.st_mode))
        return Clase::Socket;
    return Clase::Error;
}

} // namespace

// Opens a regular file for reading and returns its class. The descriptor is set only with
// Clase::Archivo, and the caller must then close it; with other results it stays -1.
CarpetaAbierta::Clase CarpetaAbierta::abreParaLeer(const QString &nombre, int &fd) const
{
    fd = -1;
    const QByteArray n = QFile::encodeName(nombre);
    // Looked at first, so that no device is opened (opening one may already do something); looked at again once
    // open, for what was put in the name's place meanwhile.
    struct stat s { };
    if (::fstatat(this->fd(), n.constData(), &s, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Clase::NoExiste : Clase::Error;
    if (!S_ISREG(s.st_mode))
        return claseDe(s);
    // O_NONBLOCK: open() returns at once on a named pipe without a writer.
    const int archivo = ::openat(this->fd(), n.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (archivo < 0) {
        const int error = errno;
        // The name may have changed between the look and the opening. If a link took its place,
        // O_NOFOLLOW makes the opening fail with ELOOP, this look finds the link, and the result
        // is Enlace rather than Error.
        const bool otro = ::fstatat(this->fd(), n.constData(), &s, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(s.st_mode);
        errno = error;
        return otro ? claseDe(s) : error == ENOENT ? Clase::NoExiste : Clase::Error;
    }
    // Asks the descriptor, not the name, so the answer is about what was really opened.
    Clase clase = ::fstat(archivo, &s) == 0 ? claseDe(s) : Clase::Error;
    // Reads wait for the disk as usual.
    const int banderas = clase == Clase::Archivo ? ::fcntl(archivo, F_GETFL) : -1;
    if (clase == Clase::Archivo && (banderas < 0 || ::fcntl(archivo, F_SETFL, banderas & ~O_NONBLOCK) != 0))
        clase = Clase::Error;
    if (clase != Clase::Archivo) {
        // close() may change errno, which the caller may want to read.
        const int error = errno;
        ::close(archivo);
        errno = error;
        return clase;
    }
    fd = archivo;
    return clase;
}

// Splits the path at its last slash: "/etc/a.conf" becomes folder "/etc" and name "a.conf". Links
// among the parent folders are followed; one in the last place is not. The descriptor stays open
// after the folder's own is closed.
CarpetaAbierta::Clase CarpetaAbierta::abreParaLeerEn(const QString &ruta, int &fd)
{
    fd = -1;
    const QFileInfo info(ruta);
    const CarpetaAbierta carpeta = abre(info.path());
    if (!carpeta.valida())
        return errno == ENOENT ? Clase::NoExiste : Clase::Error;
    return carpeta.abreParaLeer(info.fileName(), fd);
}

// Builds the message for something that is not read, with the command that clears its place. It is
// empty for a regular file, a missing one or an error, so those need another message.
QString CarpetaAbierta::rechazo(const QString &ruta, Clase clase)
{
    // What it is, and why it is not read.
    QString que;
    switch (clase) {
    case Clase::Enlace:
        que = QStringLiteral("es un enlace simbólico, no un archivo: no se lee a través de enlaces");
        break;
    case Clase::Carpeta:
        que = QStringLiteral("es una carpeta, no un archivo: no se lee");
        break;
    case Clase::Tuberia:
        que = QStringLiteral("es una tubería con nombre (FIFO), no un archivo: no se lee, porque dejaría al programa"
                             " esperando");
        break;
    case Clase::Dispositivo:
        que = QStringLiteral("es un dispositivo, no un archivo: no se lee");
        break;
    case Clase::Socket:
        que = QStringLiteral("es un socket, no un archivo: no se lee");
        break;
    case Clase::Archivo:
    case Clase::NoExiste:
    case Clase::Error:
        return {};
    }
    const QString consola = paraLaConsola(ruta);
    // A folder is moved aside, which keeps its contents: "/etc/a" gives "mv /etc/a
    // /etc/a.anterior". The other kinds are removed with rm.
    const QString quita = clase == Clase::Carpeta
        ? QStringLiteral("Cámbiela de nombre como administrador (mv %1 %2)")
              .arg(consola, paraLaConsola(ruta + QStringLiteral(".anterior")))
        : QStringLiteral("%1 como administrador (rm %2)")
              .arg(clase == Clase::Tuberia ? QStringLiteral("Quítela") : QStringLiteral("Quítelo"), consola);
    // The three texts go in one arg() call, so a "%2" inside the path is not taken for a place to
    // fill.
    return QStringLiteral("%1 %2. %3 y ponga en su lugar el archivo que debe estar ahí.").arg(ruta, que, quita);
}

QString CarpetaAbierta::paraLaConsola(const QString &ruta)
{
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z0-9/._-]+$"));
    if (simple.match(ruta).hasMatch())
        return ruta;
    QString citada = ruta;
    // Inside single quotes the shell takes everything literally except the quote itself, which is
    // closed, escaped and reopened: a'b becomes 'a'\''b'. An empty path becomes ''.
    return QLatin1Char('\'') + citada.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

// Renames within the folder without replacing a file already there, trying the strictest way first
// and falling back only where the file system lacks it.
bool CarpetaAbierta::renombra(const QString &de, const QString &a) const
{
    const QByteArray origen = QFile::encodeName(de);
    const QByteArray destino = QFile::encodeName(a);
    if (::renameat2(fd(), origen.constData(), fd(), destino.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These codes say that the flag or the call is not supported. Others, such as EEXIST for a
    // taken name, are final.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    // A file system that cannot refuse to replace as it renames: a second name, then the first one goes.
    if (::linkat(fd(), origen.constData(), fd(), destino.constData(), 0) == 0) {
        ::unlinkat(fd(), origen.constData(), 0);
        return true;
    }
    // A taken target ends the attempt here, because the plain rename below would replace it.
    if (errno == EEXIST || existe(a))
        return false;
    // Nor one that gives a file two names: a name found free a moment ago is the best left.
    return ::renameat(fd(), origen.constData(), fd(), destino.constData()) == 0;
}

bool CarpetaAbierta::quita(const QString &nombre) const
{
    // Without AT_REMOVEDIR this does not remove folders; for a link, the link goes and its target
    // stays.
    return ::unlinkat(fd(), QFile::encodeName(nombre).constData(), 0) == 0;
}
