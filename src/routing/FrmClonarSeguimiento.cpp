/*
 * Copies the follow-up of one concluded matter onto the matters typed in a block of rows.
 * CmdRecuperaDatos_Click reads and checks the source and keeps it with its message and area;
 * leaving a row's year box checks that row as a target; CmdAceptar_Click checks the filled rows
 * again and writes them in one transaction, so they are stored together or not at all. m_revisadas
 * remembers the key with which a row passed its check, and a failed check is marked in the text of
 * the row's area combo. A source must be held before anything can be cloned.
 */
#include "routing/FrmClonarSeguimiento.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/Cajas.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/Folio.h"
#include "db/Conexion.h"
#include "db/Dominios.h"
#include "db/ErrorBD.h"
#include "platform/Controles.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Areas = QStringLiteral("Select CveArea, Nombre From Areas Order By Nombre");
const QString FallaAlRecuperar = QStringLiteral("No fué posible recuperar los datos. intentarlo nuevamente.");
const QString &FallaAlAlmacenar = Mensajes::NoSeAlmacenoReporte;
constexpr int LargoMensajeSegui = 100;

// The marks a failed row check puts in the row's area combo; the save knows them by their first eight characters.
const QString MarcaNoExiste = QStringLiteral("EL FOLIO NO EXISTE O NO SE HA TURNADO. Verifique ;)");
const QString MarcaOtraArea = QStringLiteral("El ASUNTO NO PERTENECE AL AREA. Verifique. :(");
const QString MarcaConHistoria = QStringLiteral("NO ES POSIBLE LA CLONACION. EL FOLIO TIENE HISTORIA, VERIFIQUE. :(");

// The prefixes compared are "EL FOLIO", "El ASUNT" and "NO ES PO", with case counting. The combo
// normally holds an area's name, so a new or reworded mark must begin with eight characters that
// no area name begins with.
bool tieneMarca(const QString &texto)
{
    const QString inicio = texto.left(8);
    return inicio == MarcaNoExiste.left(8) || inicio == MarcaOtraArea.left(8) || inicio == MarcaConHistoria.left(8);
}

QString anioActual()
{
    return QString::number(QDate::currentDate().year());
}

// A row refused inside the save's transaction: it rolls the save back. `modificado`: the row had passed its
// check, and another workstation changed its matter since.
struct RenglonRechazado {
    // Thrown from the transaction's lambda in CmdAceptar_Click. It is a type apart from ErrorBD,
    // so that a refused row gets its own handler and its number reaches marca.
    int renglon;
    DestinoDeClon estado;
    bool modificado = false;
};

} // namespace

FrmClonarSeguimiento::FrmClonarSeguimiento(Sesion &sesion, QWidget *padre)
    : QDialog(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmClonarSeguimiento"));
    setWindowTitle(QStringLiteral("Clonación de seguimiento a los asunto turnados a las áreas"));
    creaControles();
    carga();
}

