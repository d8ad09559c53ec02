#include "controls/CmbMuniLoca.h"

#include "controls/CmbClaveDescrip.h"
#include "db/procedures/Controles.h"

namespace {
constexpr int AnchoMunicipio = 3;
constexpr int AnchoLocalidad = 4;
} // namespace

CmbMuniLoca::CmbMuniLoca(Sesion &sesion, QWidget *parent)
    : ParDeCombos(sesion,
        {QStringLiteral("CmbMunicipios"), QStringLiteral("Municipio:"), AnchoMunicipio,
            QStringLiteral("SIN MUNICIPIO - 000"), QStringLiteral("CmbLocalidades"), QStringLiteral("Localidad:"),
            AnchoLocalidad, QStringLiteral("SIN LOCALIDAD - 0000"), ConsultaControles::LocalidadesDeUnMunicipio,
            QStringLiteral("localidades")},
        parent)
{
}

void CmbMuniLoca::LlenaCmbMunicipios()
{
    padre()->LLenaCmbDescripClave(ConsultaControles::Municipios);
}

void CmbMuniLoca::LlenaCmbLocalidades(const QString &claveMunicipio)
{
    llenaHijos(ConsultaControles::LocalidadesRecortadas, claveMunicipio);
}

QString CmbMuniLoca::ClaveMunicipio() const
{
    return padre()->ClaveDerecha(AnchoMunicipio);
}

QString CmbMuniLoca::ClaveLocalidad() const
{
    return hijo()->ClaveDerecha(AnchoLocalidad);
}
