#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
}

// A letter that cannot be produced from its template: the template cannot be read, a field it should hold
// is missing, or the filled copy cannot be written. The text names the template, field or file.
class ErrorPlantilla : public std::exception {
public:
    explicit ErrorPlantilla(QString causa);
    const QString &causa() const { return m_causa; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_causa;
    std::string m_what;
};

// A .docx template whose named text form fields (the legacy FORMTEXT fields a word processor offers) are
// filled, read back or removed, and written out as a new document. Only the main document part is rewritten; every
// other part of the package is copied as it stands.
class PlantillaWord {
public:
    // Reads the template from a file or a Qt resource path (":/..."). Throws ErrorPlantilla when it is not a
    // readable .docx.
    explicit PlantillaWord(const QString &ruta);
    ~PlantillaWord();
    PlantillaWord(const PlantillaWord &) = delete;
    PlantillaWord &operator=(const PlantillaWord &) = delete;

    bool tieneCampo(const QString &nombre) const;
    // Sets the field's result to the text, as the word processor's Result does. A lone carriage return or
    // line feed becomes a line break. Throws ErrorPlantilla when the template has no field of that name.
    void llenaCampo(const QString &nombre, const QString &texto);
    // The field's result text as the document holds it now, a line break read as "\n". Throws ErrorPlantilla
    // when the template has no field of that name.
    QString leeCampo(const QString &nombre) const;
    // Removes the field and its result from the document, as the word processor's Delete does; the text around
    // it stays. Throws ErrorPlantilla when the template has no field of that name.
    void borraCampo(const QString &nombre);
    // Writes the filled document to a new file; throws ErrorPlantilla when the file exists or cannot be
    // written (no partial file is left behind).
    void guarda(const QString &destino) const;

private:
    void escribePaquete(
        const QString &ruta, const std::string &parte, const std::function<ErrorPlantilla()> &falla) const;

    QString m_ruta;
    QByteArray m_paquete;
    std::unique_ptr<pugi::xml_document> m_documento;
};

// A path in the folder for a new file "<base> <date and time>.docx" that does not exist yet.
QString RutaNuevoDocumento(const QString &carpeta, const QString &base);
