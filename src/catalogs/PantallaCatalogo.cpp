/*
 * Runs a catalog screen from a DescripcionCatalogo. The constructor builds and wires the controls,
 * inicia fills the lists and shows the first record, and the buttons run operations that read and
 * write through virtual methods a derived screen may replace. m_claveGuardada names the record the
 * buttons act on, and m_mostrados keeps its values as read, to be handed to a write for
 * comparison. aplicaEstado turns the current mode into what is visible and open, so a method that
 * changes the mode or the key calls it last. Database errors end in fallaLectura or
 * fallaEscritura.
 */
#include "catalogs/PantallaCatalogo.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Sesion.h"
#include "controls/AjusteDeRejilla.h"
#include "controls/Cajas.h"
#include "controls/CmbMuniLoca.h"
#include "db/Contrasenias.h"
#include "platform/Controles.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSqlQueryModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString ClaveExistente
    = QStringLiteral("Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
const QString ClaveInexistente = QStringLiteral("Clave inexistente en el catálogo");
const QString NoSeConsulto = QStringLiteral("No fue posible consultar el catálogo.");

// A twip is 1/1440 of an inch, so at 96 pixels an inch a pixel is 15 twips. The design size below
// becomes 519 by 313 pixels.
constexpr int TwipsPorPixel = 15;
// The form's design size, the smallest the window is made.
const QSize TamanioDeDisenio(7785 / TwipsPorPixel, 4695 / TwipsPorPixel);

// A focus change caused by a message box or a list's popup is not the user leaving the box.
bool seFueElFoco(const QFocusEvent *evento)
{
    // Tab, a click elsewhere or a setFocus from the code have other reasons and do count as
    // leaving.
    return evento->reason() != Qt::ActiveWindowFocusReason && evento->reason() != Qt::PopupFocusReason;
}

} // namespace

// For catalogs that get no parent key from a caller: those with a key of one column, and those
// whose parent is the user's area.
PantallaCatalogo::PantallaCatalogo(Sesion &sesion, DescripcionCatalogo descripcion, QWidget *padre)
    : PantallaCatalogo(sesion, std::move(descripcion), QString(), padre)
{
}

// Leaves the screen built but in Vacio. The first record is left to inicia, because leePrimero is
// virtual and a derived version cannot be reached from this constructor.
PantallaCatalogo::PantallaCatalogo(
    Sesion &sesion, DescripcionCatalogo descripcion, const QString &clavePadre, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
    , m_d(std::move(descripcion))
{
    setObjectName(m_d.pantalla);
    setWindowTitle(m_d.caption);
    if (m_d.cajaDeControl)
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    else
        // No close box: only "&Cerrar" leaves the screen.
        SinCuadroDeCierre(this);
    // Only a key of several columns has a parent part. It is fixed here for the life of the screen
    // and conPadre puts it before the key.
    if (m_d.columnasClave.size() > 1)
        m_clavePadre = m_d.origenPadre == OrigenPadre::AreaDelUsuario ? m_sesion.CveArea : clavePadre;

    // m_tabla is the share of the description that the write functions take. The parent key is
    // left out of columnas because it belongs to the key, and a municipality field adds two
    // columns. valoresAEscribir rebuilds the column list before a save.
    m_tabla.tabla = m_d.tabla;
    m_tabla.columnasClave = m_d.columnasClave;
    m_tabla.tablaPadre = m_d.tablaPadre;
    m_tabla.dependientes = m_d.dependientes;
    m_tabla.claveSinBlancos = m_d.clave.comparadaSinBlancos;
    for (const CampoCatalogo &campo : std::as_const(m_d.campos)) {
        if (esCampoDeClavePadre(campo))
            continue;
        m_tabla.columnas << campo.columna;
        if (campo.tipo == TipoCampo::MuniLoca)
            m_tabla.columnas << campo.columnaLocalidad;
    }
    // conecta and aplicaEstado use the widgets made here without testing them for null, so
    // creaControles has to come first.
    creaControles();
    conecta();
    // A child catalog shows its parent's key from the start, also over an empty table.
    for (const CampoCatalogo &campo : std::as_const(m_d.campos))
        if (esCampoDeClavePadre(campo))
            if (auto *caja = qobject_cast<QLineEdit *>(m_controles.value(campo.columna)))
                caja->setText(m_clavePadre);
    aplicaEstado(Estado::Vacio);
}

// Derived constructors call this and showEvent calls it again; the flag makes the later calls
// return at once, so the lists and the record are loaded a single time.
void PantallaCatalogo::inicia()
{
    if (m_iniciada)
        return;
    m_iniciada = true;
    if (m_d.centrada)
        adjustSize();
    // Empty means that no edit has begun, "1" that Agregar began one and "2" that Corregir did.
    // Guardar treats whatever is not "1" as a correction.
    m_modoEdicion.clear();
    // The lists come before the record: muestraValor selects a value by finding it among the
    // items, and in an empty list it would find none.
    llenaListas();
    recarga(true);
}

// ---- controls

void PantallaCatalogo::creaControles()
{
    // Both parts go into the same cell, so the window keeps its size when the grid replaces the
    // record.
    auto *centro = new QGridLayout;
    centro->addWidget(creaMarco(), 0, 0, Qt::AlignCenter);
    // The grid lies over the record's frame while it is shown.
    centro->addWidget(creaRejilla(), 0, 0);

    auto *principal = new QVBoxLayout(this);
    principal->addWidget(creaBarraSuperior());
    principal->addLayout(centro, 1);
    principal->addWidget(creaBotones());
    setMinimumSize(TamanioDeDisenio);

    // Without a report Imprimir returns before it reaches this notice, so none is made.
    if (!m_d.reporte.isEmpty()) {
        VELTA_CREA(MensajeTemporal, this);
        MensajeTemporal->hide();
    }
    if (m_d.alcance == Alcance::SoloCorreccion)
        // One record to correct: nothing to add, delete or look for.
        for (QToolButton *b : {CmdAgregar, CmdEliminar, CmdBuscar, CmdConsultaTodo, CmdCierraGrid})
            b->hide();
}

// Builds the upper bar. The extra buttons stand between the fixed ones and the stretch that pushes
// the grid's return button to the right edge.
QWidget *PantallaCatalogo::creaBarraSuperior()
{
    auto *barra = new QWidget(this);
    auto *fila = new QHBoxLayout(barra);
    fila->setContentsMargins(0, 0, 0, 0);
    // The member pointer comes in by reference, so one call both creates the button and stores it
    // where the rest of the class looks for it.
    auto boton = [&](QToolButton *&b, const char *nombre, QStyle::StandardPixmap icono, const QString &tooltip) {
        b = creaControl<QToolButton>(nombre, barra);
        b->setIcon(style()->standardIcon(icono));
        b->setIconSize(QSize(32, 32));
        b->setToolTip(tooltip);
        b->setFocusPolicy(Qt::StrongFocus);
        fila->addWidget(b);
    };
    boton(CmdImprimir, "CmdImprimir", QStyle::SP_DialogSaveButton, QStringLiteral("Imprime catálogo"));
    // Replaces the standard icon that the helper has just set, as its signature asks for one.
    CmdImprimir->setIcon(Botones::IconoImprimir());
    boton(CmdBuscar, "CmdBuscar", QStyle::SP_FileDialogContentsView, QStringLiteral("Búsqueda por clave"));
    boton(CmdConsultaTodo, "CmdConsultaTodo", QStyle::SP_FileDialogDetailedView, QStringLiteral("Visualizar catálogo"));
    for (const BotonExtra &extra : std::as_const(m_d.extras)) {
        // The control's name becomes the object name, and botonExtra later receives it to tell one
        // extra button from another.
        auto *b = creaControl<QToolButton>(extra.control.toLatin1().constData(), barra);
        b->setText(extra.caption);
        b->setToolTip(extra.tooltip);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::StrongFocus);
        Botones::AtajoComoClic(b);
        // Appended in the order of m_d.extras; aplicaEstado pairs the two lists by index and
        // relies on it.
        m_extras << b;
        fila->addWidget(b);
    }
    fila->addStretch(1);
    boton(CmdCierraGrid, "CmdCierraGrid", QStyle::SP_ArrowBack, QStringLiteral("Regresar a actualización"));
    return barra;
}

