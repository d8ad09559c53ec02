/*
 * Works the user catalog screen through its widgets and checks the Usuarios table behind it after
 * saves and deletions. SesionDePrueba supplies the database, the session and the scripted prompts;
 * Manejo opens the screen on that session and turns clicks, typing and list picks into input
 * events. A prompt's answer is queued before the click that raises it, and recorded prompts are
 * cleared between steps so that a comparison sees just the messages of its own step. The tests on
 * FrmCatUsuariosEnAmbos take the database engine as a parameter, those on FrmCatUsuariosTest use
 * the session's default.
 */
#include "ManejoDePantalla.h"

#include "admin/FrmCatUsuarios.h"
#include "db/Contrasenias.h"
#include "db/procedures/Acceso.h"
#include "platform/Reporte.h"
#include "platform/reportes/Catalogo.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace {

using R = Prompts::Respuesta;
using Pantalla = Manejo<FrmCatUsuarios>;

// Goes through the program's own login query rather than comparing passwords here; an empty
// optional counts as a refused login.
bool entra(Conexion &c, const QString &usuario, const QString &contrasenia)
{
    return QRVSDatosUsuarioYArea(c, {usuario, contrasenia}).has_value();
}

QString claveGuardada(Conexion &c, const QString &usuario)
{
    return c.valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = ?"), {usuario}).toString();
}

// Every text the screen shows: its boxes, its lists and the cells of its grid.
QStringList textosVisibles(const FrmCatUsuarios &forma)
{
    QStringList textos;
    // findChildren searches the whole widget tree and returns hidden widgets too, so boxes that
    // are not showing at the moment are read as well.
    for (const QLineEdit *caja : forma.findChildren<QLineEdit *>())
        textos << caja->text();
    for (const QComboBox *lista : forma.findChildren<QComboBox *>())
        for (int i = 0; i < lista->count(); ++i)
            textos << lista->itemText(i);
    const QAbstractItemModel *m = forma.findChild<QTableView *>(QStringLiteral("DGTodoElCatalogo"))->model();
    for (int f = 0; f < m->rowCount(); ++f)
        for (int k = 0; k < m->columnCount(); ++k)
            textos << m->index(f, k).data().toString();
    return textos;
}

// The session is held by pointer because it needs the engine from GetParam(), and is built only
// once SetUp has found that engine available.
class FrmCatUsuariosEnAmbos : public ::testing::TestWithParam<Motor> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and googletest then leaves out the test body, so the
        // bodies can use `s` without a null check.
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
    }
    std::unique_ptr<SesionDePrueba> s;
};

