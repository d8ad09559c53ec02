#pragma once

#include "platform/Reporte.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <exception>
#include <memory>

class MensajeTemporal;
class Prompts;
class QPrinter;
class QWidget;
class Sesion;

// What differs between the print buttons that run a report.
struct OpcionesImpresion {
    // The failure message in a plain box (no icon) instead of MensajeError.
    bool fallaSinIcono = false;
    // Lets the whole window paint once after the banner shows, before the slow work.
    bool pintaVentana = false;
    // Disabled after the report was printed or previewed, enabled after "Cancelar"; untouched on failure.
    QPointer<QWidget> botonImprimir;
};

// The report printing sequence every print button runs: the banner "Generando reporte...." and the status-bar
// hint, the layout opened by name with its parameters by position and its rows read through the session's
// connection, the banner hidden and the hint cleared, DestinoReporte, then the default printer without a
// dialog ("Impresora"), the modal preview FrmVerReporte ("Pantalla") or nothing ("Cancelar").
// Any failure (no such layout, a wrong parameter, a failed query, a printer or preview error) hides the banner,
// clears the hint and shows "No es posible imprimir el reporte. ..." with the error's number and text; the
// destination is not asked when the failure comes before it. The banner may be null (a screen without one).
// Returns the destination answer, or an empty text when the run failed.
QString ImprimeReporte(Sesion &sesion, MensajeTemporal *banner, const QString &nombreReporte,
    const QVariantList &parametros = {}, const OpcionesImpresion &opciones = {});
// The same with a layout given by the caller.
QString ImprimeReporte(Sesion &sesion, MensajeTemporal *banner, const Reportes::Diseno &diseno,
    const QVariantList &parametros = {}, const OpcionesImpresion &opciones = {});

namespace Mensajes {
inline const QString GenerandoReporte = QStringLiteral("Generando reporte....");
inline const QString TiempoDeRespuesta
    = QStringLiteral("El tiempo de respuesta depende de la capacidad de su pc, del tráfico en la red y de los"
                     " criterios seleccionados. ;)");
inline const QString FallaReporte
    = QStringLiteral("No es posible imprimir el reporte. Por favor anota el error y verificalo con el personal de"
                     " informática antes de intentarlo nuevamente.");
} // namespace Mensajes

// "No es posible imprimir el reporte. ..." with two line breaks and "numero texto"; plain, without icon,
// when sinIcono.
void MensajeFallaReporte(Prompts &prompts, const QString &numeroYTexto, bool sinIcono = false);
// The "numero texto" of whatever a report run or an export threw (ErrorBD, ErrorReporte, anything else).
QString NumeroYTextoDelError(std::exception_ptr error);

// The default printer, set to print without a dialog; throws ErrorReporte when the workstation has none.
std::unique_ptr<QPrinter> ImpresoraPredeterminada();
