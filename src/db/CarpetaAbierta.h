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
    // Gives a name of the folder another name of it; never replaces what bears the new name.
    bool renombra(const QString &de, const QString &a) const;
    // Removes the name (a link itself, never what it leads to; never a folder).
    bool quita(const QString &nombre) const;

private:
    std::shared_ptr<const int> m_fd;
    QString m_ruta;
};
