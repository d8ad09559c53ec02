#include "admin/ManejoDePantalla.h"
#include "app/Botones.h"
#include "app/Sesion.h"
#include "capture/FrmRegistro.h"
#include "catalogs/FrmCatDependencias.h"
#include "catalogs/FrmCatFuncionarios.h"
#include "catalogs/frmCatCargos.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Conexion.h"
#include "db/Contrasenias.h"
#include "db/DatosDemo.h"
#include "db/Esquema.h"
#include "db/FilasIniciales.h"
#include "db/FilasRequeridas.h"
#include "db/MenuPrincipal.h"
#include "db/procedures/Acceso.h"
#include "db/procedures/Busqueda.h"
#include "db/procedures/Turnos.h"
#include "followup/FrmSeguimientoAsunto.h"
#include "platform/Reporte.h"
#include "routing/FrmTurnarAsunto.h"
#include "shell/Arranque.h"
#include "shell/DatosAcceso.h"
#include "shell/FrmInicial.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"
#include "support/DialogoModal.h"
#include "support/Esperas.h"
#include "support/LecturaDeArchivos.h"
#include "support/ScriptedPrompts.h"
#include "support/SesionDePrueba.h"
#include "support/VigiaDeEspera.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

struct Salida {
    int codigo = -1;
    QString errores;
    QString salida;
};

Salida veltaAdmin(const QStringList &argumentos, const QByteArray &entrada = {}, int esperaMs = 30000)
{
    QProcess p;
    p.start(QStringLiteral(VELTA_ADMIN), argumentos);
    EXPECT_TRUE(p.waitForStarted());
    p.write(entrada);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(esperaMs));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), QString::fromUtf8(p.readAllStandardOutput())};
}

// The receiving area's user accepts, answers and concludes the matter the follow-up screen shows, confirming each
// step; `estatus` reads the matter's follow-up and matter statuses as "follow-up/matter".
void aceptaRespondeYConcluye(FrmSeguimientoAsunto &seguimiento, ScriptedPrompts &prompts, const QString &anio,
    const std::function<QString()> &estatus)
{
    eligePestania(
        seguimiento.findChild<QTabWidget *>(QStringLiteral("SSTSeguimiento")), FrmSeguimientoAsunto::Seguimiento);
    const auto escribe = [&](const char *caja, const QString &texto) {
        QWidget *w = seguimiento.findChild<QWidget *>(QLatin1String(caja));
        ASSERT_NE(w, nullptr) << caja;
        escribeEn(w, texto);
    };
    const auto confirma = [&](const char *nombre) {
        auto *b = seguimiento.findChild<QPushButton *>(QLatin1String(nombre));
        ASSERT_NE(b, nullptr) << nombre;
        prompts.responde(Prompts::Respuesta::Si);
        pulsa(b);
    };
    escribe("TxtComenAceptaRechazaTurno", QStringLiteral("Se atiende."));
    confirma("CmdNotificarAceptacionORechazo");
    EXPECT_EQ(estatus(), QStringLiteral("ACEPTADO/ENTRAMITE"));
    escribe("TxtReferenciaDoctoRespuesta", QStringLiteral("OF. 1/") + anio);
    escribe("TxtResumenRespuesta", QStringLiteral("Se dio respuesta al interesado."));
    confirma("CmdNotificarRespuesta");
    EXPECT_EQ(estatus(), QStringLiteral("CONRESPUESTA/ENTRAMITE"));
    eligeDeLaLista(seguimiento.findChild<QComboBox *>(QStringLiteral("CmbTipoRespuesta")), 1);
    escribe("TxtComenActEdoAsunto", QStringLiteral("Asunto atendido."));
    confirma("CmdConcluir");
    EXPECT_EQ(estatus(), QStringLiteral("CONCLUIDOA/CONCLUIDO"));
    EXPECT_TRUE(prompts.sinRespuestasPendientes());
}

// A SQLite file prepared by "velta-admin init", with the minimal rows (area "001", role "rol01").
class VeltaAdminTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(veltaAdmin({QStringLiteral("--sqlite"), ruta(), QStringLiteral("init")}).codigo, 0);
        auto c = conecta();
        // "init" holds the current year, so that the first matter of the year can be stored.
        EXPECT_TRUE(c->existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {QDate::currentDate().year()}));
        // "init" writes no entity row: the login warns of it until "set-entity" writes one.
        EXPECT_EQ(c->valor(QStringLiteral("SELECT count(*) FROM DatosEntidad")).toInt(), 0);
        cargaDatosMinimos(*c);
    }
    QString ruta() const { return m_carpeta.filePath(QStringLiteral("velta.sqlite")); }
    std::unique_ptr<Conexion> conecta() const { return Conexion::abre(ConfiguracionBD::sqlite(ruta())); }
    QStringList agrega(const QStringList &resto) const
    {
        return QStringList{QStringLiteral("--sqlite"), ruta(), QStringLiteral("add-user")} + resto;
    }

    QTemporaryDir m_carpeta;
};

// Guards against a password given on the command line, where every local user can read it and the shell keeps
// it: add-user reads it from standard input, and the old form with the password as an argument is refused.
TEST_F(VeltaAdminTest, AgregarUsuarioLeeLaContraseniaDeLaEntrada)
{
    const Salida vieja = veltaAdmin(agrega({QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"),
                                        QStringLiteral("ANA LÓPEZ"), QStringLiteral("secreta")}),
        "secreta\n");
    EXPECT_NE(vieja.codigo, 0);
    EXPECT_TRUE(vieja.errores.contains(QStringLiteral("add-user no recibe la contraseña en la línea de órdenes")))
        << vieja.errores.toStdString();
    EXPECT_FALSE(conecta()->existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = 'ana'")));

    const Salida vacia = veltaAdmin(
        agrega({QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"), QStringLiteral("ANA LÓPEZ")}));
    EXPECT_NE(vacia.codigo, 0);
    EXPECT_FALSE(conecta()->existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = 'ana'")));

    const QString contrasenia = QStringLiteral("s3c;r\"e\\ ñ");
    const Salida buena
        = veltaAdmin(agrega({QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"),
                         QStringLiteral("ANA LÓPEZ"), QStringLiteral("--alias"), QStringLiteral("Anita")}),
            contrasenia.toUtf8() + "\nresto\n");
    ASSERT_EQ(buena.codigo, 0) << buena.errores.toStdString();
    const auto fila = conecta()->primerRegistro(
        QStringLiteral("SELECT Clave, Alias, Nombre FROM Usuarios WHERE CveUsuario = 'ana'"));
    ASSERT_TRUE(fila.has_value());
    EXPECT_TRUE(Contrasenias::verifica(contrasenia, fila->value(0).toString()));
    EXPECT_EQ(fila->value(1).toString(), QStringLiteral("Anita"));
    EXPECT_EQ(fila->value(2).toString(), QStringLiteral("ANA LÓPEZ"));
}

// Runs velta-admin on a terminal of its own, typing each of `lineas` once it has asked for it (the program drops
// what was typed ahead of its question): what an administrator at the console sees and types.
Salida veltaAdminEnTerminal(const QStringList &argumentos, const QList<QByteArray> &lineas)
{
    std::vector<QByteArray> args{QByteArrayLiteral(VELTA_ADMIN)};
    for (const QString &a : argumentos)
        args.push_back(a.toUtf8());
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int terminal = -1;
    const pid_t hijo = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (hijo == 0) {
        execv(argv.front(), argv.data());
        _exit(127);
    }
    EXPECT_GT(hijo, 0);
    QByteArray visto;
    const auto lee = [&](const std::function<bool()> &basta) {
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < EsperaHolgadaMs && !basta()) {
            pollfd p{terminal, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0)
                continue;
            char bloque[512];
            const ssize_t n = read(terminal, bloque, sizeof bloque);
            if (n <= 0)
                return;
            visto.append(bloque, n);
        }
    };
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        // Asked, and no longer echoing: the program drops what was typed before it turned the echo off.
        lee([&] {
            termios modo{};
            return visto.count("contrase\xc3\xb1"
                               "a: ")
                > i
                && tcgetattr(terminal, &modo) == 0 && !(modo.c_lflag & ECHO);
        });
        EXPECT_EQ(write(terminal, lineas.at(i).constData(), size_t(lineas.at(i).size())), lineas.at(i).size());
    }
    // Read to the end: the terminal reads nothing more once the program has ended.
    lee([] { return false; });
    int estado = 0;
    bool termino = false;
    for (int i = 0; i < 100 && !termino; ++i) {
        termino = waitpid(hijo, &estado, WNOHANG) == hijo;
        if (!termino)
            QThread::msleep(20);
    }
    if (!termino) {
        ADD_FAILURE() << "velta-admin still waits on the terminal: " << visto.toStdString();
        kill(hijo, SIGKILL);
        waitpid(hijo, &estado, 0);
    }
    close(terminal);
    // The terminal shows both of its streams, and what was typed where it echoes.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, QString::fromUtf8(visto), QString()};
}

// Guards against a password cut at a NUL typed on the terminal (the text before it stored as the password, and
// success reported), and against the line ending of a file written on Windows kept in the password: the NUL is
// refused as from standard input (AgregarUsuarioRechazaLoQueLaEntradaNoAcepta), with nothing stored, and a "\r\n"
// ending is no part of it.
TEST_F(VeltaAdminTest, AgregarUsuarioRechazaElNuloYNoGuardaElFinDeLinea)
{
    const QStringList usuario
        = agrega({QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"), QStringLiteral("ANA")});
    const QString rechazo = QStringLiteral("velta-admin: La contraseña lleva caracteres de control");
    const QByteArray conNulo("ab\0cd\n", 6);
    const Salida terminal = veltaAdminEnTerminal(usuario, {conNulo, conNulo});
    EXPECT_EQ(terminal.codigo, 1);
    EXPECT_TRUE(terminal.errores.contains(rechazo)) << terminal.errores.toStdString();
    EXPECT_FALSE(conecta()->existe(QStringLiteral("SELECT 1 FROM Usuarios WHERE CveUsuario = 'ana'")));

    const Salida windows = veltaAdmin(usuario, "clave1\r\n");
    ASSERT_EQ(windows.codigo, 0) << windows.errores.toStdString();
    const QString guardada
        = conecta()->valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = 'ana'")).toString();
    EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("clave1"), guardada));
    EXPECT_FALSE(Contrasenias::verifica(QStringLiteral("clave1\r"), guardada));
}

} // namespace

// Runs a program in a home of its own, without a display or any velta.ini of this machine (but the one `config`
// names, when given, as $VELTA_CONFIG).
Salida ejecutaEnCasa(
    const QString &programa, const QStringList &argumentos, const QString &casa, const QString &config = {})
{
    QProcessEnvironment entorno;
    if (!config.isEmpty())
        entorno.insert(QStringLiteral("VELTA_CONFIG"), config);
    entorno.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    entorno.insert(QStringLiteral("HOME"), casa);
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess p;
    p.setProcessEnvironment(entorno);
    p.setWorkingDirectory(casa);
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForStarted());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError()),
        QString::fromUtf8(p.readAllStandardOutput())};
}

