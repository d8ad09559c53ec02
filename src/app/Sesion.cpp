#include "app/Sesion.h"

#include "db/Version.h"

#include <QStatusBar>
#include <QWidget>

Sesion::Sesion(std::unique_ptr<Conexion> conexion, std::unique_ptr<Prompts> prompts)
    : FechaVersion(FechaVersionDelPrograma())
    , m_conexion(std::move(conexion))
    , m_prompts(std::move(prompts))
{
}

Sesion::~Sesion() = default;

void Sesion::cierraConexion()
{
    m_conexion.reset();
}
