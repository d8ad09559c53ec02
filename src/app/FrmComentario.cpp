/*
 * Takes a text from the user and stores it with the session user's name and the current time. The
 * constructor builds the controls first, since the tab order and the focus need them. Every change
 * of the text passes through the length limit, so the accept handler checks for an empty text but
 * not for a long one. Storing does not close the dialog.
 */
#include "app/FrmComentario.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/procedures/VentanaPrincipal.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// CustomizeWindowHint drops the default title bar buttons and WindowTitleHint asks for the title
// alone, so the dialog needs its own CmdCerrar.
FrmComentario::FrmComentario(Sesion &sesion, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmComentario"));
    setWindowTitle(QStringLiteral("Enviar comentario del sistema"));
    creaControles();
    setTabOrder(TxtComentario, CmdAceptar);
    setTabOrder(CmdAceptar, CmdCerrar);
    TxtComentario->setFocus();
    TomaSoloSusTeclas(this, false);
}

void FrmComentario::creaControles()
{
    VELTA_CREA(Label1,
        QStringLiteral("Escribe tu comentario o sugerencia acerca de la funcionalidad del NUEVO sistema TEKAMO"), this);
    Label1->setWordWrap(true);
    VELTA_CREA(TxtComentario, this);
    TxtComentario->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of being typed into it, so the order set in the constructor can
    // be followed from here.
    TxtComentario->setTabChangesFocus(true);
    TxtComentario->setMinimumSize(420, 160);
    VELTA_CREA(Label2, QStringLiteral("Puedes teclear hasta 1000 caracteres."), this);
    VELTA_CREA(CmdAceptar, this);
    VELTA_CREA(CmdCerrar, this);

    auto *botones = new QHBoxLayout;
    botones->addWidget(Label2);
    botones->addStretch();
    botones->addWidget(CmdAceptar);
    botones->addWidget(CmdCerrar);
    auto *principal = new QVBoxLayout(this);
    principal->addWidget(Label1);
    principal->addWidget(TxtComentario, 1);
    principal->addLayout(botones);

    connect(TxtComentario, &QPlainTextEdit::textChanged, this, &FrmComentario::limitaLongitud);
    connect(CmdAceptar, &Botones::CmdAceptar::Click, this, &FrmComentario::CmdAceptar_Click);
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::accept);
}

// The box takes no more than the column holds, typed or pasted.
void FrmComentario::limitaLongitud()
{
    const QString texto = TxtComentario->toPlainText();
    // setPlainText below emits textChanged, so this slot runs again inside itself; the inner run
    // finds exactly 1000 characters and returns here.
    if (texto.size() <= LongitudComentario)
        return;
    QTextCursor cursor = TxtComentario->textCursor();
    // The cursor is kept aside because setPlainText sends it back to the start. With 1005
    // characters and the cursor at 1005 it returns to 1000; at 300 it stays at 300. What is cut is
    // the end of the text, wherever the typing was.
    const int posicion = qMin(cursor.position(), LongitudComentario);
    TxtComentario->setPlainText(texto.left(LongitudComentario));
    cursor = TxtComentario->textCursor();
    cursor.setPosition(posicion);
    TxtComentario->setTextCursor(cursor);
}

void FrmComentario::CmdAceptar_Click()
{
    const QString comentario = TxtComentario->toPlainText();
    if (comentario.isEmpty()) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Debe proporcionar un comentario. :("));
        return;
    }
    try {
        // The time is this machine's clock when the button is pressed. On a database error the
        // text stays in the box for another try.
        GuardarComentario(m_sesion.conexion(), {comentario, m_sesion.NombreUsuario, QDateTime::currentDateTime()});
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(), m_sesion.Saludo + TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e));
        return;
    }
    // The text stays in the box: pressing again sends it again.
    MensajeInformativo(m_sesion.prompts(), QStringLiteral("Tu mensaje ha sido enviado. Gracias por tu comentario."));
}
