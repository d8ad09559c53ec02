/*
 * Answers the program's dialogs from queues the test fills beforehand. Each dialog is first
 * recorded in m_mostrados, then takes the front of the queue for its kind; plain messages need no
 * answer. The file and folder dialogs share one queue through siguienteArchivo(), so their answers
 * must be queued in the order the dialogs will open. An empty queue marks the test as failed
 * without stopping it, and the caller gets the default answer or a cancelled result.
 */
#include "support/ScriptedPrompts.h"

#include <QPrinter>
#include <gtest/gtest.h>

void ScriptedPrompts::mensaje(const QString &texto, const QString &titulo, Icono icono)
{
    m_mostrados.push_back({Mostrado::Tipo::Mensaje, texto, titulo, icono, Botones::Aceptar, Respuesta::Aceptar});
}

Prompts::Respuesta ScriptedPrompts::pregunta(
    const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision)
{
    m_mostrados.push_back({Mostrado::Tipo::Pregunta, texto, titulo, icono, botones, porOmision});
    if (m_respuestas.empty()) {
        ADD_FAILURE() << "unexpected question: " << texto.toStdString();
        return porOmision;
    }
    const Respuesta r = m_respuestas.front();
    m_respuestas.pop_front();
    return r;
}

// A queued nullopt comes back as nullopt, while a queued empty string comes back as an empty text,
// so the two stay distinct for the caller.
std::optional<QString> ScriptedPrompts::entrada(const QString &texto, const QString &titulo, const QString &)
{
    m_mostrados.push_back(
        {Mostrado::Tipo::Entrada, texto, titulo, Icono::Ninguno, Botones::AceptarCancelar, Respuesta::Aceptar});
    if (m_entradas.empty()) {
        ADD_FAILURE() << "unexpected input box: " << texto.toStdString();
        return std::nullopt;
    }
    std::optional<QString> r;
    if (m_entradas.front())
        r = *m_entradas.front();
    m_entradas.pop_front();
    return r;
}

QString ScriptedPrompts::siguienteArchivo(const std::optional<QString> &sugerido)
{
    if (m_archivos.empty()) {
        ADD_FAILURE() << "unexpected file chooser";
        return {};
    }
    const std::optional<QString> r = m_archivos.front();
    m_archivos.pop_front();
    if (r)
        return *r;
    // Only abrirArchivo() passes no suggestion, so a queued aceptaLoSugerido() that reaches it is
    // a mistake in the script.
    if (!sugerido)
        ADD_FAILURE() << "an open-file dialog suggests no file to take";
    return sugerido.value_or(QString());
}

QString ScriptedPrompts::abrirArchivo(const QString &titulo, const QString &, const QString &)
{
    m_mostrados.push_back(
        {Mostrado::Tipo::AbrirArchivo, {}, titulo, Icono::Ninguno, Botones::AceptarCancelar, Respuesta::Aceptar});
    return siguienteArchivo(std::nullopt);
}

QString ScriptedPrompts::guardarArchivo(const QString &titulo, const QString &ruta, const QString &)
{
    m_mostrados.push_back(
        {Mostrado::Tipo::GuardarArchivo, ruta, titulo, Icono::Ninguno, Botones::AceptarCancelar, Respuesta::Aceptar});
    return siguienteArchivo(ruta);
}

QString ScriptedPrompts::elegirCarpeta(const QString &titulo, const QString &carpeta)
{
    m_mostrados.push_back(
        {Mostrado::Tipo::ElegirCarpeta, carpeta, titulo, Icono::Ninguno, Botones::AceptarCancelar, Respuesta::Aceptar});
    return siguienteArchivo(carpeta);
}

bool ScriptedPrompts::elegirImpresora(QPrinter &impresora, int paginas)
{
    m_mostrados.push_back({Mostrado::Tipo::Impresion, impresora.docName(), {}, Icono::Ninguno, Botones::AceptarCancelar,
        Respuesta::Aceptar, paginas});
    if (m_impresiones.empty()) {
        ADD_FAILURE() << "unexpected print dialog";
        return false;
    }
    // Copied before the pop, which destroys the queue's own element.
    const std::optional<Impresion> eleccion = m_impresiones.front();
    m_impresiones.pop_front();
    if (!eleccion)
        return false;
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(eleccion->archivoPdf);
    // With no pages chosen, the printer keeps the print range the caller gave it.
    if (!eleccion->paginas.isEmpty()) {
        impresora.setPrintRange(QPrinter::PageRange);
        impresora.setPageRanges(eleccion->paginas);
    }
    return true;
}

// Gives one text per recorded prompt of whatever kind, empty for an open-file dialog, so the
// positions match those of mostrados().
QStringList ScriptedPrompts::textos() const
{
    QStringList r;
    for (const auto &m : m_mostrados)
        r << m.texto;
    return r;
}
