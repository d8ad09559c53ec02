#pragma once

#include <QString>
#include <optional>

// Every message box, question, input box, file chooser and print dialog of the program goes through this interface,
// so that tests can answer from a script. The real one is QtPrompts.
class ErrorBD;
class QPrinter;
class Prompts {
public:
    enum class Icono { Ninguno, Critico, Informativo, Pregunta, Advertencia };
    enum class Botones { Aceptar, SiNo, SiNoCancelar, AceptarCancelar };
    enum class Respuesta { Aceptar, Si, No, Cancelar };

    virtual ~Prompts() = default;

    // A box with an OK button.
    virtual void mensaje(const QString &texto, const QString &titulo, Icono icono) = 0;
    // A question; porOmision is the button that Enter presses. Esc or the close box answer Cancelar
    // (No where there is no Cancel button).
    virtual Respuesta pregunta(
        const QString &texto, const QString &titulo, Icono icono, Botones botones, Respuesta porOmision)
        = 0;
    // An input box; nothing when the user cancels.
    virtual std::optional<QString> entrada(const QString &texto, const QString &titulo, const QString &valor) = 0;
    // File choosers; an empty text when the user cancels.
    virtual QString abrirArchivo(const QString &titulo, const QString &carpeta, const QString &filtro) = 0;
    virtual QString guardarArchivo(const QString &titulo, const QString &ruta, const QString &filtro) = 0;
    virtual QString elegirCarpeta(const QString &titulo, const QString &carpeta) = 0;
    // The system's print dialog: the user chooses the printer, the copies and the pages (from 1 to paginas).
    // True when the user chose to print; the printer then holds the choice. Prompts that show no such dialog
    // answer as a user who cancels.
    virtual bool elegirImpresora(QPrinter &impresora, int paginas)
    {
        Q_UNUSED(impresora);
        Q_UNUSED(paginas);
        return false;
    }
};

// The standard messages of the program, all titled "VELTA".
namespace Mensajes {
inline const QString TituloSistema = QStringLiteral("VELTA");
inline const QString TituloDestino = QStringLiteral("Ombrix");
// A failed store of the capture, follow-up, reset, attachment, cloning and password screens; the error's
// number and text follow after two carriage returns.
inline const QString NoSeAlmacenoReporte = QStringLiteral(
    "La operación de almacenar no se realizó. Inténtelo nuevamente y si el error persiste, reportelo para"
    " asesorarle.");
// A failed store of the routing, correction and follow-up-change screens (and of the trial capture screen's
// folio reservation); the error's number and text follow after two carriage returns.
inline const QString NoSeAlmaceno = QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente.");
// A store whose commit went unanswered (the connection was lost meanwhile): it may have been stored.
inline const QString ResultadoIncierto = QStringLiteral(
    "No se sabe si la operación de almacenar se realizó: se perdió la conexión con el servidor de la base de datos"
    " mientras se confirmaba. Antes de capturarlo de nuevo, consulte el último folio almacenado para saber si el"
    " registro quedó guardado.");
// A write refused because another workstation changed the matter's status after the screen showed it.
inline const QString AsuntoModificado = QStringLiteral(
    "El asunto fue modificado desde otra estación de trabajo. Consúltelo nuevamente antes de continuar.");
// A correction or delete of a catalog row, a user or a setting refused because another workstation changed it
// after the screen showed it; the screen then shows it as it stands.
inline const QString RegistroModificado = QStringLiteral(
    "El registro fue modificado desde otra estación de trabajo. Revise los datos que ahora se muestran antes de"
    " continuar.");
inline const QString TextoDestino = QStringLiteral(
    "Elige SI para enviar el reporte a la impresora, elige NO para verlo previamente en pantalla o eliga"
    " Cancelar para continuar sin hacer nada.");
inline const QString Impresora = QStringLiteral("Impresora");
inline const QString Pantalla = QStringLiteral("Pantalla");
inline const QString Cancelar = QStringLiteral("Cancelar");
// A required value left empty.
inline const QString FaltaEspecificarValor = QStringLiteral("Falta especificar valor");
} // namespace Mensajes

// The text of a failed store: the screen's failure text, two carriage returns, the error's number and text; a
// store whose outcome is unknown says so instead, so that nobody captures the matter twice; a write refused
// because another workstation changed the matter is only that message (nothing was written).
QString TextoDeFallaAlAlmacenar(const QString &falla, const ErrorBD &error);

// Critical icon, OK, titled "VELTA"; the text exactly as given.
void MensajeError(Prompts &prompts, const QString &texto);
// Information icon, OK, titled "VELTA".
void MensajeInformativo(Prompts &prompts, const QString &texto);
// Yes/No with Yes as default: "SI" for Yes, "NO" for anything else.
QString Pregunta(Prompts &prompts, const QString &texto);
// Printer (Yes), screen (No) or nothing (Cancel, Esc): "Impresora", "Pantalla" or "Cancelar".
QString DestinoReporte(Prompts &prompts, const QString &saludo);
