/*
 * Runs a report from its layout to its destination and turns whatever goes wrong into one message
 * box. Both ImprimeReporte overloads give corre a function that yields the layout, so a failed
 * lookup by name is caught like the later failures. The rows are read before the destination is
 * asked. Steps signal failure by throwing; NumeroYTextoDelError turns the exception into text and
 * MensajeFallaReporte shows it.
 */
#include "app/ImpresionReporte.h"

#include "app/Botones.h"
#include "app/FrmVerReporte.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Sesion.h"
#include "db/ErrorBD.h"
#include "platform/ErrorReporte.h"
#include "platform/reportes/Catalogo.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>

namespace {

void imprime(Sesion &sesion, const Reportes::Reporte &reporte)
{
    // A printer factory set in the session takes the place of the default printer.
    std::unique_ptr<QPrinter> impresora
        = sesion.impresoraDeReportes ? sesion.impresoraDeReportes() : ImpresoraPredeterminada();
    impresora->setDocName(reporte.diseno().titulo);
    reporte.pinta(*impresora);
    // QPrinter records an error in its state and does not throw, so the state is read after
    // painting and turned into the exception that corre reports.
    if (impresora->printerState() == QPrinter::Error)
        throw ErrorReporte(NumeroErrorReporte::Impresora, QStringLiteral("La impresora rechazó el reporte."));
}

void habilita(QWidget *boton, bool habilitado)
{
    if (auto *control = qobject_cast<Botones::BotonConEnabled *>(boton))
        control->Enabled(habilitado);
    else
        boton->setEnabled(habilitado);
}

QString corre(Sesion &sesion, MensajeTemporal *banner, const std::function<Reportes::Diseno()> &diseno,
    const QVariantList &parametros, const OpcionesImpresion &opciones)
{
    QWidget *ventana = banner ? banner->window() : sesion.FrmInicial.data();
    // Runs on success and on failure. An error after the destination question runs it a second
    // time, which only hides and clears again.
    const auto terminaEspera = [&] {
        if (banner)
            banner->hide();
        MensajeBarraEstado(sesion, {});
    };
    try {
        if (banner)
            banner->LeyendaProceso(Mensajes::GenerandoReporte);
        MensajeBarraEstado(sesion, Mensajes::TiempoDeRespuesta);
        if (banner)
            banner->muestraAhora();
        if (opciones.pintaVentana && ventana) {
            ventana->repaint();
            // User input waits in the queue, so a second click cannot start another run inside
            // this one.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        Reportes::Reporte reporte(diseno(), sesion.NombreEntidad, parametros);
        reporte.carga(sesion.conexion());
        terminaEspera();

        const QString destino = DestinoReporte(sesion.prompts(), sesion.Saludo);
        if (destino == Mensajes::Impresora)
            imprime(sesion, reporte);
        else if (destino == Mensajes::Pantalla && sesion.vistaPreviaDeReportes)
            sesion.vistaPreviaDeReportes(reporte, ventana);
        else if (destino == Mensajes::Pantalla)
            FrmVerReporte::muestra(sesion, reporte, ventana);
        // The comparison is the new enabled state: "Cancelar" gives true, "Impresora" false. The
        // QPointer is null if the button was destroyed while the question or the preview was open.
        if (opciones.botonImprimir)
            habilita(opciones.botonImprimir, destino == Mensajes::Cancelar);
        return destino;
    } catch (...) {
        terminaEspera();
        MensajeFallaReporte(sesion.prompts(), NumeroYTextoDelError(std::current_exception()), opciones.fallaSinIcono);
        return {};
    }
}

} // namespace

QString ImprimeReporte(Sesion &sesion, MensajeTemporal *banner, const QString &nombreReporte,
    const QVariantList &parametros, const OpcionesImpresion &opciones)
{
    return corre(
        sesion, banner, [&] { return Reportes::diseno(nombreReporte); }, parametros, opciones);
}

QString ImprimeReporte(Sesion &sesion, MensajeTemporal *banner, const Reportes::Diseno &diseno,
    const QVariantList &parametros, const OpcionesImpresion &opciones)
{
    // The layout is captured by reference, which holds because corre calls the function before it
    // returns.
    return corre(
        sesion, banner, [&] { return diseno; }, parametros, opciones);
}

void MensajeFallaReporte(Prompts &prompts, const QString &numeroYTexto, bool sinIcono)
{
    const QString texto = Mensajes::FallaReporte + QStringLiteral("\r\r") + numeroYTexto;
    if (sinIcono)
        prompts.mensaje(texto, Mensajes::TituloSistema, Prompts::Icono::Ninguno);
    else
        MensajeError(prompts, texto);
}

QString NumeroYTextoDelError(std::exception_ptr error)
{
    try {
        // Rethrowing is the way to recover the type behind the pointer. The two handlers with
        // their own number stay ahead of std::exception; the rest get -1, as in "-1 Error
        // desconocido.".
        std::rethrow_exception(error);
    } catch (const ErrorBD &e) {
        return e.numeroYTexto();
    } catch (const ErrorReporte &e) {
        return e.numeroYTexto();
    } catch (const std::exception &e) {
        return QStringLiteral("-1 ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("-1 Error desconocido.");
    }
}

std::unique_ptr<QPrinter> ImpresoraPredeterminada()
{
    const QPrinterInfo predeterminada = QPrinterInfo::defaultPrinter();
    if (predeterminada.isNull())
        throw ErrorReporte(
            NumeroErrorReporte::Impresora, QStringLiteral("No hay una impresora predeterminada en este equipo."));
    return std::make_unique<QPrinter>(predeterminada, QPrinter::HighResolution);
}
