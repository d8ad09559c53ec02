#include "db/MenuPrincipal.h"

#include <algorithm>

namespace MenuPrincipal {

namespace {

// Builds one line of the menu: a title, an item or a separator, then what differs from the plain case.
class Linea {
public:
    Linea(Tipo tipo, const char *nombre, const char *caption)
    {
        m_e.tipo = tipo;
        m_e.nombre = nombre;
        m_e.caption = caption;
        m_e.siempreHabilitado = tipo == Tipo::Separador;
    }
    Linea &abre(const char *pantalla, Apertura apertura = Apertura::Modal)
    {
        m_e.pantalla = pantalla;
        m_e.apertura = apertura;
        return *this;
    }
    Linea &enModo(Modo modo)
    {
        m_e.modo = modo;
        return *this;
    }
    Linea &atajo(const char *atajo)
    {
        m_e.atajo = atajo;
        return *this;
    }
    Linea &oculto()
    {
        m_e.oculto = true;
        return *this;
    }
    Linea &siempre()
    {
        m_e.siempreHabilitado = true;
        return *this;
    }
    Linea &descrito(const char *descripcion)
    {
        m_e.descripcion = descripcion;
        return *this;
    }
    Linea &boton(int orden, const char *caption, const char *tooltip, const char *icono)
    {
        m_e.boton = {orden, caption, tooltip, icono};
        return *this;
    }
    operator Elemento() const { return m_e; }

private:
    Elemento m_e;
};

Linea titulo(const char *nombre, const char *caption)
{
    return Linea(Tipo::Titulo, nombre, caption);
}

Linea item(const char *nombre, const char *caption)
{
    return Linea(Tipo::Elemento, nombre, caption);
}

Linea separador(const char *nombre)
{
    return Linea(Tipo::Separador, nombre, "-");
}

} // namespace

const std::vector<Elemento> &elementos()
{
    using A = Apertura;
    // clang-format off
    static const std::vector<Elemento> menus = {
        titulo("MnuCatalogos", "&Catálogos"),
        item("MnuLugarDeRecepcion", "L&ugar de Recepción").abre("FrmCatLugarDeRecepcion").oculto(),
        item("MnuSuscriptorFrecuente", "&Suscriptores Frecuentes").abre("FrmCatSuscriptorFrecuente"),
        item("MnuSelecFuncionariosFrec", "Seleccionar Suscriptores F&recuentes").abre("FrmSuscriptoresFrecuentes"),
        item("MnuAreasInternas", "Areas &Internas").abre("FrmCatAreasInternas"),
        item("MnuAreas", "&Areas").abre("FrmCatAreas"),
        item("MnuDependencias", "&Dependencias").abre("FrmCatDependencias"),
        item("MnuCargosFun", "&Cargos de Funcionarios").abre("frmCatCargos"),
        item("MnuFuncionarios", "&Funcionarios").abre("FrmCatFuncionarios"),
        item("MnuCatTipoAsuntos", "Ca&tegorias y Tipos De Asuntos").abre("FrmCatCategoriaAsuntos", A::SinModal),
        item("MnuTipoDoctos", "Tipo de &Documentos").abre("FrmCatTipoDocto"),
        item("MnuOrigenDoctos", "&Origen de Documentos").abre("FrmCatOrigenDocto"),
        item("MnuMuniLoca", "&Municipios y Localidades").abre("FrmCatMunicipios", A::SinModal),
        item("MnuEstadosRep", "&Estados de la República").abre("FrmCatEstadosRepublica"),
        item("MnuInstrucciones", "&Instrucciones").abre("FrmCatInstruccionAsunto"),
        item("MnuPrioridades", "&Prioridades").abre("FrmCatPrioridadAsunto"),
        item("MnuCCTs", "Centros de &Trabajo").abre("FrmCatCtba"),
        item("MnuPreferencias", "&Preferencias").abre("FrmCatPreferencias"),
        item("MnuSalir", "&Salir"),
        titulo("MnuProcesos", "&Procesos"),
        item("MnuCapturaAsunto", "&Capturar Asunto").atajo("Ctrl+C").abre("FrmRegistro")
            .boton(1, "Captura", "Ctrl+C", "SP_FileDialogNewFolder"),
        item("MnuTurnarAsunto", "&Turnar Asunto").atajo("Ctrl+T").abre("FrmTurnarAsunto").enModo(Modo::Turnar)
            .boton(2, "Turnar", "Ctrl+T", "SP_ArrowForward"),
        item("MnuRegistrarAsunto", "Módulo mejorado para Capturar un Asunto (EN PRUEBA)").abre("FrmRegistroAsunto")
            .descrito("Capturar un Asunto (EN PRUEBA)"),
        item("MnuModificarDatosDeAsunto", "Módulo mejorado para Modificar Datos Del Asunto (EN PRUEBA)")
            .abre("FrmModificaDatosAsunto").descrito("Modificar Datos Del Asunto (EN PRUEBA)"),
        separador("MnuGuion1"),
        item("MnuModificaDatosAsunto", "&Modificar Datos del Asunto").atajo("Ctrl+M").abre("FrmModificoDatosAsunto"),
        item("MnuAdjuntarArchivo", "A&djuntar Archivo(s)").abre("FrmAdjuntarArchivos").oculto(),
        titulo("MnuSeguimiento", "&Seguimiento"),
        item("MnuSeguimientoAsunto", "&Seguimiento del Asunto").atajo("Ctrl+S").abre("FrmSeguimientoAsunto")
            .enModo(Modo::Seguimiento).boton(3, "Seguimiento", "Ctrl+S", "SP_FileDialogDetailedView"),
        item("MnuCambiarSegui", "Modificar Datos del Se&guimiento").abre("FrmCambiarSeguimiento", A::ModalSinCentrar),
        item("MnuDelegarSeguimiento", "Delegar Seguimiento de Areas E&xternas").atajo("Ctrl+X")
            .abre("FrmDelegarSeguimiento").oculto(),
        separador("MnuGuion3"),
        item("MnuFechaEntregaFisica", "&Fecha de Entrega Física").atajo("Ctrl+E").abre("FrmEntregaFisica"),
        item("MnuClonarSeguimiento", "&Clonar Seguimiento").abre("FrmClonarSeguimiento").oculto(),
        item("MnuReestablecerAsunto", "&Reestablecer Asunto").abre("FrmReestablecerAsunto", A::ModalSinCentrar),
        item("MnuRecordarFolios", "Recor&datorio De Folios").abre("FrmRecordarFolios"),
        titulo("MnuConsultas", "&Consultas"),
        item("MnuSeguimientoConsulta", "Segu&imiento").atajo("Ctrl+I").abre("FrmSeguimientoAsunto")
            .enModo(Modo::Consulta).descrito("Seguimiento (consulta)")
            .boton(5, "Consulta S.", "Ctrl-I", "SP_FileDialogInfoView"),
        titulo("MnuReportes", "&Reportes"),
        item("MnuReportesFrecuentes", "&Listado De Asuntos Por Día(s)").atajo("Ctrl+R").abre("FrmReportesFrecuentes")
            .boton(4, "Reportes", "Ctrl+R", "SP_FileDialogContentsView"),
        item("MnuRepPorFolios", "Listado De Asuntos Por &Folio(s)").atajo("Ctrl+F").abre("FrmReportePorFolios"),
        item("MnuRepSec", "Correspondencia Para &Acuerdo").abre("FrmRepSec").oculto(),
        item("MnuPlantillaAcuerdo", "&Reporte De Asuntos Con Respuesta").abre("FrmRepPlantillaAcuerdo"),
        item("MnuAsuntosPendyConc", "Asuntos Pendien&tes y Conlcuídos (Areas Internas)").abre("FrmAsuntosPendyConc"),
        item("MnuConcluidaYSinConcluir", "Corres&pondencia Concluida y Sin Concluir")
            .abre("FrmRepConcluidaYSinConcluir"),
        titulo("MnuAdministrar", "&Administrar"),
        item("MnuModulos", "&Modulos").abre("FrmCatOpciones"),
        item("MnuRolOpcion", "&Roles y Opciones").abre("FrmCatRoles"),
        item("MnuUsuarioRol", "&Usuarios").abre("FrmCatUsuarios"),
        item("MnuUsuarioOpcion", "Usuario y &Opciones").oculto(),
        item("MnuPanelDeConfig", "&Configuración").abre("FrmPanelDeConfig"),
        titulo("MnuUtilerias", "Uti&lerías").siempre(),
        item("MnuCambiarContrasenia", "&Cambiar Contraseña De Acceso").abre("FrmCambiarContrasenia").siempre(),
        item("MnuGenerarInterYSuscrip", "&Generar Regs. Unicos de Inter. y Suscrip.").abre("FrmRegsInterSuscrip")
            .oculto(),
        item("MnuEmailCCPC", "Redactar &EMail con cliente de correo de PC").oculto(),
        item("MnuHotmail", "Ir a Hot&mail").oculto(),
        item("MnuYahoo", "Ir a &Yahoo").oculto(),
        item("MnuTips", "&Tips").atajo("Ctrl+P").abre("FrmTips").oculto().siempre(),
        titulo("MnuInterrogacion", "?").siempre(),
        item("MnuAcercaDe", "Acerca de...").abre("FrmCreditos").siempre(),
        item("MnuComentario", "&Enviar Comentario ").abre("FrmComentario").oculto().siempre(),
    };
    // clang-format on
    return menus;
}

const Elemento *elemento(const QString &nombre)
{
    for (const Elemento &e : elementos())
        if (nombre == QLatin1String(e.nombre))
            return &e;
    return nullptr;
}

std::vector<const Elemento *> botones()
{
    std::vector<const Elemento *> conBoton;
    for (const Elemento &e : elementos())
        if (e.boton.orden > 0)
            conBoton.push_back(&e);
    std::sort(conBoton.begin(), conBoton.end(),
        [](const Elemento *a, const Elemento *b) { return a->boton.orden < b->boton.orden; });
    return conBoton;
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

QString descripcionDe(const Elemento &elemento)
{
    if (elemento.descripcion)
        return QString::fromUtf8(elemento.descripcion);
    return elemento.tipo == Tipo::Titulo ? textoDe(elemento) + QStringLiteral(" (menú)") : textoDe(elemento);
}

} // namespace MenuPrincipal
