/*
 * Runs the interested-party section of the trial capture screen, where state, place and origin
 * depend on one another. Choosing a state, leaving the state box or finishing a work-centre search
 * decides whether the place or the origin is shown, and records the state in EstadoAnterior for
 * the next comparison. The rules empty a field as they hide it, so datosInteresado() can read both
 * without asking which is visible. CapturaDeAsunto receives the section through arma(), and the
 * overrides load, clear, read and fill it.
 */
#include "capture/FrmRegistroAsunto.h"

#include "app/CorrectorOrtografico.h"
#include "app/Prompts.h"
#include "controls/CCT.h"
#include "controls/Cajas.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/CmbMuniLoca.h"
#include "db/Dominios.h"
#include "db/procedures/Controles.h"
#include "platform/Controles.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// Width of the state key, used both to read it and to select an entry by it. The two uses must
// agree, or the comparison with Valores::EstadoLocal stops matching.
constexpr int AnchoEstado = 2;

// Evaluated as an argument of the base constructor, so it cannot rely on any member of the screen.
VarianteDeCaptura variante()
{
    VarianteDeCaptura v;
    v.EtiquetaDependencia = QStringLiteral("Dep. u Organiza.:");
    v.BloqueaSuscriptor = true;
    v.FallaOrtografia = Ortografia::Falla;
    v.FallaFolioVacio = Mensajes::NoSeAlmaceno;
    v.Textos = TextosDeCapturaEnPrueba;
    v.DeArribaAAbajo = true;
    v.Almacena = &TKMIDetalleDelAsuntoNvaVer;
    return v;
}

// The box is returned without a parent. Adding it to the grid makes the group box its parent, and
// eventFilter() relies on that parent to recognise it.
QLineEdit *cajaLimitada(int limite)
{
    auto *caja = new QLineEdit;
    LimitaLoEscrito(caja, limite);
    return caja;
}

} // namespace

FrmRegistroAsunto::FrmRegistroAsunto(Sesion &sesion, QWidget *padre)
    : CapturaDeAsunto(sesion, variante(), padre)
{
    setObjectName(QStringLiteral("FrmRegistroAsunto"));
    // Never shown; a store enables it.
    VELTA_CREA(CmdNuevo, QStringLiteral("&Nuevo"), this);
    CmdNuevo->setEnabled(false);
    CmdNuevo->setVisible(false);
    QGroupBox *interesado = creaDatosInteresado();
    arma(interesado,
        {TxtNombre, TxtCalleyNumero, TxtColonia, MskCodigoPostal, TxtTelInteresado, CCT1, CmbEstado,
            CmbMuniLocaInteresado, TxtOtroOrigen});
}