// Builds the upper block, where the source is chosen and shown. The area's name, the matter and
// the response are read-only because they only display what CmdRecuperaDatos_Click has read.
QWidget *FrmClonarSeguimiento::creaFolioAClonar()
{
    auto *marco = new QGroupBox(QStringLiteral("Proporcione el área, el folio y el año del asunto que se tomará como"
                                               " referencia para clonar los demás folios:"),
        this);
    marco->setObjectName(QStringLiteral("FraFolioAClonar"));
    VELTA_CREA(CmbAreaDelFolioAClonar, m_sesion, marco);
    VELTA_CREA(MskFolioAClonar, m_sesion, marco);
    VELTA_CREA(CmbAnioFolioAClonar, m_sesion, marco);
    VELTA_CREA(CmdRecuperaDatos, QStringLiteral("..."), marco);
    VELTA_CREA(TxtNombreAreaFolioAClonar, marco);
    TxtNombreAreaFolioAClonar->setReadOnly(true);
    VELTA_CREA(TxtAsunto, marco);
    TxtAsunto->setReadOnly(true);
    VELTA_CREA(TxtRespuesta, marco);
    TxtRespuesta->setReadOnly(true);
    // Three lines each, so that the fifteen rows below fit a laptop's screen.
    for (QPlainTextEdit *t : {TxtAsunto, TxtRespuesta})
        t->setFixedHeight(t->fontMetrics().lineSpacing() * 3 + 2 * t->frameWidth() + 8);

    auto *rejilla = new QGridLayout(marco);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Area:"), CmbAreaDelFolioAClonar, marco), 0, 0);
    rejilla->addWidget(CmbAreaDelFolioAClonar, 0, 1);
    rejilla->addWidget(MskFolioAClonar, 0, 2);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Año:"), CmbAnioFolioAClonar, marco), 0, 3);
    rejilla->addWidget(CmbAnioFolioAClonar, 0, 4);
    rejilla->addWidget(CmdRecuperaDatos, 0, 5);
    rejilla->addWidget(
        creaEtiqueta(QStringLiteral("Area a la que se turno el asunto:"), TxtNombreAreaFolioAClonar, marco), 1, 0, 1,
        2);
    rejilla->addWidget(TxtNombreAreaFolioAClonar, 1, 2, 1, 4);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Asunto:"), TxtAsunto, marco), 2, 0);
    rejilla->addWidget(TxtAsunto, 2, 1, 1, 5);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Respuesta:"), TxtRespuesta, marco), 3, 0);
    rejilla->addWidget(TxtRespuesta, 3, 1, 1, 5);
    rejilla->setColumnStretch(1, 1);
    return marco;
}

// Builds the rows for the targets. Their four controls are kept in parallel arrays, where index i
// is the same row in each, as it is in m_revisadas.
QWidget *FrmClonarSeguimiento::creaRenglones()
{
    auto *marco = new QWidget(this);
    auto *rejilla = new QGridLayout(marco);
    auto *aviso = new QLabel(QStringLiteral(">>>>> Digite los folios que desea afectar <<<<<"), marco);
    aviso->setAlignment(Qt::AlignCenter);
    rejilla->addWidget(aviso, 0, 0, 1, 4);
    const QStringList titulos = {QStringLiteral("Area que turnó el asunto:"), QStringLiteral("Folio:"),
        QStringLiteral("Año:"), QStringLiteral("Referencia Oficio de Respuesta")};
    for (int columna = 0; columna < titulos.size(); ++columna)
        rejilla->addWidget(new QLabel(titulos[columna], marco), 1, columna);
    for (int i = 0; i < Renglones; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Names the controls CmbArea0, CmbArea1 and so on. The temporary byte array lives until
        // the end of the statement, so the pointer is valid for the duration of the call.
        CmbArea[size_t(i)] = creaControl<CmbClaveDescrip>(("CmbArea" + n).constData(), m_sesion, marco);
        MskFolio[size_t(i)] = creaControl<QLineEdit>(("MskFolio" + n).constData(), marco);
        MskAnio[size_t(i)] = creaControl<QLineEdit>(("MskAnio" + n).constData(), marco);
        // The reference column is 200 characters wide: nothing typed is cut at the save.
        TxtReferDoctoRespuesta[size_t(i)] = creaControl<QLineEdit>(("TxtReferDoctoRespuesta" + n).constData(), marco);
        TxtReferDoctoRespuesta[size_t(i)]->setMaxLength(200);
        // Grid rows 0 and 1 hold the notice and the titles, so row i of the form goes to grid row
        // i + 2.
        rejilla->addWidget(CmbArea[size_t(i)], i + 2, 0);
        rejilla->addWidget(MskFolio[size_t(i)], i + 2, 1);
        rejilla->addWidget(MskAnio[size_t(i)], i + 2, 2);
        rejilla->addWidget(TxtReferDoctoRespuesta[size_t(i)], i + 2, 3);
        // The three text boxes share the dialog's event filter, which handles Enter, drops a stale
        // check and starts the check on leaving the year. The area combo is not among them and
        // uses its Click signal below.
        for (QLineEdit *caja : {MskFolio[size_t(i)], MskAnio[size_t(i)], TxtReferDoctoRespuesta[size_t(i)]})
            caja->installEventFilter(this);
        // Choosing an area again clears the row's mark.
        connect(CmbArea[size_t(i)], &CmbClaveDescrip::Click, this, [this, i] { m_revisadas[size_t(i)] = {}; });
    }
    rejilla->setColumnStretch(0, 3);
    rejilla->setColumnStretch(3, 3);
    rejilla->setVerticalSpacing(2);
    rejilla->setContentsMargins(rejilla->contentsMargins() - QMargins(0, 4, 0, 4));
    return marco;
}