// Builds the record's frame row by row and fills m_controles, the map from column to control
// through which the fields are read and written later. The key has its own member, m_clave, and is
// not in that map.
QGroupBox *PantallaCatalogo::creaMarco()
{
    Frame1 = creaControl<QGroupBox>(m_d.controlMarco.toLatin1().constData(), m_d.marco, this);
    auto *rejilla = new QGridLayout(Frame1);
    int fila = 0;
    QList<QWidget *> ocupanLaColumna; // the text boxes, as wide as the frame lets them up to their length
    // Adds one labelled row. The control must have its object name by now, because the label's
    // name is derived from it.
    auto etiqueta = [&](const QString &texto, QWidget *control) {
        QLabel *l = creaEtiqueta(texto, control, Frame1);
        // The key's label is named by the description, a text box's carries its index (txtFields2, lblLabels2),
        // others their row.
        const QString nombre = control->objectName();
        const bool esClave = control == m_clave || (m_listaClave && control == m_listaClave);
        if (esClave) {
            l->setObjectName(m_d.clave.controlEtiqueta);
            m_etiquetaClave = l;
        } else {
            // mid(9) drops the nine letters of "txtFields", so "txtFields2" gives "lblLabels2".
            // Other controls use the row number, counted from 0.
            l->setObjectName(QStringLiteral("lblLabels")
                + (nombre.startsWith(QLatin1String("txtFields")) ? nombre.mid(9) : QString::number(fila)));
        }
        rejilla->addWidget(l, fila, 0);
        // Without an alignment the box fills its column up to its maximum width; with AlignLeft a
        // control keeps the width it asks for.
        rejilla->addWidget(control, fila, 1, ocupanLaColumna.contains(control) ? Qt::Alignment() : Qt::AlignLeft);
        ++fila;
    };

    QWidget *cajaClave = nullptr;
    if (!m_d.clave.sqlLista.isEmpty()) {
        // Picked only: the list's line takes no typing.
        m_listaClave = new QComboBox(Frame1);
        m_listaClave->setObjectName(m_d.clave.control);
        // A combo box has a line edit only while it is editable, so this must come before
        // lineEdit() is called below.
        m_listaClave->setEditable(true);
        m_listaClave->setInsertPolicy(QComboBox::NoInsert);
        m_listaClave->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // m_clave points to the list's own line, so the other methods read the key in the same way
        // for a list and for a plain box. The list owns that line.
        m_clave = m_listaClave->lineEdit();
        m_clave->setReadOnly(true);
        cajaClave = m_listaClave;
    } else {
        m_clave = new QLineEdit(Frame1);
        m_clave->setObjectName(m_d.clave.control);
        ProtegeTexto(m_clave);
        cajaClave = m_clave;
    }
    // A mask already fixes how many places there are; the length limit is for a box without one.
    if (!m_d.clave.mascara.isEmpty())
        PonMascara(m_clave, m_d.clave.mascara);
    else if (m_d.clave.largo > 0)
        m_clave->setMaxLength(m_d.clave.largo);
    if (!m_listaClave) {
        // Without a width of its own, a key of 3 letters gets max(3, 2) + 2 = 5 letters of room,
        // and a key of 1 gets 4.
        const int letras = m_d.clave.letrasVisibles > 0 ? m_d.clave.letrasVisibles : qMax(m_d.clave.largo, 2) + 2;
        m_clave->setFixedWidth(m_clave->fontMetrics().horizontalAdvance(QString(letras, QLatin1Char('M'))));
    }
    // Lets eventFilter see the key box lose the focus and turn typed letters into capitals.
    m_clave->installEventFilter(this);

    // A child catalog's parent key stands above the key, the other fields below it.
    QList<CampoCatalogo> orden;
    for (const CampoCatalogo &campo : std::as_const(m_d.campos))
        if (esCampoDeClavePadre(campo))
            orden << campo;
    // An empty field marks the place of the key's row; the loop below knows it by its empty column
    // name.
    orden << CampoCatalogo{};
    for (const CampoCatalogo &campo : std::as_const(m_d.campos))
        if (!esCampoDeClavePadre(campo))
            orden << campo;
    for (const CampoCatalogo &campo : std::as_const(orden)) {
        if (campo.columna.isEmpty()) {
            etiqueta(m_d.etiquetaClave, cajaClave);
            continue;
        }
        QWidget *control = nullptr;
        switch (campo.tipo) {
        case TipoCampo::Texto: {
            auto *caja = new QLineEdit(Frame1);
            ProtegeTexto(caja);
            if (!campo.mascara.isEmpty())
                PonMascara(caja, campo.mascara);
            if (campo.contrasenia) {
                caja->setEchoMode(QLineEdit::Password);
                caja->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
            }
            if (campo.largo > 0) {
                if (campo.mascara.isEmpty())
                    caja->setMaxLength(campo.largo);
                // Room for the usual stored value (in capitals, up to 40 of them) whole; a longer one uses the room
                // beside the box, up to its length.
                const auto ancho = [caja](int letras) {
                    return caja->fontMetrics().horizontalAdvance(QString(letras, QLatin1Char('X'))) + 12;
                };
                // The minimum lies between 4 and 40 letters: a field of 2 gets room for 4, one of
                // 25 for 25, and one of 100 for 40.
                caja->setMinimumWidth(ancho(qBound(4, campo.largo, 40)));
                if (campo.mascara.isEmpty() && !campo.contrasenia) {
                    // A field of 100 starts from 40 letters of room and may grow to 100. qMax
                    // matters for short fields: with a length of 2 the maximum would otherwise
                    // fall below the minimum of 4.
                    caja->setMaximumWidth(qMax(caja->minimumWidth(), ancho(campo.largo)));
                    ocupanLaColumna << caja;
                }
            }
            caja->installEventFilter(this);
            control = caja;
            break;
        }
        case TipoCampo::Lista:
        case TipoCampo::ListaFija: {
            auto *lista = new QComboBox(Frame1);
            // These are the fixed items; llenaListas, or a change of the master, clears a list of
            // the Lista kind and fills it from the database.
            lista->addItems(campo.elementos);
            if (campo.editable) {
                lista->setEditable(true);
                lista->setInsertPolicy(QComboBox::NoInsert);
                lista->setMinimumContentsLength(10);
                if (campo.largo > 0)
                    lista->lineEdit()->setMaxLength(campo.largo);
            }
            // Adding items selects the first one by itself; until a record is shown nothing should
            // look picked.
            lista->setCurrentIndex(-1);
            lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            // recargaLista is started by the FocusIn event that this filter catches.
            if (campo.recargaAlEnfocar)
                lista->installEventFilter(this);
            control = lista;
            break;
        }
        case TipoCampo::MuniLoca:
            control = new CmbMuniLoca(m_sesion, Frame1);
            break;
        }
        // Named before etiqueta runs, which builds the label's name from it.
        control->setObjectName(campo.control);
        MuestraTextoCompleto(control);
        m_controles.insert(campo.columna, control);
        etiqueta(campo.etiqueta, control);
        if (esCampoDeClavePadre(campo))
            control->setFocusPolicy(Qt::NoFocus); // always locked: the tab passes it by
    }
    rejilla->setColumnStretch(1, 1);
    return Frame1;
}

// Builds the listing's title and table inside one frame, which aplicaEstado shows in Rejilla and
// hides in the other modes.
QWidget *PantallaCatalogo::creaRejilla()
{
    m_marcoRejilla = new QWidget(this);
    // The frame lies over the record; without its own background the fields would show through.
    m_marcoRejilla->setAutoFillBackground(true);
    auto *columna = new QVBoxLayout(m_marcoRejilla);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    m_tituloRejilla = new QLabel(m_marcoRejilla);
    m_tituloRejilla->setObjectName(QStringLiteral("TituloRejilla"));
    m_tituloRejilla->setAlignment(Qt::AlignCenter);
    m_tituloRejilla->setFrameStyle(QFrame::Panel | QFrame::Raised);
    VELTA_CREA(DGTodoElCatalogo, m_marcoRejilla);
    // The table is the model's parent, so the model is deleted with it.
    m_modelo = new QSqlQueryModel(DGTodoElCatalogo);
    DGTodoElCatalogo->setModel(m_modelo);
    // The grid only shows the table: nothing typed into it could reach the database.
    DGTodoElCatalogo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DGTodoElCatalogo->setSelectionBehavior(QAbstractItemView::SelectRows);
    DGTodoElCatalogo->setSelectionMode(QAbstractItemView::SingleSelection);
    AjusteDeRejilla::FilasDeUnRenglon(DGTodoElCatalogo);
    columna->addWidget(m_tituloRejilla);
    columna->addWidget(DGTodoElCatalogo, 1);
    m_marcoRejilla->hide();
    return m_marcoRejilla;
}

// Builds the lower bar of record buttons. Guardar and Cancelar are made like the rest, but
// aplicaEstado shows them only during an edit.
QWidget *PantallaCatalogo::creaBotones()
{
    auto *barra = new QWidget(this);
    auto *fila = new QHBoxLayout(barra);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addStretch(1);
    auto boton = [&](QToolButton *&b, const char *nombre, const QString &caption, const QString &tooltip,
                     QStyle::StandardPixmap icono) {
        b = creaControl<QToolButton>(nombre, barra);
        b->setText(caption);
        b->setToolTip(tooltip);
        b->setIcon(style()->standardIcon(icono));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // One minimum width for the whole bar, measured on a caption with a letter to spare, keeps
        // buttons with short captions from being narrower.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("Corregirr")) + 16);
        // A click takes the focus first, so that the key box's check runs before the button acts.
        b->setFocusPolicy(Qt::StrongFocus);
        Botones::AtajoComoClic(b);
        fila->addWidget(b);
    };
    boton(CmdGuardar, "CmdGuardar", m_d.captionGuardar.isEmpty() ? QStringLiteral("&Guargar") : m_d.captionGuardar,
        QStringLiteral("Guardar datos"), QStyle::SP_DialogSaveButton);
    boton(CmdCancelar, "CmdCancelar", QStringLiteral("Ca&ncelar"), QStringLiteral("Cancelar la operación"),
        QStyle::SP_DialogCancelButton);
    boton(CmdAgregar, "CmdAgregar", m_d.captionAgregar.isEmpty() ? QStringLiteral("&Agregar") : m_d.captionAgregar,
        QStringLiteral("Agregar un registro"), QStyle::SP_FileIcon);
    boton(CmdCorregir, "CmdCorregir", QStringLiteral("Corre&gir"), QStringLiteral("Corregir datos del registro"),
        QStyle::SP_FileDialogDetailedView);
    boton(CmdEliminar, "CmdEliminar", QStringLiteral("&Eliminar"), QStringLiteral("Eliminar el registro actual"),
        QStyle::SP_TrashIcon);
    boton(CmdCerrar, "CmdCerrar", QStringLiteral("&Cerrar"), QStringLiteral("Cerrar esta panatalla"),
        QStyle::SP_DialogCloseButton);
    return barra;
}

