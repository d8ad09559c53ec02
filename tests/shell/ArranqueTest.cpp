#include "DatosAcceso.h"

#include "app/Botones.h"
#include "db/Esquema.h"
#include "db/Preparacion.h"
#include "shell/Arranque.h"
#include "shell/FrmAcceso.h"
#include "shell/FrmActualizacion.h"
#include "shell/FrmInicial.h"
#include "support/Esperas.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

const QString Fin = QStringLiteral("Error de conexión a la Base de datos, la aplicación se cerrará.");
const QString Cerrado = QStringLiteral(
    "No es posible acceder a VELTA en estos momentos.\r\rSistema en mantenimiento hasta las 15:00.\r\rPongase en"
    " contacto con la persona responsable del sistema para saber el tiempo estimado para poder acceder.");
const QString Obligatoria = QStringLiteral(
    "Existe una nueva versión actualizada de VELTA y debe instalarla para trabajar adecuadamente.\r\r1. Siga el"
    " procedimiento que se le indicó para instalar la nueva versión.\r2. Una vez que haya instalado la últma"
    " versión, consulte y verifique el último asunto o modificación que realizó para continuar normalmente.");
const QString Sugerida = QStringLiteral(
    "!Advertencia:! Existe una nueva versión de VELTA con cambios menores y aunque puede continuar sin problemas"
    " se sugiere instalarla lo antes posible.\r\rPara instalarla: \r\r1. Siga el procedimiento que se le"
    " indicó.\r2. Una ves que haya instalado la últma versión, consulte y verifique el último asunto o"
    " modificación que realizó para continuar normalmente.\r\r¿Desea continuar?");

// Presses a button control of the login once its modal loop runs.
void pulsaAlMostrar(FrmAcceso &acceso, const char *boton)
{
    QTimer::singleShot(0, &acceso, [&acceso, boton] {
        QTest::mouseClick(acceso.findChild<Botones::BotonControl *>(QLatin1String(boton))->boton(), Qt::LeftButton);
    });
}

class ArranqueTest : public ConUsuariosDeAcceso {
protected:
    void SetUp() override
    {
        ConUsuariosDeAcceso::SetUp();
        m_opciones.esperaSplashMs = 0;
        m_opciones.alMostrarAcceso = [](FrmAcceso &acceso) { pulsaAlMostrar(acceso, "CmdCerrar"); };
    }

    // The gate row; an absent value is stored as NULL.
    void guardaAcceso(std::optional<int> acceso, const QString &fecha, std::optional<int> criticidad)
    {
        c().ejecuta(QStringLiteral("DELETE FROM ConfiguracionAcceso"));
        c().ejecuta(QStringLiteral("INSERT INTO ConfiguracionAcceso (Id, Acceso, Mensaje1, FechaUltimaVersion,"
                                   " Criticidad) VALUES (1, ?, 'Sistema en mantenimiento hasta las 15:00.', ?, ?)"),
            {acceso ? QVariant(*acceso) : QVariant(QMetaType::fromType<int>()),
                fecha.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(fecha),
                criticidad ? QVariant(*criticidad) : QVariant(QMetaType::fromType<int>())});
    }

    Arranque::Resultado arranca(ScriptedPrompts *prompts)
    {
        return Arranque::Main(base().conecta(), std::unique_ptr<Prompts>(prompts), m_opciones);
    }

    Arranque::Opciones m_opciones;
};

