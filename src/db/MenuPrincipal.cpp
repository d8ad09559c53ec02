#include "db/MenuPrincipal.h"

namespace MenuPrincipal {

namespace {
constexpr bool Oculto = true;
}

const std::vector<Elemento> &elementos()
{
    // clang-format off
    static const std::vector<Elemento> menus = {
        {Tipo::Titulo, "MnuCatalogos", "&Catálogos"},
        {Tipo::Elemento, "MnuLugarDeRecepcion", "L&ugar de Recepción", "", Oculto},
        {Tipo::Elemento, "MnuSuscriptorFrecuente", "&Suscriptores Frecuentes"},
        {Tipo::Elemento, "MnuSelecFuncionariosFrec", "Seleccionar Suscriptores F&recuentes"},
        {Tipo::Elemento, "MnuAreasInternas", "Areas &Internas"},
        {Tipo::Elemento, "MnuAreas", "&Areas"},
        {Tipo::Elemento, "MnuDependencias", "&Dependencias"},
        {Tipo::Elemento, "MnuCargosFun", "&Cargos de Funcionarios"},
        {Tipo::Elemento, "MnuFuncionarios", "&Funcionarios"},
        {Tipo::Elemento, "MnuCatTipoAsuntos", "Ca&tegorias y Tipos De Asuntos"},
        {Tipo::Elemento, "MnuTipoDoctos", "Tipo de &Documentos"},
        {Tipo::Elemento, "MnuOrigenDoctos", "&Origen de Documentos"},
        {Tipo::Elemento, "MnuMuniLoca", "&Municipios y Localidades"},
        {Tipo::Elemento, "MnuEstadosRep", "&Estados de la República"},
        {Tipo::Elemento, "MnuInstrucciones", "&Instrucciones"},
        {Tipo::Elemento, "MnuPrioridades", "&Prioridades"},
        {Tipo::Elemento, "MnuCCTs", "Centros de &Trabajo"},
        {Tipo::Elemento, "MnuPreferencias", "&Preferencias"},
        {Tipo::Elemento, "MnuSalir", "&Salir"},
        {Tipo::Titulo, "MnuProcesos", "&Procesos"},
        {Tipo::Elemento, "MnuCapturaAsunto", "&Capturar Asunto", "Ctrl+C"},
        {Tipo::Elemento, "MnuTurnarAsunto", "&Turnar Asunto", "Ctrl+T"},
        {Tipo::Elemento, "MnuRegistrarAsunto", "Módulo mejorado para Capturar un Asunto (EN PRUEBA)"},
        {Tipo::Elemento, "MnuModificarDatosDeAsunto", "Módulo mejorado para Modificar Datos Del Asunto (EN PRUEBA)"},
        {Tipo::Separador, "MnuGuion1", "-"},
        {Tipo::Elemento, "MnuModificaDatosAsunto", "&Modificar Datos del Asunto", "Ctrl+M"},
        {Tipo::Elemento, "MnuAdjuntarArchivo", "A&djuntar Archivo(s)", "", Oculto},
        {Tipo::Titulo, "MnuSeguimiento", "&Seguimiento"},
        {Tipo::Elemento, "MnuSeguimientoAsunto", "&Seguimiento del Asunto", "Ctrl+S"},
        {Tipo::Elemento, "MnuCambiarSegui", "Modificar Datos del Se&guimiento"},
        {Tipo::Elemento, "MnuDelegarSeguimiento", "Delegar Seguimiento de Areas E&xternas", "Ctrl+X", Oculto},
        {Tipo::Separador, "MnuGuion3", "-"},
        {Tipo::Elemento, "MnuFechaEntregaFisica", "&Fecha de Entrega Física", "Ctrl+E"},
        {Tipo::Elemento, "MnuClonarSeguimiento", "&Clonar Seguimiento", "", Oculto},
        {Tipo::Elemento, "MnuReestablecerAsunto", "&Reestablecer Asunto"},
        {Tipo::Elemento, "MnuRecordarFolios", "Recor&datorio De Folios"},
        {Tipo::Titulo, "MnuConsultas", "&Consultas"},
        {Tipo::Elemento, "MnuSeguimientoConsulta", "Segu&imiento", "Ctrl+I"},
        {Tipo::Titulo, "MnuReportes", "&Reportes"},
        {Tipo::Elemento, "MnuReportesFrecuentes", "&Listado De Asuntos Por Día(s)", "Ctrl+R"},
        {Tipo::Elemento, "MnuRepPorFolios", "Listado De Asuntos Por &Folio(s)", "Ctrl+F"},
        {Tipo::Elemento, "MnuRepSec", "Correspondencia Para &Acuerdo", "", Oculto},
        {Tipo::Elemento, "MnuPlantillaAcuerdo", "&Reporte De Asuntos Con Respuesta"},
        {Tipo::Elemento, "MnuAsuntosPendyConc", "Asuntos Pendien&tes y Conlcuídos (Areas Internas)"},
        {Tipo::Elemento, "MnuConcluidaYSinConcluir", "Corres&pondencia Concluida y Sin Concluir"},
        {Tipo::Titulo, "MnuAdministrar", "&Administrar"},
        {Tipo::Elemento, "MnuModulos", "&Modulos"},
        {Tipo::Elemento, "MnuRolOpcion", "&Roles y Opciones"},
        {Tipo::Elemento, "MnuUsuarioRol", "&Usuarios"},
        {Tipo::Elemento, "MnuUsuarioOpcion", "Usuario y &Opciones", "", Oculto},
        {Tipo::Elemento, "MnuPanelDeConfig", "&Configuración"},
        {Tipo::Titulo, "MnuUtilerias", "Uti&lerías"},
        {Tipo::Elemento, "MnuCambiarContrasenia", "&Cambiar Contraseña De Acceso"},
        {Tipo::Elemento, "MnuGenerarInterYSuscrip", "&Generar Regs. Unicos de Inter. y Suscrip.", "", Oculto},
        {Tipo::Elemento, "MnuEmailCCPC", "Redactar &EMail con cliente de correo de PC", "", Oculto},
        {Tipo::Elemento, "MnuHotmail", "Ir a Hot&mail", "", Oculto},
        {Tipo::Elemento, "MnuYahoo", "Ir a &Yahoo", "", Oculto},
        {Tipo::Elemento, "MnuTips", "&Tips", "Ctrl+P", Oculto},
        {Tipo::Titulo, "MnuInterrogacion", "?"},
        {Tipo::Elemento, "MnuAcercaDe", "Acerca de..."},
        {Tipo::Elemento, "MnuComentario", "&Enviar Comentario ", "", Oculto},
    };
    // clang-format on
    return menus;
}

QString tituloDe(const QString &nombre)
{
    QString titulo;
    for (const Elemento &e : elementos()) {
        if (e.tipo == Tipo::Titulo)
            titulo = QString::fromLatin1(e.nombre);
        else if (nombre == QLatin1String(e.nombre))
            return titulo;
    }
    return {};
}

QString textoDe(const Elemento &elemento)
{
    return QString::fromUtf8(elemento.caption).remove(QLatin1Char('&')).trimmed();
}

} // namespace MenuPrincipal
