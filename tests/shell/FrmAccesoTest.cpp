#include "DatosAcceso.h"

#include "app/Botones.h"
#include "db/procedures/Acceso.h"
#include "db/procedures/Busqueda.h"
#include "shell/FrmAcceso.h"
#include "support/Esperas.h"

#include <QLabel>
#include <QLineEdit>
#include <QSqlDriver>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <sqlite3.h>

namespace {

const QString Incorrecto = QStringLiteral("El usuario y/o la contraseña es(son) incorrecto(s) ");

// A login window on a database with the login users, its prompts scripted and the main window's opener
// recorded.
class FrmAccesoTest : public ConUsuariosDeAcceso {
protected:
    void SetUp() override
    {
        ConUsuariosDeAcceso::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_prompts = new ScriptedPrompts;
        m_sesion = std::make_unique<Sesion>(base().conecta(), std::unique_ptr<Prompts>(m_prompts));
        abreVentana();
    }
    void TearDown() override
    {
        m_ventana.reset();
        m_sesion.reset();
        ConUsuariosDeAcceso::TearDown();
    }

    void abreVentana()
    {
        m_principal.reset();
        m_preparada = {};
        m_ventana = std::make_unique<FrmAcceso>(
            *m_sesion, [this](bool recordatorio) { m_principal = recordatorio; }, nullptr,
            [this] {
                // What the login has shown, kept or written when the main window is built.
                m_preparada.veces++;
                m_preparada.abierta = m_principal.has_value();
                m_preparada.contexto = m_sesion->CveUsuario + m_sesion->Saludo + m_sesion->NombreEntidad;
                m_preparada.mensajes = m_prompts->mostrados().size();
                m_preparada.claveViejo = claveGuardada(QStringLiteral("viejo"));
            });
        m_ventana->show();
        QApplication::setActiveWindow(m_ventana.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_ventana.get(), EsperaHolgadaMs));
    }

    QLineEdit *caja(const char *nombre) { return m_ventana->findChild<QLineEdit *>(QLatin1String(nombre)); }
    void entra(const QString &usuario, const QString &clave) { tecleaYAcepta(*m_ventana, usuario, clave); }

    QString claveGuardada(const QString &usuario)
    {
        return c().valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = ?"), {usuario}).toString();
    }

    ScriptedPrompts *m_prompts = nullptr;
    std::unique_ptr<Sesion> m_sesion;
    std::unique_ptr<FrmAcceso> m_ventana;
    std::optional<bool> m_principal; // set when the main window was opened
    struct {
        int veces = 0;
        bool abierta = false;
        QString contexto;
        size_t mensajes = 0;
        QString claveViejo;
    } m_preparada; // as things stood when the login built the main window unseen
};

