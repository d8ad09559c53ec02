#include "db/DatosDemo.h"
#include "db/FilasIniciales.h"
#include "db/Version.h"
#include "db/procedures/Acceso.h"
#include "support/BaseDePrueba.h"

namespace {

class ConfiguracionAccesoTest : public PorMotor { };

// Guards against a newly created database that the program cannot start on (no gate row), and against the
// default row blocking the demo data afterwards.
TEST_P(ConfiguracionAccesoTest, BaseNuevaArrancaYAdmiteDemo)
{
    EXPECT_FALSE(sp_SQWConfiguracion(c()).has_value());
    aseguraConfiguracionAcceso(c());
    aseguraConfiguracionAcceso(c());
    const auto g = sp_SQWConfiguracion(c());
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->FechaUltimaVersion.date(), FechaVersionDelPrograma());
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM ConfiguracionAcceso")).toInt(), 1);
    DatosDemo::carga(c());
    EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM ConfiguracionAcceso")).toInt(), 1);
}

VELTA_EN_AMBOS_MOTORES(ConfiguracionAccesoTest);

} // namespace
