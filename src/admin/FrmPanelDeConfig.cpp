/*
 * Edits the stored configuration row and writes it back only while it is still the one shown. The
 * constructor builds the controls and calls carga, which reads the row, fills the controls and
 * keeps a copy in m_mostrada. CmdAceptar_Click sends that copy along with the new values, and when
 * the row no longer matches it loads and shows the row again. m_leida tells a failed read from a
 * row that does not exist, since m_mostrada is empty in both cases.
 */
#include "admin/FrmPanelDeConfig.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/procedures/Acceso.h"
#include "platform/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A twip is 1/1440 of an inch, so at 96 pixels per inch a pixel is 1440 / 96 = 15 twips.
constexpr int TwipsPorPixel = 15;

} // namespace

// With CustomizeWindowHint only the hints named are applied, so the title bar is requested without
// a close button; Cerrar and Esc are the ways out.
FrmPanelDeConfig::FrmPanelDeConfig(Sesion &sesion, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmPanelDeConfig"));
    setWindowTitle(QStringLiteral("Panel de Configuración"));

    // The control pointers start as null, so the controls must exist before the layouts, the
    // connections and carga() use them.
    VELTA_CREA(Label1, QStringLiteral("Fecha de la ultima versión:"), this);
    Label1->setWordWrap(true);
    VELTA_CREA(DTPFechaUltimaVersion, this);
    DTPFechaUltimaVersion->setCalendarPopup(true);
    VELTA_CREA(Label2, QStringLiteral("Criticidad:"), this);
    VELTA_CREA(CmbCriticidad, this);
    // Numbers outside the list may be typed as well; NoInsert keeps them from being added to it.
    CmbCriticidad->setEditable(true);
    CmbCriticidad->setInsertPolicy(QComboBox::NoInsert);
    CmbCriticidad->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // Digits only: the start-up compares the value with the numbers 1 and 2.
    CmbCriticidad->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), CmbCriticidad));
    VELTA_CREA(LblMensaje, QStringLiteral("Diseño"), this);
    LblMensaje->setWordWrap(true);
    VELTA_CREA(ChkAcceso, QStringLiteral("Acceso a la B.D."), this);
    VELTA_CREA(CmdAceptar, style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("&Aceptar"), this);
    CmdAceptar->setToolTip(QStringLiteral("Guardar preferencias"));
    VELTA_CREA(CmdCerrar, style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Cerrar"), this);
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could press
    // Aceptar and save.
    for (QPushButton *boton : {CmdAceptar, CmdCerrar}) {
        boton->setAutoDefault(false);
        boton->setDefault(false);
    }

    auto *campos = new QGridLayout;
    campos->addWidget(Label1, 0, 0);
    campos->addWidget(DTPFechaUltimaVersion, 0, 1);
    campos->addWidget(Label2, 1, 0);
    campos->addWidget(CmbCriticidad, 1, 1);
    campos->addWidget(LblMensaje, 2, 0, 1, 2);
    campos->addWidget(ChkAcceso, 3, 0, 1, 2);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(campos);
    principal->addLayout(botones);
    // Gives 319 by 181 pixels; both sizes divide by 15 exactly, so the integer division loses
    // nothing.
    setMinimumSize(4785 / TwipsPorPixel, 2715 / TwipsPorPixel);

    connect(CmbCriticidad, &QComboBox::activated, this, &FrmPanelDeConfig::actualizaMensaje);
    connect(CmdAceptar, &QPushButton::clicked, this, &FrmPanelDeConfig::CmdAceptar_Click);
    // Closing saves nothing; Esc closes as Cerrar does.
    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::reject);

    // The order matters: carga() sets the texts that decide the size, and centring needs the final
    // size.
    carga();
    adjustSize();
    CentraForma(m_sesion, this);
}

// m_leida is cleared first and set only once the read has returned, so an exception leaves it
// false. The controls are filled even then, but CmdAceptar_Click will not write those values. A
// read that finds no row does count as read.
void FrmPanelDeConfig::carga()
{
    std::optional<SQWConfiguracionResultado> g;
    m_leida = false;
    try {
        g = sp_SQWConfiguracion(m_sesion.conexion());
        m_leida = true;
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar la configuración.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    // A missing row or field shows what the start-up would take: this version, access open.
    const bool conFecha = g && g->FechaUltimaVersion.isValid();
    DTPFechaUltimaVersion->setDate(conFecha ? g->FechaUltimaVersion.date() : m_sesion.FechaVersion);
    // setEditText changes the text but not the current index, so on a reload the earlier pick
    // would stay current. With no stored value the box is left empty, and Aceptar asks for one
    // before saving.
    CmbCriticidad->setCurrentIndex(-1);
    CmbCriticidad->setEditText(g && g->Criticidad ? QString::number(*g->Criticidad) : QString());
    ChkAcceso->setChecked(!g || g->Acceso.value_or(true));
    m_mostrada = g;
    // activated is emitted for the user's picks only, not for changes made by code, so the message
    // is refreshed by hand.
    actualizaMensaje();
}

void FrmPanelDeConfig::actualizaMensaje()
{
    const QString criticidad = CmbCriticidad->currentText();
    if (criticidad == QLatin1String("1"))
        LblMensaje->setText(QStringLiteral("Es necesario actualizar versión de Ombrix"));
    else if (criticidad == QLatin1String("2"))
        LblMensaje->setText(QStringLiteral("Es posible continuar sin problema."));
    else if (criticidad == QLatin1String("3"))
        LblMensaje->setText(QStringLiteral("No es posible acceder a Ombrix."));
}

void FrmPanelDeConfig::CmdAceptar_Click()
{
    const QString criticidad = CmbCriticidad->currentText();
    if (criticidad.isEmpty()) {
        MensajeInformativo(m_sesion.prompts(), Mensajes::FaltaEspecificarValor);
        CmbCriticidad->setFocus();
        return;
    }
    if (!m_leida) {
        // The load could not read the gate: there is nothing to compare with. It is read again (a failure says
        // so) and shown before anything is written.
        carga();
        // Returns even when this read succeeds: the controls now show the stored values in place
        // of what was typed, and the user has to see them before pressing Aceptar again.
        return;
    }
    bool escrito = false;
    try {
        // The validator limits typed text to nine digits, so the largest number is 999999999,
        // which fits an int, and toInt() cannot overflow.
        escrito = sp_UQWConfiguracion(
            m_sesion.conexion(), DTPFechaUltimaVersion->date(), criticidad.toInt(), ChkAcceso->isChecked(), m_mostrada);
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
        // The controls and m_mostrada are left alone, so the same values can be sent again.
        return;
    }
    if (!escrito) {
        // Another workstation changed the gate since it was shown: it is shown as it stands now.
        MensajeError(m_sesion.prompts(), Mensajes::RegistroModificado);
        // This also renews m_mostrada, so the next Aceptar is compared with the row as now shown.
        // What was typed is replaced.
        carga();
        return;
    }
    MensajeInformativo(m_sesion.prompts(), QStringLiteral("Actualización exitosa"));
}
