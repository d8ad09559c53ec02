#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVariant>
#include <optional>

class Conexion;

// What the main window and its utility screens read and write: the menus a role grants, the user's own
// password and the users' comments.

struct ParamMenusOtorgados {
    QString CveUsuario;
};

struct MenusOtorgados {
    // The administrator role "rol01" (letter case included) is granted every menu.
    bool Todos = false;
    // For any other role, the menu control names of its Rol_Opcion rows.
    QSet<QString> Menus;
};

// Reads the user's role again from Usuarios and the menus it grants. A user without a row, or a role
// without rows, is granted nothing. Reads only; throws ErrorBD when a query fails.
MenusOtorgados MenusOtorgadosAlUsuario(Conexion &conexion, const ParamMenusOtorgados &p);

// The user's stored password (its hash, or null when none is stored), read when the change is offered so that
// the change overwrites nothing written since. Reads only; throws ErrorBD (NumeroError::SinResultado) when the
// user has no row.
QVariant ContraseniaGuardada(Conexion &conexion, const QString &CveUsuario);

struct ParamCambiarContrasenia {
    QString CveUsuario;
    QString ContraseniaNueva;
    QVariant ClaveLeida; // what ContraseniaGuardada read
};

// Replaces the user's password by the Argon2id hash of the new one (the empty password included) in one
// transaction, the row locked and compared first with ClaveLeida. Returns the hash now stored (what the next
// change compares with); nothing, writing nothing, when the row no longer holds ClaveLeida (an administrator reset
// the password meanwhile, say). Throws ErrorBD (NumeroError::SinResultado) when no row or more than one changed,
// so that success means exactly the user's row was written; throws ErrorBD when the statement fails.
std::optional<QString> CambiarContrasenia(Conexion &conexion, const ParamCambiarContrasenia &p);

struct ParamGuardarComentario {
    QString Comentario;
    QString NombreUsuario;
    QDateTime FechaEnvio;
};

// Adds one row to Comentario with the text as typed. Throws ErrorBD when the row is not written.
void GuardarComentario(Conexion &conexion, const ParamGuardarComentario &p);
