#pragma once

#include "db/procedures/Acceso.h"

#include <QString>
#include <optional>

class Conexion;

// The writes of the organisation catalogs that the catalog engine does not make itself.

enum class ResultadoArea000 { Creada, YaCreada, AreaInexistente };

// The head office of the area: the internal area "000", "Jefatura", with no one responsible, which routing to
// the area needs. In one transaction, the area's row locked: YaCreada when the area has its "000" already
// (whatever other internal areas it has), AreaInexistente when the area is gone; nothing is written then.
// Throws ErrorBD on any other failure.
ResultadoArea000 CreaAreaInterna000(Conexion &conexion, const QString &cveArea);

// A new area ready to capture: its row (TipoArea, RegsARecuperar and FolioInicial as given), its head office
// "000" "Jefatura" and its option row (not enabled). Iniciales, when empty, are taken from the name: the first
// letter of each word of four letters or more ("DIRECCIÓN DE EDUCACIÓN BÁSICA": "DEB"). One transaction. Throws
// ErrorBD (DatoInvalido) when the key is not one to three digits, the name is empty or too long, the head's name
// is too long, or the area exists already; nothing is written then.
struct AreaNueva {
    QString CveArea; // padded to three digits
    QString Nombre;
    QString Iniciales;
    QString TipoArea = QStringLiteral("NORMAL");
    int RegsARecuperar = 50;
    QString FolioInicial = QStringLiteral("00001");
    // The name of the area's head, written to its head office's NomResponsable; empty leaves it unset.
    QString Titular;
};
// Returns the area's stored key.
QString AgregaArea(Conexion &conexion, const AreaNueva &area);

// The initials the program shows with an area's folios, taken from its name as AgregaArea does.
QString InicialesDe(const QString &nombre);

// The head of the area, as routing by area finds it: the official of the area whose name equals NomResponsable
// of the area's head office "000". Writes the name (trimmed) there, creating the head office when the area made on
// the areas screen has none yet, in one transaction. Throws ErrorBD (DatoInvalido) when the area does not exist
// or the name is empty or longer than an official's name can be; nothing is written then.
struct ResultadoTitular {
    bool jefaturaCreada = false; // the head office "000" did not exist and was created
    bool conFuncionario = false; // an official of the area has that name: routing by area reaches the area
};
ResultadoTitular AsignaTitular(Conexion &conexion, const QString &cveArea, const QString &nombre);

// Whether the area works through its internal areas: the option the login reads into AreaHabilitada
// (TKMSOpcionesGralesPorArea), which makes the follow-up screens take each internal area's own follow-up instead of
// the area's acceptance, response and conclusion. Writes it into the area's OpcionesArea row, adding the row when the
// area has none (an area made on the areas screen); returns what it was before. One transaction, the area's row
// locked. Throws ErrorBD (DatoInvalido) when the area does not exist; nothing is written then.
bool HabilitaAreasInternas(Conexion &conexion, const QString &cveArea, bool habilitado);

// The entity's names, which the login reads (QRVSDatosEntidad) and the letters print, written into the table's one
// row: inserted when there is none, corrected otherwise. Each name trimmed, the entity's in capitals as its screen
// turns typed letters. One transaction. Throws ErrorBD (DatoInvalido) when a name is empty, holds a control character
// or is longer than its box on the entity screen (60, 50 and 50 characters); nothing is written then.
struct DatosEntidadAnotados {
    QRVSDatosEntidadResultado Guardados; // as stored
    std::optional<QRVSDatosEntidadResultado> Anteriores; // nothing: there was no row
};
DatosEntidadAnotados AnotaDatosEntidad(Conexion &conexion, const QRVSDatosEntidadResultado &nombres);
