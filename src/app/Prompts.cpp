/*
 * Puts the program's standard boxes through the given Prompts and reduces the answers to fixed
 * texts that callers compare, such as corre with DestinoReporte. TextoDeFallaAlAlmacenar shows
 * nothing; it only composes the text.
 */
#include "app/Prompts.h"

#include "db/ErrorBD.h"

void MensajeError(Prompts &prompts, const QString &texto)
{
    prompts.mensaje(texto, Mensajes::TituloSistema, Prompts::Icono::Critico);
}

void MensajeInformativo(Prompts &prompts, const QString &texto)
{
    prompts.mensaje(texto, Mensajes::TituloSistema, Prompts::Icono::Informativo);
}

QString Pregunta(Prompts &prompts, const QString &texto)
{
    const auto r = prompts.pregunta(
        texto, Mensajes::TituloSistema, Prompts::Icono::Pregunta, Prompts::Botones::SiNo, Prompts::Respuesta::Si);
    return r == Prompts::Respuesta::Si ? QStringLiteral("SI") : QStringLiteral("NO");
}

QString DestinoReporte(Prompts &prompts, const QString &saludo)
{
    const auto r = prompts.pregunta(saludo + Mensajes::TextoDestino, Mensajes::TituloDestino,
        Prompts::Icono::Informativo, Prompts::Botones::SiNoCancelar, Prompts::Respuesta::Si);
    switch (r) {
    case Prompts::Respuesta::Si:
        return Mensajes::Impresora;
    case Prompts::Respuesta::No:
        return Mensajes::Pantalla;
    // Any answer other than Yes or No ends here, so closing the box sends the report nowhere.
    default:
        return Mensajes::Cancelar;
    }
}

QString TextoDeFallaAlAlmacenar(const QString &falla, const ErrorBD &error)
{
    if (error.numero() == NumeroError::AsuntoModificado)
        return Mensajes::AsuntoModificado;
    // With an unknown outcome the screen's own text is dropped, since it may claim that nothing
    // was stored; the number and text still follow.
    const bool incierto = error.numero() == NumeroError::ResultadoIncierto;
    return (incierto ? Mensajes::ResultadoIncierto : falla) + QStringLiteral("\r\r") + error.numeroYTexto();
}
