#pragma once

#include <QString>
#include <QStringList>

// The coded values stored in the matter table and its catalogs, compared exactly as written here.

namespace EstatusSegui {
inline const QString ParaTurnar = QStringLiteral("PARATURNAR");
inline const QString TurnadoA = QStringLiteral("TURNADOA");
inline const QString Aceptado = QStringLiteral("ACEPTADO");
inline const QString ConRespuesta = QStringLiteral("CONRESPUESTA");
inline const QString ConcluidoA = QStringLiteral("CONCLUIDOA");
inline const QString ConcluidoC = QStringLiteral("CONCLUIDOC");
inline const QString ConcluidoS = QStringLiteral("CONCLUIDOS");
inline const QString Seguimiento = QStringLiteral("SEGUIMIENTO");
} // namespace EstatusSegui

namespace EstatusAsunto {
inline const QString Capturado = QStringLiteral("CAPTURADO");
inline const QString EnTramite = QStringLiteral("ENTRAMITE");
inline const QString TramitArea = QStringLiteral("TRAMITAREA");
inline const QString Concluido = QStringLiteral("CONCLUIDO");
inline const QString Atendido = QStringLiteral("ATENDIDO");
} // namespace EstatusAsunto

namespace TipoOperacion {
inline const QString Captura = QStringLiteral("AC"); // capture, empty-folio reservation
inline const QString ParaConocimiento = QStringLiteral("AC"); // conclusion for information only
inline const QString Turnado = QStringLiteral("AT"); // routing
inline const QString DevueltoAlArea = QStringLiteral("AT"); // response sent back for correction
inline const QString CambioAcuerdo = QStringLiteral("CD");
inline const QString CambioSeguimiento = QStringLiteral("MS");
inline const QString Clonado = QStringLiteral("CL");
inline const QString Aceptacion = QStringLiteral("AA");
inline const QString Rechazo = QStringLiteral("AR");
inline const QString Respuesta = QStringLiteral("NR");
inline const QString Conclusion = QStringLiteral("SC");
inline const QString Declinacion = QStringLiteral("DS");
inline const QString Complemento = QStringLiteral("CS");
inline const QString CorreccionSeguimiento = QStringLiteral("CC");
inline const QString CambioDatosAsunto = QStringLiteral("MA");
inline const QString Reestablecido = QStringLiteral("RA");
inline const QString Returno = QStringLiteral("RA");
} // namespace TipoOperacion

namespace MensajeSegui {
inline const QString Captura = QStringLiteral("Asunto en espera de ser turnado para darle seguimiento.");
inline const QString Turnado
    = QStringLiteral("Es necesaria su apreciable colaboración para darle seguimiento a este asunto.");
inline const QString ParaConocimiento = QStringLiteral("El asunto ha sido concluído por ser solo para conocimiento.");
inline const QString Aceptacion = QStringLiteral("El asunto ha sido aceptado para su seguimiento.");
inline const QString Rechazo = QStringLiteral("El asunto ha sido rechazado y deberá ser turnarnado nuevamente.");
inline const QString Respuesta = QStringLiteral("El asunto tiene una respuesta.");
inline const QString Conclusion = QStringLiteral("El asunto ha sido concluído.");
inline const QString Reestablecido = QStringLiteral("Asunto en espera de ser turnado.");
// The older follow-up screens store messages of their own.
inline const QString AceptacionLegado = QStringLiteral("El asunto ha sido aceptado por el área y esta en atención.");
inline const QString RechazoLegado
    = QStringLiteral("El asunto ha sido rechazado y en espera de ser turnado nuevamente.");
inline const QString RespuestaLegado = QStringLiteral("El asunto tiene una respuesta por parte del área y la está"
                                                      " evaluando el área que le turnó el asunto.");
inline const QString ConclusionLegado = QStringLiteral("El asunto ha quedado cerrado y concluído correctamente.");
inline const QString ConclusionSP = QStringLiteral("El asunto ha sido concluido por la Secretaría Particular.");
inline const QString ReturnoSP = QStringLiteral("La Secretaría Particular le ha turnado el asunto para su atención.");
inline const QString TramiteArea
    = QStringLiteral("El asunto tiene una respuesta pero es necesario corregirla o complementarla.");
} // namespace MensajeSegui

