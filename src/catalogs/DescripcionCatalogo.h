#pragma once

#include "db/procedures/Catalogos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What one catalog screen is made of: its texts, its table and statements, its key and its fields. The catalog
// engine (PantallaCatalogo) builds the screen and runs every operation from it; a screen adds code only where
// it departs from the frame.
//
// Statements take their values by position ('?'), the parent's key first in a child catalog:
//   sqlLectura, sqlRejilla  - the parent's key (none in a flat catalog)
//   sqlBusqueda, guardias   - the parent's key, then the stored key (a guard with one '?' gets the key alone)
// Rows are read by column name: the key columns and each field's column.

// The kind of a record field.
enum class TipoCampo {
    Texto, // a text box of the txtFields array
    Lista, // a drop-down of a related catalog: "description - key" items from sqlLista, read back by the key
    ListaFija, // a drop-down of fixed items (elementos), stored as the item's text
    MuniLoca, // the municipality and locality control: columna the municipality, columnaLocalidad the locality
};

// The title of a screen's own message and input boxes.
enum class Titulo {
    Velta, // TituloSistema
    Tekamo, // the literal "Tekamo"
    SinTitulo, // no title of its own: the boxes pass an empty title
};

// Where the key of a new record comes from. In every case the insert stores the key box's text in its stored
// form, and a key stored meanwhile by another workstation is refused as "Clave existente...".
enum class OrigenClave {
    Tecleada, // typed by the user into the key box; an untouched box makes the save do nothing
    // The next key within the parent (the highest plus one, zeros in front, "001" first, after the widest
    // "000"), proposed by Agregar in the locked key box and stored as shown: when another workstation stored it
    // meanwhile, the save refuses it as "Clave existente..." (never storing under another key).
    Propuesta,
    Generada, // made by the screen when the record is stored (its validaGuardado writes it); the box stays locked
};

struct ClaveCatalogo {
    QString control = QStringLiteral("MaskEdBox1"); // the key box's name
    QString controlEtiqueta = QStringLiteral("lblLabels0"); // its label's name
    bool cajaDeTexto = false; // a plain text box instead of a masked box
    QString mascara; // Qt input mask of a masked box ("000", ">a"); empty: no mask until Agregar sets one
    QString mascaraDeAlta; // the mask Agregar sets; empty: mascara
    int largo = 0; // maximum length of the box
    int letrasVisibles = 0; // a typed key box is as wide as this many letters; 0: its length and two
    bool mayusculas = false; // typed letters turned to upper case (pasted text is kept)
    OrigenClave origen = OrigenClave::Tecleada;
    int ancho = 0; // width of the stored key
    FormaClave paraGuardar = FormaClave::SinCambio; // applied to the trimmed text of the key box
    FormaClave paraBuscar = FormaClave::SinCambio; // applied to the search answer without its trailing blanks
    QString encabezado = QStringLiteral("Clave"); // the grid's heading of the key
    bool recortada = false; // the key box's text trimmed before it is stored
    // Agregar's existence check compares the keys without their leading and trailing blanks (a key stored as typed)
    bool comparadaSinBlancos = false;
    QString sqlLista; // the key is picked (never typed) from a list of this SELECT's first column
    // Propuesta: after a refused proposal the key box opens for typing, and the insert stores the typed key
    // in its stored form (refused as "Clave existente..." when taken).
    bool tecleadaTrasRechazo = false;
};

struct CampoCatalogo {
    QString columna; // the column the field shows and writes
    QString control; // the control's name ("txtFields1", "Combo10")
    QString etiqueta; // its label's caption
    TipoCampo tipo = TipoCampo::Texto;
    int largo = 0; // maximum length of a text box; the key's width for a Lista
    bool mayusculas = false; // typed letters turned to upper case
    bool obligatorio = false; // required: a screen's validaGuardado finds it with primerObligatorioVacio()
    bool conservaEnAlta = false; // Agregar and a refused save keep what the field shows instead of emptying it
    QString sqlLista; // Lista: SELECT of the description and the key, in the list's order
    QStringList elementos; // ListaFija: the items
    QString encabezado; // the grid heading whose cell CierraGrid copies into the field; empty: none
    QString columnaLocalidad; // MuniLoca: the locality's column
    bool contrasenia = false; // Texto: a password, shown as "*", never read back; written as its hash, and left
                              // as stored when Corregir leaves it empty
    QString dependeDe; // Lista: the column of the list whose key sqlLista's '?' takes; refilled when it changes
    bool recargaAlEnfocar = false; // Lista: read again when it gets the focus, keeping the pick
    QString mascara; // Texto: a masked box (Qt input mask), enabled only while editing; writes its typed
                     // characters without the blanks of untyped places
    bool numerico = false; // Texto: written as a whole number (empty: 0); a required one must be above zero
    bool editable = false; // ListaFija: takes typing too (up to largo), stored as typed
    bool esperaAlMaestro = false; // Lista with dependeDe: opens in Agregar or Corregir only once its master
                                  // list has been picked in that mode
    bool soloElValor = false; // Lista: holds only the item of the value shown, read by sqlLista with the value
    QString encabezadoLocalidad; // MuniLoca: the grid heading of the locality's key
    bool quedaAlRechazar = false; // kept when the save finds the typed key stored already, whatever claveExistente
};

// What a save refused for its key empties. Whatever it empties, the key box goes with it (the mask of Agregar
// set again) and takes the focus.
enum class Vaciado {
    Nada, // nothing: the key box and every field keep what was typed
    Textos, // the text boxes (a list that takes typing is one); the lists keep their pick
    TextosYLugar, // the text boxes and the municipality and locality; the lists keep their pick
    Todo, // the text boxes and the picks of every list
};