// Joins the buttons to their operations. It runs once, from the constructor, after all the buttons
// and lists exist.
void PantallaCatalogo::conecta()
{
    connect(CmdAgregar, &QToolButton::clicked, this, &PantallaCatalogo::Agregar);
    connect(CmdCorregir, &QToolButton::clicked, this, &PantallaCatalogo::Corregir);
    connect(CmdGuardar, &QToolButton::clicked, this, &PantallaCatalogo::Guardar);
    connect(CmdCancelar, &QToolButton::clicked, this, &PantallaCatalogo::Cancelar);
    connect(CmdBuscar, &QToolButton::clicked, this, &PantallaCatalogo::Buscar);
    connect(CmdConsultaTodo, &QToolButton::clicked, this, &PantallaCatalogo::ConsultaTodo);
    connect(CmdCierraGrid, &QToolButton::clicked, this, &PantallaCatalogo::CierraGrid);
    connect(CmdEliminar, &QToolButton::clicked, this, &PantallaCatalogo::Eliminar);
    connect(CmdImprimir, &QToolButton::clicked, this, &PantallaCatalogo::Imprimir);
    // Leaves through done and not close(), which closeEvent refuses on a screen without a close
    // box.
    connect(CmdCerrar, &QToolButton::clicked, this, [this] { done(QDialog::Accepted); });
    // The key is read at the moment of the click, so the button acts on the record then shown and
    // not on the one present when it was wired.
    for (QToolButton *b : std::as_const(m_extras))
        connect(b, &QToolButton::clicked, this, [this, b] { botonExtra(b->objectName(), m_claveGuardada); });
    // activated comes from a pick by the user and not from setCurrentIndex, so showing a record in
    // the code does not run this.
    if (m_listaClave)
        // In Browse the picked key is the record the buttons act on, held or not.
        connect(m_listaClave, &QComboBox::activated, this, [this] {
            if (m_estado == Estado::Consulta)
                m_claveGuardada = conPadre({m_clave->text()});
        });
    // The lambda copies the field, because the loop's variable no longer exists when the signal
    // arrives.
    for (const CampoCatalogo &campo : std::as_const(m_d.campos))
        if (campo.tipo == TipoCampo::Lista)
            connect(
                static_cast<QComboBox *>(m_controles.value(campo.columna)), &QComboBox::activated, this, [this, campo] {
                    // First the dependent lists get the items of the new master; only then are
                    // they opened below.
                    llenaDependientes(campo);
                    // A list waiting for this one opens now, in Agregar or Corregir.
                    if (m_estado == Estado::Alta || m_estado == Estado::Correccion) {
                        m_maestrosElegidos.insert(campo.columna);
                        // The mode stays the same; the call is made so that the lists waiting for
                        // this master are judged again with the pick just recorded.
                        aplicaEstado(m_estado);
                    }
                });
}

// ---- state

void PantallaCatalogo::aplicaEstado(Estado estado)
{
    // The rest is computed afresh from the mode, the description, the current key and a few flags.
    // Calling this again with the same mode is therefore the way to refresh the controls after one
    // of those has changed.
    m_estado = estado;
    const bool consulta = estado == Estado::Consulta;
    const bool edicion = estado == Estado::Alta || estado == Estado::Correccion;
    for (QToolButton *b : {CmdImprimir, CmdBuscar, CmdConsultaTodo, CmdCorregir, CmdEliminar})
        b->setEnabled(consulta);
    if (m_d.alcance == Alcance::SoloAlta)
        CmdCorregir->setEnabled(false);
    CmdCierraGrid->setEnabled(estado == Estado::Rejilla);
    // Open in Vacio as well, since an empty table could not otherwise get its first record.
    CmdAgregar->setEnabled((consulta || estado == Estado::Vacio) && m_d.alcance != Alcance::SoloCorreccion);
    // Closed during an edit, so the user has to choose Guardar or Cancelar before leaving.
    CmdCerrar->setEnabled(!edicion);
    CmdGuardar->setVisible(edicion);
    CmdCancelar->setVisible(edicion);
    // An extra button needs a current record. enRejilla also opens it over the grid, and
    // esperaLaRejilla keeps it shut until CierraGrid has cleared m_extrasEnEspera.
    for (int i = 0; i < m_extras.size(); ++i) {
        const BotonExtra &extra = m_d.extras.at(i);
        m_extras.at(i)->setEnabled((consulta || (estado == Estado::Rejilla && extra.enRejilla))
            && !m_claveGuardada.isEmpty() && !(extra.esperaLaRejilla && m_extrasEnEspera));
    }
    // A master picked in one edit must not open the waiting lists of the next.
    if (!edicion)
        m_maestrosElegidos.clear();

    // A key the database gives has nothing to type: it is hidden while adding.
    const bool claveOculta = estado == Estado::Alta && m_d.clave.origen == OrigenClave::Generada;
    (m_listaClave ? static_cast<QWidget *>(m_listaClave) : m_clave)->setVisible(!claveOculta);
    m_etiquetaClave->setVisible(!claveOculta);
    // The user types the key only while adding, and only when it is a typed key or a proposal has
    // been refused.
    const bool claveAbierta = estado == Estado::Alta && (m_d.clave.origen == OrigenClave::Tecleada || m_claveTecleada);
    if (m_listaClave) {
        // In Consulta the list serves to pick a record, unless Cancelar has locked it; while
        // adding it is open in any case.
        m_listaClave->setEnabled((consulta && !m_listaClaveBloqueada) || estado == Estado::Alta);
    } else if (m_d.clave.cajaDeTexto) {
        // Read-only instead of disabled, so the key can still be selected and copied while it
        // cannot be changed.
        m_clave->setEnabled(true);
        m_clave->setReadOnly(!claveAbierta);
    } else {
        m_clave->setEnabled(claveAbierta);
    }
    for (const CampoCatalogo &campo : std::as_const(m_d.campos)) {
        QWidget *control = m_controles.value(campo.columna);
        // The parent key stays shut in each mode. A list that waits for its master opens only
        // after the user has picked the master in this same edit.
        const bool abierto = edicion && !esCampoDeClavePadre(campo)
            && (!campo.esperaAlMaestro || m_maestrosElegidos.contains(campo.dependeDe));
        auto *caja = qobject_cast<QLineEdit *>(control);
        // A plain text box is locked as read-only and its text stays selectable; masked boxes,
        // lists and the municipality control are disabled.
        if (caja && campo.mascara.isEmpty())
            caja->setReadOnly(!abierto);
        else
            control->setEnabled(abierto);
    }
    if (m_d.alcance == Alcance::SoloCorreccion) {
        // Nor a key to type: the key box and its label stay hidden in every state.
        QWidget *caja = m_listaClave ? static_cast<QWidget *>(m_listaClave) : m_clave;
        caja->hide();
        // The label is found through its buddy, the control it stands for.
        for (QLabel *l : Frame1->findChildren<QLabel *>())
            if (l->buddy() == caja)
                l->hide();
    }
    m_marcoRejilla->setVisible(estado == Estado::Rejilla);
    // The frame shares its cell with the record, so it is brought to the front when shown.
    if (estado == Estado::Rejilla)
        m_marcoRejilla->raise();
}

// In a key of several columns the first one belongs to the parent. Case is ignored, as SQL ignores
// it in plain column names.
bool PantallaCatalogo::esCampoDeClavePadre(const CampoCatalogo &campo) const
{
    return m_d.columnasClave.size() > 1 && campo.columna.compare(m_d.columnasClave.first(), Qt::CaseInsensitive) == 0;
}

// The parent key identifies the row and is not one of its editable values; a password is never
// shown, so what the screen shows says nothing about the one stored.
bool PantallaCatalogo::seCompara(const CampoCatalogo &campo) const
{
    return !esCampoDeClavePadre(campo) && !campo.contrasenia;
}

// Under parent "005" the value "0012" becomes {"005", "0012"}; with a key of one column it stays
// {"0012"}. An empty list gives just the parent, which is what the listing queries bind.
QVariantList PantallaCatalogo::conPadre(const QVariantList &valores) const
{
    if (m_d.columnasClave.size() > 1)
        return QVariantList{m_clavePadre} + valores;
    return valores;
}

// ---- fields

QString PantallaCatalogo::textoClave() const
{
    return TextoConBlancos(m_clave);
}

// One blank typed into a plain box whose key is stored unchanged counts as a key; the same blank
// in a box with the mask "000" counts as nothing typed.
bool PantallaCatalogo::claveVacia() const
{
    // A key stored as typed is missing only when nothing was typed: blanks are a key. In a masked box or a key
    // brought to its stored form, blanks are places not typed.
    const bool comoSeTeclea = !m_listaClave && m_d.clave.mascara.isEmpty() && m_d.clave.mascaraDeAlta.isEmpty()
        && m_d.clave.paraGuardar == FormaClave::SinCambio && !m_d.clave.recortada && !m_d.clave.comparadaSinBlancos;
    return comoSeTeclea ? textoClave().isEmpty() : textoClave().trimmed().isEmpty();
}

// Removes the mask, empties the box and puts on the mask asked for; std::nullopt leaves the box
// without one. Taking a mask off also drops the box's length limit, so that limit is set again
// here.
void PantallaCatalogo::limpiaClave(const std::optional<QString> &mascara)
{
    if (m_listaClave)
        return; // the list keeps the key it shows
    m_clave->setInputMask(QString());
    m_clave->clear();
    if (mascara && !mascara->isEmpty())
        PonMascara(m_clave, *mascara);
    else if (m_d.clave.largo > 0)
        m_clave->setMaxLength(m_d.clave.largo);
}

QWidget *PantallaCatalogo::control(const QString &columna) const
{
    return m_controles.value(columna);
}

// The one way a stored value gets into a control. localidad matters only to the municipality
// field. A value that a pick-only list does not contain leaves it without a pick.
void PantallaCatalogo::muestraValor(const CampoCatalogo &campo, const QString &valor, const QString &localidad)
{
    QWidget *w = m_controles.value(campo.columna);
    switch (campo.tipo) {
    // A password field is shown empty whatever the row holds; its box serves only to take a new
    // one.
    case TipoCampo::Texto:
        if (!campo.mascara.isEmpty())
            EscribeConMascara(static_cast<QLineEdit *>(w), valor);
        else
            static_cast<QLineEdit *>(w)->setText(campo.contrasenia ? QString() : valor);
        break;
    case TipoCampo::Lista: {
        auto *lista = static_cast<QComboBox *>(w);
        // Such a list holds just the item of the value shown, so it is filled anew before the
        // search below. If the read fails it stays empty and nothing gets picked.
        if (campo.soloElValor) {
            lista->clear();
            try {
                if (!valor.isEmpty())
                    lista->addItems(ElementosDeLista(m_sesion.conexion(), campo.sqlLista, {valor}));
            } catch (const ErrorBD &e) {
                fallaLectura(e);
            }
        }
        // Items end in their key: with a length of 3, the item whose last three characters are
        // "012" matches the value "012". Should several match, the last one wins, and an empty
        // value matches none.
        int encontrado = -1;
        for (int i = 0; i < lista->count() && !valor.isEmpty(); ++i)
            if (lista->itemText(i).right(campo.largo) == valor)
                encontrado = i;
        lista->setCurrentIndex(encontrado);
        // Refills the lists that depend on this one and clears their picks. For this reason a
        // master must stand before its dependents in the description; shown after them, it would
        // wipe what they had just been given.
        llenaDependientes(campo);
        break;
    }
    case TipoCampo::ListaFija: {
        auto *lista = static_cast<QComboBox *>(w);
        // findText returns -1 for an unknown value, which clears the pick.
        lista->setCurrentIndex(lista->findText(valor, Qt::MatchExactly));
        if (campo.editable)
            lista->setEditText(valor); // a type typed in stands as typed
        break;
    }
    case TipoCampo::MuniLoca:
        static_cast<CmbMuniLoca *>(w)->EstableceMpioYLoca(valor, localidad);
        break;
    }
    MuestraDesdeElInicio(w);
}

