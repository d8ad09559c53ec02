#pragma once

#include "db/ModoSeguimiento.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

// The main window's menu bar, described once, in order: each title followed by its items and separators. The
// names are the menu options that roles are granted (table Opciones, whose rows "velta-admin init" writes from
// this list); the main window builds its menus, its toolbar and its role gate from it, and the grants of a role
// follow it to the title an item lies under. A new item is one line here and, when it opens a screen, its line in
// PantallasDelMenu (tests/shell/PantallasEnLaptopTest.cpp), which checks that screen on the small desktops and
// fails while the item is missing there; an item that opens a screen the menu did not open before also adds the
// screen to Pantalla below and its case to the shell's FrmInicial.cpp.
namespace MenuPrincipal {
Q_NAMESPACE

// The screens the menu opens, each named as its class (the shell makes it from that name) and as the object name
// it gives itself (the main window's tests open each item and check it). A menu line names one of these, so that
// it cannot name a screen that does not exist; the shell's build fails on one it cannot make.
enum class Pantalla {
    FrmCatLugarDeRecepcion,
    FrmCatSuscriptorFrecuente,
    FrmSuscriptoresFrecuentes,
    FrmCatAreasInternas,
    FrmCatAreas,
    FrmCatDependencias,
    frmCatCargos,
    FrmCatFuncionarios,
    FrmCatCategoriaAsuntos,
    FrmCatTipoDocto,
    FrmCatOrigenDocto,
    FrmCatMunicipios,
    FrmCatEstadosRepublica,
    FrmCatInstruccionAsunto,
    FrmCatPrioridadAsunto,
    FrmCatCtba,
    FrmCatPreferencias,
    FrmRegistro,
    FrmTurnarAsunto,
    FrmRegistroAsunto,
    FrmModificaDatosAsunto,
    FrmModificoDatosAsunto,
    FrmAdjuntarArchivos,
    FrmSeguimientoAsunto,
    FrmCambiarSeguimiento,
    FrmDelegarSeguimiento,
    FrmEntregaFisica,
    FrmClonarSeguimiento,
    FrmReestablecerAsunto,
    FrmRecordarFolios,
    FrmReportesFrecuentes,
    FrmReportePorFolios,
    FrmRepSec,
    FrmRepPlantillaAcuerdo,
    FrmAsuntosPendyConc,
    FrmRepConcluidaYSinConcluir,
    FrmCatOpciones,
    FrmCatRoles,
    FrmCatUsuarios,
    FrmPanelDeConfig,
    FrmCambiarContrasenia,
    FrmRegsInterSuscrip,
    FrmTips,
    FrmCreditos,
    FrmComentario,
};
Q_ENUM_NS(Pantalla)

enum class Tipo { Titulo, Elemento, Separador };

// How the screen of an item opens: modal and centred over the main window, modeless (once; chosen again, it
// comes forward), or modal where the platform puts it.
enum class Apertura { Modal, SinModal, ModalSinCentrar };

// The mode a screen opened from the menu works in, where the screen has more than one.
using Modo = ModoSeguimiento;

// A toolbar button that follows an item: enabled with it, and pressing it.
struct Boton {
    int orden = 0; // 1 for the first button; 0: no button
    const char *caption = "";
    const char *tooltip = "";
    const char *icono = ""; // the name of the style's standard picture ("SP_ArrowForward")
};

struct Elemento {
    Tipo tipo = Tipo::Elemento;
    const char *nombre = "";
    const char *caption = ""; // with "&" before the access key
    const char *atajo = "";
    bool oculto = false; // never shown
    bool siempreHabilitado = false; // enabled for every role, whatever the grants (separators always are)
    const char *descripcion = nullptr; // the option's description in Opciones; nullptr: the caption's text
    std::optional<Pantalla> pantalla; // the screen the item opens; none for an item that opens none
    Apertura apertura = Apertura::Modal;
    Modo modo = Modo::Ninguno;
    Boton boton;
};

const std::vector<Elemento> &elementos();

// The item or title of that name; nullptr for a name that is not on the menu bar.
const Elemento *elemento(const QString &nombre);

// The screen's object name, as its class is named ("FrmCatAreas").
QString nombreDe(Pantalla pantalla);

// The items that have a toolbar button, in the buttons' order.
std::vector<const Elemento *> botones();

// The title an item or separator lies under; empty for a title or a name that is not on the menu bar.
QString tituloDe(const QString &nombre);

// The caption as a user reads it: without the "&" that marks the access key.
QString textoDe(const Elemento &elemento);

// The option's description as table Opciones holds it ("Catálogos (menú)" for a title).
QString descripcionDe(const Elemento &elemento);

} // namespace MenuPrincipal
