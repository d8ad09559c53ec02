#pragma once

#include "catalogs/DescripcionCatalogo.h"

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class CmbMuniLoca;
class ErrorBD;
class MensajeTemporal;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSqlQueryModel;
class QTableView;
class QToolButton;
class Sesion;

// The catalog screen: one record of one table in locked fields, Agregar and Corregir with Guardar and
// Cancelar, a search by key, a grid of the whole table, a guarded delete and the printed listing, all built
// from a DescripcionCatalogo. A catalog is a subclass that passes its description and overrides the hooks
// where it departs from the frame; its constructor ends with inicia(), which loads the first record.
//
// The screen keeps the stored key of the record it shows (set only by the load, a search, the return from the
// grid and a save) beside the key box's text: an insert stores the typed key's stored form, every other
// statement addresses the kept key.
class PantallaCatalogo : public QDialog {
    Q_OBJECT
public:
    enum class Estado { Vacio, Consulta, Alta, Correccion, Rejilla };
    // The frame's own notices.
    enum class Aviso { ClaveExistente, ClaveInexistente, RegistroAnadido, RegistroActualizado, RegistroEliminado };

    PantallaCatalogo(Sesion &sesion, DescripcionCatalogo descripcion, QWidget *padre = nullptr);
    // A child catalog (OrigenPadre::PantallaPadre): the rows under the parent key that the parent's screen hands
    // over.
    PantallaCatalogo(Sesion &sesion, DescripcionCatalogo descripcion, const QString &clavePadre, QWidget *padre);
    ~PantallaCatalogo() override;

    Estado estado() const { return m_estado; }
    // "" after the load, "1" from Agregar on, "2" from Corregir on.
    const QString &ModoEdicion() const { return m_modoEdicion; }
    // The stored key of the record shown, the parent's key first in a child catalog; empty when none.
    const QVariantList &claveGuardada() const { return m_claveGuardada; }
    const DescripcionCatalogo &descripcion() const { return m_d; }

protected:
    // Loads the lists and the first record. Every catalog's constructor calls it last.
    void inicia();

    // Hooks; each defaults to the frame.
    // After the load (and the reload after a delete), with whether the table has rows.
    virtual void alCargar(bool hayRegistros);
    // After Agregar cleared the fields and focused the key (defaults, a proposed key, another focus).
    virtual void alAgregar();
    // The screen's own checks before the duplicate check, in its order; each refusal shows its message and
    // answers false (the screen stays in its mode).
    virtual bool validaGuardado();
    // When the focus leaves the key box; false after a refusal that took the focus back.
    virtual bool alSalirDeClave();
    // The click of an extra button, given the stored key of the record shown.
    virtual void botonExtra(const QString &control, const QVariantList &clave);
    // After the save found the key stored already (and said so), where the screen's rule empties the fields,
    // once they are emptied: empties the key box with the mask of Agregar.
    virtual void alRechazarClaveExistente();
    // The title of "Clave inexistente en el catálogo" after a search that found nothing.
    virtual QString tituloDeClaveInexistente() const;
    // The text and title of each notice of the frame (defaults: the frame's texts, the screen's title).
    virtual QString textoDeAviso(Aviso aviso) const;
    virtual QString tituloDeAviso(Aviso aviso) const;
    // The delete's question, given the stored key.
    virtual QString preguntaDeBaja(const QVariantList &clave) const;
    // Whether the search's answer (empty for Cancelar) is looked for; a refusal shows its own message. Default:
    // an empty answer does nothing.
    virtual bool revisaRespuestaDeBusqueda(const QString &respuesta);
    // The screen's own refusal of a delete, before the guards and the question: shows its message and answers
    // false.
    virtual bool permiteBaja(const QVariantList &clave);
    // After a successful save and its notice, before the screen returns to Browse.
    virtual void alGuardar(bool alta);
    // The values of the search statement for the answer in its stored form (default: the parent's key and it).
    virtual QVariantList valoresDeBusqueda(const QString &clave) const;
    // The parameter values of the printed listing, by position.
    virtual QVariantList parametrosReporte() const;
    // Where the records come from and go to; defaults: the description's statements and the catalog writes.
    // The insert gets the typed key's stored form; a catalog whose key the database gives writes it back.
    virtual std::optional<QSqlRecord> leePrimero();
    virtual std::optional<QSqlRecord> leeClave(const QString &clave);
    virtual QSqlQuery leeRejilla();
    virtual ResultadoAlta inserta(QVariantList &clave, const QVariantList &valores);
    // The correction and the delete pass mostrados(): they refuse a row another workstation changed meanwhile.
    virtual ResultadoCambio cambia(const QVariantList &clave, const QVariantList &valores);
    virtual Baja elimina(const QVariantList &clave);
    // The stored row of that key as it stands now (default: every column of the table's row).
    virtual std::optional<QSqlRecord> leeGuardada(const QVariantList &clave);
    // How a failed read (load, search, grid, guards) and a failed write are shown.
    virtual void fallaLectura(const ErrorBD &e);
    virtual void fallaEscritura(const ErrorBD &e);