// Guards against commands that only report creating a database in the user's home, and a program that, without a
// display, dies with Qt's message and status 134: the version and the usage answer without a display and leave
// the home as it was; velta without a display says in Spanish what it needs and ends with status 1.
TEST(ProgramasEnLaTerminal, InformanSinPantallaYSinCrearNada)
{
    QTemporaryDir casa;
    const QString velta = QStringLiteral(VELTA_PROGRAMA);
    const QString admin = QStringLiteral(VELTA_ADMIN);
    struct Caso {
        QString programa;
        QStringList argumentos;
        int codigo;
        QString comienzo; // of standard output, or of standard error when the status is not 0
    };
    const std::vector<Caso> casos = {
        {velta, {QStringLiteral("--version")}, 0, QStringLiteral("VELTA " VELTA_VERSION "\n")},
        {velta, {QStringLiteral("--help")}, 0, QStringLiteral("uso: velta [--version | --help]\n")},
        {velta, {}, 1, QStringLiteral("velta: VELTA necesita una sesión gráfica")},
        {admin, {QStringLiteral("version")}, 0, QStringLiteral("VELTA " VELTA_VERSION ", esquema de base de datos ")},
        {admin, {QStringLiteral("help")}, 0, QStringLiteral("uso: velta-admin")},
        {admin, {QStringLiteral("--help")}, 0, QStringLiteral("uso: velta-admin")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE((QFileInfo(caso.programa).fileName() + u' ' + caso.argumentos.join(u' ')).toStdString());
        const Salida r = ejecutaEnCasa(caso.programa, caso.argumentos, casa.path());
        EXPECT_EQ(r.codigo, caso.codigo) << r.errores.toStdString();
        EXPECT_TRUE((caso.codigo == 0 ? r.salida : r.errores).startsWith(caso.comienzo))
            << r.salida.toStdString() << r.errores.toStdString();
        EXPECT_EQ(QDir(casa.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

// Guards against "version" refused to a clerk who may not read velta.ini (50003 instead of the program's version):
// the program's version, then why the database's is not told, status 0.
TEST(ProgramasEnLaTerminal, VersionSinConfiguracionLegibleDiceLaDelPrograma)
{
    QTemporaryDir casa;
    const QString ini = casa.filePath(QStringLiteral("etc/velta.ini"));
    const Salida r = ejecutaEnCasa(QStringLiteral(VELTA_ADMIN), {QStringLiteral("version")}, casa.path(), ini);
    EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
    EXPECT_EQ(r.salida,
        QStringLiteral("VELTA " VELTA_VERSION ", esquema de base de datos %1\n").arg(Esquema::versionDelPrograma()));
    EXPECT_EQ(r.errores,
        QStringLiteral("velta-admin: aviso: no se muestra la versión de la base de datos: No se puede leer el archivo"
                       " de configuración %1.\n")
            .arg(ini));
}

// Guards against an office locked out by its own gate panel having no way back in: open-access opens a closed
// gate, and writes the gate row when it is missing, leaving the notice as it was.
TEST_F(VeltaAdminTest, AbrirAccesoReabreLaCompuerta)
{
    auto c = conecta();
    c->ejecuta(QStringLiteral("UPDATE ConfiguracionAcceso SET Acceso = 0, Mensaje1 = 'Respaldo'"));
    ASSERT_EQ(veltaAdmin({QStringLiteral("--sqlite"), ruta(), QStringLiteral("open-access")}).codigo, 0);
    EXPECT_EQ(c->valor(QStringLiteral("SELECT Acceso FROM ConfiguracionAcceso")).toInt(), 1);
    EXPECT_EQ(c->valor(QStringLiteral("SELECT Mensaje1 FROM ConfiguracionAcceso")).toString(), "Respaldo");

    c->ejecuta(QStringLiteral("DELETE FROM ConfiguracionAcceso"));
    ASSERT_EQ(veltaAdmin({QStringLiteral("--sqlite"), ruta(), QStringLiteral("open-access")}).codigo, 0);
    EXPECT_EQ(c->valor(QStringLiteral("SELECT count(*) FROM ConfiguracionAcceso WHERE Acceso = 1")).toInt(), 1);
}

// Guards against an administrator told in wrapped server words ("la base de datos rechazó la operación [... error 5
// del servidor ...]") that a workstation holds the file: "init" while another connection holds the write lock
// says, as the program says it, that the database is busy, how long it waited, and that nothing was done.
TEST_F(VeltaAdminTest, InitConLaBaseOcupadaLoDiceEnPalabrasDelPrograma)
{
    constexpr int Limite = 30000; // the program's own
    auto estacion = conecta();
    estacion->iniciaTransaccion();
    estacion->ejecuta(QStringLiteral("UPDATE ConfiguracionAcceso SET Acceso = 0"));
    QElapsedTimer reloj;
    reloj.start();
    const Salida r = veltaAdmin(
        {QStringLiteral("--sqlite"), ruta(), QStringLiteral("init")}, {}, Limite + VigiaDeEspera::SinFinMs);
    EXPECT_TRUE(dentroDelLimite(reloj.elapsed(), Limite));
    estacion->deshaceTransaccion();
    EXPECT_EQ(r.codigo, 1);
    EXPECT_TRUE(r.errores.startsWith(QStringLiteral("velta-admin: La base de datos está ocupada. Otro programa o"
                                                    " estación de trabajo tiene bloqueada la base de datos %1;"
                                                    " se esperó 30 segundos a que la liberara. La orden no se"
                                                    " realizó")
                                         .arg(ruta())))
        << r.errores.toStdString();
    EXPECT_FALSE(r.errores.contains(QStringLiteral("rechazó"))) << r.errores.toStdString();
    EXPECT_FALSE(r.errores.contains(QStringLiteral("servidor"))) << r.errores.toStdString();
}

// Guards against a --config that blocks for ever (a pipe nobody writes to) or says nothing useful (a folder): it is
// refused at once, saying what the name is.
TEST(VeltaAdminConfiguracion, LaConfiguracionQueNoEsUnArchivoSeRechazaEnSeguida)
{
    QTemporaryDir carpeta;
    const QString tuberia = carpeta.filePath(QStringLiteral("velta.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(tuberia).constData(), 0600), 0);
    const struct {
        QString archivo;
        QString mensaje;
    } casos[] = {
        {tuberia, QStringLiteral("%1 no es un archivo de configuración: es una tubería").arg(tuberia)},
        {carpeta.path(), QStringLiteral("%1 no es un archivo de configuración: es una carpeta").arg(carpeta.path())},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.archivo.toStdString());
        for (const char *orden : {"init", "add-user"}) {
            QElapsedTimer reloj;
            reloj.start();
            const Salida r = veltaAdmin({QStringLiteral("--config"), caso.archivo, QLatin1String(orden)});
            EXPECT_LT(reloj.elapsed(), 15000); // a busy machine's start of the program, not a wait for the pipe
            EXPECT_EQ(r.codigo, 1);
            EXPECT_TRUE(r.errores.contains(caso.mensaje)) << r.errores.toStdString();
        }
    }
}

// Guards against an upgrade that a kill leaves half done or that leaves the administrator without a word: "init"
// says what it is doing and how far the indexing of the matters went, and killed in the middle of it leaves the
// file whole at its earlier version, which the next start upgrades.
TEST(VeltaAdminActualizacion, InterrumpidaDejaLaVersionAnteriorQueLaSiguienteCompleta)
{
    constexpr int Asuntos = 60000;
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("velta.sqlite"));
    {
        auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
        Esquema::actualizaHasta(*c, 10);
        cargaDatosMinimos(*c);
        c->ejecuta(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
                                  " INSERT INTO DetalleDelAsunto (Folio, Anio, CveAreaEnt, ResumenAsunto)"
                                  " SELECT printf('%05d', i), '2026', '001', 'Petición número ' || i FROM n"),
            {Asuntos});
        Esquema::actualizaHasta(*c, 11);
    }
    QProcess p;
    p.start(QStringLiteral(VELTA_ADMIN), {QStringLiteral("--sqlite"), ruta, QStringLiteral("init")});
    ASSERT_TRUE(p.waitForStarted());
    // Killed once the indexing has said its first part done, with two more to go.
    QStringList lineas;
    while (p.state() == QProcess::Running && (p.canReadLine() || p.waitForReadyRead(60000))) {
        while (p.canReadLine())
            lineas << QString::fromUtf8(p.readLine()).trimmed();
        if (!lineas.isEmpty() && lineas.last() == QStringLiteral("20000 de %1").arg(Asuntos)) {
            p.kill();
            break;
        }
    }
    p.waitForFinished();
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << lineas.join(u'\n').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral(
        "Actualizando la base de datos: número de cada asunto en el índice de texto de las búsquedas en SQLite")))
        << lineas.join(u'\n').toStdString();

    auto c = Conexion::abre(ConfiguracionBD::sqlite(ruta));
    EXPECT_EQ(Esquema::versionDeLaBase(*c), 11);
    EXPECT_EQ(c->valor(QStringLiteral("SELECT count(*) FROM DetalleDelAsunto")).toInt(), Asuntos);
    EXPECT_TRUE(c->existe(QStringLiteral("SELECT 1 FROM BusquedaAsunto WHERE BusquedaAsunto MATCH"
                                         " '\"numero 45678\"'")))
        << "the earlier version's index is not whole";
    EXPECT_EQ(Esquema::actualiza(*c), Esquema::versionDelPrograma() - 11);
    EXPECT_EQ(Esquema::versionDeLaBase(*c), Esquema::versionDelPrograma());
    Busqueda::Criterios criterios;
    criterios.CveAreaUsuario = QStringLiteral("001");
    criterios.CveAreaIntUsuario = QStringLiteral("000");
    criterios.operadores[Busqueda::Asunto] = Busqueda::Operador::Contenga;
    criterios.textos[Busqueda::Asunto] = QStringLiteral("NÚMERO 45678");
    QSqlQuery hallados = Busqueda::PorCriterios(*c, criterios);
    ASSERT_TRUE(hallados.next());
    EXPECT_EQ(hallados.value(Busqueda::Folio).toString(), QStringLiteral("45678"));
    EXPECT_FALSE(hallados.next());
}

namespace {

// A fresh database on either backend, reached by velta-admin through a velta.ini that only its owner reads: on
// PostgreSQL with the database owner's role, as the administrator runs it, while the program's workstations
// connect through estaciones.ini as the workstations' role.
class VeltaAdminEnAmbos : public PorMotor {
protected:
    void SetUp() override
    {
        PorMotor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        escribeIni(QStringLiteral("velta.ini"), base().configuracionDelDuenio());
        escribeIni(QStringLiteral("estaciones.ini"), base().configuracion());
    }
    void escribeIni(const QString &nombre, const ConfiguracionBD &b)
    {
        QFile ini(m_carpeta.filePath(nombre));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(b.motor == Motor::Sqlite ? QStringLiteral("[database]\ndriver=sqlite\npath=%1\n").arg(b.ruta).toUtf8()
                                           : QStringLiteral("[database]\ndriver=postgresql\nhost=%1\nport=%2\nname=%3\n"
                                                            "user=%4\npassword=%5\n")
                                                 .arg(b.servidor)
                                                 .arg(b.puerto)
                                                 .arg(b.nombre, b.usuario, b.contrasenia)
                                                 .toUtf8());
        ini.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    Salida admin(const QStringList &orden, const QByteArray &entrada = {})
    {
        return veltaAdmin(
            QStringList{QStringLiteral("--config"), m_carpeta.filePath(QStringLiteral("velta.ini"))} + orden, entrada);
    }
    // "init" as an office runs it: on PostgreSQL, granting the workstations' role.
    Salida inicia()
    {
        return admin(GetParam() == Motor::Postgres
                ? QStringList{QStringLiteral("init"), QStringLiteral("--desk-role"), BaseDePrueba::rolDeEstaciones()}
                : QStringList{QStringLiteral("init")});
    }
    // The settings a workstation's program reads.
    QString iniDeEstaciones() const { return m_carpeta.filePath(QStringLiteral("estaciones.ini")); }
    // Starts the program as a workstation does and logs the user in through the login window, opening no main
    // window: the start's outcome, which holds the session, and in `prompts` what it showed.
    Arranque::Resultado entra(const QString &usuario, const QString &contrasenia, ScriptedPrompts *&prompts)
    {
        prompts = new ScriptedPrompts;
        Arranque::Opciones opciones;
        opciones.esperaSplashMs = 0;
        opciones.alMostrarAcceso = [usuario, contrasenia](FrmAcceso &acceso) {
            QTimer::singleShot(0, &acceso, [&acceso, usuario, contrasenia] {
                tecleaYAcepta(acceso, usuario, contrasenia);
                // A refused login would wait for another try: leave, so that the test fails instead of hanging.
                if (acceso.isVisible())
                    QTest::mouseClick(acceso.findChild<Botones::BotonControl *>(QStringLiteral("CmdCerrar"))->boton(),
                        Qt::LeftButton);
            });
        };
        opciones.abreVentanaPrincipal = [](Sesion &, bool) {};
        return Arranque::Main(
            ConfiguracionBD::desdeArchivo(iniDeEstaciones()), std::unique_ptr<Prompts>(prompts), opciones);
    }
    // Every row of the tables the set-up writes, as text, in key order.
    QStringList filas()
    {
        QStringList r;
        QStringList tablas
            = {QStringLiteral("Anio"), QStringLiteral("ConfiguracionAcceso"), QStringLiteral("DatosEntidad")};
        for (const FilasDeTabla &t : FilasRequeridas::tablas())
            tablas << t.nombre;
        for (const QString &t : tablas) {
            QSqlQuery q = c().consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(t));
            while (q.next()) {
                QStringList valores;
                for (int i = 0; i < q.record().count(); ++i)
                    valores << q.value(i).toString();
                r << t + QLatin1Char(':') + valores.join(QLatin1Char('|'));
            }
        }
        return r;
    }
    int cuenta(const QString &tabla) { return c().valor(QStringLiteral("SELECT count(*) FROM %1").arg(tabla)).toInt(); }
    // The follow-up and matter statuses of folio 00001 of the year, captured by area 001: "follow-up/matter".
    QString estatusDelPrimerAsunto(const QString &anio)
    {
        const auto r
            = c().primerRegistro(QStringLiteral("SELECT CveEstatusSegui, CveEstatusAsunto FROM DetalleDelAsunto"
                                                " WHERE Folio = '00001' AND Anio = ? AND CveAreaEnt = '001'"),
                {anio});
        return r ? r->value(0).toString() + QLatin1Char('/') + r->value(1).toString() : QString();
    }

    QTemporaryDir m_carpeta;
};

// Guards against "init" overwriting what an office corrected, adding rows twice, or adding to the demo what it
// lacks: a second run leaves every row as it was, a corrected description included, and a run on the demo
// database adds nothing.
TEST_P(VeltaAdminEnAmbos, InitEscribeLoQueFaltaYNadaMas)
{
    const Salida primera = inicia();
    ASSERT_EQ(primera.codigo, 0) << primera.errores.toStdString();
    EXPECT_TRUE(primera.errores.isEmpty()) << primera.errores.toStdString();
    for (const FilasDeTabla &t : FilasRequeridas::tablas())
        for (const QVariantList &fila : t.filas)
            EXPECT_TRUE(c().existe(
                QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(t.nombre, t.columnas.at(t.columnasClave - 1)),
                {fila.at(t.columnasClave - 1)}))
                << t.nombre.toStdString() << " " << fila.at(0).toString().toStdString();
    c().ejecuta(QStringLiteral("UPDATE InstruccionAsunto SET Descripcion = 'PARA SU ATENCIÓN INMEDIATA'"
                               " WHERE CveInstruccionAsunto = 'C'"));
    const QStringList antes = filas();
    const Salida segunda = inicia();
    ASSERT_EQ(segunda.codigo, 0) << segunda.errores.toStdString();
    EXPECT_TRUE(segunda.salida.contains(QStringLiteral("0 migraciones aplicadas, 0 filas requeridas agregadas")))
        << segunda.salida.toStdString();
    EXPECT_EQ(filas(), antes);

    BaseDePrueba demo(GetParam());
    demo.conectaConEsquema();
    {
        auto d = demo.conecta();
        DatosDemo::carga(*d);
    }
    QFile ini(m_carpeta.filePath(QStringLiteral("velta.ini")));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray texto = ini.readAll();
    ini.close();
    const ConfiguracionBD &b = base().configuracion();
    const ConfiguracionBD &bd = demo.configuracion();
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(QByteArray(texto).replace(b.motor == Motor::Sqlite ? b.ruta.toUtf8() : ("name=" + b.nombre.toUtf8()),
        b.motor == Motor::Sqlite ? bd.ruta.toUtf8() : ("name=" + bd.nombre.toUtf8())));
    ini.close();
    const Salida sobreDemo = inicia();
    ASSERT_EQ(sobreDemo.codigo, 0) << sobreDemo.errores.toStdString();
    EXPECT_TRUE(sobreDemo.salida.contains(QStringLiteral(", 0 filas requeridas agregadas")))
        << sobreDemo.salida.toStdString();
}

// Guards against workstations or administrators preparing one new database at the same time and all but one
// failing on a raw error: they wait for each other, and each finds what the one before made.
TEST_P(VeltaAdminEnAmbos, VariosInitALaVez)
{
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int i = 0; i < 4; ++i) {
        procesos.push_back(std::make_unique<QProcess>());
        procesos.back()->start(QStringLiteral(VELTA_ADMIN),
            {QStringLiteral("--config"), m_carpeta.filePath(QStringLiteral("velta.ini")), QStringLiteral("init")});
    }
    for (auto &p : procesos) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    EXPECT_EQ(
        c().valor(QStringLiteral("SELECT max(Version) FROM VersionEsquema")).toInt(), Esquema::versionDelPrograma());
}

// Guards against a first user refused with a raw constraint error, a half-written area, and an area that cannot
// capture: each refusal names what is missing and the command that adds it, and writes nothing.
TEST_P(VeltaAdminEnAmbos, AreaYUsuarioNombranLoQueFalta)
{
    ASSERT_EQ(inicia().codigo, 0);
    struct Caso {
        const char *porque;
        QStringList orden;
        QString mensaje; // part of the refusal; empty when the command succeeds
    };
    const QStringList usuario = {QStringLiteral("add-user"), QStringLiteral("ana"), QStringLiteral("001"),
        QStringLiteral("rol01"), QStringLiteral("ANA LÓPEZ")};
    const std::vector<Caso> casos = {
        {"no area yet", usuario, QStringLiteral("el área 001 no existe; agréguela primero con: velta-admin --config")},
        {"a key that is no number", {QStringLiteral("add-area"), QStringLiteral("A1"), QStringLiteral("X")},
            QStringLiteral("debe tener de uno a tres dígitos")},
        {"the area", {QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("DIRECCIÓN DE EDUCACIÓN BÁSICA")},
            {}},
        {"the same area again", {QStringLiteral("add-area"), QStringLiteral("001"), QStringLiteral("OTRA")},
            QStringLiteral("El área 001 ya existe.")},
        {"a role nobody added",
            {QStringLiteral("add-user"), QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol09"),
                QStringLiteral("ANA")},
            QStringLiteral("el rol rol09 no existe")},
        {"the user", usuario, {}},
        {"the same user again", usuario, QStringLiteral("el usuario ana ya existe")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        const int areas = cuenta(QStringLiteral("Areas"));
        const int usuarios = cuenta(QStringLiteral("Usuarios"));
        const Salida r = admin(caso.orden, "secreta1\n");
        if (caso.mensaje.isEmpty()) {
            EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
            EXPECT_EQ(r.salida.count(QLatin1Char('\n')), 1) << r.salida.toStdString();
        } else {
            EXPECT_NE(r.codigo, 0);
            EXPECT_TRUE(r.errores.contains(caso.mensaje)) << r.errores.toStdString();
            EXPECT_EQ(cuenta(QStringLiteral("Areas")), areas);
            EXPECT_EQ(cuenta(QStringLiteral("Usuarios")), usuarios);
        }
    }
    const auto area = c().primerRegistro(QStringLiteral("SELECT Iniciales, FolioInicial, RegsARecuperar, TipoArea FROM"
                                                        " Areas WHERE CveArea = '001'"));
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(area->value(0).toString(), "DEB");
    EXPECT_EQ(area->value(1).toString(), "00001");
    EXPECT_EQ(area->value(2).toInt(), 50);
    EXPECT_EQ(area->value(3).toString(), "NORMAL");
    EXPECT_TRUE(c().existe(QStringLiteral("SELECT 1 FROM AreasInternas WHERE CveArea = '001' AND CveAreaInt = '000'"
                                          " AND Nombre = 'Jefatura'")));
    EXPECT_TRUE(Contrasenias::verifica(QStringLiteral("secreta1"),
        c().valor(QStringLiteral("SELECT Clave FROM Usuarios WHERE CveUsuario = 'ana'")).toString()));
}

// Guards against a schema made or changed, or an administrator added, through a workstation's velta.ini (any clerk
// who reads it could, since the workstations' role writes every row the screens write, users included): every
// writing command run with the workstations' role is refused in Spanish, naming the owner's file, before it asks
// for anything or writes anything; on a new office's database too.
TEST_P(VeltaAdminEnAmbos, LasEstacionesNoEscribenConVeltaAdmin)
{
    if (GetParam() == Motor::Sqlite)
        GTEST_SKIP() << "a SQLite file has no roles";
    ASSERT_EQ(inicia().codigo, 0);
    ASSERT_EQ(admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR")}).codigo, 0);
    const QStringList ordenes[] = {
        {QStringLiteral("init")},
        {QStringLiteral("init"), QStringLiteral("--desk-role"), BaseDePrueba::rolDeEstaciones()},
        {QStringLiteral("demo")},
        {QStringLiteral("open-access")},
        {QStringLiteral("add-area"), QStringLiteral("2"), QStringLiteral("OTRA")},
        {QStringLiteral("set-head"), QStringLiteral("1"), QStringLiteral("INTRUSO")},
        {QStringLiteral("set-internal-areas"), QStringLiteral("1"), QStringLiteral("on")},
        {QStringLiteral("set-entity"), QStringLiteral("INTRUSA"), QStringLiteral("INTRUSO"), QStringLiteral("INTRUSO")},
        {QStringLiteral("add-user"), QStringLiteral("intruso"), QStringLiteral("001"), QStringLiteral("rol01"),
            QStringLiteral("INTRUSO")},
        {QStringLiteral("grant"), QStringLiteral("rol05"), QStringLiteral("MnuCapturaAsunto")},
        {QStringLiteral("revoke"), QStringLiteral("rol05"), QStringLiteral("MnuSeguimientoConsulta")},
    };
    c().ejecuta(QStringLiteral("UPDATE ConfiguracionAcceso SET Acceso = 0"));
    const QStringList antes = filas();
    const int opciones = cuenta(QStringLiteral("Rol_Opcion"));
    for (const QStringList &orden : ordenes) {
        SCOPED_TRACE(orden.join(u' ').toStdString());
        const Salida r = veltaAdmin(QStringList{QStringLiteral("--config"), iniDeEstaciones()} + orden, "intrusa1\n");
        EXPECT_EQ(r.codigo, 1);
        EXPECT_TRUE(r.errores.startsWith(QStringLiteral("velta-admin: el rol %1 no es el dueño de la base de datos %2"
                                                        " (lo es %3), y %4 solo se ejecuta con el dueño")
                                             .arg(BaseDePrueba::rolDeEstaciones(), base().configuracion().nombre,
                                                 base().configuracionDelDuenio().usuario, orden.first())))
            << r.errores.toStdString();
        EXPECT_TRUE(r.errores.contains(
            QStringLiteral("(velta-admin --config /root/velta-owner.ini %1 ...)").arg(orden.first())))
            << r.errores.toStdString();
        EXPECT_FALSE(r.errores.contains(QStringLiteral("contraseña"))) << r.errores.toStdString();
        EXPECT_EQ(filas(), antes);
        EXPECT_EQ(cuenta(QStringLiteral("Usuarios")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("Areas")), 1);
        EXPECT_EQ(cuenta(QStringLiteral("Rol_Opcion")), opciones);
        EXPECT_EQ(
            c().valor(QStringLiteral("SELECT NomResponsable FROM AreasInternas WHERE CveArea = '001'")).toString(),
            QString());
        EXPECT_EQ(c().valor(QStringLiteral("SELECT Habilitado FROM OpcionesArea WHERE CveArea = '001'")).toInt(), 0);
    }
    // The commands that only read still run.
    EXPECT_EQ(veltaAdmin({QStringLiteral("--config"), iniDeEstaciones(), QStringLiteral("version")}).codigo, 0);

    BaseDePrueba nueva(Motor::Postgres);
    escribeIni(QStringLiteral("nueva.ini"), nueva.configuracion());
    const Salida estacion = veltaAdmin(
        {QStringLiteral("--config"), m_carpeta.filePath(QStringLiteral("nueva.ini")), QStringLiteral("init")});
    EXPECT_EQ(estacion.codigo, 1);
    EXPECT_TRUE(estacion.errores.contains(QStringLiteral("no es el dueño de la base de datos")))
        << estacion.errores.toStdString();
    EXPECT_EQ(Esquema::versionDeLaBase(*nueva.conecta()), 0);
}

// Guards against a workstation told "base de datos 0" when its role may not read the tables (an "init" run without
// --desk-role), and an upgrade hint that leaves the workstations' role without the upgrade's grants: "version" says
// that the role has no access and the command that gives it, and on an older schema names the workstations' role
// the grants record, with the owner's file, whichever file it runs with.
TEST_P(VeltaAdminEnAmbos, VersionDiceElAccesoYElRolDeLasEstaciones)
{
    if (GetParam() == Motor::Sqlite)
        GTEST_SKIP() << "a SQLite file has no roles";
    ASSERT_EQ(inicia().codigo, 0);
    const int programa = Esquema::versionDelPrograma();
    {
        auto superusuario = base().conectaComoSuperusuario();
        const QString rol = QStringLiteral("velta_prueba_sinpermisos_%1").arg(QCoreApplication::applicationPid());
        superusuario->ejecuta(QStringLiteral("CREATE ROLE %1 LOGIN").arg(rol));
        const auto borra = qScopeGuard([&] { superusuario->ejecuta(QStringLiteral("DROP ROLE %1").arg(rol)); });
        ConfiguracionBD sinPermisos = base().configuracion();
        sinPermisos.usuario = rol;
        escribeIni(QStringLiteral("sinpermisos.ini"), sinPermisos);
        const Salida r = veltaAdmin({QStringLiteral("--config"), m_carpeta.filePath(QStringLiteral("sinpermisos.ini")),
            QStringLiteral("version")});
        EXPECT_EQ(r.codigo, 1);
        EXPECT_FALSE(r.salida.contains(QStringLiteral("base de datos 0"))) << r.salida.toStdString();
        EXPECT_TRUE(r.errores.contains(QStringLiteral("El rol %1 no tiene acceso a las tablas de la base de datos %2")
                                           .arg(rol, base().configuracion().nombre)))
            << r.errores.toStdString();
        EXPECT_TRUE(r.errores.contains(
            QStringLiteral("\"velta-admin --config /root/velta-owner.ini init --desk-role %1\"").arg(rol)))
            << r.errores.toStdString();
    }

    duenio().ejecuta(QStringLiteral("DELETE FROM VersionEsquema WHERE Version = ?"), {programa});
    const QString duenioIni = m_carpeta.filePath(QStringLiteral("velta.ini"));
    for (const auto &[ini, archivo] :
        {std::pair(iniDeEstaciones(), QStringLiteral("/root/velta-owner.ini")), std::pair(duenioIni, duenioIni)}) {
        SCOPED_TRACE(ini.toStdString());
        const Salida r = veltaAdmin({QStringLiteral("--config"), ini, QStringLiteral("version")});
        EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
        EXPECT_TRUE(r.salida.endsWith(QStringLiteral(
            "\nbase de datos %1, programa %2: actualícela con velta-admin --config %3 init --desk-role %4\n")
                                          .arg(programa - 1)
                                          .arg(programa)
                                          .arg(archivo, BaseDePrueba::rolDeEstaciones())))
            << r.salida.toStdString();
    }
}

// Guards against a first hint that, followed as it stands, leaves every workstation without the tables: on a
// database without schema, whose grants record no workstations' role, "version" with the owner's file asks for the
// role after --desk-role and says which it is, and with a workstation's file names that workstation's role.
TEST_P(VeltaAdminEnAmbos, VersionDeUnaBaseNuevaPideElRolDeLasEstaciones)
{
    if (GetParam() == Motor::Sqlite)
        GTEST_SKIP() << "a SQLite file has no roles";
    const int programa = Esquema::versionDelPrograma();
    BaseDePrueba nueva(Motor::Postgres);
    escribeIni(QStringLiteral("nueva-duenio.ini"), nueva.configuracionDelDuenio());
    escribeIni(QStringLiteral("nueva-estaciones.ini"), nueva.configuracion());
    const QString duenioIni = m_carpeta.filePath(QStringLiteral("nueva-duenio.ini"));
    for (const auto &[ini, orden] : {
             std::pair(duenioIni,
                 QStringLiteral("velta-admin --config %1 init --desk-role ROL, donde ROL es el rol de PostgreSQL con"
                                " que se conectan las estaciones de trabajo (velta_desk si se creó como indica la"
                                " sección \"Preparar el servidor de PostgreSQL\" de la guía de la oficina"
                                " (/usr/share/doc/velta/guia-de-la-oficina.md.gz)), que solo lee y escribe filas")
                     .arg(duenioIni)),
             std::pair(m_carpeta.filePath(QStringLiteral("nueva-estaciones.ini")),
                 QStringLiteral("velta-admin --config /root/velta-owner.ini init --desk-role %1")
                     .arg(BaseDePrueba::rolDeEstaciones())),
         }) {
        SCOPED_TRACE(ini.toStdString());
        const Salida r = veltaAdmin({QStringLiteral("--config"), ini, QStringLiteral("version")});
        EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
        EXPECT_TRUE(r.salida.endsWith(
            QStringLiteral("\nbase de datos 0, programa %1: actualícela con %2\n").arg(programa).arg(orden)))
            << r.salida.toStdString();
    }
    // The hint followed, the role filled in: the workstations read the tables.
    const Salida init = veltaAdmin({QStringLiteral("--config"), duenioIni, QStringLiteral("init"),
        QStringLiteral("--desk-role"), BaseDePrueba::rolDeEstaciones()});
    ASSERT_EQ(init.codigo, 0) << init.errores.toStdString();
    EXPECT_EQ(Esquema::versionDeLaBase(*nueva.conecta()), programa);
}

// Guards against settings stored for the office's database or roles (a clerk's ALTER ROLE ... SET, say) that nobody
// sees: "version" lists those of the database, and those of each role of the office in it and in every database,
// each with the server's command that clears them, and no other role's; once cleared, it says none.
TEST_P(VeltaAdminEnAmbos, VersionDiceLosAjustesGuardados)
{
    if (GetParam() == Motor::Sqlite)
        GTEST_SKIP() << "a SQLite file has no roles";
    ASSERT_EQ(inicia().codigo, 0);
    const QString nombre = base().configuracion().nombre;
    const auto version = [&] { return admin({QStringLiteral("version")}); };
    EXPECT_FALSE(version().salida.contains(QStringLiteral("ajustes guardados")));

    auto superusuario = base().conectaComoSuperusuario();
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // A second workstations' role of this office (one the tests share keeps its settings for every test), and a
    // role of the server that is none of the office's.
    const QString rol = QStringLiteral("velta_prueba_ajustes_") + pid;
    const QString ajeno = QStringLiteral("velta_prueba_ajeno_") + pid;
    superusuario->ejecuta(QStringLiteral("CREATE ROLE %1 LOGIN").arg(rol));
    superusuario->ejecuta(QStringLiteral("CREATE ROLE %1 LOGIN").arg(ajeno));
    const auto borra = qScopeGuard([&] {
        for (const QString &r : {rol, ajeno}) {
            superusuario->ejecuta(QStringLiteral("DROP OWNED BY %1").arg(r));
            superusuario->ejecuta(QStringLiteral("DROP ROLE %1").arg(r));
        }
    });
    ASSERT_EQ(admin({QStringLiteral("init"), QStringLiteral("--desk-role"), rol}).codigo, 0);
    {
        ConfiguracionBD config = base().configuracion();
        config.usuario = rol;
        auto estacion = Conexion::abre(config);
        estacion->ejecuta(QStringLiteral("ALTER ROLE CURRENT_USER SET synchronous_commit = off"));
        estacion->ejecuta(
            QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" SET transform_null_equals = on").arg(nombre));
        estacion->ejecuta(
            QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" SET enable_indexscan = off").arg(nombre));
        config.usuario = ajeno;
        Conexion::abre(config)->ejecuta(
            QStringLiteral("ALTER ROLE CURRENT_USER IN DATABASE \"%1\" SET work_mem = '1MB'").arg(nombre));
    }
    duenio().ejecuta(QStringLiteral("ALTER DATABASE \"%1\" SET synchronous_commit = local").arg(nombre));

    const Salida r = version();
    EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
    const QString otros = QStringLiteral(" (o uno a uno, con RESET y su nombre en lugar de RESET ALL)\n");
    const QString quita = QStringLiteral("    se quitan con: runuser -u postgres -- psql -c 'ALTER %1 RESET ALL'");
    EXPECT_TRUE(r.salida.endsWith(
        QStringLiteral(
            "\najustes guardados en el servidor que reciben las sesiones de la base de datos %1 (cada sesión"
            " de VELTA fija al empezar los ajustes de los que dependen lo que guarda y lo que lee; revise los"
            " demás, que pueden hacerla más lenta, y quite los que nadie puso a propósito):\n")
            .arg(nombre)
        + QStringLiteral("  de la base de datos %1: synchronous_commit=local\n").arg(nombre)
        + quita.arg(QStringLiteral("DATABASE \"%1\"").arg(nombre)) + otros
        + QStringLiteral("  del rol %1 en la base de datos %2: transform_null_equals=on, enable_indexscan=off\n")
              .arg(rol, nombre)
        + quita.arg(QStringLiteral("ROLE \"%1\" IN DATABASE \"%2\"").arg(rol, nombre)) + otros
        + QStringLiteral("  del rol %1 en todas las bases de datos: synchronous_commit=off\n").arg(rol)
        + quita.arg(QStringLiteral("ROLE \"%1\"").arg(rol)) + otros))
        << r.salida.toStdString();
    EXPECT_FALSE(r.salida.contains(ajeno)) << r.salida.toStdString();

    // Each command, as the server's superuser runs it, clears its line.
    static const QRegularExpression orden(QStringLiteral("psql -c '([^']+)'"));
    for (auto m = orden.globalMatch(r.salida); m.hasNext();)
        superusuario->ejecuta(m.next().captured(1));
    EXPECT_FALSE(version().salida.contains(QStringLiteral("ajustes guardados")));
}

// Guards against users stored that could never log in, and refusals in raw English from the server (one backend
// cutting or taking what the other refuses): each value the login or the users' table cannot take is refused in
// Spanish, naming the limit, before anything is written.
TEST_P(VeltaAdminEnAmbos, AgregarUsuarioRechazaLoQueLaEntradaNoAcepta)
{
    ASSERT_EQ(inicia().codigo, 0);
    ASSERT_EQ(admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR")}).codigo, 0);
    struct Caso {
        const char *porque;
        QString clave;
        QString nombre;
        QByteArray contrasenia;
        QString mensaje;
        QString alias = {};
    };
    const QString nombre = QStringLiteral("ANA LÓPEZ");
    const std::vector<Caso> casos = {
        {"an empty key", QString(), nombre, "clave1\n", QStringLiteral("Falta la clave del usuario.")},
        {"a key of 11 characters", QStringLiteral("abcdefghijk"), nombre, "clave1\n",
            QStringLiteral("La clave del usuario tiene 11 caracteres; la pantalla de entrada acepta 10 como máximo.")},
        {"a key of 10,000 characters", QString(10000, QLatin1Char('a')), nombre, "clave1\n",
            QStringLiteral("La clave del usuario tiene 10000 caracteres; la pantalla de entrada acepta 10")},
        {"a key with a blank", QStringLiteral("ana lopez"), nombre, "clave1\n",
            QStringLiteral("La clave del usuario \"ana lopez\" lleva espacios en blanco")},
        {"a key with a line break", QStringLiteral("ana\nx"), nombre, "clave1\n",
            QStringLiteral("La clave del usuario lleva caracteres de control")},
        {"a name of 10,000 characters", QStringLiteral("ana"), QString(10000, QLatin1Char('N')), "clave1\n",
            QStringLiteral("El nombre del usuario tiene 10000 caracteres; caben 50 como máximo.")},
        {"a name of 51 characters", QStringLiteral("ana"), QString(51, QLatin1Char('N')), "clave1\n",
            QStringLiteral("El nombre del usuario tiene 51 caracteres; caben 50 como máximo.")},
        {"a name with a tab", QStringLiteral("ana"), QStringLiteral("ANA\tLÓPEZ"), "clave1\n",
            QStringLiteral("El nombre del usuario lleva caracteres de control")},
        {"an alias of 16 characters", QStringLiteral("ana"), nombre, "clave1\n",
            QStringLiteral("El alias del usuario tiene 16 caracteres; caben 15 como máximo."),
            QString(16, QLatin1Char('A'))},
        {"an empty password", QStringLiteral("ana"), nombre, "\n", QStringLiteral("Falta la contraseña.")},
        {"a password of 11 characters", QStringLiteral("ana"), nombre, "abcdefghijk\n",
            QStringLiteral("La contraseña tiene 11 caracteres; la pantalla de entrada acepta 10 como máximo.")},
        {"a password with an escape", QStringLiteral("ana"), nombre,
            "ab\x1b"
            "cd\n",
            QStringLiteral("La contraseña lleva caracteres de control")},
        {"a password with a NUL", QStringLiteral("ana"), nombre, QByteArray("ab\0cd\n", 6),
            QStringLiteral("La contraseña lleva caracteres de control")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        QStringList orden
            = {QStringLiteral("add-user"), caso.clave, QStringLiteral("001"), QStringLiteral("rol01"), caso.nombre};
        if (!caso.alias.isEmpty())
            orden << QStringLiteral("--alias") << caso.alias;
        const Salida r = admin(orden, caso.contrasenia);
        EXPECT_EQ(r.codigo, 1);
        EXPECT_TRUE(r.errores.startsWith(QStringLiteral("velta-admin: ") + caso.mensaje)) << r.errores.toStdString();
        EXPECT_FALSE(r.errores.contains(QLatin1String("ERROR"))) << r.errores.toStdString();
        EXPECT_EQ(cuenta(QStringLiteral("Usuarios")), 0);
    }
}

// Guards against a duplicate refused in raw English when two administrators add the same key at once (the check
// and the insert apart): four at once, one user added, three told in Spanish that it exists.
TEST_P(VeltaAdminEnAmbos, AgregarElMismoUsuarioALaVezSeRechazaEnEspaniol)
{
    ASSERT_EQ(inicia().codigo, 0);
    ASSERT_EQ(admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR")}).codigo, 0);
    std::vector<std::unique_ptr<QProcess>> procesos;
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(VELTA_ADMIN),
            {QStringLiteral("--config"), m_carpeta.filePath(QStringLiteral("velta.ini")), QStringLiteral("add-user"),
                QStringLiteral("ana"), QStringLiteral("001"), QStringLiteral("rol01"), QStringLiteral("ANA LÓPEZ")});
        ASSERT_TRUE(p->waitForStarted());
        p->write("clave-" + QByteArray::number(i) + "\n");
        p->closeWriteChannel();
        procesos.push_back(std::move(p));
    }
    int agregados = 0;
    for (auto &p : procesos) {
        ASSERT_TRUE(p->waitForFinished(60000));
        const QString errores = QString::fromUtf8(p->readAllStandardError());
        if (p->exitCode() == 0)
            ++agregados;
        else
            EXPECT_EQ(errores, QStringLiteral("velta-admin: el usuario ana ya existe\n"));
    }
    EXPECT_EQ(agregados, 1);
    EXPECT_EQ(cuenta(QStringLiteral("Usuarios")), 1);
}

// Guards against a velta.ini that every local user can read going unnoticed: it holds the database password
// (a SQLite file's has none to give away).
TEST_P(VeltaAdminEnAmbos, AvisaSiTodosPuedenLeerLaConfiguracion)
{
    QFile ini(m_carpeta.filePath(QStringLiteral("velta.ini")));
    if (GetParam() == Motor::Postgres && base().configuracion().contrasenia.isEmpty()) {
        // The test server asks for none.
        ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
        const QByteArray texto = ini.readAll().replace("password=\n", "password=secreta\n");
        ini.resize(0);
        ini.write(texto);
        ini.close();
    }
    const Salida privada = inicia();
    EXPECT_FALSE(privada.errores.contains(QStringLiteral("aviso"))) << privada.errores.toStdString();
    ini.setPermissions(ini.permissions() | QFileDevice::ReadOther);
    QFile::setPermissions(m_carpeta.path(), QFile::permissions(m_carpeta.path()) | QFileDevice::ExeOther);
    const Salida abierta = admin({QStringLiteral("version")});
    EXPECT_EQ(abierta.codigo, 0);
    EXPECT_EQ(
        abierta.errores.contains(QStringLiteral("aviso: cualquier usuario local puede leer %1").arg(ini.fileName())),
        GetParam() == Motor::Postgres)
        << abierta.errores.toStdString();
    // The advice the program gives too (ArranqueTest): the clerks' group and mode 640, never a mode alone, which
    // would lock out the clerks of a file root owns.
    if (GetParam() == Motor::Postgres) {
        EXPECT_TRUE(abierta.errores.endsWith(QStringLiteral(": chgrp velta %1 && chmod 640 %1\n").arg(ini.fileName())))
            << abierta.errores.toStdString();
    }
}

// The office's guide, as the project ships it.
QString textoDeLaGuia();

// Guards against an office of release 1.0, whose workstations hold the owner's settings, left without a way to the
// workstations' role, and a workstation connected as the owner saying nothing: from a database at schema 14 and a
// workstation's file naming the owner, the guide's steps ("Pasar la oficina al rol de las estaciones") run with
// velta-admin; the workstation says once at start that it connects as the owner, and works without a word once
// its file names the workstations' role. "version" tells the database's schema beside the program's at each step,
// and changes nothing (the SQLite file stays byte for byte as it was).
TEST_P(VeltaAdminEnAmbos, UnaOficinaDeLaVersionUnoPasaAlRolDeLasEstaciones)
{
    const bool postgres = GetParam() == Motor::Postgres;
    const int programa = Esquema::versionDelPrograma();
    BaseDePrueba oficina(GetParam());
    {
        auto duenio = oficina.conectaComoDuenio();
        Esquema::actualizaHasta(*duenio, 14);
        cargaUsuariosDeAcceso(*duenio);
    }
    // Release 1.0's workstation file names the owner; the administrator's own file (step 2) holds the same.
    escribeIni(QStringLiteral("estacion.ini"), oficina.configuracionDelDuenio());
    escribeIni(QStringLiteral("duenio.ini"), oficina.configuracionDelDuenio());
    const QString estacion = m_carpeta.filePath(QStringLiteral("estacion.ini"));
    const QString duenio = m_carpeta.filePath(QStringLiteral("duenio.ini"));
    const auto version = [&](const QString &ini) {
        return veltaAdmin({QStringLiteral("--config"), ini, QStringLiteral("version")});
    };
    const auto contenido = [&] {
        QFile f(oficina.configuracion().ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto arranca = [&](ScriptedPrompts *prompts, const QString &usuario, Sesion **sesion) {
        Arranque::Opciones opciones;
        opciones.esperaSplashMs = 0;
        opciones.alMostrarAcceso = [usuario](FrmAcceso &acceso) {
            QTimer::singleShot(0, &acceso, [&acceso, usuario] {
                if (!usuario.isEmpty())
                    tecleaYAcepta(acceso, usuario, QStringLiteral("secreta1"));
                if (acceso.isVisible())
                    QTest::mouseClick(acceso.findChild<Botones::BotonControl *>(QStringLiteral("CmdCerrar"))->boton(),
                        Qt::LeftButton);
            });
        };
        opciones.abreVentanaPrincipal = [sesion](Sesion &s, bool) { *sesion = &s; };
        return Arranque::Main(ConfiguracionBD::desdeArchivo(estacion), std::unique_ptr<Prompts>(prompts), opciones);
    };

    // Before the upgrade: "version" says init is due, and reads without writing; the new release refuses to work.
    const auto archivos
        = [&] { return QFileInfo(oficina.configuracion().ruta).dir().entryList(QDir::Files | QDir::Hidden); };
    const QByteArray antes = contenido();
    const QStringList archivosAntes = archivos();
    const Salida vieja = version(duenio);
    EXPECT_EQ(vieja.codigo, 0) << vieja.errores.toStdString();
    // No grant records a workstations' role yet: on PostgreSQL the command asks for it.
    EXPECT_TRUE(
        vieja.salida.endsWith(QStringLiteral("\nbase de datos 14, programa %1: actualícela con velta-admin"
                                             " --config %2 init%3\n")
                                  .arg(programa)
                                  .arg(duenio,
                                      postgres ? QStringLiteral(" --desk-role ROL, donde ROL es el rol de"
                                                                " PostgreSQL con que se conectan las estaciones"
                                                                " de trabajo (velta_desk si se creó como indica"
                                                                " la sección \"Preparar el servidor de"
                                                                " PostgreSQL\" de la guía de la oficina"
                                                                " (/usr/share/doc/velta/guia-de-la-oficina.md.gz)),"
                                                                " que solo lee y escribe filas")
                                               : QString())))
        << vieja.salida.toStdString();
    EXPECT_EQ(Esquema::versionDeLaBase(*oficina.conectaComoDuenio()), 14);
    if (!postgres) {
        EXPECT_EQ(contenido(), antes);
        EXPECT_EQ(archivos(), archivosAntes);
    }
    // (A SQLite file is upgraded by the program itself as it opens it.)
    if (postgres) {
        auto *prompts = new ScriptedPrompts;
        Sesion *sesion = nullptr;
        // The result owns the prompts: kept while they are read.
        const Arranque::Resultado r = arranca(prompts, {}, &sesion);
        EXPECT_EQ(r.desenlace, Arranque::Desenlace::ErrorDeConexion);
        EXPECT_TRUE(prompts->ultimo().texto.contains(QStringLiteral("tiene la versión 14 del esquema")))
            << prompts->ultimo().texto.toStdString();
    }

    // Step 3 (the workstations' role of step 1 is the test cluster's): the upgrade and the grants.
    const Salida init = veltaAdmin(QStringList{QStringLiteral("--config"), duenio, QStringLiteral("init")}
        + (postgres ? QStringList{QStringLiteral("--desk-role"), BaseDePrueba::rolDeEstaciones()} : QStringList{}));
    ASSERT_EQ(init.codigo, 0) << init.errores.toStdString();
    const QString alDia = QStringLiteral("\nbase de datos %1, programa %1\n").arg(programa);
    EXPECT_TRUE(version(duenio).salida.endsWith(alDia)) << version(duenio).salida.toStdString();

    // The workstation still connects as the owner: it says so once, naming the file and the guide's section, and
    // goes on to the login.
    {
        auto *prompts = new ScriptedPrompts;
        Sesion *sesion = nullptr;
        const Arranque::Resultado r = arranca(prompts, {}, &sesion);
        EXPECT_EQ(r.desenlace, Arranque::Desenlace::AccesoAbandonado) << prompts->textos().join('|').toStdString();
        if (postgres) {
            ASSERT_EQ(prompts->mostrados().size(), 1u) << prompts->textos().join('|').toStdString();
            EXPECT_EQ(prompts->ultimo().texto,
                QStringLiteral("Esta estación se conecta a la base de datos con el rol %1, que puede cambiar y borrar"
                               " sus tablas, y su contraseña está en el archivo de configuración %2. Las estaciones"
                               " deben conectarse con el rol de las estaciones, que solo lee y escribe filas. Pida a"
                               " la persona responsable del sistema que siga la sección \"Pasar la oficina al rol"
                               " de las estaciones\" de la guía de la oficina"
                               " (/usr/share/doc/velta/guia-de-la-oficina.md.gz).")
                    .arg(oficina.configuracionDelDuenio().usuario, estacion));
            EXPECT_EQ(prompts->ultimo().icono, Prompts::Icono::Advertencia);
            EXPECT_TRUE(textoDeLaGuia().contains(QStringLiteral("\n## Pasar la oficina al rol de las estaciones\n")));
        } else {
            EXPECT_TRUE(prompts->vacio()) << prompts->textos().join('|').toStdString();
        }
    }

    // Step 4: the workstation's file names the workstations' role; it starts without a word, and stores a matter.
    // (Step 5, the owner's new password, is tried by hand: the tests' server checks no password.)
    escribeIni(QStringLiteral("estacion.ini"), oficina.configuracion());
    EXPECT_TRUE(version(estacion).salida.endsWith(alDia)) << version(estacion).salida.toStdString();
    auto *prompts = new ScriptedPrompts;
    Sesion *sesion = nullptr;
    const Arranque::Resultado r = arranca(prompts, QStringLiteral("Ana"), &sesion);
    ASSERT_EQ(r.desenlace, Arranque::Desenlace::SesionIniciada) << prompts->textos().join('|').toStdString();
    EXPECT_TRUE(prompts->vacio()) << prompts->textos().join('|').toStdString();
    ASSERT_NE(sesion, nullptr);
    EXPECT_EQ(sesion->conexion().configuracion().usuario, oficina.configuracion().usuario);
    const QString folio = TKMIDetalleDelAsunto(sesion->conexion(), asuntoDePrueba());
    EXPECT_TRUE(sesion->conexion().existe(
        QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = ? AND CveAreaEnt = '001'"), {folio}));
}

// Guards against a new office that cannot work without the demo data: on a database made only by velta-admin (init,
// set-entity, add-area, add-user) and the officials an office enters in its catalog, the new administrator logs in
// through the login screen with no warning and the entity's names, captures a matter, routes it to an internal area
// and prints its routing sheet, then accepts, responds and concludes it.
TEST_P(VeltaAdminEnAmbos, OficinaNuevaTrabajaSinDatosDeDemostracion)
{
    ASSERT_EQ(inicia().codigo, 0);
    const Salida entidad = admin({QStringLiteral("set-entity"), QStringLiteral("Secretaría de Educación"),
        QStringLiteral("LUCÍA MÉNDEZ"), QStringLiteral("JORGE RAMÍREZ")});
    ASSERT_EQ(entidad.codigo, 0) << entidad.errores.toStdString();
    const Salida area = admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR")});
    ASSERT_EQ(area.codigo, 0) << area.errores.toStdString();
    const Salida usuario = admin({QStringLiteral("add-user"), QStringLiteral("lucia"), QStringLiteral("001"),
                                     QStringLiteral("rol01"), QStringLiteral("LUCÍA MÉNDEZ")},
        "clave-1\n");
    ASSERT_EQ(usuario.codigo, 0) << usuario.errores.toStdString();
    // The officials catalog's screens are tested on their own; the office enters its first official there.
    for (const char *sql : {"INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'OFICIAL MAYOR')",
             "INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('001', 'SECRETARÍA DE EDUCACIÓN')",
             "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
             "Activo, CveMunicipio, CveLocalidad) VALUES ('001', 'LUCÍA MÉNDEZ', '001', '001', '001', 'M', '', 'SI', "
             "'087',"
             " '0001')"})
        c().ejecuta(QString::fromUtf8(sql));

    // The login, as the program starts.
    ScriptedPrompts *prompts = nullptr;
    Arranque::Resultado arranque = entra(QStringLiteral("lucia"), QStringLiteral("clave-1"), prompts);
    ASSERT_EQ(arranque.desenlace, Arranque::Desenlace::SesionIniciada) << prompts->textos().join('|').toStdString();
    Sesion *sesion = arranque.sesion.get();
    ASSERT_NE(sesion, nullptr);
    EXPECT_EQ(sesion->ClaveRol, QStringLiteral("rol01"));
    // The entity's names are entered: the login reads them and warns of nothing.
    EXPECT_TRUE(prompts->vacio()) << prompts->textos().join('|').toStdString();
    EXPECT_EQ(sesion->NombreEntidad, QStringLiteral("SECRETARÍA DE EDUCACIÓN"));
    EXPECT_EQ(sesion->NombreTitularEnt, QStringLiteral("LUCÍA MÉNDEZ"));
    EXPECT_EQ(sesion->NombreSecretarioTit, QStringLiteral("JORGE RAMÍREZ"));
    EXPECT_FALSE(sesion->AreaHabilitada);
    const QString anio = QString::number(QDate::currentDate().year());
    auto boton = [](QWidget *forma, const char *nombre) {
        auto *b = forma->findChild<Botones::BotonControl *>(QLatin1String(nombre));
        EXPECT_TRUE(b && b->isVisible() && b->isEnabled()) << nombre;
        if (b)
            b->boton()->click();
    };
    auto estatus = [&] { return estatusDelPrimerAsunto(anio); };

    // Capture: the clerk stores the next folio with the placeholders the required rows give.
    {
        FrmRegistro captura(*sesion);
        captura.show();
        prompts->responde(Prompts::Respuesta::Si);
        QTest::mouseClick(captura.findChild<QToolButton *>(QStringLiteral("CmdRegVacio")), Qt::LeftButton);
        EXPECT_EQ(captura.findChild<QLabel *>(QStringLiteral("LblMensajeAUsuario"))->text(),
            QStringLiteral("Los datos se almacenaron correctamente. <<ULTIMO FOLIO ALMACENADO: 00001>>"));
    }
    EXPECT_EQ(estatus(), QStringLiteral("PARATURNAR/CAPTURADO"));
    prompts->limpia();

    // Routing to the official, with the area's head office as the internal area that attends it, and its routing
    // sheet printed to the screen.
    QStringList hojas;
    sesion->vistaPreviaDeReportes = [&](Reportes::Reporte &r, QWidget *) {
        for (const QSqlRecord &f : r.filas())
            hojas << f.value(QStringLiteral("Folio")).toString() + QLatin1Char('/')
                    + f.value(QStringLiteral("Anio")).toString();
    };
    auto muestraEnTurno = [&](FrmTurnarAsunto &turno) {
        turno.show();
        turno.DatosCapturaInicial()->AsignaFolioAControl(QStringLiteral("00001"));
        turno.DatosCapturaInicial()->AsignaAnioACombo(anio);
        QTest::mouseClick(turno.findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);
        // The clerk goes on to the agreement's tab.
        eligePestania(turno.findChild<QTabWidget *>(QStringLiteral("SSTTurnarAsunto")), 1);
    };
    {
        FrmTurnarAsunto turno(*sesion);
        muestraEnTurno(turno);
        EXPECT_EQ(turno.findChild<CmbClaveDescrip *>(QStringLiteral("CmbInstruccionAsunto"))->Text(),
            QStringLiteral("C Para su atención y/o resolución"));
        EXPECT_EQ(turno.findChild<CmbClaveDescrip *>(QStringLiteral("CmbPrioridadAsunto"))->Text(),
            QStringLiteral("1 Normal"));
        auto *internas = turno.findChild<QListWidget *>(QStringLiteral("LstAreasInternas"));
        ASSERT_EQ(internas->count(), 1);
        EXPECT_EQ(internas->item(0)->text(), QStringLiteral("Jefatura"));
        // The clerk ticks it: a click on the row, then the space bar.
        QTest::mouseClick(
            internas->viewport(), Qt::LeftButton, {}, internas->visualItemRect(internas->item(0)).center());
        QTest::keyClick(internas, Qt::Key_Space);
        ASSERT_EQ(internas->item(0)->checkState(), Qt::Checked);
        boton(&turno, "CmdGuardar");
        EXPECT_TRUE(prompts->vacio()) << prompts->textos().join('|').toStdString();
        prompts->responde(Prompts::Respuesta::No);
        boton(&turno, "CmdImprimir");
        EXPECT_TRUE(prompts->sinRespuestasPendientes());
        prompts->limpia();
    }
    EXPECT_EQ(hojas, QStringList{QStringLiteral("00001/") + anio});
    EXPECT_EQ(estatus(), QStringLiteral("TURNADOA/ENTRAMITE"));

    // Acceptance, response and conclusion by the receiving area.
    {
        FrmSeguimientoAsunto seguimiento(*sesion);
        seguimiento.show();
        auto *panel = seguimiento.findChild<DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial"));
        panel->AsignaFolioAControl(QStringLiteral("00001"));
        panel->AsignaAnioACombo(anio);
        QTest::mouseClick(seguimiento.findChild<QPushButton *>(QStringLiteral("CmdRecuperaDatos")), Qt::LeftButton);
        aceptaRespondeYConcluye(seguimiento, *prompts, anio, estatus);
    }
}

// Guards against a refusal that writes part of what it was given, speaks English, shows a menu's "&", or names
// nothing the technician can use: each new command's refusal names what is valid, and nothing is written (the entity's
// row a first set-entity wrote included).
TEST_P(VeltaAdminEnAmbos, TitularYOpcionesRechazanSinEscribirNada)
{
    ASSERT_EQ(inicia().codigo, 0);
    ASSERT_EQ(admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR")}).codigo, 0);
    const QString largo = QString(61, QLatin1Char('N'));
    const QString menuProcesos = QStringLiteral("  MnuProcesos (menú Procesos): MnuCapturaAsunto MnuTurnarAsunto"
                                                " MnuRegistrarAsunto MnuModificarDatosDeAsunto MnuModificaDatosAsunto"
                                                " MnuAdjuntarArchivo\n");
    struct Caso {
        const char *porque;
        QStringList orden;
        QStringList mensajes; // parts of the refusal, in order
        int codigo = 1;
    };
    const std::vector<Caso> casos = {
        {"an area that does not exist", {QStringLiteral("set-head"), QStringLiteral("9"), QStringLiteral("ANA")},
            {QStringLiteral("velta-admin: El área 009 no existe.\n")}},
        {"a head without a name", {QStringLiteral("set-head"), QStringLiteral("1"), QStringLiteral("  ")},
            {QStringLiteral("Falta el nombre del titular del área 001.")}},
        {"a head no official's name can match", {QStringLiteral("set-head"), QStringLiteral("001"), largo},
            {QStringLiteral("El nombre del titular debe tener a lo más 60 caracteres")}},
        {"a new area whose head no official's name can match",
            {QStringLiteral("add-area"), QStringLiteral("2"), QStringLiteral("OTRA"), QStringLiteral("--head"), largo},
            {QStringLiteral("El nombre del titular debe tener a lo más 60 caracteres")}},
        {"set-head without the name", {QStringLiteral("set-head"), QStringLiteral("1")},
            {QStringLiteral("uso: velta-admin"), QStringLiteral("set-head CLAVE_DE_AREA")}, 2},
        {"a role that does not exist",
            {QStringLiteral("grant"), QStringLiteral("rol09"), QStringLiteral("MnuCapturaAsunto")},
            {QStringLiteral("El rol \"rol09\" no existe. Los roles son: rol01, rol02, rol03, rol04, rol05, rol06.")}},
        {"a role key in other letter case",
            {QStringLiteral("revoke"), QStringLiteral("ROL03"), QStringLiteral("MnuCapturaAsunto")},
            {QStringLiteral("El rol \"ROL03\" no existe.")}},
        {"a good option among unknown ones (a caption, a misspelt name)",
            {QStringLiteral("grant"), QStringLiteral("rol03"), QStringLiteral("MnuCapturaAsunto"),
                QStringLiteral("Procesos"), QStringLiteral("MnuTurnarasunto")},
            {QStringLiteral("Las opciones \"Procesos\", \"MnuTurnarasunto\" no existen. Las opciones del menú son:\n"
                            "  MnuCatalogos (menú Catálogos): MnuLugarDeRecepcion"),
                menuProcesos, QStringLiteral("  MnuInterrogacion (menú ?): MnuAcercaDe MnuComentario\n")}},
        {"an option to take away that does not exist",
            {QStringLiteral("revoke"), QStringLiteral("rol03"), QStringLiteral("MnuNada")},
            {QStringLiteral("La opción \"MnuNada\" no existe."), menuProcesos}},
        {"grant without options", {QStringLiteral("grant"), QStringLiteral("rol03")},
            {QStringLiteral("grant ROL OPCION...")}, 2},
        {"a head's name with a line break",
            {QStringLiteral("set-head"), QStringLiteral("1"), QStringLiteral("ANA\nLÓPEZ")},
            {QStringLiteral("El nombre del titular lleva caracteres de control")}},
        {"an area's name with a tab",
            {QStringLiteral("add-area"), QStringLiteral("3"), QStringLiteral("OFICINA\tCENTRAL")},
            {QStringLiteral("El nombre y las iniciales del área no pueden llevar caracteres de control")}},
        {"internal areas of an area that does not exist",
            {QStringLiteral("set-internal-areas"), QStringLiteral("9"), QStringLiteral("on")},
            {QStringLiteral("velta-admin: El área 009 no existe.\n")}},
        {"internal areas neither on nor off",
            {QStringLiteral("set-internal-areas"), QStringLiteral("1"), QStringLiteral("si")},
            {QStringLiteral("velta-admin: \"si\" no es on ni off: set-internal-areas CLAVE_DE_AREA on|off\n")}},
        {"set-internal-areas without on or off", {QStringLiteral("set-internal-areas"), QStringLiteral("1")},
            {QStringLiteral("uso: velta-admin"), QStringLiteral("set-internal-areas CLAVE_DE_AREA on|off")}, 2},
        {"an entity without a name",
            {QStringLiteral("set-entity"), QStringLiteral("  "), QStringLiteral("ANA"), QStringLiteral("LUIS")},
            {QStringLiteral("velta-admin: Falta el nombre de la entidad.\n")}},
        {"a secretary without a name",
            {QStringLiteral("set-entity"), QStringLiteral("SEP"), QStringLiteral("ANA"), QString()},
            {QStringLiteral("velta-admin: Falta el nombre del secretario del titular.\n")}},
        {"an entity's name longer than its box",
            {QStringLiteral("set-entity"), largo, QStringLiteral("ANA"), QStringLiteral("LUIS")},
            {QStringLiteral("El nombre de la entidad debe tener a lo más 60 caracteres, como en la pantalla de"
                            " preferencias; tiene 61.")}},
        {"a head's name longer than its box",
            {QStringLiteral("set-entity"), QStringLiteral("SEP"), QString(51, QChar(u'Ñ')), QStringLiteral("LUIS")},
            {QStringLiteral("El nombre del titular de la entidad debe tener a lo más 50 caracteres")}},
        {"a secretary's name with a line break",
            {QStringLiteral("set-entity"), QStringLiteral("SEP"), QStringLiteral("ANA"), QStringLiteral("LUIS\nPÉREZ")},
            {QStringLiteral("El nombre del secretario del titular lleva caracteres de control")}},
        {"set-entity without the secretary",
            {QStringLiteral("set-entity"), QStringLiteral("SEP"), QStringLiteral("ANA")},
            {QStringLiteral("uso: velta-admin"), QStringLiteral("set-entity \"NOMBRE DE LA ENTIDAD\"")}, 2},
    };
    const QStringList tablas = {QStringLiteral("Areas"), QStringLiteral("AreasInternas"), QStringLiteral("Rol_Opcion"),
        QStringLiteral("OpcionesArea"), QStringLiteral("DatosEntidad")};
    const auto contenido = [&] {
        QStringList r;
        for (const QString &t : tablas) {
            QSqlQuery q = c().consulta(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(t));
            while (q.next())
                r << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|')
                        + q.value(q.record().count() - 1).toString();
        }
        return r;
    };
    ASSERT_EQ(
        admin({QStringLiteral("set-entity"), QStringLiteral("SEP"), QStringLiteral("ANA"), QStringLiteral("LUIS")})
            .codigo,
        0);
    const QStringList antes = contenido();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.porque);
        const Salida r = admin(caso.orden);
        EXPECT_EQ(r.codigo, caso.codigo);
        EXPECT_TRUE(r.salida.isEmpty()) << r.salida.toStdString();
        qsizetype desde = 0;
        for (const QString &m : caso.mensajes) {
            const qsizetype en = r.errores.indexOf(m, desde);
            EXPECT_GE(en, 0) << "missing: " << m.toStdString() << "\nin: " << r.errores.toStdString();
            desde = std::max(desde, en);
        }
        EXPECT_FALSE(r.errores.contains(QLatin1Char('&'))) << r.errores.toStdString();
        EXPECT_EQ(contenido(), antes);
    }
}

// Guards against routing "Por Area" refusing an area whose head was set: add-area --head and set-head write the
// head office's responsible name (set-head also on an area made on the screen, whose head office is created), and
// each warns exactly when routing by area would find no official of that area with that name.
TEST_P(VeltaAdminEnAmbos, TitularDelAreaAvisaSiFaltaElFuncionario)
{
    ASSERT_EQ(inicia().codigo, 0);
    const Salida nueva = admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR"),
        QStringLiteral("--head"), QStringLiteral("  LUCÍA MÉNDEZ ")});
    ASSERT_EQ(nueva.codigo, 0) << nueva.errores.toStdString();
    EXPECT_TRUE(nueva.salida.contains(QStringLiteral("titular \"LUCÍA MÉNDEZ\""))) << nueva.salida.toStdString();
    EXPECT_EQ(nueva.errores,
        QStringLiteral("velta-admin: aviso: ningún funcionario del área 001 se llama \"LUCÍA MÉNDEZ\" todavía. El turno"
                       " \"Por Area\" a esta área lo necesita: agréguelo con ese nombre exacto en Catálogos >"
                       " Funcionarios, con el área 001.\n"));
    // An area made on the areas screen before its head office, and the official the office entered for area 002.
    for (const char *sql :
        {"INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, FolioInicial) "
         "VALUES ('002', 'DIRECCIÓN DE EDUCACIÓN BÁSICA', '', '', 'NORMAL',"
         " 'DEB', 50, '00001')",
            "INSERT INTO Cargos (CveCargo, Descripcion) VALUES ('001', 'DIRECTOR')",
            "INSERT INTO Dependencias (CveDependencia, Nombre) VALUES ('001', 'SECRETARÍA DE EDUCACIÓN')",
            "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, Correo, "
            "Activo, CveMunicipio, CveLocalidad) VALUES ('001', 'JORGE RAMÍREZ', '002', '001', '001', 'H', '', 'SI', "
            "'087',"
            " '0001')"})
        c().ejecuta(QString::fromUtf8(sql));
    const struct {
        const char *porque;
        const char *area;
        const char *titular;
        const char *salida;
        bool aviso;
    } casos[] = {
        {"the screen's area, no head office yet", "2", "MARTA SOTO",
            "el titular del área 002 es \"MARTA SOTO\"; se creó su jefatura 000\n", true},
        {"changed to its official's name", "002", "JORGE RAMÍREZ",
            "el titular del área 002 es \"JORGE RAMÍREZ\" (antes \"MARTA SOTO\")\n", false},
        {"the name of another area's official", "1", "JORGE RAMÍREZ",
            "el titular del área 001 es \"JORGE RAMÍREZ\" (antes \"LUCÍA MÉNDEZ\")\n", true},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.porque);
        const QString area = QString::fromLatin1(caso.area).rightJustified(3, QLatin1Char('0'));
        const Salida r
            = admin({QStringLiteral("set-head"), QString::fromLatin1(caso.area), QString::fromUtf8(caso.titular)});
        EXPECT_EQ(r.codigo, 0);
        EXPECT_EQ(r.salida, QString::fromUtf8(caso.salida));
        EXPECT_EQ(r.errores.contains(QStringLiteral("aviso: ningún funcionario del área %1 se llama \"%2\" todavía")
                                         .arg(area, QString::fromUtf8(caso.titular))),
            caso.aviso)
            << r.errores.toStdString();
        EXPECT_EQ(c().valor(QStringLiteral("SELECT NomResponsable FROM AreasInternas WHERE CveArea = ? AND"
                                           " CveAreaInt = '000'"),
                         {area})
                      .toString(),
            QString::fromUtf8(caso.titular));
        // What routing by area finds.
        EXPECT_EQ(TKMSObtenerDatosDeTurnoXCveDeArea(c(), area).has_value(), !caso.aviso);
    }
}

// Guards against an office that can enter the entity's names only with SQL: set-entity writes the one row the login
// reads (the entity's name in capitals, as its screen turns typed letters; names trimmed; a name as long as its box,
// accented letters included, stored whole), says what it wrote, and run again corrects that row, saying what it held;
// help names the command.
TEST_P(VeltaAdminEnAmbos, DatosDeLaEntidadSeAnotanYSeCorrigen)
{
    ASSERT_EQ(inicia().codigo, 0);
    EXPECT_TRUE(admin({QStringLiteral("help")})
                    .salida.contains(QStringLiteral("  set-entity \"NOMBRE DE LA ENTIDAD\" \"NOMBRE DEL TITULAR\""
                                                    " \"NOMBRE DEL SECRETARIO\"\n")));
    const QString entidad60 = QStringLiteral("SECRETARÍA DE EDUCACIÓN PÚBLICA DEL ESTADO").leftJustified(60, u'Ñ');
    const QString titular50 = QStringLiteral("Mtra. María José Núñez").leftJustified(50, u'é');
    const struct {
        const char *porque;
        QStringList nombres;
        QString salida;
        QStringList guardados; // entity, head, secretary
    } casos[] = {
        {"the first names",
            {QStringLiteral(" secretaría de educación "), QStringLiteral(" Mtra. Núñez "),
                QStringLiteral("Lic. O'Ruiz")},
            QStringLiteral("datos de la entidad anotados: entidad \"SECRETARÍA DE EDUCACIÓN\", titular \"Mtra. Núñez\","
                           " secretario \"Lic. O'Ruiz\"; cada usuario los tiene desde su siguiente entrada a VELTA\n"),
            {QStringLiteral("SECRETARÍA DE EDUCACIÓN"), QStringLiteral("Mtra. Núñez"), QStringLiteral("Lic. O'Ruiz")}},
        {"corrected, each as long as its box", {entidad60, titular50, titular50},
            QStringLiteral("datos de la entidad corregidos: entidad \"%1\", titular \"%2\", secretario \"%2\" (antes"
                           " \"SECRETARÍA DE EDUCACIÓN\", \"Mtra. Núñez\", \"Lic. O'Ruiz\"); cada usuario los tiene"
                           " desde su siguiente entrada a VELTA\n")
                .arg(entidad60, titular50),
            {entidad60, titular50, titular50}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.porque);
        const Salida r = admin(QStringList{QStringLiteral("set-entity")} + caso.nombres);
        EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
        EXPECT_EQ(r.salida, caso.salida);
        EXPECT_TRUE(r.errores.isEmpty()) << r.errores.toStdString();
        EXPECT_EQ(cuenta(QStringLiteral("DatosEntidad")), 1);
        // As the login reads them.
        const std::optional<QRVSDatosEntidadResultado> leidos = QRVSDatosEntidad(c());
        ASSERT_TRUE(leidos.has_value());
        EXPECT_EQ((QStringList{leidos->NombreEntidad, leidos->NombreTitularEnt, leidos->NombreSecretarioTit}),
            caso.guardados);
    }
}

// Guards against an office that works with internal areas switching them on only with SQL: set-internal-areas writes
// the area's option (also for an area made on the areas screen, which has no option row), says whether it changed,
// and the next login of the area's users works by internal areas, or no longer does; help names the command.
TEST_P(VeltaAdminEnAmbos, AreasInternasSeActivanYDesactivan)
{
    ASSERT_EQ(inicia().codigo, 0);
    EXPECT_TRUE(
        admin({QStringLiteral("help")}).salida.contains(QStringLiteral("  set-internal-areas CLAVE_DE_AREA on|off\n")));
    ASSERT_EQ(admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR")}).codigo, 0);
    ASSERT_EQ(
        admin({QStringLiteral("set-entity"), QStringLiteral("SEP"), QStringLiteral("ANA"), QStringLiteral("LUIS")})
            .codigo,
        0);
    ASSERT_EQ(admin({QStringLiteral("add-user"), QStringLiteral("lucia"), QStringLiteral("1"), QStringLiteral("rol01"),
                        QStringLiteral("LUCÍA MÉNDEZ")},
                  "clave-1\n")
                  .codigo,
        0);
    // An area made on the areas screen, without an option row.
    c().ejecuta(QStringLiteral("INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales,"
                               " RegsARecuperar, FolioInicial) VALUES ('002', 'DIRECCIÓN', '', '', 'NORMAL', 'D', 50,"
                               " '00001')"));
    // What the login of area 001's user reads.
    const auto alEntrar = [&]() -> std::optional<bool> {
        ScriptedPrompts *prompts = nullptr;
        const Arranque::Resultado arranque = entra(QStringLiteral("lucia"), QStringLiteral("clave-1"), prompts);
        EXPECT_TRUE(prompts->vacio()) << prompts->textos().join('|').toStdString();
        if (arranque.desenlace != Arranque::Desenlace::SesionIniciada || !arranque.sesion)
            return std::nullopt;
        return arranque.sesion->AreaHabilitada;
    };
    EXPECT_EQ(alEntrar(), false);
    const QString despues
        = QStringLiteral(" con áreas internas; sus usuarios lo ven desde su siguiente entrada a VELTA\n");
    const QString igual = QStringLiteral(" con áreas internas; nada cambió\n");
    const struct {
        const char *area, *valor;
        QString salida;
    } casos[] = {
        {"1", "on", QStringLiteral("el área 001 trabaja ahora") + despues},
        {"001", "on", QStringLiteral("el área 001 ya trabajaba") + igual},
        {"2", "on", QStringLiteral("el área 002 trabaja ahora") + despues},
        {"1", "off", QStringLiteral("el área 001 ya no trabaja") + despues},
        {"1", "off", QStringLiteral("el área 001 ya no trabajaba") + igual},
        {"1", "on", QStringLiteral("el área 001 trabaja ahora") + despues},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(std::string(caso.area) + " " + caso.valor);
        const Salida r = admin(
            {QStringLiteral("set-internal-areas"), QString::fromLatin1(caso.area), QString::fromLatin1(caso.valor)});
        EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
        EXPECT_EQ(r.salida, caso.salida);
        const QString area = QString::fromLatin1(caso.area).rightJustified(3, u'0');
        EXPECT_EQ(TKMSOpcionesGralesPorArea(c(), {area}).Habilitado, QByteArray(caso.valor) == "on");
        EXPECT_EQ(c().valor(QStringLiteral("SELECT count(*) FROM OpcionesArea WHERE CveArea = ?"), {area}).toInt(), 1);
        if (area == QLatin1String("001") && r.salida.endsWith(despues)) {
            EXPECT_EQ(alEntrar(), QByteArray(caso.valor) == "on");
        }
    }
}

// Guards against grants that leave a menu's items out of reach (their title not granted) and against a grant
// line that hides what changed: each item brings its title once, what the role had is said apart, and revoke takes
// away only what it names.
TEST_P(VeltaAdminEnAmbos, OtorgarIncluyeElTituloDelMenu)
{
    ASSERT_EQ(inicia().codigo, 0);
    const struct {
        QStringList orden;
        const char *linea;
        QStringList opciones; // what rol03 holds afterwards
    } casos[] = {
        {{QStringLiteral("grant"), QStringLiteral("rol03"), QStringLiteral("MnuCapturaAsunto"),
             QStringLiteral("MnuTurnarAsunto"), QStringLiteral("MnuCapturaAsunto")},
            "rol rol03: se otorgó MnuCapturaAsunto, MnuTurnarAsunto y el título de su menú MnuProcesos\n",
            {QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuProcesos"), QStringLiteral("MnuTurnarAsunto")}},
        {{QStringLiteral("grant"), QStringLiteral("rol03"), QStringLiteral("MnuTurnarAsunto"),
             QStringLiteral("MnuReportesFrecuentes"), QStringLiteral("MnuAreas")},
            "rol rol03: se otorgó MnuReportesFrecuentes, MnuAreas y los títulos de sus menús MnuReportes, MnuCatalogos;"
            " ya tenía MnuTurnarAsunto\n",
            {QStringLiteral("MnuAreas"), QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuCatalogos"),
                QStringLiteral("MnuProcesos"), QStringLiteral("MnuReportes"), QStringLiteral("MnuReportesFrecuentes"),
                QStringLiteral("MnuTurnarAsunto")}},
        {{QStringLiteral("revoke"), QStringLiteral("rol03"), QStringLiteral("MnuTurnarAsunto"),
             QStringLiteral("MnuAreas"), QStringLiteral("MnuSalir")},
            "rol rol03: se retiró MnuTurnarAsunto, MnuAreas; no tenía MnuSalir\n",
            {QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuCatalogos"), QStringLiteral("MnuProcesos"),
                QStringLiteral("MnuReportes"), QStringLiteral("MnuReportesFrecuentes")}},
        {{QStringLiteral("grant"), QStringLiteral("rol03"), QStringLiteral("MnuProcesos")},
            "rol rol03: ya tenía MnuProcesos\n",
            {QStringLiteral("MnuCapturaAsunto"), QStringLiteral("MnuCatalogos"), QStringLiteral("MnuProcesos"),
                QStringLiteral("MnuReportes"), QStringLiteral("MnuReportesFrecuentes")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.orden.join(QLatin1Char(' ')).toStdString());
        const Salida r = admin(caso.orden);
        EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
        EXPECT_EQ(r.salida, QString::fromUtf8(caso.linea));
        QStringList tiene;
        QSqlQuery q
            = c().consulta(QStringLiteral("SELECT Menu FROM Rol_Opcion WHERE ClaveRol = 'rol03' ORDER BY Menu"));
        while (q.next())
            tiene << q.value(0).toString();
        EXPECT_EQ(tiene, caso.opciones);
    }
    EXPECT_FALSE(c().existe(QStringLiteral("SELECT 1 FROM Rol_Opcion WHERE ClaveRol <> 'rol03'")));
}

// One row of the guide's table of an office's roles: the grant line, and the screens as "Menu › Item".
struct RolDeLaGuia {
    QString rol;
    QStringList concesion; // the arguments after "velta-admin"; empty for the administrator
    QStringList pantallas; // menu item names
};

// The name of the menu bar's item a reader finds under the title and caption ("Procesos", "Capturar Asunto"), as
// the menu shows them; empty when there is none.
QString elementoDelMenu(const QString &titulo, const QString &caption)
{
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos()) {
        const QString nombre = QLatin1String(e.nombre);
        if (e.tipo != MenuPrincipal::Tipo::Elemento || MenuPrincipal::textoDe(e) != caption)
            continue;
        for (const MenuPrincipal::Elemento &t : MenuPrincipal::elementos())
            if (QLatin1String(t.nombre) == MenuPrincipal::tituloDe(nombre) && MenuPrincipal::textoDe(t) == titulo)
                return nombre;
    }
    return {};
}

// A document of the repository, as the project ships it.
QString textoDe(const char *ruta)
{
    QFile documento(QStringLiteral(VELTA_SOURCE "/") + QLatin1String(ruta));
    EXPECT_TRUE(documento.open(QIODevice::ReadOnly)) << ruta;
    return QString::fromUtf8(documento.readAll());
}

QString textoDeLaGuia()
{
    return textoDe("docs/guia-de-la-oficina.md");
}

// "Title › Item" in double quotes, as the documents name a menu item.
const QRegularExpression ItemNombrado(QStringLiteral("\"([^\"›]+) › ([^\"]+)\""));

// The guide's roles, read from the guide itself so that the table and what is tried never part.
std::vector<RolDeLaGuia> rolesDeLaGuia()
{
    std::vector<RolDeLaGuia> roles;
    const QRegularExpression fila(QStringLiteral(R"(^\s*\| (rol\d\d) \| [^|]+ \| ([^|]+) \| ([^|]+) \|$)"));
    for (const QString &linea : textoDeLaGuia().split(u'\n')) {
        const auto m = fila.match(linea);
        if (!m.hasMatch())
            continue;
        RolDeLaGuia r{m.captured(1), {}, {}};
        const QString concesion = m.captured(2).trimmed();
        if (concesion.startsWith(QLatin1String("`velta-admin ")))
            r.concesion = concesion.mid(13).chopped(1).split(u' ');
        for (auto p = ItemNombrado.globalMatch(m.captured(3)); p.hasNext();) {
            const auto q = p.next();
            r.pantallas << elementoDelMenu(q.captured(1), q.captured(2));
        }
        roles.push_back(r);
    }
    return roles;
}

// Guards against the guide's folder step leaving what an earlier release made inside the folders to the clerk who
// made it (release 1.0: folders "ana:ana 755", files 644): its commands, run as it gives them on a copy of such
// folders, leave every folder the clerks' group's with mode 2770 and every file readable and writable by the group.
TEST(GuiaDeLaOficina, LasCarpetasDeUnaVersionAnteriorQuedanDelGrupo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the guide's commands run as root";
    QTemporaryDir raiz;
    const QString srv = raiz.filePath(QStringLiteral("srv"));
    const QString grupo = QStringLiteral("users"); // stands for the clerks' group
    const QString anterior = srv + QStringLiteral("/adjuntos/2025/001/00001");
    ASSERT_TRUE(QDir().mkpath(anterior));
    ASSERT_TRUE(QDir().mkpath(srv + QStringLiteral("/reportes/viejos")));
    for (const QString &archivo : {anterior + QStringLiteral("/oficio.pdf"),
             srv
                 + QStringLiteral("/reportes/viejos/"
                                  "lista.pdf")}) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(ejecutaEnCasa(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"),
                      QStringLiteral("chown -R nobody:nogroup %1 && find %1 -type d -exec chmod 755 {} + && find %1"
                                     " -type f -exec chmod 644 {} +")
                          .arg(srv)},
                  raiz.path())
                  .codigo,
        0);

    // The guide's lines that name the folders, with the test's folder and group.
    QStringList ordenes;
    for (const QString &linea : textoDeLaGuia().split(u'\n'))
        if (linea.contains(QStringLiteral("/srv/velta/reportes /srv/velta/adjuntos")))
            ordenes << linea.section(QStringLiteral(" #"), 0, 0)
                           .replace(QStringLiteral("/srv/velta"), srv)
                           .replace(QStringLiteral(" velta "), u' ' + grupo + u' ');
    ASSERT_EQ(ordenes.size(), 4) << ordenes.join(u'\n').toStdString();
    const Salida r = ejecutaEnCasa(QStringLiteral("/bin/sh"),
        {QStringLiteral("-e"), QStringLiteral("-c"), ordenes.join(QStringLiteral("\n"))}, raiz.path());
    ASSERT_EQ(r.codigo, 0) << r.errores.toStdString() << ordenes.join(u'\n').toStdString();

    struct stat grupoDe { };
    for (const QString &carpeta : {QStringLiteral("reportes"), QStringLiteral("adjuntos")}) {
        ASSERT_EQ(::stat(QFile::encodeName(srv + u'/' + carpeta).constData(), &grupoDe), 0);
        const gid_t clerks = grupoDe.st_gid;
        for (QDirIterator it(srv + u'/' + carpeta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                 QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString ruta = it.next();
            SCOPED_TRACE(ruta.toStdString());
            struct stat s { };
            ASSERT_EQ(::stat(QFile::encodeName(ruta).constData(), &s), 0);
            EXPECT_EQ(s.st_gid, clerks);
            if (S_ISDIR(s.st_mode))
                EXPECT_EQ(s.st_mode & 07777, 02770u);
            else
                EXPECT_EQ(s.st_mode & 0060, 0060u);
        }
    }
}

// Guards against a document that sends a reader to a menu item by a caption the menu does not show ("Captura de
// Asunto" for "Capturar Asunto"): every "Title › Item" the README or the office's guide names, and every item the
// README quotes with its access key, is on the menu bar as the menu shows it.
TEST(Documentos, NombranLosMenusComoElMenu)
{
    int nombrados = 0;
    for (const char *documento : {"README.md", "docs/guia-de-la-oficina.md"}) {
        SCOPED_TRACE(documento);
        for (auto p = ItemNombrado.globalMatch(textoDe(documento)); p.hasNext(); ++nombrados) {
            const auto q = p.next();
            EXPECT_FALSE(elementoDelMenu(q.captured(1), q.captured(2)).isEmpty())
                << "not on the menu bar: " << q.captured(0).toStdString();
        }
    }
    EXPECT_GT(nombrados, 10);
    const QString readme = textoDe("README.md");
    QStringList captions;
    for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos())
        captions << QString::fromUtf8(e.caption);
    for (const char *caption : {"&Capturar Asunto", "&Turnar Asunto", "&Seguimiento del Asunto", "Segu&imiento",
             "Modificar Datos del Se&guimiento", "&Modificar Datos del Asunto", "&Reestablecer Asunto",
             "Recor&datorio De Folios", "A&djuntar Archivo(s)", "&Preferencias", "&Configuración", "&Catálogos",
             "&Administrar", "&Reportes"}) {
        EXPECT_TRUE(readme.contains(QLatin1Char('"') + QString::fromUtf8(caption) + QLatin1Char('"'))) << caption;
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
    }
}

// Guards against a guide whose grants leave a role without a screen it needs, or with more than it needs, and
// against a screen whose statements the workstations' role may not run: on the office of the set-up (velta-admin
// only, no demo data), each role of the guide's table gets its grant line, a user of it logs in through the login
// window as a workstation does, finds exactly its screens enabled among the menu's items, and opens each of them
// without a message.
TEST_P(VeltaAdminEnAmbos, LosRolesDeLaGuiaAbrenSusPantallas)
{
    const std::vector<RolDeLaGuia> roles = rolesDeLaGuia();
    ASSERT_EQ(roles.size(), 5u);
    ASSERT_EQ(inicia().codigo, 0);
    ASSERT_EQ(admin({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR"),
                        QStringLiteral("--head"), QStringLiteral("LUCÍA MÉNDEZ")})
                  .codigo,
        0);
    ASSERT_EQ(admin({QStringLiteral("set-entity"), QStringLiteral("SECRETARÍA DE EDUCACIÓN"),
                        QStringLiteral("LUCÍA MÉNDEZ"), QStringLiteral("JORGE RAMÍREZ")})
                  .codigo,
        0);
    // Items every user reaches, granted or not.
    const QStringList fijos = {QStringLiteral("MnuCambiarContrasenia"), QStringLiteral("MnuAcercaDe")};
    // The reminders' item follows the login's notice, as the guide says below its table: enabled only for rol02
    // and rol06, on a day when a matter of the user's area has that day as its reminder date.
    const QString recordatorio = QStringLiteral("MnuRecordarFolios");
    const QStringList conAviso = {QStringLiteral("rol02"), QStringLiteral("rol06")};
    // The session lives in arranque, for as long as the main window.
    const auto entra = [&](const QString &usuario, ScriptedPrompts *&prompts, std::unique_ptr<FrmInicial> &ventana,
                           Arranque::Resultado &arranque) {
        prompts = new ScriptedPrompts;
        Arranque::Opciones opciones = Arranque::opcionesDelPrograma(ventana);
        opciones.esperaSplashMs = 0;
        opciones.alMostrarAcceso = [usuario](FrmAcceso &acceso) {
            QTimer::singleShot(0, &acceso, [&acceso, usuario] {
                tecleaYAcepta(acceso, usuario, QStringLiteral("clave-1"));
                if (acceso.isVisible())
                    QTest::mouseClick(acceso.findChild<Botones::BotonControl *>(QStringLiteral("CmdCerrar"))->boton(),
                        Qt::LeftButton);
            });
        };
        arranque = Arranque::Main(
            ConfiguracionBD::desdeArchivo(iniDeEstaciones()), std::unique_ptr<Prompts>(prompts), opciones);
        ASSERT_EQ(arranque.desenlace, Arranque::Desenlace::SesionIniciada) << prompts->textos().join('|').toStdString();
        ASSERT_TRUE(ventana);
    };
    // Opens the item as the user does; returns the screen that opened, with no message shown.
    const auto abre = [](FrmInicial &ventana, ScriptedPrompts &prompts, const QString &nombre) {
        const QWidgetList antes = QApplication::topLevelWidgets();
        QString abierta = abreYCierraModal([&] { ventana.menu(nombre)->trigger(); }, [](QDialog *) {});
        for (QWidget *w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w->isVisible() && qobject_cast<QDialog *>(w)) {
                abierta = w->objectName();
                w->close();
            }
        EXPECT_TRUE(prompts.vacio()) << prompts.textos().join('|').toStdString();
        prompts.limpia();
        return abierta;
    };
    for (const RolDeLaGuia &rol : roles) {
        SCOPED_TRACE(rol.rol.toStdString());
        if (!rol.concesion.isEmpty()) {
            const Salida r = admin(rol.concesion);
            ASSERT_EQ(r.codigo, 0) << r.errores.toStdString();
        }
        const QString usuario = QStringLiteral("u") + rol.rol;
        ASSERT_EQ(admin({QStringLiteral("add-user"), usuario, QStringLiteral("1"), rol.rol, QStringLiteral("USUARIO")},
                      "clave-1\n")
                      .codigo,
            0);

        ScriptedPrompts *prompts = nullptr;
        std::unique_ptr<FrmInicial> ventana;
        Arranque::Resultado arranque;
        entra(usuario, prompts, ventana, arranque);
        if (HasFatalFailure())
            return;
        // The administrator's row names no screen: every item it reaches is tried.
        QStringList pantallas = rol.pantallas;
        QStringList habilitadas;
        for (const MenuPrincipal::Elemento &e : MenuPrincipal::elementos()) {
            const QString nombre = QLatin1String(e.nombre);
            if (e.tipo == MenuPrincipal::Tipo::Elemento && !e.oculto && ventana->menu(nombre)->isEnabled()
                && !fijos.contains(nombre))
                habilitadas << nombre;
        }
        // This office has no reminders yet: the item is greyed for every role, and its grant is looked up instead.
        EXPECT_FALSE(ventana->menu(recordatorio)->isEnabled());
        if (pantallas.removeAll(recordatorio) > 0) {
            EXPECT_TRUE(c().existe(
                QStringLiteral("SELECT 1 FROM Rol_Opcion WHERE ClaveRol = ? AND Menu = ?"), {rol.rol, recordatorio}));
        }
        if (rol.concesion.isEmpty()) {
            EXPECT_TRUE(pantallas.isEmpty());
            pantallas = habilitadas;
            pantallas.removeAll(QStringLiteral("MnuSalir"));
        } else {
            EXPECT_EQ(habilitadas, pantallas);
        }
        prompts->limpia();
        for (const QString &nombre : std::as_const(pantallas)) {
            SCOPED_TRACE(nombre.toStdString());
            EXPECT_FALSE(abre(*ventana, *prompts, nombre).isEmpty()) << "no screen opened";
        }
        ventana.reset();
    }

    // A day with a reminder of the users' area: the item is enabled, and opens the list, only for the roles of the
    // notice that are granted it; the administrator's stays greyed.
    const QString area
        = c().valor(QStringLiteral("SELECT CveArea FROM Usuarios WHERE CveUsuario = 'urol01'")).toString();
    agregaAnio(c(), QString::number(QDate::currentDate().year()));
    insertaAsunto(c(), QStringLiteral("00001"), QString::number(QDate::currentDate().year()), area,
        {{QStringLiteral("FechaRecordatorio"), QDateTime(QDate::currentDate(), QTime(0, 0))}});
    for (const RolDeLaGuia &rol : roles) {
        SCOPED_TRACE(rol.rol.toStdString() + " on a day with reminders");
        ScriptedPrompts *prompts = nullptr;
        std::unique_ptr<FrmInicial> ventana;
        Arranque::Resultado arranque;
        entra(QStringLiteral("u") + rol.rol, prompts, ventana, arranque);
        if (HasFatalFailure())
            return;
        const bool habilitado = conAviso.contains(rol.rol) && rol.pantallas.contains(recordatorio);
        EXPECT_EQ(ventana->menu(recordatorio)->isEnabled(), habilitado);
        if (habilitado) {
            EXPECT_EQ(abre(*ventana, *prompts, recordatorio), QStringLiteral("FrmRecordarFolios"));
        }
        ventana.reset();
    }
    EXPECT_TRUE(std::any_of(roles.begin(), roles.end(), [&](const RolDeLaGuia &r) {
        return conAviso.contains(r.rol) && r.pantallas.contains(recordatorio);
    })) << "no role of the guide's table is given the reminders";
}

// Guards against a new office that cannot route between its areas without demo data or SQL: two areas set up
// with velta-admin (heads, users, grants), the official entered on the officials screen after the job title and
// dependency it needs, a matter captured, routed "Por Area" to the second area's head, its routing sheet saved
// as PDF under its title into the configured reports folder; the second area's user, whose role got its menus
// through "grant", reaches the follow-up and accepts, answers and concludes the matter.
TEST_P(VeltaAdminEnAmbos, DosAreasTurnanPorAreaDesdeCero)
{
    const QString ini = iniDeEstaciones();
    const QString reportes = m_carpeta.filePath(QStringLiteral("reportes"));
    {
        QFile archivo(ini);
        ASSERT_TRUE(archivo.open(QIODevice::Append));
        archivo.write(QStringLiteral("\n[reports]\nfolder=%1\n").arg(reportes).toUtf8());
    }
    const auto ordena = [&](const QStringList &orden, const QByteArray &entrada = {}) {
        const Salida r = admin(orden, entrada);
        EXPECT_EQ(r.codigo, 0) << orden.join(QLatin1Char(' ')).toStdString() << ": " << r.errores.toStdString();
        return r;
    };
    ASSERT_EQ(inicia().codigo, 0);
    ordena({QStringLiteral("add-area"), QStringLiteral("1"), QStringLiteral("OFICIALÍA MAYOR"),
        QStringLiteral("--head"), QStringLiteral("LUCÍA MÉNDEZ")});
    ordena({QStringLiteral("add-area"), QStringLiteral("2"), QStringLiteral("DIRECCIÓN DE EDUCACIÓN BÁSICA")});
    ordena({QStringLiteral("set-head"), QStringLiteral("2"), QStringLiteral("JORGE RAMÍREZ")});
    ordena({QStringLiteral("set-entity"), QStringLiteral("SECRETARÍA DE EDUCACIÓN"), QStringLiteral("LUCÍA MÉNDEZ"),
        QStringLiteral("JORGE RAMÍREZ")});
    ordena({QStringLiteral("add-user"), QStringLiteral("lucia"), QStringLiteral("1"), QStringLiteral("rol01"),
               QStringLiteral("LUCÍA MÉNDEZ")},
        "clave-1\n");
    ordena({QStringLiteral("add-user"), QStringLiteral("jorge"), QStringLiteral("2"), QStringLiteral("rol03"),
               QStringLiteral("JORGE RAMÍREZ")},
        "clave-2\n");
    EXPECT_EQ(ordena({QStringLiteral("grant"), QStringLiteral("rol03"), QStringLiteral("MnuSeguimientoAsunto"),
                         QStringLiteral("MnuSeguimientoConsulta")})
                  .salida,
        QStringLiteral("rol rol03: se otorgó MnuSeguimientoAsunto, MnuSeguimientoConsulta y los títulos de sus menús"
                       " MnuSeguimiento, MnuConsultas\n"));
    ASSERT_FALSE(HasFailure());

    // The login, as the program starts: nothing to warn of.
    const auto entraSinAvisos = [&](const QString &usuario, const QString &clave, ScriptedPrompts *&prompts) {
        Arranque::Resultado r = entra(usuario, clave, prompts);
        EXPECT_EQ(r.desenlace, Arranque::Desenlace::SesionIniciada) << prompts->textos().join('|').toStdString();
        EXPECT_TRUE(prompts->vacio()) << prompts->textos().join('|').toStdString();
        return r;
    };
    const QString anio = QString::number(QDate::currentDate().year());
    auto estatus = [&] { return estatusDelPrimerAsunto(anio); };
    const QString hoja = QDir(reportes).filePath(QStringLiteral("Acuerdo del Asunto.pdf"));

    {
        ScriptedPrompts *prompts = nullptr;
        Arranque::Resultado arranque = entraSinAvisos(QStringLiteral("lucia"), QStringLiteral("clave-1"), prompts);
        ASSERT_TRUE(arranque.sesion);
        Sesion &sesion = *arranque.sesion;
        EXPECT_EQ(sesion.CarpetaReportes.ruta, reportes);

        // The catalogs in the order the official needs them: job title and dependency, then the official.
        const auto agrega = [&](auto &pantalla, const QString &clave, const QString &descripcion) {
            pantalla.clic("CmdAgregar");
            pantalla.escribe("MaskEdBox1", clave);
            pantalla.escribe("txtFields1", descripcion);
        };
        const auto guarda = [&](auto &pantalla) {
            prompts->limpia();
            pantalla.clic("CmdGuardar");
            EXPECT_EQ(prompts->textos(), QStringList{QStringLiteral("Registro añadido")});
        };
        {
            Manejo<frmCatCargos> cargos(sesion);
            agrega(cargos, QStringLiteral("1"), QStringLiteral("DIRECTOR"));
            guarda(cargos);
        }
        {
            Manejo<FrmCatDependencias> dependencias(sesion);
            agrega(dependencias, QStringLiteral("1"), QStringLiteral("SECRETARÍA DE EDUCACIÓN"));
            guarda(dependencias);
        }
        {
            Manejo<FrmCatFuncionarios> funcionarios(sesion);
            agrega(funcionarios, QStringLiteral("1"), QStringLiteral("JORGE RAMÍREZ"));
            funcionarios.elige("Combo10", QStringLiteral(" - 002"));
            funcionarios.elige("Combo11", QStringLiteral(" - 001"));
            funcionarios.elige("Combo12", QStringLiteral(" - 001"));
            funcionarios.elige("Combo13", QStringLiteral(" - H"));
            funcionarios.elige("Combo14", QStringLiteral("SI"));
            auto *lugar = funcionarios.template hijo<QWidget>("CmbMuniLocaFuncionario");
            eligeClave(lugar->findChild<QWidget *>(QStringLiteral("CmbMunicipios")), QStringLiteral("087"));
            eligeClave(lugar->findChild<QWidget *>(QStringLiteral("CmbLocalidades")), QStringLiteral("0001"));
            guarda(funcionarios);
        }
        prompts->limpia();

        // Capture: the clerk stores the next folio.
        {
            FrmRegistro captura(sesion);
            captura.show();
            prompts->responde(Prompts::Respuesta::Si);
            QTest::mouseClick(captura.findChild<QToolButton *>(QStringLiteral("CmdRegVacio")), Qt::LeftButton);
            EXPECT_EQ(captura.findChild<QLabel *>(QStringLiteral("LblMensajeAUsuario"))->text(),
                QStringLiteral("Los datos se almacenaron correctamente. <<ULTIMO FOLIO ALMACENADO: 00001>>"));
        }
        prompts->limpia();

        // Routing "Por Area" to the second area, which reaches its head, then the routing sheet saved as PDF from
        // the preview, under the name the dialog suggests.
        {
            FrmTurnarAsunto turno(sesion);
            turno.show();
            consultaEnPanel(turno.DatosCapturaInicial(), QStringLiteral("001"), QStringLiteral("00001"), anio);
            eligePestania(turno.findChild<QTabWidget *>(QStringLiteral("SSTTurnarAsunto")), 1);
            pulsa(turno.findChild<QRadioButton *>(QStringLiteral("OptPorArea")));
            auto *areas = turno.findChild<QComboBox *>(QStringLiteral("CmbAreas"));
            ASSERT_NE(areas, nullptr);
            eligeDeLaLista(areas, areas->findText(QStringLiteral("DIRECCIÓN DE EDUCACIÓN BÁSICA")));
            EXPECT_EQ(turno.findChild<QLabel *>(QStringLiteral("LblNombreFuncionario"))->text(),
                QStringLiteral("JORGE RAMÍREZ"));
            marcaEnLaLista(turno.findChild<QListWidget *>(QStringLiteral("LstAreasInternas")), 0);
            pulsa(turno.findChild<Botones::BotonControl *>(QStringLiteral("CmdGuardar"))->boton());
            EXPECT_TRUE(prompts->vacio()) << prompts->textos().join('|').toStdString();
            EXPECT_EQ(estatus(), QStringLiteral("TURNADOA/ENTRAMITE"));
            const auto receptor = c().primerRegistro(QStringLiteral("SELECT CveArea, CveFuncionario FROM"
                                                                    " DetalleDelAsunto WHERE Folio = '00001'"));
            ASSERT_TRUE(receptor.has_value());
            EXPECT_EQ(receptor->value(0).toString() + QLatin1Char('/') + receptor->value(1).toString(),
                QStringLiteral("002/001"));

            prompts->responde(Prompts::Respuesta::No); // to the screen
            const QString vista = abreYCierraModal(
                [&] { pulsa(turno.findChild<Botones::BotonControl *>(QStringLiteral("CmdImprimir"))->boton()); },
                [&](QDialog *d) {
                    prompts->aceptaLoSugerido();
                    auto *barra = d->findChild<QToolBar *>(QStringLiteral("BarraVista"));
                    QWidget *guardar = barra->widgetForAction(d->findChild<QAction *>(QStringLiteral("AccGuardarPdf")));
                    // The preview opens maximised: its whole bar shows once the window has its size.
                    ASSERT_TRUE(guardar && QTest::qWaitFor([&] { return guardar->isVisible(); }, EsperaHolgadaMs));
                    QTest::mouseClick(guardar, Qt::LeftButton);
                });
            EXPECT_EQ(vista, QStringLiteral("FrmVerReporte"));
            EXPECT_TRUE(prompts->sinRespuestasPendientes());
            const auto &mostrados = prompts->mostrados();
            ASSERT_EQ(mostrados.size(), 3u) << prompts->textos().join('|').toStdString();
            EXPECT_EQ(mostrados[1].tipo, ScriptedPrompts::Mostrado::Tipo::GuardarArchivo);
            EXPECT_EQ(mostrados[1].texto, hoja);
            EXPECT_EQ(mostrados[2].texto, QStringLiteral("El Archivo se creó en: \r\n\r\n") + hoja);
        }
    }
    const QStringList paginas = paginasDePdf(hoja);
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("00001"))) << paginas.front().toStdString();
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("JORGE RAMÍREZ"))) << paginas.front().toStdString();

    // The second area's user: the menus granted to the role, then acceptance, response and conclusion.
    ScriptedPrompts *prompts = nullptr;
    Arranque::Resultado arranque = entraSinAvisos(QStringLiteral("jorge"), QStringLiteral("clave-2"), prompts);
    ASSERT_TRUE(arranque.sesion);
    Sesion &sesion = *arranque.sesion;
    {
        FrmInicial ventana(sesion);
        for (const char *menu : {"MnuSeguimiento", "MnuSeguimientoAsunto", "MnuConsultas", "MnuSeguimientoConsulta"})
            EXPECT_TRUE(ventana.menu(QString::fromLatin1(menu))->isEnabled()) << menu;
        for (const char *menu : {"MnuProcesos", "MnuCambiarSegui", "MnuCatalogos"})
            EXPECT_FALSE(ventana.menu(QString::fromLatin1(menu))->isEnabled()) << menu;
    }
    FrmSeguimientoAsunto seguimiento(sesion);
    seguimiento.show();
    consultaEnPanel(seguimiento.findChild<DatosCapturaInicial *>(QStringLiteral("DatosCapturaInicial")),
        QStringLiteral("001"), QStringLiteral("00001"), anio);
    aceptaRespondeYConcluye(seguimiento, *prompts, anio, estatus);
}

VELTA_EN_AMBOS_MOTORES(VeltaAdminEnAmbos);

} // namespace
