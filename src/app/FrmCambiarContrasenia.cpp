#include "app/FrmCambiarContrasenia.h"

#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/procedures/VentanaPrincipal.h"
#include "platform/Controles.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int LongitudContrasenia = 10;
const QString TituloCambio = QStringLiteral("Tekamo");

// A password box that shows "*" for each character.
void comoContrasenia(QLineEdit *caja)
{
    caja->setEchoMode(QLineEdit::Password);
    caja->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

// Backspace and Enter never reach a password box: a character is deleted with the Delete key or by typing over
// a selection.
class SinRetrocesoNiEnter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return QObject::eventFilter(objeto, evento);
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        return tecla == Qt::Key_Backspace || tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    }
};

} // namespace

FrmCambiarContrasenia::FrmCambiarContrasenia(Sesion &sesion, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmCambiarContrasenia"));
    setWindowTitle(QStringLiteral("Cambio de Contraseña"));
    creaCampos();
    creaBotones();
    setTabOrder(TxtContrasenia, TxtConfirmaContrasenia);
    setTabOrder(TxtConfirmaContrasenia, CmdAceptar);
    setTabOrder(CmdAceptar, CmdCerrar);
    TxtContrasenia->setFocus();
    TomaSoloSusTeclas(this, false);
    leeGuardada();
}

void FrmCambiarContrasenia::leeGuardada()
{
    // The change overwrites only the password read here: an administrator's reset made while the screen is open
    // is refused rather than undone. Without a read there is nothing to compare with, so nothing is written.
    try {
        m_leida = ContraseniaGuardada(m_sesion.conexion(), m_sesion.CveUsuario);
    } catch (const ErrorBD &e) {
        m_leida.reset();
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible consultar el usuario.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    CmdAceptar->setEnabled(m_leida.has_value());
}

void FrmCambiarContrasenia::creaCampos()
{
    VELTA_CREA(TxtContrasenia, this);
    VELTA_CREA(TxtConfirmaContrasenia, this);
    // A new password is made of letters and digits only; pasted text is held to the same rule. The editing keys
    // but Backspace keep working.
    auto *soloLetrasYDigitos
        = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), this);
    auto *sinRetroceso = new SinRetrocesoNiEnter(this);
    for (QLineEdit *caja : {TxtContrasenia, TxtConfirmaContrasenia}) {
        comoContrasenia(caja);
        caja->setMaxLength(LongitudContrasenia);
        caja->setValidator(soloLetrasYDigitos);
        caja->installEventFilter(sinRetroceso);
    }

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Contraseña nueva:"), TxtContrasenia);
    campos->addRow(QStringLiteral("Confirma contraseña:"), TxtConfirmaContrasenia);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(campos);
}

void FrmCambiarContrasenia::creaBotones()
{
    VELTA_CREA(CmdAceptar, style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("&Aceptar"), this);
    VELTA_CREA(CmdCerrar, style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("&Cerrar"), this);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    static_cast<QVBoxLayout *>(layout())->addLayout(botones);

    connect(CmdAceptar, &QPushButton::clicked, this, &FrmCambiarContrasenia::CmdAceptar_Click);
    connect(CmdCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmCambiarContrasenia::CmdAceptar_Click()
{
    Prompts &prompts = m_sesion.prompts();
    if (TxtContrasenia->text() != TxtConfirmaContrasenia->text()) {
        prompts.mensaje(QStringLiteral("La contraseñas no coinciden"), m_sesion.TituloSistema, Prompts::Icono::Ninguno);
        limpia();
        return;
    }
    if (!m_leida)
        return;
    std::optional<QString> guardada;
    try {
        guardada = CambiarContrasenia(m_sesion.conexion(), {m_sesion.CveUsuario, TxtContrasenia->text(), *m_leida});
    } catch (const ErrorBD &e) {
        // The boxes keep what was typed, so that the user can try again.
        MensajeError(prompts, m_sesion.Saludo + TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
        return;
    }
    if (!guardada) {
        // As the users screen does: the user is told, and the next change compares with what is stored now.
        MensajeError(prompts, Mensajes::RegistroModificado);
        limpia();
        leeGuardada();
        return;
    }
    m_leida = *guardada;
    prompts.mensaje(QStringLiteral("Contraseña Modificada"), TituloCambio, Prompts::Icono::Informativo);
    limpia();
}

void FrmCambiarContrasenia::limpia()
{
    TxtContrasenia->clear();
    TxtConfirmaContrasenia->clear();
    TxtContrasenia->setFocus();
}
