#pragma once

#include "db/ClaveAsunto.h"
#include "db/procedures/CambioSeguimiento.h"

#include <QString>

class Conexion;

// The writes of an internal area on a matter routed to its area: its own follow-up texts (the complement),
// marking the matter attended for itself, and declining it. Each is one transaction and writes only while the
// internal area is responsible for the matter and has not attended it, and the matter is not concluded;
// otherwise nothing is written and it throws ErrorBD::asuntoModificado. Every failure throws ErrorBD.
//
// When an attended or a decline leaves every remaining responsible internal area attended, the same
// transaction concludes the matter ("CONCLUIDOA", "CONCLUIDO", operation "SC"); a decline that leaves none
// changes nothing more.

// Who writes: the internal area of an area, and the user.
struct AreaInternaQueEscribe {
    ClaveAsunto Clave;
    QString CveArea; // the area that owns the internal area (the user's)
    QString CveAreaInt;
    QString CveUsuario;
};

// TKMUComplementarSeguimiento: the internal area's follow-up texts, operation "CS", also recorded as the
// matter's last operation.
void TKMUComplementarSeguimiento(Conexion &conexion, const AreaInternaQueEscribe &quien, const TextosSeguimiento &t);

// TKMUParaConocimientoEnAreaInt (the matter was only for the area's information, "AC") and
// TKMUActualizarSeguiEnAreaInterna (the area gave its response, "SC"): the internal area's status becomes
// "ATENDIDO".
void TKMUParaConocimientoEnAreaInt(Conexion &conexion, const AreaInternaQueEscribe &quien);
void TKMUActualizarSeguiEnAreaInterna(Conexion &conexion, const AreaInternaQueEscribe &quien);

// TKMUDeclinarSeguimiento: the internal area is no longer responsible (it leaves every pending list); its
// reason is kept in its follow-up and appended, on a line of its own, to the matter's Antecedentes, operation
// "DS" as the matter's last operation. A history that would pass 1500 characters is refused (ErrorBD
// DatoInvalido) and nothing is written.
void TKMUDeclinarSeguimiento(Conexion &conexion, const AreaInternaQueEscribe &quien, const QString &antecedentes);

namespace Mensajes {
inline const QString AtendidoPorTodas
    = QStringLiteral("El asunto ya fué ATENDIDO por todas las áreas involucradas en el asunto");
}
