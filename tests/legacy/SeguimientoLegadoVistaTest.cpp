/*
 * Seeds matters in the test database, loads them one after another into the legacy follow-up form
 * and saves a picture of each state as a PNG in the folder that VELTA_CAPTURAS names. It compares
 * nothing with an expected picture. The steps share one database and one session, so their order
 * matters: a changed area type or session area stays in force for the later pictures.
 */
#include "legacy/FrmAntecedentesRechazo.h"
#include "legacy/PantallaLegado.h"
#include "support/DemoDePrueba.h"

#include <QDir>

namespace {

using LegadoVista = PantallaLegado;

// Pictures of the older follow-up screens for a person to look at: the editing screen on a routed matter, its
// conclusion step, the special area's tab, the letters tab, the consultation twin and the history viewer.
TEST_P(LegadoVista, PantallasParaMirar)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    // The file names do not carry the engine, so a run on another one would write to the same
    // files.
    if (carpeta.isEmpty() || GetParam() != Motor::Sqlite)
        GTEST_SKIP() << "VELTA_CAPTURAS not set, or pictures already taken on SQLite";
    QDir().mkpath(carpeta);
    turnado(QStringLiteral("00001"));
    turnado(QStringLiteral("00002"),
        {{QStringLiteral("CveEstatusSegui"), QStringLiteral("CONRESPUESTA")},
            {QStringLiteral("AsuntoAceptado"), QStringLiteral("SI")},
            {QStringLiteral("ReferDoctoRespuesta"), QStringLiteral("OF-9/2026")},
            {QStringLiteral("ResumenRespuesta"), QStringLiteral("SE ENTREGARON LAS BANCAS")}});
    // Reads `forma` at each call, so it pictures whichever form is current after a later abre().
    const auto foto = [&](const char *nombre) {
        // Runs the event loop for 50 ms, so pending layout and paint events are handled before the
        // capture.
        QTest::qWait(50);
        guardaCaptura(forma.get(), carpeta, QString::fromLatin1(nombre) + QStringLiteral(".png"));
    };

    abre();
    carga(QStringLiteral("00001"));
    foto("FrmSeguimiento-turnado");
    carga(QStringLiteral("00002"));
    foto("FrmSeguimiento-conclusion");

    c().ejecuta(QStringLiteral("UPDATE Areas SET TipoArea = 'SP' WHERE CveArea = '001'"));
    carga(QStringLiteral("00001"));
    eligePestania(pestanias(), FrmSeguimientoLegado::SeguimientoSP);
    foto("FrmSeguimiento-SP");

    abre(true);
    carga(QStringLiteral("00002"));
    foto("FrmSeguimientoConsulta");

    c().ejecuta(
        QStringLiteral("INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
                       "FolioInicial) VALUES ('012', 'OFICINA DEL C. SECRETARIO', 'CALLE 12', '555', "
                       "'NORMAL', 'OC', 10, '00001')"));
    turnado(QStringLiteral("00003"), {{QStringLiteral("CveArea"), QStringLiteral("012")}});
    // Set before abre(), so that the form opens with the session already in area 012, where matter
    // 00003 is.
    sesion().CveArea = QStringLiteral("012");
    abre();
    carga(QStringLiteral("00003"));
    eligePestania(pestanias(), FrmSeguimientoLegado::Plantillas);
    foto("FrmSeguimiento-plantillas");

    // This viewer takes its text directly, with a bare carriage return between the two entries. It
    // is not `forma`, so the wait and capture of foto() are repeated for it below.
    FrmAntecedentesRechazo visor(
        sesion(), QStringLiteral("RECHAZADO 04/03/2026: NO CORRESPONDE AL ÁREA\rRESPUESTA 05/03/2026: SE ATENDIÓ"));
    visor.show();
    QTest::qWait(50);
    guardaCaptura(&visor, carpeta, QStringLiteral("FrmAntecedentesRechazo.png"));
}

VELTA_EN_AMBOS_MOTORES(LegadoVista);

} // namespace
