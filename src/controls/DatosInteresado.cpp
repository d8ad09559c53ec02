/*
 * Builds the entry form for a matter's interested party and hands what was typed to the host
 * through plain getters. The host calls PreparaControl to load the states; LimpiaControles later
 * returns the form to its starting look without loading them again. Keys pressed in the name box
 * are passed on as a signal, so the host decides what F3 does and can answer by writing the texts
 * with EstableceDatos.
 */
#include "controls/DatosInteresado.h"

#include "app/Generales.h"
#include "controls/Cajas.h"
#include "controls/CmbClaveDescrip.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Ends in a two-character key, the width AnchoEstado asks for, so the key can be read from this
// default text as from a picked state. A replacement has to keep that ending.
const QString EstadoPorOmision = QStringLiteral("Norvalia KX");
constexpr int AnchoEstado = 2;

} // namespace

DatosInteresado::DatosInteresado(Sesion &sesion, QWidget *parent)
    : QWidget(parent)
{
    VELTA_CREA(FraDatosInteresado,
        QStringLiteral("Datos del Interesado(a)  Tip: Si el interesado no es el suscriptor , es posible"
                       " que venga en el contexto del asunto"),
        this);
    FraDatosInteresado->setStyleSheet(QStringLiteral("QGroupBox { color: #800000; }"));
    VELTA_CREA(TxtNombre, FraDatosInteresado);
    LimitaLoEscrito(TxtNombre, 60);
    VELTA_CREA(TxtCalleyNumero, FraDatosInteresado);
    LimitaLoEscrito(TxtCalleyNumero, 80);
    VELTA_CREA(TxtColonia, FraDatosInteresado);
    LimitaLoEscrito(TxtColonia, 30);
    VELTA_CREA(CmbEstado, sesion, FraDatosInteresado);
    VELTA_CREA(MskCodigoPostal, FraDatosInteresado);
    PonMascara(MskCodigoPostal, Mascaras::CodigoPostal);
    // Room for five digits plus 16 pixels, measured in the box's own font.
    MskCodigoPostal->setFixedWidth(MskCodigoPostal->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    for (QLineEdit *caja : {TxtNombre, TxtCalleyNumero, TxtColonia})
        SeleccionaTextoAlEntrar(caja);
    SeleccionaTextoAlEntrar(MskCodigoPostal);
    // Without this, eventFilter would never see the name box's keys; the other boxes are not
    // watched.
    TxtNombre->installEventFilter(this);

    // Only a visual hint: the label handles no key itself.
    auto *f3 = new QLabel(QStringLiteral("[F3]"), FraDatosInteresado);
    f3->setToolTip(QStringLiteral("Pegar datos del suscriptor"));
    QFont negrita = f3->font();
    negrita.setBold(true);
    f3->setFont(negrita);

    auto *rejilla = new QGridLayout(FraDatosInteresado);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Nombre:"), TxtNombre, FraDatosInteresado), 0, 0);
    rejilla->addWidget(TxtNombre, 0, 1, 1, 3);
    rejilla->addWidget(f3, 0, 4);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Cargo o Domicilio:"), TxtCalleyNumero, FraDatosInteresado), 1, 0);
    rejilla->addWidget(TxtCalleyNumero, 1, 1, 1, 4);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Depend. o Colonia:"), TxtColonia, FraDatosInteresado), 2, 0);
    rejilla->addWidget(TxtColonia, 2, 1);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Estado:"), CmbEstado, FraDatosInteresado), 2, 2);
    rejilla->addWidget(CmbEstado, 2, 3);
    auto *cp = new QHBoxLayout;
    cp->addWidget(creaEtiqueta(QStringLiteral("CP.:"), MskCodigoPostal, FraDatosInteresado));
    cp->addWidget(MskCodigoPostal);
    rejilla->addLayout(cp, 2, 4);
    // Columns 1 and 3, which hold the text boxes and the state combo, share the extra width;
    // captions and postcode keep theirs.
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(3, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FraDatosInteresado);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DatosInteresado::PreparaControl()
{
    CmbEstado->LLenaCmbDescripClave(ConsultaControles::Estados);
    CmbEstado->setText(EstadoPorOmision);
}

QString DatosInteresado::Nombre() const
{
    return TxtNombre->text();
}

QString DatosInteresado::CalleyNumero() const
{
    return TxtCalleyNumero->text();
}

QString DatosInteresado::Colonia() const
{
    return TxtColonia->text();
}

QString DatosInteresado::CodigoPostal() const
{
    // Blanks keep each digit in its position: 1, 2 and 5 typed in the first, second and last
    // places come back as "12  5".
    return TextoConBlancos(MskCodigoPostal);
}

QString DatosInteresado::CveEstadoRep() const
{
    return CmbEstado->ClaveDerecha(AnchoEstado);
}

void DatosInteresado::EstableceDatos(const QString &nombre, const QString &calleyNumero, const QString &colonia)
{
    // State and postcode are left as they were, so a host replacing one person with another has to
    // deal with them separately.
    EscribeEntero(TxtNombre, nombre);
    EscribeEntero(TxtCalleyNumero, calleyNumero);
    EscribeEntero(TxtColonia, colonia);
}

void DatosInteresado::LimpiaControles()
{
    TxtNombre->clear();
    TxtCalleyNumero->clear();
    TxtColonia->clear();
    // The selection is dropped before the default text is written, so the combo ends up showing
    // the default state. The postcode box is reset by applying its mask again.
    CmbEstado->QuitaSeleccion();
    CmbEstado->setText(EstadoPorOmision);
    PonMascara(MskCodigoPostal, Mascaras::CodigoPostal);
}

bool DatosInteresado::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TxtNombre && evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // The signal goes out before the box handles the key, and also for auto-repeated presses.
        // The base filter then returns false, so the key still reaches the box and typing works as
        // usual.
        emit KeyDownEnNombre(tecla->key(), tecla->modifiers());
    }
    return QWidget::eventFilter(objeto, evento);
}
