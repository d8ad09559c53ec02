/*
 * Sets up a ParDeCombos with municipalities in the parent combo and their localities in the child,
 * under object names that a host may choose.
 */
#include "controls/CmbMuniLoca.h"

#include "controls/CmbClaveDescrip.h"
#include "db/procedures/Controles.h"

namespace {
// These widths match the zeros that end the "SIN MUNICIPIO - 000" and "SIN LOCALIDAD - 0000"
// texts, which give "000" and "0000".
constexpr int AnchoMunicipio = 3;
constexpr int AnchoLocalidad = 4;
} // namespace

CmbMuniLoca::CmbMuniLoca(Sesion &sesion, QWidget *parent)
    : CmbMuniLoca(sesion, QStringLiteral("CmbMunicipios"), QStringLiteral("CmbLocalidades"), parent)
{
}

CmbMuniLoca::CmbMuniLoca(
    Sesion &sesion, const QString &nombreMunicipio, const QString &nombreLocalidad, QWidget *parent)
    : ParDeCombos(sesion,
        {nombreMunicipio, QStringLiteral("Municipio:"), AnchoMunicipio, QStringLiteral("SIN MUNICIPIO - 000"),
            nombreLocalidad, QStringLiteral("Localidad:"), AnchoLocalidad, QStringLiteral("SIN LOCALIDAD - 0000"),
            ConsultaControles::LocalidadesDeUnMunicipio, QStringLiteral("localidades")},
        parent)
{
}

void CmbMuniLoca::LlenaCmbMunicipios()
{
    padre()->LLenaCmbDescripClave(ConsultaControles::Municipios);
}

void CmbMuniLoca::LlenaCmbLocalidades(const QString &claveMunicipio)
{
    // This query is not the one handed to the base in the constructor.
    llenaHijos(ConsultaControles::LocalidadesRecortadas, claveMunicipio);
}

QString CmbMuniLoca::ClaveMunicipio() const
{
    // Empty when the combo shows no text.
    return padre()->ClaveDerecha(AnchoMunicipio);
}

QString CmbMuniLoca::ClaveLocalidad() const
{
    return hijo()->ClaveDerecha(AnchoLocalidad);
}
