#pragma once

#include "platform/Reporte.h"

#include <QString>

// The report layouts of the program, found by the name the screens print them by.
namespace Reportes {

// The layout of that name; throws ErrorReporte (ReporteInexistente) when there is none.
Diseno diseno(const QString &nombre);

// One function per layout, each in its own file of this folder.
Diseno CatCargos();

} // namespace Reportes
