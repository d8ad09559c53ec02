/*
 * Drives the options and entity screens through their buttons and boxes, and runs the listings of
 * the administration screens against known rows. The tests prepare rows by SQL, act through
 * Manejo, then compare the messages shown and the rows left in the tables. Answers to a prompt are
 * queued before the click that raises it, and the record of prompts is cleared between steps so
 * that a check sees only its own messages. The FrmCatPreferenciasEnAmbos tests take the database
 * engine as a parameter and skip an engine that is not available.
 */
#include "ManejoDePantalla.h"

#include "admin/FrmCatOpciones.h"
#include "admin/FrmCatPreferencias.h"
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"

namespace {

using R = Prompts::Respuesta;

// Guards against an option deleted while a role or a user names it, a refusal after the question, and a key
// changed on its way to the table.
TEST(FrmCatOpcionesTest, ClaveComoSeTecleaYGuardiasAntesDeLaPregunta)
{
    SesionDePrueba s;
    s.c().ejecuta(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol03', 'CAPTURISTA')"));
    s.c().ejecuta(QStringLiteral(
        "INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuDeRol', 'De rol'), ('MnuDeUsuario', 'De usuario')"));
    // Each of the two options is held by one table only, MnuDeRol by Rol_Opcion and MnuDeUsuario
    // by Usuario_Opcion, so a guard that looked at just one of the tables would fail one of the
    // cases below.
    s.c().ejecuta(QStringLiteral("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuDeRol')"));
    s.c().ejecuta(QStringLiteral("INSERT INTO Usuario_Opcion (CveUsuario, Menu) VALUES ('prueba', 'MnuDeUsuario')"));
    Manejo<FrmCatOpciones> p(s.sesion());
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields0")->maxLength(), 30);
    EXPECT_TRUE(p.forma->windowFlags() & Qt::WindowCloseButtonHint);

    p.clic("CmdAgregar");
    // The key mixes upper and lower case and is looked up below with the same spelling, so a
    // screen that changed its case would fail.
    p.escribe("txtFields0", QStringLiteral("MnuReportes"));
    p.escribe("txtFields1", QStringLiteral("Menú de reportes"));
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "Tekamo");
    EXPECT_TRUE(s.c().existe(QStringLiteral("SELECT 1 FROM Opciones WHERE Menu = 'MnuReportes'")));

    const QString rechazo
        = QStringLiteral("Imposible eliminar Opción por existir registros almacenados con esta clave en otras tablas");
    struct Caso {
        const char *menu;
        bool eliminada;
    };
    // A refused option shows one prompt, the refusal, and keeps its row. MnuReportes, which
    // nothing names, shows two, the question and then "Registro eliminado", and loses its row.
    for (const Caso &caso : {Caso{"MnuDeRol", false}, Caso{"MnuDeUsuario", false}, Caso{"MnuReportes", true}}) {
        SCOPED_TRACE(caso.menu);
        s.prompts().limpia();
        s.prompts().escribe(QString::fromLatin1(caso.menu));
        p.clic("CmdBuscar");
        // Cleared again after the search, so that the count below holds only the prompts of
        // CmdEliminar.
        s.prompts().limpia();
        // Accept is queued only where a question is expected; a refused option must be turned down
        // without one.
        if (caso.eliminada)
            s.prompts().responde(R::Aceptar);
        p.clic("CmdEliminar");
        EXPECT_EQ(s.prompts().ultimo().texto, caso.eliminada ? QStringLiteral("Registro eliminado") : rechazo);
        EXPECT_EQ(s.prompts().mostrados().size(), caso.eliminada ? 2u : 1u);
        EXPECT_EQ(
            s.c().existe(QStringLiteral("SELECT 1 FROM Opciones WHERE Menu = ?"), {QString::fromLatin1(caso.menu)}),
            !caso.eliminada);
    }
}

// Guards against the entity screen adding or deleting, saving a blank name, or changing the names the session
// read at login.
TEST(FrmCatPreferenciasTest, SoloCorrigeElRenglonExistente)
{
    SesionDePrueba s;
    // The table is emptied first so that it holds exactly the row inserted next, which the final
    // count of 1 relies on.
    s.c().ejecuta(QStringLiteral("DELETE FROM DatosEntidad"));
    s.c().ejecuta(QStringLiteral("INSERT INTO DatosEntidad (NombreEntidad, NombreTitularEnt, NombreSecretarioTit)"
                                 " VALUES ('SECRETARÍA', 'titular', 'secretario')"));
    Manejo<FrmCatPreferencias> p(s.sesion());
    EXPECT_EQ(p.forma->windowTitle(), "Actualización al Catálogo de Preferencias");
    EXPECT_FALSE(p.hijo<QLineEdit>("IdEntidad")->isVisible());
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields2")->text(), "titular");
    EXPECT_TRUE(p.habilitado("CmdImprimir"));
    EXPECT_FALSE(p.boton("CmdAgregar")->isVisible());

    p.clic("CmdCorregir");
    p.escribe("txtFields0", QStringLiteral("secretaría de educación"));
    // The entity's name turns to capitals as it is typed. The holder's name keeps its case, as
    // "titular" above and "Mtra. Núñez" below show.
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields0")->text(), "SECRETARÍA DE EDUCACIÓN");
    // Three spaces count as no value: the save is refused, the screen stays in Correccion and the
    // table keeps "titular".
    p.escribe("txtFields2", QStringLiteral("   "));
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Falta especificar valor"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "VELTA");
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Correccion);
    EXPECT_EQ(s.c().valor(QStringLiteral("SELECT NombreTitularEnt FROM DatosEntidad")).toString(), "titular");

