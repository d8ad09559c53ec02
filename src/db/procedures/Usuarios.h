#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class Conexion;

// The office keeps at least one active user of the administrator role "rol01": only such a user opens every
// menu, the users screen included, so without one nobody could grant anything any more.

// The refusals the users screen shows.
namespace MensajeAdministrador {
inline const QString NoEliminar = QStringLiteral("No es posible eliminar al último usuario activo del rol de"
                                                 " administrador (rol01).");
inline const QString NoCambiar = QStringLiteral("No es posible desactivar ni cambiar de rol al último usuario"
                                                " activo del rol de administrador (rol01).");
} // namespace MensajeAdministrador

// True when the user is active, of role "rol01", and no other active user of that role exists. Reads only;
// throws ErrorBD.
bool EsUltimoAdministrador(Conexion &conexion, const QString &cveUsuario);

// Runs the write (a delete or a correction of a user) in one transaction with the active administrators
// locked, so that two workstations cannot each take away one of the last two; when no active user of "rol01"
// remains afterwards, rolls it back and throws ErrorBD (NumeroError::UltimoAdministrador, texto). Any other
// failure of the write is thrown as it came.
void ConservaUnAdministrador(Conexion &conexion, const QString &texto, const std::function<void()> &escritura);

// A user added from the command line, active, in the area's head office "000".
struct UsuarioNuevo {
    QString CveUsuario;
    QString CveArea;
    QString ClaveRol;
    QString Nombre;
    QString Alias; // the name's first word when empty
    QString Contrasenia;
};

// What the login and the users' table cannot take, said in Spanish naming the limit: an empty key, a key longer
// than the login's box or with blanks, a name or alias longer than its column, a control character anywhere, an
// empty password or one longer than the login's box. Reads nothing; throws ErrorBD (DatoInvalido). With
// `conContrasenia` false the password is not looked at (it is asked for after the other checks).
void RevisaUsuarioNuevo(const UsuarioNuevo &usuario, bool conContrasenia = true);
// Inserts the user, its password hashed, after RevisaUsuarioNuevo, in one transaction with the check that the key
// is free, so that two administrators adding the same key at once both see the same refusal: throws ErrorBD
// (DatoInvalido, `yaExiste`) when the key is taken, also by a concurrent insert. The area, head office and role
// must exist (a foreign key refuses them otherwise).
void AgregaUsuario(Conexion &conexion, const UsuarioNuevo &usuario, const QString &yaExiste);
// The login's boxes and the users' table.
inline constexpr int LargoClaveUsuario = 10;
inline constexpr int LargoContrasenia = 10;
inline constexpr int LargoNombreUsuario = 50;
inline constexpr int LargoAlias = 15;

// The menu options of a role (table Rol_Opcion), as an administrator sets up many roles at once. A menu item is
// reachable only under a granted title, so granting an item grants the title it lies under too. Each runs in
// one transaction and writes nothing when it refuses: throws ErrorBD (DatoInvalido) naming the valid roles when
// the role does not exist, and the valid options, menu by menu, when an option is not in the table Opciones.
struct CambioDeOpciones {
    QStringList cambiadas; // granted or taken away, in the order given
    QStringList titulos; // titles granted with their items
    QStringList sinCambio; // already granted, or not granted to take away
};
CambioDeOpciones OtorgaOpciones(Conexion &conexion, const QString &claveRol, const QStringList &opciones);
CambioDeOpciones RetiraOpciones(Conexion &conexion, const QString &claveRol, const QStringList &opciones);
