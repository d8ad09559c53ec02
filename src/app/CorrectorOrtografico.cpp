/*
 * Runs a spelling dialog over a text and hands back the corrections all or nothing. F7 in a text
 * box reaches the event filter, which passes the box's document to one overload of revisa; that
 * one checks a plain copy through the string overload and writes back only the stretch that
 * differs. The options are read at each run, so they can still be changed after the corrector is
 * installed.
 */
#include "app/CorrectorOrtografico.h"

#include "platform/DialogoOrtografia.h"
#include "platform/DiccionarioOrtografico.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

OpcionesCorrector::OpcionesCorrector()
    : carpetaDiccionarios(DiccionarioOrtografico::carpetaDelSistema())
{
}

CorrectorOrtografico::CorrectorOrtografico(
    Prompts &prompts, MensajeTemporal *banner, const QString &mensajeFalla, QObject *padre)
    : QObject(padre)
    , m_prompts(prompts)
    , m_banner(banner)
    , m_mensajeFalla(mensajeFalla)
{
}

CorrectorOrtografico *CorrectorOrtografico::instala(
    QTextEdit *caja, Prompts &prompts, MensajeTemporal *banner, const QString &mensajeFalla)
{
    // The box is the parent and deletes the corrector with itself; prompts is held by reference
    // and must outlive both.
    auto *corrector = new CorrectorOrtografico(prompts, banner, mensajeFalla, caja);
    caja->installEventFilter(corrector);
    return corrector;
}

CorrectorOrtografico *CorrectorOrtografico::instala(
    QPlainTextEdit *caja, Prompts &prompts, MensajeTemporal *banner, const QString &mensajeFalla)
{
    auto *corrector = new CorrectorOrtografico(prompts, banner, mensajeFalla, caja);
    caja->installEventFilter(corrector);
    return corrector;
}

void CorrectorOrtografico::ocultaBanner()
{
    // The guarded pointer turns null when the banner is destroyed first, so a corrector may
    // outlive its banner.
    if (m_banner)
        m_banner->hide();
}

bool CorrectorOrtografico::revisa(QString &texto, QWidget *ventana)
{
    if (m_banner) {
        m_banner->LeyendaProceso(Ortografia::LeyendaCarga);
        m_banner->muestraAhora();
    }
    bool completa = false;
    bool sinDesconocidas = false;
    QString corregido;
    try {
        auto diccionario = DiccionarioOrtografico::abreEspaniol(m_opciones.carpetaDiccionarios);
        DialogoOrtografia dialogo(texto, *diccionario, ventana);
        // Asked before the dialog runs: already finished here means there is nothing to decide,
        // and the dialog is never shown.
        sinDesconocidas = dialogo.terminada();
        if (!sinDesconocidas) {
            const int resultado = m_opciones.ejecutaDialogo ? m_opciones.ejecutaDialogo(dialogo) : dialogo.exec();
            // Accepting is not enough: the dialog must also have gone through the whole text.
            completa = resultado == QDialog::Accepted && dialogo.terminada();
        } else {
            completa = true;
        }
        corregido = dialogo.texto();
    } catch (...) {
        // A missing dictionary or any other failure ends like a cancelled check.
        completa = false;
    }
    ocultaBanner();
    if (!completa) {
        m_prompts.pregunta(m_mensajeFalla, m_opciones.titulo, Prompts::Icono::Critico,
            Prompts::Botones::AceptarCancelar, Prompts::Respuesta::Aceptar);
        return false;
    }
    if (sinDesconocidas)
        m_prompts.mensaje(Ortografia::SinErrores, m_opciones.titulo, Prompts::Icono::Informativo);
    // The only write to the caller's text, so each failure above leaves it untouched.
    texto = corregido;
    return true;
}

bool CorrectorOrtografico::revisa(QTextDocument *documento, QWidget *ventana)
{
    const QString antes = documento->toPlainText();
    QString despues = antes;
    if (!revisa(despues, ventana))
        return false;
    // Replace only the stretch between the unchanged start and end, so that the rest keeps its format.
    qsizetype inicio = 0;
    const qsizetype minimo = std::min(antes.size(), despues.size());
    while (inicio < minimo && antes[inicio] == despues[inicio])
        ++inicio;
    // The limit keeps the common end from overlapping the common start: from "aa" to "aaa" the
    // start takes 2, the end 0, and one "a" is inserted at 2.
    qsizetype comunAlFinal = 0;
    while (comunAlFinal < minimo - inicio
        && antes[antes.size() - 1 - comunAlFinal] == despues[despues.size() - 1 - comunAlFinal])
        ++comunAlFinal;
    if (inicio == antes.size() && inicio == despues.size())
        return true;
    QTextCursor cursor(documento);
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(inicio));
    // From "la caza roja" to "la casa roja" the start is 5 and the common end 6, so the selection
    // runs from 5 to 12 - 6 = 6 and "s" replaces "z".
    cursor.setPosition(static_cast<int>(antes.size() - comunAlFinal), QTextCursor::KeepAnchor);
    cursor.insertText(despues.mid(inicio, despues.size() - comunAlFinal - inicio));
    cursor.endEditBlock();
    return true;
}

bool CorrectorOrtografico::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(objeto, evento);
    if (static_cast<QKeyEvent *>(evento)->key() != Qt::Key_F7) {
        ocultaBanner();
        return QObject::eventFilter(objeto, evento);
    }
    QTextDocument *documento = nullptr;
    if (auto *rica = qobject_cast<QTextEdit *>(objeto))
        documento = rica->document();
    else if (auto *plana = qobject_cast<QPlainTextEdit *>(objeto))
        documento = plana->document();
    if (documento)
        revisa(documento, static_cast<QWidget *>(objeto)->window());
    ocultaBanner();
    // F7 stops here whatever the outcome; other keys go on to the box.
    return true;
}
