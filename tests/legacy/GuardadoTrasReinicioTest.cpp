#include "legacy/PantallaLegado.h"
#include "support/PantallaEnServidorPropio.h"

#include <QPlainTextEdit>

namespace {

using R = Prompts::Respuesta;

// The older follow-up screen on a server of the test's own.
class GuardadoLegadoTrasReinicio : public PantallaEnServidorPropio<PantallaLegado> {
protected:
    void SetUp() override
    {
        PantallaEnServidorPropio::SetUp();
        if (t)
            c().ejecuta(QStringLiteral(
                "INSERT INTO EstatusAsunto (CveEstatusAsunto, Descripcion) VALUES ('TRAMITAREA', 'POR CORREGIR')"));
    }
};

// Guards the screen's reads of the server's time after a restart: the screen opens (it reads the time as it
// loads) and its first acceptance is stored at the first press, with no failure shown.
TEST_P(GuardadoLegadoTrasReinicio, AbreYGuardaALaPrimera)
{
    turnado(QStringLiteral("00001"));
    reinicia();
    abre();
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoArea);
    auto *caja = hijo<QPlainTextEdit>("TxtComenAceptaRechazaTurno");
    caja->setFocus();
    QTest::keyClicks(caja, QStringLiteral("Se acepta"));

    reinicia();
    prompts().limpia();
    prompts().responde(R::Si);
    prompts().responde(R::No);
    clic("CmdNotificarAceptacionORechazo");

    for (const auto &m : prompts().mostrados())
        EXPECT_NE(m.icono, Prompts::Icono::Critico) << m.texto.toStdString();
    const QSqlRecord r = fila(QStringLiteral("00001"));
    EXPECT_EQ(texto(r, "CveEstatusSegui"), QStringLiteral("ACEPTADO"));
    EXPECT_EQ(texto(r, "ComenAceptaRechazaTurno"), QStringLiteral("Se acepta"));
}

INSTANTIATE_TEST_SUITE_P(Motores, GuardadoLegadoTrasReinicio, ::testing::Values(Motor::Postgres), nombreMotor);

} // namespace