// Gives a derived screen a way to set a field by its column name, without regard to case. A column
// that is not a field changes nothing.
void PantallaCatalogo::ponValor(const QString &columna, const QString &valor)
{
    for (const CampoCatalogo &campo : std::as_const(m_d.campos))
        if (campo.columna.compare(columna, Qt::CaseInsensitive) == 0)
            muestraValor(campo, valor);
}

// Returns what the control shows, where valorDe returns what is stored: for a list, the whole item
// and not just the key at its end. aparta collects these texts for Cancelar.
QString PantallaCatalogo::textoDe(const CampoCatalogo &campo) const
{
    QWidget *w = m_controles.value(campo.columna);
    switch (campo.tipo) {
    case TipoCampo::Texto:
        return static_cast<QLineEdit *>(w)->text();
    case TipoCampo::Lista:
    case TipoCampo::ListaFija:
        return static_cast<QComboBox *>(w)->currentText();
    case TipoCampo::MuniLoca: {
        auto *c = static_cast<CmbMuniLoca *>(w);
        // Packs the two keys into one text; restaura splits it at the line break, so neither key
        // may contain one.
        return c->ClaveMunicipio() + QLatin1Char('\n') + c->ClaveLocalidad();
    }
    }
    return {};
}

// Gives the value as it is written to the database. A password comes back here as typed, which is
// why valoresAEscribir takes that field apart and hashes it.
QVariant PantallaCatalogo::valorDe(const CampoCatalogo &campo) const
{
    QWidget *w = m_controles.value(campo.columna);
    switch (campo.tipo) {
    case TipoCampo::Texto: {
        // A masked box's text() leaves out the blanks of the places not typed.
        const QString texto = static_cast<QLineEdit *>(w)->text();
        if (!campo.numerico)
            return texto;
        // An empty box is what an empty text becomes in a number column: 0.
        return texto.trimmed().toInt();
    }
    case TipoCampo::Lista: {
        auto *lista = static_cast<QComboBox *>(w);
        // Null means that nothing is picked, and the methods that fill dependent lists test for
        // it. Otherwise the key is cut from the end of the item: with a length of 2, its last two
        // characters.
        return lista->currentIndex() < 0 ? QVariant() : QVariant(lista->currentText().right(campo.largo));
    }
    case TipoCampo::ListaFija:
        return static_cast<QComboBox *>(w)->currentText();
    case TipoCampo::MuniLoca:
        // Only the first of the two columns; valoresAEscribir adds the locality right after it.
        return static_cast<CmbMuniLoca *>(w)->ClaveMunicipio();
    }
    return {};
}

// Returns the first required field without a value, or null when none is missing. The pointer
// leads into m_d.campos and stays good only while that list is unchanged.
const CampoCatalogo *PantallaCatalogo::primerObligatorioVacio() const
{
    for (const CampoCatalogo &campo : m_d.campos) {
        if (!campo.obligatorio)
            continue;
        const QVariant valor = valorDe(campo);
        // A number has to be above 0, because an empty box already reads as 0. Texts made of
        // blanks count as missing.
        if (campo.numerico ? valor.isNull() || valor.toInt() <= 0 : valor.toString().trimmed().isEmpty())
            return &campo;
    }
    return nullptr;
}

// True means that a value is missing and the user has been told; the caller must then stop the
// save.
bool PantallaCatalogo::faltaValorObligatorio()
{
    const CampoCatalogo *vacio = primerObligatorioVacio();
    if (!vacio)
        return false;
    informa(Mensajes::FaltaEspecificarValor);
    // The user goes on where the value is missing.
    m_controles.value(vacio->columna)->setFocus(Qt::OtherFocusReason);
    return true;
}

// Makes a row the current record by replacing the key, the fields and the comparison values
// together. Replacing only some of them would let a write compare one row with the values of
// another.
void PantallaCatalogo::muestra(const QSqlRecord &registro)
{
    m_claveGuardada.clear();
    // Parts are stored in the order of columnasClave, so the parent comes first and the record's
    // own key last.
    for (const QString &columna : std::as_const(m_d.columnasClave))
        m_claveGuardada << registro.value(columna).toString();
    const QString clave = m_claveGuardada.isEmpty() ? QString() : m_claveGuardada.last().toString();
    if (m_clave->inputMask().isEmpty())
        m_clave->setText(clave);
    else
        EscribeConMascara(m_clave, clave);
    MuestraDesdeElInicio(m_clave);
    m_mostrados.clear();
    for (const CampoCatalogo &campo : std::as_const(m_d.campos)) {
        // A column missing from the row gives an empty text, so a query has to return each field
        // it wants shown.
        muestraValor(campo, registro.value(campo.columna).toString(),
            campo.tipo == TipoCampo::MuniLoca ? registro.value(campo.columnaLocalidad).toString() : QString());
        if (!seCompara(campo))
            continue;
        // The value is kept as the database gave it, not as the control displays it. A field
        // without a locality has an empty second name and is passed over, and a column the query
        // did not return is not compared.
        for (const QString &columna : {campo.columna, campo.columnaLocalidad})
            if (!columna.isEmpty() && registro.indexOf(columna) >= 0)
                m_mostrados.insert(columna, registro.value(columna));
    }
}

void PantallaCatalogo::limpiaCampos(Vaciado vaciado, bool alRechazar)
{
    if (vaciado == Vaciado::Nada)
        return;
    for (const CampoCatalogo &campo : std::as_const(m_d.campos)) {
        // Three kinds keep their content: fields marked to survive an add, the parent key, and,
        // after a refused key, those marked to stay then.
        if (campo.conservaEnAlta || esCampoDeClavePadre(campo) || (alRechazar && campo.quedaAlRechazar))
            continue;
        QWidget *w = m_controles.value(campo.columna);
        if (campo.tipo == TipoCampo::Texto) {
            static_cast<QLineEdit *>(w)->clear(); // a masked box keeps its mask
        } else if (campo.editable) {
            static_cast<QComboBox *>(w)->setCurrentIndex(-1);
            static_cast<QComboBox *>(w)->clearEditText();
        } else if (campo.tipo == TipoCampo::MuniLoca) {
            if (vaciado == Vaciado::Todo || vaciado == Vaciado::TextosYLugar)
                static_cast<CmbMuniLoca *>(w)->LimpiaControles();
        } else if (vaciado == Vaciado::Todo) {
            static_cast<QComboBox *>(w)->setCurrentIndex(-1); // its items stay
        }
    }
}

// Takes a copy of the key, the fields and the comparison values before an edit changes them. The
// texts follow the order of m_d.campos, and restaura matches them by that order.
PantallaCatalogo::Apartados PantallaCatalogo::aparta() const
{
    Apartados a;
    a.clave = textoClave();
    a.claveGuardada = m_claveGuardada;
    a.mostrados = m_mostrados;
    for (const CampoCatalogo &campo : m_d.campos)
        a.campos << textoDe(campo);
    return a;
}

// Puts back what aparta took, without reading the database. The mode is left to the caller.
void PantallaCatalogo::restaura(const Apartados &a)
{
    // The text goes back whatever mask the box carries now.
    if (m_clave->inputMask().isEmpty())
        m_clave->setText(a.clave);
    else
        EscribeConMascara(m_clave, a.clave);
    m_claveGuardada = a.claveGuardada;
    m_mostrados = a.mostrados;
    // The second bound covers a copy that was never taken: with no texts in it, no field is
    // touched.
    for (int i = 0; i < m_d.campos.size() && i < a.campos.size(); ++i) {
        const CampoCatalogo &campo = m_d.campos.at(i);
        QWidget *w = m_controles.value(campo.columna);
        // Each kind returns in the form its setter expects. A list that holds only its value is
        // given the key at the end of the saved item, and the municipality text is cut at the line
        // break into its two keys.
        if (campo.tipo == TipoCampo::Texto && !campo.mascara.isEmpty())
            EscribeConMascara(static_cast<QLineEdit *>(w), a.campos.at(i));
        else if (campo.tipo == TipoCampo::Texto)
            static_cast<QLineEdit *>(w)->setText(a.campos.at(i));
        else if (campo.editable)
            muestraValor(campo, a.campos.at(i));
        else if (campo.soloElValor)
            muestraValor(campo, a.campos.at(i).right(campo.largo));
        else if (campo.tipo == TipoCampo::MuniLoca)
            muestraValor(campo, a.campos.at(i).section(QLatin1Char('\n'), 0, 0),
                a.campos.at(i).section(QLatin1Char('\n'), 1, 1));
        else {
            // Picked again by the whole text, as the list still has its items. A dependent list
            // has to be refilled by its master first, which happens because the master stands
            // earlier in the order.
            static_cast<QComboBox *>(w)->setCurrentIndex(
                static_cast<QComboBox *>(w)->findText(a.campos.at(i), Qt::MatchExactly));
            if (campo.tipo == TipoCampo::Lista)
                llenaDependientes(campo);
        }
    }
}