namespace AsuntoAceptado {
inline const QString SinRespuesta = QStringLiteral("  ");
inline const QString Si = QStringLiteral("SI");
inline const QString No = QStringLiteral("NO");
} // namespace AsuntoAceptado

namespace TipoDeRespuesta {
inline const QString Favorable = QStringLiteral("Favorable");
inline const QString NoFavorable = QStringLiteral("No Favorable");
inline const QString ParcialFavorable = QStringLiteral("Parcial Favora");
inline const QString NoAplica = QStringLiteral("No Aplica");
// Every kind, in the order of the lists that offer them.
inline const QStringList Todos = {Favorable, NoFavorable, ParcialFavorable, NoAplica};
} // namespace TipoDeRespuesta

namespace Valores {
inline const QString Si = QStringLiteral("SI");
inline const QString No = QStringLiteral("NO");
inline const QString SinReferencia = QStringLiteral("S/R");
inline const QString EstadoLocal = QStringLiteral("KX");
inline const QString SinMunicipio = QStringLiteral("000");
inline const QString SinLocalidad = QStringLiteral("0000");
inline const QString AreaIntJefatura = QStringLiteral("000");
inline const QString NombreJefatura = QStringLiteral("Jefatura");
inline const QString InstruccionParaConocimiento = QStringLiteral("D");
// The instruction a delegation records with each internal area (it has no instruction field of its own).
inline const QString InstruccionDelegacion = QStringLiteral("C");
// The routing screen's default priority.
inline const QString PrioridadNormal = QStringLiteral("1");
inline const QString GeneroHombre = QStringLiteral("H");
inline const QString GeneroMujer = QStringLiteral("M");
inline const QString TipoAreaNormal = QStringLiteral("NORMAL");
inline const QString TipoAreaSP = QStringLiteral("SP");
// Placeholders of a reserved empty folio, also the defaults of the category and type lists.
inline const QString CatAsuntoVacio = QStringLiteral("06");
inline const QString TipoAsuntoVacio = QStringLiteral("07");
inline const QString TipoDoctoVacio = QStringLiteral("02");
inline const QString OrigenDoctoVacio = QStringLiteral("26");
inline const QString MunicipioVacio = QStringLiteral("087");
inline const QString LocalidadVacia = QStringLiteral("0001");
} // namespace Valores

namespace Roles {
inline const QString Administrador = QStringLiteral("rol01");
inline const QString Rol02 = QStringLiteral("rol02");
inline const QString Rol04 = QStringLiteral("rol04");
inline const QString Rol06 = QStringLiteral("rol06");
} // namespace Roles

// Which write leaves a matter in which status: the start-and-end table of every status-changing write.
struct TransicionEstatus {
    const char *operacion; // what the write is
    QString estatusSegui; // empty: not written
    QString estatusAsunto; // empty: not written
    QString tipoOperacion;
    QString asuntoAceptado; // empty: not written
    QString mensajeSegui; // empty: not written
};

