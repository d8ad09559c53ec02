#include "admin/FrmCatPreferencias.h"
#include "admin/FrmCatRol_Opcion.h"
#include "admin/FrmCatUsuarios.h"
#include "app/Prompts.h"
#include "catalogs/FrmCatAreas.h"
#include "catalogs/FrmCatFuncionarios.h"
#include "catalogs/FrmCatLugarDeRecepcion.h"
#include "catalogs/FrmCatSuscriptorFrecuente.h"
#include "catalogs/frmCatCargos.h"
#include "db/Contrasenias.h"
#include "support/PantallaDePrueba.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

using R = Prompts::Respuesta;

// One correction of a field: the control, what is typed or picked, and the column it writes.
struct Cambio {
    const char *control;
    const char *valor;
    const char *columna;
};

struct CasoCruzado {
    const char *pantalla;
    FabricaDePantalla crea;
    const char *busca; // the search answer that shows the row; empty: the row the screen opens on
    bool porRejilla; // the second workstation reaches the row from the grid instead
    bool seElimina; // nothing refers to the row: its delete reaches the comparison
    const char *fila; // SELECT ... FROM table WHERE: the row, for reading one column
    Cambio primera, segunda;
};

std::vector<CasoCruzado> casos()
{
    return {
        {"frmCatCargos", fabrica<frmCatCargos>(), "1", true, false, "FROM Cargos WHERE CveCargo = '001'",
            {"txtFields1", "DIRECTORA", "Descripcion"}, {"txtFields1", "DIRECTOR GENERAL", "Descripcion"}},
        // Lists, a masked number, a place: each compared as stored.
        {"FrmCatAreas", fabrica<FrmCatAreas>(), "2", false, false, "FROM Areas WHERE CveArea = '002'",
            {"MskRegARecuperar", "25", "RegsARecuperar"}, {"txtFields2", "CALLE 9", "Domicilio"}},
        {"FrmCatFuncionarios", fabrica<FrmCatFuncionarios>(), "1", false, true,
            "FROM Funcionarios WHERE CveFuncionario = '001'", {"Combo14", "NO", "Activo"},
            {"txtFields2", "ana.perez@example.org", "Correo"}},
        {"FrmCatSuscriptorFrecuente", fabrica<FrmCatSuscriptorFrecuente>(), "5", false, true,
            "FROM SuscriptorFrecuente WHERE CveArea = '001' AND CveSuscriptorF = '005'", {"CmbHM", "M", "Genero"},
            {"txtFields2", "JEFE", "Cargo"}},
        {"FrmCatLugarDeRecepcion", fabrica<FrmCatLugarDeRecepcion>(), "1", false, true,
            "FROM LugaresRecepcion WHERE IdLugarDeRecepcion = '001'", {"TxtDescripcion1", "VENTANILLA", "Descripcion"},
            {"TxtDescripcion1", "OFICIALÍA", "Descripcion"}},
        // The administrator who sets "ana" inactive, and the one whose screen still showed her active.
        {"FrmCatUsuarios", fabrica<FrmCatUsuarios>(), "ana", false, true, "FROM Usuarios WHERE CveUsuario = 'ana'",
            {"CboActivo", "NO", "Activo"}, {"txtFields3", "Anita", "Alias"}},
        {"FrmCatPreferencias", fabrica<FrmCatPreferencias>(), "", false, false, "FROM DatosEntidad WHERE Id = 1",
            {"txtFields2", "TITULAR NUEVO", "NombreTitularEnt"},
            {"txtFields3", "SECRETARIO NUEVO", "NombreSecretarioTit"}},
    };
}