// Fills the lists that do not depend on a record. One try covers them all: the first failed read
// is reported once and the lists after it stay unfilled.
void PantallaCatalogo::llenaListas()
{
    try {
        for (const CampoCatalogo &campo : std::as_const(m_d.campos)) {
            QWidget *w = m_controles.value(campo.columna);
            if (campo.tipo == TipoCampo::Lista) {
                auto *lista = static_cast<QComboBox *>(w);
                lista->clear();
                // A dependent list is filled once its master shows a key, a list of the value shown with it.
                if (campo.dependeDe.isEmpty() && !campo.soloElValor) {
                    lista->addItems(ElementosDeLista(m_sesion.conexion(), campo.sqlLista));
                    // The style elides the longest item by a few letters in a list only as wide as its hint.
                    lista->setMinimumWidth(lista->sizeHint().width() + 2 * lista->fontMetrics().averageCharWidth());
                }
                // Filling a list picks its first item by itself; this takes the pick away.
                lista->setCurrentIndex(-1);
            } else if (campo.tipo == TipoCampo::MuniLoca) {
                static_cast<CmbMuniLoca *>(w)->LlenaCmbMunicipios();
            }
        }
        if (m_listaClave) {
            m_listaClave->clear();
            m_listaClave->addItems(ClavesDeLista(m_sesion.conexion(), m_d.clave.sqlLista));
            m_listaClave->setCurrentIndex(-1);
        }
    } catch (const ErrorBD &e) {
        fallaLectura(e);
    }
}

// Loads the lists that name this field as their master, using the key at the end of its picked
// item. With no master picked they end up empty.
void PantallaCatalogo::llenaDependientes(const CampoCatalogo &maestro)
{
    for (const CampoCatalogo &campo : std::as_const(m_d.campos)) {
        if (campo.tipo != TipoCampo::Lista || campo.dependeDe.compare(maestro.columna, Qt::CaseInsensitive) != 0)
            continue;
        auto *lista = static_cast<QComboBox *>(m_controles.value(campo.columna));
        // Emptied before the read, so that the items of the former master cannot stay behind when
        // the read fails or there is no key.
        lista->clear();
        const QVariant clave = valorDe(maestro);
        if (!clave.isNull()) {
            try {
                lista->addItems(ElementosDeLista(m_sesion.conexion(), campo.sqlLista, {clave}));
            } catch (const ErrorBD &e) {
                fallaLectura(e);
            }
        }
        lista->setCurrentIndex(-1);
    }
}

// Brings a list up to date when it gets the focus, so that rows added from another screen or
// workstation appear, while the pick is kept.
void PantallaCatalogo::recargaLista(const CampoCatalogo &campo)
{
    auto *lista = static_cast<QComboBox *>(m_controles.value(campo.columna));
    // Keeps the key and not the text or the position, since either of those may differ in the new
    // items.
    const QString elegida = valorDe(campo).toString();
    QVariantList valores;
    if (!campo.dependeDe.isEmpty()) {
        for (const CampoCatalogo &maestro : std::as_const(m_d.campos))
            if (maestro.columna.compare(campo.dependeDe, Qt::CaseInsensitive) == 0)
                valores << valorDe(maestro);
        // Without a master picked there is nothing to ask for, and the list stays as it is.
        if (valores.isEmpty() || valores.first().isNull())
            return;
    }
    // Read into a local list first: if the read fails, the items on screen remain.
    QStringList elementos;
    try {
        elementos = ElementosDeLista(m_sesion.conexion(), campo.sqlLista, valores);
    } catch (const ErrorBD &e) {
        fallaLectura(e);
        return;
    }
    QStringList actuales;
    for (int i = 0; i < lista->count(); ++i)
        actuales << lista->itemText(i);
    // With the same items in the same order the list is left alone, together with its pick.
    if (actuales == elementos)
        return;
    // Keeps the list silent while its items are swapped, so that the passing states of the pick
    // reach no one.
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    lista->addItems(elementos);
    lista->setCurrentIndex(-1);
    // A key that has gone from the new items leaves the list without a pick.
    if (!elegida.isEmpty())
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemText(i).right(campo.largo) == elegida)
                lista->setCurrentIndex(i);
}

// Shows the first record, or goes to Vacio when there is none and the caller asks for that. False
// means only that the read failed, in which case neither the record nor the mode has changed.
bool PantallaCatalogo::recarga(bool vaciaSiNoHay)
{
    std::optional<QSqlRecord> registro;
    try {
        registro = leePrimero();
    } catch (const ErrorBD &e) {
        fallaLectura(e);
        return false;
    }
    if (registro) {
        muestra(*registro);
        aplicaEstado(Estado::Consulta);
    } else if (vaciaSiNoHay) {
        // The fields keep what they showed (after deleting the last row, that row, unless recargaTrasBaja empties
        // them).
        m_claveGuardada.clear();
        // From an empty table on, the extra buttons marked esperaLaRejilla stay shut until the
        // grid has been shown and closed.
        m_extrasEnEspera = true;
        aplicaEstado(Estado::Vacio);
    }
    // Called after the mode is set, so what a derived screen changes here is not undone by
    // aplicaEstado. The argument tells whether a row was found.
    alCargar(registro.has_value());
    return true;
}

// Shows the first record while m_estado stays as it was. With no row or a failed read nothing
// changes.
void PantallaCatalogo::muestraPrimeroSinSalirDelModo()
{
    std::optional<QSqlRecord> registro;
    try {
        registro = leePrimero();
    } catch (const ErrorBD &e) {
        fallaLectura(e);
        return;
    }
    if (!registro)
        return;
    muestra(*registro);
    // Opened by hand, because aplicaEstado would shut them again in a mode of editing; its next
    // call sets them from the mode once more.
    for (QToolButton *b : {CmdImprimir, CmdBuscar, CmdConsultaTodo, CmdAgregar, CmdCorregir, CmdEliminar, CmdCerrar})
        b->setEnabled(true);
}

// ---- messages

QString PantallaCatalogo::titulo() const
{
    // Velta leaves the switch and takes the program's own title from the session.
    switch (m_d.titulo) {
    case Titulo::Tekamo:
        return QStringLiteral("Tekamo");
    case Titulo::SinTitulo:
        return QString();
    case Titulo::Velta:
        break;
    }
    return m_sesion.TituloSistema;
}

// A derived screen silences a notice by returning an empty text from textoDeAviso, and this is
// where that takes effect.
void PantallaCatalogo::informa(const QString &texto, const QString &tituloDelAviso)
{
    if (texto.isEmpty()) // a notice the screen does without
        return;
    m_sesion.prompts().mensaje(texto, tituloDelAviso, Prompts::Icono::Informativo);
}

// Only informs. The caller decides what happens to the mode and the record, and most often leaves
// both as they are.
void PantallaCatalogo::fallaLectura(const ErrorBD &e)
{
    MensajeError(m_sesion.prompts(), NoSeConsulto + m_sesion.DobleSalto + e.numeroYTexto());
}

void PantallaCatalogo::padreInexistente()
{
    // The screen keeps its mode and what was typed: nothing was written.
    MensajeError(m_sesion.prompts(),
        QStringLiteral("No es posible guardar el registro.") + m_sesion.DobleSalto + QStringLiteral("La clave ")
            + m_clavePadre + QStringLiteral(" ya no existe en el catálogo."));
}

// Guardar and Eliminar return right after this, so the mode and the typed values stay and the user
// can try again.
void PantallaCatalogo::fallaEscritura(const ErrorBD &e)
{
    MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
}

// ---- hooks

void PantallaCatalogo::alCargar(bool)
{
}

// Runs at the end of Agregar, after the fields have been emptied, so that values preset here
// remain.
void PantallaCatalogo::alAgregar()
{
}

// False stops Guardar before anything is hashed or written. Guardar shows no message of its own in
// that case, so an override has to give the reason.
bool PantallaCatalogo::validaGuardado()
{
    return true;
}

// Called when the user leaves the key box. eventFilter does not use the result.
bool PantallaCatalogo::alSalirDeClave()
{
    return true;
}

// Receives the object name of the button pressed and the complete key of the current record, the
// parent first.
void PantallaCatalogo::botonExtra(const QString &, const QVariantList &)
{
}

// Empties the key after a refused one, with the mask for adding, so that another can be typed.
// Guardar calls it only when claveExistente asks for some clearing.
void PantallaCatalogo::alRechazarClaveExistente()
{
    limpiaClave(mascaraDeAlta());
}

QString PantallaCatalogo::tituloDeClaveInexistente() const
{
    return titulo();
}

// An override can change single notices and leave the others to this one; an empty text means no
// box at all.
QString PantallaCatalogo::textoDeAviso(Aviso aviso) const
{
    switch (aviso) {
    case Aviso::ClaveExistente:
        return ClaveExistente;
    case Aviso::ClaveInexistente:
        return ClaveInexistente;
    case Aviso::RegistroAnadido:
        return QStringLiteral("Registro añadido");
    case Aviso::RegistroActualizado:
        return QStringLiteral("Registro actualizado");
    case Aviso::RegistroEliminado:
        return QStringLiteral("Registro eliminado");
    }
    return {};
}

QString PantallaCatalogo::tituloDeAviso(Aviso) const
{
    return titulo();
}

// Names only the record's own key, the last part; the parent is not mentioned.
QString PantallaCatalogo::preguntaDeBaja(const QVariantList &clave) const
{
    return QStringLiteral("Confirma la eliminación de la clave ") + clave.last().toString() + QStringLiteral(" ?");
}

// False ends the search without a word. An override must also refuse an empty answer, because that
// is how a cancelled prompt arrives here and Buscar then reads the answer without testing it.
bool PantallaCatalogo::revisaRespuestaDeBusqueda(const QString &respuesta)
{
    return !respuesta.isEmpty();
}

// The first check of Eliminar once there is a key: false ends the delete before the protected
// keys, the guards and the question.
bool PantallaCatalogo::permiteBaja(const QVariantList &)
{
    return true;
}

// Runs while Guardar is still in its editing mode. If an override loads another record and so
// changes the mode, Guardar leaves that record's comparison values alone.
void PantallaCatalogo::alGuardar(bool)
{
}

// The values must come in the order of the placeholders in sqlBusqueda: the parent, if there is
// one, and then the key.
QVariantList PantallaCatalogo::valoresDeBusqueda(const QString &clave) const
{
    return conPadre({clave});
}

QVariantList PantallaCatalogo::parametrosReporte() const
{
    return {};
}