// Guards against letting in a wrong key, a wrong password (a legacy one too: empty, cut short, longer, or in another
// letter case) or an inactive user, and against losing what the user typed or leaving the focus elsewhere after the
// refusal.
TEST_P(FrmAccesoTest, RechazaYDejaElFocoEnElUsuario)
{
    struct Caso {
        const char *porque;
        QString usuario;
        QString clave;
    };
    const std::vector<Caso> casos = {
        {"wrong password", QStringLiteral("Ana"), QStringLiteral("secreta2")},
        {"key in another letter case", QStringLiteral("ana"), QStringLiteral("secreta1")},
        {"key with a trailing blank", QStringLiteral("Ana "), QStringLiteral("secreta1")},
        {"empty password for a user who has one", QStringLiteral("Ana"), QString()},
        {"inactive user with the right password", QStringLiteral("inactivo"), QStringLiteral("clave")},
        {"unknown user", QStringLiteral("nadie"), QStringLiteral("secreta1")},
        {"legacy password typed in its stored shifted form", QStringLiteral("viejo"),
            Contrasenias::desplaza(QStringLiteral("antigua"))},
        {"wrong legacy password", QStringLiteral("viejo"), QStringLiteral("antiguo")},
        {"empty password for a legacy user", QStringLiteral("viejo"), QString()},
        {"legacy password cut short", QStringLiteral("viejo"), QStringLiteral("antig")},
        {"legacy password with its first letter only", QStringLiteral("viejo"), QStringLiteral("a")},
        {"legacy password with more after it", QStringLiteral("viejo"), QStringLiteral("antiguas")},
        {"legacy password with a trailing blank", QStringLiteral("viejo"), QStringLiteral("antigua ")},
        {"legacy password with a capital first letter", QStringLiteral("viejo"), QStringLiteral("Antigua")},
        {"legacy password in capitals", QStringLiteral("viejo"), QStringLiteral("ANTIGUA")},
        {"legacy password with one letter in another case", QStringLiteral("viejo"), QStringLiteral("antiguA")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        m_prompts->limpia();
        entra(caso.usuario, caso.clave);
        ASSERT_EQ(m_prompts->mostrados().size(), 1u);
        EXPECT_EQ(m_prompts->ultimo().texto, Incorrecto);
        EXPECT_EQ(m_prompts->ultimo().icono, Prompts::Icono::Critico);
        EXPECT_EQ(m_prompts->ultimo().titulo, QStringLiteral("VELTA"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return caja("TxtUsuario")->hasFocus(); }, EsperaHolgadaMs));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return caja("TxtUsuario")->selectedText() == caso.usuario; }, EsperaHolgadaMs));
        EXPECT_EQ(caja("TxtUsuario")->text(), caso.usuario);
        EXPECT_EQ(caja("TxtClave")->text(), caso.clave);
        EXPECT_TRUE(m_ventana->isVisible());
        EXPECT_FALSE(m_principal.has_value());
        EXPECT_TRUE(m_sesion->CveUsuario.isEmpty());
    }
    // A refused attempt never rewrites a stored password.
    EXPECT_EQ(claveGuardada(QStringLiteral("viejo")), Contrasenias::desplaza(QStringLiteral("antigua")));
}

// Guards against a login that leaves part of the user context empty or wrong.
TEST_P(FrmAccesoTest, LlenaElContextoDelUsuarioYAbreLaVentanaPrincipal)
{
    c().ejecuta(QStringLiteral("INSERT INTO OpcionesArea (CveArea, Habilitado) VALUES ('001', 1)"));
    entra(QStringLiteral("Ana"), QStringLiteral("secreta1"));
    EXPECT_TRUE(m_prompts->vacio()) << m_prompts->textos().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(m_principal.has_value());
    EXPECT_FALSE(*m_principal);
    EXPECT_EQ(m_ventana->result(), QDialog::Accepted);
    EXPECT_FALSE(m_ventana->isVisible());

    const Sesion &s = *m_sesion;
    EXPECT_EQ(s.CveUsuario, QStringLiteral("Ana"));
    EXPECT_EQ(s.NombreUsuario, QStringLiteral("ANA LÓPEZ"));
    EXPECT_EQ(s.Saludo, QStringLiteral("Anita\r\r"));
    EXPECT_EQ(s.CveArea, QStringLiteral("001"));
    EXPECT_EQ(s.CveAreaInt, QStringLiteral("001"));
    EXPECT_EQ(s.ClaveRol, QStringLiteral("rol02"));
    EXPECT_EQ(s.RegsARecuperar, 10);
    EXPECT_EQ(s.NombreArea, QStringLiteral("DIRECCIÓN GENERAL"));
    EXPECT_EQ(s.FolioInicial, QStringLiteral("00001"));
    EXPECT_EQ(s.Iniciales, QStringLiteral("DG"));
    EXPECT_EQ(s.NombreAreaInt, QStringLiteral("OFICINA"));
    EXPECT_EQ(s.NombreEntidad, QStringLiteral("SECRETARÍA DE EDUCACIÓN"));
    EXPECT_EQ(s.NombreTitularEnt, QStringLiteral("TITULAR"));
    EXPECT_EQ(s.NombreSecretarioTit, QStringLiteral("SECRETARIO"));
    EXPECT_TRUE(s.AreaHabilitada);
}

