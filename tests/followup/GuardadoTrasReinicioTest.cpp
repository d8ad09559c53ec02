#include "followup/PantallaDeSeguimiento.h"
#include "support/PantallaEnServidorPropio.h"

#include <QPlainTextEdit>

namespace {

using R = Prompts::Respuesta;

// The follow-up screen on a server of the test's own.
class GuardadoTrasReinicio : public PantallaEnServidorPropio<PantallaDeSeguimiento> { };

// Guards the first store after the server restarted while the screen was open: the acceptance is stored at the
// first press, its stamp read from the restarted server, and no failure is shown.
TEST_P(GuardadoTrasReinicio, LaPrimeraAceptacionSeGuarda)
{
    turnado(QStringLiteral("00001"));
    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoAsunto::Seguimiento);
    auto *caja = hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno");
    caja->setFocus();
    QTest::keyClicks(caja, QStringLiteral("Se acepta"));

    reinicia();
    prompts().limpia();
    prompts().responde(R::Si);
    clic("CmdNotificarAceptacionORechazo");

    for (const auto &m : prompts().mostrados())
        EXPECT_NE(m.icono, Prompts::Icono::Critico) << m.texto.toStdString();
    const QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(r.value(QStringLiteral("CveEstatusSegui")).toString(), QStringLiteral("ACEPTADO"));
    EXPECT_EQ(r.value(QStringLiteral("ComenAceptaRechazaTurno")).toString(), QStringLiteral("Se acepta"));
}

INSTANTIATE_TEST_SUITE_P(Motores, GuardadoTrasReinicio, ::testing::Values(Motor::Postgres), nombreMotor);

} // namespace
