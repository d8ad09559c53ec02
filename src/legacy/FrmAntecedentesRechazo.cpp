/*
 * Shows a matter's history of rejections and responses in a modal-style, read-only window. The
 * constructor does all the work: it builds the controls, evens out the line breaks of the text it
 * receives, loads it into the text box and lays everything out. The text is handled as a local
 * copy, and CmdCerrar ends the dialog through accept.
 */
#include "legacy/FrmAntecedentesRechazo.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "platform/Controles.h"

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

FrmAntecedentesRechazo::FrmAntecedentesRechazo(Sesion &sesion, const QString &antecedentes, QWidget *padre)
    : DialogoSinCierre(padre)
{
    setObjectName(QStringLiteral("FrmAntecedentesRechazo"));
    setWindowTitle(QStringLiteral("Antecedentes de rechazo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    VELTA_CREA(Label1,
        QStringLiteral("Enseguida se enlistan por orden cronológico, el nombre del área que rechazó o dío respuesta"
                       " a éste asunto."),
        this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(9.75);
    letra.setBold(true);
    Label1->setFont(letra);
    VELTA_CREA(FraAntecedentes, QStringLiteral("Antecedentes"), this);
    VELTA_CREA(RTBAntecedentesRechazo, FraAntecedentes);
    RTBAntecedentesRechazo->setReadOnly(true);
    // The history separates its entries with carriage returns.
    QString texto = antecedentes;
    // The CR LF pair goes first: replacing lone CR before it would turn each pair into two line
    // feeds and show an empty line between entries. For example, "a\r\nb\rc" ends as three lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    RTBAntecedentesRechazo->setPlainText(texto);
    (new QVBoxLayout(FraAntecedentes))->addWidget(RTBAntecedentesRechazo);
    VELTA_CREA(CmdCerrar, this);
    connect(CmdCerrar, &Botones::BotonControl::Click, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(FraAntecedentes, 1);
    layout->addWidget(CmdCerrar, 0, Qt::AlignRight);
    resize(480, 360);
    CentraForma(sesion, this);
}
