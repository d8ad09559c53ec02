#pragma once

#include "app/Prompts.h"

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
        enum class Tipo { Mensaje, Pregunta, Entrada, AbrirArchivo, GuardarArchivo, ElegirCarpeta } tipo;
        QString texto;
        QString titulo;
        Icono icono = Icono::Ninguno;
        Botones botones = Botones::Aceptar;
        Respuesta porOmision = Respuesta::Aceptar;
    };

    void mensaje(const QString &texto, const QString &titulo, Icono icono) override;
    Respuesta pregunta(
        const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision) override;
    std::optional<QString> entrada(const QString &texto, const QString &titulo, const QString &valor) override;
    QString abrirArchivo(const QString &titulo, const QString &carpeta, const QString &filtro) override;
    QString guardarArchivo(const QString &titulo, const QString &ruta, const QString &filtro) override;
    QString elegirCarpeta(const QString &titulo, const QString &carpeta) override;

    // Script.
    void responde(Respuesta r) { m_respuestas.push_back(r); }
    void escribe(std::optional<QString> texto) { m_entradas.push_back(std::move(texto)); }
    void eligeArchivo(const QString &ruta) { m_archivos.push_back(ruta); }

    // What was shown.
    const std::vector<Mostrado> &mostrados() const { return m_mostrados; }
    QStringList textos() const;
    const Mostrado &ultimo() const { return m_mostrados.back(); }
    bool vacio() const { return m_mostrados.empty(); }
    void limpia() { m_mostrados.clear(); }
    // Answers queued but never asked for.
    bool sinRespuestasPendientes() const { return m_respuestas.empty() && m_entradas.empty() && m_archivos.empty(); }

private:
    QString siguienteArchivo();

    std::vector<Mostrado> m_mostrados;
    std::deque<Respuesta> m_respuestas;
    std::deque<std::optional<QString>> m_entradas;
    std::deque<QString> m_archivos;
};