// Guards against the login waiting for the searches' preparation (held back here by a lock on what it reads or
// writes), and against the searches' connection it prepares missing a matter stored meanwhile.
TEST_P(FrmAccesoTest, LaVentanaPrincipalNoEsperaLaPreparacionDeLasBusquedas)
{
    // Stored by another program: SQLite's copy of the searched texts does not hold it yet.
    agregaRecordatorio(c(), QStringLiteral("00077"), QStringLiteral("001"), QDate(2020, 1, 1));
    Conexion &bloqueo = duenio();
    bloqueo.iniciaTransaccion();
    if (GetParam() == Motor::Postgres)
        bloqueo.ejecuta(QStringLiteral("LOCK TABLE TextoPlegado IN ACCESS EXCLUSIVE MODE"));
    else
        bloqueo.ejecuta(QStringLiteral("DELETE FROM Comentario"));

    entra(QStringLiteral("Ana"), QStringLiteral("secreta1"));
    ASSERT_TRUE(m_principal.has_value());
    EXPECT_FALSE(m_sesion->busquedasPreparadas());

    bloqueo.deshaceTransaccion();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_sesion->busquedasPreparadas(); }, EsperaHolgadaMs));
    Busqueda::Criterios b;
    b.CveAreaUsuario = QStringLiteral("001");
    b.CveAreaIntUsuario = QStringLiteral("000");
    b.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
    b.textos[Busqueda::Asunto] = QStringLiteral("recordar");
    QSqlQuery q = Busqueda::PorCriterios(m_sesion->conexionDeBusquedas(), b);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(Busqueda::Folio).toString(), QStringLiteral("00077"));
    EXPECT_FALSE(q.next());
}

// Guards SQLite's searches against reading the area's texts from the file again after each store of the session: a
// connection's cache of the file is emptied whenever another connection wrote it, and the searches ran on a
// connection of their own. The session takes over the handle prepared for the searches by itself, so that the stores
// a clerk makes before the first search leave what the preparation read cached too. Each search walks the area's
// whole copy of the texts (a text found nowhere), right after a store.
TEST_P(FrmAccesoTest, UnaBusquedaTrasGuardarLeeElAreaDeLaCache)
{
    if (GetParam() != Motor::Sqlite)
        GTEST_SKIP() << "PostgreSQL's cache is the server's, shared by every connection";
    c().ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                               " INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, ResumenAsunto)"
                               " SELECT printf('%05d', i), '2025', '001', 'Solicitud de apoyo número ' || i"
                               " || ' para la escuela primaria de la localidad' FROM n"));
    const auto paginasDeLaCopia
        = [&] { return c().valor(QStringLiteral("SELECT count(*) FROM dbstat WHERE name = 'TextoPlegado'")).toInt(); };
    entra(QStringLiteral("Ana"), QStringLiteral("secreta1"));
    ASSERT_TRUE(m_principal.has_value());
    const QString alEntrar = m_sesion->conexion().db().connectionName();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_sesion->conexion().db().connectionName() != alEntrar; }, EsperaHolgadaMs));
    EXPECT_TRUE(m_sesion->busquedasPreparadas());
    ASSERT_GT(paginasDeLaCopia(), 50);

    Busqueda::Criterios b;
    b.CveAreaUsuario = QStringLiteral("001");
    b.CveAreaIntUsuario = QStringLiteral("000");
    b.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
    b.textos[Busqueda::Asunto] = QStringLiteral("qzxj");
    for (const QString folio : {QStringLiteral("03001"), QStringLiteral("03002")}) {
        SCOPED_TRACE(folio.toStdString());
        agregaRecordatorio(m_sesion->conexion(), folio, QStringLiteral("001"), QDate(2024, 1, 1));
        Conexion &busquedas = m_sesion->conexionDeBusquedas();
        sqlite3 *h = *static_cast<sqlite3 *const *>(busquedas.db().driver()->handle().data());
        int antes = 0;
        int despues = 0;
        int maximo = 0;
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_MISS, &antes, &maximo, 0);
        EXPECT_FALSE(Busqueda::PorCriterios(busquedas, b).next());
        sqlite3_db_status(h, SQLITE_DBSTATUS_CACHE_MISS, &despues, &maximo, 0);
        EXPECT_LE(despues - antes, 20) << "pages read from the file, of the copy's " << paginasDeLaCopia();
    }
}