namespace Transiciones {
inline const TransicionEstatus Captura{"captura", EstatusSegui::ParaTurnar, EstatusAsunto::Capturado,
    TipoOperacion::Captura, AsuntoAceptado::SinRespuesta, MensajeSegui::Captura};
inline const TransicionEstatus Turnado{"turnado", EstatusSegui::TurnadoA, EstatusAsunto::EnTramite,
    TipoOperacion::Turnado, AsuntoAceptado::SinRespuesta, MensajeSegui::Turnado};
inline const TransicionEstatus ParaConocimiento{"para conocimiento", EstatusSegui::ConcluidoC, EstatusAsunto::Concluido,
    TipoOperacion::ParaConocimiento, {}, MensajeSegui::ParaConocimiento};
inline const TransicionEstatus Aceptacion{"aceptación", EstatusSegui::Aceptado, EstatusAsunto::EnTramite,
    TipoOperacion::Aceptacion, AsuntoAceptado::Si, MensajeSegui::Aceptacion};
inline const TransicionEstatus Rechazo{"rechazo", EstatusSegui::ParaTurnar, EstatusAsunto::Capturado,
    TipoOperacion::Rechazo, AsuntoAceptado::No, MensajeSegui::Rechazo};
inline const TransicionEstatus Respuesta{"respuesta", EstatusSegui::ConRespuesta, EstatusAsunto::EnTramite,
    TipoOperacion::Respuesta, {}, MensajeSegui::Respuesta};
inline const TransicionEstatus Conclusion{"conclusión", EstatusSegui::ConcluidoA, EstatusAsunto::Concluido,
    TipoOperacion::Conclusion, {}, MensajeSegui::Conclusion};
// A matter concluded for information only taken back to where a routing leaves it, to be followed up by hand.
inline const TransicionEstatus Reactivacion{"reactivación", EstatusSegui::TurnadoA, EstatusAsunto::EnTramite,
    TipoOperacion::Turnado, AsuntoAceptado::SinRespuesta, MensajeSegui::Turnado};
inline const TransicionEstatus Reestablecido{"reestablecido", EstatusSegui::ParaTurnar, EstatusAsunto::Capturado,
    TipoOperacion::Reestablecido, AsuntoAceptado::SinRespuesta, MensajeSegui::Reestablecido};

// The older follow-up screens: acceptance and rejection both recorded as "AR" with the matter in process, the
// response evaluated by the routing area, the special area's conclusion and re-routing, and the request to
// correct a response.
inline const TransicionEstatus AceptacionLegado{"aceptación", EstatusSegui::Aceptado, EstatusAsunto::EnTramite,
    TipoOperacion::Rechazo, AsuntoAceptado::Si, MensajeSegui::AceptacionLegado};
inline const TransicionEstatus RechazoLegado{"rechazo", EstatusSegui::ParaTurnar, EstatusAsunto::EnTramite,
    TipoOperacion::Rechazo, AsuntoAceptado::No, MensajeSegui::RechazoLegado};
inline const TransicionEstatus RespuestaLegado{"respuesta", EstatusSegui::ConRespuesta, EstatusAsunto::EnTramite,
    TipoOperacion::Respuesta, {}, MensajeSegui::RespuestaLegado};
inline const TransicionEstatus ConclusionLegado{"conclusión", EstatusSegui::ConcluidoA, EstatusAsunto::Concluido,
    TipoOperacion::Conclusion, {}, MensajeSegui::ConclusionLegado};
inline const TransicionEstatus ConclusionSP{"conclusión SP", EstatusSegui::ConcluidoS, EstatusAsunto::Concluido,
    TipoOperacion::Conclusion, {}, MensajeSegui::ConclusionSP};
inline const TransicionEstatus ReturnoSP{"returno", EstatusSegui::TurnadoA, {}, TipoOperacion::Returno,
    AsuntoAceptado::SinRespuesta, MensajeSegui::ReturnoSP};
inline const TransicionEstatus TramiteArea{"corrección de respuesta", EstatusSegui::ConRespuesta,
    EstatusAsunto::TramitArea, TipoOperacion::Turnado, {}, MensajeSegui::TramiteArea};
// A concluded matter taken back to its response (or, concluded by the special area without one, to where it
// stood), with the legacy response message.
inline const TransicionEstatus ReactivacionLegado{"reactivación", EstatusSegui::ConRespuesta, EstatusAsunto::EnTramite,
    TipoOperacion::Turnado, {}, MensajeSegui::RespuestaLegado};
} // namespace Transiciones