void FrmClonarSeguimiento::creaControles()
{
    VELTA_CREA(CmdAceptar, this);
    VELTA_CREA(CmdLimpiar, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);
    MensajeTemporal->hide();

    auto *botones = new QHBoxLayout;
    botones->addWidget(MensajeTemporal);
    botones->addStretch();
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdLimpiar);
    botones->addWidget(CmdCerrar);
    auto *forma = new QVBoxLayout(this);
    forma->addWidget(creaFolioAClonar());
    forma->addWidget(creaRenglones());
    forma->addLayout(botones);

    // Entering the folio box empties what is shown of the source, so that old texts do not stand
    // beside a new folio. The recover button becomes the default, so Enter in this box triggers
    // it, and it stops being so when the focus leaves.
    connect(MskFolioAClonar, &Folio::GotFocus, this, [this] {
        CmdRecuperaDatos->setDefault(true);
        TxtNombreAreaFolioAClonar->clear();
        TxtAsunto->clear();
        TxtRespuesta->clear();
    });
    connect(MskFolioAClonar, &Folio::LostFocus, this, [this] { CmdRecuperaDatos->setDefault(false); });
    connect(CmdRecuperaDatos, &QPushButton::clicked, this, &FrmClonarSeguimiento::CmdRecuperaDatos_Click);
    connect(CmdAceptar, &Botones::BotonControl::Click, this, &FrmClonarSeguimiento::CmdAceptar_Click);
    connect(CmdLimpiar, &Botones::BotonControl::Click, this, &FrmClonarSeguimiento::CmdLimpiar_Click);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::reject);
}

// Fills the source's lists and resets the rows. The area combos of the rows are not filled here;
// that happens when a source is recovered.
void FrmClonarSeguimiento::carga()
{
    CentraForma(m_sesion, this);
    try {
        CmbAreaDelFolioAClonar->LLenaCmbDescripClave(Areas);
        // The key of an area is taken from the last three characters of the combo's entry, here
        // and wherever ClaveDerecha(3) is used, so the two widths must stay equal.
        CmbAreaDelFolioAClonar->EstableceElementoDerecha(m_sesion.CveArea, 3);
        CmbAnioFolioAClonar->LlenaCmbConUnDato(QStringLiteral("Select Anio From Anio"));
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), FallaAlRecuperar + m_sesion.DobleSalto + e.numeroYTexto());
    }
    // Outside the try block, so the rows get their masks and starting values even when the lists
    // could not be read.
    for (int i = 0; i < Renglones; ++i) {
        PonMascara(MskFolio[size_t(i)], Mascaras::Folio);
        PonMascara(MskAnio[size_t(i)], QStringLiteral("0000"));
        limpiaRenglon(i);
    }
    CmdAceptar->Enabled(false);
    CmbAnioFolioAClonar->setText(anioActual());
}

// Empties a row and proposes the current year. The area combo is left alone, so a mark in it
// survives; CmdLimpiar_Click resets the combo itself.
void FrmClonarSeguimiento::limpiaRenglon(int i)
{
    MskFolio[size_t(i)]->clear();
    EscribeConMascara(MskAnio[size_t(i)], anioActual());
    TxtReferDoctoRespuesta[size_t(i)]->clear();
    m_revisadas[size_t(i)] = {};
}