// Guards against a legacy shifted password staying in the database, or working only once.
TEST_P(FrmAccesoTest, ContraseniaAntiguaSeAceptaYQuedaComoHash)
{
    struct Caso {
        QString usuario;
        QString clave;
    };
    // "prueba" has an empty stored password: the empty typed text matches it.
    for (const Caso &caso :
        {Caso{QStringLiteral("viejo"), QStringLiteral("antigua")}, Caso{QStringLiteral("prueba"), QString()}}) {
        SCOPED_TRACE(caso.usuario.toStdString());
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            abreVentana();
            entra(caso.usuario, caso.clave);
            EXPECT_TRUE(m_prompts->vacio()) << m_prompts->textos().join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(m_principal.has_value());
            EXPECT_EQ(m_sesion->CveUsuario, caso.usuario);
            const QString guardada = claveGuardada(caso.usuario);
            EXPECT_TRUE(Contrasenias::esHash(guardada)) << guardada.toStdString();
            EXPECT_TRUE(Contrasenias::verifica(caso.clave, guardada));
        }
    }
}

// Guards against anything being shown, kept in the user context or written before the password check (which
// runs apart while the main window is built unseen) has passed, and against a refused check opening the window.
TEST_P(FrmAccesoTest, NadaSeMuestraNiSeGuardaAntesDeVerificarLaContrasenia)
{
    c().ejecuta(QStringLiteral("DELETE FROM DatosEntidad")); // the preferences warning must wait too
    const QString legado = Contrasenias::desplaza(QStringLiteral("antigua"));
    struct Caso {
        const char *porque;
        QString usuario;
        QString clave;
        int preparada; // times the main window was built
        bool abre;
    };
    const std::vector<Caso> casos = {
        {"unknown user: nothing to check", QStringLiteral("nadie"), QStringLiteral("antigua"), 0, false},
        {"wrong password of a legacy user", QStringLiteral("viejo"), QStringLiteral("antiguo"), 1, false},
        {"right password of a legacy user", QStringLiteral("viejo"), QStringLiteral("antigua"), 1, true},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        abreVentana();
        m_prompts->limpia();
        entra(caso.usuario, caso.clave);
        EXPECT_EQ(m_preparada.veces, caso.preparada);
        if (caso.preparada) {
            EXPECT_FALSE(m_preparada.abierta);
            EXPECT_TRUE(m_preparada.contexto.isEmpty()) << m_preparada.contexto.toStdString();
            EXPECT_EQ(m_preparada.mensajes, 0u);
            EXPECT_EQ(m_preparada.claveViejo, legado);
        }
        EXPECT_EQ(m_principal.has_value(), caso.abre);
        EXPECT_EQ(m_ventana->isVisible(), !caso.abre);
        ASSERT_EQ(m_prompts->mostrados().size(), 1u);
        if (caso.abre) {
            EXPECT_TRUE(m_prompts->ultimo().texto.startsWith(QStringLiteral("Juan\r\rNo existen datos")));
            EXPECT_EQ(m_sesion->CveUsuario, caso.usuario);
            EXPECT_TRUE(Contrasenias::esHash(claveGuardada(caso.usuario)));
        } else {
            EXPECT_EQ(m_prompts->ultimo().texto, Incorrecto);
            EXPECT_TRUE(m_sesion->CveUsuario.isEmpty());
            EXPECT_EQ(claveGuardada(QStringLiteral("viejo")), legado);
        }
    }
}

// Guards against "Cerrar" pressed while the password is checked letting the user in all the same.
TEST_P(FrmAccesoTest, CerrarDuranteLaVerificacionNoEntra)
{
    QTest::keyClicks(caja("TxtUsuario"), QStringLiteral("Ana"));
    QTest::keyClicks(caja("TxtClave"), QStringLiteral("secreta1"));
    QTest::mouseClick(
        m_ventana->findChild<Botones::CmdAceptar *>(QStringLiteral("CmdAceptar"))->boton(), Qt::LeftButton);
    QTest::mouseClick(m_ventana->findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_ventana->verificando(); }, EsperaHolgadaMs));
    QTest::qWait(50);
    EXPECT_EQ(m_ventana->result(), QDialog::Rejected);
    EXPECT_FALSE(m_principal.has_value());
    EXPECT_TRUE(m_sesion->CveUsuario.isEmpty());
}

