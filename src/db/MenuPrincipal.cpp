/*
 * Holds the whole menu bar as one constant table in display order and answers lookups over it.
 * Each line is built by a chain of calls on a small builder that fills one entry and then converts
 * to it. The table is made once and never changes, so the pointers to entries handed out by the
 * lookups stay valid for as long as the table does. An entry does not record its title: it belongs
 * to the nearest title before it, so moving a line can move it to another menu.
 */
#include "db/MenuPrincipal.h"

#include <QMetaEnum>
#include <algorithm>

namespace MenuPrincipal {

namespace {

// Builds one line of the menu: a title, an item or a separator, then what differs from the plain case.
class Linea {
public:
    // The entry keeps the pointers it is given, not copies of the text, so callers pass string
    // literals. Whatever is not set here or by a later call in the chain keeps the default of
    // Elemento.
    Linea(Tipo tipo, const char *nombre, const char *caption)
    {
        m_e.tipo = tipo;
        m_e.nombre = nombre;
        m_e.caption = caption;
        // A separator has nothing to grant, so it starts enabled.
        m_e.siempreHabilitado = tipo == Tipo::Separador;
    }
    // An item whose chain lacks this call, such as MnuSalir, leaves the screen empty, so readers
    // must test for a value before using it.
    Linea &abre(Pantalla pantalla, Apertura apertura = Apertura::Modal)
    {
        m_e.pantalla = pantalla;
        m_e.apertura = apertura;
        return *this;
    }
    // Tells apart items that share a screen: MnuSeguimientoAsunto and MnuSeguimientoConsulta both
    // open FrmSeguimientoAsunto and differ in the mode.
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
    // The entry stays in the table, so lookups by name still find it.
    Linea &oculto()
    {
        m_e.oculto = true;
        return *this;
    }
    // Marks this entry alone. A title does not pass it on to its items, so MnuUtilerias and
    // MnuCambiarContrasenia each carry it.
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
    // The order must be above 0, or botones() leaves the item out, and different for each button,
    // because the sort there does not settle ties.
    Linea &boton(int orden, const char *caption, const char *tooltip, const char *icono)
    {
        // The values follow the field order of Boton. The last three have the same type, so
        // swapping them would still compile.
        m_e.boton = {orden, caption, tooltip, icono};
        return *this;
    }
    // Lets a chain stand directly in the table's initializer list. It returns a copy because the
    // temporary builder is gone once the table is built.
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

// The table is built on the first call, and every later call returns the same vector. Captions and
// descriptions are decoded as UTF-8, while names are compared as Latin-1 and so are kept to plain
// ASCII.
const std::vector<Elemento> &elementos()
{
    using A = Apertura;
    using P = Pantalla;
    // clang-format off
    static const std::vector<Elemento> menus = {
        titulo("MnuCatalogos", "&Catálogos"),
        item("MnuLugarDeRecepcion", "L&ugar de Recepción").abre(P::FrmCatLugarDeRecepcion).oculto(),
        item("MnuSuscriptorFrecuente", "&Suscriptores Frecuentes").abre(P::FrmCatSuscriptorFrecuente),
        item("MnuSelecFuncionariosFrec", "Seleccionar Suscriptores F&recuentes").abre(P::FrmSuscriptoresFrecuentes),
        item("MnuAreasInternas", "Areas &Internas").abre(P::FrmCatAreasInternas),
        item("MnuAreas", "&Areas").abre(P::FrmCatAreas),
        item("MnuDependencias", "&Dependencias").abre(P::FrmCatDependencias),
        item("MnuCargosFun", "&Cargos de Funcionarios").abre(P::frmCatCargos),
        item("MnuFuncionarios", "&Funcionarios").abre(P::FrmCatFuncionarios),
        item("MnuCatTipoAsuntos", "Ca&tegorias y Tipos De Asuntos").abre(P::FrmCatCategoriaAsuntos, A::SinModal),
        item("MnuTipoDoctos", "Tipo de &Documentos").abre(P::FrmCatTipoDocto),
        item("MnuOrigenDoctos", "&Origen de Documentos").abre(P::FrmCatOrigenDocto),
        item("MnuMuniLoca", "&Municipios y Localidades").abre(P::FrmCatMunicipios, A::SinModal),
        item("MnuEstadosRep", "&Estados de la República").abre(P::FrmCatEstadosRepublica),
        item("MnuInstrucciones", "&Instrucciones").abre(P::FrmCatInstruccionAsunto),
        item("MnuPrioridades", "&Prioridades").abre(P::FrmCatPrioridadAsunto),
        item("MnuCCTs", "Centros de &Trabajo").abre(P::FrmCatCtba),
        item("MnuPreferencias", "&Preferencias").abre(P::FrmCatPreferencias),
        item("MnuSalir", "&Salir"),
        titulo("MnuProcesos", "&Procesos"),
        item("MnuCapturaAsunto", "&Capturar Asunto").atajo("Ctrl+C").abre(P::FrmRegistro)
            .boton(1, "Captura", "Ctrl+C", "SP_FileDialogNewFolder"),
        item("MnuTurnarAsunto", "&Turnar Asunto").atajo("Ctrl+T").abre(P::FrmTurnarAsunto).enModo(Modo::Turnar)
            .boton(2, "Turnar", "Ctrl+T", "SP_ArrowForward"),
        item("MnuRegistrarAsunto", "Módulo mejorado para Capturar un Asunto (EN PRUEBA)").abre(P::FrmRegistroAsunto)
            .descrito("Capturar un Asunto (EN PRUEBA)"),
        item("MnuModificarDatosDeAsunto", "Módulo mejorado para Modificar Datos Del Asunto (EN PRUEBA)")
            .abre(P::FrmModificaDatosAsunto).descrito("Modificar Datos Del Asunto (EN PRUEBA)"),
        separador("MnuGuion1"),
        item("MnuModificaDatosAsunto", "&Modificar Datos del Asunto").atajo("Ctrl+M").abre(P::FrmModificoDatosAsunto),
        item("MnuAdjuntarArchivo", "A&djuntar Archivo(s)").abre(P::FrmAdjuntarArchivos).oculto(),
        titulo("MnuSeguimiento", "&Seguimiento"),
        item("MnuSeguimientoAsunto", "&Seguimiento del Asunto").atajo("Ctrl+S").abre(P::FrmSeguimientoAsunto)
            .enModo(Modo::Seguimiento).boton(3, "Seguimiento", "Ctrl+S", "SP_FileDialogDetailedView"),
        item("MnuCambiarSegui", "Modificar Datos del Se&guimiento").abre(P::FrmCambiarSeguimiento, A::ModalSinCentrar),
        item("MnuDelegarSeguimiento", "Delegar Seguimiento de Areas E&xternas").atajo("Ctrl+X")
            .abre(P::FrmDelegarSeguimiento).oculto(),
        separador("MnuGuion3"),
        item("MnuFechaEntregaFisica", "&Fecha de Entrega Física").atajo("Ctrl+E").abre(P::FrmEntregaFisica),
        item("MnuClonarSeguimiento", "&Clonar Seguimiento").abre(P::FrmClonarSeguimiento).oculto(),
        item("MnuReestablecerAsunto", "&Reestablecer Asunto").abre(P::FrmReestablecerAsunto, A::ModalSinCentrar),
        item("MnuRecordarFolios", "Recor&datorio De Folios").abre(P::FrmRecordarFolios),
        titulo("MnuConsultas", "&Consultas"),
        item("MnuSeguimientoConsulta", "Segu&imiento").atajo("Ctrl+I").abre(P::FrmSeguimientoAsunto)
            .enModo(Modo::Consulta).descrito("Seguimiento (consulta)")
            .boton(5, "Consulta S.", "Ctrl-I", "SP_FileDialogInfoView"),
        titulo("MnuReportes", "&Reportes"),
        item("MnuReportesFrecuentes", "&Listado De Asuntos Por Día(s)").atajo("Ctrl+R").abre(P::FrmReportesFrecuentes)
            .boton(4, "Reportes", "Ctrl+R", "SP_FileDialogContentsView"),
        item("MnuRepPorFolios", "Listado De Asuntos Por &Folio(s)").atajo("Ctrl+F").abre(P::FrmReportePorFolios),
        item("MnuRepSec", "Correspondencia Para &Acuerdo").abre(P::FrmRepSec).oculto(),
        item("MnuPlantillaAcuerdo", "&Reporte De Asuntos Con Respuesta").abre(P::FrmRepPlantillaAcuerdo),
        item("MnuAsuntosPendyConc", "Asuntos Pendien&tes y Conlcuídos (Areas Internas)").abre(P::FrmAsuntosPendyConc),
        item("MnuConcluidaYSinConcluir", "Corres&pondencia Concluida y Sin Concluir")
            .abre(P::FrmRepConcluidaYSinConcluir),
        titulo("MnuAdministrar", "&Administrar"),
        item("MnuModulos", "&Modulos").abre(P::FrmCatOpciones),
        item("MnuRolOpcion", "&Roles y Opciones").abre(P::FrmCatRoles),
        item("MnuUsuarioRol", "&Usuarios").abre(P::FrmCatUsuarios),
        item("MnuUsuarioOpcion", "Usuario y &Opciones").oculto(),
        item("MnuPanelDeConfig", "&Configuración").abre(P::FrmPanelDeConfig),
        titulo("MnuUtilerias", "Uti&lerías").siempre(),
        item("MnuCambiarContrasenia", "&Cambiar Contraseña De Acceso").abre(P::FrmCambiarContrasenia).siempre(),
        item("MnuGenerarInterYSuscrip", "&Generar Regs. Unicos de Inter. y Suscrip.").abre(P::FrmRegsInterSuscrip)
            .oculto(),
        item("MnuEmailCCPC", "Redactar &EMail con cliente de correo de PC").oculto(),
        item("MnuHotmail", "Ir a Hot&mail").oculto(),
        item("MnuYahoo", "Ir a &Yahoo").oculto(),
        item("MnuTips", "&Tips").atajo("Ctrl+P").abre(P::FrmTips).oculto().siempre(),
        titulo("MnuInterrogacion", "?").siempre(),
        item("MnuAcercaDe", "Acerca de...").abre(P::FrmCreditos).siempre(),
        item("MnuComentario", "&Enviar Comentario ").abre(P::FrmComentario).oculto().siempre(),
    };
    // clang-format on
    return menus;
}

// Scans in table order with an exact, case-sensitive comparison and returns the first match, so a
// repeated name would hide the later entry. Separators are found too.
const Elemento *elemento(const QString &nombre)
{
    for (const Elemento &e : elementos())
        if (nombre == QLatin1String(e.nombre))
            return &e;
    return nullptr;
}

QString nombreDe(Pantalla pantalla)
{
    // The text is the enumerator's own spelling, read from the meta-object that Q_ENUM_NS
    // generates: frmCatCargos keeps its small "f", and renaming an enumerator changes the result.
    // A value outside the enumeration gives an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<Pantalla>().valueToKey(int(pantalla)));
}

std::vector<const Elemento *> botones()
{
    std::vector<const Elemento *> conBoton;
    for (const Elemento &e : elementos())
        if (e.boton.orden > 0)
            conBoton.push_back(&e);
    // Table order is not button order: MnuSeguimientoConsulta, with 5, comes before
    // MnuReportesFrecuentes, with 4.
    std::sort(conBoton.begin(), conBoton.end(),
        [](const Elemento *a, const Elemento *b) { return a->boton.orden < b->boton.orden; });
    return conBoton;
}

// Walks the table remembering the last title passed. For "MnuTurnarAsunto" it passes MnuCatalogos,
// then MnuProcesos, and returns "MnuProcesos" on reaching the item.
QString tituloDe(const QString &nombre)
{
    QString titulo;
    for (const Elemento &e : elementos()) {
        // Titles are tested first and their names never compared with the one sought, so asking
        // for a title runs to the end and gives an empty string.
        if (e.tipo == Tipo::Titulo)
            titulo = QString::fromLatin1(e.nombre);
        else if (nombre == QLatin1String(e.nombre))
            return titulo;
    }
    return {};
}

QString textoDe(const Elemento &elemento)
{
    // Every "&" is removed, so a caption cannot carry one meant to be read. Trimming drops outer
    // spaces: "&Enviar Comentario " becomes "Enviar Comentario".
    return QString::fromUtf8(elemento.caption).remove(QLatin1Char('&')).trimmed();
}

QString descripcionDe(const Elemento &elemento)
{
    // Tests the pointer, not the text: an empty description would be returned as it is.
    if (elemento.descripcion)
        return QString::fromUtf8(elemento.descripcion);
    // The suffix keeps a title distinct from an item with the same text: MnuSeguimiento gives
    // "Seguimiento (menú)", while MnuSeguimientoConsulta, whose caption also reads "Seguimiento",
    // has its own description.
    return elemento.tipo == Tipo::Titulo ? textoDe(elemento) + QStringLiteral(" (menú)") : textoDe(elemento);
}

} // namespace MenuPrincipal