// Binds only the parent key, or nothing for a catalog without one. The order in sqlLectura decides
// which record is the first.
std::optional<QSqlRecord> PantallaCatalogo::leePrimero()
{
    return LeeRegistroCatalogo(m_sesion.conexion(), m_d.sqlLectura, conPadre({}));
}

// Takes the record's own key in its stored form. The parent is added by valoresDeBusqueda, so a
// search stays within the current parent.
std::optional<QSqlRecord> PantallaCatalogo::leeClave(const QString &clave)
{
    return LeeRegistroCatalogo(m_sesion.conexion(), m_d.sqlBusqueda, valoresDeBusqueda(clave));
}

QSqlQuery PantallaCatalogo::leeRejilla()
{
    return ConsultaDeRejilla(m_sesion.conexion(), m_d.sqlRejilla, conPadre({}));
}

// The key is passed by reference because the insert may settle it; Guardar goes on with the value
// found there afterwards.
ResultadoAlta PantallaCatalogo::inserta(QVariantList &clave, const QVariantList &valores)
{
    return InsertaEnCatalogo(m_sesion.conexion(), m_tabla, clave, valores);
}

// Hands over the new values together with those the user was shown, so that a row changed since
// then gives Modificado.
ResultadoCambio PantallaCatalogo::cambia(const QVariantList &clave, const QVariantList &valores)
{
    return CambiaEnCatalogo(m_sesion.conexion(), m_tabla, clave, valores, comparados());
}

ValoresMostrados PantallaCatalogo::comparados() const
{
    // A password this correction writes is compared with the one stored when "Corregir" was pressed.
    ValoresMostrados comparados = m_mostrados;
    // valoresAEscribir leaves an untouched password out of the column list, so it is not compared
    // either.
    for (auto it = m_contraseniasLeidas.cbegin(); it != m_contraseniasLeidas.cend(); ++it)
        if (m_tabla.columnas.contains(it.key()))
            comparados.insert(it.key(), it.value());
    return comparados;
}

// The guards go along again although Eliminar has already checked them, because a row that uses
// the key may have been added while the question was open.
Baja PantallaCatalogo::elimina(const QVariantList &clave)
{
    return EliminaDeCatalogo(m_sesion.conexion(), m_tabla, m_d.guardias, clave, m_mostrados);
}

// Reads by the complete key, parent included, where leeClave takes only the record's own part.
std::optional<QSqlRecord> PantallaCatalogo::leeGuardada(const QVariantList &clave)
{
    return LeeFilaDeCatalogo(m_sesion.conexion(), m_tabla, clave);
}

// Another workstation changed the row between reading and writing. The user is told and then sees
// the row as it is now stored.
void PantallaCatalogo::registroModificado()
{
    MensajeError(m_sesion.prompts(), Mensajes::RegistroModificado);
    std::optional<QSqlRecord> registro;
    try {
        registro = leeGuardada(m_claveGuardada);
    } catch (const ErrorBD &e) {
        // The screen stays as it is: its next save compares again.
        fallaLectura(e);
        return;
    }
    if (!registro) {
        // Deleted since: the listing's first row, as after a delete.
        recargaTrasBaja();
        return;
    }
    // Showing the row also renews m_mostrados, so the next save is compared with the current
    // values. What was typed is given up, and the screen returns to Consulta.
    muestra(*registro);
    aplicaEstado(Estado::Consulta);
}

// Opens a child catalog for the record whose key is given. Only the last part of the key becomes
// the child's parent key, and an empty key gives an empty one. The screen that crea returns
// belongs to this method.
void PantallaCatalogo::muestraHija(
    const QVariantList &clave, const std::function<PantallaCatalogo *(const QString &clavePadre)> &crea)
{
    // Held by a guarded pointer: the child goes with this screen should this screen go first.
    QPointer<PantallaCatalogo> hija = crea(clave.isEmpty() ? QString() : clave.last().toString());
    MuestraModal(m_sesion, hija);
    // The guarded pointer is null if the child has already been destroyed, and deleting null does
    // nothing.
    delete hija;
}

// A catalog may show stored keys without a mask and still use one for typing a new key; without a
// special one, the usual mask serves both.
QString PantallaCatalogo::mascaraDeAlta() const
{
    return m_d.clave.mascaraDeAlta.isEmpty() ? m_d.clave.mascara : m_d.clave.mascaraDeAlta;
}

// ---- operations

void PantallaCatalogo::Agregar()
{
    // Frees the key list, which Cancelar locks.
    m_listaClaveBloqueada = false;
    m_modoEdicion = QStringLiteral("1");
    // Taken before the fields are emptied, or Cancelar would bring back a blank record.
    // m_claveGuardada goes on naming the former record until the new one is saved.
    m_apartados = aparta();
    // The boxes must be open before the focus is set below, since a disabled control cannot take
    // it.
    aplicaEstado(Estado::Alta);
    limpiaCampos(Vaciado::Todo);
    if (m_d.clave.origen == OrigenClave::Generada) {
        // The hidden key box keeps its text; the first field takes the typing.
        enfocaPrimerCampo();
    } else if (m_d.clave.origen == OrigenClave::Propuesta) {
        // The key shown is the key stored; taken meanwhile by another workstation, the save refuses it.
        m_claveTecleada = false;
        // Called again because m_claveTecleada has just changed: a key box opened by an earlier
        // refusal closes now.
        aplicaEstado(Estado::Alta);
        limpiaClave(mascaraDeAlta());
        try {
            // The proposal is worked out within the parent, so each parent has its own numbering.
            // If the read fails, the screen stays in the add mode with an empty key.
            const QString propuesta = ClaveSiguiente(m_sesion.conexion(), m_tabla, m_d.clave.ancho, m_clavePadre);
            if (m_clave->inputMask().isEmpty())
                m_clave->setText(propuesta);
            else
                EscribeConMascara(m_clave, propuesta);
        } catch (const ErrorBD &e) {
            fallaLectura(e);
        }
        enfocaPrimerCampo();
    } else {
        // The key is typed here, so the box is emptied, takes the mask for adding and gets the
        // focus.
        limpiaClave(mascaraDeAlta());
        m_clave->setFocus(Qt::OtherFocusReason);
    }
    // Last, so that a derived screen's presets are not wiped by the clearing above.
    alAgregar();
}

// Passes over the parent key, which is locked and takes no focus.
void PantallaCatalogo::enfocaPrimerCampo()
{
    for (const CampoCatalogo &campo : std::as_const(m_d.campos))
        if (!esCampoDeClavePadre(campo)) {
            m_controles.value(campo.columna)->setFocus(Qt::OtherFocusReason);
            return;
        }
}

void PantallaCatalogo::Corregir()
{
    // A password is never shown, so it cannot be compared as shown: the stored one is read now, and a new one
    // typed in this correction is written only if the row still holds it then.
    m_contraseniasLeidas.clear();
    // Catalogs without a password field are spared the extra read.
    const bool conContrasenia
        = std::any_of(m_d.campos.cbegin(), m_d.campos.cend(), [](const CampoCatalogo &c) { return c.contrasenia; });
    // Done before the mode changes: if the read fails, the screen is still in Consulta and no
    // correction has begun.
    if (conContrasenia && !m_claveGuardada.isEmpty()) {
        try {
            if (const std::optional<QSqlRecord> fila = leeGuardada(m_claveGuardada))
                for (const CampoCatalogo &campo : std::as_const(m_d.campos))
                    if (campo.contrasenia)
                        m_contraseniasLeidas.insert(campo.columna, fila->value(campo.columna));
        } catch (const ErrorBD &e) {
            fallaLectura(e);
            return;
        }
    }
    m_modoEdicion = QStringLiteral("2");
    // Copies the record before the user can change it, for Cancelar.
    m_apartados = aparta();
    aplicaEstado(Estado::Correccion);
    if (!m_d.corregirSinMoverElFoco)
        enfocaPrimerCampo();
}

void PantallaCatalogo::Cancelar()
{
    // The key's list stays locked from now until the next Agregar.
    m_listaClaveBloqueada = true;
    // Some catalogs check first that the record set aside still exists. The row read serves only
    // for that test; the fields come from the saved copy below.
    if (m_d.cancelarBuscaClave) {
        // The record set aside may be gone (none was shown, or it was deleted meanwhile): then Empty, the
        // fields keeping what they show.
        std::optional<QSqlRecord> registro;
        try {
            if (!m_apartados.claveGuardada.isEmpty())
                registro = leeClave(m_apartados.claveGuardada.last().toString());
        } catch (const ErrorBD &e) {
            fallaLectura(e);
            return;
        }
        if (!registro) {
            m_claveGuardada.clear();
            aplicaEstado(Estado::Vacio);
            return;
        }
    }
    // Brings back the key, the fields and the comparison values together, so a correction made
    // after a cancel compares with the right ones.
    restaura(m_apartados);
    // Here a first row is looked for to learn whether the table has any. If one is found, the
    // restored record stays on screen; otherwise the key and the fields are emptied.
    if (m_d.cancelarRelee) {
        m_modoEdicion.clear();
        std::optional<QSqlRecord> registro;
        try {
            registro = leePrimero();
        } catch (const ErrorBD &e) {
            fallaLectura(e);
        }
        if (!registro) {
            limpiaClave(std::nullopt);
            limpiaCampos(Vaciado::Todo);
            m_claveGuardada.clear();
            aplicaEstado(Estado::Vacio);
            return;
        }
    }
    aplicaEstado(Estado::Consulta);
}

// Collects the values to write and names their columns in m_tabla, one for one: the value at
// position i belongs to columnas[i]. False means that hashing failed and the user has been told.
bool PantallaCatalogo::valoresAEscribir(bool alta, QVariantList &valores)
{
    // The columns the next write names: a password left empty in a correction is not one of them.
    TablaCatalogo &tabla = m_tabla;
    // Built anew for each save, because the previous one may have left a password out.
    tabla.columnas.clear();
    for (const CampoCatalogo &campo : std::as_const(m_d.campos)) {
        if (esCampoDeClavePadre(campo))
            continue;
        if (campo.contrasenia) {
            const QString escrita = textoDe(campo);
            // A correction that leaves the box empty keeps the stored password.
            if (!alta && escrita.isEmpty())
                continue;
            try {
                // Only the hash enters the list of values; the text typed is not written.
                valores << Contrasenias::hash(escrita);
            } catch (const ErrorBD &e) {
                fallaEscritura(e);
                return false;
            }
        } else {
            valores << valorDe(campo);
        }
        tabla.columnas << campo.columna;
        // Two columns in a row, municipality and then locality, so both lists grow by the same
        // number.
        if (campo.tipo == TipoCampo::MuniLoca) {
            valores << static_cast<CmbMuniLoca *>(m_controles.value(campo.columna))->ClaveLocalidad();
            tabla.columnas << campo.columnaLocalidad;
        }
    }
    return true;
}