// Guards against a password stored reversibly or shown anywhere, a correction that wipes or keeps the wrong
// password, and an inactive user let in.
TEST_P(FrmCatUsuariosEnAmbos, ContraseniaComoHashNuncaVisible)
{
    Conexion &c = s->c();
    Pantalla p(s->sesion());
    // Masking alone would not do: text() returns the real content of a masked box, so the box has
    // to be empty as well.
    EXPECT_TRUE(p.hijo<QLineEdit>("txtFields1")->text().isEmpty());
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields1")->echoMode(), QLineEdit::Password);

    p.clic("CmdAgregar");
    p.escribe("MaskEdBox1", QStringLiteral("ana1"));
    p.elige("cboArea", QStringLiteral(" - 001"));
    // The area must be picked before its internal areas can be checked. Area 001 offers these two,
    // while 002 offers just "Jefatura - 000" in a later test.
    EXPECT_EQ(p.elementos("CboAreaInterna"), (QStringList{"Jefatura - 000", "OFICINA - 001"}));
    p.elige("CboAreaInterna", QStringLiteral(" - 001"));
    p.escribe("txtFields1", QStringLiteral("secreta1"));
    // The apostrophe would end a string literal if the value were pasted into the SQL text; the
    // name is read back below to show that it arrives whole.
    p.escribe("txtFields2", QStringLiteral("ANA O'HARA"));
    p.elige("cboRol", QStringLiteral(" - rol01"));
    p.escribe("txtFields3", QStringLiteral("Anita"));
    p.elige("CboActivo", QStringLiteral("SI"));
    p.clic("CmdGuardar");
    ASSERT_EQ(s->prompts().textos(), QStringList{"Registro añadido"});
    EXPECT_EQ(s->prompts().ultimo().titulo, "Tekamo");
    s->prompts().limpia();

    const QString hash = claveGuardada(c, QStringLiteral("ana1"));
    EXPECT_TRUE(Contrasenias::esHash(hash));
    // The two passwords differ in their last character alone, so a check that ignored the end of
    // the text would let the second one in.
    EXPECT_TRUE(entra(c, QStringLiteral("ana1"), QStringLiteral("secreta1")));
    EXPECT_FALSE(entra(c, QStringLiteral("ana1"), QStringLiteral("secreta2")));
    // The column holds the key alone: the picked item "OFICINA - 001" is stored as "001".
    EXPECT_EQ(c.valor(QStringLiteral("SELECT CveAreaInt FROM Usuarios WHERE CveUsuario = 'ana1'")).toString(), "001");
    EXPECT_EQ(
        c.valor(QStringLiteral("SELECT Nombre FROM Usuarios WHERE CveUsuario = 'ana1'")).toString(), "ANA O'HARA");

    // One correction of user ana1. The cases run in order on the same row, so each starts from
    // what the one before it saved.
    struct Correccion {
        const char *porque;
        QString contrasenia; // typed into the empty box; empty: left alone
        QString activo;
        QString entraCon, noEntraCon; // empty: not checked
        bool cambiaHash;
    };
    // The first case leaves secreta1 in force and the second replaces it with nueva2. The third
    // then refuses nueva2 although the stored hash has not changed, which leaves Activo = 'NO' as
    // the reason for the refusal.
    const std::vector<Correccion> correcciones = {
        {"an empty box keeps the stored password", {}, QStringLiteral("SI"), QStringLiteral("secreta1"), {}, false},
        {"a typed one replaces it", QStringLiteral("nueva2"), QStringLiteral("SI"), QStringLiteral("nueva2"),
            QStringLiteral("secreta1"), true},
        {"an inactive user cannot log in", {}, QStringLiteral("NO"), {}, QStringLiteral("nueva2"), false},
    };
    // Moves on to the stored value after each correction; once the loop ends it is the hash that
    // must not turn up in the screen or the listing.
    QString anterior = hash;
    for (const Correccion &k : correcciones) {
        SCOPED_TRACE(k.porque);
        p.clic("CmdCorregir");
        EXPECT_TRUE(p.hijo<QLineEdit>("txtFields1")->text().isEmpty());
        if (!k.contrasenia.isEmpty())
            p.escribe("txtFields1", k.contrasenia);
        p.elige("CboActivo", k.activo);
        p.clic("CmdGuardar");
        EXPECT_EQ(s->prompts().textos(), QStringList{"Registro actualizado"});
        s->prompts().limpia();
        const QString ahora = claveGuardada(c, QStringLiteral("ana1"));
        EXPECT_TRUE(Contrasenias::esHash(ahora));
        // One comparison covers both directions: false demands the very same string as before,
        // true demands a different one.
        EXPECT_EQ(ahora != anterior, k.cambiaHash);
        anterior = ahora;
        if (!k.entraCon.isEmpty()) {
            EXPECT_TRUE(entra(c, QStringLiteral("ana1"), k.entraCon));
        }
        if (!k.noEntraCon.isEmpty()) {
            EXPECT_FALSE(entra(c, QStringLiteral("ana1"), k.noEntraCon));
        }
        EXPECT_TRUE(p.hijo<QLineEdit>("txtFields1")->text().isEmpty());
    }

    // Neither the search, the grid nor the listing shows a stored password.
    s->prompts().escribe(QStringLiteral("ana1"));
    p.clic("CmdBuscar");
    EXPECT_EQ(p.hijo<QLineEdit>("txtFields2")->text(), "ANA O'HARA");
    p.clic("CmdConsultaTodo");
    const QAbstractItemModel *m = p.hijo<QTableView>("DGTodoElCatalogo")->model();
    for (int k = 0; k < m->columnCount(); ++k)
        EXPECT_NE(m->headerData(k, Qt::Horizontal).toString(), "Contraseña");
    // contains() compares whole entries, so this looks for a box, list item or cell whose full
    // text is the stored hash.
    EXPECT_FALSE(textosVisibles(*p.forma).contains(anterior));
    p.clic("CmdCierraGrid");
    EXPECT_TRUE(p.hijo<QLineEdit>("txtFields1")->text().isEmpty());

    Reportes::Reporte listado(Reportes::diseno(QStringLiteral("CatUsuarios")), QString(), {});
    listado.carga(c);
    // The two rows are the session's own user and ana1, who is inactive by now but still listed.
    // The fixed count also keeps the loop below from passing on an empty listing.
    ASSERT_EQ(listado.filas().size(), 2u);
    for (const QSqlRecord &fila : listado.filas())
        for (int k = 0; k < fila.count(); ++k)
            EXPECT_NE(fila.value(k).toString(), anterior) << fila.fieldName(k).toStdString();
    // Nothing has cleared the prompts since the last correction, so the search, the grid and the
    // listing together raised this one prompt.
    EXPECT_EQ(s->prompts().textos(), QStringList{"Introduzca la clave del usuario:"});
}

