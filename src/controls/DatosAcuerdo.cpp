/*
 * Builds the read-only agreement panel and loads it in two phases. ConsultaDatosAcuerdo first
 * reads the internal areas, those responsible, the agreement and its official into a local
 * Lectura; then it empties the panel, fills the labels and the key members, and raises
 * AlDesplegarDatosAcuerdo. A failed read returns before the emptying, so the previous matter stays
 * on screen. A matter with no agreement leaves the panel empty but for the list of areas, and
 * raises no signal. Several getters read their text back from the labels, so the widgets
 * themselves hold that part of the state.
 */
#include "controls/DatosAcuerdo.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Internal-area key standing for the area itself; as a user's key it calls for the delegation test
// in ConsultaDatosAcuerdo.
const QString Jefatura = QStringLiteral("000");
const QColor Verde(0, 255, 0);
const QColor Vencido(255, 128, 128);

// Sets both roles because a label paints its background with Window and an edit box with Base; a
// label paints none unless autofill is on.
void colorDeFondo(QWidget *w, const QColor &color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Everything one load reads, read before anything is shown.
struct Lectura {
    QList<AreaInterna> areas;
    QStringList responsables;
    std::optional<AcuerdoDelAsunto> acuerdo;
    // Stays empty when there is no agreement, because the official's key comes from it.
    std::optional<DatosDelFuncionario> funcionario;
};

} // namespace

