#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <sys/stat.h>

// A folder held open by its descriptor. Every name is made, read, renamed or removed relative to it, and a folder
// inside it is opened without following a symbolic link, so what is done through it stays in the folder that was
// opened, whatever anybody does meanwhile to the path that led there. Copies share the descriptor. The functions
// that fail leave errno set.
class CarpetaAbierta {
public:
    // What a name inside the folder turned out to be when opened as a folder.
    enum class Estado { Abierta, NoExiste, Enlace, NoEsCarpeta, Error };
    // What a name inside the folder turned out to be when opened as a file to read.
    enum class Clase { Archivo, NoExiste, Enlace, Carpeta, Tuberia, Dispositivo, Socket, Error };

    CarpetaAbierta() = default;
    // Opens the folder at the path, following links on the way (a folder that an administrator set up may lie
    // behind one); not valid when it cannot be opened.
    static CarpetaAbierta abre(const QString &ruta);

    bool valida() const { return m_fd != nullptr; }
    int fd() const { return m_fd ? *m_fd : -1; }
    // The path it was reached by, for messages.
    const QString &ruta() const { return m_ruta; }
    QString rutaDe(const QString &nombre) const;

    // Opens the folder of that name inside this one, never through a symbolic link.
    Estado abreDentro(const QString &nombre, CarpetaAbierta &carpeta) const;
    // The folder's own data.
    std::optional<struct stat> datos() const;
    // What the name is, not following a link; nothing when it is not there (or cannot be looked at).
    std::optional<struct stat> datosDe(const QString &nombre) const;
    // Whether anything at all (a link too) bears the name; a name that cannot be looked at counts as taken.
    bool existe(const QString &nombre) const;
    // The names in the folder, without "." and "..".
    QStringList nombres() const;
    // A new file of that name, open for reading and writing with the mode (never through a link, never one that
    // is there): its descriptor, or -1.
    int creaArchivo(const QString &nombre, mode_t modo) const;
    // A regular file of that name, opened for reading without following a link (-1 for anything else).
    int abreArchivo(const QString &nombre) const;
    // The same, saying what bears the name when it is not a regular file. The name is opened without waiting: a
    // named pipe that another user put in a file's place would keep open() waiting until somebody writes in it,
    // and a device may answer anything. `fd` is the file's descriptor (its own to close), or -1.
    Clase abreParaLeer(const QString &nombre, int &fd) const;
    // The same for a file given by its path: its folder is reached as `abre` reaches one, the file as above.
    static Clase abreParaLeerEn(const QString &ruta, int &fd);
    // Why the name at the path is not read, and what to do with it, for a message: "<ruta> es una tubería con
    // nombre (FIFO), no un archivo: ...". Nothing for a file, or a name that is not there.
    static QString rechazo(const QString &ruta, Clase clase);
    // A path as it is typed in a shell: quoted when it holds anything but letters, digits and "/._-".
    static QString paraLaConsola(const QString &ruta);
    // Gives a name of the folder another name of it; never replaces what bears the new name.
    bool renombra(const QString &de, const QString &a) const;
    // Removes the name (a link itself, never what it leads to; never a folder).
    bool quita(const QString &nombre) const;

private:
    std::shared_ptr<const int> m_fd;
    QString m_ruta;
};