// Watches the text boxes of the rows. An object belongs to one row at most, so the search stops at
// the first match, and events other than Enter go on to the base class.
bool FrmClonarSeguimiento::eventFilter(QObject *objeto, QEvent *evento)
{
    for (int i = 0; i < Renglones; ++i) {
        const bool enRenglon = objeto == MskFolio[size_t(i)] || objeto == MskAnio[size_t(i)]
            || objeto == TxtReferDoctoRespuesta[size_t(i)];
        if (!enRenglon)
            continue;
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent *>(evento)->key();
            // Enter moves on to the next box of the rows.
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                // Returning true keeps Enter from reaching the dialog, where it could press a
                // default button. It also comes before the reset below, so moving on with Enter
                // does not by itself drop the row's check.
                focusNextChild();
                return true;
            }
            // A changed folio or year must pass its check again.
            if (objeto != TxtReferDoctoRespuesta[size_t(i)])
                m_revisadas[size_t(i)] = {};
        }
        // Leaving the year box is what checks a row, as the year is the last part of the key in
        // the order of the row.
        if (evento->type() == QEvent::FocusOut && objeto == MskAnio[size_t(i)])
            MskAnio_Validate(i);
        break;
    }
    return QDialog::eventFilter(objeto, evento);
}

// Removes spaces wherever they stand, so a row with no folio gives an empty string.
// CmdAceptar_Click relies on that to tell the rows in use from the empty ones.
QString FrmClonarSeguimiento::folioDelRenglon(int i) const
{
    return TextoConBlancos(MskFolio[size_t(i)]).remove(QLatin1Char(' '));
}

// Builds the key from the row's present contents. The check and the save both use it, which makes
// the comparison with m_revisadas meaningful.
ClaveAsunto FrmClonarSeguimiento::claveDelRenglon(int i) const
{
    return {folioDelRenglon(i), TextoConBlancos(MskAnio[size_t(i)]).trimmed(), CmbArea[size_t(i)]->ClaveDerecha(3)};
}

// The common exit for a source that cannot be used. It is called before CmdRecuperaDatos_Click
// assigns its members, so those keep their earlier values.
void FrmClonarSeguimiento::rechazaFuente(const QString &mensaje)
{
    MensajeError(m_sesion.prompts(), mensaje);
    MskFolioAClonar->setFocus();
    // The boxes show nothing, also when the focus never left the folio box (Enter recovered): the source held
    // before stays held, and a save clones it.
    TxtNombreAreaFolioAClonar->clear();
    TxtAsunto->clear();
    TxtRespuesta->clear();
}