// Guards against an office locking itself out: the last active user of the administrator role can be neither
// deleted, deactivated nor moved to another role (nothing is written, the screen says why); once another
// administrator is active, the same correction goes through.
TEST_P(FrmCatUsuariosEnAmbos, UltimoAdministradorActivoSeConserva)
{
    Conexion &c = s->c();
    // The logged-in user is no longer an active administrator: "jefa" is the last one.
    c.ejecuta(QStringLiteral("UPDATE Usuarios SET Activo = 'NO' WHERE CveUsuario = 'prueba'"));
    // rol02 is the role the second case moves to; ON CONFLICT DO NOTHING lets the insert pass if
    // the database already has it.
    c.ejecuta(
        QStringLiteral("INSERT INTO Roles (ClaveRol, Descripcion) VALUES ('rol02', 'TITULAR') ON CONFLICT DO NOTHING"));
    const QString alta = QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre,"
                                        " ClaveRol, Alias, Activo) VALUES (?, '001', '000', '', ?, 'rol01', '', ?)");
    c.ejecuta(alta, {QStringLiteral("jefa"), QStringLiteral("JEFA"), QStringLiteral("SI")});
    // Reads the table anew at each call, so it shows what is stored and not what the screen
    // displays; it is empty once the user is gone.
    auto fila = [&] {
        return c.primerRegistro(QStringLiteral("SELECT ClaveRol, Activo FROM Usuarios WHERE CveUsuario = 'jefa'"));
    };
    Pantalla p(s->sesion());
    // Brings jefa onto the screen and then drops the search's own prompt, so that the next
    // comparison sees only what the following button says.
    auto busca = [&] {
        s->prompts().escribe(QStringLiteral("jefa"));
        p.clic("CmdBuscar");
        s->prompts().limpia();
    };

    busca();
    p.clic("CmdEliminar");
    // The refusal is the sole prompt, so it comes in place of the confirmation question; no answer
    // is queued for one.
    EXPECT_EQ(s->prompts().textos(),
        QStringList{"No es posible eliminar al último usuario activo del rol de administrador (rol01)."});
    EXPECT_TRUE(fila().has_value());

    struct Caso {
        const char *que;
        const char *lista;
        const char *eleccion;
    };
    const QString noCambiar = QStringLiteral(
        "No es posible desactivar ni cambiar de rol al último usuario activo del rol de administrador (rol01).");
    // Each case changes one value only, since either change alone would leave the role without an
    // active user.
    for (const Caso &caso : {Caso{"desactivar", "CboActivo", "NO"}, Caso{"otro rol", "cboRol", " - rol02"}}) {
        SCOPED_TRACE(caso.que);
        busca();
        p.clic("CmdCorregir");
        p.elige(caso.lista, QString::fromLatin1(caso.eleccion));
        p.clic("CmdGuardar");
        EXPECT_EQ(s->prompts().textos(), QStringList{noCambiar});
        EXPECT_EQ(s->prompts().ultimo().titulo, "Tekamo");
        // Both columns are checked in both cases, so a save that wrote the other value would show
        // too.
        EXPECT_EQ(fila()->value(0).toString(), "rol01");
        EXPECT_EQ(fila()->value(1).toString(), "SI");
        // clic requires an enabled button, so the refused save must have left the correction open.
        // Cancelling drops it before the next round searches again.
        p.clic("CmdCancelar");
    }

    // With jefe2 the role has two active users, so deactivating jefa still leaves one.
    c.ejecuta(alta, {QStringLiteral("jefe2"), QStringLiteral("JEFE"), QStringLiteral("SI")});
    busca();
    p.clic("CmdCorregir");
    p.elige("CboActivo", QStringLiteral("NO"));
    p.clic("CmdGuardar");
    EXPECT_EQ(s->prompts().textos(), QStringList{"Registro actualizado"});
    EXPECT_EQ(fila()->value(1).toString(), "NO");
}

// An instantiation in googletest applies to the whole suite, so the TEST_P defined after this line
// runs on both engines too.
VELTA_EN_AMBOS_MOTORES(FrmCatUsuariosEnAmbos);

