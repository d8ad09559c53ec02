/*
 * Decides from two statuses and a role which buttons a correction screen enables and whether it
 * warns the user. The follow-up status picks one of three cases; the role matters in the first two
 * and the matter status in the last. No control or database is touched here, so the caller applies
 * the result.
 */
#include "correction/CompuertaDeCorreccion.h"

#include "db/Dominios.h"

namespace {

const QString Salto = QStringLiteral("\r");
const QString DobleSalto = QStringLiteral("\r\r");

// A matter past routing: its agreement can only change after a reset, and a concluded one not at all.
QString advertencia(bool concluido)
{
    const QString lineaA = concluido ? QStringLiteral("El asunto YA está CONCLUIDO.")
                                     : QStringLiteral("El asunto YA está en seguimiento.");
    const QString lineaB = concluido
        ? QStringLiteral("YA NO es posible hacerle cambios al asunto, a menos que haga lo siguiente:")
        : QStringLiteral("Puede modificar cualquier dato de esta pantalla pero, si desea realizar cambios al"
                         " acuerdo, es necesario:");
    const QString lineaC = concluido
        ? QStringLiteral("1) Reestablecer el asunto (pero se eliminará todo el seguimiento que ya tiene)")
        : QStringLiteral("1) Reestablecer el asunto (se eliminará todo el seguimiento que ya tiene el asunto)");
    return QStringLiteral("¡Advertencia:! ") + DobleSalto + lineaA + DobleSalto + lineaB + DobleSalto + lineaC + Salto
        + QStringLiteral("2) Turnarlo nuevamente para iniciar desde el principio e") + Salto
        + QStringLiteral(
            "3) Informar a la(s) persona(s) o áreas involucrada(s) en ésta asunto para darle nuevamente seguimiento.");
}

} // namespace

bool esRolQueTurna(const QString &claveRol)
{
    return claveRol == Roles::Administrador || claveRol == Roles::Rol02 || claveRol == Roles::Rol04;
}

CompuertaDeCorreccion compuertaDeCorreccion(
    const QString &cveEstatusSegui, const QString &cveEstatusAsunto, const QString &claveRol)
{
    CompuertaDeCorreccion c;
    const bool turna = esRolQueTurna(claveRol);
    // Guardar keeps its default of true here and in the next case, so a role that does not route
    // can still correct the matter's data.
    if (cveEstatusSegui == EstatusSegui::ParaTurnar) {
        c.Turnar = turna;
    } else if (cveEstatusSegui == EstatusSegui::TurnadoA) {
        c.DarSeguimiento = turna;
        c.DatosAcuerdo = turna;
        c.ConservaAcuerdo = turna;
    } else {
        // A status that is neither of the two above lands here, an empty one included, and
        // follow-up is open whatever the role. A concluded matter cannot be saved; the rest can,
        // with the milder warning.
        const bool concluido = cveEstatusAsunto == EstatusAsunto::Concluido;
        c.DarSeguimiento = true;
        c.Guardar = !concluido;
        c.Advertencia = advertencia(concluido);
    }
    return c;
}