    // For the hooks.
    Sesion &sesion() { return m_sesion; }
    const Sesion &sesion() const { return m_sesion; }
    QString titulo() const;
    void informa(const QString &texto, const QString &tituloDelAviso);
    void informa(const QString &texto) { informa(texto, titulo()); }
    void avisa(Aviso aviso) { informa(textoDeAviso(aviso), tituloDeAviso(aviso)); }
    // Reads the listing again and shows its first row (Browse), or goes to Empty keeping what the fields show.
    bool recarga(bool vaciaSiNoHay = true);
    // The reload that ends some refused saves: the listing's first row fills the fields and the browse buttons
    // are enabled, while the screen stays in its mode with its fields open; no row leaves the fields as they are.
    void muestraPrimeroSinSalirDelModo();
    QLineEdit *cajaClave() const { return m_clave; }
    // The key box's text with a blank for each place not typed.
    QString textoClave() const;
    // Empties the key box, setting `mascara` again when given (none: the box keeps no mask).
    void limpiaClave(const std::optional<QString> &mascara);
    QWidget *control(const QString &columna) const;
    // Shows the value in the field of that column, as a record read from the table would.
    void ponValor(const QString &columna, const QString &valor);
    // A required field left empty, in the fields' order; nullptr when none.
    const CampoCatalogo *primerObligatorioVacio() const;
    // When a required field is empty: says "Falta especificar valor" with the screen's title and answers true.
    bool faltaValorObligatorio();
    // The value a field would write.
    QVariant valorDe(const CampoCatalogo &campo) const;
    const QString &clavePadre() const { return m_clavePadre; }
    // What the fields show of the stored record, column by column, as it was read (or last written).
    const ValoresMostrados &mostrados() const { return m_mostrados; }
    // What a correction compares before it writes: the values shown, and the stored password it replaces.
    ValoresMostrados comparados() const;
    // The values with the parent's key in front, in a child catalog.
    QVariantList conPadre(const QVariantList &valores) const;
    // The mask Agregar puts into the key box.
    QString mascaraDeAlta() const;
    // Shows a child catalog modally over this screen for the stored key `clave`: `crea` makes it with this
    // screen as its parent for the key's last part, its parent key; the child goes when it closes or this
    // screen does.
    void muestraHija(
        const QVariantList &clave, const std::function<PantallaCatalogo *(const QString &clavePadre)> &crea);