// What the fields show once the last row is deleted.
enum class TrasLaUltimaBaja {
    Conserva, // the deleted row's values
    VaciaTodo, // nothing: the key (a key list's pick too) and every field emptied
};

// What a screen lets the user do with the records.
enum class Alcance {
    Completo,
    SoloAlta, // no Corregir
    SoloCorreccion, // one record to correct: no key box, Agregar, Eliminar, Buscar or grid
};

// A button of a screen's own beside the frame's, enabled only while a stored record is shown in Browse.
struct BotonExtra {
    QString control;
    QString caption;
    QString tooltip;
    bool enRejilla = false; // enabled in the grid view as well (acting on the stored record behind it)
    // Once the table is found empty (on load or by deleting its last record) the button stays disabled, whatever is
    // saved meanwhile, until the grid has been shown and closed.
    bool esperaLaRejilla = false;
};

// Where a catalog of two-part keys takes the first part from.
enum class OrigenPadre {
    PantallaPadre, // handed to the constructor by the parent's screen, which opens the child
    AreaDelUsuario, // the user's area (Sesion::CveArea): the catalog keeps rows of each area apart
};

struct DescripcionCatalogo {
    QString pantalla; // the screen's object name ("frmCatCargos")
    QString caption; // window caption
    QString marco; // caption of the record's frame
    QString controlMarco = QStringLiteral("Frame1"); // the record frame's name
    QString captionAgregar; // caption of CmdAgregar where it differs; empty: "&Agregar"
    QString captionGuardar; // caption of CmdGuardar where it differs; empty: "&Guargar"
    Titulo titulo = Titulo::Velta;
    QString tabla;
    QStringList columnasClave; // the parent's key column first in a child catalog
    ClaveCatalogo clave;
    QString etiquetaClave = QStringLiteral("Clave");
    QList<CampoCatalogo> campos;
    QString sqlLectura; // the listing whose first row the screen shows
    QString sqlBusqueda; // the record of one key
    QString promptBusqueda;
    QString tituloRejilla;
    QString sqlRejilla; // with an alias per column: the grid's headings
    QList<std::pair<QString, int>> anchosTwips; // heading, width
    QList<Guardia> guardias; // in the order they are asked
    // keys the program needs, never deleted (the required rows of the table by default); in a child catalog
    // "parent/key", "*/key" under every parent
    QStringList protegidas;
    QString tablaPadre; // a child catalog's parent table: its rows are written only while the parent's stands
    QString reporte; // the listing printed by Imprimir; empty: the destination is only announced
    bool centrada = true; // centred over the main window on load
    bool cajaDeControl = false; // a close box (and Esc) closes the screen in every state
    bool sinModal = false; // opened without a modal loop
    int desplazamientoTwips = 0; // moved right and down after centring
    bool cancelarBuscaClave = false; // Cancelar goes to Empty, keeping what is shown, when the set-aside key is gone
    QList<BotonExtra> extras;
    Alcance alcance = Alcance::Completo;
    bool cancelarRelee = false; // Cancelar reads the table again and clears the mode (Empty on no rows)
    OrigenPadre origenPadre = OrigenPadre::PantallaPadre;
    // Tables whose rows of the key (by the first key column) are deleted with the record, in the same
    // transaction, after the guards let it go.
    QStringList dependientes;
    // What a save in Agregar does when the key box holds nothing typed, and when the key typed is stored
    // already (after "Clave existente..."). Each screen's own rule.
    Vaciado claveVacia = Vaciado::Textos;
    Vaciado claveExistente = Vaciado::Textos;
    bool claveVaciaSeRevisa = false; // an empty key box goes to the screen's checks (validaGuardado) at save
                                     // instead of claveVacia
    bool corregirSinMoverElFoco = false; // Corregir opens the fields and leaves the focus where it is
    TrasLaUltimaBaja trasLaUltimaBaja = TrasLaUltimaBaja::Conserva;
};

// A text box: its column, control, label, maximum length and the grid heading CierraGrid copies into it.
CampoCatalogo campoDeTexto(
    const QString &columna, const QString &control, const QString &etiqueta, int largo, const QString &encabezado);
// The description field of a flat catalog: the text box txtFields1, shown under the grid's "Descripción".
CampoCatalogo campoDeTexto(const QString &columna, const QString &etiqueta, int largo);
// A required list of another table's rows: `sqlLista` selects the description and the key.
CampoCatalogo campoDeLista(const QString &columna, const QString &control, const QString &etiqueta, int largo,
    const QString &sqlLista, const QString &encabezado = {});

// A flat catalog of a key and one text: the key column, the text's column, label and length; its reads (the
// listing and the grid by key, the search by the key) made from them. The caller adds the rest.
DescripcionCatalogo catalogoPlano(const QString &tabla, const QString &columnaClave, const QString &columnaTexto,
    const QString &etiquetaTexto, int largoTexto);

// A catalog of the rows of one parent (the key handed over by the parent's screen): the parent's key in the locked
// text box txtFields2 above the key, the text in txtFields1; every read carries the parent's key, the writes go
// only under a stored parent row. Grid headings: the two labels and "Clave". The caller adds the rest.
DescripcionCatalogo catalogoHijo(const QString &tabla, const QString &tablaPadre, const QString &columnaPadre,
    const QString &etiquetaPadre, int largoPadre, const QString &columnaClave, const QString &columnaTexto,
    const QString &etiquetaTexto, int largoTexto);