void PantallaCatalogo::Guardar()
{
    // Passwords are hashed before any transaction starts: the hashing takes a noticeable moment.
    QVariantList valores;
    // Adding and correcting share the closing steps at the end. Each branch returns early when
    // nothing was written, which keeps the editing mode and what was typed, except where the row
    // has changed or gone.
    if (m_modoEdicion == QLatin1String("1")) {
        // Not checked here for a key the database gives, nor on a screen that leaves the empty key
        // to its own validation.
        if (m_d.clave.origen != OrigenClave::Generada && !m_d.claveVaciaSeRevisa && claveVacia()) {
            if (m_d.claveVacia != Vaciado::Nada) {
                // A box that had no mask stays without one; a masked box gets the mask for adding
                // again.
                limpiaClave(m_clave->inputMask().isEmpty() ? std::nullopt : std::optional<QString>(mascaraDeAlta()));
                limpiaCampos(m_d.claveVacia);
                m_clave->setFocus(Qt::OtherFocusReason);
            }
            return;
        }
        // The screen's own check comes first, so no password is hashed for data that will be
        // refused.
        if (!validaGuardado() || !valoresAEscribir(true, valores))
            return;
        QString texto = textoClave();
        // A key stored exactly as typed keeps its blanks; one that is trimmed or filled must lose
        // them first, or they would count toward its width.
        if (m_d.clave.paraGuardar != FormaClave::SinCambio || m_d.clave.recortada)
            texto = texto.trimmed();
        // With width 3 and leading zeros, "7" becomes "007"; then the parent key, if there is one,
        // is put in front.
        QVariantList claveNueva = conPadre({FormaDeClave(m_d.clave.paraGuardar, m_d.clave.ancho, texto)});
        ResultadoAlta resultado;
        try {
            resultado = inserta(claveNueva, valores);
        } catch (const ErrorBD &e) {
            fallaEscritura(e);
            return;
        }
        // The parent row was deleted while the user was typing. Nothing was written and the add
        // mode goes on.
        if (resultado == ResultadoAlta::PadreInexistente) {
            padreInexistente();
            return;
        }
        // The key is taken, by an older row or by one just added at another workstation. The
        // screen stays in the add mode so that the data can be saved under a different key.
        if (resultado == ResultadoAlta::ClaveExistente) {
            avisa(Aviso::ClaveExistente);
            if (m_d.clave.origen == OrigenClave::Propuesta && m_d.clave.tecleadaTrasRechazo) {
                // The proposal was taken: the user types a key now.
                m_claveTecleada = true;
                // Opens the key box now that m_claveTecleada is set, before the test below asks
                // whether the box can take the focus.
                aplicaEstado(Estado::Alta);
            }
            if (m_d.claveExistente != Vaciado::Nada) {
                // The second argument spares the fields marked to stay after a refusal.
                limpiaCampos(m_d.claveExistente, true);
                alRechazarClaveExistente();
            }
            // The focus goes to the key when the user can type it, else to the first field.
            if (m_clave->isEnabled() && !m_clave->isReadOnly())
                m_clave->setFocus(Qt::OtherFocusReason);
            else
                enfocaPrimerCampo();
            return;
        }
        // The key box shows the key as stored, the one every later statement uses.
        m_claveGuardada = claveNueva;
        // The last part is the record's own key; for a generated key it is the number that the
        // insert returned.
        const QString clave = claveNueva.last().toString();
        if (m_clave->inputMask().isEmpty())
            m_clave->setText(clave);
        else
            EscribeConMascara(m_clave, clave);
        avisa(Aviso::RegistroAnadido);
        alGuardar(true);
    } else {
        if (!validaGuardado() || !valoresAEscribir(false, valores))
            return;
        // Starting as Inexistente, a correction without a current key ends like one whose row has
        // gone, and no statement is run.
        ResultadoCambio resultado = ResultadoCambio::Inexistente;
        try {
            if (!m_claveGuardada.isEmpty())
                resultado = cambia(m_claveGuardada, valores);
        } catch (const ErrorBD &e) {
            fallaEscritura(e);
            return;
        }
        // The parent has gone, so the correction cannot be stored; the typed values stay on
        // screen.
        if (resultado == ResultadoCambio::PadreInexistente) {
            padreInexistente();
            return;
        }
        // registroModificado shows the stored row and ends the correction, so none of the closing
        // steps below may follow.
        if (resultado == ResultadoCambio::Modificado) {
            registroModificado();
            return;
        }
        // The row no longer exists, so the first record takes its place, or Vacio if none is left.
        if (resultado != ResultadoCambio::Actualizado) {
            avisa(Aviso::ClaveInexistente);
            recarga(true);
            return;
        }
        avisa(Aviso::RegistroActualizado);
        alGuardar(false);
    }
    // What was written is what the row now holds, unless alGuardar showed another record.
    if (m_estado == Estado::Alta || m_estado == Estado::Correccion) {
        // Rebuilds the comparison values from what was just written; without this, a second
        // correction would be compared with the old ones and taken for a conflict. A column's
        // position in m_tabla.columnas finds its value, and passwords are left out.
        ValoresMostrados escritos;
        for (const CampoCatalogo &campo : std::as_const(m_d.campos))
            if (seCompara(campo))
                for (const QString &columna : {campo.columna, campo.columnaLocalidad})
                    if (const qsizetype i = m_tabla.columnas.indexOf(columna); !columna.isEmpty() && i >= 0)
                        escritos.insert(columna, valores.value(i));
        m_mostrados = escritos;
    }
    // A password just typed must not stay in its box, or the next correction would write it again.
    for (const CampoCatalogo &campo : std::as_const(m_d.campos))
        if (campo.contrasenia)
            static_cast<QLineEdit *>(m_controles.value(campo.columna))->clear();
    aplicaEstado(Estado::Consulta);
}

// Looks a record up by its key and shows it. A cancelled prompt, an unknown key or a failed read
// leaves the current record in place.
void PantallaCatalogo::Buscar()
{
    const std::optional<QString> respuesta = m_sesion.prompts().entrada(m_d.promptBusqueda, titulo(), QString());
    // A cancelled prompt gives an empty text here. The answer is read directly further down, so
    // this refusal has to come first.
    if (!revisaRespuestaDeBusqueda(respuesta.value_or(QString())))
        return;
    // Trailing blanks are no part of a key, as the database compares keys; dropped before the answer is brought to
    // the stored form, "7 " is "007" as "7" is. An answer of blanks only stays as typed: it names a key of blanks,
    // never "000".
    const QString sinBlancos = SinBlancosFinales(*respuesta);
    // The same kind of form as for saving, but with its own setting, paraBuscar.
    const QString clave
        = FormaDeClave(m_d.clave.paraBuscar, m_d.clave.ancho, sinBlancos.isEmpty() ? *respuesta : sinBlancos);
    std::optional<QSqlRecord> registro;
    try {
        registro = leeClave(clave);
    } catch (const ErrorBD &e) {
        fallaLectura(e);
        return;
    }
    if (!registro) {
        informa(textoDeAviso(Aviso::ClaveInexistente), tituloDeClaveInexistente());
        return;
    }
    muestra(*registro);
    // The mode does not change; the call lets the extra buttons follow the new key.
    aplicaEstado(m_estado);
}

// Shows the whole listing over the record. The rows are read anew on each call, so changes made
// elsewhere appear.
void PantallaCatalogo::ConsultaTodo()
{
    try {
        // If the query fails, the grid is not shown and the screen stays on the record.
        m_modelo->setQuery(leeRejilla());
    } catch (const ErrorBD &e) {
        fallaLectura(e);
        return;
    }
    m_tituloRejilla->setText(m_d.tituloRejilla);
    // The design widths in twips were made for a smaller font than the screens' own: a column holds its heading and its
    // values (a long name up to a limit) where that needs more.
    AjusteDeRejilla::AnchosAlContenido(DGTodoElCatalogo);
    // Columns are matched by heading, not by position. A design width of 1000 twips is 66 pixels
    // and serves as a minimum: a column that needs 90 for its content keeps 90.
    for (const auto &[encabezado, twips] : std::as_const(m_d.anchosTwips))
        for (int c = 0; c < m_modelo->columnCount(); ++c)
            if (m_modelo->headerData(c, Qt::Horizontal).toString() == encabezado)
                DGTodoElCatalogo->setColumnWidth(c, qMax(twips / TwipsPorPixel, DGTodoElCatalogo->columnWidth(c)));
    aplicaEstado(Estado::Rejilla);
    // Selects the first row, so that closing the grid without choosing takes that record.
    if (m_modelo->rowCount() > 0)
        DGTodoElCatalogo->setCurrentIndex(m_modelo->index(0, 0));
}

