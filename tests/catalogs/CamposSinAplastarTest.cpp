#include "admin/FrmCatPreferencias.h"
#include "catalogs/FrmCatAreas.h"
#include "catalogs/FrmCatAreasInternas.h"
#include "catalogs/FrmCatCtba.h"
#include "catalogs/FrmCatDependencias.h"
#include "catalogs/FrmCatFuncionarios.h"
#include "catalogs/FrmCatSuscriptorFrecuente.h"
#include "support/DemoDePrueba.h"
#include "support/Esperas.h"
#include "support/PantallaDePrueba.h"
#include "support/SesionDePrueba.h"
#include "support/VistaDeRejillas.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Guards against a window held at its design size while its fields need more, which squashes them (the
// municipality and locality lists of an official down to a sliver) when the desktop's text is at 125 %, the
// screen opens windows smaller or the user makes the window smaller; and against a catalog grid with room for
// too few rows.
TEST(CamposSinAplastar, CatalogosDeOrganizacionEnElDemo)
{
    const std::pair<const char *, FabricaDePantalla> pantallas[] = {
        {"FrmCatFuncionarios", fabrica<FrmCatFuncionarios>()},
        {"FrmCatSuscriptorFrecuente", fabrica<FrmCatSuscriptorFrecuente>()}, {"FrmCatAreas", fabrica<FrmCatAreas>()},
        {"FrmCatAreasInternas", fabrica<FrmCatAreasInternas>()}, {"FrmCatCtba", fabrica<FrmCatCtba>()}};
    for (const double escala : {1.0, 1.25}) {
        const FuenteEscalada fuente(escala);
        DemoDePrueba demo;
        for (const auto &[nombre, crea] : pantallas) {
            SCOPED_TRACE(std::string(nombre) + " at " + std::to_string(escala));
            PantallaDePrueba p;
            p.muestra(crea(demo.sesion()));
            QTest::qWait(0);
            auto *marco = p.forma->findChild<QGroupBox *>(QStringLiteral("Frame1"));
            ASSERT_TRUE(marco);
            QList<QWidget *> campos;
            for (QComboBox *lista : marco->findChildren<QComboBox *>())
                campos << lista;
            for (QLineEdit *caja : marco->findChildren<QLineEdit *>())
                if (!qobject_cast<QComboBox *>(caja->parentWidget()))
                    campos << caja;
            // As it opens, and made as small as the window lets a user make it.
            for (const bool reducida : {false, true}) {
                if (reducida) {
                    p.forma->resize(p.forma->minimumSize());
                    EXPECT_TRUE(
                        QTest::qWaitFor([&] { return p.forma->size() == p.forma->minimumSize(); }, EsperaHolgadaMs));
                }
                for (QWidget *campo : std::as_const(campos)) {
                    if (!campo->isVisibleTo(p.forma.get()))
                        continue;
                    const std::string quien
                        = (campo->parentWidget()->objectName() + QLatin1Char('/') + campo->objectName()).toStdString();
                    EXPECT_GE(campo->height(), campo->minimumSizeHint().height()) << quien << " reducida " << reducida;
                    EXPECT_GE(campo->width(), campo->minimumSizeHint().width()) << quien << " reducida " << reducida;
                }
            }
            p.clic(QStringLiteral("CmdConsultaTodo"));
            EXPECT_GE(FilasQueCaben(p.forma->findChild<QTableView *>(QStringLiteral("DGTodoElCatalogo"))), 5);
        }
    }
}

// Guards against a stored name or address cut in a box with room beside it, and a value longer than its box
// shown only in part: the box takes the frame's room up to its length, the mouse resting on it shows the rest.
TEST(CamposSinAplastar, ValoresEnterosEnSusCajas)
{
    const struct {
        const char *caso;
        FabricaDePantalla crea;
        const char *sentencia; // writes the value into the first record, the one the screen opens on
        const char *caja;
        QString valor;
        bool entero; // whether the box shows it whole
    } casos[] = {
        {"official's e-mail", fabrica<FrmCatFuncionarios>(),
            "UPDATE Funcionarios SET Correo = ? WHERE CveFuncionario = '001'", "txtFields2",
            QStringLiteral("administracion@educacion.kx.gob"), true},
        {"official's name", fabrica<FrmCatFuncionarios>(),
            "UPDATE Funcionarios SET Nombre = ? WHERE CveFuncionario = '001'", "txtFields1",
            QStringLiteral("LIC. MARÍA GUADALUPE HERNÁNDEZ DE LA ROSA"), true},
        {"dependency", fabrica<FrmCatDependencias>(), "UPDATE Dependencias SET Nombre = ? WHERE CveDependencia = '001'",
            "txtFields1", QStringLiteral("H. AYUNTAMIENTO DE SAN PEDRO TEXCALCO"), true},
        {"the office's entity", fabrica<FrmCatPreferencias>(), "UPDATE DatosEntidad SET NombreEntidad = ? WHERE Id = 1",
            "txtFields0", QStringLiteral("SECRETARÍA DE EDUCACIÓN DEL ESTADO"), true},
        {"longer than its box", fabrica<FrmCatPreferencias>(), "UPDATE DatosEntidad SET NombreEntidad = ? WHERE Id = 1",
            "txtFields0", QStringLiteral("SECRETARÍA DE EDUCACIÓN PÚBLICA DEL ESTADO DE NORVALIA"), false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        SesionDePrueba s;
        s.c().ejecuta(QString::fromLatin1(caso.sentencia), {caso.valor});
        PantallaDePrueba p;
        p.muestra(caso.crea(s.sesion()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p.forma.get(), EsperaHolgadaMs));
        QLineEdit *caja = p.caja(QString::fromLatin1(caso.caja));
        ASSERT_TRUE(caja);
        EXPECT_EQ(caja->text(), caso.valor);
        EXPECT_EQ(seVeEntero(caja), caso.entero) << caja->width() << " px";
        EXPECT_EQ(ayudaAlSenalar(caja), caso.entero ? QString() : caso.valor);
    }
}

} // namespace
