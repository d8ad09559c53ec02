#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

class Hunspell;

// A dictionary that cannot be found or opened.
class ErrorDiccionario : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Spanish Hunspell dictionary. Words go in and come out as QString; the conversion to and from the
// dictionary's own encoding (UTF-8, ISO8859-1, ...) happens here.
class DiccionarioOrtografico {
public:
    struct Archivos {
        QString aff;
        QString dic;
    };

    // Where the system's Hunspell dictionaries are installed.
    static QString carpetaDelSistema();
    // The Spanish dictionary of a folder: Mexican Spanish when it is there, else the first other "es_*"
    // by name; nothing when the folder has no Spanish dictionary with both files.
    static std::optional<Archivos> buscaEspaniol(const QString &carpeta);
    // Opens the Spanish dictionary of the folder; throws ErrorDiccionario when there is none.
    static std::unique_ptr<DiccionarioOrtografico> abreEspaniol(const QString &carpeta = carpetaDelSistema());

    // Throws ErrorDiccionario when a file is missing or unreadable.
    explicit DiccionarioOrtografico(const Archivos &archivos);
    ~DiccionarioOrtografico();
    DiccionarioOrtografico(const DiccionarioOrtografico &) = delete;
    DiccionarioOrtografico &operator=(const DiccionarioOrtografico &) = delete;

    const Archivos &archivos() const { return m_archivos; }
    QString codificacion() const { return m_codificacion; }

    // A word the dictionary cannot even spell in its encoding is unknown.
    bool conoce(const QString &palabra);
    // The dictionary's suggestions and the known spellings a Spanish writer's slips lead to, nearest first
    // (see SugerenciasEspaniol).
    QStringList sugerencias(const QString &palabra);

private:
    std::optional<std::string> aDiccionario(const QString &texto) const;
    QString desdeDiccionario(const std::string &bytes) const;

    Archivos m_archivos;
    std::unique_ptr<Hunspell> m_hunspell;
    QString m_codificacion;
    bool m_utf8 = true;
};
