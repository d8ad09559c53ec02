#include "db/FilasRequeridas.h"

#include "db/Conexion.h"
#include "db/Dominios.h"

namespace {

// clang-format off
std::vector<FilasDeTabla> lista()
{
    return {
        // The matter-status domain and the genders.
        {QStringLiteral("EstatusAsunto"),
         {QStringLiteral("CveEstatusAsunto"), QStringLiteral("Descripcion")},
         {{EstatusAsunto::Capturado, "CAPTURADO, EN ESPERA DE SER TURNADO"},
          {EstatusAsunto::EnTramite, "TURNADO Y EN TRÁMITE"},
          {EstatusAsunto::TramitArea, "RESPUESTA POR CORREGIR O COMPLETAR POR EL ÁREA"},
          {EstatusAsunto::Concluido, "CONCLUIDO"},
          {EstatusAsunto::Atendido, "ATENDIDO POR EL ÁREA INTERNA"}}},
        {QStringLiteral("Genero"),
         {QStringLiteral("CveGenero"), QStringLiteral("Descripcion")},
         {{Valores::GeneroHombre, "HOMBRE"}, {Valores::GeneroMujer, "MUJER"}}},

        // The placeholders of a reserved empty folio and the defaults of the capture lists.
        {QStringLiteral("CategoriaAsuntos"),
         {QStringLiteral("CveCatAsunto"), QStringLiteral("Descripcion")},
         {{Valores::CatAsuntoVacio, "OTROS"}}},
        {QStringLiteral("TipoAsuntos"),
         {QStringLiteral("CveCatAsunto"), QStringLiteral("CveTipoAsunto"), QStringLiteral("Descripcion")},
         {{Valores::CatAsuntoVacio, Valores::TipoAsuntoVacio, "VARIOS"}}, 2},
        {QStringLiteral("TipoDocto"),
         {QStringLiteral("CveTipoDocto"), QStringLiteral("Descripcion"), QStringLiteral("GeneroDocto")},
         {{Valores::TipoDoctoVacio, "OFICIO", "el"}}},
        {QStringLiteral("OrigenDocto"),
         {QStringLiteral("CveOrigenDocto"), QStringLiteral("Descripcion")},
         {{Valores::OrigenDoctoVacio, "OTROS"}}},
        {QStringLiteral("EstadosRepublica"),
         {QStringLiteral("CveEstadoRepublica"), QStringLiteral("Nombre")},
         {{Valores::EstadoLocal, "NORVALIA"}}},
        // The capital, and "no municipality or locality" for interested parties of other states.
        {QStringLiteral("Municipios"),
         {QStringLiteral("CveMunicipio"), QStringLiteral("Nombre")},
         {{Valores::SinMunicipio, "SIN MUNICIPIO"}, {Valores::MunicipioVacio, "NORVALIA DE LOS ÁLAMOS"}}},
        {QStringLiteral("Localidades"),
         {QStringLiteral("CveMunicipio"), QStringLiteral("CveLocalidad"), QStringLiteral("Nombre")},
         {{Valores::SinMunicipio, Valores::SinLocalidad, "SIN LOCALIDAD"},
          {Valores::MunicipioVacio, Valores::LocalidadVacia, "NORVALIA DE LOS ÁLAMOS"}}, 2},

        // Routing: "D" concludes a matter at once, delegation routes with "C", and "1" is the routing screen's
        // default priority.
        {QStringLiteral("InstruccionAsunto"),
         {QStringLiteral("CveInstruccionAsunto"), QStringLiteral("Descripcion")},
         {{Valores::InstruccionDelegacion, "PARA SU ATENCIÓN"},
          {Valores::InstruccionParaConocimiento, "PARA SU CONOCIMIENTO"}}},
        {QStringLiteral("PrioridadAsunto"),
         {QStringLiteral("CvePrioridadAsunto"), QStringLiteral("Descripcion")},
         {{Valores::PrioridadNormal, "NORMAL"}}},

        // The roles with a fixed meaning; the administrator needs no grant to open every menu. Roles and options are
        // seeded for a new office to grant, and deleted as their screens allow.
        {QStringLiteral("Roles"),
         {QStringLiteral("ClaveRol"), QStringLiteral("Descripcion")},
         {{Roles::Administrador, "ADMINISTRADOR DEL SISTEMA"},
          {Roles::Rol02, "TITULAR DE ÁREA"},
          {QStringLiteral("rol03"), "CAPTURISTA DE CORRESPONDENCIA"},
          {Roles::Rol04, "TURNO Y CONTROL DE GESTIÓN"},
          {QStringLiteral("rol05"), "CONSULTA"},
          {Roles::Rol06, "ENLACE DE SEGUIMIENTO"}}, 1, false},

        // Every menu title and item of the main window, which a role can be granted.
        {QStringLiteral("Opciones"),
         {QStringLiteral("Menu"), QStringLiteral("Descripcion")},
         {{"MnuCatalogos", "Catálogos (menú)"},
          {"MnuLugarDeRecepcion", "Lugar de Recepción"},
          {"MnuSuscriptorFrecuente", "Suscriptores Frecuentes"},
          {"MnuSelecFuncionariosFrec", "Seleccionar Suscriptores Frecuentes"},
          {"MnuAreasInternas", "Areas Internas"},
          {"MnuAreas", "Areas"},
          {"MnuDependencias", "Dependencias"},
          {"MnuCargosFun", "Cargos de Funcionarios"},
          {"MnuFuncionarios", "Funcionarios"},
          {"MnuCatTipoAsuntos", "Categorias y Tipos De Asuntos"},
          {"MnuTipoDoctos", "Tipo de Documentos"},
          {"MnuOrigenDoctos", "Origen de Documentos"},
          {"MnuMuniLoca", "Municipios y Localidades"},
          {"MnuEstadosRep", "Estados de la República"},
          {"MnuInstrucciones", "Instrucciones"},
          {"MnuPrioridades", "Prioridades"},
          {"MnuCCTs", "Centros de Trabajo"},
          {"MnuPreferencias", "Preferencias"},
          {"MnuSalir", "Salir"},
          {"MnuProcesos", "Procesos (menú)"},
          {"MnuCapturaAsunto", "Capturar Asunto"},
          {"MnuTurnarAsunto", "Turnar Asunto"},
          {"MnuRegistrarAsunto", "Capturar un Asunto (EN PRUEBA)"},
          {"MnuModificarDatosDeAsunto", "Modificar Datos Del Asunto (EN PRUEBA)"},
          {"MnuModificaDatosAsunto", "Modificar Datos del Asunto"},
          {"MnuAdjuntarArchivo", "Adjuntar Archivo(s)"},
          {"MnuSeguimiento", "Seguimiento (menú)"},
          {"MnuSeguimientoAsunto", "Seguimiento del Asunto"},
          {"MnuCambiarSegui", "Modificar Datos del Seguimiento"},
          {"MnuDelegarSeguimiento", "Delegar Seguimiento de Areas Externas"},
          {"MnuFechaEntregaFisica", "Fecha de Entrega Física"},
          {"MnuClonarSeguimiento", "Clonar Seguimiento"},
          {"MnuReestablecerAsunto", "Reestablecer Asunto"},
          {"MnuRecordarFolios", "Recordatorio De Folios"},
          {"MnuConsultas", "Consultas (menú)"},
          {"MnuSeguimientoConsulta", "Seguimiento (consulta)"},
          {"MnuReportes", "Reportes (menú)"},
          {"MnuReportesFrecuentes", "Listado De Asuntos Por Día(s)"},
          {"MnuRepPorFolios", "Listado De Asuntos Por Folio(s)"},
          {"MnuRepSec", "Correspondencia Para Acuerdo"},
          {"MnuPlantillaAcuerdo", "Reporte De Asuntos Con Respuesta"},
          {"MnuAsuntosPendyConc", "Asuntos Pendientes y Conlcuídos (Areas Internas)"},
          {"MnuConcluidaYSinConcluir", "Correspondencia Concluida y Sin Concluir"},
          {"MnuAdministrar", "Administrar (menú)"},
          {"MnuModulos", "Modulos"},
          {"MnuRolOpcion", "Roles y Opciones"},
          {"MnuUsuarioRol", "Usuarios"},
          {"MnuUsuarioOpcion", "Usuario y Opciones"},
          {"MnuPanelDeConfig", "Configuración"},
          {"MnuUtilerias", "Utilerías (menú)"},
          {"MnuCambiarContrasenia", "Cambiar Contraseña De Acceso"},
          {"MnuGenerarInterYSuscrip", "Generar Regs. Unicos de Inter. y Suscrip."},
          {"MnuEmailCCPC", "Redactar EMail con cliente de correo de PC"},
          {"MnuHotmail", "Ir a Hotmail"},
          {"MnuYahoo", "Ir a Yahoo"},
          {"MnuTips", "Tips"},
          {"MnuInterrogacion", "? (menú)"},
          {"MnuAcercaDe", "Acerca de..."},
          {"MnuComentario", "Enviar Comentario"}}, 1, false},
    };
}
// clang-format on

} // namespace