    s.prompts().limpia();
    // The screen is still correcting, so CmdCorregir is not clicked again. The spaces around the
    // name are stored as typed: only a value made of nothing but spaces is refused, and no
    // trimming is done on the way to the table.
    p.escribe("txtFields2", QStringLiteral(" Mtra. Núñez "));
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Registro actualizado"});
    EXPECT_EQ(
        s.c().valor(QStringLiteral("SELECT NombreEntidad || '|' || NombreTitularEnt FROM DatosEntidad")).toString(),
        "SECRETARÍA DE EDUCACIÓN| Mtra. Núñez ");
    EXPECT_EQ(s.sesion().NombreEntidad, "SECRETARÍA DE EDUCACIÓN"); // as read at login, not refreshed
    EXPECT_EQ(s.c().valor(QStringLiteral("SELECT count(*) FROM DatosEntidad")).toInt(), 1);
}

// Each test starts with DatosEntidad empty; one that needs the row inserts it itself.
class FrmCatPreferenciasEnAmbos : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body is not run, so s stays null only where
        // nothing goes on to use it.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        s->c().ejecuta(QStringLiteral("DELETE FROM DatosEntidad"));
    }
    // The three names joined by "|", so that one comparison covers the whole row. In SQL a null
    // name would make the whole result null.
    QString renglon() const
    {
        return s->c()
            .valor(QStringLiteral("SELECT NombreEntidad || '|' || NombreTitularEnt || '|' || NombreSecretarioTit"
                                  " FROM DatosEntidad"))
            .toString();
    }
    // One whole correction, from CmdCorregir to CmdGuardar. The third name typed is the "Lic.
    // Ruiz" that the tests insert, so only the first two can change.
    static void corrige(Manejo<FrmCatPreferencias> &p, const QString &entidad, const QString &titular)
    {
        // Two screens can be open in the same process, one for each workstation, and only one
        // window is active at a time, so the one about to be typed into is activated first.
        QApplication::setActiveWindow(p.forma.get());
        p.clic("CmdCorregir");
        p.escribe("txtFields0", entidad);
        p.escribe("txtFields2", titular);
        p.escribe("txtFields3", QStringLiteral("Lic. Ruiz"));
        p.clic("CmdGuardar");
    }
    std::unique_ptr<SesionDePrueba> s;
};

// Guards against the entity screen writing the row itself on a database without it (velta-admin set-entity
// writes it): there only Cerrar is enabled, the boxes stay empty and the screen closes with nothing written; opened
// again once the row exists, the screen shows it and corrects it.
TEST_P(FrmCatPreferenciasEnAmbos, SinRenglonSoloSeCierra)
{
    {
        // The inner block ends this screen before the row is inserted, so the p further down is a
        // new one that has to read the table for itself.
        Manejo<FrmCatPreferencias> p(s->sesion());
        for (const char *caja : {"txtFields0", "txtFields2", "txtFields3"}) {
            EXPECT_TRUE(p.hijo<QLineEdit>(caja)->text().isEmpty()) << caja;
            EXPECT_TRUE(p.hijo<QLineEdit>(caja)->isReadOnly()) << caja;
        }
        for (const char *b : {"CmdImprimir", "CmdCorregir", "CmdAgregar", "CmdEliminar", "CmdBuscar", "CmdConsultaTodo",
                 "CmdCierraGrid"}) {
            EXPECT_FALSE(p.boton(b)->isEnabled()) << b;
        }
        EXPECT_TRUE(p.habilitado("CmdCerrar"));
        p.clic("CmdCerrar");
        EXPECT_FALSE(p.forma->isVisible());
    }
    // No prompt may have been raised by opening the screen or by closing it; on failure the texts
    // shown are printed.
    EXPECT_TRUE(s->prompts().vacio()) << s->prompts().textos().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(s->c().existe(QStringLiteral("SELECT 1 FROM DatosEntidad")));

    s->c().ejecuta(QStringLiteral("INSERT INTO DatosEntidad (NombreEntidad, NombreTitularEnt, NombreSecretarioTit)"
                                  " VALUES ('SECRETARÍA', 'Mtra. Núñez', 'Lic. Ruiz')"));
    Manejo<FrmCatPreferencias> p(s->sesion());
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields0")->text(), "SECRETARÍA");
    for (const char *b : {"CmdImprimir", "CmdCorregir", "CmdCerrar"})
        EXPECT_TRUE(p.habilitado(b)) << b;
    corrige(p, QStringLiteral("secretaría de educación"), QStringLiteral("Mtra. Núñez"));
    EXPECT_EQ(s->prompts().textos(), QStringList{"Registro actualizado"});
    EXPECT_EQ(renglon(), "SECRETARÍA DE EDUCACIÓN|Mtra. Núñez|Lic. Ruiz");
    // Still one row: the correction updated the existing row and did not add another.
    EXPECT_EQ(s->c().valor(QStringLiteral("SELECT count(*) FROM DatosEntidad")).toInt(), 1);
}