// Guards against a missing entity row stopping the login, or passing without the warning.
TEST_P(FrmAccesoTest, SinDatosDeEntidadAvisaYSigue)
{
    c().ejecuta(QStringLiteral("DELETE FROM DatosEntidad"));
    entra(QStringLiteral("Ana"), QStringLiteral("secreta1"));
    ASSERT_EQ(m_prompts->mostrados().size(), 1u);
    EXPECT_EQ(m_prompts->ultimo().texto,
        QStringLiteral("Anita\r\rNo existen datos en la tabla preferencias. Las plantillas de Word y algúnos"
                       " reportes se generarán incorrectamente.\r\rRevise los datos de preferencias y vuelva a"
                       " ejecutar el sistema."));
    EXPECT_EQ(m_prompts->ultimo().icono, Prompts::Icono::Critico);
    EXPECT_TRUE(m_principal.has_value());
    EXPECT_EQ(m_sesion->CveUsuario, QStringLiteral("Ana"));
    EXPECT_TRUE(m_sesion->NombreEntidad.isEmpty());
    EXPECT_TRUE(m_sesion->NombreTitularEnt.isEmpty());
    EXPECT_TRUE(m_sesion->NombreSecretarioTit.isEmpty());
}

// Guards against the reminder notice reaching other roles, other areas or other days.
TEST_P(FrmAccesoTest, RecordatorioSoloParaRol02Y06DeSuAreaYDeHoy)
{
    const QDate hoy = QDate::currentDate();
    struct Caso {
        const char *porque;
        QString rol;
        QString area;
        QDate dia;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {"rol02, own area, today", QStringLiteral("rol02"), QStringLiteral("001"), hoy, true},
        {"rol06, own area, today", QStringLiteral("rol06"), QStringLiteral("001"), hoy, true},
        {"rol01, own area, today", QStringLiteral("rol01"), QStringLiteral("001"), hoy, false},
        {"rol02, another area, today", QStringLiteral("rol02"), QStringLiteral("002"), hoy, false},
        {"rol02, own area, yesterday", QStringLiteral("rol02"), QStringLiteral("001"), hoy.addDays(-1), false},
        {"rol02, own area, tomorrow", QStringLiteral("rol02"), QStringLiteral("001"), hoy.addDays(1), false},
    };
    int folio = 1;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        c().ejecuta(QStringLiteral("DELETE FROM DetalleDelAsunto"));
        c().ejecuta(QStringLiteral("UPDATE Usuarios SET ClaveRol = ? WHERE CveUsuario = 'Ana'"), {caso.rol});
        agregaRecordatorio(c(), QStringLiteral("%1").arg(folio++, 5, 10, QLatin1Char('0')), caso.area, caso.dia);
        abreVentana();
        entra(QStringLiteral("Ana"), QStringLiteral("secreta1"));
        ASSERT_TRUE(m_principal.has_value());
        EXPECT_EQ(*m_principal, caso.esperado);
    }
}

// Guards against a database failure during the login closing the window or leaving a half-filled user context.
TEST_P(FrmAccesoTest, FalloDeLaBaseAvisaYSigueAbierta)
{
    duenio().ejecuta(QStringLiteral("DROP TABLE OpcionesArea"));
    entra(QStringLiteral("Ana"), QStringLiteral("secreta1"));
    ASSERT_EQ(m_prompts->mostrados().size(), 1u);
    EXPECT_EQ(m_prompts->ultimo().icono, Prompts::Icono::Critico);
    EXPECT_TRUE(m_prompts->ultimo().texto.startsWith(
        QStringLiteral("No fue posible validar el acceso en la base de datos.\r\r")));
    EXPECT_TRUE(m_prompts->ultimo().texto.contains(QStringLiteral("opcionesarea"), Qt::CaseInsensitive));
    EXPECT_TRUE(m_ventana->isVisible());
    EXPECT_FALSE(m_principal.has_value());
    EXPECT_TRUE(m_sesion->CveUsuario.isEmpty());
    EXPECT_TRUE(m_sesion->Saludo.isEmpty());
}

