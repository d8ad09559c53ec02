#include "reports/FrmReportesFrecuentes.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/ImpresionReporte.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/ControlesDeReporte.h"
#include "db/ErrorBD.h"
#include "db/Fechas.h"
#include "platform/Controles.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const char *const NombresDeReporte[] = {"TKMRFoliosPorDia", "TKMRAsuntosPorArea", "TKMRAsuntosPorAreaYMpio",
    "TKMRAsuntosPorInteresado", "TKMRAsuntosPorSuscriptor"};
const QString Areas = QStringLiteral("Select CveArea, Nombre From Areas Order By Nombre");

} // namespace

FrmReportesFrecuentes::FrmReportesFrecuentes(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmReportesFrecuentes"));
    setWindowTitle(QStringLiteral("Reportes Frecuentes"));
    creaControles();
    carga();
}

void FrmReportesFrecuentes::creaControles()
{
    using namespace ControlesDeReporte;
    VELTA_CREA(Label1, QStringLiteral("Seleccione el reporte a imprimir:"), this);
    const QString captions[] = {QStringLiteral("Folios capturados del día:"),
        QStringLiteral("Asuntos turnados al área:"), QStringLiteral("Asuntos turnados al área:"),
        QStringLiteral("Asuntos del interesado:"), QStringLiteral("Asuntos del suscriptor:")};
    for (int i = 0; i < 5; ++i)
        OptReporte << opcion("OptReporte", i, captions[i], this);
    DTPDia = fecha("DTPDia", this);
    VELTA_CREA(CmbUsuario, m_sesion, this);
    VELTA_CREA(LblUsuario, QStringLiteral("Usuario:"), this);
    LblUsuario->setBuddy(CmbUsuario);
    for (int i = 0; i < 2; ++i) {
        CmbArea << new CmbClaveDescrip(m_sesion, this);
        CmbArea.back()->setObjectName(QStringLiteral("CmbArea_%1").arg(i));
    }
    VELTA_CREA(CmbMunicipio, m_sesion, this);
    VELTA_CREA(LblMpio, QStringLiteral("Del Mpio.:"), this);
    LblMpio->setBuddy(CmbMunicipio);
    VELTA_CREA(CmbInteresado, m_sesion, this);
    VELTA_CREA(CmbSuscriptor, m_sesion, this);
    VELTA_CREA(CmdImprimir, this);
    VELTA_CREA(CmdCerrar, this);
    VELTA_CREA(MensajeTemporal, this);
    // Options 2 to 4 are part of the screen but never offered.
    for (int i = 2; i < 5; ++i)
        OptReporte[i]->setVisible(false);

    auto *criterios = new QGridLayout;
    criterios->addWidget(Label1, 0, 0, 1, 3);
    criterios->addWidget(OptReporte[0], 1, 0);
    criterios->addWidget(DTPDia, 1, 1);
    criterios->addWidget(LblUsuario, 2, 0, Qt::AlignRight);
    criterios->addWidget(CmbUsuario, 2, 1, 1, 2);
    criterios->addWidget(OptReporte[1], 3, 0);
    criterios->addWidget(CmbArea[0], 3, 1, 1, 2);
    criterios->addWidget(OptReporte[2], 4, 0);
    criterios->addWidget(CmbArea[1], 4, 1, 1, 2);
    criterios->addWidget(LblMpio, 5, 0, Qt::AlignRight);
    criterios->addWidget(CmbMunicipio, 5, 1, 1, 2);
    criterios->addWidget(OptReporte[3], 6, 0);
    criterios->addWidget(CmbInteresado, 6, 1, 1, 2);
    criterios->addWidget(OptReporte[4], 7, 0);
    criterios->addWidget(CmbSuscriptor, 7, 1, 1, 2);
    criterios->setColumnStretch(2, 1);
    ControlesDeReporte::dispone(this, criterios, CmdImprimir, CmdCerrar, MensajeTemporal);

    for (int i = 0; i < 5; ++i)
        connect(OptReporte[i], &QRadioButton::clicked, this, [this, i] { OptReporte_Click(i); });
    connect(CmbUsuario, &CmbClaveDescrip::Click, this, [this] {
        const int i = CmbUsuario->ListIndex();
        m_usuario = i >= 0 && i < CmbUsuario->Claves().size() ? CmbUsuario->Claves().at(i) : QString();
    });
    connect(CmdImprimir, &Botones::BotonControl::Click, this, &FrmReportesFrecuentes::CmdImprimir_Click);
}