    void closeEvent(QCloseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct Apartados {
        QString clave;
        QVariantList claveGuardada;
        QStringList campos;
        ValoresMostrados mostrados;
    };

    // Fills the lists that take `maestro`'s key, emptying their pick.
    void llenaDependientes(const CampoCatalogo &maestro);
    // Reads a list again, keeping its pick (a dependent list, for its master's key).
    void recargaLista(const CampoCatalogo &campo);
    // The values an insert or update writes, their columns put into m_tabla; false after a failure it showed.
    bool valoresAEscribir(bool alta, QVariantList &valores);

    void creaControles();
    QWidget *creaBarraSuperior();
    QGroupBox *creaMarco();
    QWidget *creaRejilla();
    QWidget *creaBotones();
    void conecta();

    // The enabled, visible and locked state of every control for the state.
    void aplicaEstado(Estado estado);
    bool esCampoDeClavePadre(const CampoCatalogo &campo) const;
    // A field whose stored value a correction or delete compares: not the parent's key, not a password.
    bool seCompara(const CampoCatalogo &campo) const;
    // After a correction or delete refused because another workstation changed the row: says so and shows the
    // row as it stands.
    void registroModificado();
    void muestra(const QSqlRecord &registro);
    void muestraValor(const CampoCatalogo &campo, const QString &valor, const QString &localidad = {});
    QString textoDe(const CampoCatalogo &campo) const;
    // Empties the fields `vaciado` names (Agregar's: Todo), but those Agregar keeps and the parent's key; after a
    // key found stored (alRechazar) not those that stay then either.
    void limpiaCampos(Vaciado vaciado, bool alRechazar = false);
    // The reload after a delete: with no row left, the fields as the screen's rule says.
    void recargaTrasBaja();
    Apartados aparta() const;
    void restaura(const Apartados &a);
    void llenaListas();
    bool claveVacia() const;
    void enfocaPrimerCampo();
    void padreInexistente();

    void Agregar();
    void Corregir();
    void Guardar();
    void Cancelar();
    void Buscar();
    void ConsultaTodo();
    void CierraGrid();
    void Eliminar();
    void Imprimir();

    Sesion &m_sesion;
    DescripcionCatalogo m_d;
    TablaCatalogo m_tabla;
    Estado m_estado = Estado::Vacio;
    QString m_modoEdicion;
    QVariantList m_claveGuardada;
    ValoresMostrados m_mostrados;
    ValoresMostrados m_contraseniasLeidas; // the stored passwords when "Corregir" was pressed, by column
    QString m_clavePadre;
    Apartados m_apartados;
    QComboBox *m_listaClave = nullptr; // the list the key is picked from, whose line m_clave is
    bool m_iniciada = false;
    bool m_revisandoClave = false;
    bool m_colocada = false;
    bool m_claveTecleada = false; // a proposed key refused, the user types one (OrigenClave::Propuesta)
    bool m_listaClaveBloqueada = false; // the key's list locked by Cancelar until the next Agregar
    bool m_extrasEnEspera = false; // the table was found empty: the extras that wait for the grid stay disabled
    QSet<QString> m_maestrosElegidos; // the lists picked since Agregar or Corregir

    QToolButton *CmdImprimir = nullptr;
    QToolButton *CmdBuscar = nullptr;
    QToolButton *CmdConsultaTodo = nullptr;
    QToolButton *CmdCierraGrid = nullptr;
    QToolButton *CmdGuardar = nullptr;
    QToolButton *CmdCancelar = nullptr;
    QToolButton *CmdAgregar = nullptr;
    QToolButton *CmdCorregir = nullptr;
    QToolButton *CmdEliminar = nullptr;
    QToolButton *CmdCerrar = nullptr;
    QGroupBox *Frame1 = nullptr;
    QWidget *m_marcoRejilla = nullptr;
    QLabel *m_tituloRejilla = nullptr;
    QTableView *DGTodoElCatalogo = nullptr;
    QSqlQueryModel *m_modelo = nullptr;
    ::MensajeTemporal *MensajeTemporal = nullptr;
    QLineEdit *m_clave = nullptr;
    QLabel *m_etiquetaClave = nullptr;
    QHash<QString, QWidget *> m_controles; // by column
    QList<QToolButton *> m_extras;
};