// Guards against the gate letting a closed or outdated program through, stopping a current one, or showing the
// wrong notice.
TEST_P(ArranqueTest, CompuertaDeAccesoYVersion)
{
    using D = Arranque::Desenlace;
    using Tipo = ScriptedPrompts::Mostrado::Tipo;
    const QString misma = QStringLiteral("2011-09-21 00:00:00");
    struct Caso {
        const char *porque;
        std::optional<int> acceso;
        QString fecha;
        std::optional<int> criticidad;
        std::optional<Prompts::Respuesta> respuesta;
        D desenlace;
        QString texto; // the one prompt shown, empty for none
        Prompts::Icono icono = Prompts::Icono::Ninguno;
    };
    const std::vector<Caso> casos = {
        {"access closed", 0, misma, 3, {}, D::AccesoCerrado, Cerrado, Prompts::Icono::Informativo},
        {"access closed wins over a new version", 0, QStringLiteral("2012-01-01 00:00:00"), 1, {}, D::AccesoCerrado,
            Cerrado, Prompts::Icono::Informativo},
        {"access null is open", std::nullopt, misma, 1, {}, D::AccesoAbandonado, {}},
        {"same day with a time part", 1, QStringLiteral("2011-09-21 17:45:12"), 1, {}, D::AccesoAbandonado, {}},
        {"criticality 1, newer date", 1, QStringLiteral("2012-03-01 00:00:00"), 1, {}, D::VersionObligatoria,
            Obligatoria, Prompts::Icono::Informativo},
        {"criticality 1, earlier date", 1, QStringLiteral("2011-09-20 23:59:59"), 1, {}, D::VersionObligatoria,
            Obligatoria, Prompts::Icono::Informativo},
        {"criticality 2, Yes", 1, QStringLiteral("2010-01-01 00:00:00"), 2, Prompts::Respuesta::Si, D::AccesoAbandonado,
            Sugerida, Prompts::Icono::Pregunta},
        {"criticality 2, No", 1, QStringLiteral("2012-03-01 00:00:00"), 2, Prompts::Respuesta::No, D::VersionRechazada,
            Sugerida, Prompts::Icono::Pregunta},
        {"criticality 3", 1, QStringLiteral("2012-03-01 00:00:00"), 3, {}, D::AccesoAbandonado, {}},
        {"criticality null", 1, QStringLiteral("2012-03-01 00:00:00"), std::nullopt, {}, D::AccesoAbandonado, {}},
        {"criticality 7", 1, QStringLiteral("2012-03-01 00:00:00"), 7, {}, D::AccesoAbandonado, {}},
        // A gate without a version date differs from the program's like any other date.
        {"no date, criticality 1", 1, {}, 1, {}, D::VersionObligatoria, Obligatoria, Prompts::Icono::Informativo},
        {"no date, criticality 2, No", 1, {}, 2, Prompts::Respuesta::No, D::VersionRechazada, Sugerida,
            Prompts::Icono::Pregunta},
        {"no date, criticality 3", 1, {}, 3, {}, D::AccesoAbandonado, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        guardaAcceso(caso.acceso, caso.fecha, caso.criticidad);
        auto *prompts = new ScriptedPrompts;
        if (caso.respuesta)
            prompts->responde(*caso.respuesta);
        const Arranque::Resultado r = arranca(prompts);

        EXPECT_EQ(r.desenlace, caso.desenlace);
        const bool sigue = caso.desenlace == D::AccesoAbandonado;
        EXPECT_EQ(r.splashMostrado, sigue);
        EXPECT_EQ(r.accesoMostrado, sigue);
        if (caso.texto.isEmpty()) {
            EXPECT_TRUE(prompts->vacio()) << prompts->textos().join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(prompts->mostrados().size(), 1u);
            EXPECT_EQ(prompts->ultimo().texto, caso.texto);
            EXPECT_EQ(prompts->ultimo().titulo, QStringLiteral("VELTA"));
            EXPECT_EQ(prompts->ultimo().icono, caso.icono);
            EXPECT_EQ(prompts->ultimo().tipo, caso.respuesta ? Tipo::Pregunta : Tipo::Mensaje);
        }
        EXPECT_TRUE(prompts->sinRespuestasPendientes());
        // A refused start-up keeps no connection open.
        ASSERT_TRUE(r.sesion);
        EXPECT_EQ(r.sesion->conectada(), sigue);
        EXPECT_TRUE(sinVentanasVisibles());
    }
}

// Guards against a start-up without its gate row going on as if nothing were wrong.
TEST_P(ArranqueTest, SinRenglonDeAccesoMuestraElErrorYTermina)
{
    c().ejecuta(QStringLiteral("DELETE FROM ConfiguracionAcceso"));
    auto *prompts = new ScriptedPrompts;
    const Arranque::Resultado r = arranca(prompts);
    EXPECT_EQ(r.desenlace, Arranque::Desenlace::ErrorDeConexion);
    EXPECT_FALSE(r.splashMostrado);
    EXPECT_FALSE(r.accesoMostrado);
    ASSERT_EQ(prompts->mostrados().size(), 1u);
    EXPECT_EQ(prompts->ultimo().texto,
        QStringLiteral("Error: 50001\rEl procedimiento sp_SQWConfiguracion no devolvió ningún registro.\r\r") + Fin
            + QStringLiteral("\r\rPor favor informe de este error a la persona responsable del sistema."));
    EXPECT_EQ(prompts->ultimo().icono, Prompts::Icono::Ninguno);
    EXPECT_EQ(prompts->ultimo().titulo, QStringLiteral("VELTA"));
    EXPECT_TRUE(sinVentanasVisibles());
}

// Guards against the database password given away without a word: a velta.ini holding it that every local user
// can read is named once, with the command that fixes it, and the start-up goes on; a file others cannot reach,
// or one without a password, says nothing.
TEST_P(ArranqueTest, AvisaUnaVezDeLaContraseniaALaVista)
{
    guardaAcceso(1, QStringLiteral("2011-09-21 00:00:00"), 1);
    QTemporaryDir carpeta;
    const QString ini = carpeta.filePath(QStringLiteral("velta %1.ini"));
    QFile archivo(ini);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("[database]\npassword=secreta\n");
    archivo.close();
    using P = QFileDevice;
    const P::Permissions dueno = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    const P::Permissions todosLeen = dueno | P::ReadGroup | P::ReadOther;
    const P::Permissions carpetaAbierta
        = dueno | P::ExeOwner | P::ExeUser | P::ReadGroup | P::ExeGroup | P::ReadOther | P::ExeOther;
    const struct {
        const char *caso;
        P::Permissions archivo;
        P::Permissions carpeta;
        QString contrasenia;
        bool aviso;
    } casos[] = {
        {"0644 in an open folder", todosLeen, carpetaAbierta, QStringLiteral("secreta"), true},
        {"0640", dueno | P::ReadGroup, carpetaAbierta, QStringLiteral("secreta"), false},
        {"0644 in a closed folder", todosLeen, dueno | P::ExeOwner | P::ExeUser, QStringLiteral("secreta"), false},
        {"no password", todosLeen, carpetaAbierta, QString(), false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        ASSERT_TRUE(QFile::setPermissions(ini, caso.archivo));
        ASSERT_TRUE(QFile::setPermissions(carpeta.path(), caso.carpeta));
        ConfiguracionBD config = base().configuracion();
        config.archivo = ini;
        config.contrasenia = caso.contrasenia;
        auto *prompts = new ScriptedPrompts;
        const Arranque::Resultado r = Arranque::Main(config, std::unique_ptr<Prompts>(prompts), m_opciones);
        EXPECT_EQ(r.desenlace, Arranque::Desenlace::AccesoAbandonado) << prompts->ultimo().texto.toStdString();
        if (!caso.aviso) {
            EXPECT_TRUE(prompts->mostrados().empty()) << prompts->ultimo().texto.toStdString();
            continue;
        }
        ASSERT_EQ(prompts->mostrados().size(), 1u);
        EXPECT_EQ(prompts->ultimo().texto,
            QStringLiteral("El archivo de configuración %1 guarda la contraseña de la base de datos y cualquier usuario"
                           " de este equipo puede leerlo. Pida a la persona responsable del sistema que lo proteja"
                           " con el comando:\r\rchgrp velta %1 && chmod 640 %1")
                .arg(ini));
        EXPECT_EQ(prompts->ultimo().icono, Prompts::Icono::Advertencia);
    }
    QFile::setPermissions(carpeta.path(), carpetaAbierta);
}

// Guards against a successful start-up not reaching the main window with the logged-in session.
TEST_P(ArranqueTest, LoginCorrectoAbreLaVentanaPrincipal)
{
    guardaAcceso(1, QStringLiteral("2011-09-21 00:00:00"), 1);
    Sesion *abierta = nullptr;
    std::optional<bool> recordatorio;
    m_opciones.abreVentanaPrincipal = [&](Sesion &s, bool mostrar) {
        abierta = &s;
        recordatorio = mostrar;
    };
    m_opciones.alMostrarAcceso = [](FrmAcceso &acceso) {
        QTimer::singleShot(
            0, &acceso, [&acceso] { tecleaYAcepta(acceso, QStringLiteral("Ana"), QStringLiteral("secreta1")); });
    };
    agregaRecordatorio(c(), QStringLiteral("00001"), QStringLiteral("001"), QDate::currentDate());
    auto *prompts = new ScriptedPrompts;
    const Arranque::Resultado r = arranca(prompts);
    EXPECT_EQ(r.desenlace, Arranque::Desenlace::SesionIniciada);
    ASSERT_TRUE(r.sesion);
    EXPECT_EQ(abierta, r.sesion.get());
    EXPECT_EQ(recordatorio, std::optional<bool>(true));
    EXPECT_EQ(r.sesion->CveUsuario, QStringLiteral("Ana"));
    EXPECT_TRUE(r.sesion->conectada());
    EXPECT_TRUE(prompts->vacio());
}

// Guards against the backends disagreeing on a missing entity row: a start of the embedded database must not
// write one back, so that on both the login warns, start after start, until "velta-admin set-entity" writes the row.
TEST_P(ArranqueTest, SinDatosDeEntidadCadaArranqueAvisa)
{
    guardaAcceso(1, QStringLiteral("2011-09-21 00:00:00"), 1);
    c().ejecuta(QStringLiteral("DELETE FROM DatosEntidad"));
    m_opciones.abreVentanaPrincipal = [](Sesion &, bool) {};
    m_opciones.alMostrarAcceso = [](FrmAcceso &acceso) {
        QTimer::singleShot(
            0, &acceso, [&acceso] { tecleaYAcepta(acceso, QStringLiteral("Ana"), QStringLiteral("secreta1")); });
    };
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        auto *prompts = new ScriptedPrompts;
        const Arranque::Resultado r
            = Arranque::Main(base().configuracion(), std::unique_ptr<Prompts>(prompts), m_opciones);
        EXPECT_EQ(r.desenlace, Arranque::Desenlace::SesionIniciada);
        ASSERT_EQ(prompts->mostrados().size(), 1u) << prompts->textos().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(
            prompts->ultimo().texto.startsWith(QStringLiteral("Anita\r\rNo existen datos en la tabla preferencias.")));
        ASSERT_TRUE(r.sesion);
        EXPECT_TRUE(r.sesion->NombreEntidad.isEmpty());
    }
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM DatosEntidad")));
}

// Guards against the main window, made ready to draw during the splash's wait, showing before the password's
// check passed, being left to build beside the check, or showing what was made ready instead of its own drawing
// once the user is in.
TEST_P(ArranqueTest, VentanaPrincipalPreparadaSoloSeVeAlEntrarYCompleta)
{
    guardaAcceso(1, QStringLiteral("2011-09-21 00:00:00"), 1);
    std::unique_ptr<FrmInicial> ventana;
    m_opciones = Arranque::opcionesDelPrograma(ventana);
    m_opciones.esperaSplashMs = 0;
    const auto prepara = m_opciones.preparaVentanaPrincipal;
    std::optional<bool> vistaAlPrepararla;
    m_opciones.preparaVentanaPrincipal = [&](Sesion &s) {
        prepara(s);
        vistaAlPrepararla = ventana->isVisible();
    };
    bool hechaAntesDelAcceso = false;
    m_opciones.alMostrarAcceso = [&](FrmAcceso &acceso) {
        hechaAntesDelAcceso = ventana != nullptr;
        QTimer::singleShot(
            0, &acceso, [&acceso] { tecleaYAcepta(acceso, QStringLiteral("Ana"), QStringLiteral("secreta1")); });
    };
    const Arranque::Resultado r = arranca(new ScriptedPrompts);
    ASSERT_EQ(r.desenlace, Arranque::Desenlace::SesionIniciada);
    ASSERT_TRUE(ventana);
    EXPECT_TRUE(hechaAntesDelAcceso);
    EXPECT_EQ(vistaAlPrepararla, std::optional<bool>(false));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get(), EsperaHolgadaMs));
    EXPECT_TRUE(ventana->isMaximized());
    // The screen holds the window's own drawing, the background's gradient included.
    QCoreApplication::processEvents();
    const QImage enPantalla = ventana->screen()->grabWindow(ventana->winId()).toImage();
    const QImage dibujo = ventana->grab().toImage();
    ASSERT_FALSE(enPantalla.isNull());
    ASSERT_EQ(enPantalla.size(), dibujo.size());
    EXPECT_EQ(enPantalla.convertToFormat(QImage::Format_RGB32), dibujo.convertToFormat(QImage::Format_RGB32));
    ventana.reset(); // before the session it shows
}