// Guards against a workstation that overwrites the names another one corrected after both screens showed the row:
// its save writes nothing and shows the row as it stands.
TEST_P(FrmCatPreferenciasEnAmbos, DosEstacionesCorrigenElMismoRenglon)
{
    s->c().ejecuta(QStringLiteral("INSERT INTO DatosEntidad (NombreEntidad, NombreTitularEnt, NombreSecretarioTit)"
                                  " VALUES ('SECRETARÍA', 'Mtra. Núñez', 'Lic. Ruiz')"));
    // The second workstation has its own session and its own record of prompts, so the messages of
    // the two can be told apart.
    auto otra = s->otraEstacion();
    // Both screens are opened before either one saves. That leaves the second holding "SECRETARÍA"
    // after the first has changed the row; opened later, it would read the new name and there
    // would be no conflict.
    Manejo<FrmCatPreferencias> p(s->sesion());
    Manejo<FrmCatPreferencias> segunda(otra->sesion());
    corrige(p, QStringLiteral("secretaría de educación"), QStringLiteral("Mtra. Núñez"));
    EXPECT_EQ(s->prompts().textos(), QStringList{"Registro actualizado"});

    // This save meets "SECRETARÍA DE EDUCACIÓN" where its screen had read "SECRETARÍA". It is
    // refused with RegistroModificado, "otra" and "Otro" are dropped, and the screen goes back to
    // Consulta showing the row as the first workstation left it.
    corrige(segunda, QStringLiteral("otra"), QStringLiteral("Otro"));
    EXPECT_EQ(otra->prompts().textos(), QStringList{Mensajes::RegistroModificado});
    EXPECT_EQ(segunda.hijo<QLineEdit>("txtFields0")->text(), "SECRETARÍA DE EDUCACIÓN");
    EXPECT_EQ(segunda.forma->estado(), PantallaCatalogo::Estado::Consulta);
    EXPECT_EQ(renglon(), "SECRETARÍA DE EDUCACIÓN|Mtra. Núñez|Lic. Ruiz");
    EXPECT_EQ(s->c().valor(QStringLiteral("SELECT count(*) FROM DatosEntidad")).toInt(), 1);
}

// Tests written with TEST_P run only when their fixture is instantiated with parameter values.
VELTA_EN_AMBOS_MOTORES(FrmCatPreferenciasEnAmbos);

// Guards against a listing of these screens that fails to run, or that lists another role's options.
TEST(ListadosDeAdministracion, CadaPantallaTieneElSuyo)
{
    SesionDePrueba s;
    s.c().ejecuta(QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol03', 'CAPTURISTA')"));
    s.c().ejecuta(QStringLiteral(
        "INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuProcesos', 'Procesos'), ('MnuAyuda', 'Ayuda')"));
    // rol01 is not inserted here, so it has to come with the test session; together with rol03 it
    // makes the 2 rows expected of CatRoles.
    s.c().ejecuta(QStringLiteral(
        "INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol03', 'MnuProcesos'), ('rol01', 'MnuAyuda')"));
    struct Caso {
        const char *reporte;
        QVariantList parametros;
        size_t filas;
    };
    // CatRolOpcion takes the role as its parameter. Two grants exist and one belongs to rol03, so
    // 1 row is expected; a listing that ignored the parameter would give 2. The single rows of
    // CatUsuarios and CatPreferencias come with the test session.
    for (const Caso &caso :
        {Caso{"CatUsuarios", {}, 1}, Caso{"CatRoles", {}, 2}, Caso{"CatRolOpcion", {QStringLiteral("rol03")}, 1},
            Caso{"CatOpciones", {}, 2}, Caso{"CatPreferencias", {}, 1}}) {
        SCOPED_TRACE(caso.reporte);
        Reportes::Reporte r(Reportes::diseno(QString::fromLatin1(caso.reporte)), QString(), caso.parametros);
        r.carga(s.c());
        EXPECT_EQ(r.filas().size(), caso.filas);
    }
}

} // namespace