// Guards against the boxes accepting more than ten characters, the tab order drifting, Enter logging in (only the
// accept control does) and "Cerrar" opening anything.
TEST_P(FrmAccesoTest, CajasOrdenDeTabulacionEnterYCerrar)
{
    EXPECT_EQ(m_ventana->windowTitle(), QStringLiteral("Acceso al Sistema"));
    EXPECT_EQ(m_ventana->findChild<QLabel *>(QStringLiteral("Label3"))->text(),
        QStringLiteral("Proporciona tu clave y contraseña"));
    QTest::keyClicks(caja("TxtUsuario"), QStringLiteral("123456789012"));
    EXPECT_EQ(caja("TxtUsuario")->text(), QStringLiteral("1234567890"));
    EXPECT_EQ(caja("TxtClave")->maxLength(), 10);
    EXPECT_EQ(caja("TxtClave")->echoMode(), QLineEdit::Password);

    caja("TxtUsuario")->setFocus();
    const QStringList orden = {QStringLiteral("TxtClave"), QStringLiteral("CmdAceptar"), QStringLiteral("CmdCerrar")};
    for (const QString &siguiente : orden) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), siguiente);
    }

    // Enter in either box logs nobody in: only "Aceptar" does.
    caja("TxtUsuario")->clear();
    QTest::keyClicks(caja("TxtUsuario"), QStringLiteral("Ana"));
    QTest::keyClicks(caja("TxtClave"), QStringLiteral("secreta1"));
    for (const char *nombre : {"TxtUsuario", "TxtClave"}) {
        QTest::keyClick(caja(nombre), Qt::Key_Return);
        QTest::keyClick(caja(nombre), Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_FALSE(m_principal.has_value());
    EXPECT_TRUE(m_ventana->isVisible());
    QTest::mouseClick(
        m_ventana->findChild<Botones::CmdAceptar *>(QStringLiteral("CmdAceptar"))->boton(), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_principal.has_value(); }, EsperaHolgadaMs));

    abreVentana();
    QTest::keyClick(caja("TxtUsuario"), Qt::Key_Escape);
    EXPECT_TRUE(m_ventana->isVisible());
    QTest::mouseClick(m_ventana->findChild<Botones::CmdCerrar *>(QStringLiteral("CmdCerrar"))->boton(), Qt::LeftButton);
    EXPECT_EQ(m_ventana->result(), QDialog::Rejected);
    EXPECT_FALSE(m_ventana->isVisible());
    EXPECT_FALSE(m_principal.has_value());
}

// Guards against the padlock stopping, skipping a picture or not starting over after the ninth.
TEST_P(FrmAccesoTest, CandadoRecorreLasNueveImagenesYVuelveAEmpezar)
{
    // Its own timer starts it with the first picture.
    auto *timer = m_ventana->findChild<QTimer *>(QStringLiteral("Timer"));
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->interval(), 250);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_ventana->ImagenCandado().isEmpty(); }, EsperaHolgadaMs));
    timer->stop();

    // From wherever it stands, the pictures follow 01 to 09 and start over.
    int actual = m_ventana->ImagenCandado().right(2).toInt();
    for (int i = 0; i < 10; ++i) {
        m_ventana->Timer_Timer();
        actual = actual % 9 + 1;
        EXPECT_EQ(m_ventana->ImagenCandado(), QStringLiteral("Seguridad%1").arg(actual, 2, 10, QLatin1Char('0')));
    }
}

class OpcionesAreaTest : public PorMotor { };

// Guards against an area without its option row counting as enabled.
TEST_P(OpcionesAreaTest, SinRenglonNoEstaHabilitada)
{
    cargaDatosMinimos(c());
    c().ejecuta(QStringLiteral("INSERT INTO OpcionesArea (CveArea, Habilitado) VALUES ('001', 1), ('002', 0)"));
    c().ejecuta(QStringLiteral("INSERT INTO Areas (CveArea, Nombre) VALUES ('003', 'SIN OPCIÓN')"));
    EXPECT_TRUE(TKMSOpcionesGralesPorArea(c(), {QStringLiteral("001")}).Habilitado);
    EXPECT_FALSE(TKMSOpcionesGralesPorArea(c(), {QStringLiteral("002")}).Habilitado);
    EXPECT_FALSE(TKMSOpcionesGralesPorArea(c(), {QStringLiteral("003")}).Habilitado);
}

VELTA_EN_AMBOS_MOTORES(FrmAccesoTest);
VELTA_EN_AMBOS_MOTORES(OpcionesAreaTest);

} // namespace