VELTA_EN_AMBOS_MOTORES(ArranqueTest);

// Guards against a new office's first start being reported as a connection error, or leaving its administrator
// without the next step: on both backends the program says, as a notice, the two commands in order with the
// configuration file they take, and ends without a window.
class PrimerArranque : public PorMotor { };

// The start-up on the configuration, without the splash's wait; abierta tells whether the main window opened.
Arranque::Resultado arrancaCon(const ConfiguracionBD &config, ScriptedPrompts *prompts, bool &abierta)
{
    Arranque::Opciones opciones;
    opciones.esperaSplashMs = 0;
    opciones.abreVentanaPrincipal = [&abierta](Sesion &, bool) { abierta = true; };
    return Arranque::Main(config, std::unique_ptr<Prompts>(prompts), opciones);
}

TEST_P(PrimerArranque, SinUsuariosDiceComoAgregarElPrimero)
{
    preparaBase(c());
    ConfiguracionBD config = base().configuracion();
    config.archivo = QStringLiteral("/etc/velta/velta.ini");
    auto *prompts = new ScriptedPrompts;
    bool abierta = false;
    const Arranque::Resultado r = arrancaCon(config, prompts, abierta);
    EXPECT_EQ(r.desenlace, Arranque::Desenlace::SinUsuarios);
    EXPECT_FALSE(r.splashMostrado);
    EXPECT_FALSE(abierta);
    ASSERT_EQ(prompts->mostrados().size(), 1u);
    const QString texto = prompts->ultimo().texto;
    EXPECT_EQ(prompts->ultimo().icono, Prompts::Icono::Informativo);
    EXPECT_EQ(prompts->ultimo().titulo, QStringLiteral("VELTA"));
    EXPECT_FALSE(texto.contains(QStringLiteral("Error"))) << texto.toStdString();
    // On PostgreSQL the commands take the owner's file, never the workstation's own (velta-admin refuses it).
    const QString archivo = GetParam() == Motor::Postgres ? QStringLiteral("/root/velta-owner.ini")
                                                          : QStringLiteral("/etc/velta/velta.ini");
    const qsizetype area = texto.indexOf(QStringLiteral("1. velta-admin --config %1 add-area ").arg(archivo));
    const qsizetype usuario = texto.indexOf(QStringLiteral("2. velta-admin --config %1 add-user ").arg(archivo));
    EXPECT_GE(area, 0) << texto.toStdString();
    EXPECT_GT(usuario, area) << texto.toStdString();
    EXPECT_EQ(texto.contains(QStringLiteral("archivo de configuración del dueño")), GetParam() == Motor::Postgres)
        << texto.toStdString();
    EXPECT_TRUE(sinVentanasVisibles());
}