class EdicionesCruzadas : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // A database is dropped only once nothing is connected to it.
        TearDown();
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG no está definida";
        s = std::make_unique<SesionDePrueba>(GetParam());
        s->c().ejecuta(
            "INSERT INTO SuscriptorFrecuente (CveSuscriptorF, CveArea, Nombre, Cargo, EsFrecuente, Genero,"
            " CveMunicipio, CveLocalidad) VALUES ('005', '001', 'LUIS', 'DIRECTOR', 'SI', 'H', '087', '0001')");
        s->c().ejecuta(
            "INSERT INTO LugaresRecepcion (IdLugarDeRecepcion, Descripcion) VALUES ('001', 'OFICIALÍA DE PARTES')");
        s->c().ejecuta("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol09', 'CONSULTA')");
        s->c().ejecuta("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol, Alias, Activo) "
                       "VALUES ('ana', '002', '000', '', 'ANA', 'rol09', 'Ana', 'SI')");
        otra = s->otraEstacion();
    }
    void TearDown() override
    {
        a.forma.reset();
        b.forma.reset();
        otra.reset();
    }

    static void activa(PantallaDePrueba &p) { QApplication::setActiveWindow(p.forma.get()); }

    static void abre(PantallaDePrueba &p, SesionDePrueba &estacion, const CasoCruzado &caso)
    {
        p.muestra(caso.crea(estacion.sesion()));
        if (*caso.busca)
            p.busca(estacion.prompts(), QString::fromUtf8(caso.busca));
    }

    // Corrects one field, as a user would, and saves.
    static void corrige(PantallaDePrueba &p, const Cambio &cambio, const QString &valor = {})
    {
        activa(p);
        p.clic(QStringLiteral("CmdCorregir"));
        QWidget *w = p.forma->findChild<QWidget *>(QString::fromUtf8(cambio.control));
        ASSERT_TRUE(w) << cambio.control;
        if (auto *lista = qobject_cast<QComboBox *>(w); lista && !lista->isEditable()) {
            const int i = lista->findText(QString::fromUtf8(cambio.valor));
            ASSERT_GE(i, 0) << cambio.valor;
            eligeDeLaLista(lista, i);
        } else {
            escribeEn(w, valor.isEmpty() ? QString::fromUtf8(cambio.valor) : valor);
        }
        p.clic(QStringLiteral("CmdGuardar"));
    }

    QString columna(const CasoCruzado &caso, const char *columna)
    {
        return s->c().valor(QStringLiteral("SELECT %1 ").arg(QLatin1String(columna)) + caso.fila).toString();
    }
    static QString muestra(PantallaDePrueba &p, const char *control)
    {
        QWidget *w = p.forma->findChild<QWidget *>(QString::fromUtf8(control));
        if (auto *lista = qobject_cast<QComboBox *>(w))
            return lista->currentText();
        return static_cast<QLineEdit *>(w)->text();
    }

    std::unique_ptr<SesionDePrueba> s, otra;
    PantallaDePrueba a, b;
};

// Guards against two workstations silently undoing each other: the second correction of a row the first changed
// after the second screen showed it writes nothing, says why and shows the row as it stands; a correction made
// from there goes through, and so does the next one (what was written is what the screen compares with), and
// no row read back from any path (listing, search, grid, save) is ever taken as changed when it is not. A delete
// of a row changed meanwhile is refused the same way.
TEST_P(EdicionesCruzadas, LaSegundaCorreccionSeRechaza)
{
    for (const CasoCruzado &caso : casos()) {
        SCOPED_TRACE(caso.pantalla);
        SetUp();
        abre(a, *s, caso);
        abre(b, *otra, caso);
        if (caso.porRejilla) {
            activa(b);
            b.clic(QStringLiteral("CmdConsultaTodo"));
            b.clic(QStringLiteral("CmdCierraGrid"));
        }
        s->prompts().limpia();
        corrige(a, caso.primera);
        // (The places of reception say nothing after a save.)
        EXPECT_FALSE(s->prompts().textos().contains(Mensajes::RegistroModificado));
        const QString primera = columna(caso, caso.primera.columna);
        ASSERT_EQ(primera, QString::fromUtf8(caso.primera.valor));
        const QString antes = columna(caso, caso.segunda.columna);

        otra->prompts().limpia();
        corrige(b, caso.segunda);
        ASSERT_EQ(otra->prompts().textos(), QStringList{Mensajes::RegistroModificado});
        EXPECT_EQ(otra->prompts().ultimo().titulo, "VELTA");
        EXPECT_EQ(columna(caso, caso.segunda.columna), antes) << "nothing written";
        EXPECT_EQ(columna(caso, caso.primera.columna), primera);
        EXPECT_EQ(b.forma->estado(), PantallaCatalogo::Estado::Consulta);
        EXPECT_TRUE(muestra(b, caso.primera.control).endsWith(QString::fromUtf8(caso.primera.valor)))
            << muestra(b, caso.primera.control).toStdString();

        // Shown as it stands, the row takes the correction; and the next one after it.
        otra->prompts().limpia();
        corrige(b, caso.segunda);
        EXPECT_FALSE(otra->prompts().textos().contains(Mensajes::RegistroModificado));
        EXPECT_EQ(columna(caso, caso.segunda.columna), QString::fromUtf8(caso.segunda.valor));
        if (qstrcmp(caso.primera.columna, caso.segunda.columna) != 0) {
            EXPECT_EQ(columna(caso, caso.primera.columna), primera);
        }
        otra->prompts().limpia();
        const QString tercera = QString::fromUtf8(caso.segunda.valor) + QStringLiteral(" 2");
        corrige(b, caso.segunda, tercera);
        EXPECT_FALSE(otra->prompts().textos().contains(Mensajes::RegistroModificado));
        EXPECT_EQ(columna(caso, caso.segunda.columna), tercera);

        // The first screen now shows a row the second changed: its delete is refused, the row stays.
        if (caso.seElimina) {
            s->prompts().limpia();
            s->prompts().responde(R::Aceptar);
            activa(a);
            a.clic(QStringLiteral("CmdEliminar"));
            EXPECT_EQ(s->prompts().ultimo().texto, Mensajes::RegistroModificado);
            EXPECT_EQ(s->c().valor(QStringLiteral("SELECT COUNT(*) ") + caso.fila).toInt(), 1);
            EXPECT_EQ(muestra(a, caso.segunda.control), tercera);
        }
        TearDown();
    }
}

