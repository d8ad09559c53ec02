#pragma once

#include "platform/Reporte.h"

#include <QString>
#include <QStringList>

// The report layouts of the program, found by the name the screens print them by.
namespace Reportes {

// The layout of that name; throws ErrorReporte (ReporteInexistente) when there is none.
Diseno diseno(const QString &nombre);

// One function per layout, each in its own file of this folder.
Diseno CatCargos();
// Lists of matters (ListadosDeAsuntos.cpp).
Diseno TKMRFoliosPorDia();
Diseno TKMRAsuntosPorArea();
Diseno TKMRAsuntosPorAreaYMpio();
Diseno TKMRAsuntosPorInteresado();
Diseno TKMRAsuntosPorSuscriptor();
Diseno TKMRRepPorFolios();
// The list of exactly these matters ("folio/year", in this order) of the area.
Diseno TKMRRepPorFoliosDe(const QString &cveArea, const QStringList &folios);
Diseno QRVAsuntosPendYConcDateAreasInt();
Diseno QRVAsuntosPendYConcFolioAreasInt();
Diseno TKMRAsuntosConcluidosYSinConcluir();

} // namespace Reportes