QString insercion(const FilasDeTabla &tabla)
{
    QStringList marcas;
    for (qsizetype i = 0; i < tabla.columnas.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(tabla.nombre, tabla.columnas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

namespace FilasRequeridas {

const std::vector<FilasDeTabla> &tablas()
{
    static const std::vector<FilasDeTabla> t = lista();
    return t;
}

QStringList claves(const QString &tabla)
{
    QStringList r;
    for (const FilasDeTabla &t : tablas()) {
        if (!t.protegidas || t.nombre.compare(tabla, Qt::CaseInsensitive) != 0)
            continue;
        for (const QVariantList &fila : t.filas) {
            QStringList partes;
            for (int i = 0; i < t.columnasClave; ++i)
                partes << fila.at(i).toString();
            r << partes.join(QLatin1Char('/'));
        }
    }
    return r;
}

int insertaFaltantes(Conexion &conexion, const FilasDeTabla &tabla, const QString &operacion)
{
    // Both backends skip a row whose key is taken, also one another workstation inserts at the same moment.
    const QString sql = insercion(tabla)
        + QStringLiteral(" ON CONFLICT (%1) DO NOTHING")
              .arg(tabla.columnas.mid(0, tabla.columnasClave).join(QStringLiteral(", ")));
    int insertadas = 0;
    for (const QVariantList &fila : tabla.filas)
        insertadas += conexion.ejecuta(sql, fila, operacion);
    return insertadas;
}

int asegura(Conexion &conexion)
{
    return enTransaccion(conexion, [&] {
        int insertadas = 0;
        for (const FilasDeTabla &t : tablas())
            insertadas += insertaFaltantes(
                conexion, t, QStringLiteral("escribir las filas que el programa requiere en %1").arg(t.nombre));
        return insertadas;
    });
}

} // namespace FilasRequeridas