// Guards against two administrators setting one user's password from screens opened at the same time, the second
// silently replacing the first: a password is written only while the stored one is what it was when "Corregir"
// was pressed; the second is refused as any other field, and goes through once corrected again. A correction that
// sets no password compares none.
TEST_P(EdicionesCruzadas, LaSegundaContraseniaSeRechaza)
{
    const auto clave = [&] {
        return s->c().valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = 'ana'")).toString();
    };
    CasoCruzado caso{};
    caso.crea = fabrica<FrmCatUsuarios>();
    caso.busca = "ana";
    abre(a, *s, caso);
    abre(b, *otra, caso);
    const auto corrigeLaContrasenia = [](PantallaDePrueba &p, const QString &contrasenia) {
        activa(p);
        escribeEn(p.forma->findChild<QWidget *>(QStringLiteral("txtFields1")), contrasenia);
        p.clic(QStringLiteral("CmdGuardar"));
    };
    activa(a);
    a.clic(QStringLiteral("CmdCorregir"));
    activa(b);
    b.clic(QStringLiteral("CmdCorregir"));
    s->prompts().limpia();
    corrigeLaContrasenia(a, QStringLiteral("primera1"));
    EXPECT_FALSE(s->prompts().textos().contains(Mensajes::RegistroModificado));
    ASSERT_TRUE(Contrasenias::verifica(QStringLiteral("primera1"), clave()));

    otra->prompts().limpia();
    corrigeLaContrasenia(b, QStringLiteral("segunda2"));
    EXPECT_EQ(otra->prompts().textos(), QStringList{Mensajes::RegistroModificado});
    EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("primera1"), clave())) << "nothing written";
    EXPECT_EQ(b.forma->estado(), PantallaCatalogo::Estado::Consulta);

    // Corrected again, from the row as it stands.
    otra->prompts().limpia();
    activa(b);
    b.clic(QStringLiteral("CmdCorregir"));
    corrigeLaContrasenia(b, QStringLiteral("segunda2"));
    EXPECT_FALSE(otra->prompts().textos().contains(Mensajes::RegistroModificado));
    EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("segunda2"), clave()));

    // The first screen sets no password: the one set meanwhile is no reason to refuse its alias.
    s->prompts().limpia();
    corrige(a, {"txtFields3", "Anita", "Alias"});
    EXPECT_FALSE(s->prompts().textos().contains(Mensajes::RegistroModificado));
    EXPECT_EQ(s->c().valor(QStringLiteral("SELECT Alias FROM Usuarios WHERE CveUsuario = 'ana'")).toString(), "Anita");
    EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("segunda2"), clave()));
}

// Guards against a grant undone or doubled by a second workstation: the rows of a role's options are their
// key, so another workstation's revocation answers "Clave inexistente" and its grant "Clave existente".
TEST_P(EdicionesCruzadas, OpcionesDeUnRol)
{
    s->c().ejecuta("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuPrueba', 'PRUEBA')");
    s->c().ejecuta("INSERT INTO Opciones (Menu, Descripcion) VALUES ('MnuOtra', 'OTRA')");
    s->c().ejecuta("INSERT INTO Rol_Opcion (ClaveRol, Menu) VALUES ('rol09', 'MnuPrueba')");
    a.muestra(std::make_unique<FrmCatRol_Opcion>(s->sesion(), QStringLiteral("rol09")));
    b.muestra(std::make_unique<FrmCatRol_Opcion>(otra->sesion(), QStringLiteral("rol09")));
    const QString cuenta = QStringLiteral("SELECT COUNT(*) FROM Rol_Opcion WHERE ClaveRol = 'rol09'");

    s->prompts().responde(R::Aceptar);
    activa(a);
    a.clic(QStringLiteral("CmdEliminar"));
    EXPECT_EQ(s->c().valor(cuenta).toInt(), 0);
    otra->prompts().responde(R::Aceptar);
    activa(b);
    b.clic(QStringLiteral("CmdEliminar"));
    EXPECT_EQ(otra->prompts().ultimo().texto, "Clave inexistente en el catálogo");

    for (PantallaDePrueba *p : {&a, &b}) {
        activa(*p);
        p->clic(QStringLiteral("CmdAgregar"));
        auto *lista = p->forma->findChild<QComboBox *>(QStringLiteral("cboMenu"));
        eligeDeLaLista(lista, lista->findText(QStringLiteral("MnuOtra")));
        p->clic(QStringLiteral("CmdGuardar"));
    }
    EXPECT_EQ(s->prompts().ultimo().texto, "Registro añadido");
    EXPECT_EQ(
        otra->prompts().ultimo().texto, "Clave existente en el catálogo, modifique los datos y vuelva a intentar...");
    EXPECT_EQ(s->c().valor(cuenta).toInt(), 1);
}

VELTA_EN_AMBOS_MOTORES(EdicionesCruzadas);

} // namespace
