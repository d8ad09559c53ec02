#pragma once

#include "app/Prompts.h"

#include <QPageRanges>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// Prompts answered from a script: every prompt shown is recorded, every question takes the next answer of
// its queue. A question with no answer queued fails the test and answers the default button.
class ScriptedPrompts : public Prompts {
public:
    struct Mostrado {
        enum class Tipo { Mensaje, Pregunta, Entrada, AbrirArchivo, GuardarArchivo, ElegirCarpeta, Impresion } tipo;
        QString texto; // a print dialog: the document's name
        QString titulo;
        Icono icono = Icono::Ninguno;
        Botones botones = Botones::Aceptar;
        Respuesta porOmision = Respuesta::Aceptar;
        int paginas = 0; // a print dialog: the last page it offered
    };
    // What the user chooses in the print dialog: printing to a PDF file stands in for the printer; no pages
    // means all of them.
    struct Impresion {
        QString archivoPdf;
        QPageRanges paginas = {};
    };

    void mensaje(const QString &texto, const QString &titulo, Icono icono) override;
    Respuesta pregunta(
        const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision) override;
    std::optional<QString> entrada(const QString &texto, const QString &titulo, const QString &valor) override;
    QString abrirArchivo(const QString &titulo, const QString &carpeta, const QString &filtro) override;
    QString guardarArchivo(const QString &titulo, const QString &ruta, const QString &filtro) override;
    QString elegirCarpeta(const QString &titulo, const QString &carpeta) override;
    bool elegirImpresora(QPrinter &impresora, int paginas) override;

    // Script.
    void responde(Respuesta r) { m_respuestas.push_back(r); }
    void escribe(std::optional<QString> texto) { m_entradas.push_back(std::move(texto)); }
    void eligeArchivo(const QString &ruta) { m_archivos.push_back(ruta); }
    // The user takes what a save dialog or a folder chooser suggests, as it stands.
    void aceptaLoSugerido() { m_archivos.push_back(std::nullopt); }
    // Nothing: the user cancels the print dialog.
    void imprime(std::optional<Impresion> eleccion) { m_impresiones.push_back(std::move(eleccion)); }

    // What was shown.
    const std::vector<Mostrado> &mostrados() const { return m_mostrados; }
    QStringList textos() const;
    const Mostrado &ultimo() const { return m_mostrados.back(); }
    bool vacio() const { return m_mostrados.empty(); }
    void limpia() { m_mostrados.clear(); }
    // Answers queued but never asked for.
    bool sinRespuestasPendientes() const
    {
        return m_respuestas.empty() && m_entradas.empty() && m_archivos.empty() && m_impresiones.empty();
    }

private:
    // The next chosen path; `sugerido` when the user takes the suggestion.
    QString siguienteArchivo(const std::optional<QString> &sugerido);

    std::vector<Mostrado> m_mostrados;
    std::deque<Respuesta> m_respuestas;
    std::deque<std::optional<QString>> m_entradas;
    std::deque<std::optional<QString>> m_archivos;
    std::deque<std::optional<Impresion>> m_impresiones;
};
