#pragma once

#include "platform/Reporte.h"

#include <QString>

// The report layouts of the program, found by the name the screens print them by.
namespace Reportes {

// The layout of that name; throws ErrorReporte (ReporteInexistente) when there is none.
Diseno diseno(const QString &nombre);

// The listing of a whole catalog: a title (the screen's grid caption), the query and its columns, no
// parameters, the total of rows at the end.
Diseno listadoDeCatalogo(
    const QString &nombre, const QString &titulo, const QString &consulta, QList<Columna> columnas);

// One function per layout, in the file of its kind in this folder.
Diseno CatCargos();
Diseno CatDependencias();
Diseno CatEstatusAsunto();
Diseno CatInstruccionAsunto();
Diseno CatPrioridadAsunto();
Diseno CatGenero();
Diseno CatOrigenDocto();
Diseno CatTipoDocto();
Diseno CatAnio();
Diseno TKMSRepCatEdosRep();

} // namespace Reportes
