/*
 * Turns the request for a screen into a modal window over its opener and reports how it closed.
 * The Pantalla value picks the screen, and the parts of the Entrega that it needs go to its
 * constructor. Only CambioDeAcuerdo and CorreccionDeSeguimiento report a result of their own; the
 * other screens come back as SinGuardar, whatever was done in them.
 */
#include "shell/PantallasDelPrograma.h"

#include "app/Generales.h"
#include "app/Sesion.h"
#include "capture/FrmVerArchivosAdjuntos.h"
#include "db/ErrorBD.h"
#include "followup/DialogoCorreccionDeSegui.h"
#include "followup/FrmFoliosATrabajar.h"
#include "followup/FrmSeguimientoAsunto.h"
#include "reports/FrmAsuntosEnTramite.h"
#include "routing/FrmAreasQueTienenDelElAsunto.h"
#include "routing/FrmCambiarSeguimiento.h"
#include "routing/FrmModificarDatosAcuerdo.h"
#include "routing/FrmTurnarAsunto.h"

namespace {

Cierre cambiaAcuerdo(Sesion &sesion, const Entrega &e, QWidget *padre)
{
    // A local object rather than one made inside AbreModal, because its two flags are read after
    // MuestraModal returns.
    FrmModificarDatosAcuerdo cambio(
        sesion, e.Clave, {e.CveInstruccionAsunto, e.CvePrioridadAsunto, e.Indicacion}, padre);
    MuestraModal(sesion, &cambio);
    // A save outranks a modification: when both flags are set the opener gets Guardado.
    if (cambio.DatosAlmacenadosOk())
        return Cierre::Guardado;
    return cambio.AsuntoModificado() ? Cierre::AsuntoModificado : Cierre::SinGuardar;
}

// Opened over the correction screen where the platform puts it, as that screen opened it.
Cierre corrigeSeguimiento(Sesion &sesion, const Entrega &e, QWidget *padre)
{
    // The constructor is inside the try as well, so an ErrorBD thrown while the screen is being
    // built ends in a message and SinGuardar instead of reaching the opener.
    try {
        FrmModificarDatosSegui dialogo(sesion, e.Clave, e.CveEstatusAsunto, padre);
        bool guardado = false;
        // The result is taken from the signal, not from the value of exec. With no context object
        // the lambda runs directly when the signal is emitted, so the flag is already set when
        // exec returns.
        QObject::connect(&dialogo, &FrmModificarDatosSegui::DatosAlmacenados, [&guardado] { guardado = true; });
        dialogo.exec();
        return guardado ? Cierre::Guardado : Cierre::SinGuardar;
    } catch (const ErrorBD &error) {
        MensajeNoSeAbrioLaPantalla(sesion, error);
        return Cierre::SinGuardar;
    }
}

} // namespace

Cierre PantallasDelPrograma::abre(Pantalla pantalla, const Entrega &e, QWidget *padre)
{
    Sesion &s = m_sesion;
    switch (pantalla) {
    case Pantalla::Turnado:
        AbreModal(s, [&] { return new FrmTurnarAsunto(s, padre, e.Clave); });
        break;
    case Pantalla::Seguimiento:
        AbreModal(s, [&] {
            return new FrmSeguimientoAsunto(s, padre, e.Modo, AsuntoEntregado{e.Clave, e.ConsultaInmediata});
        });
        break;
    case Pantalla::CambioDeAcuerdo:
        return cambiaAcuerdo(s, e, padre);
    case Pantalla::CambioDeSeguimiento:
        AbreModal(s, [&] { return new FrmCambiarSeguimiento(s, padre, e.Modo, e.Clave.Folio, e.Clave.Anio); });
        break;
    case Pantalla::CorreccionDeSeguimiento:
        return corrigeSeguimiento(s, e, padre);
    case Pantalla::AgendaDeFolios: {
        // The callback refers to the caller's e, which is valid because the screen is a local that
        // ends with this block. The third part of the key stays empty, since this screen hands
        // back only folio and year.
        FrmFoliosATrabajar agenda(
            s,
            [&e](const QString &folio, const QString &anio) {
                if (e.AlElegirAsunto)
                    e.AlElegirAsunto({folio, anio, {}});
            },
            padre);
        MuestraModal(s, &agenda);
        break;
    }
    case Pantalla::AsuntosEnTramite:
        AbreModal(s, [&] {
            // Unlike the agenda, this screen also gives the area, which becomes the third part of
            // the key.
            return new FrmAsuntosEnTramite(
                s,
                [&e](const QString &folio, const QString &anio, const QString &cveAreaEnt) {
                    if (e.AlElegirAsunto)
                        e.AlElegirAsunto({folio, anio, cveAreaEnt});
                },
                padre);
        });
        break;
    case Pantalla::AreasDelAsunto:
        AbreModal(s, [&] { return new FrmAreasQueTienenDelElAsunto(s, e.Clave, padre); });
        break;
    case Pantalla::ArchivosAdjuntos:
        AbreModal(s, [&] { return new FrmVerArchivosAdjuntos(s, e.Clave, padre); });
        break;
    }
    return Cierre::SinGuardar;
}