// Guards against a user kept because matters name the user as their capturer, against the matters losing the
// capturer's key with the user, and against deleting a matter's last operator.
TEST_P(FrmCatUsuariosEnAmbos, CapturistaSeEliminaUltimoOperadorNo)
{
    Conexion &c = s->c();
    // Both are active users of rol01, so whichever is deleted another stays active and the
    // last-administrator rule cannot cause a refusal here.
    for (const char *usuario : {"capturo", "operador"})
        c.ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                 " Alias, Activo) VALUES (?, '001', '000', '', 'OTRO', 'rol01', 'Otro', 'SI')"),
            {QString::fromLatin1(usuario)});
    // The capturer's matter has been worked on since by another user, who is its last operator.
    c.ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, UsuarioCaptura, CveUsuario)"
                             " VALUES ('00001', '2026', '001', 'capturo', 'operador')"));
    const struct {
        const char *usuario;
        QString aviso;
        bool eliminado;
    } casos[] = {
        {"operador", QStringLiteral("Imposible eliminar Usuario por existir asuntos registrados con esta clave"),
            false},
        {"capturo", QStringLiteral("Registro eliminado"), true},
    };
    Pantalla p(s->sesion());
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        s->prompts().escribe(QString::fromLatin1(caso.usuario));
        p.clic("CmdBuscar");
        s->prompts().limpia();
        // Only an allowed deletion asks for confirmation; a refused one must end without needing
        // an answer.
        if (caso.eliminado)
            s->prompts().responde(R::Aceptar);
        p.clic("CmdEliminar");
        // Looks at the last prompt alone, because in the allowed case the confirmation question
        // comes before it.
        EXPECT_EQ(s->prompts().ultimo().texto, caso.aviso);
        EXPECT_EQ(c.existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = ?"),
                      {QString::fromLatin1(caso.usuario)}),
            !caso.eliminado);
    }
    // The matter keeps both keys as they were.
    const auto fila = c.primerRegistro(QStringLiteral("SELECT UsuarioCaptura, CveUsuario FROM DetalleDelAsunto"));
    ASSERT_TRUE(fila);
    // The user capturo no longer exists at this point, yet the matter still carries the key.
    EXPECT_EQ(fila->value(0).toString(), "capturo");
    EXPECT_EQ(fila->value(1).toString(), "operador");
}

// Fixture for the rules tested on one engine; the session is a plain member, so each test gets its
// own without any SetUp.
class FrmCatUsuariosTest : public ::testing::Test {
protected:
    void agrega(const QString &clave, const QString &rol = QStringLiteral("rol01"))
    {
        s.c().ejecuta(QStringLiteral("INSERT INTO Usuarios (CveUsuario, CveArea, CveAreaInt, Clave, Nombre, ClaveRol,"
                                     " Alias, Activo) VALUES (?, '001', '000', '', 'OTRO', ?, 'Otro', 'SI')"),
            {clave, rol});
    }
    bool existe(const QString &clave)
    {
        return s.c().existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = ?"), {clave});
    }
    SesionDePrueba s;
};

// Guards against deleting the account the program runs under, or a user that matters still name as their last
// operator, and against refusing a user nothing refers to or whom matters name only as their capturer.
TEST_F(FrmCatUsuariosTest, BajasRechazadasYPermitidas)
{
    agrega(QStringLiteral("admin2"));
    agrega(QStringLiteral("operador"));
    agrega(QStringLiteral("capturo"));
    // Sets up each kind of reference: operador is the last operator of 00001, capturo only
    // captured 00002, prueba captured the first and operates the second, and admin2 appears in
    // neither.
    s.c().ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, UsuarioCaptura, CveUsuario)"
                                 " VALUES ('00001', '2026', '001', 'prueba', 'operador'),"
                                 " ('00002', '2026', '001', 'capturo', 'prueba')"));
    const QString conAsuntos
        = QStringLiteral("Imposible eliminar Usuario por existir asuntos registrados con esta clave");
    struct Caso {
        const char *usuario;
        QString aviso;
        bool pregunta, eliminado;
    };
    // prueba is also the last operator of 00002, so both refusals apply to it; the expected text
    // shows that the own-account rule is decided first.
    const std::vector<Caso> casos = {
        {"prueba", QStringLiteral("No es posible eliminar su propia cuenta de usuario."), false, false},
        {"operador", conAsuntos, false, false},
        {"capturo", QStringLiteral("Registro eliminado"), true, true},
        {"admin2", QStringLiteral("Registro eliminado"), true, true},
    };
    Pantalla p(s.sesion());
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.usuario);
        s.prompts().limpia();
        s.prompts().escribe(QString::fromLatin1(caso.usuario));
        p.clic("CmdBuscar");
        EXPECT_EQ(p.hijo<QLineEdit>("MaskEdBox1")->text(), QString::fromLatin1(caso.usuario));
        s.prompts().limpia();
        if (caso.pregunta)
            s.prompts().responde(R::Aceptar);
        p.clic("CmdEliminar");
        QStringList esperados;
        if (caso.pregunta)
            esperados << QStringLiteral("Confirma la eliminación de la clave %1 ?").arg(caso.usuario);
        esperados << caso.aviso;
        // Compares the whole list in order: for capturo the question naming the key and then the
        // notice, for operador the notice alone.
        EXPECT_EQ(s.prompts().textos(), esperados);
        for (const auto &m : s.prompts().mostrados())
            EXPECT_EQ(m.titulo, "Tekamo");
        EXPECT_EQ(existe(QString::fromLatin1(caso.usuario)), !caso.eliminado);
        // An answer left over would mean that the confirmation was never asked.
        EXPECT_TRUE(s.prompts().sinRespuestasPendientes());
    }
}

