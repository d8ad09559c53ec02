#pragma once

#include "db/ClaveAsunto.h"
#include "platform/Reporte.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The report layouts of the program, found by the name the screens print them by.
namespace Reportes {

// The layout of that name; throws ErrorReporte (ReporteInexistente) when there is none.
Diseno diseno(const QString &nombre);

// The listing of a whole catalog: a title (the screen's grid caption), the query and its columns, no
// parameters, the total of rows at the end.
Diseno listadoDeCatalogo(
    const QString &nombre, const QString &titulo, const QString &consulta, QList<Columna> columnas);

// One function per layout, in the file of its kind in this folder.
// Lists of matters (ListadosDeAsuntos.cpp).
Diseno TKMRFoliosPorDia();
Diseno TKMRAsuntosPorArea();
Diseno TKMRAsuntosPorAreaYMpio();
Diseno TKMRAsuntosPorInteresado();
Diseno TKMRAsuntosPorSuscriptor();
Diseno TKMRRepPorFolios();
// The list of these matters ("folio/year", in this order, each of its own year) of the area, those of them that
// were captured by the user (any user when empty) from the first day to the last one (any day when the first is
// null), as FoliosCapturados lists them.
Diseno TKMRRepPorFoliosDe(
    const QString &cveArea, const QString &usuario, const QDate &desde, const QDate &hasta, const QStringList &folios);
Diseno QRVAsuntosPendYConcDateAreasInt();
Diseno QRVAsuntosPendYConcFolioAreasInt();
Diseno TKMRAsuntosConcluidosYSinConcluir();
// The agreement report (Acuerdo.cpp): one page per matter, the routing sheet of a single one.
Diseno TKMRAcuerdo();
// The same over exactly these matters (the scratch rows of the connection's session).
Diseno TKMRAcuerdoDe(const QList<ClaveAsunto> &claves);
// Catalog listings.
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
Diseno CatCategoriaAsuntos();
Diseno CatCategoriaTipoAsuntos();
Diseno CatMunicipios();
Diseno CatMunicipiosLocalidades();
Diseno CatLugarDeRecepcion();
Diseno CatUsuarios();
Diseno CatRoles();
Diseno CatRolOpcion();
Diseno CatOpciones();
Diseno CatPreferencias();
// Organisation listings (Organizacion.cpp); the internal areas and the subscribers of one area, given first.
Diseno CatAreas();
Diseno CatAreasInternas();
Diseno TKMSRepCatFuncionarios();
Diseno CatCCTs();
Diseno CatSuscriptorFrecuente();

} // namespace Reportes
