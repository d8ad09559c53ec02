/*
 * Turns a report name into its layout through a fixed table that pairs names with the functions
 * that build them. The functions live in the other files of the folder and take no arguments,
 * which is why the variants that need a list of matters are called directly instead of being found
 * here.
 */
#include "platform/reportes/Catalogo.h"

#include "platform/ErrorReporte.h"

#include <utility>

namespace Reportes {

namespace {

using Fabrica = Diseno (*)();

// Every layout the program can print: a new report adds its line here.
constexpr std::pair<const char *, Fabrica> Disenos[] = {
    {"TKMRFoliosPorDia", &TKMRFoliosPorDia},
    {"TKMRAsuntosPorArea", &TKMRAsuntosPorArea},
    {"TKMRAsuntosPorAreaYMpio", &TKMRAsuntosPorAreaYMpio},
    {"TKMRAsuntosPorInteresado", &TKMRAsuntosPorInteresado},
    {"TKMRAsuntosPorSuscriptor", &TKMRAsuntosPorSuscriptor},
    {"TKMRRepPorFolios", &TKMRRepPorFolios},
    {"QRVAsuntosPendYConcDateAreasInt", &QRVAsuntosPendYConcDateAreasInt},
    {"QRVAsuntosPendYConcFolioAreasInt", &QRVAsuntosPendYConcFolioAreasInt},
    {"TKMRAsuntosConcluidosYSinConcluir", &TKMRAsuntosConcluidosYSinConcluir},
    {"TKMRAcuerdo", &TKMRAcuerdo},
    {"CatCargos", &CatCargos},
    {"CatDependencias", &CatDependencias},
    {"CatEstatusAsunto", &CatEstatusAsunto},
    {"CatInstruccionAsunto", &CatInstruccionAsunto},
    {"CatPrioridadAsunto", &CatPrioridadAsunto},
    {"CatGenero", &CatGenero},
    {"CatOrigenDocto", &CatOrigenDocto},
    {"CatTipoDocto", &CatTipoDocto},
    {"CatAnio", &CatAnio},
    {"TKMSRepCatEdosRep", &TKMSRepCatEdosRep},
    {"CatCategoriaAsuntos", &CatCategoriaAsuntos},
    {"CatCategoriaTipoAsuntos", &CatCategoriaTipoAsuntos},
    {"CatMunicipios", &CatMunicipios},
    {"CatMunicipiosLocalidades", &CatMunicipiosLocalidades},
    {"CatLugarDeRecepcion", &CatLugarDeRecepcion},
    {"CatUsuarios", &CatUsuarios},
    {"CatRoles", &CatRoles},
    {"CatRolOpcion", &CatRolOpcion},
    {"CatOpciones", &CatOpciones},
    {"CatPreferencias", &CatPreferencias},
    {"CatAreas", &CatAreas},
    {"CatAreasInternas", &CatAreasInternas},
    {"TKMSRepCatFuncionarios", &TKMSRepCatFuncionarios},
    {"CatCCTs", &CatCCTs},
    {"CatSuscriptorFrecuente", &CatSuscriptorFrecuente},
};

} // namespace

// Scans the table in order and runs only the function that matches, so a call yields a freshly
// built layout that the caller may alter without touching later ones.
Diseno diseno(const QString &nombre)
{
    // The comparison is exact and case-sensitive: "catroles" does not find "CatRoles".
    for (const auto &[clave, fabrica] : Disenos)
        if (nombre == QLatin1String(clave))
            return fabrica();
    // Reached by an empty name as well as by an unknown one; the name asked for goes into the
    // message shown.
    throw ErrorReporte(
        NumeroErrorReporte::ReporteInexistente, QStringLiteral("No existe el reporte %1 en el programa.").arg(nombre));
}

} // namespace Reportes
