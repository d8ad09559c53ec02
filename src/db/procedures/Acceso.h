#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

class Conexion;

// The procedures of the start-up gate and the login. Reads run as single statements; the one write (turning a
// legacy stored password into its hash) runs in its own transaction. Failures throw ErrorBD.

// The availability and version gate: the one row of ConfiguracionAcceso, or nothing when there is none.
// Writes nothing.
struct SQWConfiguracionResultado {
    std::optional<bool> Acceso; // null: open
    QString Mensaje1;
    QDateTime FechaUltimaVersion; // invalid when null
    std::optional<int> Criticidad;
};
std::optional<SQWConfiguracionResultado> sp_SQWConfiguracion(Conexion &conexion);
// Writes the last published version's date, its criticality and whether the database may be used into the
// gate row, inserting the row (with an empty notice) when there is none; Mensaje1 is never changed. Only while
// the row still holds the three values the panel showed (`mostrada`, read by sp_SQWConfiguracion; nothing:
// there was no row), which then become the row as written: false, writing nothing, when another workstation
// changed them meanwhile. One transaction; throws ErrorBD.
bool sp_UQWConfiguracion(Conexion &conexion, const QDate &fechaUltimaVersion, int criticidad, bool acceso,
    std::optional<SQWConfiguracionResultado> &mostrada);
// Opens access to the database again (the gate row's Acceso), writing the default gate row when there is none.
void abreAcceso(Conexion &conexion);

// The user whose key equals Usuario exactly (letter case and blanks included), who is not inactive
// (Activo "NO") and whose stored password matches Contrasenia (the password as typed), with the names of
// their area and internal area; nothing otherwise. A matching password still stored in the legacy shifted
// form is replaced by its Argon2id hash, so Clave always returns the stored hash.
struct QRVSDatosUsuarioYAreaParametros {
    QString Usuario;
    QString Contrasenia;
};
struct QRVSDatosUsuarioYAreaResultado {
    QString CveUsuario;
    QString Nombre;
    QString Alias;
    QString CveArea;
    QString CveAreaInt;
    QString ClaveRol;
    QString NombreArea;
    QString FolioInicial;
    QString Iniciales;
    QString NombreAreaInt;
    QString Clave;
    qint16 RegsARecuperar = 0;
};
std::optional<QRVSDatosUsuarioYAreaResultado> QRVSDatosUsuarioYArea(
    Conexion &conexion, const QRVSDatosUsuarioYAreaParametros &parametros);

// The same in two halves, so that the login can check the password (a whole Argon2id hash) apart while it
// reads the rest. UsuarioSinVerificar: the user whose key equals usuario exactly, who is not inactive and has a
// stored password, which is not checked (Clave holds it as stored); writes nothing. GuardaComoHash, only once
// Contrasenias::verifica accepted the typed password: a password still stored in the legacy shifted form is
// replaced by its hash (one transaction) and Clave then holds the hash.
std::optional<QRVSDatosUsuarioYAreaResultado> UsuarioSinVerificar(Conexion &conexion, const QString &usuario);
void GuardaComoHash(Conexion &conexion, QRVSDatosUsuarioYAreaResultado &usuario, const QString &contrasenia);

// The entity's names, or nothing when the entity row is missing. Writes nothing.
struct QRVSDatosEntidadResultado {
    QString NombreTitularEnt;
    QString NombreSecretarioTit;
    QString NombreEntidad;
};
std::optional<QRVSDatosEntidadResultado> QRVSDatosEntidad(Conexion &conexion);

// The area's option; an area without an OpcionesArea row is not enabled. Writes nothing.
struct TKMSOpcionesGralesPorAreaParametros {
    QString CveArea;
};
struct TKMSOpcionesGralesPorAreaResultado {
    bool Habilitado = false;
};
TKMSOpcionesGralesPorAreaResultado TKMSOpcionesGralesPorArea(
    Conexion &conexion, const TKMSOpcionesGralesPorAreaParametros &parametros);

// True when a matter captured by the area carries the day as its reminder date (stored at midnight).
bool ExistenRecordatoriosDelDia(Conexion &conexion, const QString &cveArea, const QDate &dia);
