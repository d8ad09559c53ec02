/*
 * Collects a list of folios and prints the agreement report over them. CmdImprimir_Click turns the
 * items of the selector into matter keys and hands these to the report definition, while the
 * area's name and the signature choice go as separate parameters. The handler does not empty the
 * list, so the same folios can be printed again.
 */
#include "reports/FrmRepPlantillaAcuerdo.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/ControlesDeReporte.h"
#include "controls/SelectorDeFolios.h"
#include "platform/Controles.h"
#include "platform/reportes/Catalogo.h"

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
    // Each item is "folio/year" (an item taken over from the agenda may end in " *"): the folio is its first
    // five characters, the year the four from the seventh, both of the user's area.
    QList<ClaveAsunto> claves;
    // For "00012/2024 *" left(5) gives "00012", position 5 is the slash, and mid(6, 4) gives
    // "2024", which leaves the ending out.
    for (const QString &item : m_folios->elementos())
        claves.push_back({item.left(5), item.mid(6, 4), m_sesion.CveArea});
    // The signature choice is passed as the text "true" or "false", unlike the plain bool after
    // it, so the two are not interchangeable in this list.
    ImprimeReporte(m_sesion, MensajeTemporal, Reportes::TKMRAcuerdoDe(claves),
        {m_sesion.NombreArea, ChkFirma->isChecked() ? QStringLiteral("true") : QStringLiteral("false"), false,
            m_sesion.AreaHabilitada});
}