// Reads the source into a local variable and puts it through its checks in turn: it exists,
// belongs to the user's area, is concluded, has no null in a needed column, and its message fits.
// The members change only after the last one has passed.
void FrmClonarSeguimiento::CmdRecuperaDatos_Click()
{
    const QString folio = MskFolioAClonar->folio();
    const ClaveAsunto clave{folio, CmbAnioFolioAClonar->Text(), CmbAreaDelFolioAClonar->ClaveDerecha(3)};
    std::optional<SeguimientoAClonar> fuente;
    try {
        fuente = LeeSeguimientoAClonar(m_sesion.conexion(), clave);
    } catch (const ErrorBD &e) {
        rechazaFuente(FallaAlRecuperar + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    if (!fuente)
        return rechazaFuente(QStringLiteral("El folio no existe verifique. :("));
    // Compares the area of the matter read with the user's own. The area in the combo is a
    // different thing: it is part of the key used to find the matter.
    if (fuente->CveArea != m_sesion.CveArea)
        return rechazaFuente(QStringLiteral("El asunto no corresponde al área, verifique. ;)"));
    if (fuente->CveEstatusAsunto != EstatusAsunto::Concluido)
        return rechazaFuente(QStringLiteral("No es posible clonar este folio. ") + m_sesion.DobleSalto
            + QStringLiteral("Para heredar el seguimiento de éste folio a otros folios, debe estar totalmente"
                             " conlcuído. ;)"));
    // CampoNulo names the column without a value. The ErrorBD is built but not thrown; it serves
    // to give this refusal the same number and text layout as a real database error.
    if (!fuente->CampoNulo.isEmpty())
        return rechazaFuente(FallaAlRecuperar + m_sesion.DobleSalto
            + ErrorBD(NumeroError::SinResultado,
                QStringLiteral("El asunto no tiene valor en %1.").arg(fuente->CampoNulo),
                QStringLiteral("recuperar el folio a clonar"))
                  .numeroYTexto());
    // The mark adds 19 characters to the folio's own length. With a folio of 6 characters that
    // makes 25, so a message of 75 characters just fits in 100 and one of 76 is refused.
    const QString mensaje = fuente->MensajeSegui + QStringLiteral(" (Clon del folio: ") + folio + QLatin1Char(')');
    // The message column is 100 characters wide: a longer one would be cut on one backend and refused by the
    // other, so the source is refused here.
    if (mensaje.size() > LargoMensajeSegui)
        return rechazaFuente(QStringLiteral("No es posible clonar este folio. ") + m_sesion.DobleSalto
            + QStringLiteral("Su mensaje de seguimiento con la marca del clon pasa de 100 caracteres. ;)"));

    // These three belong to the same source and are replaced together; the save combines them, so
    // updating one alone would mix two matters.
    m_fuente = fuente;
    m_areaFuente = clave.CveAreaEnt;
    m_mensajeClon = mensaje;
    TxtNombreAreaFolioAClonar->setText(m_fuente->Nombre);
    TxtAsunto->setPlainText(m_fuente->ResumenAsunto);
    TxtRespuesta->setPlainText(m_fuente->ResumenRespuesta);

    MensajeTemporal->LeyendaProceso(QStringLiteral("Llenando listas de áreas"));
    MensajeTemporal->muestraAhora();
    try {
        // The rows' lists are filled again for each source recovered and set to the source's area,
        // which replaces the choices made before.
        for (CmbClaveDescrip *area : CmbArea) {
            area->LLenaCmbDescripClave(Areas);
            area->EstableceElementoDerecha(m_areaFuente, 3);
        }
    } catch (const ErrorBD &e) {
        MensajeTemporal->hide();
        MensajeError(m_sesion.prompts(), FallaAlRecuperar + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    MensajeTemporal->hide();
    // The combos have just changed under the rows, so checks passed with the earlier areas no
    // longer count.
    m_revisadas.fill({});
    MskFolio[0]->setFocus();
}

// Records a failed check. The mark takes the place of the area in the combo, so the row blocks the
// save through tieneMarca until the combo's text changes. The remembered key is dropped as well.
// With Clonable no mark is written.
void FrmClonarSeguimiento::marca(int i, DestinoDeClon estado)
{
    m_revisadas[size_t(i)] = {};
    if (estado == DestinoDeClon::NoExisteONoTurnado)
        CmbArea[size_t(i)]->setText(MarcaNoExiste);
    else if (estado == DestinoDeClon::DeOtraArea)
        CmbArea[size_t(i)]->setText(MarcaOtraArea);
    else if (estado == DestinoDeClon::ConHistoria) {
        CmbArea[size_t(i)]->setText(MarcaConHistoria);
        MskFolio[size_t(i)]->setToolTip({});
    }
}

void FrmClonarSeguimiento::MskAnio_Validate(int i)
{
    const ClaveAsunto clave = claveDelRenglon(i);
    RevisionDeDestino revision;
    try {
        revision = RevisaDestinoDeClon(m_sesion.conexion(), clave, m_sesion.CveArea);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), FallaAlRecuperar + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }
    if (revision.Estado == DestinoDeClon::Clonable) {
        // Shows the start of the matter as the folio's tooltip, so the user can see which matter
        // the number stands for.
        MskFolio[size_t(i)]->setToolTip(revision.ResumenAsunto.left(200));
        // The whole key is kept rather than a flag. The save compares it with the row's key at
        // that moment, which tells a row that passed its check and changed since from one that was
        // never checked as it now stands.
        m_revisadas[size_t(i)] = clave;
        // With no source held there is nothing to clone yet.
        if (m_fuente)
            CmdAceptar->Enabled(true);
        return;
    }
    if (revision.Estado == DestinoDeClon::ConHistoria)
        MensajeError(m_sesion.prompts(),
            m_sesion.Saludo + QStringLiteral("No es posible clonar el seguimiento para este folio. :(")
                + m_sesion.DobleSalto
                + QStringLiteral(
                    "El asunto ya tiene historia en el seguimiento y es necesario continuarlo de manera individual."));
    marca(i, revision.Estado);
}

// Refuses what can be seen without the database first, then does the work in one transaction. A
// refusal leaves the rows as typed, apart from the mark on a row refused by its check.
void FrmClonarSeguimiento::CmdAceptar_Click()
{
    const QString rechazo = m_sesion.Saludo
        + QStringLiteral("No es posible llevar a cabo la clonación del seguimiento.") + m_sesion.DobleSalto
        + QStringLiteral("Es necesario dar al menos un folio a clonar, que todos los folios existan, pertenezcan al"
                         " área y que puedan ser clonados. Verifique. :(");
    bool algunFolio = false;
    for (int i = 0; i < Renglones; ++i) {
        if (TextoConBlancos(MskFolio[size_t(i)]) == MskFolioAClonar->folio()) {
            MensajeError(m_sesion.prompts(),
                m_sesion.Saludo + QStringLiteral("No es posible clonar el mismo folio. Verifique. :("));
            return;
        }
        if (tieneMarca(CmbArea[size_t(i)]->Text())) {
            MensajeError(m_sesion.prompts(), rechazo);
            return;
        }
        algunFolio = algunFolio || !folioDelRenglon(i).isEmpty();
    }
    // Besides the missing folio, this guards the dereference of m_fuente inside the transaction.
    if (!algunFolio || !m_fuente) {
        MensajeError(m_sesion.prompts(), rechazo);
        return;
    }
    try {
        enTransaccion(m_sesion.conexion(), [&] {
            for (int i = 0; i < Renglones; ++i) {
                // Empty rows are skipped wherever they stand: folios in the first and the fifth
                // row, with nothing between them, are both cloned.
                if (folioDelRenglon(i).isEmpty())
                    continue;
                const ClaveAsunto clave = claveDelRenglon(i);
                // Each row is checked again inside the transaction: one typed but never checked is refused as
                // its check would have refused it; one checked but changed since by another workstation is the
                // concurrency refusal. Either rolls every row back.
                const RevisionDeDestino revision = RevisaDestinoDeClon(m_sesion.conexion(), clave, m_sesion.CveArea);
                if (revision.Estado != DestinoDeClon::Clonable)
                    throw RenglonRechazado{i, revision.Estado, m_revisadas[size_t(i)] == clave};
                // Of the values set here, the key and the reference come from the row; the message
                // and the area are the same for all. The source itself is passed as it was
                // recovered and is not read again.
                ParametrosTKMUClonarSeguimiento p;
                p.Destino = clave;
                p.ReferDoctoRespuesta = TxtReferDoctoRespuesta[size_t(i)]->text();
                p.MensajeSegui = m_mensajeClon;
                p.CveArea = m_sesion.CveArea;
                TKMUClonarSeguimiento(m_sesion.conexion(), *m_fuente, p);
            }
        });
    } catch (const RenglonRechazado &r) {
        // The row shows what its matter is now, as its check would.
        marca(r.renglon, r.estado);
        // `modificado` was worked out when the row was refused. It could not be worked out here,
        // since marca has just cleared the key it depends on.
        MensajeError(m_sesion.prompts(), r.modificado ? Mensajes::AsuntoModificado : rechazo);
        return;
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(FallaAlAlmacenar, e));
        return;
    }
    // The button comes back when a row next passes its check in MskAnio_Validate, which keeps a
    // second click from repeating the same save.
    CmdAceptar->Enabled(false);
    MensajeInformativo(m_sesion.prompts(),
        QStringLiteral("El seguimiento se ha clonado correctamente, Pulse <ENTER> para continuar. ;)"));
}

// Prepares the rows for another batch from the same source, which stays held.
void FrmClonarSeguimiento::CmdLimpiar_Click()
{
    for (int i = 0; i < Renglones; ++i) {
        limpiaRenglon(i);
        // Puts the source's area back in the combo, where a failed check may have left its mark.
        CmbArea[size_t(i)]->EstableceElementoDerecha(m_areaFuente, 3);
    }
    CmdAceptar->Enabled(false);
    CmbArea[0]->setFocus();
}
