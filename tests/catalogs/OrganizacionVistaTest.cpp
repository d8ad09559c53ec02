// Pictures of the organisation catalogs on the demo office, for a person to look at: run under a display with
// VELTA_CAPTURAS naming a folder, e.g.
//   VELTA_CAPTURAS=/tmp/capturas xvfb-run -a -s "-screen 0 1366x768x24"
//       build/tests/test_catalogs --gtest_filter='OrganizacionVista.*'
// Without VELTA_CAPTURAS the case is skipped.

#include "catalogs/FrmCatAreas.h"
#include "catalogs/FrmCatAreasInternas.h"
#include "catalogs/FrmCatCtba.h"
#include "catalogs/FrmCatFuncionarios.h"
#include "catalogs/FrmCatSuscriptorFrecuente.h"
#include "support/DemoDePrueba.h"
#include "support/PantallaDePrueba.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

TEST(OrganizacionVista, CadaPantallaEnConsultaYEnLaRejilla)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "VELTA_CAPTURAS not set";
    QDir().mkpath(carpeta);
    DemoDePrueba demo;
    const std::pair<const char *, FabricaDePantalla> pantallas[] = {{"FrmCatAreas", fabrica<FrmCatAreas>()},
        {"FrmCatAreasInternas", fabrica<FrmCatAreasInternas>()}, {"FrmCatFuncionarios", fabrica<FrmCatFuncionarios>()},
        {"FrmCatCtba", fabrica<FrmCatCtba>()}, {"FrmCatSuscriptorFrecuente", fabrica<FrmCatSuscriptorFrecuente>()}};
    for (const auto &[nombre, crea] : pantallas) {
        SCOPED_TRACE(nombre);
        PantallaDePrueba p;
        p.muestra(crea(demo.sesion()));
        QTest::qWait(50);
        guardaCaptura(p.forma.get(), carpeta, QString::fromLatin1(nombre) + QStringLiteral("-consulta.png"));
        if (QLatin1String(nombre) == QLatin1String("FrmCatFuncionarios")) {
            p.clic(QStringLiteral("CmdAgregar"));
            QTest::qWait(50);
            guardaCaptura(p.forma.get(), carpeta, QString::fromLatin1(nombre) + QStringLiteral("-alta.png"));
            p.clic(QStringLiteral("CmdCancelar"));
        }
        p.clic(QStringLiteral("CmdConsultaTodo"));
        QTest::qWait(50);
        guardaCaptura(p.forma.get(), carpeta, QString::fromLatin1(nombre) + QStringLiteral("-rejilla.png"));
    }
}

} // namespace