void FrmReportesFrecuentes::carga()
{
    DTPDia->setDate(QDate::currentDate());
    try {
        CmbUsuario->LLenaCmbDescripClave(
            QStringLiteral(
                "Select CveUsuario, Nombre From Usuarios Where Activo = 'SI' And CveArea = ? Order By Nombre"),
            {m_sesion.CveArea});
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer los usuarios del área.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
    OptReporte[0]->setChecked(true);
    OptReporte_Click(0);
    CentraForma(m_sesion, this);
}

void FrmReportesFrecuentes::OptReporte_Click(int indice)
{
    m_reporte = indice;
    for (QWidget *w :
        {static_cast<QWidget *>(DTPDia), static_cast<QWidget *>(CmbUsuario), static_cast<QWidget *>(LblUsuario)})
        w->setVisible(indice == 0);
    CmbArea[0]->setVisible(indice == 1);
    for (QWidget *w :
        {static_cast<QWidget *>(CmbArea[1]), static_cast<QWidget *>(LblMpio), static_cast<QWidget *>(CmbMunicipio)})
        w->setVisible(indice == 2);
    CmbInteresado->setVisible(indice == 3);
    CmbSuscriptor->setVisible(indice == 4);
    if (indice > 0 && !m_llenas[indice])
        llenaLista(indice);
}

void FrmReportesFrecuentes::llenaLista(int indice)
{
    try {
        switch (indice) {
        case 1:
            CmbArea[0]->LLenaCmbDescripClave(Areas);
            break;
        case 2:
            CmbArea[1]->LLenaCmbDescripClave(Areas);
            CmbMunicipio->LLenaCmbDescripClave(
                QStringLiteral("Select CveMunicipio, Nombre From Municipios Order By Nombre"));
            break;
        case 3:
            // The name and a blank column: each item is the name followed by two blanks.
            CmbInteresado->LLenaCmbClaveDescrip(QStringLiteral(
                "Select Distinct NombreInteresado, ' ' From DetalleDelAsunto Order By NombreInteresado"));
            break;
        case 4:
            CmbSuscriptor->LLenaCmbClaveDescrip(QStringLiteral(
                "Select Distinct NombreSuscriptor, ' ' From DetalleDelAsunto Order By NombreSuscriptor"));
            break;
        }
        m_llenas[indice] = true;
    } catch (const ErrorBD &e) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No fue posible leer la lista.") + m_sesion.DobleSalto + e.numeroYTexto());
    }
}

void FrmReportesFrecuentes::CmdImprimir_Click()
{
    QVariantList parametros;
    switch (m_reporte) {
    case 0: {
        const QDate dia = DTPDia->date();
        parametros = {m_sesion.NombreArea, Fechas::inicioDelDia(dia), Fechas::inicioDelDia(dia.addDays(1)), m_usuario,
            m_sesion.CveArea};
        break;
    }
    case 1:
        parametros = {m_sesion.NombreArea, CmbArea[0]->ClaveDerecha(3), m_sesion.CveArea};
        break;
    case 2:
        parametros = {CmbArea[1]->ClaveDerecha(3), CmbMunicipio->ClaveDerecha(3)};
        break;
    case 3:
        parametros = {CmbInteresado->Text()};
        break;
    case 4:
        parametros = {CmbSuscriptor->Text()};
        break;
    }
    OpcionesImpresion opciones;
    opciones.pintaVentana = true;
    ImprimeReporte(m_sesion, MensajeTemporal, QString::fromLatin1(NombresDeReporte[m_reporte]), parametros, opciones);
}
