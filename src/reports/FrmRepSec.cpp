/*
 * Fills a Word template with the picked matters. CmdImprimir_Click checks the number of folios,
 * then hands GeneraDocumento a function that calls llena with the template; llena reads each
 * matter from the database and writes its numbered fields. Failures come back as exceptions, which
 * the handler turns into one message, and the selector is emptied only when none occurred.
 */
#include "reports/FrmRepSec.h"

#include "app/Botones.h"
#include "app/DocumentoWord.h"
#include "app/Generales.h"
#include "app/MensajeTemporal.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/ControlesDeReporte.h"
#include "controls/SelectorDeFolios.h"
#include "db/ErrorBD.h"
#include "db/procedures/Reportes.h"
#include "platform/Controles.h"
#include "platform/PlantillaWord.h"

#include <QDate>
#include <QVBoxLayout>
#include <optional>

namespace {

const QString Plantilla = QStringLiteral("PtSecretario.docx");
// Indexed with k - 1 for k from 1 to 6, so the letters and the loop limit in llena have to change
// together.
const char Piezas[] = "abcdef";

} // namespace

QString PiezaDelResumen(const QString &resumen, int k)
{
    // The cut comes first and the breaks are removed afterwards, so a piece with two CR LF pairs
    // ends up four characters shorter instead of drawing text from the next piece. The pairs go
    // before the lone LF: the other way round their CR would stay behind.
    QString pieza = PiezaDeTexto(resumen, k);
    pieza.remove(QStringLiteral("\r\n"));
    pieza.remove(QLatin1Char('\n'));
    return pieza;
}

FrmRepSec::FrmRepSec(Sesion &sesion, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
{
    setObjectName(QStringLiteral("FrmRepSec"));
    setWindowTitle(QStringLiteral("Plantilla en Word de los Asuntos del Secretario"));
    creaControles();
    CentraForma(m_sesion, this);
}

void FrmRepSec::creaControles()
{
    m_folios = new SelectorDeFolios(m_sesion, false, this);
    VELTA_CREA(MensajeTemporal, this);
    VELTA_CREA(CmdImprimir, this);
    VELTA_CREA(CmdCerrar, this);

    auto *selector = new QVBoxLayout;
    selector->addWidget(m_folios);
    ControlesDeReporte::dispone(this, selector, CmdImprimir, CmdCerrar, MensajeTemporal);

    connect(CmdImprimir, &Botones::BotonControl::Click, this, &FrmRepSec::CmdImprimir_Click);
}

void FrmRepSec::CmdImprimir_Click()
{
    const QStringList folios = m_folios->elementos();
    if (folios.size() > LineasDePlantilla) {
        MensajeError(m_sesion.prompts(),
            QStringLiteral("La plantilla solo admite %1 asuntos, verifique. :(").arg(LineasDePlantilla));
        return;
    }
    MensajeTemporal->LeyendaProceso(QStringLiteral("Generando Plantilla ..."));
    MensajeTemporal->muestraAhora();
    // Without the word processor the box says only that; what else fails names its cause.
    std::optional<QString> falla;
    try {
        GeneraDocumento(m_sesion, Plantilla, [&](PlantillaWord &plantilla) { llena(plantilla, folios); });
    } catch (const NadaAbreElDocumento &) {
        falla = QString();
    } catch (const ErrorPlantilla &e) {
        falla = e.causa();
    } catch (const ErrorBD &e) {
        falla = e.numeroYTexto();
    }
    MensajeTemporal->hide();
    // An empty text still counts as a failure here, because the test asks whether falla holds a
    // value, not whether it has text.
    if (falla) {
        MensajeErrorWord(m_sesion.prompts(), *falla);
        return;
    }
    m_folios->vacia();
}

void FrmRepSec::llena(PlantillaWord &plantilla, const QStringList &folios)
{
    const QDate hoy = QDate::currentDate();
    for (int n = 1; n <= folios.size(); ++n) {
        const QString &item = folios[n - 1];
        const QString folio = item.left(5);
        const QString anio = item.mid(6, 4);
        const auto asunto = LeeAsuntoParaPlantilla(m_sesion.conexion(), folio, anio, m_sesion.CveArea);
        // One missing folio stops the whole letter; CmdImprimir_Click catches this type of
        // exception and shows its text, which names the folio and year.
        if (!asunto)
            throw ErrorPlantilla(QStringLiteral("El folio %1 del año %2 no existe en su área.").arg(folio, anio));
        const QString linea = QString::number(n);
        // The date fields carry no line number, so each pass writes the same values into them
        // again.
        plantilla.llenaCampo(QStringLiteral("PtDia"), QString::number(hoy.day()));
        plantilla.llenaCampo(QStringLiteral("PtMes"), NombreDelMes(hoy.month()));
        plantilla.llenaCampo(QStringLiteral("PtAnio"), QString::number(hoy.year()));
        plantilla.llenaCampo(QStringLiteral("PtFechaE") + linea,
            asunto->FechaEmision.isValid() ? asunto->FechaEmision.date().toString(QStringLiteral("dd/MM/yyyy"))
                                           : QString());
        plantilla.llenaCampo(QStringLiteral("PtFolio") + linea, item);
        plantilla.llenaCampo(QStringLiteral("PtRemite") + linea, asunto->NombreSuscriptor);
        plantilla.llenaCampo(QStringLiteral("PtTipoDocto") + linea, asunto->TipoDocto);
        plantilla.llenaCampo(QStringLiteral("PtCargo") + linea, asunto->CargoSuscriptor);
        // For n = 2 and k = 3 the field is "Ptasuntoc2": the letter of the piece first, then the
        // line.
        for (int k = 1; k <= 6; ++k)
            plantilla.llenaCampo(QStringLiteral("Ptasunto") + QLatin1Char(Piezas[k - 1]) + linea,
                PiezaDelResumen(asunto->ResumenAsunto, k));
    }
}