QGroupBox *FrmRegistroAsunto::creaDatosInteresado()
{
    VELTA_CREA(FraDatosInteresado,
        QStringLiteral("Datos del Interesado(a)  Tip: Si el interesado no es el suscriptor , es posible"
                       " que venga en el contexto del asunto"),
        this);
    FraDatosInteresado->setStyleSheet(QStringLiteral("QGroupBox { color: #800000; font-weight: bold; }"));
    QWidget *f = FraDatosInteresado;

    // Unlike the interested-party panel, these boxes do not select their text when entered.
    TxtNombre = cajaLimitada(60);
    TxtNombre->setObjectName(QStringLiteral("TxtNombre"));
    TxtNombre->installEventFilter(this);
    TxtCalleyNumero = cajaLimitada(80);
    TxtCalleyNumero->setObjectName(QStringLiteral("TxtCalleyNumero"));
    TxtColonia = cajaLimitada(30);
    TxtColonia->setObjectName(QStringLiteral("TxtColonia"));
    VELTA_CREA(MskCodigoPostal, f);
    PonMascara(MskCodigoPostal, Mascaras::CodigoPostal);
    // Room for five digits plus 16 pixels.
    MskCodigoPostal->setFixedWidth(MskCodigoPostal->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    TxtTelInteresado = cajaLimitada(30);
    TxtTelInteresado->setObjectName(QStringLiteral("TxtTelInteresado"));
    VELTA_CREA(CCT1, m_sesion, f);
    VELTA_CREA(CmbEstado, m_sesion, f);
    VELTA_CREA(CmbMuniLocaInteresado, m_sesion, f);
    VELTA_CREA(LblOrigen, QStringLiteral("Origen:"), f);
    TxtOtroOrigen = cajaLimitada(30);
    TxtOtroOrigen->setObjectName(QStringLiteral("TxtOtroOrigen"));
    LblOrigen->setBuddy(TxtOtroOrigen);

    auto *f3 = new QLabel(QStringLiteral("[F3]"), f);
    f3->setToolTip(QStringLiteral("Pegar datos del suscriptor"));

    auto *rejilla = new QGridLayout(FraDatosInteresado);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Nombre:"), TxtNombre, f), 0, 0);
    rejilla->addWidget(TxtNombre, 0, 1, 1, 3);
    rejilla->addWidget(f3, 0, 4);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Cargo o Domic.:"), TxtCalleyNumero, f), 1, 0);
    rejilla->addWidget(TxtCalleyNumero, 1, 1, 1, 4);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Depen. o Colonia:"), TxtColonia, f), 2, 0);
    rejilla->addWidget(TxtColonia, 2, 1);
    auto *cp = new QHBoxLayout;
    cp->addWidget(creaEtiqueta(QStringLiteral("CP.:"), MskCodigoPostal, f));
    cp->addWidget(MskCodigoPostal);
    cp->addSpacing(12);
    cp->addWidget(creaEtiqueta(QStringLiteral("Teléfonos:"), TxtTelInteresado, f));
    rejilla->addLayout(cp, 2, 2);
    rejilla->addWidget(TxtTelInteresado, 2, 3, 1, 2);
    rejilla->addWidget(CCT1, 3, 0, 1, 5);
    auto *lugar = new QHBoxLayout;
    lugar->addWidget(creaEtiqueta(QStringLiteral("Estado:"), CmbEstado, f));
    lugar->addWidget(CmbEstado, 1);
    lugar->addSpacing(12);
    lugar->addWidget(CmbMuniLocaInteresado, 2);
    lugar->addWidget(LblOrigen);
    lugar->addWidget(TxtOtroOrigen, 2);
    rejilla->addLayout(lugar, 4, 0, 1, 5);
    rejilla->setColumnStretch(1, 1);
    rejilla->setColumnStretch(3, 1);
    // Five rows, one more than the other capture screen's: closer together, so that the screen fits a laptop.
    rejilla->setVerticalSpacing(2);

    // TxtNombre is absent because its filter was installed when it was created.
    for (QLineEdit *caja : {TxtCalleyNumero, TxtColonia, MskCodigoPostal, TxtTelInteresado, TxtOtroOrigen})
        caja->installEventFilter(this);

    // Choosing a state and leaving its box apply nearly the same rules, but only leaving it moves
    // the focus.
    connect(CCT1, &CCT::DespuesDeBuscarCT, this, &FrmRegistroAsunto::resultadoCT);
    connect(CmbEstado, &CmbClaveDescrip::Click, this, &FrmRegistroAsunto::estadoElegido);
    connect(CmbEstado, &ControlConFoco::LostFocus, this, &FrmRegistroAsunto::dejaEstado);
    return FraDatosInteresado;
}

void FrmRegistroAsunto::cargaInteresado()
{
    CmbMuniLocaInteresado->LlenaCmbMunicipios();
    // No state is preselected: the place and the origin appear once a state is chosen.
    CmbEstado->LLenaCmbDescripClave(ConsultaControles::Estados);
    CmbEstado->QuitaSeleccion();
    CmbMuniLocaInteresado->hide();
    LblOrigen->hide();
    TxtOtroOrigen->hide();
}

void FrmRegistroAsunto::limpiaInteresado()
{
    for (QLineEdit *caja : {TxtNombre, TxtCalleyNumero, TxtColonia, TxtTelInteresado})
        caja->clear();
    // The postal code is reset by setting its mask again, which is why it is not in the loop
    // above.
    PonMascara(MskCodigoPostal, Mascaras::CodigoPostal);
    // The enabled flags stay: after a work centre, the state and the place stay locked until the work-centre
    // box is left again.
    CmbMuniLocaInteresado->LimpiaControles();
    CmbMuniLocaInteresado->hide();
    CCT1->LimpiaControles();
    CmbEstado->setListIndex(-1);
    // As choosing no state does: the origin goes with the matter cleared.
    ocultaOrigen();
    // With no previous state, the next one chosen counts as a change, even if it is the one just
    // cleared.
    EstadoAnterior.clear();
}

void FrmRegistroAsunto::despuesDeLimpiar()
{
    CCT1->LimpiaControles();
}

void FrmRegistroAsunto::despuesDeGuardar()
{
    CmdNuevo->setEnabled(true);
}

// An empty key means no state is chosen. estadoElegido() shows the place for Valores::EstadoLocal
// and the origin for any other key.
QString FrmRegistroAsunto::claveEstado() const
{
    return CmbEstado->ClaveDerecha(AnchoEstado);
}

// Uses the same sources as datosInteresado(), so the values checked are the ones stored; keep the
// two in step.
void FrmRegistroAsunto::revisionInteresado(RevisionCaptura &r) const
{
    r.NombreInteresado = TxtNombre->text();
    r.CveEstadoRep = claveEstado();
    r.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    r.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
}

void FrmRegistroAsunto::datosInteresado(DetalleDelAsuntoNuevo &d) const
{
    d.NombreInteresado = TxtNombre->text();
    d.CalleYNumInteresado = TxtCalleyNumero->text();
    d.ColoniaInteresado = TxtColonia->text();
    d.CveEstadoRepublica = claveEstado();
    // The typed digits only: a masked box's text() leaves out the untyped positions.
    d.CPInteresado = MskCodigoPostal->text();
    d.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    d.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
    d.OtraLocalidad = TxtOtroOrigen->text();
    d.TelInteresado = TxtTelInteresado->text();
    d.CT = CCT1->CveCCT();
}

QString FrmRegistroAsunto::nombreInteresado() const
{
    return TxtNombre->text();
}

// The two middle boxes serve a double purpose, as their captions say: the subscriber's position
// goes into the street box and the dependency into the neighbourhood box. A pasted position is
// therefore stored as CalleYNumInteresado.
void FrmRegistroAsunto::pegaSuscriptor(const QString &nombre, const QString &cargo, const QString &dependencia)
{
    EscribeEntero(TxtNombre, nombre);
    EscribeEntero(TxtCalleyNumero, cargo);
    EscribeEntero(TxtColonia, dependencia);
}

bool FrmRegistroAsunto::eventFilter(QObject *objeto, QEvent *evento)
{
    // The interested party's boxes keep the caret where it lands: Qt selects a box's text when the focus
    // comes by Tab, which these boxes undo once the box has taken it.
    if (evento->type() == QEvent::FocusIn && objeto->parent() == FraDatosInteresado) {
        // The filter runs before the box handles the event, so there is no selection to undo yet;
        // the zero timer waits for the next turn of the event loop. With the box as context, the
        // call is dropped if the box is destroyed first.
        if (auto *caja = qobject_cast<QLineEdit *>(objeto))
            QTimer::singleShot(0, caja, [caja] { caja->deselect(); });
    }
    if (objeto == TxtNombre && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_F3) {
        copiaSuscriptorAInteresado(Qt::Key_F3);
        // Returning true keeps F3 from reaching the box. Other events, the focus ones above
        // included, still go to the base class.
        return true;
    }
    return CapturaDeAsunto::eventFilter(objeto, evento);
}

void FrmRegistroAsunto::ocultaOrigen()
{
    LblOrigen->hide();
    TxtOtroOrigen->clear();
    TxtOtroOrigen->hide();
}

// Hides and empties the place but leaves its enabled flag alone; within this class only
// resultadoCT() changes that flag.
void FrmRegistroAsunto::ocultaLugar()
{
    CmbMuniLocaInteresado->hide();
    CmbMuniLocaInteresado->LimpiaControles();
}

// A centre that exists fixes the location: its municipality and locality are filled in, the home
// state is selected, and both controls are locked. Without one, the location goes back to blank
// and unlocked, and a state chosen by hand before the search is dropped too. The origin is emptied
// in both cases.
void FrmRegistroAsunto::resultadoCT()
{
    if (CCT1->ExisteCCT()) {
        // The work centre's place and the home state, locked.
        CmbMuniLocaInteresado->EstableceMpioYLoca(CCT1->CveMunicipio(), CCT1->CveLocalidad());
        CmbMuniLocaInteresado->setEnabled(false);
        CmbMuniLocaInteresado->show();
        CmbEstado->EstableceElementoDerecha(Valores::EstadoLocal, AnchoEstado);
        CmbEstado->setEnabled(false);
    } else {
        CmbMuniLocaInteresado->LimpiaControles();
        CmbMuniLocaInteresado->hide();
        CmbEstado->QuitaSeleccion();
        CmbMuniLocaInteresado->setEnabled(true);
        CmbEstado->setEnabled(true);
    }
    ocultaOrigen();
    // Records the home state or an empty key, so the next choice of a state is compared with what
    // this search left.
    EstadoAnterior = claveEstado();
}

// Shows the place, the origin or neither, but not both. Say A and B are two states other than the
// home one: with an origin typed for A, choosing A again keeps it, while choosing B empties it.
// Going through the home state or no state also empties it.
void FrmRegistroAsunto::estadoElegido()
{
    const QString clave = claveEstado();
    if (clave == Valores::EstadoLocal) {
        CmbMuniLocaInteresado->show();
        ocultaOrigen();
    } else if (!clave.isEmpty()) {
        LblOrigen->show();
        TxtOtroOrigen->show();
        // Choosing the state already shown keeps the origin typed for it.
        if (clave != EstadoAnterior)
            TxtOtroOrigen->clear();
        ocultaLugar();
    } else {
        ocultaOrigen();
        ocultaLugar();
    }
    // Must follow the comparison above; set earlier, every state would look unchanged and an old
    // origin would stay.
    EstadoAnterior = clave;
}

// Applies the state rules again and then sends the focus on itself, wherever it was heading: to
// the summary without a state, to the municipality in the home state, to the origin in any other.
// The usual next stop could be a control that these rules have just hidden.
void FrmRegistroAsunto::dejaEstado()
{
    const QString clave = claveEstado();
    if (CmbEstado->Text().isEmpty()) {
        ocultaOrigen();
        ocultaLugar();
        RTBAsunto->setFocus(Qt::OtherFocusReason);
    } else if (clave == Valores::EstadoLocal) {
        ocultaOrigen();
        // Shown before the focus is set, because a hidden widget cannot hold it.
        CmbMuniLocaInteresado->show();
        // The inner box is found by its object name, so "CmbMunicipios" must stay the name that
        // CmbMuniLoca gives it; findChild() returns null for a name it does not find.
        CmbMuniLocaInteresado->findChild<CmbClaveDescrip *>(QStringLiteral("CmbMunicipios"))
            ->setFocus(Qt::OtherFocusReason);
    } else {
        LblOrigen->show();
        TxtOtroOrigen->show();
        // estadoElegido() has normally recorded this state already, so passing through the box
        // again finds equal keys and keeps the origin.
        if (clave != EstadoAnterior)
            TxtOtroOrigen->clear();
        ocultaLugar();
        TxtOtroOrigen->setFocus(Qt::OtherFocusReason);
    }
    EstadoAnterior = clave;
}
