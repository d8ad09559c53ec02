/*
 * Adds the interested-party section to the capture screen that CapturaDeAsunto provides.
 * variante() chooses the texts and the storing function for the base class, the constructor builds
 * the section and hands it to arma(), and the other methods load, clear, read and fill its
 * controls.
 */
#include "capture/FrmRegistro.h"

#include "app/CorrectorOrtografico.h"
#include "app/Prompts.h"
#include "controls/CCT.h"
#include "controls/CmbMuniLoca.h"
#include "controls/DatosInteresado.h"
#include "platform/Controles.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A free function because its result is an argument of the base constructor, which runs before any
// member of FrmRegistro is initialised.
VarianteDeCaptura variante()
{
    VarianteDeCaptura v;
    v.EtiquetaDependencia = QStringLiteral("Dependencia:");
    v.FallaOrtografia = Ortografia::FallaFrmRegistro;
    v.FallaFolioVacio = Mensajes::NoSeAlmacenoReporte;
    v.Textos = TextosDeCaptura;
    v.Almacena = &TKMIDetalleDelAsunto;
    return v;
}

} // namespace

FrmRegistro::FrmRegistro(Sesion &sesion, QWidget *padre)
    : CapturaDeAsunto(sesion, variante(), padre)
{
    setObjectName(QStringLiteral("FrmRegistro"));
    auto *interesado = new QWidget(this);
    VELTA_CREA(DatosInteresado, m_sesion, interesado);
    VELTA_CREA(CmbMuniLocaInteresado, m_sesion, interesado);
    VELTA_CREA(CCT, m_sesion, interesado);
    auto *lugar = new QHBoxLayout;
    lugar->addWidget(CmbMuniLocaInteresado, 1);
    lugar->addSpacing(12);
    lugar->addWidget(CCT, 1);
    auto *layout = new QVBoxLayout(interesado);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DatosInteresado);
    layout->addLayout(lugar);
    // The leading :: names the class, since the member of the same name hides it here. Keys are
    // passed on unfiltered, without their modifiers.
    connect(DatosInteresado, &::DatosInteresado::KeyDownEnNombre, this,
        [this](int tecla, Qt::KeyboardModifiers) { copiaSuscriptorAInteresado(tecla); });
    // Has to come after the controls are created, because the list copies their pointers. At this
    // point virtual calls reach the overrides of this class, which they would not do from the base
    // constructor.
    arma(interesado, {DatosInteresado, CmbMuniLocaInteresado, CCT});
}

void FrmRegistro::cargaInteresado()
{
    // Nothing is caught here, so a failed load reaches the caller.
    CmbMuniLocaInteresado->LlenaCmbMunicipios();
    DatosInteresado->PreparaControl();
}

void FrmRegistro::limpiaInteresado()
{
    DatosInteresado->LimpiaControles();
    CmbMuniLocaInteresado->LimpiaControles();
    CCT->LimpiaControles();
}

// Name, state and place come from the same getters as in datosInteresado(), so what is checked is
// what gets stored. Change both together.
void FrmRegistro::revisionInteresado(RevisionCaptura &r) const
{
    r.NombreInteresado = DatosInteresado->Nombre();
    r.CveEstadoRep = DatosInteresado->CveEstadoRep();
    r.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    r.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
}

void FrmRegistro::datosInteresado(DetalleDelAsuntoNuevo &d) const
{
    d.NombreInteresado = DatosInteresado->Nombre();
    d.CalleYNumInteresado = DatosInteresado->CalleyNumero();
    d.ColoniaInteresado = DatosInteresado->Colonia();
    d.CveEstadoRepublica = DatosInteresado->CveEstadoRep();
    d.CPInteresado = DatosInteresado->CodigoPostal();
    d.CveMuniInteresado = CmbMuniLocaInteresado->ClaveMunicipio();
    d.CveLocaInteresado = CmbMuniLocaInteresado->ClaveLocalidad();
    d.CT = CCT->CveCCT();
}

QString FrmRegistro::nombreInteresado() const
{
    return DatosInteresado->Nombre();
}

void FrmRegistro::pegaSuscriptor(const QString &nombre, const QString &cargo, const QString &dependencia)
{
    DatosInteresado->EstableceDatos(nombre, cargo, dependencia);
}

void FrmRegistro::despuesDeLimpiar()
{
    CCT->LimpiaControles();
}
