#include "reports/FrmRepPlantillaAcuerdo.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/SelectorDeFolios.h"
#include "platform/Controles.h"
#include "reports/ControlesDeReporte.h"

#include <QCheckBox>
#include <QVBoxLayout>

FrmRepPlantillaAcuerdo::FrmRepPlantillaAcuerdo(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmRepPlantillaAcuerdo"));
    setWindowTitle(QStringLiteral("Reporte de Acuerdo"));
    creaControles();
    CentraForma(m_sesion, this);
}

void FrmRepPlantillaAcuerdo::creaControles()
{
    m_folios = new SelectorDeFolios(m_sesion, true, this);
    VELTA_CREA(ChkFirma, QStringLiteral("Con apartado de Firma"), this);
    VELTA_CREA(MensajeTemporal, this);
    VELTA_CREA(CmdImprimir, this);
    VELTA_CREA(CmdCerrar, this);

    auto *criterios = new QVBoxLayout;
    criterios->addWidget(m_folios);
    criterios->addWidget(ChkFirma);
    ControlesDeReporte::dispone(this, criterios, CmdImprimir, CmdCerrar, MensajeTemporal);

    connect(CmdImprimir, &Botones::BotonControl::Click, this, &FrmRepPlantillaAcuerdo::CmdImprimir_Click);
}

void FrmRepPlantillaAcuerdo::CmdImprimir_Click()
{
    if (m_folios->elementos().isEmpty()) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Es necesario capturar al menos un folio. ;("));
        return;
    }
    // The agreement report itself is the routing sheet's layout, which this program does not hold yet.
}
