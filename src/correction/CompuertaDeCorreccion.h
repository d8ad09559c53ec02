#pragma once

#include <QString>

// What a matter loaded on a correction screen lets the user do next, by the matter's follow-up status, its
// matter status and the user's role. Statuses and roles are compared exactly. The correction screens apply it
// after every load that found the matter.
struct CompuertaDeCorreccion {
    bool Turnar = false;
    bool DarSeguimiento = false;
    bool DatosAcuerdo = false;
    bool Guardar = true;
    // A routed matter loaded by a routing role: the screen keeps the matter's instruction, priority and
    // indication for the agreement change and moves the focus to the reference.
    bool ConservaAcuerdo = false;
    // The warning to show once the matter is on the screen; empty for none.
    QString Advertencia;
};

// The roles that route matters: "rol01", "rol02" and "rol04".
bool esRolQueTurna(const QString &claveRol);

CompuertaDeCorreccion compuertaDeCorreccion(
    const QString &cveEstatusSegui, const QString &cveEstatusAsunto, const QString &claveRol);