VELTA_EN_AMBOS_MOTORES(PrimerArranque);

// Guards against an upgrade at start that shows nothing while it runs: one that lasts longer than the wait shows
// in a window what it is doing and how far the indexing of the matters went, up to the end, and the window is
// gone before the login; one shorter than the wait shows no window at all.
TEST(ArranqueConActualizacion, LaActualizacionLargaMuestraSuAvance)
{
    constexpr int Asuntos = 45;
    struct Caso {
        const char *caso;
        int esperaMs;
        bool seVe;
    };
    const Caso casos[] = {{"longer than the wait", 0, true}, {"shorter than the wait", 600000, false}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        BaseDePrueba base(Motor::Sqlite);
        {
            auto c = base.conecta();
            Esquema::actualizaHasta(*c, 11);
            cargaDatosMinimos(*c);
            for (int i = 1; i <= Asuntos; ++i)
                c->ejecuta(QStringLiteral("INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, ResumenAsunto)"
                                          " VALUES (?, '2026', '001', 'Petición')"),
                    {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'))});
        }
        Arranque::Opciones opciones;
        opciones.esperaSplashMs = 0;
        opciones.avisoDeActualizacionMs = caso.esperaMs;
        opciones.alMostrarAcceso = [](FrmAcceso &acceso) { pulsaAlMostrar(acceso, "CmdCerrar"); };
        struct Visto {
            QString paso;
            int porcentaje;
            bool visible;
        };
        std::vector<Visto> vistos;
        opciones.alAvanzarActualizacion = [&](const FrmActualizacion &v) {
            vistos.push_back({v.paso(), v.porcentaje(), v.isVisible()});
        };
        const Arranque::Resultado r
            = Arranque::Main(base.configuracion(), std::make_unique<ScriptedPrompts>(), opciones);
        EXPECT_EQ(r.desenlace, Arranque::Desenlace::AccesoAbandonado);
        EXPECT_EQ(Esquema::versionDeLaBase(*base.conecta()), Esquema::versionDelPrograma());
        EXPECT_TRUE(sinVentanasVisibles());
        if (!caso.seVe) {
            EXPECT_TRUE(vistos.empty());
            continue;
        }
        ASSERT_FALSE(vistos.empty());
        QStringList pasos;
        for (const Visto &v : vistos) {
            EXPECT_TRUE(v.visible) << v.paso.toStdString();
            pasos << QStringLiteral("%1 [%2]").arg(v.paso).arg(v.porcentaje);
        }
        const QString indice = QStringLiteral("textos de las búsquedas guardados sin acentos");
        EXPECT_TRUE(pasos.contains(QStringLiteral("%1 [-1]").arg(indice))) << pasos.join(u'\n').toStdString();
        // The matters are copied into the searches' texts, matter by matter, up to the last one.
        const QString copia
            = QStringLiteral("asuntos por copiar a los textos de las búsquedas hallados sin índice propio en SQLite");
        EXPECT_TRUE(pasos.contains(QStringLiteral("%1: 0 de %2 [0]").arg(copia).arg(Asuntos)))
            << pasos.join(u'\n').toStdString();
        const auto ultimoDeLaCopia
            = std::find_if(pasos.crbegin(), pasos.crend(), [&](const QString &p) { return p.startsWith(copia); });
        ASSERT_NE(ultimoDeLaCopia, pasos.crend()) << pasos.join(u'\n').toStdString();
        EXPECT_EQ(*ultimoDeLaCopia, QStringLiteral("%1: %2 de %2 [100]").arg(copia).arg(Asuntos))
            << pasos.join(u'\n').toStdString();
    }
}

// Guards against an unreachable server leaving a window open or the program going on.
TEST(ArranqueSinServidor, MuestraElErrorYNoDejaVentanas)
{
    ConfiguracionBD config;
    config.motor = Motor::Postgres;
    config.servidor = QStringLiteral("127.0.0.1");
    config.puerto = 1; // nothing listens there
    config.nombre = QStringLiteral("velta");
    config.usuario = QStringLiteral("velta");
    auto *prompts = new ScriptedPrompts;
    bool abierta = false;
    const Arranque::Resultado r = arrancaCon(config, prompts, abierta);
    EXPECT_EQ(r.desenlace, Arranque::Desenlace::ErrorDeConexion);
    EXPECT_FALSE(r.sesion);
    EXPECT_FALSE(r.splashMostrado);
    EXPECT_FALSE(abierta);
    ASSERT_EQ(prompts->mostrados().size(), 1u);
    const QString texto = prompts->ultimo().texto;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Error: "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\r") + Fin + QStringLiteral("\r\r"))) << texto.toStdString();
    EXPECT_EQ(prompts->ultimo().icono, Prompts::Icono::Ninguno);
    EXPECT_TRUE(sinVentanasVisibles());
}

} // namespace