// Guards against a user saved with an empty list, lists that take typing, an internal area of another area, and
// a list that forgets the pick when it is read again.
TEST_F(FrmCatUsuariosTest, ListasSinTecleoYValoresFaltantes)
{
    Pantalla p(s.sesion());
    for (const char *lista : {"cboArea", "CboAreaInterna", "cboRol", "CboActivo"})
        EXPECT_FALSE(p.hijo<QComboBox>(lista)->isEditable()) << lista;
    p.clic("CmdAgregar");
    EXPECT_EQ(p.hijo<QLineEdit>("MaskEdBox1")->maxLength(), 10);
    p.escribe("MaskEdBox1", QStringLiteral("nuevo"));
    p.elige("cboArea", QStringLiteral(" - 002"));
    // Jefatura alone is offered for 002; the OFICINA entry listed under 001 in the first test must
    // not appear.
    EXPECT_EQ(p.elementos("CboAreaInterna"), QStringList{"Jefatura - 000"});
    p.escribe("txtFields2", QStringLiteral("NUEVO"));
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Falta especificar valor"});
    EXPECT_EQ(s.prompts().ultimo().titulo, "Tekamo");
    // The refused save keeps the entry open, so the picks further down complete it without typing
    // the key and name again.
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Alta);
    EXPECT_FALSE(existe(QStringLiteral("nuevo")));

    // An area added meanwhile appears when the list gets the focus; the pick stays.
    s.c().ejecuta(
        QStringLiteral("INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
                       "FolioInicial) VALUES ('003', 'ARCHIVO', 'CALLE 3', '557', 'NORMAL', 'AR', 10, '00200')"));
    p.hijo<QComboBox>("cboArea")->setFocus();
    // Lets pending events run, so that whatever the focus change set off is done before the list
    // is read.
    QApplication::processEvents();
    EXPECT_TRUE(p.elementos("cboArea").contains("ARCHIVO - 003"));
    EXPECT_TRUE(p.hijo<QComboBox>("cboArea")->currentText().endsWith(" - 002"));

    p.elige("CboAreaInterna", QStringLiteral(" - 000"));
    p.elige("cboRol", QStringLiteral(" - rol01"));
    p.elige("CboActivo", QStringLiteral("NO"));
    s.prompts().limpia();
    p.clic("CmdGuardar");
    EXPECT_EQ(s.prompts().textos(), QStringList{"Registro añadido"});
    // The three columns joined give area "002", internal area "000" and "NO", which checks all of
    // them in one comparison.
    EXPECT_EQ(s.c()
                  .valor(QStringLiteral("SELECT CveArea || CveAreaInt || Activo FROM Usuarios WHERE CveUsuario = ?"),
                      {QStringLiteral("nuevo")})
                  .toString(),
        "002000NO");

    // Cancelar reads the table again and clears the mode.
    p.clic("CmdAgregar");
    p.clic("CmdCancelar");
    EXPECT_TRUE(p.forma->ModoEdicion().isEmpty());
    EXPECT_EQ(p.forma->estado(), PantallaCatalogo::Estado::Consulta);
    // The box shows a stored user again instead of staying blank for the abandoned entry.
    EXPECT_EQ(p.hijo<QLineEdit>("MaskEdBox1")->text().trimmed(), "nuevo");
}

} // namespace