DatosAcuerdo::DatosAcuerdo(Sesion &sesion, QWidget *parent)
    : QWidget(parent)
    , m_sesion(sesion)
    , m_fechaDeAcuerdo(Fechas::FechaCero()) // until a load: read as "30/12/1899"
{
    auto *marco = new QGroupBox(QStringLiteral("Información del Acuerdo y Seguimiento del Asunto:"), this);
    marco->setStyleSheet(QStringLiteral("QGroupBox { color: #800000; font-weight: bold; }"));
    auto *rejilla = new QGridLayout(marco);

    rejilla->addWidget(new QLabel(QStringLiteral("Fecha de Captura:"), marco), 0, 0);
    rejilla->addWidget(creaDato(LblFechaEnvioALaUAS, "LblFechaEnvioALaUAS", marco, Qt::AlignHCenter), 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Fecha de Vencimiento:"), marco), 0, 2);
    rejilla->addWidget(creaDato(LblFechaVencimiento, "LblFechaVencimiento", marco, Qt::AlignHCenter), 0, 3);
    colorDeFondo(LblFechaVencimiento, Verde);
    VELTA_CREA(TxtEstablecerFechaVen, QStringLiteral("No Tiene"), marco);
    TxtEstablecerFechaVen->setReadOnly(true);
    TxtEstablecerFechaVen->setFrame(false);
    TxtEstablecerFechaVen->setAlignment(Qt::AlignCenter);
    TxtEstablecerFechaVen->setFocusPolicy(Qt::NoFocus);
    colorDeFondo(TxtEstablecerFechaVen, QColor(255, 255, 192));
    rejilla->addWidget(TxtEstablecerFechaVen, 0, 3); // laid over the label, covering it
    rejilla->addWidget(new QLabel(QStringLiteral("Fecha Entrega Física:"), marco), 0, 4);
    rejilla->addWidget(creaDato(LblFechaEntregaFisica, "LblFechaEntregaFisica", marco, Qt::AlignHCenter), 0, 5);
    colorDeFondo(LblFechaEntregaFisica, QColor(255, 224, 192));

    rejilla->addWidget(new QLabel(QStringLiteral("Instrucción:"), marco), 1, 0);
    rejilla->addWidget(creaDato(LblInstruccionAsunto, "LblInstruccionAsunto", marco), 1, 1, 1, 3);
    colorDeFondo(LblInstruccionAsunto, Qt::white);
    QFont angosta(QStringLiteral("Arial Narrow"));
    angosta.setPointSizeF(8.25);
    LblInstruccionAsunto->setFont(angosta);
    rejilla->addWidget(new QLabel(QStringLiteral("Prioridad del Asunto:"), marco), 1, 4);
    rejilla->addWidget(creaDato(LblPrioridadAsunto, "LblPrioridadAsunto", marco), 1, 5);

    auto *turnado = new QGroupBox(QStringLiteral("El asuntos fué turnado a:"), marco);
    auto *formulario = new QGridLayout(turnado);
    agregaRenglonesDeDatos(formulario, turnado,
        {{"LblArea", &LblArea, QStringLiteral("Area:")},
            {"LblFuncionario", &LblFuncionario, QStringLiteral("Se Turnó a:")},
            {"LblCargo", &LblCargo, QStringLiteral("Cargo:")},
            {"LblDependencia", &LblDependencia, QStringLiteral("Dependencia:")},
            {"LblDomicilio", &LblDomicilio, QStringLiteral("Domicilio:")},
            {"LblTelefono", &LblTelefono, QStringLiteral("Teléfonos:")}});
    rejilla->addWidget(turnado, 2, 0, 1, 4);

    auto *internas = new QVBoxLayout;
    VELTA_CREA(LstAreasInternas, marco);
    internas->addWidget(
        creaEtiqueta(QStringLiteral("Areas internas que darán el seguimiento:"), LstAreasInternas, marco));
    internas->addWidget(LstAreasInternas);
    rejilla->addLayout(internas, 2, 4, 1, 2);

    VELTA_CREA(TxtIndicacion, marco);
    TxtIndicacion->setReadOnly(true);
    TxtIndicacion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont indicacion(QStringLiteral("MS Sans Serif"));
    indicacion.setPointSizeF(9.75);
    TxtIndicacion->setFont(indicacion);
    // Room for four lines of the font set just above, plus 12 pixels: a line spacing of 16 gives
    // 16 * 4 + 12 = 76.
    TxtIndicacion->setMaximumHeight(TxtIndicacion->fontMetrics().lineSpacing() * 4 + 12);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Indicación:"), TxtIndicacion, marco), 3, 0);
    rejilla->addWidget(TxtIndicacion, 3, 1, 1, 5);

    VELTA_CREA(LblMensajeFechaVen, QStringLiteral("Leyenda en tiempo de diseño."), marco);
    LblMensajeFechaVen->setAlignment(Qt::AlignCenter);
    QFont leyenda(QStringLiteral("Comic Sans MS"));
    leyenda.setPointSizeF(9.75);
    LblMensajeFechaVen->setFont(leyenda);
    QPalette colores = LblMensajeFechaVen->palette();
    colores.setColor(QPalette::WindowText, QColor(255, 255, 0));
    LblMensajeFechaVen->setPalette(colores);
    colorDeFondo(LblMensajeFechaVen, Vencido);
    rejilla->addWidget(LblMensajeFechaVen, 4, 0, 1, 6);
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(3, 1);
    rejilla->setColumnStretch(5, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(marco);
    // On a tab as tall as the matter's, the room left stays under the panel instead of stretching one-line values.
    layout->addStretch(1);
}

void DatosAcuerdo::ConsultaDatosAcuerdo(
    const QString &Folio, const QString &Anio, const QString &CveAreaEnt, const QString &CveAreaInt)
{
    ConsultaDatosAcuerdo(ClaveAsunto{Folio, Anio, CveAreaEnt}, CveAreaInt);
}

void DatosAcuerdo::ConsultaDatosAcuerdo(const ClaveAsunto &clave, const QString &CveAreaInt)
{
    // Filled inside the try and shown after it, so an ErrorBD in the last read still leaves the
    // panel as it was.
    Lectura l;
    bool delegado = false;
    try {
        Conexion &c = m_sesion.conexion();
        l.areas = TKMSObtenerTodoDeAreasInternas(c, clave.CveAreaEnt);
        l.responsables = TKMSObtenerAreasInternasResponsabDelSeguim(c, clave, clave.CveAreaEnt);
        // The matter counts as delegated to the area itself when "000" is among those responsible
        // and is also one of the area's internal areas; either alone is not enough.
        for (const QString &r : std::as_const(l.responsables)) {
            for (const AreaInterna &a : std::as_const(l.areas)) {
                if (a.CveAreaInt == r && r == Jefatura)
                    delegado = true;
            }
        }
        // The user's internal area is passed on except for "000" without delegation. "012" goes as
        // it is; "000" goes when the loop above found the delegation; with just "012" responsible,
        // a "000" user leaves the argument empty.
        std::optional<QString> areaInt;
        if (CveAreaInt != Jefatura || delegado)
            areaInt = CveAreaInt;
        l.acuerdo = TKMSDatosAcuerdo(c, {clave, areaInt, m_sesion.CveArea});
        if (l.acuerdo)
            l.funcionario = TKMSDatosFuncionario(c, {l.acuerdo->CveFuncionario});
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar el asunto.") + m_sesion.DobleSalto + e.numeroYTexto());
        return;
    }

    // Comes before the assignments: it also resets m_delegadoAJefatura, which would be lost if set
    // earlier, and the list of keys, which would otherwise pile up from one load to the next.
    limpia();
    m_delegadoAJefatura = delegado;
    for (const AreaInterna &a : std::as_const(l.areas)) {
        auto *item = new QListWidgetItem(a.Nombre, LstAreasInternas);
        // Shows a tick the user cannot change.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(l.responsables.contains(a.CveAreaInt) ? Qt::Checked : Qt::Unchecked);
        // Appended in step with the items, so that the key at position n belongs to row n.
        m_clavesAreasInternas.append(a.CveAreaInt);
    }
    LstAreasInternas->setCurrentRow(-1);

    // The areas and the delegation flag are already in place here; dates, texts and keys keep the
    // empty state limpia() gave them.
    if (!l.acuerdo) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("Es posible que se haya cometido un error al turnar el asunto, verifique el folio con el"
                           " personal responsable del sistema."));
        return;
    }
    const AcuerdoDelAsunto &a = *l.acuerdo;
    LblFechaEnvioALaUAS->setText(FechaGeneral(a.FechaEnvioALaUAS));
    // A due date may be missing in two ways, as a null value or as the zero date, and both count
    // as none.
    const bool tieneVencimiento = !a.FechaVencimiento.isNull() && !Fechas::esNula(a.FechaVencimiento);
    // The "No Tiene" box shares its grid cell with the due date, so it has to be hidden for the
    // date to be seen.
    TxtEstablecerFechaVen->setVisible(!tieneVencimiento);
    LblMensajeFechaVen->setVisible(tieneVencimiento);
    if (tieneVencimiento) {
        LblFechaVencimiento->setText(FechaGeneral(a.FechaVencimiento));
        LblMensajeFechaVen->setText(
            QStringLiteral("El asunto ha sido marcado con una Fecha de Vencimiento para su atención y/o resolución."));
        // The due day itself is still in time; the warning starts the day after.
        colorDeFondo(LblFechaVencimiento, QDate::currentDate() > a.FechaVencimiento.date() ? Vencido : Verde);
    }
    // Null and a date in the year 9999 both mean not yet delivered: 31/12/9999 shows "Sin
    // Entregar".
    LblFechaEntregaFisica->setText(a.FechaEntregaFisica.isNull() || a.FechaEntregaFisica.date().year() == 9999
            ? QStringLiteral("Sin Entregar")
            : FechaGeneral(a.FechaEntregaFisica));
    TxtIndicacion->setPlainText(a.Indicacion);
    LblInstruccionAsunto->setText(a.DescripInstruccion);
    LblPrioridadAsunto->setText(a.DescripPrioridad);
    m_fechaDeAcuerdo = a.FechaDeAcuerdo;
    m_cveEstatusSegui = a.CveEstatusSegui;
    m_cveEstatusAsunto = a.CveEstatusAsunto;
    // Keeps one character: "AB" gives "A", and an empty key gives a blank, so a loaded agreement
    // is told apart from the empty string limpia() leaves.
    m_cveInstruccionAsunto = a.CveInstruccionAsunto.isEmpty() ? QStringLiteral(" ") : a.CveInstruccionAsunto.left(1);
    m_cveArea = a.CveArea;
    // An official not found leaves these labels blank, as limpia() left them, and the signal is
    // still raised.
    if (l.funcionario) {
        LblFuncionario->setText(l.funcionario->NombreFuncionario);
        LblCargo->setText(l.funcionario->DescripCargo);
        LblArea->setText(l.funcionario->NombreArea);
        LblDependencia->setText(l.funcionario->NombreDependencia);
        LblDomicilio->setText(l.funcionario->Domicilio);
        LblTelefono->setText(l.funcionario->Telefono);
    }
    // Raised last, since a handler may read the labels and keys through the getters.
    emit AlDesplegarDatosAcuerdo();
}

