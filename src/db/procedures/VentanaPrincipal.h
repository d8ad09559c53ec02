#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>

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

struct ParamCambiarContrasenia {
    QString CveUsuario;
    QString ContraseniaActual;
    QString ContraseniaNueva;
};

enum class ResultadoCambioContrasenia { Modificada, ActualIncorrecta };

// Checks the current password (a hash, or the older shifted form) and replaces it by the Argon2id hash of
// the new one; the write runs in one transaction. Writes nothing when the current password does not match. Throws
// ErrorBD (NumeroError::SinResultado) when the user's row is missing or was changed by another workstation meanwhile,
// so that success means exactly one row changed; throws ErrorBD when a statement fails.
ResultadoCambioContrasenia CambiarContrasenia(Conexion &conexion, const ParamCambiarContrasenia &p);

struct ParamGuardarComentario {
    QString Comentario;
    QString NombreUsuario;
    QDateTime FechaEnvio;
};

// Adds one row to Comentario with the text as typed. Throws ErrorBD when the row is not written.
void GuardarComentario(Conexion &conexion, const ParamGuardarComentario &p);
