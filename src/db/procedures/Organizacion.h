#pragma once

#include <QString>

class Conexion;

// The writes of the organisation catalogs that the catalog engine does not make itself.

enum class ResultadoArea000 { Creada, YaCreada, AreaInexistente };

// The head office of the area: the internal area "000", "Jefatura", with no one responsible, which routing to
// the area needs. In one transaction, the area's row locked: YaCreada when the area has its "000" already
// (whatever other internal areas it has), AreaInexistente when the area is gone; nothing is written then.
// Throws ErrorBD on any other failure.
ResultadoArea000 CreaAreaInterna000(Conexion &conexion, const QString &cveArea);