// Returns to the record view with the row selected in the grid as the current record. The values
// come from the cells, without reading the database again.
void PantallaCatalogo::CierraGrid()
{
    // -1 in an empty grid; then the record shown before stays as it is.
    const int fila = DGTodoElCatalogo->currentIndex().row();
    if (fila >= 0) {
        // Finds a cell by its column's heading. No such column gives nullopt, which differs from
        // an empty cell: the first leaves a field alone, the second empties it.
        auto celda = [&](const QString &encabezado) -> std::optional<QString> {
            for (int c = 0; c < m_modelo->columnCount(); ++c)
                if (m_modelo->headerData(c, Qt::Horizontal).toString() == encabezado)
                    return m_modelo->index(fila, c).data().toString();
            return std::nullopt;
        };
        if (const std::optional<QString> clave = celda(m_d.clave.encabezado)) {
            // The grid lists the rows of one parent, so the same parent key goes in front of the
            // key picked.
            m_claveGuardada = conPadre({*clave});
            if (m_clave->inputMask().isEmpty())
                m_clave->setText(*clave);
            else
                EscribeConMascara(m_clave, *clave);
        }
        // The cells are the stored values; a field without one keeps what it showed and is not compared.
        m_mostrados.clear();
        // Keeps the cell's own value, not its text, for the comparison on the next write. Unnamed
        // columns, the parent key and passwords are passed over.
        auto comparada = [&](const CampoCatalogo &campo, const QString &columna, const QString &encabezado) {
            for (int c = 0; c < m_modelo->columnCount() && !columna.isEmpty() && seCompara(campo); ++c)
                if (m_modelo->headerData(c, Qt::Horizontal).toString() == encabezado)
                    m_mostrados.insert(columna, m_modelo->index(fila, c).data());
        };
        for (const CampoCatalogo &campo : std::as_const(m_d.campos))
            if (!campo.encabezado.isEmpty())
                if (const std::optional<QString> valor = celda(campo.encabezado)) {
                    // A field without a locality heading finds no cell for it and passes an empty
                    // text.
                    muestraValor(campo, *valor, celda(campo.encabezadoLocalidad).value_or(QString()));
                    comparada(campo, campo.columna, campo.encabezado);
                    comparada(campo, campo.columnaLocalidad, campo.encabezadoLocalidad);
                }
    }
    // The user has now seen the listing, so the extra buttons that waited for it may open.
    m_extrasEnEspera = false;
    aplicaEstado(Estado::Consulta);
}

// Goes through its checks from the cheapest to the last: a key at hand, the screen's own rule, the
// protected keys, the guards, the question to the user and then the delete itself.
void PantallaCatalogo::Eliminar()
{
    // With no current record there is nothing to delete; the reload looks for a first row instead.
    if (m_claveGuardada.isEmpty()) {
        avisa(Aviso::ClaveInexistente);
        recarga(true);
        return;
    }
    if (!permiteBaja(m_claveGuardada))
        return;
    const QString clave = m_claveGuardada.last().toString();
    QStringList completa;
    for (const QVariant &v : std::as_const(m_claveGuardada))
        completa << v.toString();
    // "*/key" protects the key under every parent.
    if (m_d.protegidas.contains(completa.join(QLatin1Char('/')))
        || (completa.size() > 1 && m_d.protegidas.contains(QStringLiteral("*/") + clave))) {
        informa(
            QStringLiteral("Imposible eliminar la clave ") + clave + QStringLiteral(" porque el sistema la requiere."));
        return;
    }
    try {
        // Checked before asking, so that the user is not asked to confirm a delete that would be
        // refused.
        if (const std::optional<QString> rechazo = RevisaGuardias(m_sesion.conexion(), m_d.guardias, m_claveGuardada)) {
            informa(*rechazo);
            return;
        }
    } catch (const ErrorBD &e) {
        fallaLectura(e);
        return;
    }
    if (m_sesion.prompts().pregunta(preguntaDeBaja(m_claveGuardada), titulo(), Prompts::Icono::Pregunta,
            Prompts::Botones::AceptarCancelar, Prompts::Respuesta::Aceptar)
        != Prompts::Respuesta::Aceptar)
        return;
    Baja baja;
    try {
        baja = elimina(m_claveGuardada);
    } catch (const ErrorBD &e) {
        fallaEscritura(e);
        return;
    }
    switch (baja.resultado) {
    // A guard found a row only at the delete itself, after the first check had passed. The record
    // stays on screen.
    case ResultadoBaja::Rechazado:
        informa(baja.rechazo);
        return;
    // Someone else deleted it first; the screen moves on just as after its own delete.
    case ResultadoBaja::Inexistente:
        avisa(Aviso::ClaveInexistente);
        recargaTrasBaja();
        return;
    // The row differs from what the user saw when confirming, so it is kept and shown with its
    // present values.
    case ResultadoBaja::Modificado:
        registroModificado();
        return;
    case ResultadoBaja::Eliminado:
        avisa(Aviso::RegistroEliminado);
        recargaTrasBaja();
        return;
    }
}

// Loads the first record after a delete. The fields are emptied only when the read worked, no row
// is left and the description asks for it; otherwise they keep the deleted row's values in Vacio.
void PantallaCatalogo::recargaTrasBaja()
{
    if (!recarga(true) || m_estado != Estado::Vacio || m_d.trasLaUltimaBaja != TrasLaUltimaBaja::VaciaTodo)
        return;
    if (m_listaClave)
        m_listaClave->setCurrentIndex(-1);
    else
        m_clave->clear(); // a masked box keeps its mask
    limpiaCampos(Vaciado::Todo);
}

// Prints the catalog's report, or only announces the chosen destination when the catalog has none.
void PantallaCatalogo::Imprimir()
{
    if (m_d.reporte.isEmpty()) {
        // Announced only: the notice has no title of its own, so the program's shows.
        const QString destino = DestinoReporte(m_sesion.prompts(), m_sesion.Saludo);
        const QString aviso = destino == Mensajes::Impresora ? QStringLiteral("Reporet en Impresora")
            : destino == Mensajes::Pantalla                  ? QStringLiteral("Reporte en Pantalla")
                                                             : QStringLiteral("Cancelar: No se imprime nada");
        m_sesion.prompts().mensaje(aviso, m_sesion.TituloSistema, Prompts::Icono::Ninguno);
        return;
    }
    // Centred on each print, since the window may have been resized. The notice is a child of this
    // screen, so its position counts from the screen's own corner.
    if (MensajeTemporal)
        MensajeTemporal->move((width() - MensajeTemporal->width()) / 2, (height() - MensajeTemporal->height()) / 2);
    // The values passed are empty unless a derived screen limits the report, for instance to the
    // user's area.
    ImprimeReporte(m_sesion, MensajeTemporal, m_d.reporte, parametrosReporte());
}

// ---- events

PantallaCatalogo::~PantallaCatalogo()
{
    // The controls outlive this class's members while QWidget deletes them, and losing the focus then makes a
    // list's line emit and the boxes send events: nothing of this class may answer any more.
    if (m_listaClave)
        m_listaClave->disconnect(this);
    m_clave->removeEventFilter(this);
    // Removing a filter that was never installed does nothing, so the controls need not be told
    // apart.
    for (QWidget *control : std::as_const(m_controles))
        control->removeEventFilter(this);
}

void PantallaCatalogo::showEvent(QShowEvent *evento)
{
    // Loads the data for a screen whose constructor did not; after an earlier call it returns at
    // once.
    inicia();
    // Placed once, when first shown, whoever centred it before: over the main window, then moved aside.
    if (m_d.centrada && !m_colocada) {
        // Later shows leave the window where the user has put it.
        m_colocada = true;
        // Sized once polished, wide enough for the longest item its lists hold.
        for (QLayout *l : findChildren<QLayout *>())
            l->invalidate();
        // The layouts were invalidated above so that this measures the controls with their final
        // style and items; adjustSize then uses the new result.
        layout()->activate();
        adjustSize();
        CentraForma(m_sesion, this);
        // After centring, since the shift counts from the centred place. It uses the same distance
        // to the right and down.
        if (m_d.desplazamientoTwips)
            move(pos() + QPoint(m_d.desplazamientoTwips, m_d.desplazamientoTwips) / TwipsPorPixel);
    }
    QDialog::showEvent(evento);
}

bool PantallaCatalogo::event(QEvent *evento)
{
    const bool atendido = QDialog::event(evento);
    // The layout has just measured what the fields need. An explicit minimum keeps the layout from raising the
    // window's own, so a larger font, or a screen that opens windows smaller, would squash the fields below
    // theirs: the minimum follows the layout, never below the design size.
    if (evento->type() == QEvent::LayoutRequest && layout()) {
        // expandedTo takes the larger width and the larger height separately: a layout that needs
        // 600 by 280 gives 600 by 313.
        const QSize minimo = layout()->totalMinimumSize().expandedTo(TamanioDeDisenio);
        if (minimo != minimumSize())
            setMinimumSize(minimo);
    }
    return atendido;
}

void PantallaCatalogo::closeEvent(QCloseEvent *evento)
{
    // Without a close box the window's close is refused: "&Cerrar" is the way out.
    if (!m_d.cajaDeControl) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

// Escape makes QDialog reject itself, which hides the window without asking closeEvent.
void PantallaCatalogo::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape && !m_d.cajaDeControl) {
        // Accepted so that the key does not travel on to the parent window.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Watches the key box, the text fields and the lists that reload on focus. Events other than a
// letter turned into a capital go on to the control.
bool PantallaCatalogo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn)
        for (const CampoCatalogo &campo : std::as_const(m_d.campos))
            if (campo.recargaAlEnfocar && m_controles.value(campo.columna) == objeto)
                recargaLista(campo);
    // Lists are watched only for the focus handled above; the rest concerns text boxes.
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (!caja)
        return QDialog::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusOut && caja == m_clave && !m_revisandoClave
        && seFueElFoco(static_cast<QFocusEvent *>(evento))) {
        // The check may move the focus or open a box and so make the key box lose the focus again;
        // the flag keeps that second event from starting another check.
        m_revisandoClave = true;
        alSalirDeClave();
        m_revisandoClave = false;
    } else if (evento->type() == QEvent::KeyPress && !caja->isReadOnly()) {
        // Typed letters turn to capitals where the screen says so; pasted text is kept as it is.
        const bool mayusculas = caja == m_clave ? m_d.clave.mayusculas : [&] {
            for (const CampoCatalogo &campo : std::as_const(m_d.campos))
                if (m_controles.value(campo.columna) == caja)
                    return campo.mayusculas;
            return false;
        }();
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const QString texto = tecla->text();
        // A digit equals its own capital and passes as usual, as do keys that print nothing, while
        // Ctrl or Alt marks a shortcut and not a letter.
        if (mayusculas && !texto.isEmpty() && texto.at(0).isPrint() && texto != texto.toUpper()
            && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // insert replaces a selection and keeps to the mask and the length limit, as typing
            // does. Returning true then stops the original key, which would otherwise add the
            // letter a second time.
            caja->insert(texto.toUpper());
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