// Returns to the state of no agreement, with the "No Tiene" box shown and the due-date banner
// hidden. The date becomes null here, unlike the zero date the constructor sets, so
// FechaDeAcuerdo() tells the two apart.
void DatosAcuerdo::limpia()
{
    for (QLabel *l : {LblFechaEnvioALaUAS, LblFechaVencimiento, LblFechaEntregaFisica, LblInstruccionAsunto,
             LblPrioridadAsunto, LblArea, LblFuncionario, LblCargo, LblDependencia, LblDomicilio, LblTelefono})
        l->clear();
    TxtIndicacion->clear();
    LstAreasInternas->clear();
    m_clavesAreasInternas.clear();
    TxtEstablecerFechaVen->show();
    LblMensajeFechaVen->hide();
    m_fechaDeAcuerdo = {};
    m_cveEstatusSegui.clear();
    m_cveEstatusAsunto.clear();
    m_cveInstruccionAsunto.clear();
    m_cveArea.clear();
    m_delegadoAJefatura = false;
}

QString DatosAcuerdo::FechaDeAcuerdo() const
{
    return FechaGeneral(m_fechaDeAcuerdo);
}

// Like the getters after it, returns the text on display: empty before a load fills the widget and
// after limpia().
QString DatosAcuerdo::NombreFuncionario() const
{
    return LblFuncionario->text();
}
QString DatosAcuerdo::DescripCargo() const
{
    return LblCargo->text();
}
QString DatosAcuerdo::NombreArea() const
{
    return LblArea->text();
}
QString DatosAcuerdo::NombreDependencia() const
{
    return LblDependencia->text();
}
QString DatosAcuerdo::Domicilio() const
{
    return LblDomicilio->text();
}
QString DatosAcuerdo::Telefono() const
{
    return LblTelefono->text();
}
QString DatosAcuerdo::PrioridadAsunto() const
{
    return LblPrioridadAsunto->text();
}
QString DatosAcuerdo::InstruccionAsunto() const
{
    return LblInstruccionAsunto->text();
}
QString DatosAcuerdo::Indicacion() const
{
    return TxtIndicacion->toPlainText();
}
