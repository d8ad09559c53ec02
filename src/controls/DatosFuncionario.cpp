/*
 * Builds a framed panel in which the user picks an official and sees that official's post, area,
 * body, address and telephones. Picking in the combo or leaving it runs one lookup, which reads
 * the key from the combo, blanks the previous official's data and refills labels and keys from the
 * row found. The host has to fill the combo first; a database error there reaches the host, while
 * one during a lookup is shown to the user here.
 */
#include "controls/DatosFuncionario.h"

#include "app/Prompts.h"
#include "app/Sesion.h"
#include "controls/Cajas.h"
#include "platform/Controles.h"
#include "controls/CmbClaveDescrip.h"
#include "db/ErrorBD.h"
#include "db/procedures/Controles.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int AnchoFuncionario = 3;

// Puts the key first: "12" and "Director" give "12 Director". With both empty the result is still
// one blank, not an empty string.
QString unidos(const QString &clave, const QString &descripcion)
{
    return clave + QLatin1Char(' ') + descripcion;
}

} // namespace

DatosFuncionario::DatosFuncionario(Sesion &sesion, QWidget *parent)
    : QWidget(parent)
    , m_sesion(sesion)
{
    VELTA_CREA(FraDatosFuncionario, QStringLiteral("Datos del Funcionario al que se turna el asunto:"), this);
    FraDatosFuncionario->setStyleSheet(QStringLiteral("QGroupBox { color: #800000; }"));
    VELTA_CREA(CmbFuncionario, sesion, FraDatosFuncionario);
    auto *formulario = new QFormLayout(FraDatosFuncionario);
    formulario->addRow(QStringLiteral("Turnar a:"), CmbFuncionario);
    VELTA_CREA(LblCargo, FraDatosFuncionario);
    VELTA_CREA(LblArea, FraDatosFuncionario);
    VELTA_CREA(LblDependencia, FraDatosFuncionario);
    VELTA_CREA(LblDomicilio, FraDatosFuncionario);
    VELTA_CREA(LblTelefonos, FraDatosFuncionario);
    const std::pair<QLabel *, QString> renglones[] = {
        {LblCargo, QStringLiteral("Cargo:")},
        {LblArea, QStringLiteral("Area:")},
        {LblDependencia, QStringLiteral("Dependencia:")},
        {LblDomicilio, QStringLiteral("Domicilio:")},
        {LblTelefonos, QStringLiteral("Teléfonos:")},
    };
    for (const auto &[dato, texto] : renglones) {
        dato->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        formulario->addRow(texto, dato);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FraDatosFuncionario);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Both signals run the same lookup, so picking an official and then leaving the combo queries
    // twice.
    connect(CmbFuncionario, &CmbClaveDescrip::Click, this, &DatosFuncionario::buscaFuncionario);
    connect(CmbFuncionario, &CmbClaveDescrip::LostFocus, this, &DatosFuncionario::buscaFuncionario);
}

void DatosFuncionario::LLenaComboFuncionario()
{
    CmbFuncionario->LLenaCmbDescripClave(ConsultaControles::Funcionarios);
}

void DatosFuncionario::LimpiaControles()
{
    CmbFuncionario->QuitaSeleccion();
    limpiaEtiquetas();
}

void DatosFuncionario::limpiaEtiquetas()
{
    for (QLabel *l : {LblCargo, LblArea, LblDependencia, LblDomicilio, LblTelefonos})
        l->clear();
}

void DatosFuncionario::buscaFuncionario()
{
    // The key is remembered before the query, so after a failed lookup CveFuncionario holds the
    // new key while the other three keys are empty.
    m_cveFuncionario = CmbFuncionario->ClaveDerecha(AnchoFuncionario);
    // Another official's keys must never go out with this official's key.
    m_cveCargo.clear();
    m_cveArea.clear();
    m_cveDependencia.clear();
    limpiaEtiquetas();
    std::optional<DatosDelFuncionario> datos;
    try {
        if (!m_cveFuncionario.isEmpty())
            datos = TKMSDatosFuncionario(m_sesion.conexion(), {m_cveFuncionario});
    } catch (const ErrorBD &e) {
        // The error stops here because this runs as a slot, and Qt does not support exceptions
        // thrown through signal delivery.
        MensajeError(m_sesion.prompts(),
            QStringLiteral("No es posible consultar los datos del funcionario.") + m_sesion.DobleSalto
                + e.numeroYTexto());
        return;
    }
    // Reached without data when the combo gave no key or the key has no row; labels and dependent
    // keys stay blank.
    if (!datos)
        return;
    LblCargo->setText(unidos(datos->CveCargo, datos->DescripCargo));
    LblArea->setText(unidos(datos->CveArea, datos->NombreArea));
    LblDependencia->setText(unidos(datos->CveDependencia, datos->NombreDependencia));
    LblDomicilio->setText(datos->Domicilio);
    LblTelefonos->setText(datos->Telefono);
    m_cveCargo = datos->CveCargo;
    m_cveArea = datos->CveArea;
    m_cveDependencia = datos->CveDependencia;
}
